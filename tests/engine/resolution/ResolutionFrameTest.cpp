// The frame of the play resolution: the stages a result passes, the dispatch of the small
// results, the loose puck's bands, the play log and its head, and the searches that must end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

int gameStat(const Game& g, std::int16_t core::StatBlockRecord::*field) {
    int sum = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            sum += g.Sides.SidePlayers[side][slot].stats(3).*field;
    return sum;
}

// --- the loose puck's bands -------------------------------------------------------------------

struct BandCase {
    int edge;
    double evenStay;
    int roll;
    Word band;
};

TEST(LoosePuckBands, ManpowerEdgeAndDefenderSetTheBands) {
    const BandCase cases[] = {
        // Two men up: 1-60 stay, 61-65 rebound shot, 66 clear, 67-69 out of play, the rest the
        // defending side's end.
        {2, 5, 1, Word::OffenseZone},
        {2, 5, 60, Word::OffenseZone},
        {2, 5, 61, Word::ReboundShot},
        {2, 5, 65, Word::ReboundShot},
        {2, 5, 66, Word::Clear},
        {2, 5, 67, Word::ReboundOutOfPlay},
        {2, 5, 69, Word::ReboundOutOfPlay},
        {2, 5, 70, Word::DefenseZone},
        {2, 5, 100, Word::DefenseZone},
        // Two men down: never stays; 1 rebound shot, 2-61 clear, 62-64 out of play.
        {-2, 5, 1, Word::ReboundShot},
        {-2, 5, 2, Word::Clear},
        {-2, 5, 61, Word::Clear},
        {-2, 5, 62, Word::ReboundOutOfPlay},
        {-2, 5, 64, Word::ReboundOutOfPlay},
        {-2, 5, 65, Word::DefenseZone},
        // Even strength against a strong defender: the stay band shrinks to 3.5.
        {0, 3.5, 3, Word::OffenseZone},
        {0, 3.5, 4, Word::ReboundShot},
        {0, 3.5, 5, Word::ReboundShot},
        {0, 3.5, 6, Word::Clear},
        {0, 6.5, 6, Word::OffenseZone},
        {3, 5, 5, Word::OffenseZone},  // any other edge keeps the even widths
        {3, 5, 6, Word::ReboundShot},
    };
    for (const BandCase& c : cases) {
        engine::LooseBands even;
        even.stay = c.evenStay;
        EXPECT_EQ(engine::LooseBandOf(engine::LoosePuckBands(c.edge, even), c.roll), c.band)
            << "edge " << c.edge << " roll " << c.roll;
    }
}

TEST(LoosePuckBands, TwoMenUpKeepThePuckSixTimesInTen) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.ice.SkatersOnIce = {0, 5, 3};
    constexpr int kDraws = 6000;
    int stays = 0, outOfPlay = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.narration.PuckOutOfPlay = false;
        engine::ResolveLoosePuck(fx.ctx);
        const Word w = g.narration.LoosePuckOutcome;
        stays += w == Word::OffenseZone || w == Word::NeutralZone;
        outOfPlay += w == Word::ReboundOutOfPlay;
    }
    EXPECT_NEAR(stays / double(kDraws), 0.60, 0.025);  // about four standard deviations
    EXPECT_NEAR(outOfPlay / double(kDraws), 0.03, 0.01);
}

// --- the stages and the dispatch --------------------------------------------------------------

TEST(ResolvePlay, DelayPassesTheOpeningOnly) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlayResult = Word::Delay;
    g.flow.PlaySituation = Word::DefenseZone;
    g.incident.HitThisPlay = 1;
    g.participants.HitterSlot = 3;
    fx.ctx.resolution.ResolvePlay(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);
    EXPECT_EQ(g.pbp.EventSummaryCount, 0);
    EXPECT_EQ(g.log.PlayLogIndex, 0);
    EXPECT_EQ(g.flow.PlaySituation, Word::DefenseZone);
    EXPECT_EQ(gameStat(g, &core::StatBlockRecord::Hits), 0);
    EXPECT_EQ(g.resolution.TeamHits[2], 0);
}

