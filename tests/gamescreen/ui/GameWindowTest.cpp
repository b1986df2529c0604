#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/control/HeadlessGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/RinkPicture.h"
#include "gamescreen/ui/TickerPicture.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/Twips.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/WindowPictures.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_window_test {

namespace {

using engine::Word;
using gamescreen::ui::GameWindow;

struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};

    Window() {
        w.resize(1300, 850);
        w.show();
    }
    QString cell(QTableWidget* grid, int r, int c) {
        return grid->item(r, c) ? grid->item(r, c)->text() : QString();
    }
};

// Each play-call picture carries its title over its calls.
TEST(GameWindow, ThePlayCallPicturesCarryTheirTitles) {
    Window f;
    struct Title {
        QWidget* picture;
        const char* label;
        QString text;
    };
    const Title titles[] = {{f.w.BalancedPlayCallPicture, "SelectHowToProceed", "Select how to proceed:"},
                            {f.w.PowerPlayPlayCallPicture, "PowerPlayCallLabel", "Power Play"},
                            {f.w.ShortHandPlayCallPicture, "ShorthandedLabel", "Shorthanded"},
                            {f.w.PenaltyShotPlayCallPicture, "PenaltyShotLabel", "Penalty Shot"},
                            {f.w.RushPlayCallPicture, "RushLabel", "Rush!"},
                            {f.w.EmptyNetPlayCallPicture, "EmptyNetLabel", "* Opponent Empty Net *"},
                            {f.w.OffensePlayCallPicture, "OffenseZoneLabel", "Offensive Zone"}};
    for (const Title& t : titles) {
        const auto* label = t.picture->findChild<QLabel*>(t.label);
        ASSERT_NE(label, nullptr) << t.label;
        EXPECT_EQ(label->text(), t.text) << t.label;
    }
    const auto* coach = f.w.BalancedPlayCallPicture->findChild<QLabel*>("CoachLabel");
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->text(), "Coach");
    // "CPU" is its caption alone, with no tip of its own.
    EXPECT_EQ(f.w.CPUCommand->text(), "CPU");
    EXPECT_TRUE(f.w.CPUCommand->toolTip().isEmpty());
    // The situation pictures' own commands by their names, with the captions drawn with them.
    struct Named {
        QWidget* picture;
        const char* name;
        const char* caption;
    };
    const Named named[] = {{f.w.OffensePlayCallPicture, "OffensePlayCallShootCommand", "7-Shoot"},
                           {f.w.OffensePlayCallPicture, "OffensePlayCallPassCommand", "8-Pass/Cycle"},
                           {f.w.OffensePlayCallPicture, "OffensePlayCallClearCommand", "9-Dump"},
                           {f.w.OffensePlayCallPicture, "RetreatCommand", "0-Retreat"},
                           {f.w.OffensePlayCallPicture, "ContinueOffenseZoneCommand", "Continue"},
                           {f.w.RushPlayCallPicture, "RushCommand", "1-Rush"},
                           {f.w.RushPlayCallPicture, "RushSetupCommand", "2-Setup"},
                           {f.w.RushPlayCallPicture, "RushClearCommand", "3-Clear"},
                           {f.w.ShooterPlayCallPicture, "ShootCommand", "1-Shoot"},
                           {f.w.ShooterPlayCallPicture, "PenetrateCommand", "2-Penetrate"},
                           {f.w.ShooterPlayCallPicture, "PassCommand", "3-Pass"},
                           {f.w.ShooterPlayCallPicture, "PassSafeCommand", "4-Clear"},
                           {f.w.EmptyNetPlayCallPicture, "EmptyNetShootCommand", nullptr},
                           {f.w.EmptyNetPlayCallPicture, "EmptyNetAdvanceCommand", nullptr},
                           {f.w.EmptyNetPlayCallPicture, "EmptyNetClearCommand", nullptr}};
    for (const Named& n : named) {
        const auto* button = n.picture->findChild<QPushButton*>(n.name);
        ASSERT_NE(button, nullptr) << n.name;
        if (n.caption != nullptr) {
            EXPECT_EQ(button->text(), n.caption) << n.name;
        }
    }
}

// The lineup and ratings grids line their figures up in a fixed-width face; the penalty box,
// names and kinds, is in the plain face; all in bold 8.25 points.
TEST(GameWindow, TheSideGridsTakeTheirFaces) {
    Window f;
    for (std::size_t side = 1; side <= 2; ++side) {
        for (QTableWidget* grid : {f.w.TeamGrid[side], f.w.TeamRatingGrid[side], f.w.PenaltyBoxGrid[side]}) {
            EXPECT_TRUE(grid->font().bold()) << grid->objectName().toStdString();
            EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 8.25) << grid->objectName().toStdString();
        }
        EXPECT_TRUE(QFontInfo(f.w.TeamGrid[side]->font()).fixedPitch());
        EXPECT_TRUE(QFontInfo(f.w.TeamRatingGrid[side]->font()).fixedPitch());
        EXPECT_FALSE(QFontInfo(f.w.PenaltyBoxGrid[side]->font()).fixedPitch());
    }
}

