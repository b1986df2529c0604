// The narration of rushes, dekes and regroups, and the draws of the players the puck narration
// names: proportions kept, and with nobody eligible a line left out instead of looping.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PuckMovingFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "engine/resolution/ResolutionSteps.h"

namespace {

using engine::Word;
using namespace narration_test;

TEST(DescribeRush, TwoOnOneWithOneDefenderBack) {
    const Wordings pickUp = {"scooped up by V", "controlled by V", "picked up by V", "V in control",
                             "V with the puck"};
    const Wordings rushLines = {"Visitors on the rush", "odd man rush", "2 on 1 rush"};
    const Wordings later = {"H4 back on defense",
                            "H4 on defense",
                            "H4 back to defend",
                            "H4 back alone to defend",
                            "H4 alone to defend",
                            "H4 back alone",
                            "H4 slows them down",
                            "H4 slows things down",
                            "V looks to make a play",
                            "V dekes",
                            "V to V",
                            "to V",
                            "V passes to V",
                            "passes to V",
                            "back to V",
                            "right back to V",
                            "V gaining speed",
                            "V gets by a defender",
                            "V stops",
                            "waits",
                            "V tripped and fell!",
                            "V slipped and fell!",
                            "he's back up",
                            "he's back up with the puck!"};
    for (int side : {1, 2}) {
        for (int seed = 1; seed <= 150; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = 1;
            if (side == 2) {  // the home side rushes: names swap, the crowd cheers
                for (int slot = 1; slot <= 6; ++slot)
                    std::swap(g.Sides.SlotNames[1][slot], g.Sides.SlotNames[2][slot]);
                for (int slot = 1; slot <= 6; ++slot)
                    std::swap(g.Sides.SidePlayers[1][slot].ShortName, g.Sides.SidePlayers[2][slot].ShortName);
                g.flow.PuckSide = 2;
                g.Sides.SideTeam = {0, 2, 1};
            }
            g.flow.RushType = Word::Rush2On1;
            g.marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
            g.resolution.RushDefenders = {1, 0};
            g.flow.PlayResult = Word::Save;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRush(ctx);
            ASSERT_EQ(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(1), pickUp));
            EXPECT_TRUE(OneOf(env.line(2), rushLines));
            EXPECT_EQ(env.side(1), g.flow.PuckSide);
            EXPECT_EQ(env.side(2), g.flow.PuckSide);
            EXPECT_EQ(env.kind(2), side == 2 ? 1 : 0);
            EXPECT_EQ(g.narration.Shot, engine::ShotKind::Rush);
            EXPECT_TRUE(g.narration.RushCarrierSlot == 1 || g.narration.RushCarrierSlot == 2);
            EXPECT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 2);

            // The next step: the passers picked, the defenders back told.
            env.game->pbp.ClearPlayLines();
            g.ice.ActingSlot = 2;
            g.ice.ActingPlayerName = g.Sides.SlotNames[g.flow.PuckSide][2];
            g.marks.PasserSlots = {1, 0};
            g.marks.FirstPasserName = g.Sides.SlotNames[g.flow.PuckSide][1];
            if (side == 1) {
                ctx.flowNarration.DescribeDefendersBack(ctx);
                for (const std::string& s : env.all()) EXPECT_TRUE(OneOf(s, later)) << "seed " << seed;
                EXPECT_TRUE(g.narration.DefenderNames.empty());
            }
        }
    }
}

// On a carried rush toward a goal the carrier looks to make a play one time in five before the
// passes, and a passer who is the carrier himself adds his own one in ten, his pass line or not.
TEST(DescribeDefendersBack, APasserWhoCarriesThePuckHimselfStillGetsHisFollowUp) {
    const struct {
        const char* what;
        std::array<int, 2> passers;
    } cases[] = {{"the carrier passed first", {3, 1}}, {"the carrier passed last", {1, 3}}};
    constexpr int kSeeds = 3000;
    for (const auto& c : cases) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush3On2;
            g.resolution.RushDefenders = {1, 1};
            g.flow.PlayResult = Word::Goal;
            g.narration.RushCarrierSlot = 1;  // he shoots: no quick passing
            g.narration.RushCarrierName = "V1";
            g.marks.PasserSlots = c.passers;
            g.marks.FirstPasserName = "V" + std::to_string(c.passers[0]);
            g.marks.SecondPasserName = "V" + std::to_string(c.passers[1]);
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            for (const std::string& s : env.all()) told += s == "V1 looks to make a play" || s == "V1 dekes";
        }
        // 0.2 + 0.1 a play, within about three standard deviations.
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, 0.3, 0.03) << c.what;
    }
}

