#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using platform::Bytes;
using platform::RecordFile;

namespace {

struct SampleRecord {
    static constexpr std::size_t kLength = 32;
    static constexpr std::size_t kWritten = 30;
    Bytes raw;
    std::int16_t Number = 0;
    std::int32_t Count = 0;
    std::string Name;
    std::array<std::uint8_t, 3> Flags{};
    float Rate = 0;
    double Share = 0;

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.Number);
        io.field(2, r.Count);
        io.text(6, 8, r.Name);
        io.array(14, r.Flags);
        io.field(17, r.Rate);
        io.field(21, r.Share);
    }
};

// Arrays of every stored width at odd offsets.
struct Arrays {
    static constexpr std::size_t kLength = 41;
    static constexpr std::size_t kWritten = 41;
    Bytes raw;
    std::array<std::uint8_t, 2> Bytes2{};
    std::array<std::int16_t, 3> Shorts{};
    std::array<std::int32_t, 2> Longs{};
    std::array<float, 2> Singles{};
    std::array<double, 2> Doubles{};
    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(1, r.Bytes2);
        io.array(3, r.Shorts);
        io.array(9, r.Longs);
        io.array(17, r.Singles);
        io.array(25, r.Doubles);
    }
};

Bytes pattern(std::size_t n, int seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 37 + seed) & 0xff);
    return b;
}

}  // namespace

