/*
 * Runs the two cleaning commands on temporary folders and compares the files before and after. The
 * league tests change records through TeamToolLeague, save them, run CleanLeagueFolderCommand and
 * read the folder again. An edit must be saved before the command and the league reloaded after
 * it, or the checks would see old records. The scripted prompter records questions and messages;
 * without scripted answers the commands go ahead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/LeagueCleaning.h"

namespace {

TEST(LeagueCleaning, RepeatedRosterPlacesUnlistedAndRepeatedFreeAgentsGo) {
    pelvane::test::TeamToolLeague lg(2, 10, 3);
    const core::LeaguePlayers before = core::readLeaguePlayers(lg.fx.folder);
    // Record 0 belongs to no player, so 23 players make 24 records.
    ASSERT_EQ(before.size(), 24u);  // 20 rostered, 3 free agents
    const int dropped = lg.team(1).RosterPlayer(7);
    // Slot 7 now repeats the player of slot 3, and its former player is on no roster. One edit
    // thus sets up both a repeated place and an unlisted player.
    lg.team(1).RosterPlayer(7) = lg.team(1).RosterPlayer(3);
    lg.saveTeams();
    // Free agent 22 repeats 21 (names, games, assists, shots); 23 has the names but other games.
    core::PlayerRecord copy = before[21];
    // The copy brought number 21 along and has to carry the number of the record it is written to.
    copy.PlayerNumber = 22;
    core::writePlayer(lg.fx.folder, 22, copy);
    core::PlayerRecord other = before[21];
    other.PlayerNumber = 23;
    // One game more is enough to make him a different man in spite of the same names.
    other.stats(1).GamesPlayed = static_cast<std::uint8_t>(before[21].stats(1).GamesPlayed + 1);
    core::writePlayer(lg.fx.folder, 23, other);
    lg.reload();

    tools::CleanLeagueFolderCommand(lg.target(), lg.prompter);
    EXPECT_EQ(lg.prompter.messages, std::vector<std::string>{"Clean Complete!"});
    lg.reload();
    const core::LeaguePlayers after = core::readLeaguePlayers(lg.fx.folder);
    EXPECT_EQ(lg.team(1).RosterPlayer(7), 0);
    // 19 rostered and 2 free agents are kept, renumbered from 1; the repeated free agent is written
    // back at his old number with team 0.
    ASSERT_EQ(after.size(), 23u);
    // Of 23 players the unlisted one and the repeated free agent go, which leaves 21.
    for (int k = 1; k <= 21; ++k) EXPECT_EQ(after[static_cast<std::size_t>(k)].PlayerNumber, k);
    // The file therefore still has a record 22, but with a team of 0 in place of a free agent's
    // 999.
    EXPECT_EQ(after[22].TeamNumber, 0);
    EXPECT_EQ(after[20].TeamNumber, 999);
    // Old number 23 moves down two places, one for the unlisted player and one for the repeat.
    EXPECT_EQ(after[21].stats(1).GamesPlayed, other.stats(1).GamesPlayed);
    // Every roster place still names the same man under his new number.
    for (int t = 1; t <= 2; ++t)
        for (int slot = 1; slot <= 10; ++slot) {
            // The fixture still gives the numbers from before the clean. Each number above the
            // dropped one moves down by one: were 7 dropped, 8 would become 7.
            const int oldNumber = lg.fx.rosterPlayer(t, slot);
            if (oldNumber == dropped) continue;
            const int now = lg.team(t).RosterPlayer(slot);
            ASSERT_GT(now, 0) << t << "/" << slot;
            EXPECT_EQ(now, oldNumber > dropped ? oldNumber - 1 : oldNumber);
            EXPECT_EQ(after[static_cast<std::size_t>(now)].LastName,
                      before[static_cast<std::size_t>(oldNumber)].LastName);
        }
}

TEST(LeagueCleaning, ANoAnswerChangesNothing) {
    pelvane::test::TeamToolLeague lg(2, 10, 1);
    // The league needs something to clean, or unchanged files would prove nothing.
    lg.team(1).RosterPlayer(7) = lg.team(1).RosterPlayer(3);
    lg.saveTeams();
    const platform::Bytes teams = lg.bytes(core::kTeamFileName), players = lg.bytes(core::kPlayerFileName);
    lg.prompter.answers = {false};
    tools::CleanLeagueFolderCommand(lg.target(), lg.prompter);
    EXPECT_EQ(lg.bytes(core::kTeamFileName), teams);
    EXPECT_EQ(lg.bytes(core::kPlayerFileName), players);
    EXPECT_TRUE(lg.prompter.messages.empty());
}

TEST(LeagueCleaning, BlankPictureFilesAreDeletedAndOthersKept) {
    pelvane::test::TempFolder tmp;
    const auto logos = tmp.path() / "Logos", photos = tmp.path() / "Photos";
    std::filesystem::create_directories(logos);
    std::filesystem::create_directories(photos);
    // The lengths lie on both sides of the limit: 10 bytes go and 11 stay. Type counts too, as the
    // empty .gif and .txt are kept while .jpg, .bmp and .wmf are cleaned. That makes three
    // deletions: ten.jpg, empty.bmp and x.wmf.
    const std::pair<std::filesystem::path, std::size_t> files[] = {
        {logos / "ten.jpg", 10},   {logos / "eleven.JPG", 11}, {logos / "empty.bmp", 0},
        {photos / "blank.gif", 0}, {photos / "x.wmf", 3},      {photos / "notes.txt", 0}};
    for (const auto& [p, n] : files) std::ofstream(p, std::ios::binary) << std::string(n, 'z');
    tools::ScriptedPrompter prompter;
    // The folder in the middle does not exist and must not stop the one after it. A single
    // question covers all the folders.
    tools::CleanPictureFoldersCommand({logos, tmp.path() / "Missing", photos}, prompter);
    EXPECT_EQ(prompter.questions.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(logos / "ten.jpg"));
    EXPECT_TRUE(std::filesystem::exists(logos / "eleven.JPG"));
    EXPECT_FALSE(std::filesystem::exists(logos / "empty.bmp"));
    EXPECT_TRUE(std::filesystem::exists(photos / "blank.gif"));
    EXPECT_FALSE(std::filesystem::exists(photos / "x.wmf"));
    EXPECT_TRUE(std::filesystem::exists(photos / "notes.txt"));
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{"Clean Complete! 3 blank or invalid files were removed."}));
}

}  // namespace
