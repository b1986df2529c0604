#include <gtest/gtest.h>

#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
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

}  // namespace
