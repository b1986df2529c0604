/*
 * Drives a GridView through its Grid and checks what comes out: model data, sizes, spans, scroll
 * position, mouse signals and painted pixels. The tests change the Grid directly, and
 * view.refresh() then brings the view in line with it. Clicks go the other way: a mouse event on
 * the viewport becomes a signal carrying row and column, and may move the grid's current cell.
 * Grid sizes are in twips, 15 to the pixel, while the view answers in pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/GridView.h"
#include "platform/qt/Twips.h"
#include "tests/support/QtTestApp.h"

using platform::Grid;
using platform::qt::GridView;

namespace {

// The constructor never sets the number of fixed rows or columns, so the fixed heading row these
// tests rely on comes from the Grid's defaults.
struct GridViewTest : testing::Test {
    GridViewTest() {
        Grid& g = view.grid();
        g.setRows(4);
        g.setCols(3);
        g.setText(0, 0, "Player");
        g.setText(0, 1, "G");
        g.setText(1, 0, "Andr\xE9");  // Windows-1252 text
        g.setText(1, 1, "12");
        g.setText(2, 0, "Berg");
        // 1500 twips / 15 = 100 pixels. The width of 0 given to column 2 hides it without removing
        // it, so columnCount() stays 3.
        g.setColWidth(0, 1500);
        g.setColWidth(2, 0);
        g.setCellBackColor(2, 0, platform::Rgb(255, 0, 0));
        g.backColorFixed = platform::Rgb(10, 20, 30);
        view.refresh();
        view.resize(400, 300);
        view.show();
    }
    QString shown(int r, int c) { return view.model()->index(r, c).data().toString(); }
    // visualRect() answers in viewport coordinates, so mouse events at this point must be sent to
    // view.viewport(), not to the view.
    QPoint centre(int r, int c) { return view.visualRect(view.model()->index(r, c)).center(); }

    // Members are built in this order and destroyed in reverse, so the application exists for the
    // widget's whole life.
    pelvane::test::QtTestAppMember app;  // before the widget
    GridView view;
};

}  // namespace

TEST_F(GridViewTest, ShowsTextsSizesColoursAndAlignment) {
    EXPECT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(view.model()->columnCount(), 3);
    EXPECT_EQ(shown(0, 0), "Player");
    // The single byte E9 in the grid is the same letter as the UTF-8 pair C3 A9, so the model has
    // to convert the text, not pass its bytes on.
    EXPECT_EQ(shown(1, 0), QString::fromUtf8("Andr\xC3\xA9"));
    EXPECT_EQ(view.columnWidth(0), 100);
    EXPECT_EQ(view.columnWidth(1), platform::qt::twipsToPixels(Grid::kDefaultColWidth));
    EXPECT_EQ(view.columnWidth(2), 0);
    EXPECT_EQ(view.rowHeight(1), platform::qt::twipsToPixels(Grid::kDefaultRowHeight));

    auto colour = [&](int r, int c) {
        return view.model()->index(r, c).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(0, 1), QColor(10, 20, 30));  // fixed row
    // A colour set on the cell itself wins over the grid's general colours.
    EXPECT_EQ(colour(2, 0), QColor(255, 0, 0));
    EXPECT_EQ(colour(2, 1), QColor(255, 255, 255));
    // The mask drops any vertical flag, so the comparison sees the horizontal part alone.
    auto align = [&](int r, int c) {
        return view.model()->index(r, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(1, 1), Qt::AlignRight);  // a number, general alignment
    EXPECT_EQ(align(1, 0), Qt::AlignLeft);

    // Behind the cells: the grid's background colour.
    const QImage img = view.viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() - 5, img.height() - 5), QColor(128, 128, 128));
    EXPECT_EQ(img.pixelColor(centre(2, 0)), QColor(255, 0, 0));

    // Code changes show after refresh.
    view.grid().setText(3, 1, "new");
    // Adding a row must keep the texts already set: "new" in row 3 is still there after the
    // refresh.
    view.grid().setRows(5);
    view.refresh();
    EXPECT_EQ(view.model()->rowCount(), 5);
    EXPECT_EQ(shown(3, 1), "new");
}

TEST_F(GridViewTest, ClickMovesTheCurrentCellAndSignals) {
    QSignalSpy clicked(&view, &GridView::cellClicked);
    QSignalSpy doubled(&view, &GridView::cellDoubleClicked);
    QSignalSpy pressed(&view, &GridView::cellPressed);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(2, 1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    EXPECT_EQ(clicked[0][1].toInt(), 1);
    EXPECT_EQ(view.grid().row(), 2);
    EXPECT_EQ(view.grid().col(), 1);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][2].value<Qt::MouseButton>(), Qt::LeftButton);

    // A heading click signals but leaves the current cell.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(0, 0));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
    // The signal named row 0, yet the current row is still the 2 of the first click.
    EXPECT_EQ(view.grid().row(), 2);

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre(3, 0));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled[0][0].toInt(), 3);
    EXPECT_EQ(doubled[0][1].toInt(), 0);
}

// A view with its sideways bar off whose columns overrun it (by the rows' bar): clicking or
// making current a cell of the last column leaves the first columns in place, their first
// letters shown (a date column read "ct 31" for "Oct 31").
TEST(GridViewScroll, AViewWithoutASidewaysBarNeverScrollsSideways) {
    pelvane::test::QtTestAppMember app;
    GridView view;
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid& g = view.grid();
    g.setRows(40);
    g.setCols(3);
    g.setFixedRows(1);
    g.setColWidth(0, 0);
    g.setColWidth(1, platform::qt::pixelsToTwips(60));
    // The columns take 0 + 60 + 300 = 360 pixels, exactly the view's width, so they overrun it as
    // soon as the vertical bar for 40 rows takes its share.
    g.setColWidth(2, platform::qt::pixelsToTwips(300));
    for (int r = 1; r < 40; ++r) {
        g.setText(r, 1, "Oct 31");
        g.setText(r, 2, "Nethrow 3 Elsinvar 2 (OT)");
    }
    view.resize(360, 200);  // the rows' bar takes what the last column overruns by
    view.refresh();
    view.show();
    // The bar and the cell positions must be settled before a click point is worked out from them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex last = view.model()->index(5, 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(last).center());
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // Second way to the last column: the program moves the current cell and refreshes, with no
    // mouse involved.
    g.setRow(8);
    g.setCol(2);
    view.refresh();
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // Column 1 starts at 0 because the column before it has no width; a sideways scroll would make
    // this negative.
    EXPECT_EQ(view.visualRect(view.model()->index(8, 1)).left(), 0);
}

TEST_F(GridViewTest, MergedCellsSpan) {
    Grid& g = view.grid();
    // Equal texts in neighbouring cells of a row marked with setMergeRow are what makes them span,
    // here columns 1 and 2.
    g.setText(0, 1, "Totals");
    g.setText(0, 2, "Totals");
    g.mergeCells = platform::MergeMode::Free;
    g.setMergeRow(0, true);
    view.refresh();
    EXPECT_EQ(view.columnSpan(0, 1), 2);
    EXPECT_EQ(view.columnSpan(0, 0), 1);  // a fixed column never merges with the others
    // The row's merge mark stays set; the grid-wide mode overrides it, and the span falls back to
    // 1 at the next refresh.
    g.mergeCells = platform::MergeMode::Never;
    view.refresh();
    EXPECT_EQ(view.columnSpan(0, 1), 1);
}
