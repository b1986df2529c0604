// A broken or hostile peer on this machine against the program's own host (its network windows,
// TCP transport, session and host game): calls for the side the host coaches, floods of bad
// messages, and a caller that says nothing. None of them may play a move, show the host's user
// more than one message box, or keep the host's one line for callers from the next caller.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <memory>
#include <optional>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetPayloads.h"
#include "gamescreen/ui/NetPlay.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace gamescreen::ui {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPassphrase = "puck";
constexpr int kFlood = 10000;

QByteArray frames(NetKind kind, const platform::Bytes& payload, int count) {
    const platform::Bytes one = EncodeFrame(kind, payload);
    QByteArray all;
    all.reserve(static_cast<qsizetype>(one.size()) * count);
    for (int i = 0; i < count; ++i)
        all.append(reinterpret_cast<const char*>(one.data()), static_cast<qsizetype>(one.size()));
    return all;
}

QByteArray hello() { return frames(NetKind::Hello, HelloPayload({kNetProtocolVersion, kPassphrase}), 1); }

struct HostUnderAttack {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::SampleGame game{2031};
    NetPlay host{*game.game, game.league, *game.era};
    NetEventWaiter waiter;
    std::optional<engine::GameContext> ctx;

    HostUnderAttack() {
        host.port = 0;
        host.identifyBoundMs = 300;
        host.HostGameSession();
        host.hostWindow()->PassphraseText->setText(kPassphrase);
        // The host's game, as its game window binds it.
        engine::PresenterService* inner = game.services.presenter;
        NetHostGame& net = *host.hostGame();
        game.services.network = &net;
        game.services.presenter = &net.presenter();
        ctx.emplace(game.ctx());
        net.bind(*ctx, *inner);
    }
    NetSession& session() { return *host.session(); }
    quint16 port() { return host.hostTransport()->port(); }
    bool until(const std::function<bool()>& done) { return waiter.WaitFor(done, 10s); }

    // A raw socket on 127.0.0.1 that the host sees as a caller.
    std::unique_ptr<QTcpSocket> rawPeer() {
        auto peer = std::make_unique<QTcpSocket>();
        peer->connectToHost("127.0.0.1", port());
        EXPECT_TRUE(until([&] { return peer->state() == QAbstractSocket::ConnectedState; }));
        EXPECT_TRUE(until([&] { return session().status() == NetSession::Status::Ringing; }));
        return peer;
    }
    // The call is free again: a new caller that says who it is can be accepted.
    void takesTheNextCaller() {
        ASSERT_TRUE(until([&] { return session().status() == NetSession::Status::Idle; }));
        ASSERT_TRUE(host.hostTransport()->listening());
        auto next = rawPeer();
        next->write(hello());
        ASSERT_TRUE(until([&] { return host.hostWindow()->ACCEPTCommand->isEnabled(); }));
        host.hostWindow()->ACCEPTCommand->click();
        EXPECT_TRUE(session().NetHost);
    }
    bool closedByHost(QTcpSocket& peer) {
        return until([&] { return peer.state() == QAbstractSocket::UnconnectedState; });
    }
};

// A caller that connects and sends nothing is dropped once the identify bound passes, quietly.
TEST(NetHostilePeer, ACallerThatSaysNothingIsDroppedAtTheBoundAndFreesTheLine) {
    HostUnderAttack t;
    auto silent = t.rawPeer();
    ASSERT_TRUE(t.closedByHost(*silent));
    EXPECT_EQ(t.session().droppedSilentCallers, 1);
    EXPECT_TRUE(t.dialogs.shown.empty());
    t.takesTheNextCaller();
}

