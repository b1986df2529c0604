// The schedule window and its dialogs offscreen, on a small fixture league.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <deque>
#include <fstream>

#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/GridView.h"
#include "season/ScheduleEditing.h"
#include "season/ui/CsvScheduleImport.h"
#include "season/ui/ScheduleEditorWindow.h"
#include "season/ui/ScheduleGeneratorDialog.h"
#include "season/ui/ScheduleNameDialog.h"
#include "season/ui/ScheduledGameDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MainWindowLook.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::qt::Answer;

// Each test gets its own temporary folder, league, session and window, so no test sees another's
// schedule. Members are destroyed in reverse order: the window goes first, while the session and
// the vectors its hooks write to still exist, and the folder goes last.
class ScheduleEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs an application object before any widget is built, so this comes ahead of the
        // window.
        pelvane::test::qtTestApp();
        // The tests rely on what this league holds: four teams and a schedule file of 12 games.
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 3);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        season::ui::SeasonWindowHooks hooks;
        // The hooks stand where reports and exports would leave the window. They record what they
        // are handed, so a test can examine it without a viewer or a file dialog.
        hooks.ShowReport = [this](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            reports.push_back({kind, lines});
        };
        hooks.ExportCsv = [this](QWidget*, const platform::Grid& grid) { exported = grid; };
        window = std::make_unique<season::ui::ScheduleEditorWindow>(session, hooks);
        // Nothing here shows the window, so the activation step is called by hand. Every test
        // starts from the state it leaves behind.
        window->onActivated();
    }
    // Row 0 holds the headings, so a day with n games has n + 1 rows and the first game is row 1.
    const platform::Grid& grid() { return window->Grid->grid(); }
    // Reads the schedule back from disk, under the file name the rules hold at that moment, so it
    // follows a rename. Comparing it with session.league.ScheduleGames tells an edit held in
    // memory from one that was saved.
    std::vector<core::GameRecord> fileGames() {
        std::vector<core::GameRecord> games;
        std::int16_t year = 0;
        core::LoadSchedule(fx.folder, session.league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(session.league.Teams), games, year);
        return games;
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    platform::Grid exported{0, 0, 0, 0};
    std::unique_ptr<season::ui::ScheduleEditorWindow> window;
};

TEST_F(ScheduleEditorWindowTest, OpensOnTheEarliestUnplayedDayWithItsGames) {
    pelvane::test::ExpectFitsSmallScreen(*window);
    EXPECT_EQ(window->ShownMonth, 10);
    EXPECT_EQ(window->ShownDay, 5);
    EXPECT_EQ(window->MonthView->selectedDate().day(), 5);
    ASSERT_EQ(grid().rows(), 3);  // the header and two games
    EXPECT_EQ(grid().text(0, 0), "Status");
    EXPECT_EQ(grid().text(1, 0), "Unplayed");
    // The label shows the name in capitals, while the file on disk is Sked.skd.
    EXPECT_EQ(window->ScheduleFileLabel->text(), "File: SKED.SKD");
    EXPECT_EQ(window->TEAMList[1]->count(), 4);
    // The arguments are month, day and year. 6 October has no games, so only the heading row is
    // left.
    window->MonthView_DateClick(10, 6, 2000);
    EXPECT_EQ(grid().rows(), 1);
}

// The menus offer their commands under the window's own captions, in their order.
TEST_F(ScheduleEditorWindowTest, TheMenusOfferTheirCommandsInOrder) {
    // Vectors of pairs keep the order of menus and items, so a moved command fails as surely as a
    // renamed one. Texts are compared literally, including the & that marks a shortcut letter.
    std::vector<std::pair<QString, QStringList>> menus;
    for (QAction* menu : window->MenuBar->actions()) {
        QStringList items;
        // Every top-level action must carry a submenu, since menu() is used unchecked. A separator
        // would appear here as an empty text and break the match.
        for (QAction* item : menu->menu()->actions()) items << item->text();
        menus.push_back({menu->text(), items});
    }
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"Tools",
         {"Erase Schedule", "Edit Schedule Name", "Create New Blank Schedule",
          "Shuffle Curent Schedule To Create New Schedule", "Computer Generate Schedule",
          "&View/Print Schedule", "Import CSV Schedule", "Export CSV Schedule"}},
        {"Coaches", {"Set All Coaches Computer", "Set All Coaches Human"}},
    };
    EXPECT_EQ(menus, expected);
}