TEST(ResolvePlay, AResultWithoutABranchLeavesTheSituationAndPossession) {
    for (Word w : {Word::None, Word::Hold, Word::NoShot, Word::Offside}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = w;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, Word::NeutralZone) << w;
        EXPECT_EQ(g.flow.PuckSide, 2) << w;
        EXPECT_EQ(g.log.PlayLogIndex, 0) << w;
    }
}

TEST(ResolvePlay, OffsideAndIcingEndInAFaceoffWithPuckSideOne) {
    struct Case {
        Word result;
        int puckSide;
        Word faceoff;
    };
    const Case cases[] = {
        {Word::Offsides, 2, Word::FaceoffNeutral11},  // in the neutral zone, the defending side's number
        {Word::Offsides, 1, Word::FaceoffNeutral21},
        {Word::Icing, 2, Word::FaceoffDefense21},  // in the icing side's end
        {Word::Icing, 1, Word::FaceoffDefense11},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PuckSide = c.puckSide;
        g.flow.DefendingSide = 3 - c.puckSide;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = c.result;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, c.faceoff) << c.result << " by side " << c.puckSide;
        EXPECT_EQ(g.flow.PuckSide, 1) << c.result << " by side " << c.puckSide;
    }
}

// Under the two-line pass rule some offsides are called as a two-line pass: the faceoff goes to
// the end of the side that had the puck. The call belongs to its own play only.
TEST(ResolvePlay, ATwoLinePassFacesOffInThePassingSidesEnd) {
    DriverFixture fx;
    Game& g = *fx.game;
    fx.league.Rules.LeagueRules.NoTwoLinePass = 1;
    int twoLine = 0, offside = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        fx.dice.Seed(static_cast<std::uint64_t>(seed));
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = Word::Offsides;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        const bool called = g.narration.TwoLinePassCalled;
        EXPECT_EQ(g.flow.PlaySituation, called ? Word::FaceoffDefense21 : Word::FaceoffNeutral11) << seed;
        (called ? twoLine : offside) += 1;
    }
    // One offside in twenty is a two-line pass; a call left over from an earlier play would make
    // every later offside one.
    EXPECT_GT(twoLine, 0);
    EXPECT_LT(twoLine, 20);
    EXPECT_GT(offside, 0);
}

TEST(ResolvePlay, APassReachesTheShooterSpotOnlyWhereTheLeagueAllowsIt) {
    for (const int allowed : {0, 1}) {
        DriverFixture fx;
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.OffensiveZonePlayCalls = static_cast<std::uint8_t>(allowed);
        constexpr int kPlays = 400;
        int shooterSpots = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlaySituation = Word::NeutralZone;
            g.flow.PlayResult = Word::Pass;
            g.pbp.ClearPlayLines();
            fx.ctx.resolution.ResolvePlay(fx.ctx);
            ASSERT_TRUE(engine::IsOffenseSituation(g.flow.PlaySituation));
            shooterSpots += g.flow.PlaySituation == Word::OffenseShooter;
        }
        if (allowed == 1)
            EXPECT_NEAR(shooterSpots / double(kPlays), 0.30, 0.08);
        else
            EXPECT_EQ(shooterSpots, 0);
    }
}

TEST(ResolvePlay, AnEnteredInjuryIsFollowedByTheOpeningFaceoff) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.modes.ManualEntry = true;
    g.flow.PlayResult = Word::Injury;
    g.flow.PlaySituation = Word::OffenseZone;
    g.clock.PlayTime = 12;
    fx.ctx.resolution.ResolvePlay(fx.ctx);
    // The faceoff sequence knows only "FACEOFF-CENTER-1" as the centre draw of a stoppage.
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
    EXPECT_EQ(g.clock.PlayTime, 0);
}

TEST(ResolvePlay, AMissWithoutAShooterCountsForNobody) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = 0;
    g.flow.PlayResult = Word::Miss;
    engine::ResolveMissOrBlockBranch(fx.ctx);
    EXPECT_EQ(g.resolution.TeamMissedShots[1], 0);
    EXPECT_EQ(gameStat(g, &core::StatBlockRecord::MissedShots), 0);

    g.flow.PuckSide = 1;
    g.ice.ActingSlot = 2;
    g.flow.PlayResult = Word::Miss;
    engine::ResolveMissOrBlockBranch(fx.ctx);
    EXPECT_EQ(g.resolution.TeamMissedShots[1], 1);
    EXPECT_EQ(g.Sides.SidePlayers[1][2].stats(3).MissedShots, 1);
    EXPECT_EQ(g.Sides.SidePlayers[1][2].stats(2).MissedShots, 1);
}

