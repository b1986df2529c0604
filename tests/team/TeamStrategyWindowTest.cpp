// The team strategy window offscreen on a team of the sample league.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <set>

#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoadPhases.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/SampleTeamWindow.h"
#include "team/ui/TeamStrategyWindow.h"

namespace fs = std::filesystem;

namespace {

// Opens the window on team 1 and records what it passes to its hooks. The three function members
// are copied into the hooks by open(), so a test has to set them before that call; a later
// assignment would not reach the window.
struct TeamStrategyWindowTest : pelvane::test::SampleTeamWindow {
    std::vector<std::pair<int, team::SideStrategyValues>> applied;
    std::function<core::GameUnitForwards(int side)> gameUnits;  // the game's units, when a test plays one
    decltype(team::ui::StrategyWindowHooks::OpenPlayerCard) playerCard;
    std::function<void(int team)> importPlan;

    void SetUp() override {
        openSampleLeague();
        loadFirstTeam();
    }
    // Refers to the league's own record, which the window edits too, so a test sees a write at
    // once and can change the plan behind an open window.
    core::GamePlanRecord& plan() { return ctx->league.Plans[1]; }
    std::unique_ptr<team::ui::TeamStrategyWindow> open() {
        team::ui::StrategyWindowHooks hooks;
        hooks.SaveSetup = [this] { ++setupSaves; };
        hooks.ApplySideStrategy = [this](int side, const team::SideStrategyValues& v) {
            applied.push_back({side, v});
        };
        // A fixed date keeps the exported file's name predictable.
        hooks.Today = [] { return std::array<int, 3>{11, 5, 2025}; };
        hooks.GameUnitForwards = gameUnits;
        hooks.OpenPlayerCard = playerCard;
        hooks.ImportGamePlan = importPlan;
        auto w = std::make_unique<team::ui::TeamStrategyWindow>(ctx->load, settings, months, hooks);
        // The window is not shown here, so the activation that fills the controls from the plan is
        // called by hand.
        w->onActivated();
        return w;
    }
};

TEST_F(TeamStrategyWindowTest, AllZeroPlanShowsTheDefaultsWithTheInitialForecheckCaptions) {
    plan() = core::GamePlanRecord{};
    auto w = open();
    // The default plan went in; the forecheck scroll already stood at 4, so its captions stay.
    EXPECT_EQ(plan().Forecheck, 4);
    // Qt signals a scroll bar change only when the value differs, so loading 4 over 4 runs no
    // caption code.
    EXPECT_EQ(w->ForecheckLabel->text(), "Forecheck: 1 - 2");
    EXPECT_EQ(w->ForecheckText->text(), "1 to 2 forecheckers used (balanced system)");
    EXPECT_EQ(w->PKdzAggressivenessScroll->value(), 2);
    EXPECT_EQ(w->PKdzAggressivenessText->text(),
              "Slightly lower opponent shooting %. Lower potential turnovers.");
    EXPECT_TRUE(w->OffenseOptions[0]->isChecked());
    // The default plan's third-period checks: under 5 minutes both trailing, under 10 by two.
    EXPECT_TRUE(w->IncreaseForecheckTrailingOneCheck[1]->isChecked());
    EXPECT_TRUE(w->IncreaseForecheckTrailingTwoCheck[1]->isChecked());
    EXPECT_TRUE(w->IncreaseForecheckTrailingTwoCheck[2]->isChecked());
    EXPECT_FALSE(w->IncreaseForecheckTrailingOneCheck[2]->isChecked());
    EXPECT_EQ(w->windowTitle().toStdString().find(" - Strategy") != std::string::npos, true);
}

// Changes one control of several kinds, then sends Esc straight to the window. Esc must save as
// the Save command does, so each value is looked up in the plan afterwards.
TEST_F(TeamStrategyWindowTest, EscSavesTheControlsIntoThePlan) {
    auto w = open();
    w->ForecheckScroll->setValue(6);
    EXPECT_EQ(w->ForecheckLabel->text(), "Forecheck: 2-3");
    w->OffenseOptions[1]->setChecked(true);
    w->PullTrailingByOneScroll->setValue(119);
    // The scroll counts seconds: 119 is one minute and 59.
    EXPECT_EQ(w->PullTrailingByOneLabel->text(), "Under 1:59");
    w->BalancedMatchingOption->setChecked(true);
    w->StartingFWDLineList->setCurrentIndex(2);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &esc);
    EXPECT_EQ(plan().Forecheck, 6);
    EXPECT_EQ(plan().OffensiveSystem, 1);
    EXPECT_EQ(plan().PullTrailingByOne, 119);
    // A chosen option is stored as 255, not 1.
    EXPECT_EQ(core::PlanImageByte(plan(), core::kBalancedMatchingOffset), 255);
    EXPECT_EQ(plan().StartingLine, 3);
    EXPECT_TRUE(applied.empty());  // no game: the per-side copies are left alone
    EXPECT_FALSE(w->isVisible());
}

