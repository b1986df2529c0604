#pragma once
// A resolution that ends each game after a few plays with one goal for the home side, its scorer
// credited: the engine's game player then runs from the first decision to the posting whatever
// the plays would resolve to, and every game posts a decided result.
#include "engine/game/GameContext.h"
#include "engine/resolution/ResolutionService.h"

namespace pelvane::test {

class ShortGameResolution : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override {
        if (++plays_ % 5 != 0) return;
        engine::Game& g = ctx.game;
        g.score.SideScores[2] = 1;
        g.Sides.SidePlayers[2][1].Stats[2].Goals = 1;
        g.endStage.SideShots[2] = 1;  // the goal was the game's one shot on goal
        g.flow.GameOver = true;
    }

private:
    int plays_ = 0;
};

}  // namespace pelvane::test
