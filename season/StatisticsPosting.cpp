/*
 * Posts a finished game into the player and team records. setGoalieDecisions and
 * setGameWinningGoal fill slots in the FinishedGame that postPlayers reads, so they must run
 * before it. postMilestones handles both sides in one call, while postTeamCounters and postPlayers
 * take one side and need a call for each. Player game blocks are the source for season figures,
 * highs and team blocks. Season figures are running totals, so posting a game twice would count it
 * twice.
 */
#include "season/StatisticsPosting.h"

#include <algorithm>
#include <cmath>

#include "season/PostingSupport.h"

namespace season::posting {

namespace {

constexpr int kGoalieSecondsForStreak = 3001;  // a full game in net, for the shutout streak
constexpr int kSavesForStreak = 10;
constexpr std::uint8_t kLongestImportedRun = 199;  // an exchanged game's run is held here before it grows
constexpr int kHatTrickGoals = 3;
constexpr int kLastShutoutMinutes = 50;  // the last-game line's shutout: a full game in net
constexpr int kLastShutoutSaves = 16;
constexpr int kFirstPairCeiling = 251;       // the first season byte of the ten pairs wraps to 0 here
constexpr int kShiftsCeiling = 30000;        // a team block's Shifts counter is held here
constexpr std::size_t kTeamShiftsIndex = 0;  // Shifts is the first of the trailing Integers

// Adds a player's game block into a team block, field by field as the team block keeps them.
void addIntoTeamBlock(core::TeamStatsBlock& team, const core::StatBlockRecord& p) {
    auto& lead = team.LeadIntegers;
    addTo(lead[0], p.GamesPlayed);
    addTo(lead[1], p.GamesStarted);
    addTo(lead[2], p.Goals);
    addTo(lead[3], p.Assists);
    addTo(lead[4], p.PenaltyMinutes);
    addTo(team.Longs[0], p.IceSeconds);
    addTo(team.Longs[1], p.PowerPlaySeconds);
    addTo(team.Longs[2], p.ShortHandedSeconds);
    auto& tr = team.TrailIntegers;
    // The cap is applied before the addition, so the counter can stand above 30000 until the next
    // call: 29990 plus 25 shifts gives 30015, which is cut to 30000 before the next player is
    // added.
    if (tr[kTeamShiftsIndex] > kShiftsCeiling) tr[kTeamShiftsIndex] = kShiftsCeiling;
    // Matched to the team block's trailing integers by position alone, so moving an entry sends
    // its figure into another counter. The loop runs to tr.size(), which must not exceed these 17.
    const int trail[17] = {p.Shifts,
                           p.ShotsOnGoal,
                           p.PowerPlayGoals,
                           p.PowerPlayAssists,
                           p.ShortHandedGoals,
                           p.ShortHandedAssists,
                           p.FaceoffsWon,
                           p.FaceoffsLost,
                           p.GameWinningGoals,
                           p.MissedShots,
                           p.PenaltyShotAttempts,
                           p.PenaltyShotGoals,
                           p.Giveaways,
                           p.EmptyNetGoals,
                           p.Hits,
                           p.BlockedShots,
                           p.Takeaways};
    for (std::size_t i = 0; i < tr.size(); ++i) addTo(tr[i], trail[i]);
}

}  // namespace

// Takes the winning and losing goalie from the goalies of record, but only where the slot is still
// 0, so a decision made earlier stands. A game without a winner changes nothing.
void setGoalieDecisions(FinishedGame& g) {
    const int winner = winningSide(g);
    if (winner == 0) return;
    if (g.WinningGoalieSlot == 0) g.WinningGoalieSlot = at(g.GoalieOfRecord, winner);
    if (g.LosingGoalieSlot == 0) g.LosingGoalieSlot = at(g.GoalieOfRecord, otherSide(winner));
}

// The winning goal is the one that first passes the loser's total: at 5 to 3 it is the winner's
// fourth. The slot is cleared first, so a tie or a goal number beyond the list leaves 0, which
// matches no player.
void setGameWinningGoal(FinishedGame& g) {
    g.GameWinningGoalSlot = 0;
    const int winner = winningSide(g);
    if (winner != 0) {
        const int goal = totalOf(g, otherSide(winner)) + 1;
        if (goal >= 1 && goal <= kGoalListCapacity)
            g.GameWinningGoalSlot =
                g.GoalScorers[static_cast<std::size_t>(winner)][static_cast<std::size_t>(goal)];
    }
    // Once a shootout goal was scored, no scorer is credited, whatever the lookup above found.
    if (anyShootoutGoal(g)) g.GameWinningGoalSlot = 0;
}

void postMilestones(core::GameSides& sides, const FinishedGame& g) {
    for (int side = 1; side <= 2; ++side) {
        addTo(playerAt(sides, side, at(g.GoalieOfRecord, side)).GoalieStarts, 1);
    }
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            auto& p = playerAt(sides, side, slot);
            const auto& game = p.Stats[idx(kGameKind)];
            if (game.Goals >= kHatTrickGoals) addTo(p.HatTricks, 1);
            // The streak moves only for a goalie with at least 3001 seconds and 10 saves. A
            // shorter or quieter game neither extends nor ends it, even if he let in goals.
            if (p.PlaysGoal == 1 && at(g.TimeOnIce, side, slot) >= kGoalieSecondsForStreak &&
                game.Saves >= kSavesForStreak) {
                if (game.GoalsAgainst == 0)
                    addTo(p.ShutoutStreak, 1);
                else
                    p.ShutoutStreak = 0;
            }
        }
    }
}

