// The encyclopedia window driven through its handlers: slot choice and season list, the searches
// of the three tabs, deleting found seasons, printouts through the shell's hook, the tools' and
// editors' messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include "core/Session.h"
#include "history/ui/EncyclopediaDialogs.h"
#include "history/ui/EncyclopediaWindow.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "tests/history/HistoryFixture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace history;
using history::testing::goalie;
using history::testing::skater;
using history::testing::team;
using history::ui::EncyclopediaWindow;

namespace {

// Each test gets a fresh temporary folder, session and window; the hooks turn what would leave the
// window (saving setup, printouts, child dialogs) into entries in these members, which the tests
// then read. The window is declared last, so it is destroyed first, while the session, the folder,
// the scripted dialogs and the application it depends on still exist. Keep it below them when
// adding members.
struct EncyclopediaWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder dir;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::Session session;
    // Counts calls of the SaveSetup hook; nothing is written by it here.
    int setupSaves = 0;
    std::vector<int> slotsChosen;
    std::vector<std::string> reportKinds;
    std::vector<std::vector<std::string>> reports;
    std::vector<std::function<void(QDialog&)>> children;  // answers for child windows, in turn
    std::unique_ptr<EncyclopediaWindow> window;

    void SetUp() override {
        auto& setup = session.program.Settings.SetupData;
        // Slots count from 1 but the name array from 0. Slot 1 has the bare name and the rest
        // carry their number, so index 1 holds "HKencyclopedia 2", which the rename test relies
        // on.
        for (int n = 1; n <= core::kHistorySlotCount; ++n)
            setup.EncyclopediaNames[static_cast<std::size_t>(n - 1)] =
                n == 1 ? "HKencyclopedia" : "HKencyclopedia " + std::to_string(n);
        setup.EncyclopediaSlot = 1;
        // This is the number of entries kept per record category; the first test expects the list
        // of limits to open on "3" because of it.
        setup.EncyclopediaValue = 3;
        ui::EncyclopediaHooks hooks;
        hooks.SaveSetup = [this] { ++setupSaves; };
        hooks.SlotChosen = [this](int slot) { slotsChosen.push_back(slot); };
        // The kind and the lines are pushed together, so reportKinds[i] belongs to reports[i].
        hooks.ShowReport = [this](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            reportKinds.push_back(kind);
            reports.push_back(lines);
        };
        // Stands in for running a child window: the next queued answer works the dialog's controls
        // directly and no modal loop starts. A test must queue its answer before the click that
        // opens the child. With none queued the assertion names the child, and it returns from
        // this lambda only, so the test carries on after it.
        hooks.RunModal = [this](QDialog& child) {
            ASSERT_FALSE(children.empty()) << child.objectName().toStdString();
            // The answer is copied out and its entry removed before it runs, so a child opened
            // from within the answer would take the next one in the queue.
            auto answer = children.front();
            children.erase(children.begin());
            answer(child);
        };
        // Built after the setup data is filled in, so the constructor already finds the slot, its
        // name and the record limit. Searching and listing wait for onActivated, which each test
        // calls itself.
        window = std::make_unique<EncyclopediaWindow>(session, dir.path(), std::move(hooks));
    }

    // Looks the files up with the session's names as they are at the time of the call. The result
    // is dereferenced without a check, so pass only a slot from 1 to kHistorySlotCount.
    core::HistorySlotFiles files(int slot = 1) const {
        return *core::historySlotFiles(dir.path(), slot,
                                       session.program.Settings.SetupData.EncyclopediaNames);
    }

    // Writes the slot's files directly, without telling the window, so tests that look at its
    // lists call this before onActivated. The file order matters: Able is Seasons[0] and Bell
    // Seasons[1]. Their games differ by one, 82 against 81, so that a minimum of 82 picks out Able
    // alone. The goalie counts in the season's total of three players but not among the skaters
    // shown.
    void fill() {
        auto a = skater("Ari", "Able", 1995, 82);
        a.stats(2).Goals = 40;
        auto b = skater("Bo", "Bell", 1995, 81);
        b.stats(2).Goals = 30;
        auto g = goalie("Gus", "Gate", 1995);
        core::appendPlayerSeasons(files().PlayerFile, {a, b, g});
        auto t1 = team("Halifax", "HLX", 1995);
        history::testing::setTeamGoals(t1, 250, 2000, 200, 1800);
        core::appendTeamSeasons(files().TeamFile, {t1, team("Bayport", "BAY", 1995)});
    }

