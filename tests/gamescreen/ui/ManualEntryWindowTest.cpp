// The manual-entry panel and the game-statistics editor in the game window, driven through
// their handlers as a user's clicks would drive them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "engine/lines/LineupCheck.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/manualentry/EditGameStats.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/EditGameStatsWindow.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace manual_entry_window_test {

namespace {

using namespace gamescreen;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::EditGameStatsWindow;
using gamescreen::ui::GameWindow;
using gamescreen::ui::ManualEntryPanel;

// A sample-league game in the window, in a league that allows manual entry.
struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    std::unique_ptr<GameWindow> w;
    std::unique_ptr<CoachedGame> game;

    explicit Window(bool onAtStart = false, const char* home = "H") : s(2031) {
        s.game->Sides.SideControl[2] = home;
        auto& rules = s.league.Rules.LeagueRules;
        rules.AllowManualEntry = 1;
        rules.ManualEntryOnAtStart = onAtStart ? 1 : 0;
        s.game->modes.ManualEntry = onAtStart;
        w = std::make_unique<GameWindow>(gamescreen::ui::ScreenSources{
            s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()});
        game =
            std::make_unique<CoachedGame>(*w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        w->resize(1300, 850);
        w->show();
        game->start();
        game->runUntilHumanTurn();
    }
    ManualEntryPanel& panel() { return *w->manualEntryPanel; }
};

// The rules window over the game (Options > "Rules") may bar or allow manual entry: the switch
// follows at once, and a barred manual entry ends as the switch's own click ends it.
TEST(ManualEntryWindow, TheSwitchFollowsTheRulesChangedDuringTheGame) {
    Window f;
    ManualEntryPanel& p = f.panel();
    auto& allowed = f.s.league.Rules.LeagueRules.AllowManualEntry;
    p.ManualEntryOnOffCommand->click();
    ASSERT_TRUE(f.s.game->modes.ManualEntry);
    allowed = 0;
    f.game->optionSwitched(6);
    EXPECT_FALSE(p.ManualEntryOnOffCommand->isVisible());
    EXPECT_FALSE(f.s.game->modes.ManualEntry);
    EXPECT_FALSE(p.isVisible());
    allowed = 1;
    f.game->optionSwitched(6);
    EXPECT_TRUE(p.ManualEntryOnOffCommand->isVisible());
    EXPECT_EQ(p.ManualEntryOnOffCommand->text(), "ME: Off");
    EXPECT_FALSE(f.s.game->modes.ManualEntry);
}

TEST(ManualEntryWindow, TheSwitchShowsThePanelOverThePlayCallsAndMakesBothSidesHuman) {
    Window f;
    ManualEntryPanel& p = f.panel();
    EXPECT_TRUE(p.ManualEntryOnOffCommand->isVisible());
    EXPECT_EQ(p.ManualEntryOnOffCommand->text(), "ME: Off");
    EXPECT_FALSE(p.isVisible());
    p.ManualEntryOnOffCommand->click();
    EXPECT_EQ(p.ManualEntryOnOffCommand->text(), "ME: On");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.geometry(), p.parentWidget()->rect());  // over the whole play-call area
    EXPECT_EQ(f.s.game->Sides.SideControl[1], "H");
    EXPECT_EQ(f.s.game->Sides.SideControl[2], "H");
    EXPECT_EQ(p.ManualEntryCommand[0]->text(), "GO");
    EXPECT_FALSE(p.ManualEntryCommand[0]->isEnabled());
    p.ManualEntryOnOffCommand->click();
    EXPECT_EQ(p.ManualEntryOnOffCommand->text(), "ME: Off");
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(f.s.game->Sides.SideControl[1], "H");
}

// Switched on at the start by the rules, manual entry makes both sides the user's; a game the
// computer coaches on both sides starts with it off and stays the computer's.
TEST(ManualEntryWindow, OnAtStartUnlessTheComputerCoachesBothSides) {
    for (const char* home : {"H", "C"}) {
        SCOPED_TRACE(home);
        Window f(true, home);
        const bool human = home[0] == 'H';
        EXPECT_EQ(f.s.game->modes.ManualEntry, human);
        EXPECT_EQ(f.panel().ManualEntryOnOffCommand->text(), human ? "ME: On" : "ME: Off");
        EXPECT_EQ(f.s.game->Sides.SideControl[1], human ? "H" : "C");
    }
}

