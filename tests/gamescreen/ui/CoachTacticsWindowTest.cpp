// The coach tab's tactics at the user's turn, moved through the window's own controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "engine/control/ControlState.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"

namespace coach_tactics_test {

using namespace coached_game_test;

// A change of any coaching control (the offensive system, the zone entry, the three defensive
// sliders, "Changes Apply To This Shift Only") is the deciding side's, and it becomes the side
// the game works for: a timeout called next is told in that side's colours, whatever side the
// computer's confirmation of the draw left there.
TEST(CoachedGame, ASystemOrZoneEntryChangeIsTheDecidingSidesAndColoursItsTimeout) {
    enum class Control { System, Zone, Aggressiveness, Forecheck, Depth, ShiftOnly };
    const struct {
        const char* what;
        Control control;
    } cases[] = {{"offensive system", Control::System},
                 {"zone entry", Control::Zone},
                 {"aggressiveness", Control::Aggressiveness},
                 {"forecheck", Control::Forecheck},
                 {"depth", Control::Depth},
                 {"shift only", Control::ShiftOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Coached f(17);
        engine::Game& g = *f.s.game;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
        ASSERT_EQ(g.flow.PuckSide, 2);
        ASSERT_EQ(g.flow.CurrentSide, 1);  // as the computer's confirmation of the draw left it
        auto move = [](QScrollBar* bar) { bar->setValue(bar->value() == 2 ? 3 : 2); };
        switch (c.control) {
            case Control::System:
                f.w.OffenseSystemList->setCurrentRow(g.tactics.SideOffensiveSystem[2] == 3 ? 2 : 3);
                break;
            case Control::Zone:
                f.w.OffenseZoneScroll->setValue(g.tactics.SideOffenseZoneSetting[2] == 1 ? 2 : 1);
                break;
            case Control::Aggressiveness:
                move(f.w.AggressivenessScroll);
                break;
            case Control::Forecheck:
                move(f.w.ForecheckScroll);
                break;
            case Control::Depth:
                move(f.w.DefDepthScroll);
                break;
            case Control::ShiftOnly:
                f.w.ChangesApplyCheck->click();
                break;
        }
        EXPECT_EQ(g.flow.CurrentSide, 2);
        f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
        ASSERT_TRUE(f.w.TimeoutCommand->isEnabled());
        f.w.TimeoutCommand->click();
        ASSERT_FALSE(g.control.FilmFrames.empty());
        const engine::FilmFrame& frame = g.control.FilmFrames.back();
        ASSERT_GE(frame.LineCount, 1);
        EXPECT_NE(std::string(engine::FilmLine(g.control, frame, 0)).find(" uses its timeout"),
                  std::string::npos);
        EXPECT_EQ(frame.LineSides[0], 2);
    }
}

// A shorthanded side's forecheck slider keeps its whole range; a move past the two forecheckers
// it may send snaps back to them.
TEST(CoachedGame, AShorthandedForecheckMovedTooFarSnapsBackToTwo) {
    Coached f(17);
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 2);
    g.ice.SkatersOnIce = {0, 5, 4};  // the user's side is a man short
    const int even = g.tactics.SideForecheck[2];
    f.w.ForecheckScroll->setValue(6);
    EXPECT_EQ(f.w.ForecheckScroll->value(), 3);
    EXPECT_EQ(f.w.ForecheckScroll->maximum(), 7);
    EXPECT_EQ(g.tactics.SidePkForecheck[2], 3);
    EXPECT_EQ(g.tactics.SideForecheck[2], even);
    EXPECT_EQ(f.w.ForecheckLabel->text().toStdString(), "Forecheck: 2");
    f.w.ForecheckScroll->setValue(2);
    EXPECT_EQ(g.tactics.SidePkForecheck[2], 2);
    EXPECT_EQ(f.w.ForecheckLabel->text().toStdString(), "Forecheck: 1");
}

// A line sent from the coach tab's list is a change of lines like the grids': with "Changes Apply
// To This Shift Only" ticked the side's tactics come from its game plan again, without it they
// stay as the user set them.
TEST(CoachedGame, ALineSentFromTheCoachTabTakesThePlansTacticsForTheShiftOnly) {
    for (const int shiftOnly : {1, 0}) {
        SCOPED_TRACE(shiftOnly == 1 ? "this shift only" : "kept");
        Coached f(18);
        engine::Game& g = *f.s.game;
        ASSERT_TRUE(f.untilTheHomeSideHasFive());
        ASSERT_EQ(g.flow.PuckSide, 2);
        g.tactics.ChangesApplyThisShiftOnly[2] = shiftOnly;
        const int planned = f.s.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[2])].ZoneEntry;
        const int mine = planned == 1 ? 2 : 1;
        g.tactics.SideOffenseZoneSetting[2] = mine;
        // A line other than the one on the ice.
        const auto before = g.ice.OnIceSlots[2];
        for (int item = 0; item < f.w.ForwardLineList->count() && g.ice.OnIceSlots[2] == before; ++item)
            emit f.w.ForwardLineList->itemActivated(f.w.ForwardLineList->item(item));
        ASSERT_NE(g.ice.OnIceSlots[2], before);
        EXPECT_EQ(g.tactics.SideOffenseZoneSetting[2], shiftOnly == 1 ? planned : mine);
    }
}

