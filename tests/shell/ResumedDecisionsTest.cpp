// Games closed at a decision of each kind and taken up again with "Resume Saved Game" go on
// exactly as the same games played straight through: the same steps (clock, situation, sides,
// dice, the decision offered with its panel, buttons and prompt, the last play shown, the
// play-by-play) and, once posted, the same league files byte for byte. With PELVANE_RESUME_DUMP
// set (ResumedPlay.h) a run leaves the game's state at the closed decision and at the same decision
// resumed, to be compared field by field.
//
// Each seed's game is played straight once, and closed and resumed once at every kind of decision
// it reaches. The seeds are picked by playing games the same way with nothing shown or posted
// (ResumeBench::CountDecisions, a fraction of a compared game's cost): a shootout or a penalty shot
// comes in few games, and each shard looks through seeds of its own until it has its share of
// games at every kind. The shards are entries of their own.
#include <gtest/gtest.h>

#include <array>

#include "engine/game/GameContext.h"
#include "tests/shell/ResumedPlay.h"

namespace resumed_decisions_test {
namespace {

using pelvane::test::resumed::CloseAt;
using pelvane::test::resumed::DecisionTest;
using pelvane::test::resumed::FirstDifference;
using pelvane::test::resumed::PlayedSeed;
using pelvane::test::resumed::ResumeBench;

// Shared by the shards a process runs; its folder goes at the process's end.
ResumeBench& bench() {
    static ResumeBench b;
    return b;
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

bool inShootout(const engine::Game& g) { return g.flow.PlaySituation == engine::Word::Shootout; }

struct Kind {
    const char* name;
    DecisionTest holds;
    // A seed's game is closed at one of the kind's first `spread` decisions, by seed.
    int spread;
    // Games compared at the kind, over all the shards.
    int fewest;
};

const std::array kKinds{
    Kind{"a faceoff", [](const engine::Game& g) { return engine::IsFaceoff(g.flow.PlaySituation); }, 4, 16},
    Kind{"the own zone",
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::DefenseZone; }, 4, 16},
    Kind{"a continue box",
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::ContinueBox; }, 4, 16},
    Kind{"a player in the box", someoneInTheBox, 4, 16},
    Kind{"the neutral zone",
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::NeutralZone; }, 4, 16},
    Kind{"the offensive zone",
         [](const engine::Game& g) { return engine::IsOffenseSituation(g.flow.PlaySituation); }, 4, 16},
    Kind{"a power play", [](const engine::Game& g) { return g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2]; },
         4, 16},
    Kind{"an empty net",
         [](const engine::Game& g) { return g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1; }, 1,
         8},
    Kind{"overtime", [](const engine::Game& g) { return g.clock.CurrentPeriod >= 4 && !inShootout(g); }, 2,
         8},
    Kind{"the shootout shooter's choice",
         [](const engine::Game& g) { return inShootout(g) && !g.control.ShootoutContinueShown; }, 2, 8},
    Kind{"the computer's shooter waiting",
         [](const engine::Game& g) { return inShootout(g) && g.control.ShootoutContinueShown; }, 2, 8},
    Kind{"a later shootout round",
         [](const engine::Game& g) { return inShootout(g) && g.flow.ShootoutRound >= 2; }, 2, 8},
    Kind{"a penalty shot",
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::PenaltyShot; }, 1, 8},
};

const std::vector<DecisionTest>& kindTests() {
    static const std::vector<DecisionTest> tests = [] {
        std::vector<DecisionTest> out;
        for (const Kind& k : kKinds) out.push_back(k.holds);
        return out;
    }();
    return tests;
}

constexpr int kShards = 8;
// Each shard looks at seeds of its own, from kFirstSeed + shard * kSeedsPerShard.
constexpr std::uint64_t kFirstSeed = 1001;
constexpr int kSeedsPerShard = 200;

// Which of its kind's decisions a seed's game is closed at: 0 the first.
int closingAt(const Kind& kind, std::uint64_t seed) {
    return static_cast<int>(seed % static_cast<std::uint64_t>(kind.spread));
}

// The `skip`+1-th decision where `holds` holds.
CloseAt nth(DecisionTest holds, int skip) {
    return [holds, skip, seen = 0](const engine::Game& g) mutable { return holds(g) && seen++ >= skip; };
}

