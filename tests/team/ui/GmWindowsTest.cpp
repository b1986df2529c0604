// The dashboard, transactions, draft eligibility and coach file windows, driven through their
// handlers on a fixture league with the dialogs answered by script.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/exchange/CoachFiles.h"
#include "team/gm/GmDashboard.h"
#include "team/ui/DraftEligibilityDialog.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/GamePlanExportFolderDialog.h"
#include "team/ui/GamePlanImportDialog.h"
#include "team/ui/ManagerDashboardWindow.h"
#include "team/ui/TransactionsWindow.h"
#include "tests/support/SeasonMonths.h"

namespace {

using platform::qt::ScopedScriptedDialogs;

// Loads a fixture league for one test. Members are destroyed in reverse order, so the load context
// goes before the league description it was given a pointer to, then the folder holding the files,
// and the Qt application last. Keep the application first, since widgets cannot be built without
// it.
struct WindowLeague {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    core::ProgramSettings settings;
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    // The league is written to disk first and then loaded, so memory and files start out equal. A
    // test that wants to know what was saved builds a second load context on `fx` and reads the
    // files again.
    explicit WindowLeague(int teams = 3, int players = 20) {
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", teams, players);
        ctx = pelvane::test::MakeLoadContext(&fx);
    }
    core::League& league() { return ctx->league; }
    // Only the message texts are kept. Titles stay in `d.shown` for the tests that compare them.
    std::vector<QString> shownTexts(const ScopedScriptedDialogs& d) const {
        std::vector<QString> out;
        for (const auto& s : d.shown) out.push_back(s.text);
        return out;
    }
};

TEST(ManagerDashboardWindow, CoachColumnFlipsAndOtherCellsDoNothing) {
    WindowLeague lg;
    team::ui::ManagerDashboardWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, {});
    w.onActivated();
    const platform::Grid& g = w.TeamGrid->grid();
    // Three teams give five rows: the headings in row 0, a thin spacer in row 1, and the teams
    // from row 2 on.
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.rowHeight(1), 10);
    EXPECT_EQ(g.rowHeight(2), platform::Grid::kDefaultRowHeight);
    EXPECT_EQ(g.text(0, 6), " Coach");
    EXPECT_EQ(g.text(2, 6), "Computer");
    EXPECT_EQ(w.ApplyRosterToolsList->currentText(), "Computer Teams");
    // The heading, the spacer and two other columns of a team's row. A double-click on these must
    // change nothing, so row 2 still reads "Computer" in the coach column afterwards.
    for (auto [row, col] : {std::pair{0, 6}, {1, 6}, {2, 1}, {2, 3}}) w.onTeamGridDoubleClicked(row, col);
    EXPECT_EQ(g.text(2, 6), "Computer");
    // `RowTeams` turns a grid row into a team number. The test takes it from there because the
    // plan checked below is indexed by team, not by row.
    const int team = w.RowTeams[3];
    w.onTeamGridDoubleClicked(3, 6);
    EXPECT_EQ(g.text(3, 6), "Human");
    // The neighbouring cell held the same word and keeps it, which shows that the flip touched
    // column 6 alone.
    EXPECT_EQ(g.text(3, 5), "Computer");
    // A new load context reads the league from its folder, so this proves that the double-click
    // saved the change and did not just redraw the cell.
    EXPECT_FALSE(team::ComputerCoach(
        pelvane::test::MakeLoadContext(&lg.fx)->league.Plans[static_cast<std::size_t>(team)]));
}

TEST(ManagerDashboardWindow, TakesTheMainWindowsIconAndTextureWhenThereAreThem) {
    WindowLeague lg;
    {
        team::ui::ManagerDashboardWindow plain(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, {});
        EXPECT_FALSE(plain.autoFillBackground());  // no main window: its own look
    }
    QWidget main;
    main.setObjectName("HKMAINMENU");
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    main.setWindowIcon(QIcon(icon));
    auto* panel = new QLabel(&main);
    panel->setObjectName("LeaderPicture");
    // The texture is 16 by 8 and green while the icon is 8 by 8 and red, so the size and colour
    // checks below cannot pass with the two pictures swapped.
    QPixmap texture(16, 8);
    texture.fill(Qt::darkGreen);
    panel->setPixmap(texture);
    team::ui::ManagerDashboardWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, {}, &main);
    EXPECT_EQ(w.palette().brush(QPalette::Window).texture().size(), QSize(16, 8));
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.windowIcon().pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::red));
}

