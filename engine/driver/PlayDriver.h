#pragma once
// The per-play driver. One call of RunPlay plays one decision of the game: the per-play
// set-up, the goal chance and the outcome weights, the draw, the resolution (through the
// services), the bookkeeping after it, the clock, the presentation and the opening of the
// next decision point. RunPlay always returns after its one play: it never runs the next
// decision itself, so a game is a loop of "decide, RunPlay" that runs in constant stack.
//
// Modes (see Game.h): AnalysisMode computes the weights on the current state and stops
// before the draw (the weights stay plain per-mille values for the analysis grid);
// ZoomReached runs no play; a network client (NetClient) only clears the per-play values;
// ManualEntry with PlayResult already set keeps the entered result instead of drawing one.
#include "engine/game/GameContext.h"

namespace engine {

void RunPlay(GameContext& ctx);

// RunPlay is BeginPlay, then ComputeOutcomeWeights (OutcomeWeights.h), then, outside analysis
// mode, FinishPlay, which ends with CompletePlayStep. They are separate so a test can drive one
// stretch of a play on a state it built.

// Entry, early resets and the per-play set-up. Returns false when the call runs no further
// (waiting at a sim-to stop, the starting-lineups window open during a sim-to run, a network
// client).
bool BeginPlay(GameContext& ctx);

// The draw block and the resolution with everything after it (everything but the weights).
void FinishPlay(GameContext& ctx);

// The score field of the network game list: the visitor's goals right-aligned in three places,
// a dash and the home side's goals, each held to 0..999 (the way "%3d-%d" prints them).
void WriteScoreboardScore(FixedText<7>& out, int visitorGoals, int homeGoals);

// The last stretch of a play: momentum, tactics, the computer timeout, the clock, silent-play
// and dump-in narration, presentation, clearing the play's lines and the next decision point.
void CompletePlayStep(GameContext& ctx);

}  // namespace engine
