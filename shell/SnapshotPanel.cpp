/*
 * Paints the opening panel's leader lists and, below them, four columns side by side, three of
 * which come from one shared team grid. Each team column first sorts that grid in place and then
 * reads it from the top, so a sort and the loop after it belong together, and the caller gets the
 * grid back in the last order used. A column starts with a heading, whose left edge places the
 * rows under it. Row cells are appended to the PanelPaint, then linked and coloured as a group
 * starting from the first cell's number.
 */
#include "shell/SnapshotPanel.h"

#include <algorithm>

#include "core/league/LeaderGrids.h"
#include "platform/Numbers.h"
#include "reports/TeamFigures.h"

namespace shell {

namespace {

constexpr int kBandRows = 7;
constexpr int kBandOverlap = 5;
constexpr double kBandTop = 0.76;  // of the leader picture's height
constexpr int kAllStarRows = 6;

using T = core::TeamGridColumn;

double cellNumber(const platform::Grid& grid, int row, int col) {
    return platform::LeadingNumber(grid.text(row, col));
}

// A black centred heading of the band at (left, band top).
double bandHeading(PanelPaint& paint, const char* caption, double left) {
    platform::LabelItem& h = paint.take(caption, 0.23, 7);
    h.alignment = platform::LabelAlignment::Center;
    paint.headingStyle(h);
    paint.moveTo(left, paint.geometry.leaderHeight * kBandTop);
    return paint.last().left;
}

void teamRow(PanelPaint& paint, const core::League& league, double left, int team, const std::string& name,
             const std::string& value) {
    // Cells are numbered from 1, so count() + 1 is the number the next take() gets; it has to be
    // read before the row's cells are added.
    const int first = paint.count() + 1;
    paint.take(" " + name, 0.17);
    paint.lineBelow(left, kBandOverlap);
    paint.take(value + " ", 0.06).alignment = platform::LabelAlignment::Right;
    paint.beside();
    paint.linkCells(first, PanelLink{LinkKind::Team, team, {}});
    paint.favouriteColours(first, league, team);
}

// The team number comes from grid text, so it is checked before it indexes Teams; a number out of
// range counts as no games, and the row is skipped.
int gamesOf(const core::League& league, int team) {
    if (team < 1 || team > core::kMaxTeams) return 0;
    return reports::GamesPlayed(league.Teams[static_cast<std::size_t>(team)]);
}

}  // namespace

void PaintSnapshotBand(PanelPaint& paint, const SnapshotPanelInputs& in) {
    const core::League& league = *in.leaders.league;
    platform::Grid& grid = *in.teamGrid;
    const int lastRow = grid.rows() - 1;
    // Row 0 holds the headings and is left out of sorting and reading; a grid with nothing else
    // gives n = 0 and empty columns.
    const int n = std::min(kBandRows, lastRow);
    const auto sortBy = [&](int col, platform::SortMode mode) {
        if (lastRow >= 1) grid.sortRows(1, lastRow, col, mode);
    };
    const auto teamAt = [&](int row) { return static_cast<int>(cellNumber(grid, row, T::kTeamGridId)); };

    sortBy(T::kTeamGridGoalsPerGame, platform::SortMode::GenericDescending);
    double left = bandHeading(paint, "Offense", paint.count() > 0 ? paint.label(1).left : 0);
    for (int row = 1; row <= n; ++row) {
        const int team = teamAt(row);
        // A skipped team is not replaced from further down, so this column can show fewer than
        // seven.
        if (gamesOf(league, team) <= 0) continue;
        teamRow(paint, league, left, team, grid.text(row, T::kTeamGridName),
                platform::FormatNumber(cellNumber(grid, row, T::kTeamGridGoalsPerGame), "#0.00"));
    }

    sortBy(T::kTeamGridAgainstPerGame, platform::SortMode::GenericAscending);
    left = bandHeading(paint, "Defense", paint.geometry.leaderWidth * 0.262);
    int shown = 0;
    // Ascending order can put teams without games, whose average may be 0, at the top. The loop
    // therefore runs over the whole grid and counts only the rows it shows.
    for (int row = 1; row <= lastRow && shown < kBandRows; ++row) {
        const int team = teamAt(row);
        if (gamesOf(league, team) <= 0) continue;
        ++shown;
        teamRow(paint, league, left, team, grid.text(row, T::kTeamGridName),
                platform::FormatNumber(cellNumber(grid, row, T::kTeamGridAgainstPerGame) / 100, "#0.00"));
    }

    sortBy(T::kTeamGridPowerRating, platform::SortMode::GenericDescending);
    left = bandHeading(paint, "Power Rankings", paint.geometry.leaderWidth * 0.51);
    for (int row = 1; row <= n; ++row) {
        const double rating = cellNumber(grid, row, T::kTeamGridPowerRating);
        if (rating <= 0) continue;
        teamRow(paint, league, left, teamAt(row), grid.text(row, T::kTeamGridName),
                platform::FormatNumber(rating, "##0.0"));
    }

    left = bandHeading(paint, "All-Stars", paint.geometry.leaderWidth * 0.76);
    if (!in.allStars) return;
    const core::PlayerTable& players = *in.leaders.players;
    for (int row = 1; row <= kAllStarRows; ++row) {
        // Both defence rows come from the one defence list; the second is its rank 2.
        const reports::AwardEntry& e = row == 5 ? in.allStars->at(4, 2) : in.allStars->at(row, 1);
        int team = e.Team;
        if (row == 5)
            team = e.Player > 0 && static_cast<std::size_t>(e.Player) <= players.Count()
                       ? players.Players[static_cast<std::size_t>(e.Player)].TeamNumber
                       : 0;
        const int first = paint.count() + 1;
        paint.take(" " + e.Name, 0.23, 7);
        paint.lineBelow(left, kBandOverlap);
        paint.linkCells(first, PanelLink{LinkKind::Player, e.Player, {}});
        paint.favouriteColours(first, league, team);
    }
}

PanelPaint DisplayOpeningSnapshot(const PanelGeometry& geometry, const SnapshotPanelInputs& in) {
    PanelPaint paint(geometry);
    for (const LeaderListSpec& spec : SnapshotLeaderLists(in.leaders.kind, in.standingsTop))
        PaintLeaderList(paint, spec, in.leaders);
    // The band comes after the lists because its first heading takes its left edge from label 1.
    if (in.leaders.kind != 1) PaintSnapshotBand(paint, in);
    return paint;
}

}  // namespace shell
