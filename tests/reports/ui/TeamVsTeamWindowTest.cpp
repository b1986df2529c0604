// The team-versus-team window offscreen on the sample league with three posted games of its own:
// the refusal of one team, the logs with the schedule's stars, the printout and a row's box score
// routed, a game in progress, and every league file but the report file left as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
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
#include "reports/ui/TeamVsTeamWindow.h"
#include "season/BoxScoreFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_vs_team_window_test {

namespace fs = std::filesystem;

namespace {

// One call of the Route hook: the report's kind, whether a stored game came with it, and the
// report file's lines as they stood at that moment.
struct Routed {
    std::string kind;
    bool hasBox = false;
    std::vector<std::string> lines;
};

struct TeamVsTeamWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    core::GameSides sides;
    std::vector<Routed> routed;
    std::vector<int> listed;  // the window's list order
    // Team numbers, which index league.Teams, taken from the first three entries of listed.
    int first = 0, second = 0, third = 0;

    // The league is loaded before the scores are saved and is not loaded again, so the three games
    // are in the folder's files and not in session.league.
    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        core::LoadLeague(session.league, folder, session.program.Era);
        listed = reports::TeamVsTeamListedTeams(session.league.Teams);
        // A fatal failure here ends SetUp before the three lookups could read past the end, and
        // gtest then skips the test body.
        ASSERT_GE(listed.size(), 3u);
        first = listed[0];
        second = listed[1];
        third = listed[2];

        // The sides match the first game below: slot 1 holds the visitor and slot 2 the home team.
        season::StoredGame box;
        box.SideTeam[1] = first;
        box.SideTeam[2] = second;
        box.TextLines = {"Final", "visitor 3", "home 1"};
        season::SaveBoxScoreFile(folder, "BOX1.BOX", box);
        // Arguments run visitor, visitor's goals, home, home goals; an empty file name makes a
        // game without a box score.
        const auto make = [&](int v, int vg, int h, int hg, const char* file) {
            core::GameRecord g{};
            g.raw.assign(core::GameRecord::kLength, 0);
            g.VisitorTeam = static_cast<std::int16_t>(v);
            g.HomeTeam = static_cast<std::int16_t>(h);
            g.VisitorScore = static_cast<std::int16_t>(vg);
            g.HomeScore = static_cast<std::int16_t>(hg);
            g.ScoresMarker = 99;
            g.TeamMarker = 99;
            g.Month = 11;
            g.Day = 3;
            g.Status = "P";
            g.BoxFile = file;
            return g;
        };
        // The first listed team plays in all three games: it wins 3-1, ties 2-2 and loses 0-4. The
        // second and third never meet.
        core::SaveScores(folder, {make(first, 3, second, 1, "BOX1.BOX"), make(second, 2, first, 2, ""),
                                  make(third, 4, first, 0, "")});
    }

    // Both callbacks capture the fixture, so a window must not outlive it. The report file is read
    // inside Route because the next report replaces its contents.
    reports::ui::TeamVsTeamHooks hooks() {
        reports::ui::TeamVsTeamHooks h;
        h.Route.Route = [this](const std::string& kind, const std::optional<reports::StoredBoxGame>& box) {
            routed.push_back({kind, box.has_value(), reports::ReadReportFile(folder)});
        };
        // Hands out the fixture's own object, so what a test puts in sides is what the window
        // reads.
        h.Sides = [this] { return &sides; };
        return h;
    }

    // Maps each file name to its bytes, so comparing two snapshots shows a file added, removed or
    // changed. Subfolders are not entered.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (!e.is_regular_file() || e.path().filename() == reports::kReportFileName) continue;
            std::ifstream in(e.path(), std::ios::binary);
            // The empty braces make the end-of-stream iterator, so the string takes the whole
            // file.
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }

    // Cuts the padding after the stored text, so "AB  " gives "AB"; a field of spaces only ends as
    // an empty string.
    static std::string abbreviation(const core::Session& s, int team) {
        std::string a = s.league.Teams[static_cast<std::size_t>(team)].Abbreviation;
        while (!a.empty() && a.back() == ' ') a.pop_back();
        return a;
    }
};