    // Reads the entries as the user sees them, top to bottom, so the tests check the wording and
    // the order together.
    std::vector<std::string> seasonEntries() const {
        std::vector<std::string> out;
        for (int i = 0; i < window->SeasonsIncludedList->count(); ++i)
            out.push_back(window->SeasonsIncludedList->itemText(i).toStdString());
        return out;
    }
};

}  // namespace

// Activating the window on a slot without files creates both of them empty, reports the slot
// through SlotChosen and lists "None" in place of seasons.
TEST_F(EncyclopediaWindowTest, ANewSlotShowsNoneAndLeavesItsTwoFiles) {
    window->onActivated();
    EXPECT_EQ(seasonEntries(), std::vector<std::string>{"None"});
    EXPECT_TRUE(fs::exists(files().PlayerFile));
    // file_size throws when the file is missing, so this line also proves that the team file was
    // created.
    EXPECT_EQ(fs::file_size(files().TeamFile), 0u);
    EXPECT_EQ(slotsChosen, std::vector<int>{1});
    EXPECT_EQ(window->EncyclopediaList->count(), 10);
    // Its panels scroll on a small screen rather than making the window taller than it.
    window->show();
    pelvane::test::ExpectFitsSmallScreen(*window);
    EXPECT_LE(window->minimumSizeHint().height(), 600);
    EXPECT_EQ(window->MaxRecordList->count(), 20);
    EXPECT_EQ(window->MaxRecordList->currentText(), "3");
    // The list starts at 1 while its rows count from 0: row 6 is the limit 7, and that is what
    // goes into the setup data.
    window->onMaxRecordListClicked(6);
    EXPECT_EQ(session.program.Settings.SetupData.EncyclopediaValue, 7);
}

// Choosing a season fills both year boxes and searches at once, with no refresh in between. The
// closing "Seasons: All" entry empties the year boxes again, which lifts the limit on years.
TEST_F(EncyclopediaWindowTest, PickingSeasonsSetsTheYearsAndSearches) {
    fill();
    window->onActivated();
    // The count of players takes in skaters and the goalie: 2 + 1 = 3.
    EXPECT_EQ(seasonEntries(), (std::vector<std::string>{"1995 (Players-3, Teams-2)", "Seasons: All 1"}));
    window->onSeasonsIncludedListClicked(0);
    EXPECT_EQ(window->StartYearText->text(), "1995");
    EXPECT_EQ(window->LastYearText->text(), "1995");
    // Row 0 is the header, so two skaters make three rows. The goalie is left out until
    // GoalieOption is chosen.
    EXPECT_EQ(window->Grid->grid().rows(), 3);  // two skaters
    EXPECT_EQ(window->RecordsFoundLabel->text(), "2 Records Found");
    window->onSeasonsIncludedListClicked(1);
    EXPECT_TRUE(window->StartYearText->text().isEmpty());
    EXPECT_TRUE(window->LastYearText->text().isEmpty());

    // Clear Filter empties the boxes but leaves the check boxes and the display choice.
    window->MinimumText[0]->setText("82");
    window->GoalieOption->setChecked(true);
    window->onClearFilterClicked();
    EXPECT_TRUE(window->MinimumText[0]->text().isEmpty());
    EXPECT_TRUE(window->GoalieOption->isChecked());
    EXPECT_TRUE(window->PlayerTypeCheck[0]->isChecked());
}

// Names that are not plain ASCII match the name boxes whatever the letter case typed, as plain
// ones do: the boxes compare in the record text's own upper case.
TEST_F(EncyclopediaWindowTest, NameBoxesMatchAccentedLettersInEitherCase) {
    // Record text is Windows-1252, one byte a letter, while the boxes hold QString. A hex escape
    // takes in every hex digit that follows it, so the letter after one must not be a to f; split
    // the literal if it is.
    core::appendPlayerSeasons(files().PlayerFile, {skater("N\xF8rd", "\xC5ldervoss", 1995, 82),
                                                   skater("Zo\xEB", "O'Brien", 1995, 80),
                                                   skater("Al Nord\xE9 & <i>", "<b>", 1995, 70)});
    window->onActivated();
    // Typed text and expected text are UTF-8 here, unlike the records above. An empty box matches
    // every name. The last case also checks that characters with a meaning in markup are matched
    // and shown literally.
    struct Case {
        const char* first;
        const char* last;
        const char* shown;  // the one row expected, as the grid shows it
    } cases[] = {{"", "\u00e5ld", "\u00c5ldervoss,N\u00f8rd"},
                 {"N\u00d8", "", "\u00c5ldervoss,N\u00f8rd"},
                 {"ZO\u00cb", "o'b", "O'Brien,Zo\u00eb"},
                 {"al nord\u00c9 &", "<B>", "<b>,Al Nord\u00e9 & <i>"}};
    for (const Case& c : cases) {
        window->FirstText->setText(QString::fromUtf8(c.first));
        window->LastText->setText(QString::fromUtf8(c.last));
        window->onRefreshClicked();
        // Two rows are the header and one match, so each search must also turn away the other two
        // players.
        ASSERT_EQ(window->Grid->grid().rows(), 2) << c.first << "/" << c.last;
        EXPECT_EQ(platform::qt::fromRecordText(window->Grid->grid().text(1, 0)), QString::fromUtf8(c.shown));
    }
}

