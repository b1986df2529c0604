// The report layout editor, driven through its handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/PlayerDatabaseLayoutDialog.h"
#include "reports/ui/PlayerDatabaseWindow.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

// Each test declares an Editor ahead of its dialog, so the records outlive the dialog that works
// on them. Reports are numbered from 1 and index the name table directly: 3 stands for a built-in
// report, 20 for one the user may change.
struct Editor {
    core::SetupRecord setup;
    core::WordTables words;
    int saves = 0;
    Editor() {
        core::LoadStatCategoryLabels(words);
        setup.PlayerDbReportNames[3] = "Ratings";
        setup.PlayerDbReportNames[20] = "Mine";
    }
    // The hook captures this Editor by pointer, so the Editor must stay in place for as long as a
    // dialog may call it.
    std::function<void()> save() {
        return [this] { ++saves; };
    }
};

TEST(PlayerDatabaseLayoutDialog, BuiltInReportsAreRefused) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    for (int report : {3, 18}) {
        // A fresh Editor for each report keeps one pass from seeing what the other left in the
        // setup.
        Editor e;
        reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, report, e.save());
        EXPECT_EQ(w.CurrentReport(), report);
        // Row 4 stands for column 5, since rows count from 0 and columns from 1. The refused click
        // leaves the selection at 0, which is no column, so the statistic picked next has nowhere
        // to go.
        w.onColumnListClicked(4);
        EXPECT_EQ(w.SelectedColumn(), 0);
        w.onMainListClicked(w.MainList->findText("Goals"));
        EXPECT_EQ(e.setup.reportColumn(report, 5), 0) << report;
        w.ReportText->setText("Renamed");
        w.onReportTextFocusLost();
        // With start position 0, rfind matches at the beginning alone, which makes this a prefix
        // test. Stored names can carry trailing blanks, so comparing for inequality with the bare
        // word would pass even after a rename.
        EXPECT_NE(e.setup.PlayerDbReportNames[static_cast<std::size_t>(report)].rfind("Renamed", 0), 0U);
    }
    // ASSERT stops the test here, before shown[0] is read from an empty list.
    ASSERT_GE(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "You can't change default reports 1 thru 14");
}

TEST(PlayerDatabaseLayoutDialog, AUserReportTakesAColumnAndLosesIt) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    w.onColumnListClicked(4);
    w.onMainListClicked(w.MainList->findText("Goals"));
    // A column holds the statistic's code, 2 for "Goals", and 0 when it is empty.
    EXPECT_EQ(e.setup.reportColumn(20, 5), 2);
    EXPECT_EQ(w.ColumnList->item(4)->text(), "  5-Goals");
    // Delete acts on the column still selected from the click above; choosing a statistic does not
    // clear the selection. The row keeps its number and loses only the label.
    w.onDeleteClicked();
    EXPECT_EQ(e.setup.reportColumn(20, 5), 0);
    EXPECT_EQ(w.ColumnList->item(4)->text(), "  5-");
    EXPECT_TRUE(dialogs.shown.empty());
    w.onOkClicked();
    EXPECT_EQ(e.saves, 1);
}

