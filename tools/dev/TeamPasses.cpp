/*
 * Applies one change to the active teams in turn: load the team into side 1, alter it, save it.
 * Two of the passes run through everyTeam, while the special-teams reset has its own loop so that
 * it can skip saving unchanged teams. A single TeamSide is reused for the whole pass, so a team
 * must be saved before the next one is loaded.
 */
#include "tools/dev/TeamPasses.h"

#include <functional>
#include <vector>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/SaveTeam.h"
#include "settings/DefaultRatings.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// The step finds its team in side.load.CurrentTeam and need not save, as that follows at once. The
// team table must reach index kMaxTeams, since its size is not checked here.
void everyTeam(const TeamToolTarget& target, const std::function<void(detail::TeamSide&)>& step) {
    detail::TeamSide side(target);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (target.League.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        step(side);
        core::SaveTeam(side.load);
    }
}

// What the special-teams reset may change on side 1: depth charts and unit places.
std::vector<std::uint8_t> specialTeamsState(detail::TeamSide& side) {
    // Slots and units are visited in a fixed order, giving kSideSlots * (7 + 2 * kUnitCount)
    // bytes, so two snapshots of a team can be compared directly. The middle index 1 is the side.
    std::vector<std::uint8_t> v;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = side.player(slot);
        v.insert(v.end(), {p.PowerPlayForwardDepth1, p.PowerPlayForwardDepth2, p.PowerPlayForwardDepth3,
                           p.PowerPlayDefenceDepth, p.PenaltyKillDepth[0], p.PenaltyKillDepth[1],
                           p.PenaltyKillDepth[2]});
        for (int unit = 1; unit <= core::kUnitCount; ++unit) {
            v.push_back(
                side.sides.LineMembership[static_cast<std::size_t>(unit)][1][static_cast<std::size_t>(slot)]);
            v.push_back(
                side.sides.PairMembership[static_cast<std::size_t>(unit)][1][static_cast<std::size_t>(slot)]);
        }
    }
    return v;
}

}  // namespace

ToolOutcome SetPenaltyKillGrades(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Set PK Ratings?")) return out;
    WaitCursor wait(prompter);
    everyTeam(target, [](detail::TeamSide& side) {
        settings::DefaultRatingsGenerator(side.load).PenaltyKillRating();
    });
    out.Written = true;
    return out;
}

ToolOutcome ResetSpecialTeams(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    // A team whose charts and units come out as they were is not written again.
    detail::TeamSide side(target);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (target.League.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        // Taken after loading and before ranking, so that a difference can come only from the
        // reset.
        const std::vector<std::uint8_t> before = specialTeamsState(side);
        core::RankPowerPlayDepth(side.load);
        core::RankPenaltyKillDepth(side.load);
        // The charts are ranked first because the builders fill places from them. The flag limits
        // the builders to the special units and must return to 0, since `sides` may be the
        // caller's own game sides and outlive this pass.
        side.sides.SpecialTeamsOnly = 1;
        core::BuildForwardLines(side.load);
        core::BuildDefencePairs(side.load);
        side.sides.SpecialTeamsOnly = 0;
        if (specialTeamsState(side) == before) continue;
        core::SaveTeam(side.load);
        out.Written = true;
    }
    prompter.message("DONE!");
    return out;
}

ToolOutcome SetNicknameToCity(const TeamToolTarget& target, DevPrompter&) {
    ToolOutcome out;
    // Nothing is written when every nickname already is the city.
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        if (team.Active == 1 && team.Nickname != team.City) out.Written = true;
    }
    if (!out.Written) return out;
    // One differing nickname is enough to save all active teams again. The name is changed in the
    // league's team table, at the number loadTeam has just set, before everyTeam saves.
    everyTeam(target, [&target](detail::TeamSide& side) {
        core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(side.load.CurrentTeam)];
        team.Nickname = team.City;
    });
    return out;
}

}  // namespace tools
