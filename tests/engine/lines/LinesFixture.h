#pragma once
// Two sides of twenty for the line tests: slots 1..12 forwards on lines 1..4 (left wing, centre,
// right wing by slot), 13..18 defencemen in pairs 1..3, 19 and 20 goalies. The power-play units
// 7 and 8 are lines 1 and 2 with pairs 1 and 2; the penalty-kill units 11 and 12 the wings of
// lines 1 and 2 with pairs 1 and 2. Everyone is rested, dressed and has ordinary ratings; the
// plans hold the default usage shares. Period 1, ten minutes left, a neutral-zone decision.
#include <cstdint>

#include "core/records/PlayerRecord.h"
#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

namespace pelvane::test {

struct LinesFixture : GameFixture {
    static constexpr int kPlayers = 20;

    explicit LinesFixture(std::uint64_t seed = 7) : GameFixture(seed) {
        league.Plans.resize(3);
        league.Teams.resize(3);
        league.Teams[1].City = "Harbor";
        league.Teams[2].City = "Ridge";
        engine::Game& g = *game;
        g.Sides.SideTeam = {0, 1, 2};
        g.Sides.GameInProgress = true;
        g.Sides.FirstPlayRun = true;
        g.clock.PeriodSecondsLeft = 600;
        g.flow.PlaySituation = engine::Word::NeutralZone;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        for (int side = 1; side <= 2; ++side) {
            core::GamePlanRecord& plan = league.Plans[static_cast<std::size_t>(side)];
            plan.LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
            plan.RotateLines = 1;
            for (int slot = 1; slot <= kPlayers; ++slot) player(side, slot);
            auto& line = g.Sides.LineMembership;
            auto& pair = g.Sides.PairMembership;
            for (int u = 1; u <= 4; ++u)
                for (int pos = 1; pos <= 3; ++pos)
                    line[u][side][3 * (u - 1) + pos] = static_cast<std::uint8_t>(pos);
            for (int k = 1; k <= 3; ++k) {
                pair[k][side][11 + 2 * k] = 1;
                pair[k][side][12 + 2 * k] = 2;
            }
            for (int k = 0; k <= 1; ++k) {
                for (int pos = 1; pos <= 3; ++pos)
                    line[7 + k][side][3 * k + pos] = static_cast<std::uint8_t>(pos);
                line[11 + k][side][3 * k + 1] = 1;
                line[11 + k][side][3 * k + 3] = 3;
                for (int unit : {7 + k, 11 + k}) {
                    pair[unit][side][13 + 2 * k] = 1;
                    pair[unit][side][14 + 2 * k] = 2;
                }
            }
            // Line 3 and pair 3 on the ice, the first goalie in net.
            for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[side][pos] = pos <= 3 ? 6 + pos : 13 + pos;
            g.ice.OnIceSlots[side][6] = 19;
            g.ice.CurrentGoalies[side] = 19;
        }
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.marks.PlayStartSkaters = {0, 5, 5};
    }

    core::PlayerRecord& player(int side, int slot) {
        engine::Game& g = *game;
        core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        p.TeamNumber = static_cast<std::int16_t>(side);
        g.Sides.ActiveFlags[side][slot] = 1;
        p.BaseYear = 2000;
        const bool goalie = slot >= 19, defence = slot >= 13 && slot <= 18;
        const int pos = (slot - 1) % 3 + 1;
        p.PlaysLeftWing = !goalie && !defence && pos == 1;
        p.PlaysCenter = !goalie && !defence && pos == 2;
        p.PlaysRightWing = !goalie && !defence && pos == 3;
        p.PlaysDefense = defence;
        p.PlaysGoal = goalie;
        p.GoalieRating = goalie ? 80 : 0;
        p.OffenseRating = 50;
        p.DefenseRating = 50;
        p.PenaltyKillLevel = 1;
        p.ConsecutiveGoalieLimit = 20;
        if (!goalie && !defence) {
            const int line = (slot - 1) / 3 + 1;
            const std::uint8_t rank = static_cast<std::uint8_t>(11 - line);
            (pos == 1 ? p.LeftWingDepth : pos == 2 ? p.CentreDepth : p.RightWingDepth) = rank;
        }
        if (defence) p.DefenceDepth = static_cast<std::uint8_t>(11 - (slot - 11) / 2);
        g.energy.PlayerEnergy[side][slot] = 100;
        g.Sides.RestedEnergy[side][slot] = 100;
        g.Sides.IceMinutesPerGame[1][side][slot] = 15;
        g.Sides.IceMinutesPerGame[2][side][slot] = 15;
        return p;
    }
};

}  // namespace pelvane::test
