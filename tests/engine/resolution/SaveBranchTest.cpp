// The save branch: the rebound bands, the rebound shot's chance, the shooter search that must
// end, and the counts of a save.
#include <gtest/gtest.h>

#include <array>

#include "engine/resolution/ResolutionSteps.h"
#include "engine/resolution/SaveRebound.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(SaveReboundBands, WordsByRoll) {
    struct Case {
        int goalieAssists, edge, roll;
        Word word;
    };
    // Even strength, a goalie with no real assists: 1-2 pass, 3-4 shot, 5-8 zone, 9-13 clear,
    // 14-38 defenders, 39-41 out of play, 42-100 freeze. At 5 on 3 the zone band is 50 and the
    // defenders' 8; eleven real assists reach the 35-point pass cap.
    const Case cases[] = {
        {0, 0, 1, Word::GoaliePass},
        {0, 0, 2, Word::GoaliePass},
        {0, 0, 3, Word::ReboundShot},
        {0, 0, 4, Word::ReboundShot},
        {0, 0, 5, Word::ReboundOffenseZone},
        {0, 0, 8, Word::ReboundOffenseZone},
        {0, 0, 9, Word::Clear},
        {0, 0, 13, Word::Clear},
        {0, 0, 14, Word::DefenseZone},
        {0, 0, 38, Word::DefenseZone},
        {0, 0, 39, Word::ReboundOutOfPlay},
        {0, 0, 41, Word::ReboundOutOfPlay},
        {0, 0, 42, Word::Freeze},
        {0, 0, 100, Word::Freeze},
        {0, 2, 58, Word::ReboundOffenseZone},
        {0, 2, 59, Word::Clear},
        {0, 2, 71, Word::DefenseZone},
        {0, 2, 72, Word::ReboundOutOfPlay},
        {0, -2, 3, Word::ReboundShot},
        {0, -2, 4, Word::Clear},
        {0, -2, 54, Word::ReboundOutOfPlay},
        {0, -2, 53, Word::DefenseZone},
        {11, 0, 35, Word::GoaliePass},
        {11, 0, 36, Word::ReboundShot},
        {40, 0, 36, Word::ReboundShot},
    };
    for (const Case& c : cases) {
        const auto bands = engine::BaseReboundBands(c.goalieAssists, c.edge);
        EXPECT_EQ(engine::ReboundBandWord(bands, c.roll), c.word)
            << "assists " << c.goalieAssists << " edge " << c.edge << " roll " << c.roll;
    }
}

TEST(SaveReboundShot, GoalChanceFromShootingShare) {
    struct Case {
        double pct;
        int chance;
    };
    // 32.5 rounds to the even 32; below 0.003 only a roll of 1 scores.
    const Case cases[] = {{0.10, 30}, {0.125, 32}, {0.135, 34}, {0.0029, 1}, {0.003, 20}, {0.0, 1}};
    for (const Case& c : cases) EXPECT_EQ(engine::ReboundGoalChance(c.pct), c.chance) << c.pct;
}

// Rebound shots of one shooter, many times from the same state: the share that goes in.
double ReboundGoalShare(double shootingPct, int draws) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) g.Sides.ShootingPct[1][slot] = shootingPct;
    int goals = 0;
    for (int i = 0; i < draws; ++i) {
        g.pbp.ClearPlayLines();
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.marks.PasserSlots = {0, 0};
        EXPECT_TRUE(engine::TakeReboundShot(fx.ctx));
        EXPECT_NE(g.ice.ActingSlot, 2);  // the saved shot's shooter never takes the rebound
        if (g.flow.PlayResult == Word::Goal) ++goals;
    }
    return static_cast<double>(goals) / draws;
}

TEST(SaveReboundShot, ScoresAtTheShootersChance) {
    // 20000 draws: one standard deviation is about 0.0033; the tolerance is three of them.
    EXPECT_NEAR(ReboundGoalShare(0.10, 20000), 0.30, 0.01);
    EXPECT_NEAR(ReboundGoalShare(0.125, 20000), 0.32, 0.01);
}

TEST(SaveReboundShot, SearchEndsWhenNobodyElseCanShoot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    struct Case {
        std::array<int, 7> onIce;
        std::array<int, 2> passers;
        int shooter;
    };
    // After the shift the saved shot's shooter (2) and his passer are remembered passers.
    const Case cases[] = {
        {{0, 1, 2, 0, 0, 0, 19}, {1, 0}, 1},  // nobody eligible: the first skater on the ice
        {{0, 0, 2, 0, 0, 0, 19}, {0, 0}, 2},  // nobody else at all: the shooter again
        {{0, 1, 2, 3, 0, 0, 19}, {1, 0}, 3},  // the one eligible skater
    };
    for (const Case& c : cases) {
        g.ice.OnIceSlots[1] = c.onIce;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.marks.PasserSlots = c.passers;
        EXPECT_TRUE(engine::TakeReboundShot(fx.ctx));
        EXPECT_EQ(g.ice.ActingSlot, c.shooter);
        EXPECT_EQ(g.marks.PasserSlots[0], 2);
    }
}

TEST(SaveBranch, CountsTheShotAndTheSave) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.CurrentGoalies = {0, 19, 19};
    struct Case {
        int defendingExtraAttacker;
        int shooterSideSkaters;
        int zone;
        int saves, ppShots, zoneCounted;
    };
    // With the net empty no save is credited; a power-play shot counts as one; zone 0 counts as 3.
    const Case cases[] = {{0, 5, 0, 1, 0, 3}, {1, 5, 2, 0, 0, 2}, {0, 5, 1, 1, 0, 1}};
    int shots = 0;
    for (const Case& c : cases) {
        g.ice.ExtraAttacker[2] = c.defendingExtraAttacker;
        g.ice.SkatersOnIce[1] = c.shooterSideSkaters;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::Save;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.marks.ShotZone = c.zone;
        const auto goalieBefore = g.Sides.SidePlayers[2][19].Stats[2].Saves;
        const auto zoneBefore =
            g.Sides.SidePlayers[1][2].ShotsByZone[core::PlayerRecord::zoneIndex(3, c.zoneCounted)];
        const bool again = engine::ResolveSaveBranch(fx.ctx);
        ++shots;
        if (again) {  // a rebound shot: the dispatch would resolve it; this case is counted anyway
            EXPECT_EQ(g.resolution.ReboundShotStep, 1);
        }
        EXPECT_EQ(g.endStage.SideShots[1], shots);
        EXPECT_EQ(g.Sides.SidePlayers[2][19].Stats[2].Saves - goalieBefore, c.saves);
        EXPECT_EQ(g.Sides.SidePlayers[1][2].ShotsByZone[core::PlayerRecord::zoneIndex(3, c.zoneCounted)] -
                      zoneBefore,
                  1);
        g.ice.ExtraAttacker[2] = 0;
    }
    EXPECT_EQ(g.marks.ShotsByPeriod[1][1], shots);
}

TEST(SaveBranch, StoredSaveRunSaturates) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SidePlayers[2][19].SavesInARow = 254;
    for (int i = 0; i < 3; ++i) {
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::Save;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        engine::ResolveSaveBranch(fx.ctx);
    }
    EXPECT_EQ(g.Sides.SidePlayers[2][19].SavesInARow, 255);  // held at the byte's top, never wrapped
    EXPECT_EQ(g.endStage.GoalieSaveRun[2][19], 3);           // the game's count is wide
}

}  // namespace