// The play-call pictures carry the deciding team's picture beside their title, square: its logo,
// or the stock skate picture on the scoreboard for a team whose logo is missing, too short to be
// a picture (10 bytes) or will not decode.
TEST(GameWindow, ThePlayCallPicturesCarryTheDecidingTeamsPicture) {
    Window f;
    engine::Game& g = *f.s.game;
    QImage logo(24, 16, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(platform::qt::fromProgramText((f.s.tmp.path() / "homelogo.bmp").string()), "BMP"));
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(f.s.tmp.path() / name, std::ios::binary) << bytes;
    };
    write("tiny.bmp", std::string(10, 'x'));
    write("broken.bmp", std::string(200, 'x'));
    f.w.logoFolder = f.s.tmp.path();
    const QImage skate = platform::qt::SkatePicture().toImage();
    struct Case {
        const char* logo;
        bool own;
    };
    for (const Case& c : {Case{"homelogo.bmp", true}, Case{"none.bmp", false}, Case{"tiny.bmp", false},
                          Case{"broken.bmp", false}, Case{"homelogo.bmp", true}}) {
        SCOPED_TRACE(c.logo);
        f.s.team(2).LogoFile = c.logo;
        g.flow.PlaySituation = Word::FaceoffCenter2;
        f.w.RefreshGameScreen(g);
        ASSERT_TRUE(f.w.BalancedPlayCallPicture->isVisible());
        // Its title reads in the deciding team's colours, as the prompt does.
        const auto* title = f.w.BalancedPlayCallPicture->findChild<QLabel*>("SelectHowToProceed");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(f.w.PlayCallLabel->styleSheet().isEmpty());
        EXPECT_EQ(title->styleSheet(), f.w.PlayCallLabel->styleSheet());
        EXPECT_TRUE(f.w.TeamImage[2]->isVisible());
        const QImage shown = f.w.TeamImage[2]->pixmap().toImage();
        EXPECT_EQ(shown == skate, !c.own);
        EXPECT_EQ(shown.pixelColor(0, 0) == QColor(Qt::blue), c.own);
        for (QLabel* image : {f.w.BalancedImage, f.w.PowerPlayImage, f.w.ShortHandImage, f.w.OffenseZoneImage,
                              f.w.EmptyNetImage}) {
            EXPECT_EQ(image->width(), image->height()) << image->objectName().toStdString();
            EXPECT_FALSE(image->isHidden()) << image->objectName().toStdString();
            EXPECT_EQ(image->pixmap().toImage(), shown) << image->objectName().toStdString();
        }
    }
}

