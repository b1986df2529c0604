/*
 * Fills a grid from a column table and rows of cells, and sends a written report or one stored box
 * score to the caller's Route hook. The caller brings its own grid, played games and hooks, and
 * nothing is kept here between calls. A grid row is one higher than its place in the row vector,
 * since row 0 holds the headings. Team number 0 stands for all teams.
 */
#include "reports/ui/GameLogGrid.h"

#include <algorithm>
#include <exception>

#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportFile.h"
#include "reports/ui/BoxScoreOpener.h"

namespace reports::ui {

namespace {
// Team numbers count from 1: index 0 of the team table is never looked at, and a shorter table
// ends the scan sooner.
constexpr int kHighestTeam = 288;
// The column table's widths are a small screen's; shown wider so three-letter names and the
// headings fit today's fonts. The printout measures the table's own widths.
constexpr double kLogShownWidthScale = 1.4;
}  // namespace

void LayOutGameLogGrid(platform::qt::GridView& view, const std::vector<GameLogColumn>& columns,
                       const std::vector<GameLogRow>& rows) {
    platform::Grid& g = view.grid();
    g.clear();
    g.setCols(static_cast<int>(columns.size()));
    g.setRows(1 + static_cast<int>(rows.size()));
    g.setFixedRows(std::min(1, g.rows()));
    g.setFixedCols(0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int col = static_cast<int>(c);
        // Adding 0.5 before the cast rounds to the nearest whole width: 334 gives 467.6, which
        // becomes 468 and not 467.
        g.setColWidth(col, static_cast<int>(columns[c].width * kLogShownWidthScale + 0.5));
        // Headings carry leading blanks to right-align them in the printout; the grid aligns.
        g.setText(0, col, platform::TrimSpaces(columns[c].heading));
        // The first three columns keep the alignment the grid gives them; the rest are set to the
        // right.
        if (c >= 3) g.setColAlignment(col, platform::Alignment::RightCenter);
        // A row with fewer cells than there are columns gets empty text in the missing ones, so no
        // cell is read past its end.
        for (std::size_t r = 0; r < rows.size(); ++r)
            g.setText(static_cast<int>(r) + 1, col,
                      c < rows[r].cells.size() ? rows[r].cells[c] : std::string());
    }
    view.refresh();
}

std::vector<int> GameLogColumnTwips(const std::vector<GameLogColumn>& columns) {
    std::vector<int> twips;
    for (const GameLogColumn& c : columns) twips.push_back(c.width);
    return twips;
}

std::vector<core::GameRecord> ReadPlayedGamesForLogs(const core::League& league) {
    try {
        return core::LoadScores(league.LeagueFolder);
    } catch (const std::exception&) {
        return league.PlayedGames;
    }
}

void RouteGameLogsReport(QWidget* parent, const core::League& league, const std::vector<std::string>& lines,
                         const GameLogsHooks& hooks, const std::string& reportKind) {
    try {
        WriteReportFile(league.LeagueFolder, lines);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
        // Leaving here keeps Route from being asked to show a report that was not written.
        return;
    }
    if (hooks.Route) hooks.Route(reportKind, std::nullopt);
}

bool RouteGameLogBox(QWidget* parent, const core::League& league, const std::vector<core::GameRecord>& played,
                     int game, const GameLogsHooks& hooks) {
    // A row of a game kept without a box file opens nothing.
    const std::string box = GameLogBoxName(played, game);
    if (box.empty()) return false;
    const LeagueStoredGames stored(league.LeagueFolder, played);
    OpenStoredBoxScore(parent, stored, league.LeagueFolder, box, [&](StoredBoxGame shown) {
        if (hooks.Route) hooks.Route("BOX", std::move(shown));
    });
    return true;
}

GameLogTeamList GameLogTeams(const core::TeamTable& teams) {
    std::vector<int> active;
    for (int t = 1; t <= kHighestTeam && static_cast<std::size_t>(t) < teams.size(); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) active.push_back(t);
    // Teams that share a city name stay in team number order, because the sort is stable and the
    // list was gathered in that order.
    std::stable_sort(active.begin(), active.end(), [&](int a, int b) {
        return teams[static_cast<std::size_t>(a)].City < teams[static_cast<std::size_t>(b)].City;
    });
    // Both vectors start with the "All Teams" entry and grow together, so texts[i] and teams[i]
    // describe the same entry.
    GameLogTeamList list{{"All Teams"}, {0}};
    for (const int t : active) {
        list.texts.push_back(teams[static_cast<std::size_t>(t)].City);
        list.teams.push_back(t);
    }
    return list;
}

}  // namespace reports::ui
