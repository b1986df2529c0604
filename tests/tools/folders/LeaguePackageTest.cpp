/*
 * Checks how played games and a league folder turn into a package: the zip name, the film name,
 * the files each choice picks, and the finished archive. The fixture gives three active teams and
 * the month names. The folder tests lay real files in a temporary folder, fill a PackageSources
 * and compare the names PackageFiles returns, in order. PackageSources only points at the teams,
 * games and months, so those must outlive every call that uses it. The last test carries the list
 * on into ZipAddFiles and reads the entry names back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Text1252.h"
#include "platform/Zip.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tools/folders/LeaguePackage.h"

namespace fs = std::filesystem;
using pelvane::test::WriteTestFile;

namespace {

// The visitor comes first, and each team is followed by its score: game(11, 5, 1, 3, 2, 2) is
// November 5, team 1 with 3 goals at team 2 with 2. Swapping the pairs still compiles, since all
// are ints.
core::GameRecord game(int month, int day, int visitor, int vScore, int home, int hScore,
                      const char* status = "P") {
    core::GameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vScore);
    g.HomeScore = static_cast<std::int16_t>(hScore);
    g.Status = status;
    return g;
}

// City names are padded to 20 characters, and the expected texts below hold them without the
// padding. Teams are numbered from 1, so place 0 of the table stays unused.
struct LeaguePackageTest : ::testing::Test {
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    LeaguePackageTest() {
        teams[1].City = "Boston              ";
        teams[2].City = "Toronto             ";
        teams[3].City = "St. Paul-North/West ";
        for (int t = 1; t <= 3; ++t) teams[static_cast<std::size_t>(t)].Active = 1;
    }
};

TEST_F(LeaguePackageTest, ZipNamesAndTheGameScoreCell) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"HKLeague", "HKLeague.zip"}, {"HKLeague.ZIP", "HKLeague.ZIP"}, {"  A b  ", "A b.zip"}, {"   ", ""}};
    // An extension already there is recognised in any letter case and kept as typed, outer blanks
    // go, and a name of blanks gives an empty result rather than a bare ".zip".
    for (const auto& c : cases) EXPECT_EQ(tools::LeagueZipFileName(c.typed), c.name) << c.typed;
    EXPECT_EQ(tools::OfferedZipName("HKLeague", true, "12-15-2026"), "HKLeague 12-15-2026");
    EXPECT_EQ(tools::OfferedZipName("HKLeague", false, "12-15-2026"), "HKLeague");
    // The cell has two blanks between the sides and one after the last score.
    EXPECT_EQ(tools::GameScoreText(game(11, 5, 1, 3, 2, 2), teams), "Boston 3  Toronto 2 ");
}

TEST_F(LeaguePackageTest, FilmNamesFindTheLastMatchingPlayedScheduleGame) {
    const core::GameRecord played = game(11, 5, 1, 3, 2, 2);
    // The fourteen filler games are on another day and not played, so only the places set below
    // can match.
    std::vector<core::GameRecord> schedule(14, game(10, 1, 1, 0, 2, 0, "U"));
    schedule[4] = played;                         // index 5: matches, but a later one does too
    schedule[11] = played;                        // index 12: the last match
    schedule[12] = game(11, 5, 1, 3, 2, 2, "U");  // not played
    schedule[13] = game(11, 5, 2, 2, 1, 3);       // sides swapped
    // The name holds the place in the schedule counted from 1, the season month and day as two
    // digits each, the calendar date, then visitor and home with their scores. Index 11 gives 12,
    // and November as season month 3 with day 5 gives 0305.
    EXPECT_EQ(tools::PlayedGameFilmName(played, schedule, teams, months),
              "12 0305 Nov 5 Boston 3 Toronto 2.flm");
    // A game that is not found in the schedule still gets a film name, with 0 as its place.
    EXPECT_EQ(tools::PlayedGameFilmName(played, {}, teams, months), "0 0305 Nov 5 Boston 3 Toronto 2.flm");
    // A January game is season month 5.
    EXPECT_EQ(tools::PlayedGameFilmName(game(1, 12, 1, 1, 2, 4), {}, teams, months),
              "0 0512 Jan 12 Boston 1 Toronto 4.flm");
}

TEST_F(LeaguePackageTest, TheFileGroupsPackEachFileOnceAndTheAddressBookOnlyByItsOwnBox) {
    pelvane::test::TempFolder tmp;
    const fs::path league = tmp.path() / "League";
    // old.zip is in none of the lists expected below, so a package never takes in an earlier
    // archive.
    for (const char* name :
         {"HKPLAYER", "HKTEAMS", "HKgameplan", "SCORES", "HKRULES", "HkRecords", "HKADDRESSBOOK", "Sked.skd",
          "HkLeaders", "BOX1.BOX", "old.zip", "0 0305 Nov 5 Boston 3 Toronto 2.flm", "boston.jpg",
          "HkHighlights.txt", "HKPLAYOFF", "HKTICKER", "HKTOP40"})
        WriteTestFile(league / name, "x");
    // This logo lies only in the logo folder and boston.jpg only in the league folder, so the logo
    // choice has to look in both.
    WriteTestFile(tmp.path() / "Logos" / "toronto.jpg", "logo");
    teams[1].LogoFile = "boston.jpg";
    teams[2].LogoFile = "toronto.jpg";
    // A logo name that leads out of its folder; none of the lists below has it.
    teams[3].LogoFile = "../escape.jpg";
    core::GameRecord played = game(11, 5, 1, 3, 2, 2);
    // The blanks at the end must be trimmed before the file is looked up, as with the schedule
    // name below.
    played.BoxFile = "BOX1.BOX       ";
    const std::vector<core::GameRecord> playedGames{played};

    tools::PackageSources src;
    src.LeagueFolder = league;
    src.LogoFolder = tmp.path() / "Logos";
    src.ScheduleFileName = "Sked.skd ";
    src.Teams = &teams;
    src.PlayedGames = &playedGames;
    src.MonthNames = &months;
    // Returns bare file names in the order of the package. The comparisons depend on that order,
    // so it must not be sorted here.
    auto names = [&](const tools::PackageChoice& choice, const std::vector<int>& games) {
        std::vector<std::string> out;
        for (const fs::path& p : tools::PackageFiles(src, choice, games))
            out.push_back(p.filename().string());
        return out;
    };

    tools::PackageChoice schedule;
    schedule.Schedule = true;
    // The schedule file leads and the other league files follow in alphabetical order, ignoring
    // case: HKgameplan stands before HkHighlights.txt. Box scores, films, zips and the address
    // book stay out.
    EXPECT_EQ(names(schedule, {}),
              (std::vector<std::string>{"Sked.skd", "boston.jpg", "HKgameplan", "HkHighlights.txt",
                                        "HkLeaders", "HKPLAYER", "HKPLAYOFF", "HkRecords", "HKRULES",
                                        "HKTEAMS", "HKTICKER", "HKTOP40", "SCORES"}));
    tools::PackageChoice players;
    players.PlayerAndTeamFiles = true;
    players.AddressBook = true;
    // This choice has a fixed order of its own instead of an alphabetical one, and the address
    // book comes last because its box is set.
    EXPECT_EQ(names(players, {}),
              (std::vector<std::string>{"HkHighlights.txt", "HKPLAYER", "HKTEAMS", "HKgameplan", "SCORES",
                                        "HKPLAYOFF", "HKTICKER", "HKTOP40", "HKADDRESSBOOK"}));
    tools::PackageChoice media;
    media.BoxScores = true;
    media.TeamLogos = true;
    // Games are chosen by their place in PlayedGames, counted from 1. There is only one game, so
    // the 2 adds nothing and causes no failure.
    EXPECT_EQ(names(media, {1, 2}),
              (std::vector<std::string>{"HKgameplan", "BOX1.BOX", "0 0305 Nov 5 Boston 3 Toronto 2.flm",
                                        "boston.jpg", "toronto.jpg"}));
    // With no game chosen, the box score and film drop out while the logos stay.
    EXPECT_EQ(names(media, {}), (std::vector<std::string>{"HKgameplan", "boston.jpg", "toronto.jpg"}));
}

// A team named outside plain ASCII: its film and logo, on disk under their UTF-8 names (or the
// film under the raw name an older version gave it), go into the package, and the package reads
// back whole with unzip.
TEST_F(LeaguePackageTest, FilmsAndLogosNamedAfterACityOutsideAsciiArePacked) {
    using namespace pelvane::test::markup;
    pelvane::test::TempFolder tmp;
    const fs::path league = tmp.path() / "League";
    teams[1].City = kCity;
    teams[1].LogoFile = kCity + "1.jpg";
    // Kept in the encoding of the team records and converted only for the disk and for the
    // expected entry.
    const std::string film = "0 0305 Nov 5 " + kCity + " 3 Toronto 2.flm";
    WriteTestFile(league / platform::cp1252ToUtf8(film), "film");
    WriteTestFile(league / "BOX1.BOX", "box");
    WriteTestFile(tmp.path() / "Logos" / (kCityUtf8 + "1.jpg"), "logo");
    core::GameRecord played = game(11, 5, 1, 3, 2, 2);
    played.BoxFile = "BOX1.BOX";
    core::GameRecord older = game(11, 6, 2, 1, 1, 4);
    older.BoxFile = "BOX2.BOX";
    WriteTestFile(league / "BOX2.BOX", "box");
    // This film has the record's bytes in its name on disk, unconverted, yet its entry is expected
    // in UTF-8 like the others.
    WriteTestFile(league / ("0 0306 Nov 6 Toronto 1 " + kCity + " 4.flm"), "older film");
    const std::vector<core::GameRecord> playedGames{played, older};
    tools::PackageSources src;
    src.LeagueFolder = league;
    src.LogoFolder = tmp.path() / "Logos";
    src.Teams = &teams;
    src.PlayedGames = &playedGames;
    src.MonthNames = &months;
    tools::PackageChoice media;
    media.BoxScores = true;
    media.TeamLogos = true;
    // The folder has no HKgameplan, so unlike the test above the entries do not start with it.
    const auto files = tools::PackageFiles(src, media, {1, 2});
    std::string error;
    const fs::path archive = tmp.path() / "Package.zip";
    ASSERT_TRUE(platform::ZipAddFiles(archive, files, true, error)) << error;
    std::vector<std::string> entries;
    ASSERT_TRUE(platform::ZipEntryNames(archive, entries, error));
    EXPECT_EQ(entries, (std::vector<std::string>{"BOX1.BOX", platform::cp1252ToUtf8(film), "BOX2.BOX",
                                                 "0 0306 Nov 6 Toronto 1 " + kCityUtf8 + " 4.flm",
                                                 kCityUtf8 + "1.jpg"}));
    // A second reader checks the archive where one is installed; elsewhere this step is passed
    // over. The single quotes keep a path with blanks together as one argument.
    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("unzip -tq '" + archive.string() + "' >/dev/null 2>&1").c_str()), 0);
    }
}

}  // namespace
