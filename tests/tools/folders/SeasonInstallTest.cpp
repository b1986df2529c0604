/*
 * Follows a season package from the name of its zip to the installed league folder. The name tests
 * cover the folder name offered for a package, the final name made from it, and which zips are
 * listed. The unpack tests build an archive with MakeZip, run InstallSeasonPackage and compare the
 * outcome with what is on disk. Whatever the league already owns must be written to the target
 * before the install, because it decides what is kept. A refused package has to leave no trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "platform/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/folders/SeasonInstall.h"
#include "tools/mods/PhotoAssignments.h"

namespace fs = std::filesystem;
using pelvane::test::MakeZip;
using pelvane::test::ReadTestFile;
using pelvane::test::WriteTestFile;

namespace {

// The name is made in two steps, both given removeDate. "HK-Test-03-04-2026.zip" loses its
// extension and date and is offered as "HK-Test-"; the final step drops the dash. In the last case
// the dash after the date keeps the first step from removing it, and the final step takes off
// dash, date and dash. A copy number such as (2) or (9) goes with the date, but (0) stays, and so
// does a year alone.
TEST(SeasonInstallNames, PackageNamesBecomeFolderNames) {
    const struct {
        const char* package;
        bool removeDate;
        const char* offered;  // what the folder-name box shows
        const char* folder;   // what is installed into
    } cases[] = {
        {"HKLeague 12-15-2026 (2).zip", true, "HKLeague", "HKLeague"},
        {"HK-Test-03-04-2026.zip", true, "HK-Test-", "HK-Test"},
        {"HK (1).zip", true, "HK (1)", "HK (1)"},  // under 7 characters: left alone
        {"HKLeague 12-15-2026 (2).zip", false, "HKLeague 12-15-2026 (2)", "HKLeague 12-15-2026 (2)"},
        {"--#= HKLeague.zip", false, "HKLeague", "HKLeague"},
        {"HKLeague (9).zip", true, "HKLeague", "HKLeague"},
        {"HKLeague (0).zip", true, "HKLeague (0)", "HKLeague (0)"},
        {"HKLeague 2026.zip", true, "HKLeague 2026", "HKLeague 2026"},
        {"HKLeague-12-15-2026-.zip", true, "HKLeague-12-15-2026-", "HKLeague"},
    };
    for (const auto& c : cases) {
        const std::string offered = tools::FolderNameForPackage(c.package, c.removeDate);
        EXPECT_EQ(offered, c.offered) << c.package;
        EXPECT_EQ(tools::FinalFolderName(offered, c.removeDate), c.folder) << c.package;
    }
}

TEST(SeasonInstallNames, OnlyHkPackagesAreListedUnlessAllAreShown) {
    pelvane::test::TempFolder tmp;
    // The prefix and ".zip" are matched in any letter case, and ".zip" need not end the name, so
    // HK2.zip.part is listed. The order ignores case as well, which puts hkSeason.ZIP before
    // Other.zip.
    for (const char* name : {"hkSeason.ZIP", "Other.zip", "HKnotes.txt", "HK2.zip.part", "Zeta"})
        WriteTestFile(tmp.path() / name, "x");
    EXPECT_EQ(tools::SeasonPackageNames(tmp.path(), false),
              (std::vector<std::string>{"HK2.zip.part", "hkSeason.ZIP"}));
    EXPECT_EQ(tools::SeasonPackageNames(tmp.path(), true),
              (std::vector<std::string>{"HK2.zip.part", "hkSeason.ZIP", "Other.zip"}));
}

// "Zip League Files" names its package after the league folder: a package holding the league's
// team file is listed without "Display All Zip Files"; another archive is not.
TEST(SeasonInstallNames, TheProgramsOwnLeaguePackageIsListedByItsTeamFile) {
    pelvane::test::TempFolder tmp;
    MakeZip(tmp.path() / "Fixture League 12-27-2026.zip", {{"HKTEAMS", "teams"}, {"HKPLAYER", "players"}});
    // HKTEAMS.txt does not count as the team file: the whole name has to match.
    MakeZip(tmp.path() / "Pictures.zip", {{"City1.jpg", "logo"}, {"HKTEAMS.txt", "notes"}});
    // The folder in front of the entry and its letter case make no difference.
    MakeZip(tmp.path() / "Nested.zip", {{"League/HKTeams", "teams"}});
    EXPECT_EQ(tools::SeasonPackageNames(tmp.path(), false),
              (std::vector<std::string>{"Fixture League 12-27-2026.zip", "Nested.zip"}));
}

// The paths are built from tmp, so it must stay the first member. The target is not created here,
// which lets the tests tell a new folder from an existing one.
struct SeasonInstallUnpack : ::testing::Test {
    pelvane::test::TempFolder tmp;
    fs::path archive = tmp.path() / "HKLeague.zip";
    fs::path target = tmp.path() / "Seasons" / "HKLeague";
};

TEST_F(SeasonInstallUnpack, EntriesLandFlatKeepingTheLeaguesTeamSoundsAndEmptyLeaders) {
    // Each entry has its own rule: the folder League/ is dropped, the package's team sounds give
    // way to the league's, HkLeaders ends up empty whatever it held, and SKED lands as SKED.skd
    // over the short one already there.
    MakeZip(archive, {{"HKTEAMS", "teams"},
                      {"League/HKTeamSounds", std::string(200, 'P')},
                      {"HkLeaders", "old leaders"},
                      {"SKED", std::string(400, 'S')}});
    WriteTestFile(target / "HkTeamSounds", std::string(300, 'K'));
    WriteTestFile(target / "SKED.skd", "short");
    const tools::SeasonInstallOutcome out = tools::InstallSeasonPackage(archive, target);
    ASSERT_TRUE(out.ok) << out.error;
    // Writing the files above already made the target folder.
    EXPECT_FALSE(out.createdFolder);
    EXPECT_EQ(ReadTestFile(target / "HKTEAMS"), "teams");
    // One team sounds file, the league's own, whatever spelling the package used.
    const std::vector<std::string> files = tools::LeagueFileNames(target);
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& n) { return platform::asciiLower(n) == "hkteamsounds"; }),
              1);
    // Either spelling may be the one left, so the content is read from whichever exists.
    const fs::path sounds =
        fs::exists(target / "HKTeamSounds") ? target / "HKTeamSounds" : target / "HkTeamSounds";
    EXPECT_EQ(ReadTestFile(sounds), std::string(300, 'K'));
    EXPECT_EQ(fs::file_size(target / "HkLeaders"), 0u);
    EXPECT_EQ(ReadTestFile(target / "SKED.skd"), std::string(400, 'S'));
}

TEST_F(SeasonInstallUnpack, ShortTeamSoundsAreNotKeptAndAStaleKeepFileIsNotUsed) {
    MakeZip(archive, {{"HkTeamSounds", std::string(200, 'P')}});
    WriteTestFile(target / "HkTeamSounds", std::string(100, 'K'));
    // A keep file left over from before. Its 500 bytes must not come back, and the league's own
    // 100 bytes are too short to keep, unlike the 300 above, so the package's 200 win.
    WriteTestFile(target / tools::kSavedTeamSoundsFile, std::string(500, 'S'));
    ASSERT_TRUE(tools::InstallSeasonPackage(archive, target).ok);
    EXPECT_EQ(ReadTestFile(target / "HkTeamSounds"), std::string(200, 'P'));
}

TEST_F(SeasonInstallUnpack, AnUnsafeOrUnreadablePackageWritesNothingAndMakesNoFolder) {
    // HKTEAMS alone would be fine and comes first, so an empty result shows that the names are
    // checked before anything is written.
    MakeZip(archive, {{"HKTEAMS", "teams"}, {"../x", "escape"}});
    tools::SeasonInstallOutcome out = tools::InstallSeasonPackage(archive, target);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.error.empty());
    EXPECT_TRUE(out.written.empty());
    EXPECT_FALSE(fs::exists(target));
    // This is where "../x" would land, counted from the target.
    EXPECT_FALSE(fs::exists(tmp.path() / "Seasons" / "x"));

    WriteTestFile(tmp.path() / "Broken.zip", "not an archive");
    out = tools::InstallSeasonPackage(tmp.path() / "Broken.zip", target);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.error.empty());
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(SeasonInstallUnpack, APhotoAssignmentsFileLongerThanAPlayerFileCanHoldIsRefused) {
    // One byte more than 150 for each of kMaxLeaguePlayers. The std::size_t makes the product a
    // size_t from the start. HKTEAMS stands ahead of the long entry and must not be written
    // either.
    MakeZip(archive, {{"HKTEAMS", "teams"},
                      {tools::kPhotoAssignmentsFileName,
                       std::string(std::size_t{core::kMaxLeaguePlayers} * 150 + 1, 0)}});
    const tools::SeasonInstallOutcome out = tools::InstallSeasonPackage(archive, target);
    EXPECT_FALSE(out.ok);
    // The message has to name the file that caused the refusal.
    EXPECT_NE(out.error.find(tools::kPhotoAssignmentsFileName), std::string::npos) << out.error;
    EXPECT_TRUE(out.written.empty());
    EXPECT_FALSE(fs::exists(target / "HKTEAMS"));
}

}  // namespace
