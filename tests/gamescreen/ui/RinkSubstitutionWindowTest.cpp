// Changes of single players from the rink: a press on a player marker opens the quick
// substitution for his place, unless the rules of the moment forbid it; the change then shows on
// the ice and counts as a line change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/control/RinkSubstitution.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/RinkMarkerPress.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace rink_substitution_window_test {

namespace {

using engine::Word;
using gamescreen::LinesClick;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;
using Outcome = LinesClick::Outcome;
namespace markup = pelvane::test::markup;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A sample-league game at the user's first decision, the home side the user's; the quick
// substitution puts `substitute` on at the place it opens for, as a user's choice would.
struct RinkSubGame {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *s.game;
    std::vector<std::pair<int, int>> opened;
    int substitute = 0;

    RinkSubGame() : game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        g.Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
        game.start();
        EXPECT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.clock.DecidingSide, 2);
        game.quickSub = [this](int side, int position) {
            opened.emplace_back(side, position);
            if (substitute != 0) g.ice.OnIceSlots[at(side)][at(position)] = substitute;
        };
    }
    // The first home skater off the ice and out of the box.
    int benchSkater() const {
        const auto& on = g.ice.OnIceSlots[2];
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.Sides.SidePlayers[2][at(slot)].PlaysGoal == 0 &&
                std::find(on.begin(), on.end(), slot) == on.end())
                return slot;
        return 0;
    }
    QPointF centreOf(int k) const { return pelvane::test::MarkerCentre(*w.IcePicture, k); }
    void press(int k) { pelvane::test::PressMarker(*w.IcePicture, k); }
    // The home side deciding in open play at `situation`, with the puck.
    void openPlay(Word situation) {
        g.flow.PlaySituation = situation;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.clock.DecidingSide = 2;
    }
};

