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
#include "reports/ui/LeadersByDateWindow.h"
#include "reports/ui/PlayerGameLogSearchWindow.h"
#include "reports/ui/TeamGameLogSearchWindow.h"
#include "season/BoxScoreFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Drives the player log, team log and leaders-by-date windows on a league copied into a temporary
// folder, calling their handlers directly instead of sending mouse events. SetUp stores one box
// score and two game records before a window opens. The windows get the session and a Route hook;
// at each call the hook reads the report file back and appends it to routed, so a test can check
// what was printed and in which order. Tests then read grid cells, RowGames() and the recorded
// dialogs, and compare snapshots of the folder taken before and after.
struct Routed {
    std::string kind;
    bool hasBox = false;
    std::vector<std::string> lines;
};

// The Qt application is declared first, so it is built before every other member and destroyed
// after them. Windows are locals of the test bodies and are therefore gone before any member is.
struct GameLogWindows : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<Routed> routed;
    // Team numbers, where 0 stands for none found.
    int visitor = 0, home = 0;   // the first two active teams by city
    int visitorEntry = 0;        // their team list entries
    // Indices into session.league.Players. The search starts at 1, so 0 can mean not found and the
    // asserts in SetUp can rely on it.
    int goalie = 0, skater = 0;  // a home player and a visitor player

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        core::LoadLeague(session.league, folder, session.program.Era);
        // Entry 0 is the one for all teams, so two real teams need a list of at least three
        // entries.
        const auto list = reports::ui::GameLogTeams(session.league.Teams);
        ASSERT_GE(list.teams.size(), 3u);
        visitor = list.teams[1];
        home = list.teams[2];
        // A position in the team list, not a team number: handlers take this value, while
        // TeamFilter() gives back the number held in visitor.
        visitorEntry = 1;
        const core::LeaguePlayers& players = session.league.Players;
        for (std::size_t p = 1; p < players.size(); ++p) {
            // PlaysGoal is not looked at here, the first player of the home team is taken. The
            // leaders-by-date test needs real goalies and searches for its own.
            if (!goalie && players[p].TeamNumber == home) goalie = static_cast<int>(p);
            if (!skater && players[p].TeamNumber == visitor) skater = static_cast<int>(p);
        }
        ASSERT_NE(goalie, 0);
        ASSERT_NE(skater, 0);

        // Game 1: a shutout with 300 penalty minutes; game 2: the same teams, 5-4, no box file.
        season::StoredGame box;
        // Side 1 is the visitor and side 2 the home team in every array of the box, and player
        // slots are filled from 1.
        box.SideTeam[1] = visitor;
        box.SideTeam[2] = home;
        box.PlayerNumbers[1][1] = skater;
        box.GameStats[1][1].ShotsOnGoal = 4;
        // Ice time is kept in seconds: 1200 / 60 gives the "20" the log shows under "Toi".
        box.TimeOnIce[1][1] = 1200;
        box.PlayerNumbers[2][1] = goalie;
        box.GameStats[2][1].Saves = 31;
        box.TimeOnIce[2][1] = 3600;
        box.TextLines = {"Final", "visitor 0", "home 2"};
        // The name must be the one games[0].BoxFile carries below, as that is what ties the game
        // record to its stored box.
        season::SaveBoxScoreFile(folder, "BOX1.BOX", box);
        std::vector<core::GameRecord> games(2);
        for (auto& g : games) {
            // These records do not come from a file, so each starts from a zeroed buffer of the
            // full record length before its fields are set.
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
        // 150 + 150 = 300 minutes for the two teams, more than the 255 one byte can hold. The team
        // log test depends on this total.
        games[0].PimTotal = {150, 150};
        games[1].BoxFile = "";
        games[1].VisitorScore = 5;
        games[1].HomeScore = 4;
        // The league was loaded before this write and the session is not touched by it, so the
        // windows can find these two games only in the folder.
        core::SaveScores(folder, games);
    }

    reports::ui::GameLogsHooks hooks() {
        reports::ui::GameLogsHooks h;
        // The report file is read during the call because the next report replaces it; afterwards
        // only the last one would be left to check.
        h.Route = [this](const std::string& kind, const std::optional<reports::StoredBoxGame>& box) {
            routed.push_back({kind, box.has_value(), reports::ReadReportFile(folder)});
        };
        return h;
    }

    // Maps file name to contents for the regular files directly in the folder. The report file is
    // left out because the windows are meant to write it.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (!e.is_regular_file() || e.path().filename() == reports::kReportFileName) continue;
            // Binary mode, so that a changed line ending also counts as a difference.
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(GameLogWindows, NothingLimitingTheSearchIsRefused) {
    // Has to exist before the first refresh: it records each message in shown, where the test
    // reads it.
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::PlayerGameLogSearchWindow players(session, hooks());
    players.show();
    // Text that is no number does not count as a minimum, and below a negative number does not
    // either. Each window therefore refuses once, which makes two messages.
    players.MinimumText[reports::kLogGoals]->setText("abc");
    players.onRefreshClicked();
    reports::ui::TeamGameLogSearchWindow teams(session, hooks());
    teams.show();
    teams.OneTeamText[reports::kTeamGoals]->setText("-2");
    teams.onRefreshClicked();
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
    reports::ui::PlayerGameLogSearchWindow window(session, hooks());
    window.show();
    EXPECT_EQ(window.TeamList->currentIndex(), 0);
    EXPECT_FALSE(window.PlayerList->isEnabled());

    window.TeamList->setCurrentIndex(visitorEntry);
    // After this call TeamFilter() holds the team's number and the player list is filled and
    // enabled.
    window.onTeamListClicked(visitorEntry);
    EXPECT_EQ(window.TeamFilter(), visitor);
    EXPECT_TRUE(window.PlayerList->isEnabled());
    // More than one entry, because "All Players" alone would already make one.
    EXPECT_GT(window.PlayerList->count(), 1);
    window.onRefreshClicked();
    // RowGames() holds the 1-based game number behind each row. One row from game 1 is the
    // skater's line; game 2 has no stored box and adds none.
    ASSERT_EQ(window.RowGames(), std::vector<int>{1});
    // Held by reference, so the checks after later refreshes see the new rows.
    const platform::Grid& grid = window.Grid->grid();
    EXPECT_EQ(grid.text(0, 4), "Toi");
    EXPECT_EQ(grid.text(1, 0), "October 12");
    EXPECT_EQ(grid.text(1, 3), "A");
    EXPECT_EQ(grid.text(1, 4), "20");
    EXPECT_EQ(grid.text(1, 8), "4");

    // "Maximum GA" "0" over all teams: the goalie who made saves and allowed nothing.
    window.onTeamListClicked(0);
    window.MaxGAList->setCurrentIndex(1);
    window.onRefreshClicked();
    // No goals against are set for the skater either, yet only the home player's row comes back:
    // having allowed nothing is not enough to be listed.
    ASSERT_EQ(window.RowGames(), std::vector<int>{1});
    EXPECT_EQ(grid.text(1, 3), "H");
    EXPECT_EQ(grid.text(1, 16), "31");

    // Back from the printout the window is active again: "All Teams", "All Players".
    window.onTeamListClicked(visitorEntry);
    window.onViewPrintClicked();
    EXPECT_EQ(window.TeamFilter(), 0);
    EXPECT_EQ(window.TeamList->currentIndex(), 0);
    EXPECT_FALSE(window.PlayerList->isEnabled());
    // The reset of the filter leaves the listed rows in place, so row 1 still leads to game 1 and
    // its box.
    window.onGridDoubleClicked(1);
    window.onGridDoubleClicked(2);  // past the rows: nothing
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[0].kind, "GAMELOGS");
    // One heading line and one row, the visitor's line that was listed when the printout was asked
    // for.
    ASSERT_EQ(routed[0].lines.size(), 2u);
    // Twelve blanks stand over the date column, so the first heading begins at offset 12.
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
    reports::ui::TeamGameLogSearchWindow window(session, hooks());
    window.show();
    // 256 is just past a byte's range. A total cut to one byte would be 300 - 256 = 44 and would
    // miss this minimum.
    window.BothTeamsText[reports::kTeamPim]->setText("256");
    window.onRefreshClicked();
    // A game gives one row for each of its teams, so game 1 appears twice, and the limit on both
    // teams together fits both rows.
    EXPECT_EQ(window.RowGames(), (std::vector<int>{1, 1}));
    EXPECT_EQ(window.Grid->grid().text(1, 15), "300");
    EXPECT_EQ(window.Grid->grid().text(2, 15), "300");

    // The visitor shut out; the game without a stored box is never listed.
    window.onClearFilterClicked();
    EXPECT_TRUE(window.BothTeamsText[reports::kTeamPim]->text().isEmpty());
    window.onTeamListClicked(visitorEntry);
    // With a team chosen this limits that team's own goals: the visitor's 0 in game 1 fits.
    window.OneTeamText[reports::kTeamMaxGoals]->setText("0");
    window.onRefreshClicked();
    EXPECT_EQ(window.RowGames(), std::vector<int>{1});

    window.onGridDoubleClicked(1);
    EXPECT_EQ(window.TeamFilter(), 0);  // back from the box score: "All Teams" again
    // Only the filter went back, the row found for the visitor stays, and the printout below still
    // has a heading and that one row.
    EXPECT_EQ(window.RowGames(), std::vector<int>{1});
    window.onViewPrintClicked();
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[0].kind, "BOX");
    EXPECT_EQ(routed[1].kind, "GAMELOGS");
    ASSERT_EQ(routed[1].lines.size(), 2u);
    EXPECT_EQ(routed[1].lines[0].substr(0, 16), std::string(12, ' ') + "Team");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

