#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(PasserChoice, PassersAreOnTheIceNeverTheShooterAndNeverTheSameTwice) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = 2;
    g.Sides.AssistsPer60[1][1][3] = 9.3;  // capped at 7 and stored so
    g.ice.OnIceSlots[1][1] = 0;
    int second = 0;
    for (int i = 0; i < 10000; ++i) {
        engine::PickPassers(fx.ctx);
        const auto& slots = g.marks.PasserSlots;
        ASSERT_NE(slots[0], 2);
        ASSERT_NE(slots[1], 2);
        if (slots[1] != 0) {
            ++second;
            ASSERT_NE(slots[1], slots[0]);
        }
        for (int k = 0; k < 2; ++k) {
            if (slots[static_cast<std::size_t>(k)] == 0) continue;
            const int pos = g.participants.PasserPositions[static_cast<std::size_t>(k)];
            ASSERT_EQ(g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)], slots[static_cast<std::size_t>(k)]);
        }
        ASSERT_EQ(g.marks.FirstPasserName, g.Sides.SlotNames[1][static_cast<std::size_t>(slots[0])]);
    }
    EXPECT_DOUBLE_EQ(g.Sides.AssistsPer60[1][1][3], 7.0);
    EXPECT_GT(second, 0);
}

TEST(PasserChoice, RushesAnalysisAndManualEntryKeepThePassers) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.marks.PasserSlots = {3, 13};
    g.marks.FirstPasserName = std::string("kept");
    g.flow.PlaySituation = Word::Rush;
    engine::PickPassers(fx.ctx);
    g.flow.PlaySituation = Word::OffenseZone;
    g.modes.AnalysisMode = 1;
    engine::PickPassers(fx.ctx);
    g.modes.AnalysisMode = 0;
    g.driver.ManualPicksGiven = 1;
    engine::PickPassers(fx.ctx);
    EXPECT_EQ(g.marks.PasserSlots[0], 3);
    EXPECT_EQ(g.marks.PasserSlots[1], 13);
    EXPECT_EQ(g.marks.FirstPasserName, "kept");
}

TEST(PasserChoice, AnEraOfFewAssistsDropsTheSecondPasserNineTimesInTen) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    fx.era->forYear(2010).ProAssistsPerGoal = 0.9;
    g.flow.PlaySituation = Word::OffenseZone;
    int kept = 0;
    for (int i = 0; i < 10000; ++i) {
        engine::PickPassers(fx.ctx);
        if (g.marks.PasserSlots[1] != 0) ++kept;
    }
    EXPECT_LT(kept, 1500);
}

TEST(PasserChoice, AUnitWithOnlyTheShooterEndsWithoutPassers) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = pos == 2 ? 2 : 0;
    engine::PickPassers(fx.ctx);  // bounded: no endless restart on the empty defence
    EXPECT_EQ(g.marks.PasserSlots[0], 0);
    EXPECT_EQ(g.marks.PasserSlots[1], 0);
}

// A unit whose passing weights hold no dice but the 1-in-25 halving on a power play: the acting
// left wing (the best passer, assist rate `best`) and four teammates passing 1.5 a game-hour,
// scoring 0.5, with no replayed assist rate apart from the real one. Each teammate weighs
// whole(1.5^5 + 1) = 9, x5 for out-passing his scoring = 45, halved when the best passer is a
// strong one (above 2.5 + 1.5r: 22), x3 for a replayed season at the real pace.
void passingUnit(DriverFixture& fx, double best) {
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = 1;
    for (int slot = 1; slot <= 18; ++slot) {
        for (int kind = 1; kind <= 2; ++kind) {
            g.Sides.AssistsPer60[static_cast<std::size_t>(kind)][1][static_cast<std::size_t>(slot)] =
                slot == 1 ? best : 1.5;
            g.Sides.GoalsPer60[static_cast<std::size_t>(kind)][1][static_cast<std::size_t>(slot)] = 0.5;
        }
    }
}

