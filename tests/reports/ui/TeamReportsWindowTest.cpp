// The team reports window offscreen, driven through its handlers on the sample league: every team,
// tab and statistics kind, the header sort kept per tab, the one-team and all-teams reports, and
// the league files left as they were.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "core/Session.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "platform/qt/GridView.h"
#include "reports/ReportFile.h"
#include "reports/ReportWriter.h"
#include "reports/ui/TeamReportsWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the window on a private copy of the sample league and records what it sends out through its
// hooks. SetUp copies and loads the league, and open() then creates and shows the window, so a
// test that needs other teams or rules changes the session between the two. Tests move a list row,
// tab or option and call the click handler, then check the grids, the saved setup, the routed
// reports and the report file on disk. The stamina test builds its window with hooks of its own,
// and the empty-league test does without the fixture.
struct TeamReportsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<std::pair<std::string, reports::ui::TeamReportRoute>> routed;
    int setupSaves = 0;
    // Declared last and so destroyed first: its hooks point back into this fixture, and a Qt
    // widget must go before the application does.
    std::unique_ptr<reports::ui::TeamReportsWindow> window;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    }
    void open() {
        reports::ui::TeamReportsHooks hooks;
        hooks.SaveSetup = [this] { ++setupSaves; };
        // Stores copies in call order, so routed.back() is the latest report.
        hooks.Route = [this](const std::string& kind, const reports::ui::TeamReportRoute& r) {
            routed.emplace_back(kind, r);
        };
        window = std::make_unique<reports::ui::TeamReportsWindow>(session, hooks);
        window->show();
    }
    // Every league file but the report file, by name.
    std::map<std::string, std::string> snapshot() const {
        // Keyed by file name, so comparing two snapshots reveals an added or missing file as well
        // as changed bytes.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            // Comparing in upper case leaves the report file out however its name is cased on
            // disk.
            if (platform::AsciiUpper(e.path().filename().string()) == "PVN.TXT") continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
    // Binary mode keeps the carriage returns, so they are cut here. The bytes "A\r\n\r\n" give two
    // entries, "A" and an empty one, which lets a test see a closing empty line.
    std::vector<std::string> reportLines() const {
        std::ifstream in(reports::ReportFilePath(folder), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
};

TEST_F(TeamReportsWindowTest, SteppingThroughTeamsTabsAndKindsChangesNoLeagueFile) {
    // Taken before open(), so a file changed by merely opening the window would be noticed too.
    const auto before = snapshot();
    open();
    ASSERT_GT(window->TeamList->count(), 1);
    // The list is in City order (the 20 characters, byte order).
    for (int i = 1; i < window->TeamList->count(); ++i)
        EXPECT_LE(window->TeamList->item(i - 1)->text().toStdString(),
                  window->TeamList->item(i)->text().toStdString());
    EXPECT_EQ(window->CurrentTeam, window->TeamNumbers[0]);

    for (int entry = 0; entry < window->TeamList->count(); ++entry) {
        window->TeamList->setCurrentRow(entry);
        window->onTeamListClicked(entry);
        for (int tab = 0; tab < reports::kTeamReportTabCount; ++tab) {
            // No handler is called by hand here: the tab bar's own change signal has to refill the
            // grid. Qt sends it only when the index really changes.
            window->Tabs->setCurrentIndex(tab);
            const platform::Grid& g = window->Grid->grid();
            // With no data rows the caption is not checked.
            if (g.rows() > 1) {
                EXPECT_EQ(g.text(0, 0), platform::AsciiUpper(reports::kTeamReportTabCaptions[tab]));
            }
        }
        // setChecked does not emit clicked, so the handler is called separately.
        window->RealOption->setChecked(true);
        window->onRealOptionClicked();
        window->ComputerOption->setChecked(true);
        window->onComputerOptionClicked();
    }
    window->onViewPrintGameScoreClicked();
    ASSERT_FALSE(routed.empty());
    EXPECT_EQ(routed.back().first, "DATA");
    EXPECT_TRUE(routed.back().second.NoBoxArrows);
    // at() throws if the report has fewer than two lines, which fails the test instead of reading
    // past the end.
    EXPECT_EQ(reportLines().at(1), reports::kTeamGameListHeading);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TeamReportsWindowTest, TwoClubsOfOneCityEndInTheExchangeSortOrder) {
    // Only three clubs left, the first two of one city: the exchange sort leaves them 3, 2, 1
    // (a stable sort would give 3, 1, 2).
    core::TeamTable& teams = session.league.Teams;
    // Clubs 1 to 3 keep their state; every later slot is switched off.
    for (std::size_t t = 4; t < teams.size(); ++t) teams[t].Active = 0;
    teams[1].City = teams[2].City = "\xC5ldervoss, N\xF8rd";
    teams[3].City = "<b>Al Nord\xE9 & <i>";
    open();
    // From 1, 2, 3 the first place is compared with the second (equal, no swap) and then with the
    // third, which is smaller, so 1 and 3 change places. The remaining pair 2, 1 is equal and
    // stays.
    EXPECT_EQ(window->TeamNumbers, (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(window->TeamList->count(), 3);
    // The City has 17 characters and is padded to 20, hence three spaces. The tags must appear as
    // plain text, and the single byte E9 becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(window->TeamList->item(0)->text(), QString::fromUtf8("<b>Al Nord\xC3\xA9 & <i>   "));
    EXPECT_EQ(window->TeamList->item(2)->text().trimmed(),
              QString::fromUtf8("\xC3\x85ldervoss, N\xC3\xB8rd"));
}

TEST_F(TeamReportsWindowTest, HeaderClickSortsAndKeepsTheColumnForTheTab) {
    open();
    window->Tabs->setCurrentIndex(reports::kTeamStatsTab);
    // A reference to the window's own grid, so it shows the new contents after each click or tab
    // change.
    const platform::Grid& g = window->Grid->grid();
    // Row 0 is the header; the order check below needs at least two data rows to compare.
    ASSERT_GT(g.rows(), 2);
    EXPECT_EQ(window->LastSortDirection, 2);  // the first display sorts descending
    // Counted only now, so saves made by opening the window or changing the tab are not credited
    // to the click.
    const int saves = setupSaves;
    window->onGridClicked(0, 6);  // "P"
    EXPECT_EQ(window->LastSortDirection, 1);
    // Compared as numbers, because as text "10" would sort before "9". Equal neighbours are
    // allowed.
    for (int r = 2; r < g.rows(); ++r)
        EXPECT_LE(platform::LeadingNumber(g.text(r - 1, 6)), platform::LeadingNumber(g.text(r, 6)));
    EXPECT_GT(setupSaves, saves);
    const auto& setup = session.program.Settings.SetupData;
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamStatsTab], 6);
    EXPECT_EQ(setup.TeamReportSortOrder[reports::kTeamStatsTab], 1);

    // A click below the first data row does not sort; another tab keeps its own column.
    window->onGridClicked(3, 8);
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamStatsTab], 6);
    window->Tabs->setCurrentIndex(reports::kTeamRosterTab);
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamRosterTab], 0);
    window->Tabs->setCurrentIndex(reports::kTeamStatsTab);
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamStatsTab], 6);
}

