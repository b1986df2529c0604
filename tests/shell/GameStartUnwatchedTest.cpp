// Who coaches each side of a team pick's game is chosen in the set-up window. A game the
// computer coaches on both sides with nobody watching is played through without the game
// screen, and only its end is shown; every other game of the pick goes to the game screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameView.h"
#include "engine/game/WaitService.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "season/AutoplayBoard.h"
#include "season/ui/GameFinishedDialog.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/GameStartCommands.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/GameTeamsPick.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/GameScreenFixture.h"
#include "tests/shell/MarkupLeagueStart.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

namespace mk = pelvane::test::markup;
using gamescreen_test::onWindow;

// How the user answers the set-up window of the game start.
struct SetUpAnswer {
    bool computer1 = true, computer2 = true;  // who coaches each side
    bool watch = false;                       // "View Computer vs Computer Plays"
    bool boxAfterGame = false;                // "Automatically Display Box After Game"
    int zoomItem = -1;                        // a stop point of the zoom list; -1 none
};

// What became of the game start.
struct Started {
    int screens = 0;   // game screens opened
    int gameDone = 0;  // "Game Finished" dialogs shown without the screen
    std::vector<std::string> doneTeams, doneScore;
    std::string doneFirstStar;
    bool over = false;
    int visitorGoals = -1, homeGoals = -1;
    std::string openedCoaches;  // the set-up window's coaches as it opened: "HC" visitor human
};

class GameStartUnwatchedTest : public pelvane::test::MarkupLeagueStartTest {
protected:
    // Called once the set-up window's "&Ok" has taken its answer.
    std::function<void()> afterSetUp;

    // Runs the main window's `command`: the pick takes team 1 (the markup names) as the visitor
    // and team 2 as the home team, and the set-up window is answered as `answer` says.
    Started start(void (*command)(shell::GameStartContext&), const SetUpAnswer& answer) {
        shell::GameStartDialogs dialogs(session, state, flags, {}, nullptr);
        dialogs.GameScreenMedia = false;
        Started out;
        dialogs.AnswerGameSetup = [this, &answer, &out](settings::ui::PreferencesWindow& form) {
            for (int side = 1; side <= 2; ++side)
                out.openedCoaches +=
                    form.HumanOption[static_cast<std::size_t>(side)]->isChecked() ? "H" : "C";
            form.ComputerOption[1]->setChecked(answer.computer1);
            form.HumanOption[1]->setChecked(!answer.computer1);
            form.ComputerOption[2]->setChecked(answer.computer2);
            form.HumanOption[2]->setChecked(!answer.computer2);
            form.get<QCheckBox>("ComputerCheck")->setChecked(answer.watch);
            form.get<QCheckBox>("AutomaticallyDisplayBoxAfterGameDoneCheck")->setChecked(answer.boxAfterGame);
            if (answer.zoomItem >= 0) {
                form.ZoomOption[2]->setChecked(true);
                form.onZoomOptionClicked(2);
                form.ZoomList->setCurrentIndex(answer.zoomItem);
                form.onZoomListClicked(answer.zoomItem);
            }
            form.onSaveGameSetupClicked();
            if (afterSetUp) afterSetUp();
        };
        dialogs.DriveGameScreen = [&out](gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame&) {
            ++out.screens;
        };
        dialogs.ShowGameDone = [&out](QDialog& d) {
            auto* done = qobject_cast<season::ui::GameFinishedDialog*>(&d);
            ASSERT_NE(done, nullptr);
            ++out.gameDone;
            for (int side = 1; side <= 2; ++side) {
                out.doneTeams.push_back(
                    done->TeamLabel[static_cast<std::size_t>(side)]->text().toStdString());
                out.doneScore.push_back(
                    done->PointsLabel[static_cast<std::size_t>(side)]->text().trimmed().toStdString());
            }
            out.doneFirstStar = done->StarLabel[1]->text().toStdString();
        };
        onWindow<shell::GameTeamsPick>([](shell::GameTeamsPick& pick) {
            pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
            pick.HomeList->setCurrentIndex(pick.HomeList->findData(2));
            pick.PlayCommand->click();
        });
        command(dialogs.context());
        const engine::Game& g = *state.game;
        out.over = g.flow.GameOver;
        out.visitorGoals = g.score.SideScores[1];
        out.homeGoals = g.score.SideScores[2];
        return out;
    }
};

}  // namespace

