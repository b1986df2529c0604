// What the play step tells before its result: the set-up pass by the shooter's spot, the
// regroup after a retreat, a breakaway's moves, the puck frozen along the boards, the battle for
// it, the delayed penalty's signal, and a save at an empty net turned into a miss. The narration
// it calls is quiet, so each test sees which routine was asked for and the lines this step writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// Counts the lines of the current play that end with the tail, so wording in front of it does not
// matter. The lines are numbered from 1, which is why the loop starts at 1 and includes
// PbpLineCount itself.
int LinesEndingWith(const Game& g, const std::string& tail) {
    int n = 0;
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        n += g.pbp.PbpLines[static_cast<std::size_t>(i)].ends_with(tail);
    return n;
}

TEST(BeforeResult, TheSetUpPassFollowsTheShootersSpot) {
    struct Case {
        const char* what;
        int spot;
        Word call, result;
        bool emptyNet;
        double centering, pass, point;  // shares of the plays
    };
    // In each row the three shares add up to 1 (a set-up is told in every play) or to 0 (none is
    // told). The last five rows keep spot 4, which gives a pass in every play under a balanced
    // call and a save, so their zeros come from the changed call, result or net and not from the
    // spot.
    const Case cases[] = {
        {"behind the net: no pass", 1, Word::Balanced, Word::Save, false, 0, 0, 0},
        {"in: a centering pass", 3, Word::Balanced, Word::Save, false, 1, 0, 0},
        {"mid: a pass", 4, Word::Balanced, Word::Save, false, 0, 1, 0},
        {"a screen: a pass 7 in 10, else to the point", 2, Word::Balanced, Word::Save, false, 0, 0.7, 0.3},
        {"out: the same", 5, Word::Balanced, Word::Save, false, 0, 0.7, 0.3},
        {"a shot off the pass call", 4, Word::PlayShoot, Word::Save, false, 0, 0, 0},
        {"a deke", 4, Word::Penetrate, Word::Save, false, 0, 0, 0},
        {"a move up the ice", 4, Word::Balanced, Word::MoveUp, false, 0, 0, 0},
        {"an offside", 4, Word::Balanced, Word::Offsides, false, 0, 0, 0},
        {"a shot at an empty net", 4, Word::Balanced, Word::Miss, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        // The fixture is handed the address of the quiet services, so they are declared first and
        // destroyed last. Building both anew for each case also starts the call counts at zero.
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 1000;
        for (int i = 0; i < kPlays; ++i) {
            // The whole play is set again on every pass because the step can rewrite its own
            // inputs: other tests here see it change both PlaySituation and PlayResult.
            g.flow.PlaySituation = Word::OffenseZone;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.resolution.EmptyNetPlay = c.emptyNet;
            g.ice.ChosenSlot = 2;
            // The spot goes into the slot that ChosenSlot names; the two must agree for the case's
            // spot to be the shooter's.
            g.ice.SpotCodes[2] = c.spot;
            g.clock.PeriodSecondsLeft = 20;  // no puck battle
            engine::NarrateBeforeResult(fx.ctx);
        }
        // Turns a routine's call count over the whole loop into a share of the plays: 700 calls in
        // 1000 plays give 0.7.
        const auto share = [&](const char* name) { return quiet.puck.count(name) / double(kPlays); };
        // The shares of a 7-in-10 split are within four standard deviations (0.058).
        EXPECT_NEAR(share("DescribeCenteringPass"), c.centering, 0.06) << c.what;
        EXPECT_NEAR(share("DescribePass"), c.pass, 0.06) << c.what;
        EXPECT_NEAR(share("DescribePassToPoint"), c.point, 0.06) << c.what;
    }
}

// Runs the same retreat with drawn and with entered plays. PlaySituation is the outcome: the step
// replaces OffenseZone with one of two retreat situations, or leaves it alone when the play was
// entered by hand.
TEST(BeforeResult, ARetreatRegroupsInTheNeutralZoneSevenTimesInTen) {
    for (const bool manual : {false, true}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = manual;
        constexpr int kPlays = 4000;
        int neutral = 0, defense = 0;
        for (int i = 0; i < kPlays; ++i) {
            // Without this reset a play would start from the retreat situation that the one before
            // it left behind, and the counts below could pick up that old value.
            g.flow.PlaySituation = Word::OffenseZone;
            g.flow.PlayCall = Word::Retreat;
            g.flow.PlayResult = Word::Retreat;
            g.clock.PeriodSecondsLeft = 20;
            engine::NarrateBeforeResult(fx.ctx);
            neutral += g.flow.PlaySituation == Word::NeutralZoneRetreat;
            defense += g.flow.PlaySituation == Word::DefenseZoneRetreat;
        }
        if (manual) {
            // An entered retreat is posted as entered: no regroup is drawn or told.
            EXPECT_EQ(neutral + defense, 0);
            EXPECT_EQ(quiet.puck.count("DescribeRegroup"), 0);
        } else {
            // One standard deviation is 0.0072; the tolerance is four of them.
            EXPECT_NEAR(neutral / double(kPlays), 0.70, 0.03);
            // The two counts must add up to every play, so no drawn retreat may end in a third
            // situation; the share above would not show that by itself.
            EXPECT_EQ(neutral + defense, kPlays);
            EXPECT_EQ(quiet.puck.count("DescribeRegroup"), kPlays);
        }
    }
}

// Checks the result twice for each row, in PlayResult and in the text of the log entry. Manual
// entry protects a plain save but not a long clear, so the two entered rows expect different
// results.
TEST(BeforeResult, ASaveAtAnEmptyNetIsAMiss) {
    struct Case {
        const char* what;
        bool emptyNet, manual;
        Word result, after;
    };
    const Case cases[] = {
        {"a save with nobody in net", true, false, Word::Save, Word::Miss},
        {"a long clear nobody could stop", true, false, Word::ClearSave, Word::Miss},
        {"an entered save stays as entered", true, true, Word::Save, Word::Save},
        {"an entered long clear still cannot be saved", true, true, Word::ClearSave, Word::Miss},
        {"a goal at the empty net stays", true, false, Word::Goal, Word::Goal},
        {"a save with the goalie in", false, false, Word::Save, Word::Save},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = c.manual;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = c.result;
        g.resolution.EmptyNetPlay = c.emptyNet;
        g.clock.PeriodSecondsLeft = 20;
        engine::NarrateBeforeResult(fx.ctx);
        EXPECT_EQ(g.flow.PlayResult, c.after) << c.what;
        // The flag follows the empty net and not the change of result: it is also expected for the
        // goal and for the entered save, which both keep their result.
        EXPECT_EQ(g.narration.EmptyNetShot, c.emptyNet) << c.what;
        // The shot is logged as what it became.
        engine::WriteResultLogEntry(fx.ctx);
        // PlayLogIndex is the position of the newest entry, so this reads the one just written.
        const std::string text(g.log.PlayLog[static_cast<std::size_t>(g.log.PlayLogIndex)].Text.view());
        // Comparing two booleans tests both directions: a miss must carry the mark, and a goal or
        // a save that stands must not.
        EXPECT_EQ(text.find("(miss)") != std::string::npos, c.after == Word::Miss) << c.what << ": " << text;
    }
}

// Each row after the first changes one condition of a play that can have a battle. The rows with
// 31 and 30 seconds pin the limit: more than 30 seconds must be left.
TEST(BeforeResult, APuckBattleOnlyInTheZoneWithTimeLeftAndNoShotCalled) {
    struct Case {
        const char* what;
        Word situation, call, result;
        int secondsLeft;
        double share;
    };
    // One play in fifty gets the battle (a d50 of 1).
    const Case cases[] = {
        {"in the zone", Word::OffenseZone, Word::Balanced, Word::Save, 600, 0.02},
        {"with 31 seconds left", Word::OffenseZone, Word::Balanced, Word::Save, 31, 0.02},
        {"with 30 seconds left", Word::OffenseZone, Word::Balanced, Word::Save, 30, 0},
        {"on a shot call", Word::OffenseZone, Word::Shoot, Word::Save, 600, 0},
        {"on a shot off the pass call", Word::OffenseZone, Word::PlayShoot, Word::Save, 600, 0},
        {"in the neutral zone", Word::NeutralZone, Word::Balanced, Word::Save, 600, 0},
        {"when the puck is frozen instead", Word::OffenseZone, Word::Balanced, Word::PuckFrozen, 600, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 6000;
        int battles = 0;
        for (int i = 0; i < kPlays; ++i) {
            // Lines left from an earlier play would be found again, and one battle would then
            // count in every later play.
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = c.situation;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            engine::NarrateBeforeResult(fx.ctx);
            const int n = LinesEndingWith(g, "Harbor City controls");
            if (n == 0) continue;
            ++battles;
            // The battle line before it is one of the four board phrases, with no line kind.
            const int at = g.pbp.PbpLineCount - 1;
            const std::string& before = g.pbp.PbpLines[static_cast<std::size_t>(at)];
            EXPECT_TRUE(before == "the puck is jammed along the boards" ||
                        before == "tied up along the boards" || before == "tied up in the corner" ||
                        before == "the puck is frozen along the boards")
                << before;
            EXPECT_EQ(g.pbp.PbpLineKinds[static_cast<std::size_t>(at)], 0);
        }
        // One standard deviation of the 2 % share is 0.0018; the tolerance is four of them.
        EXPECT_NEAR(battles / double(kPlays), c.share, 0.0075) << c.what;
    }
}

TEST(BeforeResult, AFrozenPuckStopsPlayInTheDefendingEnd) {
    for (const int puckSide : {1, 2}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PuckSide = puckSide;
        // Sides are 1 and 2, so subtracting from 3 gives the other one: puck side 1 makes side 2
        // the defender.
        g.flow.DefendingSide = 3 - puckSide;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = Word::PuckFrozen;
        engine::NarrateBeforeResult(fx.ctx);
        // The first digit of the expected faceoff is the defending side: 21 when side 2 defends,
        // 11 when side 1 does.
        EXPECT_EQ(g.flow.PlaySituation, puckSide == 1 ? Word::FaceoffDefense21 : Word::FaceoffDefense11);
        // These two checks are assertions that end the test on failure, because the lines after
        // them read log entry 1 and the last two play lines, which must exist first.
        ASSERT_EQ(g.log.PlayLogIndex, 1);
        EXPECT_EQ(g.log.PlayLog[1].Type, engine::PlayLogKind::Frozen);
        ASSERT_GE(g.pbp.PbpLineCount, 2);
        const int n = g.pbp.PbpLineCount;
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n)], "we'll have a faceoff");
        EXPECT_EQ(g.pbp.PbpLineKinds[static_cast<std::size_t>(n - 1)], 2);  // the stoppage line
    }
}

