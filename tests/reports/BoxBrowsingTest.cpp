// Browsing stored box scores: the stored game's fields the viewer reads, the arrows over a team's
// list of played games, the headline and the "Box Info" message.
#include <gtest/gtest.h>

#include "core/league/League.h"
#include "platform/Text.h"
#include "reports/BoxBrowsing.h"
#include "tests/reports/BoxFixture.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

using reports::test::BoxFileContents;

core::GameRecord playedGame(int visitor, int home, int vg, int hg, const std::string& box) {
    core::GameRecord g;
    g.ScoresMarker = 99;  // as posting writes every record of "SCORES"
    g.GameKindLetter = "L";
    g.PlayoffFlag = "N";
    g.Status = "P";
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vg);
    g.HomeScore = static_cast<std::int16_t>(hg);
    g.BoxFile = box;
    g.Month = 10;
    g.Day = 12;
    g.Year = 2000;
    return g;
}

// A posted fixture league: four teams, five played games in "SCORES", a box file for each
// but the fourth.
class PostedLeague : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20, {.gamesPerPair = 0});
        const std::vector<core::GameRecord> games = {
            playedGame(1, 2, 3, 2, "BOX1.BOX"), playedGame(3, 4, 1, 0, "BOX2.BOX"),
            playedGame(2, 1, 4, 4, "BOX3.BOX"), playedGame(1, 3, 2, 5, "BOX4.BOX"),
            playedGame(4, 1, 0, 1, "box5.box")};
        core::SaveScores(tmp.path(), games);
        for (int n : {1, 2, 3, 5}) {
            BoxFileContents box;
            const auto& g = games[static_cast<std::size_t>(n - 1)];
            box.teams = {g.VisitorTeam, g.HomeTeam};
            box.goals = {g.VisitorScore, g.HomeScore};
            box.lines = {"Box score of game " + std::to_string(n), "", "Visitor line", "Home line"};
            reports::test::writeBoxFile(tmp.path() / ("BOX" + std::to_string(n) + ".BOX"), box);
        }
        core::LoadLeague(league, tmp.path(), pelvane::test::FixtureEraTable());
    }
    pelvane::test::TempFolder tmp;
    core::League league;
};

