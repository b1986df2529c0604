/*
 * Checks the team mod tools from the byte layout of one record up to the import into a league. A
 * record is encoded to 447 bytes and stored in an .HKM file whose name starts with the city. The
 * import picks files by that name, compares the record inside with the team where asked to, and
 * assigns what it can find in the media folders. The league tests share one fixture, put media and
 * mods in place before they import, and reload before they look at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "tests/support/MarkupNames.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/TeamMods.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_mods_test {

namespace {

using tools::TeamModRecord;

// The bytes of the colours differ, so a swapped byte or field shows, and the aliases cover a full,
// a short and an empty one. Apart from the arena, the media names are those that putMedia can
// write.
TeamModRecord sampleMod() {
    TeamModRecord m;
    m.CityName = "Hamilton";
    m.Nickname = "Hammers";
    m.Abbreviation = "HAM";
    m.FirstYear = 1990;
    m.LastYear = 1995;
    m.AkaAbbreviations = {"HMT", "HA", ""};
    m.HomeTextColor = 0x00112233;
    m.HomeBackColor = 0x00445566;
    m.RoadTextColor = 0x00778899;
    m.RoadBackColor = 0x00AABBCC;
    m.ThirdColor = 0x00DDEEFF;
    m.TeamFont = "Serif";
    m.LogoFile = "Hamilton.jpg";
    m.RoadUniformFile = "Uni-Road-Hamilton.jpg";
    m.HomeUniformFile = "Uni-Home-Hamilton.jpg";
    m.CoachPhotoFile = "Coach.jpg";
    m.HomeGoalSound = "Horn";
    m.HorizontalRinkFile = "Hamilton-h.jpg";
    m.VerticalRinkFile = "Hamilton.jpg";
    m.ArenaFile = "Arena.jpg";
    return m;
}

// Makes a file of exactly n bytes and cuts an existing one down to that size. Tests use it to
// stand right at a limit, such as 446 bytes against a record of 447.
void writeBytes(const std::filesystem::path& p, std::size_t n) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(n, 'x');
}

// The layout is fixed, with city and aliases padded with blanks. The city takes bytes 0 to 14, the
// years two bytes each from 33 and 35, and the aliases three characters each from 37: HMT, HA and
// an empty one become HMTHA and four blanks, ending at 45. The arena name starts at 367, and the
// last 40 bytes stay zero.
TEST(TeamModFormat, FieldsSitAtTheirOffsetsAndRoundTripByteForByte) {
    const platform::Bytes b = tools::EncodeTeamMod(sampleMod());
    ASSERT_EQ(b.size(), 447u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 15), "Hamilton       ");
    EXPECT_EQ(std::string(b.begin() + 30, b.begin() + 33), "HAM");
    EXPECT_EQ(platform::getI16(b.data(), 33), 1990);
    EXPECT_EQ(platform::getI16(b.data(), 35), 1995);
    EXPECT_EQ(std::string(b.begin() + 37, b.begin() + 46), "HMTHA    ");
    EXPECT_EQ(platform::getI32(b.data(), 58), 0x00AABBCC);
    EXPECT_EQ(platform::getI32(b.data(), 62), 0x00DDEEFF);
    EXPECT_EQ(b[116], 0);
    EXPECT_EQ(std::string(b.begin() + 247, b.begin() + 251), "Horn");
    EXPECT_EQ(std::string(b.begin() + 367, b.begin() + 376), "Arena.jpg");
    for (std::size_t i = 407; i < 447; ++i) EXPECT_EQ(b[i], 0) << i;

    pelvane::test::TempFolder tmp;
    const auto file = tmp.path() / "a.HKM";
    std::string error;
    ASSERT_TRUE(tools::WriteTeamModFile(file, sampleMod(), error)) << error;
    const platform::Bytes disk = platform::readWholeFile(file);
    // A new file is 10000 bytes long, with the 447 of the record at its front.
    ASSERT_EQ(disk.size(), 10000u);
    EXPECT_TRUE(std::equal(b.begin(), b.end(), disk.begin()));
    const auto back = tools::ReadTeamModFile(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, sampleMod());
    EXPECT_EQ(tools::EncodeTeamMod(*back), b);
}

// An existing file is written into, not replaced: of 600 bytes the first 447 change, the rest keep
// their x, and the size does not grow to the 10000 of a new file. A file of 446 bytes is one short
// of a record and reads as no mod.
TEST(TeamModFormat, WritingOverALongerFileKeepsItsTailAndShortFilesAreNoMods) {
    pelvane::test::TempFolder tmp;
    const auto file = tmp.path() / "b.HKM";
    writeBytes(file, 600);
    std::string error;
    ASSERT_TRUE(tools::WriteTeamModFile(file, sampleMod(), error));
    const platform::Bytes disk = platform::readWholeFile(file);
    ASSERT_EQ(disk.size(), 600u);
    EXPECT_EQ(disk[447], 'x');
    EXPECT_EQ(disk[599], 'x');
    writeBytes(tmp.path() / "c.HKM", 446);
    EXPECT_FALSE(tools::ReadTeamModFile(tmp.path() / "c.HKM").has_value());
}

// The first year is filled with zeros on the left and the last year with nines on the right, so 5
// and 5 give 0005-5999 and a last year of 0 gives 0999. A two-letter abbreviation is padded to
// three. The description loses its outer blanks, and an empty one still leaves the blank before
// .HKM.
TEST(TeamModNames, FollowTheNamingRule) {
    struct Case {
        std::string city, abbr;
        int first, last;
        std::string desc, expected;
    };
    const Case cases[] = {
        {"Hamilton", "HAM", 1990, 1995, " Retro ",
         "Hamilton" + std::string(13, ' ') + "HAM 1990-1995 Retro.HKM"},
        {"Abcdefgh", "ABC", 5, 5, "", "Abcdefgh" + std::string(13, ' ') + "ABC 0005-5999 .HKM"},
        {"Riverton", "RV", 0, 0, "X", "Riverton" + std::string(13, ' ') + "RV  0000-0999 X.HKM"},
        {"Riverton", "RIV", 0, 9999, "", "Riverton" + std::string(13, ' ') + "RIV 0000-9999 .HKM"},
        {"Riverton", "RIV", 2021, 2021, "a", "Riverton" + std::string(13, ' ') + "RIV 2021-2021 a.HKM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools::ModFileName(c.city, c.abbr, c.first, c.last, c.desc), c.expected)
            << c.city << c.first;
}

TEST(TeamModNames, YearBoxesAndCandidates) {
    // The leading whole number counts, held between 0 and 9999: 20.7 gives 20, 12345 gives 9999
    // and -3 gives 0. Text without a leading number gives 0.
    const std::pair<std::string, int> years[] = {{"1990", 1990},  {"5", 5},     {"-3", 0},  {"", 0},
                                                 {"12345", 9999}, {"20.7", 20}, {"abc", 0}, {" 2000x", 2000}};
    for (const auto& [text, year] : years) EXPECT_EQ(tools::ModYearFromText(text), year) << text;

    const std::string file = tools::ModFileName("Hamilton", "HAM", 1990, 1995, "Retro");
    // Outer blanks of the city do not matter, but case does, and the city must match in full:
    // Hamil is just the beginning of Hamilton.
    EXPECT_TRUE(tools::IsModCandidate(file, "Hamilton"));
    EXPECT_TRUE(tools::IsModCandidate(file, "  Hamilton "));
    EXPECT_FALSE(tools::IsModCandidate(file, "HAMILTON"));
    EXPECT_FALSE(tools::IsModCandidate(file, "Hamil"));
    // A city longer than 15 characters never matches its own mod.
    const std::string longCity = "Northwestborough Hills";
    EXPECT_FALSE(tools::IsModCandidate(tools::ModFileName(longCity, "NWH", 0, 9999, ""), longCity));
    // Fifteen characters still match; the sixteenth is one too many.
    for (const std::string city : {"Northwestboroug", "Northwestborough"})
        EXPECT_EQ(tools::IsModCandidate(tools::ModFileName(city, "NWH", 0, 9999, ""), city),
                  city.size() == 15)
            << city;
}

// Three teams, five media folders that start out empty, and a mods folder. The font test replaces
// a look at the installed fonts, so the results do not depend on the machine: Serif is known,
// other names are not.
struct ModLeague : ::testing::Test {
    pelvane::test::TeamToolLeague lg{3};
    tools::ModMediaFolders media;
    std::filesystem::path mods;
    tools::FontTest fonts = [](const std::string& f) { return f == "Serif"; };

    void SetUp() override {
        const auto root = lg.tmp.path() / "Media";
        media = {root / "Logos", root / "Uniforms", root / "Photos", root / "Sounds", root / "Rinks"};
        for (const auto& p : {media.Logos, media.Uniforms, media.Photos, media.Sounds, media.Rinks})
            std::filesystem::create_directories(p);
        mods = lg.tmp.path() / "Mods";
        std::filesystem::create_directories(mods);
    }
    // The name may disagree with the record, which the import tests need: the name makes a file a
    // candidate, the record decides whether it passes. A failed ASSERT here leaves this helper,
    // not the calling test.
    void writeMod(const std::string& name, const TeamModRecord& m) {
        std::string error;
        ASSERT_TRUE(tools::WriteTeamModFile(mods / name, m, error)) << error;
    }
    // Builds a mod that passes the import tests for this team: the names are its own, and 0 to
    // 9999 holds its year. A test then changes the fields it is about.
    TeamModRecord modFor(int team) {
        TeamModRecord m = sampleMod();
        const core::TeamRecord& t = lg.team(team);
        m.CityName = t.City;
        m.Abbreviation = t.Abbreviation;
        m.Nickname = t.Nickname;
        m.FirstYear = 0;
        m.LastYear = 9999;
        return m;
    }
    // Twenty bytes are above the ten that a look-up asks for. Without the horn, the goal sound is
    // the one item of the sample reported as missing.
    void putMedia(bool horn = false) {
        writeBytes(media.Logos / "Hamilton.jpg", 20);
        writeBytes(media.Uniforms / "Uni-Road-Hamilton.jpg", 20);
        writeBytes(media.Uniforms / "Uni-Home-Hamilton.jpg", 20);
        writeBytes(media.Photos / "Coach.jpg", 20);
        writeBytes(media.Rinks / "Hamilton.jpg", 20);
        writeBytes(media.Rinks / "Hamilton-h.jpg", 20);
        if (horn) writeBytes(media.Sounds / "Horn.wav", 20);
    }
};

TEST_F(ModLeague, CreateWritesOneFilePerTeamFromItsRecordAndYears) {
    lg.team(1).LogoFile = "Logo-One.jpg";
    lg.team(1).ThirdColor = 77;
    lg.saveTeams();
    std::vector<std::string> failed;
    tools::ModCreateOptions opt;
    opt.TeamYear = true;
    opt.Description = "Home";
    const auto written = tools::CreateTeamMods(lg.target(), {1, 2}, mods, opt, failed);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(failed.empty());
    const std::string name1 =
        tools::ModFileName(lg.team(1).City, lg.team(1).Abbreviation, 2000, 2000, "Home");
    EXPECT_EQ(written[0], name1);
    const auto m = tools::ReadTeamModFile(mods / name1);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->FirstYear, 2000);
    EXPECT_EQ(m->LastYear, 2000);
    EXPECT_EQ(m->ThirdColor, 77);
    EXPECT_EQ(m->CityName, lg.team(1).City.substr(0, 15));

    opt.TeamYear = false;
    opt.FirstYearText = "5";
    opt.LastYearText = "5";
    const auto again = tools::CreateTeamMods(lg.target(), {1}, mods, opt, failed);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find("0005-5999 Home.HKM"), std::string::npos);
    // The nines are part of the file name alone; the record keeps the year as typed.
    EXPECT_EQ(tools::ReadTeamModFile(mods / again[0])->LastYear, 5);
    // A description holding a separator is refused rather than written elsewhere.
    opt.Description = "../x";
    EXPECT_TRUE(tools::CreateTeamMods(lg.target(), {1}, mods, opt, failed).empty());
    EXPECT_EQ(failed.size(), 1u);
}

// With the three tests switched off, the city in the file name is enough: the foreign city,
// abbreviation and years inside the records do not matter. B is written before A, yet A is applied
// first because files are taken by name, so the nickname ends as Second.
TEST_F(ModLeague, ImportWithoutMatchingAppliesEveryCandidateInFolderOrder) {
    putMedia(false);
    const core::TeamRecord before = lg.team(1);
    TeamModRecord a = modFor(1);
    a.Nickname = "First";
    a.CityName = "Elsewhere";
    a.Abbreviation = "ZZZ";
    a.FirstYear = 1;
    a.LastYear = 2;
    a.ArenaFile = "Arena.jpg";
    TeamModRecord b = a;
    b.Nickname = "Second";
    const std::string city = lg.team(1).City;
    writeMod(tools::ModFileName(city, "ZZ", 1, 2, "B"), b);
    writeMod(tools::ModFileName(city, "ZZ", 1, 2, "A"), a);
    writeMod("Other city.HKM", a);
    const auto report = tools::ImportTeamMods(lg.target(), {1}, mods, {false, false, false}, media, fonts);
    // After each candidate the report gains a line with the running count, here 1 and then 2; the
    // missing items of both mods are gathered in one line at the end. An item is written with a
    // blank on either side, so two in a row have two blanks between them. The file of the other
    // city is not counted.
    const std::vector<std::string> expected{"HKM MOD Import Summary",
                                            "",
                                            "",
                                            city + ": 1 file found",
                                            "",
                                            city + ": 2 files found",
                                            city + " missing files:  *Horn*  *Horn* "};
    EXPECT_EQ(report, expected);
    lg.reload();
    const core::TeamRecord& t = lg.team(1);
    EXPECT_EQ(t.Nickname, "Second");
    EXPECT_EQ(t.LogoFile, "Hamilton.jpg");
    EXPECT_EQ(t.UniformFiles[0], "Uni-Road-Hamilton.jpg");
    EXPECT_EQ(t.UniformFiles[1], "Uni-Home-Hamilton.jpg");
    EXPECT_EQ(t.CoachPhotoFile, "Coach.jpg");
    EXPECT_EQ(t.VerticalIceFile, "Hamilton.jpg");
    EXPECT_EQ(t.HorizontalIceFile, "Hamilton-h.jpg");
    EXPECT_EQ(t.AlsoKnownAs, a.AkaAbbreviations);
    EXPECT_EQ(t.HomeForeColor, a.HomeTextColor);
    EXPECT_EQ(t.RoadBackColor, a.RoadBackColor);
    // The font belongs to the team's plan, not to its record.
    EXPECT_EQ(lg.ctx->league.Plans[1].TeamFont, "Serif");
    // Never applied: city, abbreviation, years, third colour, arena; the sound that was missing.
    EXPECT_EQ(t.City, before.City);
    EXPECT_EQ(t.Abbreviation, before.Abbreviation);
    EXPECT_EQ(t.SeasonYear, before.SeasonYear);
    EXPECT_EQ(t.ThirdColor, before.ThirdColor);
    EXPECT_EQ(t.ArenaPhotoFile, before.ArenaPhotoFile);
    EXPECT_EQ(t.GoalSoundFile, before.GoalSoundFile);
}

// A team whose city is not plain ASCII: its mod is written under the UTF-8 spelling of its name,
// listed by its record name and found again by the import, as is one an older version wrote
// under the raw bytes. The program once refused its own mod ("...is not a mod file.").
TEST_F(ModLeague, ModsOfACityOutsideAsciiAreWrittenListedAndImported) {
    using namespace pelvane::test::markup;
    lg.team(1).City = kCity;
    lg.team(1).Nickname = kNickname;
    lg.saveTeams();
    std::vector<std::string> failed;
    tools::ModCreateOptions opt;
    opt.TeamYear = true;
    opt.Description = "Nord\xE9";
    const auto written = tools::CreateTeamMods(lg.target(), {1}, mods, opt, failed);
    ASSERT_EQ(written.size(), 1u);
    ASSERT_TRUE(failed.empty()) << failed[0];
    // Returned names are in Windows-1252 like the record text, so they must be converted before a
    // comparison with the disk.
    const std::string onDisk = platform::cp1252ToUtf8(written[0]);
    EXPECT_EQ(onDisk.substr(0, kCityUtf8.size()), kCityUtf8);
    EXPECT_TRUE(std::filesystem::is_regular_file(mods / onDisk));
    EXPECT_EQ(tools::ListModFiles(mods), written);
    const auto read = tools::ReadTeamModFile(*tools::ModFilePath(mods, written[0]));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(platform::TrimSpaces(read->CityName), kCity.substr(0, 15));
    EXPECT_EQ(platform::TrimSpaces(read->Nickname), kNickname);

    // A second mod, named as an older version named it.
    TeamModRecord older = modFor(1);
    older.Nickname = "Older";
    // 0xC5 followed by L is not valid UTF-8, so this name cannot be mistaken for the UTF-8
    // spelling.
    writeMod(kCity + " \xC5LD 1999-1999 Old.HKM", older);
    const auto listed = tools::ListModFiles(mods);
    ASSERT_EQ(listed.size(), 2u);
    for (const std::string& name : listed) EXPECT_TRUE(tools::IsModCandidate(name, kCity)) << name;
    const auto report = tools::ImportTeamMods(lg.target(), {1}, mods, {false, false, false}, media, fonts);
    // No media were put in place, so the report also lists missing files; the test looks for the
    // one line it needs.
    EXPECT_NE(std::find(report.begin(), report.end(), kCity + ": 2 files found"), report.end());
    lg.reload();
    // Applied in list order: the older one, whose name sorts last, is applied last.
    EXPECT_EQ(listed[0], written[0]);
    EXPECT_EQ(platform::TrimSpaces(lg.team(1).Nickname), "Older");
}

// The default options compare the record with the team. The first mod fails on its nickname, the
// second passes, and the third fails since no year lies between 2005 and 1995, so the running
// count reads none, 1, 1. Team 2 has no candidate and adds no line.
TEST_F(ModLeague, ImportTestsCompareWithTheTeamAsEarlierModsLeftIt) {
    putMedia(true);
    const std::string city = lg.team(1).City;
    TeamModRecord wrongNick = modFor(1);
    wrongNick.Nickname = "Nobody";
    TeamModRecord good = modFor(1);
    // Upper case and outer blanks must not keep this mod from matching.
    good.Abbreviation = platform::AsciiUpper(lg.team(1).Abbreviation) + "  ";
    good.Nickname = "  " + lg.team(1).Nickname;
    good.FirstYear = 2000;  // the team's own year, at both ends of the range
    good.LastYear = 2000;
    TeamModRecord badYears = modFor(1);
    badYears.FirstYear = 2005;
    badYears.LastYear = 1995;
    // The abbreviation X and the years 0 in the names are not compared with the team; the
    // descriptions 1 to 3 set the order of the files.
    writeMod(tools::ModFileName(city, "X", 0, 0, "1"), wrongNick);
    writeMod(tools::ModFileName(city, "X", 0, 0, "2"), good);
    writeMod(tools::ModFileName(city, "X", 0, 0, "3"), badYears);
    const auto report = tools::ImportTeamMods(lg.target(), {1, 2}, mods, {}, media, fonts);
    const std::vector<std::string> expected{
        "HKM MOD Import Summary", "", "", city + ": No files found", "", city + ": 1 file found", "",
        city + ": 1 file found"};
    EXPECT_EQ(report, expected);
    lg.reload();
    // The sound is found as Horn.wav but stored without the ending.
    EXPECT_EQ(lg.team(1).GoalSoundFile, "Horn");
}

TEST_F(ModLeague, AssignListsWhatItCannotFindAndKeepsThoseFields) {
    putMedia(true);
    writeBytes(media.Logos / "Tiny.jpg", 9);
    // Overwrites the twenty-byte picture from putMedia, which leaves the vertical rink one byte
    // too small.
    writeBytes(media.Rinks / "Hamilton.jpg", 9);
    // Ten bytes are enough for a picture and for a sound.
    writeBytes(media.Rinks / "Hamilton-h.jpg", 10);
    writeBytes(media.Sounds / "Horn.wav", 10);
    TeamModRecord m = modFor(2);
    m.LogoFile = "Tiny.jpg";
    m.CoachPhotoFile = "";
    m.HomeUniformFile = "../Uni-Home-Hamilton.jpg";
    m.TeamFont = "NoSuchFont";
    const core::TeamRecord before = lg.team(2);
    const std::string planFont = lg.ctx->league.Plans[2].TeamFont;
    // Works on the fields alone, without matching the mod to the team. What is not found is listed
    // between asterisks in the order logo, home uniform, coach photo, font, rink; the empty photo
    // name gives two bare asterisks, and the vertical rink is listed as Rink, not by its file
    // name. Listed fields keep their old values while the others are applied.
    const std::string missing = tools::AssignTeamMod(lg.target(), 2, m, media, fonts);
    EXPECT_EQ(missing, " *Tiny.jpg*  *../Uni-Home-Hamilton.jpg*  **  *NoSuchFont*  *Rink* ");
    EXPECT_TRUE(std::filesystem::exists(media.Logos / "Tiny.jpg")) << "a look-up never deletes";
    lg.reload();
    EXPECT_EQ(lg.team(2).LogoFile, before.LogoFile);
    EXPECT_EQ(lg.team(2).UniformFiles[1], before.UniformFiles[1]);
    EXPECT_EQ(lg.team(2).VerticalIceFile, before.VerticalIceFile);
    EXPECT_EQ(lg.team(2).HorizontalIceFile, "Hamilton-h.jpg");
    EXPECT_EQ(lg.team(2).UniformFiles[0], "Uni-Road-Hamilton.jpg");
    EXPECT_EQ(lg.ctx->league.Plans[2].TeamFont, planFont);
}

TEST_F(ModLeague, TeamRowsAreActiveTeamsByCityCharacterCodes) {
    lg.team(1).City = "beta";
    lg.team(2).City = "Alpha";
    lg.team(3).City = "Beta";
    // Character codes put B before b, so the order is Alpha, Beta, beta.
    EXPECT_EQ(tools::ModTeamRows(lg.ctx->league.Teams), (std::vector<int>{2, 3, 1}));
    lg.team(3).Active = 0;
    EXPECT_EQ(tools::ModTeamRows(lg.ctx->league.Teams), (std::vector<int>{2, 1}));
    lg.team(3).Active = 2;  // only a flag of 1 is a team in use
    EXPECT_EQ(tools::ModTeamRows(lg.ctx->league.Teams), (std::vector<int>{2, 1}));
    // Teams of one name stand as the exchanges leave them: the later "Able" swaps past both.
    lg.team(1).City = "Same";
    lg.team(2).City = "Same";
    lg.team(3).City = "Able";
    lg.team(3).Active = 1;
    // Slots 1 and 3 trade places, which puts 2 ahead of 1, and equal names are not exchanged
    // afterwards. A stable sort would give 3, 1, 2.
    EXPECT_EQ(tools::ModTeamRows(lg.ctx->league.Teams), (std::vector<int>{3, 2, 1}));
}

}  // namespace

}  // namespace team_mods_test
