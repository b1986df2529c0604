#pragma once
// The side's units for every strength it can play at: each available player back at the place
// his memberships give him, gaps closed by the game plan, empty places filled by scoring the
// available players, and the units of each strength scored for the line change.

namespace engine {

struct GameContext;

// Rebuilds LineSlots and PairSlots of `side` and scores the units of the strength on the ice
// now. In fast mode only that strength is filled; the other strengths keep what the memberships
// put back.
// `availabilityMarked`: the caller has just counted the strength and marked the side's
// available players, and nothing they depend on has changed since, so neither is done again.
void PickUnitForManpower(GameContext& ctx, int side, bool availabilityMarked = false);

}  // namespace engine