class ResumedDecisions : public ::testing::TestWithParam<int> {};

TEST_P(ResumedDecisions, GoOnAsPlayedStraight) {
    const int shard = GetParam();
    std::array<int, kKinds.size()> wanted{}, compared{};
    for (std::size_t k = 0; k < kKinds.size(); ++k) wanted[k] = (kKinds[k].fewest + kShards - 1) / kShards;
    const std::uint64_t from = kFirstSeed + static_cast<std::uint64_t>(shard * kSeedsPerShard);
    auto short_of = [&] {
        for (std::size_t k = 0; k < kKinds.size(); ++k)
            if (compared[k] < wanted[k]) return true;
        return false;
    };
    for (std::uint64_t seed = from; seed < from + kSeedsPerShard && short_of(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<int> counts = bench().CountDecisions(seed, controlOf(seed), kindTests());
        bool needed = false;
        for (std::size_t k = 0; k < kKinds.size(); ++k)
            needed = needed || (compared[k] < wanted[k] && counts[k] > closingAt(kKinds[k], seed));
        if (!needed) continue;
        std::vector<CloseAt> closes;
        std::vector<std::size_t> kinds;
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            const int at = closingAt(kKinds[k], seed);
            if (counts[k] <= at) continue;
            closes.push_back(nth(kKinds[k].holds, at));
            kinds.push_back(k);
        }
        const PlayedSeed played = bench().Play(seed, controlOf(seed), closes, &kindTests());
        ASSERT_TRUE(played.straight.over);
        ASSERT_EQ(played.straight.decisions, counts)
            << "the look for seeds played another game than the window's";
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            const Kind& kind = kKinds[kinds[n]];
            SCOPED_TRACE(std::string("closed at ") + kind.name + " " +
                         std::to_string(closingAt(kind, seed) + 1));
            ASSERT_GE(played.resumed[n].closedAtStep, 0);
            ++compared[kinds[n]];
            EXPECT_EQ(FirstDifference(played.straight, played.resumed[n]), "");
        }
    }
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        EXPECT_GE(compared[k], wanted[k]) << "seeds " << from << " to " << from + kSeedsPerShard - 1
                                          << " reach " << kKinds[k].name << " in too few games; "
                                          << "widen kSeedsPerShard";
}

INSTANTIATE_TEST_SUITE_P(Shard, ResumedDecisions, ::testing::Range(0, kShards));

// The faceoff after an icing: the side that iced may not change its unit, and the game resumed
// there must not let it. Closed at the first such faceoff a human decides, in seeds found to send
// out another unit when the side may change.
TEST(ResumedDecisions, GoOnAsPlayedStraightAtTheFaceoffAfterAnIcing) {
    const DecisionTest afterIcing = [](const engine::Game& g) {
        return engine::IsFaceoff(g.flow.PlaySituation) &&
               (g.incident.IcingLineLock[1] == 1 || g.incident.IcingLineLock[2] == 1);
    };
    for (const std::uint64_t seed : {2206}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PlayedSeed played = bench().Play(seed, controlOf(seed), {nth(afterIcing, 0)});
        ASSERT_TRUE(played.straight.over);
        ASSERT_GE(played.resumed[0].closedAtStep, 0) << "no faceoff after an icing came to a human";
        EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
    }
}

// An early fight is told once a game, and a game that had one rolls no brawl night: a game closed
// soon after one and taken up again must know it had it. Seeds found to go on otherwise.
TEST(ResumedDecisions, GoOnAsPlayedStraightAfterAnEarlyFight) {
    const DecisionTest afterEarlyFight = [](const engine::Game& g) {
        return g.fightIncident.EarlyFightNoted == 1 && g.clock.CurrentPeriod == 1 &&
               g.clock.PeriodSecondsLeft > 1050;
    };
    for (const std::uint64_t seed : {42, 505, 624}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PlayedSeed played = bench().Play(seed, controlOf(seed), {nth(afterEarlyFight, 0)});
        ASSERT_TRUE(played.straight.over);
        ASSERT_GE(played.resumed[0].closedAtStep, 0) << "no decision came to a human after an early fight";
        EXPECT_EQ(FirstDifference(played.straight, played.resumed[0]), "");
    }
}

}  // namespace
}  // namespace resumed_decisions_test
