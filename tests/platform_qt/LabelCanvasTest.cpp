/*
 * Checks how a LabelCanvas finds, reports and paints overlapping cells laid out in twips, 15 to
 * the pixel. The fixture's five cells serve all the tests: a point is resolved to an index in the
 * item list, later items lying on top, and a left click there sends that item's id, which is a
 * different number from its index.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/LabelCanvas.h"
#include "tests/support/QtTestApp.h"

using platform::LabelItem;
using platform::qt::LabelCanvas;

namespace {

// Measures are in twips. An id of -1 makes a cell that can be hit but sends no click.
LabelItem cell(int left, int top, int width, int height, int id) {
    LabelItem item;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.id = id;
    return item;
}

struct LabelCanvasTest : testing::Test {
    LabelCanvasTest() {
        platform::LabelItems items;
        items.push_back(cell(0, 0, 1500, 300, 1));      // pixels 0..99 x 0..19
        items.push_back(cell(1500, 0, 1500, 300, 2));   // touches cell 1 on its right
        // In pixels this is 50..149 x 10..29, so (49,15) still belongs to cell 1 and (50,10) is
        // this cell's first pixel.
        items.push_back(cell(750, 150, 1500, 300, 3));  // overlaps both, drawn on top
        items.push_back(cell(0, 600, 1500, 300, -1));   // no click target
        LabelItem hidden = cell(0, 1200, 1500, 300, 5);
        hidden.visible = false;
        items.push_back(hidden);
        canvas.setItems(items);
        canvas.resize(300, 200);
        canvas.show();
    }
    pelvane::test::QtTestAppMember app;  // before the widget
    LabelCanvas canvas;
};

}  // namespace

TEST_F(LabelCanvasTest, HitTestingFindsTheTopmostVisibleCell) {
    struct Case {
        QPoint at;
        int index;
    };
    for (const Case& c :
         {Case{{0, 0}, 0}, Case{{99, 5}, 0}, Case{{100, 5}, 1},  // cells that touch in twips touch on screen
          Case{{60, 15}, 2},                                     // the later cell covers the earlier ones
          Case{{49, 15}, 0}, Case{{50, 10}, 2}, Case{{10, 45}, 3}, Case{{10, 85}, -1},  // hidden
          Case{{250, 150}, -1}}) {
        EXPECT_EQ(canvas.itemAt(c.at), c.index) << c.at.x() << "," << c.at.y();
    }
    // The furthest visible edges set the size: (1500 + 1500) / 15 = 200 and (600 + 300) / 15 = 60.
    // The hidden cell, ending at 100, does not count.
    EXPECT_EQ(canvas.sizeHint(), QSize(200, 60));
}

TEST_F(LabelCanvasTest, ClickReportsTheCellId) {
    QSignalSpy clicked(&canvas, &LabelCanvas::clicked);
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(60, 15));
    // At y = 5 the point is above cell 3, which starts at y = 10, so cell 2 answers.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(120, 5));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(10, 45));    // no id: silent
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(250, 150));  // empty space
    // This point is in cell 1, so a right click that counted would add a third signal.
    QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 3);
    EXPECT_EQ(clicked[1][0].toInt(), 2);
}

TEST_F(LabelCanvasTest, PaintsCellBackgroundsOverTheCanvas) {
    canvas.setBackgroundColor(platform::Rgb(0, 0, 255));
    // A reference to the canvas's own items, so the edits below reach the next painting.
    auto& items = canvas.items();
    items[0].backColor = platform::Rgb(255, 0, 0);
    items[1].transparent = true;
    items[1].text = "Totals";
    items[3].text = "Andr\xE9";
    canvas.update();
    const QImage img = canvas.grab().toImage();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(195, 1), QColor(0, 0, 255));  // transparent cell shows the canvas
    EXPECT_EQ(img.pixelColor(250, 150), QColor(0, 0, 255));
    // Cell 3 keeps its default white background and hides the red of cell 1 where they overlap.
    EXPECT_EQ(img.pixelColor(60, 15), QColor(255, 255, 255));  // the cell on top
}