TEST(ManualEntryWindow, AFaceoffEntryRunsItsPlayAndTheNextEntryStartsAfresh) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    ASSERT_EQ(p.ManualEntryLabel[kMeResultList]->text(), "Faceoff");
    ASSERT_EQ(p.ManualEntryList[kMeResultList]->count(), 2);
    // Side 2's column stands below side 1's, from 47 % of the panel's height.
    EXPECT_EQ(p.ManualEntryLabel[kMeSecondList]->y(), static_cast<int>(std::lround(0.47 * p.height())));
    EXPECT_EQ(p.ManualEntryLabel[kMeSecondList]->x(), p.ManualEntryLabel[kMePuckList]->x());
    p.onManualEntryListClicked(kMeResultList, 1);
    EXPECT_EQ(p.ManualEntryCommand[0]->text(), "GO!");
    EXPECT_TRUE(p.ManualEntryCommand[0]->isEnabled());
    p.ManualEntryCommand[0]->click();
    EXPECT_EQ(f.s.game->participants.SideFaceoffsWon[2], 1);
    EXPECT_FALSE(p.isVisible());  // hidden while the play is shown
    f.game->runUntilHumanTurn();
    // The league shows an entered play's own log ("Play Result").
    bool logShown = false;
    for (QLabel* line : f.w->PbpLabel) logShown = logShown || line->text().contains("Faceoff Win:");
    EXPECT_TRUE(logShown);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.ManualEntryLabel[kMeResultList]->text(), "Result");
    EXPECT_EQ(p.ManualEntryList[kMeResultList]->count(), 14);
    EXPECT_EQ(p.ManualEntryCommand[0]->text(), "GO");
}

// The winner chosen in the faceoff's list takes the draw however it is taken: here by the play
// call's key on both sides, with GO never pressed. Taken, it is that faceoff's alone.
TEST(ManualEntryWindow, TheFaceoffsListedWinnerTakesADrawTakenByTheKeys) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *f.s.game;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    ASSERT_EQ(p.ManualEntryLabel[kMeResultList]->text(), "Faceoff");
    p.onManualEntryListClicked(kMeResultList, 1);  // the home side wins it
    const auto& won = g.participants.SideFaceoffsWon;
    for (int step = 0; step < 2 && won[1] + won[2] == 0; ++step) {
        ASSERT_EQ(f.game->key('1'), engine::CommandResult::Done);
        f.game->runUntilHumanTurn();
    }
    EXPECT_EQ(won[1], 0);
    EXPECT_EQ(won[2], 1);
    EXPECT_EQ(g.participants.ManualFaceoffWinner, 0);
}

// The result list reads black on pale yellow; GO is a little wider after a build than after
// any readiness check, a failing one included (a time typed with no result chosen).
TEST(ManualEntryWindow, ResultListColoursAndGoWidthAfterABuildAndAfterACheck) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    const QPalette results = p.ManualEntryList[kMeResultList]->palette();
    EXPECT_EQ(results.color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(results.color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_TRUE(p.ManualEntryList[kMeResultList]->font().bold());
    const int W = p.width();
    EXPECT_EQ(p.ManualEntryCommand[0]->width(), static_cast<int>(std::lround(0.175 * W)));
    p.onManualEntryTimeTextChanged("7");
    EXPECT_EQ(p.ManualEntryCommand[0]->text(), "GO");
    EXPECT_EQ(p.ManualEntryCommand[0]->width(), static_cast<int>(std::lround(0.17 * W)));
    p.onManualEntryClicked(1);  // Reset
    EXPECT_EQ(p.ManualEntryCommand[0]->width(), static_cast<int>(std::lround(0.175 * W)));
}

// No list of the panel lies over one of its buttons, whatever the result calls for, in the
// window's usual size; a faceoff entry takes the time typed into the time box.
TEST(ManualEntryWindow, ListsStayClearOfTheButtonsAndAFaceoffEntryTakesItsTime) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    const int before = f.s.game->clock.PeriodSecondsLeft;
    p.onManualEntryTimeTextChanged("12");
    p.onManualEntryListClicked(kMeResultList, 0);
    p.ManualEntryCommand[0]->click();
    EXPECT_EQ(f.s.game->clock.PeriodSecondsLeft, before - 12);
    f.game->runUntilHumanTurn();
    ASSERT_EQ(p.ManualEntryLabel[kMeResultList]->text(), "Result");
    for (int result : {kMeGoal, kMeBlock, kMeSave, kMePenalty, kMeFight}) {
        p.onManualEntryListClicked(kMeResultList, result);
        for (int list = 1; list < kMeControls; ++list) {
            QWidget* l = p.ManualEntryList[static_cast<std::size_t>(list)];
            if (l == nullptr || !l->isVisible()) continue;
            for (QPushButton* b : p.ManualEntryCommand)
                if (b != nullptr && b->isVisible()) {
                    EXPECT_FALSE(l->geometry().intersects(b->geometry()))
                        << "result " << result << ": list " << list << " over " << b->text().toStdString();
                }
        }
    }
    p.onManualEntryListClicked(kMeResultList, kMePenalty);
    EXPECT_EQ(p.ManualEntryCombo[21]->font().pointSize(), p.ManualEntryLabel[21]->font().pointSize() - 1);
}

