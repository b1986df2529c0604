// The team panels beside the horizontal rink, offscreen: each side's game counts and season
// record in the colours of its name on the scoreboard, its logo under them on the rink's floor;
// they stand aside on a window too narrow and with the upright rink.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

namespace team_stat_panels_window_test {

namespace {

using engine::Word;
using gamescreen::ui::GameWindow;

struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::SetupRecord setup;
    std::filesystem::path logos = s.tmp.path() / "logos";
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path() / "photos", s.tmp.path()}};

    Window() {
        std::filesystem::create_directories(logos);
        w.logoFolder = logos;
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        EXPECT_TRUE(logo.save(QFile::decodeName((logos / "home.bmp").c_str()), "BMP"));
        s.team(2).LogoFile = "home.bmp";
        w.resize(1300, 720);
        w.show();
    }
    void refresh() {
        engine::Game& g = *s.game;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.PlayNumber += 1;
        w.RefreshGameScreen(g);
    }
    QString cell(int side, int row, int column = 1) const {
        return w.HorTeamGrid[static_cast<std::size_t>(side)]->item(row, column)->text();
    }
    QRect inWindow(const QWidget* c) const { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); }
};

TEST(TeamStatPanels, CountsAndRecordsBesideTheRink) {
    Window f;
    engine::Game& g = *f.s.game;
    g.participants.SideFaceoffsWon[1] = 7;
    g.participants.SideFaceoffsWon[2] = 5;
    g.resolution.TeamBlockedShots[2] = 3;  // the visitor's shots the home side blocked
    g.resolution.TeamMissedShots[1] = 4;
    for (int side : {1, 2}) {
        core::TeamRecord& t = f.s.team(side);
        t.ReplayWins = t.ReplayLosses = t.ReplayTies = t.ReplayOvertimeLosses = 0;
    }
    core::TeamRecord& home = f.s.team(2);
    home.ReplayWins = 10;
    home.ReplayLosses = 5;
    home.ReplayTies = 2;
    home.ReplayOvertimeLosses = 3;
    f.s.league.Rules.LeagueRules.OvertimeLossPoint = 1;
    f.refresh();
    pelvane::test::SaveWindowPicture(f.w, "window-team-stat-panels");

    ASSERT_TRUE(f.w.HorTeamGrid[1]->isVisible());
    ASSERT_TRUE(f.w.HorTeamGrid[2]->isVisible());
    EXPECT_EQ(f.cell(1, 0, 0), "SOG");
    EXPECT_EQ(f.cell(1, 6, 0), "PIM");
    EXPECT_EQ(f.cell(1, 1), "58.3");
    EXPECT_EQ(f.cell(2, 1), "41.7");
    EXPECT_EQ(f.cell(1, 4), "7");  // 4 missed and 3 blocked by the home side
    EXPECT_EQ(f.cell(2, 4), "0");
    EXPECT_EQ(f.cell(1, 7), "0-0");
    EXPECT_EQ(f.cell(1, 9), "------------");
    EXPECT_EQ(f.cell(2, 9), "10-5-3");

    // The visitor's panel left of the rink, the home side's right of it, both from its top.
    const QRect rink = f.inWindow(f.w.IcePicture);
    for (int side : {1, 2}) {
        const auto S = static_cast<std::size_t>(side);
        const QRect grid = f.inWindow(f.w.HorTeamGrid[S]);
        EXPECT_EQ(grid.top(), rink.top()) << side;
        if (side == 1)
            EXPECT_LE(grid.right(), rink.left());
        else
            EXPECT_GE(grid.left(), rink.right());
        // The headings in the team name's colours.
        const QTableWidgetItem* heading = f.w.HorTeamGrid[S]->item(0, 0);
        const QString style = f.w.TeamLabel[S]->styleSheet();
        EXPECT_TRUE(style.contains(heading->background().color().name())) << style.toStdString();
        EXPECT_TRUE(style.contains(heading->foreground().color().name())) << style.toStdString();
    }
    // Beside the panels the lineups tab is at its narrowest: the penalty box's headings still fit.
    for (int side : {1, 2}) {
        const QTableWidget* box = f.w.PenaltyBoxGrid[static_cast<std::size_t>(side)];
        const QFontMetrics metrics(box->font());
        for (int c = 1; c <= 3; ++c)
            EXPECT_GE(box->columnWidth(c), metrics.horizontalAdvance(box->item(0, c)->text()) + 4)
                << "side " << side << " column " << c;
    }
    // The home logo, square as wide as the grid, its bottom on the rink's; the visitor, who has
    // no logo, shows the default picture the scoreboard shows for him.
    QLabel* logo = f.w.HorTeamImage[2];
    ASSERT_TRUE(logo->isVisible());
    const QRect square = f.inWindow(logo);
    EXPECT_EQ(square.width(), f.w.HorTeamGrid[2]->width());
    EXPECT_EQ(square.height(), square.width());
    EXPECT_EQ(square.bottom(), rink.bottom());
    EXPECT_EQ(logo->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    ASSERT_TRUE(f.w.HorTeamImage[1]->isVisible());
    EXPECT_EQ(f.w.HorTeamImage[1]->pixmap().toImage(), f.w.TeamImage[1]->pixmap().toImage());
    EXPECT_NE(f.w.HorTeamImage[1]->pixmap().toImage(), logo->pixmap().toImage());

    f.s.league.Rules.LeagueRules.OvertimeLossPoint = 0;
    f.refresh();
    EXPECT_EQ(f.cell(2, 9), "10-5-2");
}

TEST(TeamStatPanels, StandAsideOnANarrowWindowAndWithTheUprightRink) {
    Window f;
    f.refresh();
    ASSERT_TRUE(f.w.HorTeamImage[2]->isVisible());
    f.w.resize(800, 720);
    f.refresh();
    EXPECT_FALSE(f.w.HorTeamGrid[1]->isVisible());
    EXPECT_FALSE(f.w.HorTeamGrid[2]->isVisible());
    // The logo keeps its picture and its own shown state for a wider window.
    EXPECT_FALSE(f.w.HorTeamImage[2]->isHidden());
    EXPECT_FALSE(f.w.HorTeamImage[2]->pixmap().isNull());
    f.w.resize(1300, 720);
    f.refresh();
    EXPECT_TRUE(f.w.HorTeamGrid[1]->isVisible());

    f.setup.ScreenLayout = 1;
    f.refresh();
    EXPECT_FALSE(f.w.HorTeamGrid[1]->isVisible());
    EXPECT_FALSE(f.w.HorTeamImage[2]->isVisible());
    f.setup.ScreenLayout = 0;
    f.refresh();
    EXPECT_TRUE(f.w.HorTeamGrid[2]->isVisible());
    // Back between the panels.
    EXPECT_LT(f.inWindow(f.w.HorTeamGrid[1]).right(), f.inWindow(f.w.IcePicture).left());
    EXPECT_GT(f.inWindow(f.w.HorTeamGrid[2]).left(), f.inWindow(f.w.IcePicture).right());
}

}  // namespace

}  // namespace team_stat_panels_window_test
