#include <gtest/gtest.h>

#include "NarrationFixture.h"
#include "engine/narration/ShotNarration.h"

namespace {

using engine::Word;
using narration_test::Env;

struct CrowdSpy : engine::MediaService {
    int reactions = 0;
    void PlayCrowdReaction(engine::GameContext&) override { ++reactions; }
};

using Routine = void (engine::ShotNarration::*)(engine::GameContext&);

// Saves, goals, misses and blocks queue the crowd's reaction when sounds are on and the game is
// watched; in fast mode or with sounds off they queue none.
TEST(CrowdReaction, QueuedForShotResultsOnlyWhenSoundsAreOnAndTheGameIsWatched) {
    const struct {
        const char* name;
        Routine routine;
        Word result;
    } cases[] = {{"save", &engine::ShotNarration::DescribeSave, Word::Save},
                 {"goal", &engine::ShotNarration::DescribeGoal, Word::Goal},
                 {"miss", &engine::ShotNarration::DescribeMissedShot, Word::Miss},
                 {"block", &engine::ShotNarration::DescribeBlockedShot, Word::Block}};
    for (const auto& c : cases) {
        for (const int mode : {0, 1, 2}) {  // watched with sounds, fast mode, sounds off
            for (int seed = 1; seed <= 20; ++seed) {
                Env env(static_cast<std::uint64_t>(seed));
                CrowdSpy spy;
                env.services.media = &spy;
                env.setup.SoundOn = mode == 2 ? 0 : 1;
                env.game->modes.FastMode = mode == 1;
                env.game->flow.PlayResult = c.result;
                env.game->narration.SaveOutcome = Word::ReboundOffenseZone;
                engine::GameContext ctx = env.ctx();
                (ctx.shotNarration.*c.routine)(ctx);
                if (mode == 0) {
                    EXPECT_GE(spy.reactions, 1) << c.name;
                } else {
                    EXPECT_EQ(spy.reactions, 0) << c.name;
                }
            }
        }
    }
}

}  // namespace
