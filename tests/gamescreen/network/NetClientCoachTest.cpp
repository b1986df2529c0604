// A network game's client coach and late frames: a changed plan replaces only the host's copy of
// the client's team, a plan naming another team or fields no load leaves is refused, a play after
// the game ended is dropped, and the side tables of a play box are taken only behind their gate.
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

using pelvane::test::FakeLink;
using pelvane::test::FakeLinkWaiter;
using pelvane::test::NetGame;

TEST(NetClientCoach, AChangedPlanReplacesTheHostsCopyOfTheClientsTeamOnly) {
    NetGame t;
    t.start(1);
    const auto clientTeam = static_cast<std::size_t>(t.cg().Sides.SideTeam[1]);
    const auto hostTeam = static_cast<std::size_t>(t.cg().Sides.SideTeam[2]);
    const platform::Bytes hostPlanBefore = platform::packRecord(t.host.league.Plans[hostTeam]);
    core::GamePlanRecord& plan = t.client->netLeague().Plans[clientTeam];
    plan.Forecheck = static_cast<std::int16_t>(plan.Forecheck == 2 ? 3 : 2);
    t.client->SendClientCoach();
    t.link.Flush();
    EXPECT_EQ(t.host.league.Plans[clientTeam].Forecheck, plan.Forecheck);
    EXPECT_EQ(platform::packRecord(t.host.league.Plans[hostTeam]), hostPlanBefore);
}

// A plan that names another team, or none (a damaged plan of 0xFF bytes names team -1), never
// replaces the host's copy: the host's user is told, the client's user gets a chat line.
TEST(NetClientCoach, APlanThatNamesAnotherTeamOrNoneIsRefusedAndTheHostKeepsItsCopy) {
    for (const char* which : {"0xFF bytes", "the host's team", "no team"}) {
        SCOPED_TRACE(which);
        NetGame t;
        std::vector<std::string> chats;
        t.clientSession.chatArrived = [&](const std::string& text) { chats.push_back(text); };
        t.start(1);
        const auto clientTeam = t.cg().Sides.SideTeam[1];
        const auto hostTeam = t.cg().Sides.SideTeam[2];
        const auto& plans = t.host.league.Plans;
        const platform::Bytes before = platform::packRecord(plans[static_cast<std::size_t>(clientTeam)]);
        const platform::Bytes hostBefore = platform::packRecord(plans[static_cast<std::size_t>(hostTeam)]);
        core::GamePlanRecord changed = plans[static_cast<std::size_t>(clientTeam)];
        changed.Forecheck = static_cast<std::int16_t>(changed.Forecheck == 2 ? 3 : 2);
        platform::Bytes sent(core::GamePlanRecord::kLength, 0xFF);
        if (which[0] == 't') sent = core::CoachPlanImage(changed, hostTeam);
        if (which[0] == 'n') sent = core::CoachPlanImage(changed, 0);
        t.link.client.Send(EncodeFrame(NetKind::ClientCoach, sent));
        t.link.Flush();
        EXPECT_EQ(platform::packRecord(plans[static_cast<std::size_t>(clientTeam)]), before);
        EXPECT_EQ(platform::packRecord(plans[static_cast<std::size_t>(hostTeam)]), hostBefore);
        ASSERT_EQ(t.hostSession.told.size(), 1u);
        EXPECT_NE(t.hostSession.told[0].find("game plan"), std::string::npos) << t.hostSession.told[0];
        EXPECT_EQ(chats, std::vector<std::string>{kNetPlanRefusedChat});
    }
}

