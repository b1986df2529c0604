#pragma once
// Which players of one side may go on the ice at this decision, which the coach would rather
// keep off now, and which forwards may fill a defence position on the power play. Rebuilt
// from scratch before every choice of players.
#include <cstdint>

namespace engine {

struct GameContext;
struct SideStatics;

void MarkAvailablePlayers(GameContext& ctx, int side);

namespace lines {

// The side's player-record bits, made now unless the game's first play has run and they were
// made for the side's team since.
const SideStatics& Statics(GameContext& ctx, int side);

// The slots whose AvailableNow is 1, and those whose DefenceFlags is 1: as the side's marking
// left them, or read from the tables when they were marked for another side since.
std::uint64_t AvailableSlots(const GameContext& ctx, int side);
std::uint64_t DefenceSlots(const GameContext& ctx, int side);

}  // namespace lines

}  // namespace engine