TEST(DescribeRush, AgainstAThreeOnTwoBothDefencemenAreNamed) {
    int named = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.RushType = Word::Rush3On2;
        g.flow.PlayResult = Word::Offsides;  // the defenders' line is always written when due
        g.resolution.RushDefenders = {1, 0};
        g.ice.ActingPlayerName = "V3";
        g.ice.ActingSlot = 3;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeDefendersBack(ctx);
        for (int n = 1; n <= env.lines(); ++n) {
            const std::string& l = env.line(n);
            if (l.rfind("H4 and H5 ", 0) == 0 || l.rfind("H5 and H4 ", 0) == 0) ++named;
            EXPECT_NE(l.rfind("H4 back", 0), 0u) << l;  // never one of them alone
        }
    }
    EXPECT_NEAR(named, 200, 50);  // one time in three
}

// The skater told as picking the puck up leads the rush: on the next step, when somebody else
// shoots, he is the first passer on a d2 of 1 besides his own chances in the search.
TEST(DescribeRush, TheCarrierToldLeadsTheRushItsPassersArePickedAround) {
    int rushes = 0, carrierPassed = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        for (int slot = 1; slot <= 6; ++slot) {
            g.Sides.AssistsPer60[1][1][slot] = 3;
            g.Sides.GoalsPer60[1][1][slot] = 1;
            g.Sides.ShotsPer60[1][1][slot] = 10;
        }
        g.flow.RushType = Word::Rush3On2;
        g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeRush(ctx);
        const int carrier = g.narration.RushCarrierSlot;
        EXPECT_EQ(g.resolution.RushLeaderSlot, carrier) << "seed " << seed;
        if (carrier == g.ice.ActingSlot) continue;
        engine::PickRushPassers(ctx);
        ++rushes;
        carrierPassed += g.marks.PasserSlots[0] == carrier ? 1 : 0;
    }
    // Half the time by the d2, and a share of the other half by the search (which alone, with the
    // two other joiners as likely, gives him about a half of his own): about 0.75, so more than
    // 0.65 by well over three standard deviations of about 0.01.
    ASSERT_GT(rushes, 1500);
    EXPECT_GT(static_cast<double>(carrierPassed) / rushes, 0.65) << carrierPassed << " of " << rushes;
}

TEST(DescribeRush, TheHomeCrowdCheersBreakawaysAndOneDefenderRushesOnly) {
    const struct {
        Word rush;
        int side;
        int kind;
    } cases[] = {{Word::Rush1On0, 2, 1}, {Word::Rush2On1, 2, 1}, {Word::Rush3On1, 2, 1},
                 {Word::Rush3On2, 2, 0}, {Word::Rush4On1, 2, 0}, {Word::Rush2On1, 1, 0},
                 {Word::Rush1On0, 1, 0}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = c.side;
            g.flow.DefendingSide = 3 - c.side;
            g.flow.RushType = c.rush;
            g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
            g.resolution.BreakawaySlot = 2;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRush(ctx);
            EXPECT_EQ(env.kind(env.lines()), c.kind) << engine::Text(c.rush) << " side " << c.side;
            EXPECT_EQ(env.side(env.lines()), c.side);
        }
    }
}

TEST(DescribeRush, ABreakawayAfterASaveGetsItsOpenIceLineEightTimesInTen) {
    const std::set<std::string> openIce = {"open ice!", "he'll take it all the way!", "wide open ice!",
                                           "he'll go end to end!", "V3 will go end to end!"};
    const struct {
        Word result;
        double share;
    } cases[] = {{Word::Save, 0.8}, {Word::Miss, 0.5}, {Word::To, 0.1}};
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush1On0;
            g.flow.PlayResult = c.result;
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            if (env.lines() > 0 && openIce.count(env.line(env.lines()))) ++told;
        }
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, c.share, 0.04) << engine::Text(c.result);
    }
}