TEST_F(TeamReportsWindowTest, OneTeamAndAllTeamsReports) {
    open();
    window->TeamList->setCurrentRow(1);
    window->onTeamListClicked(1);
    // Kept because the all-teams report must end with this team selected again.
    const int chosen = window->CurrentTeam;
    const std::string city =
        platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(chosen)].City);

    window->onViewPrintClicked();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].first, "TEAMREPORT");
    // The route carries the City without padding, while the report line starts with it brought to
    // exactly 11 characters.
    EXPECT_EQ(routed[0].second.OneTeamCity, city);
    EXPECT_EQ(reportLines().at(0).substr(0, 11),
              reports::Fixed(session.league.Teams[static_cast<std::size_t>(chosen)].City, 11));

    window->AllTeamsOption->setChecked(true);
    window->onViewPrintClicked();
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_FALSE(routed[1].second.OneTeamCity.has_value());
    // Each team's block starts with its City and ends with one empty line, in list order.
    const auto lines = reportLines();
    // A line is a head when it comes first or follows an empty line: "A", "x", "", "B", "" gives A
    // and B.
    std::vector<std::string> heads;
    bool atStart = true;
    for (const std::string& l : lines) {
        if (atStart && !l.empty()) heads.push_back(l.substr(0, 11));
        atStart = l.empty();
    }
    // Must stop the test on a mismatch, since the loop uses the same index for TeamNumbers.
    ASSERT_EQ(heads.size(), window->TeamNumbers.size());
    for (std::size_t i = 0; i < heads.size(); ++i)
        EXPECT_EQ(
            heads[i],
            reports::Fixed(session.league.Teams[static_cast<std::size_t>(window->TeamNumbers[i])].City, 11));
    EXPECT_TRUE(lines.back().empty());
    EXPECT_TRUE(std::is_sorted(heads.begin(), heads.end()));
    // The team chosen before is shown again.
    EXPECT_EQ(window->CurrentTeam, chosen);
}