// "Rosters" opens the team rosters window with no team on the sides, and has the opening
// screen gather its news again before and after it.
TEST(ManagerDashboardWindow, RostersRefreshTheNewsAroundTheTeamRostersWindow) {
    WindowLeague lg(2, 20);
    std::vector<std::string> calls;
    team::ui::DashboardHooks hooks;
    // Both hooks append to the same vector, so the test sees the order of the calls as well as
    // their number.
    hooks.NewsRefresh = [&] { calls.push_back("news"); };
    hooks.OpenTeamRosters = [&] {
        // The side teams are read at the moment the hook runs. This shows that they are already
        // cleared when the rosters window opens, not merely some time later.
        calls.push_back("rosters " + std::to_string(lg.ctx->sides->SideTeam[1]) + " " +
                        std::to_string(lg.ctx->sides->SideTeam[2]));
    };
    // Both sides start with a team, so the zeros expected below can only come from the command
    // itself.
    lg.ctx->sides->SideTeam[1] = 1;
    lg.ctx->sides->SideTeam[2] = 2;
    team::ui::ManagerDashboardWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, hooks);
    w.onActivated();
    w.RostersCommand->click();
    // One refresh comes before the rosters window and one after it. Activating the dashboard adds
    // none of its own, or the list would be longer.
    EXPECT_EQ(calls, (std::vector<std::string>{"news", "rosters 0 0", "news"}));
}

TEST(ManagerDashboardWindow, RosterToolsAskThenReleaseAndReport) {
    WindowLeague lg(2, 30);
    // Each team has 30 players and the limit is 26, so the tool has four to release from each. The
    // limit is set before activation, which the list's text then reflects.
    lg.league().Rules.LeagueRules.RosterLimitFull = 26;
    team::ui::ManagerDashboardWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, {});
    w.onActivated();
    EXPECT_EQ(w.RosterLimitFULLlist->currentText(), "26 Players");
    {
        // With no tool ticked there is one message and no question.
        ScopedScriptedDialogs d;
        w.onExecuteRosterToolsClicked();
        EXPECT_EQ(lg.shownTexts(d), (std::vector<QString>{"No Roster Tools Selected!"}));
    }
    w.ReduceRostersToFULLimitCheck->setChecked(true);
    {
        ScopedScriptedDialogs d;
        // The answer No ends the run after the question: one dialog is shown, and the roster count
        // in column 3 stays at 30.
        d.answers = {platform::qt::Answer::No};
        w.onExecuteRosterToolsClicked();
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].title, "Please Confirm!");
        EXPECT_EQ(w.TeamGrid->grid().text(2, 3), "30");
    }
    ScopedScriptedDialogs d;
    d.answers = {platform::qt::Answer::Yes};
    w.onExecuteRosterToolsClicked();
    // The first dialog is the confirmation and the second the report, which is why the text is
    // read from index 1.
    ASSERT_EQ(d.shown.size(), 2u);
    EXPECT_EQ(d.shown[1].text, "Rosters Updated!");
    // Rows 2 and 3 are the two teams, and both drop from 30 to 26. The grid is redrawn by the
    // command, as the test does not activate the window again.
    EXPECT_EQ(w.TeamGrid->grid().text(2, 3), "26");
    EXPECT_EQ(w.TeamGrid->grid().text(3, 3), "26");
    // The box is cleared after a completed run, so a second click would not repeat the release.
    EXPECT_FALSE(w.ReduceRostersToFULLimitCheck->isChecked());
}

TEST(ManagerDashboardWindow, ExitStoresTheLimitsAndANoLimitOf50BecomesZero) {
    WindowLeague lg(2, 20);
    // A stored limit of 50 is shown as "No Limit". Leaving the window writes 0 for that choice, so
    // the number on disk changes although the list was never touched.
    lg.league().Rules.LeagueRules.RosterLimitFull = 50;
    team::ui::ManagerDashboardWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, {});
    w.onActivated();
    EXPECT_EQ(w.RosterLimitFULLlist->currentText(), "No Limit");
    // The goalie list's index is the limit itself: index 3 is stored as 3.
    w.GoalieLimitList->setCurrentIndex(3);
    w.onExitClicked();
    // The limits are checked in a fresh load, because the copy in memory would not show whether
    // Exit wrote the rules to disk.
    const auto again = pelvane::test::MakeLoadContext(&lg.fx);
    EXPECT_EQ(again->league.Rules.LeagueRules.RosterLimitFull, 0);
    EXPECT_EQ(again->league.Rules.LeagueRules.GoalieLimit, 3);
}