TEST(DescribeRush, SkatersFallRarelyButOftenOnATurnover) {
    // A fall needs a roll of 1 in 20 and then another or a turnover: about 1 in 400 falls, 1 in
    // 20 on a turnover, for the acting skater and one time in three also for the carrier.
    const struct {
        Word result;
        int most, least;
    } cases[] = {{Word::Save, 25, 0}, {Word::To, 200, 70}};
    for (const auto& c : cases) {
        int falls = 0;
        for (int seed = 1; seed <= 1500; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush2On1;
            g.flow.PlayResult = c.result;
            g.marks.PasserSlots = {4, 0};  // a passer: the rush is told play by play
            g.marks.FirstPasserName = "V4";
            g.narration.RushCarrierSlot = 2;
            g.narration.RushCarrierName = "V2";
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                const std::string& l = env.line(n);
                falls += l.ends_with(" tripped and fell!") || l.ends_with(" slipped and fell!") ? 1 : 0;
            }
        }
        EXPECT_LE(falls, c.most) << engine::Text(c.result);
        EXPECT_GE(falls, c.least) << engine::Text(c.result);
    }
}

// The defenders' line and its rewrites roll every die their tests name, whatever the rush count
// and the result give: whether the line is considered (a die of three on a "1" rush too), the
// "alone" rewrite's die on a "2" rush too, and the slowing rewrite's die of five after its die of
// fifty came up 1. The line is foretold seed by seed from the dice in that order.
TEST(DescribeDefendersBack, TheDefendersLineRollsEveryDieOfItsTests) {
    const struct {
        Word rush, result;
    } cases[] = {{Word::Rush2On1, Word::Goal}, {Word::Rush2On1, Word::To},   {Word::Rush2On1, Word::Save},
                 {Word::Rush3On2, Word::To},   {Word::Rush3On2, Word::Miss}, {Word::Rush3On1, Word::Block}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << engine::Text(c.rush) << " " << engine::Text(c.result));
        int told = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = c.rush;
            g.flow.PlayResult = c.result;
            g.resolution.RushDefenders = {1, 0};
            g.marks.PasserSlots = {4, 0};
            g.marks.FirstPasserName = "V4";
            g.narration.RushCarrierSlot = 2;
            g.narration.RushCarrierName = "V2";
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            const bool one = c.rush != Word::Rush3On2;
            core::Dice d = env.dice;
            d.RollDie(2);  // which defenceman is looked at first: H4 is the only one back
            std::string names = "H4";
            if (!one) names = d.RollDie(2) == 1 ? "H5 and H4" : "H4 and H5";
            std::string expected;
            const int considered = d.RollDie(3);
            if (one || considered == 1) {
                const int r = d.RollDie(10);
                const int bound = c.result == Word::Goal   ? 2
                                  : c.result == Word::Save ? 4
                                  : c.result == Word::To   ? 10
                                                           : 8;
                if (r <= bound) {
                    const int w = d.RollDie(10);
                    expected = names + (w <= 2   ? " back on defense"
                                        : w == 3 ? " on defense"
                                                 : " back to defend");
                    if (d.RollDie(3) == 1 && one) {
                        const int a = d.RollDie(10);
                        expected = names + (a <= 3   ? " back alone to defend"
                                            : a <= 5 ? " alone to defend"
                                                     : " back alone");
                    }
                    const int fifty = d.RollDie(50), five = d.RollDie(5);
                    if (fifty == 1 || (five == 1 && c.result == Word::To)) {
                        const bool few = d.RollDie(10) <= 2;
                        expected = names + (one ? (few ? " slows them down" : " slows things down")
                                                : (few ? " slow them down" : " slow things down"));
                    }
                }
            }
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            std::string toldLine;
            for (const std::string& l : env.all())
                if (l.starts_with("H")) toldLine = l;
            EXPECT_EQ(toldLine, expected) << "seed " << seed;
            told += !expected.empty();
        }
        EXPECT_GT(told, 20);
    }
}

