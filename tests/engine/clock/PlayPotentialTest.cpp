// The play potential: its base, momentum, the man difference and the zone setting, the last call
// and the play before, and the rush, open-ice, lost-stick and after-turnover rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/clock/Fatigue.h"
#include "engine/clock/ShotCalibration.h"
#include "engine/game/GameContext.h"
#include "platform/Numbers.h"
#include "tests/engine/clock/ClockEnv.h"

namespace {

using clock_test::Env;
using engine::Game;
using engine::GameContext;
using engine::Word;

// The play potential's base and its rules for momentum, the man difference and the defending
// side's zone setting, over 2000 seeds (shares within 0.06): a neutral-zone play at even strength
// averages 5.7 - 0.5; momentum against the side with the puck lowers it by its size (where no cap
// acts), momentum with it changes nothing; a man short it stays at or below 2.5 unless the
// short-handed surprise (1 in 5, then 2 + 3r) replaces it; an extra attacker of the side without
// the puck counts as a man advantage (above 3.75, below 8.75); after an attacking-zone call a zone
// setting of 5 adds 1.5 on half of the plays (counted where the even-strength cap cannot act).
TEST(PlayPotential, BaseMomentumManDifferenceAndZoneSetting) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    g.flow.CallSituation = Word::Faceoff;  // kept from a faceoff: not the play's own start
    auto potential = [&](std::uint64_t seed, auto&& set) {
        g.flow.Momentum = 0;
        g.flow.PlaySituation = Word::NeutralZone;
        g.resolution.StartSituation = Word::Empty;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.ice.ExtraAttacker = {};
        g.ice.ExtraAttackerOnIce = {};
        g.tactics.SideDzAggressiveness = {0, 3, 3};
        set();
        env.dice.Seed(seed);
        ctx.clock.ComputePlayPotential(ctx);
        return g.flow.PlayPotential;
    };
    const int seeds = 2000;
    double sum = 0;
    int raised = 0, uncapped = 0, shortAbove = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const auto s = static_cast<std::uint64_t>(seed);
        const double even = potential(s, [] {});
        sum += even;
        if (even <= 7.0) {
            EXPECT_NEAR(potential(s, [&] { g.flow.Momentum = -0.4; }), even - 0.4, 1e-9);
        }
        EXPECT_DOUBLE_EQ(potential(s, [&] { g.flow.Momentum = 0.4; }), even);
        shortAbove += potential(s, [&] { g.ice.SkatersOnIce = {0, 4, 5}; }) > 2.5;
        const double pulled = potential(s, [&] {
            g.ice.ExtraAttacker[2] = 1;
            g.ice.ExtraAttackerOnIce[2] = 1;
        });
        EXPECT_GT(pulled, 3.75);
        EXPECT_LT(pulled, 8.75);
        auto zone = [&](int setting) {
            return potential(s, [&] {
                g.resolution.StartSituation = Word::OffenseZone;
                g.tactics.SideDzAggressiveness = {0, setting, setting};
            });
        };
        const double base = zone(3), up = zone(5) - base;
        if (base > 6) continue;
        ++uncapped;
        ASSERT_TRUE(std::abs(up) < 1e-9 || std::abs(up - 1.5) < 1e-9) << up;
        raised += std::abs(up - 1.5) < 1e-9;
    }
    EXPECT_NEAR(sum / seeds, 5.2, 0.1);
    EXPECT_NEAR(static_cast<double>(shortAbove) / seeds, 1.0 / 5 * 5 / 6, 0.06);
    EXPECT_NEAR(static_cast<double>(raised) / uncapped, 0.5, 0.06);
}