// The computer on both sides and nobody watching: the exhibition is played to its end at once,
// no game screen and no "Game Over" box; "Game Finished" shows the teams as stored (markup and
// accents as text), the final score and the first star. Nothing of the league changes.
TEST_F(GameStartUnwatchedTest, AnUnwatchedComputerExhibitionIsPlayedWithoutTheScreenAndShowsItsEnd) {
    const auto before = pelvane::test::FolderFileBytes(session.league.LeagueFolder);
    platform::qt::ScopedScriptedDialogs messages;
    const Started s = start(shell::EXHIBITIONGAME, {});
    EXPECT_EQ(s.screens, 0);
    ASSERT_EQ(s.gameDone, 1);
    EXPECT_TRUE(s.over);
    ASSERT_EQ(s.doneTeams.size(), 2u);
    EXPECT_EQ(s.doneTeams[0], " " + mk::kCityUtf8);
    EXPECT_NE(s.doneTeams[1].find(session.league.Teams[2].City.substr(0, 4)), std::string::npos);
    const engine::Game& g = *state.game;
    const bool shootout = g.flow.ShootoutRound > 1;
    if (!shootout) {
        EXPECT_EQ(s.doneScore[0], std::to_string(s.visitorGoals));
        EXPECT_EQ(s.doneScore[1], std::to_string(s.homeGoals));
    }
    EXPECT_FALSE(s.doneFirstStar.empty()) << "an exhibition names its stars";
    // And the narrator speaks them at the end, as in any game.
    const std::string& spoken = g.narration.SpokenScoreSummary;
    EXPECT_NE(spoken.find(" The stars of the game,  first star, "), std::string::npos) << spoken;
    for (const auto& m : messages.shown) ADD_FAILURE() << m.text.toStdString();
    EXPECT_FALSE(g.Sides.GameInProgress);
    EXPECT_EQ(g.modes.FastMode, 0) << "the next game's screen draws again";
    EXPECT_TRUE(pelvane::test::FolderFileBytes(session.league.LeagueFolder) == before);
}

// The game played without the screen is the engine's own whole game from where the set-up
// window's "&Ok" left it: begun at the opening faceoff and played to its end, play for play.
TEST_F(GameStartUnwatchedTest, TheUnwatchedGameIsTheEnginesWholeGameFromTheSetUp) {
    std::unique_ptr<engine::Game> replay;
    core::Dice dice;
    afterSetUp = [&] {
        replay = std::make_unique<engine::Game>(*state.game);
        dice = session.dice;
    };
    const Started s = start(shell::EXHIBITIONGAME, {});
    ASSERT_TRUE(replay);
    ASSERT_TRUE(s.over);
    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::PlayServices services;
    core::Program& program = session.program;
    engine::GameContext ctx{*replay, session.league,   program.Era,
                            dice,    services,         view,
                            wait,    &program.Phrases, &program.Settings.SetupData};
    engine::BeginGamePlay(ctx);
    ASSERT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver);
    const engine::Game& g = *state.game;
    EXPECT_EQ(g.flow.PlayNumber, replay->flow.PlayNumber);
    EXPECT_EQ(g.score.SideScores[1], replay->score.SideScores[1]);
    EXPECT_EQ(g.score.SideScores[2], replay->score.SideScores[2]);
    EXPECT_EQ(g.clock.CurrentPeriod, replay->clock.CurrentPeriod);
}

// With the box score asked for after the game, the unwatched exhibition's end shows the box
// score of the finished game instead of "Game Finished".
TEST_F(GameStartUnwatchedTest, TheBoxScoreAfterTheGameTakesThePlaceOfGameFinished) {
    shell::ScopedRecordedReportViewer viewer;
    SetUpAnswer answer;
    answer.boxAfterGame = true;
    const Started s = start(shell::EXHIBITIONGAME, answer);
    EXPECT_EQ(s.screens, 0);
    EXPECT_EQ(s.gameDone, 0);
    ASSERT_EQ(viewer.shown.size(), 1u);
    ASSERT_TRUE(viewer.shown[0].boxGame.has_value());
    bool named = false;
    for (const std::string& line : viewer.shown[0].lines)
        named = named || line.find(mk::kCity.substr(0, 13)) != std::string::npos;
    // Its line score cuts the name to its column, accents kept as stored.
    EXPECT_TRUE(named) << "the box score names the visitor as stored";
}