// The carry of an odd-man rush comes after the solo rush's due test and the quick passing's
// test, each with every die it names: the solo rush's die for a rush with passers, and the
// quick passing's coin and die of three when the carrier shoots himself. The carrier's stop and
// his pass back and "right back to" him are foretold seed by seed from the dice in that order
// (seeds where he stops or falls first are left out), the pass back with its die of five also
// when no follow-up is due, and the carrier's follow-up after it.
TEST(DescribeDefendersBack, TheCarryComesAfterEveryDieOfTheTestsBeforeIt) {
    for (const Word result : {Word::Save, Word::Miss, Word::Block, Word::To}) {
        SCOPED_TRACE(engine::Text(result));
        int stops = 0, back = 0, plays = 0;
        for (int seed = 1; seed <= 3000; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush2On1;
            g.flow.PlayResult = result;
            g.resolution.RushDefenders = {0, 0};  // no defender named: no defenders' line
            g.marks.PasserSlots = {1, 2};
            g.marks.FirstPasserName = "V1";
            g.marks.SecondPasserName = "V2";
            g.narration.RushCarrierSlot = 3;  // he shoots himself: never quick passing
            g.narration.RushCarrierName = "V3";
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            const bool turnover = result == Word::To;
            core::Dice d = env.dice;
            d.RollDie(2);   // the defenceman looked at first
            d.RollDie(3);   // whether the defenders' line is considered
            d.RollDie(10);  // whether it is written
            d.RollDie(10);  // the solo rush's due
            d.RollDie(10);  // the quick passing's due
            d.RollDie(2);
            d.RollDie(3);
            // The stop's die of three is rolled only once its one in five came up.
            const bool stopped = d.RollDie(5) == 1 && (d.RollDie(3) == 1 || turnover);
            const int fall = d.RollDie(3);
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            const std::vector<std::string> lines = env.all();
            const bool toldStop = !lines.empty() && lines[0] == "V3 stops";
            EXPECT_EQ(toldStop, stopped) << "seed " << seed;
            stops += toldStop;
            if (stopped || fall == 1) continue;
            const bool followUp =
                result == Word::Save || result == Word::Miss ? d.RollDie(3) == 1 : d.RollDie(50) == 1;
            const int passBack = d.RollDie(20), anyway = d.RollDie(5);
            const bool expectBack = passBack == 1 && (anyway == 1 || !followUp);
            if (expectBack) d.RollDie(2);  // which passer takes the pass back
            const bool carrierPlay = followUp && d.RollDie(5) == 1;
            bool toldBack = false, toldPlay = false;
            for (const std::string& l : lines) {
                toldBack = toldBack || l == "right back to V3";
                toldPlay = toldPlay || l == "V3 looks to make a play" || l == "V3 dekes";
            }
            EXPECT_EQ(toldBack, expectBack) << "seed " << seed;
            EXPECT_EQ(toldPlay, carrierPlay) << "seed " << seed;
            back += toldBack;
            plays += toldPlay;
        }
        EXPECT_GT(stops, 20);
        EXPECT_GT(back, 40);
        if (result == Word::Save || result == Word::Miss) {
            EXPECT_GT(plays, 40);
        }
    }
}

TEST(DescribeRush, BreakawayClearsThePassersAndOpenIceFollowsAGoal) {
    for (int seed = 1; seed <= 80; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.RushType = Word::Rush1On0;
        g.marks.RushJoiners = {0, 0, 0, 1, 0, 0, 0};
        g.resolution.BreakawaySlot = 3;
        g.Sides.SidePlayers[1][3].FirstName = "Ann";
        g.marks.PasserSlots = {2, 1};
        g.marks.FirstPasserName = "V2";
        g.flow.PlayResult = Word::Goal;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeRush(ctx);
        EXPECT_EQ(g.marks.PasserSlots, (std::array<int, 2>{0, 0}));
        EXPECT_TRUE(g.marks.FirstPasserName.empty());
        EXPECT_EQ(g.narration.RushCarrierSlot, 3);
        EXPECT_EQ(g.narration.Shot, engine::ShotKind::Breakaway);
        EXPECT_TRUE(OneOf(env.line(env.lines()), {"V3 with a breakaway!", "Ann V3 with a breakaway!"}));

        env.game->pbp.ClearPlayLines();
        g.ice.ActingPlayerName = "V3";
        g.ice.ActingSlot = 3;
        ctx.flowNarration.DescribeDefendersBack(ctx);
        ASSERT_GE(env.lines(), 1);  // a breakaway goal always gets its open-ice line
        EXPECT_TRUE(OneOf(env.line(env.lines()), {"open ice!", "he'll take it all the way!", "wide open ice!",
                                                  "he'll go end to end!", "V3 will go end to end!"}));
    }
}

