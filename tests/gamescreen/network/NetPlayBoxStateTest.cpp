// What the host's decision point carries besides the panel's values, through the real host and
// client objects: the lock after a side's own icing, which the client's checks refuse a change
// by as the host's would, and the availability, dress limits and box holds of the host's game;
// and the players' rates the client works out itself from the records the host sent.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/panels/OnIceRatingsNow.h"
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

// The players arrive as plain records: the client works out their era-adjusted ice time and
// rates as the host's load did, so its ratings grids rate the units on the ice as the host's.
TEST(NetPlayBoxState, TheClientsRatingsOfTheUnitsOnTheIceAreTheHosts) {
    for (const std::uint64_t seed : {2031u, 77u}) {
        SCOPED_TRACE(seed);
        NetGame t(seed);
        t.start(2);
        ASSERT_TRUE(t.untilClientDecides());
        const UnitRatingRows host = OnIceRatingsNow(*t.ctx);
        const UnitRatingRows client = OnIceRatingsNow(t.client->context());
        for (int s = 1; s <= 2; ++s)
            for (std::size_t r = 0; r < host[1].size(); ++r)
                EXPECT_NEAR(client[static_cast<std::size_t>(s)][r], host[static_cast<std::size_t>(s)][r],
                            1e-9)
                    << "side " << s << " row " << r;
    }
}

}  // namespace
}  // namespace gamescreen
