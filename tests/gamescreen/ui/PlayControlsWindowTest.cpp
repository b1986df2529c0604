// The game window's controls as the user meets them at his decisions: what a press does, what
// a timeout shows, what stays where it was, and how the play-call panel speaks for the deciding
// team.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/game/StoredFlags.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/MouseOverBoxPanel.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/CardsUpGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::CoachStep;
using gamescreen::ui::GameWindow;

// The visitor the computer's and the home side the user's, unless the test says otherwise.
struct Controls : pelvane::test::CardsUpGame {
    explicit Controls(std::uint64_t seed, core::PerSide<std::string> control = {"", "C", "H"})
        : CardsUpGame(seed, control) {}
};

// A penalty's play brings up the penalised player's card; the user closes it and calls his
// timeout at the faceoff that follows. The timeout is shown as its own line, with neither the
// penalty's card nor its result word again.
TEST(PlayControlsWindow, ATimeoutAfterAPenaltyBringsUpNeitherItsCardNorItsResultAgain) {
    Controls f(5);
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    f.playUntil([&] {
        return f.g().flow.PlayResult == engine::Word::Penalty && f.cardShown() &&
               engine::IsFaceoff(f.g().flow.PlaySituation);
    });
    ASSERT_EQ(f.w.PbpStatLabel->text().trimmed().toStdString(), "Penalty");
    f.w.HideSpotlights();  // the card's "X"
    ASSERT_TRUE(f.w.TimeoutCommand->isEnabled());
    f.w.TimeoutCommand->click();
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    EXPECT_EQ(f.g().tactics.TimeoutAvailable[2], 0);
    EXPECT_TRUE(f.w.PbpLabel[0]->text().endsWith(QStringLiteral(" uses its timeout")))
        << f.w.PbpLabel[0]->text().toStdString();
    EXPECT_FALSE(f.cardShown());
    EXPECT_FALSE(f.w.PbpStatLabel->isVisible()) << f.w.PbpStatLabel->text().toStdString();
    EXPECT_EQ(f.g().flow.PlayResult, engine::Word::Penalty) << "the game keeps the last play's result";
}

