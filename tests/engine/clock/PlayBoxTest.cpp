#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/clock/PlayBox.h"
#include "engine/lines/LineChange.h"
#include "engine/lines/LineService.h"
#include "tests/engine/lines/LinesFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::PlayBoxOutcome;
using engine::Word;

TEST(PlayBox, WhoDecides) {
    struct Case {
        const char* name;
        std::function<void(Game&, pelvane::test::LinesFixture&)> set;
        PlayBoxOutcome expected;
    };
    auto human = [](Game& g, auto& f) {
        g.Sides.SideControl[1] = "H";
        f.league.Rules.LeagueRules.NoComputerPlayCalls = 1;  // no routine call made for him
    };
    const Case cases[] = {
        {"two computer sides", [](Game&, auto&) {}, PlayBoxOutcome::Computer},
        {"a human side with the puck", human, PlayBoxOutcome::Human},
        {"a human side always decides a faceoff",
         [&](Game& g, auto& f) {
             human(g, f);
             f.league.Rules.LeagueRules.NoComputerPlayCalls = 0;
             g.flow.PlaySituation = Word::FaceoffCenter1;
         },
         PlayBoxOutcome::Human},
        {"the other side is human: the computer decides",
         [](Game& g, auto&) { g.Sides.SideControl[2] = "H"; }, PlayBoxOutcome::Computer},
        {"running to a stop point the computer decides for him",
         [&](Game& g, auto& f) {
             human(g, f);
             g.modes.ZoomTarget = Word::Zoom3At5;
         },
         PlayBoxOutcome::Computer},
        {"a human side in the offensive zone of a level game decides",
         [&](Game& g, auto& f) {
             human(g, f);
             f.league.Rules.LeagueRules.NoComputerPlayCalls = 0;
             g.flow.PlaySituation = Word::OffenseZone;
         },
         PlayBoxOutcome::Human},
        {"a set play off a draw he won is played out for him",
         [&](Game& g, auto& f) {
             human(g, f);
             f.league.Rules.LeagueRules.NoComputerPlayCalls = 0;
             g.flow.PlaySituation = Word::OffenseZone;
             g.marks.FaceoffDrawShot = true;
         },
         PlayBoxOutcome::Computer},
        {"at the stop point", [](Game& g, auto&) { g.modes.ZoomReached = true; }, PlayBoxOutcome::Stopped},
        {"the game is over", [](Game& g, auto&) { g.flow.GameOver = true; }, PlayBoxOutcome::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        c.set(g, f);
        GameContext ctx = f.ctx();
        EXPECT_EQ(engine::PreparePlayBox(ctx), c.expected);
    }
}

// The decision loop asks once per decision; a game that stands still is reported, never
// restarted, and a long game is never cut off by a pass count.
TEST(PlayBox, StallsOnlyWithoutProgressAndRunsTheUpkeepOncePerDecision) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    GameContext ctx = f.ctx();
    ctx.clock.SetPlayBox(ctx);  // what the driver runs after a shown play
    EXPECT_EQ(engine::PreparePlayBox(ctx), PlayBoxOutcome::Computer);
    EXPECT_EQ(g.units.PlayBoxPasses, 1);

    for (int pass = 1; pass <= 1500; ++pass) {  // the clock moves: far past any pass limit
        g.clock.PeriodSecondsLeft = 1200 - (pass % 1000);
        ASSERT_EQ(engine::PreparePlayBox(ctx), PlayBoxOutcome::Computer) << pass;
    }
    EXPECT_EQ(g.units.PlayBoxPasses, 1501);

    const int period = g.clock.CurrentPeriod, left = g.clock.PeriodSecondsLeft;
    int computer = 0;
    PlayBoxOutcome last = PlayBoxOutcome::Computer;
    while ((last = engine::PreparePlayBox(ctx)) == PlayBoxOutcome::Computer && computer < 1000) ++computer;
    EXPECT_EQ(last, PlayBoxOutcome::Stalled);
    EXPECT_EQ(computer, engine::kStalledDecisions - 1);
    EXPECT_FALSE(g.units.StallMessage.empty());
    EXPECT_EQ(engine::PreparePlayBox(ctx), PlayBoxOutcome::Stalled);
    EXPECT_EQ(g.clock.CurrentPeriod, period);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, left);
    EXPECT_FALSE(g.flow.GameOver);
}