TEST(DescribeDeke, OutcomeFollowsTheResultAndATakeawayIsTheDefenders) {
    const struct {
        Word result;
        bool turnover;
    } cases[] = {{Word::ToRush, true}, {Word::To, true}, {Word::Goal, false}, {Word::Miss, false}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayResult = c.result;
            g.participants.CoverName = "H4";
            // Names the carrier at its end; the deke leaves it trimmed.
            narration_test::Line(env, " pass to V1  ");
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeDeke(ctx);
            ASSERT_EQ(env.lines(), 3);
            EXPECT_EQ(env.line(1), "pass to V1");
            EXPECT_TRUE(OneOf(env.line(2),
                              {"tries to get past H4", "makes a move", "stickhandles",
                               "attempts to get to the net", "tries to deke past H4", "tries to penetrate",
                               "drives to the net", "tries to get around H4", "V1 penetrates"}));
            const bool takeaway = g.pbp.PbpLineEvents[3] == 'T';
            EXPECT_EQ(env.side(3), takeaway ? 2 : 0);
            if (takeaway) {
                EXPECT_TRUE(c.turnover);
                EXPECT_EQ(g.participants.TakeawayName, "H4");
                EXPECT_EQ(g.pbp.PbpSpeechLines[3], env.line(3));
            }
        }
    }
}

TEST(DescribeDeke, OutcomeSharesByResult) {
    // RollDie(10) against the result's threshold: on a turnover the defender takes the puck on a
    // failure (TO 4 in 10, TO-NEUTRAL 6, TO-RUSH 8); otherwise the carrier gets by on a success
    // (GOAL 8 in 10, SAVE 5, anything else 3).
    const std::set<std::string> getsBy = {"great move by V1!", "with a spectacular deke!",
                                          "gets around him",   "nice move to beat him",
                                          "dekes past him!",   "gets by him!",
                                          "gets around H4",    "nice move to beat H4!",
                                          "dekes past H4!",    "gets by H4!"};
    const struct {
        Word result;
        double takenAway, gotBy;
    } cases[] = {{Word::To, 0.4, 0},   {Word::ToNeutral, 0.6, 0}, {Word::ToRush, 0.8, 0},
                 {Word::Goal, 0, 0.8}, {Word::Save, 0, 0.5},      {Word::Block, 0, 0.3}};
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int takenAway = 0;
        int gotBy = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlayResult = c.result;
            env.game->participants.CoverName = "H4";
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeDeke(ctx);
            const int last = env.lines();
            takenAway += env.game->pbp.PbpLineEvents[static_cast<std::size_t>(last)] == 'T' ? 1 : 0;
            gotBy += getsBy.count(env.line(last)) ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(takenAway) / kSeeds, c.takenAway, 0.04) << engine::Text(c.result);
        EXPECT_NEAR(static_cast<double>(gotBy) / kSeeds, c.gotBy, 0.04) << engine::Text(c.result);
    }
}

