#pragma once
// Reports that look at every team's prepared roster load each active team into side 1 of a game
// side set of their own, so a report never disturbs the sides of a game.
#include <functional>

#include "core/Session.h"
#include "core/teamload/GameSides.h"

namespace reports {

// The roster slots of one side (1..50 used).
using SideSlots = core::PerSlot<core::PlayerRecord>::value_type;

// Loads each active team (team order) into side 1 of a side set of its own and hands its roster
// slots to `visit`.
void forEachActiveTeamLoaded(core::Session& session,
                             const std::function<void(int team, const SideSlots& slots)>& visit);

}  // namespace reports
