#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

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

}  // namespace