TEST(DescribeDeke, TheOutcomeRefersToADefenderTheAttemptNamedAsHim) {
    // The wordings that say "him" follow an attempt that named the defender, also when the
    // attempt was told again as "penetrates"; an attempt that did not name him never gets them.
    const std::set<std::string> him = {"with a spectacular deke!", "gets around him", "nice move to beat him",
                                       "dekes past him!", "gets by him!"};
    const std::set<std::string> unnamed = {"V1 makes a move", "V1 stickhandles",
                                           "V1 attempts to get to the net", "V1 tries to penetrate",
                                           "V1 drives to the net"};
    int himAfterPenetrates = 0, unnamedAttempts = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlayResult = Word::Goal;
        env.game->participants.CoverName = "H4";
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDeke(ctx);
        ASSERT_EQ(env.lines(), 2);
        const bool himSaid = him.count(env.line(2)) == 1;
        if (unnamed.count(env.line(1))) {
            ++unnamedAttempts;
            EXPECT_FALSE(himSaid) << env.line(1) << " / " << env.line(2);
        }
        if (env.line(1) == "V1 penetrates" && himSaid) ++himAfterPenetrates;
    }
    EXPECT_GT(himAfterPenetrates, 0);
    EXPECT_GT(unnamedAttempts, 50);
}

TEST(DescribeRegroup, ANeutralZoneRegroupHasASecondLineHalfTheTime) {
    int second = 0;
    constexpr int kSeeds = 1200;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlaySituation = Word::NeutralZoneRetreat;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeRegroup(ctx);
        second += env.lines() == 2 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(second) / kSeeds, 0.5, 0.04);
}

TEST(PuckNarrationDraws, ThePassReceiverIsMostlyAForward) {
    // A position 1..5, a defenceman's replaced by a forward's 3 times in 10: forwards 24 in 100
    // each, defencemen 14.
    std::array<int, 7> picked{};
    constexpr int kDraws = 3000;
    for (int seed = 1; seed <= kDraws; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::GameContext ctx = env.ctx();
        engine::narration::PickPassReceiver(ctx);
        // The rink keeps the receiver's place apart from the narration's own.
        ASSERT_EQ(env.game->narration.PassReceiverPos, env.game->narration.PickedReceiverPosition);
        ++picked[static_cast<std::size_t>(env.game->narration.PickedReceiverPosition)];
    }
    for (int pos = 1; pos <= 5; ++pos)
        EXPECT_NEAR(static_cast<double>(picked[static_cast<std::size_t>(pos)]) / kDraws,
                    pos <= 3 ? 0.24 : 0.14, 0.025)
            << pos;
}

// The carrier's name outlives a change of possession; a pass up the ice goes back to him only
// while he is one of the attacking side's skaters, never to a player of the other side. A pick
// that finds nobody leaves no name of an earlier pick in the step.
TEST(PuckNarrationDraws, ThePassGoesBackToTheCarrierOnlyWhenHeIsOnTheAttack) {
    const struct {
        const char* carrier;
        int carrierSlot;
        bool breakoutMade, carriedIn, offsides, sticksGone;
        const char* expected;  // nullptr: a visitor skater drawn for the pass
    } cases[] = {
        {"V2", 2, true, true, false, false, "V2"},
        {"H3", 3, true, true, false, false, nullptr},
        {"V4", 4, true, false, true, false, "V4"},
        {"H4", 4, true, false, true, false, nullptr},
        {"V5", 5, false, false, false, true, "V5"},
        {"H2", 2, false, false, false, true, ""},
        {"V6", 6, true, true, false, false, nullptr},
        {"Visitors", 9, true, true, false, false, "Visitors"},  // the team, for a carrier gone off
        {"Hometown", 9, true, true, false, false, nullptr},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 30; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.ShotPasserName = c.carrier;
            g.narration.ShotPasserSlot = c.carrierSlot;
            g.narration.PickedReceiverName = "an earlier pick";
            g.narration.BreakoutPassMade = c.breakoutMade;
            g.driver.ZoneAdvanceNote[0] = c.carriedIn ? 1 : 0;
            if (c.offsides) g.flow.PlayResult = Word::Offsides;
            if (c.sticksGone) env.takeSticks(1, {1, 2, 3, 4, 5});
            engine::GameContext ctx = env.ctx();
            engine::narration::PickPassReceiver(ctx);
            const std::string name = g.narration.PickedReceiverName;
            if (c.expected != nullptr) {
                EXPECT_EQ(name, c.expected) << c.carrier << " seed " << seed;
            } else {
                EXPECT_TRUE(std::regex_match(name, std::regex("V[1-5]"))) << c.carrier << " -> " << name;
            }
            if (!c.carriedIn && name.starts_with("V")) {
                EXPECT_EQ(g.narration.PickedReceiverPosition, name[1] - '0') << c.carrier;
            }
        }
    }
}

