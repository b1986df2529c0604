// Single rules of the choices that fill places: the goalie for the net, the extra attacker, the
// vacancy filler and the unit choice, each shown by the candidate it makes win.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/lines/Availability.h"
#include "engine/lines/DailyLines.h"
#include "engine/lines/ExtraAttacker.h"
#include "engine/lines/UnitChoice.h"
#include "engine/lines/UnitState.h"
#include "tests/engine/lines/LinesFixture.h"

namespace {

using engine::Game;
using engine::GameContext;

using Set = std::function<void(Game&, pelvane::test::LinesFixture&)>;

// Makes every player of side 1 but the given slots unavailable for this game.
void OnlyAvailable(Game& g, std::initializer_list<int> slots) {
    for (int slot = 1; slot <= core::kSideSlots; ++slot) g.Sides.AvailableFlags[1][slot] = 1;
    for (int slot : slots) g.Sides.AvailableFlags[1][slot] = 0;
}

// The goalie choice: slots 19 and 20 are the fixture's goalies (rating 80, limit 20).
TEST(GoalieForTheNet, OneRuleDecidesBetweenTwoGoalies) {
    struct Case {
        const char* name;
        Set set;
        int expected;
    };
    const Case cases[] = {
        {"a goalie past 0.7 of his start limit keeps a ten-thousandth",
         [](Game& g, auto&) {
             g.Sides.SidePlayers[1][19].ConsecutiveGoalieGames = 14;  // 0.7 of 20
             g.Sides.SidePlayers[1][20].GoalieRating = 3;
         },
         20},
        {"a goalie far past his share of the starts is passed over",
         [](Game& g, auto& f) {
             // 30 of the team's 49 games against a target of 41 in 82: 1.2 times his share, so
             // the first cut (above 1 + 0.2r) always applies.
             auto& p = g.Sides.SidePlayers[1][19];
             p.ConsecutiveGoalieGames = 2;
             p.Stats[1].GamesPlayed = 30;
             p.GoalieTargetStarts = 41;
             f.era->forYear(2000).ProGames = 82;
             f.league.Teams[1].ReplayWins = 49;
             g.Sides.SidePlayers[1][20].GoalieRating = 79;
         },
         20},
        {"a goalie is worth a thousand more than a skater in net",
         [](Game& g, auto&) {
             OnlyAvailable(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19});
             g.Sides.SidePlayers[1][19].GoalieRating = 10;
             g.Sides.SidePlayers[1][5].GoaliePriority = 3;  // a skater charted in goal
         },
         19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        c.set(g, f);
        g.ice.OnIceSlots[1][6] = 0;
        GameContext ctx = f.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        EXPECT_EQ(g.ice.OnIceSlots[1][6], c.expected);
    }
}

// The extra attacker among two defencemen (no die for them): ten times his extra-attacker rank,
// times 0.7 below his pull level + 3, again below - 17 and again below - 37 (a whole number after
// each cut); never one who is never to be used so.
TEST(ExtraAttacker, OneRuleDecidesBetweenTwoCandidates) {
    struct Case {
        const char* name;
        int rankA, rankB;
        double energyA;  // candidate A's energy; his pull level is 50
        bool neverA;
        int winner;  // 17 is A, 18 is B
    };
    const Case cases[] = {
        {"fresh: the better rank", 10, 8, 100, false, 17},
        {"just below his pull level + 3: 0.7", 10, 8, 52, false, 18},
        {"far below it: 0.7 three times", 10, 4, 12, false, 18},
        {"two steps below: 0.49", 10, 4, 32, false, 17},
        {"two steps below, one under the second: 49 against 50", 10, 5, 32, false, 18},
        {"each cut a whole number: 20, 14, 9.8 taken as 10 ties 10, the lower slot", 2, 1, 32, false, 17},
        {"never an extra attacker", 10, 1, 100, true, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        OnlyAvailable(g, {17, 18, 19});
        g.ice.OnIceSlots[1] = {0, 0, 0, 0, 0, 0, 19};
        auto& a = g.Sides.SidePlayers[1][17];
        auto& b = g.Sides.SidePlayers[1][18];
        a.ExtraAttackerOrder = static_cast<std::uint8_t>(c.rankA);
        b.ExtraAttackerOrder = static_cast<std::uint8_t>(c.rankB);
        a.PullWhenFatigueBelow = 50;
        a.NeverUseAsExtraAttacker = c.neverA;
        g.energy.PlayerEnergy[1][17] = c.energyA;
        g.ice.ExtraAttacker[1] = 1;
        GameContext ctx = f.ctx();
        engine::PickExtraAttacker(ctx, 1);
        EXPECT_EQ(g.ice.OnIceSlots[1][6], c.winner);
    }
}

// The vacancy filler: with four skaters the centre's place is filled as well (the power-play
// template fields it), and on the left wing a left winger scores 100 against 10 for each other
// forward position he plays.
TEST(VacantPositions, TheTemplateAndThePositionWeights) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    OnlyAvailable(g, {1, 2, 3, 13, 14, 19});
    auto& centre = g.Sides.SidePlayers[1][2];
    centre.PlaysRightWing = 1;  // a centre who also plays the right wing: 10 + 10 on the left
    for (int slot : {1, 2, 3}) g.Sides.SidePlayers[1][slot].LeftWingDepth = 0;
    g.Sides.SidePlayers[1][1].CentreDepth = 0;
    g.ice.SkatersOnIce = {0, 4, 5};
    g.ice.OnIceSlots[1] = {0, 0, 0, 3, 13, 14, 19};
    GameContext ctx = f.ctx();
    engine::FillVacantPositions(ctx);
    EXPECT_EQ(g.ice.OnIceSlots[1][1], 1);  // 100 + a die of 3 beats 20 + a die of 3
    EXPECT_EQ(g.ice.OnIceSlots[1][2], 2);  // the centre's place is filled too
}

// The unit choice at five against five, with only the named players available.
TEST(UnitChoice, OneRuleDecidesAPlace) {
    struct Case {
        const char* name;
        Set set;
        int unit, position;  // the place looked at (1..3 forwards, 4..5 defence)
        int expected;        // its roster slot; -1: two different players in the pair
    };
    const Case cases[] = {
        {"the chart rank weighs 2000 a place",
         [](Game& g, auto&) {
             OnlyAvailable(g, {1, 2, 13, 14, 19});
             g.Sides.SidePlayers[1][1].LeftWingDepth = 2;
             g.Sides.SidePlayers[1][2].LeftWingDepth = 10;  // a centre charted on the left wing
             for (int u = 1; u <= 30; ++u) g.Sides.LineMembership[u][1] = {};
         },
         1, 1, 2},
        {"a player rested only to 99 keeps 0.84",
         [](Game& g, auto&) {
             OnlyAvailable(g, {1, 4, 13, 14, 19});
             g.Sides.SidePlayers[1][1].LeftWingDepth = 10;
             g.Sides.SidePlayers[1][4].LeftWingDepth = 9;
             g.Sides.RestedEnergy[1][1] = 99;
             for (int u = 1; u <= 30; ++u) g.Sides.LineMembership[u][1] = {};
         },
         1, 1, 4},
        {"gaps close toward the group's first unit over several passes",
         [](Game& g, auto&) {
             g.Sides.SidePlayers[1][1].InjuryReturnMonth = 5;  // line 1's left wing
             g.Sides.SidePlayers[1][4].InjuryReturnMonth = 5;  // line 2's
         },
         1, 1, 7},
        {"a pair that moves up onto its own partner loses both places",
         [](Game& g, auto&) {
             g.Sides.SidePlayers[1][13].InjuryReturnMonth = 5;  // pair 1's left defenceman
             g.Sides.PairMembership[2][1][14] = 1;              // pair 1's right one leads pair 2
             g.Sides.PairMembership[2][1][15] = 0;
         },
         1, 4, -1},
        {"a forward never on the power play is shut out of its units",
         [](Game& g, auto&) {
             OnlyAvailable(g, {1, 4, 13, 14, 19});
             g.Sides.SidePlayers[1][1].NeverUseOnPowerPlay = 1;
             g.Sides.SidePlayers[1][1].LeftWingDepth = 10;
             g.Sides.SidePlayers[1][4].LeftWingDepth = 1;
             for (int u = 1; u <= 30; ++u) g.Sides.LineMembership[u][1] = {};
         },
         7, 1, 4},
        {"a forward listed on a power-play unit gives up his place there to his wish",
         [](Game& g, auto&) {
             OnlyAvailable(g, {1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 19});
             g.Sides.SidePlayers[1][1].NeverUseOnPowerPlay = 1;
         },
         7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        c.set(g, f);
        GameContext ctx = f.ctx();
        engine::PickUnitForManpower(ctx, 1);
        const int at = c.position <= 3 ? g.units.LineSlots[c.unit][1][c.position]
                                       : g.units.PairSlots[c.unit][1][c.position - 3];
        if (c.expected > 0) {
            EXPECT_EQ(at, c.expected);
        } else {  // refilled by scoring: two different players
            EXPECT_GT(at, 0);
            EXPECT_NE(g.units.PairSlots[c.unit][1][1], g.units.PairSlots[c.unit][1][2]);
        }
    }
    // Every unit of the even strength is built and scored, the fourth line too.
    pelvane::test::LinesFixture f;
    GameContext ctx = f.ctx();
    engine::PickUnitForManpower(ctx, 1);
    EXPECT_GT(f.game->units.LineScores[4][1], 0);
}

}  // namespace

namespace {

// A change between two unit choices is seen by the second, as if it had been made before the
// first: a line edited, a player hurt, sent off or back in the lineup, and a player's record
// edited in a window over the game (his positions, the power-play defence chart), before the
// game's first play or after it.
TEST(UnitChoice, EachCallSeesWhatChangedSinceTheLast) {
    struct Case {
        const char* name;
        bool beforeFirstPlay;
        Set change;
    };
    const Case cases[] = {
        {"a line edited", false,
         [](Game& g, auto&) {
             g.Sides.LineMembership[1][1][1] = 0;
             g.Sides.LineMembership[1][1][10] = 1;
             g.Sides.LineMembership[4][1][10] = 0;
         }},
        {"a pair edited", false, [](Game& g, auto&) { g.Sides.PairMembership[2][1][15] = 0; }},
        {"a player hurt in the game", false, [](Game& g, auto&) { g.injury.GameInjuryStatus[1][2] = 1; }},
        {"a player sent off", false, [](Game& g, auto&) { g.Sides.AvailableFlags[1][14] = 1; }},
        {"a player back in the lineup", false,
         [](Game& g, auto&) {
             for (int u = 1; u <= 30; ++u) g.Sides.LineMembership[u][1][21] = 0;
             g.Sides.LineMembership[7][1][21] = 2;
             g.Sides.AvailableFlags[1][21] = 0;
         }},
        {"a player's positions before the first play", true,
         [](Game& g, auto& f) {
             core::PlayerRecord& p = f.player(1, 6);
             p.PlaysRightWing = 0;
             p.PlaysDefense = 1;
             g.Sides.LineMembership[2][1][6] = 0;
         }},
        {"a player's positions during the game", false,
         [](Game& g, auto& f) {
             core::PlayerRecord& p = f.player(1, 6);
             p.PlaysRightWing = 0;
             p.PlaysDefense = 1;
             g.Sides.LineMembership[2][1][6] = 0;
         }},
        {"a forward ranked on the power-play defence chart during the game", false,
         [](Game& g, auto&) { g.Sides.SidePlayers[1][10].PowerPlayDefenceDepth = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture twice, once;
        for (pelvane::test::LinesFixture* f : {&twice, &once}) {
            Game& g = *f->game;
            g.Sides.FirstPlayRun = !c.beforeFirstPlay;
            // Slot 21 is a forward out of the lineup and on no line.
            f->player(1, 21).PlaysCenter = 1;
            f->player(1, 21).PlaysGoal = 0;
            f->player(1, 21).CentreDepth = 5;
            g.Sides.AvailableFlags[1][21] = 1;
        }
        {
            GameContext ctx = twice.ctx();
            engine::PickUnitForManpower(ctx, 1);
            c.change(*twice.game, twice);
            engine::PickUnitForManpower(ctx, 1);
        }
        {
            c.change(*once.game, once);
            GameContext ctx = once.ctx();
            engine::PickUnitForManpower(ctx, 1);
        }
        for (int u = 1; u <= 30; ++u) {
            SCOPED_TRACE(u);
            EXPECT_EQ(twice.game->units.LineSlots[u][1], once.game->units.LineSlots[u][1]);
            EXPECT_EQ(twice.game->units.PairSlots[u][1], once.game->units.PairSlots[u][1]);
        }
        EXPECT_EQ(twice.game->ice.AvailableNow, once.game->ice.AvailableNow);
        EXPECT_EQ(twice.game->ice.DefenceFlags, once.game->ice.DefenceFlags);
    }
}

// A window over the game may edit a player's record before a stretch of play with no window: the
// stretch sees the edit.
TEST(UnitChoice, ARecordEditedBeforeAStretchIsSeenInIt) {
    pelvane::test::LinesFixture f;
    Game& g = *f.game;
    GameContext ctx = f.ctx();
    engine::PickUnitForManpower(ctx, 1);
    ASSERT_EQ(g.ice.DefenceFlags[10], 0);
    g.Sides.SidePlayers[1][10].PowerPlayDefenceDepth = 1;
    const engine::EngineOnlyMemberships stretch(g.units);
    engine::PickUnitForManpower(ctx, 1);
    EXPECT_EQ(g.ice.DefenceFlags[10], 1);
}

}  // namespace

namespace {

// While only the engine runs, the unit choice spares comparing the memberships with its copy
// from one choice to the next; the engine's own writes to them are still seen, and so is a write
// made between two such stretches (a line edited while the game waits for a window). Each pair
// of choices, with the stretch held as given and with none held, builds the same units from the
// same draws.
TEST(UnitChoice, SparingTheMembershipCompareWhileOnlyTheEngineRunsChangesNothing) {
    using Between = std::function<void(GameContext&, std::optional<engine::EngineOnlyMemberships>&)>;
    struct Case {
        const char* name;
        bool inGame;
        bool centreOut;  // line 1's centre (slot 2) out of the lineup
        bool gapsOpen;   // the plan closes no gaps in the units
        Between between;
    };
    const Case cases[] = {
        // Only the memberships change: line 2's centre moves up to line 1, and no gap closing
        // of the units would move him there too.
        {"the daily line set's rebuild moves a centre up", true, true, true,
         [](GameContext& ctx, auto&) { engine::ApplyGamePlanLines(ctx, 1); }},
        // The centre the first choice found is tired by the second: a choice made again by
        // scoring would take another.
        {"a place filled by scoring outside a game becomes the player's place", false, true, false,
         [](GameContext& ctx, auto&) {
             const int chosen = ctx.game.units.LineSlots[2][1][2];
             ASSERT_GT(chosen, 0);
             ctx.game.energy.PlayerEnergy[1][chosen] = 71;
         }},
        {"a line edited between two stretches", true, false, false,
         [](GameContext& ctx, auto& held) {
             held.reset();
             ctx.game.Sides.LineMembership[1][1][1] = 0;
             ctx.game.Sides.LineMembership[1][1][10] = 1;
             ctx.game.Sides.LineMembership[4][1][10] = 0;
             ctx.game.Sides.PairMembership[2][1][15] = 0;
             held.emplace(ctx.game.units);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture spared, compared;
        std::optional<engine::EngineOnlyMemberships> held;
        for (pelvane::test::LinesFixture* f : {&spared, &compared}) {
            Game& g = *f->game;
            g.Sides.GameInProgress = c.inGame;
            // Line 2's centre is gone outside a game: the first choice fills the place by scoring.
            if (!c.inGame) g.Sides.LineMembership[2][1][5] = 0;
            if (c.centreOut) g.Sides.AvailableFlags[1][2] = 1;
            if (c.gapsOpen) f->league.Plans[1].RotateLines = 0;
            GameContext ctx = f->ctx();
            std::optional<engine::EngineOnlyMemberships> none;
            auto& stretch = f == &spared ? held : none;
            if (f == &spared) stretch.emplace(g.units);
            engine::PickUnitForManpower(ctx, 1);
            c.between(ctx, stretch);
            engine::PickUnitForManpower(ctx, 1);
        }
        EXPECT_EQ(spared.dice.Draws(), compared.dice.Draws());
        for (int u = 1; u <= 30; ++u) {
            SCOPED_TRACE(u);
            EXPECT_EQ(spared.game->units.LineSlots[u][1], compared.game->units.LineSlots[u][1]);
            EXPECT_EQ(spared.game->units.PairSlots[u][1], compared.game->units.PairSlots[u][1]);
        }
        EXPECT_EQ(spared.game->Sides.LineMembership, compared.game->Sides.LineMembership);
        EXPECT_EQ(spared.game->Sides.PairMembership, compared.game->Sides.PairMembership);
    }
}

}  // namespace