// The schedule window and its generator take the main window's leader picture as their
// background, and the day grid's headings its season label's colour; without the main window
// they keep their own look.
TEST_F(ScheduleEditorWindowTest, TheWindowAndItsGeneratorWearTheMainWindowsLook) {
    EXPECT_FALSE(window->autoFillBackground());
    const platform::Colour ownHeadings = grid().backColorFixed;
    // If the window's own headings were already red, the check further down would pass without the
    // main window having any effect.
    EXPECT_NE(ownHeadings, platform::Rgb(255, 0, 0));
    // Declared before the window that is given its address, so it is also destroyed after it.
    pelvane::test::MainWindowLook look;
    season::ui::ScheduleEditorWindow w(session, {}, &look.main);
    w.onActivated();
    EXPECT_EQ(pelvane::test::BackgroundTextureSize(w), QSize(16, 8));
    EXPECT_EQ(w.Grid->grid().backColorFixed, platform::Rgb(255, 0, 0));
    // The generator is given only the schedule window as its parent, not the main window, so the
    // picture has to reach it through that parent.
    season::ui::ScheduleGeneratorDialog generator(session, &w);
    EXPECT_EQ(pelvane::test::BackgroundTextureSize(generator), QSize(16, 8));
}

// The generator is only hidden between openings: it opens again with what it held when it
// closed, by Cancel or after a run; the first opening of a run shows 82 and 4 from 30 October.
TEST_F(ScheduleEditorWindowTest, TheGeneratorOpensWithWhatItHeldWhenItClosed) {
    // These inputs are static and outlive each dialog, and another test runs the generator too.
    // Clearing them here and at the end keeps the result independent of the order in which tests
    // run.
    season::ui::ScheduleGeneratorDialog::shownInputs() = {};
    {
        season::ui::ScheduleGeneratorDialog first(session);
        EXPECT_EQ(first.GAMETEXT->text(), "82");
        EXPECT_EQ(first.DIVISIONTEXT->text(), "4");
        EXPECT_EQ(first.MonthList->currentText(), "October");
        EXPECT_EQ(first.DayList->currentText(), "30");
        first.GAMETEXT->setText("12");
        first.DIVISIONTEXT->setText("2");
        // List rows count from 0 and the months follow the season: row 4 is January. In the day
        // list row 2 is the 3rd.
        first.MonthList->setCurrentIndex(4);
        first.DayList->setCurrentIndex(2);
        first.onCancelClicked();
    }
    {
        season::ui::ScheduleGeneratorDialog second(session);
        EXPECT_EQ(second.GAMETEXT->text(), "12");
        EXPECT_EQ(second.DIVISIONTEXT->text(), "2");
        EXPECT_EQ(second.MonthList->currentText(), "January");
        EXPECT_EQ(second.DayList->currentText(), "3");
        // Only the game count changes before the run. The third opening must then show 14 and not
        // 12, which proves that a run stores its inputs as Cancel does.
        second.GAMETEXT->setText("14");
        second.onGenerateClicked();
        EXPECT_TRUE(dialogs.shown.back().text.startsWith("Schedule"))
            << dialogs.shown.back().text.toStdString();
        int first = 9999;  // the start day holds games: January 3
        // Month * 100 + day gives one comparable number: 3 January is 103 and 31 December is 1231,
        // so 9999 lies above any date. A minimum of 103 means a game on 3 January and none on the
        // two days before it.
        for (const auto& g : session.league.ScheduleGames) first = std::min(first, g.Month * 100 + g.Day);
        EXPECT_EQ(first, 103);
    }
    season::ui::ScheduleGeneratorDialog third(session);
    EXPECT_EQ(third.GAMETEXT->text(), "14");
    EXPECT_EQ(third.MonthList->currentText(), "January");
    season::ui::ScheduleGeneratorDialog::shownInputs() = {};
}

