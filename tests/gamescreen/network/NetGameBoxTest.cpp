// A network game's goalie penalty server and penalty clocks, on the client as on the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/records/CoachPlan.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/lines/Strength.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "platform/Bytes.h"
#include "platform/RecordCodec.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/NetLinkedGame.h"
#include "tests/gamescreen/SampleGame.h"

namespace gamescreen {
namespace {

TEST(NetGoalieSub, TheClientsChoiceServesTheGoaliesPenaltyOnTheHostOnlyForASkaterOfTheUnitThatPlayed) {
    const struct {
        int position;  // of the unit that played; 0: a slot that was not on the ice
        bool applied;
        bool refused;
    } cases[] = {{3, true, false}, {1, false, false}, {0, false, true}};
    for (const auto& c : cases) {
        NetGame t;
        t.start(1);
        engine::Game& h = t.hg();
        for (int p = 1; p <= 5; ++p) h.participants.PlayedOnIceSlots[1][p] = h.ice.OnIceSlots[1][p];
        const int server = h.participants.PlayedOnIceSlots[1][1];
        h.participants.GoaliePenalty = 1;
        h.penalty.GoalieServerSide = 1;
        h.penalty.GoalieServerSlot = server;
        h.box.PenaltyBoxSeconds[1][server] = 120;
        int slot = 0;
        if (c.position > 0) {
            slot = h.participants.PlayedOnIceSlots[1][c.position];
        } else {
            for (int k = 1; k <= core::kSideSlots && slot == 0; ++k)
                if (std::find(h.ice.OnIceSlots[1].begin(), h.ice.OnIceSlots[1].end(), k) ==
                    h.ice.OnIceSlots[1].end())
                    slot = k;
        }
        ASSERT_GT(slot, 0);
        t.clientSession.Send(NetKind::ClientGoalieSub, GoalieSubPayload(slot));
        t.link.Flush();
        EXPECT_EQ(h.box.PenaltyBoxSeconds[1][slot], c.applied || slot == server ? 120 : 0) << c.position;
        EXPECT_EQ(h.box.PenaltyBoxSeconds[1][server], c.applied ? 0 : 120) << c.position;
        EXPECT_EQ(t.hostSession.told.size(), c.refused ? 1u : 0u) << c.position;
    }
}

}  // namespace
}  // namespace gamescreen

namespace gamescreen {
namespace {

// The small penalty clocks of the client's game window and the client's count of the skaters each
// side may dress read who sits in the box from the decision point the host sends; a game with
// penalties shows the same clocks and counts the same box on both machines throughout.
// (The instigator's mark does not travel, so his clock is compared as a plain penalty's.)
TEST(NetPlayBoxApply, TheClientsPenaltyClocksShowTheHostsBoxAtEveryDecision) {
    NetGame t(2102);
    t.start(1);
    int decisions = 0, boxed = 0;
    for (int i = 0; i < 20000 && !t.hg().flow.GameOver; ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(*t.ctx);
        t.link.Flush();
        if (o == engine::PlayBoxOutcome::GameOver) break;
        if (o == engine::PlayBoxOutcome::Human) {
            ++decisions;
            auto plain = std::make_unique<engine::Game>(t.hg());
            plain->penalty.InstigatorMark = {};
            for (int s = 1; s <= 2; ++s) {
                const auto host = PenaltyClockCaptions(*plain, s);
                ASSERT_EQ(PenaltyClockCaptions(t.cg(), s), host)
                    << "decision " << decisions << ", side " << s;
                boxed += static_cast<int>(host.size());
            }
            engine::SetManpower(t.client->context());
            ASSERT_EQ(t.cg().ice.BoxCount, t.hg().ice.BoxCount) << "decision " << decisions;
            ASSERT_EQ(t.cg().ice.SkatersOnIce, t.hg().ice.SkatersOnIce) << "decision " << decisions;
            t.client->SendPlayCall(kNetCpuCall);
        } else {
            ASSERT_EQ(o, engine::PlayBoxOutcome::Computer) << t.hg().units.StallMessage;
            engine::ComputerCoachStep(*t.ctx);
        }
        t.link.Flush();
    }
    EXPECT_GT(decisions, 10);
    EXPECT_GT(boxed, 0) << "the game had no one in the box at a decision";
}

// The host's computer shooter in the shootout waits for the client's user: the client is told, its
// press sends the attempt on, and the game is played to its end on both machines.
TEST(NetWholeGame, TheClientsPressSendsTheHostsWaitingShooterOn) {
    NetGame t(2146);
    t.start(1);
    GameCoach coach(*t.ctx);
    int presses = 0;
    for (int i = 0; i < 20000 && !t.hg().flow.GameOver; ++i) {
        const CoachStep step = coach.Step();
        t.link.Flush();
        if (step == CoachStep::GameOver) break;
        ASSERT_NE(step, CoachStep::Stalled) << t.hg().units.StallMessage;
        if (step != CoachStep::HumanTurn) continue;
        if (t.hg().control.ShootoutContinueShown) {
            ASSERT_TRUE(t.cg().control.ShootoutContinueShown) << "the client is not told the shooter waits";
            ASSERT_EQ(t.cg().ice.ActingSlot, t.hg().ice.ActingSlot);
            ASSERT_TRUE(t.client->ContinueShootout());
            ++presses;
        } else {
            ASSERT_FALSE(t.cg().control.ShootoutContinueShown);
            t.client->SendPlayCall(kNetCpuCall);
        }
        t.link.Flush();
    }
    ASSERT_TRUE(t.hg().flow.GameOver);
    EXPECT_GT(presses, 0);
    EXPECT_EQ(t.cg().score.SideScores, t.hg().score.SideScores);
    EXPECT_EQ(t.cg().flow.ShootoutGoals, t.hg().flow.ShootoutGoals);
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

}  // namespace
}  // namespace gamescreen
