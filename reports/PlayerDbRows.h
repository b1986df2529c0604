#pragma once
// The player database's rows: which players a search keeps, the texts of their rows and the
// default order of a report. The window only shows what is built here.
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/RulesRecord.h"
#include "core/records/SetupRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/WordLists.h"

namespace reports {

// The minimum boxes, in the order the window lays them out.
enum class PlayerDbMinimum {
    Games,
    Toi,
    ToiPerGame,
    Points,
    Assists,
    Goals,
    Pim,
    Fights,
    Offense,
    Defense,
    PowerPlayGoals,
    ShortHandedGoals,
    ShootingPct,
    Shots,
    PlusMinus,
    GoalieGames,
    GoalieSaves,
    GoalieSavePct,
    GoalieMaxGaa,
    GoalieRating,
    GoalieWins,
    Count
};
inline constexpr int kPlayerDbMinimumCount = static_cast<int>(PlayerDbMinimum::Count);

// The team list's fixed entries: 0 all teams, 1..36 divisions, then the teams, then free agents.
inline constexpr int kPlayerDbDivisionEntries = 36;

struct PlayerDbSearch {
    int report = 1;
    int kind = 2;                // 1 real, 2 replay
    int teamChoice = 0;          // the team list's index
    std::vector<int> teamOrder;  // team codes of the team entries, in list order
    bool freeAgents = true;
    bool position = false;  // the optional columns
    bool age = false;
    bool salary = false;
    std::string positionChoice = "All Positions";
    std::string firstName, lastName, firstYear, lastYear;
    std::array<std::string, kPlayerDbMinimumCount> minimums{};  // the boxes' texts
    // "Combo Search": players (by their place in the table) kept from the previous display
    // whatever the filters say, so successive searches add up.
    std::vector<int> carried;

    std::string& minimum(PlayerDbMinimum m) { return minimums[static_cast<std::size_t>(m)]; }
    const std::string& minimum(PlayerDbMinimum m) const { return minimums[static_cast<std::size_t>(m)]; }
};

struct PlayerDbGrid {
    std::vector<std::string> headers;  // one per column; column 0 holds the report's name
    std::vector<int> widths;           // twips before scaling
    std::vector<int> codes;            // the layout code of a report column, else 0
    struct Row {
        int player = 0;  // the player's own record number: a row opens this player's card
        std::vector<std::string> cells;
        int index = 0;  // the player's place in the table
    };
    std::vector<Row> rows;
    int firstReportColumn = 3;
};

// What the search reads from the league.
struct PlayerDbSources {
    const std::vector<core::PlayerRecord>& players;  // [1..]
    const core::TeamTable& teams;                    // [1..]
    const core::SetupRecord& setup;
    const core::RulesRecord& rules;
    const core::EraTable& era;
    const core::WordTables& words;
};

// The report a stored choice opens: 1..100, anything else opens report 1.
int PlayerDbReportFor(int stored);
// A stored team choice comes back only for "All Teams" and the division entries (a single team
// or "Free Agents Only" is not restored); anything else is "All Teams".
int PlayerDbTeamChoiceFor(int stored, int entries);
// The whole-number value of a box: its leading number (an empty text is 0).
double PlayerDbBoxValue(const std::string& text);
// A box that stores into a byte keeps the byte's range; 16-bit boxes their range.
int PlayerDbStoredMinimum(PlayerDbMinimum box, const std::string& text);
// Whether the report lists replay statistics only.
bool PlayerDbReplayOnly(int report);

// The rows of a search, in the report's default order, ranks written.
PlayerDbGrid BuildPlayerDbGrid(const PlayerDbSources& league, const PlayerDbSearch& search);

// Sorts the rows by a column: numbers as numbers, other texts as text; ranks rewritten.
void SortPlayerDbGrid(PlayerDbGrid& grid, std::size_t column, bool ascending);

}  // namespace reports
