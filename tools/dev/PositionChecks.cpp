#include "tools/dev/PositionChecks.h"

#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

int faceoffs(const core::StatBlockRecord& s) { return s.FaceoffsWon + s.FaceoffsLost; }
// Special-teams seconds as whole minutes, halves up.
long long roundedMinutes(std::int32_t seconds) { return platform::IntPart(seconds / 60.0 + 0.5); }
std::string num(long long v) { return platform::NumText(v); }

std::string cityField(const core::TeamRecord& t) {
    std::string c = t.City.substr(0, 20);
    c.resize(20, ' ');
    return c;
}

}  // namespace

std::vector<std::string> CheckUpFindings(core::PlayerRecord& p, const CheckUpContext& c) {
    std::vector<std::string> found;
    const core::StatBlockRecord& real = detail::real(p);
    const bool wing = p.PlaysRightWing == 1 || p.PlaysLeftWing == 1;
    if (c.GamesTimesMinutes > 0) {
        const double rate = faceoffs(real) / c.GamesTimesMinutes * 60;
        if (rate > 30 && p.PlaysCenter == 0) found.push_back(" HIGH faceoff stats but not a CENTER?");
        if (wing && p.PlaysCenter == 1 && rate < 2) {
            if (rate >= 0.5)
                found.push_back(" LOW faceoff stats but listed as a CENTER?");
            else
                p.PlaysCenter = 0;
        }
        if (p.PlaysCenter == 1 && rate < 2 && c.GamesTimesMinutes >= 100 && !wing)
            found.push_back(" LOW faceoff stats but listed ONLY as a CENTER? Position change?");
    }
    const long long pp = roundedMinutes(real.PowerPlaySeconds);
    const long long pk = roundedMinutes(real.ShortHandedSeconds);
    if ((pp < 100 && c.FirstPowerPlay) || (pp < 75 && c.SecondPowerPlay))
        found.push_back(" Power Play TOI:" + num(pp));
    if (real.PowerPlayGoals > 3 && pp < 10LL * real.PowerPlayGoals)
        found.push_back(" " + num(real.PowerPlayGoals) + "PP Goals but only" + num(pp) + " PP TOI");
    if ((pk < 100 && c.FirstPenaltyKill) || (pk < 75 && c.SecondPenaltyKill))
        found.push_back(" Penalty Kill TOI:" + num(pk));
    return found;
}

ToolOutcome CheckUpReport(const TeamToolTarget& target, DevPrompter& /*prompter*/) {
    ToolOutcome out;
    out.ReportLines = {"Players To Check:", ""};
    detail::TeamSide side(target);
    core::GameSides& s = side.sides;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        side.loadTeam(t);
        bool changed = false;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = side.player(slot);
            if (p.TeamNumber != t) continue;
            const auto sl = static_cast<std::size_t>(slot);
            auto inUnit = [&](std::size_t unit) {
                return s.LineMembership[unit][1][sl] != 0 || s.PairMembership[unit][1][sl] != 0;
            };
            CheckUpContext c;
            c.GamesTimesMinutes = detail::real(p).GamesPlayed * s.IceMinutesPerGame[1][1][sl];
            c.FirstPowerPlay = inUnit(7);
            c.SecondPowerPlay = inUnit(8);
            c.FirstPenaltyKill = inUnit(11);
            c.SecondPenaltyKill = inUnit(12);
            const std::string who = cityField(team) + " " + platform::TrimSpaces(p.FirstName) + " " +
                                    platform::TrimSpaces(p.LastName);
            const std::uint8_t centre = p.PlaysCenter;
            for (const std::string& f : CheckUpFindings(p, c)) out.ReportLines.push_back(who + f);
            changed = changed || p.PlaysCenter != centre;
        }
        out.ReportLines.emplace_back();
        // Only a cleared centre flag is news for the files; a team without one is left as it is.
        if (changed) {
            core::SaveTeam(side.load);
            out.Written = true;
        }
    }
    return out;
}

}  // namespace tools