// A timeout pressed away from a faceoff is told "Not Available!", also while the other machine of
// a network game decides.
TEST(CoachedGame, ATimeoutAwayFromAFaceoffIsNotAvailableWhoeverDecides) {
    Coached f(17);
    engine::Game& g = *f.s.game;
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    for (int n = 0; n < 200; ++n) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        if (!engine::IsFaceoff(g.flow.PlaySituation)) break;
        f.w.CPUCommand->click();
    }
    ASSERT_FALSE(engine::IsFaceoff(g.flow.PlaySituation));
    for (const int local : {0, 1}) {  // this machine's turn; the other machine's
        SCOPED_TRACE(local);
        platform::qt::ScopedScriptedDialogs dialogs;
        g.start.NetLocalSide = local;
        EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
                  CommandResult::NotAvailable);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Not Available!");
    }
    g.start.NetLocalSide = 0;
}

// While the computer's side waits to decide, the coach tab's shadow lists still hold the user's
// side: a pairing picked from them then is kept for his side, and the computer's stays as it was.
TEST(CoachedGame, AShadowPickedWhileTheComputerWaitsToDecideIsKeptForTheUsersSide) {
    Coached c(17);
    engine::Game& g = *c.s.game;
    bool waits = false;
    for (int round = 0; round < 400 && !waits && !c.game.gameOver(); ++round) {
        c.game.setTickInterval(0);
        if (c.game.runUntilHumanTurn() != gamescreen::CoachStep::HumanTurn) continue;
        c.game.setTickInterval(60000);
        c.w.CPUCommand->click();
        for (int k = 0; k < 1000 && c.game.presenting(); ++k) c.game.tick();  // the play shown
        waits = c.game.nextTickMs() > 0 && g.flow.PuckSide == 1 && !c.game.presenting();
    }
    ASSERT_TRUE(waits) << "the computer's side never waited to decide";
    ASSERT_EQ(c.w.ShadowListsSide(), 2);
    ASSERT_GE(c.w.ShadowDefenseList[1]->count(), 2);
    const auto before = g.marks.ShadowPlayers;
    emit c.w.ShadowDefenseList[1]->activated(1);
    EXPECT_EQ(g.marks.ShadowPlayers[1][1], before[1][1]);
    EXPECT_GT(g.marks.ShadowPlayers[1][2], 0);
    EXPECT_NE(g.marks.ShadowPlayers[1][2], before[1][2]);
}

}  // namespace coach_tactics_test