TEST_F(EncyclopediaWindowTest, AHeadingClickSortsTheRowsUpThenDown) {
    fill();
    // Cole is appended last with 35 goals, which makes the file order 40, 30, 35. That is neither
    // ascending nor descending, so both sorted results below can come only from a sort.
    core::appendPlayerSeasons(files().PlayerFile, {[] {
                                  auto c = skater("Cy", "Cole", 1995, 70);
                                  c.stats(2).Goals = 35;
                                  return c;
                              }()});
    window->onActivated();
    window->onRefreshClicked();
    const platform::Grid& g = window->Grid->grid();
    int goals = -1;
    // The column is found by its heading, padded to six characters as the grid holds it, so the
    // test survives a change in the order of columns. If the heading is not found, goals stays -1
    // and the assertion stops the test before it is used as an index.
    for (int c = 0; c < g.cols(); ++c)
        if (g.text(0, c) == "     G") goals = c;
    ASSERT_GE(goals, 0);
    // Reads the grid afresh at each call through the reference g, skipping the header in row 0.
    auto column = [&] {
        std::vector<std::string> out;
        for (int r = 1; r < g.rows(); ++r) out.push_back(g.text(r, goals));
        return out;
    };
    window->onGridClicked(0, goals);
    EXPECT_EQ(column(), (std::vector<std::string>{"30", "35", "40"}));
    window->onGridClicked(0, goals);
    EXPECT_EQ(column(), (std::vector<std::string>{"40", "35", "30"}));
    window->onGridClicked(2, 0);  // a lower row sorts nothing
    EXPECT_EQ(column(), (std::vector<std::string>{"40", "35", "30"}));
}

// Deleting works on the result of the last search, not on the whole slot, so the test goes through
// a delete with no search, with one match, after a change of slot and on the tab where it is
// refused.
TEST_F(EncyclopediaWindowTest, DeleteFoundRecordsMarksOnlyTheRowsShown) {
    fill();
    window->onActivated();
    window->onDeleteFoundRecordsClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "No records found to delete!");

    window->MinimumText[0]->setText("82");
    window->onRefreshClicked();
    // Found records are numbered from 1 in file order: Able, the one skater with 82 games, is
    // record 1 and Seasons[0] in the file.
    ASSERT_EQ(window->foundRecords(), std::vector<std::size_t>{1});
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    window->onDeleteFoundRecordsClicked();
    EXPECT_EQ(core::readPlayerHistory(files().PlayerFile).Seasons[0].TeamNumber, 3);  // No changed nothing
    window->onDeleteFoundRecordsClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Confirm..Delete all found records?");
    const auto seasons = core::readPlayerHistory(files().PlayerFile).Seasons;
    // A deleted season stays in the file with team number 0. Bell is therefore still at index 1;
    // had Able's record been removed, Bell would have moved up to index 0.
    EXPECT_EQ(seasons[0].TeamNumber, 0);
    EXPECT_EQ(seasons[1].TeamNumber, 3);
    EXPECT_EQ(window->Grid->grid().rows(), 1);
    // The season list is rebuilt after the delete and skips seasons marked as deleted, so the
    // players go from 3 to 2 while the teams stay at 2.
    EXPECT_EQ(seasonEntries().front(), "1995 (Players-2, Teams-2)");

    // A slot change forgets what was found.
    window->onRefreshClicked();
    window->onEncyclopediaListClicked(1);
    window->onEncyclopediaListClicked(0);
    window->onDeleteFoundRecordsClicked();
    EXPECT_EQ(dialogs.shown.back().text, "No records found to delete!");

    // Tab 2 holds the record books, which have no found seasons behind them, so the request is
    // refused whatever the other tabs had found.
    window->EncTab->setCurrentIndex(2);
    window->onDeleteFoundRecordsClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Not available for league records.");
    EXPECT_EQ(dialogs.shown.back().title, "Invalid Choice");
}