TEST(DescribeRegroup, SummaryAndLinesFollowTheRetreat) {
    for (int seed = 1; seed <= 40; ++seed) {
        for (Word retreat : {Word::NeutralZoneRetreat, Word::DefenseZoneRetreat, Word::OffenseZone}) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = retreat;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRegroup(ctx);
            EXPECT_EQ(env.game->pbp.EventSummaryCount, 1);
            if (retreat == Word::NeutralZoneRetreat) {
                EXPECT_EQ(env.summary(1), "Visitors regroups to the neutral zone");
                EXPECT_GE(env.lines(), 1);
                EXPECT_LE(env.lines(), 2);
            } else if (retreat == Word::DefenseZoneRetreat) {
                EXPECT_EQ(env.summary(1), "Visitors regroups to the defensive zone");
                EXPECT_EQ(env.lines(), 1);
                EXPECT_TRUE(
                    OneOf(env.line(1),
                          {"they'll regroup to their own end", "passed back to the defensive zone",
                           "moved all the way back to their own end", "forced back to the Visitors end",
                           "skates it back into the Visitors end", "played back to the defensive zone"}));
            } else {
                EXPECT_EQ(env.summary(1), "");
                EXPECT_EQ(env.lines(), 1);
            }
        }
    }
}

// A draw from the eligible players keeps the proportions of the draw that starts again until it
// finds one: a defenceman 47 times in 100 each, and one of them alone eligible 47 in 53.
TEST(PuckNarrationDraws, EligibleDrawKeepsTheRetriedDrawsProportions) {
    PuckEnv env(17);
    engine::GameContext ctx = env.ctx();
    constexpr int kDraws = 40000;
    const struct {
        int barred;  // a position not eligible, 0 none
        int position;
        double share;
    } cases[] = {{0, 4, 0.47}, {0, 1, 0.02}, {4, 5, 47.0 / 53.0}, {4, 2, 2.0 / 53.0}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += engine::narration::DrawPosition(ctx, engine::narration::kMostlyDefenceman,
                                                    [&](int p) { return p != c.barred; }) == c.position;
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.share, 0.01) << c.barred << " " << c.position;
    }
}

// With nobody eligible a draw leaves its line out: no line names an empty position or a player
// without a stick, and no routine keeps drawing.
TEST(PuckNarrationDraws, NobodyEligibleSkipsTheLine) {
    PuckEnv env(9);
    engine::Game& g = *env.game;
    env.takeSticks(1, {1, 2, 3, 4, 5});
    env.takeSticks(2, {1, 2, 3, 4, 5});
    g.flow.RushType = Word::Rush2On1;
    g.marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
    g.flow.PlayResult = Word::To;
    env.league.Rules.LeagueRules.NoGoaliePassing = 1;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeBreakout(ctx);      // no carrier
    ctx.puckNarration.DescribeZoneAdvance(ctx);   // no forward to carry it
    ctx.puckNarration.DescribeCarryUpIce(ctx);    // no receiver
    ctx.shotNarration.DescribeGoalieOutlet(ctx);  // nobody to take the outlet
    ctx.puckNarration.DescribeDumpIn(ctx);        // nobody chases it, nobody picks it up
    g.flow.PlayResult = Word::Save;
    ctx.puckNarration.DescribeRush(ctx);  // nobody to pick it up on the rush
    for (const std::string& s : env.all()) {
        EXPECT_EQ(s.find("V1"), std::string::npos) << s;
        EXPECT_EQ(s.find("H1"), std::string::npos) << s;
        EXPECT_NE(s.rfind(" ", 0), 0u) << "a line with a missing name: \"" << s << "\"";
    }
    EXPECT_EQ(g.narration.RushCarrierSlot, 0);
    EXPECT_EQ(g.narration.OutletReceiverSlot, 0);
    EXPECT_EQ(g.narration.NewCarrierSlot, 0);
}

}  // namespace