// Adding a game and changing a coach flag touch the session and the grid only; the file follows
// when Save is clicked. The steps build on each other, so their order matters.
TEST_F(ScheduleEditorWindowTest, AddGameCoachFlagsAndTeamList) {
    window->onAddGameClicked();
    EXPECT_EQ(dialogs.shown.back().text, "You must select two teams for a game!");
    // Row 0 in both lists is the same team, which gets a different refusal from having no
    // selection at all.
    window->TEAMList[1]->setCurrentRow(0);
    window->TEAMList[2]->setCurrentRow(0);
    window->onAddGameClicked();
    EXPECT_EQ(dialogs.shown.back().text, "You must select two different teams for a game!");
    window->TEAMList[2]->setCurrentRow(2);
    window->onAddGameClicked();
    // The heading, the day's two games and the new one make four rows.
    EXPECT_EQ(grid().rows(), 4);
    EXPECT_EQ(session.league.ScheduleGames.size(), 13u);
    EXPECT_EQ(fileGames().size(), 12u);  // nothing written until Save

    // Row 3 is the game just added. Column 2 shows its first coach flag, and a double click there
    // changes the flag in place, whereas columns 0 and 1 open the single-game editor.
    window->onGridDoubleClicked(3, 2);
    EXPECT_EQ(session.league.ScheduleGames.back().CoachFlags[0], "H");
    EXPECT_EQ(grid().text(3, 2), "H");

    window->onSkedTeamListClicked(0);
    // Twelve games fill 24 team places, six for each of the four teams; the game just added makes
    // seven. The list therefore counts unsaved games too.
    EXPECT_EQ(window->BoxList->count(), 7);
    EXPECT_TRUE(window->teamScheduleLabel->text().startsWith(" 7 Games Scheduled For "));
    window->onBoxListDoubleClicked(0);
    EXPECT_EQ(dialogs.shown.back().text, "This game has not been played");
    window->onPrintClicked();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "DATA");
    // Seven games give nine lines, two more than there are games.
    EXPECT_EQ(reports[0].second.size(), 9u);

    window->onSaveClicked();
    EXPECT_EQ(fileGames().size(), 13u);
}

TEST_F(ScheduleEditorWindowTest, SingleGameEditorAsksAboutDoubleBookingAndDeletes) {
    int opened = 0;
    // runModal takes the place of the dialog's own event loop: the lambda receives the open
    // dialog, works it and returns. The cast to a reference throws if the window opens some other
    // dialog, so a wrong one cannot pass unnoticed.
    window->runModal = [&](QDialog& d) {
        auto& editor = dynamic_cast<season::ui::ScheduledGameDialog&>(d);
        ++opened;
        EXPECT_EQ(editor.MonthList->currentText(), "October");
        EXPECT_EQ(editor.DayList->currentText(), "5");
        if (opened == 1) {
            editor.DayList->setCurrentIndex(6);  // 7 October: both teams already play
            // Each double-booked team brings its own question. Yes then No must show both and
            // still refuse the save.
            dialogs.answers = {Answer::Yes, Answer::No};
            editor.onSaveClicked();
            EXPECT_EQ(dialogs.shown.size(), 2u);
            // A result of 0 is QDialog's rejected value, which is also its starting value, so the
            // editor has not been accepted.
            EXPECT_TRUE(editor.isVisible() || editor.result() == 0);
            dialogs.answers = {Answer::Yes, Answer::Yes};
            editor.onSaveClicked();
        } else {
            // Deleting asks twice, so two answers are queued.
            dialogs.answers = {Answer::Yes, Answer::Yes};
            editor.onDeleteClicked();
        }
    };
    window->onGridDoubleClicked(1, 1);
    EXPECT_EQ(opened, 1);
    auto games = fileGames();
    // The game was moved, not copied: the count stays at 12. The editor has also written the file
    // itself, with no Save on the window.
    ASSERT_EQ(games.size(), 12u);
    int onSeventh = 0;
    for (const auto& g : games) onSeventh += g.Month == 10 && g.Day == 7;
    // Two games were already on the 7th and the moved one makes three.
    EXPECT_EQ(onSeventh, 3);
    // The grid still shows 5 October, now with one game fewer, so row 1 is a different game from
    // the one opened before. The lambda checks that date again on this second opening.
    window->onGridDoubleClicked(1, 0);
    EXPECT_EQ(fileGames().size(), 11u);
    EXPECT_EQ(session.league.ScheduleGames.size(), 11u);
}

