/*
 * Installs zipped seasons through the install dialog and checks the new league folder, the
 * session's active league and the messages. Each test writes its packages into the program folder,
 * builds the dialog, picks a row and starts the installation, whose result tells whether a league
 * was installed. Packages have to be written before the dialog is built, because its list is
 * filled then. The refusal tests also check that no folder is left over and that the league active
 * before stays active.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "platform/Zip.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tests/tools/ui/LeagueFolderSession.h"
#include "tools/ui/SeasonInstallDialog.h"

namespace fs = std::filesystem;
using pelvane::test::ReadTestFile;
using pelvane::test::WriteTestFile;
using platform::qt::Answer;

namespace {

// The base supplies the session, the seasons folder and the league alpha that is active at the
// start. As a base it is built before the dialog script and destroyed after it.
struct SeasonInstallWindow : ::testing::Test, pelvane::test::LeagueFolderSession {
    platform::qt::ScopedScriptedDialogs dialogs;
    fs::path program() const { return session.program.Folders.ProgramFolder; }

    // A season package made from a fixture league of three teams, with leaders and team sounds.
    fs::path writePackage(const std::string& name) {
        // The league is built in a folder that goes away when the function returns; only the
        // package in the program folder remains.
        pelvane::test::TempFolder src;
        const auto league = pelvane::test::WriteFixtureLeague(src.path() / "L", 3, 20);
        // Leaders with some content, so that a test can tell an emptied file from one that was
        // empty in the package.
        WriteTestFile(league.folder / "HkLeaders", "leaders of another league");
        core::LeagueRulesState state;
        core::LoadLeagueRules(league.folder, state, 2000);
        // A stamp other than 0 goes into the package, so the installation's return to 0 can be
        // seen.
        state.LeagueRules.EditionStamp = 2025;
        core::SaveLeagueRules(league.folder, state.LeagueRules);
        std::vector<fs::path> files;
        for (const std::string& f : tools::LeagueFileNames(league.folder)) files.push_back(league.folder / f);
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function returns a path.
        EXPECT_TRUE(platform::ZipAddFiles(program() / name, files, true, error)) << error;
        return program() / name;
    }
    // The same package with entries of its own added: the league's files first, then `extra`.
    fs::path writePackageWith(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& extra) {
        pelvane::test::TempFolder src;
        const auto league = pelvane::test::WriteFixtureLeague(src.path() / "L", 3, 20);
        std::vector<std::pair<std::string, std::string>> entries;
        // The files go in as the fixture wrote them, without the leaders and the edition stamp
        // that writePackage adds.
        for (const std::string& f : tools::LeagueFileNames(league.folder))
            entries.emplace_back(f, ReadTestFile(league.folder / f));
        // Coming last, an entry that is refused is met only after the league's own files have been
        // unpacked.
        entries.insert(entries.end(), extra.begin(), extra.end());
        pelvane::test::MakeZip(program() / name, entries);
        return program() / name;
    }
    // Compares the whole text of each row and gives -1 when the package is not listed, which one
    // test uses to show that a file is hidden.
    int rowOf(const tools::ui::SeasonInstallDialog& form, const std::string& name) const {
        for (int i = 0; i < form.ZipFileList->count(); ++i)
            if (form.ZipFileList->item(i)->text().toStdString() == name) return i;
        return -1;
    }
};

TEST_F(SeasonInstallWindow, ADatedPackageInstallsAsTheCleanFolderKeepingTeamSoundsAndEmptyingLeaders) {
    // Has to be set before the dialog is built, which then shows the date suffix box checked.
    session.program.Settings.SetupData.ZipSetting = 1;
    writePackage("HKLeague 12-15-2026 (2).zip");
    const fs::path target = seasons() / "HKLeague";
    WriteTestFile(target / "HKTeamSounds", std::string(400, 'K'));  // a league installed before
    int activations = 0;
    tools::ui::SeasonInstallDialog form(session, [&] { ++activations; });
    // Building the dialog runs the callback once, with no activation by the test.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(form.folderPicker->folder(), program());
    EXPECT_TRUE(form.RemoveDateSuffixWhenInstallingCheck->isChecked());

    const int row = rowOf(form, "HKLeague 12-15-2026 (2).zip");
    ASSERT_GE(row, 0);
    form.onZipFileListClicked(row);
    // The date, the copy number "(2)" and the extension are all dropped: "HKLeague 12-15-2026
    // (2).zip" becomes "HKLeague".
    EXPECT_EQ(form.NewFolderText->text(), "HKLeague");
    EXPECT_EQ(form.GameDirLabel->text(), QFile::decodeName((seasons() / "HKLeague").c_str()));

    // A full recent list: the installed league pushes entries 1 to 19 down, 21 to 30 stay.
    auto& recent = session.program.Folders.RecentLeagues;
    // The first two entries keep what they hold; the rest get names counted from 1, so index 2
    // becomes "Old 3".
    for (std::size_t j = 2; j < recent.size(); ++j)
        recent[j] = (seasons() / ("Old " + std::to_string(j + 1))).string() + "/";
    // A copy, since recent itself is a reference into the session and changes with the
    // installation.
    const auto recentBefore = recent;
    dialogs.answers = {Answer::Yes};  // the folder holds a file already
    ASSERT_TRUE(form.onBeginInstallationClicked());
    // Index 20 is entry 21, the first that must not move.
    for (std::size_t j = 20; j < recent.size(); ++j) EXPECT_EQ(recent[j], recentBefore[j]) << j + 1;
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Directory already exists, overwrite?");
    EXPECT_EQ(dialogs.shown[1].text, "Installation Complete!");
    EXPECT_EQ(dialogs.shown[1].title, "Season Installed");

    const std::string folder = folderText(target);
    EXPECT_EQ(session.program.Folders.LeagueFolder, folder);
    EXPECT_EQ(session.program.Folders.RecentLeagues[0], folder);
    // The league that was active moves from first to second place in the recent list.
    EXPECT_EQ(session.program.Folders.RecentLeagues[1], folderText(alpha.folder));
    EXPECT_EQ(session.league.ActiveTeamCount(), 3);
    // The sounds are still the 400 bytes written before the installation, although the other files
    // were overwritten.
    EXPECT_EQ(ReadTestFile(target / "HKTeamSounds"), std::string(400, 'K'));
    // The file is there but holds nothing: "leaders of another league" from the package is gone.
    EXPECT_EQ(fs::file_size(target / "HkLeaders"), 0u);
    // The package carried 2025. The session is checked here and the rules file below, as one could
    // be cleared without the other.
    EXPECT_EQ(session.league.Rules.LeagueRules.EditionStamp, 0);
    core::LeagueRulesState onDisk;
    core::LoadLeagueRules(target, onDisk, 2000);
    EXPECT_EQ(onDisk.LeagueRules.EditionStamp, 0);
}

TEST_F(SeasonInstallWindow, AnUnsafePackageInstallsNothingAndSaysWhy) {
    // The second entry climbs out of its folder: unpacked into HKBad, "../x" would land as x in
    // the seasons folder, which is the path checked below. The first entry is an ordinary league
    // file and must not be installed either.
    pelvane::test::MakeZip(program() / "HKBad.zip", {{"HKTEAMS", "t"}, {"../x", "escape"}});
    tools::ui::SeasonInstallDialog form(session);
    form.onZipFileListClicked(rowOf(form, "HKBad.zip"));
    EXPECT_FALSE(form.onBeginInstallationClicked());
    // One dialog only: there is no folder HKBad yet, so no overwrite question comes first.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.indexOf("was not installed"), -1);
    EXPECT_NE(dialogs.shown[0].text.indexOf("The active league is unchanged."), -1);
    EXPECT_FALSE(fs::exists(seasons() / "HKBad"));
    EXPECT_FALSE(fs::exists(seasons() / "x"));
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
}

// A name typed into the folder box keeps its blanks while the date clean-up runs on every key.
TEST_F(SeasonInstallWindow, ATypedFolderNameKeepsItsBlanks) {
    session.program.Settings.SetupData.ZipSetting = 1;
    writePackage("HKLeague.zip");
    tools::ui::SeasonInstallDialog form(session);
    form.onZipFileListClicked(rowOf(form, "HKLeague.zip"));
    form.NewFolderText->clear();
    // Sent key by key, so the clean-up runs after "Ligue " while the blank is still the last
    // character. A single setText would never show that state.
    QTest::keyClicks(form.NewFolderText, "Ligue install");
    // The accented letter goes in as the text of a key event without a key code of its own.
    QTest::sendKeyEvent(QTest::Click, form.NewFolderText, Qt::Key_unknown, QString::fromUtf8("\xc3\xa9"),
                        Qt::NoModifier);
    QTest::keyClicks(form.NewFolderText, "e ");
    // The e is written \x65 because a hexadecimal escape takes in every hex digit that follows:
    // "\xa9e" would be read as one escape.
    EXPECT_EQ(form.NewFolderText->text(), QString::fromUtf8("Ligue install\xc3\xa9\x65 "));
    ASSERT_TRUE(form.onBeginInstallationClicked());
    // The blank at the end stays in the box but is not part of the folder's name.
    const fs::path target = seasons() / "Ligue install\xc3\xa9\x65";
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(target));
}

// Only the league's files are installed: the others are named in the closing message and never
// written, the progress counts the files unpacked.
TEST_F(SeasonInstallWindow, APackageInstallsOnlyItsLeagueFilesAndNamesTheRest) {
    // The first two entries belong to a league and are installed; the other three do not. One of
    // them lies in a folder inside the package, and the message names it without that folder.
    const fs::path archive = writePackageWith("HKMixed.zip", {{"BOX1.BOX", "box"},
                                                              {"Aldervoss1.jpg", "logo"},
                                                              {"run.sh", "#!/bin/sh"},
                                                              {"notes/readme.txt", "hello"},
                                                              {"big.bin", std::string(5000, '0')}});
    tools::ui::SeasonInstallDialog form(session);
    form.onZipFileListClicked(rowOf(form, "HKMixed.zip"));
    ASSERT_TRUE(form.onBeginInstallationClicked());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Installation Complete!\n\nLeft out of the package, as no league files: run.sh, readme.txt, "
              "big.bin.");
    const fs::path target = seasons() / "HKMixed";
    for (const char* gone : {"run.sh", "readme.txt", "big.bin"})
        EXPECT_FALSE(fs::exists(target / gone)) << gone;
    EXPECT_EQ(ReadTestFile(target / "BOX1.BOX"), "box");
    EXPECT_EQ(ReadTestFile(target / "Aldervoss1.jpg"), "logo");
    ASSERT_NE(form.installProgress, nullptr);
    std::vector<std::string> entries;
    std::string error;
    ASSERT_TRUE(platform::ZipEntryNames(archive, entries, error));
    // Three entries are left out, so the progress must end at the package's entry count less 3.
    const int unpacked = static_cast<int>(entries.size()) - 3;
    EXPECT_EQ(form.installProgress->maximum(), unpacked);
    // Nor does it come back (its own timer) while the closing message is read.
    QTest::qWait(700);
    EXPECT_FALSE(form.installProgress->isVisible());
}

// A package refused part way (a file name too long for the disk, after three league files)
// leaves no folder behind and the active league as it was.
TEST_F(SeasonInstallWindow, ARefusedPackageLeavesNoFolderBehind) {
    // 296 letters and ".BOX" make a name of 300 characters, more than the 255 that common file
    // systems allow.
    writePackageWith("HKLong.zip", {{std::string(296, 'L') + ".BOX", "box"}});
    tools::ui::SeasonInstallDialog form(session);
    form.onZipFileListClicked(rowOf(form, "HKLong.zip"));
    EXPECT_FALSE(form.onBeginInstallationClicked());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("longer than a file name"))
        << dialogs.shown[0].text.toStdString();
    // Nothing may be reported as written, since what was unpacked before the refusal has been
    // removed again.
    EXPECT_FALSE(dialogs.shown[0].text.contains("were written")) << dialogs.shown[0].text.toStdString();
    EXPECT_FALSE(fs::exists(seasons() / "HKLong"));
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
}

TEST_F(SeasonInstallWindow, NothingChosenOrANoChangesNothing) {
    writePackage("HKLeague.zip");
    // Not a real archive, and its name lacks the HK of the season packages: it stays hidden until
    // all zip files are asked for, and is then listed by name.
    WriteTestFile(program() / "Other.zip", "x");
    tools::ui::SeasonInstallDialog form(session);
    EXPECT_EQ(rowOf(form, "Other.zip"), -1);
    form.ZipDisplayAllZipFilesCheck->click();
    EXPECT_GE(rowOf(form, "Other.zip"), 0);

    EXPECT_FALSE(form.onBeginInstallationClicked());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select a season to install!");
    EXPECT_EQ(dialogs.shown[0].title, "You must select a season to install!");

    // One file in the target folder is enough to bring up the overwrite question.
    WriteTestFile(seasons() / "HKLeague" / "HKTEAMS", "mine");
    form.onZipFileListClicked(rowOf(form, "HKLeague.zip"));
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(form.onBeginInstallationClicked());
    // After the No, the file still holds its own text and not the package's.
    EXPECT_EQ(ReadTestFile(seasons() / "HKLeague" / "HKTEAMS"), "mine");
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));

    // A typed name that would leave the seasons folder is refused.
    form.NewFolderText->setText("a/b");
    EXPECT_FALSE(form.onBeginInstallationClicked());
    // Not even the first part of the typed path is created.
    EXPECT_FALSE(fs::exists(seasons() / "a"));
}

}  // namespace
