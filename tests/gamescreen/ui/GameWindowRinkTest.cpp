// The rink and the cards inside the game window, offscreen: the markers of the players on the
// ice and the puck after a refresh in both orientations, the card of a hovered marker or
// lineup player, the box score on the clock, and the all-players view from "Cards". With
// PELVANE_RINK_SHOTS set to a folder the window is also saved there as pictures to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <fstream>

#include "core/league/CareerIndex.h"
#include "core/records/PlayerRecord.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "gamescreen/ui/MouseOverBoxPanel.h"
#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_window_rink_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;
using gamescreen::ui::GameWindow;

struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::SetupRecord setup;
    core::CareerIndex career;  // the run's encyclopedia index; empty until a test reads one
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path(), nullptr, &career}};

    explicit Window(int orientation = 0) {
        setup.ScreenLayout = static_cast<std::uint8_t>(orientation);
        w.resize(1300, 850);
        w.show();
    }
    engine::Game& g() { return *s.game; }
    const RinkModel& rink() { return w.IcePicture->model(); }
    // The rink alone: the shooter panel and the cards over it are left out.
    QImage picture() {
        QImage img(w.IcePicture->size(), QImage::Format_RGB32);
        w.IcePicture->render(&img, {}, {}, QWidget::DrawWindowBackground);
        return img;
    }
    QColor pixelAt(double leftTwips, double topTwips) {
        const QImage img = picture();
        const QPointF p = toWidget(leftTwips, topTwips);
        return img.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
    // A place of the rink model in the widget: the model covers the rink's own area.
    QPointF toWidget(double leftTwips, double topTwips) {
        const QRectF ice = w.IcePicture->iceRect();
        return {ice.left() + leftTwips * ice.width() / rink().PictureWidth,
                ice.top() + topTwips * ice.height() / rink().PictureHeight};
    }
    QPointF pointOf(int marker) {
        const auto& s = rink().shape(marker);
        return toWidget(s.Left + s.Width / 2, s.Top + s.Height * 0.1);
    }
    void move(QWidget* target, QPointF at) {
        QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void save(const std::string& name) {
        QApplication::processEvents();  // let the layouts take the texts the refresh set
        if (const char* dir = std::getenv("PELVANE_RINK_SHOTS"))
            w.grab().save(QString(dir) + "/" + QString::fromStdString(name) + ".png");
    }
};

TEST(GameWindowRink, MarkersOfThePlayersOnTheIceAndThePuckInBothOrientations) {
    for (int orientation : {0, 1}) {
        Window f(orientation);
        SCOPED_TRACE(orientation);
        const int puckSize = orientation == 0 ? 10 : 3;
        f.setup.PuckSize = static_cast<std::uint8_t>(puckSize);
        f.setup.PuckBackColor = platform::Rgb(200, 30, 40);
        f.w.RefreshGameScreen(f.g());
        const int playsBefore = f.g().flow.PlayNumber;
        f.g().flow.PlaySituation = Word::OffenseShooter;
        f.g().flow.PuckSide = 1;
        f.g().flow.DefendingSide = 2;
        f.g().ice.ChosenSlot = 2;
        f.g().ice.ActingSlot = f.s.slotAt(1, 2);
        f.g().flow.PlayNumber = playsBefore + 1;
        f.w.RefreshGameScreen(f.g());
        f.save(orientation == 0 ? "window-horizontal-shot" : "window-vertical-shot");
        const RinkModel& m = f.rink();
        EXPECT_EQ(f.w.IcePicture->orientation(), orientation);
        EXPECT_DOUBLE_EQ(m.PictureWidth, f.w.IcePicture->widthTwips());
        // The shooter and the goalie he shoots at stand on the rink in their team colours; at
        // full strength his linemates are not taken off it.
        EXPECT_EQ(m.MarkerHidden[RinkModel::Hid(1, 1)], 0);
        EXPECT_EQ(m.MarkerHidden[RinkModel::Hid(1, 3)], 0);
        for (int k : {2, 12}) {
            const auto& shape = m.shape(k);
            ASSERT_TRUE(shape.Visible) << k;
            const QColor fill = f.pixelAt(shape.Left + shape.Width / 2, shape.Top + shape.Height * 0.22);
            const std::uint32_t want = shape.BackColor;
            EXPECT_EQ(fill, QColor((want >> 16) & 0xFF, (want >> 8) & 0xFF, want & 0xFF)) << k;
        }
        ASSERT_TRUE(m.Puck.Visible);
        EXPECT_DOUBLE_EQ(m.Puck.Width, gamescreen::PuckWidthTwips(puckSize, orientation, f.w.width() * 15.0));
        EXPECT_EQ(f.pixelAt(m.Puck.Left + m.Puck.Width / 2, m.Puck.Top + m.Puck.Height / 2),
                  QColor(200, 30, 40));

        // A faceoff puts all twelve on the ice, each caption naming the player at his place.
        f.g().flow.PlaySituation = Word::FaceoffCenter1;
        f.g().flow.PlayNumber = playsBefore + 2;
        f.w.RefreshGameScreen(f.g());
        f.save(orientation == 0 ? "window-horizontal-faceoff" : "window-vertical-faceoff");
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(f.rink().label(k).Visible) << k;
        EXPECT_EQ(f.rink().Puck.Visible, true);
    }
}

TEST(GameWindowRink, HoveringAMarkerOrALineupPlayerShowsHisCard) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    const core::PlayerRecord& centre = f.g().Sides.SidePlayers[1][static_cast<std::size_t>(f.s.slotAt(1, 2))];
    const auto named = [&](const core::PlayerRecord& p) {
        std::string last = p.LastName;
        while (!last.empty() && last.back() == ' ') last.pop_back();
        return cards.card()->face().header.find(last) != std::string::npos;
    };

    // The visitor's centre on the rink, with the logo the scoreboard shows for his team.
    ASSERT_TRUE(f.rink().shape(2).Visible);
    QPixmap logo(8, 8);
    logo.fill(Qt::red);
    f.w.TeamImage[1]->setPixmap(logo);
    f.w.TeamImage[1]->show();
    f.move(f.w.IcePicture, f.pointOf(2));
    ASSERT_TRUE(cards.card()->isVisible());
    EXPECT_TRUE(named(centre)) << cards.card()->face().header;
    EXPECT_TRUE(cards.card()->logoShown());
    // Another marker while the card is up keeps it; the bare ice hides it.
    f.move(f.w.IcePicture, f.pointOf(4));
    EXPECT_TRUE(named(centre));
    f.move(f.w.IcePicture, QPointF(2, 2));
    EXPECT_FALSE(cards.card()->isVisible());
    f.w.TeamImage[1]->hide();
    f.move(f.w.IcePicture, f.pointOf(2));
    EXPECT_FALSE(cards.card()->logoShown());  // none shown there, none on the card
    f.move(f.w.IcePicture, QPointF(2, 2));
    // Nor does the marker card open over a play card.
    f.w.CardPicture[2] = new gamescreen::ui::PlayerCardView(f.w.IcePicture);
    f.w.CardPicture[2]->show();
    f.move(f.w.IcePicture, f.pointOf(2));
    EXPECT_FALSE(cards.card()->isVisible());
    f.w.CardPicture[2]->hide();

    // The visitor's lineup grid: row 4 is his left defenceman.
    QTableWidget* grid = f.w.TeamGrid[1];
    const int y = grid->rowViewportPosition(4) + 2;
    f.move(grid->viewport(), QPointF(10, y));
    ASSERT_TRUE(cards.card()->isVisible());
    EXPECT_TRUE(named(f.g().Sides.SidePlayers[1][static_cast<std::size_t>(f.s.slotAt(1, 4))]));
    EXPECT_EQ(cards.cardTarget()->position, 4);
    f.save("window-lineup-card");
    // The computer's home lineup stays hidden at the faceoff: its rows open no card.
    f.move(f.w.TeamGrid[2]->viewport(), QPointF(10, f.w.TeamGrid[2]->rowViewportPosition(2) + 2));
    EXPECT_FALSE(cards.card()->isVisible());
}