// Floods of messages, accepted as a caller: each flood gives one box at most, closes the
// connection after a few refusals, plays nothing, and the next caller is taken.
TEST(NetHostilePeer, TenThousandBadMessagesShowOneBoxPlayNothingAndFreeTheLine) {
    const struct {
        const char* what;
        QByteArray bytes;
    } floods[] = {
        // Play calls while no game has been started with the peer.
        {"play calls", frames(NetKind::PlayCall, {}, kFlood)},
        // Goalie substitutes outside the roster.
        {"goalie substitutes", frames(NetKind::ClientGoalieSub, GoalieSubPayload(0), kFlood)},
        // A kind field that names nothing: closed at the first.
        {"unknown kinds", QByteArray(kFlood * 20, 'Z')},
    };
    for (const auto& flood : floods) {
        SCOPED_TRACE(flood.what);
        HostUnderAttack t;
        auto peer = t.rawPeer();
        peer->write(hello());
        ASSERT_TRUE(t.until([&] { return t.host.hostWindow()->ACCEPTCommand->isEnabled(); }));
        t.host.hostWindow()->ACCEPTCommand->click();
        ASSERT_TRUE(t.session().NetHost);
        const int plays = t.game.game->log.PlayLogIndex;
        peer->write(flood.bytes);
        ASSERT_TRUE(t.closedByHost(*peer));
        EXPECT_EQ(t.host.hostGame()->callsRun, 0);
        EXPECT_EQ(t.game.game->log.PlayLogIndex, plays);
        EXPECT_EQ(t.dialogs.shown.size(), 1u);
        EXPECT_LE(t.session().refusedFrames, kNetRefusedFramesToClose);
        t.takesTheNextCaller();
    }
}

// A client program that plays on: at the decision of the side the host coaches it sends its own
// side's calls (and the host's side's): none runs, the clock stands, one box, the line is freed.
TEST(NetHostilePeer, CallsAtTheHostsDecisionPlayNothingAndShowOneBox) {
    HostUnderAttack t;
    pelvane::test::TempFolder clientFolder;
    core::League clientLeague;
    clientLeague.LeagueFolder = clientFolder.path();
    clientLeague.Rules = t.game.league.Rules;
    NetTcpClient clientTcp;
    NetSession client(NetRole::Client, clientTcp, kPassphrase);
    QObject pumpContext;
    PostPump(client, &pumpContext);
    NetClientGame clientGame(client, clientLeague, *t.game.era);
    client.game = &clientGame;
    client.ConnectStarted();
    clientTcp.Connect("127.0.0.1", t.port());
    ASSERT_TRUE(t.until([&] { return t.host.hostWindow()->ACCEPTCommand->isEnabled(); }));
    t.host.hostWindow()->ACCEPTCommand->click();
    ASSERT_TRUE(t.until([&] { return client.NetClient; }));

    const int clientSide = 1;
    const int hostSide = 2;
    NetHostGame& net = *t.host.hostGame();
    ASSERT_TRUE(net.SendGameStart(clientSide));
    engine::Game& g = *t.game.game;
    g.Sides.SideControl[hostSide] = "H";
    bool hostTurn = false;
    for (int i = 0; i < 5000 && !hostTurn && !net.gameLost(); ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(*t.ctx);
        ASSERT_NE(o, engine::PlayBoxOutcome::GameOver);
        if (o == engine::PlayBoxOutcome::Human && g.clock.DecidingSide == hostSide)
            hostTurn = true;
        else
            engine::ComputerCoachStep(*t.ctx);
    }
    ASSERT_TRUE(hostTurn);
    ASSERT_TRUE(t.until([&] { return clientGame.playBoxesTaken > 0; }));
    const int plays = g.log.PlayLogIndex;
    const int seconds = g.clock.PeriodSecondsLeft;
    const int callsBefore = net.callsRun;
    for (const int side : {clientSide, hostSide}) {
        for (const char* word : {"SHOOT", "CPU", "TIME"}) {
            PlayCallPayload call = FillPlayCall(clientGame.game(), side, engine::Word::Empty);
            call.Call = NetCallOf(word);
            client.Send(NetKind::PlayCall, EncodePlayCall(call));
        }
    }
    ASSERT_TRUE(t.until([&] { return t.session().status() == NetSession::Status::Idle; }));
    EXPECT_EQ(net.callsRun, callsBefore);
    EXPECT_EQ(g.log.PlayLogIndex, plays);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, seconds);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_TRUE(t.dialogs.shown[0].text.contains("side 2 was to decide"))
        << t.dialogs.shown[0].text.toStdString();
    ASSERT_TRUE(net.gameLost());
    net.EndLostGame();
    t.takesTheNextCaller();
}

}  // namespace
}  // namespace gamescreen::ui
