// The league reports window offscreen, driven through its handlers: the grids by tab and team
// choice, heading-click sorting, the printout of the rows above the current one, the reports its
// buttons route, and a run over the sample league that leaves every league file as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "core/Session.h"
#include "core/records/PlayerFile.h"
#include "platform/Colour.h"
#include "platform/qt/GridView.h"
#include "reports/LeagueReports.h"
#include "reports/ui/LeagueReportsWindow.h"
#include "tests/reports/LeagueFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct LeagueReportsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    core::Session session;
    std::vector<reports::ReportText> routed;
    int setupSaves = 0;
    std::unique_ptr<reports::ui::LeagueReportsWindow> window;

    void SetUp() override {
        session.league = reports::test::ReportsLeague();
        session.league.LeagueFolder = tmp.path();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    }
    void open() {
        reports::ui::LeagueReportsHooks hooks;
        hooks.SaveSetup = [this] { ++setupSaves; };
        hooks.Route = [this](const reports::ReportText& r) { routed.push_back(r); };
        window = std::make_unique<reports::ui::LeagueReportsWindow>(session, hooks);
        window->show();
    }
    const platform::Grid& grid() const { return window->Grid->grid(); }
    std::vector<std::string> column(int c) const {
        std::vector<std::string> v;
        for (int r = 1; r < grid().rows(); ++r) v.push_back(grid().text(r, c));
        return v;
    }
};

TEST_F(LeagueReportsWindowTest, OpensOnTheGeneralGridOfAllTeams) {
    session.program.Settings.SetupData.setByteAt(13008, 30);  // out of range: "All Teams"
    open();
    EXPECT_EQ(window->windowTitle(), "Pelvane Hockey League Reports");
    EXPECT_EQ(window->leagueNameLabel->text(), "Fixture League");
    EXPECT_EQ(window->TeamList->count(), 25);
    EXPECT_EQ(window->TeamList->currentText(), "All Teams");
    EXPECT_EQ(session.program.Settings.SetupData.byteAt(13008), 0);
    EXPECT_TRUE(window->GeneralOption[0]->isChecked());  // "Averages"
    EXPECT_EQ(grid().rows(), 10);
    EXPECT_EQ(grid().text(0, 8), "       G");
    EXPECT_EQ(column(0).front(), "Aldmoor");
    EXPECT_EQ(window->TotalGrid->grid().text(0, 0), "Total");
    EXPECT_EQ(window->TotalGrid->grid().colWidth(8), grid().colWidth(8));
    EXPECT_EQ(grid().colWidth(27), 0);
    EXPECT_FALSE(window->LeagueLogoImage->isVisible());  // no logo file
}

TEST_F(LeagueReportsWindowTest, TabsAndTeamChoiceRebuildTheGrid) {
    open();
    window->SSTab->setCurrentIndex(1);
    EXPECT_EQ(grid().cols(), 15);
    EXPECT_EQ(grid().text(0, 13), "   Tot");
    window->SSTab->setCurrentIndex(2);
    EXPECT_EQ(grid().cols(), 9);
    EXPECT_EQ(grid().text(0, 8), " PIM/G");
    window->onTeamListClicked(2);  // division 2: slots 13-24
    EXPECT_EQ(column(0), (std::vector<std::string>{"Eskerby", "Fallowfield Heights"}));
    EXPECT_EQ(session.program.Settings.SetupData.byteAt(13008), 2);
    window->SSTab->setCurrentIndex(0);
    window->GeneralOption[1]->setChecked(true);  // "Totals"
    EXPECT_EQ(column(8), (std::vector<std::string>{"50", "30"}));
    window->onCancelClicked();
    EXPECT_EQ(setupSaves, 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LeagueReportsWindowTest, HeadingClicksAlternateTheDirection) {
    open();
    window->onGridClicked(0, 3);  // " W": ascending
    EXPECT_EQ(column(3).front(), "3");
    EXPECT_EQ(column(3).back(), "22");
    EXPECT_TRUE(window->LastSortAscending);
    window->onGridClicked(0, 4);  // "   L": descending, whatever column is clicked
    EXPECT_EQ(column(4).front(), "18");
    EXPECT_EQ(column(4).back(), "2");
    EXPECT_FALSE(window->LastSortAscending);
    EXPECT_EQ(window->LastSortColumn, 4);
    // A click lower down does not sort.
    const auto before = column(0);
    window->Grid->grid().setRow(3);
    window->onGridClicked(3, 5);
    EXPECT_EQ(column(0), before);
}

TEST_F(LeagueReportsWindowTest, ViewPrintPrintsTheRowsAboveTheCurrentOne) {
    open();
    window->Grid->grid().setRow(2);
    window->onViewPrintClicked();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].kind, "DATABASE");
    ASSERT_EQ(routed[0].lines.size(), 2u);
    EXPECT_EQ(routed[0].lines[1].substr(0, 7), "Aldmoor");
    window->Grid->grid().setRow(1);
    window->onViewPrintClicked();
    EXPECT_EQ(routed[1].lines.size(), 10u);
    EXPECT_EQ(setupSaves, 2);
}

