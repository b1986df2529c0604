// The call between two machines over an in-memory link: who they say they are, Accept and
// Decline, what is dropped before the call is taken, a closed connection, and the frames that a
// machine refuses.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/network/NetSession.h"
#include "tests/gamescreen/NetFakeLink.h"

namespace gamescreen {
namespace {

using pelvane::test::FakeLink;

struct Pair {
    FakeLink link;
    NetSession host{NetRole::Host, link.host, "blue line"};
    NetSession client{NetRole::Client, link.client, "blue line"};
    std::vector<std::string> hostChat, clientChat;

    Pair() {
        host.chatArrived = [this](const std::string& t) { hostChat.push_back(t); };
        client.chatArrived = [this](const std::string& t) { clientChat.push_back(t); };
    }
    void call() {
        client.ConnectStarted();
        link.Connect();
        link.Flush();
    }
};

TEST(NetSession, AcceptSendsCallAcceptedAndTheClientIsConnected) {
    Pair p;
    EXPECT_EQ(p.host.messageText(), "Waiting For Incoming Call...");
    p.call();
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
    EXPECT_EQ(p.host.messageText(), "Call has arrived, accept or decline? (192.168.1.20)");
    EXPECT_EQ(p.client.messageText(), "Locating host computer...");
    EXPECT_FALSE(p.host.NetHost);

    ASSERT_TRUE(p.host.AcceptCall());
    ASSERT_EQ(p.link.host.outbox.size(), 1u);
    const platform::Bytes accepted = p.link.host.outbox.front();
    EXPECT_EQ(std::string(accepted.begin(), accepted.end()), "CALLACCEPTED        ");
    p.link.Flush();
    EXPECT_TRUE(p.host.NetHost);
    EXPECT_FALSE(p.host.NetClient);
    EXPECT_TRUE(p.host.OpponentReady);
    EXPECT_TRUE(p.client.NetClient);
    EXPECT_EQ(p.client.status(), NetSession::Status::Connected);
    EXPECT_EQ(p.client.messageText(), "Call Accepted!");

    p.client.SendChat("good game");
    p.host.SendChat("  you too  ");
    p.link.Flush();
    EXPECT_EQ(p.hostChat, std::vector<std::string>{"good game"});
    EXPECT_EQ(p.clientChat, std::vector<std::string>{"you too"});
}

TEST(NetSession, WhatTheCallerSendsBeforeAcceptIsDropped) {
    Pair p;
    p.call();
    p.client.SendChat("anyone there?");
    p.client.SendReady();
    p.link.Flush();
    EXPECT_EQ(p.host.droppedBeforeAccept, 2);
    EXPECT_TRUE(p.hostChat.empty());
    EXPECT_FALSE(p.host.OpponentReady);
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
}

TEST(NetSession, DeclineClosesTheCallerAndTheHostListensAgain) {
    Pair p;
    p.call();
    p.host.DeclineCall();
    p.link.Flush();
    EXPECT_EQ(p.host.status(), NetSession::Status::Idle);
    EXPECT_EQ(p.host.messageText(), "Waiting For Incoming Call...");
    EXPECT_EQ(p.client.status(), NetSession::Status::Idle);
    EXPECT_FALSE(p.client.NetClient);
    EXPECT_EQ(p.client.messageText(), "Enter IP address of host computer and select connect.");
    EXPECT_EQ(p.client.told, std::vector<std::string>{kNetConnectionClosedText});
    // A second call is taken as the first was.
    p.call();
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
    EXPECT_TRUE(p.host.AcceptCall());
}

TEST(NetSession, AWrongPassphraseOrVersionIsRefusedWithAMessage) {
    {
        FakeLink link;
        NetSession host(NetRole::Host, link.host, "blue line");
        NetSession client(NetRole::Client, link.client, "red line");
        link.Connect();
        link.Flush();
        EXPECT_EQ(host.status(), NetSession::Status::Idle);
        EXPECT_EQ(client.status(), NetSession::Status::Idle);
        ASSERT_FALSE(host.told.empty());
        EXPECT_NE(host.told.front().find("passphrases"), std::string::npos);
        EXPECT_FALSE(host.AcceptCall());
    }
    {
        FakeLink link;
        NetSession host(NetRole::Host, link.host, "x");
        link.host.open = link.client.open = true;
        link.host.onConnected("10.0.0.9");
        const platform::Bytes hello =
            EncodeFrame(NetKind::Hello, HelloPayload({kNetProtocolVersion + 1, "x"}));
        link.host.onBytes(hello.data(), hello.size());
        EXPECT_EQ(host.status(), NetSession::Status::Idle);
        ASSERT_FALSE(host.told.empty());
        EXPECT_NE(host.told.front().find("version 2"), std::string::npos);
    }
}

TEST(NetSession, AClosedConnectionResetsEveryRole) {
    Pair p;
    p.call();
    p.host.AcceptCall();
    p.link.Flush();
    p.host.NetClientSide = p.client.NetClientSide = 1;
    p.host.NetHostSide = p.client.NetHostSide = 2;
    p.client.Disconnect();
    p.link.Flush();
    for (NetSession* s : {&p.host, &p.client}) {
        EXPECT_FALSE(s->NetHost);
        EXPECT_FALSE(s->NetClient);
        EXPECT_EQ(s->NetClientSide, 0);
        EXPECT_EQ(s->NetHostSide, 0);
        EXPECT_EQ(s->NetLocalSide(), 0);
        EXPECT_EQ(s->status(), NetSession::Status::Idle);
    }
    EXPECT_EQ(p.host.told, std::vector<std::string>{kNetConnectionClosedText});
}

TEST(NetSession, AnUnknownKindClosesTheConnectionWithAMessage) {
    Pair p;
    p.call();
    p.host.AcceptCall();
    p.link.Flush();
    const std::string junk = "WHATEVER            ";
    p.link.client.onBytes(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size());
    EXPECT_EQ(p.client.status(), NetSession::Status::Idle);
    ASSERT_EQ(p.client.told.size(), 1u);
    EXPECT_NE(p.client.told[0].find("\"WHATEVER\""), std::string::npos);
    p.link.Flush();
    EXPECT_EQ(p.host.status(), NetSession::Status::Idle);
}

// A message only the host sends, sent to the host, is named as one the host does not take.
TEST(NetSession, AHostsMessageSentToTheHostIsNamedAsOneItDoesNotTake) {
    Pair p;
    p.call();
    p.host.AcceptCall();
    p.link.Flush();
    const platform::Bytes frame = EncodeFrame(NetKind::GameData);
    p.link.host.onBytes(frame.data(), frame.size());
    EXPECT_EQ(p.host.status(), NetSession::Status::Idle);
    EXPECT_EQ(p.host.told,
              std::vector<std::string>{"The other machine sent \"GAMEDATA\", a message the host does "
                                       "not take; the connection is closed."});
}

// A handler that refuses every game frame, as a host refuses a hostile peer's calls.
struct RefuseAll : NetGameHandler {
    int seen = 0;
    bool lost = false;
    bool Received(NetSession&, const NetFrame&, std::string& error) override {
        ++seen;
        error = "no game <b>&</b>";
        return false;
    }
    void ConnectionLost(NetSession&) override { lost = true; }
};

// 10,000 bad frames in one read: one notice, each refusal logged, the connection closed after a
// few, and what the user was told stays bounded.
TEST(NetSession, ManyRefusedFramesGiveOneNoticeAndCloseTheConnection) {
    Pair p;
    RefuseAll handler;
    p.host.game = &handler;
    std::vector<std::string> logged;
    p.host.log = [&](const std::string& line) { logged.push_back(line); };
    int boxes = 0;
    p.host.tell = [&](const std::string&) { ++boxes; };
    p.call();
    p.host.AcceptCall();
    p.link.Flush();
    platform::Bytes flood;
    for (int i = 0; i < 10000; ++i) {
        const platform::Bytes f = EncodeFrame(NetKind::ClientViewedPbp);
        flood.insert(flood.end(), f.begin(), f.end());
    }
    p.link.host.onBytes(flood.data(), flood.size());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(handler.seen, kNetRefusedFramesToClose);
    ASSERT_EQ(logged.size(), static_cast<std::size_t>(kNetRefusedFramesToClose) + 1);
    EXPECT_NE(logged[0].find("no game <b>&</b>"), std::string::npos) << logged[0];
    EXPECT_NE(logged.back().find("closed"), std::string::npos) << logged.back();
    EXPECT_EQ(p.host.status(), NetSession::Status::Idle);
    EXPECT_TRUE(handler.lost);
    EXPECT_FALSE(p.link.host.open);

    for (int i = 0; i < 200; ++i) p.host.Tell("note " + std::to_string(i));
    EXPECT_EQ(p.host.told.size(), kNetToldKept);
    EXPECT_EQ(p.host.told.back(), "note 199");
}

// A caller that connects and says nothing is dropped when the identify bound passes; one that
// said who it is, or a later caller, is not touched by an earlier connection's bound.
TEST(NetSession, ACallerThatDoesNotIdentifyIsDroppedAtTheBound) {
    Pair p;
    std::vector<int> armed;
    p.host.scheduleIdentifyCheck = [&](int serial) { armed.push_back(serial); };
    p.client.ConnectStarted();
    p.link.host.open = p.link.client.open = true;
    p.link.host.onConnected("10.0.0.9");  // the caller's hello never comes
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
    p.host.IdentifyBoundPassed(armed[0]);
    EXPECT_EQ(p.host.status(), NetSession::Status::Idle);
    EXPECT_EQ(p.host.droppedSilentCallers, 1);
    EXPECT_FALSE(p.link.host.open);
    EXPECT_EQ(p.host.messageText(), kNetWaitingText);
    EXPECT_TRUE(p.host.told.empty());

    // The next caller: the first one's bound, passing late while this one has not yet said who
    // it is, leaves it ringing; once it has, its own bound does not drop it either.
    p.link.host.outbox.clear();
    p.link.client.outbox.clear();
    p.link.client.closePending = false;
    p.client.ConnectStarted();
    p.link.host.open = p.link.client.open = true;
    p.link.host.onConnected("10.0.0.10");
    ASSERT_EQ(armed.size(), 2u);
    p.host.IdentifyBoundPassed(armed[0]);
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
    p.link.client.onConnected("192.168.1.10");
    p.link.Flush();
    EXPECT_TRUE(p.host.peerIdentified());
    p.host.IdentifyBoundPassed(armed[1]);
    EXPECT_EQ(p.host.status(), NetSession::Status::Ringing);
    EXPECT_TRUE(p.host.AcceptCall());
}

}  // namespace
}  // namespace gamescreen
