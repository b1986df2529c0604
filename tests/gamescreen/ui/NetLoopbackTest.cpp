// Two sessions over real TCP on this machine (a free port each time, never the game's own port):
// the call, Accept and Decline, a refused passphrase, and a client that closes while the host
// waits for it in a game.
#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/ui/NetTcpTransport.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace gamescreen::ui {
namespace {

using namespace std::chrono_literals;

// Runs a host session and a client session in one process over local TCP and checks what each side
// reports. The fixture gives each session its own transport, starts the host listening and keeps a
// copy of the bytes the client receives. A test dials with call() and then waits in until(),
// because the other side's reaction comes some time after the call that caused it. The last test
// lays a sample game over the same link and breaks the connection during play.
struct Loopback {
    pelvane::test::QtTestAppMember app;
    QObject context;
    // Both transports stand before the sessions that are built on them, so they are constructed
    // first and destroyed last.
    NetTcpHost hostTcp;
    NetTcpClient clientTcp;
    NetSession host{NetRole::Host, hostTcp, "face off"};
    NetSession client;
    NetEventWaiter waiter;
    QByteArray clientRaw;

    explicit Loopback(const std::string& clientPassphrase = "face off")
        : client(NetRole::Client, clientTcp, clientPassphrase) {
        PostPump(host, &context);
        PostPump(client, &context);
        QString error;
        // Port 0 lets the system pick a free port, which call() then reads back from hostTcp.
        EXPECT_TRUE(hostTcp.Listen(0, error)) << error.toStdString();
        // The handler already in place is taken before it is replaced. The wrapper stores the
        // bytes first and then passes them on, so clientRaw already holds a message when the
        // session reacts to it.
        auto deliver = clientTcp.onBytes;
        clientTcp.onBytes = [this, deliver](const std::uint8_t* data, std::size_t size) {
            clientRaw.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
            deliver(data, size);
        };
    }
    bool until(const std::function<bool()>& done) { return waiter.WaitFor(done, 10s); }
    void call() {
        // The session is told of the attempt before the transport starts it. The blanks around the
        // host name are deliberate: the connection must succeed in spite of them.
        client.ConnectStarted();
        clientTcp.Connect("  localhost ", hostTcp.port());
    }
};

TEST(NetLoopback, AcceptReachesTheClientAsCallAcceptedAndEightBlanks) {
    Loopback t;
    t.call();
    ASSERT_TRUE(t.until([&] { return t.host.peerIdentified(); }));
    ASSERT_TRUE(t.host.AcceptCall());
    ASSERT_TRUE(t.until([&] { return t.client.NetClient; }));
    // The reply is padded to 20 characters: the 12 letters of CALLACCEPTED and 8 blanks.
    EXPECT_TRUE(t.clientRaw.contains("CALLACCEPTED        "));
    EXPECT_EQ(t.client.messageText(), "Call Accepted!");
    EXPECT_EQ(std::string(kNetConnectedLabelText), "Connected To Internet Opponent");
    EXPECT_TRUE(t.host.NetHost);
}

TEST(NetLoopback, DeclineResetsTheClientAndTheHostTakesTheNextCall) {
    Loopback t;
    t.call();
    ASSERT_TRUE(t.until([&] { return t.host.status() == NetSession::Status::Ringing; }));
    t.host.DeclineCall();
    ASSERT_TRUE(t.until([&] { return t.client.status() == NetSession::Status::Idle; }));
    EXPECT_FALSE(t.client.NetClient);
    // Declining ends this call only. The second call() dials the same port, so it depends on the
    // host still listening.
    EXPECT_TRUE(t.hostTcp.listening());
    t.call();
    ASSERT_TRUE(t.until([&] { return t.host.peerIdentified(); }));
    ASSERT_TRUE(t.host.AcceptCall());
    EXPECT_TRUE(t.until([&] { return t.client.NetClient; }));
}

TEST(NetLoopback, AWrongPassphraseIsRefused) {
    // One character differs from the host's "face off": a hyphen stands in place of the blank.
    Loopback t("face-off");
    t.call();
    ASSERT_TRUE(t.until([&] { return !t.host.told.empty() && !t.client.told.empty(); }));
    EXPECT_NE(t.host.told.front().find("passphrases"), std::string::npos);
    EXPECT_EQ(t.host.status(), NetSession::Status::Idle);
    EXPECT_FALSE(t.host.AcceptCall());
}

TEST(NetLoopback, AConnectToNobodySaysWhyAndEnds) {
    Loopback t;
    // The port is read while the host still listens, so that the client dials a number nobody
    // answers after StopListening().
    const quint16 port = t.hostTcp.port();
    t.hostTcp.StopListening();
    t.client.ConnectStarted();
    t.clientTcp.Connect("127.0.0.1", port);
    ASSERT_TRUE(t.until([&] { return !t.client.told.empty(); }));
    EXPECT_NE(t.client.told.front().find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(t.client.status(), NetSession::Status::Idle);
}

TEST(NetLoopback, ClosingTheClientMidGameEndsTheHostsWaitWithAMessage) {
    Loopback t;
    pelvane::test::SampleGame game(2077);
    pelvane::test::TempFolder clientFolder;
    core::League clientLeague;
    clientLeague.LeagueFolder = clientFolder.path();
    NetHostGame net(t.host, t.waiter);
    net.ackBound = 20s;
    // The original presenter is kept before its place in the services is taken, because bind()
    // needs it. The context is fetched only after both services are replaced.
    engine::PresenterService* inner = game.services.presenter;
    game.services.network = &net;
    game.services.presenter = &net.presenter();
    engine::GameContext ctx = game.ctx();
    net.bind(ctx, *inner);
    NetClientGame client(t.client, clientLeague, *game.era);
    t.host.game = &net;
    t.client.game = &client;
    // The client's user closes the connection while the play is shown.
    client.presentPlay = [&] { t.client.Disconnect(); };

    t.call();
    ASSERT_TRUE(t.until([&] { return t.host.peerIdentified(); }));
    ASSERT_TRUE(t.host.AcceptCall());
    ASSERT_TRUE(t.until([&] { return t.client.NetClient; }));
    ASSERT_TRUE(net.SendGameStart(2));
    ASSERT_TRUE(t.until([&] { return client.playBoxesTaken > 0; }));
    // The bound of 200 rounds keeps a game that is never lost from looping forever; the check of
    // gameLost() after the loop then fails.
    for (int i = 0; i < 200 && !net.gameLost(); ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(ctx);
        if (o == engine::PlayBoxOutcome::Human) {
            const int calls = net.callsRun;
            client.SendPlayCall(kNetCpuCall);
            // The count was read before sending, so a call that is run at once is still noticed.
            // The loss of the game also ends the wait, since a client that has gone may leave the
            // count unchanged.
            ASSERT_TRUE(t.until([&] { return net.callsRun > calls || net.gameLost(); }));
        } else if (o == engine::PlayBoxOutcome::Computer) {
            engine::ComputerCoachStep(ctx);
        } else {
            break;
        }
    }
    ASSERT_TRUE(net.gameLost());
    // Comparing the whole list also proves that the host was told once and nothing else.
    EXPECT_EQ(t.host.told, std::vector<std::string>{kNetConnectionClosedText});
    net.EndLostGame();
    EXPECT_FALSE(game.game->start.NetHost);
    EXPECT_FALSE(game.game->Sides.GameInProgress);
}

}  // namespace
}  // namespace gamescreen::ui