TEST(PlayBox, BenchAndGoalieUpkeep) {
    struct Case {
        const char* name;
        std::function<void(Game&, pelvane::test::LinesFixture&)> set;
        int extraAttacker;  // side 1 afterwards
        int net;            // side 1's position 6 afterwards; -1 any skater
    };
    auto late = [](Game& g, auto& f, int seconds, int score1, int score2) {
        g.clock.CurrentPeriod = 3;
        g.clock.PeriodSecondsLeft = seconds;
        g.score.SideScores = {0, score1, score2};
        f.league.Plans[1].PullTrailingByOne = 90;
        f.league.Plans[1].PullTrailingByTwo = 60;
        for (int slot = 1; slot <= 12; ++slot) g.Sides.SidePlayers[1][slot].ExtraAttackerOrder = 5;
    };
    auto pulled = [](Game& g) {
        g.ice.ExtraAttacker[1] = 1;
        g.units.PulledGoalie[1] = 19;
        g.ice.OnIceSlots[1][6] = 4;
    };
    const Case cases[] = {
        {"trailing by one late: the goalie comes off", [&](Game& g, auto& f) { late(g, f, 80, 1, 2); }, 1,
         -1},
        {"not yet with more time left than the plan says", [&](Game& g, auto& f) { late(g, f, 100, 1, 2); },
         0, 19},
        {"waiting for possession: not while the other side has the puck",
         [&](Game& g, auto& f) {
             late(g, f, 80, 1, 2);
             f.league.Plans[1].raw.resize(32000);
             f.league.Plans[1].raw[24] = 1;  // "Wait for possession" when trailing by one
             g.flow.PuckSide = 2;
             g.flow.DefendingSide = 1;
         },
         0, 19},
        {"trailing by three: he stays in", [&](Game& g, auto& f) { late(g, f, 50, 0, 3); }, 0, 19},
        {"a tie brings him back",
         [&](Game& g, auto& f) {
             late(g, f, 50, 2, 2);
             pulled(g);
         },
         0, 19},
        {"the opponent scoring again brings him back",
         [&](Game& g, auto& f) {
             late(g, f, 50, 0, 3);
             pulled(g);
         },
         0, 19},
        {"the other side rushing: a pulled goalie stays off even in a tied game",
         [&](Game& g, auto& f) {
             late(g, f, 50, 2, 2);
             pulled(g);
             g.flow.PlaySituation = Word::Rush;
             g.flow.PuckSide = 2;
             g.flow.DefendingSide = 1;
         },
         1, -1},
        {"the other side rushing: no pull",
         [&](Game& g, auto& f) {
             late(g, f, 80, 1, 2);
             g.flow.PlaySituation = Word::Rush;
             g.flow.PuckSide = 2;
             g.flow.DefendingSide = 1;
         },
         0, 19},
        {"a period's first faceoff puts a human side's goalie back",
         [&](Game& g, auto&) {
             g.Sides.SideControl = {"", "H", "C"};
             g.clock.CurrentPeriod = 2;
             g.clock.PeriodSecondsLeft = 1200;
             pulled(g);
         },
         0, 19},
        {"a faceoff in the own zone brings him back",
         [&](Game& g, auto& f) {
             late(g, f, 50, 1, 2);
             pulled(g);
             g.flow.PlaySituation = Word::FaceoffDefense11;
         },
         0, 19},
        {"with three minutes left a computer side keeps no extra attacker",
         [&](Game& g, auto& f) {
             late(g, f, 200, 1, 2);
             pulled(g);
         },
         0, 19},
        {"a goalie who took a penalty stays in net",
         [](Game& g, auto&) {
             g.box.ShorthandedPenalty[1][19] = 1;
             g.box.PenaltyBoxSeconds[1][19] = 120;
         },
         0, 19},
        {"an undressed goalie is replaced through a line change",
         [](Game& g, auto&) {
             g.ice.OnIceSlots[1][6] = 0;
             g.Sides.AvailableFlags[1][19] = 1;
         },
         0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        c.set(g, f);
        GameContext ctx = f.ctx();
        ctx.clock.SetPlayBox(ctx);
        EXPECT_EQ(g.ice.ExtraAttacker[1], c.extraAttacker);
        const int net = g.ice.OnIceSlots[1][6];
        if (c.net > 0) {
            EXPECT_EQ(net, c.net);
        } else {
            ASSERT_GT(net, 0);
            EXPECT_NE(g.Sides.SidePlayers[1][net].PlaysGoal, 1);
            EXPECT_EQ(g.units.PulledGoalie[1], 19);
        }
    }

    // A skater in the box never stays on the ice.
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    g.box.ShorthandedPenalty[1][8] = 1;
    g.box.PenaltyBoxSeconds[1][8] = 120;
    GameContext ctx = f.ctx();
    ctx.clock.SetPlayBox(ctx);
    for (int pos = 1; pos <= 6; ++pos) EXPECT_NE(g.ice.OnIceSlots[1][pos], 8);
}

// At the end of an overtime period nobody keeps an extra attacker, the one on the ice included,
// and the goalie is back in net.
TEST(PlayBox, AnOvertimePeriodsEndTakesTheExtraAttackersOff) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    g.Sides.SideControl = {"", "H", "H"};
    g.clock.CurrentPeriod = 4;
    g.clock.PeriodSecondsLeft = 0;
    g.ice.ExtraAttacker[1] = 1;
    g.ice.ExtraAttackerOnIce[1] = 1;
    g.ice.OnIceSlots[1][6] = 4;
    GameContext ctx = f.ctx();
    ctx.clock.SetPlayBox(ctx);
    EXPECT_EQ(g.ice.ExtraAttacker[1], 0);
    EXPECT_EQ(g.ice.ExtraAttackerOnIce[1], 0);
    EXPECT_EQ(g.ice.OnIceSlots[1][6], 19);
}

