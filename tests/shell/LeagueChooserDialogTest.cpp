/*
 * Drives the league chooser window against real folders in a temporary home, calling its click
 * handlers directly and reading back the widgets, the session and the files on disk. The fixture
 * starts a session and switches to Beta and then to Alpha, so a test begins with Alpha active and
 * Beta second among the recent leagues. Each test builds its own window and calls onActivated,
 * which fills the lists from the session and the disk. Messages are caught by a
 * ScopedScriptedDialogs object, whose shown list holds what appeared while it was in scope.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/LeagueSwitch.h"
#include "core/records/DelimitedText.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string str(const QString& s) { return s.toUtf8().toStdString(); }

// A started program in a fresh home with two leagues under its Seasons folder; the league
// "Alpha" is active, "Beta" was active before it.
class LeagueChooserDialogTest : public ::testing::Test {
protected:
    // Members are built in this order: paths reads home, so home has to come first. TearDown
    // closes the session before any of them is destroyed.
    pelvane::test::TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    shell::MainMenuState state;
    pelvane::test::FixtureLeague alpha, beta;

    void SetUp() override {
        pelvane::test::qtTestApp();
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        // Beta holds 3 teams and Alpha 2, so ActiveTeamCount tells which league is loaded. The
        // last switch takes the first place in the recent list, which makes Alpha entry 1 and Beta
        // entry 2.
        beta = pelvane::test::WriteFixtureLeague(seasons() / "Beta", 3, 20);
        alpha = pelvane::test::WriteFixtureLeague(seasons() / "Alpha", 2, 20);
        ASSERT_TRUE(core::SwitchActiveLeague(session, beta.folder.string()).FolderFound);
        ASSERT_TRUE(core::SwitchActiveLeague(session, alpha.folder.string()).FolderFound);
    }
    void TearDown() override { core::CloseSession(session); }

    fs::path seasons() const { return core::HockeyFolder(paths.DataRoot) / "Seasons"; }
    static std::string folderText(const fs::path& p) { return p.string() + "/"; }
    // Reads the recent leagues from the file under the data root rather than from the session, so
    // a switch that was not saved would show.
    std::vector<std::string> recentFile() const {
        std::vector<std::string> lines;
        core::DelimitedReader reader =
            core::DelimitedReader::fromFile(core::RecentLeaguesFile(paths.DataRoot));
        while (auto item = reader.next()) lines.push_back(*item);
        return lines;
    }
    // Matches any part of the text and returns the first hit. With no hit it gives -1, which as a
    // current row selects nothing.
    static int rowOf(const QListWidget* list, const std::string& text) {
        for (int i = 0; i < list->count(); ++i)
            if (str(list->item(i)->text()).find(text) != std::string::npos) return i;
        return -1;
    }
};

TEST_F(LeagueChooserDialogTest, ActivationShowsTheSeasonsFoldersTheActiveLeagueAndTwentyRecentOnes) {
    // Entries 0 and 1 are Alpha and Beta already. Index 2 becomes "Old 3" and index 19 "Old 20";
    // index 4 is then overwritten by a text of three characters, which the window leaves out, so
    // 19 rows remain and "Old 20" moves up to row 18.
    for (std::size_t j = 2; j < core::kRecentLeagueCount; ++j)
        session.program.Folders.RecentLeagues[j] = "/leagues/Old " + std::to_string(j + 1) + "/";
    session.program.Folders.RecentLeagues[4] = "C:/";
    session.program.Settings.SetupData.OpeningScreenChoice = 7;

    shell::LeagueChooserDialog form(session, state);
    form.onActivated();
    EXPECT_EQ(str(form.windowTitle()), "Active Season Folder Selection");
    EXPECT_EQ(str(form.PlayerDirLabel2->text()), " " + folderText(alpha.folder) + " ");
    // The folder list moved to the Seasons folder, so the selection shows the folder itself.
    EXPECT_EQ(str(form.PLAYERDIRLABEL->text()), core::DefaultLeagueFolder(paths.DataRoot));
    ASSERT_EQ(form.folderList->count(), 3);
    EXPECT_NE(str(form.folderList->item(1)->text()).find("Alpha"), std::string::npos);
    EXPECT_NE(str(form.folderList->item(2)->text()).find("Beta"), std::string::npos);
    ASSERT_EQ(form.RecentList->count(), 19);  // 20 entries less the 3-character one
    EXPECT_EQ(str(form.RecentList->item(0)->text()), folderText(alpha.folder));
    EXPECT_EQ(str(form.RecentList->item(18)->text()), "/leagues/Old 20/");
    EXPECT_TRUE(form.OpeningCheck->isChecked());
    EXPECT_EQ(str(form.dataRootList->currentText()), paths.DataRoot.string());
}

TEST_F(LeagueChooserDialogTest, SaveRefusesTheSeasonsFolderAndMakesALeagueBelowItActive) {
    shell::LeagueChooserDialog form(session, state);
    form.show();
    form.onActivated();
    {
        platform::qt::ScopedScriptedDialogs dialogs;
        // A refused save still drops the news hold, while the window and the active league stay as
        // they were.
        state.NewsHold = 1;
        form.onSaveClicked();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(str(dialogs.shown[0].text), "Please select a season or hit cancel.");
        EXPECT_EQ(str(dialogs.shown[0].title), "Please select a season or hit cancel.");
        EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Critical);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(state.NewsHold, 0);
        EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
    }

    platform::qt::ScopedScriptedDialogs dialogs;
    form.folderList->setCurrentRow(rowOf(form.folderList, "Beta"));
    EXPECT_EQ(str(form.PLAYERDIRLABEL->text()), folderText(beta.folder));
    form.onSaveClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(beta.folder));
    EXPECT_EQ(session.league.ActiveTeamCount(), 3);
    // Beta was entry 2 before: it leaves its old place in the file.
    const std::vector<std::string> recent = recentFile();
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[0], folderText(beta.folder));
    EXPECT_EQ(recent[1], folderText(alpha.folder));
    EXPECT_EQ(std::count(recent.begin(), recent.end(), folderText(beta.folder)), 1);
}

TEST_F(LeagueChooserDialogTest, ADeletedRecentFolderIsRefusedAndTheWindowStaysOpen) {
    shell::LeagueChooserDialog form(session, state);
    form.show();
    form.onActivated();
    // The folder goes after the lists were filled, so its row can still be picked and the check
    // has to happen on the double click.
    fs::remove_all(beta.folder);
    {
        platform::qt::ScopedScriptedDialogs dialogs;
        form.RecentList->setCurrentRow(rowOf(form.RecentList, "Beta"));
        form.onRecentListDoubleClicked();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(str(dialogs.shown[0].text), folderText(beta.folder) + " is not available!");
        EXPECT_EQ(str(dialogs.shown[0].title), folderText(beta.folder) + " is not available!");
        EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Critical);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
        EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    }

    // An existing one switches and closes the window.
    const auto gamma = pelvane::test::WriteFixtureLeague(seasons() / "Gamma", 4, 20);
    // The entry is put straight into the session, and onActivated runs again to bring it into the
    // list.
    session.program.Folders.RecentLeagues[3] = folderText(gamma.folder);
    form.onActivated();
    platform::qt::ScopedScriptedDialogs dialogs;
    form.RecentList->setCurrentRow(rowOf(form.RecentList, "Gamma"));
    form.onRecentListDoubleClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(gamma.folder));
    EXPECT_EQ(session.league.ActiveTeamCount(), 4);
}

TEST_F(LeagueChooserDialogTest, TheOpeningCheckSavesOnlyAChangedChoice) {
    const fs::path setup = paths.ProgramFolder / "HockeySetup2025.dat";
    // The choice is one byte at this offset of the setup file. If the file is shorter, at() throws
    // and the test fails instead of reading past the end.
    const auto choiceOnDisk = [&] { return platform::readWholeFile(setup).at(13542); };
    session.program.Settings.SetupData.OpeningScreenChoice = 7;
    shell::LeagueChooserDialog form(session, state);
    form.onActivated();

    // Changing the tick is enough to run the save, with no handler called here. Unticking stores 0
    // and ticking again stores 7.
    form.OpeningCheck->setChecked(false);
    EXPECT_EQ(session.program.Settings.SetupData.OpeningScreenChoice, 0);
    EXPECT_EQ(choiceOnDisk(), 0);
    form.OpeningCheck->setChecked(true);
    EXPECT_EQ(choiceOnDisk(), 7);

    // Unchanged: nothing is written (the file stays gone).
    fs::remove(setup);
    // A write would bring the removed file back, as the last step of this test does, so its
    // absence shows that nothing was saved.
    form.onOpeningCheckClicked();
    EXPECT_FALSE(fs::exists(setup));

    // Another window's opening choice is replaced by this one.
    session.program.Settings.SetupData.OpeningScreenChoice = 3;
    form.onOpeningCheckClicked();
    EXPECT_EQ(choiceOnDisk(), 7);
}

TEST_F(LeagueChooserDialogTest, AnotherDataRootIsRememberedAndGetsItsFolderTree) {
    pelvane::test::TempFolder other;
    shell::LeagueChooserDialog form(session, state);
    form.onActivated();
    form.dataRootList->setEditText(QString::fromStdString(other.path().string()));
    form.onDataRootChanged();
    // The new root goes into the session and into a file under the program folder, and the Seasons
    // folder is made below it.
    EXPECT_EQ(session.program.Folders.DataDrive, other.path());
    EXPECT_TRUE(fs::is_directory(other.path() / "vossfield-data" / "Hockey" / "Seasons"));
    EXPECT_EQ(core::DelimitedReader::fromFile(core::DataDriveFile(paths.ProgramFolder)).next(),
              other.path().string());
    EXPECT_EQ(str(form.PLAYERDIRLABEL->text()), core::DefaultLeagueFolder(other.path()));
    EXPECT_EQ(form.folderList->count(), 1);

    // A folder that is not there leaves the data root as it was.
    form.dataRootList->setEditText(QString::fromStdString((home.path() / "no such disk").string()));
    // Only an existing folder is accepted; no folder tree is built for a mistyped path.
    form.onDataRootChanged();
    EXPECT_EQ(session.program.Folders.DataDrive, other.path());
    EXPECT_FALSE(fs::exists(home.path() / "no such disk"));
}

// Three ways out are tried on one window, which is shown again before each: Cancel, the close box
// and the install button. NewsPainted is set again before the close because Cancel has already
// cleared it.
TEST_F(LeagueChooserDialogTest, CancelAndTheCloseBoxHideTheWindowAndClearTheNewsFlags) {
    shell::LeagueChooserDialog form(session, state);
    form.show();
    form.onActivated();
    state.NewsHold = 1;
    session.program.NewsPainted = 1;
    form.onCancelClicked();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(state.NewsHold, 0);
    EXPECT_EQ(session.program.NewsPainted, 0);

    form.show();
    session.program.NewsPainted = 1;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.program.NewsPainted, 0);

    platform::qt::ScopedScriptedDialogs dialogs;
    form.show();
    form.onInstallSeasonClicked();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(str(dialogs.shown[0].text), "Install New Season is not available in this version.");
}

}  // namespace