TEST(LeadIn, ALineChangeIsNotedOnlyAgainstAnOrdinaryPreviousPlay) {
    struct Case {
        const char* what;
        bool previousPlay;
        Word previousResult, callSituation, situation;
        int hold;
        int changed;
    };
    const Case cases[] = {
        {"a change", true, Word::Save, Word::NeutralZone, Word::NeutralZone, 0, 1},
        {"the first play", false, Word::Save, Word::NeutralZone, Word::NeutralZone, 0, 0},
        {"after a penalty", true, Word::Penalty, Word::NeutralZone, Word::NeutralZone, 0, 0},
        {"at a faceoff", true, Word::Save, Word::FaceoffCenter1, Word::NeutralZone, 0, 0},
        {"on a rush", true, Word::Save, Word::NeutralZone, Word::Rush, 0, 0},
        {"a skater back from the box", true, Word::Save, Word::NeutralZone, Word::NeutralZone, 1, 0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        if (c.previousPlay) g.resolution.LastUnits[1] = engine::CurrentUnitSlots(g, 1);
        g.ice.OnIceSlots[1][1] = 4;  // a new left wing
        g.flow.PreviousResult = c.previousResult;
        g.flow.CallSituation = c.callSituation;
        g.flow.PlaySituation = c.situation;
        g.resolution.LineChangeHold[1] = c.hold;
        g.flow.PlayResult = Word::Pass;
        engine::NarrateLeadIn(fx.ctx);
        EXPECT_EQ(g.narration.LineChanged[1], c.changed) << c.what;
        EXPECT_EQ(g.resolution.LineChangeHold[1], 0) << c.what;
    }
}

TEST(LeadIn, TooManyMenGoesToTheWeakestDefendingForwardOrADefenceman) {
    for (const bool forwards : {true, false}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.resolution.LastUnits[2] = engine::CurrentUnitSlots(g, 2);
        g.ice.OnIceSlots[2][5] = 15;  // a change on side 2
        g.Sides.SidePlayers[2][2].DefenseRating = 40;
        g.Sides.SidePlayers[2][3].DefenseRating = 40;  // a tie: the first one serves
        if (!forwards) g.ice.OnIceSlots[2][1] = g.ice.OnIceSlots[2][2] = g.ice.OnIceSlots[2][3] = 0;
        g.flow.PlayResult = Word::Penalty;
        g.box.PenaltySides = {0, 0, 1};
        g.marks.PenalizedOnIce[2][4] = 1;
        int calls = 0;
        // A bench minor is called on one such penalty in five.
        for (int i = 0; i < 200 && calls == 0; ++i) {
            engine::NarrateLeadIn(fx.ctx);
            calls = g.incident.TooManyMen;
        }
        ASSERT_EQ(calls, 1);
        int marked = 0, at = 0;
        for (int pos = 1; pos <= 6; ++pos)
            if (g.marks.PenalizedOnIce[2][pos] == 1) ++marked, at = pos;
        EXPECT_EQ(marked, 1);
        if (forwards)
            EXPECT_EQ(at, 2);
        else
            EXPECT_TRUE(at == 4 || at == 5);
    }
}

// --- clears ---------------------------------------------------------------------------------

TEST(ClearBranch, AClearOverTheGlassIsAFaceoffUnlessAnInjuryStoppedPlay) {
    for (const bool injury : {false, true}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.driver.OpeningPuckSide = 2;
        g.flow.PlaySituation = Word::DefenseZone;
        g.incident.PuckOverGlass = 1;
        g.resolution.InjuryOnPlay = injury;
        g.pbp.PbpLineCount = 1;
        engine::ResolveClearBranch(fx.ctx);
        if (injury) {
            EXPECT_EQ(g.flow.PlaySituation, Word::DefenseZone);
            EXPECT_EQ(g.flow.PuckSide, 1);  // the other side takes the puck in its end
        } else {
            EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffNeutral21);
            EXPECT_EQ(g.flow.PuckSide, 1);
        }
        EXPECT_EQ(g.pbp.PbpLineSides[g.pbp.PbpLineCount],
                  2);  // the clear's line belongs to the side that cleared it
    }
}

