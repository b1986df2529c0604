#pragma once
// Which play-call panel a decision point offers, worked out from the game state alone, so the
// start-of-play decision, the keys and the screen agree on it.
#include "engine/game/Game.h"

namespace engine {

enum class PlayCallPanel {
    None,
    Shootout,
    PenaltyShot,
    EmptyNet,
    Rush,
    ShortHand,
    PowerPlay,
    Shooter,
    Balanced,
    Offense,
};

// The panel of the side to act (PuckSide) at the current situation.
PlayCallPanel CurrentPlayCallPanel(const Game& g);

// The call of option `option` (1-based) of the balanced, power-play or short-handed panel;
// Word::Empty for an option the panel does not have.
Word OptionCall(const Game& g, PlayCallPanel panel, int option);

}  // namespace engine