// The colour most of a button is painted in, as the user sees it.
QColor faceOf(QPushButton* b) {
    const QImage face = b->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) ++counts[face.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The commands that answer the user's decision stand out in dark green: "CPU" and the
// even-strength calls at his balanced decision, "Continue" at his continue box; a command out of
// his reach does not. The style shades the face: what it shows is a pure green no lighter than
// the colour given.
TEST(PlayControlsWindow, TheDecisionsCommandsStandOutInDarkGreen) {
    const auto green = [](const QColor& c) {
        return c.red() == 0 && c.blue() == 0 && c.green() >= 100 && c.green() <= 192;
    };
    Controls f(4, {"", "C", "H"});
    f.playUntil([&] { return f.w.BalancedPlayCallPicture->isVisible(); });
    ASSERT_TRUE(f.w.BalancedPlayCallPicture->isVisible());
    EXPECT_TRUE(green(faceOf(f.w.CPUCommand))) << faceOf(f.w.CPUCommand).name().toStdString();
    int shown = 0;
    for (std::size_t i = 1; i < f.w.OffenseCommand.size(); ++i) {
        if (!f.w.OffenseCommand[i]->isVisible()) continue;
        ++shown;
        EXPECT_TRUE(green(faceOf(f.w.OffenseCommand[i]))) << f.w.OffenseCommand[i]->text().toStdString();
    }
    EXPECT_GE(shown, 3);
    // Between the user's decisions "CPU" takes no click, and does not look as if it did.
    f.w.ShowTurn(f.g(), false);
    ASSERT_FALSE(f.w.CPUCommand->isEnabled());
    EXPECT_FALSE(green(faceOf(f.w.CPUCommand))) << faceOf(f.w.CPUCommand).name().toStdString();
    f.w.ShowTurn(f.g(), true);
    f.playUntil([&] { return f.g().flow.PlaySituation == engine::Word::ContinueBox; }, 3000);
    ASSERT_TRUE(f.w.ContinueCommand->isVisible());
    EXPECT_TRUE(green(faceOf(f.w.ContinueCommand))) << faceOf(f.w.ContinueCommand).name().toStdString();
}

// Where the window's parts stand, in the window's own frame: the rink, the lines frame, the log,
// the play-by-play panel and the play box.
std::string layoutOf(GameWindow& w) {
    std::string out;
    for (const QWidget* part :
         {static_cast<QWidget*>(w.IcePicture), w.LinesFrame, static_cast<QWidget*>(w.PlayByPlay),
          w.findChild<QWidget*>("PbpPanelArea"), w.findChild<QWidget*>("PlayBoxPicture")}) {
        const QRect r(part->mapTo(&w, QPoint(0, 0)), part->size());
        out += part->objectName().toStdString() + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
               " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) + "\n";
    }
    return out;
}

// Through the user's decisions of every kind (the faceoff's and open play's calls, the shooter,
// the offensive zone, the continue box) and the plays shown between them, the
// window's parts keep their places and sizes at the window's size: nothing moves under the
// user's pointer from one decision to the next, and no command of the play box is cut.
TEST(PlayControlsWindow, ThePartsOfTheWindowStayWhereTheyAreFromDecisionToDecision) {
    Controls f(2027, {"", "H", "H"});
    f.w.resize(1366, 738);
    QApplication::processEvents();
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    QApplication::processEvents();
    const std::string first = layoutOf(f.w);
    const std::set<std::string> kinds = {"BalancedPlayCallPicture", "ShooterPlayCallPicture",
                                         "OffensePlayCallPicture", "Continue"};
    std::set<std::string> panels;
    for (int n = 0; n < 1000 && !f.game.gameOver() && panels != kinds; ++n) {
        if (f.game.nextTickMs() >= 0 || f.game.presenting()) {
            f.game.tick();
        } else {
            for (QWidget* p :
                 {f.w.BalancedPlayCallPicture, f.w.ShooterPlayCallPicture, f.w.OffensePlayCallPicture})
                if (p->isVisible()) panels.insert(p->objectName().toStdString());
            if (f.w.ContinueCommand->isVisible()) panels.insert("Continue");
            // No command of the play box is squeezed below its caption.
            for (const QPushButton* b :
                 f.w.findChild<QWidget*>("PlayBoxPicture")->findChildren<QPushButton*>())
                if (b->isVisible()) {
                    ASSERT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
                }
            f.w.CPUCommand->click();
        }
        QApplication::processEvents();
        ASSERT_EQ(layoutOf(f.w), first) << "step " << n << " at " << engine::Text(f.g().flow.PlaySituation);
    }
    for (const std::string& kind : kinds) EXPECT_EQ(panels.count(kind), 1u) << kind;
}

// A rush the user's side leads brings up the rush's own calls, "1-Rush", "2-Setup" and "3-Clear",
// not the even-strength panel of the situation's strength; "1-Rush" runs the rush.
TEST(PlayControlsWindow, ARushOfTheUsersSideShowsTheRushCalls) {
    Controls f(2029, {"", "H", "C"});
    f.playUntil([&] { return f.g().flow.PlaySituation == engine::Word::Rush; }, 3000);
    EXPECT_TRUE(f.w.RushPlayCallPicture->isVisible());
    for (QWidget* p :
         {f.w.BalancedPlayCallPicture, f.w.PowerPlayPlayCallPicture, f.w.ShortHandPlayCallPicture})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    EXPECT_EQ(f.w.RushCommand[1]->text().toStdString(), "1-Rush");
    // "2-Setup" is refused, by its button and its key, to a side a skater short.
    auto& skaters = f.g().ice.SkatersOnIce;
    const auto kept = skaters;
    for (const int mine : {4, 5}) {
        skaters[1] = mine;
        skaters[2] = 5;
        f.w.ShowTurn(f.g(), true);
        EXPECT_EQ(f.w.RushCommand[2]->isEnabled(), mine == 5) << mine;
        EXPECT_EQ(gamescreen::KeyContextOf(f.g()).rushSetupEnabled, mine == 5) << mine;
    }
    skaters = kept;
    f.w.ShowTurn(f.g(), true);
    const int plays = f.g().flow.PlayNumber;
    f.w.RushCommand[1]->click();
    EXPECT_GT(f.g().flow.PlayNumber, plays);
}

// The running box score comes up under the scoreboard while the pointer rests on the game clock;
// it lies over the top of the game, and a click on it, or the pointer leaving it, puts it away.
TEST(PlayControlsWindow, TheRunningBoxScoreGoesAtAClickOnItOrWhenThePointerLeavesIt) {
    Controls f(5);
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    QWidget* box = f.w.cards()->boxPanel();
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "click" : "leave");
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(f.w.ClockLabel, &enter);
        ASSERT_TRUE(box->isVisible());
        if (byClick) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(box, &leave);
        }
        EXPECT_FALSE(box->isVisible());
    }
}

