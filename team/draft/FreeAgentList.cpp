/*
 * Builds the free agent grid from the player table and the filter boxes, and handles sorting,
 * selection and the storing of those boxes. DisplayAgents lays out the columns, tests the players,
 * fills a row for each one accepted and sorts the result. FreeAgentListState carries what must
 * outlast a rebuild: the players shown, the salary columns and the sort choice. The player's
 * number sits in zero-width column 0, so a row still identifies its player after sorting. Filter
 * text is checked against fixed limits, and TakenFilters replaces refused entries before they are
 * used.
 */
#include "team/draft/FreeAgentList.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/records/PositionText.h"
#include "core/teamload/TeamLoadFinish.h"
#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/gm/Transactions.h"

namespace team::draft {

namespace {

using core::PlayerRecord;

constexpr int kListFreeAgentTeam = 999;
// Limits on the player's own BaseYear, tested whatever the year boxes say.
constexpr int kFirstListedYear = 1850;
constexpr int kLastListedYear = 2050;
// The year boxes set a bound only inside this range; an empty box sets none.
constexpr double kFirstYearBound = 1870;
constexpr double kLastYearBound = 2100;
constexpr int kReleasedMarker = 22;
// Widths are designed in twips and scaled up once before the window's own scale.
constexpr double kDesignScale = 1.2;
constexpr int kSalaryWidth = 980;

// A width of 0 hides the column while its text stays readable, which is how column 0 carries the
// player number.
struct ColumnLayout {
    const char* heading;
    int width;
};

// "Basic": column 1's heading is the position filter's text.
constexpr std::array<ColumnLayout, kBasicColumns> kBasicLayout{{{"", 0},
                                                                {"", 1700},
                                                                {"", 520},
                                                                {"Pos", 650},
                                                                {" Age", 440},
                                                                {" GP", 400},
                                                                {"   G", 425},
                                                                {"  Ast", 440},
                                                                {"  Pts", 440},
                                                                {" Pim", 440},
                                                                {"   Toi", 520},
                                                                {" Avg", 440},
                                                                {" Off", 440},
                                                                {" Def", 440},
                                                                {" Goalie", 700},
                                                                {" Dur", 440}}};
// "Ratings" and "Statistics": columns 0-5; the rest are unheaded and take no room.
constexpr std::array<ColumnLayout, 6> kWideLayout{
    {{"", 0}, {"", 1700}, {"", 520}, {"Pos", 650}, {" Age", 350}, {"", 300}}};

// Left unrounded, so 29,970 seconds are 499.5 minutes and miss the "500 Minutes" minimum.
double minutesOf(const PlayerRecord& p) { return p.stats(1).IceSeconds / 60.0; }
int gamesOf(const PlayerRecord& p) { return p.stats(1).GamesPlayed; }
double boxValue(const std::string& text) { return platform::LeadingNumber(text); }

// The flags are independent, so a player marked for left wing and center passes both "Wings" and
// "Centers". The text must match exactly, capitals included; one that is not listed here filters
// nobody out.
bool positionPasses(const PlayerRecord& p, const std::string& position) {
    const bool lw = p.PlaysLeftWing == 1, c = p.PlaysCenter == 1, rw = p.PlaysRightWing == 1;
    if (position == "Defensemen") return p.PlaysDefense != 0;
    if (position == "Forwards") return lw || c || rw;
    if (position == "Wings") return lw || rw;
    if (position == "Goalies") return p.PlaysGoal == 1;
    if (position == "Skaters") return lw || c || rw || p.PlaysDefense == 1;
    if (position == "Centers") return c;
    if (position == "Left Wings") return lw;
    if (position == "Right Wings") return rw;
    return true;
}

// The text is looked up among the minutes first, then the games. A text in neither table sets no
// minimum.
bool minimumPasses(const PlayerRecord& p, const std::string& minimum) {
    static const std::array<std::pair<const char*, int>, 4> kMinutes{
        {{"500 Minutes", 500}, {"1000 Minutes", 1000}, {"1500 Minutes", 1500}, {"2000 Minutes", 2000}}};
    static const std::array<std::pair<const char*, int>, 5> kGames{
        {{"30 Games", 30}, {"40 Games", 40}, {"50 Games", 50}, {"60 Games", 60}, {"70 Games", 70}}};
    for (const auto& [text, least] : kMinutes)
        if (minimum == text) return minutesOf(p) >= least;
    for (const auto& [text, least] : kGames)
        if (minimum == text) return gamesOf(p) >= least;
    return true;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // toupper is undefined for negative values other than EOF, and a plain char may be
               // negative for accented letters, hence the casts.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Matches the start of "Last,First" without regard to case: "kam" and "kamerdun,a" both find
// "Kamerdun,Alder". The typed text is compared as it stands, blanks included. When it is longer
// than the whole key, the lengths differ and the player fails.
bool searchPasses(const PlayerRecord& p, const std::string& typed) {
    if (platform::TrimSpaces(typed).empty()) return true;
    const std::string key = platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName);
    return equalNoCase(key.substr(0, std::min(key.size(), typed.size())), typed);
}

// Each box works alone. "1990" with an empty second box lists 1990 and later, and a number outside
// 1870 to 2100, such as 1800, sets no bound.
bool yearRangePasses(int year, const FreeAgentFilters& f) {
    const double first = boxValue(f.FirstYearText), last = boxValue(f.LastYearText);
    if (first >= kFirstYearBound && first <= kLastYearBound && year < first) return false;
    if (last >= kFirstYearBound && last <= kLastYearBound && year > last) return false;
    return true;
}

std::string wholeText(long long v) { return std::to_string(v); }

// The row must already exist, and the salary columns in `state` must be set for the present
// layout. A display mode other than Basic or Statistics falls to the last branch and gets the age
// in column 4.
void fillRow(platform::Grid& grid, int row, int number, const PlayerRecord& p, const FreeAgentFilters& f,
             const FreeAgentListState& state) {
    const core::StatBlockRecord& real = p.stats(1);
    grid.setText(row, 0, wholeText(number));
    grid.setText(row, 1,
                 platform::TrimTrailingSpaces(p.LastName) + "," + platform::TrimTrailingSpaces(p.FirstName));
    grid.setText(row, 2, p.OriginalTeamMarker == kReleasedMarker ? p.OriginalTeam : std::string());
    grid.setText(row, 3, core::PositionText(p));
    const std::string mode = platform::AsciiUpper(f.DisplayText);
    if (mode == "BASIC") {
        const int games = real.GamesPlayed;
        grid.setText(row, 4, wholeText(p.Age));
        grid.setText(row, 5, wholeText(games));
        grid.setText(row, 6, wholeText(real.Goals));
        grid.setText(row, 7, wholeText(real.Assists));
        grid.setText(row, 8, wholeText(real.Goals + real.Assists));
        grid.setText(row, 9, wholeText(real.PenaltyMinutes));
        // Both time columns round halves up, unlike the stored-number rule.
        grid.setText(row, 10, wholeText(platform::IntPart(real.IceSeconds / 60.0 + 0.5)));
        // Average minutes per game, rounded to a whole minute before formatting: 75,000 seconds in
        // 60 games are 20.83 minutes, shown as 21. The test on games avoids a division by zero.
        const double average =
            games > 0 ? static_cast<double>(platform::IntPart(real.IceSeconds / double(games) / 60.0 + 0.5))
                      : 0.0;
        grid.setText(row, 11, platform::FormatNumber(average, "0.0"));
        grid.setText(row, 12, AgentRatingText(p.OffenseRating));
        grid.setText(row, 13, AgentRatingText(p.DefenseRating));
        grid.setText(row, 14, AgentRatingText(p.GoalieRating));
        grid.setText(row, 15, wholeText(p.DurabilityRating));
    } else if (mode == "STATISTICS") {
        grid.setText(row, 4, wholeText(real.GamesPlayed));
    } else {
        grid.setText(row, 4, wholeText(p.Age));
    }
    if (state.SalaryColumn > 0) {
        grid.setText(row, state.SalaryColumn, AgentSalaryText(p.Salary));
        // The hidden twin holds the plain digits, so sorting does not depend on the commas of the
        // shown text or on the blank that stands for a zero salary.
        grid.setText(row, state.SalarySortColumn, wholeText(p.Salary));
    }
}

void sortPlayerRows(platform::Grid& grid, int column, bool ascending) {
    // Fewer than three rows means the heading and at most one player, so there is nothing to
    // order. The heading in row 0 stays out of the sorted range.
    if (grid.rows() < 3) return;
    grid.sortRows(1, grid.rows() - 1, column,
                  ascending ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
}

}  // namespace

// A player must pass each test in turn: free agent status, a plausible year and a name, the
// league's eligibility ranges, then the user's filters. The eligibility limits are inclusive, so a
// player exactly at a minimum or maximum stays in.
bool PassesFreeAgentTests(const PlayerRecord& p, const core::RulesRecord& rules, const FreeAgentFilters& f) {
    const auto bound = [&rules](int i) {
        return static_cast<double>(rules.DraftEligibility[static_cast<std::size_t>(i)]);
    };
    const double minutes = minutesOf(p);
    const int games = gamesOf(p);
    if (p.TeamNumber != kListFreeAgentTeam) return false;
    if (p.BaseYear < kFirstListedYear || p.BaseYear > kLastListedYear) return false;
    if ((platform::TrimTrailingSpaces(p.FirstName) + platform::TrimTrailingSpaces(p.LastName)).empty())
        return false;
    // The range is stored as time on ice, games, age, year; minimum then maximum.
    if (p.Age < bound(4) || p.Age > bound(5)) return false;
    if (p.BaseYear < bound(6) || p.BaseYear > bound(7)) return false;
    if (minutes < bound(0) || minutes > bound(1)) return false;
    if (games < bound(2) || games > bound(3)) return false;
    if (!positionPasses(p, f.PositionText)) return false;
    // An empty box or a value of 0 means no age limit; without that test, 0 would shut out
    // everybody older than 0.
    if (!f.MaxAgeText.empty() && boxValue(f.MaxAgeText) > 0 && p.Age > boxValue(f.MaxAgeText)) return false;
    if (minutes < boxValue(f.MinMinutesText)) return false;
    if (games < boxValue(f.MinGamesText)) return false;
    // A player without games skips this test, which would divide by zero, and so passes whatever
    // minimum is typed.
    if (games > 0 && minutes / games < boxValue(f.MinMinutesPerGameText)) return false;
    // Ratings are stored in tenths while the box takes the shown scale: a stored 75 counts as 7.5
    // and passes a minimum of 7.5.
    if (p.OffenseRating / 10.0 < boxValue(f.MinOffenseText)) return false;
    if (p.DefenseRating / 10.0 < boxValue(f.MinDefenseText)) return false;
    if (!minimumPasses(p, f.MinimumText)) return false;
    if (!searchPasses(p, f.SearchText)) return false;
    return yearRangePasses(p.BaseYear, f);
}

// A stored 75 shows as 7.5 and 100 as 10.0; from 101 up the text is "10+".
std::string AgentRatingText(int stored) {
    if (stored > 100) return "10+";
    return platform::FormatNumber(stored / 10.0, "#0.0");
}

// The stored unit is thousands, so 1250 becomes 1,250,000. Zero gives an empty cell.
std::string AgentSalaryText(std::int32_t thousands) {
    if (thousands == 0) return {};
    return platform::FormatNumber(static_cast<double>(thousands) * 1000.0, "##,###,###");
}

// Returns false, with grid and state untouched, when the display is being skipped or a combo
// search was not forced. Otherwise the list is rebuilt from nothing and the result is true. Filter
// text is read as given, so entries that might be refused belong through TakenFilters first.
bool DisplayAgents(platform::Grid& grid, core::LeaguePlayers& players, const core::RulesRecord& rules,
                   const FreeAgentFilters& filters, FreeAgentListState& state, bool forceRefresh,
                   double widthRatio, const std::function<void(PlayerRecord&)>& repairYear) {
    if (state.SkipAgentDisplay) return false;
    if (filters.ComboSearch && !forceRefresh) return false;
    // Combo search keeps every player of the previous list, untested, and adds the new finds.
    std::vector<int> kept;
    // Copied before ShownAgents is cleared below, since the list is rebuilt in the same vector.
    if (filters.ComboSearch) kept = state.ShownAgents;
    state.ShownAgents.clear();
    // 0 can stand for "no salary column" because column 0 belongs to the player number.
    state.SalaryColumn = 0;
    state.SalarySortColumn = 0;

    grid.clear();
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setCols(kListColumns);
    grid.setRowHeight(0, 0);
    const bool basic = platform::AsciiUpper(filters.DisplayText) == "BASIC";
    for (int c = 0; c < kListColumns; ++c) {
        grid.setColWidth(c, 0);
        grid.setText(0, c, "");
    }
    if (basic) {
        grid.setCols(kBasicColumns);
        for (int c = 0; c < kBasicColumns; ++c) {
            grid.setColWidth(c, kBasicLayout[static_cast<std::size_t>(c)].width);
            grid.setText(0, c, kBasicLayout[static_cast<std::size_t>(c)].heading);
        }
    } else {
        for (int c = 0; c < static_cast<int>(kWideLayout.size()); ++c) {
            grid.setColWidth(c, kWideLayout[static_cast<std::size_t>(c)].width);
            grid.setText(0, c, kWideLayout[static_cast<std::size_t>(c)].heading);
        }
    }
    grid.setText(0, 1, filters.PositionText);
    if (filters.ShowSalary) {
        // The column count before growing is the index of the new column: a grid of 16 columns
        // gets the salary at 16 and its sort key at 17.
        state.SalaryColumn = grid.cols();
        grid.setCols(grid.cols() + 1);
        grid.setColWidth(state.SalaryColumn, kSalaryWidth);
        grid.setText(0, state.SalaryColumn, "      Salary");
        state.SalarySortColumn = grid.cols();
        grid.setCols(grid.cols() + 1);
        grid.setColWidth(state.SalarySortColumn, 0);
    }
    // Runs after the salary columns are added so that they are scaled too. Each width is rounded
    // twice: 1700 becomes 2040, and at a ratio of 0.75 then 1530. Hidden columns stay at 0.
    for (int c = 0; c < grid.cols(); ++c) {
        const long long designed = platform::RoundHalfEven(grid.colWidth(c) * kDesignScale);
        grid.setColWidth(
            c, static_cast<int>(platform::RoundHalfEven(static_cast<double>(designed) * widthRatio)));
    }

    const std::size_t count = players.size();
    for (std::size_t n = 1; n < count; ++n) {
        // Players kept from an earlier list count towards the limit as well. The table is walked
        // in number order, so the highest numbers are the ones left out.
        if (static_cast<int>(state.ShownAgents.size()) >= kMaxListedAgents) break;
        PlayerRecord& p = players[n];
        const int number = static_cast<int>(n);
        const bool keep = std::find(kept.begin(), kept.end(), number) != kept.end();
        if (!keep && !PassesFreeAgentTests(p, rules, filters)) continue;
        // May change the record in the table, and must come before fillRow, which reads the salary
        // from it.
        if (state.SalaryColumn > 0 && repairYear) repairYear(p);
        const int row = grid.rows();
        grid.setRows(row + 1);
        fillRow(grid, row, number, p, filters, state);
        // Records number order, not the sorted order of the grid. The next combo search starts
        // from this list.
        state.ShownAgents.push_back(number);
    }
    // The rebuild's own order: by the column last chosen (the hidden number at first), names
    // ascending and everything else highest first.
    const int sortCol =
        state.CurrentColumn >= 0 && state.CurrentColumn < grid.cols() ? state.CurrentColumn : 0;
    // A remembered column can be missing in the new layout, such as 17 after the salary is
    // switched off in a grid of 16; column 0 is used then.
    grid.setCol(sortCol);
    sortPlayerRows(grid, sortCol, sortCol == 1);
    return true;
}

// The first click on a new heading sorts descending, the second ascending, and further clicks
// alternate. SortDirection 1 is ascending and 2 descending.
void SortByHeading(platform::Grid& grid, FreeAgentListState& state, int column) {
    if (column < 0 || column >= grid.cols()) return;
    int col = column;
    // A click on the visible salary is redirected to its hidden digits. CurrentColumn keeps the
    // redirected index, so the next rebuild sorts by the digits too.
    if (state.SalaryColumn > 0 && col == state.SalaryColumn) col = state.SalarySortColumn;
    grid.setCol(col);
    state.CurrentColumn = col;
    state.SortDirection = state.SortDirection == 1 ? 2 : 1;
    sortPlayerRows(grid, col, state.SortDirection == 1);
    // A change of column overrides the toggle above and starts at descending, whatever direction
    // the previous column had.
    if (col != state.SortColumn) {
        state.SortDirection = 2;
        sortPlayerRows(grid, col, false);
        state.SortColumn = col;
    }
}

void HittingConversion(core::PlayerRecord& p) {
    // The cap comes before RescaleHitting, which then starts from at most 10: a rating of 14 is
    // cut to 10 first. It applies when the defense rating is 0, the year is a rescale year and the
    // marker is not 99.
    if (p.HittingFixMarker != 99 && p.DefenseRating == 0 && core::IsHittingRescaleYear(p.BaseYear) &&
        p.HittingRating > 10)
        p.HittingRating = 10;
    core::RescaleHitting(p);
}

// Takes the player from the row's hidden number, so the current sort order does not matter. A row
// outside the grid gives 0. The conversion changes the record in memory, and nothing is written to
// the file here.
int SelectAgent(const platform::Grid& grid, int row, core::LeaguePlayers& players) {
    if (row < 0 || row >= grid.rows() || grid.cols() < 1) return 0;
    const int number = static_cast<int>(platform::LeadingNumber(grid.text(row, 0)));
    // A number beyond the table skips the conversion but is still returned.
    if (number > 0 && static_cast<std::size_t>(number) < players.size())
        HittingConversion(players[static_cast<std::size_t>(number)]);
    return number;
}

void StoreAgentFilter(core::SetupRecord& setup, AgentFilterBox box, const std::string& text) {
    const double v = platform::LeadingNumber(text);
    // The whole-number boxes round halves to even, so 30.5 is stored as 30 and 31.5 as 32. The
    // three decimal boxes store the value unrounded.
    const long long whole = platform::RoundHalfEven(v);
    switch (box) {
        case AgentFilterBox::MaxAge:
            // The clamps keep an entry beyond the field's width from wrapping round to an
            // unrelated small number.
            setup.AgentMaxAge = platform::ClampByte(whole);
            break;
        case AgentFilterBox::MinGames:
            setup.AgentMinGames = platform::ClampByte(whole);
            break;
        case AgentFilterBox::MinToi:
            setup.AgentMinToi = platform::ClampInt16(whole);
            break;
        case AgentFilterBox::MinToiPerGame:
            setup.AgentMinToiPerGame = v;
            break;
        case AgentFilterBox::MinOffense:
            setup.AgentMinOffense = v;
            break;
        case AgentFilterBox::MinDefense:
            setup.AgentMinDefense = v;
            break;
    }
}

namespace {
// A stored double in its shortest plain form ("2.5", "0").
std::string shortestText(double v) {
    std::string s = platform::FormatNumber(v, "0.##########");
    // With optional decimals a whole number can end in a bare point, as in "2.", which is removed
    // here.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

// The reverse of StoreAgentFilter: it turns the stored setting back into box text, and
// TakenFilters uses it to replace a refused entry.
std::string AgentFilterText(const core::SetupRecord& setup, AgentFilterBox box) {
    switch (box) {
        case AgentFilterBox::MaxAge:
            return std::to_string(setup.AgentMaxAge);
        case AgentFilterBox::MinGames:
            return std::to_string(setup.AgentMinGames);
        case AgentFilterBox::MinToi:
            return std::to_string(setup.AgentMinToi);
        case AgentFilterBox::MinToiPerGame:
            return shortestText(setup.AgentMinToiPerGame);
        case AgentFilterBox::MinOffense:
            return shortestText(setup.AgentMinOffense);
        case AgentFilterBox::MinDefense:
            return shortestText(setup.AgentMinDefense);
    }
    return {};
}

// An empty result means the text is accepted; otherwise it is the message to show. The upper
// limits of 255 and 32767 fit the byte and 16-bit fields that StoreAgentFilter clamps to.
std::string AgentFilterRefusal(AgentFilterBox box, const std::string& text) {
    struct Limits {
        const char* label;
        double hi;
    };
    const Limits limits = [box]() -> Limits {
        switch (box) {
            case AgentFilterBox::MaxAge:
                return {"Max Age", 255};
            case AgentFilterBox::MinGames:
                return {"GP", 255};
            case AgentFilterBox::MinToi:
                return {"TOI", 32767};
            case AgentFilterBox::MinToiPerGame:
                return {"TOI/G", 99};
            case AgentFilterBox::MinOffense:
                return {"Off", 10};
            case AgentFilterBox::MinDefense:
                return {"Def", 10};
        }
        return {"", 0};
    }();
    platform::FieldCheck check;
    check.numberIn(0, limits.label, text, 0, limits.hi);
    return check.refused() ? check.refusal()->message : std::string();
}

std::string YearFilterRefusal(bool lastYear, const std::string& text) {
    // A blank year is a valid entry meaning no bound, so it must not reach the number check.
    if (platform::TrimSpaces(text).empty()) return {};
    platform::FieldCheck check;
    // Uses the same two constants as yearRangePasses, so the check and the filter agree on which
    // years count as a bound.
    check.numberIn(0, lastYear ? "Year (to)" : "Year (from)", text, kFirstYearBound, kLastYearBound);
    return check.refused() ? check.refusal()->message : std::string();
}

namespace {

// The kept filter boxes in the frame's order, with their text in the filters.
std::array<std::pair<AgentFilterBox, std::string FreeAgentFilters::*>, 6> keptBoxes() {
    return {{{AgentFilterBox::MaxAge, &FreeAgentFilters::MaxAgeText},
             {AgentFilterBox::MinOffense, &FreeAgentFilters::MinOffenseText},
             {AgentFilterBox::MinDefense, &FreeAgentFilters::MinDefenseText},
             {AgentFilterBox::MinGames, &FreeAgentFilters::MinGamesText},
             {AgentFilterBox::MinToi, &FreeAgentFilters::MinMinutesText},
             {AgentFilterBox::MinToiPerGame, &FreeAgentFilters::MinMinutesPerGameText}}};
}

}  // namespace

// Stops at the first refusal: the six kept boxes, then the first year, then the last. An empty
// string means that the filters can be used as typed.
std::string FilterRefusal(const FreeAgentFilters& f) {
    for (const auto& [box, text] : keptBoxes())
        if (std::string m = AgentFilterRefusal(box, f.*text); !m.empty()) return m;
    if (std::string m = YearFilterRefusal(false, f.FirstYearText); !m.empty()) return m;
    return YearFilterRefusal(true, f.LastYearText);
}

// Works on its own copy, so the caller's filters keep what was typed. A Max Age of "300" is above
// 255 and gives way to the stored setting, while an accepted entry passes through unchanged.
FreeAgentFilters TakenFilters(FreeAgentFilters f, const core::SetupRecord& setup) {
    for (const auto& [box, text] : keptBoxes())
        if (!AgentFilterRefusal(box, f.*text).empty()) f.*text = AgentFilterText(setup, box);
    // The year boxes are not among the kept ones, so there is no stored text to fall back on.
    // Clearing a refused year removes that bound.
    if (!YearFilterRefusal(false, f.FirstYearText).empty()) f.FirstYearText.clear();
    if (!YearFilterRefusal(true, f.LastYearText).empty()) f.LastYearText.clear();
    return f;
}

}  // namespace team::draft