// Against an empty net the deciding side's picture title reads in its colours, as the prompt does.
TEST(GameWindow, TheOpponentEmptyNetTitleReadsInTheDecidingTeamsColours) {
    Window f;
    engine::Game& g = *f.s.game;
    g.Sides.SideControl = {"", "H", "H"};
    g.flow.PuckSide = 2;
    g.flow.PlaySituation = Word::DefenseZone;
    g.ice.ExtraAttacker[1] = 1;
    f.w.RefreshGameScreen(g);
    ASSERT_TRUE(f.w.EmptyNetPlayCallPicture->isVisible());
    const auto* title = f.w.EmptyNetPlayCallPicture->findChild<QLabel*>("EmptyNetLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(f.w.PlayCallLabel->styleSheet().isEmpty());
    EXPECT_EQ(title->styleSheet(), f.w.PlayCallLabel->styleSheet());
}

TEST(GameWindow, PaintsTheScoreboardPanelsAndGridsOfTheGame) {
    Window f;
    engine::Game& g = *f.s.game;
    g.clock.PeriodSecondsLeft = 725;
    g.clock.CurrentPeriod = 2;
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(f.w.windowTitle().startsWith("Pelvane Hockey      October 8    2024-25 "));
    EXPECT_EQ(f.w.ClockLabel->text(), "12:05");
    EXPECT_EQ(f.w.PeriodLabel->text(), "2");
    EXPECT_EQ(f.w.IceStatusLabel->text(), "5-5");
    EXPECT_TRUE(f.w.BalancedPlayCallPicture->isVisible());
    EXPECT_EQ(f.w.OffenseCommand[1]->text(), "1-Balanced");
    EXPECT_EQ(f.w.OffenseCommand[4]->text(), "4-Clear");
    EXPECT_TRUE(f.w.PlayCallLabel->text().startsWith("Faceoff - "));
    EXPECT_EQ(f.cell(f.w.TeamGrid[1], 1, 0), "LW");
    EXPECT_EQ(f.cell(f.w.TeamGrid[2], 1, 0), QString(99, '-'));  // the computer's home lines stay hidden
    EXPECT_EQ(f.cell(f.w.TeamRatingGrid[1], 0, 0), "Offense");
    EXPECT_EQ(f.w.PenaltyBoxGrid[1]->rowCount(), 1);

    // A power play for the home side in the neutral zone.
    g.flow.PlaySituation = Word::NeutralZone;
    g.flow.PuckSide = 2;
    g.ice.SkatersOnIce = {0, 4, 5};
    g.box.PenaltyBoxSeconds[1][3] = 120;
    g.box.PenaltyKindCode[1][3] = 1;
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(f.w.PowerPlayPlayCallPicture->isVisible());
    EXPECT_FALSE(f.w.BalancedPlayCallPicture->isVisible());
    EXPECT_EQ(f.w.PowerPlayCommand[1]->text(), "1-Power Play");
    EXPECT_TRUE(f.w.PowerPlayLabel[2]->isVisible());
    EXPECT_FALSE(f.w.PowerPlayLabel[1]->isVisible());
    // The power play's shots sit beside its label: left of the home side's, right of the visitor's.
    auto shotsBesideLabel = [&f](std::size_t side) {
        QApplication::processEvents();
        const QRect shots = f.w.PowerPlayShotsLabel->geometry(), label = f.w.PowerPlayLabel[side]->geometry();
        return f.w.PowerPlayShotsLabel->isVisible() &&
               (side == 2 ? shots.right() < label.left() : shots.left() > label.right()) &&
               std::abs(shots.center().x() - label.center().x()) < 200;
    };
    EXPECT_TRUE(shotsBesideLabel(2));
    g.ice.SkatersOnIce = {0, 5, 4};
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(shotsBesideLabel(1));
    g.ice.SkatersOnIce = {0, 4, 5};
    f.w.RefreshGameScreen(g);
    EXPECT_EQ(f.w.IceStatusLabel->text(), "4-5");
    EXPECT_EQ(f.w.PenaltyBoxGrid[1]->rowCount(), 2);
    EXPECT_EQ(f.cell(f.w.PenaltyBoxGrid[1], 1, 1), "2:00");
    EXPECT_EQ(f.cell(f.w.PenaltyBoxGrid[1], 1, 3), "Minor");

    QSignalSpy clicks(&f.w, &GameWindow::playCallClicked);
    f.w.PowerPlayCommand[2]->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<gamescreen::PlayCallPanelKind>(), gamescreen::PlayCallPanelKind::PowerPlay);
    EXPECT_EQ(clicks[0][1].toInt(), 2);
}

// The intimidation label stands beside the name of the side being intimidated: at the right end of
// the visitor's, just left of the home side's, and moves across when the balance turns.
TEST(GameWindow, TheIntimidationLabelStandsBesideTheIntimidatedSidesName) {
    Window f;
    engine::Game& g = *f.s.game;
    struct Case {
        double balance;
        std::size_t side;
        const char* text;
    };
    for (const Case c : {Case{-2.3, 1, "2.3"}, Case{0.5, 2, ".5"}, Case{-0.1, 1, ".1"}, Case{0.1, 2, ".1"}}) {
        g.tactics.IntimidationBalance = c.balance;
        f.w.RefreshGameScreen(g);
        QApplication::processEvents();
        const QRect label = f.w.IntimidationLabel->geometry(), name = f.w.TeamLabel[c.side]->geometry();
        const QLabel* const score = f.w.ScoreLabel[c.side];
        ASSERT_TRUE(f.w.IntimidationLabel->isVisible()) << c.balance;
        EXPECT_EQ(f.w.IntimidationLabel->text(), c.text) << c.balance;
        EXPECT_TRUE(f.w.IntimidationLabel->toolTip().endsWith(" is being intimidated! ")) << c.balance;
        EXPECT_LT(std::abs(label.center().y() - name.center().y()), name.height()) << c.balance;
        if (c.side == 1) {
            EXPECT_GT(label.left(), name.right()) << c.balance;
            EXPECT_LT(label.right(), score->geometry().left()) << c.balance;
        } else {
            EXPECT_LT(label.right(), name.left()) << c.balance;
            EXPECT_GT(label.left(), score->geometry().right()) << c.balance;
        }
    }
    g.tactics.IntimidationBalance = 0.05;
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(f.w.IntimidationLabel->isVisible());
}

