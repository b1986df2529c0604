#pragma once
// A host and a client over an in-memory link on a sample-league game, without windows: the host's
// engine driven by the test, the client's game handler taking what the host sends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/SampleGame.h"

namespace pelvane::test {

struct NetGame {
    SampleGame host;
    TempFolder clientFolder;
    core::League clientLeague;
    core::SetupRecord clientSetup;
    FakeLink link;
    FakeLinkWaiter waiter{link};
    gamescreen::NetSession hostSession{gamescreen::NetRole::Host, link.host, "pw"};
    gamescreen::NetSession clientSession{gamescreen::NetRole::Client, link.client, "pw"};
    gamescreen::NetHostGame net{hostSession, waiter};
    engine::PresenterService* inner = nullptr;
    std::optional<engine::GameContext> ctx;
    std::unique_ptr<gamescreen::NetClientGame> client;
    int playBoxes = 0;

    // `seed`: the host's dice, for a test whose game must take a course of its own.
    explicit NetGame(std::uint64_t seed = 2031) : host{seed} {
        clientLeague.LeagueFolder = clientFolder.path();
        clientLeague.Rules = host.league.Rules;
        inner = host.services.presenter;
        host.services.network = &net;
        host.services.presenter = &net.presenter();
        ctx.emplace(host.ctx());
        net.bind(*ctx, *inner);
        client =
            std::make_unique<gamescreen::NetClientGame>(clientSession, clientLeague, *host.era, &clientSetup);
        client->playBoxArrived = [this] { ++playBoxes; };
        JoinSessions(link, hostSession, net, clientSession, *client);
    }

    engine::Game& hg() { return *host.game; }
    engine::Game& cg() { return client->game(); }

    void start(int clientSide) {
        ASSERT_TRUE(net.SendGameStart(clientSide));
        link.Flush();
    }

    // Plays the host's decisions until the client's side must decide (true) or the game ends.
    bool untilClientDecides() {
        for (int i = 0; i < 5000; ++i) {
            const engine::PlayBoxOutcome o = engine::PreparePlayBox(*ctx);
            link.Flush();
            if (o == engine::PlayBoxOutcome::Human) return true;
            if (o != engine::PlayBoxOutcome::Computer) return false;
            engine::ComputerCoachStep(*ctx);
            link.Flush();
        }
        return false;
    }
};

}  // namespace pelvane::test
