#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "engine/game/OnIce.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

namespace {

using namespace gamescreen;
using gamescreen::ui::GameWindow;

TEST(SpotlightWindow, AfterAGoalTheScorerAndHisAssistsShowTheirCardsUntilTheNextPlay) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(31);
    core::SetupRecord setup;
    setup.PostPlayPopups.fill(1);
    setup.PostPlayPopupClose = 0;  // "Click To Close"
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    w.resize(1300, 850);
    w.show();
    engine::Game& g = *s.game;
    w.RefreshGameScreen(g);

    // A goal by the centre of side 1, set up by his left wing.
    g.flow.PlayResult = engine::Word::Goal;
    g.marks.PlayStartSides = {1, 2};
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    const int scorer = s.slotAt(1, 2), passer = s.slotAt(1, 1);
    g.ice.ActingSlot = scorer;
    g.marks.PasserSlots = {passer, 0};
    g.Sides.SidePlayers[1][static_cast<std::size_t>(scorer)].Stats[2].Goals = 9;
    const SpotlightShow show = PlanSpotlights(g, SpotlightPrefsOf(&setup, 0));
    ASSERT_EQ(show.choice.cards.size(), 2u);
    EXPECT_EQ(show.closeAfterMs, 0);
    EXPECT_TRUE(show.showTip);

    platform::qt::ScopedScriptedDialogs dialogs;
    int tipSaved = 0;
    w.cardTipSeen = [&] { ++tipSaved; };
    w.ShowSpotlights(g, show);
    ASSERT_NE(w.CardPicture[1], nullptr);
    ASSERT_NE(w.CardPicture[2], nullptr);
    EXPECT_TRUE(w.CardPicture[1]->isVisible());
    EXPECT_TRUE(w.CardPicture[2]->isVisible());
    const PlayerCardFace& scorerCard = w.CardPicture[1]->face();
    const std::string last =
        platform::TrimSpaces(g.Sides.SidePlayers[1][static_cast<std::size_t>(scorer)].LastName);
    EXPECT_NE(scorerCard.header.find(last), std::string::npos) << scorerCard.header;
    EXPECT_EQ(scorerCard.lines[4].text, "GOAL\r#9");
    EXPECT_FALSE(scorerCard.lines[20].visible);
    EXPECT_EQ(w.CardPicture[2]->face().lines[4].text.substr(0, 6), "Assist");
    EXPECT_TRUE(scorerCard.closeButton);
    // The scorer's badge turns over to the name line's back colour, its text in the fore colour;
    // the assist's keeps the usual colours. Read off the drawn card, inside the badge's left end.
    const auto badgeColour = [](ui::PlayerCardView& card) {
        const QImage shown = card.grab().toImage();
        const double sx = card.width() / card.face().W, sy = card.height() / card.face().H;
        const CardRect& r = card.face().badgeRect;
        return shown.pixelColor(static_cast<int>((r.left + 0.1 * r.width) * sx),
                                static_cast<int>((r.top + r.height / 2) * sy));
    };
    const PlayerCardFace& assistCard = w.CardPicture[2]->face();
    EXPECT_TRUE(scorerCard.badgeInverted);
    EXPECT_EQ(scorerCard.lines[4].style, CardLineStyle::TeamFore);
    EXPECT_FALSE(assistCard.badgeInverted);
    EXPECT_EQ(assistCard.lines[4].style, CardLineStyle::TeamInverse);
    EXPECT_EQ(badgeColour(*w.CardPicture[1]), platform::qt::toQColor(scorerCard.teamBack));
    EXPECT_EQ(badgeColour(*w.CardPicture[2]), platform::qt::toQColor(assistCard.teamFore));
    // The scorer's caption is written in the fore colour: some of it shows on the turned badge.
    const auto captionInks = [](ui::PlayerCardView& card, const QColor& ink) {
        const QImage shown = card.grab().toImage();
        const double sx = card.width() / card.face().W, sy = card.height() / card.face().H;
        const CardRect& r = card.face().lines[4].rect;
        int n = 0;
        for (int x = static_cast<int>(r.left * sx) + 1; x < static_cast<int>((r.left + r.width) * sx) - 1;
             ++x)
            for (int y = static_cast<int>(r.top * sy) + 1; y < static_cast<int>((r.top + r.height) * sy) - 1;
                 ++y)
                n += shown.pixelColor(x, y) == ink;
        return n;
    };
    EXPECT_GT(captionInks(*w.CardPicture[1], platform::qt::toQColor(scorerCard.teamFore)), 0);
    // The pair stands side by side, the scorer on the left, both inside the rink.
    EXPECT_LT(w.CardPicture[1]->x(), w.IcePicture->width() / 2);
    EXPECT_GE(w.CardPicture[2]->x(), w.CardPicture[1]->geometry().right());
    EXPECT_LE(w.CardPicture[2]->geometry().right(), w.IcePicture->width());
    pelvane::test::SaveWindowPicture(w, "goal-spotlight");
    // The tip is told once, and the preferences are told so.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Did You Know?");
    EXPECT_EQ(tipSaved, 1);
    w.ShowSpotlights(g, show);
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // The next play's first line takes the cards away.
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Faceoff";
    const PlayPresentation next = PresentPlay(g, s.league, PresentationSettingsOf(&setup), 3, 24);
    w.ShowPresentedLine(next.lines[0]);
    EXPECT_FALSE(w.CardPicture[1]->isVisible());
    EXPECT_FALSE(w.CardPicture[2]->isVisible());
}