// A plan naming the client's team whose other bytes a plan read from the league's file never holds
// (garbage, a tactic out of its range, a marker the loads set gone) is refused the same way: the
// host keeps its copy and names the field.
TEST(NetClientCoach, APlanOfTheClientsTeamWithFieldsNoLoadLeavesIsRefused) {
    using Plan = core::GamePlanRecord;
    const struct {
        const char* what;
        std::function<void(Plan&)> damage;  // none: every byte after the team number is 0xFF
        const char* names;
    } cases[] = {
        {"0xFF bytes after the team", {}, "ShotRateMarker is 255"},
        {"a forecheck of 9", [](Plan& p) { p.Forecheck = 9; }, "Forecheck is 9, outside 1 to 7"},
        {"a penalty-kill forecheck of 0", [](Plan& p) { p.PenaltyKillForecheck = 0; },
         "PenaltyKillForecheck is 0, outside 1 to 3"},
        {"line rotation 2", [](Plan& p) { p.RotateLines = 2; }, "RotateLines is 2, outside 0 to 1"},
        {"the pull marker gone", [](Plan& p) { p.PullTrailingMarker() = 0; },
         "PullTrailingMarker is 0, not 22"},
        {"a shot rate not a number", [](Plan& p) { p.ShotRateTargets[1] = std::nan(""); }, "ShotRateTargets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetGame t;
        std::vector<std::string> chats;
        t.clientSession.chatArrived = [&](const std::string& text) { chats.push_back(text); };
        t.start(1);
        const auto clientTeam = t.cg().Sides.SideTeam[1];
        const auto& plans = t.host.league.Plans;
        const platform::Bytes before = platform::packRecord(plans[static_cast<std::size_t>(clientTeam)]);
        Plan changed = plans[static_cast<std::size_t>(clientTeam)];
        if (c.damage) c.damage(changed);
        platform::Bytes sent = core::CoachPlanImage(changed, clientTeam);
        if (!c.damage) std::fill(sent.begin() + 2, sent.end(), std::uint8_t{0xFF});
        t.link.client.Send(EncodeFrame(NetKind::ClientCoach, sent));
        t.link.Flush();
        EXPECT_EQ(platform::packRecord(plans[static_cast<std::size_t>(clientTeam)]), before);
        ASSERT_EQ(t.hostSession.told.size(), 1u);
        EXPECT_NE(t.hostSession.told[0].find("is damaged ("), std::string::npos) << t.hostSession.told[0];
        EXPECT_NE(t.hostSession.told[0].find(c.names), std::string::npos) << t.hostSession.told[0];
        EXPECT_EQ(chats, std::vector<std::string>{kNetPlanRefusedChat});
    }
}

TEST(NetClientFrames, APlayAfterTheGameEndedIsDroppedWithoutAnAnswer) {
    NetGame t;
    t.start(1);
    t.cg().flow.GameOver = true;
    const int sends = t.link.client.sends;
    std::string error;
    PlayByPlayPayload play = FillPlayByPlay(t.hg());
    play.LineCount = 1;
    play.PbpLines[1] = "late line";
    t.link.host.Send(EncodeFrame(NetKind::PlayByPlay, *EncodePlayByPlay(play, error)));
    t.link.Flush();
    EXPECT_EQ(t.link.client.sends, sends) << "no acknowledgement";
    EXPECT_NE(t.cg().pbp.PbpLines[1], "late line");
}

}  // namespace
}  // namespace gamescreen

namespace gamescreen {
namespace {

TEST(NetPlayBoxApply, TheSideTimes52TablesAreTakenOnlyBehindTheGate) {
    auto host = std::make_unique<engine::Game>();
    host->flow.PuckSide = 1;
    host->flow.DefendingSide = 2;
    host->clock.DecidingSide = 1;
    host->box.ServingOnly[2][7] = 1;
    host->clock.PeriodSecondsLeft = 845;
    for (const int gate : {99, 98, 0}) {
        platform::Bytes bytes = EncodePlayBox(FillPlayBox(*host));
        bytes[3112] = static_cast<std::uint8_t>(gate);
        std::string error;
        const auto box = DecodePlayBox(bytes, error);
        ASSERT_TRUE(box) << error;
        auto client = std::make_unique<engine::Game>();
        client->box.ServingOnly[1][3] = 1;  // the client's own value before the message
        ApplyPlayBox(*client, *box);
        EXPECT_EQ(client->clock.PeriodSecondsLeft, 845) << "everything else is applied, gate " << gate;
        EXPECT_EQ(client->box.ServingOnly[2][7], gate == 99 ? 1 : 0) << gate;
        EXPECT_EQ(client->box.ServingOnly[1][3], gate == 99 ? 0 : 1) << gate;
    }
}

}  // namespace
}  // namespace gamescreen
