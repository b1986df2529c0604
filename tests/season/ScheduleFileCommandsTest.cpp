/*
 * Checks the schedule file commands against real files in a temporary folder, with different sizes
 * and fill letters showing which file ended up where. Rename and create give a result that tests
 * true on refusal and false on success, so EXPECT_FALSE marks the calls that work.
 */
#include <gtest/gtest.h>

#include "platform/RecordFile.h"
#include "season/ScheduleFileCommands.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ScheduleFiles, RenameIsOneStepAndRefusesExistingOrSameNames) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "Sked.skd", std::string(400, 'g'));
    platform::writeFileAtomic(tmp.path() / "Other.skd", std::string(200, 'o'));
    // A name differing only in letter case counts as the same name.
    EXPECT_TRUE(season::RenameScheduleFile(tmp.path(), "Sked.skd", "SKED.skd"));
    EXPECT_TRUE(season::RenameScheduleFile(tmp.path(), "Sked.skd", "Other.skd"));
    EXPECT_TRUE(season::RenameScheduleFile(tmp.path(), "Sked.skd", "../x.skd"));
    // The refused rename left the target's 200 bytes alone; an overwrite would show 400.
    EXPECT_EQ(fs::file_size(tmp.path() / "Other.skd"), 200u);
    // The typed text loses its outer blanks and gains the extension, giving Season2.skd.
    EXPECT_FALSE(
        season::RenameScheduleFile(tmp.path(), "Sked.skd", season::ScheduleNameFromText(" Season2 ")));
    EXPECT_FALSE(fs::exists(tmp.path() / "Sked.skd"));
    EXPECT_EQ(fs::file_size(tmp.path() / "Season2.skd"), 400u);
    EXPECT_EQ(season::ScheduleFileNames(tmp.path()), (std::vector<std::string>{"Other.skd", "Season2.skd"}));
}

TEST(ScheduleFiles, BlankEraseAndRulesName) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "SKED.SKD", std::string(400, 'g'));
    platform::writeFileAtomic(tmp.path() / "SKED", std::string(400, 'g'));
    EXPECT_TRUE(season::ScheduleFileHoldsGames(tmp.path(), "Sked.skd"));
    // One mixed-case name reaches both upper-case files, with and without extension; they are
    // emptied, not deleted.
    season::EraseScheduleFiles(tmp.path(), "Sked.skd");
    EXPECT_EQ(fs::file_size(tmp.path() / "SKED.SKD"), 0u);
    EXPECT_EQ(fs::file_size(tmp.path() / "SKED"), 0u);
    EXPECT_FALSE(season::ScheduleFileHoldsGames(tmp.path(), "Sked.skd"));
    EXPECT_FALSE(season::CreateBlankScheduleFile(tmp.path(), "New.skd"));
    EXPECT_TRUE(fs::exists(tmp.path() / "New.skd"));
    // 27 letters plus the extension make 31 characters, yet the result has 30.
    EXPECT_EQ(season::RulesScheduleName(std::string(27, 'a') + ".skd").size(), 30u);
}

}  // namespace
