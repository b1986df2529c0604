// The report layout editor, driven through its handlers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/PlayerDatabaseLayoutDialog.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

struct Editor {
    core::SetupRecord setup;
    core::WordTables words;
    int saves = 0;
    Editor() {
        core::LoadStatCategoryLabels(words);
        setup.PlayerDbReportNames[3] = "Ratings";
        setup.PlayerDbReportNames[20] = "Mine";
    }
    std::function<void()> save() {
        return [this] { ++saves; };
    }
};

TEST(PlayerDatabaseLayoutDialog, BuiltInReportsAreRefused) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    for (int report : {3, 18}) {
        Editor e;
        reports::ui::PlayerDatabaseLayoutDialog w(e.setup, e.words, report, e.save());
        EXPECT_EQ(w.CurrentReport(), report);
        w.onColumnListClicked(4);
        EXPECT_EQ(w.SelectedColumn(), 0);
        w.onMainListClicked(w.MainList->findText("Goals"));
        EXPECT_EQ(e.setup.reportColumn(report, 5), 0) << report;
        w.ReportText->setText("Renamed");
        w.onReportTextFocusLost();
        EXPECT_NE(e.setup.PlayerDbReportNames[static_cast<std::size_t>(report)].rfind("Renamed", 0), 0U);
    }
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
    EXPECT_EQ(e.setup.reportColumn(20, 5), 2);
    EXPECT_EQ(w.ColumnList->item(4)->text(), "  5-Goals");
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
    w.onColumnListClicked(19);
    w.onMainListClicked(w.MainList->findText("Goals"));
    EXPECT_EQ(e.setup.reportColumn(20, 20), 2);
    EXPECT_EQ(w.ColumnList->item(19)->text(), " 20-Goals");
    EXPECT_EQ(w.MainList->count(), 133);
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
    w.onReportListClicked(19);
    EXPECT_EQ(w.ReportText->text().toStdString(), kCityUtf8);
    w.onReportTextFocusLost();
    EXPECT_EQ(e.setup.PlayerDbReportNames[20].substr(0, kCity.size()), kCity);
    w.ReportText->setText(platform::qt::fromProgramText(kFull2Utf8));
    w.onReportTextFocusLost();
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
    dialogs.answers = {platform::qt::Answer::No};
    w.reject();
    EXPECT_EQ(e.setup.reportColumn(20, 1), 4) << "kept while the user says no";
    dialogs.answers = {platform::qt::Answer::Yes};
    w.reject();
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
    w.ReportText->setText("  ");
    w.onReportTextFocusLost();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Report Name must not be empty.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_EQ(w.ReportText->text().toStdString(), "Mine");
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], stored);
    w.ReportText->setText("");
    w.onOkClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(e.saves, 0);
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], stored);
    w.ReportText->setText("Goalies");
    w.onOkClicked();
    EXPECT_EQ(e.saves, 1);
    EXPECT_EQ(e.setup.PlayerDbReportNames[20], "Goalies" + std::string(13, ' '));
}

}  // namespace
