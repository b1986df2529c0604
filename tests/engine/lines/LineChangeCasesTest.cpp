/*
 * Runs a line change for side 1 on a prepared game and checks who stands on the ice afterwards.
 * The tests are table-driven: each case gets a new fixture, alters its game, calls ChangeLines
 * once and compares the result with a snapshot or with the unit tables the change filled in. The
 * first test covers who stays, leaves or swaps sides, the second counts dice draws, and the third
 * checks units and positions at each strength. Setup has to be finished before the snapshot and
 * the call, since both read the same game object.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/lines/LineChange.h"
#include "tests/engine/lines/LinesFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

using Skaters = std::array<int, 6>;  // on-ice positions 1..5 of side 1 (element 0 unused)

// Copies positions 1 to 5 and leaves element 0 at zero, so two snapshots can be compared as whole
// arrays. The goalie's position 6 is left out and has to be checked separately.
Skaters SkatersOf(const Game& g) {
    Skaters s{};
    for (int pos = 1; pos <= 5; ++pos) s[static_cast<std::size_t>(pos)] = g.ice.OnIceSlots[1][pos];
    return s;
}

TEST(LineChangeCases, WhoStaysAndWhoGoesOut) {
    // Names the outcome a case expects; the switch at the end of the loop turns each one into its
    // own set of checks.
    enum Expect { Kept, Changed, ForwardsChanged, BestUnit, Swapped, DefenceSwapped, GapFilledOnly };
    struct Case {
        const char* name;
        std::function<void(Game&)> set;
        Expect expect;
    };
    // Both ends of the slot range are included. Calls with 7 to 18 leave slots 1 to 6 at the
    // fixture's energy, so the side keeps players who were not tired by the case.
    auto tire = [](Game& g, int first, int last, double energy) {
        for (int slot = first; slot <= last; ++slot) g.energy.PlayerEnergy[1][slot] = energy;
    };
    const Case cases[] = {
        {"fresh players stay on", [](Game&) {}, Kept},
        {"tired forwards and defence come off", [&](Game& g) { tire(g, 7, 18, 70); }, Changed},
        // Rested at 94, a forward short of full energy is worn whatever the die (94 + 1..5).
        {"forwards worn below their rest come off, the defence stays",
         [&](Game& g) {
             for (int slot = 7; slot <= 9; ++slot) {
                 g.energy.PlayerEnergy[1][slot] = 99;
                 g.Sides.RestedEnergy[1][slot] = 94;
             }
         },
         ForwardsChanged},
        {"forwards fully rested stay at 99",
         [&](Game& g) {
             // The same 99 energy as in the worn case above, but RestedEnergy keeps the fixture's
             // value, so the rested mark alone makes the difference between staying and coming
             // off.
             for (int slot = 7; slot <= 9; ++slot) g.energy.PlayerEnergy[1][slot] = 99;
         },
         Kept},
        {"a computer side sends its best-scored unit at a faceoff",
         [](Game& g) { g.flow.PlaySituation = Word::FaceoffCenter1; }, BestUnit},
        {"the opening sends a fresh unit", [](Game& g) { g.Sides.FirstPlayRun = false; }, BestUnit},
        {"a human side without automatic lines keeps his players",
         [&](Game& g) {
             g.Sides.SideControl[1] = "H";
             g.tactics.AutoLinesAlways[1] = 0;
             tire(g, 7, 18, 50);
         },
         Kept},
        {"a human side with automatic lines changes",
         [&](Game& g) {
             g.Sides.SideControl[1] = "H";
             g.tactics.AutoLinesAlways[1] = 1;
             tire(g, 7, 18, 50);
         },
         Changed},
        {"a close game late changes at every call",
         [](Game& g) {
             // No energy is touched here, so the period and the clock are what bring the change
             // about, not tiredness.
             g.clock.CurrentPeriod = 3;
             g.clock.PeriodSecondsLeft = 170;
         },
         Changed},
        {"after icing nobody leaves, but a gap is filled",
         [&](Game& g) {
             // The lock is set together with tired players who would otherwise come off, and the
             // centre's place is emptied, so one case shows both that the lock holds and that it
             // does not stop a gap from being filled.
             g.incident.IcingLineLock[1] = 1;
             tire(g, 7, 18, 50);
             g.ice.OnIceSlots[1][2] = 0;
         },
         GapFilledOnly},
        {"a left winger who prefers the right side swaps",
         [](Game& g) { g.Sides.SidePlayers[1][7].PreferredSide = 2; }, Swapped},
        {"a right winger who prefers the left side swaps",
         [](Game& g) { g.Sides.SidePlayers[1][9].PreferredSide = 1; }, Swapped},
        {"two wingers who both prefer the right side stay",
         [](Game& g) {
             // With the same wish on both wings a swap would only exchange which of the two plays
             // on his wrong side.
             g.Sides.SidePlayers[1][7].PreferredSide = g.Sides.SidePlayers[1][9].PreferredSide = 2;
         },
         Kept},
        {"two wingers who both prefer the left side stay",
         [](Game& g) {
             g.Sides.SidePlayers[1][7].PreferredSide = g.Sides.SidePlayers[1][9].PreferredSide = 1;
         },
         Kept},
        {"a left defenceman who prefers the right side swaps",
         [](Game& g) { g.Sides.SidePlayers[1][17].PreferredSide = 2; }, DefenceSwapped},
        {"a close game with three minutes left changes",
         [](Game& g) {
             g.clock.CurrentPeriod = 3;
             g.clock.PeriodSecondsLeft = 180;
         },
         Changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        // Runs before the snapshot, so a place emptied by the case is already empty in it and
        // counts as the starting state, not as a result of the change.
        c.set(g);
        const Skaters before = SkatersOf(g);
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        const Skaters after = SkatersOf(g);
        switch (c.expect) {
            case Kept:
                EXPECT_EQ(after, before);
                break;
            case Changed:
                EXPECT_NE(after[1], before[1]);
                EXPECT_NE(after[4], before[4]);
                break;
            case ForwardsChanged:
                // Places 4 and 5 stay zero on both sides, so only the forwards are compared and
                // one new forward is enough. The extra parentheses keep the commas inside the
                // braces from splitting the macro's arguments.
                EXPECT_NE((Skaters{0, after[1], after[2], after[3]}),
                          (Skaters{0, before[1], before[2], before[3]}));
                EXPECT_EQ(after[4], before[4]);
                EXPECT_EQ(after[5], before[5]);
                break;
            case BestUnit: {
                // The strict comparison gives a tie to the lower unit number: if units 2 and 5
                // share the top score, 2 is expected.
                int best = 1;
                for (int u = 2; u <= 6; ++u)
                    if (g.units.LineScores[u][1] > g.units.LineScores[best][1]) best = u;
                EXPECT_EQ(g.units.LastForwardUnit[1], best);
                for (int pos = 1; pos <= 3; ++pos)
                    EXPECT_EQ(after[static_cast<std::size_t>(pos)], g.units.LineSlots[best][1][pos]);
                EXPECT_EQ(g.units.LinePicks[best][1], 1);
                break;
            }
            case Swapped:
                EXPECT_EQ(after[1], before[3]);
                EXPECT_EQ(after[3], before[1]);
                break;
            case DefenceSwapped:
                EXPECT_EQ(after[4], before[5]);
                EXPECT_EQ(after[5], before[4]);
                break;
            case GapFilledOnly:
                EXPECT_EQ(after[1], before[1]);
                EXPECT_EQ(after[3], before[3]);
                EXPECT_EQ(after[4], before[4]);
                EXPECT_GT(after[2], 0);
                break;
        }
        EXPECT_EQ(g.ice.OnIceSlots[1][6], 19);  // the goalie stays in net
    }
}

// The worn test of each forward looked at rolls its die whatever his other tests give: at full
// energy, and when his energy under his pull mark already counts him tired. The
// forwards all stay on, so the line change's other dice fall alike.
TEST(LineChangeCases, EveryForwardLookedAtRollsTheWornDie) {
    struct Case {
        const char* name;
        std::function<void(Game&)> set;
    };
    const Case cases[] = {
        {"short of full energy", [](Game&) {}},
        {"at full energy", [](Game& g) { g.energy.PlayerEnergy[1][8] = 100; }},
        {"below his pull mark", [](Game& g) { g.Sides.SidePlayers[1][8].PullWhenFatigueBelow = 99; }},
    };
    // Zero means no baseline yet; the first case's count becomes the number the later cases must
    // match.
    std::uint64_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        // Comes before the case's own setup, which then overrides slot 8; the other way round, the
        // 100 of the second case would be overwritten with 99.
        for (int slot = 7; slot <= 9; ++slot) g.energy.PlayerEnergy[1][slot] = 99;
        c.set(g);
        const Skaters before = SkatersOf(g);
        GameContext ctx = f.ctx();
        const std::uint64_t start = ctx.dice.Draws();
        ctx.lines.ChangeLines(ctx, 1);
        // Stops the test if anybody was replaced, because the other dice of the change could then
        // differ and the counts would no longer be comparable.
        ASSERT_EQ(SkatersOf(g), before);
        const std::uint64_t drawn = ctx.dice.Draws() - start;
        if (expected == 0) expected = drawn;
        EXPECT_EQ(drawn, expected);
        // Three forwards are looked at with one worn die each, so fewer than three draws would
        // mean that one was skipped.
        EXPECT_GE(drawn, 3u);
    }
}

// The strength on the ice decides which units are built and sent out and which positions the
// side fields; a pulled goalie's place goes to a skater.
TEST(LineChangeCases, UnitsForEveryStrength) {
    constexpr std::uint8_t kChosen = 255;  // an option button's stored value when chosen
    struct Case {
        const char* name;
        int boxed1, boxed2;
        bool threeOnThree;
        int formation;
        int first, last;     // the unit range sent out from
        Skaters fielded;     // 1 where side 1 must have a skater
        bool extraAttacker;  // the goalie is pulled
    };
    const Case cases[] = {
        {"5-on-5", 0, 0, false, 0, 1, 6, {0, 1, 1, 1, 1, 1}, false},
        {"5-on-4 power play", 0, 1, false, 0, 7, 10, {0, 1, 1, 1, 1, 1}, false},
        {"4-on-5 penalty kill", 1, 0, false, 0, 11, 14, {0, 1, 0, 1, 1, 1}, false},
        {"4-on-4", 1, 1, false, 0, 20, 21, {0, 1, 0, 1, 1, 1}, false},
        {"3-on-3, two forwards and a defenceman", 0, 0, true, 1, 22, 23, {0, 1, 0, 1, 1, 0}, false},
        {"3-on-3, a forward and two defencemen", 0, 0, true, 2, 22, 23, {0, 1, 0, 0, 1, 1}, false},
        {"an extra attacker for a pulled goalie", 0, 0, false, 0, 1, 6, {0, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        // Each pass writes the same slot 12, so the count works as 0 or 1. The comma joins both
        // writes into the loop's single statement.
        for (int i = 0; i < c.boxed1; ++i)
            g.box.ShorthandedPenalty[1][12] = 1, g.box.PenaltyBoxSeconds[1][12] = 90;
        for (int i = 0; i < c.boxed2; ++i)
            g.box.ShorthandedPenalty[2][12] = 1, g.box.PenaltyBoxSeconds[2][12] = 90;
        if (c.threeOnThree) {
            g.clock.CurrentPeriod = 4;
            f.league.Rules.LeagueRules.OvertimeThreeOnThree = kChosen;
            f.league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation);
        }
        if (c.extraAttacker) {
            // The goalie's place is emptied as well as flagged, and slots 1 to 12 get an
            // extra-attacker order so that there are candidates to fill it.
            g.ice.ExtraAttacker[1] = 1;
            g.ice.OnIceSlots[1][6] = 0;
            for (int slot = 1; slot <= 12; ++slot) g.Sides.SidePlayers[1][slot].ExtraAttackerOrder = 5;
        }
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        const Skaters after = SkatersOf(g);
        for (int pos = 1; pos <= 5; ++pos) {
            SCOPED_TRACE(pos);
            // Compares two truth values, so a skater in a place that should be empty fails just as
            // a missing one does. On the penalty kill position 2 must be empty.
            EXPECT_EQ(after[static_cast<std::size_t>(pos)] > 0,
                      c.fielded[static_cast<std::size_t>(pos)] == 1);
        }
        EXPECT_GE(g.units.LastForwardUnit[1], c.first);
        EXPECT_LE(g.units.LastForwardUnit[1], c.last);
        auto at = [](const Skaters& s, int pos) { return s[static_cast<std::size_t>(pos)]; };
        // Every fielded place of the strength's first unit is built; nobody stands twice.
        for (int pos = 1; pos <= 5; ++pos) {
            // Empty places all hold 0 and would look like duplicates: formation 1 leaves positions
            // 2 and 5 empty, and comparing those two would fail.
            if (at(c.fielded, pos) != 1) continue;
            // Pairs are indexed from 1, so position 4 reads pair place 1 and position 5 reads pair
            // place 2.
            const int built =
                pos <= 3 ? g.units.LineSlots[c.first][1][pos] : g.units.PairSlots[c.first][1][pos - 3];
            EXPECT_GT(built, 0) << pos;
            for (int q = 1; q < pos; ++q) EXPECT_NE(at(after, pos), at(after, q));
        }
        const int net = g.ice.OnIceSlots[1][6];
        // Must hold before going on, since the value is used as a player index in the next check.
        ASSERT_GT(net, 0);
        EXPECT_EQ(g.Sides.SidePlayers[1][net].PlaysGoal == 1, !c.extraAttacker);
        EXPECT_NE(net, 12);  // a boxed player never goes on
        // Without a boxed player on side 1 the comparison is with -1, which is no slot number, so
        // the check only matters in the cases that box slot 12.
        for (int pos = 1; pos <= 5; ++pos)
            EXPECT_NE(after[static_cast<std::size_t>(pos)], c.boxed1 ? 12 : -1);
    }
}

}  // namespace