// A play call pressed puts the cards away, unless the watched game's button refuses it; the
// shooter's pass puts them away even then. Of the empty-net calls only the clear does, and "CPU"
// does for this machine's own decision.
TEST(SpotlightWindow, APlayCallPressedPutsTheCardsAway) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(31);
    core::SetupRecord setup;
    setup.PostPlayPopups.fill(1);
    setup.PostPlayPopupClose = 0;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    w.resize(1300, 850);
    w.show();
    engine::Game& g = *s.game;
    w.RefreshGameScreen(g);
    g.flow.PlayResult = engine::Word::Goal;
    g.marks.PlayStartSides = {1, 2};
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    g.ice.ActingSlot = s.slotAt(1, 2);
    g.marks.PasserSlots = {s.slotAt(1, 1), 0};
    const SpotlightShow show = PlanSpotlights(g, SpotlightPrefsOf(&setup, 0));
    platform::qt::ScopedScriptedDialogs dialogs;
    const struct {
        const char* what;
        QPushButton* button;
        bool paused, away;
    } cases[] = {
        {"balanced", w.OffenseCommand[1], false, true},
        {"balanced under the pause", w.OffenseCommand[1], true, false},
        {"pass under the pause", w.ShooterCommand[3], true, true},
        {"rush", w.RushCommand[1], false, false},
        {"empty-net clear", w.EmptyNetCommand[3], false, true},
        {"empty-net shot", w.EmptyNetCommand[1], false, false},
        {"penalty shot", w.PenaltyShotCommand, false, true},
        {"CPU", w.CPUCommand, false, true},
        {"CPU under the pause", w.CPUCommand, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.button->setEnabled(true);
        w.ShowSpotlights(g, show);
        ASSERT_TRUE(w.CardPicture[1]->isVisible());
        if (c.paused)
            w.ShowPauseCommand("Pause", platform::Rgb(255, 0, 0));
        else
            w.HidePauseCommand();
        c.button->click();
        EXPECT_EQ(w.CardPicture[1]->isVisible(), !c.away);
    }
    // "CPU" on a network machine while the other machine's side decides leaves them up.
    w.HidePauseCommand();
    g.start.NetLocalSide = engine::play::OtherSide(g.flow.PuckSide);
    w.ShowSpotlights(g, show);
    w.CPUCommand->click();
    EXPECT_TRUE(w.CardPicture[1]->isVisible());
    g.start.NetLocalSide = 0;
    // A press on the rink puts them away too.
    w.ShowSpotlights(g, show);
    ASSERT_TRUE(w.CardPicture[1]->isVisible());
    QTest::mousePress(w.IcePicture, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.CardPicture[1]->isVisible());
    if (auto* options = qobject_cast<QMenu*>(w.OptionMenu[0]->parent())) options->hide();
}

