#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Text1252.h"
#include "platform/Zip.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace zip_archive_test {

namespace {

using pelvane::test::TempFolder;

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An archive whose entries carry exactly the stored names given, as archives made elsewhere may.
void makeArchive(const std::filesystem::path& archive,
                 const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries) {
        if (!name.empty() && name.back() == '/') {
            zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
        bytes.copy(copy, bytes.size());
        zip_source_t* s = zip_source_buffer(z, copy, bytes.size(), 1);
        // Names that are not UTF-8 are stored as raw bytes, as older versions wrote them.
        const zip_flags_t encoding = platform::isUtf8(name) ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_RAW;
        ASSERT_GE(zip_file_add(z, name.c_str(), s, encoding), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::vector<std::string> namesOf(const std::filesystem::path& archive) {
    std::vector<std::string> names;
    std::string error;
    EXPECT_TRUE(platform::ZipEntryNames(archive, names, error)) << error;
    return names;
}

TEST(ZipArchive, FilePatternsIgnoreCaseAndBackTrackOverStars) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"BOX12.BOX", "*.box", true},
        {"HKTEAMS", "hkteams", true},
        {"HKTEAMS", "HKTEAM", false},
        {"a.b.flm", "*.flm", true},
        {"game.flm.txt", "*.flm", false},
        {"BOX1.BOX", "BOX?.BOX", true},
        {"BOX12.BOX", "BOX?.BOX", false},
        {"Uni-Road-X.jpg", "*-*-*.jpg", true},
        {"", "*", true},
        {"x", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MatchesFilePattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(ZipArchive, AddingAppendsReplacesByBareNameAndFreshStartsOver) {
    TempFolder tmp;
    const auto archive = tmp.path() / "pack.zip";
    std::filesystem::create_directory(tmp.path() / "sub");
    writeFile(tmp.path() / "HKTEAMS", "teams");
    writeFile(tmp.path() / "sub" / "Schedule", "sked-1");
    std::string error;
    ASSERT_TRUE(platform::ZipAddFiles(archive, {tmp.path() / "HKTEAMS"}, true, error)) << error;
    ASSERT_TRUE(platform::ZipAddFiles(archive, {tmp.path() / "sub" / "Schedule"}, false, error));
    EXPECT_EQ(namesOf(archive), (std::vector<std::string>{"HKTEAMS", "Schedule"}));

    // A second file of the same bare name replaces the entry; the archive keeps one of it.
    writeFile(tmp.path() / "Schedule", "sked-2");
    ASSERT_TRUE(platform::ZipAddFiles(archive, {tmp.path() / "Schedule"}, false, error));
    EXPECT_EQ(namesOf(archive), (std::vector<std::string>{"HKTEAMS", "Schedule"}));
    const auto out = tmp.path() / "out";
    std::filesystem::create_directory(out);
    std::vector<std::string> written;
    ASSERT_TRUE(platform::UnzipFlattened(archive, out, "schedule", written, error)) << error;
    EXPECT_EQ(written, std::vector<std::string>{"Schedule"});
    EXPECT_EQ(fileText(out / "Schedule"), "sked-2");

    ASSERT_TRUE(platform::ZipAddFiles(archive, {tmp.path() / "Schedule"}, true, error));
    EXPECT_EQ(namesOf(archive), std::vector<std::string>{"Schedule"});

    // An empty fresh archive is a real archive that can be appended to.
    const auto empty = tmp.path() / "empty.zip";
    ASSERT_TRUE(platform::ZipAddFiles(empty, {}, true, error)) << error;
    EXPECT_TRUE(namesOf(empty).empty());
    ASSERT_TRUE(platform::ZipAddFiles(empty, {tmp.path() / "HKTEAMS"}, false, error)) << error;
    EXPECT_EQ(namesOf(empty), std::vector<std::string>{"HKTEAMS"});
}

TEST(ZipArchive, AMissingFileWritesNothingAndKeepsThePreviousArchive) {
    TempFolder tmp;
    const auto archive = tmp.path() / "pack.zip";
    writeFile(tmp.path() / "HKTEAMS", "teams");
    std::string error;
    ASSERT_TRUE(platform::ZipAddFiles(archive, {tmp.path() / "HKTEAMS"}, true, error));
    const std::string before = fileText(archive);
    for (bool fresh : {true, false}) {
        error.clear();
        EXPECT_FALSE(
            platform::ZipAddFiles(archive, {tmp.path() / "HKTEAMS", tmp.path() / "Gone"}, fresh, error));
        EXPECT_NE(error.find("Gone"), std::string::npos) << error;
        EXPECT_EQ(fileText(archive), before);
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "pack.zip.zip-part"));
}

TEST(ZipArchive, ExtractionIsFlatSelectiveAndReplacesFiles) {
    TempFolder tmp;
    const auto archive = tmp.path() / "season.zip";
    makeArchive(archive, {{"League/", ""},
                          {"League/HKTEAMS", "teams"},
                          {"League\\Sounds\\Horn.wav", "horn"},
                          {"BOX1.BOX", "box"}});
    const auto out = tmp.path() / "out";
    std::filesystem::create_directory(out);
    writeFile(out / "HKTEAMS", "old teams");
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(platform::UnzipFlattened(archive, out, "*.box", written, error)) << error;
    EXPECT_EQ(written, std::vector<std::string>{"BOX1.BOX"});
    EXPECT_EQ(fileText(out / "HKTEAMS"), "old teams");

    ASSERT_TRUE(platform::UnzipFlattened(archive, out, "*.*", written, error)) << error;
    EXPECT_EQ(written, (std::vector<std::string>{"HKTEAMS", "Horn.wav", "BOX1.BOX"}));
    EXPECT_EQ(fileText(out / "HKTEAMS"), "teams");
    EXPECT_EQ(fileText(out / "Horn.wav"), "horn");
    EXPECT_FALSE(std::filesystem::exists(out / "League"));

    // A pattern that matches nothing is no error.
    ASSERT_TRUE(platform::UnzipFlattened(archive, out, "*.flm", written, error));
    EXPECT_TRUE(written.empty());
}

TEST(ZipArchive, UnsafeEntriesRefuseTheWholeArchiveBeforeAnythingIsWritten) {
    const char* unsafe[] = {"../x", "League/../../x", "/etc/x", "C:\\x", "League/.."};
    for (const char* name : unsafe) {
        TempFolder tmp;
        const auto archive = tmp.path() / "bad.zip";
        makeArchive(archive, {{"HKTEAMS", "teams"}, {name, "evil"}});
        const auto out = tmp.path() / "out";
        std::filesystem::create_directory(out);
        std::vector<std::string> written;
        std::string error;
        EXPECT_FALSE(platform::UnzipFlattened(archive, out, "", written, error)) << name;
        EXPECT_NE(error.find("was not unpacked"), std::string::npos) << error;
        EXPECT_TRUE(std::filesystem::is_empty(out)) << name;
    }
    // Two dots inside a name are only a name.
    TempFolder tmp;
    makeArchive(tmp.path() / "ok.zip", {{"a..b.txt", "fine"}});
    std::vector<std::string> written;
    std::string error;
    EXPECT_TRUE(platform::UnzipFlattened(tmp.path() / "ok.zip", tmp.path(), "", written, error));
    EXPECT_EQ(fileText(tmp.path() / "a..b.txt"), "fine");
    // A missing archive is an error, not an empty one.
    EXPECT_FALSE(platform::UnzipFlattened(tmp.path() / "none.zip", tmp.path(), "", written, error));
}

// Names with control characters, two entries for one file name (letter case ignored, folders
// flattened) and entries larger than their file kind holds refuse the archive before anything is
// written; a name that is merely not ASCII is a name.
TEST(ZipArchive, ControlCharactersDuplicatesAndOversizedEntriesRefuseTheArchive) {
    const auto limit = [](const std::string& name) -> std::uintmax_t {
        return name == "HKTEAMS" ? 100 : 1000;
    };
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* reason;
    } cases[] = {
        {"newline", {{"HKTEAMS", "t"}, {"HK\nPLAYER", "p"}}, "control character"},
        {"delete", {{"a\x7f.txt", "x"}}, "control character"},
        {"same name in other case", {{"HKTEAMS", "a"}, {"hkteams", "b"}}, "twice"},
        {"same name in a folder", {{"HKTEAMS", "a"}, {"League/HKTEAMS", "b"}}, "twice"},
        {"oversized for its kind", {{"HKPLAYER", "p"}, {"HKTEAMS", std::string(101, 'T')}}, "101 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const auto archive = tmp.path() / "bad.zip";
        makeArchive(archive, c.entries);
        const auto out = tmp.path() / "out";
        std::filesystem::create_directory(out);
        std::vector<std::string> written;
        std::string error;
        EXPECT_FALSE(platform::UnzipFlattened(archive, out, "", written, error, {.entryLimit = limit}));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find_first_of("\n\x1b\x7f"), std::string::npos) << "the message is one clean line";
        EXPECT_TRUE(std::filesystem::is_empty(out));
        EXPECT_TRUE(written.empty());
    }
    TempFolder tmp;
    makeArchive(tmp.path() / "ok.zip",
                {{"\xc3\x85ldervoss, N\xc3\xb8rd.txt", "fine"}, {"HKTEAMS", std::string(100, 'T')}});
    std::vector<std::string> written;
    std::string error;
    EXPECT_TRUE(platform::UnzipFlattened(tmp.path() / "ok.zip", tmp.path(), "", written, error,
                                         {.entryLimit = limit}))
        << error;
    EXPECT_EQ(written.size(), 2u);
}

// A failure part way through an archive leaves nothing of it: an entry name too long for the
// disk is refused before the first file is written, and an entry that cannot be written (here its
// temporary name is taken by a folder) takes the files unpacked before it away again, so a
// replaced file keeps its old bytes.
TEST(ZipArchive, AnArchiveIsUnpackedWholeOrNotAtAll) {
    const std::string longName = std::string(296, 'L') + ".BOX";
    {
        TempFolder tmp;
        makeArchive(tmp.path() / "long.zip",
                    {{"HKTEAMS", "t"}, {"HKPLAYER", "p"}, {"SCORES", "s"}, {longName, "box"}});
        const auto out = tmp.path() / "out";
        std::filesystem::create_directory(out);
        std::vector<std::string> written;
        std::string error;
        EXPECT_FALSE(platform::UnzipFlattened(tmp.path() / "long.zip", out, "", written, error));
        EXPECT_NE(error.find("longer than a file name"), std::string::npos) << error;
        EXPECT_TRUE(std::filesystem::is_empty(out));
        EXPECT_TRUE(written.empty());
    }
    TempFolder tmp;
    makeArchive(tmp.path() / "pack.zip", {{"HKTEAMS", "new teams"}, {"HKPLAYER", "p"}, {"SCORES", "s"}});
    const auto out = tmp.path() / "out";
    std::filesystem::create_directories(out / "SCORES.unzip-part");
    writeFile(out / "HKTEAMS", "old teams");
    std::vector<std::string> written;
    std::string error;
    EXPECT_FALSE(platform::UnzipFlattened(tmp.path() / "pack.zip", out, "", written, error));
    EXPECT_NE(error.find("SCORES"), std::string::npos) << error;
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(fileText(out / "HKTEAMS"), "old teams");
    EXPECT_FALSE(std::filesystem::exists(out / "HKPLAYER"));
    EXPECT_FALSE(std::filesystem::exists(out / "HKTEAMS.unzip-part"));
}

// An archive that states a smaller size than its entry unpacks to (both size fields rewritten
// after the archive was made) is stopped at the stated size, so the checks made on the stated
// sizes hold for what is written.
TEST(ZipArchive, AnEntryLargerThanItsArchiveSaysIsRefused) {
    TempFolder tmp;
    const auto archive = tmp.path() / "under.zip";
    makeArchive(archive, {{"HKTEAMS", std::string(100000, 'T')}});
    std::string bytes = fileText(archive);
    const auto putLong = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    ASSERT_EQ(bytes.compare(0, 4, "PK\x03\x04"), 0);
    putLong(22, 1000);  // the local header's uncompressed size
    const std::size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    putLong(central + 24, 1000);  // the central directory's
    writeFile(archive, bytes);
    const auto out = tmp.path() / "out";
    std::filesystem::create_directory(out);
    std::vector<std::string> written;
    std::string error;
    EXPECT_FALSE(platform::UnzipFlattened(archive, out, "", written, error));
    EXPECT_NE(error.find("more than the 1000 bytes it says it holds"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// The caller's rules: the files it does not take are left out and named (two of one name among
// them refuse nothing), the progress counts the files taken, and the files taken may not hold
// more together than the cap, judged before anything is written.
TEST(ZipArchive, TheCallersRulesChooseTheFilesCountThemAndCapTheirTotal) {
    TempFolder tmp;
    const auto archive = tmp.path() / "media.zip";
    makeArchive(archive, {{"a.jpg", std::string(10, 'a')},
                          {"notes.txt", "n"},
                          {"x/readme", "1"},
                          {"y/readme", "2"},
                          {"b.JPG", std::string(10, 'b')}});
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    platform::UnzipRules rules;
    rules.takes = [](const std::string& name) { return platform::MatchesFilePattern(name, "*.jpg"); };
    rules.progress = [&](std::size_t done, std::size_t total) { steps.emplace_back(done, total); };
    const struct {
        std::uintmax_t cap;
        bool unpacked;
    } caps[] = {{19, false}, {20, true}, {0, true}};
    for (const auto& c : caps) {
        SCOPED_TRACE(c.cap);
        const auto out = tmp.path() / ("out" + std::to_string(c.cap));
        std::filesystem::create_directory(out);
        steps.clear();
        rules.totalLimit = c.cap;
        std::vector<std::string> written, skipped;
        std::string error;
        EXPECT_EQ(platform::UnzipFlattened(archive, out, "", written, error, rules, &skipped), c.unpacked)
            << error;
        EXPECT_EQ(skipped, (std::vector<std::string>{"notes.txt", "readme", "readme"}));
        if (!c.unpacked) {
            EXPECT_NE(error.find("20 bytes together"), std::string::npos) << error;
            EXPECT_TRUE(std::filesystem::is_empty(out));
            EXPECT_TRUE(steps.empty());
            continue;
        }
        EXPECT_EQ(written, (std::vector<std::string>{"a.jpg", "b.JPG"}));
        EXPECT_EQ(fileText(out / "b.JPG"), std::string(10, 'b'));
        EXPECT_FALSE(std::filesystem::exists(out / "notes.txt"));
        EXPECT_FALSE(std::filesystem::exists(out / "readme"));
        EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {2, 2}}));
    }
}

// What `unzip -t` says of the archive, or empty when unzip is not installed.
std::string unzipTest(const std::filesystem::path& archive) {
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) return {};
    const std::string command = "unzip -t '" + archive.string() + "' 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        if (pclose(p) != 0) out += "\nunzip -t failed";
    }
    return out;
}