// Two ways of editing meet here: a grid click writes to the plan at once, while the controls reach
// it only on saving. Cancel therefore loses the scroll's value and keeps the click's.
TEST_F(TeamStrategyWindowTest, CancelDropsTheControlsButKeepsGridClicks) {
    auto w = open();
    // Set after opening, so the click has to step from the plan's present value. Row 1 of the grid
    // is entry 0, and 7 is the last setting before the step returns to 1.
    plan().LineForecheck[0] = 7;
    w->onLineGridClicked(team::LineStrategyGrid::Lines, 1, 7);  // "3" steps round to "0"
    EXPECT_EQ(plan().LineForecheck[0], 1);
    EXPECT_EQ(w->LinesGrid->grid().text(1, 7), "0");
    const int before = plan().Forecheck;
    // Picks a value sure to differ from the present one; otherwise the check after Cancel would
    // prove nothing.
    w->ForecheckScroll->setValue(before == 7 ? 1 : 7);
    w->onCancelClicked();
    EXPECT_EQ(plan().Forecheck, before);
    EXPECT_EQ(plan().LineForecheck[0], 1);
}

TEST_F(TeamStrategyWindowTest, ExportWritesTheTeamsPlanFile) {
    // Answers the message boxes from a list and records them in shown, so no box waits for a user.
    platform::qt::ScopedScriptedDialogs dialogs;
    auto w = open();
    w->onExportGamePlanMENUClicked();
    // The file name uses the city without its padding, so the expected name has to be trimmed as
    // well.
    const std::string city = platform::TrimSpaces(ctx->league.Teams[1].City);
    const fs::path file = tmp.path() / "league" / (city + " 11-05-2025 Hockey.coa");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 32000u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        QString::fromStdString("The file " + city + " 11-05-2025 Hockey.coa")));
    // The record's team number is the team's.
    const platform::Bytes bytes = platform::readWholeFile(file);
    // The number is read low byte first from the first two bytes.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 1);
}

// The game flag is set before opening, as the window sets up its controls on activation. During a
// game a save goes two ways: into the plan, and through ApplySideStrategy into the copy held for
// the side being played.
TEST_F(TeamStrategyWindowTest, DuringAGameToolsAreOffAndSaveUpdatesTheSide) {
    ctx->sides->GameInProgress = true;
    auto w = open();
    EXPECT_FALSE(w->ToolsMenu->isEnabled());
    EXPECT_EQ(w->ShadowOpponentList[1]->currentText(), "Not Available");
    EXPECT_FALSE(w->ShadowPlayerLists[0][3]->isEnabled());
    // isHidden asks about the label itself. isVisible would be false here in any case, since the
    // parent window was never shown.
    EXPECT_FALSE(w->NoShadowLabel->isHidden());
    w->ForecheckScroll->setValue(2);
    w->RotateLinesOption->setChecked(true);
    w->onSaveClicked();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].first, 1);
    EXPECT_EQ(applied[0].second.Forecheck, 2);
    // The game reads the plan as a load leaves it: "Rotate" chosen is 1, which the line
    // building compacts by, not the option's stored 255.
    EXPECT_EQ(plan().RotateLines, 1);
    EXPECT_EQ(plan().FillFromDepth, 0);
}