// Every list of the single-game editor through Save: a game is stored only with a month, a day
// and two different teams; each missing or equal choice is refused by name and nothing is written.
TEST_F(ScheduleEditorWindowTest, TheSingleGameEditorRefusesEachMissingChoiceByName) {
    // Taken once for all cases. The one case that stores a game comes last; placed earlier, it
    // would change game 0 and spoil the comparison for every refusal after it.
    const std::vector<core::GameRecord> before = fileGames();
    std::vector<int> listTeams = {1, 2, 3, 4};
    const struct {
        int month, day, visitor, home;  // list rows; -1 for none chosen
        const char* refusal;            // "" when stored
    } cases[] = {
        {-1, 4, 0, 1, "Invalid Month!"},
        {1, -1, 0, 1, "Invalid Day!"},
        {1, 4, -1, 1, "You must select two teams for a game!"},
        {1, 4, 0, -1, "You must select two teams for a game!"},
        {1, 4, 2, 2, "Visitor and Home must be different teams!"},
        {1, 29, 2, 3, ""},  // 30 October
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Games are numbered from 1 here, so game 1 is the entry at index 0 in the file checks
        // below.
        season::ui::ScheduledGameDialog editor(session, 1, listTeams);
        editor.MonthList->setCurrentIndex(c.month);
        // The handler runs before the day is chosen, so whatever it does to the day list cannot
        // undo that choice.
        editor.onMonthListClicked();
        editor.DayList->setCurrentIndex(c.day);
        editor.TeamList[1]->setCurrentIndex(c.visitor);
        editor.TeamList[2]->setCurrentIndex(c.home);
        dialogs.shown.clear();
        // More answers are queued than a refusal needs. Exactly one dialog shown then means the
        // refusal came first and no question followed it.
        dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        editor.onSaveClicked();
        const std::vector<core::GameRecord> after = fileGames();
        if (*c.refusal) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].text.toStdString(), c.refusal);
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(after[0].Month, before[0].Month);
            EXPECT_EQ(after[0].Day, before[0].Day);
            continue;
        }
        // The stored case edits the game in place: the count is unchanged and game 0 now carries
        // 30 October.
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0].Month, 10);
        EXPECT_EQ(after[0].Day, 30);
    }
}

// Saving a game clears its neutral-ice flag; deleting it asks twice, naming both teams as the
// list shows them, and No to either question keeps the game.
TEST_F(ScheduleEditorWindowTest, TheSingleGameEditorClearsNeutralIceAndAsksTwiceToDelete) {
    auto& games = session.league.ScheduleGames;
    session.league.Teams[static_cast<std::size_t>(games[0].VisitorTeam)].City = pelvane::test::markup::kCity;
    // In memory the accented letter is the single byte E9, while the question is expected in UTF-8
    // as C3 A9, so the text must be converted on the way to the dialog. The angle brackets must
    // come through as plain characters, not as formatting.
    session.league.Teams[static_cast<std::size_t>(games[0].HomeTeam)].City = "<b>Al Nord\xE9 & <i>";
    // Set in the session, which is what the editor saves from; a mark left uncleared would be read
    // back from the file as 1.
    games[0].ScheduleMark = 1;
    std::vector<int> listTeams = {1, 2, 3, 4};
    {
        season::ui::ScheduledGameDialog editor(session, 1, listTeams);
        dialogs.answers = {Answer::Yes, Answer::Yes};
        editor.onSaveClicked();
        EXPECT_EQ(fileGames()[0].ScheduleMark, 0);
    }
    const std::size_t before = fileGames().size();
    const QString what = QString::fromStdString("Delete Game " + pelvane::test::markup::kCityUtf8 +
                                                " @ <b>Al Nord\xC3\xA9 & <i>?");
    // The three rounds are No, Yes then No, and Yes then Yes. The deleting round must be last,
    // because the earlier ones need game 1 still there to get the same question text.
    for (const auto& answers : {std::deque<Answer>{Answer::No}, std::deque<Answer>{Answer::Yes, Answer::No},
                                std::deque<Answer>{Answer::Yes, Answer::Yes}}) {
        season::ui::ScheduledGameDialog editor(session, 1, listTeams);
        dialogs.shown.clear();
        dialogs.answers = answers;
        editor.onDeleteClicked();
        // As many dialogs as answers means that No to the first question ends the matter without a
        // second one.
        ASSERT_EQ(dialogs.shown.size(), answers.size());
        EXPECT_EQ(dialogs.shown[0].text, what);
        EXPECT_EQ(dialogs.shown[0].title, "Delete Game?");
        if (answers.size() > 1) {
            EXPECT_EQ(dialogs.shown[1].text, "Please confirm!\n\n" + what);
            EXPECT_EQ(dialogs.shown[1].title, "Delete Game?");
        }
        // The last answer decides: only a final Yes shortens the file by one. The dialogs got a
        // copy of the answers, so this list is still whole after they have used theirs.
        EXPECT_EQ(fileGames().size(), answers.back() == Answer::Yes ? before - 1 : before);
    }
}