TEST_F(PostedLeague, ArrowsStepThroughATeamsStoredGames) {
    ASSERT_EQ(league.PlayedGames.size(), 5u);
    reports::LeagueStoredGames stored(league.LeagueFolder, league.PlayedGames);
    reports::BoxList list = reports::BoxListForTeam(stored.PlayedGames(), 1);
    EXPECT_EQ(list.BoxListGames, (std::vector<int>{1, 3, 4, 5}));

    // With no row selected "<" beeps and ">" shows the first row's game.
    EXPECT_TRUE(reports::StepBoxList(list, false).beep);
    EXPECT_EQ(list.selectedRow, -1);
    std::vector<std::string> titles;
    std::vector<bool> loaded;
    for (int i = 0; i < 4; ++i) {
        const reports::BoxStep step = reports::StepBoxList(list, true);
        ASSERT_FALSE(step.beep);
        const auto& game = stored.PlayedGames()[static_cast<std::size_t>(step.gameIndex - 1)];
        const auto box = stored.LoadBoxScoreFile(game.BoxFile);
        loaded.push_back(box.has_value());
        titles.push_back(box ? box->TextLines.at(0) : "");
    }
    // The fourth game's box file is missing; the fifth's name differs in case from the file.
    EXPECT_EQ(loaded, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(titles[0], "Box score of game 1");
    EXPECT_EQ(titles[1], "Box score of game 3");
    EXPECT_EQ(titles[3], "Box score of game 5");
    // At the last row ">" beeps and keeps the selection; "<" steps back.
    EXPECT_TRUE(reports::StepBoxList(list, true).beep);
    EXPECT_EQ(list.selectedRow, 3);
    EXPECT_EQ(reports::StepBoxList(list, false).gameIndex, 4);
    // A row without a game changes the selection only.
    list.BoxListGames[1] = 0;
    EXPECT_EQ(reports::StepBoxList(list, false).gameIndex, 0);
    EXPECT_EQ(list.selectedRow, 1);
    // An empty list beeps both ways.
    reports::BoxList empty;
    EXPECT_TRUE(reports::StepBoxList(empty, true).beep);
    EXPECT_TRUE(reports::StepBoxList(empty, false).beep);
}

TEST_F(PostedLeague, HeadlineAndBoxInfo) {
    BoxFileContents box;
    box.teams = {1, 2};
    box.goals = {2, 2};
    box.shootoutRound = 3;
    box.winningSide = 2;
    box.playedWith = "2025 Edition 1-0-0   ";
    box.date = "10-12-2025     ";
    box.flags = {0, 0, 1};  // quick played, not zoomed
    reports::test::writeBoxFile(tmp.path() / "BOX9.BOX", box);
    const reports::StoredBoxGame game = reports::ReadStoredBoxGame(tmp.path() / "BOX9.BOX");
    const std::string visitor = platform::TrimSpaces(league.Teams[1].City);
    const std::string home = platform::TrimSpaces(league.Teams[2].City);
    // The shootout winner gets one goal more.
    EXPECT_EQ(reports::BoxHeadline(game, league.Teams), visitor + " 2 " + home + " 3");
    ASSERT_TRUE(game.HasInfo);
    EXPECT_EQ(reports::BoxInfoText(game, league.Teams),
              "Game Date: 10-12-2025     \r\r" + visitor + " Coach: Human\r" + home +
                  " Coach: Computer\r\rInternet: No\rQuick Played: Yes\rZoom: No\r\r"
                  "Played With: 2025 Edition 1-0-0       ");  // 25 characters as stored

    box.info = false;
    reports::test::writeBoxFile(tmp.path() / "BOX9.BOX", box);
    EXPECT_FALSE(reports::ReadStoredBoxGame(tmp.path() / "BOX9.BOX").HasInfo);
}

TEST_F(PostedLeague, MissingTeamsAreFoundByNameAndLogosMustPassTheirTests) {
    league.Teams[2].City = "Saint Aldmoor Comets";
    league.Teams[3].City = "Saint Aldmoor Crows";  // the same first 15 characters
    reports::StoredBoxGame game;
    game.SideTeam = {0, 1};
    game.TextLines = {"t", "", "   Saint Aldmoor Comets  3  1  0", "anything"};
    reports::SettleBoxSideTeams(game, league.Teams);
    EXPECT_EQ(game.SideTeam[0], 3);  // the last match wins
    EXPECT_EQ(game.SideTeam[1], 1);  // already known
    game.SideTeam = {0, 0};
    game.TextLines = {"t", "", "Nowhere"};
    reports::SettleBoxSideTeams(game, league.Teams);
    EXPECT_EQ(game.SideTeam, (std::array<int, 2>{0, 0}));
    // Names that part at their fifteenth character are told apart.
    league.Teams[3].City = "Saint Aldmoor Rovers";
    game.TextLines = {"t", "", "  Saint Aldmoor Comets  2"};
    reports::SettleBoxSideTeams(game, league.Teams);
    EXPECT_EQ(game.SideTeam[0], 2);

    const auto logos = tmp.path() / "logos";
    std::filesystem::create_directories(logos);
    auto write = [&](const std::string& name, int bytes) {
        std::ofstream(logos / name, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
    };
    write("a.jpg", 100);
    write("small.JPEG", 40);
    write("crest.gif", 50);
    write("crest.png", 500);
    write("Logo1.BMP", 80);
    struct Case {
        const char* name;
        bool shown;
    };
    for (const Case& c :
         {Case{"a.jpg", false}, Case{"small.JPEG", false}, Case{"crest.gif", true}, Case{"crest.png", false},
          Case{" logo1.bmp ", true}, Case{"none.jpg", false}, Case{"../x.jpg", false}})
        EXPECT_EQ(reports::AcceptedLogo(logos, c.name).has_value(), c.shown) << c.name;
}

TEST(StoredBoxGame, DamagedFilesAreErrorsAndLongCoachTextsMoveTheInfoBlock) {
    pelvane::test::TempFolder tmp;
    std::ofstream(tmp.path() / "BOX1.BOX") << "short";
    EXPECT_THROW(reports::ReadStoredBoxGame(tmp.path() / "BOX1.BOX"), platform::FileError);
    EXPECT_THROW(reports::ReadStoredBoxGame(tmp.path() / "BOX2.BOX"), platform::FileError);

    // A writer whose variable coach texts were two characters each moves the block by 2.
    BoxFileContents box;
    box.lines = std::vector<std::string>(160, "line");  // more than the 150 slots: the count is capped
    platform::Bytes b = reports::test::boxRecord(box);
    platform::putI16(b.data(), 25710, 160);
    platform::Bytes moved(b.size(), 0);
    std::copy(b.begin(), b.begin() + 27655, moved.begin());
    platform::putI16(moved.data(), 27655, 2);
    platform::putI16(moved.data(), 27659, 2);
    std::copy(b.begin() + 27661, b.end() - 2, moved.begin() + 27663);
    std::ofstream(tmp.path() / "BOX3.BOX", std::ios::binary)
        .write(reinterpret_cast<const char*>(moved.data()), static_cast<std::streamsize>(moved.size()));
    const reports::StoredBoxGame game = reports::ReadStoredBoxGame(tmp.path() / "BOX3.BOX");
    EXPECT_EQ(game.TextLines.size(), 150u);
    ASSERT_TRUE(game.HasInfo);
    EXPECT_EQ(game.GameDate, "10-12-2025     ");
    EXPECT_EQ(game.CoachFlags[1], "C");
}

}  // namespace
