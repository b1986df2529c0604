#include <gtest/gtest.h>

#include <memory>

#include "season/RecordsPosting.h"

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

}  // namespace