TEST(GameWindow, ShooterPanelStandsAtTheShootingSidesEnd) {
    Window f;
    engine::Game& g = *f.s.game;
    g.flow.PlaySituation = Word::OffenseShooter;
    g.flow.PuckSide = 2;
    g.ice.ActingSlot = f.s.slotAt(2, 2);
    g.marks.CoveringDefenderSlot = f.s.slotAt(1, 4);
    f.w.RefreshGameScreen(g);
    ASSERT_TRUE(f.w.PlayerShootPicture->isVisible());
    EXPECT_TRUE(f.w.PlayerShootLabel->text().endsWith(" C"));
    EXPECT_TRUE(f.w.PlayerShootRatingLabel->text().startsWith("Inside "));
    EXPECT_TRUE(f.w.ShooterScoringLabel[3]->text().startsWith("Goalie: "));
    EXPECT_TRUE(f.w.PlayPotentialLabel->text().startsWith("Defended by "));
    EXPECT_EQ(f.cell(f.w.PlayerShootGrid, 0, 1), " GP   G Ast Pts PIM  +/-    S%");
    EXPECT_EQ(f.cell(f.w.PlayerShootGrid, 3, 0), "Game");
    {  // the kind names take a seventh of the grid, the statistics line the rest
        const double kinds = f.w.PlayerShootGrid->columnWidth(0), line = f.w.PlayerShootGrid->columnWidth(1);
        ASSERT_GT(kinds + line, 0);
        EXPECT_NEAR(kinds / (kinds + line), 0.15, 0.01);
    }
    const QRect box = f.w.PlayerShootPicture->geometry();
    EXPECT_GT(box.center().x(), f.w.IcePicture->width() / 2);  // the home side shoots at the right end
    g.flow.PlaySituation = Word::OffenseZone;
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(f.w.PlayerShootPicture->isVisible());

    // How far in from the end it stands, in pixels of 15 twips: 90 twips from the left end and
    // 120 from the right, centred across; upright 500 twips from the end at a shot in the zone,
    // 1700 at a penalty shot, centred across.
    struct Place {
        std::uint8_t layout;
        Word situation;
        int side, fromEnd;
    };
    for (const Place p : {Place{0, Word::OffenseShooter, 1, 6}, Place{0, Word::OffenseShooter, 2, 8},
                          Place{0, Word::PenaltyShot, 2, 8}, Place{1, Word::OffenseShooter, 1, 33},
                          Place{1, Word::OffenseShooter, 2, 33}, Place{1, Word::PenaltyShot, 1, 113},
                          Place{1, Word::PenaltyShot, 2, 113}}) {
        f.setup.ScreenLayout = p.layout;
        g.flow.PlaySituation = p.situation;
        g.flow.PuckSide = p.side;
        g.ice.ActingSlot = f.s.slotAt(p.side, 2);
        f.w.RefreshGameScreen(g);
        QApplication::processEvents();
        const QRect panel = f.w.PlayerShootPicture->geometry();
        const QSize ice = f.w.IcePicture->size();
        const std::string where = std::to_string(p.layout) + " " + std::string(engine::Text(p.situation)) +
                                  " side " + std::to_string(p.side);
        ASSERT_TRUE(f.w.PlayerShootPicture->isVisible()) << where;
        const int along = p.layout == 0
                              ? (p.side == 1 ? panel.left() : ice.width() - panel.left() - panel.width())
                              : (p.side == 1 ? panel.top() : ice.height() - panel.top() - panel.height());
        EXPECT_EQ(along, p.fromEnd) << where;
        const int across = p.layout == 0 ? panel.top() - (ice.height() - panel.height()) / 2
                                         : panel.left() - (ice.width() - panel.width()) / 2;
        EXPECT_EQ(across, 0) << where;
    }
}

TEST(GameWindow, ARefreshThatMustNotDrawChangesNothing) {
    Window f;
    engine::Game& g = *f.s.game;
    f.w.RefreshGameScreen(g);
    const QString title = f.w.windowTitle();
    const QString clock = f.w.ClockLabel->text();
    // The last: the shot prompt waiting for the user, over the shot scene it must not lose.
    const std::array<void (*)(engine::Game&), 4> cases = {
        +[](engine::Game& x) { x.modes.FastMode = true; },
        +[](engine::Game& x) { x.Sides.GameInProgress = false; },
        +[](engine::Game& x) { x.Sides.SideTeam[2] = core::kMaxTeams + 1; }, +[](engine::Game&) {}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::Game& x = *f.s.game;
        const int home = x.Sides.SideTeam[2];
        x.clock.PeriodSecondsLeft = 30;
        cases[i](x);
        if (i == 3) f.w.ShowClickToShoot();
        f.w.RefreshGameScreen(x);
        f.w.DisplayRatingsAndPenaltyBox(x);
        EXPECT_EQ(f.w.windowTitle(), title) << i;
        EXPECT_EQ(f.w.ClockLabel->text(), clock) << i;
        x.modes.FastMode = false;
        x.Sides.GameInProgress = true;
        x.Sides.SideTeam[2] = home;
    }
    f.w.HideClickToShoot();
    f.w.RefreshGameScreen(*f.s.game);
    EXPECT_EQ(f.w.ClockLabel->text(), "30.0");
}

