// The game plan the host sends the client for its side (TEAMCOACHDATA at the game's start, or a
// plan image naming its team): what a damaged or hostile one does to the client.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/records/CoachPlan.h"
#include "gamescreen/network/NetFrames.h"
#include "platform/RecordCodec.h"
#include "tests/gamescreen/NetLinkedGame.h"

namespace gamescreen {
namespace {

using pelvane::test::NetGame;

// Sends a game plan from the host's end of a linked game to the client and checks whether the
// client's league takes it. The cases vary the frame kind, the team number in the image and
// whether the game has started. A plan image gets its number in the first two bytes, low byte
// first. The client's plans for both teams are then compared with copies packed before the send,
// along with the session's refusals, notices and status.
platform::Bytes namingTeam(platform::Bytes image, int team) {
    const auto number = static_cast<std::uint16_t>(team);
    image[0] = static_cast<std::uint8_t>(number & 0xFF);
    image[1] = static_cast<std::uint8_t>(number >> 8);
    return image;
}

TEST(NetClientPlan, APlanForAnotherTeamOrNoneOrBeforeTheSetUpIsRefusedAndTheClientKeepsItsOwn) {
    // A plan unlike any the league holds, every byte set, so that what the client keeps shows.
    platform::Bytes sent(PayloadSize(NetKind::TeamCoachData));
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i * 7 + 1);
    struct Case {
        const char* what;
        bool started;
        NetKind kind;
        int namedTeam;  // -1: the client's own team, -2: the host's
        bool taken;
    };
    // Team -1 is given as 0xFFFF because -1 already selects the client's own team; its two bytes
    // are FF FF, which a signed 16-bit number reads as -1.
    const Case cases[] = {
        {"the start's plan, taken as it came", true, NetKind::TeamCoachData, 0, true},
        {"a plan image naming the client's team", true, NetKind::ClientCoach, -1, true},
        {"a plan image naming the host's team", true, NetKind::ClientCoach, -2, false},
        {"a plan image naming no team", true, NetKind::ClientCoach, 0, false},
        {"a plan image naming a team past the league's", true, NetKind::ClientCoach, 289, false},
        {"a plan image naming team -1", true, NetKind::ClientCoach, 0xFFFF, false},
        {"the start's plan before the game set-up", false, NetKind::TeamCoachData, 0, false},
        {"a plan image before the game set-up", false, NetKind::ClientCoach, -1, false},
    };
    for (const Case& c : cases) {
        NetGame t;
        if (c.started) t.start(1);
        const auto own = static_cast<std::size_t>(t.hg().Sides.SideTeam[1]);
        const auto other = static_cast<std::size_t>(t.hg().Sides.SideTeam[2]);
        const int named = c.namedTeam == -1   ? static_cast<int>(own)
                          : c.namedTeam == -2 ? static_cast<int>(other)
                                              : c.namedTeam;
        // The start's plan keeps the pattern's own first bytes, 1 and 8, which would name team
        // 2049, and is still expected to be taken: that kind is not judged by the number.
        const platform::Bytes payload = c.kind == NetKind::ClientCoach ? namingTeam(sent, named) : sent;
        const auto& plans = t.client->netLeague().Plans;
        const platform::Bytes ownBefore = platform::packRecord(plans[own]);
        const platform::Bytes otherBefore = platform::packRecord(plans[other]);
        t.link.host.Send(EncodeFrame(c.kind, payload));
        t.link.Flush();
        EXPECT_EQ(t.clientSession.refusedFrames, c.taken ? 0 : 1) << c.what;
        // The payload is unpacked and packed as well, so both sides of the comparison have the
        // record's own packed form.
        EXPECT_EQ(
            platform::packRecord(plans[own]),
            c.taken ? platform::packRecord(platform::unpackRecord<core::GamePlanRecord>(payload)) : ownBefore)
            << c.what;
        EXPECT_EQ(platform::packRecord(plans[other]), otherBefore) << c.what;
        if (!c.taken) {
            EXPECT_EQ(t.clientSession.told.size(), 1u) << c.what;
            // A loop, not told[0], because the count check above does not stop the test when the
            // list is empty.
            for (const std::string& told : t.clientSession.told)
                EXPECT_EQ(told.rfind("A message from the other machine was refused (", 0), 0u) << told;
        }
        EXPECT_EQ(t.clientSession.status(), NetSession::Status::Connected) << c.what;
    }
}

}  // namespace
}  // namespace gamescreen
