/*
 * Guards the draft register, so that callers can pass round, pick, team and player numbers without
 * checking them first. A read outside the grid gives 0, the same answer as an empty cell, and a
 * write that does not fit is dropped without a report. The remaining functions answer questions
 * about the league's players and teams for the draft windows.
 */
#include "team/draft/DraftState.h"

#include "core/league/League.h"
#include "platform/Text.h"
#include "team/gm/Transactions.h"

namespace team::draft {

bool IsPickCell(int round, int pick) {
    return round >= 1 && round <= kDraftRounds && pick >= 1 && pick <= kDraftPicks;
}

int DraftState::PickTeam(int round, int pick) const {
    return IsPickCell(round, pick) ? files.DraftRegister.RegisterByte(round, pick) : 0;
}

int DraftState::PickPlayer(int round, int pick) const {
    return IsPickCell(round, pick) ? files.DraftRegister.RegisterTeamEntry(round, pick) : 0;
}

void DraftState::SetPickTeam(int round, int pick, int team) {
    // The range test must precede the narrowing cast: team 300 would otherwise be stored in the
    // byte as 44.
    if (!IsPickCell(round, pick) || team < 0 || team > kHighestPickTeam) return;
    files.DraftRegister.RegisterByte(round, pick) = static_cast<std::uint8_t>(team);
}

void DraftState::SetPickPlayer(int round, int pick, int player) {
    // Player 40000 would turn negative in the 16-bit cell and then read as no pick.
    if (!IsPickCell(round, pick) || player < 0 || player > kHighestPickPlayer) return;
    files.DraftRegister.RegisterTeamEntry(round, pick) = static_cast<std::int16_t>(player);
}

int CountFreeAgents(const core::LeaguePlayers& players) {
    int count = 0;
    for (std::size_t n = 1; n < players.size(); ++n)
        if (players[n].TeamNumber == kFreeAgentTeam) ++count;
    return count;
}

std::vector<int> DraftTeamsOf(const core::League& league) { return TeamsByCity(league); }

std::string DraftTeamName(const core::League& league, int team) {
    // Team 0, an unheld pick, ends here and shows as an empty name.
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::TrimTrailingSpaces(league.Teams[static_cast<std::size_t>(team)].City);
}

}  // namespace team::draft