TEST_F(EncyclopediaWindowTest, TabsSearchTeamsAndBuildTheRecordBookAndPrintThem) {
    fill();
    window->onActivated();
    // Set before the tab changes, because switching tabs runs the search at once: the rows checked
    // below appear without a refresh.
    window->TeamStatsTypeList->setCurrentRow(1);
    window->EncTab->setCurrentIndex(1);
    EXPECT_EQ(window->firstFilterLabel->text(), "Team Name");
    EXPECT_EQ(window->Grid->grid().rows(), 3);
    // The window is never shown in this test, so isVisible would be false for every widget.
    // isVisibleTo tells whether the widget would appear if the window did.
    EXPECT_TRUE(window->HeaderGrid->isVisibleTo(window.get()));
    window->onViewPrintClicked();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reportKinds[0], "DATA");
    EXPECT_EQ(reports[0].size(), 3u) << "header and two seasons: team printouts carry no totals";

    // A goalie printout reads the display choice and ends in its two lines of totals.
    window->EncTab->setCurrentIndex(0);
    window->GoalieOption->setChecked(true);
    window->onRefreshClicked();
    window->onViewPrintClicked();
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(reports[1].size(), 4u);  // header, the goalie, two lines of totals
    // Characters 42 to 45 are the games column. The total on the next line is read from 39 to 45,
    // so both end at character 45 and the total has three more places for a longer number.
    EXPECT_EQ(reports[1][1].substr(42, 4), "  60");
    EXPECT_EQ(reports[1][2].substr(39, 7), "     60") << "the games total ends under the games column";

    window->EncTab->setCurrentIndex(2);
    EXPECT_EQ(window->RecordGrid[0]->grid().text(0, 1), "Skater Records");
    // Row 0 is the book's title, row 1 the heading of the first category, Points, and row 2 its
    // best entry. Able's 40 goals alone make his 40 points.
    EXPECT_EQ(window->RecordGrid[0]->grid().text(2, 0), "40");
    window->onViewPrintClicked();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2][0].substr(41, 21), "       Goalie Records");
    EXPECT_EQ(reports[2][0].substr(83, 19), "       Team Records");
}

TEST_F(EncyclopediaWindowTest, ToolsAskAndReportInTheSystemsWords) {
    fill();
    // Gives the clean-up two 1995 seasons of Ari Able to work on.
    core::appendPlayerSeasons(files().PlayerFile, {skater("Ari", "Able", 1995, 82)});
    window->onActivated();
    dialogs.answers = {platform::qt::Answer::Yes};
    window->onCleanEncyclopediaClicked();
    EXPECT_EQ(dialogs.shown.front().text, "Clean encyclopedia and remove duplicate entries?");
    EXPECT_EQ(dialogs.shown.back().text, "Cleanup Complete!");

    // Erasing asks two questions in a row. Yes and then No must leave the files in place, so the
    // second question has to come before anything is deleted.
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    window->onEraseEncyclopediaClicked();
    EXPECT_TRUE(fs::exists(files().PlayerFile));
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    window->onEraseEncyclopediaClicked();
    const auto& shown = dialogs.shown;
    // The last two dialogs are the two questions themselves: a completed erase adds no message of
    // its own, and the list falling back to "None" is what shows it.
    EXPECT_EQ(shown[shown.size() - 2].text, "Delete the current encyclopedia: HKencyclopedia?");
    EXPECT_EQ(shown.back().text, "Please confirm. Delete the current encyclopedia: HKencyclopedia?");
    EXPECT_EQ(seasonEntries(), std::vector<std::string>{"None"});

    // A refused slot name is said, never dropped in silence.
    children.push_back([](QDialog& d) {
        // The cast is to a reference, so it throws std::bad_cast if the click opened some other
        // child window.
        auto& editor = dynamic_cast<ui::EncyclopediaNamesDialog&>(d);
        // Differs from slot 1's name only in letter case and must still be refused: names are
        // compared without regard to case. The setup data then keeps the old name for slot 2.
        editor.EncText[1]->setText("HKENCYCLOPEDIA");
        editor.onSaveClicked();
    });
    window->onEditNamesClicked();
    EXPECT_NE(dialogs.shown.back().text.toStdString().find("already has the name"), std::string::npos);
    EXPECT_EQ(session.program.Settings.SetupData.EncyclopediaNames[1], "HKencyclopedia 2");

    // The add window refuses an empty choice.
    children.push_back([](QDialog& d) {
        auto& add = dynamic_cast<ui::EncyclopediaAddSeasonsDialog&>(d);
        add.onAddDataClicked();
    });
    window->onAddDataClicked();
    EXPECT_EQ(dialogs.shown.back().text, "You must select at least one season folder.");
    EXPECT_EQ(dialogs.shown.back().title, "Pelvane Hockey");
}