TEST_F(LeagueReportsWindowTest, ButtonsRouteTheirReports) {
    core::LeaguePlayers players = reports::test::ReportsPlayers();
    players[4].InjuryReturnMonth = 3;  // Rurik Aal of Dunmore, back in November
    players[4].InjuryReturnDay = 14;
    players[5].InjuryReturnMonth = 12;
    players[5].InjuryReturnDay = 2;
    players[5].LastName = "Morgenstern-Ald";  // the line passes column 29
    players[5].FirstName = "Stiganderolafur";
    core::saveLeaguePlayers(tmp.path(), players);
    session.league.Teams[4].RosterPlayer(1) = 4;
    session.league.Teams[2].RosterPlayer(3) = 5;
    open();
    window->onStandingsClicked();
    window->onPowerRankingsClicked();
    window->onInjuriesClicked();
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].kind, "STANDINGS");
    EXPECT_EQ(routed[0].lines[0], "Fixture League Standings");
    EXPECT_EQ(routed[1].lines[0], "Fixture League Power Rankings");
    EXPECT_EQ(routed[2].kind, "DATABASE");
    EXPECT_EQ(routed[2].lines,
              (std::vector<std::string>{"Fixture League Injuries", "", "Morgenstern-Ald,Stiganderolafur C D",
                                        std::string(29, ' ') + "Bra  August 2",
                                        "Aal,Rurik C                  Dun  November 14"}));
}

// The stored setup and team records, as the hooks of the main window read them back: the choice
// saved last, and a team file whose first city differs from the one in memory.
TEST_F(LeagueReportsWindowTest, StandingsAndRankingsReadTheStoredSetupAndTeams) {
    int savedChoice = 1;
    int reloads = 0;
    const std::string storedCity = "\xC5ldervoss <b>&";  // Windows-1252, as the records hold it
    reports::ui::LeagueReportsHooks hooks;
    hooks.SaveSetup = [&] { savedChoice = session.program.Settings.SetupData.byteAt(13008); };
    hooks.LoadSetup = [&] {
        session.program.Settings.SetupData.setByteAt(13008, savedChoice);
        session.program.Settings.SetupData.StandingsTeamName = 1;  // stored: nicknames
    };
    hooks.ReloadTeams = [&] {
        ++reloads;
        session.league.Teams[1].City = storedCity;
        session.league.Teams[1].Nickname = storedCity + "s";
    };
    hooks.Route = [&](const reports::ReportText& r) { routed.push_back(r); };
    hooks.LabelColours = [] { return std::pair{QColor(10, 20, 30), QColor(Qt::white)}; };
    session.program.Settings.SetupData.setByteAt(13008, 3);  // changed in memory, never saved
    window = std::make_unique<reports::ui::LeagueReportsWindow>(session, hooks);
    window->show();
    EXPECT_EQ(window->TeamList->currentIndex(), 1);
    EXPECT_EQ(grid().backColorFixed, platform::Rgb(10, 20, 30));
    EXPECT_EQ(window->leagueNameLabel->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(window->leagueNameLabel->palette().color(QPalette::WindowText), QColor(Qt::white));

    // An unsaved division choice reverts to the saved one when a report reloads the setup, and the
    // window comes back on it.
    window->onTeamListClicked(2);
    session.program.Settings.SetupData.StandingsTeamName = 0;  // unsaved
    window->onStandingsClicked();
    EXPECT_EQ(window->TeamList->currentIndex(), 1);
    EXPECT_EQ(column(0).size(), 4u);
    window->onTeamListClicked(2);
    window->onCancelClicked();
    window->show();
    EXPECT_EQ(window->TeamList->currentIndex(), 2);
    window->onPowerRankingsClicked();
    EXPECT_EQ(window->TeamList->currentIndex(), 2);

    EXPECT_EQ(reloads, 2);
    ASSERT_EQ(routed.size(), 2u);
    auto mentions = [&](const reports::ReportText& r, const std::string& text) {
        for (const std::string& line : r.lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    // The standings rows show the stored nickname choice; the ranking always shows the city.
    EXPECT_TRUE(mentions(routed[0], storedCity + "s"));
    EXPECT_TRUE(mentions(routed[1], storedCity + " "));
}

// The sample league: opening the window, every tab and choice, and every report leave each league
// file byte for byte as it was.
TEST(LeagueReportsSample, BuildingEverythingChangesNoLeagueFile) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    const fs::path folder = tmp.path() / "league";
    pelvane::test::CopySampleLeague(folder);
    auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    };
    core::Session session;
    session.program.Era = pelvane::test::FixtureEraTable();
    core::LoadLeague(session.league, folder, session.program.Era);
    const auto before = snapshot();

    std::vector<reports::ReportText> routed;
    reports::ui::LeagueReportsHooks hooks;
    hooks.Route = [&](const reports::ReportText& r) { routed.push_back(r); };
    reports::ui::LeagueReportsWindow window(session, hooks);
    window.show();
    for (int tab = 0; tab < 3; ++tab) {
        window.SSTab->setCurrentIndex(tab);
        for (int entry = 0; entry <= 3; ++entry) window.onTeamListClicked(entry);
        window.onViewPrintClicked();
    }
    window.onStandingsClicked();
    window.onPowerRankingsClicked();
    window.onInjuriesClicked();
    for (auto build : {reports::DivisionStandingsReport, reports::ConferenceStandingsReport,
                       reports::PowerRankingsReport, reports::AllStarTeamsReport, reports::MvpAwardReport})
        routed.push_back(build(session));
    EXPECT_EQ(routed.size(), 11u);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