TEST_F(TeamStrategyWindowTest, DuringAGameTheLineGridShowsTheGamesUnits) {
    // The game has put the team's slot 20 on line 1's left wing; the stored tables do not know.
    for (int slot = 1; slot <= 50; ++slot) ctx->sides->LineMembership[1][1][slot] = 0;
    // The stored table names slot 2 for the line while the hook below names slot 20, so the cell's
    // text tells which source the grid used.
    ctx->sides->LineMembership[1][1][2] = 1;
    ctx->sides->GameInProgress = true;
    int askedSide = 0;
    // The hook goes in before open(), which copies it. askedSide is captured by reference and
    // outlives the window, since it is declared first.
    gameUnits = [&askedSide](int side) {
        askedSide = side;
        core::GameUnitForwards units{};
        units[1][1] = 20;
        return units;
    };
    auto w = open();
    EXPECT_EQ(askedSide, 1);
    std::string name = ctx->sides->SidePlayers[1][20].ShortName;
    // Grid names are exactly 15 characters wide: shorter ones are padded with blanks and longer
    // ones cut.
    name.resize(15, ' ');
    EXPECT_EQ(w->LinesGrid->grid().text(1, 1), name);
}

// A stored tab of 7 is not accepted: opening turns it into 1 and saves that once. The later change
// to tab 4 saves again, which makes two.
TEST_F(TeamStrategyWindowTest, TabPreferenceIsRepairedAndKept) {
    settings.SetupData.StrategyTab = 7;
    auto w = open();
    EXPECT_EQ(settings.SetupData.StrategyTab, 1);
    EXPECT_EQ(setupSaves, 1);
    EXPECT_EQ(w->Tabs->currentIndex(), 1);
    w->Tabs->setCurrentIndex(4);
    EXPECT_EQ(settings.SetupData.StrategyTab, 4);
    EXPECT_EQ(setupSaves, 2);
}

// Saving asks its question because a daily lineup was changed while the plan does not use daily
// lineups; Yes switches them on.
TEST_F(TeamStrategyWindowTest, DailyScratchAsksToUseDailyLineupsOnSave) {
    platform::qt::ScopedScriptedDialogs dialogs;
    plan().UseDailyDressed = 0;
    auto w = open();
    ASSERT_GE(w->daily().RowCount, 1);
    // Slot, date code and caption are read before the click, which changes the row.
    const int slot = w->daily().GridRowSlots[1];
    const int code = w->daily().dateCode();
    const std::string before = w->daily().Grid.text(1, 0);
    w->onGridClicked(1, 0);
    core::PlayerRecord& p = ctx->sides->SidePlayers[1][slot];
    const bool scratched =
        std::find(p.MissedGameDates.begin(), p.MissedGameDates.end(), code) != p.MissedGameDates.end();
    // The click toggles, so the expected result depends on the caption: "Dress" turns into a
    // recorded scratch, and a player already scratched loses his entry.
    EXPECT_EQ(scratched, before == "Dress");
    EXPECT_TRUE(w->DailyLineupsChanged);
    // The answer has to be waiting before the save, which asks for it at once.
    dialogs.answers.push_back(platform::qt::Answer::Yes);
    w->onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Daily Lineups Not Selected!");
    EXPECT_EQ(plan().UseDailyDressed, 1);
}

// Choosing an opponent loads that team into side 2 to list its players. The load works through
// CurrentSide and CurrentTeam, so both must be back at 1 afterwards, or later loads and saves
// would take the opponent for the window's team.
TEST_F(TeamStrategyWindowTest, ShadowOpponentListsItsDressedSkaters) {
    auto w = open();
    const int opponent = 2;
    int item = -1;
    // The list's order is not assumed: the item is found by city, and both names are trimmed
    // because they may carry padding.
    for (int i = 0; i < w->ShadowOpponentList[3]->count(); ++i)
        if (w->ShadowOpponentList[3]->itemText(i).trimmed().toStdString() ==
            platform::TrimSpaces(ctx->league.Teams[opponent].City))
            item = i;
    // Item 0 would not do either, hence greater than 0 and not merely found.
    ASSERT_GT(item, 0);
    w->onShadowOpponentListClicked(3, item);
    // Rows count from 1 in the window and from 0 in the plan, so row 3 is entry 2.
    EXPECT_EQ(plan().ShadowOpponents[2], opponent);
    EXPECT_EQ(ctx->sides->SideTeam[2], opponent);
    EXPECT_EQ(ctx->load.CurrentSide, 1);
    EXPECT_EQ(ctx->load.CurrentTeam, 1);
    QComboBox* targets = w->ShadowPlayerLists[0][3];
    ASSERT_GT(targets->count(), 1);
    EXPECT_EQ(targets->itemText(0), "None");
    w->onShadowPlayerListClicked(team::ShadowList::Offense1, 3, 1);
    EXPECT_NE(plan().ShadowOffence[2], 0);
    // A row without an opponent offers nobody.
    EXPECT_EQ(w->ShadowPlayerLists[0][1]->count(), 0);
}

