/*
 * Collects a team's season figures from their scattered stored places into one flat TeamFigures,
 * so that report code needs no offsets or block indexes. FiguresOf takes the team's own figures
 * from the first A block, the opponents' from the first B block, and the remaining counters from
 * named fields or by record offset.
 */
#include "reports/TeamFigures.h"

#include "platform/Bytes.h"
#include "platform/Numbers.h"

namespace reports {

namespace {

constexpr std::size_t kCountersAt = 1114;  // TeamRecord::GameCounters starts here
constexpr std::size_t kFightsAt = 1172;    // a 16-bit season count outside the named fields

// Offsets count from the start of the record, as in 1154 - 1114 = 40 within the counters. An
// offset below 1114 would wrap to a huge unsigned index.
int counterI16(const core::TeamRecord& t, std::size_t offset) {
    return platform::getI16(t.GameCounters.data(), offset - kCountersAt);
}

}  // namespace

int GamesPlayed(const core::TeamRecord& t) {
    return platform::WrapInt16(t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses);
}

TeamFigures FiguresOf(const core::TeamRecord& t) {
    TeamFigures f;
    const core::TeamStatsBlock& own = t.TeamStatsA[0];
    const core::TeamStatsBlock& opp = t.TeamStatsB[0];
    f.Games = GamesPlayed(t);
    f.GoalsFor = own.LeadIntegers[2];
    f.Assists = own.LeadIntegers[3];
    f.PenaltyMinutes = own.LeadIntegers[4];
    f.ShotsFor = own.TrailIntegers[1];
    f.FaceoffsWon = own.TrailIntegers[6];
    f.FaceoffsLost = own.TrailIntegers[7];
    f.Hits = own.TrailIntegers[14];
    f.BlockedShots = own.TrailIntegers[15];
    f.Takeaways = own.TrailIntegers[16];
    f.GoalsAgainst = opp.LeadIntegers[2];
    f.ShotsAgainst = opp.TrailIntegers[1];
    f.MissedShots = own.TrailIntegers[9];
    f.PenaltyShotAttempts = own.TrailIntegers[10];
    f.PenaltyShotGoals = own.TrailIntegers[11];
    f.OpponentFaceoffsWon = opp.TrailIntegers[6];
    f.ShotsBlockedByOpponents = opp.TrailIntegers[15];
    f.ScoringChances = t.SeasonCounters1076[0];
    f.ChancesAgainst = t.SeasonCounters1076[1];
    f.MajorPenalties = counterI16(t, 1114);
    f.MinorPenalties = counterI16(t, 1116);
    f.Misconducts = counterI16(t, 1120);
    f.GameMisconducts = counterI16(t, 1122);
    // The ten entries lie two apart, from 1134 to 1152, directly before the power plays at 1154.
    for (std::size_t s = 0; s < 10; ++s) f.GoalsByStrength[s] = t.GameCounters[1134 + 2 * s - kCountersAt];
    f.PowerPlays = counterI16(t, 1154);
    f.PowerPlayGoals = counterI16(t, 1158);
    f.TimesShorthanded = counterI16(t, 1162);
    f.PowerPlayGoalsAgainst = counterI16(t, 1166);
    f.ShootoutWins = t.ShootoutWins;
    f.Shutouts = t.TeamShutouts;  // the byte at 1171 counts the games won without a goal against
    // Both bytes, 1172 and 1173, must be present; a shorter raw record reports 0 fights.
    f.Fights = t.raw.size() >= kFightsAt + 2 ? platform::getI16(t.raw.data(), kFightsAt) : 0;
    return f;
}

}  // namespace reports