// An unscheduled league game nobody watches is played without the screen and posted once.
TEST_F(GameStartUnwatchedTest, AnUnwatchedComputerLeagueGameIsPostedOnceWithoutTheScreen) {
    const std::size_t before = core::LoadScores(session.league.LeagueFolder).size();
    platform::qt::ScopedScriptedDialogs messages;
    const Started s = start(shell::LEAGUEGAME, {});
    EXPECT_EQ(s.screens, 0);
    EXPECT_EQ(s.gameDone, 1);
    EXPECT_EQ(core::LoadScores(session.league.LeagueFolder).size(), before + 1);
}

// Every other answer of the set-up window opens the game screen once: a human side, the
// computer's game watched, a zoom, and a scenario, which opens where it stands.
TEST_F(GameStartUnwatchedTest, EveryOtherGameOfThePickOpensTheGameScreen) {
    struct Case {
        const char* name;
        void (*command)(shell::GameStartContext&);
        SetUpAnswer answer;
    };
    const std::vector<Case> cases = {
        {"the user coaches the visitor", shell::EXHIBITIONGAME, {false, true, false, false, -1}},
        {"the user coaches the home team", shell::EXHIBITIONGAME, {true, false, false, false, -1}},
        {"computer games watched", shell::EXHIBITIONGAME, {true, true, true, false, -1}},
        {"a zoom", shell::EXHIBITIONGAME, {true, true, false, false, 3}},
        {"a scenario", shell::ScenarioGameMenu, {true, true, false, false, -1}},
    };
    for (const Case& c : cases) {
        const Started s = start(c.command, c.answer);
        EXPECT_EQ(s.screens, 1) << c.name;
        EXPECT_EQ(s.gameDone, 0) << c.name;
        EXPECT_FALSE(state.game->Sides.GameInProgress) << c.name;
    }
}

// The set-up window is where the coaches are chosen: an exhibition and a scenario open it with
// both sides human, whatever the game before left; a league game with the coaches as they stood.
TEST_F(GameStartUnwatchedTest, TheSetUpWindowOpensWithTheOpenersCoaches) {
    struct Case {
        const char* name;
        void (*command)(shell::GameStartContext&);
        core::PerSide<std::string> before;
        std::string opened;
    };
    const std::vector<Case> cases = {
        {"an exhibition", shell::EXHIBITIONGAME, {"", "C", "C"}, "HH"},
        {"a scenario", shell::ScenarioGameMenu, {"", "C", "H"}, "HH"},
        {"a league game", shell::LEAGUEGAME, {"", "H", "C"}, "HC"},
    };
    for (const Case& c : cases) {
        state.game->Sides.SideControl = c.before;
        SetUpAnswer answer;
        answer.computer1 = answer.computer2 = false;
        const Started s = start(c.command, answer);
        EXPECT_EQ(s.openedCoaches, c.opened) << c.name;
        EXPECT_EQ(s.screens, 1) << c.name;
    }
}

// "Play Now!" of an upcoming game in a playoff folder plays nothing: the folder's schedule is
// the regular season's, and the user hears where the playoffs are played before any game.
TEST_F(GameStartUnwatchedTest, APlayoffFolderPlaysNoUpcomingGameOfItsSchedule) {
    session.league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    std::vector<std::string> notes;
    shell::MainWindowHooks hooks;
    hooks.Notes = [&notes](const std::vector<std::string>& n) {
        notes.insert(notes.end(), n.begin(), n.end());
    };
    shell::GameStartDialogs dialogs(session, state, flags, hooks, nullptr);
    int screens = 0;
    dialogs.DriveGameScreen = [&screens](gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame&) {
        ++screens;
    };
    auto& schedule = session.league.ScheduleGames;
    for (const std::array<std::string, 2>& coaches :
         {std::array<std::string, 2>{"C", "C"}, std::array<std::string, 2>{"H", "C"}}) {
        schedule[0].CoachFlags = coaches;
        EXPECT_EQ(dialogs.PlayUpcomingGame(1), shell::WindowOutcome::Closed);
    }
    EXPECT_EQ(screens, 0);
    EXPECT_EQ(notes, (std::vector<std::string>(2, season::kPlayoffFolderBoardText)));
    EXPECT_EQ(schedule[0].Status, "U");
    EXPECT_TRUE(core::LoadScores(session.league.LeagueFolder).empty());
}