TEST_F(ScheduleEditorWindowTest, TheSingleGameEditorsTeamListsKeepTheExchangeSortsOrderOfEqualNames) {
    // Names A B B A for teams 1..4: the exchange sort gives 1 4 3 2, a stable sort 1 4 2 3 and
    // swapping equal names too 4 1 3 2. The second name is not plain ASCII and shows as written.
    auto& teams = session.league.Teams;
    // From A1 B2 B3 A4, the first place already holds an A. In the second, B2 equals B3 and stays,
    // then changes places with A4, giving A1 A4 B3 B2. The swap carries B2 past B3, which a stable
    // sort would not do.
    teams[1].City = teams[4].City = "Alder <i>";
    teams[2].City = teams[3].City = pelvane::test::markup::kCity;
    std::vector<int> listed = {1, 2, 3, 4};
    season::ui::ScheduledGameDialog editor(session, 1, listed);
    editor.onActivated();
    // Slot 0 holds 999 and no team, so list row r belongs to the team in slot r + 1: row 2 is team
    // 3 and row 1 is team 4.
    EXPECT_EQ(editor.EditTeamNumbers, (std::vector<int>{999, 1, 4, 3, 2}));
    ASSERT_EQ(editor.TeamList[2]->count(), 4);
    EXPECT_EQ(editor.TeamList[2]->itemText(2).toStdString(), pelvane::test::markup::kCityUtf8);
    EXPECT_EQ(editor.TeamList[1]->itemText(1).toStdString(), "Alder <i>");
}

TEST_F(ScheduleEditorWindowTest, GeneratorShuffleEraseAndExport) {
    window->runModal = [&](QDialog& d) {
        auto& gen = dynamic_cast<season::ui::ScheduleGeneratorDialog&>(d);
        // Eleven lies between 10 and 98 but is odd, so it is refused. The same dialog stays usable
        // and takes 12 next.
        gen.GAMETEXT->setText("11");
        gen.onGenerateClicked();
        EXPECT_EQ(dialogs.shown.back().text, "Schedules must be an even number of games between 10 and 98.");
        gen.GAMETEXT->setText("12");
        gen.DIVISIONTEXT->setText("2");
        gen.onGenerateClicked();
    };
    window->onComputerGenerateScheduleClicked();
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("Schedule"));
    auto games = fileGames();
    EXPECT_GT(games.size(), 0u);
    // Four teams with 12 games each fill 48 team places, two to a game, so 24 games is the
    // ceiling. The generator may place fewer, hence no exact count.
    EXPECT_LE(games.size(), 24u);

    window->onShuffleCurrentScheduleMENUClicked();
    EXPECT_EQ(dialogs.shown.back().text, "New Schedule Complete!");
    // Shuffling makes a new schedule with the same number of games.
    EXPECT_EQ(session.league.ScheduleGames.size(), games.size());

    window->onExportCSVScheduleChosen();
    // The exported grid has no heading row, so its rows match the games one for one. The columns
    // are month, day, visitor and home.
    EXPECT_EQ(exported.rows(), static_cast<int>(games.size()));
    EXPECT_EQ(exported.cols(), 4);
    EXPECT_FALSE(exported.text(0, 0).empty());  // a month name; rows keep schedule order

    dialogs.answers = {Answer::Yes};
    window->onEraseScheduleClicked();
    EXPECT_TRUE(fileGames().empty());
    // Erasing empties the file and the shown day alike, leaving just the headings.
    EXPECT_EQ(grid().rows(), 1);
}

