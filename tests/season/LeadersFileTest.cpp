#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/Bytes.h"
#include "platform/FolderStore.h"
#include "platform/RecordFile.h"
#include "season/LeadersFile.h"
#include "support/TempFolder.h"

namespace {

using season::LeadersTable;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fields at their documented offsets read back, and a rewrite leaves every byte it does not
// name (rank 0, category 0, the tail) as it found them.
TEST(LeadersFile, OffsetsAndRoundTrip) {
    platform::Bytes record(30000, 0);
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::size_t n = 31 * 2 + 4;  // rank 2, plus-minus
    record[0] = 99;
    platform::putText(record.data(), 1 + 25 * n, 25, "Bram Lo");
    platform::putText(record.data(), 8526 + 3 * n, 3, "BRA");
    platform::putI16(record.data(), 9549 + 2 * n, -3);
    platform::putI16(record.data(), 10231 + 2 * n, 417);
    const LeadersTable t = season::UnpackLeaders(record);
    EXPECT_EQ(t.Marker, 99);
    EXPECT_EQ(t.at(2, 4).Name, "Bram Lo");
    EXPECT_EQ(t.at(2, 4).Abbreviation, "BRA");
    EXPECT_EQ(t.at(2, 4).Value, -3);
    EXPECT_EQ(t.at(2, 4).PlayerNumber, 417);
    const platform::Bytes packed = season::PackLeaders(t);
    ASSERT_EQ(packed.size(), 10913u);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), record.begin()));

    // Written over a longer file, the bytes past the fields stay.
    pelvane::test::TempFolder tmp;
    platform::RecordFile file(tmp.path() / "HkLeaders", 30000);
    file.write(1, record);
    file.save();
    season::WriteLeadersFile(tmp.path(), season::ReadLeadersFile(tmp.path()));
    const std::string after = fileBytes(tmp.path() / "HkLeaders");
    EXPECT_EQ(after, std::string(record.begin(), record.end()));
}

// A league of two teams with a few players, the lists merged from their season blocks.
class LeadersMerge : public ::testing::Test {
public:
    void SetUp() override {
        league.Teams.resize(3);
        league.Teams[1].Abbreviation = "AAA";
        league.Teams[2].Abbreviation = "BBB";
        for (auto& team : league.Teams) team.ReplayWins = 10;  // ten team games
        sides->SideTeam = {0, 1, 2};
    }
    core::PlayerRecord& add(int side, int slot, int number, const char* last, int goals) {
        auto& p = sides->SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        p.PlayerNumber = static_cast<std::int16_t>(number);
        p.TeamNumber = sides->SideTeam[static_cast<std::size_t>(side)];
        p.FirstName = "Finn";
        p.LastName = last;
        p.Stats[1].Goals = static_cast<std::uint8_t>(goals);
        p.Stats[1].GamesPlayed = 10;
        return p;
    }
    void clearSides() {
        sides = std::make_unique<core::GameSides>();
        SetUp();
    }
    // Fills ranks 1..10 of a category with players 901..910, values from `top` down by one.
    void fillList(int category, int top) {
        table.Marker = season::kLeadersMarker;
        for (int r = 1; r <= 10; ++r)
            table.at(r, category) = {"Old " + std::to_string(r), "CCC",
                                     static_cast<std::int16_t>(top - r + 1),
                                     static_cast<std::int16_t>(900 + r)};
    }

    core::League league;
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    LeadersTable table = season::UnpackLeaders({});
};

TEST_F(LeadersMerge, NewFileIsInitialisedThenFilled) {
    add(1, 3, 17, "Lund", 4);
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.Marker, 99);
    EXPECT_EQ(table.at(1, 2).Name, "Finn Lund");
    EXPECT_EQ(table.at(1, 2).Abbreviation, "AAA");
    EXPECT_EQ(table.at(1, 2).Value, 4);
    EXPECT_EQ(table.at(1, 2).PlayerNumber, 17);
    EXPECT_EQ(table.at(2, 2).Abbreviation, "0");  // the untouched ranks of a new list
    EXPECT_EQ(table.at(2, 2).Value, 0);
    EXPECT_EQ(table.at(10, 30).Abbreviation, "0");
}

// On file, a new list holds blank names and the abbreviation 0 at ranks 1 to 10 of every
// category; rank 0 and category 0 stay as they were.
TEST_F(LeadersMerge, NewListsAreBlankOnFile) {
    season::MergeLeaders(table, league, *sides);
    const auto bytes = season::PackLeaders(table);
    auto text = [&bytes](std::size_t off, std::size_t width) {
        return std::string(bytes.begin() + static_cast<long>(off),
                           bytes.begin() + static_cast<long>(off + width));
    };
    for (const std::size_t n : {std::size_t{31 + 1}, std::size_t{31 * 10 + 30}}) {
        EXPECT_EQ(text(1 + 25 * n, 25), std::string(25, ' ')) << n;
        EXPECT_EQ(text(8526 + 3 * n, 3), "0  ") << n;
    }
    EXPECT_EQ(text(1, 25), std::string(25, '\0'));  // rank 0, category 0: never used
}

