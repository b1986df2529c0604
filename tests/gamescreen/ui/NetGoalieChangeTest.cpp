// The client's "Goalie" command in a network game: the pull and the return its window makes reach
// the host with its next call, and leave the host's side as the same change leaves it on one
// machine (the client's own window has just made it there).
#include <gtest/gtest.h>

#include <algorithm>

#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"

namespace gamescreen::ui {
namespace {

using pelvane::test::clickFirstButton;
using pelvane::test::NetWindows;

// The host's state of the client's side that a goalie change touches.
struct GoalieMarks {
    int extraAttacker, extraOnIce, delayedPull, pulledGoalie, skaters;
    std::array<int, 7> onIce;
    bool operator==(const GoalieMarks&) const = default;
};

GoalieMarks marksOf(const engine::Game& g, std::size_t s) {
    return {g.ice.ExtraAttacker[s],  g.ice.ExtraAttackerOnIce[s], g.units.DelayedPenaltyPull[s],
            g.units.PulledGoalie[s], g.ice.SkatersOnIce[s],       g.ice.OnIceSlots[s]};
}

TEST(NetGoalieChange, TheClientsPullAndReturnLeaveTheHostsSideAsOneMachinesWindowLeavesIt) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    const auto hostRuns = [&] {
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        ASSERT_TRUE(t.screen->ourTurn());
    };
    hostRuns();
    GameWindow& cw = *t.screen->window();
    // Past the period's opening faceoff, which takes every extra attacker off.
    while (t.hg().clock.PeriodSecondsLeft == 1200) {
        ASSERT_TRUE(clickFirstButton(cw));
        t.link.Flush();
        hostRuns();
    }
    engine::Game& cg = t.cg();
    const auto& on = cg.ice.OnIceSlots[1];
    const int goalie = on[6];
    int skater = 0;
    for (int slot = 1; slot <= core::kSideSlots && skater == 0; ++slot) {
        const core::PlayerRecord& p = cg.Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        if (p.PlaysGoal == 0 && p.TeamNumber == cg.Sides.SideTeam[1] &&
            std::find(on.begin(), on.end(), slot) == on.end())
            skater = slot;
    }
    ASSERT_NE(skater, 0);
    // The quick substitution's answer on the goalie's place: the extra attacker on, or the goalie back.
    t.screen->quickSub = [&](int side, int position) {
        ASSERT_EQ(position, 6);
        const auto s = static_cast<std::size_t>(side);
        const bool pull = cg.ice.ExtraAttacker[s] == 0;
        cg.ice.ExtraAttacker[s] = pull ? 1 : 0;
        cg.ice.OnIceSlots[s][6] = pull ? skater : goalie;
    };

    cw.PullGoalieCommand->click();
    ASSERT_EQ(cg.ice.ExtraAttacker[1], 1);
    t.client->SendPlayCall(NetCallOf("NOTHING"));
    t.link.Flush();
    EXPECT_EQ(marksOf(t.hg(), 1), marksOf(cg, 1)) << "after the pull";
    EXPECT_EQ(t.hg().units.PulledGoalie[1], goalie);

    // Plays with the net empty until the client decides again with its extra attacker on.
    hostRuns();
    // ... and where the goalie may go back (not in the middle of an attack).
    int rounds = 0;
    while (t.hg().ice.ExtraAttackerOnIce[1] == 0 ||
           CheckGoalieChange(t.client->context(), 1) != GoalieChangeRefusal::None) {
        ASSERT_LT(++rounds, 40) << "no decision of the client's with its extra attacker on";
        ASSERT_EQ(t.hg().ice.ExtraAttacker[1], 1) << "the goalie went back on the host by itself";
        ASSERT_TRUE(clickFirstButton(cw));
        t.link.Flush();
        hostRuns();
    }

    cw.PullGoalieCommand->click();
    ASSERT_EQ(cg.ice.OnIceSlots[1][6], goalie);
    ASSERT_EQ(cg.ice.ExtraAttackerOnIce[1], 0);
    t.client->SendPlayCall(NetCallOf("NOTHING"));
    t.link.Flush();
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    EXPECT_EQ(marksOf(t.hg(), 1), marksOf(cg, 1)) << "after the return";
}

}  // namespace
}  // namespace gamescreen::ui
