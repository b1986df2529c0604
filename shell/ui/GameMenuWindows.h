#pragma once
// The windows a game window's menus and commands open over the game in progress, on one machine
// and on a network client alike: the team strategy, the narrator translations, the game set-up,
// a side's roster and the game's two text reports; and the preferences behind the window's
// one-time tips. Each works on the game's own context, whose league holds the game's teams (the
// active league, or a network client's copy of the host's teams, never saved).
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/Session.h"
#include "engine/game/GameContext.h"
#include "platform/SpeechEngine.h"
#include "settings/GameSetup.h"
#include "shell/StartUp.h"

class QDialog;

namespace gamescreen::ui {
class GameWindow;
}  // namespace gamescreen::ui

namespace shell {

// The window's one-time tips (the spotlight, the all-players view, "Cards") are the
// preferences': each told once, then saved.
void KeepGameWindowTips(core::Session& session, gamescreen::ui::GameWindow& window);

// The preferences saved after an options window closed; a save that fails is told, and what was
// chosen holds for this run.
void SaveGamePreferences(core::Session& session, QWidget* parent);

// "Strategy": the team strategy window of the side with the puck. The window edits the game plan
// in memory and hands its tactics to the game; nothing is written to the team files, which the
// game's posting writes at its end. With `computerSideBeeps` a side the computer coaches only
// beeps (the Options item); the window's own "Strategy" command opens it for either side.
// `sendClientCoach`, on a network client, sends the saved plan to the host. False when refused.
bool ShowGameStrategy(core::Session& session, engine::GameContext& ctx, QWidget* parent,
                      bool computerSideBeeps = true, std::function<void()> sendClientCoach = {});

// "Edit Narrator Translations": the translation editor, modally; `voice` says the tests (null:
// they say nothing).
void OpenNarratorTranslations(core::Program& program, QWidget* parent, platform::SpeechEngine* voice);

// "Setup" during a game: the preferences window over the game's sides, modally, with the game
// window's own zoom menu standing for its zoom. A network client's coaches are the host's and stay
// as they are. The game's set-up as the window left it with "&Ok"; nothing when it was not.
std::optional<settings::GameSetupState> OpenGameSetup(core::Session& session, MainMenuState& state,
                                                      engine::GameContext& ctx, QWidget* parent);

// A side's roster window over the game, modally, its line changes made by the game's own line
// service. `teamFolder` is the folder the side's team came from (empty: the league's); `run`
// shows the window (exec() when unset); `sendClientCoach`, on a network client, sends the side's
// plan to the host at its Exit.
void OpenGameRoster(core::Session& session, engine::GameContext& ctx, QWidget* parent, int side,
                    const std::filesystem::path& teamFolder = {},
                    const std::function<void(QDialog&)>& run = {},
                    std::function<void()> sendClientCoach = {});

// Reports > "Play-By-Play" and "PBP": the game's summary so far (report kind "SUMMARY"); with
// `wholePlayByPlay`, Reports > "Summary": every play-by-play line the game has kept ("DATABASE").
// Routed as the database reports are.
void ShowGameReport(core::Session& session, QWidget* parent, const engine::GameContext& ctx,
                    bool wholePlayByPlay);

}  // namespace shell