// Goals against a full list whose tenth value is 5.
TEST_F(LeadersMerge, EntersOnlyAboveTheTenthAndMatchesByNumber) {
    struct Case {
        const char* name;
        int number;
        int goals;
        int expectRankOfNumber;  // 0: not listed
    };
    const Case cases[] = {
        {"equal to the tenth", 17, 5, 0},
        {"one above", 17, 6, 10},
        {"above the first", 17, 15, 1},
        {"already listed: raised in place", 905, 13, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearSides();
        fillList(2, 14);
        add(1, 1, c.number, "Lund", c.goals);
        season::MergeLeaders(table, league, *sides);
        int found = 0;
        int listed = 0;
        for (int r = 1; r <= 10; ++r) {
            if (table.at(r, 2).PlayerNumber == c.number) {
                found = r;
                ++listed;
            }
            if (r > 1) {
                EXPECT_GE(table.at(r - 1, 2).Value, table.at(r, 2).Value);
            }
        }
        EXPECT_EQ(found, c.expectRankOfNumber);
        EXPECT_LE(listed, 1);
    }
    // A listed player whose total is not above the tenth's is left as he stands (his team too).
    clearSides();
    fillList(2, 14);
    add(1, 1, 910, "Lund", 5);
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.at(10, 2).PlayerNumber, 910);
    EXPECT_EQ(table.at(10, 2).Abbreviation, "CCC");
    EXPECT_EQ(table.at(10, 2).Name, "Old 10");

    // Two players of the same name on one team keep entries of their own.
    clearSides();
    fillList(2, 14);
    add(1, 1, 31, "Twin", 20);
    add(1, 2, 32, "Twin", 19);
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.at(1, 2).PlayerNumber, 31);
    EXPECT_EQ(table.at(2, 2).PlayerNumber, 32);
}

TEST_F(LeadersMerge, NonQualifierNeverEvictsTheTenth) {
    fillList(4, 20);  // plus-minus 20 .. 11
    // Six games of ten: short of the share that counts for plus-minus.
    add(1, 1, 17, "Lund", 0).Stats[1].GamesPlayed = 6;
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.at(10, 4).PlayerNumber, 910);
    EXPECT_EQ(table.at(10, 4).Value, 11);

    // A listed player who no longer qualifies is written with -99 and sinks.
    clearSides();
    fillList(4, 20);
    add(1, 1, 903, "Lund", 0).Stats[1].GamesPlayed = 6;
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.at(10, 4).PlayerNumber, 903);
    EXPECT_EQ(table.at(10, 4).Value, season::kNotQualified);

    // A qualifying goalie's save percentage: 300 saves, 20 against, ten games.
    clearSides();
    auto& goalie = add(2, 1, 40, "Vor", 0);
    goalie.Stats[1].Saves = 300;
    goalie.Stats[1].GoalsAgainst = 20;
    season::MergeLeaders(table, league, *sides);
    EXPECT_EQ(table.at(1, 5).PlayerNumber, 40);
    EXPECT_EQ(table.at(1, 5).Value, 9375);  // 300 / 320 × 10000
}

// Each list takes its own figure of the replayed season, and a name longer than 25 characters is
// stored cut.
TEST_F(LeadersMerge, EachListTakesItsSeasonFigure) {
    auto& p = add(1, 1, 17, "Lundqvist-Hallberg", 4);  // "Finn Lundqvist-Hallberg" is 23 characters
    p.FirstName = "Fredrikson";                        // ...now 29
    p.Stats[1].Assists = 5;
    p.Stats[1].Shutouts = 2;
    p.Stats[1].PenaltyMinutes = 31;
    p.ReplayFights = 3;
    p.RealFights = 9;
    p.Stats[0].Goals = 50;  // the real season plays no part
    season::MergeLeaders(table, league, *sides);
    struct Case {
        int category;
        int value;
    };
    for (const Case c : {Case{1, 9}, Case{2, 4}, Case{3, 5}, Case{6, 2}, Case{7, 31}, Case{8, 3}}) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(table.at(1, c.category).Value, c.value);
        EXPECT_EQ(table.at(1, c.category).Name, "Fredrikson Lundqvist-Hall");
    }
}

