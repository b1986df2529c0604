#pragma once
// The game screen's keys as commands: a pure mapping from the key and what the screen offers at
// the moment to the command a click on the matching button would give.
#include <optional>

#include "engine/control/Commands.h"
#include "engine/control/PlayCallPanel.h"

namespace engine {

// What the keys depend on besides the panel.
struct KeyContext {
    PlayCallPanel panel = PlayCallPanel::None;
    Word situation = Word::Empty;
    bool keyListEnabled = true;
    bool clickToShootShown = false;
    bool continueEnabled = false;
    bool cpuEnabled = true;
    bool continuePanelShown = false;  // the shootout / penalty-shot continue panel
    bool rushSetupEnabled = true;
    int playCallListEntries = 0;
    bool offenseShootEnabled = true;
    bool offensePassEnabled = true;
    bool offenseClearEnabled = true;
    bool retreatEnabled = true;
    bool shooterPassEnabled = true;  // the shooter's "3-Pass"
};

// What a key does: a command, hiding the click-to-shoot prompt, replaying the shot video, or
// nothing.
enum class KeyAction { None, Command, HideShotPrompt, ReplayShotVideo };
struct KeyOutcome {
    KeyAction action = KeyAction::None;
    Command command{};
};

// `key` as typed (letters of either case, digits, '\r' for Enter).
KeyOutcome KeyToCommand(char key, const KeyContext& k);

}  // namespace engine
