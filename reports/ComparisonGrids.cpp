/*
 * Builds the league's comparison grids as text: a heading row, one row per listed team, and a
 * league line kept apart in totals. Each builder hands startGrid a function that returns a team's
 * cells, and startGrid adds headings, widths and the city. The general grid collects raw sums
 * while its rows are being made, whereas the goals and penalty grids derive their league line
 * afterwards from the finished cell texts. SelectTeams produces the selection vector that the
 * builders take, indexed by team number.
 */
#include "reports/ComparisonGrids.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/Standings.h"
#include "reports/TeamFigures.h"

namespace reports {

namespace {

constexpr int kCityWidth = 1175;  // the team column, twips
constexpr int kTwipsPerCharacter = 130;
constexpr int kNarrowest = 350;
constexpr int kNarrowestFromColumn7 = 500;
constexpr int kWidest = 650;
// Counters past these are damaged records: shown and added up as 0.
constexpr int kMostFightsShown = 200;
constexpr int kMostFights = 1000;
// The two power-play limits affect only the league sums; a team's own cells show the counter as
// stored.
constexpr int kMostPowerPlays = 2000;
constexpr int kMostPowerPlayCount = 1000;

using Overrides = std::vector<std::pair<std::vector<const char*>, int>>;

// A column's width from its heading: 130 twips a character within 350..650 (500 from column 7),
// then the grid's own widths for the headings it names.
int columnWidth(const std::string& heading, int column, const Overrides& overrides) {
    // Padding blanks in a heading do not count towards its width. "So" in column 19 of the general
    // grid starts at 2 * 130 = 260, is raised to 350 and then to 500, and finally gets 350 from
    // the override for "SO".
    const std::string trimmed = platform::TrimSpaces(heading);
    int w = kTwipsPerCharacter * static_cast<int>(trimmed.size());
    w = std::max(w, kNarrowest);
    if (column >= 7) w = std::max(w, kNarrowestFromColumn7);
    w = std::min(w, kWidest);
    // Names in an override list must be upper case and without padding, or they never match. The
    // first match wins and skips the limits above, which is how GP in the goals grid can be 325,
    // below the usual minimum.
    const std::string upper = platform::AsciiUpper(trimmed);
    for (const auto& [names, width] : overrides)
        for (const char* name : names)
            if (upper == name) return width;
    return w;
}

// A team gets a row only when it is selected, its Active is exactly 1 and it has played. The last
// condition matters because the row functions divide by the team's games.
bool listed(const core::TeamTable& teams, const std::vector<bool>& selected, int t) {
    // Both vectors are checked before either is indexed, so a short team table or selection just
    // ends the list early.
    if (static_cast<std::size_t>(t) >= teams.size() || static_cast<std::size_t>(t) >= selected.size())
        return false;
    const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
    return selected[static_cast<std::size_t>(t)] && team.Active == 1 && GamesPlayed(team) > 0;
}

std::string whole(long long v) { return std::to_string(v); }
std::string fmt(double v, const char* pattern) { return platform::FormatNumber(v, pattern); }

// Starts a grid: headings, widths, and the team rows filled by `row` for each listed team.
ComparisonGrid startGrid(const std::vector<const char*>& headings, const Overrides& overrides,
                         const core::TeamTable& teams, const std::vector<bool>& selected, int previousRows,
                         const std::function<std::vector<std::string>(int team)>& row) {
    // The row function returns the cells from column 1 on, because the city is put in front here.
    // previousRows includes the heading row: with 5 and no listed team, the result is the headings
    // and four blank rows.
    ComparisonGrid g;
    const std::size_t columns = headings.size();
    g.cells.push_back(std::vector<std::string>(headings.begin(), headings.end()));
    g.widths.push_back(kCityWidth);
    for (std::size_t c = 1; c < columns; ++c)
        g.widths.push_back(columnWidth(headings[c], static_cast<int>(c), overrides));
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!listed(teams, selected, t)) continue;
        std::vector<std::string> cells = row(t);
        cells.insert(cells.begin(), platform::TrimTrailingSpaces(teams[static_cast<std::size_t>(t)].City));
        // Makes every row as long as the headings, filling with empty cells or cutting, so that
        // later code can index any column.
        cells.resize(columns);
        g.cells.push_back(std::move(cells));
    }
    // The grid's row count changes only when a team row is added: without one, it keeps its rows.
    if (g.cells.size() == 1)
        for (int r = 1; r < previousRows; ++r) g.cells.emplace_back(columns);
    // Columns of the league line that a builder does not set stay empty.
    g.totals.assign(columns, std::string());
    g.totals[0] = "Total";
    return g;
}

