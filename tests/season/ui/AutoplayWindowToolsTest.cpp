// The autoplay window's Tools menu and the options of its left column, offscreen on the fixture
// league: every game's coaches at once, the speed of computer games, the opening screen, the
// deselect list and the side tab kept from one opening to the next.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "core/league/LeagueRules.h"
#include "tests/season/ui/AutoplayWindowFixture.h"

namespace {

using namespace autoplay_window_test;

class AutoplayToolsTest : public AutoplayWindowTest {
public:
    void SetUp() override {
        AutoplayWindowTest::SetUp();
        hooks.SaveSetup = [this] { ++setupSaves; };
    }
    core::SetupRecord& setup() { return session.program.Settings.SetupData; }
    std::string coachesOnFile() {
        std::vector<core::GameRecord> games;
        std::int16_t year = 0;
        core::LoadSchedule(fx.folder, session.league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(session.league.Teams), games, year);
        std::string s;
        for (const auto& g : games) s += g.CoachFlags[0] + g.CoachFlags[1];
        return s;
    }
    int setupSaves = 0;
};

QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions) out << a->text();
    return out;
}

TEST_F(AutoplayToolsTest, TheToolsMenuAndTheOptionsOfTheLeftColumn) {
    auto w = open();
    pelvane::test::ExpectFitsSmallScreen(*w);
    ASSERT_NE(w->menuBar, nullptr);
    EXPECT_EQ(texts(w->menuBar->actions()), QStringList{"Tools"});
    EXPECT_EQ(texts(w->toolsMenu->actions()),
              (QStringList{"Set All Coaches To Computer", "Set All Coaches To Human",
                           "Computer Vs Computer Speed"}));
    EXPECT_EQ(texts(w->computerSpeedMenu->actions()), (QStringList{"Instant", "Regular - View Plays"}));
    EXPECT_TRUE(w->computerSpeedActions[0]->isChecked());
    EXPECT_FALSE(w->computerSpeedActions[1]->isChecked());
    EXPECT_EQ(w->playAllGamesForLabel->text(), "Play All Games For:");
    EXPECT_EQ(w->deselectFrame->title(), "Deselect");
    ASSERT_EQ(w->deselectList->count(), 3);
    EXPECT_EQ(w->recordFrame->title(), "Record");
    EXPECT_EQ(w->recordOptions[0]->text(), "Total Record");
    EXPECT_EQ(w->recordOptions[1]->text(), "Conference");
    EXPECT_EQ(w->openingScreenCheck->text(), "Opening Screen");
    EXPECT_EQ(w->openingScreenCheck->toolTip(), " Display this screen when starting the program. ");
    EXPECT_FALSE(w->openingScreenCheck->isChecked());
    for (QWidget* shown :
         {static_cast<QWidget*>(w->playAllGamesForLabel), static_cast<QWidget*>(w->deselectList),
          static_cast<QWidget*>(w->recordFrame), static_cast<QWidget*>(w->openingScreenCheck),
          static_cast<QWidget*>(w->TickerCheck), static_cast<QWidget*>(w->UnselectTeamList)})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

    // The tiles' buttons tell what they do; the coach buttons say whose coach they switch.
    using Part = season::ui::AutoplayTileBoard::Part;
    const auto tip = [&](Part part) { return w->Board->toolTipAt(w->Board->partRect(0, part).center()); };
    EXPECT_EQ(tip(Part::Play), " Play This Game Manually. ");
    EXPECT_EQ(tip(Part::Auto), " Quick-Play This Game. ");
    EXPECT_EQ(tip(Part::VisitorCoach), " Computer\\Human Coach ");
    EXPECT_EQ(tip(Part::HomeCoach), " Computer\\Human Coach ");
}