TEST_F(ScheduleEditorWindowTest, NewAndRenamedScheduleFiles) {
    window->runModal = [&](QDialog& d) {
        auto& dialog = dynamic_cast<season::ui::ScheduleNameDialog&>(d);
        // The box shows and takes the name without its extension; the dialog adds ".skd" before
        // the rules get it.
        EXPECT_EQ(dialog.nameText->text(), "Sked");
        dialog.nameText->setText("Season2");
        dialog.onOkClicked();
    };
    window->onEditScheduleNameChosen();
    EXPECT_EQ(session.league.Rules.ScheduleFileText, "Season2.skd");
    // The old games moved with the name; the rules load makes an empty default file again.
    EXPECT_EQ(std::filesystem::file_size(fx.folder / "Sked.skd"), 0u);
    // Read through the new name, all 12 games are still there.
    EXPECT_EQ(fileGames().size(), 12u);

    // A new blank schedule over a file holding games asks first; No keeps it.
    window->runModal = [&](QDialog& d) {
        auto& dialog = dynamic_cast<season::ui::ScheduleNameDialog&>(d);
        EXPECT_EQ(dialog.nameText->text(), "NewSchedule");
        dialog.nameText->setText("Season2");
        // One answer is enough: only Season2 holds games and raises the question. After No the
        // dialog is still open, and Blank, a new name, goes through unasked.
        dialogs.answers = {Answer::No};
        dialog.onOkClicked();
        dialog.nameText->setText("Blank");
        dialog.onOkClicked();
    };
    window->onCreateNewBlankScheduleChosen();
    EXPECT_EQ(session.league.Rules.ScheduleFileText, "Blank.skd");
    EXPECT_TRUE(session.league.ScheduleGames.empty());
    // 12 * 200 - 2 is 2398 bytes, the full schedule, so answering No left the file as it was.
    EXPECT_EQ(std::filesystem::file_size(fx.folder / "Season2.skd"), 12u * 200 - 2);
    // Sked.skd, Season2.skd and Blank.skd are all listed, though only the last is in use.
    EXPECT_EQ(window->ScheduleFileList->count(), 3);
}

// The rules keep a schedule's name with its ".skd" in 30 characters, so the name box takes 26:
// a renamed schedule is found again under the name the rules hold.
TEST_F(ScheduleEditorWindowTest, ARenamedScheduleKeepsItsGamesWithALongName) {
    const std::string typed = "AVeryLongScheduleNameForTheSeason";  // 33 characters
    window->runModal = [&](QDialog& d) {
        auto& dialog = dynamic_cast<season::ui::ScheduleNameDialog&>(d);
        dialog.nameText->setText(QString::fromStdString(typed));
        dialog.onOkClicked();
    };
    window->onEditScheduleNameChosen();
    // The first 26 characters and the extension give AVeryLongScheduleNameForTh.skd, exactly 30.
    // If the file were named from the longer text, the rules would point at a name that does not
    // exist and the games would seem lost.
    const std::string stored = typed.substr(0, 26) + ".skd";
    EXPECT_EQ(session.league.Rules.ScheduleFileText, stored);
    EXPECT_TRUE(std::filesystem::exists(fx.folder / stored));
    EXPECT_EQ(session.league.ScheduleGames.size(), 12u);
    EXPECT_EQ(fileGames().size(), 12u);
}

