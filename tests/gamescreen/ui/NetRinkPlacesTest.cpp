// At the client's decisions its rink shows the markers where the host's window shows them, the
// zone arrangements and rushes included, though each window's rink rolls its own dice.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"

namespace gamescreen::ui {
namespace {

using pelvane::test::NetWindows;

// Plays one seeded game through a host window and a client window and compares their rink markers
// whenever the client has to decide. Each pass runs the host to the next human turn, flushes the
// link so the client catches up, compares the positions and answers with the client's computer
// command. Counters of what was really compared are checked at the end, because a run that
// compared nothing would otherwise pass.
void expectSamePlaces(std::uint64_t seed, int clientSide) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " client side " + std::to_string(clientSide));
    NetWindows t(seed, clientSide);
    platform::qt::ScopedScriptedDialogs dialogs;
    if (t.screen->window() == nullptr) return ADD_FAILURE() << "no client window";
    GameWindow& cw = *t.screen->window();
    // Positions are compared as exact coordinates, so both windows need the same size, and the
    // pending resize must be processed first.
    cw.resize(t.w.size());
    QCoreApplication::processEvents();
    int decisions = 0, rounds = 0, compared = 0, zones = 0;
    while (!t.game->gameOver() && decisions < 30) {
        if (++rounds >= 4000) return ADD_FAILURE() << "the game does not reach the client's turn";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver() || !t.screen->ourTurn()) break;
        ++decisions;
        const engine::Word situation = t.hg().flow.PlaySituation;
        const RinkModel& host = t.w.rink().model;
        const RinkModel& client = cw.rink().model;
        // A gliding marker is between two places, so the comparison is skipped while either rink
        // is moving.
        if (situation != engine::Word::ContinueBox && !host.Glide.Active && !client.Glide.Active) {
            const std::string at = "decision " + std::to_string(decisions) + " (" +
                                   std::string(engine::Text(situation)) + ") marker ";
            int shown = 0;
            for (int k = 1; k <= 12; ++k) {
                if (!host.label(k).Visible) continue;
                ++shown;
                EXPECT_DOUBLE_EQ(client.label(k).Left, host.label(k).Left) << at << k;
                EXPECT_DOUBLE_EQ(client.label(k).Top, host.label(k).Top) << at << k;
            }
            if (shown > 0) ++compared;
            if (situation == engine::Word::OffenseZone || situation == engine::Word::DefenseZone ||
                situation == engine::Word::NeutralZone || situation == engine::Word::Rush ||
                situation == engine::Word::OffenseShooter)
                zones += shown > 0;
        }
        cw.CPUCommand->click();
        // Carries the client's answer to the host before the next pass runs the game on.
        t.link.Flush();
    }
    EXPECT_GT(compared, 10);
    EXPECT_GT(zones, 3);
}

TEST(NetRinkPlaces, TheClientsMarkersStandWhereTheHostsStandAtEachDecision) {
    expectSamePlaces(2027, 1);
    expectSamePlaces(2031, 2);
}

}  // namespace
}  // namespace gamescreen::ui