TEST(GameWindowRink, TheCardsReadTheRunsCareerIndexWhenTheRulesAskForIt) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    // An encyclopedia holding one past season of the visitor's centre: his name, his birth year.
    core::PlayerRecord past = f.g().Sides.SidePlayers[1][static_cast<std::size_t>(f.s.slotAt(1, 2))];
    past.stats(2) = {};
    past.stats(2).GamesPlayed = 70;
    past.stats(2).Goals = 31;
    std::vector<std::uint8_t> slot(core::PlayerRecord::kLength);
    core::packPlayerInto(past, slot.data());
    const std::filesystem::path file = f.s.tmp.path() / "Ency.dat";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(slot.data()), static_cast<std::streamsize>(slot.size()));
    }
    f.career = core::LoadCareerIndex(file);
    ASSERT_EQ(f.career.Entries.size(), 1u);

    const auto careerShown = [&](bool rule) {
        f.s.league.Rules.LeagueRules.DisplayCareerStats = rule ? 1 : 0;
        cards.hideCard();
        f.move(f.w.IcePicture, f.pointOf(2));
        EXPECT_TRUE(cards.card()->isVisible());
        const gamescreen::CardLine& line = cards.card()->face().lines[20];
        return line.visible && line.text.rfind("Career Goals ", 0) == 0;
    };
    EXPECT_TRUE(careerShown(true));
    EXPECT_FALSE(careerShown(false));

    // The all-players view shows the same line on the centre's card.
    f.s.league.Rules.LeagueRules.DisplayCareerStats = 1;
    cards.cardsCommand()->click();
    ASSERT_NE(cards.cardView(), nullptr);
    const std::string last = platform::TrimSpaces(past.LastName);
    int centreCards = 0;
    for (int i = 0; i < 12; ++i) {
        const gamescreen::PlayerCardFace& face = cards.cardView()->card(i)->face();
        if (face.header.find(last) == std::string::npos) continue;
        ++centreCards;
        EXPECT_TRUE(face.lines[20].visible) << face.header;
    }
    EXPECT_EQ(centreCards, 1);
    cards.cardView()->hide();
}

