// The era averages form offscreen: the year it opens on, box edits into the table, and the
// "&Ok" question that saves or reads the file back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "core/Session.h"
#include "platform/qt/Dialogs.h"
#include "settings/ui/EraAveragesWindow.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"

namespace {

// Fixture for the era form: each test gets its own session and temporary program folder. The same
// fixture table goes into memory and into that folder, so a test can change the table through the
// window and still have a file to go back to.
struct EraForm : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session = std::make_unique<core::Session>();
    void SetUp() override {
        session->program.Folders.ProgramFolder = tmp.path();
        session->program.Era = pelvane::test::FixtureEraTable();
        // Answering No at "&Ok" reads the table back from disk, so the file must exist before a
        // window is opened.
        core::SaveEraTable(session->program.Era, tmp.path());
    }
};

TEST_F(EraForm, OpensOnTheYearBeforeTheEditionAndStoresInRangeEdits) {
    settings::ui::EraAveragesWindow w(*session);
    EXPECT_EQ(w.windowTitle(), "Yearly Statistical Averages");
    EXPECT_EQ(w.YearList->currentText(), "2024");
    EXPECT_EQ(w.YearLabel->text(), " 2024-2025 Season ");
    EXPECT_EQ(w.averagesFrame->title(), " 2024-2025 Season  Average");
    EXPECT_TRUE(w.folderLabel->text().startsWith("HkEra file location:"));

    w.PimText[0]->setText("25");
    // The box holds a figure per team and the table one per game, for both teams: 25 typed is
    // stored as 2 x 25 = 50.
    EXPECT_DOUBLE_EQ(session->program.Era.forYear(2024).ProPimPerGame, 50);
    // 60 is above the box's limit of 50, so the table keeps its earlier 50 while the box still
    // shows the refused text.
    w.PimText[0]->setText("60");
    EXPECT_DOUBLE_EQ(session->program.Era.forYear(2024).ProPimPerGame, 50);
    {
        // The year is not left while a box holds what the table did not take.
        platform::qt::ScopedScriptedDialogs dialogs;
        // List rows count from 1900, so 1990 is row 90.
        w.YearList->setCurrentIndex(1990 - 1900);
        w.onYearListClicked(1990 - 1900);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Pro PIM/Game/Team must be a number from 1 to 50.");
        EXPECT_EQ(w.ShownYear, 2024);
    }
    // A value in range lets the year be left again. Coming back fills the box from the table, 50 /
    // 2, shown with two decimals.
    w.PimText[0]->setText("25");
    w.YearList->setCurrentIndex(1990 - 1900);
    w.onYearListClicked(1990 - 1900);
    w.onYearListClicked(2024 - 1900);
    EXPECT_EQ(w.PimText[0]->text(), "25.00");
}

TEST_F(EraForm, NoAtOkRestoresTheFileAfterAnImport) {
    {
        std::ofstream f(tmp.path() / "NHL ERA DATA.CSV");
        f << "Year,Teams,Games,a,b,c,Goals,Assists,PIM,PP\r\n2000,30,1230,0,0,0,6.0,1.5,24,15\r\n";
    }
    // A copy, not a reference: the import below overwrites the table's own record.
    const core::EraRecord before = session->program.Era.forYear(2000);
    settings::ui::EraAveragesWindow w(*session);
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.files.push_back(QString::fromStdString((tmp.path() / "NHL ERA DATA.CSV").string()));
    w.onInputEraDataClicked();
    // Two teams share each game, so 1230 games among 30 teams give 1230 x 2 / 30 = 82 for each.
    EXPECT_EQ(session->program.Era.forYear(2000).ProGames, 82);
    // The file has no row for 1999, and the import leaves that year at zero. The last check relies
    // on this to show that No restores the years the import emptied too.
    EXPECT_EQ(session->program.Era.forYear(1999).ProGames, 0);
    dialogs.answers.push_back(platform::qt::Answer::No);
    w.onOkClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Save Era Changes?");
    EXPECT_EQ(session->program.Era.forYear(2000).ProGames, before.ProGames);
    EXPECT_DOUBLE_EQ(session->program.Era.forYear(2000).ProGoalsPerGame, before.ProGoalsPerGame);
    EXPECT_GT(session->program.Era.forYear(1999).ProGames, 0);
}

// Input Era Data asks for the file, starting in the program folder on the usual name: a file of
// any name and folder is read, and cancelling reads nothing.
TEST_F(EraForm, InputEraDataReadsTheFileTheUserChooses) {
    const auto chosen = tmp.path() / "picked" / "Era 2000 \xC3\xA9.csv";
    std::filesystem::create_directories(chosen.parent_path());
    // The unnamed stream closes at the end of this statement, so the row is on disk before the
    // form reads it.
    std::ofstream(chosen)
        << "Year,Teams,Games,a,b,c,Goals,Assists,PIM,PP\r\n2000,30,1230,0,0,0,6.0,1.5,24,15\r\n";
    settings::ui::EraAveragesWindow w(*session);
    platform::qt::ScopedScriptedDialogs dialogs;
    const int before = session->program.Era.forYear(2000).ProGames;
    // With no file queued, the scripted dialog answers as if cancelled.
    w.onInputEraDataClicked();  // cancelled
    EXPECT_EQ(session->program.Era.forYear(2000).ProGames, before);
    dialogs.files.push_back(QString::fromStdString(chosen.string()));
    w.onInputEraDataClicked();
    EXPECT_EQ(session->program.Era.forYear(2000).ProGames, 82);
    // The cancelled request counts too, since the start path is recorded whatever the answer.
    ASSERT_EQ(dialogs.fileStarts.size(), 2u);
    EXPECT_EQ(dialogs.fileStarts[0].toStdString(),
              (session->program.Folders.ProgramFolder / "NHL ERA DATA.CSV").string());
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
