// The clock passes by the players resting on the bench. Every clock call of whole seeded games is
// checked against a copy of the game run with nobody taken as resting: the energies, fatigues,
// ice times, shifts, sticks and the dice must come out the same.
#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "engine/clock/ClockService.h"
#include "engine/clock/Fatigue.h"
#include "engine/clock/GameClock.h"
#include "engine/control/HeadlessGame.h"
#include "engine/game/GameContext.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleGame.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace resting_bench_test {

namespace {

using engine::Game;
using engine::GameContext;

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The seams of `from`, the clock replaced.
void copySeams(const engine::PlayServices& from, engine::PlayServices& to, engine::ClockService* clock) {
    to.resolution = from.resolution;
    to.participants = from.participants;
    to.penalties = from.penalties;
    to.lines = from.lines;
    to.clock = clock;
    to.puckNarration = from.puckNarration;
    to.shotNarration = from.shotNarration;
    to.flowNarration = from.flowNarration;
    to.presenter = from.presenter;
    to.media = from.media;
    to.network = from.network;
    to.roster = from.roster;
}

// The copy's clock: the end of the game is the real game's business.
struct NoEnd : engine::ClockService {
    void EndGame(GameContext&) override {}
};

struct FullPassCheck : engine::ClockService {
    const engine::PlayServices* seams = nullptr;
    int calls = 0, skipped = 0;  // clock calls, and resting players passed by in them

    void RunClock(GameContext& ctx) override {
        Game& g = ctx.game;
        auto full = std::make_unique<Game>(g);
        full->energy.RestingSlots = {};
        core::Dice fullDice = ctx.dice;
        NoEnd noEnd;
        engine::PlayServices fullSeams;
        copySeams(*seams, fullSeams, &noEnd);
        GameContext fullCtx(*full, ctx.league, ctx.era, fullDice, fullSeams, ctx.view, ctx.wait, ctx.phrases,
                            ctx.setup);
        for (int side = 1; side <= 2; ++side) skipped += std::popcount(g.energy.RestingSlots[side]);
        engine::RunClock(fullCtx, noEnd);
        engine::ClockService::RunClock(ctx);
        ++calls;
        expectSame(g, *full);
        core::Dice a = ctx.dice, b = fullDice;
        ASSERT_EQ(a.Draws(), b.Draws()) << "clock call " << calls;
        ASSERT_EQ(a.RollDie(1 << 30), b.RollDie(1 << 30)) << "clock call " << calls;
    }

    void expectSame(const Game& g, const Game& f) const {
        for (int side = 1; side <= 2; ++side) {
            ASSERT_EQ(g.energy.RestingSlots[side], f.energy.RestingSlots[side]) << "clock call " << calls;
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                SCOPED_TRACE(testing::Message()
                             << "clock call " << calls << " side " << side << " slot " << slot);
                ASSERT_EQ(g.energy.PlayerEnergy[side][slot], f.energy.PlayerEnergy[side][slot]);
                ASSERT_EQ(g.energy.ShiftFatigue[side][slot], f.energy.ShiftFatigue[side][slot]);
                ASSERT_EQ(g.energy.OnIceLastPlay[side][slot], f.energy.OnIceLastPlay[side][slot]);
                ASSERT_EQ(g.energy.GameIceSeconds[side][slot], f.energy.GameIceSeconds[side][slot]);
                ASSERT_EQ(g.energy.GamePowerPlaySeconds[side][slot],
                          f.energy.GamePowerPlaySeconds[side][slot]);
                ASSERT_EQ(g.energy.GameShortHandSeconds[side][slot],
                          f.energy.GameShortHandSeconds[side][slot]);
                ASSERT_EQ(g.marks.NoStick[side][slot], f.marks.NoStick[side][slot]);
                const auto& p = g.Sides.SidePlayers[side][slot];
                const auto& q = f.Sides.SidePlayers[side][slot];
                ASSERT_EQ(p.Stats[1].Shifts, q.Stats[1].Shifts);
                ASSERT_EQ(p.Stats[2].Shifts, q.Stats[2].Shifts);
                ASSERT_EQ(p.Stats[2].GamesPlayed, q.Stats[2].GamesPlayed);
            }
        }
    }
};

