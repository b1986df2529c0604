/*
 * Checks the helpers behind the league folder commands: listing files, judging folder names and
 * locations, copying, deleting and picking out saved games. Nearly all tests build small folder
 * trees in a temporary folder, call one helper and then compare both its returned outcome and what
 * is left on disk. The name test and the proposed copy target work on path text alone. No session
 * is started, so the seasons folder and the active league are passed in as plain arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FolderLock.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"
#include "tools/folders/LeagueCopy.h"
#include "tools/folders/LeagueFolderDelete.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/folders/SavedGames.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of the statement, so the bytes are written out before the next check reads
// them.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The order ignores case: "hkteams" comes before "SCORES", although plain byte order would put
// capitals first.
TEST(LeagueFolderFiles, OnlyOrdinaryFilesCountAlphabeticallyWithoutLockTempOrHidden) {
    pelvane::test::TempFolder tmp;
    writeFile(tmp.path() / "SCORES", "s");
    writeFile(tmp.path() / "hkteams", "t");
    writeFile(tmp.path() / "Game.HAL", "g");
    writeFile(tmp.path() / ".hidden", "h");
    writeFile(tmp.path() / platform::kFolderLockFileName, "");
    writeFile(tmp.path() / ".HKTEAMS.tmp123", "half");
    writeFile(tmp.path() / "WEBSITE" / "index.html", "w");
    EXPECT_EQ(tools::LeagueFileNames(tmp.path()),
              (std::vector<std::string>{"Game.HAL", "hkteams", "SCORES"}));
    EXPECT_TRUE(tools::FolderHoldsFiles(tmp.path()));
    // This folder does not exist; the answer must be a plain false, not an exception.
    EXPECT_FALSE(tools::FolderHoldsFiles(tmp.path() / "WEBSITE" / "none"));
    // Subfolders and dot files do not make a folder count as holding files, even together.
    fs::create_directories(tmp.path() / "OnlySub" / "Inner");
    writeFile(tmp.path() / "OnlySub" / ".dot", "x");
    EXPECT_FALSE(tools::FolderHoldsFiles(tmp.path() / "OnlySub"));
}

// The result is an optional that stays empty for a refused name. The backslash is refused too,
// although on POSIX systems it is an ordinary character in a file name.
TEST(LeagueFolderFiles, FolderNamesStayOnePlainNameInsideTheSeasonsFolder) {
    const fs::path seasons = "/data/Seasons";
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"HKLeague", true}, {"HK League (1)", true}, {"", false},    {"   ", false},  {"..", false},
        {".", false},       {"../x", false},         {"a/b", false}, {"a\\b", false}, {"/abs", false}};
    for (const auto& c : cases) {
        const auto folder = tools::SeasonFolderFor(seasons, c.name);
        EXPECT_EQ(folder.has_value(), c.ok) << c.name;
        if (folder) {
            // An accepted name must add exactly one level, so the parent is the seasons folder
            // itself.
            EXPECT_EQ(folder->parent_path(), seasons) << c.name;
        }
    }
}

// A comparison of path text would get several cases wrong: "SeasonsOther" begins with the same
// letters as "Seasons", and "Old/../.." starts below the folder but resolves to its parent. The
// seasons folder itself does not count as below, with or without a trailing separator.
TEST(LeagueFolderFiles, BelowSeasonsMeansStrictlyInsideItOnDisk) {
    pelvane::test::TempFolder tmp;
    const fs::path seasons = tmp.path() / "Hockey" / "Seasons";
    fs::create_directories(seasons / "Old" / "Inner");
    fs::create_directories(tmp.path() / "Hockey" / "SeasonsOther");
    const struct {
        fs::path folder;
        bool below;
    } cases[] = {{seasons / "Old", true},
                 {seasons / "Old/", true},
                 {seasons / "Old" / "Inner", true},
                 {seasons, false},
                 {seasons / "", false},
                 {seasons / "Old" / ".." / "..", false},
                 {tmp.path() / "Hockey" / "SeasonsOther", false},
                 {tmp.path(), false}};
    for (const auto& c : cases) EXPECT_EQ(tools::LiesBelowSeasons(c.folder, seasons), c.below) << c.folder;
}

TEST(LeagueCopyLogic, ProposedTargetAndACopyThatEqualsTheOriginalFileByFile) {
    // A trailing separator or trailing blanks are dropped before "Backup/" is added; otherwise the
    // copy would land inside the original folder or carry blanks in its name.
    EXPECT_EQ(tools::ProposedCopyTarget("/d/Seasons/MyLeague/"), "/d/Seasons/MyLeagueBackup/");
    EXPECT_EQ(tools::ProposedCopyTarget("/d/Seasons/MyLeague  "), "/d/Seasons/MyLeagueBackup/");

    pelvane::test::TempFolder tmp;
    const fs::path source = tmp.path() / "League", target = tmp.path() / "Copy";
    writeFile(source / "HKTEAMS", std::string(3000, 'T'));
    writeFile(source / "SCORES", "abc");
    writeFile(source / "WEBSITE" / "page.html", "web");
    // The old file has 14 bytes and the new one 3, so a copy that failed to truncate would leave
    // "abc and longer".
    writeFile(target / "SCORES", "old and longer");
    const tools::FileCopyOutcome out = tools::CopyLeagueFiles(source, target);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.copied, (std::vector<std::string>{"HKTEAMS", "SCORES"}));
    EXPECT_EQ(pelvane::test::fileText(target / "HKTEAMS"), std::string(3000, 'T'));
    EXPECT_EQ(pelvane::test::fileText(target / "SCORES"), "abc");
    // Only files directly in the league folder are copied, and the skipped subfolder is not
    // treated as an error.
    EXPECT_FALSE(fs::exists(target / "WEBSITE"));
}

TEST(LeagueCopyLogic, AStoppedCopySaysWhatWasCopiedAndWhy) {
    pelvane::test::TempFolder tmp;
    writeFile(tmp.path() / "League" / "A", "a");
    // An ordinary file occupies the target path, so the folder cannot be created and the copy
    // fails before its first file.
    writeFile(tmp.path() / "Blocker", "a file where the folder should go");
    const tools::FileCopyOutcome out = tools::CopyLeagueFiles(tmp.path() / "League", tmp.path() / "Blocker");
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("could not be created"), std::string::npos) << out.error;
    // Filled in by hand to test the wording alone: the 2 comes from the size of the copied list
    // and the 5 from the argument.
    tools::FileCopyOutcome partial;
    partial.copied = {"HKTEAMS", "HKRULES"};
    partial.error = "The file X could not be copied: No space.";
    EXPECT_EQ(
        tools::StoppedCopyText(partial, 5),
        "Copied 2 of 5 files (HKTEAMS, HKRULES) before the copy stopped. The file X could not be copied: No "
        "space.");
}

TEST(LeagueFolderDeleteLogic, RefusesOutsideSeasonsTheSeasonsFolderAndTheActiveLeague) {
    pelvane::test::TempFolder tmp;
    const fs::path seasons = tmp.path() / "Seasons";
    fs::create_directories(seasons / "Old");
    fs::create_directories(seasons / "Active");
    fs::create_directories(tmp.path() / "Elsewhere");
    // The active folder is given with a trailing separator, while the cases name it both with and
    // without one. Both must be recognised, or the league in use could be deleted.
    const std::string active = (seasons / "Active").string() + "/";
    using tools::DeleteRefusal;
    const struct {
        fs::path folder;
        DeleteRefusal expected;
    } cases[] = {{seasons / "Old", DeleteRefusal::None},
                 {seasons, DeleteRefusal::NotASeasonFolder},
                 {tmp.path() / "Elsewhere", DeleteRefusal::NotASeasonFolder},
                 {seasons / "Active", DeleteRefusal::ActiveLeague},
                 {seasons / "Active" / "", DeleteRefusal::ActiveLeague}};
    for (const auto& c : cases)
        EXPECT_EQ(tools::CheckLeagueFolderDelete(c.folder, seasons, active), c.expected) << c.folder;
    // The check leaves no lock file behind in the folder it looked at.
    EXPECT_FALSE(tools::FolderHoldsFiles(seasons / "Old"));
    // Needs its own check because FolderHoldsFiles ignores the lock file and would not notice one
    // left behind.
    EXPECT_FALSE(fs::exists(seasons / "Old" / platform::kFolderLockFileName));
}

// Deletion covers hidden files as well, since the folder itself can be removed only once it is
// empty. A subfolder is never entered: it keeps its contents, and its parent therefore stays too.
TEST(LeagueFolderDeleteLogic, FilesGoAndASubfolderStaysAndIsReported) {
    pelvane::test::TempFolder tmp;
    const fs::path plain = tmp.path() / "Plain", withSub = tmp.path() / "WithSub";
    writeFile(plain / "HKTEAMS", "t");
    writeFile(plain / ".hidden", "h");
    writeFile(withSub / "HKTEAMS", "t");
    writeFile(withSub / "-All-Star" / "HKTEAMS", "a");

    const tools::FolderDeleteOutcome gone = tools::DeleteLeagueFolder(plain);
    EXPECT_TRUE(gone.folderRemoved);
    EXPECT_FALSE(fs::exists(plain));

    const tools::FolderDeleteOutcome kept = tools::DeleteLeagueFolder(withSub);
    EXPECT_FALSE(kept.folderRemoved);
    EXPECT_EQ(kept.deleted, std::vector<std::string>{"HKTEAMS"});
    // The closing slash marks the remaining entry as a folder.
    EXPECT_EQ(kept.left, std::vector<std::string>{"-All-Star/"});
    EXPECT_TRUE(fs::exists(withSub / "-All-Star" / "HKTEAMS"));
    EXPECT_FALSE(fs::exists(withSub / "HKTEAMS"));
    EXPECT_NE(tools::LeftBehindText(withSub, kept).find("-All-Star/"), std::string::npos);
}

// The extension must match as a whole apart from case, so "notes.HALX" is not a saved game.
TEST(SavedGamesLogic, ListsHalFilesInAnyCaseAndDeletesOnlySavedGames) {
    pelvane::test::TempFolder tmp;
    for (const char* name : {"b game.HAL", "a game.hal", "SCORES", "notes.HALX"})
        writeFile(tmp.path() / name, "x");
    EXPECT_EQ(tools::SavedGameNames(tmp.path()), (std::vector<std::string>{"a game.hal", "b game.HAL"}));
    // Names that are not saved games are passed over without appearing in the result. Of the three
    // given here only "b game.HAL" is deleted; SCORES lies in the same folder and must survive
    // being named.
    EXPECT_TRUE(tools::DeleteSavedGames(tmp.path(), {"b game.HAL", "SCORES", "../x.HAL"}).empty());
    EXPECT_EQ(tools::SavedGameNames(tmp.path()), std::vector<std::string>{"a game.hal"});
    EXPECT_TRUE(fs::exists(tmp.path() / "SCORES"));
}

}  // namespace
