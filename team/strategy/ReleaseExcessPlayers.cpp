/*
 * Trims the loaded team to the league's full-roster limit, one player per round. Each round scores
 * the players still on the team, frees the lowest and writes that player's record; after the last
 * round the team is saved once. A failed write is reported through ok and load.messages but does
 * not stop the remaining releases.
 */
#include "team/strategy/ReleaseExcessPlayers.h"

#include "core/records/PlayerFile.h"
#include "core/teamload/SaveTeam.h"
#include "platform/RecordFile.h"
#include "team/admin/TransactionDates.h"

namespace team {

namespace {

constexpr int kFreeAgent = 999;
constexpr long long kKeptGoalie = 9999999;  // a score no skater's ice time reaches

}  // namespace

ReleaseResult ReleaseExcessPlayers(core::TeamLoad& load) {
    ReleaseResult result;
    const int side = load.CurrentSide;
    const int team = load.CurrentTeam;
    if (!core::IsGameSide(side) || team < 1 || team > core::kMaxTeams) return result;
    auto& players = load.sides.SidePlayers[side];
    const auto onTeam = [&](int slot) { return players[slot].TeamNumber == team; };

    int n = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (onTeam(slot)) ++n;
    const int maximum = load.league.Rules.LeagueRules.RosterLimitFull;
    // A maximum of 0 means no limit. With 27 players and a maximum of 25, two rounds follow.
    if (maximum == 0 || n - maximum <= 0) return result;
    const int rounds = n - maximum;

    core::TeamRecord& teamRecord = load.league.Teams[static_cast<std::size_t>(team)];
    for (int round = 0; round < rounds; ++round) {
        // Counted afresh each round, since the round before may have released a goalie.
        int goalies = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (onTeam(slot) && players[slot].PlaysGoal == 1) ++goalies;
        long long best = kKeptGoalie;
        int chosen = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!onTeam(slot)) continue;
            // Larger rosters keep more goalies.
            int keep = 2;
            if (n > 21 + load.dice.RollDie(3)) ++keep;
            if (n > 27 + load.dice.RollDie(3)) ++keep;
            if (n > 32 + load.dice.RollDie(3)) ++keep;
            long long score = players[slot].stats(1).IceSeconds;
            if (goalies <= keep && players[slot].PlaysGoal == 1) score = kKeptGoalie;
            // The strict comparison lets the lower slot win a tie and keeps a protected goalie
            // from being chosen.
            if (score < best) {
                best = score;
                chosen = slot;
            }
        }
        if (chosen == 0) continue;
        core::PlayerRecord& p = players[chosen];
        // The next round's onTeam test skips this slot because of the new team number.
        p.TeamNumber = kFreeAgent;
        RecordJoining(p, TransactionDay(load.league));
        teamRecord.RosterPlayer(chosen) = 0;
        // Counted before the write, so a release whose write fails is included.
        ++result.released;
        try {
            core::writePlayer(load.league.LeagueFolder, static_cast<std::size_t>(p.PlayerNumber), p);
        } catch (const std::exception& e) {
            result.ok = false;
            load.messages.push_back(e.what());
        }
    }
    if (result.released > 0) {
        try {
            core::SaveTeam(load);
        } catch (const std::exception& e) {
            result.ok = false;
            load.messages.push_back(e.what());
        }
    }
    return result;
}

}  // namespace team