// Adds the game's counters to the season counters of side s's team, the opponent's figures
// included. Numbers such as 1154 are positions in the team's counters, so they must not be
// renumbered.
void postTeamCounters(core::League& league, const core::GameSides& sides, const FinishedGame& g, int s) {
    const int o = otherSide(s);
    auto& team = teamOf(league, at(sides.SideTeam, s));
    for (int period = 1; period <= kPeriodSlots; ++period) {
        for (int side : {s, o}) {
            addTo(team.LastTenGameValues[static_cast<std::size_t>(side - 1)]
                                        [static_cast<std::size_t>(period - 1)],
                  at(g.GoalsByPeriod[static_cast<std::size_t>(period)], side));
        }
    }
    addTo(team.SeasonCounters1076[0], at(g.ScoringChances, s));
    addTo(team.SeasonCounters1076[1], at(g.ScoringChances, o));
    addCounter(team, 1154, at(g.PowerPlayChances, s));
    addCounter(team, 1158, at(g.PowerPlayGoals, s));
    addCounter(team, 1162, at(g.PowerPlayChances, o));
    addCounter(team, 1166, at(g.PowerPlayGoals, o));
    // The game's goals by manpower stand in the team's current-game counters, and go into its
    // season ones.
    const TeamManpowerGoals& goals = g.TeamGoalsByManpower[static_cast<std::size_t>(s)];
    // Game values are overwritten, not added, and must be in place before the additions below read
    // them. The first is 16 bits wide at 1132; the other ten are bytes at 1135 to 1153, each right
    // after its season byte.
    platform::putI16(team.GameCounters.data(), 1132 - kGameCountersOffset,
                     static_cast<std::int16_t>(std::clamp(goals[0], 0, 32767)));
    for (std::size_t k = 1; k <= 10; ++k) counterByte(team, 1133 + 2 * k) = byteOf(goals[k]);
    addCounter(team, 1130, counterAt(team, 1132));
    // Tested before the addition, so a count of 251 or more restarts from 0 and then takes this
    // game's goals. The other nine pairs have no such wrap here.
    if (counterByte(team, 1134) >= kFirstPairCeiling) counterByte(team, 1134) = 0;
    for (std::size_t k = 1; k <= 10; ++k) {
        addTo(counterByte(team, 1132 + 2 * k), counterByte(team, 1133 + 2 * k));
    }
    // The team must have scored, so a 0 to 0 game decided by a shootout is no team shutout.
    if (at(g.SideScores, o) < at(g.SideScores, s) && at(g.SideScores, o) == 0) addTo(team.TeamShutouts, 1);
    if (at(g.ShootoutGoals, o) < at(g.ShootoutGoals, s) && at(g.SideScores, o) == at(g.SideScores, s) &&
        shootoutHeld(g))
        addTo(team.ShootoutWins, 1);
}

