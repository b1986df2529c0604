#pragma once
// The draft room's free-agent list: which free agents it holds (eligibility range, position,
// filter boxes, name search, year range), its three display modes with their columns, the sort
// by heading (first press descending) and the selection of a row.
#include <functional>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/RulesRecord.h"
#include "core/records/SetupRecord.h"
#include "platform/Grid.h"

namespace team::draft {

// The texts and ticks of the "Free Agent Display" frame, as the user left them.
struct FreeAgentFilters {
    std::string DisplayText = "Basic";  // "Basic", "Ratings", "Statistics"
    std::string PositionText = "All Players";
    std::string MinimumText = "None";
    std::string MaxAgeText;
    std::string MinOffenseText;
    std::string MinDefenseText;
    std::string MinGamesText;
    std::string MinMinutesText;
    std::string MinMinutesPerGameText;
    std::string SearchText;
    std::string FirstYearText;
    std::string LastYearText;
    bool ComboSearch = false;
    bool ShowSalary = false;
};

// What the list keeps between rebuilds.
struct FreeAgentListState {
    std::vector<int> ShownAgents;  // player numbers of the rows of the last rebuild, in added order
    int SalaryColumn = 0;          // the shown salary's column, 0 when not shown
    int SalarySortColumn = 0;      // the hidden raw salary's column, 0 when not shown
    int CurrentColumn = 0;         // the column last clicked in the list or chosen in the headings
    int SortColumn = -1;           // the column of the last heading sort; -1 before any
    int SortDirection = 0;         // 1 ascending, 2 descending, 0 before any
    bool SkipAgentDisplay = false;
};

inline constexpr int kMaxListedAgents = 10000;
inline constexpr int kListColumns = 33;
inline constexpr int kBasicColumns = 16;

// True when the player passes every test of the list (team 999, named, season year 1850..2050,
// eligibility range, position, filter boxes, minimum list, name search, year range).
bool PassesFreeAgentTests(const core::PlayerRecord& p, const core::RulesRecord& rules,
                          const FreeAgentFilters& f);

// A rating stored in tenths as the list shows it: "#0.0", "10+" above 100.
std::string AgentRatingText(int stored);

// A salary in thousands as the list shows it: times 1000 in "##,###,###", empty for 0.
std::string AgentSalaryText(std::int32_t thousands);

// Rebuilds the grid. `repairYear` runs for each listed player before his salary is shown (the
// season-year repair against the era table); it may be empty. `widthRatio` is the window's width
// over its designed width. False when the rebuild was skipped (the skip flag, or combo search
// without a forced refresh).
bool DisplayAgents(platform::Grid& grid, core::LeaguePlayers& players, const core::RulesRecord& rules,
                   const FreeAgentFilters& filters, FreeAgentListState& state, bool forceRefresh,
                   double widthRatio, const std::function<void(core::PlayerRecord&)>& repairYear = {});

// The heading strip's sort by column `column`: the first press on a column sorts descending,
// further presses alternate; the shown salary sorts by its hidden raw number.
void SortByHeading(platform::Grid& grid, FreeAgentListState& state, int column);

// The draft room's one-time hitting conversion: the team-load rescale, and in the seasons it
// re-centres, a player without a defence rating has his hitting capped at 10 instead.
void HittingConversion(core::PlayerRecord& player);

// The player of list row `row` (0 when it holds none): his one-time hitting conversion is
// applied in memory. Returns the player number.
int SelectAgent(const platform::Grid& grid, int row, core::LeaguePlayers& players);

// The filter boxes' preference fields: the value of the box text, clamped to the field's range
// (a byte 0..255, a 16-bit integer) so an entry such as 300 never wraps.
enum class AgentFilterBox { MaxAge, MinGames, MinToi, MinToiPerGame, MinOffense, MinDefense };
void StoreAgentFilter(core::SetupRecord& setup, AgentFilterBox box, const std::string& text);
// The box text the preference field gives when the room is activated.
std::string AgentFilterText(const core::SetupRecord& setup, AgentFilterBox box);

// What a filter box takes: nothing (no filter), or a number its field holds: an age or games
// 0 to 255, minutes 0 to 32767, minutes a game 0 to 99, a rating 0 to 10; a year box a year
// from 1870 to 2100. The refusal names the box as its label does ("Max Age must be a number from
// 0 to 255."); "" when the box is taken.
std::string AgentFilterRefusal(AgentFilterBox box, const std::string& text);
std::string YearFilterRefusal(bool lastYear, const std::string& text);
// The first refused filter box of `filters`, in the frame's order, "" when none; and the
// filters with each refused box as it stood when last taken (`setup`'s field for a kept box, no
// bound for a year box), which the list is built with while the message stands.
std::string FilterRefusal(const FreeAgentFilters& filters);
FreeAgentFilters TakenFilters(FreeAgentFilters filters, const core::SetupRecord& setup);

}  // namespace team::draft
