/*
 * Exercises the draw of a play's result and the steps that overrule or complete it. DrawOutcome
 * picks a result from g.weights, in some tests after BuildBands has prepared them; AdjustResult
 * and CheckRandomStoppage may then replace it, and PickScreener and DrawFight settle who screens
 * and who fights. The tests call these steps directly on a state set by hand and read the answer
 * from the same Game object. Rules without exceptions are asserted on every repetition, and
 * chances are compared as shares. Two reference routines roll every die of the rules:
 * referenceTurnover is compared by shares, referenceScreener roll by roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDraw.h"
#include "engine/game/GameWords.h"
#include "engine/game/OnIce.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// Plain weights for a draw: everything 0 unless the test sets it.
void clearWeights(Game& g) { g.weights = engine::PlayWeights{}; }

TEST(PlayDrawOutcome, FaceoffsPassNoOutcomeEightTimesInTen) {
    // The faceoff hands its play over in the winner's own zone, so the play after a draw is
    // told by the faceoff's mark; an ordinary play in that zone always draws a band.
    struct Case {
        engine::Word situation;
        int afterFaceoff;
        double noOutcome;
    };
    // The last two rows share the zone and differ only in the faceoff mark, so the mark, not the
    // zone, must open the way to no outcome.
    const Case cases[] = {{engine::Word::FaceoffCenter1, 0, 0.8},
                          {engine::Word::DefenseZone, 1, 0.8},
                          {engine::Word::DefenseZone, 0, 0.0}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        const int n = 100000;
        int none = 0;
        for (int i = 0; i < n; ++i) {
            // Set again before each draw, so that the draws start from equal weights whatever an
            // earlier one did to them.
            clearWeights(g);
            g.flow.PlaySituation = c.situation;
            g.participants.PlayStartedWithFaceoff = c.afterFaceoff;
            engine::DrawOutcome(fx.ctx);
            if (g.flow.PlayResult == engine::Word::None) ++none;
            // Drops the lines of this draw; over 100,000 draws they would otherwise pile up in the
            // play's line buffer.
            g.pbp.ClearPlayLines();
        }
        // A tolerance of one percentage point (about eight standard deviations).
        EXPECT_NEAR(none / double(n), c.noOutcome, 0.01)
            << engine::Text(c.situation) << " after a faceoff " << c.afterFaceoff;
    }
}

TEST(PlayDrawOutcome, SetDrawPlayAlwaysSetsUpInTheZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    // The weights are all 0, which would otherwise end in a turnover, so the mark alone must bring
    // the set-up. It is set once for 2,000 draws: DrawOutcome has to read it without clearing it.
    g.marks.DrawPlayWon = 1;
    for (int i = 0; i < 2000; ++i) {
        clearWeights(g);
        engine::DrawOutcome(fx.ctx);
        ASSERT_EQ(g.flow.PlayResult, engine::Word::OffenseZone);
        g.pbp.ClearPlayLines();
    }
}

// A zone set-up puts a shooter on the puck one time in five (4,000 set-ups: 0.2 within 0.025,
// four standard errors).
TEST(PlayDrawOutcome, OneSetUpInFiveHasAShooter) {
    DriverFixture fx;
    Game& g = *fx.game;
    const int n = 4000;
    int shooter = 0;
    for (int i = 0; i < n; ++i) {
        clearWeights(g);
        // The band roll goes up to 1000, so this weight alone fills the range. Every draw is then
        // a set-up, and only the split between the two set-up results is left to chance.
        g.weights.SetupWeight = 1000;
        engine::DrawOutcome(fx.ctx);
        ASSERT_TRUE(g.flow.PlayResult == engine::Word::OffenseZone ||
                    g.flow.PlayResult == engine::Word::OffenseShooter);
        shooter += g.flow.PlayResult == engine::Word::OffenseShooter;
        g.pbp.ClearPlayLines();
    }
    EXPECT_NEAR(shooter / double(n), 0.2, 0.025);
}

TEST(PlayDrawOutcome, ZoneSetupWritesTheEventLine) {
    DriverFixture fx;
    Game& g = *fx.game;
    clearWeights(g);
    g.weights.SetupWeight = 1000;
    engine::DrawOutcome(fx.ctx);
    ASSERT_EQ(g.pbp.EventSummaryCount, 1);
    EXPECT_EQ(g.pbp.EventSummaryLines[1], "Harbor City gains the offensive zone");

    // The team's name loses the blanks of its field at both ends, and only those.
    fx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].City = "  Åldervoss, Nørd  ";
    // Now the pass weight fills the whole range, so the next event is certain to be a pass.
    clearWeights(g);
    g.weights.PassWeight = 1000;
    engine::DrawOutcome(fx.ctx);
    ASSERT_EQ(g.pbp.EventSummaryCount, 2);
    // The blank after the comma is inside the name and stays. In UTF-8 the first letter takes more
    // than one byte, so trimming must remove blanks and not stray bytes of a letter.
    EXPECT_EQ(g.pbp.EventSummaryLines[2], "Åldervoss, Nørd cycles the puck");
}

// With every weight and share at 0 no band can take the roll, and what is left over is the plain
// turnover.
TEST(PlayDrawOutcome, TurnoversWithoutSharesStayPlainTurnovers) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int i = 0; i < 5000; ++i) {
        clearWeights(g);
        engine::DrawOutcome(fx.ctx);
        ASSERT_EQ(g.flow.PlayResult, engine::Word::To);
    }
}

// The turnover band as the rules state it, every die of every step drawn (the band's own roll
// included, though with all weights 0 it always lands here).
engine::Word referenceTurnover(const engine::GameContext& ctx, core::Dice& dice) {
    using engine::Word;
    const Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    // The value is not used; the roll is made because the rules make it.
    dice.RollDie(1000);
    const float r = dice.Fraction();
    const auto toDefense = static_cast<float>(g.weights.ToDefenseShare);
    const auto toNeutral = static_cast<float>(g.weights.ToNeutralShare);
    const auto toRush = static_cast<float>(g.weights.ToRushShare);
    // The shares are stacked and the first sum that reaches r wins. With 0.2 for neutral and 0.3
    // for a rush, r up to 0.2 gives ToNeutral, up to 0.5 ToRush, and anything above the plain
    // turnover.
    Word w = r <= toDefense                        ? Word::ToDefense
             : r <= toDefense + toNeutral          ? Word::ToNeutral
             : r <= toDefense + toNeutral + toRush ? Word::ToRush
                                                   : Word::To;
    if (w == Word::ToNeutral || w == Word::ToDefense)
        w = Word::To;  // the fixture plays in the offensive zone
    // Late in the game a leading defending side often gives up its rush. When ahead by two, the
    // first test stops it with 2/3 x 0.7 and the second with 1/4 x 0.7, so 0.533 x 0.825 = 0.44 of
    // the rushes survive: a share of 0.3 becomes 0.132.
    if (w == Word::ToRush && g.clock.CurrentPeriod >= 3) {
        const int first = dice.RollDie(3);
        const int firstHold = dice.RollDie(10);
        if (g.score.SideScores[D] >= g.score.SideScores[P] + first && firstHold <= 7) w = Word::To;
        // Rolled even if the first test has already ended the rush; the condition below then
        // ignores the values.
        const int second = dice.RollDie(4);
        const int secondHold = dice.RollDie(10);
        if (w == Word::ToRush && g.score.SideScores[D] >= g.score.SideScores[P] + 1 + second &&
            secondHold <= 7)
            w = Word::To;
    }
    // One turnover in three gives a short-handed defending side further chances of a rush. The
    // steps inside can only turn the result into ToRush, never back, so one success is enough and
    // a rush stopped above can return.
    const int shortHanded = dice.RollDie(3);
    if (shortHanded == 1 && g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P]) {
        if (dice.RollDie(10) <= 2) w = Word::ToRush;
        const int a = dice.RollDie(10), b = dice.RollDie(10);
        // With 5 short-handed goals this succeeds in 0.3 x 0.5 = 0.15 of the tries; with 10 or
        // more the second die no longer matters and 0.3 remains.
        if (a <= 3 && g.driver.TeamShortHandedGoals >= b) w = Word::ToRush;
        const int year = dice.RollDie(15), other = dice.RollDie(5);
        // A team of 2010 passes always, since 1970 + 15 is only 1985. A team of 1960 never passes
        // by its year and depends on the one chance in five; a team of 1975 passes by year on
        // rolls of 1 to 5.
        if (engine::play::SideTeamRecord(ctx, D).SeasonYear >= 1970 + year || other == 1) {
            // Positions 1 to 3 hold the forwards, and 3 plus a d2 below gives the defencemen in 4
            // and 5. A slot number of 0 means an empty position, and the checks for at least 1
            // keep it from being used as a player.
            const int forward = g.ice.OnIceSlots[D][dice.RollDie(3)];
            const int speed = dice.RollDie(70);
            if (forward >= 1 && g.Sides.SidePlayers[D][forward].OffenseRating >= 30 + speed) w = Word::ToRush;
            const int defenceman = g.ice.OnIceSlots[P][3 + dice.RollDie(2)];
            const int beaten = dice.RollDie(70);
            if (defenceman >= 1 && g.Sides.SidePlayers[P][defenceman].DefenseRating <= beaten)
                w = Word::ToRush;
        }
    }
    return w;
}

// The turnover band draws only the dice that can change its result; the results keep the
// chances the rules give. 200,000 turnovers a state from each: four standard errors of a
// share's difference are at most 0.0064.
TEST(PlayDrawOutcome, TurnoverSharesMatchTheRulesWithEveryDieDrawn) {
    using engine::Word;
    struct Case {
        const char* what;
        int puckSkaters, defendingSkaters, period, puckScore, defendingScore, shortHandedGoals, defendingYear;
        double rushShare;
    };
    // The two rows without a rush share leave the short-handed steps as the sole source of a rush,
    // so an error there is not hidden behind the band's own rushes.
    const Case cases[] = {
        {"even strength", 5, 5, 1, 0, 0, 0, 2010, 0.3},
        {"a power play against a modern team", 5, 4, 2, 1, 1, 3, 2010, 0.3},
        {"a power play, no rush share: the short-handed break alone", 5, 4, 2, 1, 1, 5, 2010, 0},
        {"a power play against an early team that scores short-handed", 5, 3, 2, 0, 0, 12, 1960, 0},
        {"the third period, the defending side ahead by two", 5, 5, 3, 1, 3, 0, 2010, 0.3},
        {"the third period, short-handed and ahead by one", 5, 4, 3, 2, 3, 5, 1975, 0.3},
    };
    constexpr int kPlays = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.ice.SkatersOnIce = {0, c.puckSkaters, c.defendingSkaters};
        g.clock.CurrentPeriod = c.period;
        g.score.SideScores = {0, c.puckScore, c.defendingScore};
        g.driver.TeamShortHandedGoals = c.shortHandedGoals;
        fx.league.Teams[2].SeasonYear = static_cast<std::int16_t>(c.defendingYear);
        // Spreads the ratings by slot: 23 to 80 for offense and 12 to 50 for defense. The
        // comparisons with a d70 then depend on who is on the ice as well as on the roll.
        for (int slot = 1; slot <= 20; ++slot) {
            g.Sides.SidePlayers[2][slot].OffenseRating = static_cast<std::uint8_t>(20 + 3 * slot);
            g.Sides.SidePlayers[1][slot].DefenseRating = static_cast<std::uint8_t>(10 + 2 * slot);
        }
        std::map<Word, int> drawn, reference;
        // The reference has dice of its own, so the two series are independent and only their
        // shares can be compared, not single plays.
        core::Dice rules(91);
        for (int i = 0; i < kPlays; ++i) {
            clearWeights(g);
            g.weights.ToRushShare = c.rushShare;
            g.weights.ToNeutralShare = 0.2;
            // Runs before DrawOutcome, so it reads the weights exactly as they were set above.
            ++reference[referenceTurnover(fx.ctx, rules)];
            engine::DrawOutcome(fx.ctx);
            ++drawn[g.flow.PlayResult];
        }
        for (const auto& [word, count] : reference) {
            const double p = count / static_cast<double>(kPlays);
            // The difference of two independent shares has the variance 2p(1 - p) / n, and the
            // margin is four times its root. The small addend keeps the margin above zero when the
            // reference gave one result every time and p is 1.
            EXPECT_NEAR(drawn[word] / static_cast<double>(kPlays), p,
                        4 * std::sqrt(2 * p * (1 - p) / kPlays) + 1e-9)
                << engine::Text(word);
        }
        // The loop above visits only results the reference knows; this one catches a result that
        // the engine drew and the rules never give.
        for (const auto& [word, count] : drawn) EXPECT_GT(reference[word], 0) << engine::Text(word);
    }
}

// The two weights together fill the whole range of 1000. If their bands survived, they would take
// every draw, so 3,000 draws without either result cannot be luck.
TEST(PlayDrawOutcome, PulledGoaliesRemoveClearAndOffsideBands) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.ice.ExtraAttacker[1] = 1;
    g.ice.ExtraAttacker[2] = 1;
    g.flow.PlayCall = engine::Word::Shoot;
    std::set<engine::Word> seen;
    for (int i = 0; i < 3000; ++i) {
        clearWeights(g);
        g.weights.ClearWeight = 500;
        g.weights.OffsidesWeight = 500;
        // The bands are built from the weights, so this has to come after the weights are set and
        // before the draw.
        engine::BuildBands(fx.ctx);
        engine::DrawOutcome(fx.ctx);
        seen.insert(g.flow.PlayResult);
    }
    EXPECT_EQ(seen.count(engine::Word::Clear), 0u);
    EXPECT_EQ(seen.count(engine::Word::Offsides), 0u);
}

// Fights are taken out of the pass band. With 400 for fights against 300 for passes nothing is
// left over for a pass, and the rest of the range falls to the turnover.
TEST(PlayDrawOutcome, FightLargerThanThePassBandLeavesNoPass) {
    DriverFixture fx;
    Game& g = *fx.game;
    std::set<engine::Word> seen;
    for (int i = 0; i < 3000; ++i) {
        clearWeights(g);
        g.weights.FightWeight = 400;
        g.weights.PassWeight = 300;
        engine::BuildBands(fx.ctx);
        engine::DrawOutcome(fx.ctx);
        seen.insert(g.flow.PlayResult);
        // A fight has no result word of its own here: it shows as a penalty with event kind 2, the
        // same pair DrawFight leaves.
        if (g.flow.PlayResult == engine::Word::Penalty) {
            EXPECT_EQ(g.box.PenaltyEventKind, 2);
        }
        g.pbp.ClearPlayLines();
    }
    // Comparing the whole set asks for two things: no pass ever appears, and both other results
    // do.
    EXPECT_EQ(seen, (std::set<engine::Word>{engine::Word::Penalty, engine::Word::To}));
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawAdjust, ClearCallsAndEmptyNetBreakaways) {
    // The first four rows call for a clear and must get one whatever was drawn, even a goal. The
    // last two differ in the net: on a one-on-none rush an empty net turns a drawn penalty into a
    // goal, while with the goalie in place the drawn save stands.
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
        g.flow.PlaySituation = c.situation;
        g.flow.PlayCall = c.call;
        g.flow.PlayResult = c.drawn;
        g.ice.ExtraAttacker[2] = c.defendingPulled;
        g.flow.RushType = c.rush;
        // A pending penalty is planted in every case, so the goal row can show that it is wiped
        // out. Otherwise the play would leave a goal and a penalty at the same time.
        g.box.PenaltySides = {0, 1, 0};
        g.box.PenaltyEventKind = 1;
        engine::AdjustResult(fx.ctx);
        EXPECT_EQ(g.flow.PlayResult, c.expected) << c.situation << " " << c.call << " " << c.drawn;
        if (c.expected == engine::Word::Goal) {
            EXPECT_EQ(g.box.PenaltySides[1], 0);
            EXPECT_EQ(g.box.PenaltyEventKind, 0);
        }
    }
}

TEST(PlayDrawAdjust, AdvanceNeverMovesUpLateInALoggedFastGame) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlayCall = engine::Word::Advance;
    g.log.PlayLogIndex = 201;
    g.modes.FastMode = 1;
    std::set<engine::Word> seen;
    // The result is not set again between calls, so each call starts from what the last one left
    // and must still end in one of the two turnovers.
    for (int i = 0; i < 2000; ++i) {
        engine::AdjustResult(fx.ctx);
        seen.insert(g.flow.PlayResult);
    }
    // Equality also requires that both turnovers occur, so a fixed replacement would fail too.
    EXPECT_EQ(seen, (std::set<engine::Word>{engine::Word::ToDefense, engine::Word::ToNeutral}));
}

// One call is checked, not a share, so for a level score with 100 seconds left in period 3 the
// move up must not hang on a roll.
TEST(PlayDrawAdjust, LateCloseGameMovesUpOneZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = 100;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.flow.CallSituation = engine::Word::DefenseZone;
    g.flow.PlayCall = engine::Word::Balanced;
    g.flow.PlayResult = engine::Word::ToRush;
    engine::AdjustResult(fx.ctx);
    EXPECT_EQ(g.flow.PlayResult, engine::Word::MoveUp);

    // After an offensive-zone faceoff win the drawn result stands.
    g.flow.CallSituation = engine::Word::FaceoffDefense21;
    g.marks.OffenseZoneFaceoffWin = 1;
    // Has to be set again, because the first call replaced it with MoveUp. PlaySituation is still
    // the defensive zone; what differs now is the call's situation and the faceoff mark.
    g.flow.PlayResult = engine::Word::ToRush;
    engine::AdjustResult(fx.ctx);
    EXPECT_EQ(g.flow.PlayResult, engine::Word::ToRush);
}

TEST(PlayDrawAdjust, LateTieTurnsSomeShotsIntoGoalsInRegulationOnly) {
    for (int period : {3, 4}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.clock.CurrentPeriod = period;
        g.clock.PeriodSecondsLeft = 75;
        g.flow.PlaySituation = engine::Word::OffenseZone;  // no late-period holding in the attacking zone
        int goals = 0;
        const int n = 40000;
        for (int i = 0; i < n; ++i) {
            // Reset on every pass; a goal left over from the pass before would be counted again.
            g.flow.PlayResult = engine::Word::Save;
            engine::AdjustResult(fx.ctx);
            if (g.flow.PlayResult == engine::Word::Goal) ++goals;
        }
        // 75 seconds pass the clock test on half the rolls, then five in a hundred score.
        if (period == 3) {
            EXPECT_NEAR(goals / double(n), 0.025, 0.006);
        } else {
            EXPECT_EQ(goals, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawStoppage, NeverWhereTheRulesForbidIt) {
    // The rows depart from the state of the next test, a defensive zone with 600 seconds left in
    // period 2, where delays do occur.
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
        g.flow.PlaySituation = c.situation;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.CurrentPeriod = c.period;
        g.log.PlayLogIndex = c.logIndex;
        g.driver.ShortestBoxSecondsCopy = c.shortestBox;
        // At one in ten thousand, a delay that slipped through would turn up about three times in
        // this many tries.
        for (int i = 0; i < 30000; ++i) {
            g.flow.PlayResult = engine::Word::To;
            engine::CheckRandomStoppage(fx.ctx);
            ASSERT_NE(g.flow.PlayResult, engine::Word::Delay) << c.situation << " " << c.secondsLeft;
        }
    }
}

// 300,000 tries should give about 30 delays with a standard deviation near 5.5. The accepted range
// of 9 to 59 lies some four deviations below and five above.
TEST(PlayDrawStoppage, OneInTenThousandAndItVoidsThePenalty) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.clock.PeriodSecondsLeft = 600;
    g.clock.CurrentPeriod = 2;
    g.driver.ShortestBoxSecondsCopy = 999;
    int delays = 0;
    for (int i = 0; i < 300000; ++i) {
        g.flow.PlayResult = engine::Word::Penalty;
        // Planted again before each call, since a delay clears both sides' penalties and the next
        // one must again have something to void.
        g.box.PenaltySides = {0, 1, 1};
        engine::CheckRandomStoppage(fx.ctx);
        if (g.flow.PlayResult == engine::Word::Delay) {
            ++delays;
            EXPECT_EQ(g.box.PenaltySides[1] + g.box.PenaltySides[2], 0);
        }
    }
    EXPECT_GT(delays, 8);
    EXPECT_LT(delays, 60);
}

TEST(PlayDrawStoppage, NarrationAndRestart) {
    struct Case {
        int fan, scoreboard, horn, lights;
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
        g.flow.PlayResult = engine::Word::Delay;
        g.stoppage.DelayFanOnIce = c.fan;
        g.stoppage.DelayScoreboardOut = c.scoreboard;
        g.stoppage.DelayHornStuck = c.horn;
        g.stoppage.DelayLightsOut = c.lights;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.clock.PlayTime = 12;
        g.energy.PlayerEnergy[1][5] = 40;
        g.energy.ShiftFatigue[2][7] = 50;
        // Sets the count to one existing line and remembers it; the narration must follow that
        // line and not overwrite it.
        const int before = g.pbp.PbpLineCount = 1;
        engine::NarrateStoppage(fx.ctx);
        const int fixed = static_cast<int>(c.fixed.size());
        for (int i = 0; i < fixed; ++i) EXPECT_EQ(g.pbp.PbpLines[before + 1 + i], c.fixed[i]);
        // What remains after the earlier line, the fixed lines and the closing line are the
        // pauses. For the stuck horn, a count of 10 gives 10 - 1 - 4 - 1 = 4.
        const int pauses = g.pbp.PbpLineCount - before - fixed - 1;
        EXPECT_GE(pauses, 3);
        EXPECT_LE(pauses, 5);
        EXPECT_EQ(g.pbp.PbpLines[g.pbp.PbpLineCount], "now we're ready to go");
        // Side 0 stands for neither team, as the delay belongs to no side.
        for (int line = before + 1; line <= g.pbp.PbpLineCount; ++line)
            EXPECT_EQ(g.pbp.PbpLineSides[line], 0);
        // The line noted is the first of the narration. DelayLightsLine is used for the horn and
        // the fan as well, so its name says less than it holds.
        if (c.horn || c.fan) {
            EXPECT_EQ(g.stoppage.DelayLightsLine, before + 1);
        }
        if (c.scoreboard) {
            EXPECT_EQ(g.stoppage.DelayScoreboardLine, before + 1);
        }
        // Play restarts from a neutral state: a centre faceoff with side 1 named as the puck side
        // although side 2 had it, no time used, and both teams rested.
        EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
        EXPECT_EQ(g.flow.PuckSide, 1);
        EXPECT_EQ(g.flow.DefendingSide, 2);
        EXPECT_EQ(g.clock.PlayTime, 0);
        EXPECT_EQ(g.energy.PlayerEnergy[1][5], 100);
        EXPECT_EQ(g.energy.ShiftFatigue[2][7], 0);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawScreener, ScreenSpotForwardAndCancellations) {
    DriverFixture fx;
    Game& g = *fx.game;
    // Code 2 marks the screen spot, and the index is the position on the ice. The shooter is in
    // position 2, so the screener in position 1 is another player.
    g.ice.SpotCodes = {0, 2, 4, 3, 5, 5, 0};  // the left wing screens
    g.ice.ChosenSlot = 2;
    g.marks.ShotZone = 3;
    g.driver.ShortestBoxSecondsCopy = 999;
    int screened = 0;
    for (int i = 0; i < 2000; ++i) {
        engine::PickScreener(fx.ctx);
        // Screener holds a pair: entry 1 is the position on the ice and entry 0 the roster slot of
        // the player found there. Both are 0 when nobody screens.
        if (g.driver.Screener[1] == 1) {
            EXPECT_EQ(g.driver.Screener[0], g.ice.OnIceSlots[1][1]);
            ++screened;
        } else {
            EXPECT_EQ(g.driver.Screener[0], 0);
        }
    }
    // In referenceScreener's loop a round picks the wing with 1/3 x 0.99 = 0.33 and cancels with
    // 0.01, so 0.33 / 0.34, about 0.97, end with a screen. That is some 1,941 of 2,000, well above
    // the limit.
    EXPECT_GT(screened, 1900);

    // Zone 1 cancels the screen every time; zone 2 would do so on half the rolls and could not be
    // asserted call by call.
    for (int zone : {1}) {
        g.marks.ShotZone = zone;
        for (int i = 0; i < 200; ++i) {
            engine::PickScreener(fx.ctx);
            ASSERT_EQ(g.driver.Screener[0], 0);
        }
    }
    g.marks.ShotZone = 3;
    // The limit is 5 plus a d5 and so never below 6, which makes 6 the highest value that cancels
    // on every roll.
    g.driver.ShortestBoxSecondsCopy = 6;  // a penalty ends within six seconds
    for (int i = 0; i < 200; ++i) {
        engine::PickScreener(fx.ctx);
        ASSERT_EQ(g.driver.Screener[0], 0);
    }
}

// The screener as the rules state it, every die of every step drawn: the position screening
// (1 to 3), or 0 for none.
int referenceScreener(const Game& g, core::Dice& dice) {
    const int P = g.flow.PuckSide;
    const int skaters = g.ice.SkatersOnIce[P];
    int n = 0;
    for (int pos = 1; pos <= 3; ++pos) {
        // With three skaters only position 2 counts and with four only the wings; below three
        // nobody does. The count n merely decides whether the loop may stop without a find. It
        // does not limit who is chosen.
        const bool eligible = skaters <= 3 ? skaters == 3 && pos == 2 : (skaters == 4 ? pos != 2 : true);
        if (eligible && g.ice.OnIceSlots[P][pos] >= 1 && g.ice.SpotCodes[pos] == 2 && pos != g.ice.ChosenSlot)
            ++n;
    }
    int chosen = 0;
    // Rolls rounds of a d3 and a d100 until something is decided. If nobody is eligible it ends
    // after one round, but a screen spot hit in that round still counts: with four skaters the
    // centre can be named that way.
    for (;;) {
        const int p = dice.RollDie(3);
        bool decided = n == 0;
        if (g.ice.SpotCodes[p] == 2) {
            chosen = p;
            decided = true;
        }
        // Comes after the find and overrides it, so one round in a hundred ends without a screener
        // even when the spot was hit.
        if (dice.RollDie(100) == 1) {
            chosen = 0;
            decided = true;
        }
        if (decided) break;
    }
    const int position = chosen >= 1 && g.ice.OnIceSlots[P][chosen] >= 1 ? chosen : 0;
    // Both dice are rolled before the condition. Inside it, the || would skip the second roll
    // whenever an earlier part is true, and the dice would no longer match the engine's.
    const bool expiring = g.driver.ShortestBoxSecondsCopy <= 5 + dice.RollDie(5);
    const bool halfMiddle = dice.RollDie(2) == 1;
    if (expiring || g.flow.PlayCall == engine::Word::Penetrate ||
        g.ice.ExtraAttacker[g.flow.DefendingSide] == 1 || g.flow.PlaySituation == engine::Word::PenaltyShot ||
        g.marks.ShotZone == 1 || (g.marks.ShotZone == 2 && halfMiddle))
        return 0;
    return position;
}

// The screener draws every die of the rules, whatever the others give: from the same dice it
// names the same screener as the rules, play after play, and leaves the dice where they do.
TEST(PlayDrawScreener, DrawsEveryDieOfTheRules) {
    struct Case {
        const char* what;
        std::array<int, 7> spots;
        int skaters, chosenSlot, shotZone, boxSeconds;
        engine::Word call;
        bool emptyThird;
    };
    // In the second case 8 seconds left cancel on a d5 of 3 or more, and the middle zone cancels
    // half of what remains, so 0.4 x 0.5 = 0.2 of the screeners found are kept.
    const Case cases[] = {
        {"the left wing screens", {0, 2, 4, 3, 5, 5, 0}, 5, 2, 3, 999, engine::Word::Balanced, false},
        {"two screens, middle shot, a penalty ending",
         {0, 2, 2, 0, 5, 5, 0},
         5,
         1,
         2,
         8,
         engine::Word::Pass,
         false},
        {"no screen spot", {0, 1, 3, 4, 5, 5, 0}, 5, 2, 3, 999, engine::Word::Balanced, false},
        {"four skaters: the centre's spot is not counted",
         {0, 1, 2, 4, 5, 5, 0},
         4,
         1,
         3,
         999,
         engine::Word::Balanced,
         false},
        {"the right wing screens", {0, 1, 4, 2, 5, 5, 0}, 5, 1, 3, 999, engine::Word::Balanced, false},
        {"the screen spot's position is empty",
         {0, 1, 4, 2, 5, 5, 0},
         5,
         1,
         3,
         999,
         engine::Word::Balanced,
         true},
        {"a deke", {0, 2, 4, 3, 5, 5, 0}, 5, 2, 3, 999, engine::Word::Penetrate, false},
    };
    constexpr int kPlays = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.SpotCodes = c.spots;
        g.ice.SkatersOnIce[1] = c.skaters;
        g.ice.ChosenSlot = c.chosenSlot;
        g.marks.ShotZone = c.shotZone;
        g.driver.ShortestBoxSecondsCopy = c.boxSeconds;
        g.flow.PlayCall = c.call;
        if (c.emptyThird) g.ice.OnIceSlots[1][3] = 0;
        // A copy, not a reference: both sides start from the same place in the sequence and then
        // roll separately.
        core::Dice rules = fx.ctx.dice;
        for (int i = 0; i < kPlays; ++i) {
            engine::PickScreener(fx.ctx);
            const int position = referenceScreener(g, rules);
            ASSERT_EQ(g.driver.Screener[1], position) << "play " << i;
            ASSERT_EQ(g.driver.Screener[0], position >= 1 ? g.ice.OnIceSlots[1][position] : 0)
                << "play " << i;
            // Catches a missing or extra roll in the play where it happens, even if the screener
            // agrees by chance. Once the dice are apart, later plays have no meaning, so the test
            // stops.
            ASSERT_TRUE(pelvane::test::SameDicePlace(fx.ctx.dice, rules)) << "play " << i;
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayDrawFight, GentlemenNeverBrawl) {
    DriverFixture fx;
    Game& g = *fx.game;
    // A rating of 10 for every player on both sides must keep a fight to one pair, without a
    // single exception in 3,000 fights.
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.SidePlayers[side][slot].SportsmanshipRating = 10;
    for (int i = 0; i < 3000; ++i) {
        engine::DrawFight(fx.ctx);
        ASSERT_EQ(g.box.PenaltySides[1], 1);
        ASSERT_EQ(g.box.PenaltySides[2], 1);
        ASSERT_EQ(g.fight.LineBrawl[0], 0);
        ASSERT_EQ(g.flow.PlayResult, engine::Word::Penalty);
        ASSERT_EQ(g.box.PenaltyEventKind, 2);
    }
}

TEST(PlayDrawFight, PairsAreOneOrABrawlAndGoaliesNeedPenaltyMinutes) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.marks.BoardsFight = 1;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.SidePlayers[side][slot].SportsmanshipRating = 0;
    for (int i = 0; i < 3; ++i) {  // a grudge: the teams have met three times
        core::GameRecord game;
        // The teams swap places from game to game, so the grudge has to count their meetings in
        // either direction.
        game.VisitorTeam = static_cast<std::int16_t>(1 + i % 2);
        game.HomeTeam = static_cast<std::int16_t>(2 - i % 2);
        fx.league.PlayedGames.push_back(game);
    }
    fx.league.Teams[2].SeasonYear = 1975;  // a home team whose brawls survive
    // Slot 19 is the goalie on both sides. Without penalty minutes he must stay out, even in a
    // brawl among players rated 0.
    for (int side = 1; side <= 2; ++side) g.Sides.SidePlayers[side][19].Stats[0].PenaltyMinutes = 0;
    std::set<int> sizes;
    for (int i = 0; i < 20000; ++i) {
        engine::DrawFight(fx.ctx);
        sizes.insert(g.box.PenaltySides[1]);
        ASSERT_EQ(g.box.PenaltySides[1], g.box.PenaltySides[2]);
        ASSERT_EQ(g.fight.GoaliesFighting, 0);
    }
    // The number of pairs jumps from one to three or more; a fight of two pairs does not exist.
    EXPECT_EQ(sizes.count(2), 0u);
    EXPECT_EQ(sizes.count(1), 1u);
    EXPECT_GE(sizes.count(3) + sizes.count(4) + sizes.count(5), 1u);
}

// How often a fight grows into a line brawl follows the era test of the defending team: with
// every skater ready, a grudge, a home team of 1975 and a defending team of 1985 (1985 < 1982 +
// d7 four times in seven), several pairs are tried with probability (1/2 + 1/2 x 4/7) x 15/16
// = 0.7366, the brawl check is made with 0.7366 + 0.2634 / 4 = 0.8025, and one check in five
// becomes a brawl: 0.1605. 20,000 fights: within 0.008, about three standard errors.
TEST(PlayDrawFight, BrawlShareFollowsTheDefendingTeamsEra) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.marks.BoardsFight = 1;
    // Side 1 defends here, so the team of 1985 is the defending team and the team of 1975 the home
    // team, which keeps the two era tests apart.
    g.flow.PuckSide = 2;
    g.flow.DefendingSide = 1;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.SidePlayers[side][slot].SportsmanshipRating = 0;
    for (int i = 0; i < 3; ++i) {  // a grudge: the teams have met three times
        core::GameRecord game;
        game.VisitorTeam = 1;
        game.HomeTeam = 2;
        fx.league.PlayedGames.push_back(game);
    }
    // The years make a mix-up visible. If 1975 were used for the defending team, its test would
    // always pass, several pairs would be tried with 15/16, and the share would be (0.9375 +
    // 0.0625 / 4) / 5 = 0.19, far outside the margin.
    fx.league.Teams[1].SeasonYear = 1985;
    fx.league.Teams[2].SeasonYear = 1975;
    const int n = 20000;
    int brawls = 0;
    for (int i = 0; i < n; ++i) {
        engine::DrawFight(fx.ctx);
        // Three or more on a side means a brawl, since an ordinary fight has one.
        brawls += g.box.PenaltySides[1] >= 3;
    }
    EXPECT_NEAR(brawls / double(n), 0.1605, 0.008);
}

}  // namespace
