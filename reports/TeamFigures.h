#pragma once
// The season figures of a team record that the league reports read, by their stored places.
// Several of them sit in the record's counter blocks rather than in named fields; this is the one
// place that says where.
#include <cstddef>
#include <cstdint>

#include "core/records/TeamRecord.h"

namespace reports {

struct TeamFigures {
    int Games = 0;  // wins + losses + ties + overtime losses, in 16-bit arithmetic
    int GoalsFor = 0, Assists = 0, PenaltyMinutes = 0, ShotsFor = 0, FaceoffsWon = 0, FaceoffsLost = 0;
    int Hits = 0, BlockedShots = 0, Takeaways = 0;
    int GoalsAgainst = 0, ShotsAgainst = 0;
    // Shots that missed the net, penalty-shot and shootout attempts and goals, the opponents'
    // faceoff wins and the team's shots they blocked.
    int MissedShots = 0, PenaltyShotAttempts = 0, PenaltyShotGoals = 0;
    int OpponentFaceoffsWon = 0, ShotsBlockedByOpponents = 0;
    int ScoringChances = 0, ChancesAgainst = 0;
    int PowerPlays = 0, PowerPlayGoals = 0, TimesShorthanded = 0, PowerPlayGoalsAgainst = 0;
    int ShootoutWins = 0, Shutouts = 0, Fights = 0;
    int MinorPenalties = 0, MajorPenalties = 0, Misconducts = 0, GameMisconducts = 0;
    // Season goals by strength: 5-4, 5-3, 4-4, 4-3, 3-3, 3-4, 3-5, 4-5, empty net, penalty shot.
    int GoalsByStrength[10] = {};
};

TeamFigures FiguresOf(const core::TeamRecord& team);

// Wins + losses + ties + overtime losses as a 16-bit sum.
int GamesPlayed(const core::TeamRecord& team);

}  // namespace reports
