// Importing teams from another league into the open slots: the list, the count checks, where
// the teams land, and that the other league is left byte for byte as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tools/organiser/TeamImports.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_imports_test {

namespace {

// Reads in binary so that a changed line ending shows too. Two of these maps are equal only if
// names and contents both agree, so a file added or removed is caught as well.
std::map<std::string, std::string> folderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    }
    return out;
}

TEST(TeamImports, ListLinesAndCountChecks) {
    // A name that already opens with the year is listed as it stands. Otherwise a blank, the year
    // and a blank go in front, so "Boston" becomes " 1985 Boston".
    EXPECT_EQ(tools::ImportTeamListLine({3, "1985 Boston         ", 1985}), "1985 Boston         ");
    EXPECT_EQ(tools::ImportTeamListLine({3, "Boston              ", 1985}), " 1985 Boston              ");
    struct Case {
        int selected, active;
        bool single;
        std::string refusal;
    };
    // A league holds 288 teams, so 285 in use leave three open slots: five are refused and three
    // pass. In single mode two are refused although 278 slots are open.
    const Case cases[] = {
        {5, 285, false, "You may only import 3 teams!"},
        {3, 285, false, ""},
        {0, 10, false, tools::kNoTeamsHaveBeenSelected},
        {2, 10, true, tools::kOnlyOneTeamSelected},
        {1, 10, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools::ImportCountRefusal(c.selected, c.active, c.single), c.refusal)
            << c.selected << "/" << c.active;
    EXPECT_EQ(tools::ImportQuestion(1), "Import 1 team?");
    EXPECT_EQ(tools::ImportQuestion(3), "Import 3 teams?");
    EXPECT_EQ(tools::ImportLabel(285, false), "Select Teams To Import\rMaximum 3");
    EXPECT_EQ(tools::ImportLabel(285, true), "Select One Team To Import");
}

// The active league has ten teams of two players, the source three teams of four from 1985.
struct ImportFixture {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague active;
    pelvane::test::FixtureLeague source;
    core::League league;
    core::EraTable era = pelvane::test::FixtureEraTable();
    ImportFixture() {
        active = pelvane::test::WriteFixtureLeague(dir.path() / "active", 10, 2);
        pelvane::test::FixtureOptions options;
        options.seasonYear = 1985;
        source = pelvane::test::WriteFixtureLeague(dir.path() / "source", 3, 4, options);
        core::LoadLeague(league, active.folder, era);
        // Opens two slots among the filled ones, so the lowest open slots are 4 and 7 and not 11
        // and 12. Saving keeps the folder in step with the loaded league.
        league.Teams[4].Active = 0;
        league.Teams[7].Active = 0;
        core::SaveTeams(active.folder, league.Teams);
    }
};

TEST(TeamImports, TeamsFillTheLowestOpenSlotsAndTheSourceStaysAsItWas) {
    ImportFixture f;
    const auto before = folderBytes(f.source.folder);
    // Entry 0 of the player table is no player, so the count is one less than the size.
    const std::size_t playersBefore = core::readLeaguePlayers(f.active.folder).size() - 1;
    // Slot 0 names no slot and leaves the choice to the import; source teams 2 and 3 then land in
    // 4 and 7 in that order.
    const tools::ImportOutcome outcome =
        tools::ImportTeams(f.league, f.source.folder, {2, 3}, 0, core::EraShotsFrom(f.era));
    EXPECT_TRUE(outcome.message.empty()) << outcome.message;
    EXPECT_EQ(outcome.placed, (std::vector<int>{4, 7}));
    EXPECT_EQ(folderBytes(f.source.folder), before);

    // A second league loaded from the folder shows that the import was saved, not just made in
    // memory.
    core::League again;
    core::LoadLeague(again, f.active.folder, f.era);
    ASSERT_EQ(again.Teams[4].Active, 1);
    EXPECT_EQ(again.Teams[4].City, f.league.Teams[4].City);
    EXPECT_EQ(again.Teams[4].SeasonYear, 1985);
    const core::LeaguePlayers players = core::readLeaguePlayers(f.active.folder);
    EXPECT_GT(players.size() - 1, playersBefore);
    // A number above the old count means the player was added at the end of the file, so no
    // existing player was overwritten. His team number must be the new slot 4, not the source's 2.
    const int first = again.Teams[4].RosterPlayer(1);
    ASSERT_GT(first, static_cast<int>(playersBefore));
    EXPECT_EQ(players[static_cast<std::size_t>(first)].TeamNumber, 4);
}

TEST(TeamImports, ASingleSlotImportFillsThatSlot) {
    ImportFixture f;
    const tools::ImportOutcome outcome =
        tools::ImportTeams(f.league, f.source.folder, {1}, 7, core::EraShotsFrom(f.era));
    // Slot 4 is lower and also open, but a named slot is taken as given.
    EXPECT_EQ(outcome.placed, (std::vector<int>{7}));
    EXPECT_EQ(f.league.Teams[7].Active, 1);
    EXPECT_EQ(f.league.Teams[4].Active, 0);
    // A slot that holds a team is refused and nothing lands there.
    const tools::ImportOutcome refused =
        tools::ImportTeams(f.league, f.source.folder, {2}, 7, core::EraShotsFrom(f.era));
    // Slot 7 was filled by the first import above, which is what makes this second one a refusal.
    EXPECT_TRUE(refused.placed.empty());
    EXPECT_FALSE(refused.message.empty());
}

}  // namespace

}  // namespace team_imports_test
