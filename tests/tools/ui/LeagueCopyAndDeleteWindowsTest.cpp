/*
 * Tests the dialogs that copy a league, delete a league folder and pick or delete saved games,
 * using real temporary folders and scripted answers. The copy and delete tests share a session
 * whose active league is Alpha; they check the files as well as the folder entries the session
 * keeps, since both must change together. The saved-game tests need only a folder with a few named
 * files. An empty answer queue counts as Yes, so a test that wants a refusal has to queue No
 * first.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tests/support/FileText.h"
#include "tests/tools/ui/LeagueFolderSession.h"
#include "tools/ui/CopyLeagueDialog.h"
#include "tools/ui/DeleteLeagueDialog.h"
#include "tools/ui/ResumeGameDialog.h"

namespace fs = std::filesystem;
using platform::qt::Answer;

namespace {

// Creates the parent folders and replaces a file that is already there. Binary mode keeps the
// bytes as given on every platform.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

struct LeagueCopyWindow : ::testing::Test, pelvane::test::LeagueFolderSession {
    platform::qt::ScopedScriptedDialogs dialogs;
};

// Accepts the proposed target, then compares the two leagues by name list and content, and last
// tries the same target again.
TEST_F(LeagueCopyWindow, TheProposedCopyBecomesActiveAndEqualsTheOriginalFileByFile) {
    tools::ui::CopyLeagueDialog form(session);
    EXPECT_EQ(form.leagueFolderLabel->text().toStdString(), folderText(alpha.folder));
    const std::string proposed = folderText(seasons() / "AlphaBackup");
    ASSERT_EQ(form.targetFolderText->text().toStdString(), proposed);
    // A file in a subfolder of the league; the copy must leave this subfolder out.
    writeFile(alpha.folder / "WEBSITE" / "index.html", "site");

    ASSERT_TRUE(form.onCopyClicked());
    const fs::path copy = seasons() / "AlphaBackup";
    // Taken after the copy, so this also covers the case that copying itself adds a file to the
    // original.
    const std::vector<std::string> original = tools::LeagueFileNames(alpha.folder);
    ASSERT_EQ(tools::LeagueFileNames(copy), original);
    for (const std::string& name : original)
        EXPECT_EQ(pelvane::test::fileText(copy / name), pelvane::test::fileText(alpha.folder / name)) << name;
    EXPECT_FALSE(fs::exists(copy / "WEBSITE"));

    const core::DataFolders& folders = session.program.Folders;
    EXPECT_EQ(folders.LeagueFolder, proposed);
    // The copy moves to the head of the recent list and pushes the original to the second place.
    EXPECT_EQ(folders.RecentLeagues[0], proposed);
    EXPECT_EQ(folders.RecentLeagues[1], folderText(alpha.folder));
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_TRUE(dialogs.shown.empty());

    // The same proposal again, now that it holds files: refused before anything is asked.
    form.onActivated();
    // The active league is now AlphaBackup, so the proposal adds the suffix once more. The old
    // proposal is then typed in by hand to reach the refusal.
    EXPECT_EQ(form.targetFolderText->text().toStdString(), folderText(seasons() / "AlphaBackupBackup"));
    form.targetFolderText->setText(QString::fromStdString(proposed));
    EXPECT_FALSE(form.onCopyClicked());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), proposed + " already exists!");
    EXPECT_EQ(dialogs.shown[0].title, "Folder already exists!");
    EXPECT_EQ(dialogs.beeps, 1);
}

// The ending of the typed path decides: an existing folder with a closing slash is refused
// outright, and without one the user may choose to overwrite it.
TEST_F(LeagueCopyWindow, WithoutTheClosingSlashAnExistingCopyIsOverwrittenOnlyAfterYes) {
    const fs::path target = seasons() / "Spare";
    writeFile(target / "HKTEAMS", "stale");
    tools::ui::CopyLeagueDialog form(session);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        dialogs.answers.push_back(answer);
        // The two spaces must be trimmed. After the click the field shows the path with its
        // closing slash, even when the answer was No, so each round has to type the path again.
        form.targetFolderText->setText(QString::fromStdString(target.string() + "  "));
        EXPECT_EQ(form.onCopyClicked(), answer == Answer::Yes);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, "Directory already exists, overwrite?");
        EXPECT_EQ(form.targetFolderText->text().toStdString(), folderText(target));
    }
    // The content "stale" has been replaced by the league's own team file.
    EXPECT_EQ(pelvane::test::fileText(target / "HKTEAMS"), pelvane::test::fileText(alpha.folder / "HKTEAMS"));
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(target));
}

TEST_F(LeagueCopyWindow, TargetsOutsideTheSeasonsFolderOrTheLeagueItselfAreRefusedAndNothingChanges) {
    tools::ui::CopyLeagueDialog form(session);
    const std::string outside = (home.path() / "Elsewhere").string();
    // One path outside, one two levels down, one that begins with the seasons folder but leaves it
    // through "..", and the active league itself. The third would pass a plain comparison of
    // prefixes.
    for (const std::string& target : {outside, (seasons() / "a" / "b").string(),
                                      (seasons() / ".." / "X").string(), alpha.folder.string()}) {
        dialogs.shown.clear();
        form.targetFolderText->setText(QString::fromStdString(target));
        EXPECT_FALSE(form.onCopyClicked()) << target;
        ASSERT_EQ(dialogs.shown.size(), 1u) << target;
        // A plain message: the user gets no choice to go on.
        EXPECT_FALSE(dialogs.shown[0].question) << target;
    }
    EXPECT_FALSE(fs::exists(home.path() / "Elsewhere"));
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
}

// A league folder without files is said, with a beep, and the copy still makes its folder.
TEST_F(LeagueCopyWindow, AnEmptyLeagueIsReportedAndTheCopyGoesOn) {
    tools::ui::CopyLeagueDialog form(session);
    // Removed after the dialog was built, so the proposed target is still AlphaBackup while the
    // source has nothing left to copy.
    for (const std::string& name : tools::LeagueFileNames(alpha.folder)) fs::remove(alpha.folder / name);
    form.onCopyClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].text, "There are no files to install!");
    EXPECT_EQ(dialogs.shown[0].title, "There are no files to install!");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(fs::is_directory(seasons() / "AlphaBackup"));
}

struct DeleteFolderWindow : ::testing::Test, pelvane::test::LeagueFolderSession {
    platform::qt::ScopedScriptedDialogs dialogs;
};

TEST_F(DeleteFolderWindow, RefusalsForTheSeasonsFolderOtherBranchesAndTheActiveLeague) {
    tools::ui::DeleteLeagueDialog form(session);
    EXPECT_EQ(form.folderPicker->folder(), seasons());
    // Has to exist, because the loop requires setFolder to succeed.
    fs::create_directories(home.path() / "Other");
    const struct {
        fs::path folder;
        const char* message;
    } cases[] = {{seasons(), "Double-Click A Valid Season Folder!"},
                 {home.path() / "Other", "Double-Click A Valid Season Folder!"},
                 {alpha.folder, "You Can't Delete The Active League Folder!"}};
    for (const auto& c : cases) {
        // Cleared in each round so that the count of 1 below belongs to this folder alone.
        dialogs.shown.clear();
        ASSERT_TRUE(form.folderPicker->setFolder(c.folder));
        EXPECT_FALSE(form.onDeleteClicked());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.message);
        EXPECT_EQ(dialogs.shown[0].title, "Invalid Selection!");
    }
    EXPECT_TRUE(fs::exists(alpha.folder / "HKTEAMS"));
}

TEST_F(DeleteFolderWindow, AFolderGoesOnlyAfterBothQuestionsAndASubfolderIsReported) {
    const fs::path old = seasons() / "Old";
    writeFile(old / "HKTEAMS", "t");
    tools::ui::DeleteLeagueDialog form(session);
    const std::string ask = "Delete?\r" + old.string();
    // No to the first question, then Yes followed by No: either way the folder and its file must
    // remain.
    for (const std::deque<Answer>& answers : {std::deque<Answer>{Answer::No}, {Answer::Yes, Answer::No}}) {
        dialogs.answers = answers;
        ASSERT_TRUE(form.folderPicker->setFolder(old));
        EXPECT_FALSE(form.onDeleteClicked());
        EXPECT_TRUE(fs::exists(old / "HKTEAMS"));
    }
    dialogs.shown.clear();
    // The folder stood in the recent list: once deleted it is no longer offered there.
    auto& recent = session.program.Folders.RecentLeagues;
    // The deleted folder is placed before a later entry, to show that the gap is closed. The later
    // entry is written without its closing slash.
    recent[1] = folderText(old);
    recent[2] = platform::TrimChars(folderText(seasons() / "Kept"), "/");
    ASSERT_TRUE(form.folderPicker->setFolder(old));
    EXPECT_TRUE(form.onDeleteClicked());
    const auto choices = core::RecentLeagueChoices(session.program.Folders);
    EXPECT_EQ(std::count(choices.begin(), choices.end(), folderText(old)), 0);
    // recent is a reference into the session, so recent[1] is read after the deletion and names
    // the entry that followed.
    EXPECT_EQ(std::count(choices.begin(), choices.end(), recent[1]), 1) << "the later entry moves up";
    // The copy is loaded again from storage, so this checks that the shortened list was saved and
    // not just changed in memory.
    core::DataFolders reread = session.program.Folders;
    int painted = 0;
    core::LoadRecentLeagues(reread, painted);
    for (const std::string& entry : reread.RecentLeagues)
        EXPECT_NE(platform::TrimSpaces(entry), folderText(old));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), ask);
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), "Please Confirm!\r" + ask);
    EXPECT_EQ(dialogs.shown[1].title, "Delete Season Folder?");
    EXPECT_FALSE(fs::exists(old));
    // The picker's folder no longer exists, so it has to step back to the seasons folder.
    EXPECT_EQ(form.folderPicker->folder(), seasons());

    const fs::path withStar = seasons() / "Star";
    writeFile(withStar / "HKTEAMS", "t");
    // Deletion removes the files of the chosen folder but not those in a subfolder. It then
    // returns false and shows a third dialog, after the two questions, that names what was left.
    writeFile(withStar / "-All-Star" / "HKTEAMS", "a");
    dialogs.shown.clear();
    ASSERT_TRUE(form.folderPicker->setFolder(withStar));
    EXPECT_FALSE(form.onDeleteClicked());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_NE(dialogs.shown[2].text.indexOf("-All-Star/"), -1);
    EXPECT_TRUE(fs::exists(withStar / "-All-Star" / "HKTEAMS"));
    EXPECT_FALSE(fs::exists(withStar / "HKTEAMS"));
}

struct ResumeChoicesWindow : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder league;
    platform::qt::ScopedScriptedDialogs dialogs;
    ResumeChoicesWindow() {
        // Two saved games, written in reverse name order to show that the list sorts them, and
        // SCORES, which must be neither listed nor deleted.
        for (const char* name : {"12-18-2026 Oct-12 B at C.HAL", "12-17-2026 Ex A at B.HAL", "SCORES"})
            writeFile(league.path() / name, "x");
    }
    static std::vector<std::string> listed(const tools::ui::ResumeGameDialog& form) {
        std::vector<std::string> names;
        for (int i = 0; i < form.gameList->count(); ++i)
            names.push_back(form.gameList->item(i)->text().toStdString());
        return names;
    }
};

TEST_F(ResumeChoicesWindow, ListsTheSavedGamesAndADoubleClickChoosesOne) {
    tools::ui::ResumeGameDialog form(league.path());
    EXPECT_EQ(listed(form),
              (std::vector<std::string>{"12-17-2026 Ex A at B.HAL", "12-18-2026 Oct-12 B at C.HAL"}));
    // The index counts from 0, so 1 is the second entry.
    form.onGameDoubleClicked(1);
    EXPECT_EQ(form.BoxFileName(), "12-18-2026 Oct-12 B at C.HAL");
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(ResumeChoicesWindow, DeletingSelectedAndAllSavedGames) {
    tools::ui::ResumeGameDialog form(league.path());
    // Nothing selected: asked, nothing deleted.
    form.onDeleteSelectedClicked();
    EXPECT_EQ(listed(form).size(), 2u);
    form.gameList->item(0)->setSelected(true);
    dialogs.answers = {Answer::No};
    form.onDeleteSelectedClicked();
    EXPECT_EQ(listed(form).size(), 2u);
    form.gameList->item(0)->setSelected(true);
    // The queued No is used up, so this time the question is taken as Yes and the selected game
    // goes.
    form.onDeleteSelectedClicked();
    EXPECT_EQ(listed(form), std::vector<std::string>{"12-18-2026 Oct-12 B at C.HAL"});
    // One question without a selection, one declined and one accepted.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "Delete Selected Saved Games?");

    form.onClearClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Clear All Saved Games?");
    EXPECT_TRUE(listed(form).empty());
    EXPECT_TRUE(form.BoxFileName().empty());
    EXPECT_TRUE(fs::exists(league.path() / "SCORES"));
    // An empty list only beeps.
    form.onDeleteSelectedClicked();
    // The count of dialogs stays at 4, the last being the one for clearing. An empty list is thus
    // treated differently from a filled list with nothing selected, which does ask.
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

}  // namespace
