/*
 * Checks that the year dialog lists the same years at each opening, writes the double-clicked one
 * into the player record it was given, closes, and leaves that record alone on cancel.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "support/QtTestApp.h"
#include "team/ui/PlayerBaseYearDialog.h"

namespace {

TEST(PlayerBaseYearDialog, OffersEveryYearOnceAndStoresTheDoubleClickedOne) {
    pelvane::test::qtTestApp();
    core::PlayerRecord player;
    player.BaseYear = 1987;
    for (int opening = 0; opening < 2; ++opening) {
        team::ui::PlayerBaseYearDialog dialog(player);
        // Both ends count: 2050 - 1920 + 1 = 131 rows, so row 80 is 1920 + 80 = 2000.
        ASSERT_EQ(dialog.YearList->count(), 131);
        EXPECT_EQ(dialog.YearList->item(0)->text(), "1920");
        EXPECT_EQ(dialog.YearList->item(130)->text(), "2050");
        EXPECT_EQ(dialog.YearList->currentRow(), -1);  // nothing preselected
    }
    struct Case {
        int row, year;
    };
    for (const Case& c : {Case{0, 1920}, Case{130, 2050}, Case{80, 2000}}) {
        team::ui::PlayerBaseYearDialog dialog(player);
        dialog.show();
        dialog.onYearListDoubleClicked(c.row);
        EXPECT_EQ(player.BaseYear, c.year);
        EXPECT_FALSE(dialog.isVisible());
    }
    // The loop's last case left 2000 in the record; reordering the cases changes the year expected
    // below.
    team::ui::PlayerBaseYearDialog dialog(player);
    dialog.cancelButton->click();
    EXPECT_EQ(player.BaseYear, 2000);  // "Cancel" changes nothing
}

}  // namespace
