// The offensive-zone pick of a teammate: which entries the strength and the spots refuse, when
// the pass turns into a shot by the picked teammate (his stars against one roll of 100), and how
// the chain of passers moves up behind a new shooter.
#include <gtest/gtest.h>

#include "core/Dice.h"
#include "engine/control/Decisions.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DicePlace.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::Word;

pelvane::test::SampleLeague& playCallListLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The road side sets up in the offensive zone, five skaters a side, each attacker at spot 3 (in)
// with no stars, the left wing carrying the puck. The play itself is held at its first step, so
// what the pick leaves is what the test reads.
struct OffenseZonePick : pelvane::test::SampleGame {
    OffenseZonePick() : SampleGame(playCallListLeague(), 3) {
        start(playCallListLeague().teams[2], playCallListLeague().teams[5]);
        Game& g = *game;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PuckSide = 1;
        g.flow.PlayCall = Word::Empty;
        g.ice.SkatersOnIce = {0, 5, 5};
        for (int p = 1; p <= 6; ++p) {
            g.ice.OnIceSlots[1][p] = p == 6 ? 0 : 10 + p;
            g.ice.SpotCodes[static_cast<std::size_t>(p)] = 3;
            g.participants.ChanceStars[static_cast<std::size_t>(p)] = 0;
        }
        g.participants.StarSetUp.Pending = false;
        g.ice.ChosenSlot = 1;
        g.ice.ActingSlot = 11;
        g.modes.ZoomReached = 1;  // the play driver stops before it resolves anything
    }
    Game& g() { return *game; }
    bool pick(int n) {
        g().control.PlayCallListChoice = n;
        return engine::PlayCallListChosen(ctx);
    }
};

// A seed whose first roll of 100 is `r`.
std::uint64_t pickSeedRolling(int r) {
    for (std::uint64_t seed = 1;; ++seed) {
        core::Dice d(seed);
        if (d.RollDie(100) == r) return seed;
    }
}

TEST(PlayCallList, EntriesNotOnTheIceOrWithNoShotAreRefused) {
    struct Case {
        int own, opp, entry, spot;
        bool accepted;
    };
    const Case cases[] = {
        {5, 3, 1, 3, true},  {5, 3, 2, 4, true},  {5, 3, 5, 5, true},  {3, 4, 1, 3, false},
        {3, 5, 3, 3, false}, {3, 4, 2, 3, true},  {3, 3, 2, 3, false}, {3, 3, 5, 3, false},
        {3, 3, 1, 3, true},  {3, 3, 3, 3, true},  {4, 5, 2, 3, false}, {4, 4, 1, 3, true},
        {4, 3, 5, 3, true},  {5, 5, 4, 1, false}, {5, 5, 4, 2, false}, {5, 5, 0, 3, false},
        {5, 5, 7, 3, false},
    };
    for (const Case& c : cases) {
        OffenseZonePick s;
        Game& g = s.g();
        g.start.NetClient = true;  // a client only hands the accepted pick on
        g.ice.SkatersOnIce = {0, c.own, c.opp};
        if (c.entry >= 1 && c.entry <= 6) g.ice.SpotCodes[static_cast<std::size_t>(c.entry)] = c.spot;
        EXPECT_EQ(s.pick(c.entry), c.accepted) << c.own << " on " << c.opp << ", entry " << c.entry;
        EXPECT_EQ(g.control.NetPlayCallWord, c.accepted ? Word::PlayTo : Word::Empty)
            << c.own << " on " << c.opp << ", entry " << c.entry << " at spot " << c.spot;
        EXPECT_EQ(g.flow.PlayCall, Word::Empty) << "a client runs nothing itself";
    }
}