// The 11 shares fall into groups of 4 lines, 3 pairs and two special-team pairs, and a percentage
// is a share of its own group's sum. The scroll bars write to the plan as they move, so filling
// them on opening must not alter the shares.
TEST_F(TeamStrategyWindowTest, UsageScrollsWriteAtOnceAndOpeningChangesNothing) {
    plan().LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
    auto w = open();
    EXPECT_EQ(plan().LineUsageShares,
              (std::array<std::uint8_t, 11>{15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10}));
    // 15 of 34, the sum of the four lines.
    EXPECT_EQ(w->LineUsagePct[1]->text(), "44%");
    // The same share spread over 60 minutes: 3 of 34 is 5.3, shown as 5.
    EXPECT_EQ(w->LineUsageMin[4]->text(), "5 Min");
    // 15 of 31, the sum of the three pairs.
    EXPECT_EQ(w->PairUsagePct[1]->text(), "48%");
    // 10 of the 25 in its pair.
    EXPECT_EQ(w->SpecialUsagePct[2]->text(), "40%");
    w->LineUsageScroll[2]->setValue(25);
    EXPECT_EQ(plan().LineUsageShares[1], 25);
    EXPECT_EQ(w->LineUsagePct[2]->text(), "51%");  // 25 of 49
    // The pairs have their own sum, so moving a line leaves them at 15 of 31.
    EXPECT_EQ(w->PairUsagePct[1]->text(), "48%");
    w->onCancelClicked();  // Cancel keeps what the scroll bar wrote
    EXPECT_EQ(plan().LineUsageShares[1], 25);
}

// Both commands ask first. The plan is altered behind the open window to give them something to
// undo; No has to leave it alone, and Yes has to reset both the plan and the scroll.
TEST_F(TeamStrategyWindowTest, DefaultQuestionsAnsweredNoChangeNothing) {
    platform::qt::ScopedScriptedDialogs dialogs;
    auto w = open();
    plan().Forecheck = 6;
    plan().ShadowOpponents[0] = 2;
    // One answer is used up per question, so the list is filled again before the second round.
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    w->onDefaultAllTeamStrategiesClicked();
    w->onClearShadowsClicked();
    EXPECT_EQ(plan().Forecheck, 6);
    EXPECT_EQ(plan().ShadowOpponents[0], 2);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Default All Team Strategies?");
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    w->onDefaultAllTeamStrategiesClicked();
    w->onClearShadowsClicked();
    EXPECT_EQ(plan().Forecheck, 4);
    EXPECT_EQ(w->ForecheckScroll->value(), 4);
    EXPECT_EQ(plan().ShadowOpponents[0], 0);
}

// The logo is looked up by its bare name in LogoFolder. The hooks are built by hand because open()
// sets no such folder.
TEST_F(TeamStrategyWindowTest, LogoShowsOnlyAPictureOfAKnownKind) {
    const fs::path logos = tmp.path() / "logos";
    fs::create_directories(logos);
    const auto write = [&](const char* name, std::size_t bytes) {
        platform::writeFileAtomic(logos / name, platform::Bytes(bytes, 0x42));
    };
    write("small.bmp", 10);
    write("logo.png", 200);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The one real picture of the set: the other two files hold nothing but a repeated filler
    // byte.
    ASSERT_TRUE(picture.save(QString::fromStdString((logos / "team.bmp").string()), "BMP"));
    struct Case {
        const char* file;
        bool shown;
    };
    // A 10-byte file and a PNG stay hidden; an unreadable picture too.
    for (const Case& c : {Case{"small.bmp", false}, Case{"logo.png", false}, Case{"missing.jpg", false},
                          Case{"team.bmp", true}}) {
        ctx->league.Teams[1].LogoFile = c.file;
        team::ui::StrategyWindowHooks hooks;
        hooks.LogoFolder = logos;
        team::ui::TeamStrategyWindow w(ctx->load, settings, months, hooks);
        w.onActivated();
        // As this window is never shown, the image's own hidden flag is what can be tested.
        EXPECT_EQ(!w.TeamImage->isHidden(), c.shown) << c.file;
    }
}

}  // namespace