// The record book shown is the slot's as it stands: seasons added while the "Records" tab is
// open are in its books when the add window closes, without a refresh.
TEST_F(EncyclopediaWindowTest, SeasonsAddedOnTheRecordsTabAreInItsBooks) {
    const std::string city = platform::utf8ToCp1252("Åldervoss, Nørd");
    // The name goes in as Windows-1252, the encoding of record text, and city is kept in that form
    // for the comparison at the end.
    auto club = team(city, "ALD", 1995);
    history::testing::setTeamGoals(club, 260, 2100, 210, 1900);
    club.ReplayWins = 50;
    club.ReplayLosses = 32;
    auto scorer = skater(platform::utf8ToCp1252("Zoë"), "O'Brien, \"Jr\"", 1995);
    // Places him in the first club written to the league.
    scorer.TeamNumber = 1;
    scorer.stats(2).Goals = 44;
    // The add window opened from the encyclopedia looks for leagues under "seasons" in the same
    // folder, so this one becomes its single entry.
    history::testing::writeLeague(dir.path() / "seasons" / "1995", {club}, {scorer}, false);
    window->onActivated();
    // The tab is opened while the slot is still empty, so the books on show predate the add. The
    // row count is copied as a number because the grid is filled again later.
    window->EncTab->setCurrentIndex(2);
    ASSERT_EQ(window->RecordGrid[2]->grid().text(0, 1), "Team Records");
    const int emptyRows = window->RecordGrid[2]->grid().rows();

    // Selects the one league, ticks both kinds of data and starts the add. The single Yes queued
    // below is enough because emptying the slot is not ticked.
    children.push_back([](QDialog& d) {
        auto& add = dynamic_cast<ui::EncyclopediaAddSeasonsDialog&>(d);
        ASSERT_EQ(add.FolderList->count(), 1);
        add.FolderList->item(0)->setSelected(true);
        add.PlayerDataCheck->setChecked(true);
        add.TeamDataCheck->setChecked(true);
        add.onAddDataClicked();
    });
    dialogs.answers = {platform::qt::Answer::Yes};
    window->onAddDataClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Encyclopedia Update Complete!");
    const platform::Grid& teams = window->RecordGrid[2]->grid();
    EXPECT_GT(teams.rows(), emptyRows);
    // Looks for a heading that begins with "Wins ---"; the dashes keep out other categories whose
    // names merely start with the same word. The best entry is in the row below it, here the
    // club's 50 replay wins.
    int wins = -1;
    for (int r = 0; r < teams.rows(); ++r)
        if (teams.text(r, 1).rfind("Wins ---", 0) == 0) wins = r;
    ASSERT_GE(wins, 0);
    EXPECT_EQ(teams.text(wins + 1, 0), "50");
    // Names in the books are padded to a fixed width, so the padding is trimmed before comparing.
    EXPECT_EQ(platform::TrimSpaces(teams.text(wins + 1, 1)), city);
    EXPECT_EQ(window->RecordGrid[0]->grid().text(2, 0), "44");
}

