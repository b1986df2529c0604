// A league's files are the user's: opening a league writes nothing that did not change, a
// file over its limit is refused by name before it is read, and nothing overwrites a league.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Each file of a folder as it lies on disk: its inode (an atomic save makes a new one) and bytes.
struct FileState {
    ino_t inode = 0;
    platform::Bytes bytes;
    bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> snapshot(const fs::path& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat st {};
        ::stat(entry.path().c_str(), &st);
        files[entry.path().filename().string()] = {st.st_ino, platform::readWholeFile(entry.path())};
    }
    return files;
}

std::string loadError(const fs::path& folder) {
    core::League league;
    try {
        core::LoadLeague(league, folder, pelvane::test::FixtureEraTable());
    } catch (const platform::FileError& e) {
        return e.what();
    }
    return "(loaded)";
}

}  // namespace

TEST(LeagueSafety, OpeningALeagueTwiceWritesNothing) {
    // A league on read-only media opens: the second load (the first settles new files) may not
    // write a file, not even with the same bytes.
    pelvane::test::TempFolder folder;
    pelvane::test::FixtureOptions options;
    options.playedGames = 2;
    options.playoffLeague = 1;
    pelvane::test::WriteFixtureLeague(folder.path(), 4, 8, options);
    core::League league;
    core::LoadLeague(league, folder.path(), pelvane::test::FixtureEraTable());
    const auto before = snapshot(folder.path());
    core::LoadLeague(league, folder.path(), pelvane::test::FixtureEraTable());
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ(league.ActiveTeamCount(), 4);
}

TEST(LeagueSafety, AFileOverItsLimitIsRefusedByNameBeforeItIsRead) {
    // Sparse files: gigabytes long, no disk space and, if the limit holds, no memory either.
    const struct {
        const char* name;
        std::uintmax_t length;
        const char* says;
    } cases[] = {
        {"SCORES", std::uintmax_t{2} << 30, "10737418 games"},
        {"SCORES", 10001 * 200 - 100, "10001 games"},
        {"Sked.skd", std::uintmax_t{2} << 30, "games"},
        {"HKTEAMS", std::uintmax_t{2} << 30, "bytes long"},
        {"HKTEAMS", 288 * 1500 + 1, "bytes long"},
        {"HKgameplan", std::uintmax_t{2} << 30, "bytes long"},
    };
    for (const auto& c : cases) {
        pelvane::test::TempFolder folder;
        pelvane::test::WriteFixtureLeague(folder.path(), 2, 6);
        { std::ofstream(folder.path() / c.name, std::ios::app); }
        fs::resize_file(folder.path() / c.name, c.length);
        const std::string error = loadError(folder.path());
        EXPECT_NE(error.find("\"" + (folder.path() / c.name).string() + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    // At the limit the games load.
    pelvane::test::TempFolder folder;
    pelvane::test::WriteFixtureLeague(folder.path(), 2, 6);
    { std::ofstream(folder.path() / "SCORES", std::ios::app); }
    fs::resize_file(folder.path() / "SCORES", 10000 * 200);
    EXPECT_EQ(core::LoadScores(folder.path()).size(), 10000u);
}

TEST(LeagueSafety, NoMoreGamesAreSavedThanALoadTakes) {
    pelvane::test::TempFolder folder;
    const std::vector<core::GameRecord> games(10001, platform::unpackRecord<core::GameRecord>({}));
    EXPECT_THROW(core::SaveScores(folder.path(), games), platform::FileError);
    EXPECT_FALSE(fs::exists(folder.path() / "SCORES"));
}