// The game plan's shadows against this opponent are loaded at the first decision point of the
// game, and only then: a pairing set on the game screen afterwards stays.
TEST(PlayBox, TheGamePlansShadowsAreLoadedOnce) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    core::GamePlanRecord& plan = f.league.Plans[1];
    plan.ShadowOpponents = {0, 2, 5, 0, 0};  // strategy 2 is against team 2
    plan.ShadowOffence[1] = 3;               // shadow 1, strategy 2
    plan.ShadowDefence[1] = 14;
    plan.ShadowOffence[6] = 7;  // shadow 2, strategy 2: no defender, not loaded
    plan.ShadowOffence[2] = 9;  // strategy 3, another opponent
    plan.ShadowDefence[2] = 15;
    GameContext ctx = f.ctx();
    ctx.clock.SetPlayBox(ctx);
    EXPECT_EQ(g.marks.ShadowTargets[1][1], 3);
    EXPECT_EQ(g.marks.ShadowPlayers[1][1], 14);
    EXPECT_EQ(g.marks.ShadowTargets[2][1], 0);
    EXPECT_EQ(g.marks.ShadowTargets[1][2], 0);
    g.marks.ShadowTargets[1][1] = 5;
    ctx.clock.SetPlayBox(ctx);
    EXPECT_EQ(g.marks.ShadowTargets[1][1], 5);
}

// A goal logged before its play's clock was known takes the clock of the entry after it; a shot
// logged so keeps its dashes, and the first entry has no entry before it to mend.
TEST(PlayBox, ALoggedGoalTakesTheClockOfTheEntryAfterIt) {
    const struct {
        engine::PlayLogKind kind;
        int index;
        const char* clock;  // of entry 1 afterwards
    } cases[] = {{engine::PlayLogKind::Goal, 2, "12:34"},
                 {engine::PlayLogKind::DeflectedGoal, 2, "12:34"},
                 {engine::PlayLogKind::Shot, 2, "-----"},
                 {engine::PlayLogKind::Goal, 1, "-----"}};
    for (const auto& c : cases) {
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.log.PlayLog[1].SetKind(c.kind);
        g.log.PlayLog[1].Clock = "-----";
        g.log.PlayLog[2].Clock = "12:34";
        g.log.PlayLogIndex = c.index;
        GameContext ctx = f.ctx();
        ctx.clock.SetPlayBox(ctx);
        EXPECT_EQ(g.log.PlayLog[1].Clock.view(), c.clock) << static_cast<int>(c.kind) << " " << c.index;
    }
}

