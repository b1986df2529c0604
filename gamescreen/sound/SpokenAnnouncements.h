#pragma once
// The welcome and both teams' starting lineups, spoken before the opening faceoff. The goal
// call is the engine's (engine/game/GoalAnnouncement.h).
#include <string>

#include "core/league/League.h"
#include "engine/game/Game.h"

namespace gamescreen {

enum class LineupAnnouncement { None = 0, Short = 1, Long = 2 };

// The announcement for the players on the ice now: the arena and both teams, then the road
// side's six positions and the home side's. "Short" names the forwards and the first
// defenceman by last name only, without position words. Empty for None.
std::string BuildStartingLineupAnnouncement(const engine::Game& g, const core::League& league,
                                            LineupAnnouncement kind);

}  // namespace gamescreen
