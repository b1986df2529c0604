// The main window's texture borrowed by other windows: found by the windows' names, tiled over the
// borrower's background, and nothing changed without one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "platform/qt/MainTexture.h"
#include "tests/support/QtTestApp.h"

namespace {

TEST(MainTexture, WindowsBorrowTheLeaderPanelsPictureWhenThereIsOne) {
    pelvane::test::qtTestApp();
    QWidget borrower;
    const QBrush before = borrower.palette().brush(QPalette::Window);
    EXPECT_TRUE(platform::qt::MainWindowTexture().isNull());
    EXPECT_FALSE(platform::qt::UseMainWindowTexture(&borrower));
    EXPECT_EQ(borrower.palette().brush(QPalette::Window), before);

    QWidget main;
    main.setObjectName("HKMAINMENU");
    auto* panel = new QLabel(&main);
    panel->setObjectName("LeaderPicture");
    EXPECT_FALSE(platform::qt::UseMainWindowTexture(&borrower)) << "a panel without a picture lends nothing";
    QPixmap texture(16, 8);
    texture.fill(Qt::darkGreen);
    panel->setPixmap(texture);
    ASSERT_TRUE(platform::qt::UseMainWindowTexture(&borrower));
    EXPECT_EQ(borrower.palette().brush(QPalette::Window).texture().size(), QSize(16, 8));
    EXPECT_TRUE(borrower.autoFillBackground());
}

}  // namespace