// Who counts for plus-minus (games played at least 0.7 of the team's ten games) and for save
// percentage (more than 0.4 of them, and at least five saves a game played): a listed player is
// written with his value, or with -99 when he does not count.
TEST_F(LeadersMerge, QualifierRowsAtTheirBoundaries) {
    struct Case {
        const char* what;
        int category;
        int gamesPlayed;
        int saves;
        int against;
        int plusMinus;
        int expect;
    };
    const Case cases[] = {
        {"plus-minus, 7 of 10 games", 4, 7, 0, 0, 3, 3},
        {"plus-minus, 6 of 10 games", 4, 6, 0, 0, 3, season::kNotQualified},
        {"saves five a game", 5, 5, 25, 5, 0, 8333},  // 25 / 30 x 10000
        {"saves one short of five a game", 5, 5, 24, 5, 0, season::kNotQualified},
        {"saves five a game in 4 of 10 games", 5, 4, 20, 5, 0, season::kNotQualified},
        {"no saves", 5, 5, 0, 0, 0, season::kNotQualified},
        {"a half rounds to the even number", 5, 5, 25, 7, 0, 7812},  // 25 / 32 x 10000 = 7812.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSides();
        fillList(c.category, 20);
        auto& p = add(1, 1, 905, "Lund", 0);  // listed at rank 5
        p.Stats[1].GamesPlayed = static_cast<std::uint8_t>(c.gamesPlayed);
        p.Stats[1].Saves = static_cast<std::int16_t>(c.saves);
        p.Stats[1].GoalsAgainst = static_cast<std::int16_t>(c.against);
        p.Stats[1].PlusMinus = static_cast<std::int16_t>(c.plusMinus);
        season::MergeLeaders(table, league, *sides);
        int value = 0;
        for (int r = 1; r <= 10; ++r)
            if (table.at(r, c.category).PlayerNumber == 905) value = table.at(r, c.category).Value;
        EXPECT_EQ(value, c.expect);
    }
}

TEST(LeadersFileUpdate, PlayoffGameLeavesTheFileAlone) {
    pelvane::test::TempFolder tmp;
    core::League league;
    league.LeagueFolder = tmp.path();
    auto sides = std::make_unique<core::GameSides>();
    sides->PlayoffGame = true;
    season::UpdateLeadersFile(league, *sides);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "HkLeaders"));
}

// A run of games posted while a store holds the folder writes the same file, game by game, as
// the same games posted with every update reading the file afresh: through names stored other
// than they were given (no first name, too long, a four-letter abbreviation) that move between
// ranks, another writer changing the file between games, and a game undone after its update.
TEST(LeadersFileUpdate, ARunUnderAStoreWritesWhatFreshReadsWrite) {
    struct Player {
        int side, slot, number;
        const char* first;
        const char* last;
        int goals;
    };
    struct Game {
        std::vector<Player> players;
        bool otherWriterFirst = false;  // a window rewrites the file before the game
        bool undone = false;            // the posting fails after the update
    };
    const std::vector<Game> games = {
        {{{1, 1, 17, "", "Lund", 4}, {2, 1, 21, "Per", "Abcdefghijklmnopqrstuvwxyz", 2}}},
        {{{1, 2, 18, "Ola", "Berg", 6}}},  // Lund moves down without being offered
        {{{2, 1, 21, "Per", "Abcdefghijklmnopqrstuvwxyz", 8}}, true},
        {{{1, 3, 19, "Ivo", "Sand", 9}}, false, true},
        {{{1, 1, 17, "", "Lund", 7}, {1, 3, 19, "Ivo", "Sand", 3}}},
    };
    pelvane::test::TempFolder fresh, held;
    core::League freshLeague, heldLeague;
    freshLeague.LeagueFolder = fresh.path();
    heldLeague.LeagueFolder = held.path();
    for (core::League* league : {&freshLeague, &heldLeague}) {
        league->Teams.resize(3);
        league->Teams[1].Abbreviation = "AAA";
        league->Teams[2].Abbreviation = "BBBB";
        for (auto& team : league->Teams) team.ReplayWins = 10;
    }
    // Files that exist, as in a league: the store then keeps its decoded table from the first game.
    for (const auto& folder : {fresh.path(), held.path()}) std::ofstream(folder / "HkLeaders");
    platform::FolderStore store(held.path());
    for (std::size_t g = 0; g < games.size(); ++g) {
        auto sides = std::make_unique<core::GameSides>();
        sides->SideTeam = {0, 1, 2};
        for (const Player& pl : games[g].players) {
            auto& p =
                sides->SidePlayers[static_cast<std::size_t>(pl.side)][static_cast<std::size_t>(pl.slot)];
            p.PlayerNumber = static_cast<std::int16_t>(pl.number);
            p.TeamNumber = static_cast<std::int16_t>(pl.side);
            p.FirstName = pl.first;
            p.LastName = pl.last;
            p.Stats[1].Goals = static_cast<std::uint8_t>(pl.goals);
            p.Stats[1].GamesPlayed = 10;
        }
        if (games[g].otherWriterFirst)
            for (const auto& folder : {fresh.path(), held.path()}) {
                LeadersTable t = season::ReadLeadersFile(folder);
                t.at(3, 2) = {"Edited Name", "EDT", 1, 555};
                season::WriteLeadersFile(folder, t);
            }
        {
            platform::FolderTransaction posting(held.path());
            season::UpdateLeadersFile(heldLeague, *sides);
            if (games[g].undone) continue;  // ends without its commit
            posting.commit();
        }
        season::UpdateLeadersFile(freshLeague, *sides);
        const platform::Bytes heldBytes = platform::readWholeFile(held.path() / "HkLeaders");
        EXPECT_EQ(std::string(heldBytes.begin(), heldBytes.end()), fileBytes(fresh.path() / "HkLeaders"))
            << "game " << g + 1;
    }
}

}  // namespace
