// The per-play marks (the side of the ice, the hit, the passers, the period's last seconds and
// the late line) and the lead-in (a pulled goalie, a change, too many men, the breakout, the
// pressure on the carrier), by their tables and as seeded shares. Narration and pickers are
// quiet, so each test sees which routine a rule asked for.
#include <gtest/gtest.h>

#include <functional>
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

// --- the per-play marks -------------------------------------------------------------------------

TEST(PlayMarks, HitChanceByResultAndHitter) {
    struct Case {
        const char* what;
        Word result, situation, rushType;
        int delayed, goalieYear;
        int replayHits;  // of every defender, against 20 real hits in the same ice time
        double share;
    };
    // 65 per hundred for a turnover, 10 for a penalty, both times 1.1; a hitter hitting more in
    // the replay hits less (x 0.8), one hitting less hits more (x 1.2); an old goalie's side
    // x 0.75. The roll is a d100.
    const Case cases[] = {
        {"a turnover", Word::To, Word::NeutralZone, Word::Empty, 0, 2010, 0, 0.71},
        {"a penalty", Word::Penalty, Word::NeutralZone, Word::Empty, 0, 2010, 0, 0.11},
        {"a pass", Word::Pass, Word::NeutralZone, Word::Empty, 0, 2010, 0, 0},
        {"under a delayed penalty", Word::To, Word::NeutralZone, Word::Empty, 2, 2010, 0, 0},
        {"a turnover on a 2-on-1", Word::To, Word::Rush, Word::Rush2On1, 0, 2010, 0, 0},
        {"a turnover on a 3-on-2", Word::To, Word::Rush, Word::Rush3On2, 0, 2010, 0, 0.71},
        {"in front of a goalie of 1975", Word::To, Word::NeutralZone, Word::Empty, 0, 1975, 0, 0.53},
        {"hitters hitting twice as often in the replay", Word::To, Word::NeutralZone, Word::Empty, 0, 2010,
         40, 0.57},
        {"hitters hitting half as often in the replay", Word::To, Word::NeutralZone, Word::Empty, 0, 2010, 10,
         0.85},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.Sides.SidePlayers[2][19].BaseYear = static_cast<std::int16_t>(c.goalieYear);
        if (c.replayHits > 0)
            for (const int slot : {1, 2, 3, 13, 14}) {
                core::PlayerRecord& p = g.Sides.SidePlayers[2][slot];
                p.Stats[0].Hits = 20;
                p.Stats[0].IceSeconds = 6000;
                p.Stats[1].Hits = static_cast<std::int16_t>(c.replayHits);
                p.Stats[1].IceSeconds = 6000;
            }
        constexpr int kPlays = 4000;
        int hits = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlayResult = c.result;
            g.flow.PlaySituation = c.situation;
            g.flow.RushType = c.rushType;
            g.box.DelayedPenaltyState = c.delayed;
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            engine::SetPerPlayMarks(fx.ctx);
            hits += g.incident.HitThisPlay == 1;
        }
        // One standard deviation is at most 0.008; the tolerance is four of them.
        EXPECT_NEAR(hits / double(kPlays), c.share, 0.032) << c.what;
        EXPECT_EQ(quiet.participants.count("PickHitter"), hits) << c.what;
    }
}

TEST(PlayMarks, TheSideOfTheIceFollowsTheChosenAttackerHalfTheTime) {
    struct Case {
        int puckSide, chosen;
        double side2;
    };
    // A d2, then on another d2 of 1 the chosen attacker's side: left positions give 2, centre
    // and right defence 1, reversed for side 2's attack; other positions keep the first d2.
    const Case cases[] = {{1, 1, 0.75}, {1, 4, 0.75}, {1, 2, 0.25}, {2, 1, 0.25}, {2, 5, 0.75}, {1, 3, 0.5}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 4000;
        int side2 = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PuckSide = c.puckSide;
            g.flow.DefendingSide = 3 - c.puckSide;
            g.ice.ChosenSlot = c.chosen;
            g.flow.PlayResult = Word::Pass;
            engine::SetPerPlayMarks(fx.ctx);
            side2 += g.resolution.SideOfIce == 2;
        }
        EXPECT_NEAR(side2 / double(kPlays), c.side2, 0.03) << c.puckSide << " " << c.chosen;
    }
}