// "Set All Coaches To Human" and then "Play All Games": the first game goes to the game window,
// and the run ends with it; "To Computer" gives every game back to the computer.
TEST_F(AutoplayToolsTest, SetAllCoachesSavesEveryGameAndAHumanRunEndsAfterItsFirstGame) {
    std::vector<int> onWindow;
    standInForTheGameWindow(onWindow);
    auto w = open();
    w->setAllCoachesHumanAction->trigger();
    EXPECT_EQ(coachesOnFile(), "HHHHHHHHHHHH");
    for (const auto& tile : w->Board->tiles())
        EXPECT_EQ(std::make_pair(tile.visitorCoach, tile.homeCoach),
                  std::make_pair(std::string("H"), std::string("H")));
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(onWindow, std::vector<int>{1});
    EXPECT_EQ(statusesOnFile(), "PUUUUU");
    // Played games take the new coaches too.
    w->setAllCoachesComputerAction->trigger();
    EXPECT_EQ(coachesOnFile(), "CCCCCCCCCCCC");
    EXPECT_EQ(w->Grid->item(1, 2)->text(), "C");
}

TEST_F(AutoplayToolsTest, TheSpeedIsTheViewComputerPlaysSettingAndAHeldGameKeepsIt) {
    setup().ViewComputerPlays = 1;
    auto w = open();
    // The activation checks the saved speed.
    EXPECT_FALSE(w->computerSpeedActions[0]->isChecked());
    EXPECT_TRUE(w->computerSpeedActions[1]->isChecked());
    EXPECT_EQ(w->autoplay().ComputerGameSpeed, 1);
    w->computerSpeedActions[0]->trigger();
    EXPECT_EQ(setup().ViewComputerPlays, 0);
    EXPECT_EQ(w->autoplay().ComputerGameSpeed, 0);
    EXPECT_EQ(setupSaves, 1);
    EXPECT_TRUE(w->computerSpeedActions[0]->isChecked());
    EXPECT_FALSE(w->computerSpeedActions[1]->isChecked());
    // Choosing the checked entry again leaves it checked.
    w->computerSpeedActions[0]->trigger();
    EXPECT_TRUE(w->computerSpeedActions[0]->isChecked());
    // While a game is held the choice is refused with a beep.
    w->autoplay().AutoplayHold = true;
    w->computerSpeedActions[1]->trigger();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(setup().ViewComputerPlays, 0);
    EXPECT_EQ(w->autoplay().ComputerGameSpeed, 0);
    EXPECT_TRUE(w->computerSpeedActions[0]->isChecked());
    EXPECT_FALSE(w->computerSpeedActions[1]->isChecked());
    w->autoplay().AutoplayHold = false;
    w->computerSpeedActions[1]->trigger();
    EXPECT_EQ(setup().ViewComputerPlays, 1);
    EXPECT_EQ(w->autoplay().ComputerGameSpeed, 1);
}

TEST_F(AutoplayToolsTest, TheOpeningScreenCheckLeavesAnotherWindowsChoiceAlone) {
    auto w = open();
    w->openingScreenCheck->click();
    EXPECT_EQ(setup().OpeningScreenChoice, 1);
    EXPECT_EQ(setupSaves, 1);
    w->openingScreenCheck->click();
    EXPECT_EQ(setup().OpeningScreenChoice, 0);
    EXPECT_EQ(setupSaves, 2);
    // The draft room opens at start-up: unchecking here does not change that.
    setup().OpeningScreenChoice = 5;
    w->openingScreenCheck->setChecked(true);
    w->openingScreenCheck->click();
    EXPECT_EQ(setup().OpeningScreenChoice, 5);
    EXPECT_EQ(setupSaves, 2);
    // The activation checks the box when this window opens at start-up, and never unchecks it.
    setup().OpeningScreenChoice = 1;
    w->hide();
    w->show();
    EXPECT_TRUE(w->openingScreenCheck->isChecked());
    setup().OpeningScreenChoice = 0;
    w->hide();
    w->show();
    EXPECT_TRUE(w->openingScreenCheck->isChecked());
}

