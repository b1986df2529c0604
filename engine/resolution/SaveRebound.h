#pragma once
// The two steps of the save branch that have rules of their own: what becomes of the puck after
// a save, and the rebound shot an attacker takes at once.

#include "engine/game/GameWords.h"

namespace engine {

struct GameContext;

// The bands of the rebound draw in percentage points, in the order the roll meets them; the
// zone rebound may be fractional once the defenceman's factors apply.
struct SaveReboundBands {
    double goaliePass = 2;
    double reboundShot = 2;
    double zoneRebound = 4;
    double clear = 5;
    double defenseZone = 25;
    double outOfPlay = 3;
};
// The bands before the defenceman's factors: the goalie's real assists and the manpower edge.
SaveReboundBands BaseReboundBands(int goalieRealAssists, int edge);
// The first word of the band the roll 1..100 falls in (freeze above every band).
Word ReboundBandWord(const SaveReboundBands& bands, int roll);

// Draws what becomes of the puck after a save into SaveFollowUp (and its companions).
void ResolveSaveRebound(GameContext& ctx);

// An attacker shoots the rebound: picks him, tells it and draws the shot's result. Always
// returns true: the dispatch runs again on the new result.
bool TakeReboundShot(GameContext& ctx);

// The rebound shot's goal chance in percent for a shooter's share of shots that score.
int ReboundGoalChance(double shootingPct);

// The rebound shooter's search gives up after this many tries and takes the first eligible
// skater in position order instead, so a side without an eligible skater cannot hang the game.
inline constexpr int kReboundSearchLimit = 1000;

}  // namespace engine