// A great save's card shows the goalie who stood in the net as the play began; its caption is
// drawn at 0.8 of the name line's size, 0.55 of the card wide, centred under the name line.
TEST(SpotlightWindow, AGreatSaveCardCarriesItsCaptionAtTheNameLinesSize) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(32);
    core::SetupRecord setup;
    setup.PostPlayPopups.fill(1);
    setup.PostPlayPopupClose = 0;
    setup.CardTipShown = 99;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    w.resize(1300, 850);
    w.show();
    engine::Game& g = *s.game;
    w.RefreshGameScreen(g);
    g.flow.PlayResult = engine::Word::Save;
    g.marks.PlayStartSides = {1, 2};
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    g.pbp.ClearPlayLines();
    const int line = g.pbp.NewPbpLine();
    g.pbp.PbpLines[static_cast<std::size_t>(line)] = "what a save!";
    g.pbp.PbpLineEvents[static_cast<std::size_t>(line)] = 'S';
    const SpotlightShow show = PlanSpotlights(g, SpotlightPrefsOf(&setup, 0));
    ASSERT_EQ(show.choice.cards.size(), 1u);
    EXPECT_EQ(show.choice.cards[0].event, SpotlightEvent::GreatSave);
    EXPECT_EQ(show.choice.cards[0].slot, g.ice.OnIceSlots[2][6]);
    w.ShowSpotlights(g, show);
    ASSERT_NE(w.CardPicture[1], nullptr);
    const PlayerCardFace& card = w.CardPicture[1]->face();
    const CardLine& caption = card.lines[4];
    EXPECT_NEAR(caption.fontScale * kCardLabelShare, 0.8, 1e-12);
    EXPECT_NEAR(caption.rect.width, 0.55 * card.W, 1e-9);
    EXPECT_NEAR(caption.rect.left + caption.rect.width / 2,
                card.lines[0].rect.left + card.lines[0].rect.width / 2, 1e-9);
    EXPECT_FALSE(card.badgeInverted);
    EXPECT_EQ(caption.text.substr(0, 12), "Great Save #");

    // The card's "X" puts away every card, also the marker card the pointer left up beneath it.
    w.cards()->hideCard();
    w.cards()->hoverMarker(2);
    ASSERT_FALSE(w.cards()->card()->isVisible());  // never opened over a play card
    w.HideSpotlights();
    w.cards()->hoverMarker(2);
    ASSERT_TRUE(w.cards()->card()->isVisible());
    w.ShowSpotlights(g, show);
    ASSERT_TRUE(card.closeButton);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);  // the cards stay up without keeping anyone
    ui::PlayerCardView& shown = *w.CardPicture[1];
    const double sx = shown.width() / card.W, sy = shown.height() / card.H;
    const QPointF x((card.closeRect.left + card.closeRect.width / 2) * sx,
                    (card.closeRect.top + card.closeRect.height / 2) * sy);
    QMouseEvent press(QEvent::MouseButtonPress, x, shown.mapToGlobal(x), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&shown, &press);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_FALSE(w.cards()->card()->isVisible());

    // With a close delay the user waits for the cards under the hourglass; it goes with them.
    setup.PostPlayPopupClose = 3;
    g.Sides.SideControl[1] = "H";  // two computer sides are watched without a pause for cards
    const SpotlightShow timed = PlanSpotlights(g, SpotlightPrefsOf(&setup, 0));
    ASSERT_EQ(timed.closeAfterMs, 3000);
    w.ShowSpotlights(g, timed);
    EXPECT_TRUE(w.CardPicture[1]->isVisible());
    EXPECT_FALSE(w.CardPicture[1]->face().closeButton);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    w.HideSpotlights();
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
