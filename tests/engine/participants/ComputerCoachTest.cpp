#include <gtest/gtest.h>

#include <algorithm>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

void lastPeriod(engine::Game& g, int own, int opp, int secondsLeft) {
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = secondsLeft;
    g.score.SideScores[1] = own;
    g.score.SideScores[2] = opp;
}

TEST(ZoneStrategy, LeadingByTwoLatePlaysSafeAndTrailingInTheLastMinuteAttacks) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (auto& plan : fx.league.Plans)
        plan.BreakoutBase = plan.BreakoutAdjLeading = plan.BreakoutAdjTrailing = 4;
    for (int i = 0; i < kDraws; ++i) {
        lastPeriod(g, 4, 2, 170);
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayPotential = 1 + i % 10;
        engine::ChooseZoneStrategy(fx.ctx);
        ASSERT_EQ(g.flow.PlayCall, Word::Safe);
        g.flow.PlaySituation = Word::NeutralZone;
        engine::ChooseZoneStrategy(fx.ctx);
        ASSERT_EQ(g.flow.PlayCall, Word::DumpChase);
        ASSERT_EQ(g.participants.ShownPlayCall, Word::Safe);

        lastPeriod(g, 1, 2, 55);
        g.flow.PlaySituation = Word::DefenseZone;
        engine::ChooseZoneStrategy(fx.ctx);
        ASSERT_EQ(g.flow.PlayCall, Word::Aggressive);
    }
    // The opponent's pulled goalie makes even a leading side attack.
    lastPeriod(g, 4, 2, 170);
    g.ice.ExtraAttacker[2] = 1;
    engine::ChooseZoneStrategy(fx.ctx);
    EXPECT_EQ(g.flow.PlayCall, Word::Aggressive);
}

// A level first period at play potential 6 with a neutral plan and evenly matched units: the
// attack score is 30, or 50 when 5 + 5r < 6 (one time in five), and wins on a d100 at or below
// it (0.34); the safe score is 15, 7 after 5 + 5r < 6, and 0 when 5 + 2r < 6 (half the time), and
// wins after it (0.067); before both the d10 gives SAFE or AGGRESSIVE one time in ten each.
TEST(ZoneStrategy, ALevelGameCallsEachStrategyAsOftenAsItsScoresGive) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (auto& plan : fx.league.Plans)
        plan.BreakoutBase = plan.BreakoutAdjHighPotential = plan.BreakoutAdjLowPotential =
            plan.BreakoutAdjLeading = plan.BreakoutAdjTrailing = plan.BreakoutAdjOvermatched =
                plan.BreakoutAdjUndermatched = 4;
    g.clock.CurrentPeriod = 1;
    g.clock.PeriodSecondsLeft = 900;
    g.score.SideScores = {0, 0, 0};
    g.marks.UnitOffenseRating = {0, 5, 5};
    g.marks.UnitDefenseRating = {0, 5, 5};
    constexpr int kCalls = 100000;
    int safe = 0, aggressive = 0, balanced = 0;
    for (int i = 0; i < kCalls; ++i) {
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayPotential = 6;
        engine::ChooseZoneStrategy(fx.ctx);
        safe += g.flow.PlayCall == Word::Safe;
        aggressive += g.flow.PlayCall == Word::Aggressive;
        balanced += g.flow.PlayCall == Word::Balanced;
    }
    const double safeShare = 0.067 + 0.933 * 0.66 * 0.1;
    const double aggressiveShare = 0.933 * (0.34 + 0.66 * 0.1);
    // 100,000 calls: four standard errors of a share near a half are 0.0063.
    EXPECT_NEAR(safe / static_cast<double>(kCalls), safeShare, 0.0065);
    EXPECT_NEAR(aggressive / static_cast<double>(kCalls), aggressiveShare, 0.0065);
    EXPECT_NEAR(balanced / static_cast<double>(kCalls), 1 - safeShare - aggressiveShare, 0.0065);
}

TEST(ZoneStrategy, AHumanSideDecidesForItselfUnlessTheComputerIsAsked) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SideControl[1] = std::string("H");
    g.flow.PlayCall = Word::Pass;
    engine::ChooseZoneStrategy(fx.ctx);
    EXPECT_EQ(g.flow.PlayCall, Word::Pass);
    g.participants.AutoDecision[0] = 1;
    engine::ChooseZoneStrategy(fx.ctx);
    EXPECT_NE(g.flow.PlayCall, Word::Pass);
}