std::string teamColours(const core::TeamRecord& team) {
    return platform::qt::colourStyle(gamescreen::DisplayColour(team.HomeForeColor),
                                     gamescreen::DisplayColour(team.HomeBackColor))
        .toStdString();
}

// Human against human, the user's "CPU" deciding for each in turn: at every decision the prompt
// and "Select how to proceed:" take the deciding team's font (a font the system lacks reads as
// "Arial"), and the potential line the prompt's colours; at the continue box the line keeps the
// calling side's attack in that side's colours, and none of the caller's pictures stays up.
TEST(PlayControlsWindow, ThePromptAndItsLinesReadInTheDecidingTeamsFontAndColours) {
    Controls f(2027, {"", "H", "H"});
    engine::Game& g = f.g();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const std::string installed = families.back().toStdString();
    f.s.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[1])].TeamFont = "  " + installed + "   ";
    f.s.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[2])].TeamFont = "No Such Face Pelvane";
    ASSERT_NE(teamColours(f.s.team(1)), teamColours(f.s.team(2)));
    const std::string fonts[3] = {{}, installed, "Arial"};
    QLabel* select = f.w.findChild<QLabel*>("SelectHowToProceed");
    ASSERT_NE(select, nullptr);
    int decisions = 0, boxes = 0, afterBox = 0;
    for (int n = 0; n < 1500 && (boxes == 0 || afterBox < 3); ++n) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        const bool box = g.flow.PlaySituation == engine::Word::ContinueBox;
        const int side = box ? g.flow.PuckSide : gamescreen::DrawnOffenseSide(g);
        SCOPED_TRACE(std::string(engine::Text(g.flow.PlaySituation)) + " side " + std::to_string(side));
        const std::string colours = teamColours(f.s.team(side));
        ASSERT_EQ(f.w.PlayCallLabel->styleSheet().toStdString(), colours);
        EXPECT_EQ(f.w.PlayCallLabel->font().family().toStdString(), fonts[side]);
        EXPECT_EQ(select->font().family().toStdString(), fonts[side]);
        if (box) {
            ++boxes;
            EXPECT_EQ(f.w.LinePotentialLabel->styleSheet().toStdString(), teamColours(f.s.team(3 - side)));
            for (QWidget* p :
                 {f.w.BalancedPlayCallPicture, f.w.PowerPlayPlayCallPicture, f.w.ShortHandPlayCallPicture})
                EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
            EXPECT_TRUE(f.w.ContinueCommand->isVisible());
            if (boxes == 1) {
                // A window that opens on the game waiting at the box (a saved game taken up again)
                // draws the board of the call before it, without that call's picture.
                GameWindow w2{
                    {f.s.league, &f.setup, &f.s.words, &f.s.monthNames, f.s.tmp.path(), f.s.tmp.path()}};
                gamescreen::ui::CoachedGame resumed(w2, g, f.s.league, *f.s.era, f.s.dice, f.s.services,
                                                    nullptr, &f.setup);
                resumed.setTickInterval(0);
                resumed.modalHook = [](QDialog&) {};
                w2.resize(1300, 850);
                w2.show();
                resumed.start();
                ASSERT_EQ(resumed.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
                ASSERT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
                EXPECT_TRUE(w2.ContinueCommand->isVisible());
                for (QWidget* p : {w2.BalancedPlayCallPicture, w2.PowerPlayPlayCallPicture,
                                   w2.ShortHandPlayCallPicture, w2.EmptyNetPlayCallPicture})
                    EXPECT_FALSE(p->isVisible()) << "resumed: " << p->objectName().toStdString();
            }
            f.w.ContinueCommand->click();
            continue;
        }
        ++decisions;
        if (boxes > 0) ++afterBox;
        EXPECT_EQ(f.w.LinePotentialLabel->styleSheet().toStdString(), colours);
        f.w.CPUCommand->click();
    }
    EXPECT_GT(boxes, 0) << "no continue box came";
    EXPECT_GE(afterBox, 3);
    EXPECT_GT(decisions, 3);
}

