// The game window's options over a running game: the switches saved as preferences, the set-up
// window's coach choice taken up, and the options windows opened over the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamescreen/GameScreenModel.h"
#include "platform/qt/QtColour.h"
#include "tests/shell/GameScreenFixture.h"

namespace {

using namespace gamescreen_test;

// The schedule's first unplayed game, made one the user coaches for the visitor: its schedule
// number (1-based), 0 when every game is played.
int visitorCoachedNextGame(core::League& league) {
    auto& schedule = league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    if (index == schedule.size()) return 0;
    schedule[index].CoachFlags = {"H", "C"};
    return static_cast<int>(index) + 1;
}

// The game window's Options switches are preferences: "Narrator" and "Shot Video" toggle and are
// saved to the program folder's setup; the replay entry with nothing recorded only beeps.
TEST(GameScreenStart, TheOptionsSwitchesToggleAndSaveTheirPreferences) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    auto& setup = s.session.program.Settings.SetupData;
    setup.NarratorOn = 0;
    setup.ShowShotVideo = 1;
    const int game = visitorCoachedNextGame(s.session.league);
    ASSERT_GT(game, 0);

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    std::uint8_t narrator = 9, video = 9;
    bool saved = false;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        // The user's roster before the first play is closed at once.
        game.modalHook = [](QDialog&) {};
        game.runUntilHumanTurn();
        w.OptionMenu[3]->trigger();
        w.OptionMenu[1]->trigger();
        w.OptionMenu[9]->trigger();
        narrator = setup.NarratorOn;
        video = setup.ShowShotVideo;
        saved = !fs::is_empty(program.path());
        EXPECT_TRUE(w.OptionMenu[3]->isChecked());
        EXPECT_FALSE(w.OptionMenu[1]->isChecked());
        // The rink turns upright and back, the preference saved each time.
        const int orientation = w.IcePicture->model().settings.RinkOrientation;
        w.OptionMenu[0]->trigger();
        EXPECT_EQ(setup.ScreenLayout, 1);
        EXPECT_EQ(w.IcePicture->model().settings.RinkOrientation, 1 - orientation);
        EXPECT_EQ(w.OptionMenu[0]->text(), "Switch To Horizontal Rink");
        w.OptionMenu[0]->trigger();
        EXPECT_EQ(setup.ScreenLayout, 0);
        EXPECT_EQ(w.IcePicture->model().settings.RinkOrientation, orientation);
        EXPECT_EQ(w.OptionMenu[0]->text(), "Switch To Vertical Rink");
    };
    shell::PlayScheduledGame(dialogs.context(), game);
    EXPECT_EQ(narrator, 1);
    EXPECT_EQ(video, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(shown.beeps, 1);
}

// Answers the game set-up window the game window's Options ▸ Setup opens next: `side` coached
// by the computer or by the user, then "&Ok".
void answerSetUpWith(int side, bool computer) {
    QTimer::singleShot(0, [side, computer] {
        auto* form = qobject_cast<settings::ui::PreferencesWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        const auto s = static_cast<std::size_t>(side);
        (computer ? form->ComputerOption[s] : form->HumanOption[s])->click();
        form->get<QPushButton>("SaveGameSetupCommand")->click();
    });
}

// The coach chosen in the set-up window during a game is taken up at once: the user's side
// handed to the computer is played on from the decision the user was offered, taken back it
// waits for the user again, and handed over once more the game runs to its end with no turn
// of the user's.
TEST(GameScreenStart, TheSetUpWindowsCoachChoiceIsTakenUpByTheRunningGame) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    s.session.program.Settings.SetupData.BoxScoreOutput = 0;
    const int game = visitorCoachedNextGame(s.session.league);
    ASSERT_GT(game, 0);

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    bool drove = false;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        game.modalHook = [](QDialog&) {};
        // Resting for the user, or over: the loop asks for no further tick.
        const auto rested = [&] { return game.gameOver() || game.nextTickMs() < 0; };
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 1);
        answerSetUpWith(1, true);
        w.OptionMenu[8]->trigger();
        EXPECT_EQ(g.Sides.SideControl[1], "C");
        EXPECT_GE(game.nextTickMs(), 0) << "the handed-over decision is left waiting";

        // Played on by the computer into the 2nd period, then taken back: the user is asked again.
        for (int ticks = 0; g.clock.CurrentPeriod < 2 && !game.gameOver(); ++ticks) {
            ASSERT_LT(ticks, 20000);
            ASSERT_EQ(game.nextTickMs() < 0, false) << "the loop rested for nobody";
            game.tick();
        }
        ASSERT_FALSE(game.gameOver());
        answerSetUpWith(1, false);
        w.OptionMenu[8]->trigger();
        ASSERT_TRUE(QTest::qWaitFor(rested, 60000));
        ASSERT_FALSE(game.gameOver());
        EXPECT_EQ(game.lastStep(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.Sides.SideControl[1], "H");
        EXPECT_EQ(g.flow.PuckSide, 1);

        answerSetUpWith(1, true);
        w.OptionMenu[8]->trigger();
        ASSERT_TRUE(QTest::qWaitFor(rested, 120000));
        EXPECT_TRUE(game.gameOver());
        EXPECT_EQ(game.lastStep(), gamescreen::CoachStep::GameOver);
        // Decided, by the end of regulation, overtime or a shootout.
        EXPECT_NE(g.score.SideScores[1] + g.flow.ShootoutGoals[1],
                  g.score.SideScores[2] + g.flow.ShootoutGoals[2]);
        // The computer finished it without drawing; the window shows how it ended.
        EXPECT_EQ(w.ScoreLabel[1]->text().toInt(), gamescreen::ShownSideScores(g)[1]);
        EXPECT_EQ(w.ScoreLabel[2]->text().toInt(), gamescreen::ShownSideScores(g)[2]);
        drove = true;
    };
    shell::PlayScheduledGame(dialogs.context(), game);
    EXPECT_TRUE(drove);
    EXPECT_EQ(shown.beeps, 0);
}

