#pragma once
// The line change of one side at a decision point: whether the forwards and the pair stay on,
// the best-scored unit sent out, the empty places filled, the net kept, preferred sides.

namespace engine {

struct GameContext;

// Works on `side`. A human side changes only while its automatic lines allow it; the strength,
// the availability, the units and the game-state values are refreshed in any case.
void ChangeLines(GameContext& ctx, int side);

// Marks whether the side to decide changed forwards or defence since the play began and moves
// the play potential from PotentialBase accordingly; calling it twice changes nothing more.
void CheckLineChangeMade(GameContext& ctx);

// Works out whether players just sent on by the side with the puck in its defensive zone make a
// pending change (LineChangeUnderway); `workSide` is the side the caller worked on.
void ShowLineChangePending(GameContext& ctx, int workSide);

}  // namespace engine
