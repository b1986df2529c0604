// The standings-by-date window offscreen on the sample league with three played games of its own:
// a date's standings and a month's results routed with their title line, an impossible date
// refused, Cancel clearing the title, and the teams and league files left as they were.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "reports/ReportFile.h"
#include "reports/ui/GameLogGrid.h"
#include "reports/ui/StandingsByDateWindow.h"
#include "season/Autoplay.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Routed {
    std::string kind;
    std::vector<std::string> lines;
};

struct StandingsByDateWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<Routed> routed;
    std::vector<std::string> titles;
    // Each paint of the opening screen: the reports shown before it and the visitor's record.
    struct Painted {
        std::size_t afterReports;
        int wins, losses;
        bool operator==(const Painted&) const = default;
    };
    std::vector<Painted> painted;
    int visitor = 0, home = 0;
    std::string visitorCity;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        core::LoadLeague(session.league, folder, session.program.Era);
        const auto list = reports::ui::GameLogTeams(session.league.Teams);
        ASSERT_GE(list.teams.size(), 3u);
        visitor = list.teams[1];
        home = list.teams[2];
        visitorCity = session.league.Teams[static_cast<std::size_t>(visitor)].City;

        // The visitor wins on October 12, loses on October 20 and wins in May.
        const int dates[][2] = {{10, 12}, {10, 20}, {5, 2}};
        const int scores[][2] = {{3, 1}, {0, 4}, {6, 5}};
        std::vector<core::GameRecord> games(3);
        for (std::size_t i = 0; i < games.size(); ++i) {
            core::GameRecord& g = games[i];
            g.raw.assign(core::GameRecord::kLength, 0);
            g.VisitorTeam = static_cast<std::int16_t>(visitor);
            g.HomeTeam = static_cast<std::int16_t>(home);
            g.ScoresMarker = 99;
            g.TeamMarker = 99;
            g.Month = static_cast<std::uint8_t>(dates[i][0]);
            g.Day = static_cast<std::uint8_t>(dates[i][1]);
            g.VisitorScore = static_cast<std::int16_t>(scores[i][0]);
            g.HomeScore = static_cast<std::int16_t>(scores[i][1]);
            g.Status = "P";
        }
        core::SaveScores(folder, games);
    }

    reports::ui::StandingsByDateHooks hooks() {
        reports::ui::StandingsByDateHooks h;
        h.SetDateText = [this](const std::string& text) { titles.push_back(text); };
        h.Route = [this](const std::string& kind) {
            routed.push_back({kind, reports::ReadReportFile(folder)});
        };
        h.PaintNews = [this](const core::TeamTable& teams) {
            const core::TeamRecord& t = teams[static_cast<std::size_t>(visitor)];
            painted.push_back({routed.size(), t.ReplayWins, t.ReplayLosses});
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

    // The visitor's row of a printout: its games and wins, the first two numbers after the name.
    std::pair<int, int> visitorGamesAndWins(const std::vector<std::string>& lines) const {
        for (const std::string& l : lines) {
            if (l.rfind(visitorCity.substr(0, 13), 0) != 0) continue;
            int games = -1, wins = -1;
            std::sscanf(l.substr(13).c_str(), "%d %d", &games, &wins);
            return {games, wins};
        }
        return {-1, -1};
    }

    static bool holds(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(StandingsByDateWindowTest, ADateAndAMonthAreShownWithTheirResultsAndNothingIsKept) {
    const auto before = snapshot();
    const core::TeamTable teamsBefore = session.league.Teams;
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::StandingsByDateWindow window(session, hooks());
    window.show();
    ASSERT_EQ(window.MonthList->count(), 12);
    EXPECT_EQ(window.MonthList->item(0)->text(), "September");

    // October 15: the first game only.
    window.MonthView_DateDblClick(10, 15);
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].kind, "STANDINGS");
    EXPECT_TRUE(holds(routed[0].lines, "October 15 Standings"));
    EXPECT_EQ(visitorGamesAndWins(routed[0].lines), std::make_pair(1, 1));
    EXPECT_EQ(titles.back(), "October 15");

    // June 1: the whole season so far, May's game included.
    window.MonthView_DateDblClick(6, 1);
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(visitorGamesAndWins(routed[1].lines), std::make_pair(3, 2));
    // The opening screen is painted after each report with the results of its choice.
    EXPECT_EQ(painted, (std::vector<Painted>{{1, 1, 0}, {2, 2, 1}}));

    // The month list's "May" (row 8): that month's game only, and no title line of its own.
    window.onMonthListDoubleClicked(8);
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(titles.back(), "May");
    EXPECT_EQ(visitorGamesAndWins(routed[2].lines), std::make_pair(1, 1));
    for (const std::string& l : routed[2].lines) EXPECT_EQ(l.find("May"), std::string::npos) << l;
    EXPECT_TRUE(dialogs.shown.empty());

    window.onCancelClicked();
    EXPECT_EQ(titles.back(), "");
    EXPECT_FALSE(window.isVisible());

    for (std::size_t t = 0; t < teamsBefore.size(); ++t) {
        EXPECT_EQ(session.league.Teams[t].ReplayWins, teamsBefore[t].ReplayWins) << "team " << t;
        EXPECT_EQ(session.league.Teams[t].LastGameResults, teamsBefore[t].LastGameResults) << "team " << t;
    }
    EXPECT_EQ(snapshot(), before);
}

// The calendar opens on the league's date, whatever the computer's says: the latest played game
// (May 2 comes after October 20 in the season), or the first game to play when none is played;
// a date the user picked is kept when the window is shown again.
TEST_F(StandingsByDateWindowTest, TheCalendarOpensOnTheLeaguesDate) {
    session.league.PlayedGames = core::LoadScores(folder);
    ASSERT_EQ(session.league.PlayedGames.size(), 3u);
    const int year = session.league.Teams[static_cast<std::size_t>(visitor)].SeasonYear;
    {
        reports::ui::StandingsByDateWindow window(session, hooks());
        window.show();
        EXPECT_EQ(window.MonthView->selectedDate(), QDate(year, 5, 2));
        EXPECT_EQ(window.MonthView->monthShown(), 5);
        EXPECT_EQ(window.MonthView->yearShown(), year);
        window.MonthView->setSelectedDate(QDate(year, 12, 1));
        window.hide();
        window.show();
        EXPECT_EQ(window.MonthView->selectedDate(), QDate(year, 12, 1));
        EXPECT_EQ(window.MonthView->monthShown(), 12);
    }
    session.league.PlayedGames.clear();
    const season::BoardDate open = season::FirstOpenDate(session.league.ScheduleGames);
    ASSERT_GE(open.month, 1);
    reports::ui::StandingsByDateWindow window(session, hooks());
    window.show();
    EXPECT_EQ(window.MonthView->selectedDate(), QDate(year, open.month, open.day));
}

TEST_F(StandingsByDateWindowTest, ADateOutsideTheCalendarIsRefused) {
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::StandingsByDateWindow window(session, hooks());
    window.show();
    for (const auto& [month, day] : {std::pair{13, 1}, std::pair{0, 5}, std::pair{4, 0}, std::pair{4, 32}})
        window.MonthView_DateDblClick(month, day);
    ASSERT_EQ(dialogs.shown.size(), 4u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.text, "Please select a date to view!");
        EXPECT_EQ(shown.title, "Please select a date to view!");
    }
    EXPECT_TRUE(routed.empty());
}

}  // namespace