// Files named from record text are UTF-8 on disk and in the archive, and a file an older version
// named with raw Windows-1252 bytes goes in under the UTF-8 spelling of its name too: libzip
// refused such names ("Invalid argument") and the archive was never written.
TEST(ZipArchive, RecordTextNamesAreUtf8InTheArchiveFromEitherSpellingOnDisk) {
    using namespace pelvane::test::markup;
    TempFolder tmp;
    const std::string film = "3 1012 Oct12 " + kCity + "5 Ivrenport1.flm";
    const std::string mod = kCity + " \xC5LD 2000-2000 " + kLast2 + ".HKM";
    const auto filmPath = platform::joinRecordName(tmp.path(), film);
    ASSERT_TRUE(filmPath);
    writeFile(*filmPath, "film");
    writeFile(tmp.path() / mod, "older");  // raw bytes, as an older version named it
    const auto archive = tmp.path() / "League.zip";
    std::string error;
    ASSERT_TRUE(platform::ZipAddFiles(archive, {*filmPath, tmp.path() / mod}, true, error)) << error;

    const std::vector<std::string> expected = {platform::cp1252ToUtf8(film), platform::cp1252ToUtf8(mod)};
    EXPECT_EQ(filmPath->filename().string(), expected[0]);
    EXPECT_EQ(namesOf(archive), expected);
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    ASSERT_NE(z, nullptr);
    for (zip_uint64_t i = 0; i < 2; ++i)  // stored as UTF-8 and flagged so
        EXPECT_EQ(zip_get_name(z, i, ZIP_FL_ENC_STRICT), expected[i]);
    zip_discard(z);
    const std::string tested = unzipTest(archive);
    if (!tested.empty()) {
        EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;
        EXPECT_NE(tested.find(kCityUtf8), std::string::npos) << tested;
    }

    // One file alone, as the mailings zip it.
    ASSERT_TRUE(platform::ZipSingleFile(tmp.path() / "One.zip", tmp.path() / mod, error)) << error;
    EXPECT_EQ(namesOf(tmp.path() / "One.zip"), std::vector<std::string>{expected[1]});
}

