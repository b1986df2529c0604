#include <gtest/gtest.h>

#include "engine/lines/DailyLines.h"
#include "tests/engine/lines/LinesFixture.h"

namespace {

using engine::Game;
using engine::GameContext;

constexpr std::size_t kSetTwoUnitOne = core::PlayerRecord::planIndex(2, 1);

struct DailyLinesEnv : pelvane::test::LinesFixture {
    DailyLinesEnv() {
        Game& g = *game;
        g.Sides.FirstPlayRun = false;
        g.start.GameMonth = 3;
        g.start.GameDay = 10;
        // Line set 2 puts slot 12 at left wing of line 1.
        g.Sides.SidePlayers[1][12].PlanForwardPlaces[kSetTwoUnitOne] = 1;
    }
    void apply() {
        GameContext c = ctx();
        c.lines.ApplyGamePlanLines(c, 1);
    }
};

TEST(DailyLines, TheDateNamesALineSetOnlyWhenTheTableHoldsIt) {
    struct Case {
        const char* name;
        int useDaily, month, day, set;
        bool applied;
    };
    const Case cases[] = {
        {"the date's line set", 1, 3, 10, 2, true},
        {"the daily dressed list is off", 0, 3, 10, 2, false},
        {"no line set for the date", 1, 3, 10, 0, false},
        {"a table value past the five sets", 1, 3, 10, 6, false},
        {"a month the table cannot hold", 1, 13, 10, 2, false},
        {"no game date", 1, 0, 0, 2, false},
        {"a day the table cannot hold", 1, 3, 32, 2, false},
        {"the month's last day", 1, 3, 31, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyLinesEnv env;
        Game& g = *env.game;
        core::GamePlanRecord& plan = env.league.Plans[1];
        plan.UseDailyDressed = static_cast<std::uint8_t>(c.useDaily);
        plan.SpareDate(3, c.day == 31 ? 31 : 10) = static_cast<std::uint8_t>(c.set);
        g.start.GameMonth = c.month;
        g.start.GameDay = c.day;
        g.energy.PlayerEnergy[1][5] = 60;
        g.energy.ShiftFatigue[1][5] = 40;
        EXPECT_NO_THROW(env.apply());
        EXPECT_EQ(g.Sides.LineMembership[1][1][12] == 1, c.applied);
        EXPECT_EQ(g.Sides.LineMembership[1][1][1] == 1, !c.applied);
        // Whatever the date, everyone starts rested and both sides at five skaters.
        EXPECT_EQ(g.energy.PlayerEnergy[1][5], 100);
        EXPECT_EQ(g.energy.ShiftFatigue[1][5], 0);
        EXPECT_EQ(g.ice.SkatersOnIce[1], 5);
        EXPECT_EQ(g.ice.SkatersOnIce[2], 5);
    }
}

TEST(DailyLines, SetConflictsUnavailablePlayersAndMovingUp) {
    DailyLinesEnv env;
    Game& g = *env.game;
    core::GamePlanRecord& plan = env.league.Plans[1];
    plan.UseDailyDressed = 1;
    plan.SpareDate(3, 10) = 2;
    // Two left wingers of line 1 in the set: the lower slot keeps the place, the other's saved
    // place is erased.
    g.Sides.SidePlayers[1][3].PlanForwardPlaces[kSetTwoUnitOne] = 1;
    env.apply();
    EXPECT_EQ(g.Sides.LineMembership[1][1][3], 1);
    EXPECT_EQ(g.Sides.SidePlayers[1][3].PlanForwardPlaces[kSetTwoUnitOne], 1);
    EXPECT_EQ(g.Sides.SidePlayers[1][12].PlanForwardPlaces[kSetTwoUnitOne], 0);

    // Without a set: line 1's left wing is not dressed; the left wings below move up a line.
    DailyLinesEnv moved;
    Game& m = *moved.game;
    m.Sides.AvailableFlags[1][1] = 1;
    moved.apply();
    for (int u = 1; u <= core::kUnitCount; ++u) {
        EXPECT_EQ(m.Sides.LineMembership[u][1][1], 0) << u;
        EXPECT_EQ(m.Sides.PairMembership[u][1][1], 0) << u;
    }
    EXPECT_EQ(m.Sides.LineMembership[1][1][4], 1);
    EXPECT_EQ(m.Sides.LineMembership[2][1][7], 1);
    EXPECT_EQ(m.Sides.LineMembership[3][1][10], 1);

    // The same without the plan's compaction of the units: the three passes of the line set's
    // own moving up are what brings each left wing up a line.
    DailyLinesEnv plain;
    Game& p = *plain.game;
    plain.league.Plans[1].RotateLines = 0;
    p.Sides.AvailableFlags[1][1] = 1;
    plain.apply();
    EXPECT_EQ(p.Sides.LineMembership[1][1][4], 1);
    EXPECT_EQ(p.Sides.LineMembership[2][1][7], 1);
    EXPECT_EQ(p.Sides.LineMembership[3][1][10], 1);

    // The four-man power play moves up within units 17 and 18 only: a left wing of unit 19 stays
    // there though unit 18 has none.
    DailyLinesEnv third;
    Game& t = *third.game;
    third.league.Plans[1].RotateLines = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        for (int u = 17; u <= 19; ++u)
            if (t.Sides.LineMembership[u][1][slot] == 1) t.Sides.LineMembership[u][1][slot] = 0;
    t.Sides.LineMembership[17][1][1] = 1;
    t.Sides.LineMembership[19][1][4] = 1;
    third.apply();
    EXPECT_EQ(t.Sides.LineMembership[19][1][4], 1);
    EXPECT_EQ(t.Sides.LineMembership[17][1][1], 1);
}

}  // namespace