TEST(BeforeResult, ABreakawaysMoveIsToldHalfTheTimeNeverAtAnEmptyNet) {
    for (const bool emptyNet : {false, true}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 4000;
        int told = 0;
        for (int i = 0; i < kPlays; ++i) {
            // Emptying the lines before each play lets the check below take any line at all as a
            // told move.
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = Word::Rush;
            g.flow.RushType = Word::Rush1On0;
            g.flow.PlayCall = Word::Rush;
            g.flow.PlayResult = Word::Save;
            g.resolution.EmptyNetPlay = emptyNet;
            engine::NarrateBeforeResult(fx.ctx);
            // The narration services are quiet, so a line here was written by the step itself. The
            // comparison adds 1 for a play with lines, however many there are.
            told += g.pbp.PbpLineCount > 0;
        }
        // Rolls 1 to 5 of a d10; one standard deviation is 0.008.
        EXPECT_NEAR(told / double(kPlays), emptyNet ? 0 : 0.5, 0.032) << emptyNet;
    }
}

// One play per state on a fresh fixture, so the count is for that play alone: state 1 must signal
// exactly once, while 0 and 2 must stay silent.
TEST(BeforeResult, TheDelayedPenaltyIsSignalledInItsOwnPlayOnly) {
    for (const int state : {0, 1, 2}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.box.DelayedPenaltyState = state;
        g.flow.PlayResult = Word::Pass;
        // Under the 30 second limit no puck battle can be drawn, which keeps this single play free
        // of that roll.
        g.clock.PeriodSecondsLeft = 20;
        engine::NarrateBeforeResult(fx.ctx);
        EXPECT_EQ(quiet.penalties.count("AnnounceDelayedPenalty"), state == 1 ? 1 : 0) << state;
    }
}

}  // namespace