TEST(RecordCodec, FieldsLandAtTheirOffsetsLittleEndian) {
    SampleRecord r = platform::unpackRecord<SampleRecord>({});
    r.Number = -2;
    r.Count = 0x01020304;
    r.Name = "Kestrel";
    r.Flags = {7, 8, 9};
    r.Share = 1.0;
    Bytes out = platform::packRecord(r);
    ASSERT_EQ(out.size(), SampleRecord::kWritten);
    EXPECT_EQ(out[0], 0xFE);
    EXPECT_EQ(out[1], 0xFF);
    EXPECT_EQ((Bytes{out.begin() + 2, out.begin() + 6}), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(std::string(out.begin() + 6, out.begin() + 14), "Kestrel ");
    EXPECT_EQ(out[16], 9);
    EXPECT_EQ(out[27], 0xF0);  // 1.0 as a double: 00 .. 00 F0 3F
    EXPECT_EQ(out[28], 0x3F);
}

// Arrays of every stored width at odd offsets: each element from its own little-endian bytes,
// and back to the same bytes.
TEST(RecordCodec, ArraysOfEveryWidthReadAndWriteLittleEndian) {
    const Bytes image = {0xAA, 0x05, 0xF0, 0x34, 0x12, 0xFE, 0xFF, 0x00, 0x80, 0x04, 0x03, 0x02, 0x01, 0xFF,
                         0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x20, 0xC1, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0};
    const Arrays r = platform::unpackRecord<Arrays>(image);
    EXPECT_EQ(r.Bytes2, (std::array<std::uint8_t, 2>{0x05, 0xF0}));
    EXPECT_EQ(r.Shorts, (std::array<std::int16_t, 3>{0x1234, -2, -32768}));
    EXPECT_EQ(r.Longs, (std::array<std::int32_t, 2>{0x01020304, 0x7FFFFFFF}));
    EXPECT_EQ(r.Singles, (std::array<float, 2>{1.5f, -10.0f}));
    EXPECT_EQ(r.Doubles, (std::array<double, 2>{1.0, -2.5}));
    EXPECT_EQ(platform::packRecord(r), image);
    Arrays changed = r;
    changed.Shorts[2] = 0x0102;
    changed.Doubles[0] = -2.5;
    Bytes expected = image;
    expected[7] = 0x02, expected[8] = 0x01;
    std::copy(image.begin() + 33, image.end(), expected.begin() + 25);
    EXPECT_EQ(platform::packRecord(changed), expected);
}

TEST(RecordCodec, UnchangedRecordPacksByteIdentical) {
    for (int seed : {0, 1, 99}) {
        Bytes image = pattern(SampleRecord::kLength, seed);
        // A text field never written holds zeros and must stay zeros.
        std::fill(image.begin() + 6, image.begin() + 14, 0);
        SampleRecord r = platform::unpackRecord<SampleRecord>(image);
        EXPECT_EQ(r.Name, "");
        Bytes out = platform::packRecord(r);
        EXPECT_EQ(out, Bytes(image.begin(), image.begin() + SampleRecord::kWritten)) << "seed " << seed;
    }
}

TEST(RecordCodec, TextIsTrimmedAndCutToWidth) {
    SampleRecord r = platform::unpackRecord<SampleRecord>({});
    r.Name = "Ridgemoor Falcons";
    SampleRecord back = platform::unpackRecord<SampleRecord>(platform::packRecord(r));
    EXPECT_EQ(back.Name, "Ridgemoo");
    Bytes padded(SampleRecord::kLength, 0);
    std::string stored = "  Ace   ";
    std::copy(stored.begin(), stored.end(), padded.begin() + 6);
    EXPECT_EQ(platform::unpackRecord<SampleRecord>(padded).Name, "Ace");
}

// Fields of many widths, so that the padding runs both shorter and longer than a machine word
// and the last character falls on either side of a word's edge; '0' in a stored text is a zero
// byte.
TEST(RecordCodec, TextFieldsDropPaddingOfSpacesAndZerosAtAnyWidth) {
    struct Case {
        std::string stored;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"        ", ""},
        {"00000000000000000", ""},
        {" 0 0 0 0 0 0 0 0 0 0", ""},
        {"A", "A"},
        {"       A", "A"},
        {"A       ", "A"},
        {"ABCDEFGH        00000000", "ABCDEFGH"},
        {"ABCDEFG!                ", "ABCDEFG!"},
        {"  Ace of    the  Ice    0000   ", "Ace of    the  Ice"},
        {"Centre!0        ", "Centre!"},
        {"Wing0 0@        ", "Wing0 0@"},
        {"ABCDEFGH!       ", "ABCDEFGH!"},
        {"ABCDEFGH@0000000", "ABCDEFGH@"},
        {"ABCDEFGH      0a00000000", "ABCDEFGH      0a"},
        {"Zed 00 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "Zed"},
    };
    for (const Case& c : cases) {
        Bytes bytes(c.stored.size() + 6, 'x');  // a field between other bytes
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            bytes[3 + i] = c.stored[i] == '0' ? std::uint8_t{0} : static_cast<std::uint8_t>(c.stored[i]);
        std::string expected = c.text;
        std::replace(expected.begin(), expected.end(), '0', '\0');
        EXPECT_EQ(platform::getText(bytes.data(), 3, c.stored.size()), expected) << '"' << c.stored << '"';
    }
}

TEST(RecordFile, CountsReadsAndWritesFollowTheSlotRules) {
    pelvane::test::TempFolder tmp;
    fs::path p = tmp.path() / "DATA";
    RecordFile f = RecordFile::open(p, 10);
    EXPECT_TRUE(fs::exists(p)) << "opening a missing record file creates it empty";
    EXPECT_EQ(f.byteLength(), 0u);
    EXPECT_EQ(f.read(3), Bytes(10, 0));

    f.write(3, Bytes(7, 0xAA));  // gap before it is zero-filled; file ends after the last byte
    EXPECT_EQ(f.byteLength(), 27u);
    EXPECT_EQ(f.recordCount(), 2u);
    EXPECT_EQ(f.recordCount(9), 3u);
    Bytes r3 = f.read(3);
    EXPECT_EQ(r3[6], 0xAA);
    EXPECT_EQ(r3[7], 0);  // past the end reads zero

    f.write(1, Bytes(10, 0x11));
    f.write(1, Bytes(4, 0x22));  // a short write keeps the rest of the slot
    EXPECT_EQ(f.read(1)[3], 0x22);
    EXPECT_EQ(f.read(1)[4], 0x11);
    f.save();

    RecordFile again = RecordFile::open(p, 10);
    EXPECT_EQ(again.image(), f.image());
}

TEST(RecordFile, SaveReplacesAtomicallyAndLeavesNoTemporaryFiles) {
    pelvane::test::TempFolder tmp;
    fs::path p = tmp.path() / "HKTEAMS";
    platform::writeFileAtomic(p, std::string("old contents"));
    RecordFile f = RecordFile::open(p, 4);
    f.write(1, Bytes{'n', 'e', 'w', '!'});
    f.save();
    EXPECT_EQ(platform::readWholeFile(p),
              (Bytes{'n', 'e', 'w', '!', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'}));
    int entries = 0;
    for (auto& e : fs::directory_iterator(tmp.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(RecordFile, UnreadableOrUnwritableFilesNameTheFile) {
    pelvane::test::TempFolder tmp;
    fs::create_directory(tmp.path() / "HKRULES");  // a folder where a file should be
    try {
        RecordFile::open(tmp.path() / "HKRULES", 2000);
        FAIL() << "expected an error";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("HKRULES"), std::string::npos);
    }
    EXPECT_THROW(platform::writeFileAtomic(tmp.path() / "no-such-folder" / "X", std::string("x")),
                 platform::FileError);
}

namespace {

ino_t inodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// A save replaces the file through a new one renamed over it (a new inode), so the inode tells
// whether a save wrote: an image that no write changed must leave the file alone.
TEST(RecordFile, SaveWritesOnlyAChangedImage) {
    struct Case {
        const char* name;
        void (*edit)(RecordFile&);
        bool rewritten;
        Bytes after;
    };
    const Bytes start{1, 2, 3, 4, 5, 6};
    const Case cases[] = {
        {"no write", [](RecordFile&) {}, false, start},
        {"the same bytes",
         [](RecordFile& f) {
             f.write(2, Bytes{4, 5, 6});
         },
         false, start},
        {"a changed byte",
         [](RecordFile& f) {
             f.write(1, Bytes{1, 9});
         },
         true, Bytes{1, 9, 3, 4, 5, 6}},
        {"zeros past the end", [](RecordFile& f) { f.write(3, Bytes{0}); }, true, Bytes{1, 2, 3, 4, 5, 6, 0}},
        {"cleared", [](RecordFile& f) { f.clear(); }, true, Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::TempFolder tmp;
        const fs::path p = tmp.path() / "HKTEAMS";
        platform::writeFileAtomic(p, start);
        const ino_t before = inodeOf(p);
        RecordFile f = RecordFile::open(p, 3);
        c.edit(f);
        EXPECT_EQ(f.changed(), c.rewritten);
        f.save();
        EXPECT_EQ(inodeOf(p) != before, c.rewritten);
        EXPECT_EQ(platform::readWholeFile(p), c.after);
    }
    // An image that was never read from disk, or a file that was missing, is always written.
    pelvane::test::TempFolder tmp;
    const fs::path p = tmp.path() / "HKgameplan";
    RecordFile(p, 3, Bytes{7, 7}).save();
    EXPECT_EQ(platform::readWholeFile(p), (Bytes{7, 7}));
    const fs::path missing = tmp.path() / "HKTeamSounds";
    RecordFile::open(missing, 3, false).save();
    EXPECT_TRUE(fs::exists(missing));
}

// Saves inside a deferred-sync scope are whole files on disk at once (only their flush waits),
// nested scopes hand theirs to the outer one, and no temporary file is left behind.
TEST(DeferredSync, SavesAreWholeAtOnceAndScopesNest) {
    pelvane::test::TempFolder tmp;
    EXPECT_FALSE(platform::DeferredSync::active());
    {
        platform::DeferredSync outer;
        platform::writeFileAtomic(tmp.path() / "A", std::string("first"));
        {
            platform::DeferredSync inner;
            platform::writeFileAtomic(tmp.path() / "B", std::string("second"));
            EXPECT_EQ(platform::readWholeFile(tmp.path() / "B"), (Bytes{'s', 'e', 'c', 'o', 'n', 'd'}));
        }
        EXPECT_TRUE(platform::DeferredSync::active());
        platform::DeferredSync::noteWritten(tmp.path() / "gone");  // removed before the flush
        EXPECT_NO_THROW(outer.flush());
    }
    EXPECT_FALSE(platform::DeferredSync::active());
    EXPECT_NO_THROW(platform::DeferredSync::flushPending());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

// Ranges of one file read together give what readFileAt gives for each: all of a range inside,
// the part before the end of one that runs past it, nothing past the end or of a missing file.
// A store's view is read the same way, its changes not yet committed included.
TEST(RecordFile, SlicesReadTogetherGiveWhatEachReadAloneGives) {
    pelvane::test::TempFolder tmp;
    const fs::path file = tmp.path() / "Zoë O'Brien, \"Jr\".dat";
    Bytes bytes(40);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    platform::writeFileAtomic(file, bytes);

    struct Case {
        std::uintmax_t offset;
        std::size_t size;
    };
    const Case cases[] = {{0, 8}, {36, 8}, {12, 4}, {40, 4}, {90, 3}, {39, 1}};
    const auto readTogether = [&](const fs::path& path) {
        std::vector<Bytes> outs(std::size(cases), Bytes(8, 0xEE));
        std::vector<platform::FileSlice> slices;
        for (std::size_t i = 0; i < std::size(cases); ++i)
            slices.push_back({cases[i].offset, outs[i].data(), cases[i].size});
        platform::readFileSlices(path, slices);
        std::vector<std::pair<std::size_t, Bytes>> got;
        for (std::size_t i = 0; i < slices.size(); ++i) got.emplace_back(slices[i].got, outs[i]);
        return got;
    };
    const auto readAlone = [&](const fs::path& path) {
        std::vector<std::pair<std::size_t, Bytes>> got;
        for (const Case& c : cases) {
            Bytes out(8, 0xEE);
            const std::size_t n = platform::readFileAt(path, c.offset, out.data(), c.size);
            got.emplace_back(n, out);
        }
        return got;
    };

    const auto onDisk = readTogether(file);
    ASSERT_EQ(onDisk.size(), std::size(cases));
    const std::size_t expectedCounts[] = {8, 4, 4, 0, 0, 1};
    for (std::size_t i = 0; i < onDisk.size(); ++i) {
        SCOPED_TRACE("slice " + std::to_string(i));
        EXPECT_EQ(onDisk[i].first, expectedCounts[i]);
        for (std::size_t k = 0; k < 8; ++k) {
            const bool read = k < expectedCounts[i];
            EXPECT_EQ(onDisk[i].second[k], read ? bytes[cases[i].offset + k] : 0xEE) << "byte " << k;
        }
    }
    EXPECT_EQ(onDisk, readAlone(file));
    for (const auto& [count, out] : readTogether(tmp.path() / "missing.dat")) EXPECT_EQ(count, 0u);

    platform::FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    platform::writeFileAt(file, 38, Bytes{0xA1, 0xA2, 0xA3, 0xA4});
    const auto served = readTogether(file);
    EXPECT_EQ(served, readAlone(file));
    EXPECT_EQ(served[1].first, 6u);  // the file grew to 42 bytes in the store's view
    EXPECT_EQ(served[1].second, (Bytes{37, 38, 0xA1, 0xA2, 0xA3, 0xA4, 0xEE, 0xEE}));
    EXPECT_EQ(served[3].first, 2u);
    EXPECT_EQ(served[5].second[0], 0xA2);
    store.commit();
}
