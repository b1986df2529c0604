#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace defensive_pickers_test {

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

TEST(DefensivePickers, EveryPickerNamesAPlayerOfTheDefendingUnit) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.OnIceSlots[2][4] = 0;
    const auto onIce = [&](int slot, int pos) {
        return slot != 0 && g.ice.OnIceSlots[2][static_cast<std::size_t>(pos)] == slot;
    };
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        ASSERT_TRUE(onIce(g.marks.CoveringDefenderSlot, g.participants.CoverPosition));
        engine::PickRandomDefender(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.RandomDefenderSlot, g.participants.RandomDefenderPosition));
        g.participants.TakeawaySlot = 0;
        engine::PickTakeawayPlayer(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.TakeawaySlot, g.participants.TakeawayPosition));
        g.participants.BlockerSlot = 0;
        engine::PickShotBlocker(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.BlockerSlot, g.driver.BlockerPosition));
        ASSERT_EQ(g.participants.BlockerName,
                  g.Sides.SlotNames[2][static_cast<std::size_t>(g.participants.BlockerSlot)]);
    }
}

TEST(DefensivePickers, AShadowCoversTheActingPlayerNineTimesInTenUnlessHisSideHasMoreSkaters) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ActingSlot = 2;
    g.marks.ShadowTargets[1][2] = 2;
    g.marks.ShadowPlayers[1][2] = 3;  // side 2's right wing shadows side 1's centre
    int shadowed = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        if (g.marks.CoveringDefenderSlot == 3) ++shadowed;
    }
    EXPECT_NEAR(static_cast<double>(shadowed) / kDraws, 0.9 + 0.1 / 15, 0.02);
    g.ice.SkatersOnIce[1] = 4;
    shadowed = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        if (g.marks.CoveringDefenderSlot == 3) ++shadowed;
    }
    EXPECT_LT(static_cast<double>(shadowed) / kDraws, 0.1);
}

TEST(DefensivePickers, ShortHandedBlockersAndAnActingDefencemanDrawForwardHits) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.SkatersOnIce[2] = 4;
    int centre = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.BlockerSlot = 0;
        engine::PickShotBlocker(fx.ctx);
        if (g.driver.BlockerPosition == 2) ++centre;
    }
    EXPECT_EQ(centre, 0);

    // Equal hit rates: an acting defenceman makes the forwards twenty times as likely.
    for (int slot = 1; slot <= 20; ++slot) g.Sides.HitsPer60[1][2][static_cast<std::size_t>(slot)] = 2;
    g.ice.ActingSlot = 13;
    int forwards = 0, defence = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.HitterSlot = 0;
        engine::PickHitter(fx.ctx);
        ASSERT_NE(g.participants.HitterSlot, 0);
        (g.participants.HitterSlot <= 12 ? forwards : defence) += 1;
    }
    EXPECT_GT(forwards, 10 * defence);

    // The user's choice in manual entry stands.
    g.driver.ManualPicksGiven = 1;
    g.participants.HitterSlot = 3;
    g.participants.HitterName = std::string("chosen");
    engine::PickHitter(fx.ctx);
    EXPECT_EQ(g.participants.HitterSlot, 3);
    EXPECT_EQ(g.participants.HitterName, "chosen");
}

// A takeaway candidate's score is 10 x his real takeaways per game-minute, x0.35 for a
// defenceman, + 5.3 for a forward and + 2 for the others; he is taken when 30r is at most his
// score or on a d100 of 1. Every skater with 80 takeaways in 80 games of 16 minutes (a = 80/1281)
// and none replayed: a forward is taken with 5.9245/30 + (1 - 5.9245/30) x 0.01 on a try, a
// defenceman with 2.2186/30 + (1 - 2.2186/30) x 0.01.
TEST(DefensivePickers, TakeawaysFallToForwardsByTheirScoreAndToDefencemenAtAThirdOfIt) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) {
        g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)].Stats[0].Takeaways = 80;
        g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)].Stats[1].Takeaways = 0;
    }
    const double a = 80.0 / 1281;
    const auto taken = [](double v) { return v / 30 + (1 - v / 30) * 0.01; };
    const double forward = taken(10 * a + 5.3), defenceman = taken(10 * a * 0.35 + 2);
    const double expected = 2 * defenceman / (3 * forward + 2 * defenceman);
    constexpr int kPicks = 20000;
    int defence = 0;
    for (int i = 0; i < kPicks; ++i) {
        g.participants.TakeawaySlot = 0;
        engine::PickTakeawayPlayer(fx.ctx);
        defence += g.participants.TakeawayPosition >= 4 ? 1 : 0;
    }
    // Binomial, 20,000 picks: within 0.012 (about four standard deviations).
    EXPECT_NEAR(defence / static_cast<double>(kPicks), expected, 0.012);
}