namespace {

// Every tab of the game plan fits a 1366 x 768 screen: the tallest pages scroll.
TEST_F(TeamStrategyWindowTest, FitsASmallScreenOnEveryTab) {
    auto w = open();
    // The sizes are real only once the window is shown and its events have run, which is why each
    // tab change is followed by processEvents.
    w->show();
    auto* tabs = w->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QApplication::processEvents();
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        pelvane::test::ExpectFitsSmallScreen(*w);
    }
}

// The shadow lists: a goalie is offered in none; an injured opponent skater is not offered,
// while an injured skater of the team's own is.
TEST_F(TeamStrategyWindowTest, ShadowListsLeaveOutGoaliesAndInjuredOpponents) {
    auto& sides = *ctx->sides;
    // Gives the first slot whose player belongs to the side's team and is, or is not, a goalie; 0
    // when there is none. It reads SideTeam, so side 2 must have been given its team before it is
    // asked.
    const auto slotWhere = [&](int side, bool goalie) {
        for (int s = 1; s <= 50; ++s) {
            const core::PlayerRecord& p = sides.SidePlayers[side][s];
            if (p.TeamNumber == sides.SideTeam[side] && (p.PlaysGoal == 1) == goalie) return s;
        }
        return 0;
    };
    const int ownGoalie = slotWhere(1, true), ownSkater = slotWhere(1, false);
    ASSERT_GT(ownGoalie, 0);
    ASSERT_GT(ownSkater, 0);
    // A return month other than 0 marks the injury. For the own team a change in memory is enough,
    // because opening does not load that side again.
    sides.SidePlayers[1][ownSkater].InjuryReturnMonth = 3;
    // The opponent's injury must be in the league files: the refresh loads the opponent anew.
    ctx->load.CurrentSide = 2;
    ctx->load.CurrentTeam = 2;
    sides.SideTeam[2] = 2;
    core::LoadTeam(ctx->load);
    const int hurt = slotWhere(2, false);
    ASSERT_GT(hurt, 0);
    sides.SidePlayers[2][hurt].InjuryReturnMonth = 3;
    const std::string hurtName = platform::TrimSpaces(sides.SidePlayers[2][hurt].ShortName);
    // Writes the injury to the files while side 2 is still the current one. Moving the switch back
    // to side 1 above this line would save the wrong team.
    core::SaveTeam(ctx->load);
    ctx->load.CurrentSide = 1;
    ctx->load.CurrentTeam = 1;
    plan().ShadowOpponents[0] = 2;
    auto w = open();
    const auto items = [&](QComboBox* list) {
        std::set<std::string> names;
        // Starts at 1 to skip the "None" entry.
        for (int i = 1; i < list->count(); ++i) names.insert(list->itemText(i).trimmed().toStdString());
        return names;
    };
    const std::set<std::string> targets = items(w->ShadowPlayerLists[0][1]);
    const std::set<std::string> own = items(w->ShadowPlayerLists[2][1]);
    // Without this, an empty list would pass the checks for absent names below.
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.count(hurtName), 0u);
    EXPECT_EQ(own.count(platform::TrimSpaces(sides.SidePlayers[1][ownSkater].ShortName)), 1u);
    EXPECT_EQ(own.count(platform::TrimSpaces(sides.SidePlayers[1][ownGoalie].ShortName)), 0u);
    for (int s = 1; s <= 50; ++s)
        if (sides.SidePlayers[2][s].TeamNumber == 2 && sides.SidePlayers[2][s].PlaysGoal == 1) {
            EXPECT_EQ(targets.count(platform::TrimSpaces(sides.SidePlayers[2][s].ShortName)), 0u);
        }
}

}  // namespace

