/*
 * Checks the team sounds record twice over: as bytes in memory, and as one team's slot in a file
 * shared by all teams. A record is one mark byte followed by a table of fixed-width file names,
 * and packing yields only the used front part of a slot. The file tests go through readTeamSounds,
 * change the record and hand it to writeTeamSounds, then compare the whole file. Team numbers
 * count from 1, so a team's slot starts at (team - 1) * kSlot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/records/PlayerFile.h"
#include "core/records/TeamSoundsRecord.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::TeamSoundsRecord;
using platform::Bytes;

namespace {

// kSlot is the distance from one team to the next in the file; kUsed is the shorter part that is
// packed and written.
constexpr std::size_t kSlot = TeamSoundsRecord::kLength;
constexpr std::size_t kUsed = TeamSoundsRecord::kWritten;

Bytes soundsRandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(gen() & 0xff);
    return b;
}

void putSoundsFile(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::string textAt(const Bytes& b, std::size_t off, std::size_t n) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(off),
                       b.begin() + static_cast<std::ptrdiff_t>(off + n));
}

// `s` must not be longer than kNameWidth: the subtraction is unsigned and would wrap round to a
// huge count.
std::string padded(const std::string& s) {
    return s + std::string(TeamSoundsRecord::kNameWidth - s.size(), ' ');
}

}  // namespace

TEST(TeamSoundsRecord, UsedBytesSurviveReadAndWriteBack) {
    for (unsigned seed : {1u, 2u}) {
        Bytes image = soundsRandomBytes(kSlot, seed);
        TeamSoundsRecord r = platform::unpackRecord<TeamSoundsRecord>(image);
        Bytes out = platform::packRecord(r);
        // The size is settled first, because std::equal walks `image` for as many bytes as `out`
        // has.
        ASSERT_EQ(out.size(), kUsed);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), image.begin()));
    }
}

TEST(TeamSoundsRecord, EntriesLandAtTheirOffsets) {
    // No bytes at all unpack as a record of zeros, the same as a slot past the end of the file.
    TeamSoundsRecord r = platform::unpackRecord<TeamSoundsRecord>({});
    r.SoundsMark = TeamSoundsRecord::kSetUpMark;
    // The first index runs fastest, 31 entries to each step of the second, and the table starts
    // after the mark byte.
    r.sound(6, 9) = "Arena/ohh.wav";
    r.sound(0, 1) = "horn.mp3";
    r.sound(30, 0) = "x";
    Bytes out = platform::packRecord(r);
    EXPECT_EQ(out[0], 155);
    EXPECT_EQ(textAt(out, 14251, 50), padded("Arena/ohh.wav"));  // 1 + (9 * 31 + 6) * 50
    EXPECT_EQ(textAt(out, 1551, 50), padded("horn.mp3"));        // 1 + (1 * 31 + 0) * 50
    EXPECT_EQ(textAt(out, 1501, 50), padded("x"));               // 1 + (0 * 31 + 30) * 50
    EXPECT_EQ(out[1], 0);                                        // entry (0, 0) never written

    r.sound(30, 9) = std::string(60, 'n');  // cut to the width; the last entry ends the record
    out = platform::packRecord(r);
    EXPECT_EQ(textAt(out, kUsed - 50, 50), std::string(50, 'n'));

    // The first index runs from 0 to 30 and the second from 0 to 9. An index too high must throw,
    // since it would otherwise land on another entry.
    EXPECT_THROW(r.sound(31, 0), std::out_of_range);
    EXPECT_THROW(r.sound(0, 10), std::out_of_range);
    EXPECT_THROW(r.sound(-1, 0), std::out_of_range);
    EXPECT_TRUE(r.isSetUp());
    EXPECT_FALSE(TeamSoundsRecord{}.isSetUp());
}

TEST(TeamSoundsRecord, OnlyMp3AndWavNamesAreSounds) {
    // Case and surrounding spaces do not matter, but the name has to end in the dot and the
    // extension: "mp3" alone and "song.mp3x" both fail.
    const std::pair<const char*, bool> cases[] = {
        {"goal.mp3", true},
        {"Crowd/Boo.WAV   ", true},
        {"  cheer.Wav", true},
        {"", false},
        {"--------------------------------------------------", false},
        {"song.mp3x", false},
        {"mp3", false},
        {"track.ogg", false}};
    for (auto [name, sounds] : cases) EXPECT_EQ(TeamSoundsRecord::namesSoundFile(name), sounds) << name;
}

TEST(TeamSoundsFile, WritesTheUsedPartOfTheTeamsSlotOnly) {
    pelvane::test::TempFolder tmp;
    // The set-up routines spell the file "HkTeamSounds": it is found and kept.
    fs::path file = tmp.path() / "HkTeamSounds";
    // Two slots of random bytes, so that a write reaching into the tail of slot 1 or into team 2
    // changes something visible.
    Bytes image = soundsRandomBytes(2 * kSlot, 3);
    putSoundsFile(file, image);

    TeamSoundsRecord r = core::readTeamSounds(tmp.path(), 1);
    EXPECT_EQ(r.SoundsMark, image[0]);
    r.SoundsMark = TeamSoundsRecord::kSetUpMark;
    r.sound(5, 0) = "cheer.wav";
    core::writeTeamSounds(tmp.path(), 1, r);

    Bytes after = platform::readWholeFile(file);
    ASSERT_EQ(after.size(), image.size());
    // The expected file is the old one with two edits: the mark, and entry (5, 0) at 1 + 5 * 50 =
    // 251, padded to its full width.
    Bytes expected = image;
    expected[0] = 155;
    std::string entry = padded("cheer.wav");
    std::copy(entry.begin(), entry.end(), expected.begin() + 1 + 5 * 50);
    EXPECT_EQ(after, expected);  // the slot's unused tail and team 2 untouched
    EXPECT_FALSE(fs::exists(tmp.path() / "HKTeamSounds"));
}

TEST(TeamSoundsFile, Team288OfAMissingFileStartsAt287Slots) {
    pelvane::test::TempFolder tmp;
    TeamSoundsRecord r = core::readTeamSounds(tmp.path(), 288);
    EXPECT_FALSE(r.isSetUp());  // past the end: never set up
    // Reading must not create the file.
    EXPECT_TRUE(fs::is_empty(tmp.path()));

    r.SoundsMark = TeamSoundsRecord::kSetUpMark;
    r.sound(7, 9) = "fight.mp3";
    core::writeTeamSounds(tmp.path(), 288, r);
    fs::path file = tmp.path() / "HKTeamSounds";
    Bytes after = platform::readWholeFile(file);
    // The file grows to 287 whole slots plus the used part of the last one; the unused tail of
    // slot 288 is not added.
    ASSERT_EQ(after.size(), 287 * kSlot + kUsed);
    EXPECT_EQ(after[287 * kSlot], 155);
    // The slots skipped over are filled with zeros, so teams 1 to 287 still read as not set up.
    EXPECT_TRUE(
        std::all_of(after.begin(), after.begin() + 287 * kSlot, [](std::uint8_t b) { return b == 0; }));

    TeamSoundsRecord back = core::readTeamSounds(tmp.path(), 288);
    EXPECT_TRUE(back.isSetUp());
    EXPECT_EQ(back.sound(7, 9), "fight.mp3");
    // Comparing packed bytes covers the mark and every name at once.
    EXPECT_EQ(platform::packRecord(back), platform::packRecord(r));
}

TEST(TeamSoundsFile, TeamNumbersOutside1To288AreRefused) {
    pelvane::test::TempFolder tmp;
    TeamSoundsRecord r;
    EXPECT_THROW(core::readTeamSounds(tmp.path(), 0), platform::FileError);
    EXPECT_THROW(core::readTeamSounds(tmp.path(), 289), platform::FileError);
    EXPECT_THROW(core::writeTeamSounds(tmp.path(), 289, r), platform::FileError);
    // The refused write must fail before it creates anything in the folder.
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}