// A side that iced the puck may not change, unless the league allows changes on icing or the
// play called a penalty.
TEST(PlayBox, TheIcingLockHoldsUnlessTheRulesOrAPenaltyLiftIt) {
    const struct {
        int rule;
        Word previous;
        int locked;
    } cases[] = {{0, Word::Clear, 1}, {1, Word::Clear, 0}, {0, Word::Penalty, 0}};
    for (const auto& c : cases) {
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.Sides.SideControl = {"", "H", "H"};
        f.league.Rules.LeagueRules.LineChangesOnIcing = static_cast<std::uint8_t>(c.rule);
        g.flow.PreviousResult = c.previous;
        g.incident.IcingLineLock = {0, 1, 0};
        GameContext ctx = f.ctx();
        ctx.clock.SetPlayBox(ctx);
        EXPECT_EQ(g.incident.IcingLineLock[1], c.locked) << c.rule << " " << engine::Text(c.previous);
    }
}

// A human side in its own zone with fresh players, a middling potential and a level game early
// has a routine call made for him when a die of 100 shows more than 25, but never on two
// decisions in a row: over 3000 decisions about 0.75 / 1.75 of them (within 0.04, four standard
// errors). One skater below 85 energy keeps every decision his.
TEST(PlayBox, AHumanSidesRoutineCallIsMadeForHimNowAndThenButNeverTwiceInARow) {
    for (double energy : {100.0, 84.0}) {
        SCOPED_TRACE(energy);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.Sides.SideControl[1] = "H";
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayPotential = 5;
        g.energy.PlayerEnergy[1][8] = energy;  // the centre on the ice
        GameContext ctx = f.ctx();
        const int decisions = 3000;
        int computer = 0, inARow = 0;
        bool last = false;
        for (int i = 0; i < decisions; ++i) {
            g.clock.PeriodSecondsLeft = 1100 - i % 1000;
            const bool now = engine::PreparePlayBox(ctx) == PlayBoxOutcome::Computer;
            computer += now;
            inARow += now && last;
            last = now;
        }
        EXPECT_EQ(inARow, 0);
        const double expected = energy >= 85 ? 0.75 / 1.75 : 0.0;
        EXPECT_NEAR(static_cast<double>(computer) / decisions, expected, 0.04);
    }
}

// The decision point asked again after the preferences window closed leaves a human side his
// decision, where the computer would otherwise make the routine call on about 3 decisions in 7;
// the mark answers that one decision only. A computer side still decides.
TEST(PlayBox, ADecisionAskedAgainAfterTheSetUpStaysTheUsers) {
    for (const char* coach : {"H", "C"}) {
        SCOPED_TRACE(coach);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.Sides.SideControl[1] = coach;
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayPotential = 5;
        GameContext ctx = f.ctx();
        int computer = 0;
        for (int i = 0; i < 300; ++i) {
            g.clock.PeriodSecondsLeft = 1100 - i;
            g.control.ReturningFromSetup = true;
            computer += engine::PreparePlayBox(ctx) == PlayBoxOutcome::Computer;
            EXPECT_FALSE(g.control.ReturningFromSetup);
        }
        EXPECT_EQ(computer, coach[0] == 'C' ? 300 : 0);
    }
}