TEST(TransactionsWindow, TheActiveBoxWritesAtOnceAndListsTheLine) {
    WindowLeague lg(2, 20);
    team::ui::TransactionsWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, lg.settings,
                                   lg.months, {});
    w.onActivated();
    ASSERT_EQ(w.TeamList->count(), 2);
    EXPECT_EQ(w.TeamList->item(0)->text(), "Aldmoor");
    ASSERT_EQ(w.PlayerList->count(), 20);
    // Activation fills both lists but selects no player, so the availability controls stay
    // disabled until a row is chosen.
    EXPECT_FALSE(w.availabilityFrame->isEnabled());
    w.PlayerList->setCurrentRow(5);
    // List rows and roster slots are different numbers. `RosterRowSlots` gives the slot behind a
    // row, and the slot is what leads to the player's record.
    const int slot = w.RosterRowSlots[5];
    EXPECT_EQ(w.SelectedSlot(), slot);
    EXPECT_TRUE(w.DeleteCommand->isEnabled());
    // The starting state is read rather than assumed, so the expectations below hold whichever way
    // the fixture sets this player.
    const bool wasActive = w.ActiveCheck->isChecked();
    w.ActiveCheck->setChecked(!wasActive);
    const int number = lg.fx.rosterPlayer(1, slot);
    // The record is read from disk straight after the tick, with no save in between. An inactive
    // player is marked 99 and an active one 0.
    EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(number)).InactiveMark,
              wasActive ? 99 : 0);
    // The first two characters of the line show the state, "A " for an active player and two
    // blanks otherwise, so the list text must change together with the record.
    EXPECT_EQ(w.PlayerList->item(5)->text().left(2), wasActive ? "  " : "A ");
    EXPECT_EQ(w.SelectedSlot(), slot);  // the player is shown again
    // A date list stores into the shown player; the next team choice saves him.
    w.EndMonthList->setCurrentIndex(7);
    w.InactiveLists[2][1]->setCurrentIndex(15);
    // Choosing another team is what writes the pending dates, so the record is read only after
    // this line.
    w.TeamList->setCurrentRow(1);
    const core::PlayerRecord saved = core::readPlayer(lg.fx.folder, static_cast<std::size_t>(number));
    // Months are listed from index 0, so index 7 is stored as month 8. The day list's index is the
    // day itself, so 15 is stored as 15.
    EXPECT_EQ(saved.ActiveEndMonth, 8);
    EXPECT_EQ(saved.InactiveStartDay[1], 15);
}

// The close box and Escape leave as Exit does: the player shown is saved and the opening screen
// is rebuilt, with no beep.
TEST(TransactionsWindow, TheCloseBoxAndEscapeExitSavingThePlayerShown) {
    // Each way out gets its own league, so the second pass cannot find a value that the first one
    // saved.
    for (const bool escape : {false, true}) {
        WindowLeague lg(2, 20);
        ScopedScriptedDialogs d;
        int refreshed = 0;
        team::ui::TransactionsHooks hooks;
        hooks.NewsRefresh = [&refreshed] { ++refreshed; };
        team::ui::TransactionsWindow w(lg.league(), lg.ctx->era, lg.ctx->dice, *lg.ctx->sides, lg.settings,
                                       lg.months, hooks);
        w.onActivated();
        w.show();
        w.PlayerList->setCurrentRow(3);
        // The record number is looked up while the window is still open, because the roster slot
        // comes from its list.
        const int number = lg.fx.rosterPlayer(1, w.RosterRowSlots[3]);
        w.EndMonthList->setCurrentIndex(6);  // held in memory until the team is saved
        if (escape) {
            QTest::keyClick(&w, Qt::Key_Escape);
        } else {
            // `close` returns true only when the window accepts the close event, so a handler that
            // refused it would fail here.
            EXPECT_TRUE(w.close());
        }
        EXPECT_FALSE(w.isVisible()) << escape;
        EXPECT_EQ(d.beeps, 0) << escape;
        // Exactly one refresh: leaving must not run the exit steps twice, for example once for the
        // key and again for the close that follows.
        EXPECT_EQ(refreshed, 1) << escape;
        // Index 6 is month 7. Finding it on disk shows that leaving the window saved a date which
        // had only been held in memory.
        EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(number)).ActiveEndMonth, 7)
            << escape;
    }
}

