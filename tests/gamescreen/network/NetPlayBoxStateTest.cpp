// What the host's decision point carries besides the panel's values, through the real host and
// client objects: the lock after a side's own icing, which the client's checks refuse a change
// by as the host's would, and the availability, dress limits and box holds of the host's game.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/control/GoaliePull.h"
#include "tests/gamescreen/NetLinkedGame.h"

namespace gamescreen {
namespace {

using pelvane::test::NetGame;

TEST(NetPlayBoxState, AfterItsOwnIcingTheClientsSideKeepsItsPlayersAsTheHostRules) {
    struct Case {
        const char* what;
        int icedSide;
        bool injuryOnPlay;
        int changesOnIcing;  // the host league's rule
        bool refused;
    };
    for (const Case c : {Case{"the client's side iced", 1, false, 0, true},
                         Case{"an injury on the play frees the bench", 1, true, 0, false},
                         Case{"the league lets an iced side change", 1, false, 1, false},
                         Case{"the host's side iced", 2, false, 0, false}}) {
        SCOPED_TRACE(c.what);
        NetGame t;
        t.host.league.Rules.LeagueRules.LineChangesOnIcing = static_cast<std::uint8_t>(c.changesOnIcing);
        t.start(1);
        engine::Game& h = t.hg();
        h.incident.IcingLineLock = {};
        h.incident.IcingLineLock[static_cast<std::size_t>(c.icedSide)] = 1;
        h.resolution.InjuryOnPlay = c.injuryOnPlay;
        h.ice.ExtraAttacker = {};
        t.net.SendPlayBox(*t.ctx);
        t.link.Flush();
        ASSERT_EQ(t.cg().ice.ExtraAttacker[1], 0);
        const GoalieChangeRefusal refusal = CheckGoalieChange(t.client->context(), 1);
        EXPECT_EQ(refusal == GoalieChangeRefusal::AfterIcing, c.refused);
    }
}

TEST(NetPlayBoxState, TheHostsAvailabilityDressLimitsAndBoxHoldsReachTheClient) {
    NetGame t;
    t.start(1);
    engine::Game& h = t.hg();
    h.Sides.ActiveFlags[2][5] = 1;
    h.Sides.ActiveFlags[1][50] = 1;
    h.Sides.DressedSkaterLimit = {0, 18, 99};
    h.endStage.BoxTimeHold[1][3] = 1;
    h.endStage.BoxTimeHold[2][50] = 1;
    t.net.SendPlayBox(*t.ctx);
    t.link.Flush();
    const engine::Game& c = t.cg();
    EXPECT_EQ(c.Sides.ActiveFlags, h.Sides.ActiveFlags);
    EXPECT_EQ(c.Sides.DressedSkaterLimit, h.Sides.DressedSkaterLimit);
    EXPECT_EQ(c.endStage.BoxTimeHold, h.endStage.BoxTimeHold);
}

}  // namespace
}  // namespace gamescreen