// The play's start keeps who had no stick, for what is drawn once the play is over, and who had
// the puck, for the injury check's turnover after a hit.
TEST(PlayMarks, TheStartKeepsWhoHadNoStickAndWhoHadThePuck) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.flow.PlayResult = Word::Pass;
    g.marks.NoStick[1][3] = 1;
    g.marks.NoStick[2][5] = 1;
    g.ice.ActingSlot = 7;
    engine::SetPerPlayMarks(fx.ctx);
    EXPECT_EQ(g.marks.NoStickAtPlayStart, g.marks.NoStick);
    EXPECT_EQ(g.marks.NoStickAtPlayStart[1][3], 1);
    EXPECT_EQ(g.incident.PlayStartCarrierSlot, 7);
}

// A step begun in a rush tells the defenders back with the carrier of the rush told just before;
// the carrier is that rush's only: the next rush is told with its own.
TEST(PlayMarks, ARushsCarrierIsForgottenOnceTheDefendersBackAreTold) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.flow.PlaySituation = Word::Rush;
    g.flow.PlayResult = Word::Pass;
    g.narration.RushCarrierSlot = 3;
    engine::SetPerPlayMarks(fx.ctx);
    EXPECT_EQ(quiet.flow.count("DescribeDefendersBack"), 1);
    EXPECT_EQ(g.narration.RushCarrierSlot, 0);
}

TEST(PlayMarks, TheActingPlayerIsNoPasser) {
    struct Case {
        std::array<int, 2> before, after;
    };
    const Case cases[] = {{{2, 3}, {0, 3}}, {{3, 2}, {3, 0}}, {{3, 3}, {0, 3}}, {{4, 3}, {4, 3}}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.ManualEntry = true;  // entered passers: no random drops
        g.ice.ActingSlot = 2;
        g.marks.PasserSlots = c.before;
        g.flow.PlayCall = Word::Balanced;
        g.flow.PlayResult = Word::Pass;
        engine::SetNamesAndPeriodEnd(fx.ctx);
        EXPECT_EQ(g.marks.PasserSlots, c.after) << c.before[0] << "," << c.before[1];
        EXPECT_EQ(g.marks.FirstPasserName, c.after[0] == 0 ? "" : g.Sides.SlotNames[1][c.after[0]]);
        EXPECT_EQ(g.marks.SecondPasserName, c.after[1] == 0 ? "" : g.Sides.SlotNames[1][c.after[1]]);
        EXPECT_EQ(g.resolution.PlayCallText, std::string(engine::Text(Word::Balanced)) + ":Player1-2 " +
                                                 std::string(engine::Text(Word::Pass)));
    }
}

TEST(PlayMarks, ThePeriodsLastSeconds) {
    struct Case {
        const char* what;
        Word situation, start, result;
        int secondsLeft;
        double noPlay, goal, runsOut, ends, miss;  // -1: not looked at
    };
    const Case cases[] = {
        {"one second left: nothing is played", Word::OffenseShooter, Word::OffenseZone, Word::Save, 1, 1, 0,
         1, 1, -1},
        {"four seconds at the shooter's spot: always played, the period ends with it", Word::OffenseShooter,
         Word::OffenseZone, Word::Save, 4, 0, 0, 0, 1, -1},
        {"ten seconds in the zone: played, the period goes on", Word::OffenseZone, Word::OffenseZone,
         Word::Pass, 10, 0, 0, 0, 0, -1},
        // Runs out always (3 <= 3 + d4): a goal stays 6 in 10, then no play on a d4 of 3 or 4.
        {"a goal as the clock runs out", Word::OffenseZone, Word::OffenseZone, Word::Goal, 3, 0.5, 0.3, 1,
         0.7, -1},
        // A rush runs out when 4 <= 2 + d3.
        {"a rush shot at four seconds", Word::Rush, Word::OffenseZone, Word::Save, 4, -1, 0, 2.0 / 3, -1, -1},
        // A save as the clock runs out goes wide 6 times in 10, and half of the steps are not played.
        {"a save as the clock runs out", Word::OffenseZone, Word::OffenseZone, Word::Save, 3, 0.5, 0, 1, -1,
         0.3},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 4000;
        int noPlay = 0, goal = 0, runsOut = 0, ends = 0, miss = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlaySituation = c.situation;
            g.resolution.StartSituation = c.start;
            g.flow.PlayResult = c.result;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.driver.ClockRunsOut = false;
            g.clock.PeriodEndMarks = {};
            engine::SetNamesAndPeriodEnd(fx.ctx);
            noPlay += g.flow.PlayResult == Word::NoPlay;
            goal += g.flow.PlayResult == Word::Goal;
            miss += g.flow.PlayResult == Word::Miss;
            runsOut += g.driver.ClockRunsOut ? 1 : 0;
            ends += g.clock.PeriodEndMarks[0];
            if (g.flow.PlayResult == Word::Goal) {
                EXPECT_EQ(g.clock.PeriodEndMarks[0], 0) << c.what;
            }
        }
        const double n = kPlays;
        if (c.noPlay >= 0) {
            EXPECT_NEAR(noPlay / n, c.noPlay, 0.03) << c.what;
        }
        EXPECT_NEAR(goal / n, c.goal, 0.03) << c.what;
        EXPECT_NEAR(runsOut / n, c.runsOut, 0.03) << c.what;
        if (c.ends >= 0) {
            EXPECT_NEAR(ends / n, c.ends, 0.03) << c.what;
        }
        if (c.miss >= 0) {
            EXPECT_NEAR(miss / n, c.miss, 0.03) << c.what;
        }
    }
}

