#pragma once
// The game-screen start tests' fixture: the sample league in a session, a game coached on the game
// window to a point or to its end, the one box the end shows, the teams picked when asked, and
// what the window shows of a game.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "core/records/PlayoffFile.h"
#include "core/records/ScheduleFiles.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/PlayoffBracket.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/GameFinishedDialog.h"
#include "season/ui/PlayoffsWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/GameStartCommands.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/ReportOutput.h"
#include "team/ui/RosterWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"
#include "tools/ui/ResumeGameDialog.h"

namespace gamescreen_test {

namespace fs = std::filesystem;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// The shipped sample league in a temporary folder, loaded into a session.
struct SampleSession {
    pelvane::test::TempFolder tmp;
    pelvane::test::TempFolder programFolder;
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;

    explicit SampleSession(std::uint64_t seed) {
        pelvane::test::qtTestApp();
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, tmp.path() / "league", session.program.Era);
        session.dice = core::Dice(seed);
        // The game set-up window saves the preferences there, apart from the league's folders.
        session.program.Folders.ProgramFolder = programFolder.path();
        session.program.Folders.SoundsFolder = programFolder.path();
    }
};

// Plays the shown game to its end as a user would: the first button of the picture in front of
// him (the shootout's continue panel among them), or Continue; the computer decides for him only where the
// engine turned the click down.
inline void coachUntil(GameWindow& w, CoachedGame& game, const std::function<bool()>& done) {
    const engine::Game& g = game.context().game;
    // A window the game opens over itself (a goalie penalty's server, a period recap) is left
    // to its defaults, as a user who closes it at once.
    if (!game.modalHook) game.modalHook = [](QDialog&) {};
    for (int decisions = 0;; ++decisions) {
        ASSERT_LT(decisions, 6000) << "the game does not end";
        // `done` is asked at the user's decision, the play before it shown to its end.
        game.runUntilHumanTurn();
        if (game.gameOver() || done()) break;
        const int plays = g.flow.PlayNumber;
        const engine::Word situation = g.flow.PlaySituation;
        bool clicked = false;
        for (QWidget* picture :
             {w.BalancedPlayCallPicture, w.PowerPlayPlayCallPicture, w.ShortHandPlayCallPicture,
              w.PenaltyShotPlayCallPicture, w.ShootOutPlayCallPicture, w.EmptyNetPlayCallPicture,
              w.RushPlayCallPicture, w.ShooterPlayCallPicture, w.OffensePlayCallPicture,
              w.PenaltyShootoutContinuePicture}) {
            if (clicked || !picture->isVisible()) continue;
            for (QPushButton* b : picture->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) {
                    b->click();
                    clicked = true;
                    break;
                }
        }
        if (!clicked && w.ContinueCommand->isVisible()) {
            w.ContinueCommand->click();
            clicked = true;
        }
        if (!clicked || (!g.flow.GameOver && g.flow.PlayNumber == plays && g.flow.PlaySituation == situation))
            w.CPUCommand->click();
    }
}
inline void coachToTheEnd(GameWindow& w, CoachedGame& game) {
    coachUntil(w, game, [] { return false; });
}

// The messages of a game coached to its end on the screen: its one "Game Over" box, and
// nothing else.
inline void expectOnlyTheGameOverBox(const std::vector<platform::qt::ScriptedDialogs::Shown>& shown) {
    int boxes = 0;
    for (const auto& message : shown) {
        if (message.text == "Game Over" && message.title == "Game Over!")
            ++boxes;
        else
            ADD_FAILURE() << message.text.toStdString();
    }
    EXPECT_EQ(boxes, 1);
}

// Answers the game set-up window of a game start as a user who coaches the home side and leaves
// the visitor to the computer: "&Ok".
inline void confirmTheGameSetup(shell::GameStartDialogs& dialogs) {
    dialogs.AnswerGameSetup = [](settings::ui::PreferencesWindow& form) {
        EXPECT_FALSE(form.CoachFrame[1]->isHidden()) << "the set-up window opens for the game";
        form.ComputerOption[1]->setChecked(true);
        form.HumanOption[2]->setChecked(true);
        form.onSaveGameSetupClicked();
    };
}

