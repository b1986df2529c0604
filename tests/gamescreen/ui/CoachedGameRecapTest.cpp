// The coached game's period recaps: the recap window at each period's end, none when the
// preference is off, and none for a period a zoom went through.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <utility>

#include "core/records/SoundsRecord.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PeriodRecapDialog.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"

namespace {

using namespace coached_game_test;

// Each period's recap comes up once the play that ended it has been shown, before the next
// period's first decision: the 1st and 2nd after their periods, and the last one at the end.
TEST(CoachedGame, EachPeriodsRecapComesUpAsItsPeriodEnds) {
    Coached f(2030);  // with the computer calling for the user, decided before a shootout
    f.setup.ShowPeriodRecaps = 1;
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    struct Shown {
        std::string title;
        int period, seconds;
    };
    std::vector<Shown> recaps;
    f.game.modalHook = [&](QDialog& d) {
        if (auto* recap = qobject_cast<gamescreen::ui::PeriodRecapDialog*>(&d))
            recaps.push_back({recap->PeridoRecapLabelQuarter->text().toStdString(), g.clock.CurrentPeriod,
                              g.clock.PeriodSecondsLeft});
    };
    for (int i = 0; i < 6000 && !f.game.gameOver(); ++i) {
        if (f.game.runUntilHumanTurn() == gamescreen::CoachStep::HumanTurn && !f.game.gameOver())
            f.w.CPUCommand->click();
    }
    ASSERT_TRUE(f.game.gameOver());
    ASSERT_GE(recaps.size(), 2u);
    EXPECT_EQ(recaps[0].title, "1st Period Stats");
    EXPECT_EQ(recaps[0].period, 2);
    EXPECT_EQ(recaps[1].title, "2nd Period Stats");
    EXPECT_EQ(recaps[1].period, 3);
    // Shown while the next period still has its whole clock.
    EXPECT_EQ(recaps[1].seconds, 1200);
    // The game's last period is recapped once the final play has been shown.
    EXPECT_EQ(recaps.back().period, g.clock.CurrentPeriod);
    if (g.clock.CurrentPeriod == 3) {
        EXPECT_EQ(recaps.back().title, "3rd Period Stats");
    }
    EXPECT_FALSE(g.clock.PeriodRecapPending);
}

// With the recaps off a period's end is forgotten once its last play is shown: turning them on
// during the next period brings no late recap of the one before.
TEST(CoachedGame, APeriodEndWithTheRecapsOffIsForgotten) {
    Coached f(2027);
    f.setup.ShowPeriodRecaps = 0;
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<std::string, int>> recaps;
    f.game.modalHook = [&](QDialog& d) {
        if (auto* recap = qobject_cast<gamescreen::ui::PeriodRecapDialog*>(&d))
            recaps.emplace_back(recap->PeridoRecapLabelQuarter->text().toStdString(), g.clock.CurrentPeriod);
    };
    for (int i = 0; i < 6000 && !f.game.gameOver() && recaps.empty(); ++i) {
        if (g.clock.CurrentPeriod == 2 && g.clock.PeriodSecondsLeft < 1100) f.setup.ShowPeriodRecaps = 1;
        if (f.game.runUntilHumanTurn() == gamescreen::CoachStep::HumanTurn && !f.game.gameOver())
            f.w.CPUCommand->click();
    }
    ASSERT_FALSE(recaps.empty());
    EXPECT_EQ(recaps[0].first, "2nd Period Stats");
    EXPECT_EQ(recaps[0].second, 3);
}

// A period a zoom plays through is not recapped later, in the middle of another period; the
// period whose end the zoom stops at is, as its last play is shown.
TEST(CoachedGame, AZoomedThroughPeriodHasNoRecapAndTheStopPeriodHasItsOwn) {
    Coached f(31);
    f.setup.ShowPeriodRecaps = 1;
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::string> recaps;
    f.game.modalHook = [&](QDialog& d) {
        if (auto* recap = qobject_cast<gamescreen::ui::PeriodRecapDialog*>(&d))
            recaps.push_back(recap->PeridoRecapLabelQuarter->text().toStdString());
    };
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(f.game.zoom(4), gamescreen::GameCoach::ZoomStart::Started);  // "2nd Period - 10 Minutes"
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::Stopped);
    EXPECT_EQ(g.clock.CurrentPeriod, 2);
    ASSERT_TRUE(f.game.resumeAfterZoom());
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    EXPECT_TRUE(recaps.empty());
    ASSERT_EQ(f.game.zoom(7), gamescreen::GameCoach::ZoomStart::Started);  // "End 2nd Period"
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::Stopped);
    EXPECT_EQ(g.clock.CurrentPeriod, 3);
    EXPECT_EQ(recaps, std::vector<std::string>{"2nd Period Stats"});
}

// The coach tab's shadows are the deciding side's, pair by pair, also while the other machine of
// a network game decides (when the offensive system is refused); a choice brings back a crowd
// whose loop has ended.
}  // namespace