// On a power play the point men are worth 2.5 times a forward in the first draw, 1.5 times when
// the side's best passer is a strong one; at even strength every teammate is alike.
TEST(PasserChoice, ThePointMenOfAPowerPlayWeighTwoAndAHalfOrOneAndAHalfTimesAForward) {
    struct Case {
        const char* what;
        double best;
        bool powerPlay;
        double pointShare;  // of the two point men together
    };
    const Case cases[] = {
        {"even strength", 1.5, false, 0.5},
        {"power play, no strong passer: 135 and 338 of 946", 1.5, true, 2 * 338.0 / 946},
        {"power play with a strong passer: 66 and 99 of 330", 5, true, 2 * 99.0 / 330},
    };
    constexpr int kPicks = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        passingUnit(fx, c.best);
        if (c.powerPlay) {
            g.ice.OnIceSlots[2][2] = 0;
            g.ice.SkatersOnIce[2] = 4;
        }
        int point = 0;
        for (int i = 0; i < kPicks; ++i) {
            engine::PickPassers(fx.ctx);
            point += g.participants.PasserPositions[0] >= 4 ? 1 : 0;
        }
        // 20,000 picks: within 0.015 (the 1-in-25 halving moves the share by less than 0.005).
        EXPECT_NEAR(point / static_cast<double>(kPicks), c.pointShare, 0.015);
    }
}

// In the second draw a point man weighs a fifth of a forward: 9 x 0.2 = 2 against 9, both halved
// at even strength to 1 and 4. With the first pass from any of the four alike, the pass before it
// comes from a point man 1/2 x 2/6 + 1/2 x 1/9 of the time.
TEST(PasserChoice, ThePassBeforeTheLastComesFromAPointManAFifthAsOften) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    passingUnit(fx, 1.5);
    constexpr int kPicks = 20000;
    int point = 0, seconds = 0;
    for (int i = 0; i < kPicks; ++i) {
        engine::PickPassers(fx.ctx);
        if (g.marks.PasserSlots[1] == 0) continue;
        ++seconds;
        point += g.participants.PasserPositions[1] >= 4 ? 1 : 0;
    }
    EXPECT_NEAR(point / static_cast<double>(seconds), 0.5 * 2 / 6 + 0.5 / 9, 0.015);
}

// Once a team has played 5 + d10 games, the second assist is dropped with the era's chance
// (1.72 - assists per goal) x 2500 x 1.35 per mille, held to 1..999; an era under 1.5 assists per
// goal drops it again nine times in ten when 1 + 0.5r exceeds them.
TEST(PasserChoice, TheEraDropsTheSecondAssistAsOftenAsItsAssistsPerGoalImply) {
    struct Case {
        double assistsPerGoal;
        int decisions;
        double dropped;
        double tolerance = 0.01;
    };
    const Case cases[] = {
        {1.7, 50, 0.0675},  // 67.5 per mille
        {1.6, 50, 0.405},
        {1.8, 50, 0.001},  // held at 1 per mille
        {1.7, 5, 0.0},     // a team of five decisions: 5 + d10 is never reached
        // Held at 999 per mille; a share this close to 1 varies by about 0.0002.
        {1.3, 50, 0.999 + 0.001 * 0.9 * 0.4, 0.003},
    };
    constexpr int kPicks = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.assistsPerGoal << " assists a goal, " << c.decisions << " decisions");
        DriverFixture fx;
        engine::Game& g = *fx.game;
        passingUnit(fx, 1.5);
        fx.era->forYear(2010).ProAssistsPerGoal = c.assistsPerGoal;
        fx.league.Teams[1].ReplayWins = static_cast<std::int16_t>(c.decisions);
        int dropped = 0;
        for (int i = 0; i < kPicks; ++i) {
            engine::PickPassers(fx.ctx);
            dropped += g.marks.PasserSlots[1] == 0 ? 1 : 0;
        }
        EXPECT_NEAR(dropped / static_cast<double>(kPicks), c.dropped, c.tolerance);
    }
}