TEST(ClearBranch, IcingAndTheForecheckByTheOdds) {
    struct Case {
        const char* what;
        Word situation;
        int puckSkaters, forecheckers, delayed;
        Word counted;
        double share, tolerance;
    };
    const Case cases[] = {
        {"short-handed clears are never iced", Word::DefenseZone, 4, 2, 0, Word::Icing, 0, 0},
        {"nor under a delayed penalty", Word::DefenseZone, 5, 2, 1, Word::Icing, 0, 0},
        {"even-strength clears are iced on rolls 81-100", Word::DefenseZone, 5, 2, 0, Word::Icing, 0.20,
         0.03},
        {"three forecheckers one man up win the dump back", Word::OffenseZone, 5, 3, 0, Word::Recover, 0.40,
         0.04},
        {"no forechecker never wins it back", Word::OffenseZone, 5, 0, 0, Word::Recover, 0, 0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.Icing = 0;
        constexpr int kClears = 2000;
        int counted = 0;
        for (int i = 0; i < kClears; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlaySituation = c.situation;
            g.ice.SkatersOnIce = {0, c.puckSkaters, c.situation == Word::OffenseZone ? 4 : 5};
            g.tactics.SideForecheckers[1] = c.forecheckers;
            g.box.DelayedPenaltyState = c.delayed;
            g.ice.ChosenSlot = 2;
            g.ice.SpotCodes[2] = 4;
            engine::ResolveClearBranch(fx.ctx);
            counted += g.driver.ClearDestination == c.counted;
        }
        EXPECT_NEAR(counted / double(kClears), c.share, c.tolerance) << c.what;
    }
}

// --- the play log and its head ----------------------------------------------------------------

TEST(PlayLog, TheEntryPastTheLastRewritesItAndIsCounted) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int i = 0; i < engine::kPlayLogCapacity; ++i) engine::OpenPlayLogEntry(fx.ctx);
    EXPECT_EQ(g.log.PlayLogIndex, engine::kPlayLogCapacity);
    EXPECT_EQ(g.log.PlayLogOverflows, 0);
    EXPECT_EQ(engine::OpenPlayLogEntry(fx.ctx), engine::kPlayLogCapacity);
    EXPECT_EQ(g.log.PlayLogIndex, engine::kPlayLogCapacity);
    EXPECT_EQ(g.log.PlayLogOverflows, 1);
}

TEST(PlayLog, StrengthOfAnEntry) {
    struct Case {
        int puckSkaters, defendingSkaters, defendingExtraAttacker;
        const char* strength;
    };
    const Case cases[] = {{5, 5, 0, "EV"}, {5, 4, 0, "PP"}, {4, 5, 0, "PK"}, {5, 4, 1, "EN"}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, c.puckSkaters, c.defendingSkaters};
        g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = c.defendingExtraAttacker;
        const engine::PlayLogEntry& e =
            g.log.PlayLog[static_cast<std::size_t>(engine::OpenPlayLogEntry(fx.ctx))];
        EXPECT_EQ(e.Strength.view(), c.strength);
        EXPECT_EQ(e.Clock.view(), "-----");
        EXPECT_EQ(e.Team.view(), "HAR");
    }
}

TEST(PlayLog, HeadOfAPlay) {
    struct Case {
        int secondsLeft, tenths;
        Word situation;
        const char* head;
    };
    const Case cases[] = {
        {1200, 0, Word::NeutralZone, " 1  20:00  HAR   N    5-5  "},
        {65, 3, Word::OffenseZone, " 1   1:05  HAR   O    5-5  "},
        {9, 4, Word::DefenseZone, " 1    9.4  HAR   D    5-5  "},
        {0, 4, Word::FaceoffCenter1, " 1    0.4  HAR        5-5  "},  // a faceoff has no zone letter
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.ClockTenths = c.tenths;
        g.flow.PlaySituation = c.situation;
        engine::BuildPlayLogHeader(fx.ctx);
        EXPECT_EQ(g.pbp.PlayLogHeader, c.head);
    }
}

// --- searches that must end -------------------------------------------------------------------

