#include <gtest/gtest.h>

#include <cstdint>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using pelvane::test::DriverFixture;

// One rated attacker at position `pos`, the last rated, against no defenders: a forward of
// average rates standing at mid range, at even strength, without power-play goals, without the
// replay's steering and without having just passed. Cases change what they need.
struct StarSetUp {
    int pos = 1, edge = 0, unitGoals = 0;
    engine::ChanceStarAttacker a;
    StarSetUp() {
        a.Rated = true;
        a.Spot = 4;
        a.Shots = a.ReplayShots = 7;
        a.Assists = 1;
        a.BaseYear = 2000;
    }
};

// The draws the set-up's stars take on the dice seeded with `seed`.
std::uint64_t starDraws(const StarSetUp& set, std::uint64_t seed, int* stars = nullptr) {
    DriverFixture fx;
    fx.dice.Seed(seed);
    engine::ChanceStarSetUp& s = fx.game->participants.StarSetUp;
    s = {};
    s.Pending = true;
    s.Last = set.pos;
    s.SkaterEdge = set.edge;
    s.UnitPowerPlayGoals = set.unitGoals;
    s.DefenderRatings.fill(-1);
    s.Attackers[static_cast<std::size_t>(set.pos)] = set.a;
    const std::uint64_t before = fx.dice.Draws();
    engine::SettleChanceStars(fx.ctx);
    if (stars != nullptr) *stars = fx.game->participants.ChanceStars[static_cast<std::size_t>(set.pos)];
    return fx.dice.Draws() - before;
}

using Change = void (*)(StarSetUp&);

// Every die and fraction of a combined test is drawn whatever its other terms give: two set-ups
// that differ only in such a term, with no test of theirs leading to a further draw, take the
// same draws on the same dice.
TEST(ChanceStars, SetUpsDifferingInOneTermOfACombinedTestDrawAlike) {
    const struct {
        const char* what;
        Change both, second;
    } cases[] = {
        {"a forward and a defenceman at the power play's point, without goals of their own",
         [](StarSetUp& s) {
             s.pos = 4;
             s.edge = 1;
         },
         [](StarSetUp& s) { s.a.PlaysDefense = true; }},
        {"a point man scoring on every die, in a unit with and without power-play goals",
         [](StarSetUp& s) {
             s.pos = 4;
             s.edge = 1;
             s.a.PowerPlayGoals = 10;
         },
         [](StarSetUp& s) { s.unitGoals = 5; }},
        {"with and without the replay's shot steering, few real shots", [](StarSetUp&) {},
         [](StarSetUp& s) { s.a.ShotSteering = true; }},
        {"two skaters up and one up, at mid range", [](StarSetUp& s) { s.edge = 1; },
         [](StarSetUp& s) { s.edge = 2; }},
        {"two skaters up at the point, a weak and a strong chance",
         [](StarSetUp& s) {
             s.edge = 2;
             s.a.Spot = 5;
             s.a.Shots = s.a.ReplayShots = 0;
             s.a.Assists = 0;
         },
         [](StarSetUp& s) { s.a.Assists = 60; }},
        {"the last passer, a weak and a strong chance",
         [](StarSetUp& s) {
             s.a.JustPassed = true;
             s.a.Assists = 0;
         },
         [](StarSetUp& s) { s.a.Assists = 60; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StarSetUp first;
        c.both(first);
        StarSetUp second = first;
        c.second(second);
        for (std::uint64_t seed = 1; seed <= 60; ++seed)
            ASSERT_EQ(starDraws(first, seed), starDraws(second, seed)) << "seed " << seed;
    }
}

// Tests made on the dice alone draw all their terms too. Of a set-up's dice only the jitter's
// repeats then hang on what others show, and they take two fractions each: the stars of a point
// man, a defenceman or a forward, take an even or an odd count of draws alike for every seed.
TEST(ChanceStars, OnlyTheJittersRepeatsMakeTheDrawsHangOnTheDice) {
    const Change cases[] = {
        [](StarSetUp&) {},
        [](StarSetUp& s) { s.pos = 4; },
        [](StarSetUp& s) {
            s.pos = 5;
            s.a.PlaysDefense = true;
            s.a.Spot = 5;
            s.a.Shots = 14;
        },
    };
    for (const Change set : cases) {
        StarSetUp s;
        set(s);
        const std::uint64_t parity = starDraws(s, 1) % 2;
        for (std::uint64_t seed = 2; seed <= 60; ++seed)
            ASSERT_EQ(starDraws(s, seed) % 2, parity) << "position " << s.pos << ", seed " << seed;
    }
}

// The player who has just passed has his chance cut on a d10 of 1 to 8, and then the cap's die
// is rolled whether or not the cut chance still exceeds a star: he draws one die more than the
// same player who has not passed eight times in ten, and none more otherwise.
TEST(ChanceStars, TheLastPasserDrawsTheCapsDieWhenHisChanceIsCut) {
    constexpr int kSeeds = 400;
    StarSetUp passed, not_passed;
    passed.a.JustPassed = true;
    int more = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const std::uint64_t extra = starDraws(passed, seed) - starDraws(not_passed, seed);
        ASSERT_LE(extra, 1U) << "seed " << seed;
        more += static_cast<int>(extra);
    }
    // Binomial, 400 seeds: 0.8 within 0.07 (more than three standard deviations).
    EXPECT_NEAR(more / static_cast<double>(kSeeds), 0.8, 0.07);
}

}  // namespace