TEST_F(ScheduleEditorWindowTest, ImportCsvScheduleReplacesTheScheduleOnlyWhenAskedTo) {
    const core::TeamTable& teams = session.league.Teams;
    {
        // The inner block closes both files, so their text is on disk before the import reads
        // them. Binary mode keeps the line ends exactly as written.
        std::ofstream csv(fx.folder / "New.csv", std::ios::binary);
        // The two rows differ on purpose: a full month name with bare fields, then a three-letter
        // month with every field in quotes. Both forms must be accepted.
        csv << "November,3," << season::TeamNameOf(teams, 1) << "," << season::TeamNameOf(teams, 2) << "\r\n"
            << "\"Nov\",\"5\",\"" << season::TeamNameOf(teams, 4) << "\",\"" << season::TeamNameOf(teams, 3)
            << "\"\r\n";
        std::ofstream bad(fx.folder / "Bad.csv", std::ios::binary);
        bad << "Nov,3,Nowhere,Team1\r\n";
    }
    std::ofstream(fx.folder / "Notes.doc", std::ios::binary) << "x";
    const std::size_t before = fileGames().size();
    season::ui::CsvScheduleImportDialog form(session);
    EXPECT_EQ(form.objectName(), "HkImportCsvSchedule");
    EXPECT_EQ(form.windowTitle(), "Import CSV Schedule");
    form.onActivated();
    EXPECT_EQ(form.folderPicker->folder(), session.league.LeagueFolder);
    QStringList listed;
    for (int r = 0; r < form.fileList->count(); ++r) listed << form.fileList->item(r)->text();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Bad.csv", "New.csv"}));  // not Notes.doc
    // A failed ASSERT inside the lambda leaves only the lambda, and the test goes on with the
    // earlier selection.
    const auto choose = [&](const QString& name) {
        const auto found = form.fileList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.fileList->setCurrentItem(found[0]);
    };
    EXPECT_FALSE(form.onImportClicked());  // nothing chosen: said so, nothing asked
    EXPECT_FALSE(dialogs.shown.back().question);
    // The queue covers the next three attempts in order: No for New.csv, Yes for Bad.csv, Yes for
    // New.csv again. The attempt with nothing chosen must come before it is filled and must not
    // ask.
    dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};
    choose("New.csv");
    EXPECT_FALSE(form.onImportClicked());  // answered No
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Import New.csv from " + fx.folder.string() + "?");
    choose("Bad.csv");
    EXPECT_FALSE(form.onImportClicked());  // a bad team: nothing changes
    EXPECT_EQ(dialogs.shown.back().text, "Invalid Team: Nowhere");
    // The unknown team is found before anything is replaced, so both the file and the session keep
    // the old games.
    EXPECT_EQ(fileGames().size(), before);
    EXPECT_EQ(session.league.ScheduleGames.size(), before);
    choose("New.csv");
    EXPECT_TRUE(form.onImportClicked());
    EXPECT_EQ(dialogs.shown.back().text, "Imported 2 games!");
    const auto games = fileGames();
    // Two games, not 14: the import replaces the schedule and does not add to it. The second is
    // the quoted row, with team 4 visiting on the 5th.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].VisitorTeam, 4);
    EXPECT_EQ(games[1].Day, 5);
    EXPECT_EQ(session.league.ScheduleGames.size(), 2u);
}

TEST_F(ScheduleEditorWindowTest, AScheduleExportedByTheWindowImportsBackUnchanged) {
    const auto before = fileGames();
    window->onExportCSVScheduleChosen();
    std::string csv;
    // Fields are joined without quotes, which works as long as no team name holds a comma. With no
    // heading row in the grid, every line is a game.
    for (int r = 0; r < exported.rows(); ++r)
        csv += exported.text(r, 0) + "," + exported.text(r, 1) + "," + exported.text(r, 2) + "," +
               exported.text(r, 3) + "\r\n";
    std::ofstream(fx.folder / "Back.csv", std::ios::binary) << csv;
    // The import function is called directly, not through the dialog, and no answer is queued for
    // it.
    EXPECT_TRUE(season::ui::ImportCsvScheduleFile(session, fx.folder, "Back.csv", nullptr));
    EXPECT_EQ(dialogs.shown.back().text.toStdString(),
              "Imported " + std::to_string(before.size()) + " games!");
    const auto after = fileGames();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t g = 0; g < before.size(); ++g) {
        EXPECT_EQ(after[g].Month, before[g].Month) << g;
        EXPECT_EQ(after[g].Day, before[g].Day) << g;
        // The CSV has no year column, so the import must work the year out again and arrive at the
        // same one.
        EXPECT_EQ(after[g].Year, before[g].Year) << g;
        EXPECT_EQ(after[g].VisitorTeam, before[g].VisitorTeam) << g;
        EXPECT_EQ(after[g].HomeTeam, before[g].HomeTeam) << g;
        EXPECT_EQ(after[g].Status, "U") << g;
    }
}

}  // namespace
