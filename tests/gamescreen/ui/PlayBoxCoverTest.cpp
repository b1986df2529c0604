// The cover over the play box at the game's end, offscreen: the team names and the program's
// name stand whole in it however low the play box is.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "gamescreen/ui/PlayBoxCover.h"
#include "support/QtTestApp.h"

namespace {

TEST(PlayBoxCover, ItsThreeTextsStandWholeInALowPlayBoxAndKeepTheirFontsInATallOne) {
    pelvane::test::qtTestApp();
    QLabel visitor(QString::fromUtf8("<b>Al Nordé & <i>"));
    QLabel home(QString::fromUtf8("Åldervoss, Nørd"));
    visitor.setTextFormat(Qt::PlainText);
    home.setTextFormat(Qt::PlainText);
    QFont big = visitor.font();
    big.setPointSize(20);
    big.setBold(true);
    visitor.setFont(big);
    home.setFont(big);
    for (const int h : {72, 300}) {
        SCOPED_TRACE(h);
        QWidget box;
        box.resize(500, h);
        gamescreen::ui::PlayBoxCover cover(&box);
        cover.cover(visitor, home);
        cover.layout()->activate();
        EXPECT_EQ(cover.size(), box.size());
        EXPECT_EQ(cover.HideTeamLabel[1]->text(), visitor.text());
        for (QLabel* l : {cover.HideTeamLabel[1], cover.TitleLabel, cover.HideTeamLabel[2]}) {
            EXPECT_GE(l->height(), l->sizeHint().height()) << l->objectName().toStdString();
            EXPECT_LE(l->geometry().bottom(), cover.height()) << l->objectName().toStdString();
        }
        if (h == 300) {
            EXPECT_EQ(cover.HideTeamLabel[2]->font().pointSize(), 20);
        } else {
            EXPECT_LT(cover.HideTeamLabel[2]->font().pointSize(), 20);
        }
    }
}

}  // namespace