TEST(PlayMarks, ATrailingSidesLastPush) {
    struct Case {
        const char* what;
        int period, own, other;
        double share;
    };
    // A d3 of 1 and under 20 + d10 seconds left (25 left: a d10 of 6 or more).
    const Case cases[] = {{"down one in the third", 3, 1, 2, 1.0 / 6},
                          {"down one in the second", 2, 1, 2, 0},
                          {"down two in the third", 3, 0, 2, 0},
                          {"tied in the third", 3, 2, 2, 0}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.clock.CurrentPeriod = c.period;
        g.score.SideScores = {0, c.own, c.other};
        constexpr int kPlays = 4000;
        int pushes = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.pbp.ClearPlayLines();
            g.resolution.LateChanceShown = false;
            g.flow.PlaySituation = Word::OffenseZone;
            g.resolution.StartSituation = Word::OffenseZone;
            g.flow.PlayResult = Word::Pass;
            g.clock.PeriodSecondsLeft = 25;
            engine::SetNamesAndPeriodEnd(fx.ctx);
            if (!g.resolution.LateChanceShown) continue;
            ++pushes;
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
            EXPECT_TRUE(line == "Harbor City struggling to get a shot off" ||
                        line == "Harbor City trying to tie it" ||
                        line == "Harbor City trying to get a shot off" ||
                        line == "Harbor City scrambling to get a shot off")
                << line;
        }
        EXPECT_NEAR(pushes / double(kPlays), c.share, 0.025) << c.what;
    }
}

// --- the lead-in ---------------------------------------------------------------------------------

TEST(LeadIn, APulledGoalieIsToldOnce) {
    for (const bool atFaceoff : {false, true}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 2000;
        int toBench = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.pbp.ClearPlayLines();
            g.pbp.EventSummaryCount = 0;
            g.ice.ExtraAttacker[1] = 1;
            g.ice.OnIceSlots[1][6] = 4;
            g.resolution.GoalieNames[1] = "Keeper";
            g.ice.GoaliePullState[1] = 1;
            g.flow.CallSituation = atFaceoff ? Word::FaceoffCenter1 : Word::NeutralZone;
            g.flow.PlayResult = Word::Pass;
            engine::NarrateLeadIn(fx.ctx);
            EXPECT_EQ(g.ice.GoaliePullState[1], 2);
            EXPECT_EQ(g.pbp.EventSummaryLines[1], "Harbor City pulls Keeper for the extra attacker");
            ASSERT_EQ(g.pbp.PbpLineCount, atFaceoff ? 1 : 2);
            EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)],
                      "Player1-4 on as an extra attacker");
            if (atFaceoff) continue;
            const std::string& first = g.pbp.PbpLines[1];
            EXPECT_TRUE(first == "Harbor City pulls its goalie" || first == "Keeper is headed for the bench")
                << first;
            toBench += first == "Keeper is headed for the bench";
        }
        // The team pulls its goalie on 1-3 of a d10, else the goalie heads for the bench.
        if (!atFaceoff) {
            EXPECT_NEAR(toBench / double(kPlays), 0.7, 0.04);
        }
    }
}

TEST(LeadIn, TooManyMenOnOneSuchPenaltyInFive) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    constexpr int kPlays = 4000;
    int called = 0;
    for (int i = 0; i < kPlays; ++i) {
        g.resolution.LastUnits[2] = {true, {1, 2, 3, 13, 14}};
        g.ice.OnIceSlots[2][5] = 15;  // side 2 changed
        g.incident.TooManyMen = 0;
        g.flow.PlayResult = Word::Penalty;
        g.box.PenaltySides = {0, 0, 1};
        engine::NarrateLeadIn(fx.ctx);
        called += g.incident.TooManyMen;
    }
    EXPECT_NEAR(called / double(kPlays), 0.2, 0.025);
}

