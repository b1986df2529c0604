#include <gtest/gtest.h>

#include "engine/control/HeadlessGame.h"
#include "tests/support/SampleGame.h"

namespace {

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague* league = new pelvane::test::SampleLeague(PELVANE_INSTALL_DIR);
    return *league;
}

TEST(HeadlessGame, SeededGameRunsToItsEnd) {
    pelvane::test::SampleGame game(sampleLeague(), 7);
    game.start(sampleLeague().teams[0], sampleLeague().teams[1]);
    const engine::HeadlessResult r = engine::PlayGameHeadless(game.ctx);
    const engine::Game& g = *game.game;
    std::printf("result %d period %d left %d score %d-%d so %d-%d decisions %d depth %d frames %zu sit %s\n",
                static_cast<int>(r), g.clock.CurrentPeriod, g.clock.PeriodSecondsLeft, g.score.SideScores[1],
                g.score.SideScores[2], g.flow.ShootoutGoals[1], g.flow.ShootoutGoals[2], g.control.DecisionsRun,
                g.control.MaxDecisionDepth, g.control.FilmFrames.size(),
                std::string(engine::Text(g.flow.PlaySituation)).c_str());
    EXPECT_EQ(r, engine::HeadlessResult::GameOver);
}

}  // namespace
namespace {
TEST(HeadlessGameDebug, First) {
    pelvane::test::SampleGame game(sampleLeague(), 7);
    game.start(sampleLeague().teams[0], sampleLeague().teams[1]);
    engine::Game& g = *game.game;
    for (int s = 1; s <= 2; ++s) {
        for (int p = 1; p <= 6; ++p) std::printf("%d ", g.ice.OnIceSlots[s][p]);
        std::printf("| sk %d\n", g.ice.SkatersOnIce[s]);
    }
    std::printf("control %s %s teams %zu\n", g.Sides.SideControl[1].c_str(), g.Sides.SideControl[2].c_str(), sampleLeague().teams.size());
}
}
