// The result dispatch of a play's resolution seen whole: an icing's calls, a rebound shot that
// sends the dispatch round again, the story told before the result, a finished game's step and
// a move up the ice.
#include <gtest/gtest.h>

#include <string>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace result_dispatch_test {

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

TEST(ResolvePlay, AnIcingIsCalledAgainstTheSideThatIcedIt) {
    // The icing side may not change its line for the faceoff, and the play counts as an icing
    // call; an entered icing is told as an icing clear, and the entered end is used up.
    for (const bool entered : {false, true}) {
        for (const int icer : {1, 2}) {
            QuietServices quiet;
            DriverFixture fx(&quiet.services);
            Game& g = *fx.game;
            g.modes.ManualEntry = entered;
            if (entered) g.marks.ManualClearZone = Word::Icing;
            g.flow.PuckSide = icer;
            g.flow.DefendingSide = 3 - icer;
            g.flow.PlaySituation = Word::NeutralZone;
            g.flow.PlayResult = Word::Icing;
            fx.ctx.resolution.ResolvePlay(fx.ctx);
            SCOPED_TRACE(std::string(entered ? "entered" : "drawn") + " icing by side " +
                         std::to_string(icer));
            EXPECT_TRUE(g.marks.IcingCalled);
            EXPECT_EQ(g.incident.IcingLineLock[icer], 1);
            EXPECT_EQ(g.incident.IcingLineLock[3 - icer], 0);
            EXPECT_EQ(quiet.flow.count("DescribeIcing"), 1);
            if (entered) {
                EXPECT_EQ(g.driver.ClearDestination, Word::Icing);
                EXPECT_EQ(g.marks.ManualClearZone, Word::Empty);
            }
        }
    }
}

// A shot from the neutral zone as the period's clock runs out, with no zone entry told first, is
// a long shot from center ice or the red line, by the resolution's own last-seconds rule.
TEST(ResolvePlay, AShotAsThePeriodEndsFromTheNeutralZoneIsALongShot) {
    int longShots = 0, runsOut = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DriverFixture fx;
        fx.dice.Seed(seed);
        Game& g = *fx.game;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = Word::Save;
        g.flow.PlayCall = Word::Pass;   // no zone entry told before the shot
        g.clock.PeriodSecondsLeft = 8;  // the clock runs out on 4 + d5 of 8 or more, never a "NO-PLAY"
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        if (!g.driver.ClockRunsOut) continue;
        ++runsOut;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            if (line.ends_with("center ice") || line.ends_with("the red line")) {
                ++longShots;
                break;
            }
        }
    }
    ASSERT_GT(runsOut, 20);
    EXPECT_GT(longShots, runsOut / 3);
}

TEST(ResolvePlay, AMoveUpTheIceGoesOneZoneOn) {
    struct Case {
        Word from, to;
    };
    // Offensive-zone play calls off: a move into the offensive zone never stops at the shooter.
    const Case cases[] = {{Word::DefenseZone, Word::NeutralZone},
                          {Word::NeutralZone, Word::OffenseZone},
                          {Word::OffenseZone, Word::OffenseZone}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = c.from;
        g.flow.CallSituation = c.from;
        g.flow.PlayResult = Word::MoveUp;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, c.to) << engine::Text(c.from);
        EXPECT_EQ(g.flow.PuckSide, 1) << engine::Text(c.from);
    }
}

// A hit that stands when the shot is taken: the state an entered hitter leaves on a shot.
struct HitBeforeTheShot : pelvane::test::QuietShotNarration {
    int hitter = 0;
    bool planted = false;
    void DescribeShot(engine::GameContext& ctx) override {
        QuietShotNarration::DescribeShot(ctx);
        if (planted) return;
        planted = true;
        ctx.game.incident.HitThisPlay = 1;
        ctx.game.participants.HitterSlot = hitter;
    }
};