TEST(ManualEntryWindow, RefusalsOfTheControls) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *f.s.game;
    f.s.league.Rules.LeagueRules.DoubleMinors = 0;
    ManualEntryPanel& p = f.panel();
    g.flow.PlaySituation = engine::Word::NeutralZone;
    p.rebuild();
    p.onManualEntryListClicked(kMeResultList, kMePenalty);
    p.onManualEntryComboClicked(21, 3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Not allowed in league rules!");
    EXPECT_EQ(p.ManualEntryCombo[21]->currentText(), "--------------------");
    p.onManualEntryComboClicked(21, 6);
    EXPECT_EQ(p.ManualEntryCombo[21]->currentText(), "Major + G");
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // GO with side 2 missing its goalie: nothing posted, GO red, and the side is told what its
    // lineup lacks, in the words of a refused play call.
    g.ice.OnIceSlots[2][6] = 0;
    const int plays = g.flow.PlayNumber;
    p.onManualEntryClicked(0);
    EXPECT_EQ(g.flow.PlayNumber, plays);
    EXPECT_EQ(p.ManualEntryCommand[0]->text(), "GO");
    EXPECT_FALSE(p.ManualEntryCommand[0]->isEnabled());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const std::string told =
        engine::LineupMessage(f.game->context(), 2, engine::LineupProblem::MissingGoalie, 0);
    EXPECT_EQ(dialogs.shown[1].text, platform::qt::fromRecordText(told).replace('\r', '\n'));
    EXPECT_EQ(dialogs.shown[1].title,
              platform::qt::fromRecordText(engine::LineupMessageTitle(f.game->context(), 2)));
    EXPECT_TRUE(dialogs.shown[1].text.contains(" lineup is invalid!"));

    // 9999 seconds with 35 left.
    g.clock.PeriodSecondsLeft = 35;
    p.onManualEntryTimeTextChanged("9999");
    EXPECT_EQ(p.ManualEntryTimeText->text(), "35");
    EXPECT_EQ(dialogs.beeps, 1);

    // "Ln-" while the line changes are locked asks first; No stops there.
    int shown = 0;
    g.flow.PlaySituation = engine::Word::Rush;  // a rush locks the line changes
    p.showLines = [&](int) { ++shown; };
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    p.onManualEntryClicked(2);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "Line Changes Locked! Continue?");
    EXPECT_EQ(dialogs.shown[2].title, "Line Changes Locked!");
    EXPECT_EQ(shown, 0);
    p.onManualEntryClicked(3);
    EXPECT_EQ(shown, 1);
}

TEST(ManualEntryWindow, LnTurnsTheLineListsToASideAndItsUnitGoesOnForThatSide) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game->modalHook = [](QDialog&) {};
    engine::Game& g = *f.s.game;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    const int puck = g.flow.PuckSide, other = 3 - puck;
    p.onManualEntryClicked(other == 1 ? 2 : 3);
    EXPECT_TRUE(dialogs.shown.empty());  // not locked: nothing asked
    const auto captions = ForwardLineCaptions(g, other);
    ASSERT_EQ(f.w->ForwardLineList->count(), 4);
    EXPECT_EQ(f.w->ForwardLineList->item(1)->text().toStdString(), captions[2]);
    EXPECT_EQ(f.w->LineupTab->tabText(f.w->LineupTab->currentIndex()), "Coach");

    const auto puckBefore = g.ice.OnIceSlots[static_cast<std::size_t>(puck)];
    const auto otherBefore = g.ice.OnIceSlots[static_cast<std::size_t>(other)];
    p.onManualEntryListClicked(kMeResultList, kMeGoal);  // a pending choice the change drops
    emit f.w->unitChosen(2, 0);
    const auto& otherAfter = g.ice.OnIceSlots[static_cast<std::size_t>(other)];
    EXPECT_NE(std::vector<int>(otherAfter.begin() + 1, otherAfter.begin() + 4),
              std::vector<int>(otherBefore.begin() + 1, otherBefore.begin() + 4));
    EXPECT_EQ(g.ice.OnIceSlots[static_cast<std::size_t>(puck)], puckBefore);
    EXPECT_EQ(p.state.List[kMeResultList].countChosen(0, 13), 0);  // the panel was built again
}