TEST(GameWindow, TickerTabShowsNotAvailableInAnExhibition) {
    Window f;
    engine::Game& g = *f.s.game;
    f.s.league.Rules.LeagueRules.GameScoreTicker = 1;
    g.Sides.GameKind = "E";
    f.w.RefreshGameScreen(g);
    f.w.LineupTab->setCurrentIndex(7);  // choosing the tab redraws the window
    EXPECT_TRUE(f.w.TickerNotAvailableLabel->isVisible());
    EXPECT_FALSE(f.w.Ticker->isVisible());
    g.Sides.GameKind = "L";
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(f.w.Ticker->isVisible());
    // The sample league's other games of the date are still to come.
    ASSERT_FALSE(f.w.Ticker->ticker().blocks.empty());
    EXPECT_EQ(f.w.Ticker->ticker().blocks[0].header, "Later");
}

// The rink switch is captioned by the saved orientation from the window's load, so that a game the
// refresh does not draw (a computer game run fast) still offers the other rink; the first drawn
// refresh recaptions it.
TEST(GameWindow, TheRinkSwitchFollowsTheSavedOrientationFromTheLoad) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    const struct {
        std::uint8_t layout;
        const char *loaded, *drawn;
    } cases[] = {{0, "Switch To Vertical Rink", "Switch To Vertical Rink"},
                 {1, "Switch To Horizontal Ice", "Switch To Horizontal Rink"}};
    for (const auto& c : cases) {
        core::SetupRecord setup;
        setup.ScreenLayout = c.layout;
        GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
        EXPECT_EQ(w.OptionMenu[0]->text().toStdString(), c.loaded);
        s.game->modes.FastMode = true;
        w.RefreshGameScreen(*s.game);
        EXPECT_EQ(w.OptionMenu[0]->text().toStdString(), c.loaded);
        s.game->modes.FastMode = false;
        w.RefreshGameScreen(*s.game);
        EXPECT_EQ(w.OptionMenu[0]->text().toStdString(), c.drawn);
    }
}

TEST(GameWindow, PaintsBothRinkOrientations) {
    Window f;
    for (std::uint8_t layout : {0, 1}) {
        f.setup.ScreenLayout = layout;
        f.w.RefreshGameScreen(*f.s.game);
        EXPECT_EQ(f.w.IcePicture->orientation(), layout);
        // The vertical rink stands left of the lineups, the horizontal one right of them.
        EXPECT_EQ(f.w.IcePicture->x() < f.w.LineupTab->x(), layout == 1) << int(layout);
        // The upright rink runs down beside the play-by-play; the horizontal one stays above it.
        QApplication::processEvents();
        const int rinkFoot = f.w.IcePicture->mapTo(&f.w, QPoint(0, f.w.IcePicture->height())).y();
        const int pbpTop = f.w.PlayByPlay->mapTo(&f.w, QPoint(0, 0)).y();
        EXPECT_EQ(rinkFoot > pbpTop, layout == 1) << int(layout);
        EXPECT_EQ(f.w.OptionMenu[0]->text(),
                  layout == 0 ? "Switch To Vertical Rink" : "Switch To Horizontal Rink");
        const QImage picture = f.w.IcePicture->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // The ice is white-blue behind the net, where no marker stands at a faceoff, and the long
        // side of the rink follows the layout.
        const QRectF ice = f.w.IcePicture->iceRect();
        const QPointF behindNet =
            layout == 0 ? QPointF(ice.left() + 0.03 * ice.width(), ice.top() + 0.75 * ice.height())
                        : QPointF(ice.left() + 0.75 * ice.width(), ice.top() + 0.03 * ice.height());
        const QColor centre = picture.pixelColor(behindNet.toPoint());
        EXPECT_GT(centre.lightness(), 200) << int(layout);
        const QColor edge = layout == 0 ? picture.pixelColor(picture.width() / 2, 1)
                                        : picture.pixelColor(1, picture.height() / 2);
        EXPECT_LT(edge.lightness(), 100) << int(layout);
    }
}

