// The line change's smaller rules: what a change costs or gives the coming play, when a change
// counts as pending, the bench allowance and late-game values, the energies at which a unit
// stays on, and what a three-man formation must field.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/lines/Availability.h"
#include "engine/lines/LineChange.h"
#include "engine/lines/LineupCheck.h"
#include "engine/lines/SkaterChoice.h"
#include "tests/engine/lines/LinesFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

// A change made at the decision point moves the coming play's potential from its base: a cost in
// the own and neutral zones, a bonus for the side that did not call the continue box; then the
// limits 1..10, and at even strength a potential above 4 is cut to 4.5 (one group changed) or 4
// (both). A faceoff costs nothing and touches nothing.
TEST(LineChangeMarker, TheChangeMovesThePotential) {
    struct Case {
        const char* name;
        Word situation;
        bool forwards, defence;
        int caller;           // the side that called the continue box
        bool even;            // both sides have five skaters (else 5 against 4)
        double base, before;  // the potential's base, and the potential before the check
        double after;
        bool marked;
    };
    const Case cases[] = {
        {"a new centre in the own zone", Word::DefenseZone, true, false, 2, false, 5, 5, 4.3, true},
        {"a new defenceman in the neutral zone", Word::NeutralZone, false, true, 2, false, 5, 5, 4.4, true},
        {"both in the own zone", Word::DefenseZone, true, true, 2, false, 5, 5, 4.0, true},
        {"nothing changed", Word::DefenseZone, false, false, 2, false, 5, 3, 5, false},
        {"forwards at the continue box of the other side", Word::ContinueBox, true, false, 2, false, 3, 3,
         3.8, true},
        {"defence there", Word::ContinueBox, false, true, 2, false, 3, 3, 3.7, true},
        {"both there", Word::ContinueBox, true, true, 2, false, 3, 3, 4.2, true},
        {"both there at even strength: cut to 4", Word::ContinueBox, true, true, 2, true, 3, 3, 4.0, true},
        {"one group at even strength: cut to 4.5", Word::ContinueBox, true, false, 2, true, 5, 5, 4.5, true},
        {"its own continue box: no bonus", Word::ContinueBox, true, false, 1, false, 3, 6, 6, true},
        {"another situation: only the cap", Word::OffenseZone, false, true, 2, true, 3, 6, 4.5, true},
        {"the lower limit", Word::DefenseZone, true, true, 2, false, 1.5, 1.5, 1, true},
        {"a faceoff touches nothing", Word::FaceoffCenter1, true, true, 2, true, 3, 6, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.flow.PlaySituation = c.situation;
        g.control.ContinueBoxSide = c.caller;
        g.ice.SkatersOnIce = {0, 5, c.even ? 5 : 4};
        g.units.PotentialBase = c.base;
        g.flow.PlayPotential = c.before;
        if (c.forwards) g.ice.OnIceSlots[1][2] = 2;
        if (c.defence) g.ice.OnIceSlots[1][5] = 14;
        g.ice.OnIceSlots[1][6] = 20;  // a change of goalie alone never counts
        GameContext ctx = f.ctx();
        engine::CheckLineChangeMade(ctx);
        EXPECT_NEAR(g.flow.PlayPotential, c.after, 1e-9);
        EXPECT_EQ(g.flow.LineChangeMade, c.marked);
    }
}

// In the own zone, players just put on for the side with the puck make a pending change, but only
// where a player was replaced by another, for the side with the puck, and when both sides began the
// play at the same strength; in fast mode the flag stands as worked out and the label is left as it
// was, and a zoom keeps the flag but puts the label away.
TEST(PendingChange, OnlyAReplacedSkaterInTheOwnZoneCounts) {
    struct Case {
        const char* name;
        Word situation;
        int position, before, now;  // side 1's position: the slot at the play's start and now
        int workSide;
        int otherStart;  // side 2's skaters at the play's start
        bool fast, zoom;
        int pending;
        bool labelShown;
    };
    const Case cases[] = {
        {"a winger replaced", Word::DefenseZone, 1, 7, 1, 1, 5, false, false, 1, true},
        {"an empty place filled", Word::DefenseZone, 1, 0, 1, 1, 5, false, false, 0, false},
        {"in the neutral zone", Word::NeutralZone, 1, 7, 1, 1, 5, false, false, 0, false},
        {"the sides began at different strengths", Word::DefenseZone, 1, 7, 1, 1, 4, false, false, 0, false},
        {"worked out for the side without the puck", Word::DefenseZone, 1, 7, 1, 2, 5, false, false, 0,
         false},
        {"fast mode keeps the flag and the label", Word::DefenseZone, 1, 7, 1, 2, 4, true, false, 1, true},
        {"a zoom keeps the flag and puts the label away", Word::DefenseZone, 1, 7, 1, 1, 5, false, true, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.flow.PlaySituation = c.situation;
        g.marks.PreviousOnIce[1][c.position] = c.before;
        g.ice.OnIceSlots[1][c.position] = c.now;
        g.marks.PlayStartSkaters = {0, 5, c.otherStart};
        g.modes.FastMode = c.fast;
        if (c.zoom) g.modes.ZoomTarget = Word::EndPeriod;
        g.marks.LineChangeUnderway = {0, 0};
        g.marks.PendingLabelHidden = false;  // as an earlier change left it, shown
        GameContext ctx = f.ctx();
        engine::ShowLineChangePending(ctx, c.workSide);
        EXPECT_EQ(g.marks.LineChangeUnderway[0], c.pending);
        if (c.pending == 1) {
            EXPECT_EQ(g.marks.LineChangeUnderway[1], 1);
        }
        EXPECT_EQ(g.marks.LineChangeUnderway[0] == 1 && !g.marks.PendingLabelHidden, c.labelShown);
    }

    // A line change of the side without the puck puts the label away; the change still stands.
    // A human side whose lines are its coach's own changes nothing, nor does it touch the label.
    for (const char* control : {"C", "H"}) {
        SCOPED_TRACE(control);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.flow.PlaySituation = Word::DefenseZone;
        g.ice.OnIceSlots[1][1] = 1;
        GameContext ctx = f.ctx();
        engine::ShowLineChangePending(ctx, 1);
        ASSERT_FALSE(g.marks.PendingLabelHidden);
        g.Sides.SideControl[2] = control;
        g.tactics.AutoLinesAlways[2] = 0;
        ctx.lines.ChangeLines(ctx, 2);
        EXPECT_EQ(g.marks.LineChangeUnderway, (std::array<int, 2>{1, 1}));
        EXPECT_EQ(g.marks.PendingLabelHidden, std::string(control) == "C");
    }
}

// The values every line change works out first: the bench allowance late in close or lopsided
// games, the blow-out, the close finish and the special-teams mode of a computer side.
TEST(LineChange, TheLateGameValues) {
    struct Case {
        const char* name;
        int regulation, period, left, goals1, goals2;
        int boxed2;  // side 2 players in the box
        int bench, blowout, lateClose, lateSpecial;
    };
    const Case cases[] = {
        {"early: nothing", 3, 2, 240, 0, 0, 0, 0, 0, 0, 0},
        {"period 3, 240 s, two goals: Int(1 + 0.9)", 3, 3, 240, 2, 0, 0, 1, 0, 0, 0},
        {"290 s left: Int(0.17 + 0.9)", 3, 3, 290, 2, 0, 0, 1, 0, 0, 0},
        {"level: doubled", 3, 3, 240, 1, 1, 0, 2, 0, 0, 0},
        {"one goal, 180 s: 2 times 1.5", 3, 3, 180, 2, 1, 0, 3, 0, 0, 0},
        {"overtime adds one before the doubling", 3, 4, 240, 0, 0, 0, 4, 0, 0, 0},
        {"three goals with two minutes left: none (period 3 of 4)", 4, 3, 110, 3, 0, 0, 0, 0, 0, 0},
        {"a four-goal game at 299 s is a blow-out", 3, 3, 299, 4, 0, 0, 7, 1, 0, 0},
        {"four goals at 300 s is not", 3, 3, 300, 4, 0, 0, 0, 0, 0, 0},
        {"a close game under two minutes", 3, 3, 119, 1, 0, 0, 4, 0, 1, 0},
        {"a power play late in a close game", 3, 3, 150, 1, 0, 1, 4, 0, 0, 1},
        {"one second earlier it is not", 3, 3, 151, 1, 0, 1, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        f.league.Rules.LeagueRules.PeriodFormat = {static_cast<std::uint8_t>(c.regulation), 20};
        Game& g = *f.game;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.left;
        g.score.SideScores = {0, c.goals1, c.goals2};
        if (c.boxed2) g.box.ShorthandedPenalty[2][12] = 1, g.box.PenaltyBoxSeconds[2][12] = 90;
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        EXPECT_EQ(g.units.BenchFactor, c.bench);
        EXPECT_EQ(g.units.Blowout, c.blowout);
        EXPECT_EQ(g.units.LateCloseGame, c.lateClose);
        EXPECT_EQ(g.units.LateSpecialTeams, c.lateSpecial);
    }
}

// A unit on the ice stays while every forward is above 75 energy and the forwards average 92 or
// more, and while the pair's energies add up to more than 2 × 90.
TEST(LineChange, TheEnergiesAtWhichAUnitStaysOn) {
    struct Case {
        const char* name;
        std::array<double, 3> forwards;
        std::array<double, 2> pair;
        bool forwardsStay, pairStays;
    };
    const Case cases[] = {
        {"all fresh", {100, 100, 100}, {100, 100}, true, true},
        {"a forward at 76 with an average of 92", {76, 100, 100}, {100, 100}, true, true},
        {"a forward at 75 with an average of 98", {75, 110, 110}, {100, 100}, false, true},
        {"forwards averaging 91", {91, 91, 91}, {100, 100}, false, true},
        {"forwards averaging 92", {92, 92, 92}, {100, 100}, true, true},
        {"a pair of 91 and 90", {100, 100, 100}, {91, 90}, true, true},
        {"a pair of 90 and 90", {100, 100, 100}, {90, 90}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        for (int pos = 1; pos <= 3; ++pos)
            g.energy.PlayerEnergy[1][g.ice.OnIceSlots[1][pos]] =
                c.forwards[static_cast<std::size_t>(pos - 1)];
        for (int pos = 4; pos <= 5; ++pos)
            g.energy.PlayerEnergy[1][g.ice.OnIceSlots[1][pos]] = c.pair[static_cast<std::size_t>(pos - 4)];
        const auto before = g.ice.OnIceSlots[1];
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        const auto& after = g.ice.OnIceSlots[1];
        EXPECT_EQ(after[1] == before[1] && after[2] == before[2] && after[3] == before[3], c.forwardsStay);
        EXPECT_EQ(after[4] == before[4] && after[5] == before[5], c.pairStays);
    }
}

// What else decides whether the pair stays: a shadowing defenceman counts 20 less while his
// target sits dressed on the bench and 20 more while the target is on the ice; a defenceman never
// used on the penalty kill comes off when his side is short, not when it has the power play. An
// extra attacker stays on until his energy falls below his pull level + 3.
TEST(LineChange, ShadowsPenaltyKillWishesAndTheExtraAttacker) {
    struct Case {
        const char* name;
        std::function<void(Game&)> set;
        int position, slot;  // side 1's place looked at and who stood there before
        bool stays;
    };
    auto shadow = [](Game& g, bool targetOnIce) {
        g.energy.PlayerEnergy[1][17] = g.energy.PlayerEnergy[1][18] = 95;  // 190: just enough
        g.marks.ShadowPlayers[1][1] = 17;
        g.marks.ShadowTargets[1][1] = 7;
        if (!targetOnIce) g.ice.OnIceSlots[2][1] = 1;
    };
    const Case cases[] = {
        {"a shadow whose target is on the ice stays", [&](Game& g) { shadow(g, true); }, 4, 17, true},
        {"a shadow whose target sits on the bench comes off", [&](Game& g) { shadow(g, false); }, 4, 17,
         false},
        // The 20 decide at the mark of 2 x 90: 100 + 100 - 20 is not above it, 85 + 85 + 20 is.
        {"a rested shadow whose target sits on the bench comes off",
         [&](Game& g) {
             shadow(g, false);
             g.energy.PlayerEnergy[1][17] = g.energy.PlayerEnergy[1][18] = 100;
         },
         4, 17, false},
        {"a tired shadow whose target is on the ice stays",
         [&](Game& g) {
             shadow(g, true);
             g.energy.PlayerEnergy[1][17] = g.energy.PlayerEnergy[1][18] = 85;
         },
         4, 17, true},
        // On the power play no unit score looks at the shadow: only the 20 keep him on.
        {"on the power play a shadow whose target is on the ice stays",
         [&](Game& g) {
             shadow(g, true);
             g.box.ShorthandedPenalty[2][12] = 1, g.box.PenaltyBoxSeconds[2][12] = 90;
         },
         4, 17, true},
        {"never on the penalty kill, short-handed: off",
         [](Game& g) {
             g.Sides.SidePlayers[1][17].NeverUseOnPenaltyKill = 1;
             g.box.ShorthandedPenalty[1][12] = 1, g.box.PenaltyBoxSeconds[1][12] = 90;
         },
         4, 17, false},
        {"never on the penalty kill, on the power play: on",
         [](Game& g) {
             g.Sides.SidePlayers[1][17].NeverUseOnPenaltyKill = 1;
             g.box.ShorthandedPenalty[2][12] = 1, g.box.PenaltyBoxSeconds[2][12] = 90;
         },
         4, 17, true},
        {"an extra attacker five above his pull level stays",
         [](Game& g) {
             g.ice.ExtraAttacker[1] = 1;
             g.ice.OnIceSlots[1][6] = 10;
             g.Sides.SidePlayers[1][10].PullWhenFatigueBelow = 50;
             g.energy.PlayerEnergy[1][10] = 55;
             for (int slot = 1; slot <= 12; ++slot)
                 if (slot != 10) g.Sides.SidePlayers[1][slot].ExtraAttackerOrder = 5;
         },
         6, 10, true},
        {"two above it he is replaced",
         [](Game& g) {
             g.ice.ExtraAttacker[1] = 1;
             g.ice.OnIceSlots[1][6] = 10;
             g.Sides.SidePlayers[1][10].PullWhenFatigueBelow = 50;
             g.energy.PlayerEnergy[1][10] = 52;
             for (int slot = 1; slot <= 12; ++slot)
                 if (slot != 10) g.Sides.SidePlayers[1][slot].ExtraAttackerOrder = 5;
         },
         6, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        c.set(g);
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        EXPECT_EQ(g.ice.OnIceSlots[1][c.position] == c.slot, c.stays);
    }
}

// Three against three: formation 1 (two forwards, a defenceman) needs no right defenceman,
// formation 2 (a forward, two defencemen) needs one.
TEST(LineupCheck, ThreeOnThreeFollowsTheFormation) {
    constexpr std::uint8_t kChosen = 255;  // an option button's stored value when chosen
    struct Case {
        int formation;
        std::array<int, 7> on;
        engine::LineupProblem problem;
    };
    const Case cases[] = {
        {1, {0, 7, 0, 9, 17, 0, 19}, engine::LineupProblem::None},
        {2, {0, 7, 0, 0, 17, 0, 19}, engine::LineupProblem::RightDefenseman},
        {2, {0, 7, 0, 0, 17, 18, 19}, engine::LineupProblem::None},
        {1, {0, 7, 0, 0, 17, 0, 19}, engine::LineupProblem::RightWing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formation);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.clock.CurrentPeriod = 4;
        f.league.Rules.LeagueRules.OvertimeThreeOnThree = kChosen;
        f.league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation);
        g.ice.SkatersOnIce = {0, 3, 3};
        for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][pos] = c.on[static_cast<std::size_t>(pos)];
        GameContext ctx = f.ctx();
        EXPECT_EQ(engine::FindLineupProblem(ctx, 1), c.problem);
    }
}

// Two candidates for one empty place, slot 1 and slot 2, decided by a single rule of the skater
// choice's score (the other terms are alike and the dice add at most 13 to either).
TEST(SkaterChoice, OneRuleDecidesBetweenTwoCandidates) {
    struct Case {
        const char* name;
        int position;
        std::function<void(Game&, core::PlayerRecord&, core::PlayerRecord&)> set;
        int winner;
    };
    auto leftWing = [](core::PlayerRecord& p, int rank) {
        p.PlaysLeftWing = 1;
        p.LeftWingDepth = static_cast<std::uint8_t>(rank);
    };
    auto defence = [](core::PlayerRecord& p, int rank) {
        p.PlaysDefense = 1;
        p.DefenceDepth = static_cast<std::uint8_t>(rank);
    };
    const Case cases[] = {
        {"a player rested only to 99 keeps 0.85 of his score", 1,
         [&](Game& g, auto& a, auto& b) {
             leftWing(a, 10);
             g.Sides.RestedEnergy[1][1] = 99;
             g.energy.PlayerEnergy[1][1] = 99;
             leftWing(b, 8);
         },
         2},
        {"a left winger who prefers the right keeps a tenth", 1,
         [&](Game&, auto& a, auto& b) {
             leftWing(a, 10);
             a.PreferredSide = 2;
             leftWing(b, 2);
         },
         2},
        {"one position only weighs 1.2", 1,
         [&](Game&, auto& a, auto& b) {
             leftWing(a, 5);
             leftWing(b, 5);
             b.PlaysCenter = 1;
         },
         1},
        {"playing the place is worth 10000", 1,
         [&](Game&, auto& a, auto& b) {
             leftWing(a, 1);
             b.PlaysCenter = 1;
             b.LeftWingDepth = 10;  // charted on the left wing without playing it
         },
         1},
        {"two positions weigh 0.85 of the place, three 0.7", 1,
         [&](Game&, auto& a, auto& b) {
             leftWing(a, 5);
             a.PlaysCenter = 1;
             leftWing(b, 5);
             b.PlaysCenter = b.PlaysRightWing = 1;
         },
         1},
        {"short-handed, the left wing weighs the penalty-kill centre rank at 1500", 1,
         [&](Game& g, auto& a, auto& b) {
             g.ice.SkatersOnIce[1] = 4;
             leftWing(a, 0);
             a.PenaltyKillDepth[1] = 4;  // 6000
             leftWing(b, 0);
             b.PenaltyKillDepth[1] = 3;  // 4500, and 1200 for his penalty-kill grade
             b.PenaltyKillLevel = 12;
         },
         1},
        {"a fully rested defenceman counts five times", 4,
         [&](Game& g, auto& a, auto& b) {
             defence(a, 5);
             defence(b, 10);
             g.energy.PlayerEnergy[1][2] = 99;
         },
         1},
        {"a fully rested skater counts five times over a tired one's rating", 4,
         [&](Game& g, auto& a, auto& b) {
             a.PlaysLeftWing = b.PlaysLeftWing = 1;
             b.DefenseRating = 220;  // 220 against 5 x 50
             g.energy.PlayerEnergy[1][2] = 99;
         },
         1},
        {"a skater 20 below his pull level is halved a third time", 4,
         [&](Game& g, auto& a, auto& b) {
             a.PlaysLeftWing = b.PlaysLeftWing = 1;
             a.DefenceDepth = 8;  // 8050 / 8 against 1050
             b.DefenceDepth = 1;
             a.PullWhenFatigueBelow = 95;
             g.energy.PlayerEnergy[1][1] = 73;
             g.energy.PlayerEnergy[1][2] = 99;
         },
         2},
        {"the late-lead allowance is 20 points of energy", 4,
         [&](Game& g, auto& a, auto& b) {
             defence(a, 10);  // halved once: 20150 / 2
             defence(b, 0);   // 15 below his pull level, not halved with the allowance: 10150
             b.HeavyMinutesDefense = 1;
             a.PullWhenFatigueBelow = b.PullWhenFatigueBelow = 85;
             g.energy.PlayerEnergy[1][1] = 85;
             g.energy.PlayerEnergy[1][2] = 75;
             g.clock.CurrentPeriod = 3;
             g.clock.PeriodSecondsLeft = 200;
             g.score.SideScores = {0, 1, 0};
         },
         2},
        {"a heavy-minutes defenceman plays on tired with a late lead", 4,
         [&](Game& g, auto& a, auto& b) {
             defence(a, 8);
             defence(b, 5);
             b.HeavyMinutesDefense = 1;
             for (auto* p : {&a, &b}) p->PullWhenFatigueBelow = 50;
             g.energy.PlayerEnergy[1][1] = g.energy.PlayerEnergy[1][2] = 50;
             g.clock.CurrentPeriod = 3;
             g.clock.PeriodSecondsLeft = 200;
             g.score.SideScores = {0, 1, 0};
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        for (int slot = 1; slot <= 2; ++slot) {
            core::PlayerRecord& p = g.Sides.SidePlayers[1][slot];
            p = core::PlayerRecord{};
            p.TeamNumber = 1;
            p.OffenseRating = p.DefenseRating = 50;
            g.Sides.RestedEnergy[1][slot] = 100;
            g.energy.PlayerEnergy[1][slot] = 100;
            g.Sides.IceMinutesPerGame[1][1][slot] = g.Sides.IceMinutesPerGame[2][1][slot] = 15;
        }
        c.set(g, g.Sides.SidePlayers[1][1], g.Sides.SidePlayers[1][2]);
        g.ice.OnIceSlots[1][c.position] = 0;
        GameContext ctx = f.ctx();
        engine::MarkAvailablePlayers(ctx, 1);
        for (int slot = 3; slot <= core::kSideSlots; ++slot) g.ice.AvailableNow[slot] = 0;
        EXPECT_EQ(engine::ChooseSkater(ctx, 1, c.position), c.winner);
    }
}

// The enforcer's fight-rate die is rolled for every candidate scored, whatever his sportsmanship:
// two skaters short of their rested energy (so neither gets the bonus) leave the dice at the same
// place whether they are good sports or not.
TEST(SkaterChoice, TheEnforcersDieIsRolledWhateverTheSportsmanship) {
    for (int seed = 1; seed <= 20; ++seed) {
        std::array<core::Dice, 2> after{};
        std::array<int, 2> chosen{};
        for (int n = 0; n < 2; ++n) {
            pelvane::test::LinesFixture f(static_cast<std::uint64_t>(seed));
            Game& g = *f.game;
            for (int slot = 1; slot <= 2; ++slot) {
                core::PlayerRecord& p = g.Sides.SidePlayers[1][slot];
                p = core::PlayerRecord{};
                p.TeamNumber = 1;
                p.OffenseRating = p.DefenseRating = 50;
                p.PlaysLeftWing = 1;
                p.SportsmanshipRating = static_cast<std::uint8_t>(n == 0 ? 0 : 5);
                g.Sides.FightTendency[1][1][static_cast<std::size_t>(slot)] = 40;
                g.Sides.RestedEnergy[1][slot] = 100;
                g.energy.PlayerEnergy[1][slot] = 99;
                g.Sides.IceMinutesPerGame[1][1][slot] = g.Sides.IceMinutesPerGame[2][1][slot] = 15;
            }
            g.ice.OnIceSlots[1][1] = 0;
            GameContext ctx = f.ctx();
            engine::MarkAvailablePlayers(ctx, 1);
            for (int slot = 3; slot <= core::kSideSlots; ++slot) g.ice.AvailableNow[slot] = 0;
            const core::Dice before = ctx.dice;
            chosen[static_cast<std::size_t>(n)] = engine::ChooseSkater(ctx, 1, 1);
            after[static_cast<std::size_t>(n)] = ctx.dice;
            ASSERT_NE(pelvane::test::DrawsBetween(before, ctx.dice, 1000), 0) << "seed " << seed;
        }
        EXPECT_EQ(chosen[0], chosen[1]) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(after[0], after[1])) << "seed " << seed;
    }
}

// A heavy-minutes player of a computer side is rested when the game is decided late: up or down
// by 4 with 140 seconds left a skater of 21 real minutes a game always, one of 16 never; with
// 60 seconds left and 3 goals apart one of 15 minutes always. A reserve counts as rested from 80
// energy on.
TEST(Availability, HeavyMinutesRestLateInADecidedGame) {
    struct Case {
        const char* name;
        int left, margin;
        double minutes;
        bool keptOff;
    };
    const Case cases[] = {
        {"21 minutes, 4 goals, 140 s", 140, 4, 21, true},
        {"16 minutes, 4 goals, 140 s", 140, 4, 16, false},
        {"15 minutes, 3 goals, 60 s", 60, 3, 15, true},
        {"10.9 minutes, 3 goals, 60 s", 60, 3, 10.9, false},
        // Under 90 seconds and 4 goals apart the second test rests 18 minutes or more always.
        {"18.2 minutes, 4 goals, 80 s", 80, 4, 18.2, true},
        {"13.9 minutes, 4 goals, 80 s", 80, 4, 13.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.clock.CurrentPeriod = 3;
        g.clock.PeriodSecondsLeft = c.left;
        g.score.SideScores = {0, c.margin, 0};
        // Five rested forwards and three rested defencemen, the last of each at exactly 80.
        for (int slot = 1; slot <= 18; ++slot)
            g.energy.PlayerEnergy[1][slot] = slot <= 5 || (slot >= 13 && slot <= 15) ? 100 : 75;
        g.energy.PlayerEnergy[1][5] = g.energy.PlayerEnergy[1][15] = 80;
        auto& real = g.Sides.SidePlayers[1][7].Stats[0];
        real.GamesPlayed = 10;
        real.IceSeconds = static_cast<std::int32_t>(c.minutes * 60 * 10.1);
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            f.dice.Seed(seed);
            GameContext ctx = f.ctx();
            engine::MarkAvailablePlayers(ctx, 1);
            ASSERT_EQ(g.ice.KeepOffFlags[7], c.keptOff ? 1 : 0) << seed;
        }
    }
}

// The rest tests of a computer side late in the third are all made, each with its fraction,
// whatever the margin and the clock give and whether an earlier one has already kept the player
// off: a level game draws as a decided one, and a heavy skater kept off by the first test as a
// light one who is never rested.
TEST(Availability, TheLateRestTestsDrawWhateverTheScoreTheClockAndEachOtherGive) {
    const struct {
        const char* what;
        int margin[2], left;
        double minutes[2];  // of the skater at slot 7
    } cases[] = {
        {"level or four goals apart, 140 s left", {0, 4}, 140, {0, 0}},
        {"level or three goals apart, nine minutes left", {0, 3}, 540, {0, 0}},
        {"a heavy or a light skater, four goals apart, 60 s left", {4, 4}, 60, {30, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pelvane::test::LinesFixture f[2];
        for (int k = 0; k < 2; ++k) {
            Game& g = *f[k].game;
            g.clock.CurrentPeriod = 3;
            g.clock.PeriodSecondsLeft = c.left;
            g.score.SideScores = {0, c.margin[k], 0};
            for (int slot = 1; slot <= 18; ++slot) {
                g.energy.PlayerEnergy[1][slot] = 100;
                g.Sides.SidePlayers[1][slot].Stats[0].IceSeconds = 0;
            }
            auto& real = g.Sides.SidePlayers[1][7].Stats[0];
            real.GamesPlayed = 10;
            real.IceSeconds = static_cast<std::int32_t>(c.minutes[k] * 60 * 10.1);
        }
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            for (auto& fx : f) {
                fx.dice.Seed(seed);
                GameContext ctx = fx.ctx();
                engine::MarkAvailablePlayers(ctx, 1);
            }
            ASSERT_TRUE(pelvane::test::SameDicePlace(f[0].dice, f[1].dice)) << "seed " << seed;
            EXPECT_EQ(f[0].game->ice.KeepOffFlags[7], c.minutes[0] > 20 ? 1 : 0) << seed;
            EXPECT_EQ(f[1].game->ice.KeepOffFlags[7], 0) << seed;
        }
    }
}

}  // namespace