// A report's name is record text (Windows-1252): it shows as written, a name left as it was
// stays byte for byte, and one typed outside plain ASCII is kept as record text.
TEST(PlayerDatabaseLayoutDialog, TheLastOfTheTwentyColumnsTakesAStatisticAndTheHiddenSalaryIsNotOffered) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    ASSERT_EQ(w.ColumnList->count(), 20);
    // Row 19 is column 20, the upper end of the range. The row number is right-aligned in three
    // places, hence " 20-" here against "  5-" for column 5.
    w.onColumnListClicked(19);
    w.onMainListClicked(w.MainList->findText("Goals"));
    EXPECT_EQ(e.setup.reportColumn(20, 20), 2);
    EXPECT_EQ(w.ColumnList->item(19)->text(), " 20-Goals");
    EXPECT_EQ(w.MainList->count(), 133);
    // findText matches whole entries by default, so the plain "Salary" looked up next cannot be
    // mistaken for this one.
    EXPECT_EQ(w.MainList->findText("Hidden Salary"), -1);
    EXPECT_NE(w.MainList->findText("Salary"), -1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(PlayerDatabaseLayoutDialog, AReportNameOutsideAsciiShowsAndIsKeptAsWritten) {
    using namespace pelvane::test::markup;
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    e.setup.PlayerDbReportNames[20] = kCity;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    // Row 19 of the report list is report 20.
    w.onReportListClicked(19);
    EXPECT_EQ(w.ReportText->text().toStdString(), kCityUtf8);
    // Leaving the box untouched still runs the name through the handler, so a lossy conversion
    // between record text and the box would show up here.
    w.onReportTextFocusLost();
    EXPECT_EQ(e.setup.PlayerDbReportNames[20].substr(0, kCity.size()), kCity);
    w.ReportText->setText(platform::qt::fromProgramText(kFull2Utf8));
    w.onReportTextFocusLost();
    // The compared length is first name, one blank and last name; whatever padding follows is left
    // out.
    EXPECT_EQ(e.setup.PlayerDbReportNames[20].substr(0, kFirst2.size() + 1 + kLast2.size()),
              kFirst2 + " " + kLast2);
    EXPECT_EQ(w.ReportList->itemText(19).toStdString().rfind("20 " + kFull2Utf8, 0), 0u);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(PlayerDatabaseLayoutDialog, TheCloseBoxAsksBeforeDroppingChanges) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    w.onColumnListClicked(0);
    w.onMainListClicked(w.MainList->findText("Points"));
    // The answer has to be queued before reject(), which asks its question during the call.
    dialogs.answers = {platform::qt::Answer::No};
    w.reject();
    EXPECT_EQ(e.setup.reportColumn(20, 1), 4) << "kept while the user says no";
    dialogs.answers = {platform::qt::Answer::Yes};
    w.reject();
    // The choice went into the setup as soon as it was made, so closing with Yes has to put the
    // old value back: column 1 goes from 4 to 0.
    EXPECT_EQ(e.setup.reportColumn(20, 1), 0);
    EXPECT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(e.saves, 0);
}

// A user report's name may not be emptied, whether the box is left or Ok is pressed with it;
// the name in the box when Ok is pressed is taken as leaving the box would take it.
TEST(PlayerDatabaseLayoutDialog, AnEmptiedReportNameIsRefusedAndKept) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    const std::string stored = e.setup.PlayerDbReportNames[20];
    // Blanks alone count as empty.
    w.ReportText->setText("  ");
    w.onReportTextFocusLost();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Report Name must not be empty.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_EQ(w.ReportText->text().toStdString(), "Mine");
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], stored);
    // The refusal put "Mine" back in the box, so it must be emptied again to try the Ok path, this
    // time without a focus loss beforehand.
    w.ReportText->setText("");
    w.onOkClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(e.saves, 0);
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], stored);
    w.ReportText->setText("Goalies");
    w.onOkClicked();
    EXPECT_EQ(e.saves, 1);
    // Names are stored blank-filled to 20 characters: 7 for "Goalies" and 13 blanks.
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], "Goalies" + std::string(13, ' '));
}

// The shooting highs and the salary have lists of their own, which fill a column as the main
// list does.
TEST(PlayerDatabaseLayoutDialog, ShootingAndSpecialListsFillTheSelectedColumn) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, 20, e.save());
    QStringList shooting;
    for (int i = 0; i < w.ShootingList->count(); ++i) shooting << w.ShootingList->itemText(i);
    // Comparing the whole list fixes the order of the entries as well as their names.
    EXPECT_EQ(shooting,
              (QStringList{"Blocked Shots-High", "Takeaways-High", "Giveaways-High", "Missed Shots-High",
                           "Faceoffs Won-High", "Faceoffs Lost-High", "Saves-High", "Goals Allowed-High"}));
    ASSERT_EQ(w.SpecialList->count(), 1);
    EXPECT_EQ(w.SpecialList->itemText(0), "Salary");

    w.onColumnListClicked(2);
    w.onColumnChosen(w.ShootingList, w.ShootingList->findText("Saves-High"));
    EXPECT_EQ(e.setup.reportColumn(20, 3), 147);
    EXPECT_EQ(w.ColumnList->item(2)->text(), "  3-Saves-High");
    // Column 3 is still selected, so the second choice replaces the first: code 147 gives way to
    // 265.
    w.onColumnChosen(w.SpecialList, 0);
    EXPECT_EQ(e.setup.reportColumn(20, 3), 265);
    EXPECT_TRUE(dialogs.shown.empty());
}

// "&Layout" opens the editor on the report the database shows, a built-in one too.
TEST(PlayerDatabaseLayoutDialog, TheDatabasesLayoutButtonOpensItOnTheReportShown) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    e.setup.PlayerDbReport = 3;
    std::vector<core::PlayerRecord> players(1);
    core::TeamTable teams(1);
    core::RulesRecord rules;
    core::EraTable era;
    // The window is handed pointers to these locals, which are declared before it and so are
    // destroyed after it.
    reports::ui::PlayerDatabaseWindow window({&players, &teams, &e.setup, &rules, &era, &e.words, {}, {}, {}},
                                             {});
    ASSERT_EQ(window.CurrentReport(), 3);
    int opened = 0;
    // The editor opens modally and holds up onPreferencesClicked() until it closes. The zero timer
    // therefore has to be queued first; it fires inside the editor's own event loop, notes the
    // report and presses Ok so that the call can return.
    QTimer::singleShot(0, [&] {
        auto* editor =
            qobject_cast<reports::ui::PlayerDatabaseLayoutDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        opened = editor->CurrentReport();
        editor->onOkClicked();
    });
    window.onPreferencesClicked();
    // The count starts at 0, so 3 also shows that the timer ran and found the editor.
    EXPECT_EQ(opened, 3);
}

}  // namespace
