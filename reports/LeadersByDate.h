#pragma once
// Leaders over a range of dates: every player's totals over the stored box scores of the played
// games between two season days, for all teams or one, listed as a skater grid and a goalie grid
// and printed as a text report. The totals are kept in a table of their own: the players in
// memory and the player file are never touched, so no window can save range totals as a
// player's real statistics.
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "platform/Grid.h"
#include "reports/BoxBrowsing.h"
#include "reports/GameLogs.h"

namespace reports {

inline constexpr const char* kLeadersRangeText = "The last day of the range must be after the first day!";

// The window's list indexes, from 0: month 0 is September, day 0 is the 1st.
struct LeadersDateRange {
    int FirstMonth = 0;
    int FirstDay = 0;
    int LastMonth = 11;
    int LastDay = 30;
};

// False when the first day comes after the last; equal days are a one-day range.
bool LeadersRangeValid(const LeadersDateRange& range);

// The season month (September 1 ... August 12) of a played game's stored month, read as a
// calendar month whatever its marker.
int LeadersGameSeasonMonth(const core::GameRecord& game);
bool PlayedGameInLeadersRange(const core::GameRecord& game, const LeadersDateRange& range);

struct LeaderDateTotals {
    int GamesPlayed = 0;
    int Goals = 0;
    int Assists = 0;
    int PlusMinus = 0;
    int PenaltyMinutes = 0;
    int ShotsOnGoal = 0;
    int GoalsAgainst = 0;
    int Saves = 0;
    long long TimeOnIce = 0;  // seconds
};

struct LeadersByDateTotals {
    std::vector<LeaderDateTotals> Players;  // by player number, element 0 unused
    std::vector<int> TeamGameCounts;        // by team number 0..288: sides in the range
};

// Adds up the lines of each played game in the range side by side, for the included teams
// (`team` 0: every team). A line counts only for a player whose current team is the team he
// played that game for; a game without a stored "B…" box counts for its teams but adds nothing.
LeadersByDateTotals AccumulateLeadersByDate(const StoredGames& games, const core::LeaguePlayers& players,
                                            const LeadersDateRange& range, int team);

const std::vector<GameLogColumn>& LeadersSkaterColumns();
const std::vector<GameLogColumn>& LeadersGoalieColumns();

// Fills both grids (heading row, then a row per player of a team with games in the range and
// games played of his own) and gives them their first order: skaters by penalty minutes
// descending, goalies by save percentage ascending.
void FillLeadersByDateGrids(platform::Grid& skaters, platform::Grid& goalies,
                            const LeadersByDateTotals& totals, const core::LeaguePlayers& players,
                            const core::TeamTable& teams);

// "Leaders from October 1 to October 31", then each grid's heading and first `maxRows` rows in
// their current order (0: every row), the skaters before the goalies.
std::vector<std::string> LeadersByDateReport(const platform::Grid& skaters, const platform::Grid& goalies,
                                             const std::string& rangeText, int maxRows);

}  // namespace reports
