// The clock texts of a play's end: the time left, the one-minute notice, the goal's time in the
// scoring summary and the play-log clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/resolution/EndStage.h"
#include "engine/resolution/ResolutionSteps.h"
#include "platform/Numbers.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(ClockTexts, TimeLeftText) {
    struct Case {
        double left, playTime;
        const char* text;
    };
    const Case cases[] = {
        {1200, 0.4, "19:59"}, {65, 0, "1:05"}, {43, 0.5, ":42"}, {1200, 0, "20:00"},
        {1201, 0.5, "19:59"},  // a full period shown after a play that took time
        {600, 0, "10:00"},    {9, 0, ":09"},   {0, 0, ":00"},    {70, 10, "1:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ClockTimeText(c.left, c.playTime), c.text) << c.left << " - " << c.playTime;
    }
    DriverFixture fx;
    fx.game->clock.PeriodSecondsLeft = 65;
    fx.game->clock.PlayTime = 0;
    engine::FormatClockTime(fx.ctx);
    EXPECT_EQ(fx.game->announce.ClockText, "1:05");
}

// Every clock of a period, an overtime and past either end, in quarter seconds, after plays of
// no time and of some: "m:ss" with the minutes unpadded and none shown below one, the seconds
// cut to two characters, and a full period after a play that took time shown a second short.
TEST(ClockTexts, TimeLeftTextOverTheWholeClock) {
    auto expected = [](double left, double playTime) {
        const double t = left - playTime;
        const long long minutes = platform::IntPart(t / 60);
        const long long seconds = platform::IntPart(t - 60.0 * static_cast<double>(minutes));
        std::string text = minutes >= 1 ? std::to_string(minutes) + ":" : std::string(":");
        if (seconds >= 1 && seconds <= 9) text += "0";
        text += seconds == 0 ? std::string("00") : std::to_string(seconds).substr(0, 2);
        return playTime > 0 && text == "20:00" ? std::string("19:59") : text;
    };
    for (const double playTime : {0.0, 0.4, 7.0, 35.5})
        for (double left = -130; left <= 6100; left += 0.25)
            ASSERT_EQ(engine::ClockTimeText(left, playTime), expected(left, playTime))
                << left << " - " << playTime;
}

TEST(ClockTexts, OneMinuteNoticeLine) {
    struct Case {
        int period, left;
        double playTime;
        int lines, noticeLine;
        const char* spoken;
    };
    const Case cases[] = {
        {1, 75, 20, 3, 2, " one minute remaining in the  first  period , "},   // 55 left, a long play
        {2, 75, 30, 3, 1, " one minute remaining in the  second  period , "},  // 45 left, longer still
        {3, 62, 5, 3, 3, " one minute remaining in the  third  period , "},
        {4, 61, 5, 3, 3, " one minute remaining in overtime "},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.left;
        g.clock.PlayTime = c.playTime;
        g.pbp.PbpLineCount = c.lines;
        g.flow.PlayResult = Word::Save;
        engine::WriteClockTexts(fx.ctx);
        EXPECT_EQ(g.pbp.PbpSpeechLines[static_cast<std::size_t>(c.noticeLine)], c.spoken) << c.period;
        EXPECT_EQ(g.pbp.PbpClockNoteFlags[static_cast<std::size_t>(c.noticeLine)], 1);
        // The line is marked as the minute's, not as a period's end.
        for (int n = 1; n <= c.lines; ++n)
            EXPECT_EQ(g.pbp.PbpMinuteWarnings[static_cast<std::size_t>(n)], n == c.noticeLine ? 1 : 0) << n;
    }
    DriverFixture quiet;  // the minute mark not passed in this play: nothing is said
    quiet.game->clock.PeriodSecondsLeft = 59;
    quiet.game->clock.PlayTime = 5;
    quiet.game->pbp.PbpLineCount = 1;
    engine::WriteClockTexts(quiet.ctx);
    EXPECT_TRUE(quiet.game->pbp.PbpSpeechLines[1].empty());
}

TEST(ClockTexts, GoalTimeAndLogClock) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 1200 - 420;
    g.clock.PlayTime = 5;  // 7:05 elapsed at the play's end
    g.flow.PlayResult = Word::Goal;
    g.endStage.ScoringSummary[1] = " EV  HAR Player1-2, unassisted";
    g.endStage.ScoringSummaryCount = 1;
    g.endStage.GoalSummaryLine = 1;
    g.endStage.TickerText = "HAR Player1-2";
    g.log.PlayLogIndex = 1;
    g.log.PlayLog[1].Clock = "-----";
    engine::WriteClockTexts(fx.ctx);
    EXPECT_EQ(g.endStage.ScoringSummary[1], " 2  7:05  EV  HAR Player1-2, unassisted");
    EXPECT_EQ(g.endStage.TickerText, "2  7:05 HAR Player1-2");
    EXPECT_EQ(g.log.PlayLog[1].Clock, "12:55");  // the log keeps the time left

    engine::WriteClockTexts(fx.ctx);  // a second pass changes neither
    EXPECT_EQ(g.endStage.ScoringSummary[1], " 2  7:05  EV  HAR Player1-2, unassisted");
    EXPECT_EQ(g.log.PlayLog[1].Clock, "12:55");
}

TEST(ClockTexts, ShotVideoClockOfTheStepsShots) {
    struct Case {
        const char* what;
        Word result, followUp;
        double playTime;
        int lo, hi;
    };
    // 600 seconds left before the play: the time left after it, rounded, then the seconds the
    // play ran on after the shot given back (none after a goal or a frozen save).
    const Case cases[] = {
        {"a goal", Word::Goal, Word::Empty, 4.5, 596, 596},
        {"a frozen save", Word::Save, Word::Freeze, 4.5, 596, 596},
        {"a save with a rebound, long play", Word::Save, Word::DefenseZone, 4.5, 597, 599},
        {"a miss, three seconds", Word::Miss, Word::Empty, 3.2, 598, 599},
        {"a miss, two seconds", Word::Miss, Word::Empty, 2.5, 599, 599},
        {"a miss, a second", Word::Miss, Word::Empty, 1.0, 599, 599},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            DriverFixture fx;
            engine::Game& g = *fx.game;
            fx.dice.Seed(seed);
            g.clock.PeriodSecondsLeft = 600;
            g.clock.PlayTime = c.playTime;
            g.flow.PlayResult = c.result;
            g.marks.SaveFollowUp = c.followUp;
            g.resolution.ShotVideoLog[2].Clock = 1000;  // a shot of an earlier play
            g.resolution.ShotLogIndexAtStart = 2;
            g.resolution.ShotLogIndex = 3;
            engine::WriteClockTexts(fx.ctx);
            EXPECT_GE(g.resolution.ShotVideoLog[3].Clock, c.lo) << c.what;
            EXPECT_LE(g.resolution.ShotVideoLog[3].Clock, c.hi) << c.what;
            EXPECT_EQ(g.resolution.ShotVideoLog[2].Clock, 1000) << c.what;
        }
    }
}

}  // namespace
