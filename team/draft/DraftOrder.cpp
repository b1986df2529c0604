/*
 * Fills, clears and reads a grid of cells, each pairing a team with the player it took, through
 * the bounds-checked accessors of DraftState. Team 0 means that nobody holds the cell, and player
 * 0 that its pick is still open; the routines here lean on that pair of zeros. AssignPick and
 * RandomDraftOrder report a refusal as a DraftNotice and return nullopt on success. CancelPick
 * alone reaches beyond the grid, to the team's roster and the player's record on disk.
 */
#include "team/draft/DraftOrder.h"

#include <algorithm>

#include "core/records/PositionText.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Text.h"
#include "team/admin/TransactionDates.h"
#include "team/gm/Transactions.h"

namespace team::draft {

namespace {

std::optional<DraftNotice> unstorableTeam(int team) {
    return DraftNotice{"Team " + std::to_string(team) +
                       " cannot hold a pick: the draft order names teams 1 to " +
                       std::to_string(kHighestPickTeam) + "."};
}

}  // namespace

// In a Loop draft of 10 teams, pick 3 of round 1 becomes 10 + 1 - 3 = 8 in round 2 and is 3 again
// in round 3. Mirroring a pick twice gives the first number back.
int MirroredPick(int style, int teamCount, int round, int pick) {
    return style == kLoopStyle && round % 2 == 0 ? teamCount + 1 - pick : pick;
}

std::optional<DraftNotice> AssignPick(DraftState& state, int round, int pick, int team, int teamCount,
                                      bool everyRound) {
    // Tested before the first write, so a refused team leaves the grid as it was.
    if (team < 1 || team > kHighestPickTeam) return unstorableTeam(team);
    state.SetPickTeam(round, pick, team);
    if (round == 1 && everyRound) {
        const int style = state.settings().DraftStyle;
        for (int r = 2; r <= state.RoundCount(); ++r) {
            // A pick above teamCount mirrors to 0 or less, as pick 12 of 10 teams gives -1. That
            // is no cell: PickPlayer reads 0 for it and SetPickTeam ignores it.
            const int p = MirroredPick(style, teamCount, r, pick);
            // A later pick that is already made keeps the team that made it.
            if (state.PickPlayer(r, p) < 1) state.SetPickTeam(r, p, team);
        }
    }
    return std::nullopt;
}

bool DraftHasBegun(const DraftState& state, int teamCount) {
    for (int r = 1; r <= state.RoundCount(); ++r)
        for (int p = 1; p <= std::min(teamCount, kDraftPicks); ++p)
            if (state.PickPlayer(r, p) > 0) return true;
    return false;
}

std::optional<DraftNotice> RandomDraftOrder(DraftState& state, const std::vector<int>& draftTeams,
                                            core::Dice& dice) {
    const int count = static_cast<int>(draftTeams.size());
    if (DraftHasBegun(state, count)) return DraftNotice{"The draft has already begun!"};
    // These refusals come before the first SetPickTeam, so a refused draw changes no cell. One
    // team number too high for a byte cell refuses the whole draw.
    for (int team : draftTeams)
        if (team > kHighestPickTeam) return unstorableTeam(team);
    if (count > kDraftPicks)
        return DraftNotice{"A round holds at most " + std::to_string(kDraftPicks) + " picks."};

    const int style = state.settings().DraftStyle;
    std::vector<bool> drawn(draftTeams.size(), false);
    for (int pick = 1; pick <= count; ++pick) {
        // Rejection keeps the draw uniform over the teams still undrawn.
        int k = 0;
        // The die counts from 1 and the vectors from 0, hence k - 1. The loop can end because at
        // most pick - 1 of the count teams are drawn when a pick starts. With an empty team list
        // it is not reached, and the order stays as it is.
        do {
            k = dice.RollDie(count);
        } while (drawn[static_cast<std::size_t>(k - 1)]);
        drawn[static_cast<std::size_t>(k - 1)] = true;
        const int team = draftTeams[static_cast<std::size_t>(k - 1)];
        state.SetPickTeam(1, pick, team);
        // Runs to kDraftRounds rather than RoundCount, so the rounds are already ordered if the
        // round count is raised later.
        for (int r = 2; r <= kDraftRounds; ++r)
            state.SetPickTeam(r, MirroredPick(style, count, r, pick), team);
    }
    return std::nullopt;
}

// Team 0 makes FindNextPick pass over a cell. Made picks keep their team, so the record of who
// took whom survives the clearing.
void ClearDraftGrid(DraftState& state, int teamCount) {
    for (int r = 1; r <= state.RoundCount(); ++r)
        for (int p = 1; p <= std::min(teamCount, kDraftPicks); ++p)
            if (state.PickPlayer(r, p) < 1) state.SetPickTeam(r, p, 0);
}

void CancelPick(core::TeamLoad& load, DraftState& state, int round, int pick) {
    const int player = state.PickPlayer(round, pick);
    if (player < 1) return;
    core::League& league = load.league;
    const auto number = static_cast<std::size_t>(player);
    // A player numbered beyond the table in memory is looked up in the player file instead.
    const int team = number < league.Players.size()
                         ? league.Players[number].TeamNumber
                         : core::readPlayer(league.LeagueFolder, number).TeamNumber;
    state.SelectedSlot = player;
    if (team >= 1 && team <= core::kMaxTeams) {
        // LoadTeam and SaveTeam take no team argument, so the team and side are set in `load`
        // first.
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        load.sides.SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
        core::TeamRecord& record = league.Teams[static_cast<std::size_t>(team)];
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            // The scan goes on after a match, so a player entered in two slots leaves both.
            if (record.RosterPlayer(slot) != player) continue;
            record.RosterPlayer(slot) = 0;
            // SaveTeam writes only the players still on the team.
            load.sides.SidePlayers[1][static_cast<std::size_t>(slot)].TeamNumber = 0;
        }
        core::SaveTeam(load);
        // Read after SaveTeam, so the release is laid over the record as it stands on disk by
        // then.
        core::PlayerRecord freed = core::readPlayer(league.LeagueFolder, number);
        freed.TeamNumber = kFreeAgentTeam;
        ClearJoining(freed);
        core::writePlayer(league.LeagueFolder, number, freed);
        // Keeps the table in step with the file; CountFreeAgents counts from the table.
        if (number < league.Players.size()) league.Players[number] = freed;
    }
    // Done last, so an exception from the file work above leaves the pick made. The reopened cell
    // reaches disk when the draft files are next saved, as ContinueDraft does at the start of a
    // pass.
    state.SetPickPlayer(round, pick, 0);
}

std::string DraftOrderRowHeading(int pick) { return "Pick " + std::to_string(pick); }
std::string DraftOrderColumnHeading(int round) { return "Round " + std::to_string(round); }

std::string DraftOrderCellText(const core::League& league, const DraftState& state, int round, int pick) {
    const int team = state.PickTeam(round, pick);
    const int player = state.PickPlayer(round, pick);
    if (player > 0) {
        const std::string abbreviation =
            team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()
                ? platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].Abbreviation)
                : std::string();
        const auto number = static_cast<std::size_t>(player);
        // Stands in for a player number beyond the table, which gives a cell with blank details
        // instead of a read out of range.
        const core::PlayerRecord none;
        const core::PlayerRecord& p = number < league.Players.size() ? league.Players[number] : none;
        return abbreviation + " - " + platform::TrimTrailingSpaces(p.ShortName) + "(" + PositionText(p) + ")";
    }
    return DraftTeamName(league, team);
}

}  // namespace team::draft