TEST(PlayCallList, PassTurnsIntoAShotByTheTeammatesStarsAgainstOneRoll) {
    struct Case {
        int stars, roll;
        bool shoots;
    };
    const Case cases[] = {
        {0, 1, true},   {0, 2, false}, {1, 30, true},  {1, 31, false}, {2, 60, true},
        {2, 61, false}, {3, 90, true}, {3, 91, false}, {3, 1, true},   {4, 1, true},
    };
    for (const Case& c : cases) {
        OffenseZonePick s;
        Game& g = s.g();
        g.participants.ChanceStars[4] = c.stars;
        s.dice.Seed(pickSeedRolling(c.roll));
        s.pick(4);
        EXPECT_EQ(g.flow.PlayCall, c.shoots ? Word::PlayShoot : Word::PlayTo)
            << c.stars << " stars, roll " << c.roll;
        EXPECT_EQ(g.ice.ChosenSlot, c.shoots ? 4 : 1);
        EXPECT_EQ(g.ice.ActingSlot, c.shoots ? 14 : 11);
    }
}

TEST(PlayCallList, NoShotFromAScreenOrAnEmptyPositionAndTheCarrierShootsUnrolled) {
    {
        // The computer coach reaches the routine without the check: a screen only passes.
        OffenseZonePick s;
        s.g().ice.SpotCodes[4] = 2;
        s.g().participants.ChanceStars[4] = 3;
        s.dice.Seed(pickSeedRolling(1));
        s.g().control.PlayCallListChoice = 4;
        engine::PlayCallListDoubleClickCalled(s.ctx);
        EXPECT_EQ(s.g().flow.PlayCall, Word::PlayTo);
        EXPECT_EQ(s.g().ice.ActingSlot, 11);
    }
    {
        OffenseZonePick s;
        s.g().ice.OnIceSlots[1][4] = 0;
        s.g().participants.ChanceStars[4] = 3;
        s.dice.Seed(pickSeedRolling(1));
        s.pick(4);
        EXPECT_EQ(s.g().flow.PlayCall, Word::PlayTo);
        EXPECT_EQ(s.g().ice.ChosenSlot, 1);
    }
    {
        OffenseZonePick s;
        s.dice.Seed(pickSeedRolling(100));
        core::Dice before = s.dice;
        s.pick(1);
        EXPECT_EQ(s.g().flow.PlayCall, Word::PlayShoot);
        EXPECT_EQ(s.g().ice.ActingSlot, 11);
        EXPECT_EQ(pelvane::test::DrawsBetween(before, s.dice, 0), 0)
            << "the carrier's own shot rolls nothing";
    }
}

TEST(PlayCallList, ANewShooterMovesThePassersUpAndDropsRepeats) {
    struct Case {
        int first, second;          // passers before the pick
        int wantFirst, wantSecond;  // after it
        bool secondNameCleared;
    };
    // The carrier is slot 11; the picked shooter at position 4 is slot 14.
    const Case cases[] = {
        {20, 21, 11, 20, false},  // the old carrier passed last, the old first passer before him
        {14, 21, 11, 0, true},    // the new shooter cannot assist his own goal
        {11, 21, 11, 0, true},    // the carrier already first passer: no passer twice
        {0, 0, 11, 0, false},
    };
    for (const Case& c : cases) {
        OffenseZonePick s;
        Game& g = s.g();
        g.participants.ChanceStars[4] = 3;
        g.marks.PasserSlots = {c.first, c.second};
        g.marks.FirstPasserName = "first";
        g.marks.SecondPasserName = "second";
        g.Sides.SidePlayers[1][14].LastName = pelvane::test::markup::kLast2 + "   ";
        s.dice.Seed(pickSeedRolling(5));
        s.pick(4);
        ASSERT_EQ(g.flow.PlayCall, Word::PlayShoot);
        EXPECT_EQ(g.ice.ActingPlayerName, pelvane::test::markup::kLast2);
        EXPECT_EQ(g.marks.PasserSlots[0], c.wantFirst) << c.first << "," << c.second;
        EXPECT_EQ(g.marks.PasserSlots[1], c.wantSecond) << c.first << "," << c.second;
        EXPECT_EQ(g.marks.SecondPasserName.empty(), c.secondNameCleared);
        EXPECT_EQ(g.marks.FirstPasserName, "first");
    }
}

}  // namespace