TEST(GameWindow, HomeTeamsOwnRinkPictureForItsOrientation) {
    Window f;
    QImage ice(40, 20, QImage::Format_RGB32);
    ice.fill(Qt::cyan);
    ASSERT_TRUE(ice.save(QString::fromStdString((f.s.tmp.path() / "Gardens.bmp").string()), "BMP"));
    f.s.team(2).HorizontalIceFile = "Gardens.bmp";
    f.w.RefreshGameScreen(*f.s.game);
    EXPECT_TRUE(f.w.IcePicture->hasPicture());
    f.setup.ScreenLayout = 1;  // no picture named for the vertical rink
    f.w.RefreshGameScreen(*f.s.game);
    EXPECT_FALSE(f.w.IcePicture->hasPicture());
}

}  // namespace

namespace {

// Where the game ended: score, plays, period, clock, situation and the play log, as text.
std::string finalState(const engine::Game& g) {
    std::string out = std::to_string(g.score.SideScores[1]) + "-" + std::to_string(g.score.SideScores[2]) +
                      " plays " + std::to_string(g.flow.PlayNumber) + " period " +
                      std::to_string(g.clock.CurrentPeriod) + " " +
                      std::to_string(g.clock.PeriodSecondsLeft) + " " +
                      std::string(engine::Text(g.flow.PlaySituation)) + "\n";
    for (int i = 1; i <= g.log.PlayLogIndex; ++i) {
        const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(i)];
        out += std::string(e.Clock.view()) + std::string(e.Kind.view()) + std::string(e.Text.view()) + "\n";
    }
    return out;
}

TEST(GameWindow, WatchingAComputerGameLeavesItAsTheHeadlessGame) {
    pelvane::test::SampleGame headless;
    engine::GameContext quiet = headless.ctx();
    const engine::HeadlessResult quietEnd = engine::PlayGameHeadless(quiet);

    Window f;  // the same league, teams and seed
    pelvane::test::SampleGame& s = f.s;
    engine::Game& g = *s.game;
    engine::GameContext watched{g, s.league, *s.era, s.dice, s.services, f.w, s.wait, nullptr, &f.setup};
    EXPECT_EQ(engine::PlayGameHeadless(watched), quietEnd);
    EXPECT_EQ(finalState(g), finalState(*headless.game));
}

// The window keeps its own size on a common screen: the coach page, the tallest once filled,
// scrolls instead of making the whole window taller.
TEST(GameWindow, TheFilledCoachPageDoesNotMakeTheWindowTaller) {
    Window f;
    engine::Game& g = *f.s.game;
    g.Sides.SideControl[1] = "H";
    f.w.RefreshGameScreen(g);
    f.w.ShowTurn(g, true);
    QApplication::processEvents();
    EXPECT_LE(f.w.minimumSizeHint().height(), 850);
    EXPECT_EQ(f.w.height(), 850);
}

}  // namespace