TEST(DraftEligibilityDialog, OkStoresTheRangeAndRefusesOversizeValues) {
    WindowLeague lg(1, 10);
    team::ui::DraftEligibilityDialog w(lg.league());
    w.onActivated();
    w.AgeMinText->setText("5");
    w.AgeMaxText->setText("3");
    w.YearMinText->setText("12");
    {
        // The whole rules file is kept, so a refused entry can be shown to have changed no byte of
        // it, not just none of the eligibility fields.
        const auto before = platform::readWholeFile(lg.fx.folder / "HKRULES");
        ScopedScriptedDialogs d;
        // Two entries are now wrong at once. Each press of OK reports one: the age range first,
        // then this value once the age is corrected.
        w.GMaxText->setText("70000");
        w.onOkClicked();  // the age range, 5 to 3, would list nobody
        ASSERT_EQ(d.shown.size(), 1u);
        // The upper bound named is the maximum typed beside it, here 3, not the limit of the
        // field.
        EXPECT_EQ(d.shown[0].text.toStdString(), "Age Min must be a number from 0 to 3.");
        EXPECT_EQ(platform::readWholeFile(lg.fx.folder / "HKRULES"), before);
        w.AgeMinText->setText("2");
        w.onOkClicked();
        // The list of dialogs is not cleared between presses, so the second refusal is at index 1.
        ASSERT_EQ(d.shown.size(), 2u);
        EXPECT_EQ(d.shown[1].text.toStdString(), "Games Max must be a number from 0 to 32767.");
        EXPECT_EQ(platform::readWholeFile(lg.fx.folder / "HKRULES"), before);
    }
    w.GMaxText->setText("82");
    w.onOkClicked();
    // The range is stored as one array with each minimum before its maximum. Games Max is entry 3,
    // Age Min 4, Age Max 5 and Year Min 6.
    const auto stored = pelvane::test::MakeLoadContext(&lg.fx)->league.Rules.LeagueRules.DraftEligibility;
    EXPECT_EQ(stored[4], 2);
    EXPECT_EQ(stored[5], 3);
    EXPECT_EQ(stored[6], 12);
    EXPECT_EQ(stored[3], 82);
}