// The takeaway's test against a rush, 2 r above the taker's real assist rate, rolls its fraction
// on every accepted pick, whatever the result: with assist rates of 2 or more no pick is ever
// started again, so a pick on any result names the same player and leaves the dice at the same
// place as one on a turnover into a rush.
TEST(DefensivePickers, TheTakeawaysRushTestRollsItsFractionOnEveryResult) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) g.Sides.AssistsPer60[1][2][static_cast<std::size_t>(slot)] = 2.5;
    for (const Word result : {Word::To, Word::ToDefense, Word::Save, Word::Empty}) {
        SCOPED_TRACE(engine::Text(result));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            fx.dice.Seed(seed);
            g.flow.PlayResult = Word::ToRush;
            g.participants.TakeawaySlot = 0;
            engine::PickTakeawayPlayer(fx.ctx);
            const int rushTaker = g.participants.TakeawaySlot;
            const core::Dice afterRush = fx.dice;
            fx.dice.Seed(seed);
            g.flow.PlayResult = result;
            g.participants.TakeawaySlot = 0;
            engine::PickTakeawayPlayer(fx.ctx);
            EXPECT_EQ(g.participants.TakeawaySlot, rushTaker) << seed;
            EXPECT_TRUE(pelvane::test::SameDicePlace(fx.dice, afterRush)) << seed;
        }
    }
}

// A penalty falls on a skater by 100 x his non-fighting penalty rate + 1; for a side that dresses
// 16 skaters or fewer, defencemen of 1975 or earlier carry three tenths of that.
TEST(PenalizedPlayer, PenaltiesFallByTheNonFightingRate) {
    struct Case {
        const char* what;
        int dressed, baseYear;
        double leftWingShare, pointShare;
    };
    // The left wing's rate is 4 (weight 401), every other skater's 1 (weight 101).
    const Case cases[] = {
        {"a modern side", 20, 2010, 401.0 / 805, 202.0 / 805},
        {"16 dressed, modern defencemen", 16, 2010, 401.0 / 805, 202.0 / 805},
        {"16 dressed, defencemen of 1975: x0.3 before the 1 is added", 16, 1975, 401.0 / 665, 62.0 / 665},
    };
    constexpr int kPicks = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.box.PenaltySides[2] = 1;
        g.Sides.DressedSkaterLimit[2] = c.dressed;
        for (int slot = 1; slot <= 18; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            g.Sides.NonFightPimPer60[1][2][s] = slot == 1 ? 4 : 1;
            g.Sides.NonFightPimPer60[2][2][s] = 0;  // no replayed rate to steer by
            g.Sides.PenaltyMinutesPer60[1][2][s] = g.Sides.PenaltyMinutesPer60[2][2][s] = 0;
            g.Sides.SidePlayers[2][s].BaseYear = static_cast<std::int16_t>(c.baseYear);
        }
        int leftWing = 0, point = 0;
        for (int i = 0; i < kPicks; ++i) {
            for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
            engine::PickPenalizedPlayer(fx.ctx);
            leftWing += g.marks.PenalizedOnIce[2][1];
            point += g.marks.PenalizedOnIce[2][4] + g.marks.PenalizedOnIce[2][5];
        }
        EXPECT_NEAR(leftWing / static_cast<double>(kPicks), c.leftWingShare, 0.012);
        EXPECT_NEAR(point / static_cast<double>(kPicks), c.pointShare, 0.012);
    }
}

TEST(PenalizedPlayer, OnePositionPerPenaltyNeverTheBoxedAndTheGoalieServerIsAForward) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.box.PenaltySides[2] = 2;
    g.box.PenaltyBoxSeconds[2][3] = 60;
    for (int i = 0; i < 2000; ++i) {
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        engine::PickPenalizedPlayer(fx.ctx);
        int flagged = 0;
        for (int pos = 1; pos <= 6; ++pos)
            flagged += g.marks.PenalizedOnIce[2][static_cast<std::size_t>(pos)];
        ASSERT_EQ(flagged, 2);
        ASSERT_EQ(g.marks.PenalizedOnIce[2][3], 0);
        ASSERT_EQ(g.marks.PenalizedOnIce[2][6], 0);  // the goalie's rate is 0
    }
    g.participants.GoaliePenalty = 1;
    g.flow.DefendingSide = 2;
    g.Sides.SidePlayers[2][1].OffenseRating = 10;
    g.Sides.SidePlayers[2][1].DefenseRating = 10;
    engine::PickPenalizedPlayer(fx.ctx);
    EXPECT_EQ(g.marks.PenalizedOnIce[2], (engine::PerPosition<int>::value_type{0, 1, 0, 0, 0, 0, 0}));
}

