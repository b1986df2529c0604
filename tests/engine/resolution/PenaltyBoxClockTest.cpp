// The penalty box at the end of a play step: the countdown and its rounding, releases at a
// stoppage and in play, and the minor a power-play goal ends.
#include <gtest/gtest.h>

#include "engine/resolution/EndStage.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

struct BoxFixture : DriverFixture {
    BoxFixture() {
        league.Rules.LeagueRules.MinorLength = 1;  // two-minute minors
        game->flow.PlaySituation = Word::NeutralZone;
        game->flow.PlayResult = Word::Pass;
    }
    // Side 2's player in `slot` sits in the box.
    void Box(int slot, int seconds, int kind, int misconduct = 0) {
        engine::Game& g = *game;
        g.box.PenaltyBoxSeconds[2][slot] = seconds;
        g.box.PenaltyKindCode[2][slot] = kind;
        g.box.ShorthandedPenalty[2][slot] = 1;
        g.box.MisconductSeconds[2][slot] = misconduct;
    }
    bool InBox(int slot) const { return game->box.ShorthandedPenalty[2][slot] == 1; }
};

TEST(PenaltyBoxClock, CountdownRoundsHalvesToEven) {
    struct Case {
        int seconds, misconduct;
        double playTime;
        int secondsAfter, misconductAfter;
        int expired;  // a place to fill on the ice
    };
    const Case cases[] = {
        {120, 0, 10.5, 110, 0, 0},  // 109.5 rounds to the even 110
        {120, 0, 11.5, 108, 0, 0},  // 108.5 rounds to 108
        // -1.5 rounds to -2: two seconds run off the misconduct; the minor is over, so his
        // side has its skater back while he stays in the box.
        {2, 600, 3.5, 0, 598, 1},
    };
    for (const Case& c : cases) {
        BoxFixture fx;
        fx.Box(15, c.seconds, c.misconduct > 0 ? 4 : 1, c.misconduct);
        fx.game->clock.PlayTime = c.playTime;
        engine::RunPenaltyBox(fx.ctx);
        EXPECT_EQ(fx.game->box.PenaltyBoxSeconds[2][15], c.secondsAfter) << c.seconds << " " << c.playTime;
        EXPECT_EQ(fx.game->box.MisconductSeconds[2][15], c.misconductAfter);
        EXPECT_EQ(fx.game->units.PenaltyExpired, c.expired);
    }
}

// A minor with a misconduct, and an instigator's minor in front of his fight time: when the
// minor runs out in play he stays in the box, but his side is back to full strength, so the
// place he left must be filled; once the misconduct or fight time runs on, nothing more is freed.
TEST(PenaltyBoxClock, MinorRunningOutIntoLongerTimeFreesAPlace) {
    struct Case {
        const char* what;
        int seconds, kind, misconduct, instigator;
    };
    const Case cases[] = {
        {"minor and misconduct", 10, 4, 600, 0},
        {"instigator minor before fight time", 305, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxFixture fx;
        engine::Game& g = *fx.game;
        fx.Box(15, c.seconds, c.kind, c.misconduct);
        g.penalty.InstigatorMark[2][15] = c.instigator;
        g.clock.PlayTime = 12;
        engine::RunPenaltyBox(fx.ctx);
        EXPECT_TRUE(fx.InBox(15));
        EXPECT_EQ(g.box.PenaltySubstituted[2][15], 1);  // no longer costs his side a skater
        EXPECT_EQ(g.units.PenaltyExpired, 1);
        g.units.PenaltyExpired = 0;
        engine::RunPenaltyBox(fx.ctx);
        EXPECT_TRUE(fx.InBox(15));
        EXPECT_EQ(g.units.PenaltyExpired, 0);
    }
}

TEST(PenaltyBoxClock, PenaltyOfThisPlayDoesNotRun) {
    BoxFixture fx;
    fx.Box(15, 120, 1);
    fx.game->box.PenaltyCalledMark[2][15] = engine::kPenaltyJustGivenMark;
    fx.game->clock.PlayTime = 20;
    engine::RunPenaltyBox(fx.ctx);
    EXPECT_EQ(fx.game->box.PenaltyBoxSeconds[2][15], 120);
    engine::ClearJustGivenMarks(*fx.game);
    engine::RunPenaltyBox(fx.ctx);
    EXPECT_EQ(fx.game->box.PenaltyBoxSeconds[2][15], 100);
}

TEST(PenaltyBoxClock, MinorEndsAtStoppageOrInPlay) {
    struct Case {
        Word next;
        bool line;
    };
    // Released without a line when play stops, with "is back on the ice" in continuing play.
    const Case cases[] = {{Word::FaceoffDefense21, false}, {Word::NeutralZone, true}};
    for (const Case& c : cases) {
        BoxFixture fx;
        engine::Game& g = *fx.game;
        fx.Box(15, 10, 1);
        g.flow.PlaySituation = c.next;
        g.clock.PlayTime = 12;
        engine::RunPenaltyBox(fx.ctx);
        EXPECT_FALSE(fx.InBox(15));
        EXPECT_EQ(g.units.PenaltyExpired, 1);  // the line change fills the place he left
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][15], 0);
        EXPECT_EQ(g.pbp.PbpLineCount, c.line ? 1 : 0);
        if (c.line) {
            EXPECT_EQ(g.pbp.PbpLines[1], "Player2-15 is back on the ice (PIN)");
        }
    }
}

