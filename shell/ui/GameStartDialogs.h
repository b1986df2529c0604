#pragma once
// The windows of the play commands as this version has them: the team pick (GameTeamsPick.h) stands in for
// the team chooser (it loads both teams, then the game set-up window prepares the game and the
// game screen opens on it); the autoplay board
// and the playoff brackets open, and their games with a human coach go to the game screen; a
// saved game chosen in the saved-game chooser is read back and goes on on the game screen where
// it stopped. The main window keeps one GameStartDialogs for the run and runs each play command
// on its context:
//
//     shell::GameStartDialogs play(session, state, flags, commands.hooks(), mainWindow);
//     commands.Set(shell::MainCommandId::ExhibitionGame, [&] { shell::EXHIBITIONGAME(play.context()); });
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "season/GamePosting.h"
#include "season/ui/SeasonWindowHooks.h"
#include "settings/GameSetup.h"
#include "shell/GameStartCommands.h"
#include "shell/MainCommands.h"
#include "shell/ui/GameTeamsPick.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace gamescreen::ui {
class CoachedGame;
class GameWindow;
class NetPlay;
}  // namespace gamescreen::ui

namespace settings::ui {
class PreferencesWindow;
}  // namespace settings::ui

namespace season {
class PostingClockService;
}  // namespace season

namespace shell {

// An Options switch of a game window (0 the rink, 1 "Shot Video", 2 "Sound Effects",
// 3 "Narrator") toggles its preference and saves it; false for any other item.
bool ToggleGameOption(core::Session& session, int item);

class GameStartDialogs : public GameStartWindows {
public:
    GameStartDialogs(core::Session& session, MainMenuState& state, GameStartFlags& flags,
                     MainWindowHooks hooks, QWidget* parent);

    GameStartContext& context() { return context_; }

    WindowOutcome ShowTeamChooser() override;
    WindowOutcome ShowAutoplay() override;
    WindowOutcome ShowPlayoffBrackets() override;
    void ShowResumeChoices() override;
    bool LoadBoxScoreFile(SavedGameBlock& block) override;
    void ShowGameSetup() override;
    WindowOutcome ShowGameScreen() override;
    void SetNews() override;
    void PaintNews() override;
    void WaitCursor(bool wait) override;
    void Beep() override;
    // A resumed game on a hosting machine: the side the other machine coaches (its game start is
    // sent as the game screen opens).
    void ShowNetChooseTeam() override;
    void Notes(const std::vector<std::string>& notes) override;

    // A game of the schedule (1-based) the opening screen's upcoming list starts: coached on the
    // game screen when a side of the schedule entry is the user's, else played and posted by the
    // computer without the screen.
    WindowOutcome PlayUpcomingGame(int scheduleIndex);

    // Tests drive the shown game screen through this instead of the user: called once the
    // window shows the prepared game; the window closes when it returns.
    std::function<void(gamescreen::ui::GameWindow&, gamescreen::ui::CoachedGame&)> DriveGameScreen;
    // Tests answer the game set-up window of a game start through its handlers here instead of
    // the user; it is shown modally when not set.
    std::function<void(settings::ui::PreferencesWindow&)> AnswerGameSetup;
    // Shows the "Game Finished" dialog of a game played without the game screen; tests answer
    // it themselves.
    season::ui::ModalRunner ShowGameDone = season::ui::execModal();
    // Milliseconds between two computer decisions on the game screen.
    int GameScreenTick = 400;
    // Asks who coaches each side of a playoff game the playoff window's Play starts: "H" or "C"
    // per side (entries 1 and 2), nothing when the user cancels. Tests answer it themselves.
    std::function<std::optional<core::PerSide<std::string>>(int visitor, int home)> ChoosePlayoffCoaches;
    // The posting of the last league game played on the game screen.
    const season::PostingOutcome& LastPosting() const { return lastPosting_; }
    // The network session of the main window: a game started while it hosts is a network game.
    gamescreen::ui::NetPlay* Net = nullptr;
    // The game screen plays its sounds and speaks (never while DriveGameScreen drives it).
    bool GameScreenMedia = true;

private:
    void unavailable(const std::string& name);
    // The choose-team window of a hosted game start: the side the other machine coaches, 0 when
    // none was chosen (or nothing is hosted).
    int chooseClientSide();
    // The game window on a game: a fresh one is prepared and begun and posted by the window's
    // own clock; a joined one goes on as it stands with the seams it ran with.
    WindowOutcome runGameScreen(engine::Game& game, engine::PlayServices& services, bool joined);
    struct ConfirmedGameSetup;
    // The computer coaching both sides of a fresh game that nobody watches: the game set up as
    // the set-up window left it is played to its end without the game screen, then its end is
    // shown ("Game Finished", or the box score when the preferences ask for it). A league game
    // is posted by `posting`, which stands on the services' clock.
    WindowOutcome playWithoutScreen(engine::Game& game, engine::PlayServices& services,
                                    const ConfirmedGameSetup& setup, bool league,
                                    season::PostingClockService& posting);
    // The season windows' services with the game screen's start paths.
    season::ui::SeasonWindowHooks seasonHooks();
    std::optional<core::PerSide<std::string>> askPlayoffCoaches(int visitor, int home);

    // What the set-up window's "&Ok" took for the game about to start; the game screen takes
    // it up once.
    struct ConfirmedGameSetup {
        bool confirmed = false;
        bool prepared = false;  // the game was prepared there
        int netClientSide = 0;  // the side the network opponent coaches; 0 none
        settings::GameSetupState state;
    };
    ConfirmedGameSetup gameSetup_;
    MainWindowHooks hooks_;
    QWidget* parent_;
    GameStartContext context_;
    season::PostingOutcome lastPosting_;
};

}  // namespace shell
