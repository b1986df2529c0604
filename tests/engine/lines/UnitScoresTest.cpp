/*
 * Checks the scores by which side 1's forward lines and defence pairs are ranked for the next
 * shift. Most tests set the range UnitFirst to UnitLast by hand, call ScoreUnitsByUsage and read
 * LineScores or PairScores by unit and side; the last test goes through PickUnitForManpower, which
 * finds the range itself. The scores contain a random fraction, so the tests seed the fixture and
 * compare with narrow ranges. The number of dice drawn is checked too, since one draw more or less
 * would shift the later random numbers of a game with the same seed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/lines/UnitChoice.h"
#include "engine/lines/UnitScores.h"
#include "tests/engine/lines/LinesFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

// The units start vacant, so only the rule a case sets up moves a score; the planned share's
// random fraction leaves a line or pair score one point apart at most.
TEST(UnitScores, PlanStartZoneFatigueSpecialTeamsAndShadowCases) {
    struct Case {
        const char* name;
        // A std::function because many setters capture the helper lambdas below by reference; a
        // plain function pointer could not hold those. The helpers must therefore outlive the
        // table.
        std::function<void(Game&, pelvane::test::LinesFixture&)> set;
        int first, last;  // the units scored
        int unit;
        bool pair;  // the pair score rather than the line score
        // Both bounds are inclusive, and they are equal where rounding swallows the random
        // fraction.
        int low, high;
    };
    // Fills the ice, not a unit: players 31 to 33 are in no line, so their energy affects only the
    // zone rule and adds nothing to a line's own score.
    auto onIceForwards = [](Game& g, double a, double b, double c) {
        for (int pos = 1; pos <= 3; ++pos) g.ice.OnIceSlots[1][pos] = 30 + pos;
        g.energy.PlayerEnergy[1][31] = a;
        g.energy.PlayerEnergy[1][32] = b;
        g.energy.PlayerEnergy[1][33] = c;
    };
    // Fills one forward place and leaves the other two vacant, so what the score gains or loses
    // comes from player 5 alone.
    auto forward = [](Game& g, int unit, double energy, double realMinutes) {
        g.units.LineSlots[unit][1][1] = 5;
        g.energy.PlayerEnergy[1][5] = energy;
        g.Sides.IceMinutesPerGame[1][1][5] = realMinutes;
    };
    // Fills one place of the pair and leaves its partner's vacant. That vacancy costs nothing at
    // even strength but halves the score on special teams.
    auto defenceman = [](Game& g, int unit) {
        g.units.PairSlots[unit][1][1] = 30;
        auto& p = g.Sides.SidePlayers[1][30];
        p.TeamNumber = 1;
        p.PlaysDefense = 1;
        p.PenaltyKillLevel = 5;
        p.PenaltyKillDepth[2] = 5;
        p.PowerPlayDefenceDepth = 5;
        g.energy.PlayerEnergy[1][30] = 100;
    };
    // Player 30 shadows the opponent's player 7. In AvailableFlags 0 means dressed. Player 7 is
    // first taken off any position he holds, so targetAt 0 leaves him on the bench and another
    // value puts him on the ice once.
    auto shadow = [&](Game& g, int targetAt, int dressed) {
        defenceman(g, 1);
        g.marks.ShadowPlayers[1][1] = 30;
        g.marks.ShadowTargets[1][1] = 7;
        g.Sides.AvailableFlags[2][7] = dressed ? 0 : 1;
        for (int pos = 1; pos <= 5; ++pos)
            if (g.ice.OnIceSlots[2][pos] == 7) g.ice.OnIceSlots[2][pos] = 0;
        if (targetAt > 0) g.ice.OnIceSlots[2][targetAt] = 7;
    };
    auto none = [](Game&, pelvane::test::LinesFixture&) {};
    const Case cases[] = {
        {"line 1 gets its planned share", none, 1, 4, 1, false, 1017, 1018},
        {"pair 1 gets its planned share", none, 1, 4, 1, true, 1013, 1014},
        {"a unit without a share never goes out",
         [](Game&, auto& f) { f.league.Plans[1].LineUsageShares[3] = 0; }, 1, 4, 4, false, 0, 0},
        {"the starting line opens a period",
         [](Game& g, auto& f) {
             // 1200 seconds is a full period still to play. The starting line's score is
             // multiplied by a thousand, 1011 becoming 1011000, which puts it far above the other
             // lines.
             g.clock.PeriodSecondsLeft = 1200;
             f.league.Plans[1].StartingLine = 2;
         },
         1, 4, 2, false, 1011000, 1012000},
        {"no period-start bonus at unequal strength",
         [](Game& g, auto& f) {
             g.clock.PeriodSecondsLeft = 1200;
             g.ice.SkatersOnIce = {0, 5, 4};
             f.league.Plans[1].StartingLine = 1;
         },
         1, 4, 1, false, 1017, 1018},
        {"own-zone faceoff: the zone line with fresh forwards",
         [&](Game& g, auto& f) {
             g.flow.PlaySituation = Word::FaceoffDefense12;
             f.league.Plans[1].ExtraUsageBytes = {3, 0, 2, 0};
             onIceForwards(g, 93, 93, 93);
         },
         1, 4, 2, false, 2011, 2012},
        {"own-zone faceoff: the other zone line pays 30",
         [&](Game& g, auto& f) {
             g.flow.PlaySituation = Word::FaceoffDefense12;
             f.league.Plans[1].ExtraUsageBytes = {3, 0, 2, 0};
             onIceForwards(g, 93, 93, 93);
         },
         1, 4, 3, false, 977, 978},
        {"own-zone faceoff: forwards at 278 earn nothing",
         [&](Game& g, auto& f) {
             // The energies of the three forwards on the ice are added up: 93 + 93 + 93 = 279
             // earns the bonus, and 278 does not.
             g.flow.PlaySituation = Word::FaceoffDefense12;
             f.league.Plans[1].ExtraUsageBytes = {3, 0, 2, 0};
             onIceForwards(g, 93, 93, 92);
         },
         1, 4, 2, false, 1011, 1012},
        {"the opponent's zone: its offensive-zone line",
         [&](Game& g, auto& f) {
             g.flow.PlaySituation = Word::FaceoffDefense21;
             f.league.Plans[1].ExtraUsageBytes = {3, 0, 2, 0};
             onIceForwards(g, 93, 93, 93);
         },
         1, 4, 3, false, 2007, 2008},
        {"a blow-out rests line 1 to nothing", [](Game& g, auto&) { g.units.Blowout = 1; }, 1, 4, 1, false, 0,
         0},
        {"a blow-out halves line 3", [](Game& g, auto&) { g.units.Blowout = 1; }, 1, 4, 3, false, 503, 504},
        {"a forward at 80 energy", [&](Game& g, auto&) { forward(g, 2, 80, 15); }, 1, 4, 2, false, 1091,
         1092},
        {"a forward below 80 keeps a hundredth", [&](Game& g, auto&) { forward(g, 2, 79, 15); }, 1, 4, 2,
         false, 11, 11},
        {"a low-minute forward costs a tenth", [&](Game& g, auto&) { forward(g, 2, 80, 3); }, 1, 4, 2, false,
         982, 983},
        {"a close game rewards a 29-minute forward", [&](Game& g, auto&) { forward(g, 2, 100, 29); }, 1, 4, 2,
         false, 1121, 1122},
        {"never for a 24-minute one", [&](Game& g, auto&) { forward(g, 2, 100, 24); }, 1, 4, 2, false, 1111,
         1112},
        {"penalty kill: a vacant place halves the pair twice",
         [&](Game& g, auto&) {
             // At four against five the vacant partner halves the pair's score twice, to 277; the
             // power-play row below halves it once, to 554.
             g.ice.SkatersOnIce = {0, 4, 5};
             defenceman(g, 11);
         },
         11, 14, 11, true, 277, 277},
        {"power play: once",
         [&](Game& g, auto&) {
             g.ice.SkatersOnIce = {0, 5, 4};
             defenceman(g, 7);
         },
         7, 10, 7, true, 554, 554},
        {"a forward used more in the replay than his real minutes costs 0.7 a minute",
         [&](Game& g, auto&) {
             // The first index of IceMinutesPerGame is 1 for real minutes and 2 for the replay.
             // Eight minutes too many cost 8 * 0.7 = 5.6, so 1111 drops to 1105.4 and rounds to
             // 1105.
             forward(g, 2, 100, 12);
             g.Sides.IceMinutesPerGame[2][1][5] = 20;
         },
         1, 4, 2, false, 1105, 1106},
        {"a forward on the point lifts a power-play pair by half",
         [&](Game& g, auto&) {
             // 554 * 1.5 would be 831, so the expected 832 also shows that the half is not added
             // to a score already rounded to 554.
             g.ice.SkatersOnIce = {0, 5, 4};
             defenceman(g, 7);
             g.ice.DefenceFlags[30] = 1;
         },
         7, 10, 7, true, 832, 832},
        {"a shadow whose target is on the ice", [&](Game& g, auto&) { shadow(g, 2, 1); }, 1, 4, 1, true,
         11113, 11114},
        {"a shadow whose target sits on the bench", [&](Game& g, auto&) { shadow(g, 0, 1); }, 1, 4, 1, true,
         223, 223},
        {"an undressed target changes nothing", [&](Game& g, auto&) { shadow(g, 2, 0); }, 1, 4, 1, true, 1113,
         1114},
    };
    for (const Case& c : cases)
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(c.name);
            pelvane::test::LinesFixture f(static_cast<std::uint64_t>(seed));
            Game& g = *f.game;
            // An ordinary 15 minutes keeps the low-minutes and heavy-minutes rules quiet. It must
            // come before c.set, which overwrites player 5's minutes in the rows that test those
            // rules.
            for (int slot = 1; slot <= 20; ++slot) g.Sides.IceMinutesPerGame[1][1][slot] = 15;
            c.set(g, f);
            g.units.UnitFirst = c.first;
            g.units.UnitLast = c.last;
            GameContext ctx = f.ctx();
            engine::ScoreUnitsByUsage(ctx, 1);
            const int score = c.pair ? g.units.PairScores[c.unit][1] : g.units.LineScores[c.unit][1];
            EXPECT_GE(score, c.low);
            EXPECT_LE(score, c.high);
        }
}

TEST(UnitScores, AUnitPickedFarAboveItsPlanLosesATenthFourTimes) {
    pelvane::test::LinesFixture f(3);
    Game& g = *f.game;
    g.units.UnitFirst = 1;
    g.units.UnitLast = 4;
    // Traced from 1018, the score goes 916, 824, 742 and 668.
    g.units.LinePicks[1][1] = 20;  // planned 15/35 of the picks, has all of them
    GameContext ctx = f.ctx();
    engine::ScoreUnitsByUsage(ctx, 1);
    // 1017 or 1018 times 0.9 four times, each step rounded.
    EXPECT_GE(g.units.LineScores[1][1], 667);
    EXPECT_LE(g.units.LineScores[1][1], 668);
    EXPECT_GT(g.units.LineScores[2][1], g.units.LineScores[1][1]);
}

// Every unit draws the dice of each test it goes through whatever the test's other terms give:
// the four share-of-picks fractions also for a unit picked no more than planned or planned no
// share, and the heavy-minutes fraction and the low-minutes die also for a vacant forward place.
TEST(UnitScores, EveryUnitDrawsItsTestsDiceWhateverItsPicksAndVacancies) {
    struct Case {
        const char* name;
        void (*set)(pelvane::test::LinesFixture&);
    };
    const Case cases[] = {
        {"no picks yet", [](pelvane::test::LinesFixture&) {}},
        {"line 1 picked far above its plan",
         [](pelvane::test::LinesFixture& f) { f.game->units.LinePicks[1][1] = 20; }},
        {"line 4 planned no share",
         [](pelvane::test::LinesFixture& f) { f.league.Plans[1].LineUsageShares[3] = 0; }},
        {"a vacant centre on line 2",
         [](pelvane::test::LinesFixture& f) { f.game->units.LineSlots[2][1][2] = 0; }},
    };
    // Zero means not measured yet. The row without picks comes first and sets the count that the
    // other rows must match.
    std::uint64_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f(3);
        Game& g = *f.game;
        g.units.UnitFirst = 1;
        g.units.UnitLast = 4;
        for (int u = 1; u <= 4; ++u)
            for (int pos = 1; pos <= 3; ++pos) g.units.LineSlots[u][1][pos] = 3 * (u - 1) + pos;
        c.set(f);
        GameContext ctx = f.ctx();
        // Read after the setup, so that draws made while building the fixture are not counted.
        const std::uint64_t before = f.dice.Draws();
        engine::ScoreUnitsByUsage(ctx, 1);
        const std::uint64_t drawn = f.dice.Draws() - before;
        if (expected == 0) expected = drawn;
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace

// Shown on the screen every strength a side can play at is built and scored, each with its own
// draws; in a game played fast only the strength on the ice is. The units on the ice come out
// the same either way, their scores apart by the planned share's random fraction at most.
TEST(UnitScores, EveryStrengthIsScoredOnTheScreenAndTheOneOnTheIceWhenFast) {
    struct Case {
        const char* name;
        int boxedSide;  // whose player sits in the box, 0 nobody
        int first, last;
    };
    // The first unit of each strength's range; 1, 7 and 11 are also where the three cases below
    // start.
    constexpr int kStrengthFirstUnits[] = {1, 7, 11, 15, 17, 20, 22};
    for (const Case& c : {Case{"five against five", 0, 1, 4}, Case{"on the power play", 2, 7, 10},
                          Case{"short-handed", 1, 11, 14}})
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(c.name);
            // Both fixtures have the same seed, so they start alike and differ only in FastMode.
            pelvane::test::LinesFixture fast(seed), shown(seed);
            for (pelvane::test::LinesFixture* f : {&fast, &shown}) {
                Game& g = *f->game;
                g.modes.FastMode = f == &fast ? 1 : 0;
                if (c.boxedSide > 0) {
                    // Only the box is set, neither the skater counts nor the unit range;
                    // PickUnitForManpower has to work out the strength from it. A player of side 2
                    // in the box puts side 1 on the power play, units 7 to 10.
                    g.box.ShorthandedPenalty[c.boxedSide][16] = 1;
                    g.box.PenaltyBoxSeconds[c.boxedSide][16] = 90;
                }
                GameContext ctx = f->ctx();
                engine::PickUnitForManpower(ctx, 1);
            }
            const Game& a = *fast.game;
            const Game& b = *shown.game;
            // Scoring the further strengths costs extra draws. The random numbers of the two games
            // therefore drift apart, which is why the scores below may differ by a point while the
            // players must be equal.
            EXPECT_GT(shown.dice.Draws(), fast.dice.Draws());
            for (int u = 1; u <= 30; ++u) {
                SCOPED_TRACE(u);
                if (u >= c.first && u <= c.last) {
                    EXPECT_EQ(a.units.LineSlots[u][1], b.units.LineSlots[u][1]);
                    EXPECT_EQ(a.units.PairSlots[u][1], b.units.PairSlots[u][1]);
                    EXPECT_NEAR(a.units.LineScores[u][1], b.units.LineScores[u][1], 1);
                    EXPECT_NEAR(a.units.PairScores[u][1], b.units.PairScores[u][1], 1);
                } else {
                    // Checked for the fast game only, where a score outside the current range
                    // would mean that another strength had been worked out as well.
                    EXPECT_EQ(a.units.LineScores[u][1], 0);
                    EXPECT_EQ(a.units.PairScores[u][1], 0);
                }
            }
            EXPECT_GT(a.units.LineScores[c.first][1], 0);
            for (int first : kStrengthFirstUnits) EXPECT_GT(b.units.LineScores[first][1], 0) << first;
        }
}