TEST(PlayerSearches, EndWhenNoSkaterHasAStick) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (int pos = 1; pos <= 5; ++pos) g.marks.NoStick[2][g.ice.OnIceSlots[2][pos]] = 1;
    g.resolution.NewCarrierSide = 2;
    engine::PickNewPuckCarrier(fx.ctx);
    // The first skater is the carrier: the game goes on.
    EXPECT_EQ(g.ice.ChosenSlot, 1);
    EXPECT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[2][1]);
    EXPECT_EQ(g.resolution.CarrierSearchFallbacks, 1);

    g.flow.PuckSide = 2;
    g.flow.RushType = Word::Rush3On2;
    engine::SetUpRush(fx.ctx);
    EXPECT_EQ(g.flow.RushType, Word::Rush3On2);  // nobody joined: the shape stays
    for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(g.marks.RushJoiners[static_cast<std::size_t>(pos)], 0);
}

TEST(PlayerSearches, RushPassersGiveUpWhenNobodyQualifies) {
    DriverFixture fx;
    Game& g = *fx.game;
    for (auto& slot : g.Sides.AssistsPer60[1][1]) slot = 0;
    g.flow.PlaySituation = Word::Rush;
    g.flow.RushType = Word::Rush3On2;
    g.ice.ActingSlot = 2;
    engine::PickRushPassers(fx.ctx);
    EXPECT_EQ(g.marks.PasserSlots[0], 0);
    EXPECT_EQ(g.marks.PasserSlots[1], 0);
    EXPECT_TRUE(g.marks.FirstPasserName.empty());
}

// The shooter never passes; a 2-on-1 has one passer at most and a breakaway none; a rush leader
// who does not shoot is the first passer on a d2 of 1 besides his chances in the search.
TEST(PlayerSearches, WhoPassesOnARush) {
    auto share = [](Word shape, int leader, auto counted) {
        DriverFixture fx;
        Game& g = *fx.game;
        for (int slot = 1; slot <= 20; ++slot) {
            g.Sides.AssistsPer60[1][1][slot] = 3;
            g.Sides.GoalsPer60[1][1][slot] = 1;
            g.Sides.ShotsPer60[1][1][slot] = 10;
        }
        constexpr int kRushes = 3000;
        int n = 0;
        for (int i = 0; i < kRushes; ++i) {
            g.flow.PuckSide = 1;
            g.flow.RushType = shape;
            g.ice.ActingSlot = 2;
            g.resolution.RushLeaderSlot = leader;
            g.marks.RushJoiners = {0, 1, 1, 1, 1, 1, 0};
            g.marks.PasserSlots = {7, 8};
            g.participants.PasserPositions = {3, 4};
            engine::PickRushPassers(fx.ctx);
            const auto& a = g.marks.PasserSlots;
            EXPECT_NE(a[0], 2);
            EXPECT_NE(a[1], 2);
            if (shape != Word::Rush3On2) {
                EXPECT_EQ(a[1], 0);
            }
            if (shape == Word::Rush1On0) {
                EXPECT_EQ(a[0], 0);
                EXPECT_EQ(g.participants.PasserPositions[0], 0);
                EXPECT_TRUE(g.marks.FirstPasserName.empty());
            }
            n += counted(g) ? 1 : 0;
        }
        return n / double(kRushes);
    };
    const auto leaderFirst = [](const Game& g) { return g.marks.PasserSlots[0] == 1; };
    const double byChance = share(Word::Rush3On2, 0, leaderFirst);
    EXPECT_NEAR(share(Word::Rush3On2, 1, leaderFirst), 0.5 + 0.5 * byChance, 0.04);
    EXPECT_NEAR(share(Word::Rush3On2, 2, leaderFirst), byChance, 0.04);  // the leader shoots
    EXPECT_GT(share(Word::Rush2On1, 0, [](const Game& g) { return g.marks.PasserSlots[0] > 0; }), 0.5);
    share(Word::Rush1On0, 1, leaderFirst);
}