TEST(ManualEntryWindow, TheShootoutsShootWaitsForAnEnteredResult) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    ASSERT_NE(p.ShootoutEntryList, nullptr);
    EXPECT_EQ(p.ShootoutEntryList->parentWidget(), f.w->ShootOutPlayCallPicture);
    f.s.game->flow.PlaySituation = engine::Word::Shootout;
    p.showForTurn();
    ASSERT_EQ(p.ShootoutEntryList->count(), 2);
    EXPECT_FALSE(p.shootoutEntered());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select a play result!");
    p.onManualEntryListClicked(99, 0);
    EXPECT_TRUE(p.shootoutEntered());
    EXPECT_EQ(f.s.game->marks.ManualShootoutResult, 1);
}

// The home shooter's attempt in round 7 of a shootout, its second skater chosen to shoot; the
// visitors scored `roadGoals`.
engine::Game& homeShootoutAttempt(Window& f, int roadGoals) {
    engine::Game& g = *f.s.game;
    g.flow.PlaySituation = engine::Word::Shootout;
    g.flow.PuckSide = 2;
    g.flow.ShootoutRound = 7;
    g.flow.ShootoutGoals = {0, roadGoals, 0};
    g.ice.ActingSlot = g.ice.OnIceSlots[2][2];
    f.panel().showForTurn();
    return g;
}

// "1-Shoot" refused after the entry was checked (nobody chosen to shoot) keeps the entered result:
// the press with a shooter takes it, and the next attempt is entered afresh.
TEST(ManualEntryWindow, ARefusedShootKeepsTheEnteredResult) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    engine::Game& g = homeShootoutAttempt(f, 1);  // by the round's rules the home shooter misses
    p.onManualEntryListClicked(99, 0);            // "Goal"
    g.ice.ActingSlot = 0;
    EXPECT_EQ(f.game->click(PlayCallPanelKind::Shootout, 1), engine::CommandResult::NotAvailable);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must select a shooter!");
    EXPECT_EQ(p.state.ShootoutList.countChosen(0, 1), 1);
    g.ice.ActingSlot = g.ice.OnIceSlots[2][2];
    // Under the pause button the press and the key are refused, and the entry waits.
    g.control.Paused = true;
    EXPECT_NE(f.game->click(PlayCallPanelKind::Shootout, 1), engine::CommandResult::Done);
    EXPECT_NE(f.game->key('1'), engine::CommandResult::Done);
    EXPECT_EQ(p.state.ShootoutList.countChosen(0, 1), 1);
    g.control.Paused = false;
    EXPECT_EQ(f.game->click(PlayCallPanelKind::Shootout, 1), engine::CommandResult::Done);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(g.control.ShootoutResults[7][2], 'G');
    EXPECT_EQ(p.state.ShootoutList.countChosen(0, 1), 0);
}

// The shootout's key shoots without asking: the entered result is the attempt's, whatever the
// round rules would give, and nothing entered is a miss. The home shooter of round 7 scores by
// those rules only with the goals level.
TEST(ManualEntryWindow, TheShootoutsKeyTakesTheEnteredResultUnasked) {
    const struct {
        int chosenRow;  // -1 none, 0 "Goal", 1 "Save"
        int roadGoals;  // 0: level, the rules' sure goal; 1: the rules' sure miss
        char result;
    } cases[] = {{0, 1, 'G'}, {1, 0, 'X'}, {-1, 0, 'X'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosenRow);
        Window f(true);
        platform::qt::ScopedScriptedDialogs dialogs;
        ManualEntryPanel& p = f.panel();
        engine::Game& g = homeShootoutAttempt(f, c.roadGoals);
        if (c.chosenRow >= 0) p.onManualEntryListClicked(99, c.chosenRow);
        f.game->key('1');
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(g.control.ShootoutResults[7][2], c.result);
        EXPECT_EQ(p.state.ShootoutList.countChosen(0, 1), 0);  // the next attempt is entered afresh
    }
}