TEST(PenaltyBoxClock, PowerPlayGoalEndsTheMinor) {
    struct Case {
        int minorEndsOnGoal;
        int minorSeconds;  // the lone minor's time left
        bool withDoubleMinor;
        bool minorStays;
        int doubleMinorAfter;
    };
    const Case cases[] = {
        {1, 90, false, false, 0},   // the minor is over
        {0, 90, false, true, 0},    // the league lets minors run out
        {1, 90, true, true, 120},   // the double minor's first part (80 s left) goes first
        {1, 70, true, false, 200},  // the minor has less time left than the double's first part
    };
    for (const Case& c : cases) {
        BoxFixture fx;
        engine::Game& g = *fx.game;
        fx.league.Rules.LeagueRules.MinorEndsOnGoal = static_cast<std::uint8_t>(c.minorEndsOnGoal);
        fx.Box(15, c.minorSeconds, 1);
        if (c.withDoubleMinor) fx.Box(16, 200, 5);
        g.ice.SkatersOnIce = {0, 5, 4};
        g.marks.PlayStartSides = {1, 2};
        g.flow.PlayResult = Word::Goal;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.clock.PlayTime = 0;
        engine::RunPenaltyBox(fx.ctx);
        EXPECT_EQ(fx.InBox(15), c.minorStays) << c.minorSeconds;
        if (!c.minorStays) {
            EXPECT_EQ(g.box.PenaltyBoxSeconds[2][15], 0);
        }
        if (c.withDoubleMinor) {
            EXPECT_TRUE(fx.InBox(16));
            EXPECT_EQ(g.box.PenaltyBoxSeconds[2][16], c.doubleMinorAfter);
            EXPECT_EQ(g.box.PenaltyKindCode[2][16], c.doubleMinorAfter == 120 ? 1 : 5);
        }
        EXPECT_EQ(g.pbp.PbpLineCount, 0);  // no play-by-play line for it
    }
}

TEST(PenaltyBoxClock, EqualCoincidentalTimesEndTogether) {
    BoxFixture fx;
    engine::Game& g = *fx.game;
    fx.Box(15, 5, 1);
    g.box.PenaltyBoxSeconds[1][15] = 5;
    g.box.PenaltyKindCode[1][15] = 1;
    g.box.ShorthandedPenalty[1][15] = 1;
    g.flow.PlaySituation = Word::FaceoffNeutral11;
    g.clock.PlayTime = 6;
    engine::RunPenaltyBox(fx.ctx);
    EXPECT_FALSE(fx.InBox(15));
    EXPECT_EQ(g.box.ShorthandedPenalty[1][15], 0);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);
}

TEST(PenaltyBoxClock, DoubleMinorTurnsIntoMinorWithNewOpportunity) {
    BoxFixture fx;
    engine::Game& g = *fx.game;
    fx.Box(16, 130, 5);
    g.ice.SkatersOnIce = {0, 5, 4};
    g.clock.PlayTime = 15;
    engine::RunPenaltyBox(fx.ctx);
    EXPECT_EQ(g.box.PenaltyKindCode[2][16], 1);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][16], 115);
    EXPECT_EQ(g.flow.PowerPlaySide, 1);
    EXPECT_EQ(g.specialTeams.PowerPlayOpportunities[1], 1);
}

// A box-time hold lasts to the end of its step: the end stage lifts it for players off the ice
// and keeps it for those on it, on either side.
TEST(PenaltyBoxClock, HoldsAreLiftedForPlayersOffTheIceOnly) {
    struct Case {
        const char* what;
        int side, slot;
        int holdAfter;
    };
    // The fixture's ice: slots 1, 2, 3, 13, 14 and the goalie 19 on both sides.
    const Case cases[] = {
        {"visitor off the ice", 1, 7, 0},         {"home off the ice", 2, 7, 0},
        {"the last slot, off the ice", 2, 50, 0}, {"visitor on the ice", 1, 13, 1},
        {"home goalie on the ice", 2, 19, 1},
    };
    for (const Case& c : cases) {
        BoxFixture f;
        f.game->endStage.BoxTimeHold[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.slot)] = 1;
        engine::ClearBoxHolds(*f.game);
        EXPECT_EQ(
            f.game->endStage.BoxTimeHold[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.slot)],
            c.holdAfter)
            << c.what;
    }
}

}  // namespace
