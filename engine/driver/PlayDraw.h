#pragma once
// The draw of a play: one roll of RollDie(1000) against the cumulative bands the weight
// stages left, the size of a fight, the corrections of the drawn result that the weights do
// not express, the rare stoppage that has nothing to do with hockey, and the screener.
#include <vector>

#include "engine/game/Game.h"
#include "engine/game/GameContext.h"

namespace engine {

// The bands of the draw, in the order a roll is tested against them.
enum class DrawBand {
    Setup,
    PenaltyDef,
    PenaltyOff,
    PenaltyBoth,
    Fight,
    Pass,
    Goal,
    Save,
    Block,
    Miss,
    Clear,
    Offsides,
    Turnover
};

// The band a roll 1..1000 falls into: the first whose upper bound is at least the roll. The
// weights must hold bounds (after BuildBands); a roll above the last bound is a turnover.
DrawBand BandOf(const PlayWeights& bounds, int roll);

// The outcome draw: sets PlayResult (and the penalty sides and kind, the event summary line
// of a zone set-up or a cycle, and the players the pickers name).
void DrawOutcome(GameContext& ctx);

// How many of `played` were between teams `a` and `b`, either at home.
int MeetingsOf(const std::vector<core::GameRecord>& played, int a, int b);

// The size of a fight drawn by DrawOutcome: the pairs in PenaltySides, LineBrawl and
// GoaliesFighting.
void DrawFight(GameContext& ctx);

// Corrections of the drawn result (late tie, clearing calls, an empty-net breakaway,
// "ADVANCE", late-period holding).
void AdjustResult(GameContext& ctx);

// The random stoppage: very rarely turns the play into "DELAY" and picks its kind.
void CheckRandomStoppage(GameContext& ctx);

// The forward who screens the goalie for the coming shot (Screener).
void PickScreener(GameContext& ctx);

// A "DELAY" play: the stoppage lines and the restart at centre ice with rested players.
void NarrateStoppage(GameContext& ctx);

}  // namespace engine
