/*
 * Exercises the bookkeeping around a play: elapsed-time texts, momentum, goalie changes, timeouts,
 * the steps after a resolution and the call at a period's end. A test typically writes the few
 * Game fields that matter, calls one engine function with fx.ctx, and compares the fields the
 * function left behind. Input and output share the same Game object, so a second call in a test
 * also checks what the first one carried over. Where dice decide, the call is repeated and its
 * share compared within a tolerance, or the inputs are chosen so that no roll can change the
 * answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/driver/PlayBookkeeping.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// Below a minute the minutes are left out, not written as 0, and the seconds keep two digits: 9
// gives ":09", while 65 = 1 x 60 + 5 gives "1:05". A full period of 1200 must come out as "20:00"
// without wrapping.
TEST(PlayBookkeepingClock, ElapsedTexts) {
    const std::pair<int, const char*> cases[] = {{45, ":45"},  {65, "1:05"},   {0, ":00"},
                                                 {9, ":09"},   {600, "10:00"}, {1199, "19:59"},
                                                 {61, "1:01"}, {1200, "20:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(engine::ElapsedText(seconds), text) << seconds;
}

// The time is the period's length less the seconds left plus the play's own time: 1200 - 1150 + 15
// = 65 gives "1:05", and in period 5 it is 300 - 200 + 10 = 110, "1:50". The third row would reach
// 1200 but is held one second short; with a play time of 0 the full 20:00 stands.
TEST(PlayBookkeepingClock, ElapsedTimeOfThePlay) {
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
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.PlayTime = c.playTime;
        engine::FormatElapsedTime(fx.ctx);
        EXPECT_EQ(g.announce.ClockText, c.expected) << c.period << " " << c.secondsLeft;
        // Formatting the time has a side effect: for period 5 it also raises the overtime flag.
        EXPECT_EQ(g.clock.OvertimeStarted, c.period > 3 ? 1 : 0);
    }
}

// The spoken time is appended to the goal text in place, so the call has to recognise a text that
// already carries it. 754 seconds are 12 x 60 + 34; the double blank between the parts and the
// blank at the end belong to the expected text.
TEST(PlayBookkeepingClock, GoalAnnouncementGetsTheTimeOnce) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlayResult = engine::Word::Goal;
    g.clock.PeriodSecondsLeft = 1200 - 754;  // 12:34 into the period
    g.announce.GoalSpeechText = "goal scored by number nine";
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.announce.GoalSpeechText, "goal scored by number nine 12 minutes  34 seconds ");
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.announce.GoalSpeechText, "goal scored by number nine 12 minutes  34 seconds ");

    // A new text without a time is completed again, so the guard goes by the text and not by a
    // flag that lasts all game. 61 seconds also cover the singular forms of both units.
    g.announce.GoalSpeechText = "goal";
    g.clock.PeriodSecondsLeft = 1200 - 61;
    engine::FormatElapsedTime(fx.ctx);
    EXPECT_EQ(g.announce.GoalSpeechText, "goal 1 minute  1 second ");
}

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
        g.flow.Momentum = c.momentum;
        g.flow.PlayResult = c.result;
        // The scorer is handed over in OpeningPuckSide. The first and third rows differ in this
        // field alone, so it decides whether the momentum of 0.3 drops or stays.
        g.driver.OpeningPuckSide = c.scorer;
        g.flow.MomentumClock = c.clock;
        engine::AdjustMomentum(g);
        // 0.3 - 0.2 is not exactly 0.1 in binary, hence the tiny margin; the clock is either kept
        // or set to 0 and can be compared exactly.
        EXPECT_NEAR(g.flow.Momentum, c.expected, 1e-12) << c.momentum << " " << c.result;
        EXPECT_EQ(g.flow.MomentumClock, c.expectedClock);
    }
}

// ---------------------------------------------------------------------------------------------

struct GoalieFixture : DriverFixture {
    // Side 1 has just scored on side 2, whose goalie sits in slot 19. With 600 seconds left and a
    // play of 10 the goal does not end the period. The same setting goes into the three
    // YankGoalieSettings entries, so it makes no difference which of them is consulted.
    GoalieFixture(int setting, int goalsAgainst, int period) {
        Game& g = *game;
        g.flow.PlayResult = engine::Word::Goal;
        g.marks.PlayStartSides = {1, 2};
        g.clock.CurrentPeriod = period;
        g.clock.PeriodSecondsLeft = 600;
        g.clock.PlayTime = 10;
        league.Plans[2].YankGoalieSettings = {static_cast<std::uint8_t>(setting),
                                              static_cast<std::uint8_t>(setting),
                                              static_cast<std::uint8_t>(setting)};
        g.Sides.SidePlayers[2][19].Stats[2].GoalsAgainst = static_cast<std::int16_t>(goalsAgainst);
    }
    // Runs the decision on a fresh copy of the state; true when the goalie was changed.
    bool pulled() {
        Game& g = *game;
        // Puts slot 19 back in goal, undoing a change made by an earlier call; otherwise one pull
        // would make later calls return true whatever they decided. The dice are not reset, so
        // repeated calls see new rolls.
        g.ice.OnIceSlots[2][6] = 19;
        g.pbp.PbpLineCount = 0;
        engine::ComputerGoalieChange(ctx);
        return g.ice.OnIceSlots[2][6] != 19;
    }
};

TEST(PlayBookkeepingGoalie, VeryFastHookInTheFirstPeriod) {
    GoalieFixture fx(4, 3, 1);  // 2 + a roll of 1 or 2: pulled on a 1
    int pulls = 0;
    for (int i = 0; i < 2000; ++i)
        if (fx.pulled()) ++pulls;
    // The standard error of a half over 2,000 calls is about 0.011, so the margin is more than
    // four of them.
    EXPECT_NEAR(pulls / 2000.0, 0.5, 0.05);

    // Repeats the decision until a pull happens, which leaves the state of that pull for the
    // checks below. The ASSERT stops the test if none came, as those checks would then read lines
    // nobody wrote.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 100; ++i)
            if (fx.pulled()) return true;
        return false;
    }());
    Game& g = *fx.game;
    EXPECT_EQ(g.ice.OnIceSlots[2][6], 20);
    EXPECT_EQ(g.pbp.PbpLineCount, 2);
    const std::string& second = g.pbp.PbpSpeechLines[2];
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with this text.
    EXPECT_EQ(second.rfind("Pine Valley goalie change , out of goal   number 19 ,  First19 Player2-19 , and "
                           "into the goal , ",
                           0),
              0u)
        << second;
    EXPECT_NE(second.find("First20 Player2-20 , "), std::string::npos);
}

// The pull thresholds by hook setting and period: pulled when the goals allowed reach the table's
// value plus a roll (a d3 without a preference, a d2 otherwise). At the value itself never; one
// past it a third or a half of the time (600 goals: within 0.08); at value plus the die's top
// always.
TEST(PlayBookkeepingGoalie, ThresholdsBySettingAndPeriod) {
    const int table[5][3] = {{3, 4, 5}, {5, 6, 7}, {4, 5, 6}, {3, 4, 5}, {2, 3, 4}};
    for (int setting = 0; setting <= 4; ++setting)
        for (int period = 1; period <= 3; ++period) {
            // For setting 1 in period 2 the value is 6 and the die a d2: 6 goals never pull, 7
            // pull on a roll of 1, and 8 pull on either roll.
            const int k = table[setting][period - 1];
            const int die = setting == 0 ? 3 : 2;
            // Each goal count gets its own fixture, because the constructor writes the goals into
            // the goalie's statistics.
            auto share = [&](int goals) {
                GoalieFixture fx(setting, goals, period);
                int pulls = 0;
                for (int i = 0; i < 600; ++i) pulls += fx.pulled();
                return pulls / 600.0;
            };
            SCOPED_TRACE("setting " + std::to_string(setting) + ", period " + std::to_string(period));
            // Exact comparison works at both ends: no pulls give 0 / 600, and 600 pulls give
            // exactly 1.
            EXPECT_EQ(share(k), 0.0);
            EXPECT_NEAR(share(k + 1), 1.0 / die, 0.08);
            EXPECT_EQ(share(k + die), 1.0);
        }
}

// The first row fails on the goals: 5 plus a roll of at least 1 needs 6. In the rows with setting
// 4, nine goals lie beyond the highest threshold of the regulation periods, 4 + 2 = 6, so it is
// the condition named beside the row that keeps the goalie in. In the row with 10 seconds left,
// the fixture's play of 10 seconds uses them up.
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
        g.marks.GoaliesUsed[201] = 19;
        g.clock.OvertimeStarted = c.overtimeStarted;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        // Repeated because a pull that depends on a roll could stay hidden in a single call.
        for (int i = 0; i < 300; ++i)
            ASSERT_FALSE(fx.pulled()) << c.setting << " " << c.control << " " << c.period;
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlayBookkeepingTimeouts, TvTimeoutAtAFaceoff) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::FaceoffNeutral11;
    g.flow.PlayResult = engine::Word::Offsides;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 300;  // the first was missed: one timeout stands for both
    // A tired player, to show that the timeout also rests the skaters and does not merely write a
    // line.
    g.energy.PlayerEnergy[1][4] = 50;
    engine::TakeTvTimeout(fx.ctx);
    EXPECT_EQ(g.announce.TvTimeoutTaken[102], 1);
    EXPECT_EQ(g.announce.TvTimeoutTaken[202], 1);
    EXPECT_EQ(g.pbp.PbpLines[1], "TV Timeout");
    EXPECT_EQ(g.pbp.PbpSpeechLines[1], "TV Timeout");
    EXPECT_EQ(g.energy.PlayerEnergy[1][4], 100);
    // Same clock and same stoppage: the two marks set by the first call keep the second from
    // writing another line.
    engine::TakeTvTimeout(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 1);
}

// The rows start from offsides with 800 seconds left in period 1, five skaters and timeouts
// allowed, and change one value each. A refusal therefore points to that value.
TEST(PlayBookkeepingTimeouts, NoTvTimeoutWhenTheRulesSayNo) {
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
        g.flow.PlaySituation = engine::Word::FaceoffNeutral11;
        g.flow.PlayResult = c.result;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.CurrentPeriod = c.period;
        // Only side 2 loses a skater; one short-handed side is enough to rule the timeout out.
        g.ice.SkatersOnIce[2] = c.skaters2;
        fx.league.Rules.LeagueRules.TimeoutsAllowed = static_cast<std::uint8_t>(c.timeoutsAllowed);
        engine::TakeTvTimeout(fx.ctx);
        EXPECT_EQ(g.pbp.PbpLineCount, 0) << c.result << " " << c.secondsLeft;
    }
}

// A computer timeout still fits with 50 lines written in the play; past 50 the line buffer is
// left alone.
TEST(PlayBookkeepingTimeouts, ComputerTimeoutNeedsRoomForItsLine) {
    for (int written : {45, 50, 51}) {
        DriverFixture fx;
        Game& g = *fx.game;
        // A faceoff with 100 seconds left in period 3 is a moment when the computer wants its
        // timeout, as the next test shows. Only the number of written lines varies, so the refusal
        // at 51 comes from the buffer's limit.
        g.flow.PlaySituation = engine::Word::FaceoffDefense11;
        g.clock.CurrentPeriod = 3;
        g.clock.PeriodSecondsLeft = 100;
        g.clock.PlayTime = 5;
        g.pbp.PbpLineCount = written;
        engine::CallComputerTimeout(fx.ctx);
        EXPECT_EQ(g.driver.TimeoutCalledThisPlay, written <= 50 ? 1 : 0) << written;
    }
}

// With the score level both sides could call, yet one call of the function spends one timeout and
// takes side 1 first. Side 2 gets its turn at the next call, and the third finds neither side with
// a timeout left.
TEST(PlayBookkeepingTimeouts, ComputerTimeoutOncePerStoppageAndPerGame) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::FaceoffDefense11;
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = 100;
    g.clock.PlayTime = 5;
    g.energy.PlayerEnergy[2][1] = 40;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 1);
    EXPECT_EQ(g.pbp.PbpLines[1], "Timeout Harbor City");
    EXPECT_EQ(g.pbp.PbpLineSides[1], 1);
    EXPECT_EQ(g.announce.StoppageSpeechText, " , Timeout Harbor City , ");
    EXPECT_EQ(g.tactics.TimeoutAvailable[1], 0);
    EXPECT_EQ(g.tactics.TimeoutAvailable[2], 1);
    EXPECT_EQ(g.driver.TimeoutCalledThisPlay, 1);
    // This player is on side 2 while side 1 called the timeout: the rest is given to both sides.
    EXPECT_EQ(g.energy.PlayerEnergy[2][1], 100);

    g.pbp.ClearPlayLines();
    engine::CallComputerTimeout(fx.ctx);  // the next stoppage: side 2's turn
    EXPECT_EQ(g.pbp.PbpLines[1], "Timeout Pine Valley");
    g.pbp.ClearPlayLines();
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);  // both used
}

TEST(PlayBookkeepingTimeouts, LeadingSideCallsOnlyWithATiredUnit) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::FaceoffDefense11;
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = 100;
    // Side 1 leads 2 to 1. Side 2 is put under human control below, so a line written here can
    // come only from the leading computer side.
    g.score.SideScores = {0, 2, 1};
    g.Sides.SideControl[2] = "H";
    g.Sides.LineMembership[1][1][1] = 1;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);
    // Nothing else changes between the two calls, so a drop to 90 in one player is what turns the
    // refusal into a timeout.
    g.energy.PlayerEnergy[1][1] = 90;
    engine::CallComputerTimeout(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 1);

    DriverFixture early;
    early.game->flow.PlaySituation = engine::Word::FaceoffDefense11;
    early.game->clock.CurrentPeriod = 2;  // before the last regulation period
    early.game->clock.PeriodSecondsLeft = 100;
    engine::CallComputerTimeout(early.ctx);
    EXPECT_EQ(early.game->pbp.PbpLineCount, 0);
}

// ---------------------------------------------------------------------------------------------

TEST(PlayBookkeepingAfterResolution, PowerPlayOpportunity) {
    struct Case {
        int guard;
        int expected;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        // The play began at five a side and the penalty below makes it 5 on 4, so the advantage is
        // new and counts as an opportunity for side 1. With the guard set, PowerPlaySide is still
        // updated but neither counter moves.
        g.driver.SkatersBeforeResolution = {0, 5, 5};
        g.box.ShorthandedPenalty[2][13] = 1;  // the default manpower routine makes it 5 on 4
        g.clock.CurrentPeriod = 2;
        g.specialTeams.PowerPlayCountGuard = c.guard;
        g.flow.PlayResult = engine::Word::Penalty;
        // A marker value, which lets the check below tell that the field was really written.
        g.units.PotentialBase = -1;
        engine::AfterResolution(fx.ctx);
        // The coming decision's line changes adjust from the potential the play left.
        EXPECT_EQ(g.units.PotentialBase, g.flow.PlayPotential);
        EXPECT_EQ(g.flow.PowerPlaySide, 1);
        EXPECT_EQ(g.specialTeams.PowerPlayOpportunities[1], c.expected);
        // The table is flat with 21 entries for a side: side 1 in period 2 is entry 1 x 21 + 2 =
        // 23.
        EXPECT_EQ(g.specialTeams.PowerPlayOpportunitiesByPeriod[1 * 21 + 2], c.expected);
        // The result is handed on to the next play here; StampPenaltySummary reads PreviousResult.
        EXPECT_EQ(g.flow.PreviousResult, engine::Word::Penalty);
    }
}

// One play in 35 leaves an attacker behind the net who may shoot on the next play (35,000
// plays: 1/35 within 0.003, about three standard errors).
TEST(PlayBookkeepingAfterResolution, WraparoundChanceOneInThirtyFive) {
    DriverFixture fx;
    Game& g = *fx.game;
    const int n = 35000;
    int chances = 0;
    for (int i = 0; i < n; ++i) {
        // Cleared first, so that a chance left by an earlier call is not counted twice.
        g.marks.WraparoundChance = 0;
        engine::AfterResolution(fx.ctx);
        chances += g.marks.WraparoundChance;
    }
    EXPECT_NEAR(chances / double(n), 1.0 / 35, 0.003);
}

TEST(PlayBookkeepingAfterResolution, PenaltySummaryStamps) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 1200 - 754;
    g.flow.PreviousResult = engine::Word::Penalty;
    g.specialTeams.PenaltySummaryLines[1] = " 1  5:00 HAR Player1-4 hooking";
    g.specialTeams.PenaltySummaryStamped[1] = true;  // stamped on an earlier play
    g.specialTeams.PenaltySummaryLines[2] = "PIN Player2-3 tripping";
    g.specialTeams.PenaltySummaryLines[3] = "HAR Player1-7 slashing";
    g.specialTeams.PenaltySummaryCount = 3;
    g.specialTeams.CoincidentalSides = 1;
    engine::StampPenaltySummary(fx.ctx);
    // The stamp is the period, padded to two places, and the elapsed time: 1200 - 446 = 754
    // seconds, or 12:34.
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[3], " 2 12:34 HAR Player1-7 slashing");
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[2], " 2 12:34 PIN Player2-3 tripping");
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[1], " 1  5:00 HAR Player1-4 hooking");

    // A second call stamps nothing twice.
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[3], " 2 12:34 HAR Player1-7 slashing");

    // Lines written during a penalty shot wait for the next play.
    g.specialTeams.PenaltySummaryLines[4] = "PIN Player2-9 holding";
    g.specialTeams.PenaltySummaryCount = 4;
    g.flow.PlaySituation = engine::Word::PenaltyShot;
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[4], "PIN Player2-9 holding");
    g.flow.PlaySituation = engine::Word::NeutralZone;
    // The previous result is no longer a penalty, yet the line held back during the penalty shot
    // must still get its time.
    g.flow.PreviousResult = engine::Word::Save;
    engine::StampPenaltySummary(fx.ctx);
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[4], " 2 12:34 PIN Player2-9 holding");

    // A team whose abbreviation begins with a digit is stamped like any other.
    g.specialTeams.PenaltySummaryLines[5] = "49R Player2-5 holding";
    g.specialTeams.PenaltySummaryCount = 5;
    g.flow.PreviousResult = engine::Word::Penalty;
    engine::StampPenaltySummary(fx.ctx);
    // The leading 4 must not be taken for the period of an existing stamp, or the line would stay
    // without a time.
    EXPECT_EQ(g.specialTeams.PenaltySummaryLines[5], " 2 12:34 49R Player2-5 holding");

    DriverFixture empty;  // no penalty yet: nothing is written anywhere
    empty.game->flow.PreviousResult = engine::Word::Penalty;
    engine::StampPenaltySummary(empty.ctx);
    // Summary lines count from 1, so with a count of 0 a careless write would land in entry 0.
    EXPECT_TRUE(empty.game->specialTeams.PenaltySummaryLines[0].empty());
}

// After period 3 the overtime length is looked at first, then the shootout rule. After period 4
// overtime type 1 goes on playing even with a shootout rule set, while type 0 leads to the
// shootout for the values 1 and 4 but not for 5. Where neither applies, the line keeps its text.
TEST(PlayBookkeepingAnnouncements, TiedEndOfRegulationAndOvertime) {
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
        {4, 1, 4, 0, {"time for a shootout!", "we're headed for a shootout!"}},
        {4, 1, 5, 0, {"more free hockey", "we'll play another period!"}},  // not a shootout rule
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        core::RulesRecord& rules = fx.league.Rules.LeagueRules;
        rules.OvertimeLength = static_cast<std::uint8_t>(c.overtimeLength);
        rules.Shootout = static_cast<std::uint8_t>(c.shootout);
        rules.OvertimeType = static_cast<std::uint8_t>(c.overtimeType);
        g.clock.CurrentPeriod = c.period;
        // A play of 8 seconds with 8 left uses up the period.
        g.clock.PeriodSecondsLeft = 8;
        g.clock.PlayTime = 8;
        // The announcement replaces the text of the last line and adds none, which is why the
        // count must still be 2 afterwards.
        g.pbp.PbpLineCount = 2;
        g.pbp.PbpLines[2] = "period over";
        g.pbp.PbpLineSides[2] = 1;
        engine::AnnouncePeriodEnd(fx.ctx);
        EXPECT_EQ(g.clock.PeriodEndMarks[0], 1);
        EXPECT_EQ(g.pbp.PbpLineCount, 2);
        bool found = false;
        // Some endings have two wordings, so either of them is accepted.
        for (const auto& text : c.allowed) found = found || g.pbp.PbpLines[2] == text;
        EXPECT_TRUE(found) << c.period << " " << c.overtimeLength << " " << c.shootout << ": "
                           << g.pbp.PbpLines[2];
    }
}

}  // namespace