// The rush picture and the penalty-shot picture of the user's side: the rush's with the team's
// picture, square, as the other pictures have it; the penalty shot's with the shooter's first and
// last name under its title, both in the team's colours.
TEST(PlayControlsWindow, TheRushAndPenaltyShotPicturesShowTheTeamAndTheShooter) {
    Controls f(5, {"", "C", "H"});
    engine::Game& g = f.g();
    f.playUntil([&] { return g.flow.PuckSide == 2 && !engine::IsFaceoff(g.flow.PlaySituation); });
    const std::string colours = teamColours(f.s.team(2));

    g.flow.PlaySituation = engine::Word::Rush;
    f.w.RefreshGameScreen(g);
    f.w.ShowTurn(g, true);
    ASSERT_TRUE(f.w.RushPlayCallPicture->isVisible());
    ASSERT_NE(f.w.RushImage, nullptr);
    EXPECT_TRUE(f.w.RushImage->isVisible());
    EXPECT_EQ(f.w.RushImage->pixmap().cacheKey(), f.w.TeamImage[2]->pixmap().cacheKey());
    EXPECT_EQ(f.w.RushImage->width(), f.w.RushImage->height());
    EXPECT_GT(f.w.RushImage->width(), 0);

    g.flow.PlaySituation = engine::Word::PenaltyShot;
    const int shooter = g.ice.OnIceSlots[2][1];
    g.ice.ActingSlot = shooter;
    core::PlayerRecord& p = g.Sides.SidePlayers[2][static_cast<std::size_t>(shooter)];
    p.FirstName = "Arvid   ";
    p.LastName = "Lindqvist  ";
    f.w.RefreshGameScreen(g);
    f.w.ShowTurn(g, true);
    ASSERT_TRUE(f.w.PenaltyShotPlayCallPicture->isVisible());
    EXPECT_EQ(platform::qt::toRecordText(f.w.PlayCallLabel->text()), "Arvid Lindqvist Shooting");
    ASSERT_NE(f.w.PenaltyShotPlayerLabel, nullptr);
    EXPECT_TRUE(f.w.PenaltyShotPlayerLabel->isVisible());
    EXPECT_EQ(platform::qt::toRecordText(f.w.PenaltyShotPlayerLabel->text()), "Arvid Lindqvist");
    EXPECT_EQ(f.w.PenaltyShotPlayerLabel->styleSheet().toStdString(), colours);
    EXPECT_EQ(f.w.findChild<QLabel*>("PenaltyShotLabel")->styleSheet().toStdString(), colours);
}

// The referee stands over the rink at each decision while a penalty is delayed, and only then.
TEST(PlayControlsWindow, TheRefereeStaysOnTheRinkThroughTheDecisionsOfADelayedPenalty) {
    Controls f(11, {"", "H", "H"});
    engine::Game& g = f.g();
    int delayed = 0, plain = 0;
    for (int n = 0; n < 3000 && (delayed < 1 || plain < 5); ++n) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
        const bool signalled = g.box.DelayedPenaltyState != 0;
        EXPECT_EQ(f.w.PenaltyCalledPicture->isVisible(), signalled)
            << engine::Text(g.flow.PlaySituation) << " at play " << g.flow.PlayNumber;
        ++(signalled ? delayed : plain);
        if (g.flow.PlaySituation == engine::Word::ContinueBox)
            f.w.ContinueCommand->click();
        else
            f.w.CPUCommand->click();
    }
    EXPECT_GE(delayed, 1) << "no delayed penalty came";
}

}  // namespace
