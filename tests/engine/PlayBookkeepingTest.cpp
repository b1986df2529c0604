/*
 * Exercises the engine steps that follow a play: clock text, momentum, goalie changes, timeouts,
 * penalty stamps and period-end announcements. The tests set fields on a Game, call an engine
 * function and read the outcome back from the same Game. Most get that Game from a driver fixture,
 * which also supplies the context and the league settings, while the momentum test needs only a
 * bare one. Where a step must act just once, the test repeats the call on the same Game, so the
 * order of calls within such a test matters. Sides are numbered 1 and 2, and play-by-play lines
 * count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PlayBookkeeping.h"
#include "tests/engine/PlayDriverFixture.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// Seconds are padded to two digits but minutes are not, and a time under one minute has no minute
// digit: 65 gives "1:05", 9 gives ":09".
TEST(PlayBookkeepingClock, ElapsedTexts) {
    const std::pair<int, const char*> cases[] = {{45, ":45"},  {65, "1:05"},   {0, ":00"},
                                                 {9, ":09"},   {600, "10:00"}, {1199, "19:59"},
                                                 {61, "1:01"}, {1200, "20:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(engine::ElapsedText(seconds), text) << seconds;
}

TEST(PlayBookkeepingClock, ElapsedTimeOfThePlay) {
    // The expected text is period length minus secondsLeft plus playTime, since secondsLeft is the
    // clock before the play is taken off. For the second row, 1200 - 1150 + 15 = 65, or "1:05".
    // The third row comes to 1200 but must read 19:59, while the fourth reaches 20:00 with a play
    // of no length. In overtime, 300 - 200 + 10 = 110 gives "1:50".
    struct Case {
        int period;
        int secondsLeft;
        double playTime;
        const char* expected;
    } cases[] = {
        {1, 1155, 0, ":45"},
        {2, 1150, 15, "1:05"},
        {3, 10, 10, "19:59"},  // the end of a period after a play of positive length
        {3, 0, 0, "20:00"},
        {5, 200, 10, "1:50"},  // second overtime of five minutes: counted on 300 seconds
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.CurrentPeriod = c.period;
        g.PeriodSecondsLeft = c.secondsLeft;
        g.PlayTime = c.playTime;
        engine::FormatElapsedTime(fx.ctx);
        EXPECT_EQ(g.ClockText, c.expected) << c.period << " " << c.secondsLeft;
        // Formatting the time also sets the overtime flag, from period 4 onward.
        EXPECT_EQ(g.OvertimeStarted, c.period > 3 ? 1 : 0);
    }
}

TEST(PlayBookkeepingClock, GoalAnnouncementGetsTheTimeOnce) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlayResult = engine::Word::Goal;
    g.PeriodSecondsLeft = 1200 - 754;  // 12:34 into the period
    g.GoalSpeechText = "goal scored by number nine";
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.GoalSpeechText, "goal scored by number nine 12 minutes  34 seconds ");
    // The same goal passes through the formatter a second time, and the sentence must not gain a
    // second time phrase.
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.GoalSpeechText, "goal scored by number nine 12 minutes  34 seconds ");

    // A new sentence is eligible for a time again. 61 seconds splits into 1 and 1, which checks
    // the singular of both units.
    g.GoalSpeechText = "goal";
    g.PeriodSecondsLeft = 1200 - 61;
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.GoalSpeechText, "goal 1 minute  1 second ");
}

// Positive momentum belongs to side 1 and negative to side 2. A goal by the other side moves it
// 0.2 toward zero, so 0.3 becomes 0.1, but -0.1 stops at 0 instead of changing sides. Without a
// goal, a momentum clock above 300 takes off 0.1 in the same way and restarts the clock; exactly
// 300 does nothing yet.
TEST(PlayBookkeepingMomentum, GoalsAgainstTheFlowAndFading) {
    struct Case {
        double momentum;
        engine::Word result;
        int scorer;
        double clock;
        double expected;
        double expectedClock;
    } cases[] = {
        {0.3, engine::Word::Goal, 2, 0, 0.1, 0},       {-0.1, engine::Word::Goal, 1, 0, 0.0, 0},
        {0.3, engine::Word::Goal, 1, 0, 0.3, 0},  // the side with the momentum scored: no change
        {0.05, engine::Word::To, 1, 301, 0.0, 0},      {-0.25, engine::Word::To, 1, 301, -0.15, 0},
        {-0.25, engine::Word::To, 1, 300, -0.25, 300},
    };
    for (const auto& c : cases) {
        Game g;
        g.Momentum = c.momentum;
        g.PlayResult = c.result;
        // The scoring side is read from the side that had the puck at the opening of the play.
        g.OpeningPuckSide = c.scorer;
        g.MomentumClock = c.clock;
        engine::AdjustMomentum(g);
        // A tolerance is needed because results such as 0.3 - 0.2 are not exact in binary floating
        // point.
        EXPECT_NEAR(g.Momentum, c.expected, 1e-12) << c.momentum << " " << c.result;
        EXPECT_EQ(g.MomentumClock, c.expectedClock);
    }
}

// ---------------------------------------------------------------------------------------------

struct GoalieFixture : DriverFixture {
    GoalieFixture(int setting, int goalsAgainst, int period) {
        Game& g = *game;
        g.PlayResult = engine::Word::Goal;
        g.PlayStartSides = {1, 2};
        g.CurrentPeriod = period;
        g.PeriodSecondsLeft = 600;
        g.PlayTime = 10;
        // The three entries hold the same setting, so the outcome does not depend on which of them
        // the engine reads.
        league.Plans[2].YankGoalieSettings = {static_cast<std::uint8_t>(setting),
                                              static_cast<std::uint8_t>(setting),
                                              static_cast<std::uint8_t>(setting)};
        g.Sides.SidePlayers[2][19].Stats[2].GoalsAgainst = static_cast<std::int16_t>(goalsAgainst);
    }
    // Runs the decision on a fresh copy of the state; true when the goalie was changed.
    bool pulled() {
        Game& g = *game;
        // Only the goalie slot and the line count are put back before the call. Other state the
        // engine changes carries over to the next trial.
        g.OnIceSlots[2][6] = 19;
        g.PbpLineCount = 0;
        engine::ComputerGoalieChange(ctx);
        return g.OnIceSlots[2][6] != 19;
    }
};

TEST(PlayBookkeepingGoalie, VeryFastHookInTheFirstPeriod) {
    GoalieFixture fx(4, 3, 1);  // 2 + a roll of 1 or 2: pulled on a 1
    int pulls = 0;
    for (int i = 0; i < 2000; ++i)
        if (fx.pulled()) ++pulls;
    // With 2000 trials at one half, the standard deviation of the share is about 0.011, so the
    // 0.05 margin is more than four deviations wide and a chance failure is very unlikely.
    EXPECT_NEAR(pulls / 2000.0, 0.5, 0.05);

    // Repeats until a change happens and stops at once, so the slot and the lines checked below
    // come from a trial in which the goalie was pulled. A further trial could reset them.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 100; ++i)
            if (fx.pulled()) return true;
        return false;
    }());
    Game& g = *fx.game;
    EXPECT_EQ(g.OnIceSlots[2][6], 20);
    EXPECT_EQ(g.PbpLineCount, 2);
    const std::string& second = g.PbpSpeechLines[2];
    // Searching backward from position 0 can match only at the start, so this is a prefix test.
    // The wording between the prefix and the new goalie's name is left open.
    EXPECT_EQ(second.rfind("Pine Valley goalie change , out of goal   number 19 ,  First19 Player2-19 , and "
                           "into the goal , ",
                           0),
              0u)
        << second;
    EXPECT_NE(second.find("First20 Player2-20 , "), std::string::npos);
}

TEST(PlayBookkeepingGoalie, CasesThatKeepTheGoalie) {
    struct Case {
        int setting, goals, period;
        const char* control;
        int neverInStarts;
        int overtimeStarted;
        int secondsLeft;
    } cases[] = {
        {0, 5, 3, "C", 0, 0, 900},  // "No Preference" in period 3 needs 6 or more
        {4, 9, 1, "H", 0, 0, 900},  // a human coach decides himself
        {4, 9, 1, "C", 1, 0, 900},  // "Never Pull In Games Started" for the starter
        {4, 9, 4, "C", 0, 1, 900},  // overtime
        {4, 9, 3, "C", 0, 0, 170},  // last three minutes of regulation
        {4, 9, 1, "C", 0, 0, 10},   // the goal ended the period
        {9, 9, 1, "C", 0, 0, 900},  // an unknown setting never pulls
    };
    for (const auto& c : cases) {
        GoalieFixture fx(c.setting, c.goals, c.period);
        Game& g = *fx.game;
        g.Sides.SideControl[2] = c.control;
        g.Sides.SidePlayers[2][19].GoalieNeverPullInStarts = static_cast<std::uint8_t>(c.neverInStarts);
        // Makes 19 the starter, which the third row relies on; the other rows leave the never-pull
        // option off.
        g.GoaliesUsed[201] = 19;
        g.OvertimeStarted = c.overtimeStarted;
        // Replaces the fixture's 600 seconds while its play time of 10 stays. In the row with 10
        // seconds left, the play therefore uses up the period.
        g.PeriodSecondsLeft = c.secondsLeft;
        // The decision can depend on a roll, so one quiet call would prove little; the goalie has
        // to survive 300 of them.
        for (int i = 0; i < 300; ++i)
            ASSERT_FALSE(fx.pulled()) << c.setting << " " << c.control << " " << c.period;
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayBookkeepingTimeouts, TvTimeoutAtAFaceoff) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = engine::Word::FaceoffNeutral11;
    g.PlayResult = engine::Word::Offsides;
    g.CurrentPeriod = 2;
    g.PeriodSecondsLeft = 300;  // the first was missed: one timeout stands for both
    g.PlayerEnergy[1][4] = 50;
    engine::TakeTvTimeout(fx.ctx);
    // The index is the number of the timeout times 100 plus the period, so 102 and 202 are the
    // first and second of period 2. Both get marked although a single line is announced.
    EXPECT_EQ(g.TvTimeoutTaken[102], 1);
    EXPECT_EQ(g.TvTimeoutTaken[202], 1);
    EXPECT_EQ(g.PbpLines[1], "TV Timeout");
    EXPECT_EQ(g.PbpSpeechLines[1], "TV Timeout");
    EXPECT_EQ(g.PlayerEnergy[1][4], 100);
    // With both marks set, a repeat at the same clock adds no line.
    engine::TakeTvTimeout(fx.ctx);
    EXPECT_EQ(g.PbpLineCount, 1);
}

TEST(PlayBookkeepingTimeouts, NoTvTimeoutWhenTheRulesSayNo) {
    // Each row changes one item of the same base: offsides, 800 seconds left, period 1, five
    // skaters on side 2 and timeouts allowed. The item that differs is the reason for the refusal,
    // for example 900 seconds being too early and 100 too late.
    struct Case {
        engine::Word result;
        int secondsLeft;
        int period;
        int skaters2;
        int timeoutsAllowed;
    } cases[] = {{engine::Word::Goal, 800, 1, 5, 1},     {engine::Word::Offsides, 100, 1, 5, 1},
                 {engine::Word::Offsides, 800, 4, 5, 1}, {engine::Word::Offsides, 800, 1, 4, 1},
                 {engine::Word::Offsides, 800, 1, 5, 0}, {engine::Word::Penalty, 800, 1, 5, 1},
                 {engine::Word::Offsides, 900, 1, 5, 1}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = engine::Word::FaceoffNeutral11;
        g.PlayResult = c.result;
        g.PeriodSecondsLeft = c.secondsLeft;
        g.CurrentPeriod = c.period;
        g.SkatersOnIce[2] = c.skaters2;
        fx.league.Rules.LeagueRules.TimeoutsAllowed = static_cast<std::uint8_t>(c.timeoutsAllowed);
        engine::TakeTvTimeout(fx.ctx);
        EXPECT_EQ(g.PbpLineCount, 0) << c.result << " " << c.secondsLeft;
    }
}

TEST(PlayBookkeepingTimeouts, ComputerTimeoutOncePerStoppageAndPerGame) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = engine::Word::FaceoffDefense11;
    g.CurrentPeriod = 3;
    g.PeriodSecondsLeft = 100;
    g.PlayTime = 5;
    // The tired player is on side 2 while side 1 will call the timeout, which shows below that the
    // rest helps both teams.
    g.PlayerEnergy[2][1] = 40;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.PbpLineCount, 1);
    EXPECT_EQ(g.PbpLines[1], "Timeout Harbor City");
    EXPECT_EQ(g.PbpLineSides[1], 1);
    EXPECT_EQ(g.StoppageSpeechText, " , Timeout Harbor City , ");
    EXPECT_EQ(g.TimeoutAvailable[1], 0);
    // Both sides could call here, but one call to the engine spends only side 1's timeout.
    EXPECT_EQ(g.TimeoutAvailable[2], 1);
    EXPECT_EQ(g.TimeoutCalledThisPlay, 1);
    EXPECT_EQ(g.PlayerEnergy[2][1], 100);

    g.ClearPlayLines();
    engine::CallComputerTimeout(fx.ctx);  // the next stoppage: side 2's turn
    EXPECT_EQ(g.PbpLines[1], "Timeout Pine Valley");
    g.ClearPlayLines();
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.PbpLineCount, 0);  // both used
}

TEST(PlayBookkeepingTimeouts, LeadingSideCallsOnlyWithATiredUnit) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = engine::Word::FaceoffDefense11;
    g.CurrentPeriod = 3;
    g.PeriodSecondsLeft = 100;
    // Index 0 is unused, so side 1 leads 2 to 1. Side 2 is given to a human below, which leaves
    // side 1 as the only side the computer can call for.
    g.SideScores = {0, 2, 1};
    g.Sides.SideControl[2] = "H";
    // Puts player 1 of side 1 into a unit, so that his energy counts once it is lowered.
    g.Sides.LineMembership[1][1][1] = 1;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.PbpLineCount, 0);
    // An energy of 90 is already tired enough for the leading side to call; nothing else changed
    // since the refused call.
    g.PlayerEnergy[1][1] = 90;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.PbpLineCount, 1);

    DriverFixture early;
    early.game->PlaySituation = engine::Word::FaceoffDefense11;
    early.game->CurrentPeriod = 2;  // before the last regulation period
    early.game->PeriodSecondsLeft = 100;
    engine::CallComputerTimeout(early.ctx);
    EXPECT_EQ(early.game->PbpLineCount, 0);
}

// ---------------------------------------------------------------------------------------------

TEST(PlayBookkeepingAfterResolution, PowerPlayOpportunity) {
    // The guard stops only the counting. Side 1 is recorded as having the power play in both rows,
    // but its totals rise only when the guard is 0.
    struct Case {
        int guard;
        int expected;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.SkatersBeforeResolution = {0, 5, 5};
        g.ShorthandedPenalty[2][13] = 1;  // the default manpower routine makes it 5 on 4
        g.CurrentPeriod = 2;
        g.PowerPlayCountGuard = c.guard;
        g.PlayResult = engine::Word::Penalty;
        engine::AfterResolution(fx.ctx);
        EXPECT_EQ(g.PowerPlaySide, 1);
        EXPECT_EQ(g.PowerPlayOpportunities[1], c.expected);
        // The per-period table is flat, with 21 entries per side, so side 1 in period 2 is entry
        // 23.
        EXPECT_EQ(g.PowerPlayOpportunitiesByPeriod[1 * 21 + 2], c.expected);
        EXPECT_EQ(g.PreviousResult, engine::Word::Penalty);
    }
}

TEST(PlayBookkeepingAfterResolution, PenaltySummaryStamps) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.CurrentPeriod = 2;
    g.PeriodSecondsLeft = 1200 - 754;
    g.PreviousResult = engine::Word::Penalty;
    // This line already carries a stamp and must stay as it is, while the two after it are still
    // bare. The stamp is the period padded to two places and the time padded to five.
    g.PenaltySummaryLines[1] = " 1  5:00 HAR Player1-4 hooking";
    g.PenaltySummaryLines[2] = "PIN Player2-3 tripping";
    g.PenaltySummaryLines[3] = "HAR Player1-7 slashing";
    g.PenaltySummaryCount = 3;
    g.CoincidentalSides = 1;
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.PenaltySummaryLines[3], " 2 12:34 HAR Player1-7 slashing");
    EXPECT_EQ(g.PenaltySummaryLines[2], " 2 12:34 PIN Player2-3 tripping");
    EXPECT_EQ(g.PenaltySummaryLines[1], " 1  5:00 HAR Player1-4 hooking");

    // A second call stamps nothing twice.
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.PenaltySummaryLines[3], " 2 12:34 HAR Player1-7 slashing");

    // Lines written during a penalty shot wait for the next play.
    g.PenaltySummaryLines[4] = "PIN Player2-9 holding";
    g.PenaltySummaryCount = 4;
    g.PlaySituation = engine::Word::PenaltyShot;
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.PenaltySummaryLines[4], "PIN Player2-9 holding");
    g.PlaySituation = engine::Word::NeutralZone;
    // The waiting line is stamped although the latest result is no longer a penalty, so a delayed
    // line is not lost.
    g.PreviousResult = engine::Word::Save;
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.PenaltySummaryLines[4], " 2 12:34 PIN Player2-9 holding");

    DriverFixture empty;  // no penalty yet: nothing is written anywhere
    empty.game->PreviousResult = engine::Word::Penalty;
    engine::StampPenaltySummary(empty.ctx);
    // With a count of zero the newest line would be entry 0, which must stay untouched.
    EXPECT_TRUE(empty.game->PenaltySummaryLines[0].empty());
}

TEST(PlayBookkeepingAnnouncements, TiedEndOfRegulationAndOvertime) {
    // The rows cover a tied score. After period 3, overtime comes first if it has a length, then a
    // shootout, and with neither the text stays. After period 4 with the shootout on, overtime
    // type 1 leads to another period and type 0 to the shootout. Several texts are allowed where
    // the engine picks among phrases.
    struct Case {
        int period;
        int overtimeLength;
        int shootout;
        int overtimeType;
        std::vector<std::string> allowed;
    } cases[] = {
        {3, 1, 0, 0, {"overtime!", "free hockey coming up!"}},
        {3, 0, 1, 0, {"time for a shootout!", "we're headed for a shootout!"}},
        {3, 0, 0, 0, {"period over"}},
        {4, 1, 0, 0, {"period over"}},
        {4, 1, 1, 1, {"more free hockey", "we'll play another period!"}},
        {4, 1, 1, 0, {"time for a shootout!", "we're headed for a shootout!"}},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        core::RulesRecord& rules = fx.league.Rules.LeagueRules;
        rules.OvertimeLength = static_cast<std::uint8_t>(c.overtimeLength);
        rules.Shootout = static_cast<std::uint8_t>(c.shootout);
        rules.OvertimeType = static_cast<std::uint8_t>(c.overtimeType);
        g.CurrentPeriod = c.period;
        g.PeriodSecondsLeft = 8;
        // The play lasts exactly as long as the clock had left, which is what ends the period.
        g.PlayTime = 8;
        g.PbpLineCount = 2;
        g.PbpLines[2] = "period over";
        g.PbpLineSides[2] = 1;
        engine::AnnouncePeriodEnd(fx.ctx);
        EXPECT_EQ(g.PeriodEndMarks[0], 1);
        // The announcement replaces the text of the existing last line, so the count must not
        // grow.
        EXPECT_EQ(g.PbpLineCount, 2);
        bool found = false;
        for (const auto& text : c.allowed) found = found || g.PbpLines[2] == text;
        EXPECT_TRUE(found) << c.period << " " << c.overtimeLength << " " << c.shootout << ": "
                           << g.PbpLines[2];
    }
}

}  // namespace
