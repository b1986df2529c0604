// League files longer than their records allow are refused by name before they are read, and a
// highlights line that cannot be added says what the system said.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/league/League.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/records/TeamFiles.h"
#include "core/settings/ArenaSounds.h"
#include "season/BoxScoreFile.h"
#include "season/GameHighlights.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A file of `length` bytes that takes no room (a sparse file).
void sparseFile(const fs::path& file, std::uintmax_t length) {
    { std::ofstream(file, std::ios::binary).put('x'); }
    // resize_file works only on a file that exists, so one byte is written first, and the inner
    // block closes the stream before the length changes. The added length reads back as zeros.
    fs::resize_file(file, length);
}

// Turns a throw into text the checks can search. An action that succeeds gives "(no error)", which
// holds no file name and no length, so a missing refusal fails the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(DamagedFiles, AFileLongerThanItsRecordsIsRefusedByNameAndLength) {
    struct Case {
        const char* file;
        std::uintmax_t limit;
        std::function<std::string(const fs::path& folder)> read;
    };
    const Case cases[] = {
        {"BOX7.BOX", season::kBoxFileMaxBytes,
         [](const fs::path& folder) {
             // This reader reports through its message argument, while the other two throw and go
             // through errorOf. All three end as a string, so one loop can check them.
             std::string message;
             if (season::LoadBoxScoreFile(folder, "BOX7.BOX", &message)) return std::string("(read)");
             return message;
         }},
        {core::kTeamSoundsFileName, core::kTeamSoundsFileMaxBytes,
         [](const fs::path& folder) {
             core::League league;
             league.LeagueFolder = folder;
             return errorOf([&] { core::SetAllTeamsToArenaSounds(league, {}); });
         }},
        {core::kSeasonEraFileName,
         std::uintmax_t{core::EraTable::kLastFileYear - core::EraTable::kFirstYear + 1} *
             core::EraRecord::kLength,
         [](const fs::path& folder) {
             core::EraTable era;
             return errorOf([&] { core::TakeSeasonEraRows(folder, era); });
         }},
    };
    for (const Case& c : cases) {
        pelvane::test::TempFolder tmp;
        // One byte over the limit is the shortest length that must be refused.
        sparseFile(tmp.path() / c.file, c.limit + 1);
        const std::string error = c.read(tmp.path());
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(std::to_string(c.limit + 1) + " bytes long"), std::string::npos) << error;
        // At its limit the file is read.
        fs::resize_file(tmp.path() / c.file, c.limit);
        // The content is still one 'x' and zeros, so another complaint is allowed here. Only the
        // refusal for length must be gone.
        EXPECT_EQ(c.read(tmp.path()).find("bytes long"), std::string::npos) << c.file;
    }
}

TEST(DamagedFiles, AHighlightsLineThatCannotBeAddedSaysWhy) {
    pelvane::test::TempFolder tmp;
    // A folder under that name stops the file from being opened for writing whatever rights the
    // test runs with, which permission bits would not do for root.
    fs::create_directory(tmp.path() / season::kHighlightsFileName);  // a folder in its place
    const std::string error = errorOf([&] { season::AddGameHighlight(tmp.path(), "A hat trick"); });
    EXPECT_NE(error.find(season::kHighlightsFileName), std::string::npos) << error;
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}
