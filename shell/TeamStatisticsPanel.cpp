/*
 * Paints one or two ranked team tables from the league's records and a grid that supplies the
 * order. DisplayOpeningTeams picks the sections by the chooser's text; paintSection sorts the grid
 * for a section, reads team numbers from its rows and paints a line for each team with games. The
 * columns are data: each entry of kOffense and kDefense carries the functions for its value,
 * caption and league-best test, so painting and testing need no case for a single figure. The grid
 * belongs to the caller and is left in the order of the section painted last.
 */
#include "shell/TeamStatisticsPanel.h"

#include "core/league/LeaderGrids.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace shell {

namespace {

// Both the section heading and each team's row start from this left edge.
constexpr int kPanelLeft = 298;
constexpr int kPanelTop = 237;
constexpr int kRowOverlap = 5;
// A file this short holds no played game.
constexpr std::uintmax_t kNoGamesBelow = 10;

// A whole of zero gives 0 instead of a division by zero, so a team without attempts still gets a
// caption.
double share(double part, double whole) { return whole > 0 ? part / whole : 0; }
double perGame(double count, int games) { return games > 0 ? count / games : 0; }

bool played(const reports::TeamFigures& f) { return f.Games > 0; }
// Counts shots on goal, wide and blocked together: 30, 12 and 14 make 56. The "SOG " column takes
// the 30 alone.
int shotAttempts(const reports::TeamFigures& f) {
    return f.ShotsFor + f.MissedShots + f.ShotsBlockedByOpponents;
}

std::string blankThen(double v, const char* pattern) { return " " + platform::FormatNumber(v, pattern); }
// The percent captions take a share, not a percentage: 12 goals on 60 chances is 0.2 and is
// formatted as 20.
std::string percentTenths(double v) { return blankThen(v * 100, "##0.0"); }
std::string percentHash(double v) { return blankThen(v * 100, "###.0"); }
std::string tenths(double v) { return blankThen(v, "##0.0"); }
std::string hashTenths(double v) { return blankThen(v, "###.0"); }
std::string hundredths(double v) { return blankThen(v, "#0.00"); }
std::string whole(double v) { return " " + std::to_string(static_cast<long long>(v)); }

// A column's `tested` guards the same divisor its value uses, so a team with nothing to divide by
// does not compete for the league's best. "GP " has no test and no better side, which keeps it out
// of the bold marking. The widths add up to 0.65, beside 0.20 for rank and name.
const std::vector<TeamFigureColumn> kOffense = {
    {"GP ", 0.07, [](const reports::TeamFigures&, int g) { return static_cast<double>(g); }, whole, nullptr,
     Better::None},
    {"PP% ", 0.08, [](const reports::TeamFigures& f, int) { return share(f.PowerPlayGoals, f.PowerPlays); },
     percentTenths, [](const reports::TeamFigures& f) { return played(f) && f.PowerPlays > 0; },
     Better::Higher},
    {"Pn/SO% ", 0.09,
     [](const reports::TeamFigures& f, int) { return share(f.PenaltyShotGoals, f.PenaltyShotAttempts); },
     percentHash, [](const reports::TeamFigures& f) { return f.PenaltyShotAttempts > 0; }, Better::Higher},
    {"FO% ", 0.08,
     [](const reports::TeamFigures& f, int) {
         // The opponents' wins complete the total: 30 won and 20 lost give 0.6.
         return share(f.FaceoffsWon, f.FaceoffsWon + f.OpponentFaceoffsWon);
     },
     percentHash, [](const reports::TeamFigures& f) { return f.FaceoffsWon + f.OpponentFaceoffsWon > 0; },
     Better::Higher},
    // A team with attempts but no games cannot come from posted games; it is left out of the test
    // rather than divided by nothing.
    {"Shots ", 0.08,
     [](const reports::TeamFigures& f, int g) {
         return shotAttempts(f) > 0 ? perGame(shotAttempts(f), g) : 0;
     },
     hashTenths, [](const reports::TeamFigures& f) { return shotAttempts(f) > 0 && played(f); },
     Better::Higher},
    {"Shoot% ", 0.09, [](const reports::TeamFigures& f, int) { return share(f.GoalsFor, f.ShotsFor); },
     percentHash, [](const reports::TeamFigures& f) { return f.ShotsFor != 0; }, Better::Higher},
    {"SOG ", 0.08, [](const reports::TeamFigures& f, int g) { return perGame(f.ShotsFor, g); }, tenths,
     played, Better::Higher},
    {"Avg ", 0.08, [](const reports::TeamFigures& f, int g) { return perGame(f.GoalsFor, g); }, hundredths,
     played, Better::Higher},
};

// Here less is better for penalty minutes, shots against and goals against. "Fights " is a plain
// total, unlike the per-game columns around it. The widths add up to 0.74, beside 0.20 for rank
// and name.
const std::vector<TeamFigureColumn> kDefense = {
    {"GP ", 0.07, [](const reports::TeamFigures&, int g) { return static_cast<double>(g); }, whole, nullptr,
     Better::None},
    {"PIM ", 0.07, [](const reports::TeamFigures& f, int g) { return perGame(f.PenaltyMinutes, g); }, tenths,
     played, Better::Lower},
    {"PK% ", 0.08,
     [](const reports::TeamFigures& f, int) {
         // Ten goals against in 50 times shorthanded give 1 - 0.2, or 80 percent. The check comes
         // first because share returns 0 for an empty whole, which would turn into a perfect 100
         // percent.
         return f.TimesShorthanded > 0 ? 1 - share(f.PowerPlayGoalsAgainst, f.TimesShorthanded) : 0;
     },
     percentTenths, [](const reports::TeamFigures& f) { return f.TimesShorthanded > 0; }, Better::Higher},
    {"Hits ", 0.07, [](const reports::TeamFigures& f, int g) { return perGame(f.Hits, g); }, tenths, played,
     Better::Higher},
    {"BkS ", 0.07, [](const reports::TeamFigures& f, int g) { return perGame(f.BlockedShots, g); }, tenths,
     played, Better::Higher},
    {"TkA ", 0.07, [](const reports::TeamFigures& f, int g) { return perGame(f.Takeaways, g); }, tenths,
     played, Better::Higher},
    {"Fights ", 0.07, [](const reports::TeamFigures& f, int) { return static_cast<double>(f.Fights); },
     [](double v) { return std::to_string(static_cast<long long>(v)); }, played, Better::Higher},
    {"Sv% ", 0.08,
     [](const reports::TeamFigures& f, int) {
         // With 300 shots and 27 goals against this is 273 / 300, or 0.91; it stays a fraction and
         // is not turned into a percentage.
         return share(f.ShotsAgainst - f.GoalsAgainst, f.ShotsAgainst);
     },
     [](double v) { return platform::FormatNumber(v, "#.000"); },
     [](const reports::TeamFigures& f) { return f.ShotsAgainst > 0; }, Better::Higher},
    {" SOG ", 0.08, [](const reports::TeamFigures& f, int g) { return perGame(f.ShotsAgainst, g); }, tenths,
     played, Better::Lower},
    {" Avg  ", 0.08, [](const reports::TeamFigures& f, int g) { return perGame(f.GoalsAgainst, g); },
     hundredths, played, Better::Lower},
};

// What tells one table from the other: its columns, the grid column and direction it is ranked by,
// its title and the most teams it may show.
struct Section {
    TeamSection table;
    int column;
    platform::SortMode sort;
    const char* heading;
    int limit;
};

// Needs `league` and `teamGrid` set, as both are dereferenced unchecked. `top` places the heading,
// and each row is then set below what was painted before it.
void paintSection(PanelPaint& paint, const TeamStatisticsInputs& in, const Section& s, double top) {
    const core::League& league = *in.league;
    platform::Grid& grid = *in.teamGrid;
    const int lastRow = grid.rows() - 1;
    // Row 0 stays out of the sort and out of the loop below. The sort must come before the rows
    // are read, since the rank is simply the order in which they are met.
    if (lastRow >= 1) grid.sortRows(1, lastRow, s.column, s.sort);
    const std::vector<TeamFigureColumn>& columns = TeamFigureColumns(s.table);

    const auto heading = [&](const char* caption, double width, bool right) {
        platform::LabelItem& h = paint.take(caption, width);
        if (right) h.alignment = platform::LabelAlignment::Right;
        paint.headingStyle(h);
    };
    // The blank heading and the title use the same 0.03 and 0.17 as the rank and name cells of the
    // rows, which keeps the figures under their headings.
    heading("", 0.03, false);
    paint.moveTo(kPanelLeft, top);
    heading(s.heading, 0.17, false);
    paint.beside();
    for (const TeamFigureColumn& c : columns) {
        heading(c.heading, c.width, true);
        paint.beside();
    }

    int n = 0;
    for (int row = 1; row <= lastRow && n < s.limit; ++row) {
        const double id = platform::LeadingNumber(grid.text(row, core::kTeamGridId));
        const int team = static_cast<int>(id);
        if (id <= 0 || team > core::kMaxTeams) continue;
        const core::TeamRecord& record = league.Teams[static_cast<std::size_t>(team)];
        // A skipped row does not raise n, so ranks run without gaps and the limit counts painted
        // teams, not grid rows.
        if (reports::GamesPlayed(record) <= 0) continue;
        ++n;
        // Taken before the row's first cell is added, so the link and the favourite colours below
        // start at the rank cell.
        const int first = paint.count() + 1;
        paint.take(" " + std::to_string(n) + " ", 0.03).alignment = platform::LabelAlignment::Right;
        paint.lineBelow(kPanelLeft, kRowOverlap);
        paint.take(platform::TrimSpaces(record.City) + "  ", 0.17);
        paint.beside();
        for (const TeamFigureColumn& c : columns) {
            const double v = TeamFigureValue(c, record);
            platform::LabelItem& cell = paint.take(c.caption(v), c.width);
            cell.alignment = platform::LabelAlignment::Right;
            paint.beside();
            // Teams tied for the best are all set in bold, because only a strictly better value
            // rules one out.
            if (c.better != Better::None && LeagueBest(c, league.Teams, v)) paint.last().bold = true;
        }
        paint.linkCells(first, PanelLink{LinkKind::Team, team, {}});
        paint.favouriteColours(first, league, team);
    }
}

}  // namespace