// The add window's questions, in their order with their titles and icons: no kind chosen is
// refused, declining the emptying leaves the slot as it was, and agreeing empties the slot before
// the chosen kind is added.
TEST_F(EncyclopediaWindowTest, TheAddWindowAsksBeforeItEmptiesTheSlot) {
    fill();
    auto club = team(platform::utf8ToCp1252("<b>Al Nordé & <i>"), "ALN", 1996);
    auto scorer = skater(platform::utf8ToCp1252("Zoë"), "O'Brien, \"Jr\"", 1996);
    scorer.TeamNumber = 1;
    history::testing::writeLeague(dir.path() / "seasons" / "1996", {club}, {scorer}, false);
    // The raw contents are kept, so that declining can be checked to the last byte and not just by
    // the number of seasons.
    const auto playersBefore = platform::readDiskFile(files().PlayerFile);
    const auto teamsBefore = platform::readDiskFile(files().TeamFile);
    // Opened directly, not through the window's RunModal hook, so nothing has to be queued in
    // children and the dialog can be used for several attempts in turn.
    ui::EncyclopediaAddSeasonsDialog add(files(), "HKencyclopedia", dir.path() / "seasons", window.get());
    ASSERT_EQ(add.FolderList->count(), 1);
    add.FolderList->item(0)->setSelected(true);
    add.PlayerDataCheck->setChecked(false);
    add.TeamDataCheck->setChecked(false);
    add.onAddDataClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select player data, team data, or both!");
    EXPECT_EQ(dialogs.shown[0].title, "Invalid Choice!");

    add.PlayerDataCheck->setChecked(true);
    add.DeleteCurrentEncyCheck->setChecked(true);
    // The answers go to the questions in the order asked: Yes to adding, No to emptying. Together
    // with the earlier refusal that makes three dialogs.
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    add.onAddDataClicked();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].text, "Add PLAYER data to the encyclopedia HKencyclopedia?");
    EXPECT_EQ(dialogs.shown[1].title, "Confirm Data Addition.");
    EXPECT_EQ(dialogs.shown[2].text, "Delete Current Encyclopedia?");
    EXPECT_EQ(dialogs.shown[2].title, "Please Confirm!");
    EXPECT_EQ(dialogs.shown[2].icon, platform::qt::Icon::Critical);
    // The add is under way once it is confirmed: the wait pointer is up from then to its end.
    EXPECT_FALSE(dialogs.shown[1].waitCursor);
    EXPECT_TRUE(dialogs.shown[2].waitCursor);
    // added() stays false after a declined attempt and turns true only once the data is in.
    EXPECT_FALSE(add.added());
    EXPECT_EQ(platform::readDiskFile(files().PlayerFile), playersBefore);
    EXPECT_EQ(platform::readDiskFile(files().TeamFile), teamsBefore);

    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    add.onAddDataClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Encyclopedia Update Complete!");
    EXPECT_EQ(dialogs.shown.back().title, "Pelvane Hockey");
    // The wait pointer is taken down before the closing message, so the user does not meet it
    // while answering.
    EXPECT_FALSE(dialogs.shown.back().waitCursor);
    // Qt keeps override cursors on a stack for the whole application. Null means it is empty: each
    // one set was restored, also on the declined attempt.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(add.added());
    const auto players = core::readPlayerHistory(files().PlayerFile).Seasons;
    // One season and not four: the three written by fill() went when the slot was emptied.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].LastName, "O'Brien, \"Jr\"");
    EXPECT_EQ(players[0].SeasonTeamAbbreviation, "ALN");
    EXPECT_TRUE(fs::exists(files().TeamFile));
    // The emptying covers both files, but only the player file is filled again, since the team box
    // has been unticked since the first attempt.
    EXPECT_EQ(fs::file_size(files().TeamFile), 0u) << "only players were chosen";
}

// Emptying the slot from the add window leaves no rows of the seasons that were in it: the
// results grid keeps its header alone and nothing found is left to delete.
TEST_F(EncyclopediaWindowTest, EmptyingTheSlotBeforeAnAddClearsTheResults) {
    fill();
    auto scorer = skater(platform::utf8ToCp1252("Zoë"), "O'Brien, \"Jr\"", 1996);
    scorer.TeamNumber = 1;
    history::testing::writeLeague(dir.path() / "seasons" / "1996", {team("Corvalee", "COR", 1996)}, {scorer},
                                  false);
    window->onActivated();
    // Puts the header and two skaters in the results, so there are old rows that the emptying has
    // to clear.
    window->onSeasonsIncludedListClicked(0);
    ASSERT_EQ(window->Grid->grid().rows(), 3);
    children.push_back([](QDialog& d) {
        auto& add = dynamic_cast<ui::EncyclopediaAddSeasonsDialog&>(d);
        ASSERT_EQ(add.FolderList->count(), 1);
        add.FolderList->item(0)->setSelected(true);
        // Player data is already ticked when the window opens, so unticking team data leaves
        // players alone.
        add.TeamDataCheck->setChecked(false);
        add.DeleteCurrentEncyCheck->setChecked(true);
        add.onAddDataClicked();
    });
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    window->onAddDataClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Encyclopedia Update Complete!");
    EXPECT_EQ(window->Grid->grid().rows(), 1);
    EXPECT_TRUE(window->foundRecords().empty());
    // A kind with no seasons is left out of the entry altogether, hence no "Teams-0".
    EXPECT_EQ(seasonEntries().front(), "1996 (Players-1)");
}