// At the continue box the side that did not send the play there decides, from the potential the
// play left.
// Two human sides with fresh players in the neutral zone keep their units; a player injured on
// the play sends both benches out for a change, as a faceoff does.
TEST(PlayBox, AnInjuryOnThePlayCallsALineChangeForBothSides) {
    struct CountingLines : engine::LineService {
        std::vector<int> sides;
        void ChangeLines(GameContext& ctx, int side) override {
            sides.push_back(side);
            // Line 1's left wing comes on, so the other side's bench follows.
            ctx.game.ice.OnIceSlots[side][1] = 1;
        }
    };
    for (const bool injured : {false, true}) {
        SCOPED_TRACE(injured);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        g.Sides.SideControl = {"", "H", "H"};
        g.resolution.InjuryOnPlay = injured;
        g.fightIncident.PlayEventFlags[1] = 0;  // a hit marked him; the stoppage has not taken him off yet
        CountingLines lines;
        f.services.lines = &lines;
        GameContext ctx = f.ctx();
        ctx.clock.SetPlayBox(ctx);
        const std::vector<int> changed = injured ? std::vector<int>{1, 2} : std::vector<int>{};
        EXPECT_EQ(lines.sides, changed);
        // The decision set up after the change asks its side to confirm it.
        EXPECT_EQ(g.flow.LineChangeMade, injured);
        EXPECT_EQ(g.control.PromptLineChange, injured);
    }
}

// In the neutral zone a computer side (or a human side whose lines change by themselves) sends
// out a change for a player at 60 energy or within 7 of his pull level, a forward 60 or a
// defenceman 70 into his shift (15 more for each of 1969, 1964 and 1959 or earlier), or a close
// game's last three minutes; a blowout's last half minute calls none. With the strengths uneven
// the call is dropped one time in two, and always while the side with the puck is the short one,
// unless the play before was a clear. The share of 200 seeds that change the side with the puck.
TEST(PlayBox, TiredOrLongShiftPlayersCallALineChange) {
    // Each change sends out the next left wing of the roster.
    struct CountingLines : engine::LineService {
        std::vector<int> sides;
        void ChangeLines(GameContext& ctx, int side) override {
            sides.push_back(side);
            ++ctx.game.ice.OnIceSlots[static_cast<std::size_t>(side)][1];
        }
    };
    using Set = std::function<void(Game&)>;
    auto tired = [](Game& g) { g.energy.PlayerEnergy[1][7] = 50; };
    auto late = [](Game& g, int seconds, int goals1, int goals2) {
        g.clock.CurrentPeriod = 3;
        g.clock.PeriodSecondsLeft = seconds;
        g.score.SideScores = {0, goals1, goals2};
    };
    const struct {
        const char* name;
        Set set;
        double share;
    } cases[] = {
        {"fresh players stay", [](Game&) {}, 0},
        {"a defenceman 70 into his shift", [](Game& g) { g.energy.ShiftFatigue[1][17] = 70; }, 1},
        {"a defenceman 69 into it", [](Game& g) { g.energy.ShiftFatigue[1][17] = 69; }, 0},
        {"a 1962 defenceman at 99",
         [](Game& g) {
             g.Sides.SidePlayers[1][17].BaseYear = 1962;
             g.energy.ShiftFatigue[1][17] = 99;
         },
         0},
        {"a 1962 defenceman at 100",
         [](Game& g) {
             g.Sides.SidePlayers[1][17].BaseYear = 1962;
             g.energy.ShiftFatigue[1][17] = 100;
         },
         1},
        {"a 1955 defenceman at 114",
         [](Game& g) {
             g.Sides.SidePlayers[1][17].BaseYear = 1955;
             g.energy.ShiftFatigue[1][17] = 114;
         },
         0},
        {"a forward 60 into his shift", [](Game& g) { g.energy.ShiftFatigue[1][7] = 60; }, 1},
        {"a forward 59 into it", [](Game& g) { g.energy.ShiftFatigue[1][7] = 59; }, 0},
        {"a goalie's long shift", [](Game& g) { g.energy.ShiftFatigue[1][19] = 200; }, 0},
        {"a forward at 60 energy", [](Game& g) { g.energy.PlayerEnergy[1][7] = 60; }, 1},
        {"a forward at 61", [](Game& g) { g.energy.PlayerEnergy[1][7] = 61; }, 0},
        {"a forward at 61 within 7 of his pull level",
         [](Game& g) {
             g.energy.PlayerEnergy[1][7] = 61;
             g.Sides.SidePlayers[1][7].PullWhenFatigueBelow = 54;
         },
         1},
        {"a tired goalie", [](Game& g) { g.energy.PlayerEnergy[1][19] = 60; }, 1},
        {"a close game's last three minutes", [&](Game& g) { late(g, 180, 1, 2); }, 1},
        {"a close game with 3:01 left", [&](Game& g) { late(g, 181, 1, 2); }, 0},
        {"a blowout's last half minute",
         [&](Game& g) {
             late(g, 30, 0, 2);
             tired(g);
         },
         0},
        {"a human side",
         [&](Game& g) {
             g.Sides.SideControl[1] = "H";
             tired(g);
         },
         0},
        {"a human side whose lines change by themselves",
         [&](Game& g) {
             g.Sides.SideControl[1] = "H";
             g.tactics.AutoLinesAlways[1] = 1;
             tired(g);
         },
         1},
        {"in the offensive zone",
         [&](Game& g) {
             g.flow.PlaySituation = Word::OffenseZone;
             tired(g);
         },
         0},
        {"the defensive zone",
         [&](Game& g) {
             g.flow.PlaySituation = Word::DefenseZone;
             tired(g);
         },
         1},
        {"on the power play",
         [&](Game& g) {
             g.ice.SkatersOnIce = {0, 5, 4};
             tired(g);
         },
         0.5},
        {"short-handed with the puck",
         [&](Game& g) {
             g.ice.SkatersOnIce = {0, 4, 5};
             tired(g);
         },
         0},
        {"short-handed with the puck after a clear",
         [&](Game& g) {
             g.ice.SkatersOnIce = {0, 4, 5};
             g.flow.PreviousResult = Word::Clear;
             tired(g);
         },
         0.5},
    };
    const int seeds = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int changed = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            pelvane::test::LinesFixture f(static_cast<std::uint64_t>(seed));
            Game& g = *f.game;
            g.Sides.SideControl = {"", "C", "H"};
            g.ice.SkatersOnIce = {0, 5, 5};
            c.set(g);
            CountingLines lines;
            f.services.lines = &lines;
            GameContext ctx = f.ctx();
            ctx.clock.SetPlayBox(ctx);
            changed += !lines.sides.empty() && lines.sides.front() == 1;
        }
        EXPECT_NEAR(static_cast<double>(changed) / seeds, c.share, 0.1);
    }
}