TEST_F(AutoplayToolsTest, TheDeselectListUnmarksTheDayTheMonthOrEverything) {
    auto w = open();
    // Marked in the game list: October 5's two games, and the rest of the season.
    for (auto& g : session.league.ScheduleGames) g.Status = "N";
    w->DisplaySked();
    const auto click = [&](int row) {
        QListWidgetItem* item = w->deselectList->item(row);
        const QRect r = w->deselectList->visualItemRect(item);
        QTest::mouseClick(w->deselectList->viewport(), Qt::LeftButton, {}, r.center());
    };
    const auto statuses = [&] {
        std::string s;
        for (const auto& g : session.league.ScheduleGames) s += g.Status;
        return s;
    };
    click(0);
    EXPECT_EQ(statuses(), "UUNNNN");
    EXPECT_EQ(w->Grid->item(1, 0)->text().left(8), "Unplayed");
    session.league.ScheduleGames[0].Status = "N";
    click(1);  // every game of the fixture is in October
    EXPECT_EQ(statuses(), "UUUUUU");
    session.league.ScheduleGames[3].Status = "N";
    click(2);
    EXPECT_EQ(statuses(), "UUUUUU");
    // Nothing is saved by the list.
    EXPECT_EQ(statusesOnFile(), "UUUUUU");
}

TEST_F(AutoplayToolsTest, TheSideTabOpensWhereTheUserLeftIt) {
    struct Case {
        std::uint8_t stored;
        int opens;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{3, 0}}) {
        setup().AutoplayLowerTab = c.stored;
        season::ui::AutoplayWindow w(session, hooks, player.get());
        EXPECT_EQ(w.SideTabs->currentIndex(), c.opens) << int{c.stored};
        // A value the tabs do not have is put right in memory.
        EXPECT_EQ(setup().AutoplayLowerTab, c.opens) << int{c.stored};
    }
    auto w = open();
    const QRect highlights = w->SideTabs->tabBar()->tabRect(2);
    QTest::mouseClick(w->SideTabs->tabBar(), Qt::LeftButton, {}, highlights.center());
    EXPECT_EQ(w->SideTabs->currentIndex(), 2);
    EXPECT_EQ(setup().AutoplayLowerTab, 2);
    EXPECT_GE(setupSaves, 1);
}

// The game list's club columns open that club's roster, with the loop stopped; back from it the
// window reads the schedule afresh.
TEST_F(AutoplayToolsTest, TheGameListsClubColumnsOpenTheirRosters) {
    std::vector<int> rosters;
    hooks.ShowRoster = [&](QWidget*, int team) { rosters.push_back(team); };
    auto w = open();
    const core::GameRecord game =
        session.league.ScheduleGames.at(static_cast<std::size_t>(w->board().rowGame.at(1) - 1));
    w->autoplay().AutoplayOn = true;
    const int redraws = w->RedrawCount;
    w->onGridClicked(1, 1);
    EXPECT_FALSE(w->autoplay().TimerMayStart());
    EXPECT_GT(w->RedrawCount, redraws);
    w->onGridClicked(1, 3);
    w->onGridClicked(1, 2);  // a coach column: no roster
    EXPECT_EQ(rosters, (std::vector<int>{game.VisitorTeam, game.HomeTeam}));
}

// A date picked on the calendar saves the league rules, and the board takes the keyboard.
TEST_F(AutoplayToolsTest, APickedDateSavesTheRulesAndGivesTheBoardTheKeys) {
    auto w = open();
    session.league.Rules.LeagueRules.KeyPlayPauseTime = 7;
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 7));
    EXPECT_EQ(w->BoardDay, 7);
    core::LeagueRulesState onFile;
    core::LoadLeagueRules(fx.folder, onFile, 0);
    EXPECT_EQ(onFile.LeagueRules.KeyPlayPauseTime, 7);
    EXPECT_EQ(w->focusWidget(), w->Board);
}

}  // namespace
