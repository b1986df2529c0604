/*
 * Runs the folder start-up against a temporary home: which data root is used, which folders and
 * edition stamps are made, and how the drive file and the recent-league list are read and written
 * back. The fixture resolves its paths from the temporary folder, and load() performs a whole
 * start-up on the shared DataFolders, collecting what would be reported to the user. Tests usually
 * call load() once to build the tree, change a file or a field, then load or save again and
 * compare both the memory and the exact bytes on disk. The last test resolves program paths from
 * plain arguments and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/league/DataFolders.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using core::DataFolders;
using core::FolderMessages;

// Returns the bytes as they are, with no translation of line ends, so the comparisons below also
// check the "\r\n" that ends a line.
std::string readText(const fs::path& file) {
    const platform::Bytes b = platform::readWholeFile(file);
    return std::string(b.begin(), b.end());
}
void writeText(const fs::path& file, const std::string& text) { platform::writeFileAtomic(file, text); }
// One stored line as the drive file and the recent list hold it: quoted text, then "\r\n". The
// edition stamps carry no quotes.
std::string line(const std::string& s) { return "\"" + s + "\"\r\n"; }

// A home folder made for the test: the data root at its top, the program folder below it.
class DataFoldersTest : public ::testing::Test {
protected:
    // With the home option given, both environment values can be null.
    DataFoldersTest()
        : paths(core::ResolveProgramPaths(tmp.path().string(), nullptr, nullptr)), folders(paths) {}

    fs::path root() const { return paths.DataRoot; }
    // The spelling used when the tree is made new. Where a folder exists in another letter case,
    // this path is not the one in use.
    fs::path hockey() const { return root() / "vossfield-data" / "Hockey"; }
    // League folders are texts that end in a separator, unlike the other folders, which are paths.
    // Comparisons with LeagueFolder therefore need the "/" added here.
    std::string seasons() const { return (hockey() / "Seasons").string() + "/"; }
    fs::path recentFile() const { return hockey() / "Hockey-Recent"; }
    fs::path driveFile() const { return paths.ProgramFolder / "Vossfield-Hockey-Drive"; }

    // Messages are cleared first, so after a second load() a test sees that load's reports alone.
    // The flag starts at 1 to show that the load itself sets it to 0.
    void load() {
        messages.clear();
        int newsPainted = 1;
        core::LoadRecentLeagues(folders, newsPainted, &messages);
        EXPECT_EQ(newsPainted, 0);
    }
    // A league folder that exists, as a league folder text.
    std::string league(const std::string& name) {
        const fs::path p = hockey() / "Seasons" / name;
        fs::create_directories(p);
        return p.string() + "/";
    }

    // Members are built in the order they are declared: the paths need the temporary folder, and
    // the folders need the paths. Reordering these lines would let the constructor read a member
    // that is not built yet.
    pelvane::test::TempFolder tmp;
    core::ProgramPaths paths;
    DataFolders folders;
    FolderMessages messages;
};

TEST_F(DataFoldersTest, FirstStartBuildsTreeStampsAndEmptyRecentList) {
    load();
    EXPECT_TRUE(messages.empty());

    for (const char* sub : {"PlayerPhotos", "TeamLogos", "Rinks", "Sounds", "Seasons", "Uniforms", "Arenas"})
        EXPECT_TRUE(fs::is_directory(hockey() / sub)) << sub;
    for (const auto& [folder, stamp] :
         std::vector<std::pair<const char*, const char*>>{{"Sounds", "Hockey-Sound-Edition"},
                                                          {"Arenas", "Hockey-Arenas-Edition"},
                                                          {"Rinks", "Hockey-Rinks-Edition"},
                                                          {"TeamLogos", "Hockey-TeamLogos-Edition"}})
        EXPECT_EQ(readText(hockey() / folder / stamp), "2025\r\n") << stamp;

    EXPECT_TRUE(fs::is_regular_file(recentFile()));
    // The file on disk stays empty, although in memory entry 0 already holds the Seasons folder as
    // the place to start from.
    EXPECT_EQ(fs::file_size(recentFile()), 0u);
    EXPECT_EQ(readText(driveFile()), line(root().string()));

    EXPECT_EQ(folders.DataDrive, root());
    EXPECT_EQ(folders.LeagueFolder, seasons());
    EXPECT_EQ(folders.RecentLeagues[0], seasons());
    EXPECT_EQ(folders.SoundsFolder, hockey() / "Sounds");
    EXPECT_EQ(folders.PhotoFolder, hockey() / "PlayerPhotos");
    EXPECT_EQ(folders.UniformsFolder, hockey() / "Uniforms");
}

TEST_F(DataFoldersTest, ExistingFoldersInOtherLetterCaseAreUsed) {
    // Only the lower-case folders exist before the load. If the search went by exact spelling, a
    // second tree named "Hockey" would appear beside them, which the check on hockey() rules out
    // on a file system that tells letter case apart.
    fs::create_directories(root() / "vossfield-data" / "hockey" / "seasons");
    load();
    EXPECT_FALSE(fs::exists(hockey()));
    EXPECT_EQ(folders.LeagueFolder, (root() / "vossfield-data" / "hockey" / "seasons").string() + "/");
    // Rinks did not exist, so it is made with its usual spelling, inside the folder that was
    // found.
    EXPECT_EQ(folders.RinksFolder, root() / "vossfield-data" / "hockey" / "Rinks");
}

TEST_F(DataFoldersTest, EditionStampsBroughtToTheEdition) {
    load();
    const fs::path sounds = hockey() / "Sounds" / "Hockey-Sound-Edition";
    const fs::path arenas = hockey() / "Arenas" / "Hockey-Arenas-Edition";
    const fs::path rinks = hockey() / "Rinks" / "Hockey-Rinks-Edition";
    // The three other stamps stand for an older edition, a text that is no number and a later
    // edition. All are replaced, so the rule is "differs from 2025", not "is older than 2025".
    writeText(sounds, "2024\r\n");
    writeText(arenas, "2025");  // the edition already: left exactly as it is
    const fs::path logos = hockey() / "TeamLogos" / "Hockey-TeamLogos-Edition";
    writeText(rinks, "\"abc\"\r\n");
    writeText(logos, "2031\r\n");  // a later edition's stamp: this edition's own again
    load();
    EXPECT_EQ(readText(sounds), "2025\r\n");
    // The missing line end is the evidence: rewriting the stamp would have added "\r\n".
    EXPECT_EQ(readText(arenas), "2025");
    EXPECT_EQ(readText(rinks), "2025\r\n");
    EXPECT_EQ(readText(logos), "2025\r\n");
}

struct DriveCase {
    const char* name;
    std::string content;  // the drive file; "<other>" stands for another usable folder
    bool expectOther;     // the data root in use is that other folder (else the default)
    bool expectMessage;
    bool expectRewritten;  // the file now names the default data root
};

TEST_F(DataFoldersTest, DataDriveFileSettledOrReported) {
    // The space in the name checks that a quoted path is read whole.
    const fs::path other = tmp.path() / "Other Root";
    fs::create_directories(other);
    std::string otherBackslashed = other.string();
    for (char& c : otherBackslashed)
        if (c == '/') c = '\\';
    const std::vector<DriveCase> cases = {
        {"empty file", "", false, false, true},
        {"blank item", line("  "), false, false, true},
        {"usable folder", line(other.string()), true, false, false},
        {"stored with backslashes", line(otherBackslashed), true, false, false},
        {"drive letter", line("C:"), false, true, false},
        {"relative path", line("data"), false, true, false},
        {"missing folder", line((tmp.path() / "Unplugged").string()), false, true, false},
    };
    for (const auto& c : cases) {
        // No load() has run in this test, so the program folder is made before the drive file is
        // put into it.
        fs::create_directories(paths.ProgramFolder);
        writeText(driveFile(), c.content);
        FolderMessages msgs;
        // A value that no case expects, so a load that left DataDrive alone would fail. Even when
        // a message is given, the default root must replace it.
        folders.DataDrive = "/stale";
        core::LoadDataDrive(folders, &msgs);
        EXPECT_EQ(folders.DataDrive, c.expectOther ? other : root()) << c.name;
        EXPECT_EQ(!msgs.empty(), c.expectMessage) << c.name;
        // An empty or blank entry is settled by writing the default root into the file. A path
        // that can't be used is reported but stays in the file: a folder on an unplugged drive is
        // found again once the drive is back.
        EXPECT_EQ(readText(driveFile()), c.expectRewritten ? line(root().string()) : c.content) << c.name;
    }
    // Looking for a missing data root must not create it.
    EXPECT_FALSE(fs::exists(tmp.path() / "Unplugged"));
}

TEST_F(DataFoldersTest, UnreadableDriveFileReportedAndLeftAlone) {
    // This also makes the program folder above it, so the one obstacle is that the drive file
    // can't be read as a file.
    fs::create_directories(driveFile());  // a folder where the file should be
    load();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("Vossfield-Hockey-Drive"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(driveFile()));
    // The load carries on after the report, with the default root and its Seasons folder.
    EXPECT_EQ(folders.DataDrive, root());
    EXPECT_EQ(folders.LeagueFolder, seasons());
}

TEST_F(DataFoldersTest, ChosenDataRootUsedForTreeAndList) {
    const fs::path other = tmp.path() / "Other Root";
    fs::create_directories(other);
    core::LoadDataDrive(folders);
    folders.DataDrive = other;
    // The choice has to reach the drive file, because load() sets DataDrive again from what is
    // stored there.
    core::SaveDataDrive(folders);
    load();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(folders.LeagueFolder, (other / "vossfield-data" / "Hockey" / "Seasons").string() + "/");
    EXPECT_TRUE(fs::is_regular_file(other / "vossfield-data" / "Hockey" / "Hockey-Recent"));
}

TEST_F(DataFoldersTest, RecentListRoundTrip) {
    load();
    const std::string one = league("One");
    const std::string two = league("Two Words");
    std::string three = league("Three");
    three.pop_back();  // saved without its separator
    folders.RecentLeagues[0] = one;
    folders.RecentLeagues[1] = two;
    folders.RecentLeagues[2] = three;
    // The second argument is the index of the entry that becomes the active league, here entry 0,
    // so LeagueFolder changes along with the file.
    core::SaveRecentLeagues(folders, 0);
    EXPECT_EQ(readText(recentFile()), line(one) + line(two) + line(three + "/"));
    EXPECT_EQ(folders.LeagueFolder, one);

    const std::string written = readText(recentFile());
    // Starting from fresh folders means that whatever is found after the load came from the file
    // and not from the entries set above.
    folders = DataFolders(paths);
    load();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(folders.LeagueFolder, one);
    EXPECT_EQ(folders.RecentLeagues[0], one);
    EXPECT_EQ(folders.RecentLeagues[1], two);
    EXPECT_EQ(folders.RecentLeagues[2], three + "/");
    EXPECT_EQ(folders.RecentLeagues[3], "");
    core::SaveRecentLeagues(folders, 0);
    // Saving what was just read gives the same bytes, so repeated starts and saves don't alter the
    // list.
    EXPECT_EQ(readText(recentFile()), written);
}

struct SaveCase {
    const char* name;
    std::vector<std::string> entries;  // entry 1 is always a real league (set by the test)
    std::vector<std::string> written;  // lines after entry 1
};

// Entries are taken in order. One of ten characters or fewer is left out, and the length is taken
// before the separator is added: "/aaaaaaaaa" has ten and goes, though it would have eleven with
// its "/". Next, an entry is compared, ignoring letter case, with those already written, and gets
// its separator only afterwards. So "/Leagues/One/" after "/Leagues/One" is a duplicate, while the
// reverse order writes two lines.
TEST_F(DataFoldersTest, SaveRecentLeaguesNormalisesAndDropsDuplicates) {
    load();
    const std::string active = league("Active");
    const std::vector<SaveCase> cases = {
        {"differs only in case", {"/Leagues/One/", "/leagues/one/"}, {"/Leagues/One/"}},
        {"without then with separator", {"/Leagues/One", "/Leagues/One/"}, {"/Leagues/One/"}},
        {"with then without separator",
         {"/Leagues/One/", "/Leagues/One"},
         {"/Leagues/One/", "/Leagues/One/"}},
        {"ten characters left out, eleven kept", {"/aaaaaaaaa", "/bbbbbbbbbb"}, {"/bbbbbbbbbb/"}},
        {"doubled separator cut once", {"/Leagues/Two//"}, {"/Leagues/Two/"}},
        {"blanks in between", {"", "/Leagues/Three/", ""}, {"/Leagues/Three/"}},
    };
    for (const auto& c : cases) {
        // The array is shared by all cases, so entries left from a longer case must be blanked
        // before the next.
        folders.RecentLeagues.fill("");
        folders.RecentLeagues[0] = active;
        for (std::size_t i = 0; i < c.entries.size(); ++i) folders.RecentLeagues[i + 1] = c.entries[i];
        core::SaveRecentLeagues(folders, 0);
        std::string expected = line(active);
        for (const auto& w : c.written) expected += line(w);
        EXPECT_EQ(readText(recentFile()), expected) << c.name;
    }
}

TEST_F(DataFoldersTest, RecentListReadsThirtyEntries) {
    load();
    std::string text;
    const std::string first = league("First");
    text += line(first);
    // With the first league this makes 35 lines, five more than the list takes in.
    for (int i = 2; i <= 35; ++i) text += line("/Leagues/League " + std::to_string(i) + "/");
    writeText(recentFile(), text);
    load();
    EXPECT_EQ(folders.LeagueFolder, first);
    // Index 29 is the thirtieth entry, the last one read.
    EXPECT_EQ(folders.RecentLeagues[29], "/Leagues/League 30/");
    EXPECT_EQ(readText(recentFile()), text);
}

TEST_F(DataFoldersTest, MissingLeagueFolderReportedAndListKept) {
    load();
    const std::string gone = (hockey() / "Seasons" / "Gone League").string() + "/";
    const std::string kept = league("Kept");
    // The missing league comes first because the first entry is the one a load opens. The second
    // entry exists, yet the load does not move on to it.
    const std::string text = line(gone) + line(kept);
    writeText(recentFile(), text);

    load();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Gone League"), std::string::npos);
    EXPECT_EQ(folders.LeagueFolder, seasons());
    // The entry stays in the list and in the file, so the league can be opened again if its folder
    // returns.
    EXPECT_EQ(folders.RecentLeagues[0], gone);
    EXPECT_EQ(folders.RecentLeagues[1], kept);
    EXPECT_FALSE(fs::exists(hockey() / "Seasons" / "Gone League"));
    EXPECT_EQ(readText(recentFile()), text);
}

TEST_F(DataFoldersTest, StoredBackslashPathsReadAsThisSystemsPaths) {
    load();
    const std::string real = league("Old Windows League");
    std::string stored = real;
    for (char& c : stored)
        if (c == '/') c = '\\';
    writeText(recentFile(), line(stored));
    load();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(folders.LeagueFolder, real);
}

TEST_F(DataFoldersTest, PlayerPhotosFolderFollowsTheRulesSetting) {
    load();
    // This folder is never created: its last name, "My League", is all that is taken from it. The
    // photo folder of that name is made under the data root's PlayerPhotos.
    folders.LeagueFolder = (tmp.path() / "Leagues" / "Seasons" / "My League").string() + "/";
    core::SetPlayerPhotosFolder(folders, 1);
    EXPECT_EQ(folders.PhotoFolder, hockey() / "PlayerPhotos" / "My League");
    EXPECT_TRUE(fs::is_directory(folders.PhotoFolder));

    // Setting 0 goes back to the shared folder whatever the league is.
    core::SetPlayerPhotosFolder(folders, 0);
    EXPECT_EQ(folders.PhotoFolder, hockey() / "PlayerPhotos");

    folders.LeagueFolder = "/";  // no folder name to take: the shared folder
    core::SetPlayerPhotosFolder(folders, 1);
    EXPECT_EQ(folders.PhotoFolder, hockey() / "PlayerPhotos");
}

TEST_F(DataFoldersTest, CheckMediaFileExists) {
    const fs::path media = tmp.path() / "Logos";
    fs::create_directories(media);
    // Nine bytes here and ten in the next file, one on each side of the smallest size accepted.
    writeText(media / "Short.jpg", "123456789");
    writeText(media / "Ten.jpg", "1234567890");
    // One byte long, so it would be deleted as too short if a name with ".." were followed out of
    // the media folder.
    writeText(tmp.path() / "Outside.jpg", "1");

    EXPECT_FALSE(core::CheckMediaFileExists(media, "Missing.jpg"));
    EXPECT_FALSE(fs::exists(media / "Missing.jpg"));
    EXPECT_FALSE(core::CheckMediaFileExists(media, "Short.jpg"));
    // A file that is too short is not merely refused but removed from the disk.
    EXPECT_FALSE(fs::exists(media / "Short.jpg"));
    // The file is "Ten.jpg": names are matched without regard to letter case.
    EXPECT_TRUE(core::CheckMediaFileExists(media, "ten.JPG"));
    EXPECT_FALSE(core::CheckMediaFileExists(media, ""));
    EXPECT_FALSE(core::CheckMediaFileExists(media, "../Outside.jpg"));
    EXPECT_TRUE(fs::exists(tmp.path() / "Outside.jpg"));
}

TEST_F(DataFoldersTest, FolderHelpers) {
    struct Case {
        std::string in, out;
    };
    // The result ends in one separator: a missing one is added, a doubled one is cut to one, and
    // an empty text becomes "/".
    for (const auto& c :
         std::vector<Case>{{"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"/a/b//", "/a/b/"}, {"", "/"}}) {
        std::string s = c.in;
        core::NormalizeLeagueFolder(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    EXPECT_TRUE(core::TestFolderExists(tmp.path()));
    EXPECT_FALSE(core::TestFolderExists(tmp.path() / "nope"));
    EXPECT_TRUE(core::EnsureFolderExists(tmp.path() / "made"));
    // The second call finds the folder there already and still counts as success.
    EXPECT_TRUE(core::EnsureFolderExists(tmp.path() / "made"));
    EXPECT_FALSE(core::EnsureFolderExists(tmp.path() / "no" / "parent"));  // one level only
    EXPECT_FALSE(core::EnsureFolderExists("relative-folder"));
    EXPECT_FALSE(fs::exists("relative-folder"));
}

TEST_F(DataFoldersTest, UnsettledFoldersNeverWriteIntoTheCurrentDirectory) {
    // Default folders hold no paths, so names joined to them would be relative and would land in
    // the directory the tests run from. Both saves must throw before writing.
    DataFolders unset;
    unset.RecentLeagues[0] = "/Leagues/Somewhere/";
    EXPECT_THROW(core::SaveRecentLeagues(unset, 0), platform::FileError);
    EXPECT_EQ(unset.LeagueFolder, "");  // nothing changed in memory either
    EXPECT_THROW(core::SaveDataDrive(unset), platform::FileError);
    EXPECT_FALSE(fs::exists("vossfield-data"));
    EXPECT_FALSE(fs::exists("Vossfield-Hockey-Drive"));
}

TEST_F(DataFoldersTest, StatusFile) {
    core::WriteStatusFile(root(), "Open");
    EXPECT_EQ(readText(root() / "Hockey-Status"), "\"Open\"\r\n");
    core::WriteStatusFile(root(), "Closed");
    EXPECT_EQ(readText(root() / "Hockey-Status"), "\"Closed\"\r\n");
}

TEST(ProgramPathsTest, HomeOptionThenEnvironmentThenDefault) {
    const char* argv1[] = {"pelvane-hockey", "--home", "/h/opt"};
    const char* argv2[] = {"pelvane-hockey", "--home=/h/eq/"};
    const char* argv3[] = {"pelvane-hockey", "--home"};
    // The value may follow as its own argument or after "=". It is returned as typed, trailing
    // separator included, and an option without a value counts as not given.
    EXPECT_EQ(core::FindHomeOption(3, argv1), "/h/opt");
    EXPECT_EQ(core::FindHomeOption(2, argv2), "/h/eq/");
    EXPECT_EQ(core::FindHomeOption(2, argv3), std::nullopt);

    // The option wins over the environment value, and that over the user's home folder. The
    // trailing separator is dropped here, so "/h/opt/" gives "/h/opt".
    auto p = core::ResolveProgramPaths(std::string("/h/opt/"), "/h/env", "/home/u");
    EXPECT_EQ(p.DataRoot, fs::path("/h/opt"));
    EXPECT_EQ(p.ProgramFolder, fs::path("/h/opt/program"));
    p = core::ResolveProgramPaths(std::nullopt, "/h/env", "/home/u");
    EXPECT_EQ(p.DataRoot, fs::path("/h/env"));
    // An empty environment value counts as not set, so the default below the user's home is used.
    p = core::ResolveProgramPaths(std::nullopt, "", "/home/u");
    EXPECT_EQ(p.DataRoot, fs::path("/home/u/.local/share/pelvane-hockey"));
    EXPECT_EQ(p.ProgramFolder, fs::path("/home/u/.local/share/pelvane-hockey/program"));
    EXPECT_TRUE(core::ResolveProgramPaths(std::string("rel"), nullptr, nullptr).DataRoot.is_absolute());
    EXPECT_THROW(core::ResolveProgramPaths(std::nullopt, nullptr, nullptr), std::runtime_error);
}

}  // namespace
