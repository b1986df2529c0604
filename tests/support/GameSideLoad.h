#pragma once
// Loads a league team into one side of a game as a game's start does, for the tests of the
// windows a game opens on its sides (the roster, the game plan).
#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "engine/game/Game.h"

namespace pelvane::test {

inline core::TeamLoad LoadGameSideTeam(core::Session& session, engine::Game& game, int side, int team) {
    game.Sides.SideTeam[side] = team;
    core::TeamLoad load{session.league, session.program.Era,  session.dice,       game.Sides, team,
                        side,           game.start.GameMonth, game.start.GameDay, {}};
    core::LoadTeam(load);
    return load;
}

}  // namespace pelvane::test
