#pragma once
// A user's press of "CPU" or of a team-level option at the opening faceoff, before it calls the
// play: the anthems, one a press, and then the narrator's starting lineups. The same on one
// machine and on a network client, where the pressing machine plays and speaks them.
#include <functional>

#include "engine/control/Commands.h"
#include "engine/game/GameContext.h"

namespace gamescreen {
class GameMedia;
}

namespace gamescreen::ui {

class GameWindow;

// Runs the pre-game steps of a press that is the user's to make now; true when the press played
// an anthem and goes no further (no call is made). `anthemsPlayed` counts the anthems heard.
// `showStartingLineups` opens the lineups window when the steps find it due (a network client has
// none and passes nothing).
// `wait`, when given, holds what follows the press until the spoken starting lineups are done.
bool PregamePress(engine::GameContext& ctx, GameWindow& window, GameMedia* media,
                  const engine::Command& command, int& anthemsPlayed,
                  const std::function<void()>& showStartingLineups = {}, engine::WaitService* wait = nullptr);

}  // namespace gamescreen::ui
