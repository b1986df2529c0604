// The two box search windows offscreen on the sample league with two posted games of their own:
// the message when nothing limits the search, a team's and a goalie's lines, the printout and a
// row's box score routed, and every league file but the report file left as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Grid.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "reports/ReportFile.h"
#include "reports/ui/HKPLAYERGAMELOGS.h"
#include "reports/ui/HKTeamGameLogs.h"
#include "season/BoxScoreFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Routed {
    std::string kind;
    bool hasBox = false;
    std::vector<std::string> lines;
};

struct GameLogWindows : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<Routed> routed;
    int visitor = 0, home = 0;   // the first two active teams by city
    int visitorEntry = 0;        // their team list entries
    int goalie = 0, skater = 0;  // a home player and a visitor player

    void SetUp() override {
        folder = tmp.path() / "league";
        fs::copy(fs::path(PELVANE_INSTALL_DIR) / "Pelvane Sample League", folder,
                 fs::copy_options::recursive);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = {"",        "September", "October", "November", "December",
                                            "January", "February",  "March",   "April",    "May",
                                            "June",    "July",      "August"};
        core::LoadLeague(session.league, folder, session.program.Era);
        const auto list = reports::ui::GameLogTeams(session.league.Teams);
        ASSERT_GE(list.teams.size(), 3u);
        visitor = list.teams[1];
        home = list.teams[2];
        visitorEntry = 1;
        const core::LeaguePlayers& players = session.league.Players;
        for (std::size_t p = 1; p < players.size(); ++p) {
            if (!goalie && players[p].TeamNumber == home) goalie = static_cast<int>(p);
            if (!skater && players[p].TeamNumber == visitor) skater = static_cast<int>(p);
        }
        ASSERT_NE(goalie, 0);
        ASSERT_NE(skater, 0);

        // Game 1: a shutout with 300 penalty minutes; game 2: the same teams, 5-4, no box file.
        season::StoredGame box;
        box.SideTeam[1] = visitor;
        box.SideTeam[2] = home;
        box.PlayerNumbers[1][1] = skater;
        box.GameStats[1][1].ShotsOnGoal = 4;
        box.TimeOnIce[1][1] = 1200;
        box.PlayerNumbers[2][1] = goalie;
        box.GameStats[2][1].Saves = 31;
        box.TimeOnIce[2][1] = 3600;
        box.TextLines = {"Final", "visitor 0", "home 2"};
        season::SaveBoxScoreFile(folder, "BOX1.BOX", box);
        std::vector<core::GameRecord> games(2);
        for (auto& g : games) {
            g.raw.assign(core::GameRecord::kLength, 0);
            g.VisitorTeam = static_cast<std::int16_t>(visitor);
            g.HomeTeam = static_cast<std::int16_t>(home);
            g.ScoresMarker = 99;
            g.TeamMarker = 99;
            g.Month = 10;
            g.Day = 12;
            g.Status = "P";
        }
        games[0].BoxFile = "BOX1.BOX";
        games[0].HomeScore = 2;
        games[0].PimTotal = {150, 150};
        games[1].BoxFile = "";
        games[1].VisitorScore = 5;
        games[1].HomeScore = 4;
        core::SaveScores(folder, games);
    }

    reports::ui::GameLogsHooks hooks() {
        reports::ui::GameLogsHooks h;
        h.Route = [this](const std::string& kind, const std::optional<reports::StoredBoxGame>& box) {
            routed.push_back({kind, box.has_value(), reports::ReadReportFile(folder)});
        };
        return h;
    }

    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (!e.is_regular_file() || e.path().filename() == reports::kReportFileName) continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(GameLogWindows, NothingLimitingTheSearchIsRefused) {
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::HKPLAYERGAMELOGS players(session, hooks());
    players.show();
    players.MinimumText[reports::kLogGoals]->setText("abc");
    players.Command2_Click();
    reports::ui::HKTeamGameLogs teams(session, hooks());
    teams.show();
    teams.OneTeamText[reports::kTeamGoals]->setText("-2");
    teams.Command2_Click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.text, reports::kNeedMinimumText);
        EXPECT_EQ(shown.title, reports::kNeedMinimumText);
    }
    EXPECT_TRUE(players.RowGames().empty());
    EXPECT_TRUE(teams.RowGames().empty());
}