const std::vector<TeamFigureColumn>& TeamFigureColumns(TeamSection table) {
    return table == TeamSection::Offense ? kOffense : kDefense;
}

double TeamFigureValue(const TeamFigureColumn& column, const core::TeamRecord& team) {
    // The floor of 1 also reaches "GP ", so a team without games would read 1 there; paintSection
    // passes over such teams before asking.
    const reports::TeamFigures f = reports::FiguresOf(team);
    return column.value(f, std::max(f.Games, 1));
}

// For a column where higher is better, 3.20 fails as soon as a weighed team has 3.25, while
// another 3.20 leaves it standing. When no team is weighed the answer is true, so the caller has
// to rule out columns without a better side first.
bool LeagueBest(const TeamFigureColumn& column, const core::TeamTable& teams, double value) {
    bool best = true;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        const reports::TeamFigures f = reports::FiguresOf(team);
        // The test runs before the value is made, and a column without a test weighs no team at
        // all.
        if (team.Active != 1 || !column.tested || !column.tested(f)) continue;
        const double v = column.value(f, f.Games);
        if ((column.better == Better::Higher && v > value) || (column.better == Better::Lower && v < value))
            best = false;
    }
    return best;
}

PanelPaint DisplayOpeningTeams(const PanelGeometry& geometry, const TeamStatisticsInputs& in) {
    PanelPaint paint(geometry);
    if (in.scoresLength < kNoGamesBelow) {
        paint.notice("No Games Played", 0.33, kPanelLeft, kPanelTop);
        return paint;
    }
    // A section chosen alone may show 33 teams; when both share the panel each stops at 15.
    const Section offense{TeamSection::Offense, core::kTeamGridGoalsPerGame,
                          platform::SortMode::GenericDescending, "  Offense",
                          in.choice == "Team - Offense" ? 33 : 15};
    const Section defense{TeamSection::Defense, core::kTeamGridAgainstPerGame,
                          platform::SortMode::GenericAscending, "  Defense",
                          in.choice == "Team - Defense" ? 33 : 15};
    if (in.choice == "Team - Defense") {
        paintSection(paint, in, defense, kPanelTop);
    } else if (in.choice == "Team - Offense") {
        paintSection(paint, in, offense, kPanelTop);
    } else {
        paintSection(paint, in, offense, kPanelTop);
        // Offence starts at the panel's top and defence just past half the leader height: 6000
        // would put it at 3060. Any choice other than the two single sections ends up here.
        paintSection(paint, in, defense, RoundTwips(geometry.leaderHeight * 0.51));
    }
    return paint;
}

}  // namespace shell
