/*
 * Checks the photo assignments file from both ends: the bytes that saving writes, and what
 * restoring puts back into a league's player file. Most cases build a small league in a temporary
 * folder, run the save or restore code on it, then look at the raw bytes, the reread players or
 * the messages the prompter recorded. Records start 150 bytes apart and the last one stops after
 * 117 bytes, so the length checks rest on that layout. A restore reads the league on disk, so
 * edits to players are saved and reloaded before a command runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/records/PlayerFile.h"
#include "platform/RecordFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/PhotoAssignments.h"

namespace {

// The value is seconds divided by ten, rounded to the nearest whole number, with an exact half
// going to the even neighbour. So 1235 gives 123.5 and becomes 124, 1245 gives 124.5 and also
// becomes 124, and 1255 gives 125.5 and becomes 126.
TEST(PhotoAssignments, IceTimeIsKeptInTenthsWithHalvesToEven) {
    const std::pair<std::int32_t, std::int16_t> cases[] = {{1234, 123}, {1235, 124}, {1245, 124},
                                                           {1255, 126}, {4, 0},      {0, 0}};
    for (const auto& [seconds, tenths] : cases) EXPECT_EQ(tools::IceTenthsOf(seconds), tenths) << seconds;
}

TEST(PhotoAssignments, SavedRecordsCarryNamesTeamsAndPhoto) {
    // Two teams of four players and one free agent make nine players, so the file holds eight full
    // steps of 150 bytes and a last record of 117.
    pelvane::test::TeamToolLeague lg(2, 4, 1);
    core::LeaguePlayers& players = lg.ctx->league.Players;
    players[1].stats(1).IceSeconds = 1234;
    players[1].PhotoName = "One.jpg";
    players[2].TeamNumber = 99;
    tools::SavePhotoAssignments(lg.fx.folder, players, lg.ctx->league.Teams);
    const platform::Bytes b = lg.bytes(tools::kPhotoAssignmentsFileName);
    ASSERT_EQ(b.size(), 8 * 150u + 117u);
    // Player p starts at byte (p - 1) * 150, because slot 0 of the player list is not written.
    // Within a record the team name is at 30, the abbreviation at 50, the ice time at 53 and the
    // photo name at 57.
    EXPECT_EQ(platform::getI16(b.data(), 53), 123);
    EXPECT_EQ(platform::getText(b.data(), 30, 20), lg.team(1).City);
    EXPECT_EQ(platform::getText(b.data(), 57, 30), "One.jpg");
    EXPECT_EQ(platform::getText(b.data(), 150 + 30, 20), "FA");
    EXPECT_EQ(platform::getText(b.data(), 150 + 50, 3), "FA");
    // Twenty-three bytes from offset 30 span the 20 of the team name and the 3 of the
    // abbreviation, so one read covers both fields.
    EXPECT_EQ(platform::getText(b.data(), 8 * 150 + 30, 23), "") << "a free agent of team 999 has no team";
    for (std::size_t i = 87; i < 117; ++i) EXPECT_EQ(b[i], 0);
}

TEST(PhotoAssignments, RestoreFindsPlayersByNamesAndStatisticsAfterRenumbering) {
    pelvane::test::TeamToolLeague lg(2, 4, 1);
    core::LeaguePlayers players = lg.ctx->league.Players;
    for (std::size_t p = 1; p < players.size(); ++p) {
        players[p].PhotoName = "P" + std::to_string(p) + ".jpg";
        players[p].stats(1).IceSeconds = static_cast<std::int32_t>(1000 + 10 * p);
    }
    // 1235 seconds is a rounding tie, saved as 124. The player is found again only if restoring
    // rounds the same way as saving did.
    players[3].stats(1).IceSeconds = 1235;
    core::saveLeaguePlayers(lg.fx.folder, players);
    lg.reload();
    tools::SavePhotoAssignmentsCommand(lg.ctx->league, lg.prompter);
    ASSERT_EQ(lg.prompter.messages.back(), "Player photo assignments saved!");

    // The player file comes back renumbered (reversed) without photo names; player 5 has played on.
    core::LeaguePlayers renumbered(1, players[0]);
    // Slot 0 is copied first, so the size before each push is the index the record will get, and
    // PlayerNumber agrees with its place. The loop ends at 1 because an unsigned index could never
    // fall below 0.
    for (std::size_t p = players.size() - 1; p >= 1; --p) {
        core::PlayerRecord r = players[p];
        r.PhotoName.clear();
        r.PlayerNumber = static_cast<std::int16_t>(renumbered.size());
        renumbered.push_back(r);
    }
    const std::size_t n = players.size() - 1;
    // With nine players, old player p lands at 10 - p, so player 5 keeps number 5. One more game
    // played is his only change in statistics, and it must cost him the photo even though his
    // number still fits.
    renumbered[n + 1 - 5].stats(1).GamesPlayed =
        static_cast<std::uint8_t>(renumbered[n + 1 - 5].stats(1).GamesPlayed + 1);
    core::saveLeaguePlayers(lg.fx.folder, renumbered);
    lg.reload();
    EXPECT_TRUE(tools::RestorePhotoAssignmentsCommand(lg.ctx->league, lg.prompter));
    EXPECT_EQ(lg.prompter.messages.back(), "Player photo assignments restored!");
    const core::LeaguePlayers after = core::readLeaguePlayers(lg.fx.folder);
    for (std::size_t p = 1; p <= n; ++p) {
        const std::size_t now = n + 1 - p;
        EXPECT_EQ(after[now].PhotoName, p == 5 ? "" : "P" + std::to_string(p) + ".jpg") << p;
    }
}

// Team fields name the team for team numbers 1-80 and 201-240, "FA" for 99, nothing otherwise.
TEST(PhotoAssignments, TeamFieldsByTeamNumber) {
    core::TeamTable teams(core::kTeamTableSize);
    // Rows 81 and 200 get a city too, so the empty names expected for them come from the team
    // number's range and not from a blank row. The remainder keeps the abbreviation within three
    // characters, as in "A40" for team 240.
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        teams[static_cast<std::size_t>(t)].City = "City" + std::to_string(t);
        teams[static_cast<std::size_t>(t)].Abbreviation = "A" + std::to_string(t % 100);
    }
    const std::pair<int, const char*> cases[] = {{1, "City1"},     {80, "City80"},   {81, ""},  {200, ""},
                                                 {201, "City201"}, {240, "City240"}, {241, ""}, {99, "FA"},
                                                 {999, ""},        {0, ""}};
    for (const auto& [team, name] : cases) {
        core::PlayerRecord p;
        p.TeamNumber = static_cast<std::int16_t>(team);
        const tools::PhotoAssignmentRecord r = tools::PhotoAssignmentOf(p, teams);
        EXPECT_EQ(r.TeamName, name) << team;
    }
}

TEST(PhotoAssignments, AMissingOrShortFileIsReportedAndOneShortRecordIsRead) {
    pelvane::test::TeamToolLeague lg(1, 2, 0);
    EXPECT_FALSE(tools::RestorePhotoAssignmentsCommand(lg.ctx->league, lg.prompter));
    ASSERT_EQ(lg.prompter.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the folder name after it open.
    EXPECT_EQ(lg.prompter.messages[0].rfind("Photo-Assignments file not found in ", 0), 0u);
    EXPECT_EQ(lg.prompter.titles[0], "Photo-Assignments file not found!");
    EXPECT_TRUE(lg.prompter.questions.empty());

    // A file of 99 bytes is as good as none; one of 100 is read.
    const std::filesystem::path file = lg.fx.folder / tools::kPhotoAssignmentsFileName;
    // An empty one (or one too short for a record) is there: it is named as holding nothing.
    for (const std::size_t length : {std::size_t{0}, std::size_t{99}}) {
        std::ofstream(file, std::ios::binary) << std::string(length, ' ');
        // The prompter keeps adding to its list, so it is emptied for the count of one to hold on
        // each pass.
        lg.prompter.messages.clear();
        EXPECT_FALSE(tools::RestorePhotoAssignmentsCommand(lg.ctx->league, lg.prompter));
        ASSERT_EQ(lg.prompter.messages.size(), 1u);
        EXPECT_EQ(lg.prompter.messages[0], "The Photo-Assignments file in " + lg.fx.folder.string() +
                                               " holds no assignment (it is " + std::to_string(length) +
                                               " bytes long)!");
    }
    EXPECT_TRUE(lg.prompter.questions.empty());
    std::ofstream(file, std::ios::binary) << std::string(100, ' ');
    // A readable file leads to exactly one question, and answering No makes the command return
    // false, just as a missing file does.
    lg.prompter.answers = {false};
    EXPECT_FALSE(tools::RestorePhotoAssignmentsCommand(lg.ctx->league, lg.prompter));  // answered No
    EXPECT_EQ(lg.prompter.questions.size(), 1u);

    // The range takes slot 0 and player 1, which gives one record of 117 bytes. That is less than
    // the 150-byte step but above the 100-byte minimum, so reading must still count it.
    core::LeaguePlayers one(lg.ctx->league.Players.begin(), lg.ctx->league.Players.begin() + 2);
    tools::SavePhotoAssignments(lg.fx.folder, one, lg.ctx->league.Teams);
    EXPECT_EQ(lg.bytes(tools::kPhotoAssignmentsFileName).size(), 117u);
    EXPECT_EQ(tools::ReadPhotoAssignments(lg.fx.folder).size(), 1u);
}

// A record for each player a player file can hold is the most a league's file can have.
TEST(PhotoAssignments, AFileLongerThanAPlayerFileCanHoldIsRefusedUnread) {
    pelvane::test::TeamToolLeague lg(1, 2, 0);
    const std::filesystem::path file = lg.fx.folder / tools::kPhotoAssignmentsFileName;
    const std::uintmax_t most = std::uintmax_t{core::kMaxLeaguePlayers} * 150;
    for (const auto& [length, read] : {std::pair{most, true}, std::pair{most + 1, false}}) {
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << "x";
        // Resizing fills the file with zero bytes up to the wanted length, so the limit can be
        // tried without building real records. One byte past the limit is enough for a refusal.
        std::filesystem::resize_file(file, length);
        lg.prompter.answers = {true};
        tools::RestorePhotoAssignmentsCommand(lg.ctx->league, lg.prompter);
        ASSERT_FALSE(lg.prompter.messages.empty());
        // Only the presence of the refusal prefix is compared with the expectation; the wording
        // after a file that was read is left open.
        EXPECT_EQ(lg.prompter.messages.back().rfind("Player photo assignments not restored: ", 0) == 0, !read)
            << length << ": " << lg.prompter.messages.back();
    }
}

}  // namespace
