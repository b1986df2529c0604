#pragma once
// The decision point after each play: the bench kept legal (penalty box, goalie in the net, the
// late goalie pull, line changes of computer sides and automatic lines, the continue-box
// switch), the values the next play and the coach read, and who decides next.
//
// The work is split in two. SetPlayBox is the decision point's upkeep: it changes the game (lines,
// goalies, strength) and is what the driver runs at the end of a shown play and the game start
// runs before the first decision. PreparePlayBox is the decision loop's one call per decision:
// it runs the upkeep when nothing ran it since the last play, then says who decides. Neither ever
// runs a play or the next decision point.

namespace engine {

struct GameContext;

// The upkeep of the decision point the last play (or the game start) opened; one pass.
void SetPlayBox(GameContext& ctx);

// What the decision point came to: a human side decides, the computer coach decides, the game
// waits at a stop point, the game is over, or the game makes no progress.
enum class PlayBoxOutcome { Human, Computer, Stopped, GameOver, Stalled };

// Says who decides at the decision point the last play set up. One pass: the caller's loop
// runs the decision and the next play. A computer side's lineup is made legal before it
// decides. Stalled (with game.units.StallMessage set) when clock, score and shootout have
// stood still over many decisions.
PlayBoxOutcome PreparePlayBox(GameContext& ctx);

// Decisions in a row without any progress after which the game counts as stalled.
inline constexpr int kStalledDecisions = 200;

}  // namespace engine
