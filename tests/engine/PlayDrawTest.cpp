/*
 * Checks the random steps that settle how a play ends: the weighted draw, the adjustments made to
 * a drawn result, the rare stoppage, the choice of a screener and the fight. Each test writes a
 * situation straight into a fixture's Game object, calls one engine step and reads the outcome
 * back from the same object. That object keeps its state between calls, so the loops put back what
 * the last pass may have changed, such as weights, the result or event lines. Firm rules are
 * checked on each of many draws, while probabilities are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/OutcomeWeights.h"
#include "engine/PlayDraw.h"
#include "tests/engine/PlayDriverFixture.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// Plain weights for a draw: everything 0 unless the test sets it.
void clearWeights(Game& g) { static_cast<engine::PlayWeights&>(g) = engine::PlayWeights{}; }

// The weights are all 0 here, so the 0.8 comes from the faceoff situation alone. With the
// situation the fixture starts in, the same empty weights end in a turnover on each draw, as
// TurnoversWithoutSharesStayPlainTurnovers shows.
TEST(PlayDrawOutcome, FaceoffsPassNoOutcomeEightTimesInTen) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = engine::Word::FaceoffCenter1;
    const int n = 100000;
    int none = 0;
    for (int i = 0; i < n; ++i) {
        clearWeights(g);
        engine::DrawOutcome(fx.ctx);
        if (g.PlayResult == engine::Word::None) ++none;
    }
    // 0.8 with a tolerance of one percentage point (about eight standard deviations).
    EXPECT_NEAR(none / double(n), 0.8, 0.01);
}

// DrawPlayWon overrides the weights: they are all 0, which would otherwise give a turnover. The
// flag is set once before the loop, so it also has to survive each draw.
TEST(PlayDrawOutcome, SetDrawPlayAlwaysSetsUpInTheZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.DrawPlayWon = 1;
    for (int i = 0; i < 2000; ++i) {
        clearWeights(g);
        engine::DrawOutcome(fx.ctx);
        ASSERT_EQ(g.PlayResult, engine::Word::OffenseZone);
        // A zone setup writes an event line, so 2000 passes without this call would pile them up
        // in one play.
        g.ClearPlayLines();
    }
}

TEST(PlayDrawOutcome, ZoneSetupWritesTheEventLine) {
    DriverFixture fx;
    Game& g = *fx.game;
    clearWeights(g);
    // A weight of 1000 leaves the roll no other outcome, so a single draw is enough to test the
    // text.
    g.SetupWeight = 1000;
    engine::DrawOutcome(fx.ctx);
    ASSERT_EQ(g.EventSummaryCount, 1);
    // Event lines count from 1, so a play's first line is at index 1.
    EXPECT_EQ(g.EventSummaryLines[1], "Harbor City gains the offensive zone");
}

// With no weight set, no outcome claims the roll and the draw falls through to To. It must stay
// exactly To on each pass and not become one of the more specific turnover results.
TEST(PlayDrawOutcome, TurnoversWithoutSharesStayPlainTurnovers) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int i = 0; i < 5000; ++i) {
        clearWeights(g);
        engine::DrawOutcome(fx.ctx);
        ASSERT_EQ(g.PlayResult, engine::Word::To);
    }
}

TEST(PlayDrawOutcome, PulledGoaliesRemoveClearAndOffsideBands) {
    DriverFixture fx;
    Game& g = *fx.game;
    // Both nets are empty, since the entries of ExtraAttacker belong to sides 1 and 2 and index 0
    // is unused.
    g.ExtraAttacker[1] = 1;
    g.ExtraAttacker[2] = 1;
    g.PlayCall = engine::Word::Shoot;
    std::set<engine::Word> seen;
    for (int i = 0; i < 3000; ++i) {
        // The order matters: plain weights first, then BuildBands, then the draw. Starting again
        // from plain weights keeps BuildBands from working on what the previous pass left. The two
        // weights add up to 1000, so if their bands survived, they would take the whole range and
        // show up at once.
        clearWeights(g);
        g.ClearWeight = 500;
        g.OffsidesWeight = 500;
        engine::BuildBands(fx.ctx);
        engine::DrawOutcome(fx.ctx);
        seen.insert(g.PlayResult);
    }
    EXPECT_EQ(seen.count(engine::Word::Clear), 0u);
    EXPECT_EQ(seen.count(engine::Word::Offsides), 0u);
}

TEST(PlayDrawOutcome, FightLargerThanThePassBandLeavesNoPass) {
    DriverFixture fx;
    Game& g = *fx.game;
    std::set<engine::Word> seen;
    for (int i = 0; i < 3000; ++i) {
        clearWeights(g);
        // The fight weight exceeds the pass weight by 100, so taking the fight out of the pass
        // band leaves nothing of it. The pass must end up empty and not turn into a negative band
        // that disturbs its neighbours.
        g.FightWeight = 400;
        g.PassWeight = 300;
        engine::BuildBands(fx.ctx);
        engine::DrawOutcome(fx.ctx);
        seen.insert(g.PlayResult);
        if (g.PlayResult == engine::Word::Penalty) {
            // Kind 2 is what DrawFight leaves behind, so this tells a fight from an ordinary
            // penalty, which has the same PlayResult.
            EXPECT_EQ(g.PenaltyEventKind, 2);
        }
        g.ClearPlayLines();
    }
    // Comparing whole sets works in both directions: a single pass fails the test, and so does a
    // run in which fights or turnovers never appear.
    EXPECT_EQ(seen, (std::set<engine::Word>{engine::Word::Penalty, engine::Word::To}));
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawAdjust, ClearCallsAndEmptyNetBreakaways) {
    // One row is a drawn result and the situation it is adjusted in. The first four show that a
    // Clear call replaces a goal, a save or a turnover, with or without a goalie in the defending
    // net. The last two are breakaways: with that net empty even a penalty becomes a goal, while
    // with the goalie in place the save stands.
    struct Case {
        engine::Word situation;
        engine::Word call;
        engine::Word drawn;
        int defendingPulled;
        engine::Word rush;
        engine::Word expected;
    } cases[] = {
        {engine::Word::NeutralZone, engine::Word::Clear, engine::Word::Goal, 0, engine::Word::Empty,
         engine::Word::Clear},
        {engine::Word::NeutralZone, engine::Word::Clear, engine::Word::Save, 0, engine::Word::Empty,
         engine::Word::Clear},
        {engine::Word::OffenseZone, engine::Word::Clear, engine::Word::To, 0, engine::Word::Empty,
         engine::Word::Clear},
        {engine::Word::DefenseZone, engine::Word::Clear, engine::Word::To, 1, engine::Word::Empty,
         engine::Word::Clear},
        {engine::Word::Rush, engine::Word::Shoot, engine::Word::Penalty, 1, engine::Word::Rush1On0,
         engine::Word::Goal},
        {engine::Word::Rush, engine::Word::Shoot, engine::Word::Save, 0, engine::Word::Rush1On0,
         engine::Word::Save},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = c.situation;
        g.PlayCall = c.call;
        g.PlayResult = c.drawn;
        g.ExtraAttacker[2] = c.defendingPulled;
        g.RushType = c.rush;
        // A penalty on side 1 is planted in each case, so that the goal case has something to wipe
        // out.
        g.PenaltySides = {0, 1, 0};
        g.PenaltyEventKind = 1;
        engine::AdjustResult(fx.ctx);
        EXPECT_EQ(g.PlayResult, c.expected) << c.situation << " " << c.call << " " << c.drawn;
        // A goal that replaces a penalty must take its traces along, or the play would both score
        // and send a player off.
        if (c.expected == engine::Word::Goal) {
            EXPECT_EQ(g.PenaltySides[1], 0);
            EXPECT_EQ(g.PenaltyEventKind, 0);
        }
    }
}

TEST(PlayDrawAdjust, AdvanceNeverMovesUpLateInALoggedFastGame) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlayCall = engine::Word::Advance;
    g.PlayLogIndex = 201;
    g.FastMode = 1;
    std::set<engine::Word> seen;
    for (int i = 0; i < 2000; ++i) {
        // PlayResult is not reset, so from the second pass on the step starts from its own last
        // answer. The Advance call must lead to one of the two results below whatever came in.
        engine::AdjustResult(fx.ctx);
        seen.insert(g.PlayResult);
    }
    EXPECT_EQ(seen, (std::set<engine::Word>{engine::Word::ToDefense, engine::Word::ToNeutral}));
}

TEST(PlayDrawAdjust, LateCloseGameMovesUpOneZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.CurrentPeriod = 3;
    g.PeriodSecondsLeft = 100;
    g.PlaySituation = engine::Word::DefenseZone;
    // PlaySituation stays DefenseZone for both halves of the test. What changes in the second half
    // is CallSituation and the faceoff flag, and these two together switch the move up off.
    g.CallSituation = engine::Word::DefenseZone;
    g.PlayCall = engine::Word::Balanced;
    g.PlayResult = engine::Word::ToRush;
    engine::AdjustResult(fx.ctx);
    EXPECT_EQ(g.PlayResult, engine::Word::MoveUp);

    // After an offensive-zone faceoff win the drawn result stands.
    g.CallSituation = engine::Word::FaceoffDefense21;
    g.OffenseZoneFaceoffWin = 1;
    // The first call replaced the result with MoveUp, so the drawn one has to be put back before
    // the second.
    g.PlayResult = engine::Word::ToRush;
    engine::AdjustResult(fx.ctx);
    EXPECT_EQ(g.PlayResult, engine::Word::ToRush);
}

TEST(PlayDrawAdjust, LateTieTurnsSomeShotsIntoGoalsInRegulationOnly) {
    for (int period : {3, 4}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.CurrentPeriod = period;
        g.PeriodSecondsLeft = 75;
        g.PlaySituation = engine::Word::OffenseZone;  // no late-period holding in the attacking zone
        int goals = 0;
        const int n = 40000;
        for (int i = 0; i < n; ++i) {
            // The result is set back to Save on each pass because a converted shot would otherwise
            // stay a goal and be counted again.
            g.PlayResult = engine::Word::Save;
            engine::AdjustResult(fx.ctx);
            if (g.PlayResult == engine::Word::Goal) ++goals;
        }
        // 75 seconds pass the clock test on half the rolls, then five in a hundred score.
        if (period == 3) {
            // Half of 0.05 is 0.025, or about 1000 goals in 40000 shots. The tolerance accepts
            // roughly 760 to 1240, nearly eight standard deviations either way.
            EXPECT_NEAR(goals / double(n), 0.025, 0.006);
        } else {
            EXPECT_EQ(goals, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawStoppage, NeverWhereTheRulesForbidIt) {
    // Each row departs from a state in which a stoppage can happen: defensive zone, 600 seconds
    // left in period 2, an empty log and a shortest box time of 999.
    // OneInTenThousandAndItVoidsThePenalty runs on that state. At its rate, 30000 tries would
    // bring about three stoppages if a row's rule did not hold.
    struct Case {
        engine::Word situation;
        int secondsLeft;
        int period;
        int logIndex;
        int shortestBox;
    } cases[] = {
        {engine::Word::DefenseZone, 1180, 1, 0, 999},   // only 20 seconds played
        {engine::Word::DefenseZone, 25, 2, 0, 999},     // last 30 seconds of a period
        {engine::Word::DefenseZone, 600, 2, 0, 8},      // a penalty about to expire
        {engine::Word::NeutralZone, 600, 2, 0, 999},    // outside the defensive zone
        {engine::Word::DefenseZone, 600, 2, 150, 999},  // 150 plays logged
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = c.situation;
        g.PeriodSecondsLeft = c.secondsLeft;
        g.CurrentPeriod = c.period;
        g.PlayLogIndex = c.logIndex;
        g.ShortestBoxSecondsCopy = c.shortestBox;
        for (int i = 0; i < 30000; ++i) {
            g.PlayResult = engine::Word::To;
            engine::CheckRandomStoppage(fx.ctx);
            ASSERT_NE(g.PlayResult, engine::Word::Delay) << c.situation << " " << c.secondsLeft;
        }
    }
}

TEST(PlayDrawStoppage, OneInTenThousandAndItVoidsThePenalty) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = engine::Word::DefenseZone;
    g.PeriodSecondsLeft = 600;
    g.CurrentPeriod = 2;
    g.ShortestBoxSecondsCopy = 999;
    int delays = 0;
    for (int i = 0; i < 300000; ++i) {
        g.PlayResult = engine::Word::Penalty;
        // Both sides get a penalty again on each pass, because a stoppage clears them and the next
        // one needs something to void.
        g.PenaltySides = {0, 1, 1};
        engine::CheckRandomStoppage(fx.ctx);
        if (g.PlayResult == engine::Word::Delay) {
            ++delays;
            EXPECT_EQ(g.PenaltySides[1] + g.PenaltySides[2], 0);
        }
    }
    // One in ten thousand gives 30 expected delays in 300000 tries, with a standard deviation of
    // about 5.5. The accepted counts, 9 to 59, lie about four deviations below and more than five
    // above.
    EXPECT_GT(delays, 8);
    EXPECT_LT(delays, 60);
}

TEST(PlayDrawStoppage, NarrationAndRestart) {
    struct Case {
        int fan, scoreboard, horn, lights;
        // The lines that must come first and in this order. A random number of pause lines and one
        // closing line follow them.
        std::vector<std::string> fixed;
    } cases[] = {
        {0, 0, 1, 0, {"the horn is stuck", "..", "we'll have a little delay", ""}},
        {0, 0, 0, 0, {"a glass panel needs replacing", "we'll have a little delay"}},
        {1, 0, 0, 0, {"..", "a fan on the ice", "we'll have a little delay", ".."}},
        {0, 1, 0, 0, {"..", "..", "we'll have a little delay", "the scoreboard is not working"}},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlayResult = engine::Word::Delay;
        g.DelayFanOnIce = c.fan;
        g.DelayScoreboardOut = c.scoreboard;
        g.DelayHornStuck = c.horn;
        g.DelayLightsOut = c.lights;
        // The sides, play time, energy and fatigue all start at values other than those expected
        // at the end, so each has to be written by the restart.
        g.PuckSide = 2;
        g.DefendingSide = 1;
        g.PlayTime = 12;
        g.PlayerEnergy[1][5] = 40;
        g.ShiftFatigue[2][7] = 50;
        const int before = g.PbpLineCount = 1;
        engine::NarrateStoppage(fx.ctx);
        const int fixed = static_cast<int>(c.fixed.size());
        for (int i = 0; i < fixed; ++i) EXPECT_EQ(g.PbpLines[before + 1 + i], c.fixed[i]);
        // What remains after the earlier line, the fixed lines and the closing line are pauses.
        // The stuck horn has four fixed lines, so its total runs from 1 + 4 + 3 + 1 = 9 to 11.
        const int pauses = g.PbpLineCount - before - fixed - 1;
        EXPECT_GE(pauses, 3);
        EXPECT_LE(pauses, 5);
        EXPECT_EQ(g.PbpLines[g.PbpLineCount], "now we're ready to go");
        // Sides are numbered 1 and 2, so 0 marks a line that belongs to neither team.
        for (int line = before + 1; line <= g.PbpLineCount; ++line) EXPECT_EQ(g.PbpLineSides[line], 0);
        if (c.horn || c.fan) {
            EXPECT_EQ(g.DelayLightsLine, before + 1);
        }
        if (c.scoreboard) {
            EXPECT_EQ(g.DelayScoreboardLine, before + 1);
        }
        EXPECT_EQ(g.PlaySituation, engine::Word::FaceoffCenter1);
        EXPECT_EQ(g.PuckSide, 1);
        EXPECT_EQ(g.DefendingSide, 2);
        EXPECT_EQ(g.PlayTime, 0);
        EXPECT_EQ(g.PlayerEnergy[1][5], 100);
        EXPECT_EQ(g.ShiftFatigue[2][7], 0);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawScreener, ScreenSpotForwardAndCancellations) {
    DriverFixture fx;
    Game& g = *fx.game;
    // The codes are indexed by position, like OnIceSlots. Position 1 holds code 2, the one that
    // screens, so the player picked has to be the one in OnIceSlots[1][1].
    g.SpotCodes = {0, 2, 4, 3, 5, 5, 0};  // the left wing screens
    g.ChosenSlot = 2;
    g.ShotZone = 3;
    g.ShortestBoxSecondsCopy = 999;
    int screened = 0;
    for (int i = 0; i < 2000; ++i) {
        engine::PickScreener(fx.ctx);
        // Screener[1] flags a screen and Screener[0] names the slot. Without the flag the slot
        // must be 0, so no old screener lingers from the pass before.
        if (g.Screener[1] == 1) {
            EXPECT_EQ(g.Screener[0], g.OnIceSlots[1][1]);
            ++screened;
        } else {
            EXPECT_EQ(g.Screener[0], 0);
        }
    }
    EXPECT_GT(screened, 1900);

    for (int zone : {1}) {
        g.ShotZone = zone;
        for (int i = 0; i < 200; ++i) {
            engine::PickScreener(fx.ctx);
            ASSERT_EQ(g.Screener[0], 0);
        }
    }
    // The zone goes back to 3, which allowed screens above, so only the short box time can cancel
    // them now.
    g.ShotZone = 3;
    g.ShortestBoxSecondsCopy = 6;  // a penalty ends within six seconds
    for (int i = 0; i < 200; ++i) {
        engine::PickScreener(fx.ctx);
        ASSERT_EQ(g.Screener[0], 0);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawFight, GentlemenNeverBrawl) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.SidePlayers[side][slot].SportsmanshipRating = 10;
    // PenaltySides is not cleared between calls. It would grow past 1 if DrawFight added to it
    // instead of setting it.
    for (int i = 0; i < 3000; ++i) {
        engine::DrawFight(fx.ctx);
        ASSERT_EQ(g.PenaltySides[1], 1);
        ASSERT_EQ(g.PenaltySides[2], 1);
        ASSERT_EQ(g.LineBrawl[0], 0);
        ASSERT_EQ(g.PlayResult, engine::Word::Penalty);
        ASSERT_EQ(g.PenaltyEventKind, 2);
    }
}

TEST(PlayDrawFight, PairsAreOneOrABrawlAndGoaliesNeedPenaltyMinutes) {
    DriverFixture fx;
    Game& g = *fx.game;
    // The boards, ratings of 0, repeated meetings and the home team's season all favour a brawl
    // here, the opposite of the test above.
    g.BoardsFight = 1;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.SidePlayers[side][slot].SportsmanshipRating = 0;
    for (int i = 0; i < 3; ++i) {  // a grudge: the teams have met three times
        core::GameRecord game;
        // The loop gives 1 at 2, then 2 at 1, then 1 at 2, so meetings must count whichever team
        // was at home.
        game.VisitorTeam = static_cast<std::int16_t>(1 + i % 2);
        game.HomeTeam = static_cast<std::int16_t>(2 - i % 2);
        fx.league.PlayedGames.push_back(game);
    }
    fx.league.Teams[2].SeasonYear = 1975;  // a home team whose brawls survive
    // Slot 19 is the goalie. With no penalty minutes he stays out of each fight, even in a brawl.
    for (int side = 1; side <= 2; ++side) g.Sides.SidePlayers[side][19].Stats[0].PenaltyMinutes = 0;
    std::set<int> sizes;
    for (int i = 0; i < 20000; ++i) {
        engine::DrawFight(fx.ctx);
        sizes.insert(g.PenaltySides[1]);
        ASSERT_EQ(g.PenaltySides[1], g.PenaltySides[2]);
        ASSERT_EQ(g.GoaliesFighting, 0);
    }
    EXPECT_EQ(sizes.count(2), 0u);
    EXPECT_EQ(sizes.count(1), 1u);
    // A set holds a size at most once, so each count is 0 or 1 and the sum asks for at least one
    // brawl size.
    EXPECT_GE(sizes.count(3) + sizes.count(4) + sizes.count(5), 1u);
}

}  // namespace