struct Played {
    bool shown = false;
    int visitor = -1, home = -1;
    std::string finalText;
    int shownVisitor = -1, shownHome = -1;
    int gameDoneShown = 0;  // "Game Finished" dialogs the end of the game opened
    std::string gameDoneScore;
    std::string gameDoneFirstStar;
    bool openAfterTheEnd = true;   // the game window still up once its end was shown
    std::vector<int> rosterSides;  // the roster windows the game opened by itself, by side
    bool rostersBeforeAnyPlay = true;
};

// The team pick's first two rows as visitor and home.
inline void pickTheFirstTwoTeams(shell::GameTeamsPick& pick) {
    pick.VisitorList->setCurrentIndex(0);
    pick.HomeList->setCurrentIndex(1);
}

// Answers the team pick of the next game start: the first two teams.
inline void pickTheTeamsWhenAsked() {
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* pick = qobject_cast<shell::GameTeamsPick*>(top); pick && pick->isVisible()) {
                pickTheFirstTwoTeams(*pick);
                pick->PlayCommand->click();
            }
    });
}

// Starts a game by the main window's command, picks the first two teams in the team pick, with
// the user coaching the home side in the set-up window, and coaches it to its end.
inline Played playFromTheStartPath(SampleSession& s, void (*command)(shell::GameStartContext&)) {
    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(dialogs);
    Played played;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        played.shown = w.isVisible();
        game.modalHook = [&](QDialog& d) {
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(&d)) {
                played.rosterSides.push_back(roster->screen().side());
                played.rostersBeforeAnyPlay &= game.context().game.control.FilmFrames.empty();
            }
            if (auto* done = qobject_cast<season::ui::GameFinishedDialog*>(&d)) {
                ++played.gameDoneShown;
                played.gameDoneFirstStar = done->StarLabel[1]->text().toStdString();
                played.gameDoneScore =
                    (done->PointsLabel[1]->text().trimmed() + "-" + done->PointsLabel[2]->text().trimmed())
                        .toStdString();
            }
        };
        coachToTheEnd(w, game);
        played.openAfterTheEnd = w.isVisible();
        const engine::Game& g = game.context().game;
        played.visitor = g.score.SideScores[1];
        played.home = g.score.SideScores[2];
        played.finalText = w.FinalScoreLabel->text().toStdString();
        played.shownVisitor = w.ScoreLabel[1]->text().toInt();
        played.shownHome = w.ScoreLabel[2]->text().toInt();
    };
    pickTheTeamsWhenAsked();
    command(dialogs.context());
    return played;
}

// What the game window shows of a game and the players' game blocks behind it.
struct GameOnScreen {
    std::string period, clock, visitor, home;
    std::vector<std::tuple<int, int, int, int, int, int, int>> blocks;  // per side and slot
    std::string caption, prompt;
    bool continueShown = false;
    bool operator==(const GameOnScreen&) const = default;
    friend void PrintTo(const GameOnScreen& s, std::ostream* os) {
        *os << "period " << s.period << " clock " << s.clock << " score " << s.visitor << "-" << s.home
            << " caption \"" << s.caption << "\" prompt \"" << s.prompt << "\" continue " << s.continueShown
            << " blocks " << s.blocks.size();
    }
};
inline GameOnScreen onScreen(const GameWindow& w, const engine::Game& g) {
    GameOnScreen shown{w.PeriodLabel->text().toStdString(),
                       w.ClockLabel->text().toStdString(),
                       w.ScoreLabel[1]->text().toStdString(),
                       w.ScoreLabel[2]->text().toStdString(),
                       {},
                       w.windowTitle().toStdString(),
                       w.PlayCallLabel->text().toStdString(),
                       w.ContinueCommand->isVisible()};
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto& b = g.Sides.SidePlayers[side][slot].stats(3);
            shown.blocks.emplace_back(g.Sides.SidePlayers[side][slot].PlayerNumber, b.Goals, b.Assists,
                                      b.ShotsOnGoal, b.Saves, b.IceSeconds, b.PenaltyMinutes);
        }
    return shown;
}

// A league game left in the middle of its second period is kept; "Resume Saved Game" lists it,
// a double-click takes it up on the game window at the same period, clock, score and players'
// game blocks, and played to its end it is posted once, each player's season holding the game
// once, and the saved game is gone.

// Runs `inWindow` on the shown top-level window of type W once the event loop runs.
template <class W, class Fn>
inline void onWindow(Fn inWindow) {
    QTimer::singleShot(0, [inWindow] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<W*>(top); w && w->isVisible()) inWindow(*w);
    });
}

}  // namespace gamescreen_test
