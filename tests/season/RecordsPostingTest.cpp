#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/FolderStore.h"
#include "platform/RecordFile.h"
#include "season/RecordsPosting.h"
#include "tests/support/TempFolder.h"

namespace {

core::RecordsBookRecord listOf(std::initializer_list<int> values) {
    core::RecordsBookRecord r;
    std::size_t i = 0;
    for (int v : values) {
        r.RecordValues[i] = static_cast<std::int16_t>(v);
        r.RecordHolders[i] = "Old" + std::to_string(i + 1);
        r.RecordTeams[i] = "CCC";
        ++i;
    }
    return r;
}

// The game section: entry 5 rises past smaller values only, below an equal older one.
TEST(RecordsPosting, GameEntryRisesPastSmallerValuesOnly) {
    struct Case {
        int value;
        int place;  // 1..5
    };
    const Case cases[] = {{9, 1}, {7, 3}, {6, 4}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto r = listOf({8, 7, 6, 5, 4});
        season::InsertGameRecordEntry(r, c.value, "Lund    ", "AAA", "BBB", {10, 15, 2024});
        const auto at = static_cast<std::size_t>(c.place - 1);
        EXPECT_EQ(r.RecordValues[at], c.value);
        EXPECT_EQ(r.RecordHolders[at], "Lund");
        EXPECT_EQ(r.RecordSeasons[at], "10/15/2024");
        EXPECT_EQ(r.RecordOpponents[at], "BBB");
        for (std::size_t i = 1; i < 5; ++i) EXPECT_GE(r.RecordValues[i - 1], r.RecordValues[i]);
    }
}

// The season section: one entry per player (name and team), raised in place; a newcomer takes
// entry 5 with the season year.
TEST(RecordsPosting, SeasonEntryIsRaisedInPlace) {
    auto r = listOf({30, 25, 20, 15, 10});
    season::InsertSeasonRecordEntry(r, 27, "Old3", "CCC", "DDD", 2024);
    EXPECT_EQ(r.RecordHolders[1], "Old3");
    EXPECT_EQ(r.RecordValues[1], 27);
    EXPECT_EQ(r.RecordOpponents[1], "");  // only the value changes above entry 5
    EXPECT_EQ(r.RecordHolders[4], "Old5");

    season::InsertSeasonRecordEntry(r, 12, "Lund", "AAA", "DDD", 2024);
    EXPECT_EQ(r.RecordHolders[4], "Lund");
    EXPECT_EQ(r.RecordSeasons[4], "2024");
    season::InsertSeasonRecordEntry(r, 26, "Lund", "AAA", "DDD", 2024);
    EXPECT_EQ(r.RecordHolders[2], "Lund");
    int listed = 0;
    for (const auto& h : r.RecordHolders) listed += h == "Lund";
    EXPECT_EQ(listed, 1);

    // A player found at entry 5 has that entry rewritten whole: his opponent and year too.
    auto fifth = listOf({30, 25, 20, 15, 10});
    season::InsertSeasonRecordEntry(fifth, 11, "Old5", "CCC", "EEE", 2025);
    EXPECT_EQ(fifth.RecordHolders[4], "Old5");
    EXPECT_EQ(fifth.RecordValues[4], 11);
    EXPECT_EQ(fifth.RecordOpponents[4], "EEE");
    EXPECT_EQ(fifth.RecordSeasons[4], "2025");
}

TEST(RecordsPosting, CheckTakesPlayersWhoPlayedForTheirSide) {
    core::League league;
    league.Teams.resize(3);
    league.Teams[1].Abbreviation = "AAA";
    league.Teams[2].Abbreviation = "BBB";
    auto sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    core::PerSlot<std::int32_t> toi{};
    auto put = [&](int slot, int team, int seconds, int goals, int plusMinus) {
        auto& p = sides->SidePlayers[1][static_cast<std::size_t>(slot)];
        p.PlayerNumber = static_cast<std::int16_t>(slot);
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.ShortName = "P" + std::to_string(slot);
        p.Stats[2].Goals = static_cast<std::uint8_t>(goals);
        p.Stats[2].PlusMinus = static_cast<std::int16_t>(plusMinus);
        p.Stats[1].Goals = static_cast<std::uint8_t>(goals);
        toi[1][static_cast<std::size_t>(slot)] = seconds;
    };
    put(1, 1, 900, 3, -2);  // enters
    put(2, 1, 0, 5, 0);     // did not play
    put(3, 2, 900, 6, 0);   // no longer on the side's team
    core::RecordsBook book;
    season::CheckPlayerGameRecords(book, league, *sides, toi, {3, 4, 2025});
    const auto& goals = book.Record(1, 3);
    EXPECT_EQ(goals.RecordValues[0], 3);
    EXPECT_EQ(goals.RecordHolders[0], "P1");
    EXPECT_EQ(goals.RecordTeams[0], "AAA");
    EXPECT_EQ(goals.RecordOpponents[0], "BBB");
    EXPECT_EQ(goals.RecordSeasons[0], "3/4/2025");
    EXPECT_EQ(goals.RecordValues[1], 0);
    EXPECT_EQ(book.Record(1, 2).RecordSeasons[0], "2025");
    EXPECT_EQ(book.Record(4, 3).RecordValues[0], 3);   // points
    EXPECT_EQ(book.Record(6, 3).RecordValues[0], 0);   // a negative plus-minus never enters
    EXPECT_EQ(book.Record(52, 3).RecordValues[0], 0);  // shutouts are not this check's
}

// Each named category takes its own figure of the section's statistics kind (2 the season, 3
// the game), found by its name in any letter case; the categories the check does not fill get 0.
TEST(RecordsPosting, EachCategoryTakesItsFigure) {
    core::PlayerRecord p;
    for (int kind = 2; kind <= 3; ++kind) {
        auto& b = p.Stats[static_cast<std::size_t>(kind - 1)];
        const int k = kind == 2 ? 100 : 0;  // season figures stand 100 above the game's
        b.Goals = static_cast<std::uint8_t>(k + 1);
        b.Assists = static_cast<std::int16_t>(k + 2);
        b.ShotsOnGoal = static_cast<std::int16_t>(k + 3);
        b.PenaltyMinutes = static_cast<std::int16_t>(k + 5);
        b.PlusMinus = static_cast<std::int16_t>(k + 6);
        b.FaceoffsWon = static_cast<std::int16_t>(k + 7);
        b.FaceoffsLost = static_cast<std::int16_t>(k + 8);
        b.Hits = static_cast<std::int16_t>(k + 9);
        b.BlockedShots = static_cast<std::int16_t>(k + 10);
        b.Takeaways = static_cast<std::int16_t>(k + 11);
        b.MissedShots = static_cast<std::int16_t>(k + 13);
        b.Shifts = static_cast<std::int16_t>(k + 14);
        b.Giveaways = static_cast<std::int16_t>(k + 15);
        b.PowerPlayGoals = static_cast<std::uint8_t>(k + 18);
        b.PowerPlayAssists = static_cast<std::uint8_t>(k + 19);
        b.ShortHandedGoals = static_cast<std::uint8_t>(k + 21);
        b.ShortHandedAssists = static_cast<std::uint8_t>(k + 22);
        b.Saves = static_cast<std::int16_t>(k + 50);
        b.GoalsAgainst = static_cast<std::int16_t>(k + 51);
    }
    p.ReplayFights = 123;
    p.CurrentGameFights = 23;
    p.ReplayMinors = 125;
    p.GameMinors = 25;
    p.ReplayMajors = 126;
    p.GameMajors = 26;
    p.RealFights = 77;
    struct Case {
        const char* name;
        int game;  // the season figure is 100 more, or as noted
        int season;
    };
    const Case cases[] = {
        {"Goals", 1, 101},
        {"ASSISTS", 2, 102},
        {"Shots", 3, 103},
        {"Points", 3, 203},
        {"PIM", 5, 105},
        {"Plus/Minus", 6, 106},
        {"Faceoffs Won", 7, 107},
        {"Faceoffs Lost", 8, 108},
        {"Hits", 9, 109},
        {"Blocks", 10, 110},
        {"Takeaways", 11, 111},
        {"Missed Net", 13, 113},
        {"Shifts", 14, 114},
        {"Giveaways", 15, 115},
        {"Power Play Goals", 18, 118},
        {"Power Play Assists", 19, 119},
        {"Shorthand Goals", 21, 121},
        {"Shorthand Assists", 22, 122},
        {"Fights", 23, 123},
        {"Total Penalties", 51, 251},
        {"Minor Penalties", 25, 125},
        {"Major Penalties", 26, 126},
        {"Saves", 50, 150},
        {"goals allowed", 51, 151},
        {"Time On Ice", 0, 0},
        {"Shutouts", 0, 0},
        {"Save%", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto figure = season::RecordFigureOf(c.name);
        EXPECT_EQ(season::RecordFigureValue(figure, p, 3), c.game);
        EXPECT_EQ(season::RecordFigureValue(figure, p, 2), c.season);
    }
}

// A value equal to the fifth entry's makes no entry; one more enters. A category the check
// does not fill counts 0, which enters only below a fifth value under 0.
TEST(RecordsPosting, CheckEntersOnlyAboveTheFifth) {
    struct Case {
        int category;
        int goals;
        int fifth;
        bool enters;
    };
    const Case cases[] = {
        {1, 4, 4, false},   // goals equal to the fifth
        {1, 5, 4, true},    // goals one more
        {52, 5, 0, false},  // shutouts: 0 is not above 0
        {52, 5, -1, true},  // shutouts: 0 is above a negative fifth
        {12, 5, -3, true},  // time on ice, likewise
    };
    core::League league;
    league.Teams.resize(3);
    auto sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    core::PerSlot<std::int32_t> toi{};
    auto& p = sides->SidePlayers[1][1];
    p.PlayerNumber = 1;
    p.TeamNumber = 1;
    p.ShortName = "Lund";
    toi[1][1] = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.fifth);
        core::RecordsBook book;
        book.Record(c.category, 3) = listOf({8, 7, 6, 5, c.fifth});
        p.Stats[2].Goals = static_cast<std::uint8_t>(c.goals);
        const auto entered = season::CheckPlayerGameRecords(book, league, *sides, toi, {3, 4, 2025});
        const auto& list = book.Record(c.category, 3);
        EXPECT_EQ(list.RecordHolders[3], "Old4");  // an equal older value stays above
        EXPECT_EQ(list.RecordHolders[4], c.enters ? "Lund" : "Old5");
        EXPECT_EQ(entered.test(core::RecordsBook::RecordNumber(c.category, 3)), c.enters);
    }
}

}  // namespace

