// The report layout editor, driven through its handlers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/qt/Dialogs.h"
#include "reports/ui/PlayerDatabaseLayoutDialog.h"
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

}  // namespace