TEST(GameWindowRink, ClockShowsTheRunningBoxScoreAndCardsOpenTheAllPlayersView) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.w.ClockLabel, &enter);
    ASSERT_TRUE(cards.boxPanel()->isVisible());
    EXPECT_FALSE(cards.boxPanel()->lines().empty());
    f.save("window-box-score");
    // The panel spans 90% of the window, centred under the scoreboard.
    const QRect box = cards.boxPanel()->geometry();
    EXPECT_NEAR(box.left(), f.w.centralWidget()->width() - box.right() - 1, 2);
    // Further moves on the clock rebuild nothing; leaving over the play-by-play and coming
    // back does.
    const std::vector<std::string> first = cards.boxPanel()->lines();
    f.s.league.Teams[static_cast<std::size_t>(f.g().Sides.SideTeam[1])].City = "\xC5ldervoss";
    f.move(f.w.ClockLabel, QPointF(2, 2));
    EXPECT_EQ(cards.boxPanel()->lines(), first);
    f.move(f.w.PlayByPlay->viewport(), QPointF(5, 5));
    EXPECT_FALSE(cards.boxPanel()->isVisible());
    f.move(f.w.ClockLabel, QPointF(2, 2));
    EXPECT_TRUE(cards.boxPanel()->isVisible());
    EXPECT_NE(cards.boxPanel()->lines(), first);
    f.move(f.w.PlayByPlay->viewport(), QPointF(5, 5));

    // The visitor's logo is on the scoreboard, the home side's is not.
    QPixmap logo(8, 8);
    logo.fill(Qt::red);
    f.w.TeamImage[1]->setPixmap(logo);
    f.w.TeamImage[1]->show();
    f.w.TeamImage[2]->hide();
    // The view's tips are told through the preferences' flags, once each.
    f.w.cardNameTipEdition = &f.setup.InfoPanelValue;
    f.w.cardCloseTipShown = &f.setup.CardCloseTipShown;
    f.w.editionYear = 2025;
    int setupSaves = 0;
    f.w.saveSetup = [&setupSaves] { ++setupSaves; };
    const auto told = [&](const char* title) {
        int n = 0;
        for (const auto& shown : f.dialogs.shown) n += shown.title == title;
        return n;
    };
    cards.cardsCommand()->click();
    ASSERT_NE(cards.cardView(), nullptr);
    EXPECT_TRUE(cards.cardView()->isVisible());
    {
        // Nearly the game screen's width, about half as high, centred across the top of the screen.
        const QRect screen = cards.cardView()->screen()->geometry();
        const QRect view = cards.cardView()->geometry();
        EXPECT_EQ(view.width(), static_cast<int>(0.99 * f.w.width()));
        EXPECT_EQ(view.height(), static_cast<int>(0.48 * view.width()));
        EXPECT_EQ(cards.cardView()->x(), screen.x() + (screen.width() - view.width()) / 2);
        EXPECT_EQ(cards.cardView()->y(), screen.y() + std::lround(0.025 * screen.height()));
    }
    EXPECT_EQ(cards.cardView()->mode(), gamescreen::CardViewMode::Ice);
    int withLogo = 0;
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(cards.cardView()->card(i)->isVisible()) << i;
        if (cards.cardView()->card(i)->logoShown()) ++withLogo;
    }
    EXPECT_EQ(withLogo, 6);  // the six visitors on the ice
    // A card's name click asks the window's opener for the player's full card.
    std::vector<std::pair<int, int>> opened;
    f.w.openPlayerCard = [&opened](int side, int slot) { opened.emplace_back(side, slot); };
    emit cards.cardView()->playerCardRequested(2, 7);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(2, 7));
    cards.cardView()->CloseCommandClick();
    cards.cardsCommand()->click();
    cards.cardView()->CloseCommandClick();
    EXPECT_EQ(told("Did you know?"), 1);
    EXPECT_EQ(told("Did You Know?"), 1);
    EXPECT_EQ(f.setup.InfoPanelValue, 25);
    EXPECT_EQ(f.setup.CardCloseTipShown, 99);
    EXPECT_EQ(setupSaves, 2);
    // A left press on the bare ice opens it as well; a press on a marker does not.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), f.w.IcePicture->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.w.IcePicture, &press);
    EXPECT_TRUE(cards.cardView()->isVisible());
}