// Posts the players of side s: last-game line, runs and suspensions first, then season totals,
// highs and team blocks. It writes to both teams' records and rebuilds sideAssists[s] from zero.
void postPlayers(core::League& league, core::GameSides& sides, FinishedGame& g, int s, int overtimeLossPoint,
                 PerSide<int>& sideAssists) {
    const int o = otherSide(s);
    const int teamNumber = at(sides.SideTeam, s);
    auto& team = teamOf(league, teamNumber);
    auto& opponent = teamOf(league, at(sides.SideTeam, o));
    sideAssists[static_cast<std::size_t>(s)] = 0;
    const int winner = winningSide(g);

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongsToSide(sides, s, slot)) continue;
        auto& p = playerAt(sides, s, slot);
        auto& game = p.Stats[idx(kGameKind)];
        auto& season = p.Stats[idx(kSeasonKind)];
        const std::int32_t toi = at(g.TimeOnIce, s, slot);

        sideAssists[static_cast<std::size_t>(s)] += game.Assists;
        p.LastGameGoals = game.Goals;
        p.LastGameAssists = static_cast<std::uint8_t>(std::clamp<int>(game.Assists, 0, 255));
        p.LastPenaltyMinutes = static_cast<std::uint8_t>(std::clamp<int>(game.PenaltyMinutes, 0, 255));
        p.LastGoalsAgainst = static_cast<std::uint8_t>(std::clamp<int>(game.GoalsAgainst, 0, 255));
        p.LastShutoutShots = static_cast<std::uint8_t>(std::clamp<int>(game.Saves, 0, 255));
        // Stricter than the season shutout below: his team must have scored, and he needs 50 full
        // minutes and 16 saves. The division drops the fraction, so 2999 seconds count as 49
        // minutes and fail.
        p.LastGameShutout = (at(g.SideScores, o) == 0 && at(g.SideScores, s) >= 1 &&
                             toi / 60 >= kLastShutoutMinutes && game.Saves >= kLastShutoutSaves)
                                ? 1
                                : 0;
        p.LastShutoutOpponent =
            padded(opponent.City.substr(0, std::min<std::size_t>(15, opponent.City.size())), 15);

        // The game block is marked as well as the season block, because addIntoTeamBlock later
        // reads it from there to count the goal for the team.
        if (at(g.SideScores, s) > at(g.SideScores, o) && slot == g.GameWinningGoalSlot && slot != 0) {
            addTo(season.GameWinningGoals, 1);
            game.GameWinningGoals = 1;
        }
        addTo(p.SeasonFightCount, at(g.IncidentsThisGame, s, slot));
        // A player who did not play keeps his runs. A goal without an assist lengthens the goal
        // and point runs and ends the assist run.
        if (game.GamesPlayed != 0) {
            if (game.Goals > 0)
                addTo(p.GoalStreak, 1);
            else
                p.GoalStreak = 0;
            if (game.Assists <= 0)
                p.AssistStreak = 0;
            else
                addTo(p.AssistStreak, 1);
            if (game.Goals + game.Assists < 1)
                p.PointStreak = 0;
            else
                addTo(p.PointStreak, 1);
        }
        if (g.ImportedGame) {
            // An exchanged game counts the run in games without a game misconduct (the stored
            // game's ejection mark, which only a game misconduct sets): a timed one does not end it.
            if (game.GamesPlayed != 0) {
                // Held at 199 before the addition, so the run reaches 200 at most here and cannot
                // overflow its byte.
                p.GamesWithoutMisconduct =
                    std::min<std::uint8_t>(p.GamesWithoutMisconduct, kLongestImportedRun);
                if (at(g.GameEjections, s, slot) >= 1)
                    p.GamesWithoutMisconduct = 0;
                else
                    addTo(p.GamesWithoutMisconduct, 1);
            }
        } else if (game.GamesPlayed == 1) {
            if (at(g.MisconductThisGame, s, slot))
                p.GamesWithoutMisconduct = 0;
            else
                addTo(p.GamesWithoutMisconduct, 1);
        }
        // A game in which he is ejected does not count towards serving a suspension; the test for
        // 0 keeps the count from going below it.
        if (p.SuspensionGames != 0 && at(g.GameEjections, s, slot) == 0) p.SuspensionGames -= 1;
        if (p.InjuryReturnMonth != 0 &&
            (p.InjuryReturnMonth < g.GameMonth ||
             (p.InjuryReturnMonth == g.GameMonth && p.InjuryReturnDay <= g.GameDay))) {
            p.InjuryReturnMonth = 0;
            p.InjuryReturnDay = 0;
            p.InactiveMark = 0;
        }

        // A player whose TeamNumber is not this side's team has had the updates above, but
        // everything below is skipped for him, team blocks included.
        if (p.TeamNumber != teamNumber) continue;
        if (!sides.PlayoffGame) {
            if (p.GoalieInNetMark == 1)
                addTo(p.ConsecutiveGoalieGames, 1);
            else
                p.ConsecutiveGoalieGames = 0;
        }
        if (game.GamesStarted == 1) addTo(season.GamesStarted, 1);
        // A game played needs at least one second on the ice; a start alone is counted separately
        // and is not enough.
        if (toi >= 1) addTo(season.GamesPlayed, 1);
        addTo(season.IceSeconds, toi);
        addTo(season.PowerPlaySeconds, at(g.PowerPlaySeconds, s, slot));
        addTo(season.ShortHandedSeconds, at(g.ShortHandedSeconds, s, slot));

        // The goalie must be the only one of his side with ice time, so a shared shutout is
        // credited to nobody. His own team need not score: a 0 to 0 game counts.
        if (p.PlaysGoal == 1 && toi >= 1 && at(g.SideScores, o) == 0) {
            bool alone = true;
            for (int other = 1; other <= core::kSideSlots; ++other) {
                if (other == slot) continue;
                const auto& q = playerAt(sides, s, other);
                if (q.PlayerNumber != 0 && q.PlaysGoal == 1 && at(g.TimeOnIce, s, other) >= 1) alone = false;
            }
            if (alone) {
                g.ShutoutGoalie[static_cast<std::size_t>(s)] = slot;
                addTo(season.Shutouts, 1);
            }
        }
        // Slots start at 1, so a decision slot left at 0 credits no one.
        if (winner == s) {
            if (slot == g.WinningGoalieSlot) addTo(season.Wins, 1);
        } else if (winner == 0) {
            if (slot == at(g.TieGoalieSlots, s)) addTo(season.Ties, 1);
        } else if (slot == g.LosingGoalieSlot) {
            // The losing goalie takes his team's result, so the goalies' decisions add up to the
            // team's record: a game lost in a shootout is an overtime loss whatever the rule says,
            // one lost in overtime only when the rule gives a point for it.
            if (shootoutHeld(g) || (overtimeLossPoint == 1 && g.OvertimeLossFlag))
                addTo(season.OvertimeLosses, 1);
            else
                addTo(season.Losses, 1);
        }

        raiseTo(p.HighPoints, game.Goals + game.Assists);
        auto& highs = p.GameHighs[idx(kSeasonKind)];
        raiseTo(highs.ShotsOnGoal, game.ShotsOnGoal);
        raiseTo(highs.Goals, game.Goals);
        raiseTo(highs.Assists, game.Assists);
        raiseTo(highs.Hits, game.Hits);
        raiseTo(highs.MissedShots, game.MissedShots);
        raiseTo(highs.BlockedShots, game.BlockedShots);
        raiseTo(highs.PenaltyMinutes, game.PenaltyMinutes);
        raiseTo(highs.PowerPlayGoals, game.PowerPlayGoals);
        raiseTo(highs.Giveaways, game.Giveaways);
        raiseTo(highs.Takeaways, game.Takeaways);
        raiseTo(highs.FaceoffsWon, game.FaceoffsWon);
        raiseTo(highs.FaceoffsLost, game.FaceoffsLost);
        raiseTo(highs.GoalsAgainst, game.GoalsAgainst);
        raiseTo(highs.Saves, game.Saves);
        // This high holds minutes despite its name, rounded to the nearest: 1234 seconds give 21.
        raiseTo(highs.IceSeconds, static_cast<int>(std::floor(toi / 60.0 + 0.5)));

        if (s == 2) {
            auto& home = p.HomeStats[idx(kSeasonKind)];
            if (toi >= 1) addTo(home.GamesPlayed, 1);
            addTo(home.IceSeconds, toi);
            addTo(home.ShotsOnGoal, game.ShotsOnGoal);
            addTo(home.Goals, game.Goals);
            addTo(home.Assists, game.Assists);
            addTo(home.MissedShots, game.MissedShots);
            addTo(home.Giveaways, game.Giveaways);
            addTo(home.Takeaways, game.Takeaways);
            addTo(home.BlockedShots, game.BlockedShots);
            addTo(home.FaceoffsWon, game.FaceoffsWon);
            addTo(home.FaceoffsLost, game.FaceoffsLost);
            addTo(home.PowerPlayGoals, game.PowerPlayGoals);
            addTo(home.ShortHandedGoals, game.ShortHandedGoals);
            addTo(home.Hits, game.Hits);
            addTo(home.PenaltyMinutes, game.PenaltyMinutes);
            addTo(home.PlusMinus, game.PlusMinus);
            addTo(home.GoalsAgainst, game.GoalsAgainst);
            addTo(home.Saves, game.Saves);
        }
        addCounter(team, 1122, p.GameGameMisconducts);
        addCounter(team, 1116, p.GameMinors);
        addCounter(team, 1114, p.GameMajors);
        addCounter(team, 1120, p.GameMisconducts);
        addTeamFights(team, p.CurrentGameFights);
        // The same game block goes into this team's A block and the opponent's B block, so B
        // gathers what was done against a team. Both are complete for a game only after both sides
        // are posted.
        addIntoTeamBlock(team.TeamStatsA[0], game);
        if (s == 2) addIntoTeamBlock(team.TeamStatsC[0], p.HomeStats[idx(kGameKind)]);
        addIntoTeamBlock(opponent.TeamStatsB[0], game);
    }
}

}  // namespace season::posting