TEST_F(GameLogWindows, LeadersByDateTotalTheRangeSortGoaliesBothWaysAndChangeNoPlayer) {
    // Both sides' goalies in the stored game: the visitor's beaten twice, the home's unbeaten.
    const core::LeaguePlayers& players = session.league.Players;
    int visitorGoalie = 0, homeGoalie = 0;
    for (std::size_t p = 1; p < players.size(); ++p) {
        // Skaters and goalies go to separate grids, so this test needs players who really are
        // goalies.
        if (players[p].PlaysGoal != 1) continue;
        if (!visitorGoalie && players[p].TeamNumber == visitor) visitorGoalie = static_cast<int>(p);
        if (!homeGoalie && players[p].TeamNumber == home) homeGoalie = static_cast<int>(p);
    }
    ASSERT_NE(visitorGoalie, 0);
    ASSERT_NE(homeGoalie, 0);
    // The box is read back so that its teams and text lines stay as stored; only player slots are
    // replaced.
    const std::optional<season::StoredGame> stored = season::LoadBoxScoreFile(folder, "BOX1.BOX");
    ASSERT_TRUE(stored.has_value());
    season::StoredGame box = *stored;
    // Clears the slot's statistics before filling it, so nothing SetUp put there, such as the 31
    // saves in side 2's slot 1, is carried over to the new line.
    const auto line = [&](int side, int slot, int player, int shots, int ga, int saves) {
        box.PlayerNumbers[side][slot] = player;
        box.GameStats[side][slot] = {};
        box.GameStats[side][slot].GamesPlayed = 1;
        box.GameStats[side][slot].ShotsOnGoal = static_cast<std::int16_t>(shots);
        box.GameStats[side][slot].GoalsAgainst = static_cast<std::int16_t>(ga);
        box.GameStats[side][slot].Saves = static_cast<std::int16_t>(saves);
        box.TimeOnIce[side][slot] = 3600;
    };
    line(1, 1, skater, 4, 0, 0);
    // 20 saves and 2 goals against make 20 / 22 = .909; the home goalie's 31 of 31 make 1.000.
    line(1, 2, visitorGoalie, 0, 2, 20);
    line(2, 1, homeGoalie, 0, 0, 31);
    season::SaveBoxScoreFile(folder, "BOX1.BOX", box);
    // Taken after the box is rewritten, or the test's own write would show up as a change.
    const auto before = snapshot();
    // A copy, not a reference, since the session's table is compared with it at the end.
    const core::LeaguePlayers playersBefore = session.league.Players;

    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::LeadersByDateWindow window(session, hooks());
    window.show();
    EXPECT_EQ(window.LeagueList->itemText(0), "All Teams");
    EXPECT_EQ(window.LastMonthList->currentText(), "August");
    EXPECT_EQ(window.LastDayList->currentText(), "31");

    // October 13 to October 12 is refused and changes nothing.
    window.FirstMonthList->setCurrentIndex(1);
    // The day lists count from 0: index 12 is the 13th and index 11 the 12th.
    window.FirstDayList->setCurrentIndex(12);
    window.LastMonthList->setCurrentIndex(1);
    window.LastDayList->setCurrentIndex(11);
    window.onRefreshClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, reports::kLeadersRangeText);
    // The heading row alone, as the refused search filled nothing.
    EXPECT_EQ(window.GoalieGrid->grid().rows(), 1);

    // October 12 alone.
    window.FirstDayList->setCurrentIndex(11);
    // First and last day are now the same, and the game of that day is found: both ends belong to
    // the range.
    window.onRefreshClicked();
    const platform::Grid& skaters = window.SkaterGrid->grid();
    const platform::Grid& goalies = window.GoalieGrid->grid();
    ASSERT_EQ(skaters.rows(), 2);
    EXPECT_EQ(skaters.text(1, 8), "4");
    EXPECT_EQ(skaters.text(1, 9), "0.0");
    ASSERT_EQ(goalies.rows(), 3);
    EXPECT_EQ(goalies.text(1, 6), ".909");  // save percentage ascending at first
    EXPECT_EQ(goalies.text(2, 6), "1.000");
    // Heading clicks on the goalies: descending first after a refresh, then ascending.
    window.onGoalieGridClicked(0, 5);
    EXPECT_EQ(goalies.text(1, 5), "31");
    window.onGoalieGridClicked(0, 5);
    EXPECT_EQ(goalies.text(1, 5), "20");
    window.onGoalieGridClicked(5, 5);  // a data row below the first sorts nothing
    EXPECT_EQ(goalies.text(1, 5), "20");

    window.ViewMaxList->setCurrentIndex(1);  // "10"
    window.onViewPrintDiskClicked();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].kind, "DATABASE");
    ASSERT_EQ(routed[0].lines.size(), 8u);
    EXPECT_EQ(routed[0].lines[0], "Leaders from October 12 to October 12");
    EXPECT_EQ(routed[0].lines[6].substr(0, goalies.text(1, 0).size()), goalies.text(1, 0));

    // A team chosen: only its players.
    window.LeagueList->setCurrentIndex(visitorEntry);
    window.onRefreshClicked();
    ASSERT_EQ(window.GoalieGrid->grid().rows(), 2);
    EXPECT_EQ(window.GoalieGrid->grid().text(1, 5), "20");
    // Back from the report the team list is at "All Teams" again; the headings are white.
    window.onViewPrintDiskClicked();
    EXPECT_EQ(window.LeagueList->currentIndex(), 0);
    // Heading and one goalie: the list is back at its first entry, but the grid still shows the
    // chosen team's result.
    EXPECT_EQ(window.GoalieGrid->grid().rows(), 2);
    EXPECT_EQ(window.SkaterGrid->grid().foreColorFixed, platform::colours::White);

    // Still the one refusal from the reversed range; nothing later raised a message.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(session.league.Players.size(), playersBefore.size());
    // Compares the stored record itself: totals for a range must not end up in the player's own
    // statistics.
    EXPECT_EQ(session.league.Players[static_cast<std::size_t>(skater)].raw,
              playersBefore[static_cast<std::size_t>(skater)].raw);
}

}  // namespace