// The strategy draws every fraction and die of its tests whatever the score, the clock and the
// play's potential give: 34 draws at even strength, 2 more for a side trailing in the last
// period, and a shorthanded side's d100 (and its d2 when it trails late) on top.
TEST(ZoneStrategy, EveryDieOfATestIsDrawnWhateverItsOtherTermsGive) {
    struct Case {
        const char* name;
        int period, own, opp, secondsLeft, potential, skaters;
        int draws;
    };
    const Case cases[] = {
        {"level first period, potential 10", 1, 0, 0, 900, 10, 5, 34},
        {"level first period, potential 1", 1, 0, 0, 900, 1, 5, 34},
        {"three up in the first period", 1, 3, 0, 600, 5, 5, 34},
        {"five up late in the third", 3, 5, 0, 100, 5, 5, 34},
        {"two down in the last minute", 3, 0, 2, 50, 5, 5, 36},
        {"shorthanded, one down late", 3, 1, 2, 400, 5, 4, 38},
        {"shorthanded, level", 2, 1, 1, 400, 5, 4, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.score.SideScores = {0, c.own, c.opp};
        g.flow.PlayPotential = c.potential;
        g.ice.SkatersOnIce = {0, c.skaters, 5};
        for (int i = 0; i < 50; ++i) {
            g.flow.PlaySituation = Word::DefenseZone;
            const core::Dice before = fx.ctx.dice;
            engine::ChooseZoneStrategy(fx.ctx);
            ASSERT_EQ(pelvane::test::DrawsBetween(before, fx.ctx.dice, 100), c.draws) << i;
        }
    }
}

TEST(ShootOrPenetrate, RatioAgainstTheDieScaledByUsage) {
    // Inside 6 + skating 5 over outside 4 + 2: 1.83, so only a 1 penetrates; at usage 5 a 1 or a 2.
    for (const auto& [usage, share] : {std::pair{3, 1.0 / 25}, std::pair{5, 2.0 / 25}}) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        core::PlayerRecord& p = g.Sides.SidePlayers[1][2];
        p.ScoringInRating = 6;
        p.SkatingRating = 5;
        p.ScoringOutRating = 4;
        p.PenetrateUsage = static_cast<std::uint8_t>(usage);
        int penetrate = 0;
        for (int i = 0; i < kDraws; ++i) {
            engine::ChooseShootOrPenetrate(fx.ctx);
            if (g.flow.PlayCall == Word::Penetrate) ++penetrate;
        }
        EXPECT_NEAR(static_cast<double>(penetrate) / kDraws, share, 0.01);
    }
}

TEST(ZoneShooter, ThePuckHolderInTheSlotIsFavouredAndAScreenNeverShoots) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ChosenSlot = 2;
    g.ice.SpotCodes = {0, 2, 3, 4, 5, 5, 5};
    g.participants.ChanceStars = {0, 3, 0, 1, 1, 1, 0};
    std::array<int, 7> picks{};
    int passes = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::ChooseZoneShooter(fx.ctx);
        if (g.participants.PlayCallChoice == -99) {
            ++passes;
        } else {
            ASSERT_GE(g.participants.PlayCallChoice, 2);
            ASSERT_LE(g.participants.PlayCallChoice, 5);
            ++picks[static_cast<std::size_t>(g.participants.PlayCallChoice)];
        }
    }
    EXPECT_EQ(picks[1], 0);
    EXPECT_GT(picks[2], 9 * (picks[3] + picks[4] + picks[5]));
    EXPECT_GT(passes, 0);  // nobody open: a pass now and then

    // Nobody who can shoot: keep passing instead of drawing forever.
    g.ice.SpotCodes = {0, 2, 2, 2, 2, 2, 5};
    engine::ChooseZoneShooter(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallChoice, -99);
}