// An archive of an older version holds Windows-1252 names unflagged: they are read as such (not
// as the old DOS character set) and unpacked under their UTF-8 spelling.
TEST(ZipArchive, OlderRawNamesReadAsWindows1252AndUnpackUnderUtf8Names) {
    using namespace pelvane::test::markup;
    TempFolder tmp;
    const auto archive = tmp.path() / "Old.zip";
    makeArchive(archive, {{kCity + "1.jpg", "logo"}, {"HKTEAMS", "teams"}});
    EXPECT_EQ(namesOf(archive), (std::vector<std::string>{kCityUtf8 + "1.jpg", "HKTEAMS"}));
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(platform::UnzipFlattened(archive, tmp.path(), "*.jpg", written, error)) << error;
    EXPECT_EQ(written, std::vector<std::string>{kCityUtf8 + "1.jpg"});
    EXPECT_EQ(fileText(tmp.path() / (kCityUtf8 + "1.jpg")), "logo");
    // The record text of the name on disk is the record's own text again.
    EXPECT_EQ(platform::recordTextOfFileName(written[0]), kCity + "1.jpg");
    EXPECT_EQ(platform::recordTextOfFileName(kCity + "1.jpg"), kCity + "1.jpg");
}

}  // namespace

}  // namespace zip_archive_test
