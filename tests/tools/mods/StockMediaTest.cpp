/*
 * Checks how stock pictures and sounds get from the installed zip archives into the media folders,
 * and how a team's city leads to the names of its rink and logo files. The fixture builds tiny
 * archives for the unpacking cases, while the naming cases work on file names and on files of
 * chosen lengths. One case unpacks the shipped archives and confirms that the names worked out for
 * the sample league and for the city tables exist there. The last cases run the assignment
 * commands on a league on disk and read it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Text.h"
#include "platform/Zip.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FileText.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/StockCityNames.h"
#include "tools/mods/StockMedia.h"

namespace {

// Creates missing parent folders and replaces any file already at the path. The length matters to
// the logo look-up, which passes over files under 100 bytes, and the fill character shows later
// whose content a file holds.
void writeBytes(const std::filesystem::path& p, std::size_t n, char fill = 'x') {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(n, fill);
}

struct StockFolders : ::testing::Test {
    pelvane::test::TempFolder tmp;
    // Built from tmp, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path install = tmp.path() / "Install";
    tools::ModMediaFolders media;
    void SetUp() override {
        const auto root = tmp.path() / "Media";
        // The folders are given by position, in the order logos, uniforms, photos, sounds, rinks.
        // All of them are paths, so a swapped pair would still compile and send files to the wrong
        // place.
        media = {root / "Logos", root / "Uniforms", root / "Photos", root / "Sounds", root / "Rinks"};
        const auto src = tmp.path() / "Src";
        std::filesystem::create_directories(install);
        // Each source file has its own letter, so a later content check can tell a stock file from
        // one the user put there.
        writeBytes(src / "Riverton.jpg", 200, 'r');
        writeBytes(src / "Riverton-h.jpg", 200, 'h');
        writeBytes(src / "Horn.wav", 50, 's');
        writeBytes(src / "Logo.jpg", 150, 'l');
        std::string error;
        ASSERT_TRUE(platform::ZipAddFiles(install / tools::kStockRinksArchive,
                                          {src / "Riverton.jpg", src / "Riverton-h.jpg"}, true, error))
            << error;
        ASSERT_TRUE(
            platform::ZipAddFiles(install / tools::kStockSoundsArchive, {src / "Horn.wav"}, true, error));
        ASSERT_TRUE(
            platform::ZipAddFiles(install / tools::kStockLogosArchive, {src / "Logo.jpg"}, true, error));
    }
};

TEST_F(StockFolders, FirstUnpackFillsTheFoldersAndALaterOneKeepsTheUsersFile) {
    EXPECT_TRUE(tools::NoStockMediaInstalled(install, media));
    const auto first = tools::UnpackAllStock(install, media, false);
    EXPECT_TRUE(first.ok());
    // Two rinks, one sound and one logo make the four files written.
    EXPECT_EQ(first.Written.size(), 4u);
    EXPECT_EQ(pelvane::test::fileText(media.Rinks / "Riverton-h.jpg"), std::string(200, 'h'));
    EXPECT_EQ(pelvane::test::fileText(media.Sounds / "Horn.wav"), std::string(50, 's'));
    EXPECT_FALSE(tools::NoStockMediaInstalled(install, media));

    // The user's logo differs from the stock one in both length and letter, 120 of 'u' against 150
    // of 'l', so an overwrite could not go unnoticed.
    writeBytes(media.Logos / "Logo.jpg", 120, 'u');  // the user's own
    std::filesystem::remove(media.Sounds / "Horn.wav");
    // A file of the user's under the stock name in other letters counts as the stock file.
    std::filesystem::remove(media.Rinks / "Riverton.jpg");
    writeBytes(media.Rinks / "RIVERTON.JPG", 90, 'U');
    const auto again = tools::UnpackAllStock(install, media, false);
    // With the last argument false, files already present are skipped and left out of Written.
    // Only the sound was deleted without a replacement, so it alone comes back.
    EXPECT_EQ(again.Written, std::vector<std::string>{"Horn.wav"});
    EXPECT_EQ(pelvane::test::fileText(media.Logos / "Logo.jpg"), std::string(120, 'u'));
    EXPECT_FALSE(std::filesystem::exists(media.Rinks / "Riverton.jpg"));
    // Reinstalling puts the stock file back.
    const auto reinstall = tools::UnpackStock(install, tools::StockKind::Logos, media, true);
    EXPECT_EQ(tools::StockReinstallText(reinstall), "Reinstall Complete!");
    EXPECT_EQ(pelvane::test::fileText(media.Logos / "Logo.jpg"), std::string(150, 'l'));
}

TEST_F(StockFolders, AMissingArchiveIsReported) {
    std::filesystem::remove(install / tools::kStockSoundsArchive);
    const auto r = tools::UnpackStock(install, tools::StockKind::Sounds, media, true);
    EXPECT_FALSE(r.ok());
    // The failure text names the archive first and then the reason. Only the part up to the reason
    // is fixed here.
    EXPECT_EQ(tools::StockReinstallText(r).rfind("Reinstall failed:\nHockeySoundPackage.zip: ", 0), 0u);
}

TEST(StockNames, RinksAndLogosFollowTheCity) {
    // Spaces around the city are dropped, while those inside it stay, as "Port Ellis" shows.
    EXPECT_EQ(tools::StockVerticalRink(" Riverton "), "Riverton.jpg");
    EXPECT_EQ(tools::StockHorizontalRink("Riverton.jpg"), "Riverton-h.jpg");
    EXPECT_EQ(tools::StockVerticalRink("Port Ellis"), "Port Ellis.jpg");
    pelvane::test::TempFolder tmp;
    const auto logos = tmp.path() / "Logos";
    // At 99 bytes this file is one short of the smallest length accepted as a logo, so the look-up
    // returns an empty name.
    writeBytes(logos / "Riverton.jpg", 99);
    EXPECT_EQ(tools::FindStockLogo(logos, "Riverton"), "");
    writeBytes(logos / "Riverton3.jpg", 100);
    EXPECT_EQ(tools::FindStockLogo(logos, "Riverton"), "Riverton3.jpg");
    writeBytes(logos / "Riverton2.jpg", 100);  // the second candidate comes before the third
    EXPECT_EQ(tools::FindStockLogo(logos, "Riverton"), "Riverton2.jpg");
    EXPECT_FALSE(std::filesystem::exists(logos / "Riverton1.jpg")) << "a look-up creates no file";
}

// Cities of the stock tables take the tables' names; the lying rink of a base the table renames
// takes the other base; any other city keeps its own name.
TEST(StockNames, TheCityTablesNameRinksAndTheFirstLogoTried) {
    struct Case {
        const char* city;
        const char* vertical;
        const char* horizontal;
    };
    // The lying rink is worked out from the standing rink's file name, not from the city.
    // "Colorado" is turned into Colorado3.jpg by the table and "Colorado3" reaches the same name
    // unaided, so both end at ColoradoA-h.jpg.
    for (const Case& c : {Case{"Colorado", "Colorado3.jpg", "ColoradoA-h.jpg"},
                          Case{"Detroit", "Detroit3.jpg", "Detroit3-h.jpg"},
                          Case{" New York R ", "NewYorkR2.jpg", "NewYorkR2-h.jpg"},
                          Case{"St. Louis", "StLouis.jpg", "StLouis-h.jpg"},
                          Case{"Colorado3", "Colorado3.jpg", "ColoradoA-h.jpg"},
                          Case{"Riverton", "Riverton.jpg", "Riverton-h.jpg"}}) {
        const std::string vertical = tools::StockVerticalRink(c.city);
        EXPECT_EQ(vertical, c.vertical) << c.city;
        EXPECT_EQ(tools::StockHorizontalRink(vertical), c.horizontal) << c.city;
    }
    pelvane::test::TempFolder tmp;
    const auto logos = tmp.path() / "Logos";
    // This is the city's own name with a 1 added, used while the table's NewYorkR1.jpg is absent.
    // Once that file exists it wins, because the table's name is tried first.
    writeBytes(logos / "New York R1.jpg", 100);
    EXPECT_EQ(tools::FindStockLogo(logos, "New York R"), "New York R1.jpg");
    writeBytes(logos / "NewYorkR1.jpg", 100);
    EXPECT_EQ(tools::FindStockLogo(logos, " New York R "), "NewYorkR1.jpg");
    // Long enough to count, yet not found: the city's own names are tried here with a digit added,
    // as in "Tampa Bay3.jpg", and not bare.
    writeBytes(logos / "Tampa Bay.jpg", 100);
    writeBytes(logos / "TampaBay1.jpg", 99);  // too short: the city's own names follow
    EXPECT_EQ(tools::FindStockLogo(logos, "Tampa Bay"), "");
    writeBytes(logos / "Tampa Bay3.jpg", 100);
    EXPECT_EQ(tools::FindStockLogo(logos, "Tampa Bay"), "Tampa Bay3.jpg");
}

// The archives the program ships hold the pictures that assigning the stock names gives every
// team of the sample league, the tables' cities among them.
TEST(StockNames, TheShippedArchivesHoldEverySampleTeamsAssignedPictures) {
    pelvane::test::TempFolder tmp;
    const auto root = tmp.path() / "Media";
    const tools::ModMediaFolders media{root / "Logos", root / "Uniforms", root / "Photos", root / "Sounds",
                                       root / "Rinks"};
    const std::filesystem::path install = PELVANE_INSTALL_DIR;
    ASSERT_TRUE(tools::UnpackStock(install, tools::StockKind::Rinks, media, true).ok());
    ASSERT_TRUE(tools::UnpackStock(install, tools::StockKind::Logos, media, true).ok());
    pelvane::test::FixtureLeague fx;
    fx.folder = tmp.path() / "League";
    // The sample league is copied into the temporary folder and loaded from there, so the
    // installed one is not the one worked on.
    std::filesystem::copy(install / "Pelvane Sample League", fx.folder,
                          std::filesystem::copy_options::recursive);
    const auto ctx = pelvane::test::MakeLoadContext(&fx);
    int teams = 0;
    for (std::size_t t = 1; t < ctx->league.Teams.size(); ++t) {
        const core::TeamRecord& team = ctx->league.Teams[t];
        if (team.Active != 1) continue;
        ++teams;
        const std::string city = platform::TrimSpaces(team.City);
        const std::string vertical = tools::StockVerticalRink(city);
        EXPECT_TRUE(std::filesystem::exists(media.Rinks / vertical)) << vertical;
        EXPECT_TRUE(std::filesystem::exists(media.Rinks / tools::StockHorizontalRink(vertical))) << city;
        const std::string logo = tools::FindStockLogo(media.Logos, city);
        // StockLogoName gives the city plus ".jpg" when the table has no row for it. A different
        // answer is therefore the table's name and is expected as it stands; otherwise the first
        // numbered name is, such as Riverton1.jpg for Riverton.
        EXPECT_EQ(logo,
                  tools::StockLogoName(city) != city + ".jpg" ? tools::StockLogoName(city) : city + "1.jpg");
    }
    // Without a lower bound the loop would pass even if no active team had been loaded.
    EXPECT_GT(teams, 20);
    // A league of the tables' cities finds its pictures too.
    for (const tools::StockRinkRow& row : tools::kStockRinkNames) {
        const std::string vertical = tools::StockVerticalRink(std::string(row.City));
        EXPECT_TRUE(std::filesystem::exists(media.Rinks / vertical)) << vertical;
        EXPECT_TRUE(std::filesystem::exists(media.Rinks / tools::StockHorizontalRink(vertical))) << vertical;
    }
    for (const tools::StockLogoRow& row : tools::kStockLogoNames)
        EXPECT_EQ(tools::FindStockLogo(media.Logos, std::string(row.City)), row.Logo);
}

TEST(StockNames, AssigningGivesEveryActiveTeamItsNames) {
    pelvane::test::TeamToolLeague lg(3);
    lg.team(3).Active = 0;
    lg.team(1).UniformFiles = {"Old road.jpg", "Old home.jpg"};  // so the names are seen written
    // A copy, because the reload further down replaces what the league holds in memory.
    const core::TeamRecord inactive = lg.team(3);
    lg.saveTeams();
    const auto logos = lg.tmp.path() / "Logos";
    const std::string city1 = lg.team(1).City, city2 = lg.team(2).City;
    const std::string before2 = lg.team(2).LogoFile;
    // Only team 1 gets a logo file, so team 2 shows the other path: a message naming the missing
    // picture, its old logo kept, and the command still running to its end.
    writeBytes(logos / (city1 + "1.jpg"), 300);
    tools::AssignStockLogosCommand(lg.target(), logos, lg.prompter);
    tools::AssignStockRinksCommand(lg.target(), lg.prompter);
    EXPECT_EQ(lg.prompter.messages,
              (std::vector<std::string>{"Unable to find logo: " + city2 + ".jpg", "Assignment Complete!",
                                        "Assignment Complete!"}));
    lg.reload();
    EXPECT_EQ(lg.team(1).LogoFile, city1 + "1.jpg");
    EXPECT_EQ(lg.team(1).UniformFiles[0], "Uni-Road-" + city1 + ".jpg");
    EXPECT_EQ(lg.team(1).UniformFiles[1], "Uni-Home-" + city1 + ".jpg");
    EXPECT_EQ(lg.team(2).LogoFile, before2);
    // Rink names are assigned without looking for the files, since no rink picture exists in this
    // league's folders.
    EXPECT_EQ(lg.team(2).VerticalIceFile, city2 + ".jpg");
    EXPECT_EQ(lg.team(2).HorizontalIceFile, city2 + "-h.jpg");
    // An inactive team is passed over, and no message is shown for it either.
    EXPECT_EQ(lg.team(3).VerticalIceFile, inactive.VerticalIceFile);
}

// With the league folder gone the assignments say so once and change nothing: no box for every
// team of a blank city.
TEST(StockNames, AssigningWithTheLeagueFolderGoneSaysSoOnce) {
    pelvane::test::TeamToolLeague lg(3);
    const auto logos = lg.tmp.path() / "Logos";
    // Team 1 has a logo that could be assigned, so the lack of any change is due to the missing
    // folder and not to a missing picture.
    writeBytes(logos / (lg.team(1).City + "1.jpg"), 300);
    // Taken before the folder is removed, as the expected message has to quote the path.
    const std::string folder = lg.target().League.LeagueFolder.string();
    std::filesystem::remove_all(lg.target().League.LeagueFolder);
    tools::AssignStockLogosCommand(lg.target(), logos, lg.prompter);
    tools::AssignStockRinksCommand(lg.target(), lg.prompter);
    const std::string gone = "The league folder " + folder +
                             " is no longer there: no team was changed. Put it back, or open another league.";
    // One message from each of the two commands, with no "Assignment Complete!" after it.
    EXPECT_EQ(lg.prompter.messages, (std::vector<std::string>{gone, gone}));
    // Neither command may bring the folder back by trying to save into it.
    EXPECT_FALSE(std::filesystem::exists(lg.target().League.LeagueFolder));
}

}  // namespace