// The trigger's late-clock die is rolled for each side examined whatever the score, and its coin
// whatever the strengths: a set-up that differs only there leaves the dice at the same place
// when neither calls a change.
TEST(PlayBox, TheLineChangeTriggersDiceAreRolledWhateverTheScoreAndStrengths) {
    struct NoLines : engine::LineService {
        void ChangeLines(GameContext&, int) override {}
    };
    using Set = std::function<void(Game&)>;
    const struct {
        const char* name;
        Set one, other;
    } cases[] = {
        {"a level game or a two-goal lead early on",
         [](Game& g) {
             g.score.SideScores = {0, 1, 1};
         },
         [](Game& g) {
             g.score.SideScores = {0, 0, 2};
         }},
        {"even strength or a power play after a clear", [](Game& g) { g.flow.PreviousResult = Word::Clear; },
         [](Game& g) {
             g.flow.PreviousResult = Word::Clear;
             g.ice.SkatersOnIce = {0, 5, 4};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= 50; ++seed) {
            std::array<core::Dice, 2> after{};
            for (int n = 0; n < 2; ++n) {
                pelvane::test::LinesFixture f(static_cast<std::uint64_t>(seed));
                Game& g = *f.game;
                g.Sides.SideControl = {"", "C", "C"};
                g.ice.SkatersOnIce = {0, 5, 5};
                g.clock.CurrentPeriod = 1;
                g.clock.PeriodSecondsLeft = 1000;
                (n == 0 ? c.one : c.other)(g);
                NoLines lines;
                f.services.lines = &lines;
                GameContext ctx = f.ctx();
                ctx.clock.SetPlayBox(ctx);
                after[static_cast<std::size_t>(n)] = ctx.dice;
            }
            ASSERT_TRUE(pelvane::test::SameDicePlace(after[0], after[1])) << "seed " << seed;
        }
    }
}

// The side that answers the box has its lines changed as the decision passes to it, and a user
// there once more as his panel is set up; a computer side only the once.
TEST(PlayBox, TheContinueBoxPassesTheDecisionToTheOtherSide) {
    // Each change sends out the next left wing of the roster.
    struct CountingLines : engine::LineService {
        std::vector<int> sides;
        void ChangeLines(GameContext& ctx, int side) override {
            sides.push_back(side);
            ++ctx.game.ice.OnIceSlots[static_cast<std::size_t>(side)][1];
        }
    };
    for (int caller : {1, 2}) {
        for (const char* control : {"H", "C"}) {
            SCOPED_TRACE(std::string(control) + " answers " + std::to_string(caller));
            pelvane::test::LinesFixture f;
            Game& g = *f.game;
            const int answers = caller == 1 ? 2 : 1;
            g.Sides.SideControl[static_cast<std::size_t>(answers)] = control;
            g.Sides.SideControl[static_cast<std::size_t>(caller)] = "C";
            CountingLines lines;
            f.services.lines = &lines;
            g.flow.PlaySituation = Word::ContinueBox;
            g.flow.PuckSide = caller;
            g.flow.DefendingSide = caller == 1 ? 2 : 1;
            g.control.ContinueBoxSide = caller;
            g.flow.PlayPotential = 6.5;
            GameContext ctx = f.ctx();
            const int leftWing = g.ice.OnIceSlots[static_cast<std::size_t>(answers)][1];
            ctx.clock.SetPlayBox(ctx);
            // "Cancel" puts back the lines the decision point found, before the user's own change.
            EXPECT_EQ(g.units.OnIceAtDecision[static_cast<std::size_t>(answers)][1], leftWing + 1);
            EXPECT_EQ(g.flow.PuckSide, caller == 1 ? 2 : 1);
            EXPECT_EQ(g.flow.DefendingSide, caller);
            EXPECT_EQ(g.units.DecisionOffenseSide, caller);
            EXPECT_EQ(g.clock.DecidingSide, g.flow.PuckSide);
            EXPECT_EQ(g.units.PotentialBase, 6.5);
            const std::vector<int> twice = {answers, answers}, once = {answers};
            EXPECT_EQ(lines.sides, std::string(control) == "H" ? twice : once);
        }
    }
}

// A line change at a decision costs the attack from the potential the play left, however often
// the decision point is set up again before the play (a timeout, the set-up window closed): a
// second change counts its cost once, and the potential "Cancel" gives back stays the play's.
TEST(PlayBox, ALineChangeCostsTheSamePotentialWhenTheDecisionIsSetUpAgain) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    g.Sides.SideControl[1] = "H";
    f.league.Rules.LeagueRules.NoComputerPlayCalls = 1;
    g.flow.PlaySituation = Word::DefenseZone;
    g.flow.PlayPotential = 4.5;  // as the play left it
    g.units.PotentialBase = 4.5;
    GameContext ctx = f.ctx();
    ASSERT_EQ(engine::PreparePlayBox(ctx), PlayBoxOutcome::Human);
    g.ice.OnIceSlots[1][2] = 2;  // the user sends out line 1's centre
    engine::CheckLineChangeMade(ctx);
    EXPECT_NEAR(g.flow.PlayPotential, 3.8, 1e-9);
    for (int again = 1; again <= 2; ++again) {
        g.control.ReturningFromSetup = true;
        ASSERT_EQ(engine::PreparePlayBox(ctx), PlayBoxOutcome::Human) << again;
        g.ice.OnIceSlots[1][3] = again == 1 ? 3 : 6;  // and then a right wing
        engine::CheckLineChangeMade(ctx);
        EXPECT_NEAR(g.flow.PlayPotential, 3.8, 1e-9) << again;
        EXPECT_NEAR(g.units.PotentialBase, 4.5, 1e-9) << again;
    }
}

}  // namespace