// At three on three the blocker is never the player at position 2 or 5 by his score; the player
// at 5 blocks only through the one-in-ten override, which picks 4 or 5 alike, so the one at 4
// blocks far more often.
TEST(DefensivePickers, AtThreeOnThreeTheBlockersOfPositionsTwoAndFiveAreLeftOut) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.SkatersOnIce = {0, 3, 3};
    std::array<int, 7> at{};
    for (int i = 0; i < kDraws; ++i) {
        g.participants.BlockerSlot = 0;
        engine::PickShotBlocker(fx.ctx);
        ASSERT_GE(g.driver.BlockerPosition, 1);
        ASSERT_LE(g.driver.BlockerPosition, 5);
        ++at[static_cast<std::size_t>(g.driver.BlockerPosition)];
    }
    EXPECT_EQ(at[2], 0);
    EXPECT_GT(at[5], 0);          // the override
    EXPECT_GT(at[4], 2 * at[5]);  // about 4,400 against 1,600
}

// Replay steering of the hitter: a defenceman hitting twice as often in the replay as in the
// real season (l = 2, above 1 + 0.4r whatever r) is weighed at half. Every skater's real hit
// rate is 2: forwards weigh (10 x 2 + 5) x 0.45 = 11.25, 11; defencemen 25; the steered one
// 12.5, 12 (a half to the even one). Tolerance: about five standard deviations of 10,000 draws.
TEST(DefensivePickers, AHitterOverHisRealPaceIsWeighedAtHalf) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 20; ++slot) g.Sides.HitsPer60[1][2][static_cast<std::size_t>(slot)] = 2;
    core::PlayerRecord& steered = g.Sides.SidePlayers[2][13];  // at position 4
    steered.Stats[0].GamesPlayed = 40;
    steered.Stats[0].Hits = 20;
    steered.Stats[1].GamesPlayed = 40;
    steered.Stats[1].Hits = 40;
    int fourth = 0, fifth = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.HitterSlot = 0;
        engine::PickHitter(fx.ctx);
        fourth += g.participants.HitterSlot == 13;
        fifth += g.participants.HitterSlot == 14;
    }
    EXPECT_NEAR(fourth / static_cast<double>(kDraws), 12.0 / 70, 0.02);
    EXPECT_NEAR(fifth / static_cast<double>(kDraws), 25.0 / 70, 0.025);
}

// The hitter's default position (d5) is rolled before the weighted draw, whether or not the draw
// reads it: with weights the hitter stands where the second die falls on the running totals
// (forwards 11 each, defencemen 25: 83); with none (no hit rate, hitting rating 0: the three
// forwards' age dice first) he is the player at the default position.
TEST(DefensivePickers, TheHittersDefaultPositionIsRolledBeforeTheDraw) {
    struct Case {
        const char* name;
        double hitRate;
        int ageDice;  // dice of the forwards' data-age test before the draw
    };
    const Case cases[] = {{"weighted", 2, 0}, {"no weight", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.ice.ActingSlot = 0;
        for (int slot = 1; slot <= 20; ++slot) {
            g.Sides.HitsPer60[1][2][static_cast<std::size_t>(slot)] = c.hitRate;
            g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)].HittingRating = 0;
        }
        const std::array<int, 6> totals = {11, 22, 33, 58, 83, 83};
        for (int i = 0; i < 200; ++i) {
            core::Dice expected = fx.ctx.dice;
            for (int k = 0; k < c.ageDice; ++k) expected.Fraction();
            const int fallback = expected.RollDie(5);
            const int roll = expected.RollDie(c.hitRate != 0 ? 83 : 0);
            int pos = fallback;
            if (c.hitRate != 0)
                for (int p = 6; p >= 1; --p)
                    if (totals[static_cast<std::size_t>(p - 1)] >= roll) pos = p;
            g.participants.HitterSlot = 0;
            engine::PickHitter(fx.ctx);
            ASSERT_EQ(g.participants.HitterSlot, g.ice.OnIceSlots[2][static_cast<std::size_t>(pos)]) << i;
            ASSERT_TRUE(pelvane::test::SameDicePlace(expected, fx.ctx.dice)) << i;
        }
    }
}

}  // namespace

}  // namespace defensive_pickers_test
