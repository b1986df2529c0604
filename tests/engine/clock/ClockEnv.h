#pragma once
// The stage of the clock formula tests: a game of two teams of twenty, the puck with the first
// side and a whole period on the clock.
#include <cstdint>

#include "tests/support/GameFixture.h"

namespace clock_test {

struct Env : pelvane::test::GameFixture {
    explicit Env(std::uint64_t seed = 5) : GameFixture(seed) {
        league.Teams.resize(3);
        game->Sides.SideTeam = {0, 1, 2};
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) game->Sides.SidePlayers[side][slot].TeamNumber = side;
        game->clock.PeriodSecondsLeft = 1200;
        game->flow.PuckSide = 1;
    }
};

}  // namespace clock_test