// Every candidate is asked the tests against 2.5, 2 and 3 assists an hour, also one whose rate
// fails them whatever the fraction: a unit passing 2.0 an hour and one passing 2.001 weigh alike
// (whole(2^5 + 1) = whole(2.001^5 + 1) = 33, and every test answers alike), so the same dice
// give them the same passers and leave the dice at the same place.
TEST(PasserChoice, EveryCandidateIsAskedEveryRateTest) {
    constexpr int kPicks = 200;
    DriverFixture at2, above2;
    passingUnit(at2, 2.0);
    passingUnit(above2, 2.001);
    for (DriverFixture* fx : {&at2, &above2})
        for (int slot = 2; slot <= 18; ++slot)
            for (int kind = 1; kind <= 2; ++kind)
                fx->game->Sides
                    .AssistsPer60[static_cast<std::size_t>(kind)][1][static_cast<std::size_t>(slot)] =
                    fx == &at2 ? 2.0 : 2.001;
    for (int i = 0; i < kPicks; ++i) {
        engine::PickPassers(at2.ctx);
        engine::PickPassers(above2.ctx);
        ASSERT_EQ(at2.game->marks.PasserSlots, above2.game->marks.PasserSlots) << i;
        ASSERT_TRUE(pelvane::test::SameDicePlace(at2.ctx.dice, above2.ctx.dice)) << i;
    }
}

// Weights free of dice: assist rates of at most 2 an hour fail every drawn rate test, no goals
// make out-passing one's scoring certain (x5), and a replayed season at the real pace gives x3;
// even strength halves. A rate of 2 then weighs whole(2^5 + 1) = 33 -> 248 with an acting player,
// whole(2^2 + 1) = 5 -> 38 without one, and a rate of 1 weighs 2 -> 15 either way. In the pass
// before the last a rate of 2 weighs 16 at forward and whole(33 x 0.2) = 7 -> 4 at the point or as
// the extra attacker.
TEST(PasserChoice, TheBaseWeightAndTheExtraAttackersPlaceInBothDraws) {
    struct Case {
        const char* what;
        int acting;          // slot of the acting player, 0 for none
        bool extraAttacker;  // forward slot 4 on at position 6
        double firstRate;    // the left wing's (slot 1) assist rate; every other skater's is `rate`
        double rate;
        int position;
        double firstShare;   // of the last pass from `position`
        double secondShare;  // of the pass before it; below 0: not looked at
    };
    const Case cases[] = {
        {"nobody acting: the rate squared, 38 of 38 + 4 x 15", 0, false, 2.0, 1.0, 1, 38.0 / 98, -1},
        // The last pass from any of five alike; the one before it from the extra attacker 4 of 28
        // after a forward's pass, 4 of 40 after a point man's, never after his own.
        {"extra attacker on: one of five, then a fifth of a forward", 1, true, 2.0, 2.0, 6, 0.2,
         0.4 * 4 / 28 + 0.4 * 4 / 40},
    };
    constexpr int kPicks = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.ice.ActingSlot = c.acting;
        for (int slot = 1; slot <= 18; ++slot)
            for (int kind = 1; kind <= 2; ++kind) {
                const auto k = static_cast<std::size_t>(kind), s = static_cast<std::size_t>(slot);
                g.Sides.AssistsPer60[k][1][s] = slot == 1 ? c.firstRate : c.rate;
                g.Sides.GoalsPer60[k][1][s] = 0;
            }
        if (c.extraAttacker) {
            g.ice.OnIceSlots[1][6] = 4;
            g.ice.ExtraAttacker[1] = 1;
            g.ice.ExtraAttackerOnIce[1] = 1;
        }
        int first = 0, second = 0, seconds = 0;
        for (int i = 0; i < kPicks; ++i) {
            engine::PickPassers(fx.ctx);
            first += g.participants.PasserPositions[0] == c.position ? 1 : 0;
            if (g.marks.PasserSlots[1] == 0) continue;
            ++seconds;
            second += g.participants.PasserPositions[1] == c.position ? 1 : 0;
        }
        EXPECT_NEAR(first / static_cast<double>(kPicks), c.firstShare, 0.015);
        if (c.secondShare >= 0) {
            ASSERT_GT(seconds, kPicks / 2);
            EXPECT_NEAR(second / static_cast<double>(seconds), c.secondShare, 0.015);
        }
    }
}