TEST(LeadIn, BreakoutChanceByResultAndStart) {
    struct Case {
        const char* what;
        Word situation, start, result;
        double share;
    };
    const Case cases[] = {
        {"a turnover in the own end", Word::DefenseZone, Word::DefenseZone, Word::To, 1},
        {"a clear from the own end", Word::DefenseZone, Word::DefenseZone, Word::Clear, 0.7},
        {"a pass out of the own end", Word::DefenseZone, Word::DefenseZone, Word::Pass, 0.5},
        {"a play begun in the neutral zone", Word::NeutralZone, Word::NeutralZone, Word::Pass, 0.4},
        {"a move up the ice", Word::DefenseZone, Word::DefenseZone, Word::MoveUp, 0},
        {"in the offensive zone", Word::OffenseZone, Word::OffenseZone, Word::To, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 3000;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlaySituation = c.situation;
            g.resolution.StartSituation = c.start;
            g.flow.PlayResult = c.result;
            engine::NarrateLeadIn(fx.ctx);
        }
        EXPECT_NEAR(quiet.puck.count("DescribeBreakout") / double(kPlays), c.share, 0.035) << c.what;
    }
}

TEST(LeadIn, PressureOnTheCarrier) {
    struct Case {
        const char* what;
        Word call, result;
        int secondsLeft;
        bool goalieAssist;
        double share;
    };
    const Case cases[] = {
        {"a play-to call", Word::PlayTo, Word::Pass, 600, false, 1},
        {"a shot off the pass call", Word::PlayShoot, Word::Save, 600, false, 1.0 / 3},
        {"a save on another call", Word::Balanced, Word::Save, 600, false, 0.1},
        {"in the last minute", Word::Balanced, Word::Save, 60, false, 0},
        {"after the goalie's pass", Word::Balanced, Word::Save, 600, true, 0},
        {"a pass on another call", Word::Balanced, Word::Pass, 600, false, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 3000;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.resolution.GoalieAssist = c.goalieAssist;
            engine::NarrateLeadIn(fx.ctx);
        }
        EXPECT_NEAR(quiet.flow.count("DescribeCarrierPressure") / double(kPlays), c.share, 0.03) << c.what;
    }
}

TEST(LeadIn, AChangeLateInAFastGameIsOneShortLine) {
    struct Case {
        bool side1, side2;
        const char* line;
    };
    const Case cases[] = {{false, true, "Pine Valley with a line change"},
                          {true, true, "both teams change lines"}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.FastMode = true;
        g.log.PlayLogIndex = 200;
        g.flow.PlayNumber = 40;
        for (int side = 1; side <= 2; ++side) {
            g.resolution.LastUnits[side] = {true, {1, 2, 3, 13, 14}};
            if (side == 1 ? c.side1 : c.side2) g.ice.OnIceSlots[side][5] = 15;
        }
        g.flow.PlayResult = Word::Pass;
        engine::NarrateLeadIn(fx.ctx);
        ASSERT_GE(g.pbp.PbpLineCount, 1);
        EXPECT_EQ(g.pbp.PbpLines[1], c.line);
        EXPECT_EQ(g.pbp.PbpLineTickers[1], 2);
        EXPECT_EQ(g.flow.LineChangeNotePlay, 41);
        EXPECT_EQ(quiet.flow.count("DescribeLineChange"), 0);
        // The short line leads straight into the advance.
        EXPECT_EQ(g.driver.ZoneAdvanceNote[0], 1);
        EXPECT_GE(quiet.puck.count("DescribeZoneAdvance"), 1);
    }
}

}  // namespace