TEST_F(GameLogWindows, PlayerLogsOfATeamAndOfGoaliesWithoutGoalsAgainst) {
    const auto before = snapshot();
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::HKPLAYERGAMELOGS window(session, hooks());
    window.show();
    EXPECT_EQ(window.TeamList->currentIndex(), 0);
    EXPECT_FALSE(window.PlayerList->isEnabled());

    window.TeamList->setCurrentIndex(visitorEntry);
    window.TeamList_Click(visitorEntry);
    EXPECT_EQ(window.TeamFilter(), visitor);
    EXPECT_TRUE(window.PlayerList->isEnabled());
    EXPECT_GT(window.PlayerList->count(), 1);
    window.Command2_Click();
    ASSERT_EQ(window.RowGames(), std::vector<int>{1});
    const platform::Grid& grid = window.Grid->grid();
    EXPECT_EQ(grid.text(0, 4), "Toi");
    EXPECT_EQ(grid.text(1, 0), "October 12");
    EXPECT_EQ(grid.text(1, 3), "A");
    EXPECT_EQ(grid.text(1, 4), "20");
    EXPECT_EQ(grid.text(1, 8), "4");

    // "Maximum GA" "0" over all teams: the goalie who made saves and allowed nothing.
    window.TeamList_Click(0);
    window.MaxGAList->setCurrentIndex(1);
    window.Command2_Click();
    ASSERT_EQ(window.RowGames(), std::vector<int>{1});
    EXPECT_EQ(grid.text(1, 3), "H");
    EXPECT_EQ(grid.text(1, 16), "31");

    window.Command4_Click();
    window.Grid_DblClick(1);
    window.Grid_DblClick(2);  // past the rows: nothing
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[0].kind, "GAMELOGS");
    ASSERT_EQ(routed[0].lines.size(), 2u);
    EXPECT_EQ(routed[0].lines[0].substr(0, 18), std::string(12, ' ') + "Player");
    EXPECT_EQ(routed[0].lines[1].substr(0, 10), "October 12");
    EXPECT_EQ(routed[1].kind, "BOX");
    EXPECT_TRUE(routed[1].hasBox);
    EXPECT_EQ(routed[1].lines, (std::vector<std::string>{"Final", "visitor 0", "home 2"}));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(GameLogWindows, TeamLogsFindAPenaltyTotalAboveAByteAndShowTheBox) {
    const auto before = snapshot();
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::HKTeamGameLogs window(session, hooks());
    window.show();
    window.BothTeamsText[reports::kTeamPim]->setText("256");
    window.Command2_Click();
    EXPECT_EQ(window.RowGames(), (std::vector<int>{1, 1}));
    EXPECT_EQ(window.Grid->grid().text(1, 15), "300");
    EXPECT_EQ(window.Grid->grid().text(2, 15), "300");

    // The visitor shut out; the game without a stored box is never listed.
    window.Command3_Click();
    EXPECT_TRUE(window.BothTeamsText[reports::kTeamPim]->text().isEmpty());
    window.TeamList_Click(visitorEntry);
    window.OneTeamText[reports::kTeamMaxGoals]->setText("0");
    window.Command2_Click();
    EXPECT_EQ(window.RowGames(), std::vector<int>{1});

    window.Grid_DblClick(1);
    window.Command4_Click();
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[0].kind, "BOX");
    EXPECT_EQ(routed[1].kind, "GAMELOGS");
    ASSERT_EQ(routed[1].lines.size(), 2u);
    EXPECT_EQ(routed[1].lines[0].substr(0, 16), std::string(12, ' ') + "Team");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