// Three seeded games, one of them between rough teams (penalties, box rests, stick losses).
TEST(RestingBench, TheClockGivesWhatAFullPassGives) {
    struct Case {
        std::uint64_t seed;
        int visitorIndex, homeIndex;
        double roughness;
    };
    const Case cases[] = {{20261217, 0, 1, 1}, {7, 2, 3, 1}, {5, 4, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        pelvane::test::SampleGame game(sampleLeague(), c.seed);
        const auto& teams = sampleLeague().teams;
        game.start(teams[static_cast<std::size_t>(c.visitorIndex)],
                   teams[static_cast<std::size_t>(c.homeIndex)]);
        for (int side = 1; side <= 2; ++side)
            for (double& rate : game.game->Sides.FightTendency[1][side]) rate *= c.roughness;
        FullPassCheck check;
        check.seams = &game.services;
        engine::PlayServices seams;
        copySeams(game.services, seams, &check);
        GameContext ctx(*game.game, game.sample.league, *game.sample.era, game.dice, seams, game.view,
                        game.wait, game.ctx.phrases, game.ctx.setup);
        engine::PlayGameHeadless(ctx);
        EXPECT_TRUE(game.game->flow.GameOver);
        EXPECT_GT(check.calls, 200);
        EXPECT_GT(check.skipped, 10 * check.calls);  // most of a bench rests most of the time
    }
}

struct Env : pelvane::test::GameFixture {
    Env() : GameFixture(5) {
        league.Teams.resize(3);
        game->Sides.SideTeam = {0, 1, 2};
        for (int slot = 1; slot <= 20; ++slot) {
            game->Sides.SidePlayers[1][slot].TeamNumber = 1;
            game->Sides.RestedEnergy[1][slot] = 100;
            game->Sides.Stamina[1][slot] = 60;
            game->energy.PlayerEnergy[1][slot] = 100;
        }
        game->clock.PeriodSecondsLeft = 700;
        game->clock.PlayTime = 10;
        game->flow.PlaySituation = engine::Word::NeutralZone;
    }
};

// A resting player whom the narration left without a stick gets it back at the next clock call,
// as every team player without fatigue does; a slot of another team keeps its mark.
TEST(RestingBench, ARestingPlayerGetsHisStickBack) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    ctx.clock.RunClock(ctx);
    ASSERT_NE(g.energy.RestingSlots[1] & (std::uint64_t{1} << 3), 0u);
    g.marks.NoStick[1][3] = 1;
    g.marks.NoStick[1][30] = 1;  // no player of the side's team there
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.marks.NoStick[1][3], 0);
    EXPECT_EQ(g.marks.NoStick[1][30], 1);
    // Time put back on the clock tires him: he has fatigue again and no stick is given back.
    g.marks.NoStick[1][3] = 1;
    g.clock.PlayTime = -10;
    ctx.clock.RunClock(ctx);
    ASSERT_GT(g.energy.ShiftFatigue[1][3], 0);
    EXPECT_EQ(g.marks.NoStick[1][3], 1);
}

// What a resting player does not pass by: time put back on the clock (manual entry) tires the
// bench, and so does a play for a player whose rested energy is so low that the bench rate falls
// below zero (0.5 less 0.6 at 40: a 10 s play adds 1); a resting player who goes on the ice is
// charged like anybody.
TEST(RestingBench, WhatTiresARestingPlayer) {
    Env env;
    Game& g = *env.game;
    g.Sides.RestedEnergy[1][9] = 40;
    g.energy.PlayerEnergy[1][9] = 40;
    GameContext ctx = env.ctx();
    g.clock.PlayTime = 4;  // 4 × -0.1 rounds to no fatigue: he rests at 40
    ctx.clock.RunClock(ctx);
    ASSERT_EQ(g.energy.ShiftFatigue[1][9], 0);
    g.clock.PlayTime = -10;
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.energy.ShiftFatigue[1][4], 5);  // half a point a second the wrong way
    EXPECT_EQ(g.energy.RestingSlots[1] & (std::uint64_t{1} << 4), 0u);
    g.clock.PlayTime = 10;
    g.marks.PreviousOnIce[1][1] = 7;
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.energy.ShiftFatigue[1][9], 1);
    EXPECT_EQ(g.energy.ShiftFatigue[1][7], 12);  // the 5 put back, then 10 s at 0.7 (energy 98)
    EXPECT_EQ(g.energy.GameIceSeconds[1][7], 10);
    EXPECT_EQ(g.energy.OnIceLastPlay[1][7], 1);
    // The charge alone, with no recovery after it, still sees that he left the bench.
    g.marks.PreviousOnIce[1][1] = 8;
    engine::ChargePlay(ctx);  // 10 s on the ice at 0.5
    g.marks.PreviousOnIce[1][1] = 0;
    engine::ChargePlay(ctx);  // and 10 s back on the bench
    EXPECT_EQ(g.energy.ShiftFatigue[1][8], 0);
    EXPECT_EQ(g.energy.OnIceLastPlay[1][8], 0);
}

// In a network game the other machine's energies and fatigues arrive with its updates: nobody is
// taken as resting there.
TEST(RestingBench, ANetworkGameTakesNobodyAsResting) {
    Env env;
    Game& g = *env.game;
    g.start.NetHost = true;
    GameContext ctx = env.ctx();
    ctx.clock.RunClock(ctx);
    g.energy.ShiftFatigue[1][5] = 20;  // as an update from the client leaves it
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.energy.ShiftFatigue[1][5], 15);
}

}  // namespace

}  // namespace resting_bench_test
