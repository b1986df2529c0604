#pragma once
// The program's windows and preferences behind a network client's game window: its quick
// substitution, box score, Options switches and windows, rosters, reports and help, the same
// windows the game window of one machine opens, each over the client's own copy of the host's
// game and teams (never the active league's); and its one-time tips, kept as this machine's
// preferences.
#include "core/Session.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "platform/SpeechEngine.h"
#include "shell/StartUp.h"

namespace shell {

// Sets the hooks of `screen`, the game window of `client`; `voice` says the narrator translation
// editor's tests (may be null). Everything named must outlive the screen.
void AttachNetClientWindows(core::Session& session, MainMenuState& state, gamescreen::NetClientGame& client,
                            gamescreen::ui::NetClientScreen& screen, platform::SpeechEngine* voice);

}  // namespace shell