TEST(PlayerStatistics, CountsHoldAtTheLimitOfTheirStoredField) {
    DriverFixture fx;
    Game& g = *fx.game;
    core::PlayerRecord& p = g.Sides.SidePlayers[1][2];
    p.stats(2).Hits = 32767;
    p.stats(3).Hits = 5;
    engine::frame::CountPlayerStat(g, 1, 2, &core::StatBlockRecord::Hits);
    EXPECT_EQ(p.stats(2).Hits, 32767);
    EXPECT_EQ(p.stats(3).Hits, 6);
    p.stats(3).Goals = 255;
    engine::frame::CountPlayerStat(g, 1, 2, &core::StatBlockRecord::Goals);
    EXPECT_EQ(p.stats(3).Goals, 255);
}

// --- the loose puck, the lead-in and the adjustments after a save ---------------------------

TEST(LoosePuckBands, TheDefendersRatingMovesTheStayBand) {
    struct Case {
        int rating;    // the contesting defencemen's stored rating, 0..100
        double share;  // rolls kept in the zone at even strength
    };
    // 65 is at least 7 + d3 on every roll: the band shrinks to 3.5 (rolls 1-3). 0 is at most any
    // d5: the band grows to 6.5 (rolls 1-6).
    const Case cases[] = {{65, 0.03}, {0, 0.06}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.Sides.SidePlayers[2][13].DefenseRating = static_cast<std::uint8_t>(c.rating);
        g.Sides.SidePlayers[2][14].DefenseRating = static_cast<std::uint8_t>(c.rating);
        constexpr int kDraws = 20000;
        int kept = 0;
        for (int i = 0; i < kDraws; ++i) {
            g.narration.PuckOutOfPlay = false;
            engine::ResolveLoosePuck(fx.ctx);
            const Word w = g.narration.LoosePuckOutcome;
            kept += w == Word::OffenseZone || w == Word::NeutralZone;
        }
        // One standard deviation is at most 0.0017; the tolerance is three of them.
        EXPECT_NEAR(kept / double(kDraws), c.share, 0.005) << c.rating;
    }
}

TEST(LoosePuck, TheShooterBecomesTheFirstPasserAtHisOwnSpot) {
    // A loose puck the attack keeps: the shooter takes the first passer's place with his
    // position, the earlier passer moves to second with his, and both spots are at least "In".
    DriverFixture fx;
    Game& g = *fx.game;
    g.ice.SkatersOnIce = {0, 5, 3};  // two men up: the attack keeps most loose pucks
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        fx.dice.Seed(seed);
        g.narration.PuckOutOfPlay = false;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.marks.PasserSlots = {3, 0};
        g.participants.PasserPositions = {3, 0};
        g.ice.SpotCodes = {0, 1, 1, 1, 1, 1, 1};
        engine::ResolveLoosePuck(fx.ctx);
        const Word w = g.narration.LoosePuckOutcome;
        if (w != Word::OffenseZone && w != Word::ReboundShot) continue;
        EXPECT_EQ(g.marks.PasserSlots, (std::array<int, 2>{2, 3}));
        EXPECT_EQ(g.participants.PasserPositions, (std::array<int, 2>{2, 3}));
        EXPECT_EQ(g.ice.SpotCodes[2], 3);  // raised to "In", no further
        EXPECT_EQ(g.ice.SpotCodes[3], 3);
        EXPECT_EQ(g.ice.SpotCodes[1], 1);
        return;
    }
    FAIL() << "no loose puck stayed with the attack";
}

TEST(LeadIn, AGoaliePassOutOfTheLastSaveStartsTheAdvance) {
    struct Case {
        Word previousResult, rebound;
        int note;
    };
    // The clean slate of this play has emptied the save's follow-up already; the rebound word
    // of the last save is what tells.
    const Case cases[] = {
        {Word::Save, Word::GoaliePass, 1}, {Word::Save, Word::Freeze, 0}, {Word::To, Word::GoaliePass, 0}};
    for (const Case& c : cases) {
        pelvane::test::QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayCall = Word::Pass;  // alone it would leave the advance untold
        g.flow.PlayResult = Word::Pass;
        g.flow.PreviousResult = c.previousResult;
        g.endStage.ReboundResult = c.rebound;
        g.marks.SaveFollowUp = Word::Empty;
        engine::NarrateLeadIn(fx.ctx);
        EXPECT_EQ(g.driver.ZoneAdvanceNote[0], c.note) << engine::Text(c.rebound);
        EXPECT_EQ(quiet.puck.count("DescribeZoneAdvance") > 0 && !g.narration.ForcedBlueLineEntry,
                  c.note == 1)
            << engine::Text(c.rebound);
    }
}