// Every box of the range through Ok: the 16-bit field it writes in "HKRULES", and the entry it
// refuses by its name with nothing written.
TEST(DraftEligibilityDialog, EveryBoxStoresOrRefusesThroughOk) {
    // The order of this table matters: each minimum is followed directly by its maximum, and the
    // test below steps from one to the other. Offsets rise by two because each field is 16 bits
    // wide.
    const struct {
        // A pointer to a member lets one loop body drive any of the boxes on whichever dialog it
        // has just built.
        QLineEdit* team::ui::DraftEligibilityDialog::*box;
        const char* label;
        std::size_t offset;
    } cases[] = {
        {&team::ui::DraftEligibilityDialog::MMinText, "TOI Min", 1581},
        {&team::ui::DraftEligibilityDialog::MMaxText, "TOI Max", 1583},
        {&team::ui::DraftEligibilityDialog::GMinText, "Games Min", 1585},
        {&team::ui::DraftEligibilityDialog::GMaxText, "Games Max", 1587},
        {&team::ui::DraftEligibilityDialog::AgeMinText, "Age Min", 1589},
        {&team::ui::DraftEligibilityDialog::AgeMaxText, "Age Max", 1591},
        {&team::ui::DraftEligibilityDialog::YearMinText, "Year Min", 1593},
        {&team::ui::DraftEligibilityDialog::YearMaxText, "Year Max", 1595},
    };
    WindowLeague lg(1, 10);
    const auto file = [&lg] { return platform::readWholeFile(lg.fx.folder / "HKRULES"); };
    const auto at = [](const platform::Bytes& b, std::size_t offset) {
        // The low byte comes first. The shift binds tighter than the `|`, so bytes 12 and 0 give
        // 12, and the cast then gives the sign of a 16-bit field.
        return static_cast<std::int16_t>(b[offset] | b[offset + 1] << 8);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        team::ui::DraftEligibilityDialog w(lg.league());
        ScopedScriptedDialogs d;
        const auto okWith = [&](const char* text) {
            // Cleared on each attempt, so that `back()` below is the message of this attempt and
            // an empty list means the entry was accepted.
            d.shown.clear();
            w.onActivated();
            (w.*c.box)->setText(text);
            w.onOkClicked();
            return d.shown.empty() ? std::string() : d.shown.back().text.toStdString();
        };
        // Good: every maximum of the range is 9999 here, so a minimum of 12 stands.
        EXPECT_EQ(okWith(" 12 "), "");
        // The file after the good entry is the baseline: each refusal below must leave exactly
        // these bytes.
        const platform::Bytes saved = file();
        EXPECT_EQ(at(saved, c.offset), 12);
        for (const char* bad : {"12abc", "4x5", "x"}) {
            // Text that is not a whole number gets a message without bounds, which keeps it apart
            // from a number out of range.
            EXPECT_EQ(okWith(bad), std::string(c.label) + " must be a number.");
            EXPECT_EQ(file(), saved);
        }
        // Negative or beyond the field: refused with the range (a negative bound was made 0).
        for (const char* bad : {"32768", "-5", "-1"}) {
            // 32768 is one more than a signed 16-bit field can hold, and -1 is one below the
            // lowest value allowed.
            EXPECT_EQ(okWith(bad), std::string(c.label) + " must be a number from 0 to 32767.") << bad;
            EXPECT_EQ(file(), saved);
        }
        // A minimum above its maximum: named with the bounds it may take.
        if (c.offset % 4 == 1) {
            // Minimum fields have offsets that leave 1 when divided by 4 (1581, 1585) and maximum
            // fields leave 3. So this branch runs for minimums only, and the next table entry
            // exists. `c` must stay a reference for the step to work.
            const std::string max = (w.*(&c + 1)->box)->text().toStdString();
            // 32767 fits the field, so only the comparison with the maximum can refuse it.
            EXPECT_EQ(okWith("32767"), std::string(c.label) + " must be a number from 0 to " + max + ".");
            EXPECT_EQ(file(), saved);
        }
        EXPECT_EQ(okWith(""), "");  // an empty box stores 0
        EXPECT_EQ(at(file(), c.offset), 0);
        // A maximum at offset 1583 leaves 3 and goes back to 9999. A minimum goes to 0, so that
        // its maximum, tested next, can take 12 and then 0 without falling below it.
        okWith(c.offset % 4 == 3 ? "9999" : "0");  // the maximum back for the next box
    }
}

TEST(CoachFileWindows, ExportLocationCancelAndCloseBoxGiveCancel) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    // Only the league folder and its "sub" folder are made. The data folder is just a path here,
    // yet its button must still give it.
    std::filesystem::create_directories(tmp.path() / "league" / "sub");
    platform::qt::LookInPlaces places{tmp.path(), tmp.path() / "league", tmp.path() / "data",
                                      tmp.path() / "none"};
    team::ui::GamePlanExportFolderDialog w(places);
    w.onActivated();
    // `reject` stands for leaving the dialog without a choice. The result is the word "CANCEL",
    // not an empty string, and the export command tests for that word.
    w.reject();
    EXPECT_EQ(w.CoachExportFolder, "CANCEL");
    // The dialog is activated again before each choice, as it would be when opened anew.
    w.onActivated();
    w.Picker->FolderList->setCurrentRow(1);  // "sub"
    w.onHighlightFolderClicked();
    EXPECT_EQ(w.CoachExportFolder, (tmp.path() / "league" / "sub").string());
    // Each place button, clicked as the user does, gives its own folder.
    const std::pair<const char*, std::filesystem::path> buttons[] = {
        {"LookInGameCommand", places.ProgramFolder},
        {"LookInLeagueFolderFolderCommand", places.LeagueFolder},
        {"Command1", places.DataTree}};
    for (const auto& [name, folder] : buttons) {
        w.onActivated();
        // Buttons are found by object name, so renaming one in the dialog makes the null check
        // fail with that name in the message.
        auto* button = w.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        EXPECT_EQ(w.CoachExportFolder, folder.string()) << name;
    }
    w.onActivated();
    w.findChild<QPushButton*>("CancelCommand")->click();
    // The folder chosen in the last pass of the loop must not survive a cancel.
    EXPECT_EQ(w.CoachExportFolder, "CANCEL");
}