// The puck holder's weight by his spot (In 8000, Mid 7000, Out 2500, + 1) against four teammates
// at Mid with three stars each (500 + 1, no shooting rate): nobody is passed to (everyone is open).
// Behind the net with a wraparound chance he keeps the puck on 50 + b of 100, b = 3 a level of
// the chance quality above 5 and 8 a level below. Nobody open: the side keeps passing 15 in 100.
TEST(ZoneShooter, ThePuckHoldersSpotWeightsTheDrawAndTheWraparoundAndTheKeepPassingChance) {
    struct Case {
        const char* what;
        int holderSpot, holderStars, teammateStars, quality;
        double holder, keepPassing;
    };
    const Case cases[] = {
        {"In", 3, 0, 3, 5, 8001.0 / 10005, 0},
        {"Mid", 4, 0, 3, 5, 7001.0 / 9005, 0},
        {"Out", 5, 0, 3, 5, 2501.0 / 4505, 0},
        {"behind, quality 5", 1, 0, 3, 5, 0.50 + 0.50 * 2.0 / 2006, 0},
        {"behind, quality 9", 1, 0, 3, 9, 0.62 + 0.38 * 2.0 / 2006, 0},
        {"behind, quality 1", 1, 0, 3, 1, 0.18 + 0.82 * 2.0 / 2006, 0},
        {"nobody open", 4, 0, 0, 5, 0.85 * 7001.0 / 7009, 0.15},
    };
    constexpr int kCalls = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.ice.ChosenSlot = 2;
        g.ice.SpotCodes = {0, 4, c.holderSpot, 4, 4, 4, 5};
        g.participants.ChanceStars = {
            0, c.teammateStars, c.holderStars, c.teammateStars, c.teammateStars, c.teammateStars, 0};
        g.marks.WraparoundChance = 1;
        g.marks.ShotCalibration[0] = c.quality;
        for (int slot = 1; slot <= 18; ++slot) {
            g.Sides.ShotsPer60[1][1][static_cast<std::size_t>(slot)] = 0;
            g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].ShotAggressiveness = 3;
        }
        int holder = 0, passes = 0;
        for (int i = 0; i < kCalls; ++i) {
            engine::ChooseZoneShooter(fx.ctx);
            holder += g.participants.PlayCallChoice == 2 ? 1 : 0;
            passes += g.participants.PlayCallChoice == -99 ? 1 : 0;
        }
        // Binomial, 20,000 calls: within 0.012 (about three standard deviations or more).
        EXPECT_NEAR(holder / static_cast<double>(kCalls), c.holder, 0.012);
        EXPECT_NEAR(passes / static_cast<double>(kCalls), c.keepPassing, 0.012);
    }
}

TEST(ComputerTactics, ForecheckLevelsLineSettingsAndPlanLimits) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    core::GamePlanRecord& plan = fx.league.Plans[1];
    plan.Forecheck = 5;
    plan.PenaltyKillForecheck = 2;
    plan.DzAggressiveness = 3;
    g.flow.PuckSide = 2;
    g.flow.DefendingSide = 0;
    fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
    EXPECT_EQ(g.tactics.SideForecheck[1], 5);
    EXPECT_EQ(g.tactics.SideForecheckers[1], 2);
    EXPECT_EQ(g.flow.DefendingSide, 1);

    plan.Forecheck = 7;
    fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
    EXPECT_EQ(g.tactics.SideForecheckers[1], 3);
    plan.NeverMoreThanTwoForecheckers = 1;
    fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
    EXPECT_EQ(g.tactics.SideForecheckers[1], 2);

    // Line 2's forwards on the ice take line 2's settings.
    for (int pos = 1; pos <= 3; ++pos)
        g.Sides.LineMembership[2][1]
                              [static_cast<std::size_t>(g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)])] =
            static_cast<std::uint8_t>(pos);
    plan.LineForecheck[1] = 3;
    plan.LineOffenceStyle[1] = 2;
    plan.LineDzAggressiveness[1] = 4;
    fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
    EXPECT_EQ(g.tactics.SideForecheck[1], 3);
    EXPECT_EQ(g.tactics.SideOffensiveSystem[1], 2);
    EXPECT_EQ(g.tactics.SideDzAggressiveness[1], 5);  // 3 + 4, held at 5

    // Leading by one in the last five minutes with the plan's late-game decrease.
    plan.IgnoreLineSpecific = 1;
    plan.NeverMoreThanTwoForecheckers = 0;
    plan.Forecheck = 5;
    plan.DecreaseLeadingByOne[0] = 1;
    lastPeriod(g, 3, 2, 240);
    int lowered = 0;
    for (int i = 0; i < 1000; ++i) {
        g.tactics.SideDzAggressiveness[1] = 3;
        fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
        ASSERT_EQ(g.tactics.SideForecheck[1], 3);
        ASSERT_EQ(g.tactics.SideDzAggressiveness[1], 2);
        ASSERT_LE(g.tactics.SideForecheckers[1], 1);
        if (g.tactics.SideForecheckers[1] == 1) ++lowered;
    }
    EXPECT_GT(lowered, 0);

    // A human side whose changes are not for one shift only keeps its own tactics.
    g.Sides.SideControl[1] = std::string("H");
    g.tactics.ChangesApplyThisShiftOnly[1] = 0;
    g.tactics.SideForecheck[1] = 6;
    g.flow.DefendingSide = 0;
    fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
    EXPECT_EQ(g.tactics.SideForecheck[1], 6);
    EXPECT_EQ(g.flow.DefendingSide, 0);
}