TEST_F(TeamReportsWindowTest, PagesAreNamedAfterTheTeamWhileOneTeamIsChosen) {
    open();
    const std::string city =
        platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(window->CurrentTeam)].City);
    window->onViewPrintGameScoreClicked();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].first, "DATA");
    EXPECT_EQ(routed[0].second.OneTeamCity, city);

    window->AllTeamsOption->setChecked(true);
    window->onViewPrintGameScoreClicked();
    ASSERT_EQ(routed.size(), 2u);
    // All teams is expressed by an unset optional, not by an empty name.
    EXPECT_FALSE(routed[1].second.OneTeamCity.has_value());
}

TEST_F(TeamReportsWindowTest, TheGameListIsReadFromTheLeaguesFile) {
    open();
    const int team = window->CurrentTeam;
    const int listed = window->games.ListedGameCount;
    // A game of the team written to "SCORES" behind the league's back is listed at the next click.
    std::vector<core::GameRecord> played = core::LoadScores(folder);
    core::GameRecord game;
    game.Status = "P";
    game.ScoresMarker = 99;
    game.Month = 10;
    game.Day = 12;
    game.VisitorScore = 3;
    game.BoxFile = "BOX1.BOX";
    game.VisitorTeam = static_cast<std::int16_t>(team);
    // The opponent has to be another club: team 1 meets team 2, and any other team meets team 1.
    game.HomeTeam = static_cast<std::int16_t>(team == 1 ? 2 : 1);
    // Added to the games already loaded, so that the saved list holds the old games plus one and
    // the count can rise by exactly one.
    played.push_back(game);
    core::SaveScores(folder, played);
    // Row 0 is the team shown since opening, so clicking it again must still read the file.
    window->TeamList->setCurrentRow(0);
    window->onTeamListClicked(0);
    EXPECT_EQ(window->games.ListedGameCount, listed + 1);
    // The click also brings the session's own list of played games up to date.
    EXPECT_EQ(session.league.PlayedGames.size(), played.size());
}

TEST_F(TeamReportsWindowTest, HiddenRealStatisticsShowTheReplayAndFitTheScreen) {
    // Set before open(), so that the first display already obeys the rule.
    session.league.Rules.LeagueRules.HideRealStats = 1;
    open();
    EXPECT_FALSE(window->RealOption->isEnabled());
    EXPECT_TRUE(window->ComputerOption->isChecked());
    // The window takes 0.94 of the screen's free height in its designed proportions, or 0.98 of
    // its width where that is the narrower bound.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // With 1920 by 1080 free, h is 1015.2 and w 1861.2, below the width bound of 1881.6, giving
    // 1861 by 1015. With 800 by 800, w would be 1378.7, so the width bound gives 784 by 428.
    const double h = 0.94 * area.height(), w = h * 1320.0 / 720.0;
    const QSize expected = w > 0.98 * area.width() ? QSize(qRound(0.98 * area.width()),
                                                           qRound(0.98 * area.width() * 720.0 / 1320.0))
                                                   : QSize(qRound(w), qRound(h));
    // One pixel of difference is allowed for rounding.
    EXPECT_NEAR(window->width(), expected.width(), 1);
    EXPECT_NEAR(window->height(), expected.height(), 1);
}

