#pragma once
// The host's game window and the client's over an in-memory link, for the network game's window
// tests: the host's coached game sends its plays and updates on and runs the client's calls.
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/teamload/SideSetup.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace pelvane::test {

using gamescreen::NetClientGame;
using gamescreen::NetHostGame;
using gamescreen::NetRole;
using gamescreen::NetSession;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;
using gamescreen::ui::NetClientScreen;

// The first visible, enabled play-call button of a window, clicked as its user would.
inline bool clickFirstButton(gamescreen::ui::GameWindow& w) {
    for (QWidget* picture :
         {w.BalancedPlayCallPicture, w.PowerPlayPlayCallPicture, w.ShortHandPlayCallPicture,
          w.PenaltyShotPlayCallPicture, w.ShootOutPlayCallPicture, w.EmptyNetPlayCallPicture,
          w.RushPlayCallPicture, w.ShooterPlayCallPicture, w.OffensePlayCallPicture}) {
        if (!picture->isVisible()) continue;
        for (QPushButton* b : picture->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
    }
    return false;
}

// The host's sample-league game on its window, the visitor coached over the link by the client's
// window; the home side is the host's computer's, or its user's when hostCoached.
struct NetWindows {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    pelvane::test::TempFolder clientFolder;
    core::League clientLeague;
    core::SetupRecord clientSetup;
    FakeLink link;
    FakeLinkWaiter waiter{link};
    NetSession hostSession{NetRole::Host, link.host, "pw"};
    NetSession clientSession{NetRole::Client, link.client, "pw"};
    NetHostGame net{hostSession, waiter};
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    std::unique_ptr<NetClientGame> client;
    std::unique_ptr<NetClientScreen> screen;
    std::vector<std::string> clientTold;
    int finished = 0;

    // `named`: the host's sides loaded as a start path loads them, with the game already on, which
    // names their players (a name the narration compares takes the game another course).
    // `screenMade` runs on the client's screen as soon as it is made, before its window opens, as
    // the program gives the screen its windows.
    explicit NetWindows(std::uint64_t seed, int clientSide = 1, bool hostCoached = false, bool named = false,
                        const std::function<void(NetWindows&)>& screenMade = {})
        : s(seed) {
        setup.ShowPregameLineups = 0;
        clientLeague.LeagueFolder = clientFolder.path();
        clientLeague.Rules = s.league.Rules;
        s.game->Sides.SideControl = {"", "C", "C"};
        if (hostCoached) s.game->Sides.SideControl[static_cast<std::size_t>(3 - clientSide)] = "H";
        for (int side = 1; named && side <= 2; ++side) {
            core::TeamLoad load{s.league,
                                *s.era,
                                s.dice,
                                s.game->Sides,
                                s.game->Sides.SideTeam[side],
                                side,
                                s.game->start.GameMonth,
                                s.game->start.GameDay,
                                {}};
            core::BuildPlayerDisplayNames(load);
        }
        game = std::make_unique<CoachedGame>(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr,
                                             &setup, &net);
        game->setTickInterval(0);
        game->modalHook = [](QDialog&) {};
        QObject::connect(game.get(), &CoachedGame::finished, [this] { ++finished; });
        client = std::make_unique<NetClientGame>(clientSession, clientLeague, *s.era, &clientSetup);
        screen = std::make_unique<NetClientScreen>(*client, clientSession, &clientSetup);
        screen->setMonthNames(s.monthNames);
        // A window the client's game opens over itself (its goalie's penalty server, say) is
        // closed at once, as the host's is.
        screen->modalHook = [](QDialog&) {};
        screen->tell = [this](const std::string& text) { clientTold.push_back(text); };
        // The client's pauses pass at once; a shot that waits for its user is clicked at once.
        screen->pauseHook = [](int) {};
        screen->waitHook = [this](const std::function<bool()>&) {
            if (screen->window() != nullptr && screen->window()->ClickToShootShown())
                screen->window()->ClickToShootCommand->click();
        };
        if (screenMade) screenMade(*this);
        JoinSessions(link, hostSession, net, clientSession, *client);
        w.resize(1300, 850);
        w.show();
        EXPECT_TRUE(net.SendGameStart(clientSide))
            << (hostSession.told.empty() ? "" : hostSession.told.back());
        link.Flush();
        game->start();
    }

    engine::Game& hg() { return *s.game; }
    engine::Game& cg() { return client->game(); }
};

}  // namespace pelvane::test
