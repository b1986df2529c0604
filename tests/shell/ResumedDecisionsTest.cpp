// Games closed at a decision of each kind and taken up again with "Resume Saved Game" go on
// exactly as the same games played straight through: the same steps (clock, situation, sides,
// dice, the decision offered with its panel, buttons and prompt, the last play shown, the
// play-by-play) and, once posted, the same league files byte for byte. Many seeds, each suite one
// kind of decision. With PELVANE_RESUME_DUMP set (ResumedPlay.h) a run leaves the game's state at
// the closed decision and at the same decision resumed, to be compared field by field.
#include <gtest/gtest.h>

#include "engine/game/GameContext.h"
#include "tests/shell/ResumedPlay.h"

namespace resumed_decisions_test {
namespace {

using pelvane::test::resumed::CloseAt;
using pelvane::test::resumed::FirstDifference;
using pelvane::test::resumed::PlayedGame;
using pelvane::test::resumed::ResumeBench;

ResumeBench& bench() {
    static auto* b = new ResumeBench();
    return *b;
}

// The user coaches the home side, the visitor, or both, by seed.
core::PerSide<std::string> controlOf(std::uint64_t seed) {
    switch (seed % 3) {
        case 0:
            return {"", "C", "H"};
        case 1:
            return {"", "H", "C"};
        default:
            return {"", "H", "H"};
    }
}

bool someoneInTheBox(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.PenaltyBoxSeconds[side][slot] > 0) return true;
    return false;
}

// The `skip`+1-th decision where `holds` holds.
CloseAt nth(bool (*holds)(const engine::Game&), int skip) {
    return [holds, skip, seen = 0](const engine::Game& g) mutable { return holds(g) && seen++ >= skip; };
}

// Closes each seed's game at one of the first `spread` decisions where `holds` holds, by seed, and
// compares it with the straight game; at least `fewest` of the seeds (half of them unless told)
// reach such a decision.
void compareSeeds(bool (*holds)(const engine::Game&), std::uint64_t from, int seeds, int spread = 4,
                  int fewest = -1) {
    int closed = 0;
    for (std::uint64_t seed = from; seed < from + static_cast<std::uint64_t>(seeds); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PlayedGame straight = bench().Play(seed, controlOf(seed));
        ASSERT_TRUE(straight.over);
        const PlayedGame resumed = bench().Play(
            seed, controlOf(seed), nth(holds, static_cast<int>(seed % static_cast<std::uint64_t>(spread))));
        if (resumed.closedAtStep < 0) continue;
        ++closed;
        EXPECT_EQ(FirstDifference(straight, resumed), "");
    }
    EXPECT_GE(closed, fewest >= 0 ? fewest : seeds / 2);
}

TEST(ResumedAtFaceoff, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return engine::IsFaceoff(g.flow.PlaySituation); }, 101, 20);
}

TEST(ResumedInOwnZone, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::DefenseZone; }, 201,
                 20);
}

TEST(ResumedAtContinueBox, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::ContinueBox; }, 301,
                 20);
}

TEST(ResumedWithPlayerInBox, GoesOnAsPlayedStraight) { compareSeeds(someoneInTheBox, 401, 20); }

TEST(ResumedInNeutralZone, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::NeutralZone; }, 501,
                 20);
}

TEST(ResumedInOffensiveZone, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return engine::IsOffenseSituation(g.flow.PlaySituation); }, 601,
                 20);
}

TEST(ResumedOnPowerPlay, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2]; }, 701,
                 20);
}

TEST(ResumedWithEmptyNet, GoesOnAsPlayedStraight) {
    compareSeeds(
        [](const engine::Game& g) { return g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1; }, 801,
        20, 1, 9);
}

// Games past regulation are fewer: the seeds that reach such a decision are counted.
TEST(ResumedInOvertime, GoesOnAsPlayedStraight) {
    compareSeeds(
        [](const engine::Game& g) {
            return g.clock.CurrentPeriod >= 4 && g.flow.PlaySituation != engine::Word::Shootout;
        },
        901, 40, 2, 6);
}

TEST(ResumedInShootout, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::Shootout; }, 1001,
                 30, 2, 1);
}

TEST(ResumedInOtherShootouts, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::Shootout; }, 1031,
                 30, 2, 3);
}

TEST(ResumedAtPenaltyShot, GoesOnAsPlayedStraight) {
    compareSeeds([](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::PenaltyShot; },
                 1101, 30, 1, 1);
}

}  // namespace
}  // namespace resumed_decisions_test
