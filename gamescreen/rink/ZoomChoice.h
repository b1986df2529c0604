#pragma once
// The game window's "Zoom" menu: the computer plays both sides on, without stopping at any
// decision, up to a chosen point of the game (a time before the end of a regulation period, or
// its end); the game then waits at "Continue".
#include <array>

#include "engine/game/Game.h"

namespace gamescreen {

inline constexpr int kZoomItems = 13;
inline constexpr const char* kInvalidZoomMessage = "Invalid Zoom Choice!";

// The stop point of menu item 0..12, in the menu's order; Word::None out of range.
engine::Word ZoomItemTarget(int index);

// Whether item `index` may still be reached: its period is not over, and a timed point of the
// current period still lies ahead. Before the game's first play every item is.
bool ZoomItemValid(const engine::Game& g, int index);

// Whether the clock stands at or past item `index`'s point: its period is over, or a timed
// point of it has come. A machine that sees the clock only at its own decisions stops there.
bool ZoomItemPassed(const engine::Game& g, int index);

}  // namespace gamescreen