// Both sides handed to the computer in the set-up window while computer games are watched: the
// game under way waits behind the green "Continue" and goes on once it is pressed.
TEST(GameScreenStart, TheSetUpWindowsWatchedComputerGameWaitsForContinue) {
    SampleSession s(7);
    core::SetupRecord& setup = s.session.program.Settings.SetupData;
    setup.BoxScoreOutput = 0;
    setup.ViewComputerPlays = 1;
    const int game = visitorCoachedNextGame(s.session.league);
    ASSERT_GT(game, 0);
    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    bool drove = false;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        game.modalHook = [](QDialog&) {};
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        coachUntil(w, game, [&] { return g.flow.PlayNumber >= 3; });
        ASSERT_FALSE(game.gameOver());
        answerSetUpWith(1, true);
        w.OptionMenu[8]->trigger();
        EXPECT_TRUE(w.PauseCommand->isVisible());
        EXPECT_EQ(w.PauseCommand->text().toStdString(), "Continue");
        EXPECT_EQ(w.PauseCommand->styleSheet(), platform::qt::colourStyle(0, 0x00FF00));
        const int plays = g.flow.PlayNumber;
        EXPECT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::Stopped);
        EXPECT_EQ(g.flow.PlayNumber, plays);
        w.PauseCommand->click();
        EXPECT_EQ(w.PauseCommand->text().toStdString(), "Pause");
        for (int ticks = 0; g.flow.PlayNumber < plays + 3 && !game.gameOver(); ++ticks) {
            ASSERT_LT(ticks, 5000);
            game.tick();
        }
        EXPECT_GE(g.flow.PlayNumber, plays + 3);
        drove = true;
    };
    shell::PlayScheduledGame(dialogs.context(), game);
    EXPECT_TRUE(drove);
}

// Options items 4 to 8 open their windows over the game window; "Strategy" on a side the
// computer coaches only beeps, and the box score of the game so far goes to the report viewer.
// Refused or not, "Strategy" makes the side with the puck the one the game works for.
TEST(GameScreenStart, TheOptionsWindowsOpenOverTheGame) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    s.session.program.Settings.SetupData.BoxScoreOutput = 0;
    const int game = visitorCoachedNextGame(s.session.league);
    ASSERT_GT(game, 0);

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    shell::ScopedRecordedReportViewer reports;
    // Every modal window that opens is noted and closed at once.
    std::vector<QString> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->objectName());
            d->accept();
        }
    });
    closer.start();
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        for (int item = 4; item <= 8; ++item) w.OptionMenu[static_cast<std::size_t>(item)]->trigger();
        // Reports > "Box" shows the same box score, the game in progress kept first; under the
        // pause button it waits.
        const auto kept = [&] {
            int n = 0;
            for (const auto& e : std::filesystem::directory_iterator(s.session.league.LeagueFolder))
                n += e.path().extension() == ".HAL" ? 1 : 0;
            return n;
        };
        // The set-up window's OK asked the loop again: the user's turn is back first.
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        for (const auto& e : std::filesystem::directory_iterator(s.session.league.LeagueFolder))
            if (e.path().extension() == ".HAL") std::filesystem::remove(e.path());
        ASSERT_EQ(kept(), 0);
        // It saves no preferences, as Options > "Box" does.
        for (const auto& e : fs::directory_iterator(program.path())) fs::remove_all(e.path());
        w.BoxMenu->trigger();
        EXPECT_EQ(kept(), 1);
        EXPECT_TRUE(fs::is_empty(program.path()));
        w.PauseCommand->show();
        w.BoxMenu->trigger();
        w.PauseCommand->hide();
        EXPECT_EQ(shown.beeps, 0);
        auto& control = game.context().game.Sides.SideControl;
        const auto side = static_cast<std::size_t>(game.context().game.flow.PuckSide);
        control[side] = "C";
        auto& working = game.context().game.flow.CurrentSide;
        working = 3 - static_cast<int>(side);
        w.OptionMenu[4]->trigger();
        control[side] = "H";
        EXPECT_EQ(shown.beeps, 1);
        // Refused or not, the game works for the side with the puck from then on.
        EXPECT_EQ(working, static_cast<int>(side));
    };
    shell::PlayScheduledGame(dialogs.context(), game);
    // The user's roster comes up once before the first play, the four windows over the game after.
    EXPECT_EQ(opened, (std::vector<QString>{"HkRoster", "HKTEAMSTRATEGY", "HkTranslationEditor",
                                            "HKRULESFORM", "HKGAMEsetup"}));
    ASSERT_EQ(reports.shown.size(), 2u);
    EXPECT_EQ(reports.shown[0].kind, "BOXSCORE");
    EXPECT_EQ(reports.shown[1].kind, "BOXSCORE");
    EXPECT_FALSE(reports.shown[0].lines.empty());
    // The drawn box score has the game itself: its teams, score and stored state.
    const auto& box = reports.shown[0].boxGame;
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->SideTeam[0],
              s.session.league.ScheduleGames[static_cast<std::size_t>(game - 1)].VisitorTeam);
    EXPECT_EQ(box->SideTeam[1], s.session.league.ScheduleGames[static_cast<std::size_t>(game - 1)].HomeTeam);
    ASSERT_NE(box->Game, nullptr);
    EXPECT_FALSE(box->TextLines.empty());
}

}  // namespace