TEST_F(TeamReportsWindowTest, TheRosterListFollowsTheTeamEvenWithoutReplayGames) {
    open();
    window->ComputerOption->setChecked(true);
    window->onComputerOptionClicked();
    // Entry 0 is shown on opening, so starting with 1 makes both steps a real change of team.
    for (int entry : {1, 0}) {
        window->TeamList->setCurrentRow(entry);
        window->onTeamListClicked(entry);
        const core::TeamRecord& team = session.league.Teams[static_cast<std::size_t>(window->CurrentTeam)];
        const platform::Grid& roster = window->RosterGrid->grid();
        EXPECT_EQ(roster.text(0, 1), reports::Fixed(team.Nickname, 20)) << entry;
        EXPECT_GT(roster.rows(), 1) << entry;
        EXPECT_EQ(roster.backColorBkg, static_cast<platform::Colour>(team.HomeBackColor));
    }
}

TEST_F(TeamReportsWindowTest, StatusDuringAGameShowsTheStaminaOfTheShownPlayers) {
    // The game's own side 1 holds nobody: every figure shown must come from the shown team.
    reports::SlotFigures energy{};
    // Only entry 1 is raised and the rest stay zero, so just the player numbered 1 in column 0
    // should read "Tired".
    energy[1] = 2;
    reports::ui::TeamReportsHooks hooks;
    hooks.GameInProgress = [] { return true; };
    hooks.Energy = [&energy] { return &energy; };
    window = std::make_unique<reports::ui::TeamReportsWindow>(session, hooks);
    window->show();
    window->Tabs->setCurrentIndex(reports::kTeamStatusTab);
    const platform::Grid& g = window->Grid->grid();
    ASSERT_EQ(g.cols(), 9);
    ASSERT_GT(g.rows(), 1);
    EXPECT_EQ(g.text(0, 6), "Play");
    int goalies = 0;
    for (int r = 1; r < g.rows(); ++r) {
        // A goalie's stamina never runs down (360000 s); a skater's is at least a minute.
        if (platform::TrimSpaces(g.text(r, 2)) == "G") {
            ++goalies;
            // The column is in minutes: 360000 / 60 = 6000.0.
            EXPECT_EQ(g.text(r, 6), "6000.0") << g.text(r, 1);
        } else {
            EXPECT_GE(platform::LeadingNumber(g.text(r, 6)), 1.0) << g.text(r, 1);
        }
        EXPECT_EQ(g.text(r, 8), g.text(r, 0) == "1" ? "Tired" : "Ok");
    }
    // Proves that the goalie check above really ran.
    EXPECT_GT(goalies, 0);
}

TEST(TeamReportsEmptyLeague, OpensWithEmptyLists) {
    pelvane::test::QtTestAppMember app;
    core::Session session;
    // The table has its full size but holds only default records, and none of them may appear in
    // the list.
    session.league.Teams.assign(core::kTeamTableSize, core::TeamRecord{});
    reports::ui::TeamReportsWindow window(session, {});
    window.show();
    EXPECT_EQ(window.TeamList->count(), 0);
    EXPECT_EQ(window.BoxList->count(), 0);
    EXPECT_EQ(window.CurrentTeam, 0);
    // No hooks are set and no team is chosen; both handlers simply have to return.
    window.onViewPrintClicked();
    window.onViewPrintGameScoreClicked();
}

}  // namespace
