#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tools/folders/LeaguePackage.h"

namespace fs = std::filesystem;
using pelvane::test::WriteTestFile;

namespace {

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

struct LeaguePackageTest : ::testing::Test {
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::SeasonMonthNameList months{};
    LeaguePackageTest() {
        const char* names[] = {"",      "September", "October", "November", "December", "January", "February",
                               "March", "April",     "May",     "June",     "July",     "August"};
        for (int m = 0; m <= 12; ++m) months[static_cast<std::size_t>(m)] = names[m];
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
    for (const auto& c : cases) EXPECT_EQ(tools::LeagueZipFileName(c.typed), c.name) << c.typed;
    EXPECT_EQ(tools::OfferedZipName("HKLeague", true, "12-15-2026"), "HKLeague 12-15-2026");
    EXPECT_EQ(tools::OfferedZipName("HKLeague", false, "12-15-2026"), "HKLeague");
    EXPECT_EQ(tools::GameScoreText(game(11, 5, 1, 3, 2, 2), teams), "Boston 3  Toronto 2 ");
}

TEST_F(LeaguePackageTest, FilmNamesFindTheLastMatchingPlayedScheduleGame) {
    const core::GameRecord played = game(11, 5, 1, 3, 2, 2);
    std::vector<core::GameRecord> schedule(14, game(10, 1, 1, 0, 2, 0, "U"));
    schedule[4] = played;                         // index 5: matches, but a later one does too
    schedule[11] = played;                        // index 12: the last match
    schedule[12] = game(11, 5, 1, 3, 2, 2, "U");  // not played
    schedule[13] = game(11, 5, 2, 2, 1, 3);       // sides swapped
    EXPECT_EQ(tools::PlayedGameFilmName(played, schedule, teams, months),
              "12 0305 Nov 5 Boston 3 Toronto 2.flm");
    EXPECT_EQ(tools::PlayedGameFilmName(played, {}, teams, months), "0 0305 Nov 5 Boston 3 Toronto 2.flm");
    // A January game is season month 5.
    EXPECT_EQ(tools::PlayedGameFilmName(game(1, 12, 1, 1, 2, 4), {}, teams, months),
              "0 0512 Jan 12 Boston 1 Toronto 4.flm");
}

TEST_F(LeaguePackageTest, TheFileGroupsPackEachFileOnceAndTheAddressBookOnlyByItsOwnBox) {
    pelvane::test::TempFolder tmp;
    const fs::path league = tmp.path() / "League";
    for (const char* name :
         {"HKPLAYER", "HKTEAMS", "HKgameplan", "SCORES", "HKRULES", "HkRecords", "HKADDRESSBOOK", "Sked.skd",
          "HkLeaders", "BOX1.BOX", "old.zip", "0 0305 Nov 5 Boston 3 Toronto 2.flm", "boston.jpg"})
        WriteTestFile(league / name, "x");
    WriteTestFile(tmp.path() / "Logos" / "toronto.jpg", "logo");
    teams[1].LogoFile = "boston.jpg";
    teams[2].LogoFile = "toronto.jpg";
    teams[3].LogoFile = "../escape.jpg";
    core::GameRecord played = game(11, 5, 1, 3, 2, 2);
    played.BoxFile = "BOX1.BOX       ";
    const std::vector<core::GameRecord> playedGames{played};

    tools::PackageSources src;
    src.LeagueFolder = league;
    src.LogoFolder = tmp.path() / "Logos";
    src.ScheduleFileName = "Sked.skd ";
    src.Teams = &teams;
    src.PlayedGames = &playedGames;
    src.MonthNames = &months;
    auto names = [&](const tools::PackageChoice& choice, const std::vector<int>& games) {
        std::vector<std::string> out;
        for (const fs::path& p : tools::PackageFiles(src, choice, games))
            out.push_back(p.filename().string());
        return out;
    };

    tools::PackageChoice schedule;
    schedule.Schedule = true;
    EXPECT_EQ(names(schedule, {}),
              (std::vector<std::string>{"Sked.skd", "boston.jpg", "HKgameplan", "HkLeaders", "HKPLAYER",
                                        "HkRecords", "HKRULES", "HKTEAMS", "SCORES"}));
    tools::PackageChoice players;
    players.PlayerAndTeamFiles = true;
    players.AddressBook = true;
    EXPECT_EQ(names(players, {}),
              (std::vector<std::string>{"HKPLAYER", "HKTEAMS", "HKgameplan", "SCORES", "HKADDRESSBOOK"}));
    tools::PackageChoice media;
    media.BoxScores = true;
    media.TeamLogos = true;
    EXPECT_EQ(names(media, {1, 2}),
              (std::vector<std::string>{"HKgameplan", "BOX1.BOX", "0 0305 Nov 5 Boston 3 Toronto 2.flm",
                                        "boston.jpg", "toronto.jpg"}));
    EXPECT_EQ(names(media, {}), (std::vector<std::string>{"HKgameplan", "boston.jpg", "toronto.jpg"}));
}

}  // namespace