TEST_F(TeamVsTeamWindowTest, RefusalsThenLogsPrintoutAndBoxScoreWithLeagueFilesUntouched) {
    // Taken after SetUp, so the test's own scores and box score file belong to the baseline.
    const auto before = snapshot();
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::TeamVsTeamWindow window(session, hooks());
    window.show();
    ASSERT_EQ(window.TeamList->count(), static_cast<int>(listed.size()));
    // The row of dashes stands for no required team, which puts listed[n - 1] at index n.
    EXPECT_EQ(window.MustIncludeList->itemText(0), QString(99, '-'));

    window.TeamList->item(0)->setSelected(true);
    window.onRefreshClicked();
    // The first and third teams did meet, so it is the required second team alone that leaves no
    // game.
    window.TeamList->item(2)->setSelected(true);
    window.MustIncludeList->setCurrentIndex(2);  // the second team, not selected: no game
    window.onRefreshClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, reports::kTooFewTeamsText);
    EXPECT_EQ(dialogs.shown[0].title, reports::kTooFewTeamsTitle);
    EXPECT_EQ(dialogs.shown[1].text, reports::kNoMatchesText);
    EXPECT_EQ(dialogs.shown[1].title, reports::kNoMatchesTitle);

    window.MustIncludeList->setCurrentIndex(0);
    window.onSelectAllClicked();
    window.onRefreshClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // A reference, not a copy: the row check after the printout reads the grid as it is then.
    const platform::Grid& g = window.Grid->grid();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(1, 0), "November 3");
    const std::string a = abbreviation(session, first), b = abbreviation(session, second);
    // The series so far, with this row's visitor named first: after the 3-1 win and the 2-2 tie
    // the first team has one win, the second none, and one game is tied.
    EXPECT_EQ(g.text(2, 7), b + " 0 " + a + " 1  T-1");
    // The heading row has no entry here, so grid row 1 goes with index 0.
    EXPECT_EQ(window.RowBoxFiles(), (std::vector<std::string>{"BOX1.BOX", "", ""}));
    // first-second each way, first-third each way.
    EXPECT_EQ(window.SumGrid->grid().rows(), 5);

    window.onViewPrintClicked();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].kind, "TEAM-VERSUS-GAME-LOGS");
    // Ten lines: as many as the sum grid's five rows and the log grid's four, plus one.
    ASSERT_EQ(routed[0].lines.size(), 1u + 4 + 1 + 1 + 3);
    EXPECT_EQ(routed[0].lines[0].substr(0, 9), "Team Wins");
    // Back from the viewer the lists are rebuilt: the selections are gone, the grids stay.
    EXPECT_TRUE(window.TeamList->selectedItems().isEmpty());
    EXPECT_EQ(g.rows(), 4);

    window.onGridDoubleClicked(0);  // the header row
    window.onGridDoubleClicked(2);  // a game without a box file
    EXPECT_EQ(routed.size(), 1u);
    window.onGridDoubleClicked(1);
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[1].kind, "BOX");
    EXPECT_TRUE(routed[1].hasBox);
    // Just the box score's three lines: the ten of the printout are gone from the report file.
    EXPECT_EQ(routed[1].lines, (std::vector<std::string>{"Final", "visitor 3", "home 1"}));

    window.onCloseClicked();
    // Closing empties both grids down to the heading row.
    EXPECT_EQ(window.Grid->grid().rows(), 1);
    EXPECT_EQ(window.SumGrid->grid().rows(), 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TeamVsTeamWindowTest, AGameInProgressPreselectsItsTeamsAndRefusesBoxScores) {
    platform::qt::ScopedScriptedDialogs dialogs;
    // The sides are filled in before the window exists, since showing it already refreshes with
    // them.
    sides.GameInProgress = true;
    sides.SideTeam[1] = static_cast<std::int16_t>(third);
    sides.SideTeam[2] = static_cast<std::int16_t>(first);
    reports::ui::TeamVsTeamWindow window(session, hooks());
    window.show();  // refreshes at once
    // The heading and the one game between these two teams, the third's 4-0 win.
    ASSERT_EQ(window.Grid->grid().rows(), 2);
    EXPECT_EQ(window.TeamList->selectedItems().size(), 2);
    window.onGridDoubleClicked(1);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(routed.empty());
}

}  // namespace

}  // namespace team_vs_team_window_test
