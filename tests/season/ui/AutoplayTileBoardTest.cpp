// The autoplay board on its own: where each tile stands and which of its buttons a click meets.
#include <gtest/gtest.h>

#include "season/ui/AutoplayTileBoard.h"
#include "tests/support/QtTestApp.h"

namespace {

using Part = season::ui::AutoplayTileBoard::Part;

std::vector<season::BoardTile> dayOf(int games) {
    std::vector<season::BoardTile> tiles(static_cast<std::size_t>(games));
    for (int i = 0; i < games; ++i) {
        auto& t = tiles[static_cast<std::size_t>(i)];
        t.scheduleIndex = i + 1;
        t.visitorText = "\xC5ldervoss, N\xF8rd";
        t.homeText = "<b>Al Nord\xE9 & <i>";
        t.played = i % 2 == 1;
    }
    return tiles;
}

TEST(AutoplayTileBoard, TilesStandThreeToARowRowByRowFromTheTopLeft) {
    pelvane::test::qtTestApp();
    season::ui::AutoplayTileBoard board;
    board.resize(900, 700);
    board.setTiles(dayOf(7));
    const QRect first = board.tileRect(0);
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        const QRect r = board.tileRect(n);
        // Column n mod 3 of row n div 3: the same left as the first row's tile of that column.
        EXPECT_EQ(r.left(), board.tileRect(n % 3).left());
        EXPECT_EQ(r.top(), first.top() + (n / 3) * (season::ui::AutoplayTileBoard::kTileHeight +
                                                    season::ui::AutoplayTileBoard::kGap));
        EXPECT_LE(r.right(), board.width());
    }
    EXPECT_LT(board.tileRect(0).right(), board.tileRect(1).left());
    EXPECT_LT(board.tileRect(1).right(), board.tileRect(2).left());
}

TEST(AutoplayTileBoard, EachButtonOfATileIsMetByAClickOnItsOwnPlace) {
    pelvane::test::qtTestApp();
    season::ui::AutoplayTileBoard board;
    board.resize(900, 700);
    board.setTiles(dayOf(4));
    struct Case {
        int tile;
        Part part;
    };
    // Tiles 0 and 2 are unplayed (Play, Auto and the coaches), 1 and 3 played (Box only: their
    // greyed coach buttons take no click).
    const Case cases[] = {{0, Part::Play},      {0, Part::Auto}, {0, Part::VisitorCoach},
                          {0, Part::HomeCoach}, {1, Part::Box},  {2, Part::Play},
                          {2, Part::Auto},      {3, Part::Box},  {2, Part::HomeCoach}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile * 10 + static_cast<int>(c.part));
        const QRect r = board.partRect(c.tile, c.part);
        ASSERT_TRUE(board.tileRect(c.tile).contains(r));
        const auto [tile, part] = board.hitTest(r.center());
        EXPECT_EQ(tile, c.tile);
        EXPECT_EQ(part, c.part);
    }
    for (const Part coach : {Part::VisitorCoach, Part::HomeCoach})
        EXPECT_EQ(board.hitTest(board.partRect(3, coach).center()), std::make_pair(3, Part::None));
    // Play and Auto of one tile never overlap, nor do the two coach buttons.
    EXPECT_FALSE(board.partRect(0, Part::Play).intersects(board.partRect(0, Part::Auto)));
    EXPECT_FALSE(board.partRect(0, Part::VisitorCoach).intersects(board.partRect(0, Part::HomeCoach)));
}

}  // namespace