namespace {

// A click on a player's name in the daily grid opens his card over the window, paging through
// the grid's rows; once it closes every tab is shown anew, the daily tab on its opening date.
TEST_F(TeamStrategyWindowTest, DailyGridNameOpensTheCardAndTheTabReturnsToItsOpeningDate) {
    // The card hook holds these by reference, so openingCode can be filled in after the window
    // exists and still be seen when the card opens.
    int openingCode = 0, cardSlot = 0;
    std::vector<int> cardRows;
    playerCard = [&](QWidget*, int side, int slot, const std::vector<int>& rows) {
        EXPECT_EQ(side, 1);
        cardSlot = slot;
        cardRows = rows;
        // The card scratches him on the opening date; the window shows it once the card closes.
        core::PlayerRecord& p = ctx->sides->SidePlayers[1][slot];
        p.MissedGameDates.fill(0);
        p.MissedGameDates[0] = static_cast<std::int16_t>(openingCode);
    };
    auto w = open();
    const int month = w->daily().Month, day = w->daily().Day;
    openingCode = w->daily().dateCode();
    // Moves to a month other than the opening one, so that the return to the opening date can be
    // noticed.
    w->MonthView_DateClick(month == 3 ? 4 : 3, 9);
    ASSERT_GE(w->daily().RowCount, 2);
    const int slot = w->daily().GridRowSlots[2];
    w->onGridClicked(2, 2);
    EXPECT_EQ(cardSlot, slot);
    ASSERT_EQ(static_cast<int>(cardRows.size()), w->daily().RowCount);
    // The list given to the card counts from 0 and the grid from 1, so row 2 is entry 1.
    EXPECT_EQ(cardRows[1], slot);
    EXPECT_EQ(w->daily().Month, month);
    EXPECT_EQ(w->daily().Day, day);
    // The row is searched for again, since the grid was filled anew and the player need not stand
    // where he did.
    int row = 0;
    for (int r = 1; r <= w->daily().RowCount; ++r)
        if (w->daily().GridRowSlots[static_cast<std::size_t>(r)] == slot) row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(w->daily().Grid.text(row, 0), "Scratch");
    const auto* hint = w->findChild<QLabel*>("Label4");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), " Click DRESS\\SCRATCH to change status for the game. ");
}

// Back from the import window the usage box shows the imported plan's values too.
TEST_F(TeamStrategyWindowTest, ImportShowsTheImportedUsageValues) {
    plan().LineUsageShares = {6, 5, 4, 3, 5, 4, 3, 5, 3, 5, 3};
    // Plays the part of the import window: it changes the plan while the strategy window waits,
    // and the scrolls must then follow.
    importPlan = [this](int team) {
        ASSERT_EQ(team, 1);
        plan().LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
    };
    auto w = open();
    EXPECT_EQ(w->LineUsageScroll[1]->value(), 6);
    w->onImportGamePlanMENUClicked();
    EXPECT_EQ(w->LineUsageScroll[1]->value(), 15);
    EXPECT_EQ(w->LineUsagePct[1]->text(), "44%");
    // 15 of 31 of 60 minutes is 29.03.
    EXPECT_EQ(w->PairUsageMin[1]->text(), "29 Min");
}

// The line grids wear the team's background colour behind their cells; of two selected bytes
// of an option pair the second one shows, and Save stores the pair as shown.
TEST_F(TeamStrategyWindowTest, LineGridsInTeamColourAndOptionPairsShowTheSecondSelected) {
    ctx->league.Teams[1].HomeBackColor = 0x123456;
    // Any byte other than 0 counts as selected, so 1 and 255 leave both options of the pair on.
    // Loading the second after the first turns the first off.
    core::SetPlanImageByte(plan(), core::kBalancedMatchingOffset, 1);
    core::SetPlanImageByte(plan(), core::kDefVsScoringMatchingOffset, 255);
    plan().RotateLines = 1;
    plan().FillFromDepth = 1;
    auto w = open();
    for (auto* view : {w->LinesGrid, w->PPLinesGrid, w->PKLinesGrid})
        EXPECT_EQ(view->grid().backColorBkg, static_cast<platform::Colour>(0x123456));
    // Drawn: right of the power-play grid's last column the team's colour shows.
    w->resize(1338, 740);
    w->Tabs->setCurrentIndex(1);
    w->show();
    QApplication::processEvents();
    w->DisplayCoach();
    platform::qt::GridView& pp = *w->PPLinesGrid;
    // Column positions count from the viewport, but the grabbed picture includes the frame, so its
    // width is added. The 4 pixels step clear of the column's edge.
    const int x = pp.columnViewportPosition(6) + pp.columnWidth(6) + 4 + pp.frameWidth();
    const QImage drawn = pp.grab().toImage();
    ASSERT_LT(x, drawn.width() - pp.frameWidth());
    // Red is the lowest byte of the stored colour, so 0x123456 is drawn as red 0x56, green 0x34,
    // blue 0x12.
    EXPECT_EQ(drawn.pixelColor(x, drawn.height() / 2), QColor(0x56, 0x34, 0x12));
    EXPECT_FALSE(w->BalancedMatchingOption->isChecked());
    EXPECT_TRUE(w->DefVsScoringOption->isChecked());
    EXPECT_FALSE(w->RotateLinesOption->isChecked());
    EXPECT_TRUE(w->FillFromDepthOption->isChecked());
    w->onSaveClicked();
    EXPECT_EQ(core::PlanImageByte(plan(), core::kBalancedMatchingOffset), 0);
    EXPECT_EQ(core::PlanImageByte(plan(), core::kDefVsScoringMatchingOffset), 255);
    EXPECT_EQ(plan().RotateLines, 0);
    EXPECT_EQ(plan().FillFromDepth, 255);
}

