#pragma once
// The player card's statistics and ratings grids as plain grids: their shapes, headers and
// widths, and what each cell shows for the player on the card. The card window draws them.
#include <string>

#include "core/league/CareerIndex.h"
#include "core/league/League.h"
#include "core/records/PlayerRecord.h"
#include "platform/Grid.h"

namespace team {

// The counts of one kind of statistics, wide enough to hold a career's sums.
struct CardCounts {
    long long GP = 0, G = 0, A = 0, PlusMinus = 0, PIM = 0, TOI = 0, SOG = 0, PPG = 0, SHG = 0;
    long long FOW = 0, FOL = 0, GvA = 0, Hit = 0, BkS = 0, TkW = 0, Fights = 0;
    long long GA = 0, PenShotsFaced = 0, PenGoalsAgainst = 0, W = 0, L = 0, T = 0, Saves = 0, SO = 0, OL = 0;
    long long GreatSaves = 0, EmptyNetAgainst = 0, GoalieStarts = 0;
    void add(const CardCounts& o);
};
// Kind 1 real, 2 replay, 3 the game in progress.
CardCounts CountsOf(const core::PlayerRecord& p, int kind);

// The replayed season of the record plus every encyclopedia season of the same player (same
// name, born within three years, with replayed games, another season year; with
// `previousSeasonsOnly` an earlier one). Seasons 0 when the index is empty or the file gone.
struct CardCareer {
    int Seasons = 0;
    CardCounts Sums;
};
CardCareer GatherCareerTotals(const core::PlayerRecord& p, const core::CareerIndex& index,
                              bool previousSeasonsOnly);

// What the grids need besides the player.
struct CardContext {
    const core::League& league;
    int CurrentTeam = 0;  // 1..288, 999 free agent, 777 combined totals
    bool GameInProgress = false;
    bool LeagueGame = false;  // the game in progress is a league game
    int GameIceSeconds = 0;   // the player's seconds on the ice in it
    CardCareer career;        // Seasons 0: no career row
};

struct CardGrids {
    platform::Grid RatingsGrid{20, 2, 0, 1};
    platform::Grid Statsgrid{5, 19, 1, 1};
    platform::Grid StatsGrid2{4, 16, 1, 1};
    platform::Grid STeamsGrid{4, 7, 1, 1};
    platform::Grid PenaltiesGrid{4, 8, 1, 1};
    platform::Grid ShotGrid{3, 6, 1, 1};
    platform::Grid GoalieGrid{5, 16, 1, 1};
    platform::Grid OtherGrid{2, 11, 1, 0};
    platform::Grid OnIceMetricsGrid{9, 2, 0, 1};
};

// Shapes, labels, headers and fitted widths for a statistics tab `tabWidth` twips wide; the
// cells are emptied.
void SetGrids(CardGrids& g, double tabWidth, double windowWidth);
// Every cell for the player. Changes the record in memory where the card always did: the game
// block takes the live ice time, a games-without-misconduct count above the replayed games is
// lowered, an empty-net count above 30 becomes 0.
void FillCardGrids(CardGrids& g, core::PlayerRecord& p, const CardContext& in);

// --- the formulas, shared with the card's other texts ---
// Goals per shot x 100, "##0.0"; "0" without shots.
std::string ShotPercentText(long long goals, long long shots);
// Whole minutes: seconds / 60 rounded half up.
long long WholeMinutes(long long seconds);
// Ice time per point as m:ss; "      n/a" without points or time.
std::string ProdText(long long points, long long seconds);
// The defence rating split into the defensive zone and the forecheck (tenths of a point in,
// points out); both 0 when the defence rating is 0.
struct DefensiveSplit {
    double DefZone = 0, Forecheck = 0;
};
DefensiveSplit DefensiveSplitOf(const core::PlayerRecord& p);
// Goals against per 60 minutes (per game without ice time), "##0.00".
std::string GoalsAgainstAverageText(long long goalsAgainst, long long seconds, long long games);

}  // namespace team
