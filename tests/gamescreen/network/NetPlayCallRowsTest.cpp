// The play-call list of a network game: the client shows the rows the host's engine built,
// numbered again, with the puck holder's row selected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game/Game.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetPayloads.h"

namespace gamescreen {
namespace {

TEST(NetPlayCallRows, TheClientShowsTheHostsRowsWithThePuckHoldersSelected) {
    auto host = std::make_unique<engine::Game>();
    host->flow.PuckSide = 2;
    host->flow.DefendingSide = 1;
    host->clock.DecidingSide = 2;
    host->ice.ChosenSlot = 4;
    host->participants.PlayCallLineCount = 5;
    const std::string rows[5] = {"LW Zo\xeb O'Brie Behind       7/5", std::string(99, '-'),
                                 "RW Nord\xe9      In      *** 10+/6", "LD Smith      Out     Puck 3/4",
                                 "RD Jones      Mid     NS!  2/2"};
    for (int i = 0; i < 5; ++i) host->participants.PlayCallTexts[static_cast<std::size_t>(i)] = rows[i];
    std::string error;
    const auto box = DecodePlayBox(EncodePlayBox(FillPlayBox(*host)), error);
    ASSERT_TRUE(box) << error;
    auto client = std::make_unique<engine::Game>();
    client->participants.PlayCallLineCount = 6;  // the last decision's list had an extra attacker
    ApplyPlayBox(*client, *box);
    const engine::ParticipantState& c = client->participants;
    ASSERT_EQ(c.PlayCallLineCount, 5);
    EXPECT_EQ(c.PlayCallLines[0], "1 " + rows[0]);
    EXPECT_EQ(c.PlayCallLines[1], "2 " + std::string(60, '-')) << "the message carries 60 characters a row";
    EXPECT_EQ(c.PlayCallLines[2], "3 " + rows[2]);
    EXPECT_EQ(c.PlayCallTexts[4], rows[4]);
    EXPECT_EQ(c.PlayCallListSelected, 3);
    EXPECT_EQ(c.PlayCallListEnabled, 1);

    // A puck holder who is not a listed position has no row selected.
    host->ice.ChosenSlot = 6;
    const auto second = DecodePlayBox(EncodePlayBox(FillPlayBox(*host)), error);
    ASSERT_TRUE(second) << error;
    ApplyPlayBox(*client, *second);
    EXPECT_EQ(client->participants.PlayCallListSelected, -1);
}

}  // namespace
}  // namespace gamescreen