struct Editor {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    engine::GameContext c = s.ctx();
    EditGameStatsWindow w;
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor() { EXPECT_TRUE(w.Open(c, 1)); }
    int row(const char* label) {
        for (int r = 0; r < kEditStatsRows; ++r)
            if (QString(EditStatsRowLabel(r)) == label) return r;
        return -1;
    }
};

// "-10" stands at the top of row 10's "+", 1.6 of its width from its left edge, "+10" just
// right of it; both keep there when the window is resized.
// A zoom hands the stretch to the computer: manual entry ends and its panel goes.
TEST(ManualEntryWindow, AZoomEndsManualEntry) {
    Window f(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ManualEntryPanel& p = f.panel();
    ASSERT_TRUE(p.isVisible());
    f.w->ZoomMenu[1]->trigger();  // "1st Period - 5 Minutes"
    EXPECT_FALSE(f.s.game->modes.ManualEntry);
    EXPECT_FALSE(p.isVisible());
    f.game->runUntilHumanTurn();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.ManualEntryOnOffCommand->text(), "ME: Off");
}

// Manual entry hands both sides to the user; a zoom ends it, and at the zoom's stop each side
// is coached again as the set-up window left it.
TEST(ManualEntryWindow, AtAZoomsStopTheSidesGoBackToTheCoachesOfTheSetUp) {
    Window f;
    engine::Game& g = *f.s.game;
    ASSERT_EQ(g.Sides.SideControl[1], "C");
    g.Sides.SavedSideControl = {"", "C", "H"};  // as the set-up window's "Ok" leaves them
    platform::qt::ScopedScriptedDialogs dialogs;
    f.panel().ManualEntryOnOffCommand->click();
    ASSERT_EQ(g.Sides.SideControl[1], "H");
    f.w->ZoomMenu[2]->trigger();  // "1st Period - 2 Minutes"
    ASSERT_EQ(f.game->runUntilHumanTurn(), gamescreen::CoachStep::Stopped);
    EXPECT_TRUE(g.modes.ZoomReached);
    EXPECT_EQ(g.Sides.SideControl[1], "C");
    EXPECT_EQ(g.Sides.SideControl[2], "H");
}

TEST(EditGameStatsWindow, TheTenMinuteButtonsStandBesideRowTen) {
    Editor e;
    for (const QSize size : {QSize(0, 0), QSize(900, 700)}) {
        if (!size.isEmpty()) {
            e.w.show();
            e.w.resize(size);
            QCoreApplication::processEvents();
        }
        const QPushButton* plus = e.w.PlusCommand[10];
        EXPECT_EQ(e.w.Minus10Command->y(), plus->y());
        EXPECT_EQ(e.w.Minus10Command->x(), plus->x() + static_cast<int>(std::lround(1.6 * plus->width())));
        EXPECT_EQ(e.w.Plus10Command->y(), plus->y());
        EXPECT_EQ(e.w.Plus10Command->x(), e.w.Minus10Command->x() + e.w.Minus10Command->width() + 1);
        // Clear of the second column's rows.
        EXPECT_LT(e.w.Plus10Command->geometry().right(), e.w.HeaderLabel[14]->x());
    }
}

TEST(EditGameStatsWindow, EditsShowAtOnce) {
    Editor e;
    const int slot = e.w.shownSlot();
    ASSERT_GT(slot, 0);
    EXPECT_EQ(e.w.windowTitle(), "Edit Game Stats");
    EXPECT_FALSE(e.w.HeaderLabel[3]->isVisibleTo(&e.w));
    EXPECT_EQ(e.w.HeaderLabel[0]->text(), "EV-Goals");
    e.w.onPlusClicked(e.row("SOG"));
    EXPECT_EQ(e.w.StatLabel[static_cast<std::size_t>(e.row("SOG"))]->text(), "1");
    e.w.onMinusClicked(e.row("Hit"));
    EXPECT_EQ(e.dialogs.beeps, 1);
    e.s.game->energy.GameIceSeconds[1][static_cast<std::size_t>(slot)] = 599;
    e.w.onMinus10Clicked();
    EXPECT_EQ(e.dialogs.beeps, 2);
    e.w.onPlusClicked(e.row("Box-Sec"));
    EXPECT_TRUE(e.w.PenaltyBoxCheck->isChecked());

    // The clock: 20:01 is refused, the lists go back.
    e.w.ClockList[1]->setCurrentIndex(20);
    e.w.ClockList[2]->setCurrentIndex(1);
    e.w.onClockListClicked();
    ASSERT_FALSE(e.dialogs.shown.empty());
    EXPECT_EQ(e.dialogs.shown.back().text, "Invalid Clock Setting!");
    EXPECT_EQ(e.w.ClockList[1]->currentIndex(), 20);
    EXPECT_EQ(e.w.ClockList[2]->currentIndex(), 0);
    EXPECT_EQ(e.s.game->clock.PeriodSecondsLeft, 1200);

    // The team swap shows the other side; the caption stays visitor/home.
    const QString caption = e.w.TeamSwapCommand->text();
    e.w.onTeamSwapClicked();
    EXPECT_EQ(e.w.WorkSide, 2);
    EXPECT_EQ(e.w.TeamSwapCommand->text(), caption);
}