namespace {

// The carrier into the zone is chosen with every lead-in and the zone-advance narration tells
// the play with him: the second passer when the play has one (he carries, passes, the first
// passer feeds the shooter), else a forward of the carrier draw.
TEST(LeadIn, TheZoneEntryCarrierIsChosenAndTheAdvanceIsToldWithHim) {
    for (const int secondPasser : {13, 0}) {
        SCOPED_TRACE(secondPasser);
        QuietServices quiet;
        engine::ParticipantService participants;
        engine::PuckNarration puck;
        quiet.services.participants = &participants;
        quiet.services.puckNarration = &puck;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 400;
        int forwards = 0, advances = 0, told = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.pbp.ClearPlayLines();
            g.narration = {};
            g.flow.PlaySituation = Word::DefenseZone;
            g.flow.PlayCall = Word::Balanced;
            g.flow.PlayResult = Word::To;
            g.ice.ActingSlot = 3;
            g.marks.PasserSlots = {2, secondPasser};
            engine::NarrateLeadIn(fx.ctx);
            const int carrier = g.participants.ZoneEntrySlot;
            ASSERT_NE(carrier, 0);
            if (secondPasser != 0) {
                ASSERT_EQ(carrier, secondPasser);
                ASSERT_EQ(g.participants.ZoneEntryPosition, 4);
                ASSERT_EQ(g.participants.ZoneEntryMarker, 4);
                ASSERT_EQ(g.participants.ZoneEntryName, g.Sides.SlotNames[1][13]);
            }
            forwards += g.participants.ZoneEntryPosition <= 3 ? 1 : 0;
            // The narration names him unless it drew another carrier itself (it does only when
            // he is not on the ice).
            ASSERT_EQ(g.narration.ShotPasserSlot, carrier);
            if (!g.narration.ZoneAdvanceNarrated) continue;
            ++advances;
            for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
                if (g.pbp.PbpLines[static_cast<std::size_t>(n)].find(
                        g.Sides.SlotNames[1][static_cast<std::size_t>(carrier)]) != std::string::npos) {
                    ++told;
                    break;
                }
        }
        // A told advance names him nearly always (a check, a carry or a dump-in of his).
        EXPECT_GT(advances, kPlays / 10);
        EXPECT_GE(told, advances * 3 / 4);
        // Without a second passer the draw takes a forward about nine times in ten.
        if (secondPasser == 0) {
            EXPECT_GT(forwards, kPlays * 3 / 4);
        }
    }
}

// A dump-in told in the advance leaves nobody to hit with the puck: the play's body check is
// called off, and a delayed penalty waiting on that hit is one of its own kind no more.
TEST(LeadIn, ADumpInToldInTheAdvanceCallsOffThePlaysHit) {
    for (const Word call : {Word::DumpChase, Word::SkatePass}) {
        SCOPED_TRACE(engine::Text(call));
        QuietServices quiet;
        engine::ParticipantService participants;
        engine::PuckNarration puck;
        quiet.services.participants = &participants;
        quiet.services.puckNarration = &puck;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayCall = call;  // a dump-in every time, or never
        g.flow.PlayResult = Word::To;
        g.ice.ActingSlot = 3;
        g.marks.PasserSlots = {2, 0};
        g.incident.HitThisPlay = 1;
        g.box.DelayedPenaltyCategory = Word::Hit;
        g.resolution.BreakoutBlock = true;  // no breakout to tell first
        // The goalie's pass out of the last save starts the advance whatever else the play is.
        g.flow.PreviousResult = Word::Save;
        g.endStage.ReboundResult = Word::GoaliePass;
        engine::NarrateLeadIn(fx.ctx);
        ASSERT_TRUE(g.narration.ZoneAdvanceNarrated);
        const bool dumped = call == Word::DumpChase;
        EXPECT_EQ(g.narration.DumpInNarrated, dumped);
        EXPECT_EQ(g.incident.HitThisPlay, dumped ? 0 : 1);
        EXPECT_EQ(g.box.DelayedPenaltyCategory, dumped ? Word::Misc : Word::Hit);
    }
}

// The pass that set the play up is told to this play's acting player, whatever name an earlier
// play's pass left behind (it may be the other side's player).
TEST(LeadIn, TheSetUpPassGoesToThisPlaysActingPlayer) {
    QuietServices quiet;
    engine::PuckNarration puck;
    quiet.services.puckNarration = &puck;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    const std::string stale = g.Sides.SlotNames[2][4];  // the other side's receiver of a pass before
    int told = 0;
    for (int i = 0; i < 50; ++i) {
        g.pbp.ClearPlayLines();
        g.narration = {};
        g.narration.PassReceiverName = stale;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayCall = Word::Balanced;
        g.flow.PlayResult = Word::Save;
        g.ice.ActingSlot = 9;
        g.ice.ActingPlayerName = g.Sides.SlotNames[1][9];
        g.ice.ChosenSlot = 2;
        g.ice.SpotCodes[2] = 4;  // a plain pass to him
        g.marks.PasserSlots = {8, 0};
        engine::NarrateLeadIn(fx.ctx);
        engine::NarrateBeforeResult(fx.ctx);
        bool named = false;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            ASSERT_EQ(line.find(stale), std::string::npos) << line;
            named = named || line.find(g.ice.ActingPlayerName) != std::string::npos;
        }
        told += named ? 1 : 0;
    }
    EXPECT_GT(told, 25);
}

}  // namespace
