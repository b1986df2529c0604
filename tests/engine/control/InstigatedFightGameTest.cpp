// A seeded game of the sample league in which a fighter is called for instigating: his side
// plays a man short for his extra minor only, and the fight time he still serves after it no
// longer costs his side a skater.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/game/Game.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace instigated_fight_game_test {
namespace {

using engine::Game;

pelvane::test::SampleLeague& instigatorLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The seed of a game between the league's first two teams, played as two clubs of brawlers
// (every fight rate four times its own), in which one fight is called as instigated: about one
// such game in a hundred holds one.
constexpr std::uint64_t kSeed = 18;
constexpr double kRoughness = 4.0;

// Whether the player adds to the skaters his side is short: in the box, serving his own time,
// and not replaced on the ice.
bool CostsASkater(const Game& g, int side, int slot) {
    return g.box.ShorthandedPenalty[side][slot] == 1 && g.box.ServingOnly[side][slot] != 1 &&
           g.box.ServerMark[side][slot] == 0 && g.box.PenaltySubstituted[side][slot] == 0;
}

// What the game showed of the instigator from the decision after his fight on.
struct InstigatorWatch {
    int side = 0, slot = 0;
    int boxSecondsAtCall = 0;
    bool shortAtCall = false;        // his side a skater short at the first decision after it
    int secondsCosting = 0;          // game seconds his time cost his side a skater
    int secondsInBoxAfterFreed = 0;  // game seconds he sat in the box after that
    bool markClearedInBox = false;   // the mark gone while he still had fight time to serve
};

InstigatorWatch PlayAndWatch(std::uint64_t seed) {
    pelvane::test::SampleGame game(instigatorLeague(), seed);
    instigatorLeague().league.Rules.LeagueRules.FightInstigator = 1;
    const std::vector<int>& teams = instigatorLeague().teams;
    game.start(teams[0], teams[1]);
    Game& g = *game.game;
    for (int side = 1; side <= 2; ++side)
        for (double& rate : g.Sides.FightTendency[1][side]) rate *= kRoughness;
    g.control.FastModeHeld = true;
    g.modes.FastMode = 1;
    InstigatorWatch w;
    // What his penalty did at the last decision: the play from there on is charged to it.
    enum class Was { Nothing, Costing, Freed } was = Was::Nothing;
    int lastElapsed = 0;
    const auto elapsed = [&g] { return g.clock.CurrentPeriod * 10000 - g.clock.PeriodSecondsLeft; };
    for (int n = 0; n < 20000; ++n) {
        if (engine::PreparePlayBox(game.ctx) != engine::PlayBoxOutcome::Computer) break;
        // The seconds played since the last decision, within one period.
        const int played = elapsed() - lastElapsed;
        const int seconds = played > 0 && played < 1200 ? played : 0;
        if (was == Was::Costing) w.secondsCosting += seconds;
        if (was == Was::Freed) w.secondsInBoxAfterFreed += seconds;
        was = Was::Nothing;
        if (w.side == 0) {
            for (int side = 1; side <= 2 && w.side == 0; ++side)
                for (int slot = 1; slot <= core::kSideSlots; ++slot)
                    if (g.penalty.InstigatorMark[side][slot] == 1) {
                        w.side = side;
                        w.slot = slot;
                        w.boxSecondsAtCall = g.box.PenaltyBoxSeconds[side][slot];
                        w.shortAtCall = g.ice.SkatersOnIce[side] < g.ice.SkatersOnIce[3 - side];
                        break;
                    }
        }
        if (w.side > 0 && g.box.ShorthandedPenalty[w.side][w.slot] == 1) {
            was = CostsASkater(g, w.side, w.slot) ? Was::Costing : Was::Freed;
            if (was == Was::Freed && g.penalty.InstigatorMark[w.side][w.slot] == 0 &&
                g.box.PenaltyBoxSeconds[w.side][w.slot] > 0)
                w.markClearedInBox = true;
        }
        lastElapsed = elapsed();
        engine::ComputerCoachStep(game.ctx);
    }
    return w;
}

// The instigator sits out his fighting major with his side short one skater only until the box
// clock first runs after the call; he then stays in the box for the rest of his fight time (and
// his misconduct) while his side is back at its strength. Before, his side played the whole five
// minutes a man short.
TEST(InstigatedFightGame, TheFightTimeAfterTheInstigatorsMinorCostsHisSideNoSkater) {
    const InstigatorWatch w = PlayAndWatch(kSeed);
    ASSERT_GT(w.side, 0) << "the seed's game must hold an instigated fight";
    EXPECT_EQ(w.boxSecondsAtCall, 300) << "the fighting major's time; the extra minor adds none";
    EXPECT_TRUE(w.shortAtCall);
    EXPECT_GT(w.secondsCosting, 0);
    EXPECT_LT(w.secondsCosting, 90) << "one play's time at most";
    EXPECT_TRUE(w.markClearedInBox);
    EXPECT_GT(w.secondsInBoxAfterFreed, 200);
}

}  // namespace
}  // namespace instigated_fight_game_test