TEST(ResultAdjustments, AGoaliePassAfterTheLastSaveSetsUpAGoalAndHisAssist) {
    struct Case {
        Word rebound, followUp;
        double lo, hi;
    };
    // The goalie (plenty of real assists) passed out of the last save: half the time (d100 of
    // 50 or less) the play's shot counts his assist, also after a diving save left the follow-up
    // a freeze; never without the pass.
    const Case cases[] = {{Word::GoaliePass, Word::GoaliePass, 0.43, 0.57},
                          {Word::GoaliePass, Word::Freeze, 0.43, 0.57},
                          {Word::Freeze, Word::Freeze, 0, 0}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.Sides.SidePlayers[1][19].Stats[0].Assists = 30;
        constexpr int kPlays = 800;
        int assisted = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.flow.PlayResult = Word::Save;
            g.flow.PreviousResult = Word::Save;
            g.flow.CallSituation = Word::OffenseZone;
            g.endStage.ReboundResult = c.rebound;
            g.marks.SaveFollowUp = c.followUp;
            g.resolution.GoaliePassTarget = 3;
            g.marks.PasserSlots = {0, 0};
            engine::ApplyResultAdjustments(fx.ctx);
            if (g.resolution.GoalieAssist) {
                ++assisted;
                EXPECT_EQ(g.marks.PasserSlots, (std::array<int, 2>{3, 19}));
            }
        }
        EXPECT_GE(assisted / double(kPlays), c.lo) << engine::Text(c.followUp);
        EXPECT_LE(assisted / double(kPlays), c.hi) << engine::Text(c.followUp);
    }
}

TEST(ResolvePlay, AStepStartsWithoutTheLastStepsOutOfPlaySave) {
    // The shot video reads it for this step's shot: a save out of play two plays ago is not this
    // shot's.
    DriverFixture fx;
    Game& g = *fx.game;
    g.endStage.SaveOutOfPlay = true;
    engine::BeginPlayStep(fx.ctx);
    EXPECT_FALSE(g.endStage.SaveOutOfPlay);
}

TEST(ResolvePlay, AStepStartsWithNoneOfTheLastStepsPuckEventsForTheRink) {
    // The rink puts the puck beside who came up with it, took the outlet or received the pass in
    // the play it shows; an earlier play's would hold the puck at a stale place.
    DriverFixture fx;
    Game& g = *fx.game;
    g.narration.LastCarrierSlot = 7;
    g.narration.LastCarrierPos = 3;
    g.narration.OutletPos = 4;
    g.narration.PassReceiverPos = 2;
    engine::BeginPlayStep(fx.ctx);
    EXPECT_EQ(g.narration.LastCarrierSlot, 0);
    EXPECT_EQ(g.narration.LastCarrierPos, 0);
    EXPECT_EQ(g.narration.OutletPos, 0);
    EXPECT_EQ(g.narration.PassReceiverPos, 0);
}

// --- the dispatch's small branches and the shot's log entry --------------------------------

TEST(PlayLog, TheShotEntryOfEachResult) {
    struct Case {
        Word result;
        engine::PlayLogKind kind;
        const char* team;
        const char* text;
    };
    const Case cases[] = {
        {Word::Miss, engine::PlayLogKind::Shot, "HAR", "Player1-2(miss)"},
        {Word::Save, engine::PlayLogKind::Shot, "HAR", "Player1-2(save-Keeper)"},
        {Word::ClearSave, engine::PlayLogKind::Shot, "HAR", "Player1-2(save-Keeper)"},
        {Word::Block, engine::PlayLogKind::Shot, "PIN", "Player1-2"},  // under the blocking team
        {Word::Goal, engine::PlayLogKind::Goal, "HAR", "Player1-2"},
        {Word::ClearGoal, engine::PlayLogKind::Goal, "HAR", "Player1-2"},
        {Word::ToNeutral, engine::PlayLogKind::None, "HAR", ""},  // the turnover branch fills it
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlayResult = c.result;
        g.incident.DefendingGoalieName = "Keeper";
        engine::WriteResultLogEntry(fx.ctx);
        ASSERT_EQ(g.log.PlayLogIndex, 1) << engine::Text(c.result);
        const engine::PlayLogEntry& e = g.log.PlayLog[1];
        EXPECT_EQ(e.Type, c.kind) << engine::Text(c.result);
        EXPECT_EQ(std::string(e.Team.view()), c.team) << engine::Text(c.result);
        EXPECT_EQ(std::string(engine::narration::Trim(e.Text.view())), c.text) << engine::Text(c.result);
        EXPECT_EQ(std::string(e.Clock.view()), "-----");
    }
}

