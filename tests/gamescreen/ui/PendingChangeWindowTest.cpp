// A line change the user sends in his own end waits for the puck to leave it: the game window
// says a change was made, and the on-ice lineup keeps the players still on the ice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "tests/gamescreen/LinesFrameFixture.h"

namespace pending_change_window_test {
namespace {

using gamescreen::LinesClick;

// The home side has the puck in its own end at even strength; unit 1 is on.
struct OwnEnd : pelvane::test::LinesFrameGame {
    OwnEnd() {
        g.flow.PlaySituation = engine::Word::DefenseZone;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        auto& on = g.ice.OnIceSlots[2];
        for (int p = 1; p <= 3; ++p) on[static_cast<std::size_t>(p)] = unit(1, p);
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
        g.flow.LineChangeMade = false;
        w.RefreshGameScreen(g);
        w.ShowTurn(g, true);
    }
    std::string lineupName(int position) const {
        const QTableWidgetItem* item = w.TeamGrid[2]->item(position, 1);
        return item ? platform::qt::toRecordText(item->text()) : std::string("?");
    }
};

TEST(PendingChangeWindow, TheLineupKeepsTheUnitOnTheIceWhileTheChangeWaits) {
    OwnEnd f;
    const std::string before[] = {f.lineupName(1), f.lineupName(2), f.lineupName(3)};
    EXPECT_EQ(before[0], f.player(f.unit(1, 1)).ShortName);
    EXPECT_FALSE(f.w.LineChangeLabel->isVisible());

    // Line 2 is sent from the header: it waits on the bench.
    ASSERT_EQ(f.game.forwardsGridHeaderClick(6).outcome, LinesClick::Outcome::Changed);
    ASSERT_EQ(f.g.ice.OnIceSlots[2][1], f.unit(2, 1));
    EXPECT_EQ(f.g.marks.LineChangeUnderway, (std::array<int, 2>{1, 2}));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(f.lineupName(p), before[p - 1]) << p;  // no "*": the side whose change waits
    EXPECT_TRUE(f.w.LineChangeLabel->isVisible());
    EXPECT_EQ(f.w.LineChangeLabel->text(), "Line Changes");
    const std::string city = platform::TrimSpaces(f.s.team(2).City);
    // The prompt the decision was set up with stands: the change is the user's own, at it.
    EXPECT_EQ(platform::qt::toRecordText(f.w.PlayCallLabel->text()),
              city + " has the puck in their own zone.");
}

}  // namespace
}  // namespace pending_change_window_test
