// A program file gigabytes long (damaged, or another file in its place) never ends the start: the
// start sets it aside under a name saying so, names it to the user and goes on with a new one made
// as the program ships it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Setup.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// One start and orderly close of the program on a home folder; what it told the user.
std::vector<std::string> startOnce(const fs::path& home, core::Session& session) {
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    core::CloseSession(session);
    return messages;
}

}  // namespace

TEST(ProgramFiles, AProgramFileGigabytesLongIsSetAsideAndTheStartGoesOn) {
    const struct {
        const char* what;
        bool inSounds;  // in the sounds folder, else the program folder
        std::string name;
    } cases[] = {
        {"the era table", false, core::kEraFileName},
        {"the setup record", false, core::SetupFileName(core::EditionYear)},
        {"the phrase file", false, core::kDefaultPbpPhraseFile},  // as the new setup names it
        {"the default phrase file", false, core::kDefaultPhraseFileName},
        {"the display templates", false, core::kDisplayTemplatesFileName},
        {"the sounds record", true, core::kSoundsFileName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pelvane::test::TempFolder home;
        core::Session first;
        startOnce(home.path(), first);
        const fs::path folder =
            c.inSounds ? first.program.Folders.SoundsFolder : first.program.Paths.ProgramFolder;
        const fs::path file = folder / c.name;
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::uintmax_t shipped = fs::file_size(file);
        fs::resize_file(file, std::uintmax_t{2} << 30);  // sparse: no disk taken

        core::Session again;
        std::vector<std::string> messages;
        ASSERT_NO_THROW(messages = startOnce(home.path(), again));
        const fs::path aside = folder / (c.name + " (too long, set aside)");
        EXPECT_EQ(fs::file_size(aside), std::uintmax_t{2} << 30);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_LE(fs::file_size(file), std::max<std::uintmax_t>(shipped, 300000)) << "made again";
        bool told = false;
        for (const std::string& m : messages)
            told = told || m.rfind("The program file \"" + file.string() +
                                       "\" is 2147483648 bytes long, longer than "
                                       "such a file can be",
                                   0) == 0;
        EXPECT_TRUE(told) << (messages.empty() ? "" : messages[0]);
        EXPECT_GT(again.program.Era.forYear(2000).ProGames, 0);
    }
}

// The file stays within its length: nothing is set aside; one set aside before is never replaced.
TEST(ProgramFiles, OnlyAFileLongerThanItsLimitIsSetAsideAndNeverOverAnother) {
    pelvane::test::TempFolder tmp;
    const fs::path file = tmp.path() / "HkEra.dat";
    const auto sized = [&](std::uintmax_t length) {
        { std::ofstream made(file, std::ios::app); }
        fs::resize_file(file, length);
    };
    sized(100);
    std::vector<std::string> notes;
    EXPECT_FALSE(core::SetAsideOverlongProgramFile(file, 100, &notes));
    EXPECT_FALSE(core::SetAsideOverlongProgramFile(tmp.path() / "missing", 0, &notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(core::SetAsideOverlongProgramFile(file, 99, &notes));
    sized(200);
    EXPECT_TRUE(core::SetAsideOverlongProgramFile(file, 99, &notes));
    EXPECT_EQ(fs::file_size(tmp.path() / "HkEra.dat (too long, set aside)"), 100u);
    EXPECT_EQ(fs::file_size(tmp.path() / "HkEra.dat (too long, set aside) 2"), 200u);
    EXPECT_EQ(notes.size(), 2u);
}