// League folders are listed by the names the file system gives them (UTF-8), and the one chosen
// is the one read: "Modél League" under "Sæsons" never shows as "ModÃ©l League".
TEST_F(EncyclopediaWindowTest, TheAddWindowListsLeagueFoldersByTheirOwnNames) {
    // Folder names are UTF-8 here, while names inside the records are Windows-1252; the two must
    // not be converted alike.
    const fs::path parent = dir.path() / "S\xC3\xA6sons";
    auto scorer = skater(platform::utf8ToCp1252("Zoë"), "O'Brien, \"Jr\"", 1997);
    scorer.TeamNumber = 1;
    history::testing::writeLeague(parent / "Mod\xC3\xA9l League", {team("Corvalee", "COR", 1997)}, {scorer},
                                  false);
    ui::EncyclopediaAddSeasonsDialog add(files(), "HKencyclopedia", parent, window.get());
    EXPECT_EQ(add.folderText->text().toStdString(), parent.string());
    ASSERT_EQ(add.FolderList->count(), 1);
    EXPECT_EQ(add.FolderList->item(0)->text().toStdString(), "Mod\xC3\xA9l League");
    add.FolderList->item(0)->setSelected(true);
    add.PlayerDataCheck->setChecked(true);
    add.TeamDataCheck->setChecked(false);
    dialogs.answers = {platform::qt::Answer::Yes};
    add.onAddDataClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Encyclopedia Update Complete!");
    const auto players = core::readPlayerHistory(files().PlayerFile).Seasons;
    ASSERT_EQ(players.size(), 1u);
    // The abbreviation comes from the league's own club, which shows that the folder listed is
    // also the one that was read.
    EXPECT_EQ(players[0].SeasonTeamAbbreviation, "COR");
}

// Each tab shows its own filter labels and offers "Delete Found Records" only where there are
// found seasons to delete; "Ratings" are shown season by season, the other reports leave the
// seasons-or-careers choice alone; "Clear Filter" empties the boxes and nothing else.
TEST_F(EncyclopediaWindowTest, TabsReportListAndClearFilterSetTheirControls) {
    fill();
    window->onActivated();
    // The window opens on tab 0, and a tab bar signals only an actual change. Tab 0 therefore
    // comes last, when returning to it has an effect to check. Tabs 0 and 1 share page 0 for their
    // results, and the record books have page 1 to themselves.
    struct TabCase {
        int tab;
        const char* firstLabel;
        bool lastNameShown;
        bool deleteOffered;
        int page;
    } tabs[] = {{1, "Team Name", false, true, 0},
                {2, "First Name", true, false, 1},
                {0, "First Name", true, true, 0}};
    for (const TabCase& c : tabs) {
        window->EncTab->setCurrentIndex(c.tab);
        EXPECT_EQ(window->firstFilterLabel->text().toStdString(), c.firstLabel) << c.tab;
        EXPECT_EQ(window->LastText->isVisibleTo(window.get()), c.lastNameShown) << c.tab;
        EXPECT_EQ(window->secondFilterLabel->isVisibleTo(window.get()), c.lastNameShown) << c.tab;
        EXPECT_EQ(window->DeleteFoundAction->isEnabled(), c.deleteOffered) << c.tab;
        EXPECT_EQ(window->Pages->currentIndex(), c.page) << c.tab;
    }

    for (int report = 0; report < 4; ++report) {
        // Set back to row 1 before every report, so that each one is judged by its own effect.
        // Only report 3 moves the choice to row 0.
        window->PlayerSingleCareerList->setCurrentRow(1);
        window->onPlayerZListClicked(report);
        EXPECT_EQ(window->PlayerSingleCareerList->currentRow(), report == 3 ? 0 : 1) << report;
    }

    window->FirstText->setText("Ari");
    window->AbbrevText[3]->setText("HLX");
    window->MinimumText[13]->setText(".9");
    window->StartYearText->setText("1995");
    window->PlayerTypeCheck[1]->setChecked(false);
    window->GoalieOption->setChecked(true);
    // Counted after all the controls are set and just before the clearing, so the comparison at
    // the end measures onClearFilterClicked alone.
    const int rowsBefore = window->Grid->grid().rows();
    window->onClearFilterClicked();
    for (QLineEdit* box :
         {window->FirstText, window->AbbrevText[3], window->MinimumText[13], window->StartYearText})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(window->PlayerTypeCheck[1]->isChecked());
    EXPECT_TRUE(window->GoalieOption->isChecked());
    EXPECT_EQ(window->Grid->grid().rows(), rowsBefore);  // no search ran
}

