// Player search: the listing rules over a small table of players (codes, names, years, inactive
// teams), the line layout, and bringing the table up to the player file without losing edits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reports/PlayerSearch.h"
#include "tests/support/TempFolder.h"

namespace {

core::PlayerRecord player(const char* first, const char* last, int team, int year = 2024) {
    core::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.BaseYear = static_cast<std::int16_t>(year);
    return p;
}

struct SearchTable : ::testing::Test {
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::LeaguePlayers players;
    void SetUp() override {
        teams[1].Active = 1;
        teams[1].Abbreviation = "ALD";
        teams[2].Active = 0;  // an inactive team
        teams[2].Abbreviation = "BRK";
        teams[288].Active = 1;
        teams[288].Abbreviation = "LST";
        players = {
            {},
            player("Anna", "Smithers", 1),                      // 1
            player("  bob ", " smith", 1),                      // 2: blanks and case
            player("Carl", "Smyth", 1),                         // 3: not "SMI"
            player("Dora", "Smith", 2),                         // 4: inactive team
            player("Ed", "Smith", 999),                         // 5: free agent
            player("Fay", "Smith", 777),                        // 6: combined totals
            player("Gus", "Smith", 1288),                       // 7: earlier team 288
            player("Hal", "Smith", 1, 0),                       // 8: no year
            player("Ian", "Smith", 1, 1799),                    // 9: year too early
            player("Jo", "Smith", 1, 2051),                     // 10: year too late
            player("Kim", "Smith", 500),                        // 11: invalid code
            player("Lou", "Smith", 0),                          // 12: no team
            player("", "", 1),                                  // 13: blank names
            player("Abcdefghijklmno", "Pqrstuvwxyzabcd", 288),  // 14: long names
            player("Max", "Smith", 1800),                       // 15: invalid code (past 1288)
            player("Ned", "Smith", 2050),                       // 16: invalid code
            player("Oli", "Smith", 1, 1800),                    // 17: first year allowed
            player("Pia", "Smith", 1, 2050),                    // 18: last year allowed
            player("Zo\xEB", "\xC5ldervoss, N\xF8rd", 1),       // 19: letters beyond ASCII
        };
    }
};

TEST_F(SearchTable, ListsPrefixMatchesThatPassEveryTest) {
    struct Case {
        const char* first;
        const char* last;
        std::vector<std::size_t> found;
    };
    const Case cases[] = {
        {"", "smi", {1, 2, 5, 6, 7, 17, 18}},
        {"", "  SMITH  ", {1, 2, 5, 6, 7, 17, 18}},
        {"B", "", {2}},
        {"bo", "sm", {2}},
        {"", "smy", {3}},
        {"x", "", {}},
        {"", "", {1, 2, 3, 5, 6, 7, 14, 17, 18, 19}},
        {"Anna", "Smithersx", {}},
        {"ZO\xCB", "\xE5ld", {19}},  // case is ignored in accented letters too
        {"", "\xE5LDERVOSS, n\xD8", {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.last);
        reports::PlayerSearchResult r = reports::SearchPlayers(players, teams, c.first, c.last);
        EXPECT_EQ(r.FoundPlayers, c.found);
        EXPECT_EQ(r.Lines.size(), r.FoundPlayers.size());
    }
}

TEST_F(SearchTable, LinesNameThePlayerAndHisTeam) {
    reports::PlayerSearchResult r = reports::SearchPlayers(players, teams, "", "");
    const std::vector<std::string> want = {
        "Smithers,Anna            ALD",          " smith,  bob             ALD",
        "Smyth,Carl               ALD",          "Smith,Ed                 Free Agent",
        "Smith,Fay                Combo",        "Smith,Gus                LST",
        "Pqrstuvwxyzabcd,AbcdefghiLST",  // cut at 25, the team right behind
        "Smith,Oli                ALD",          "Smith,Pia                ALD",
        "\xC5ldervoss, N\xF8rd,Zo\xEB      ALD",
    };
    EXPECT_EQ(r.Lines, want);
}

TEST(PlayerSearchCodes, ValidCodesAreTeamsTotalsFreeAgentsAndEarlierTeams) {
    const std::pair<int, bool> cases[] = {{0, false},    {1, true},     {288, true},   {289, false},
                                          {776, false},  {777, true},   {778, false},  {998, false},
                                          {999, true},   {1000, false}, {1001, true},  {1288, true},
                                          {1289, false}, {-1, false},   {-1001, false}};
    for (auto [code, valid] : cases) EXPECT_EQ(reports::ValidPlayerTeamCode(code), valid) << code;
}

TEST(PlayerSearchReload, StoredRecordsOfValidCodesReplaceTheTableAndNewOnesAreAdded) {
    pelvane::test::TempFolder tmp;
    core::LeaguePlayers onDisk = {{},
                                  player("Anna", "Stored", 1),
                                  player("Bob", "Stored", 4000),
                                  player("Cy", "Stored", 1),
                                  player("Di", "Stored", 999)};
    core::saveLeaguePlayers(tmp.path(), onDisk);

    // Posting a game writes the file, so the table's figures are older than the file's.
    core::LeaguePlayers memory = {{}, player("Anna", "Older", 1), player("Bob", "Older", 1)};
    const std::vector<std::uint8_t> storedValid = reports::ReloadPlayersFromFile(memory, tmp.path());
    EXPECT_EQ(storedValid, (std::vector<std::uint8_t>{0, 1, 0, 1, 1}));
    ASSERT_EQ(memory.size(), 5u);
    EXPECT_EQ(memory[1].LastName, "Stored");
    EXPECT_EQ(memory[2].LastName, "Older");  // the stored record's team code is not valid
    EXPECT_EQ(memory[2].TeamNumber, 1);
    EXPECT_EQ(memory[3].FirstName, "Cy");
    EXPECT_EQ(memory[4].TeamNumber, 999);
    // The file is only read.
    EXPECT_EQ(core::readLeaguePlayers(tmp.path())[2].LastName, "Stored");

    // Bob's record in memory is still a valid player of team 1, but the file's is broken: he is
    // not listed. Without the file's marks (it could not be read) memory alone decides.
    core::TeamTable teams(core::kTeamTableSize);
    teams[1].Active = 1;
    EXPECT_EQ(reports::SearchPlayers(memory, teams, "", "", storedValid).FoundPlayers,
              (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_EQ(reports::SearchPlayers(memory, teams, "", "").FoundPlayers,
              (std::vector<std::size_t>{1, 2, 3, 4}));

    // An empty table takes every record of the file.
    core::LeaguePlayers none;
    reports::ReloadPlayersFromFile(none, tmp.path());
    ASSERT_EQ(none.size(), 5u);
    EXPECT_EQ(none[1].LastName, "Stored");
}

}  // namespace
