#pragma once
// A sample-league game on the game window at the user's first decision, for the line-change
// frame: the home side is the user's and faces off. Each forward unit u of the home side holds
// slots 3u-2, 3u-1 and 3u (LW, C, RW), the first unit's wings carry names with markup, and unit 3
// has no centre. Each defence pair u holds slots 25 + (2u-2) % 20 and 26 + (2u-2) % 20 (LD, RD),
// named "Def <slot>" but for the first pair's markup names; the third pair has no right
// defenceman.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <string>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace pelvane::test {

struct LinesFrameGame {
    QtTestAppMember app;
    SampleGame s;
    core::SetupRecord setup;
    gamescreen::ui::GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    gamescreen::ui::CoachedGame game;
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *s.game;

    LinesFrameGame() : game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        namespace markup = pelvane::test::markup;
        g.Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
        game.start();
        EXPECT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.flow.PuckSide, 2);
        for (int u = 1; u <= 23; ++u)
            for (int p = 1; p <= 3; ++p) unit(u, p) = (3 * (u - 1) + p - 1) % 24 + 1;
        unit(3, 2) = 0;
        player(1).ShortName = markup::kFirst2 + " " + markup::kLast2;
        player(3).ShortName = markup::kLast1;
        for (int slot = 25; slot <= 44; ++slot) {
            player(slot).ShortName = "Def " + std::to_string(slot);
            player(slot).LastName = "Defender" + std::to_string(slot);
        }
        for (int u = 1; u <= 23; ++u)
            for (int p = 1; p <= 2; ++p) pair(u, p) = 25 + (2 * (u - 1) + p - 1) % 20;
        pair(3, 2) = 0;
        player(25).ShortName = markup::kFirst1 + " " + markup::kLast1;
        player(25).LastName = markup::kLast1;
        player(26).ShortName = markup::kLast2;
        player(26).LastName = markup::kLast2;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            g.energy.PlayerEnergy[2][static_cast<std::size_t>(slot)] = 100;
        g.energy.PlayerEnergy[2][3] = 79.6;
        g.energy.PlayerEnergy[2][26] = 64.2;
        strength(5, 5);
    }
    int& unit(int u, int position) {
        return g.units.LineSlots[static_cast<std::size_t>(u)][2][static_cast<std::size_t>(position)];
    }
    int& pair(int u, int position) {
        return g.units.PairSlots[static_cast<std::size_t>(u)][2][static_cast<std::size_t>(position)];
    }
    core::PlayerRecord& player(int slot) { return g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)]; }
    std::string name(int slot) { return platform::TrimSpaces(player(slot).ShortName); }
    void strength(int home, int visitor) {
        g.ice.SkatersOnIce[2] = home;
        g.ice.SkatersOnIce[1] = visitor;
        w.ShowTurn(g, true);
    }
    int onIce(int position) const { return g.ice.OnIceSlots[2][static_cast<std::size_t>(position)]; }
    // A grid row as the user reads it, cells parted by "|", in record text.
    static std::string row(const QTableWidget* grid, int r, int from = 0, int to = 12) {
        std::string out;
        for (int c = from; c <= to; ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            out +=
                (c == from ? "" : "|") + (item ? platform::qt::toRecordText(item->text()) : std::string("?"));
        }
        return out;
    }
};

}  // namespace pelvane::test