// Reads the number back from the cell text, so the league line adds up what the rows show, after
// rounding and wrapping.
double cellValue(const ComparisonGrid& g, std::size_t r, std::size_t c) {
    return platform::LeadingNumber(g.cells[r][c]);
}

// The goals and penalty grids' league line: columns 2..last-1 the average per row, the last
// column the league's rate per game.
void perTeamTotals(ComparisonGrid& g) {
    // The layout must be fixed for this to work: games in column 1, the rate in the last column,
    // and the total behind that rate just before it. Two teams with 10 games each and totals of 30
    // and 34 give 64 / 2 = 32.0 under the total and 64 / 20 = 3.20 under the rate.
    const std::size_t columns = g.cells[0].size();
    const std::size_t rateColumn = columns - 1;
    std::vector<double> sums(columns, 0);
    for (std::size_t r = 1; r < g.cells.size(); ++r)
        for (std::size_t c = 1; c < rateColumn; ++c) sums[c] += cellValue(g, r, c);
    // Both divisors are at least 1, so a grid without games or team rows does not divide by zero.
    const double games = std::max(sums[1], 1.0);
    const double rows = std::max(static_cast<double>(g.cells.size()) - 1, 1.0);
    // Starts at column 2, so the games column has no figure in the league line.
    for (std::size_t c = 2; c < rateColumn; ++c) g.totals[c] = fmt(sums[c] / rows, "###.0");
    g.totals[rateColumn] = fmt(sums[rateColumn - 1] / games, "###0.00");
}

}  // namespace

// Choice 0 selects every team number, 1 to 24 a block of twelve, and any other value nobody. Entry
// 0 is never set because team numbers start at 1.
std::vector<bool> SelectTeams(int choice) {
    std::vector<bool> selected(core::kTeamTableSize, false);
    if (choice == 0) {
        std::fill(selected.begin() + 1, selected.end(), true);
    } else if (choice >= 1 && choice <= 24) {
        // Choice 3 marks teams 25 to 36. Choice 24 reaches 288, so the table size must be larger
        // than that.
        for (int t = 12 * (choice - 1) + 1; t <= 12 * choice; ++t)
            selected[static_cast<std::size_t>(t)] = true;
    }
    return selected;
}