// The in-between forecheck levels 2, 4 and 6 add a forechecker on a d100 of at most
// (5 - play potential) x 1.5 + 5: 11 in 100 at potential 1, 5 at potential 5, never at 10.
TEST(ComputerTactics, InBetweenLevelsAddAForecheckerMoreOftenWhenThePlayHasLittlePotential) {
    struct Case {
        int level;
        double potential;
        int base;
        double extra;
    };
    const Case cases[] = {
        {2, 1, 0, 0.11}, {2, 5, 0, 0.05}, {2, 10, 0, 0.0}, {4, 1, 1, 0.11}, {6, 1, 2, 0.11}};
    constexpr int kCalls = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", potential " << c.potential);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        fx.league.Plans[1].Forecheck = static_cast<std::int16_t>(c.level);
        g.flow.PlayPotential = c.potential;
        int extra = 0;
        for (int i = 0; i < kCalls; ++i) {
            fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
            const int f = g.tactics.SideForecheckers[1];
            ASSERT_TRUE(f == c.base || f == c.base + 1) << f;
            extra += f - c.base;
        }
        // Binomial, 20,000 calls: within 0.008 (more than three standard deviations).
        EXPECT_NEAR(extra / static_cast<double>(kCalls), c.extra, 0.008);
    }
}

// The late-game flags hold for windows of five minutes: the last five, five to ten, ten to
// fifteen. A decrease lowers the forecheck level by 2.
TEST(ComputerTactics, TheLateGameFlagsHoldForTheirOwnFiveMinutes) {
    struct Case {
        int window;  // the flag set: 0 last five minutes, 1 five to ten, 2 ten to fifteen
        int secondsLeft;
        int level;
    };
    const Case cases[] = {{1, 420, 3}, {1, 240, 5}, {1, 660, 5}, {0, 240, 3}, {2, 720, 3}, {2, 900, 5}};
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        core::GamePlanRecord& plan = fx.league.Plans[1];
        plan.Forecheck = 5;
        plan.DecreaseLeadingByOne[static_cast<std::size_t>(c.window)] = 1;
        lastPeriod(g, 3, 2, c.secondsLeft);
        fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
        EXPECT_EQ(g.tactics.SideForecheck[1], c.level)
            << "flag " << c.window << ", " << c.secondsLeft << " s left";
    }
}

// A short-handed side never sends more than two forecheckers, however far behind it is.
TEST(ComputerTactics, AShortHandedSideSendsTwoForecheckersAtMost) {
    for (int shortHanded = 0; shortHanded <= 1; ++shortHanded) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        fx.league.Plans[1].Forecheck = 1;
        lastPeriod(g, 0, 5, 100);
        if (shortHanded == 1) g.ice.SkatersOnIce[1] = 4;
        int most = 0;
        for (int i = 0; i < 2000; ++i) {
            fx.ctx.participants.SetComputerTactics(fx.ctx, 1);
            most = std::max(most, g.tactics.SideForecheckers[1]);
        }
        EXPECT_EQ(most, shortHanded == 1 ? 2 : 3);
    }
}

}  // namespace