// The last call and the play before count one time in two. Pairs of calls or results that draw
// alike, compared seed by seed (2000 seeds, shares within 0.05), differ as often as their coins
// and dice say: "PENETRATE" (+1.5) against "SAFE" away from the defensive and neutral zones (-2)
// on one play in two; "AGGRESSIVE" (+r on a roll of 50 or less) against "SAFE" in the defensive
// zone (-r on the same roll) on one in four; a "MISS" before (-0.5) against a turnover before in
// the defensive zone (no change) on one in two. A stoppage next is 5 whatever else applies, and
// its dice run as they would for a play.
TEST(PlayPotential, TheLastCallAndThePlayBeforeCountOneTimeInTwo) {
    struct Setting {
        Word call, before, last;
    };
    struct Case {
        const char* name;
        Setting a, b;
        double share;
    };
    const Case cases[] = {
        {"penetrate against safe in the attacking zone",
         {Word::Penetrate, Word::Empty, Word::OffenseZone},
         {Word::Safe, Word::Empty, Word::OffenseZone},
         0.5},
        {"aggressive against safe in the defensive zone",
         {Word::Aggressive, Word::Empty, Word::DefenseZone},
         {Word::Safe, Word::Empty, Word::DefenseZone},
         0.25},
        {"a miss before against a turnover in the defensive zone",
         {Word::Balanced, Word::Miss, Word::DefenseZone},
         {Word::Balanced, Word::To, Word::DefenseZone},
         0.5},
    };
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    g.flow.CallSituation = Word::Faceoff;  // kept from a faceoff: not the play's own start
    auto potential = [&](std::uint64_t seed, const Setting& s, Word situation) {
        g.flow.PlaySituation = situation;
        g.flow.LastPlayCall = s.call;
        g.flow.PreviousResult = s.before;
        g.resolution.StartSituation = s.last;
        g.ice.SkatersOnIce = {0, 5, 5};
        env.dice.Seed(seed);
        ctx.clock.ComputePlayPotential(ctx);
        return g.flow.PlayPotential;
    };
    const int seeds = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int differ = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const std::uint64_t start = env.dice.Draws();
            const double a = potential(s, c.a, Word::NeutralZone);
            const std::uint64_t inPlay = env.dice.Draws() - start;
            differ += std::abs(a - potential(s, c.b, Word::NeutralZone)) > 1e-9;
            // At a stoppage the dice run as for a play.
            const std::uint64_t before = env.dice.Draws();
            ASSERT_EQ(potential(s, c.a, Word::FaceoffCenter1), 5);
            EXPECT_EQ(env.dice.Draws() - before, inPlay);
        }
        EXPECT_NEAR(static_cast<double>(differ) / seeds, c.share, 0.05);
    }
    // Two men up no cap draws: the base's two fractions and the two coins, which are tossed for a
    // call and a result that have no rule of their own too, the zone setting's coin after a play
    // in any zone, and the short-handed surprise's die for a side that is not short-handed.
    for (const Word last : {Word::NeutralZone, Word::DefenseZone, Word::OffenseZone, Word::OffenseShooter}) {
        for (int seed = 1; seed <= 50; ++seed) {
            const std::uint64_t before = env.dice.Draws();
            g.ice.SkatersOnIce = {0, 5, 3};
            g.flow.PlaySituation = Word::NeutralZone;
            g.flow.LastPlayCall = Word::Balanced;
            g.flow.PreviousResult = Word::Goal;
            g.resolution.StartSituation = last;
            g.tactics.SideDzAggressiveness = {0, 3, 3};
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            ctx.clock.ComputePlayPotential(ctx);
            EXPECT_EQ(env.dice.Draws() - before, 6u) << seed << " after " << engine::Text(last);
        }
    }
}

// The rules that draw nothing, seed by seed against the same play without them (a neutral-zone
// play at even strength, 1500 seeds, compared where neither value is near a cap): a rush next adds
// 2, four skaters a side 1 and three a side 2; a stick lost by the side with the puck takes 2 off,
// one lost by the defence adds 0.5; after a turnover, on the coin that counts it, the attacking
// side's system adds 1 for "Point/Screens" and "Cycle Low" and takes 1 off for "Defensive".
TEST(PlayPotential, RushOpenIceLostSticksAndTheSystemAfterATurnover) {
    struct Case {
        const char* name;
        void (*set)(Game&);
        double delta;
        double share;  // of the compared seeds that show the change
    };
    const Case cases[] = {
        {"rush", [](Game& g) { g.flow.PlaySituation = Word::Rush; }, 2, 1},
        {"four a side",
         [](Game& g) {
             g.ice.SkatersOnIce = {0, 4, 4};
         },
         1, 1},
        {"three a side",
         [](Game& g) {
             g.ice.SkatersOnIce = {0, 3, 3};
         },
         2, 1},
        {"attacker without a stick", [](Game& g) { g.marks.NoStick[1][g.ice.OnIceSlots[1][2]] = 1; }, -2, 1},
        {"defender without a stick", [](Game& g) { g.marks.NoStick[2][g.ice.OnIceSlots[2][4]] = 1; }, 0.5, 1},
        {"point/screens after a turnover", [](Game& g) { g.tactics.SideOffensiveSystem[1] = 1; }, 1, 0.5},
        {"cycle low after a turnover", [](Game& g) { g.tactics.SideOffensiveSystem[1] = 2; }, 1, 0.5},
        {"defensive after a turnover", [](Game& g) { g.tactics.SideOffensiveSystem[1] = 3; }, -1, 0.5},
    };
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    g.flow.CallSituation = Word::Faceoff;  // kept from a faceoff: not the play's own start
    auto potential = [&](std::uint64_t seed, void (*set)(Game&)) {
        g.flow.PuckSide = 1;
        g.flow.Momentum = 0;
        g.flow.PlaySituation = Word::NeutralZone;
        g.resolution.StartSituation = Word::DefenseZone;
        g.flow.LastPlayCall = Word::Balanced;
        g.flow.PreviousResult = Word::To;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.ice.ExtraAttacker = {};
        g.ice.ExtraAttackerOnIce = {};
        g.tactics.SideOffensiveSystem = {0, 0, 0};
        for (auto& side : g.marks.NoStick) side.fill(0);
        g.ice.OnIceSlots[1][2] = 7;  // a centre and a left defenceman on the ice
        g.ice.OnIceSlots[2][4] = 9;
        if (set != nullptr) set(g);
        env.dice.Seed(seed);
        ctx.clock.ComputePlayPotential(ctx);
        return g.flow.PlayPotential;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int compared = 0, changed = 0;
        for (int seed = 1; seed <= 1500; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const double without = potential(s, nullptr);
            const double with = potential(s, c.set);
            // Away from the even-strength cap (7.5) and the floor (1).
            if (without < 3.2 || without > 5.0) continue;
            ++compared;
            const double d = with - without;
            ASSERT_TRUE(std::abs(d) < 1e-9 || std::abs(d - c.delta) < 1e-9) << d;
            changed += std::abs(d - c.delta) < 1e-9;
        }
        ASSERT_GT(compared, 200);
        EXPECT_NEAR(static_cast<double>(changed) / compared, c.share, 0.06);
    }
}

}  // namespace
