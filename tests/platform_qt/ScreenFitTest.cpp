// Windows kept to the screen: the designed size bounded by the free area, and a window placed
// partly past an edge moved back inside it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/ScreenFit.h"
#include "tests/support/QtTestApp.h"

namespace {

TEST(ScreenFit, AWindowPastAnEdgeIsMovedInsideTheFreeArea) {
    pelvane::test::qtTestApp();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = platform::qt::FitToScreen(QSize(5000, 5000));
    EXPECT_LE(size.width(), area.width());
    EXPECT_LE(size.height(), area.height());
    const struct {
        int x, y;
    } places[] = {{area.left() + 10, area.bottom() - 20}, {area.right() - 30, area.top() + 5}, {-400, -300}};
    for (const auto& place : places) {
        QWidget w;
        w.resize(area.width() / 2, area.height() / 2);
        w.show();
        w.move(place.x, place.y);
        platform::qt::KeepOnScreen(w);
        EXPECT_TRUE(area.contains(w.frameGeometry())) << place.x << "," << place.y;
    }
    // A window inside the area stays where it is.
    QWidget inside;
    inside.resize(100, 100);
    inside.show();
    inside.move(area.left() + 20, area.top() + 20);
    const QPoint at = inside.pos();
    platform::qt::KeepOnScreen(inside);
    EXPECT_EQ(inside.pos(), at);
}

}  // namespace