// "Cards" always takes the spotlight cards down; while the game waits on "Pause" or on the other
// machine it opens nothing more, where a press on the ice opens the cards. Its tip, where else the cards open
// from, is told once, before the first view, and kept in its own preference byte, apart from the spotlight
// tip's.
TEST(GameWindowRink, TheCardsButtonTellsItsTipOnceAndClearsTheSpotlightsEvenWhenItOpensNothing) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    // It stays in reach while a computer game is watched, when the line and call commands are away.
    f.g().modes.WatchingComputerGame = 1;
    f.w.RefreshGameScreen(f.g());
    EXPECT_TRUE(cards.cardsCommand()->isVisibleTo(&f.w));
    EXPECT_FALSE(f.w.CPUCommand->isVisibleTo(&f.w));
    f.g().modes.WatchingComputerGame = 0;
    f.w.RefreshGameScreen(f.g());
    f.w.cardsTipShown = &f.setup.CardsTipShown;
    int setupSaves = 0;
    f.w.saveSetup = [&] { ++setupSaves; };
    f.w.CardPicture[1] = new gamescreen::ui::PlayerCardView(f.w.IcePicture);
    f.w.CardPicture[1]->show();
    f.w.PauseCommand->setText("Pause");
    f.w.PauseCommand->show();
    cards.cardsCommand()->click();
    EXPECT_FALSE(f.w.CardPicture[1]->isVisible());
    EXPECT_TRUE(cards.cardView() == nullptr || !cards.cardView()->isVisible());
    EXPECT_TRUE(f.dialogs.shown.empty());
    // Nor while the other machine of a network game decides.
    f.w.PauseCommand->hide();
    f.g().start.NetLocalSide = 1;
    f.w.SetControlShapeRed();
    cards.cardsCommand()->click();
    EXPECT_TRUE(cards.cardView() == nullptr || !cards.cardView()->isVisible());
    EXPECT_TRUE(f.dialogs.shown.empty());
    // A left press on the bare ice opens the cards all the same, and tells no tip of itself.
    f.w.CardPicture[1]->show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), f.w.IcePicture->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.w.IcePicture, &press);
    EXPECT_FALSE(f.w.CardPicture[1]->isVisible());
    ASSERT_NE(cards.cardView(), nullptr);
    EXPECT_TRUE(cards.cardView()->isVisible());
    cards.cardView()->hide();
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.setup.CardsTipShown, 0);
    f.g().start.NetLocalSide = 0;
    // Paused behind "Continue", the cards open.
    f.w.PauseCommand->show();
    f.w.PauseCommand->setText("Continue");
    for (int press = 1; press <= 2; ++press) {
        cards.cardsCommand()->click();
        ASSERT_NE(cards.cardView(), nullptr);
        EXPECT_TRUE(cards.cardView()->isVisible());
        cards.cardView()->hide();
    }
    ASSERT_FALSE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.shown[0].text, "You can view player cards by left clicking the ice image.");
    EXPECT_EQ(f.dialogs.shown[0].title, "Did you know?");
    int tips = 0;
    for (const auto& shown : f.dialogs.shown) tips += shown.text == f.dialogs.shown[0].text;
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(f.setup.CardsTipShown, 99);
    EXPECT_EQ(f.setup.CardTipShown, 0);
    EXPECT_EQ(setupSaves, 1);
}

