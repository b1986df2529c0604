#include "core/records/ZeroStatistics.h"

#include <cstddef>

namespace core {

namespace {

// A byte of the record that no named field holds.
void clearUnnamedByte(platform::Bytes& raw, std::size_t offset) {
    if (offset < raw.size()) raw[offset] = 0;
}

// A statistics block but its last byte, the goalie's overtime losses, which the home and
// game-high groups keep across a clearing.
void clearBlockButLast(StatBlockRecord& b) {
    const std::uint8_t overtimeLosses = b.OvertimeLosses;
    b = StatBlockRecord{};
    b.OvertimeLosses = overtimeLosses;
}

void clearZones(PlayerRecord& p, int kind) {
    for (int zone = 1; zone <= 6; ++zone) {
        p.ShotsByZone[PlayerRecord::zoneIndex(kind, zone)] = 0;
        p.GoalsByZone[PlayerRecord::zoneIndex(kind, zone)] = 0;
    }
}

// The real season's statistics and penalty counts.
void clearReal(PlayerRecord& p) {
    p.stats(1) = StatBlockRecord{};
    clearBlockButLast(p.HomeStats[PlayerRecord::kindIndex(1)]);
    clearUnnamedByte(p.raw, 668);
    clearUnnamedByte(p.raw, 691);
    p.RealFights = 0;
    p.RealMinors = p.RealMajors = p.RealMisconducts = p.RealMatchPenalties = 0;
}

// Every replayed-season field of the record.
void clearReplay(PlayerRecord& p) {
    constexpr int k = 2;
    p.SeasonFightCount = 0;
    p.MergeExclusion = 0;
    p.stats(k) = StatBlockRecord{};
    clearBlockButLast(p.HomeStats[PlayerRecord::kindIndex(k)]);
    clearBlockButLast(p.GameHighs[PlayerRecord::kindIndex(k)]);
    clearUnnamedByte(p.raw, 668);
    p.StarCounts = {};
    p.PointStreak = p.GoalStreak = p.AssistStreak = 0;
    p.PenaltyShotSaveStreak = 0;
    p.GamesWithoutMisconduct = p.ShutoutStreak = p.SavesInARow = 0;
    p.ReplayMajors = 0;
    p.ReplayMisconducts = p.ReplayGameMisconducts = p.ReplayMatchPenalties = 0;
    p.ReplaySuspensions = 0;
    p.HighPoints = 0;
    p.AbsenceGameCount = 0;
    clearUnnamedByte(p.raw, 697);
    p.ReplayFights = 0;
    p.EvenOnIceCounts = {};
    p.ConsecutiveGoalieGames = 0;
    p.ReplayMinors = 0;
    p.SuspensionGames = 0;
    clearZones(p, k);
    p.PowerPlayShots[PlayerRecord::pairIndex(k)] = 0;
    p.LastGameGoals = p.LastGameAssists = p.LastPenaltyMinutes = p.LastGoalsAgainst = 0;
    p.LastShutoutShots = p.LastGameShutout = 0;
    p.LastShutoutOpponent = std::string(15, ' ');
    p.GreatSaves[PlayerRecord::pairIndex(k)] = 0;
    p.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(k)] = 0;
    p.ScoringChances = 0;
    p.GoalieStarts = 0;
    p.HatTricks = 0;
}

// The current game's statistics and counts, which every game starts again from zero.
void clearGame(PlayerRecord& p) {
    constexpr int k = 3;
    p.stats(k) = StatBlockRecord{};
    clearBlockButLast(p.GameHighs[PlayerRecord::kindIndex(k)]);
    clearUnnamedByte(p.raw, 668);
    p.GameMajors = 0;
    p.GameMisconducts = p.GameGameMisconducts = p.GameMatchPenalties = 0;
    p.CurrentGameFights = 0;
    p.GoalieInNetMark = 0;
    p.GameMinors = 0;
    clearZones(p, k);
    p.PowerPlayShots[PlayerRecord::pairIndex(k)] = 0;
    p.GreatSaves[PlayerRecord::pairIndex(k)] = 0;
    p.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(k)] = 0;
}

}  // namespace

void ZeroPlayer(PlayerRecord& p, int kind) {
    if (kind == 1)
        clearReal(p);
    else if (kind == 2)
        clearReplay(p);
    else if (kind == 3)
        clearGame(p);
}

void ZeroTeam(TeamRecord& t) {
    t.TeamStatsA = {};
    t.TeamStatsB = {};
    t.TeamStatsC = {};
    t.ReplayWins = t.ReplayLosses = t.ReplayTies = t.ReplayOvertimeLosses = 0;
    t.HomeWins = t.HomeLosses = 0;
    t.StandingsMarks = {};  // wins and losses within the division
    // Of the single block: games, goals and shots; the rest of it is the real season's.
    t.TeamStatBlock[0] = 0;
    t.TeamStatBlock[2] = 0;
    t.TeamStatBlock[23] = t.TeamStatBlock[24] = 0;
    t.LastTenGameValues = {};
    t.SeasonCounters737 = {};
    t.SeasonCounters1076 = {};
    t.GameCounters = {};
    t.ShootoutWins = t.TeamShutouts = 0;
    for (std::size_t offset = 1172; offset < 1176; ++offset) clearUnnamedByte(t.raw, offset);  // fights
    t.HomeTies = t.HomeOvertimeLosses = 0;
    t.SeasonCounter1179 = 0;  // the streak
    // Entry 0 of the last-ten letters is no result and stays.
    for (std::size_t i = 1; i < t.LastGameResults.size(); ++i) t.LastGameResults[i].assign(1, ' ');
}

}  // namespace core