// A click on a setting cell of each grid steps that grid's own unit, as the user clicks it: the
// power-play grid's row 1 is unit 7, the penalty-kill grid's row 2 unit 12. The default command
// changes nothing on No; on Yes it sets the units and shows the new usage values at once.
TEST_F(TeamStrategyWindowTest, EachGridsClickStepsItsOwnUnitAndTheDefaultAsksFirst) {
    // Known starting values make each step readable, and equal shares of 1 let the defaults show
    // up as a change.
    plan().LineOffenceStyle.fill(0);
    plan().LineForecheck.fill(1);
    plan().LineUsageShares.fill(1);
    auto w = open();
    w->show();
    w->Tabs->setCurrentIndex(1);
    QApplication::processEvents();
    // Clicks the middle of a cell through the viewport, as a mouse would. The cell has a usable
    // rectangle only after the window has been laid out.
    const auto click = [](platform::qt::GridView* view, int row, int col) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, col)).center());
    };
    click(w->PPLinesGrid, 1, 6);
    EXPECT_EQ(plan().LineOffenceStyle[6], 1);
    // Row 1 of the lines grid is unit 1: a click that ignored the grid's first unit would land
    // here.
    EXPECT_EQ(plan().LineOffenceStyle[0], 0);
    EXPECT_EQ(w->PPLinesGrid->grid().text(1, 6), "Point Emphasis");
    EXPECT_EQ(w->LinesGrid->grid().text(1, 6), "Balanced");
    click(w->PKLinesGrid, 2, 6);
    // Unit 12 is entry 11. Column 6 steps the forecheck in this grid but the offence style in the
    // power-play one.
    EXPECT_EQ(plan().LineForecheck[11], 2);
    EXPECT_EQ(w->PKLinesGrid->grid().text(2, 6), "0-1");
    EXPECT_EQ(w->LinesGrid->grid().text(2, 7), "0");

    platform::qt::ScopedScriptedDialogs dialogs;
    // A copy, not a reference, so it keeps the values from before the command.
    const core::GamePlanRecord asItWas = plan();
    dialogs.answers = {platform::qt::Answer::No};
    w->defaultLineStrategiesButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Default Line Specific Strategies?");
    EXPECT_EQ(plan().LineUsageShares, asItWas.LineUsageShares);
    EXPECT_EQ(plan().LineOffenceStyle, asItWas.LineOffenceStyle);
    dialogs.answers = {platform::qt::Answer::Yes};
    w->defaultLineStrategiesButton->click();
    EXPECT_NE(plan().LineUsageShares, asItWas.LineUsageShares);
    // A window opened afresh reads the plan as it now is. Agreement with it shows that the first
    // window refreshed its usage box without being reopened.
    auto reopened = open();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(w->LineUsageScroll[n]->value(), reopened->LineUsageScroll[n]->value()) << n;
        EXPECT_EQ(w->LineUsagePct[n]->text(), reopened->LineUsagePct[n]->text()) << n;
    }
}

}  // namespace
