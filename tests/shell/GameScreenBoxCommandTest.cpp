// The game window's "Box" in the middle of a league game: the box score of the game so far, read
// back from the window's scratch stored game, shown as a box score report; the game then plays
// on as it would have without the press, and posts the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "season/BoxScoreFile.h"
#include "season/GameInProgress.h"
#include "season/GameTextReports.h"
#include "shell/ui/GameEndViews.h"
#include "tests/shell/GameScreenFixture.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/MarkupNames.h"

namespace {

using namespace gamescreen_test;
namespace markup = pelvane::test::markup;

// What a game played to its end left: its play-by-play and the league folder's files.
struct PlayedGame {
    std::vector<std::string> pbp;
    std::map<std::string, std::string> files;
    // The game as it stood when "Box" was pressed.
    bool pressed = false;
    int visitorGoals = 0, homeGoals = 0, period = 0, secondsLeft = 0;
    core::PerSide<int> shots{}, penaltyMinutes{};
};

// The four-team fixture league, team 1 and its first players under markup names; the user coaches
// the visitor of the first game of team 1. With `pressBox`, "Box" is pressed once the game has
// a goal or has reached the second period.
PlayedGame playLeagueGame(bool pressBox, shell::ScopedRecordedReportViewer& reports) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp, program;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    const pelvane::test::FixtureLeague fx =
        pelvane::test::WriteFixtureLeague(tmp.path() / "League", 4, 22, options);
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;
    session.program.Era = pelvane::test::FixtureEraTable();
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    session.dice = core::Dice(20250107);
    session.program.Folders.ProgramFolder = program.path();
    session.program.Folders.SoundsFolder = program.path();
    core::SetupRecord& setup = session.program.Settings.SetupData;
    setup.BoxScoreOutput = 0;
    setup.AutoDisplayBoxAfterGame = 0;
    auto& schedule = session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].VisitorTeam != 1) ++index;
    EXPECT_LT(index, schedule.size());
    if (index == schedule.size()) return {};
    schedule[index].CoachFlags = {"H", "C"};

    PlayedGame played;
    shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        game.modalHook = [](QDialog&) {};
        coachUntil(w, game, [&] {
            return g.score.SideScores[1] + g.score.SideScores[2] > 0 || g.clock.CurrentPeriod > 1;
        });
        EXPECT_FALSE(game.gameOver());
        if (pressBox) {
            played.visitorGoals = g.score.SideScores[1];
            played.homeGoals = g.score.SideScores[2];
            played.period = g.clock.CurrentPeriod;
            played.secondsLeft = g.clock.PeriodSecondsLeft;
            for (int side = 1; side <= 2; ++side) {
                const auto i = static_cast<std::size_t>(side);
                for (const int n : g.marks.ShotsByPeriod[i]) played.shots[i] += n;
                played.penaltyMinutes[i] = g.box.TeamPenaltyMinutes[i];
            }
            // Under the zoom's "Continue" the press waits.
            w.ShowContinueCommand();
            w.BoxCommand->click();
            EXPECT_TRUE(reports.shown.empty());
            w.PauseCommand->hide();
            w.BoxCommand->click();
            played.pressed = true;
        }
        coachToTheEnd(w, game);
        played.pbp = season::GamePbpLinesOf(g);
    };
    shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1);
    // The report file and the scratch copy are the press's own; everything posted is compared.
    played.files = pelvane::test::FolderFileBytes(session.league.LeagueFolder);
    if (pressBox) {
        EXPECT_EQ(played.files.count(season::kGameScreenBoxFile), 1u);
        const auto scratch =
            season::LoadBoxScoreFile(session.league.LeagueFolder, season::kGameScreenBoxFile);
        EXPECT_TRUE(scratch.has_value());
        if (scratch) {
            // The scratch copy is the game as it stood at the press.
            EXPECT_EQ(scratch->SideScores[1], played.visitorGoals);
            EXPECT_EQ(scratch->SideScores[2], played.homeGoals);
            EXPECT_EQ(scratch->CurrentPeriod, played.period);
            EXPECT_EQ(scratch->PeriodSecondsLeft, played.secondsLeft);
            if (!reports.shown.empty()) {
                EXPECT_EQ(reports.shown[0].lines, scratch->TextLines);
            }
        }
    }
    played.files.erase(season::kGameScreenBoxFile);
    played.files.erase("PVN.txt");
    return played;
}

TEST(GameScreenBox, TheBoxCommandShowsTheGameSoFarAndTheGamePlaysOnUnchanged) {
    shell::ScopedRecordedReportViewer pressedReports;
    const PlayedGame pressed = playLeagueGame(true, pressedReports);
    ASSERT_TRUE(pressed.pressed);
    ASSERT_EQ(pressedReports.shown.size(), 1u);
    const auto& box = pressedReports.shown[0];
    EXPECT_EQ(box.kind, "BOX");
    ASSERT_TRUE(box.boxGame.has_value());
    ASSERT_NE(box.boxGame->Game, nullptr);
    // The figures of the game at the press: the goals under the line score's "F", the shots and
    // penalty minutes of the totals, one scoring line a goal.
    const std::vector<std::string>& lines = box.lines;
    const auto words = [](const std::string& line) {
        std::vector<std::string> out;
        std::istringstream in(line);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    const auto row = [&](const std::string& head) {
        for (const std::string& line : lines)
            if (line.rfind(head + " ", 0) == 0) return words(line);
        return std::vector<std::string>{};
    };
    std::size_t finalColumn = lines.size();
    for (std::size_t n = 0; n < lines.size() && finalColumn == lines.size(); ++n)
        if (!words(lines[n]).empty() && words(lines[n]).back() == "F") finalColumn = n;
    ASSERT_LT(finalColumn + 2, lines.size());
    EXPECT_EQ(words(lines[finalColumn + 1]).back(), std::to_string(pressed.visitorGoals));
    EXPECT_EQ(words(lines[finalColumn + 2]).back(), std::to_string(pressed.homeGoals));
    // The visitor is team 1: its city, accents and all, as far as the column holds it.
    EXPECT_NE(lines[finalColumn + 1].find(markup::kCity.substr(0, 12)), std::string::npos);
    EXPECT_EQ(row("SOG"), (std::vector<std::string>{"SOG", std::to_string(pressed.shots[1]),
                                                    std::to_string(pressed.shots[2])}));
    EXPECT_EQ(row("PIM"), (std::vector<std::string>{"PIM", std::to_string(pressed.penaltyMinutes[1]),
                                                    std::to_string(pressed.penaltyMinutes[2])}));
    const auto summary = std::find(lines.begin(), lines.end(), "Scoring Summary");
    ASSERT_NE(summary, lines.end());
    const auto goalsEnd = std::find(summary, lines.end(), "");
    EXPECT_EQ(goalsEnd - summary - 2, pressed.visitorGoals + pressed.homeGoals);
    // Team 1's players with the markup names, each as far as the name column holds it.
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_NE(text.find(markup::kLast1.substr(0, 12)), std::string::npos) << text;
    EXPECT_NE(text.find(markup::kLast2), std::string::npos) << text;

    shell::ScopedRecordedReportViewer plainReports;
    const PlayedGame plain = playLeagueGame(false, plainReports);
    EXPECT_TRUE(plainReports.shown.empty());
    EXPECT_EQ(pressed.pbp, plain.pbp);
    ASSERT_EQ(pressed.files.size(), plain.files.size());
    for (const auto& [name, bytes] : plain.files) {
        const auto other = pressed.files.find(name);
        ASSERT_NE(other, pressed.files.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name;
    }
}

}  // namespace