namespace {

// The shot prompt lies over the foot of the play-by-play panel, 60 twips in from either side,
// seen whole and on top at a small screen's size and a large one, with the lines frame up as in
// a coached game; the play log under the lines frame is too low for it there.
TEST(GameWindow, TheShotPromptStandsWholeOverTheFootOfThePlayByPlayPanel) {
    Window f;
    f.w.RefreshGameScreen(*f.s.game);
    ASSERT_TRUE(f.w.LinesFrame->isVisible());
    const QWidget* panel = f.w.findChild<QWidget*>("PbpPanelBox");
    const QWidget* playBox = f.w.findChild<QWidget*>("PlayBoxPicture");
    const int in = platform::qt::twipsToPixels(60);
    for (const QSize size : {QSize(1366, 768), QSize(1366, 700), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width() * 10000 + size.height());
        f.w.resize(size);
        QApplication::processEvents();
        f.w.PlayByPlay->setPlainText(QString(400, 'x') + "\n" + QString(400, 'y'));
        f.w.ShowClickToShoot();
        QApplication::processEvents();
        QPushButton* prompt = f.w.ClickToShootCommand;
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(prompt->text(), "Click Or Press Any Key To Shoot");
        EXPECT_EQ(prompt->parentWidget(), panel);
        EXPECT_EQ(prompt->x(), in);
        EXPECT_EQ(prompt->width(), panel->width() - 2 * in);
        EXPECT_EQ(prompt->y(), playBox->height() - prompt->height() - in);
        EXPECT_GE(prompt->height(), prompt->sizeHint().height());
        // Whole: nothing it lies in clips it, and it stands inside the window.
        EXPECT_EQ(prompt->visibleRegion().boundingRect(), prompt->rect());
        const QRect onWindow(prompt->mapTo(&f.w, QPoint(0, 0)), prompt->size());
        EXPECT_TRUE(f.w.rect().contains(onWindow)) << onWindow.top() << " " << onWindow.bottom();
        // On top: what the window shows at its corners and middle is the prompt.
        for (const QPoint at :
             {onWindow.center(), onWindow.topLeft() + QPoint(2, 2), onWindow.bottomRight() - QPoint(2, 2)})
            EXPECT_EQ(f.w.childAt(at), prompt) << at.x() << "," << at.y();
        f.w.HideClickToShoot();
    }
}

// While the shot waits for the user, Options > Strategy, Box and Setup open their windows; the
// shot video and the rink stay as they are under the waiting shot.
TEST(GameWindow, TheShotPromptLeavesTheOptionWindowsOpenable) {
    Window f;
    f.w.RefreshGameScreen(*f.s.game);
    f.w.ShowClickToShoot();
    QSignalSpy chosen(&f.w, &gamescreen::ui::GameWindow::optionChosen);
    for (const int item : {0, 1, 4, 7, 8}) {
        if (f.w.OptionMenu[static_cast<std::size_t>(item)]->isEnabled())
            f.w.OptionMenu[static_cast<std::size_t>(item)]->trigger();
    }
    QList<int> items;
    for (const QList<QVariant>& args : chosen) items.push_back(args.at(0).toInt());
    EXPECT_EQ(items, (QList<int>{4, 7, 8}));
    EXPECT_TRUE(f.w.ClickToShootShown());
    f.w.HideClickToShoot();
}

// Under the waiting shot no Options item is dead: each either is disabled (the rink switch and
// the shot video, which the wait refuses) or is heard when chosen; the prompt's click gives the
// two back.
TEST(GameWindow, UnderTheShotPromptEveryOptionsItemActsOrIsDisabled) {
    Window f;
    f.w.RefreshGameScreen(*f.s.game);
    f.w.ShowClickToShoot();
    QSignalSpy chosen(&f.w, &gamescreen::ui::GameWindow::optionChosen);
    for (int item = 0; item < static_cast<int>(f.w.OptionMenu.size()); ++item) {
        SCOPED_TRACE(item);
        QAction* action = f.w.OptionMenu[static_cast<std::size_t>(item)];
        const bool refused = item <= 1;
        EXPECT_EQ(action->isEnabled(), !refused);
        chosen.clear();
        if (action->isEnabled()) action->trigger();
        EXPECT_EQ(chosen.count(), refused ? 0 : 1);
    }
    f.w.ClickToShootCommand->click();
    for (int item = 0; item < static_cast<int>(f.w.OptionMenu.size()); ++item)
        EXPECT_TRUE(f.w.OptionMenu[static_cast<std::size_t>(item)]->isEnabled()) << item;
}

// While the shot waits for the user, the rink and the watched game's button on it are out of
// reach, and so are the rosters, the game's reports, the scoreboard, the play box and the
// line-change frame; the prompt's click gives them back.
TEST(GameWindow, TheShotPromptHoldsTheRinkTheRostersAndTheReports) {
    Window f;
    f.w.RefreshGameScreen(*f.s.game);
    f.w.PauseCommand->setText("Pause");
    f.w.PauseCommand->show();
    QSignalSpy paused(&f.w, &gamescreen::ui::GameWindow::pauseClicked);
    QSignalSpy rosters(&f.w, &gamescreen::ui::GameWindow::rosterChosen);
    QSignalSpy teamRosters(&f.w, &gamescreen::ui::GameWindow::teamRosterChosen);
    QSignalSpy summaries(&f.w, &gamescreen::ui::GameWindow::playByPlayReportChosen);
    QSignalSpy playByPlays(&f.w, &gamescreen::ui::GameWindow::summaryReportChosen);
    const std::vector<QAction*> menus = {f.w.VisitorMenu, f.w.HomeMenu, f.w.PlayByPlayMenu, f.w.SummaryMenu};
    QSignalSpy calls(&f.w, &gamescreen::ui::GameWindow::playCallClicked);
    const std::vector<QWidget*> panels = {f.w.findChild<QWidget*>("ScoreboardPicture"),
                                          f.w.findChild<QWidget*>("PlayBoxPicture"),
                                          f.w.findChild<QWidget*>("LineChangeFrame")};
    for (QWidget* panel : panels) ASSERT_NE(panel, nullptr);
    f.w.ShowClickToShoot();
    EXPECT_FALSE(f.w.PauseCommand->isEnabled());
    QTest::mouseClick(f.w.PauseCommand, Qt::LeftButton);
    EXPECT_EQ(paused.count(), 0);
    for (QAction* menu : menus) EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    // The scoreboard, the play box and the line-change frame wait too: its "CPU" is not heard.
    for (QWidget* panel : panels) EXPECT_FALSE(panel->isEnabled()) << panel->objectName().toStdString();
    QTest::mouseClick(f.w.CPUCommand, Qt::LeftButton);
    EXPECT_EQ(calls.count(), 0);
    pelvane::test::SaveWindowPicture(f.w, "window-shot-prompt");
    EXPECT_TRUE(f.w.ClickToShootCommand->isEnabled());
    f.w.ClickToShootCommand->click();
    EXPECT_FALSE(f.w.ClickToShootShown());
    for (QAction* menu : menus) EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
    for (QWidget* panel : panels) EXPECT_TRUE(panel->isEnabled()) << panel->objectName().toStdString();
    QTest::mouseClick(f.w.PauseCommand, Qt::LeftButton);
    EXPECT_EQ(paused.count(), 1);
    // With the watched game's button put away, the menus answer again.
    f.w.PauseCommand->hide();
    for (QAction* menu : menus) menu->trigger();
    EXPECT_EQ(teamRosters.count(), 1);
    EXPECT_EQ(rosters.count(), 1);
    EXPECT_EQ(summaries.count(), 1);
    EXPECT_EQ(playByPlays.count(), 1);
}

}  // namespace