TEST(CoachFileWindows, ExportWritesTheCoachFileOrNothingOnCancel) {
    WindowLeague lg(2, 20);
    lg.league().Rules.LeagueFolderName = "Test League";
    // The current team and side 1 are both set to team 2 before the load, so the export works on
    // that team.
    lg.ctx->load.CurrentTeam = 2;
    lg.ctx->sides->SideTeam[1] = 2;
    core::LoadTeam(lg.ctx->load);
    ScopedScriptedDialogs d;
    // The folder chooser is passed in as a function. When it answers "CANCEL" the command returns
    // an empty path and shows no message.
    EXPECT_TRUE(team::ui::ExportCoachCommand(
                    lg.ctx->load, [] { return std::string("CANCEL"); }, {5, 6, 2026}, nullptr)
                    .empty());
    EXPECT_TRUE(d.shown.empty());
    const std::string folder = lg.tmp.path().string();  // no closing separator
    const auto file = team::ui::ExportCoachCommand(
        lg.ctx->load, [&] { return folder; }, {5, 6, 2026}, nullptr);
    // The name is built from the league folder's name, the team, the word Coach and the date with
    // two-digit parts: {5, 6, 2026} becomes 05-06-2026.
    EXPECT_EQ(file, lg.tmp.path() / "Test League BRACKWATER Coach 05-06-2026.coa");
    ASSERT_EQ(d.shown.size(), 1u);
    // The folder was given without a closing separator, and the message shows it with one.
    EXPECT_EQ(
        d.shown[0].text.toStdString(),
        "The file Test League BRACKWATER Coach 05-06-2026.coa has been saved in the folder " + folder + "/");
    const auto bytes = platform::readWholeFile(file);
    // This must stop the test when the file is too short, since the next line indexes at that
    // offset.
    ASSERT_GT(bytes.size(), team::kPlayerSettingsStampOffset);
    EXPECT_EQ(bytes[team::kPlayerSettingsStampOffset], 199);
}

TEST(CoachFileWindows, ImportListsCoachFilesAndRefusesAnotherTeamsFile) {
    WindowLeague lg(3, 20);
    const auto drop = lg.tmp.path() / "drop";
    std::filesystem::create_directories(drop);
    // Team 3 is loaded first only to produce its coach file. The league is then switched to team
    // 1, so that the file belongs to someone else.
    lg.ctx->load.CurrentTeam = 3;
    lg.ctx->sides->SideTeam[1] = 3;
    core::LoadTeam(lg.ctx->load);
    team::BuildExportCoach(lg.ctx->load);
    // The extension is in capitals, while the export writes it in small letters. The list must
    // accept both.
    team::WriteCoachFile(drop, "three.COA", lg.league().Plans[3]);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the dialog reads the folder.
    std::ofstream(drop / "notes.txt") << "x";
    lg.ctx->load.CurrentTeam = 1;
    lg.ctx->sides->SideTeam[1] = 1;
    core::LoadTeam(lg.ctx->load);
    platform::qt::LookInPlaces places{drop, drop, drop, drop};
    team::ui::GamePlanImportDialog w(lg.ctx->load, 1, places);
    w.onActivated();
    EXPECT_EQ(w.fileNames(), (std::vector<std::string>{"three.COA"}));
    // The window's own words, as it has always written them.
    QStringList labels;
    for (const QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("Double-click the file to assign it to it's proper team."))
        << labels.join('|').toStdString();
    ScopedScriptedDialogs d;
    // Row 0 is the coach file, as the text file was left out of the list.
    w.onCoachFileDoubleClicked(0);
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "Coach file does not match Aldmoor!");
    EXPECT_FALSE(w.Imported);
    // A refused file stays in the folder, so it can still be imported for the team it belongs to.
    EXPECT_TRUE(std::filesystem::exists(drop / "three.COA"));
}

}  // namespace
