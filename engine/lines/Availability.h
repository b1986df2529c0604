#pragma once
// Which players of one side may go on the ice at this decision, which the coach would rather
// keep off now, and which forwards may fill a defence position on the power play. Rebuilt
// from scratch before every choice of players.

namespace engine {

struct GameContext;

void MarkAvailablePlayers(GameContext& ctx, int side);

}  // namespace engine