TEST(RinkSubstitutionWindow, APressedMarkerPutsTheChosenPlayerOnAtHisPlace) {
    RinkSubGame f;
    f.substitute = f.benchSkater();
    ASSERT_NE(f.substitute, 0);
    auto& sub = f.g.Sides.SidePlayers[2][at(f.substitute)];
    sub.FirstName = markup::kFirst2;
    sub.LastName = markup::kLast2;
    sub.ShortName = markup::kFirst2 + " " + markup::kLast2;
    f.openPlay(Word::NeutralZone);
    f.g.units.PotentialBase = 3;
    f.g.marks.PreviousOnIce = f.g.ice.OnIceSlots;
    f.w.RefreshGameScreen(f.g);
    f.w.ShowTurn(f.g, true);
    ASSERT_TRUE(f.w.IcePicture->model().shape(8).Visible);

    f.press(8);  // the home centre
    EXPECT_EQ(f.opened, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(f.s.slotAt(2, 2), f.substitute);
    // A forward changed in the neutral zone gives the attack time: the potential falls by 0.7.
    EXPECT_DOUBLE_EQ(f.g.flow.PlayPotential, 2.3);
    // The lineup shows him at once, his name as the user reads it.
    const QTableWidgetItem* name = f.w.TeamGrid[2]->item(2, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().contains(QString::fromUtf8(markup::kFull2Utf8))) << name->text().toStdString();
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// The player card a resting pointer opens covers half the ice; a press on a marker under it
// still reaches the rink, as Qt hands a press to the topmost widget that takes it.
TEST(RinkSubstitutionWindow, AMarkerUnderTheMouseOverCardCanBeClicked) {
    RinkSubGame f;
    f.w.RefreshGameScreen(f.g);
    f.w.ShowTurn(f.g, true);
    QWidget* ice = f.w.IcePicture;
    auto send = [&](QEvent::Type type, QPointF at) {
        QWidget* target = ice->childAt(at.toPoint());
        if (target == nullptr) target = ice;
        const QPointF local = target->mapFrom(ice, at);
        QMouseEvent e(type, local, target->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    int covered = 0;
    for (int k = 7; k <= 12 && covered == 0; ++k) {
        send(QEvent::MouseMove, f.centreOf(k));
        const QWidget* card = f.w.cards()->card();
        ASSERT_TRUE(card->isVisible()) << k;
        for (int j = 7; j <= 12 && covered == 0; ++j)
            if (card->geometry().contains(f.centreOf(j).toPoint())) covered = j;
    }
    ASSERT_NE(covered, 0);
    send(QEvent::MouseButtonPress, f.centreOf(covered));
    EXPECT_EQ(f.opened, (std::vector<std::pair<int, int>>{{2, covered - 6}}));
}

// What a marker click comes to in each situation of the rules: the window it opens, the message
// it shows (text and title), or a beep.
TEST(RinkSubstitutionWindow, MarkerClicksFollowTheRulesOfTheMoment) {
    struct Case {
        const char* what;
        std::function<void(RinkSubGame&)> arrange;
        int marker;
        Outcome outcome;
        std::pair<int, int> opens;  // side and position the window opens for
        const char* text;
        const char* title;
    };
    const char* icing = "You may not change lines after icing!";
    const char* shortHanded = gamescreen::kRinkChangeForbiddenText;
    auto neutral = [](RinkSubGame& f) { f.openPlay(Word::NeutralZone); };
    auto shortNeutral = [](RinkSubGame& f) {
        f.openPlay(Word::NeutralZone);
        f.g.ice.SkatersOnIce = {0, 5, 4};
    };
    auto iced = [](RinkSubGame& f) {
        f.openPlay(Word::DefenseZone);
        f.g.incident.IcingLineLock[2] = 1;
    };
    const std::vector<Case> cases = {
        {"a home wing at the faceoff", [](RinkSubGame&) {}, 7, Outcome::QuickSub, {2, 1}, "", ""},
        {"the home goalie at the faceoff", [](RinkSubGame&) {}, 12, Outcome::QuickSub, {2, 6}, "", ""},
        {"a visitor while the home side decides", [](RinkSubGame&) {}, 3, Outcome::Beep, {}, "", ""},
        {"a defenceman in the defensive zone",
         [](RinkSubGame& f) { f.openPlay(Word::DefenseZone); },
         11,
         Outcome::QuickSub,
         {2, 5},
         "",
         ""},
        {"a wing in the continue box",
         [](RinkSubGame& f) { f.openPlay(Word::ContinueBox); },
         9,
         Outcome::QuickSub,
         {2, 3},
         "",
         ""},
        {"the offensive zone takes no changes",
         [](RinkSubGame& f) { f.openPlay(Word::OffenseZone); },
         7,
         Outcome::Nothing,
         {},
         "",
         ""},
        {"nor a rush", [](RinkSubGame& f) { f.openPlay(Word::Rush); }, 7, Outcome::Nothing, {}, "", ""},
        {"the goalie in open play", neutral, 12, Outcome::Nothing, {}, "", ""},
        {"the extra attacker in open play",
         [](RinkSubGame& f) {
             f.openPlay(Word::NeutralZone);
             f.g.ice.ExtraAttacker[2] = 1;
         },
         12,
         Outcome::QuickSub,
         {2, 6},
         "",
         ""},
        {"short-handed with the puck in open play",
         shortNeutral,
         8,
         Outcome::Message,
         {},
         shortHanded,
         shortHanded},
        {"short-handed, an empty place",
         [](RinkSubGame& f) {
             f.openPlay(Word::NeutralZone);
             f.g.ice.SkatersOnIce = {0, 5, 4};
             f.g.ice.OnIceSlots[2][3] = 0;
         },
         9,
         Outcome::QuickSub,
         {2, 3},
         "",
         ""},
        {"short-handed at a faceoff",
         [](RinkSubGame& f) {
             f.g.ice.SkatersOnIce = {0, 5, 4};
         },
         8,
         Outcome::QuickSub,
         {2, 2},
         "",
         ""},
        {"short-handed, the other side has the puck",
         [](RinkSubGame& f) {
             f.openPlay(Word::NeutralZone);
             f.g.ice.SkatersOnIce = {0, 4, 5};
         },
         8,
         Outcome::QuickSub,
         {2, 2},
         "",
         ""},
        {"a skater after the side's own icing", iced, 10, Outcome::Message, {}, icing, "Pelvane Hockey"},
        {"the goalie's place after the icing",
         [](RinkSubGame& f) { f.g.incident.IcingLineLock[2] = 1; },
         12,
         Outcome::QuickSub,
         {2, 6},
         "",
         ""},
        {"after the icing, the rules allow changes",
         [&](RinkSubGame& f) {
             iced(f);
             f.s.league.Rules.LeagueRules.LineChangesOnIcing = 1;
         },
         10,
         Outcome::QuickSub,
         {2, 4},
         "",
         ""},
        {"after the icing, a player was hurt",
         [&](RinkSubGame& f) {
             iced(f);
             f.g.resolution.InjuryOnPlay = true;
         },
         10,
         Outcome::QuickSub,
         {2, 4},
         "",
         ""},
        {"the other side iced",
         [](RinkSubGame& f) {
             f.openPlay(Word::DefenseZone);
             f.g.incident.IcingLineLock[1] = 1;
         },
         10,
         Outcome::QuickSub,
         {2, 4},
         "",
         ""},
        // Both sides the user's: the home side decides while the visitors have the puck.
        {"the side with the puck short-handed, the other deciding",
         [](RinkSubGame& f) {
             f.openPlay(Word::NeutralZone);
             f.g.Sides.SideControl = {"", "H", "H"};
             f.g.flow.PuckSide = 1;
             f.g.flow.DefendingSide = 2;
             f.g.ice.SkatersOnIce = {0, 4, 5};
         },
         8,
         Outcome::Nothing,
         {},
         "",
         ""},
        {"the deciding side without the puck",
         [](RinkSubGame& f) {
             f.openPlay(Word::NeutralZone);
             f.g.Sides.SideControl = {"", "H", "H"};
             f.g.flow.PuckSide = 1;
             f.g.flow.DefendingSide = 2;
         },
         8,
         Outcome::Nothing,
         {},
         "",
         ""},
    };
    RinkSubGame f;
    const engine::Game start = f.g;
    const int icingRule = f.s.league.Rules.LeagueRules.LineChangesOnIcing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.g = start;
        f.s.league.Rules.LeagueRules.LineChangesOnIcing = icingRule;
        f.opened.clear();
        f.dialogs.shown.clear();
        f.dialogs.beeps = 0;
        c.arrange(f);
        const LinesClick click = f.game.markerClick(c.marker);
        EXPECT_EQ(click.outcome, c.outcome);
        if (c.outcome == Outcome::QuickSub) {
            EXPECT_EQ(f.opened, (std::vector<std::pair<int, int>>{c.opens}));
        } else {
            EXPECT_TRUE(f.opened.empty());
        }
        EXPECT_EQ(f.dialogs.beeps, c.outcome == Outcome::Beep ? 1 : 0);
        if (c.outcome == Outcome::Message) {
            ASSERT_EQ(f.dialogs.shown.size(), 1u);
            EXPECT_EQ(f.dialogs.shown[0].text, c.text);
            EXPECT_EQ(f.dialogs.shown[0].title, c.title);
        } else {
            EXPECT_TRUE(f.dialogs.shown.empty());
        }
    }
}

// The user pulls the visitors' goalie with 15 seconds to play and lets the computer finish: the
// final horn clears the pull and leaves the extra attacker in the net's place, and the marker
// there names him as the skater he is, not as a goalie rated 0.0.
// "Goalie" opens the goalie's place at any break of play, the continue box among them; with one
// shooter against one goalie there is no net to empty and it only beeps.
TEST(RinkSubstitutionWindow, TheGoalieCommandOpensTheGoaliesPlaceAtABreakButNotForAShot) {
    struct Case {
        Word situation;
        Outcome outcome;
        std::size_t opened;
    };
    const Case cases[] = {
        {Word::ContinueBox, Outcome::QuickSub, 1},
        {Word::DefenseZone, Outcome::QuickSub, 1},
        {Word::Shootout, Outcome::Beep, 0},
        {Word::PenaltyShot, Outcome::Beep, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Text(c.situation));
        RinkSubGame f;
        f.openPlay(c.situation);
        EXPECT_EQ(f.game.goalieCommandClick().outcome, c.outcome);
        ASSERT_EQ(f.opened.size(), c.opened);
        if (c.opened == 1) {
            EXPECT_EQ(f.opened[0], std::make_pair(2, 6));
        }
        EXPECT_EQ(f.dialogs.beeps, c.opened == 0 ? 1 : 0);
    }
}

TEST(RinkSubstitutionWindow, AfterTheFinalHornThePulledGoaliesPlaceShowsTheExtraAttacker) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(77);
    core::SetupRecord setup;
    setup.ShowPregameLineups = 0;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    platform::qt::ScopedScriptedDialogs dialogs;
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    engine::Game& g = *s.game;
    g.Sides.SideControl = {"", "H", "C"};
    game.setTickInterval(0);
    game.modalHook = [](QDialog&) {};
    w.resize(1300, 850);
    w.show();
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = 15;
    g.score.SideScores = {0, 0, 3};
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    gamescreen::ToggleGoaliePull(game.context(), 1);
    ASSERT_EQ(g.ice.ExtraAttacker[1], 1);
    for (int n = 0; n < 50 && !game.gameOver(); ++n) {
        if (game.runUntilHumanTurn() != gamescreen::CoachStep::HumanTurn) continue;
        if (w.ContinueCommand->isVisible())
            w.ContinueCommand->click();
        else
            w.CPUCommand->click();
    }
    ASSERT_TRUE(game.gameOver());
    const int slot = g.ice.OnIceSlots[1][6];
    ASSERT_GT(slot, 0);
    const core::PlayerRecord& skater = g.Sides.SidePlayers[1][at(slot)];
    ASSERT_NE(skater.PlaysGoal, 1) << "the goalie is back in his net";
    const gamescreen::RinkModel& m = w.IcePicture->model();
    EXPECT_EQ(m.label(6).Caption, gamescreen::RatingCaption(skater.OffenseRating));
    EXPECT_NE(m.label(6).Caption, "0.0");
}

}  // namespace

}  // namespace rink_substitution_window_test