// The mouse on the lineup tab's strip puts a marker's card and the running box score away.
TEST(GameWindowRink, TheTabStripsMouseTakesTheCardAndTheBoxDown) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    cards.hoverLineup(1, 1);
    cards.showBoxPanel();
    ASSERT_TRUE(cards.card()->isVisible());
    ASSERT_TRUE(cards.boxPanel()->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f.w.LineupTab->tabBar(), &move);
    EXPECT_FALSE(cards.card()->isVisible());
    EXPECT_FALSE(cards.boxPanel()->isVisible());
}

TEST(GameWindowRink, RestingOnALineShowsItsUnitPanel) {
    Window f;
    f.w.RefreshGameScreen(f.g());
    gamescreen::ui::GameCards& cards = *f.w.cards();
    gamescreen::ui::LineupMouseOverPanel& panel = *cards.lineupPanel();
    f.g().flow.PuckSide = 1;
    cards.hoverUnit(true, 2);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.caption()->text().endsWith(" Line 2 "));
    EXPECT_TRUE(panel.panel().hasUnit);
    f.save("window-unit-panel");
    EXPECT_EQ(panel.averages()->item(4, 0)->text(), "Fatigue");
    // Four on four has no third line: the caption alone.
    f.g().ice.SkatersOnIce = {0, 4, 4};
    cards.hoverUnit(true, 3);
    EXPECT_TRUE(panel.caption()->text().endsWith(" Line 3 "));
    EXPECT_FALSE(panel.panel().hasUnit);
    for (int p = 1; p <= 3; ++p) EXPECT_FALSE(panel.playerLabel(p)->isVisible()) << p;
    cards.hoverUnit(true, 0);
    EXPECT_FALSE(panel.isVisible());
    // A penalty shot only beeps.
    f.g().flow.PlaySituation = Word::PenaltyShot;
    cards.hoverUnit(false, 1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(f.dialogs.beeps, 1);
}

}  // namespace

}  // namespace game_window_rink_test
