// How file failures reach the user: the limit of a file is checked before it is read, a failed
// save says what the system said, and a save killed part way leaves nothing that a later start
// cannot clear.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RecordFile.h"
#include "platform/TempFiles.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using platform::Bytes;

namespace {

std::string errorOf(const auto& action) {
    try {
        action();
    } catch (const platform::FileError& e) {
        return e.what();
    }
    return "(no error)";
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(FileFailures, ALongFileIsRefusedByNameBeforeItIsRead) {
    pelvane::test::TempFolder tmp;
    const fs::path big = tmp.path() / "SCORES";
    { std::ofstream(big).put('x'); }
    fs::resize_file(big, std::uintmax_t{2} << 30);  // sparse: 2 GB that take no disk space

    const std::string whole = errorOf([&] { platform::readWholeFile(big, nullptr, 1000); });
    EXPECT_TRUE(contains(whole, "\"" + big.string() + "\"")) << whole;
    EXPECT_TRUE(contains(whole, "2147483648 bytes")) << whole;
    // The general limit holds for readers that name none.
    EXPECT_TRUE(contains(errorOf([&] { platform::readWholeFile(big); }), "SCORES"));
    EXPECT_TRUE(contains(errorOf([&] { platform::RecordFile::open(big, 200, false, 4000); }), "SCORES"));

    // A file at its limit reads whole.
    const fs::path small = tmp.path() / "HKRULES";
    platform::writeFileAtomic(small, Bytes(1000, 7));
    EXPECT_EQ(platform::readWholeFile(small, nullptr, 1000).size(), 1000u);
    EXPECT_EQ(platform::RecordFile::open(small, 100, false, 1000).recordCount(), 10u);
}

TEST(FileFailures, AFailedSaveGivesTheSystemsReason) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "plain", std::string("x"));
    const struct {
        fs::path target;
        std::string reason;
    } cases[] = {
        {tmp.path() / "no-such-folder" / "HKTEAMS", "No such file or directory"},
        {tmp.path() / "plain" / "HKTEAMS", "Not a directory"},
        {tmp.path() / std::string(300, 'n'), "File name too long"},
    };
    for (const auto& c : cases) {
        const std::string error = errorOf([&] { platform::writeFileAtomic(c.target, std::string("data")); });
        EXPECT_TRUE(contains(error, c.target.filename().string())) << error;
        EXPECT_TRUE(contains(error, c.reason)) << error;
        EXPECT_FALSE(contains(error, "not writable")) << error;
    }
    // Creating a missing record file says why it failed, too.
    const std::string create =
        errorOf([&] { platform::RecordFile::open(tmp.path() / "no-such-folder" / "SCORES", 200, true); });
    EXPECT_TRUE(contains(create, "SCORES")) << create;
    EXPECT_TRUE(contains(create, "No such file or directory")) << create;
    // A failed replace leaves the old file as it was.
    fs::create_directory(tmp.path() / "HKPLAYER");
    EXPECT_TRUE(
        contains(errorOf([&] { platform::writeFileAtomic(tmp.path() / "HKPLAYER", std::string("x")); }),
                 "Is a directory"));
    EXPECT_EQ(platform::readWholeFile(tmp.path() / "plain"), Bytes{'x'});
}

TEST(FileFailures, OurTemporaryNamesAreKnownFromOthers) {
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {".HKTEAMS.tmp123456", true}, {".Sked.skd.tmp7", true}, {".HKTEAMS.tmp", false},
        {"HKTEAMS.tmp12", false},     {".tmp12", false},        {".HKTEAMS.tmp12x", false},
        {".HKTEAMS.tmpabc", false},   {"HKTEAMS", false},       {".hidden", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isTempFileName(c.name), c.ours) << c.name;
}

TEST(FileFailuresSweep, LeftOverTemporaryFilesGoOthersStay) {
    pelvane::test::TempFolder tmp;
    const fs::path& dir = tmp.path();
    platform::writeFileAtomic(dir / "HKTEAMS", std::string("teams"));
    platform::writeFileAtomic(dir / ".HKTEAMS.tmp123456", std::string("killed save"));
    platform::writeFileAtomic(dir / ".SCORES.tmp9", std::string("killed save"));
    platform::writeFileAtomic(dir / ".hidden", std::string("not ours"));
    fs::create_directory(dir / ".Folder.tmp12");
    fs::create_symlink(dir / "HKTEAMS", dir / ".Link.tmp34");
    // A save in progress holds its temporary file: the sweep leaves it.
    const platform::TempFile inProgress = platform::createTempFileFor(dir / "HKPLAYER");

    EXPECT_EQ(platform::RemoveStaleTempFiles(dir), 2u);
    EXPECT_FALSE(fs::exists(dir / ".HKTEAMS.tmp123456"));
    EXPECT_FALSE(fs::exists(dir / ".SCORES.tmp9"));
    EXPECT_TRUE(fs::exists(inProgress.path));
    EXPECT_TRUE(fs::exists(dir / ".hidden"));
    EXPECT_TRUE(fs::is_directory(dir / ".Folder.tmp12"));
    EXPECT_TRUE(fs::is_symlink(dir / ".Link.tmp34"));
    EXPECT_EQ(platform::readWholeFile(dir / "HKTEAMS").size(), 5u);

    // Once its writer is gone (killed), the next sweep takes it too.
    ::close(inProgress.fd);
    EXPECT_EQ(platform::RemoveStaleTempFiles(dir), 1u);
    EXPECT_FALSE(fs::exists(inProgress.path));
    // A folder that is not there is no error.
    EXPECT_EQ(platform::RemoveStaleTempFiles(dir / "missing"), 0u);
}