// With averages set, most counters are shown per game, but games, points, the win-loss record,
// shootout wins, shutouts and fights stay whole numbers. The percentages are the same in both
// modes.
ComparisonGrid BuildGeneralGrid(const core::League& league, const std::vector<bool>& selected, bool averages,
                                int previousRows) {
    // The position of a heading is its column number. The row function's list, kPenaltyShotColumns
    // and the set calls at the end all rely on it, so a column added or moved here has to be
    // changed there too.
    static const std::vector<const char*> kHeadings = {
        "",        "GP",     "Pts",    " W",      "   L",  "  T",     "OL",   "SoW",    "       G", "  GA",
        "    Ast", " SOG",   "   SA",  "   Cha",  "  Opp", "FO%",     " S%",  "   PIM", " Sv%",     "So",
        "  Hits",  "   BkS", "   TkA", "     PP", " PP%",  "     PK", " PK%", "PenAtt", "PenG",     "Fights"};
    static const Overrides kOverrides = {{{"W", "L", "OL", "T", "GP", "SO"}, 350},
                                         {{"SA", "PK%", "PP%", "SV%", "OPP", "HITS", "PIM"}, 550},
                                         {{"BKS", "PP", "PK", "TKA"}, 600},
                                         {{"S%"}, 450},
                                         {{"AST", "G", "SOG", "CHA"}, 640}};
    constexpr std::size_t kPenaltyShotColumns[] = {27, 28};  // never filled; hidden once a team is listed

    // Computed once for the whole league before the rows are built, then read by team number.
    const std::vector<int> points = StandingsPoints(league);
    struct Totals {
        double goals = 0, assists = 0, pim = 0, shots = 0, hits = 0, blocks = 0, takeaways = 0, fights = 0,
               chances = 0, shutouts = 0, powerPlays = 0, powerPlayGoals = 0, shorthanded = 0,
               goalsShorthanded = 0;
        double games = 0;
    } sum;
    // The row function also adds to sum by reference. startGrid calls it once for each listed
    // team, so sum is complete only after startGrid returns.
    ComparisonGrid g = startGrid(kHeadings, kOverrides, league.Teams, selected, previousRows, [&](int t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        const TeamFigures f = FiguresOf(team);
        const double gp = f.Games;
        const int fights = f.Fights > kMostFightsShown ? 0 : f.Fights;
        // The league line adds the checked counters; a power-play count past its limit takes its
        // goals with it.
        const bool powerPlaysDamaged = f.PowerPlays > kMostPowerPlays;
        const bool shorthandedDamaged = f.TimesShorthanded > kMostPowerPlayCount;
        sum.games += gp;
        sum.goals += f.GoalsFor;
        sum.assists += f.Assists;
        sum.pim += f.PenaltyMinutes;
        sum.shots += f.ShotsFor;
        sum.hits += f.Hits;
        sum.blocks += f.BlockedShots;
        sum.takeaways += f.Takeaways;
        sum.fights += fights > kMostFights ? 0 : fights;
        sum.chances += f.ScoringChances;
        sum.shutouts += f.Shutouts;
        // With 2500 power plays both the count and its goals add 0. With 300 power plays and 1200
        // goals, the 300 still counts and only the goals are dropped.
        sum.powerPlays += powerPlaysDamaged ? 0 : f.PowerPlays;
        sum.powerPlayGoals +=
            powerPlaysDamaged || f.PowerPlayGoals > kMostPowerPlayCount ? 0 : f.PowerPlayGoals;
        sum.shorthanded += shorthandedDamaged ? 0 : f.TimesShorthanded;
        sum.goalsShorthanded +=
            shorthandedDamaged || f.PowerPlayGoalsAgainst > kMostPowerPlayCount ? 0 : f.PowerPlayGoalsAgainst;
        // gp is a double, so the division keeps its fraction: 246 goals in 82 games show as 3.00
        // in averages mode and 246 otherwise.
        auto figure = [&](int v, const char* averagePattern) {
            return averages ? fmt(v / gp, averagePattern) : whole(v);
        };
        // A zero denominator prints 0.0, as for a team without face-offs or power plays.
        auto percent = [](double part, double of, double scale) {
            return of > 0 ? fmt(part / of * scale, "##0.0") : fmt(0, "##0.0");
        };
        const int faceoffs = f.FaceoffsWon + f.FaceoffsLost;
        // The order follows kHeadings from "GP" on. The two empty strings near the end hold the
        // penalty shot columns, so that fights land in column 29.
        return std::vector<std::string>{
            whole(f.Games),
            whole(platform::WrapInt16(points[static_cast<std::size_t>(t)])),
            whole(team.ReplayWins),
            whole(team.ReplayLosses),
            whole(team.ReplayTies),
            whole(team.ReplayOvertimeLosses),
            whole(f.ShootoutWins),
            figure(f.GoalsFor, "##0.00"),
            figure(f.GoalsAgainst, "##0.00"),
            figure(f.Assists, "##0.0"),
            figure(f.ShotsFor, "##0.0"),
            figure(f.ShotsAgainst, "##0.0"),
            figure(f.ScoringChances, "##0.0"),
            figure(f.ChancesAgainst, "##0.0"),
            percent(f.FaceoffsWon, faceoffs, 100),
            percent(f.GoalsFor, f.ShotsFor, 100),
            figure(f.PenaltyMinutes, "##0.0"),
            f.ShotsAgainst > 0
                ? fmt(static_cast<double>(f.ShotsAgainst - f.GoalsAgainst) / f.ShotsAgainst, "###.000")
                : fmt(0, "###.000"),
            whole(f.Shutouts),
            figure(f.Hits, "##0.0"),
            figure(f.BlockedShots, "##0.0"),
            figure(f.Takeaways, "##0.0"),
            figure(f.PowerPlays, "##0.0"),
            percent(f.PowerPlayGoals, f.PowerPlays, 100),
            figure(f.TimesShorthanded, "##0.0"),
            f.TimesShorthanded > 0
                ? fmt((1 - static_cast<double>(f.PowerPlayGoalsAgainst) / f.TimesShorthanded) * 100, "##0.0")
                : fmt(0, "##0.0"),
            "",
            "",
            whole(fights)};
    });
    const bool teamRows = sum.games > 0;
    if (teamRows)
        for (std::size_t c : kPenaltyShotColumns) g.widths[c] = 0;

    // The league line covers the listed teams: the rows' totals over their number (totals) or
    // their games (averages).
    const int n = static_cast<int>(g.cells.size()) - 1;
    // With neither team rows nor kept blank rows there is nothing to divide by, and the league
    // line stays at its "Total" label.
    if (n == 0) return g;
    // Two teams with 10 and 30 games and 30 and 110 goals give 140 / 2 = 70.00 per team, or 140 /
    // 40 = 3.50 per game in averages mode. The second is weighted by games and is not the mean of
    // the teams' averages.
    const double d = averages ? std::max(sum.games, 1.0) : n;
    const double shots = std::max(sum.shots, 1.0);  // a total below 1 counts as 1
    const double shorthanded = std::max(sum.shorthanded, 1.0);
    // Percentages are taken from the league sums, not averaged over the rows: 60 goals on 600
    // shots and 20 on 400 give 80 / 1000 = 8.0, where the mean of 10.0 and 5.0 would be 7.5.
    auto set = [&](std::size_t c, double v, const char* pattern) { g.totals[c] = fmt(v, pattern); };
    set(8, sum.goals / d, "###0.00");
    set(10, sum.assists / d, "###0.0");
    set(11, sum.shots / d, "###0.0");
    set(13, sum.chances / d, "###0.0");
    set(16, sum.goals / shots * 100, "##0.0");
    set(17, sum.pim / d, "###0.0");
    set(18, (shots - sum.goals) / shots, "###.000");
    set(19, sum.shutouts / d, "###0.0");
    set(20, sum.hits / d, "###0.0");
    set(21, sum.blocks / d, "###0.0");
    set(22, sum.takeaways / d, "###0.0");
    set(23, sum.powerPlays / d, "###0.0");
    set(24, sum.powerPlayGoals / (sum.powerPlays == 0 ? 1 : sum.powerPlays) * 100, "##0.0");
    set(25, sum.shorthanded / d, "###0.0");
    set(26, (shorthanded - sum.goalsShorthanded) / shorthanded * 100, "##0.0");
    set(29, sum.fights / d, "###0.0");
    return g;
}