TEST(ResolvePlay, AClearOverTheGlassPutsTheClearerInTheBox) {
    // One clear from the own end in 25 goes over the glass, one in three of those is called: the
    // side that cleared takes the penalty and the clearer is marked to serve it, at whichever of
    // the on-ice positions 1 to 5 (slots 1, 2, 3, 13 and 14) he holds.
    const int slots[] = {0, 1, 2, 3, 13, 14};
    for (int pos = 1; pos <= 5; ++pos) {
        bool called = false;
        for (std::uint64_t seed = 1; seed <= 3000 && !called; ++seed) {
            QuietServices quiet;
            DriverFixture fx(&quiet.services);
            Game& g = *fx.game;
            fx.dice.Seed(seed);
            g.flow.PlaySituation = Word::DefenseZone;
            g.flow.CallSituation = Word::DefenseZone;
            g.flow.PlayResult = Word::Clear;
            g.ice.ActingSlot = slots[pos];
            fx.ctx.resolution.ResolvePlay(fx.ctx);
            if (g.incident.PuckOverGlassSide != 1) continue;
            called = true;
            EXPECT_EQ(g.box.PenaltySides[1], 1) << "clearer at " << pos;
            for (int other = 1; other <= 6; ++other)
                EXPECT_EQ(g.marks.PenalizedOnIce[1][other], other == pos ? 1 : 0) << "clearer at " << pos;
            EXPECT_EQ(quiet.penalties.count("ResolvePenalty"), 1);
            EXPECT_GE(quiet.puck.count("DescribeClearOrDump"), 1);
        }
        EXPECT_TRUE(called) << "no clear went over the glass from position " << pos;
    }
}

// The clear that goes over the glass and is called is told as such, line and summary, before the
// penalty's own lines.
TEST(ResolvePlay, AClearOverTheGlassThatIsCalledIsToldAsOne) {
    bool called = false;
    for (std::uint64_t seed = 1; seed <= 3000 && !called; ++seed) {
        DriverFixture fx;
        Game& g = *fx.game;
        fx.dice.Seed(seed);
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.CallSituation = Word::DefenseZone;
        g.flow.PlayResult = Word::Clear;
        g.ice.ActingSlot = 2;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        if (g.incident.PuckOverGlassSide != 1) continue;
        called = true;
        std::vector<std::string> lines, summaries;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
            lines.push_back(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
        for (int n = 1; n <= g.pbp.EventSummaryCount; ++n)
            summaries.push_back(g.pbp.EventSummaryLines[static_cast<std::size_t>(n)]);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "and it's over the glass"), lines.end())
            << ::testing::PrintToString(lines);
        EXPECT_TRUE(std::any_of(summaries.begin(), summaries.end(), [](const std::string& l) {
            return l.find(" clears the puck over the glass") != std::string::npos;
        })) << ::testing::PrintToString(summaries);
    }
    EXPECT_TRUE(called) << "no clear went over the glass";
}

TEST(ResolvePlay, AnEnteredHitCountsUnlessTheEntryIsATakeaway) {
    struct Case {
        Word kind;
        int hits;
    };
    const Case cases[] = {{Word::Hit, 1}, {Word::Lost, 1}, {Word::Takeaway, 0}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = true;
        g.participants.HitterSlot = 13;
        g.resolution.ManualTurnoverKind = c.kind;
        g.flow.PlayResult = Word::To;
        g.flow.PlaySituation = Word::OffenseZone;
        fx.ctx.resolution.ResolvePlay(fx.ctx);
        EXPECT_EQ(g.resolution.TeamHits[2], c.hits) << engine::Text(c.kind);
        EXPECT_EQ(g.Sides.SidePlayers[2][13].stats(3).Hits, c.hits) << engine::Text(c.kind);
    }
}

}  // namespace
