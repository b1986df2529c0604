/*
 * Takes team media through the whole round: naming packages, choosing files by kind, zipping them,
 * listing the zips and installing them into a media tree. PackageLeague sets up two teams whose
 * records name files in five media folders, and each test packs from there into the folder out. A
 * kind is a number from 0 to 6 that decides the package name, the team fields read, the media
 * folder and the size limit. Creating goes by the team records, while installing knows only the
 * package name and its entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/records/TeamFiles.h"
#include "platform/Text1252.h"
#include "platform/Zip.h"
#include "tests/support/FileText.h"
#include "tests/support/MarkupNames.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/MediaPackages.h"

namespace {

// Creates missing parent folders and writes in binary, so the later comparisons are byte for byte.
void writeText(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Sorted, so the tests do not depend on the order in which files were packed. The check is an
// EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
std::vector<std::string> entries(const std::filesystem::path& archive) {
    std::vector<std::string> names;
    std::string error;
    EXPECT_TRUE(platform::ZipEntryNames(archive, names, error)) << error;
    std::sort(names.begin(), names.end());
    return names;
}

// What `unzip -t` says of the archive; empty when unzip is not installed.
std::string unzipTested(const std::filesystem::path& archive) {
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) return {};
    std::string out;
    // Error output is joined to the normal output, so a failing check prints all that unzip said.
    if (FILE* p = popen(("unzip -t '" + archive.string() + "' 2>&1").c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        // Marks a failing exit code in the text, which also keeps the result from being empty and
        // passing for "not installed".
        if (pclose(p) != 0) out += "\nunzip -t failed";
    }
    return out;
}

TEST(MediaPackageNames, CaptionsAndInstallStarts) {
    // Kind 4 has two captions: VictorySongs without a description and GoalSounds with one. An
    // empty description still counts as one, which is why "Hockey-Rinks-.zip" keeps its second
    // dash.
    EXPECT_EQ(tools::MediaPackageName(0, std::nullopt), "Hockey-Logos.zip");
    EXPECT_EQ(tools::MediaPackageName(4, std::nullopt), "Hockey-VictorySongs.zip");
    EXPECT_EQ(tools::MediaPackageName(0, " Blue "), "Hockey-Logos-Blue.zip");
    EXPECT_EQ(tools::MediaPackageName(4, "Blue"), "Hockey-GoalSounds-Blue.zip");
    EXPECT_EQ(tools::MediaPackageName(6, ""), "Hockey-Rinks-.zip");
    // The kind is read from the start of the name in any letter case, and both captions of kind 4
    // lead back to 4. "Hockey-Logo.zip" lacks the s and has no kind.
    const std::pair<std::string, std::optional<int>> starts[] = {
        {"hockey-rinks-old.zip", 6},       {"Rinks-Hockey.zip", std::nullopt},
        {"HOCKEY-VICTORYSONGS-x.zip", 4},  {"Hockey-GoalSounds-Blue.zip", 4},
        {"Hockey-TeamArenaSounds.zip", 5}, {"Hockey-PlayerPhotos.zip", 2},
        {"Hockey-CoachPhotos-a.zip", 3},   {"Hockey-Uniforms.zip", 1},
        {"Hockey-Logos.zip", 0},           {"Hockey-Logo.zip", std::nullopt}};
    for (const auto& [name, kind] : starts) EXPECT_EQ(tools::MediaPackageKindOf(name), kind) << name;
}

// Two teams of four players without free agents. Team 1 has a logo, a goal sound and one uniform,
// team 2 just a logo, so a package of sounds or uniforms for team 2 alone would be empty.
struct PackageLeague : ::testing::Test {
    pelvane::test::TeamToolLeague lg{2, 4, 0};
    tools::ModMediaFolders media;
    std::filesystem::path out;
    void SetUp() override {
        const auto root = lg.tmp.path() / "Media";
        // Filled by position, so the order must follow the members of ModMediaFolders.
        media = {root / "Logos", root / "Uniforms", root / "Photos", root / "Sounds", root / "Rinks"};
        for (const auto& p : {media.Logos, media.Uniforms, media.Photos, media.Sounds, media.Rinks})
            std::filesystem::create_directories(p);
        out = lg.tmp.path() / "Out";
        std::filesystem::create_directories(out);
        lg.team(1).LogoFile = "One.jpg";
        lg.team(2).LogoFile = "Two.jpg";
        // The record names the sound without an extension, while the file on disk and in the
        // package is Horn.wav.
        lg.team(1).GoalSoundFile = "Horn";
        lg.team(2).GoalSoundFile = "";
        lg.team(1).UniformFiles = {"Road1.jpg", ""};
        // Saved and loaded again so that the folder and the league in memory agree before a test
        // starts.
        lg.saveTeams();
        lg.reload();
        writeText(media.Logos / "One.jpg", "logo one picture");
        writeText(media.Logos / "Two.jpg", "logo two picture");
        writeText(media.Sounds / "Horn.wav", "horn sound bytes");
        writeText(media.Uniforms / "Road1.jpg", "road uniform");
    }
};

TEST_F(PackageLeague, DescribedPackagesAreMadeListedAndInstalled) {
    // Names and kinds are parallel lists: the name at each place belongs to the kind at the same
    // place. The order 0, 4, 1 is not sorted, so the test can see that Created keeps the order
    // asked for.
    const std::vector<int> kinds{0, 4, 1};
    std::vector<std::string> names;
    for (int k : kinds) names.push_back(tools::MediaPackageName(k, "Blue"));
    const auto made = tools::CreateMediaPackages(lg.target(), {1, 2}, names, kinds, out, media);
    EXPECT_EQ(made.Created, (std::vector<std::string>{"Hockey-Logos-Blue.zip", "Hockey-GoalSounds-Blue.zip",
                                                      "Hockey-Uniforms-Blue.zip"}));
    EXPECT_TRUE(made.Problems.empty());
    EXPECT_EQ(entries(out / "Hockey-Logos-Blue.zip"), (std::vector<std::string>{"One.jpg", "Two.jpg"}));
    EXPECT_EQ(entries(out / "Hockey-GoalSounds-Blue.zip"), std::vector<std::string>{"Horn.wav"});
    EXPECT_EQ(entries(out / "Hockey-Uniforms-Blue.zip"), std::vector<std::string>{"Road1.jpg"});
    // rfind from position 0 can match only at the very start, so the rest of the text is left
    // open.
    EXPECT_EQ(
        tools::MediaPackagesCreatedText(made, 2, out).rfind("Zip Files Created: 3\n\nTeams Included: 2", 0),
        0u);

    // The name holds the right words in the wrong order, which is enough to keep it off the list.
    writeText(out / "Rinks-Hockey.zip", "not listed");
    // The list is alphabetical, unlike Created above.
    EXPECT_EQ(tools::ListMediaPackages(out),
              (std::vector<std::string>{"Hockey-GoalSounds-Blue.zip", "Hockey-Logos-Blue.zip",
                                        "Hockey-Uniforms-Blue.zip"}));
    // Installed into another media tree: nothing to replace, so nothing is asked.
    const auto root2 = lg.tmp.path() / "Media2";
    // None of these folders exists yet, so the install has to create them.
    const tools::ModMediaFolders other{root2 / "Logos", root2 / "Uniforms", root2 / "Photos",
                                       root2 / "Sounds", root2 / "Rinks"};
    int asked = 0;
    const auto done =
        tools::InstallMediaPackages(out, {"Hockey-Logos-Blue.zip", "Hockey-GoalSounds-Blue.zip"}, other,
                                    [&](const std::string&, const std::vector<std::string>&) {
                                        ++asked;
                                        return true;
                                    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(done.Installed.size(), 2u);
    EXPECT_EQ(pelvane::test::fileText(other.Logos / "Two.jpg"), "logo two picture");
    EXPECT_EQ(pelvane::test::fileText(other.Sounds / "Horn.wav"), "horn sound bytes");
    EXPECT_EQ(tools::MediaPackagesInstalledText(done), "Zips Installed!");
}

// Each kind takes its own fields of the team in their order, from its own media folder; the team
// sounds run n = 1..300 as effect n div 10 and slot n mod 10.
TEST_F(PackageLeague, EachKindTakesItsOwnFieldsFromItsOwnFolder) {
    // The changes stay in memory and no such files are written, because MediaPackageFiles works
    // from the league it is given and does not look at the disk.
    core::League& league = lg.ctx->league;
    core::TeamRecord& t = league.Teams[1];
    t.LogoFile = "Logo.jpg";
    t.UniformFiles = {"Road.jpg", "Home.jpg"};
    // The blanks around the name must be gone in the result.
    t.CoachPhotoFile = " Coach.jpg ";
    t.GoalSoundFile = "Horn";
    t.HorizontalIceFile = "Flat.jpg";
    t.VerticalIceFile = "Up.jpg";
    core::TeamSoundsRecord& sounds = league.TeamSounds[1];
    // Cleared first, so that only the four sounds set below can turn up.
    sounds.Sounds.fill("");
    sounds.sound(0, 0) = "Never.wav";  // n = 0 is not among 1..300
    // Set before sound 12 on purpose: the result must follow n, so E1S2.wav comes out ahead of
    // E2S1.wav.
    sounds.sound(2, 1) = "E2S1.wav";   // n = 21
    sounds.sound(1, 2) = "E1S2.wav";   // n = 12
    sounds.sound(30, 0) = "Last.wav";  // n = 300
    const auto sides = std::make_unique<core::GameSides>();
    const struct {
        // Kinds 4 and 5 share the sound folder, so only the fields they read tell them apart.
        int kind;
        std::vector<std::string> files;
        const std::filesystem::path* folder;
    } cases[] = {{0, {"Logo.jpg"}, &media.Logos},
                 {1, {"Road.jpg", "Home.jpg"}, &media.Uniforms},
                 {3, {"Coach.jpg"}, &media.Photos},
                 {4, {"Horn.wav"}, &media.Sounds},
                 {5, {"E1S2.wav", "E2S1.wav", "Last.wav"}, &media.Sounds},
                 {6, {"Flat.jpg", "Up.jpg"}, &media.Rinks}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(tools::MediaPackageFiles(c.kind, league, 1, *sides), c.files);
        EXPECT_EQ(tools::MediaPackageFolder(c.kind, media), *c.folder);
    }
    // Kind 2 is checked for its folder alone; it shares Photos with the coach photos of kind 3.
    EXPECT_EQ(tools::MediaPackageFolder(2, media), media.Photos);
}

TEST_F(PackageLeague, InstallingOverExistingFilesAsksAndANoKeepsThem) {
    const auto made = tools::CreateMediaPackages(lg.target(), {1}, {"Hockey-Logos.zip"}, {0}, out, media);
    ASSERT_EQ(made.Created.size(), 1u);
    // Changed after packing, so the disk and the package now differ and the content shows which
    // one won.
    writeText(media.Logos / "One.jpg", "the user's own");
    std::vector<std::string> seen;
    // The callback gets the names that already exist in the media folder. Returning false leaves
    // the package out, true lets it replace them.
    auto no = [&](const std::string&, const std::vector<std::string>& existing) {
        seen = existing;
        return false;
    };
    const auto kept = tools::InstallMediaPackages(out, {"Hockey-Logos.zip"}, media, no);
    EXPECT_EQ(seen, std::vector<std::string>{"One.jpg"});
    // A refused package is reported as skipped, and the closing text must then not claim that all
    // went in.
    EXPECT_EQ(kept.Skipped, std::vector<std::string>{"Hockey-Logos.zip"});
    EXPECT_EQ(pelvane::test::fileText(media.Logos / "One.jpg"), "the user's own");
    EXPECT_NE(tools::MediaPackagesInstalledText(kept), "Zips Installed!");
    // The same package with a Yes brings back the picture as it was when packed.
    const auto replaced =
        tools::InstallMediaPackages(out, {"Hockey-Logos.zip"}, media,
                                    [](const std::string&, const std::vector<std::string>&) { return true; });
    EXPECT_EQ(replaced.Installed.size(), 1u);
    EXPECT_EQ(pelvane::test::fileText(media.Logos / "One.jpg"), "logo one picture");
}

// A package writes no more than its kind of file can hold: a logo far longer than any picture (a
// package of zeros a few kilobytes small that would unpack to hundreds of megabytes) is refused
// whole, naming it, before a byte is written; a sound of that length is a sound's.
TEST_F(PackageLeague, APackageWritesNoMoreThanItsKindOfFileCanHold) {
    // Each limit is tried at its edge. A picture of exactly kMediaPictureMaxBytes goes in and one
    // byte more is refused, for logos and player photos alike. Rinks and sounds accept that extra
    // byte, and sounds stop at kMediaSoundMaxBytes.
    const struct {
        const char* package;
        const char* entry;
        std::uintmax_t length;
        bool installed;
    } cases[] = {
        {"Hockey-Logos.zip", "Big.jpg", tools::kMediaPictureMaxBytes + 1, false},
        {"Hockey-Logos.zip", "Big.jpg", tools::kMediaPictureMaxBytes, true},
        {"Hockey-PlayerPhotos.zip", "Big.jpg", tools::kMediaPictureMaxBytes + 1, false},
        {"Hockey-Rinks.zip", "Big.bmp", tools::kMediaPictureMaxBytes + 1, true},
        {"Hockey-VictorySongs.zip", "Big.wav", tools::kMediaPictureMaxBytes + 1, true},
        {"Hockey-VictorySongs.zip", "Big.wav", tools::kMediaSoundMaxBytes + 1, false},
    };
    const auto staged = lg.tmp.path() / "Staged";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + std::to_string(c.length));
        // Emptied for each case, so no file of an earlier case stays behind.
        std::filesystem::remove_all(staged);
        std::filesystem::create_directories(staged);
        { std::ofstream(staged / c.entry, std::ios::binary); }
        // Extends the empty file with zeros without writing them out here. The braces above close
        // the stream first.
        std::filesystem::resize_file(staged / c.entry, c.length);
        std::string error;
        ASSERT_TRUE(platform::ZipAddFiles(out / c.package, {staged / c.entry}, true, error)) << error;
        // Zeros shrink so far that the archive stays under 1 MiB, 1,048,576 bytes. A refusal must
        // therefore come from the unpacked length, not from the size of the zip.
        ASSERT_LT(std::filesystem::file_size(out / c.package), 1u << 20) << "a small package";
        // No callback is needed, since each case removes what it installed and nothing is there to
        // replace.
        const tools::MediaInstallResult done = tools::InstallMediaPackages(out, {c.package}, media, nullptr);
        // The optional can be read directly because every package name in the table has a kind.
        const auto folder = tools::MediaPackageFolder(*tools::MediaPackageKindOf(c.package), media);
        EXPECT_EQ(std::filesystem::exists(folder / c.entry), c.installed);
        if (c.installed) {
            EXPECT_EQ(done.Installed, std::vector<std::string>{c.package});
            std::filesystem::remove(folder / c.entry);
        } else {
            ASSERT_EQ(done.Problems.size(), 1u);
            // The message must give both the entry and its full length, so the user can tell which
            // file was too long.
            EXPECT_NE(done.Problems[0].find("the file " + std::string(c.entry) + " of " +
                                            std::to_string(c.length) + " bytes, more than the"),
                      std::string::npos)
                << done.Problems[0];
        }
        // The next case may use the same package name and must start without an archive.
        std::filesystem::remove(out / c.package);
    }
}

TEST_F(PackageLeague, ASecondRunReplacesThePackageAndEmptyOrUnsafePackagesAreNotWritten) {
    ASSERT_EQ(
        tools::CreateMediaPackages(lg.target(), {1, 2}, {"Hockey-Logos.zip"}, {0}, out, media).Created.size(),
        1u);
    // The same name again, now for team 2 only. If entries were added to the old archive, One.jpg
    // would still be in it.
    ASSERT_EQ(
        tools::CreateMediaPackages(lg.target(), {2}, {"Hockey-Logos.zip"}, {0}, out, media).Created.size(),
        1u);
    EXPECT_EQ(entries(out / "Hockey-Logos.zip"), std::vector<std::string>{"Two.jpg"});
    // Two different reasons for writing nothing: team 2 has no goal sound, so the first package
    // would be empty, and the second name holds "../". Each gives one problem, and neither stops
    // the other from being handled.
    const auto none = tools::CreateMediaPackages(
        lg.target(), {2}, {"Hockey-VictorySongs.zip", "Hockey-Logos-../x.zip"}, {4, 0}, out, media);
    EXPECT_TRUE(none.Created.empty());
    EXPECT_EQ(none.Problems.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(out / "Hockey-VictorySongs.zip"));
    EXPECT_EQ(tools::MediaPackagesCreatedText(none, 1, out).rfind("Zip Files Created: 0", 0), 0u);
}

// Media named after a team outside plain ASCII: the records hold Windows-1252, the files are on
// disk under their UTF-8 names (as the program writes them). The package carries them under the
// same names, a standard unzip finds it sound, and it installs back byte for byte.
TEST_F(PackageLeague, MediaNamedOutsideAsciiArePackedSoundAndInstallBack) {
    using namespace pelvane::test::markup;
    // These names are in the encoding of the records. They go through cp1252ToUtf8 wherever a file
    // on disk or an entry is meant.
    const std::string logo = kCity + "1.jpg";
    const std::string road = kFirst1 + " " + kLast1 + ".jpg";
    lg.team(1).LogoFile = logo;
    lg.team(1).UniformFiles = {road, ""};
    lg.team(1).GoalSoundFile = kLast2;
    lg.saveTeams();
    lg.reload();
    // The contents hold a two-byte UTF-8 letter, a quote and markup signs, so a conversion that
    // touched the contents as well as the names would show.
    writeText(media.Logos / platform::cp1252ToUtf8(logo), "logo \xC3\x85");
    writeText(media.Uniforms / platform::cp1252ToUtf8(road), "road \x22");
    writeText(media.Sounds / platform::cp1252ToUtf8(kLast2 + ".wav"), "horn <i>");
    const std::vector<int> kinds{0, 1, 4};
    std::vector<std::string> names;
    // The description is given in UTF-8, as it becomes part of a file name on disk.
    for (int k : kinds) names.push_back(tools::MediaPackageName(k, kCityUtf8));
    const auto made = tools::CreateMediaPackages(lg.target(), {1, 2}, names, kinds, out, media);
    ASSERT_EQ(made.Created, names) << tools::MediaPackagesCreatedText(made, 2, out);
    // Missing files are looked up by their record names. Only the three set here are checked, and
    // other names in the list do not matter.
    for (const std::string& mine : {logo, road, kLast2 + ".wav"})
        EXPECT_EQ(std::count(made.MissingFiles.begin(), made.MissingFiles.end(), mine), 0) << mine;

    // One list for each kind in the order 0, 1, 4. Only the logos have a second file, from team 2.
    const std::vector<std::vector<std::string>> expected{{"Two.jpg", platform::cp1252ToUtf8(logo)},
                                                         {platform::cp1252ToUtf8(road)},
                                                         {platform::cp1252ToUtf8(kLast2 + ".wav")}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto want = expected[i];
        std::sort(want.begin(), want.end());
        EXPECT_EQ(entries(out / names[i]), want) << names[i];
        const std::string tested = unzipTested(out / names[i]);
        // Without unzip the entry names above are the only check, and the note on stderr tells the
        // reader so.
        if (tested.empty()) {
            std::fprintf(stderr, "unzip is not installed: %s checked by the program only\n",
                         names[i].c_str());
            continue;
        }
        EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;
        // unzip must also show each name in its UTF-8 form, which a sound archive with wrongly
        // marked names might not do.
        for (const std::string& e : want) EXPECT_NE(tested.find(e), std::string::npos) << tested;
    }

    const auto root2 = lg.tmp.path() / "Media2";
    const tools::ModMediaFolders other{root2 / "Logos", root2 / "Uniforms", root2 / "Photos",
                                       root2 / "Sounds", root2 / "Rinks"};
    EXPECT_EQ(tools::ListMediaPackages(out).size(), names.size());
    // The target tree is new, so there is nothing to ask about and no callback is passed.
    const auto done = tools::InstallMediaPackages(out, names, other, nullptr);
    EXPECT_EQ(tools::MediaPackagesInstalledText(done), "Zips Installed!");
    // The installed files are looked up under the converted names, so both name and content have
    // to survive the round.
    EXPECT_EQ(pelvane::test::fileText(other.Logos / platform::cp1252ToUtf8(logo)), "logo \xC3\x85");
    EXPECT_EQ(pelvane::test::fileText(other.Uniforms / platform::cp1252ToUtf8(road)), "road \x22");
    EXPECT_EQ(pelvane::test::fileText(other.Sounds / platform::cp1252ToUtf8(kLast2 + ".wav")), "horn <i>");
}

}  // namespace