namespace {

// The game window opens within a 1366 x 768 screen with the coach page filled, the tallest state.
TEST(GameWindow, FitsASmallScreenWithTheCoachPageFilled) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    w.show();
    engine::Game& g = *s.game;
    g.Sides.SideControl[1] = "H";
    w.RefreshGameScreen(g);
    w.ShowTurn(g, true);
    QApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(w);
}

}  // namespace

// A grid is filled again after every play with the cells it kept: what it shows must be the new
// model whole, fewer rows, other texts and other colours alike.
TEST(GameWindow, AGridFilledAgainShowsOnlyTheNewModel) {
    pelvane::test::QtTestAppMember app;
    QTableWidget grid;
    gamescreen::GridModel m;
    m.cells = {{"Nick", "Pos"}, {"Zo\xEB O'Brien", "LW"}, {"<b>Al Nord\xE9 & <i>", "D"}};
    m.fixedRows = 1;
    m.fore = platform::Rgb(200, 0, 0);
    m.back = platform::Rgb(255, 255, 255);
    gamescreen::ui::fillGrid(&grid, m);
    m.cells = {{"Nick", "Pos"}, {"\xC5ldervoss, N\xF8rd", "G"}};
    m.fore = platform::Rgb(0, 0, 160);
    m.back = platform::Rgb(250, 240, 0);
    gamescreen::ui::fillGrid(&grid, m);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(1, 0)->text(), QString::fromUtf8("Åldervoss, Nørd"));
    EXPECT_EQ(grid.item(1, 1)->text(), "G");
    EXPECT_EQ(grid.item(0, 0)->foreground().color(), QColor(250, 240, 0));  // header in reversed colours
    EXPECT_EQ(grid.item(0, 0)->background().color(), QColor(0, 0, 160));
    EXPECT_EQ(grid.item(1, 0)->foreground().color(), QColor(0, 0, 160));
    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(250, 240, 0));
    EXPECT_TRUE(grid.styleSheet().contains(QColor(250, 240, 0).name()));
    // A grid whose area past the cells has a colour of its own shows it there, the cells keeping
    // the background colour.
    m.outside = platform::Rgb(10, 20, 30);
    gamescreen::ui::fillGrid(&grid, m);
    EXPECT_TRUE(grid.styleSheet().contains("background-color: " + QColor(10, 20, 30).name()))
        << grid.styleSheet().toStdString();
    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(250, 240, 0));
    // Figures stand at the right of their cells, so a narrow column keeps the digits.
    m.rightAlignedFrom = 1;
    gamescreen::ui::fillGrid(&grid, m);
    EXPECT_TRUE(grid.item(1, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_FALSE(grid.item(1, 0)->textAlignment() & Qt::AlignRight);
    m.rightAlignedFrom = 0;
    gamescreen::ui::fillGrid(&grid, m);
    EXPECT_FALSE(grid.item(1, 1)->textAlignment() & Qt::AlignRight);
}

// The line's potential shows and goes from play to play; the play buttons must stay where the
// user's pointer is.
TEST(GameWindow, ThePlayButtonsStayPutWhenTheLinePotentialShowsOrGoes) {
    Window f;
    f.w.show();
    f.w.RefreshGameScreen(*f.s.game);
    QApplication::processEvents();
    f.w.LinePotentialLabel->setText("Potential 5.3    Off-6.6  Def-5.2  Fore-1");
    f.w.LinePotentialLabel->hide();
    QApplication::processEvents();
    const QPoint hidden = f.w.OffenseCommand[1]->mapTo(&f.w, QPoint(0, 0));
    f.w.LinePotentialLabel->show();
    QApplication::processEvents();
    EXPECT_EQ(f.w.OffenseCommand[1]->mapTo(&f.w, QPoint(0, 0)), hidden);
}

}  // namespace game_window_test