ComparisonGrid BuildGoalsGrid(const core::TeamTable& teams, const std::vector<bool>& selected,
                              int previousRows) {
    static const std::vector<const char*> kHeadings = {"",       "GP",     "5 on 5", "5 on 4", "5 on 3",
                                                       "4 on 4", "4 on 3", "3 on 3", "3 on 4", "3 on 5",
                                                       "4 on 5", "Empty",  " Pen",   "   Tot", "   Avg"};
    static const Overrides kOverrides = {{{"GP"}, 325}, {{"TOT", "AVG"}, 550}};
    ComparisonGrid g = startGrid(kHeadings, kOverrides, teams, selected, previousRows, [&](int t) {
        const TeamFigures f = FiguresOf(teams[static_cast<std::size_t>(t)]);
        // The empty string keeps the place of "5 on 5", which is known only after the loop. The
        // city is not in the row yet, so index 1 here is column 2 of the grid.
        std::vector<std::string> cells{whole(f.Games), ""};
        int evenStrength = f.GoalsFor;
        // GoalsByStrength has to follow the ten headings from "5 on 4" to "Pen", since the total
        // and average are appended right after it. With 250 goals and counts adding up to 90, 160
        // remain for "5 on 5".
        for (int count : f.GoalsByStrength) {
            cells.push_back(whole(count));
            evenStrength -= count;
        }
        // Whatever no strength count holds (five on five, the shootout winner's goal) is even strength.
        cells[1] = whole(platform::WrapInt16(evenStrength));
        cells.push_back(whole(f.GoalsFor));
        cells.push_back(fmt(static_cast<double>(f.GoalsFor) / f.Games, "#0.00"));
        return cells;
    });
    // Has to come after startGrid, as it reads the finished cells; column 13, the goal total,
    // feeds the rate in column 14.
    perTeamTotals(g);
    return g;
}

ComparisonGrid BuildPenaltyGrid(const core::TeamTable& teams, const std::vector<bool>& selected,
                                int previousRows) {
    static const std::vector<const char*> kHeadings = {"",       "GP",      " Minor",  " Major", "  Misc",
                                                       "G Misc", " Fights", "    PIM", " PIM/G"};
    static const Overrides kOverrides = {{{"GP"}, 350},
                                         {{"PIM/G", "G MISC", "MISC", "MINOR", "MAJOR", "PIM"}, 650}};
    // Penalty minutes must stay next to last, because perTeamTotals divides that column's sum by
    // all games to get the league's PIM/G. Teams with 100 and 140 minutes in 10 games each give
    // 120.0 and 12.00.
    ComparisonGrid g = startGrid(kHeadings, kOverrides, teams, selected, previousRows, [&](int t) {
        const TeamFigures f = FiguresOf(teams[static_cast<std::size_t>(t)]);
        return std::vector<std::string>{
            whole(f.Games),           whole(f.MinorPenalties),
            whole(f.MajorPenalties),  whole(f.Misconducts),
            whole(f.GameMisconducts), whole(f.Fights),
            whole(f.PenaltyMinutes),  fmt(static_cast<double>(f.PenaltyMinutes) / f.Games, "#0.00")};
    });
    perTeamTotals(g);
    return g;
}

}  // namespace reports
