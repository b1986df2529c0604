#pragma once
// The leaders window's working data: every leader category of the real and the replayed season,
// minimums applied, written once per opening of the window into three hidden boards per kind
// (skater statistics, goaltending, and ice time, penalties, shot shares and the MVP scores).
// The displays only sort a board on one column and copy its top rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "platform/Grid.h"

namespace reports {

inline constexpr int kLeaderBoardColumns = 40;

// Fixed values of a row below a category's minimum.
inline constexpr int kLeaderHighMissing = -999;   // where high values lead
inline constexpr int kLeaderLowMissing = 999999;  // where low values lead (GAA, ice time per point)

// Columns the displays name.
enum LeaderStatColumn : int {
    kStatGames = 1,
    kStatGoals = 2,
    kStatAssists = 3,
    kStatPoints = 4,
    kStatPim = 5,
    kStatPlusMinus = 6,
    kStatShots = 7,
    kStatShootingPct = 8,
    kStatShifts = 12,
    kStatIceSeconds = 13,
    kStatAverage = 14,
    kStatProd = 16,
    kStatFaceoffWins = 18,
    kStatFaceoffLosses = 19,
    kStatFaceoffPct = 20,
    kStatMissed = 22,
    kStatGiveaways = 23,
    kStatTakeaways = 24,
    kStatHits = 25,
    kStatBlocks = 26,
    kStatGameWinners = 27,
    kStatEmptyNet = 28,
    kStatPowerPlayGoals = 29,
    kStatPowerPlayAssists = 30,
    kStatShortHandedGoals = 31,
    kStatShortHandedAssists = 32,
    kStatFights = 33,
};
enum LeaderGoalieColumn : int {
    kGoalieGames = 1,
    kGoalieAgainst = 2,
    kGoalieAverage = 3,
    kGoalieSaves = 4,
    kGoalieSavePct = 5,
    kGoalieWins = 6,
    kGoalieLosses = 7,
    kGoalieTies = 8,
    kGoalieOvertimeLosses = 9,
    kGoalieShutouts = 10,
    kGoalieGreatSaves = 11,
    kGoalieSaveStreak = 12,
};
enum LeaderMiscColumn : int {
    kMiscGames = 1,
    kMiscMinutes = 2,
    kMiscMinutesPerGame = 3,
    kMiscLeftWing = 4,
    kMiscCentre = 5,
    kMiscRightWing = 6,
    kMiscDefence = 7,
    kMiscPowerPlay = 8,
    kMiscShortHanded = 9,
    kMiscPlusMinus = 10,
    kMiscPim = 11,
    kMiscPimPerGame = 12,
    kMiscFights = 13,
    kMiscPenalties = 14,
    kMiscMinors = 15,
    kMiscMajors = 16,
    kMiscMisconducts = 17,
    kMiscGameMisconducts = 18,
    kMiscMatch = 19,
    kMiscCorsi = 25,
    kMiscFenwick = 26,
    kMiscProd = 27,
    kMiscHatTricks = 28,
    kMiscGameWinners = 29,
    kMiscStarPoints = 30,
    kMiscGoalStreak = 31,
    kMiscAssistStreak = 32,
    kMiscPointStreak = 33,
    kMiscSkaterMvp = 35,
    kMiscGoalieMvp = 36,
    kMiscPointsPerGame = 37,
};

struct LeaderBoardData {
    // [kind 1..2]; element 0 unused. One shared row number per listed player across all six.
    std::array<platform::Grid, 3> StatGrid;
    std::array<platform::Grid, 3> GoalieGrid;
    std::array<platform::Grid, 3> MiscGrid;
    // By player number; sized to the league's players (they grow with it).
    std::vector<std::string> LeaderTeamAbbreviations;
    std::vector<std::int32_t> LeaderTeamForeColors;
    std::vector<std::int32_t> LeaderTeamBackColors;
    std::array<int, 3> LeaderNoGames{1, 1, 1};
    bool LeaderBoardsFilled = false;
};

// Fills all boards from the player table (index = player number), once: a call while the boards
// are filled does nothing. Reads memory only.
void FillLeaderBoards(LeaderBoardData& data, const core::LeaguePlayers& players, const core::TeamTable& teams,
                      const core::EraTable& era);

// The two MVP scores, exposed for their own tests: `b` team success (wins and half the ties per
// season game), `seasonGames` G of the kind.
double SkaterMvpScore(const core::PlayerRecord& p, int kind, double teamSuccess, int seasonGames);
// -999 for a row outside the goalie race; goalsPerGame is the era's goals per team game.
double GoalieMvpScore(const core::PlayerRecord& p, int kind, int seasonGames, double goalsPerGame);

}  // namespace reports
