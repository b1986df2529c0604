#pragma once
// Injuries at the stoppage that ends a play: whether a player on the ice is hurt, for how long
// (for now, with a chance to come back in this game, or for the rest of it), the marks on his
// record, the lines that tell it, and his departure from the ice. When nobody is hurt, players
// hurt for now may come back. Also the injury-name table.
#include <string_view>

#include "engine/game/GameContext.h"

namespace engine {

inline constexpr int kOutForGame = 99;  // GameInjuryStatus of a player out for the rest of the game

void ResolveInjury(GameContext& ctx);

// The name of an injury kind 0..199; empty for a kind without a name.
std::string_view InjuryName(int kind);

}  // namespace engine