namespace {

// A side whose players have posted games: slot 1's long name is cut by the file's field.
std::unique_ptr<core::GameSides> recordSides(int game) {
    auto sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    for (int slot = 1; slot <= 3; ++slot) {
        auto& p = sides->SidePlayers[1][static_cast<std::size_t>(slot)];
        p.PlayerNumber = slot;
        p.TeamNumber = 1;
        p.ShortName = slot == 1 ? "Vandermolen-Aberstrom Jr" : "Skater" + std::to_string(slot);
        p.Stats[2].Goals = static_cast<std::uint8_t>((game * 3 + slot) % 5);
        p.Stats[2].Assists = static_cast<std::uint8_t>((game + slot * 2) % 4);
        p.Stats[1].Goals = static_cast<std::uint8_t>(10 + game + slot);
    }
    return sides;
}

core::PerSlot<std::int32_t> playedSlots() {
    core::PerSlot<std::int32_t> toi{};
    for (std::size_t slot = 1; slot <= 3; ++slot) toi[1][slot] = 800;
    return toi;
}

}  // namespace

// Through a run of games the book is kept decoded between postings; after every game the file
// reads as posting each game alone (reading and writing the whole book) leaves it, padding that
// the book writes in its own form included.
TEST(RecordsPosting, ARunOfGamesLeavesTheBookThatGamesPostedOneByOneLeave) {
    platform::Bytes start(core::RecordsBookRecord::kLength * 40, 0);
    const char holder[] = "  Oldtimer";  // leading blanks and zero padding, as another writer left them
    std::copy(holder, holder + sizeof holder - 1, start.begin() + core::RecordsBookRecord::kLength + 10);
    start[core::RecordsBookRecord::kLength] = 1;  // goals, game section: 1
    core::League league;
    league.Teams.resize(3);
    league.Teams[1].Abbreviation = "AAA";
    league.Teams[2].Abbreviation = "BBB";
    const auto postGames = [&](const std::filesystem::path& folder, bool inRun) {
        platform::writeFileAtomic(folder / core::kRecordsFileName, start);
        league.LeagueFolder = folder;
        std::unique_ptr<platform::FolderStore> store;
        if (inRun) {
            store = std::make_unique<platform::FolderStore>(folder);
            store->setGroupInterval(std::chrono::hours(1));
        }
        std::vector<platform::Bytes> afterEach;
        for (int game = 1; game <= 6; ++game) {
            season::PostGameRecords(folder, league, *recordSides(game), playedSlots(), {3, game, 2025});
            afterEach.push_back(platform::readWholeFile(folder / core::kRecordsFileName));
        }
        if (store) store->commit();
        afterEach.push_back(platform::readDiskFile(folder / core::kRecordsFileName));
        return afterEach;
    };
    pelvane::test::TempFolder alone, run;
    const std::vector<platform::Bytes> expected = postGames(alone.path(), false);
    const std::vector<platform::Bytes> got = postGames(run.path(), true);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "after game " << i + 1 << " (the last: the disk after the commit)";
    const core::RecordsBook book = [&] {
        std::filesystem::path folder = alone.path();
        return core::LoadRecords(folder, folder);
    }();
    const auto& holders = book.Record(1, 2).RecordHolders;  // season goals
    EXPECT_NE(std::find(holders.begin(), holders.end(), "Vandermolen-Aberstro"),
              holders.end());  // cut to its field
}