// A unit at even strength whose acting centre (slot 2) is its best passer, 5 an hour, and whose
// four teammates pass `assists`, score `goals` and shoot `shots` an hour, a replayed season at
// their real pace (so the replay steering multiplies, never draws again).
void evenUnit(DriverFixture& fx, double assists, double goals, double shots) {
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = 2;
    for (int slot = 1; slot <= 18; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        for (int kind = 1; kind <= 2; ++kind) {
            const auto k = static_cast<std::size_t>(kind);
            g.Sides.AssistsPer60[k][1][i] = slot == 2 ? 5 : assists;
            g.Sides.GoalsPer60[k][1][i] = goals;
            g.Sides.ShotsPer60[k][1][i] = shots;
        }
    }
}

// Every die and fraction of a combined test is drawn whatever its other terms give, so a choice
// among four teammates at even strength draws alike whatever they pass, score and shoot: 16 for
// each teammate in the last pass (the rate tests 1 + 1 + 2 + 2 + 2, the best passer's 1, the
// replay's 4, the power-play die and the two halvings' 3), 2 for its draw, 5 for each of the
// three left in the pass before it (the game's assists 1, the replay's 2, the power-play die and
// the old-timer's 2), 2 for that draw and 1 for drawing it again, then the missing first passer's
// die, the team's decisions die and the era's two: 88, and the drop's die on top once a team
// has played enough games.
TEST(PasserChoice, EveryDieOfACombinedTestIsDrawnWhateverItsOtherTermsGive) {
    struct Case {
        const char* what;
        double assists, goals, shots, assistsPerGoal;
        int decisions, draws;
    };
    const Case cases[] = {
        {"weak passers, scoring little, shooting little", 1, 0.5, 2, 1.7, 0, 88},
        {"strong passers and shooters", 4, 0.5, 13, 1.7, 0, 88},
        {"strong passers who score more than they pass", 4, 9, 13, 1.7, 0, 88},
        {"good passers shooting little", 2.2, 0.5, 2, 1.7, 0, 88},
        {"an era of few assists", 1, 0.5, 2, 0.9, 0, 88},
        {"a team of fifty decisions", 1, 0.5, 2, 1.7, 50, 89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        evenUnit(fx, c.assists, c.goals, c.shots);
        fx.era->forYear(2010).ProAssistsPerGoal = c.assistsPerGoal;
        fx.league.Teams[1].ReplayWins = static_cast<std::int16_t>(c.decisions);
        for (int i = 0; i < 100; ++i) {
            const core::Dice before = fx.ctx.dice;
            engine::PickPassers(fx.ctx);
            ASSERT_EQ(pelvane::test::DrawsBetween(before, fx.ctx.dice, 200), c.draws) << i;
        }
    }
}

// On a power play the point man's weight asks whether the side's best passer is a strong one
// also when nobody on the ice passes at all: a unit without a passer leaves the dice where one
// whose point man passes 4 an hour does. The point man at 4 is the only candidate (the other
// point man has just passed, the forwards' places are empty), so the draws take him alike.
TEST(PasserChoice, APowerPlayPointManAsksAfterTheBestPasserAlsoWhenNobodyPasses) {
    DriverFixture none, passer;
    for (DriverFixture* fx : {&none, &passer}) {
        engine::Game& g = *fx->game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.ice.OnIceSlots[1] = {0, 0, 2, 0, 13, 14, 19};
        g.ice.ActingSlot = 2;
        g.driver.ExcludedShooterSlot = 14;
        g.ice.OnIceSlots[2][2] = 0;
        g.ice.SkatersOnIce[2] = 4;
        for (int slot = 1; slot <= 18; ++slot)
            for (int kind = 1; kind <= 2; ++kind)
                g.Sides.AssistsPer60[static_cast<std::size_t>(kind)][1][static_cast<std::size_t>(slot)] =
                    fx == &passer && slot == 13 ? 4 : 0;
    }
    for (int i = 0; i < 200; ++i) {
        engine::PickPassers(none.ctx);
        engine::PickPassers(passer.ctx);
        ASSERT_EQ(passer.game->marks.PasserSlots[0], 13) << i;
        ASSERT_TRUE(pelvane::test::SameDicePlace(none.ctx.dice, passer.ctx.dice)) << i;
    }
}

}  // namespace