// The two rename windows: the current name copies itself, trimmed, into the new-name boxes; each
// empty box is refused with its own message; a confirmed rename reaches every matching season.
TEST_F(EncyclopediaWindowTest, RenameWindowsCheckTheirBoxesAndRenameEverySeason) {
    fill();
    ui::EncyclopediaPlayerNamesDialog names(files().PlayerFile);
    // Setting the text is enough to trigger the copy: "  Ari " stays as typed in the current-name
    // box and arrives as "Ari" in the new-name box.
    names.FirstNameText[0]->setText("  Ari ");
    names.LastNameText[0]->setText("Able ");
    EXPECT_EQ(names.FirstNameText[1]->text().toStdString(), "Ari");
    EXPECT_EQ(names.LastNameText[1]->text().toStdString(), "Able");
    names.FirstNameText[1]->setText("Bo");  // the new boxes copy nothing back
    EXPECT_EQ(names.FirstNameText[0]->text().toStdString(), "  Ari ");

    const std::pair<QLineEdit*, const char*> empties[] = {
        {names.FirstNameText[0], "You Must Specify A First Name!"},
        {names.LastNameText[0], "You Must Specify A Last Name!"},
        {names.FirstNameText[1], "You Must Specify A New First Name!"},
        {names.LastNameText[1], "You Must Specify A New Last Name!"}};
    // Each pass fills all four boxes and then blanks one. The current names must be set first,
    // since setting them overwrites the new ones. Blanking a current name also empties its
    // new-name box, so the expected message shows that the current name is checked before the new
    // one.
    for (const auto& [box, message] : empties) {
        names.FirstNameText[0]->setText("Ari");
        names.LastNameText[0]->setText("Able");
        names.FirstNameText[1]->setText(platform::qt::fromRecordText("<b>Al"));
        names.LastNameText[1]->setText(platform::qt::fromRecordText("Nord\xE9 & <i>"));
        box->setText("   ");
        names.onEditClicked();
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text.toStdString(), message);
    }
    // The last pass blanked only the new last name; the other three boxes still hold valid text,
    // so filling this one makes the rename possible.
    names.LastNameText[1]->setText(platform::qt::fromRecordText("Nord\xE9 & <i>"));
    dialogs.answers = {platform::qt::Answer::Yes};
    names.onEditClicked();
    ASSERT_GE(dialogs.shown.size(), 2u);
    // The question is the last dialog but one, followed by the completion message. It must show
    // the names literally, markup characters included.
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].text,
              platform::qt::fromRecordText(
                  "Confirm: Change All Players With 'Ari Able' to '<b>Al Nord\xE9 & <i>'"));
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Modification Complete!");
    EXPECT_EQ(platform::TrimSpaces(core::readPlayerHistory(files().PlayerFile).Seasons[0].LastName),
              "Nord\xE9 & <i>");

    ui::EncyclopediaTeamAbbreviationsDialog abbreviations(files().PlayerFile);
    abbreviations.OldText->setText("   ");
    abbreviations.onEditClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "You Must Specify A New Abbreviation!");
    EXPECT_TRUE(abbreviations.OldText->text().isEmpty());  // the trimmed text goes back into the box
    abbreviations.OldText->setText("HLX");
    abbreviations.NewText->setText("NRD");
    dialogs.answers = {platform::qt::Answer::Yes};
    abbreviations.onEditClicked();
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].text.toStdString(),
              "Confirm: Change All Players With 'HLX' to 'NRD?");
    // The rename goes by abbreviation alone, so it reaches all three players of the slot, the
    // goalie and the one just renamed included.
    for (const core::PlayerRecord& season : core::readPlayerHistory(files().PlayerFile).Seasons)
        EXPECT_EQ(season.SeasonTeamAbbreviation, "NRD");

    // The add window lists the years already there, not the "Seasons" or "None" entries.
    ui::EncyclopediaAddSeasonsDialog add(files(), "HKencyclopedia", dir.path() / "seasons", window.get());
    add.setIncluded({"1995 (Players-3, Teams-2)", "Seasons: All 1"});
    ASSERT_EQ(add.IncludedList->count(), 1);
    EXPECT_EQ(add.IncludedList->item(0)->text().toStdString(), "1995 (Players-3, Teams-2)");
    // A second call replaces the earlier entries rather than adding to them, so the 1995 line is
    // gone too.
    add.setIncluded({"None"});
    EXPECT_EQ(add.IncludedList->count(), 0);
}