// Record text (Windows-1252) shows as written: the team's city over the list, the player's
// name in it, markup characters and all.
TEST(EditGameStatsWindow, TeamAndPlayerNamesShowAsWritten) {
    using namespace pelvane::test::markup;
    Editor e;
    const int slot = e.w.shownSlot();
    ASSERT_GT(slot, 0);
    e.s.league.Teams.at(static_cast<std::size_t>(e.s.game->Sides.SideTeam[1])).City = kCity;
    auto& p = e.s.game->Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
    p.FirstName = kFirst2;
    p.LastName = kLast2;
    e.w.onTeamSwapClicked();
    e.w.onTeamSwapClicked();
    ASSERT_EQ(e.w.WorkSide, 1);
    EXPECT_EQ(e.w.TeamLabel->text().toStdString(), kCityUtf8);
    // A label left to guess would take a name such as "<b>Al Nordé & <i>" as markup.
    EXPECT_EQ(e.w.TeamLabel->textFormat(), Qt::PlainText);
    EXPECT_GE(e.w.PlayerList->findText(QString::fromUtf8("Nord\xC3\xA9 & <i>,<b>Al"), Qt::MatchExactly), 0);
}

TEST(EditGameStatsWindow, SaveFillsIceTimeOnceAndRefusesAGamePostingWouldRefuse) {
    Editor e;
    const int slot = e.s.slotAt(1, 2);
    // Two dressed players with a hit and no time on ice: one alert for both.
    for (int s : {slot, e.s.slotAt(1, 3)}) {  // the centre and the right wing on the ice
        e.s.game->Sides.SidePlayers[1][static_cast<std::size_t>(s)].stats(3).Hits = 1;
        e.s.game->energy.GameIceSeconds[1][static_cast<std::size_t>(s)] = 0;
    }
    ASSERT_TRUE(e.w.onDoneClicked());
    ASSERT_EQ(e.dialogs.shown.size(), 1u);
    EXPECT_EQ(e.dialogs.shown[0].title, kEditStatsIceAlertTitle);
    EXPECT_EQ(e.s.game->energy.GameIceSeconds[1][static_cast<std::size_t>(slot)], 1);

    // A power-play goal without its shot: Save names what posting would refuse and stays open.
    Editor f;
    f.w.onPlusClicked(f.row("PP-Goals"));
    const auto mismatch = EditStatsMismatch(f.c);
    ASSERT_TRUE(mismatch.has_value());
    EXPECT_FALSE(f.w.onDoneClicked());
    ASSERT_FALSE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.shown.back().text.toStdString(), *mismatch);
    f.w.onPlusClicked(f.row("SOG"));
    EXPECT_TRUE(f.w.onDoneClicked());
}

// The close box (or the system's close command) asks what "Save" does, checks and all: a game
// posting would refuse keeps the window open with the reason; once mended it closes, saved.
TEST(EditGameStatsWindow, TheCloseBoxSavesThroughTheChecksOfSave) {
    Editor e;
    e.w.show();
    e.w.onPlusClicked(e.row("PP-Goals"));
    const auto mismatch = EditStatsMismatch(e.c);
    ASSERT_TRUE(mismatch.has_value());
    EXPECT_FALSE(e.w.close());
    EXPECT_TRUE(e.w.isVisible());
    ASSERT_FALSE(e.dialogs.shown.empty());
    EXPECT_EQ(e.dialogs.shown.back().text.toStdString(), *mismatch);
    e.w.onPlusClicked(e.row("SOG"));
    e.w.close();
    EXPECT_FALSE(e.w.isVisible());
    EXPECT_EQ(e.w.result(), QDialog::Accepted);
    // Escape does not close it.
    Editor f;
    f.w.show();
    QTest::keyClick(&f.w, Qt::Key_Escape);
    EXPECT_TRUE(f.w.isVisible());
}

}  // namespace

}  // namespace manual_entry_window_test