TEST(ResolvePlay, AShotRetakenOnItsReboundIsLoggedAgainAndItsHitCountedOnce) {
    // A save or a miss whose rebound is shot in the same step: the dispatch runs again for the
    // rebound's result, which gets a play-log entry of its own as a close-in shot, while the
    // play's one hit is counted once for the hitter and his team. Rebound shots are rare, so
    // the seeds are searched for one.
    for (const Word first : {Word::Save, Word::Miss}) {
        int rebounds = 0;
        for (std::uint64_t seed = 1; seed <= 1500 && rebounds < 2; ++seed) {
            QuietServices quiet;
            HitBeforeTheShot shot;
            shot.hitter = 14;
            quiet.services.shotNarration = &shot;
            DriverFixture fx(&quiet.services);
            Game& g = *fx.game;
            fx.dice.Seed(seed);
            g.flow.PlaySituation = Word::OffenseZone;
            g.flow.CallSituation = Word::OffenseZone;
            g.flow.PlayResult = first;
            g.ice.ActingSlot = 2;
            g.clock.PeriodSecondsLeft = 900;
            fx.ctx.resolution.ResolvePlay(fx.ctx);
            // Every shot of the step is told once: more than one means a rebound was shot.
            const int shots = shot.count("DescribeShot");
            if (shots < 2) continue;
            ++rebounds;
            SCOPED_TRACE(std::string(engine::Text(first)) + " seed " + std::to_string(seed));
            EXPECT_EQ(g.resolution.TeamHits[2], 1);
            EXPECT_EQ(g.Sides.SidePlayers[2][14].stats(3).Hits, 1);
            EXPECT_EQ(g.Sides.SidePlayers[2][14].stats(2).Hits, 1);
            ASSERT_EQ(g.log.PlayLogIndex, shots);
            const auto text = [&](int e) {
                return std::string(
                    engine::narration::Trim(g.log.PlayLog[static_cast<std::size_t>(e)].Text.view()));
            };
            EXPECT_NE(text(1).find(first == Word::Save ? "(save-" : "(miss)"), std::string::npos) << text(1);
            // The newest entry is the last result's.
            const Word result = g.flow.PlayResult;
            const engine::PlayLogEntry& last = g.log.PlayLog[static_cast<std::size_t>(shots)];
            EXPECT_EQ(last.Type, result == Word::Goal ? engine::PlayLogKind::Goal : engine::PlayLogKind::Shot)
                << engine::Text(result);
            if (result == Word::Save || result == Word::Miss) {
                const char* suffix = result == Word::Save ? "(save-" : "(miss)";
                EXPECT_NE(text(shots).find(suffix), std::string::npos) << text(shots);
            }
            EXPECT_EQ(g.marks.ShotZone, 1);
        }
        EXPECT_GE(rebounds, 1) << "no rebound was shot after a " << engine::Text(first);
    }
}

TEST(ResolvePlay, ThePlaysStoryFreezesAPuckAndTurnsASaveAtAnEmptyNetIntoAMiss) {
    {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = Word::PuckFrozen;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        ASSERT_EQ(g.log.PlayLogIndex, 1);
        EXPECT_EQ(g.log.PlayLog[1].Type, engine::PlayLogKind::Frozen);
        EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffDefense21);
    }
    // Nobody is in the defending side's net to make the save.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayResult = Word::Save;
    g.ice.ActingSlot = 2;
    g.ice.ExtraAttacker[2] = 1;
    fx.ctx.resolution.ResolvePlay(fx.ctx);
    ASSERT_GE(g.log.PlayLogIndex, 1);
    EXPECT_EQ(std::string(engine::narration::Trim(g.log.PlayLog[1].Text.view())), "Player1-2(miss)");
    EXPECT_GE(g.resolution.TeamMissedShots[1], 1);
}

TEST(ResolvePlay, AStepOfAGameThatIsOverStopsBeforeItsResult) {
    for (const bool over : {true, false}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = Word::Goal;
        g.ice.ActingSlot = 2;
        g.flow.GameOver = over;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        SCOPED_TRACE(over ? "game over" : "game on");
        EXPECT_EQ(g.log.PlayLogIndex, over ? 0 : 1);
        EXPECT_EQ(quiet.shot.count("DescribeShot"), over ? 0 : 1);
        EXPECT_EQ(g.score.SideScores[1], over ? 0 : 1);
    }
}

}  // namespace

}  // namespace result_dispatch_test
