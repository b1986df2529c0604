/*
 * Checks two kinds of lookup by player name, uniform numbers and nicknames, and the sportsmanship
 * rating, which uses a name list too. The tests build small tables of their own, since the
 * built-in ones are empty, and pass them to the same functions the program calls. Some checks pack
 * the record to see the stored bytes, where padding shows. The rating is tested first as a plain
 * calculation on one record, then on a side, where the slot and the current side choose both the
 * player and the penalty rate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/league/HistoricalTables.h"
#include "platform/RecordCodec.h"
#include "tests/support/SideFixture.h"

namespace {

using core::PlayerRecord;

PlayerRecord named(const std::string& first, const std::string& last) {
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    return p;
}

TEST(HistoricalTables, KeyTrimsBothNamesAndJoinsWithOneSpace) {
    // The inner parts matter as well: the names are trimmed before they are joined, so "  Alder "
    // leaves no double space in the key.
    EXPECT_EQ(core::PlayerNameKey(named("  Alder ", "Kalomer  ")), "Alder Kalomer");
}

TEST(HistoricalTables, UniformNumberHitPadsToTwoCharactersMissKeepsField) {
    const core::PlayerNameTable table{{"Alder Kalomer", "9"}, {"Bram Dunsel", "91"}};

    PlayerRecord hit = named("Alder", "Kalomer");
    hit.UniformNumber = "";
    EXPECT_TRUE(core::ApplyHistoricalUniformNumber(hit, table));
    EXPECT_EQ(hit.UniformNumber, "9");
    platform::Bytes bytes = platform::packRecord(hit);
    // The field takes bytes 69 and 70 of the packed record. In memory the text stays "9", and the
    // space appears when it is packed.
    EXPECT_EQ(bytes[69], '9');
    EXPECT_EQ(bytes[70], ' ');

    // Letter case counts: no hit, and the field stays as it was.
    PlayerRecord miss = named("alder", "kalomer");
    miss.UniformNumber = "12";
    EXPECT_FALSE(core::ApplyHistoricalUniformNumber(miss, table));
    EXPECT_EQ(miss.UniformNumber, "12");
}

TEST(HistoricalTables, NicknameHitIsPaddedWithSpacesToTwentyFiveCharacters) {
    const core::PlayerNameTable table{{"Alder Kalomer", "The Lamplighter"}};
    PlayerRecord p = named("Alder", "Kalomer");
    EXPECT_TRUE(core::ApplyHistoricalNickname(p, table));
    platform::Bytes bytes = platform::packRecord(p);
    // The field is the 25 bytes from 1401 up to, not including, 1426: 15 letters and spaces of the
    // name, then 10 spaces.
    EXPECT_EQ(std::string(bytes.begin() + 1401, bytes.begin() + 1426), "The Lamplighter          ");
}

TEST(HistoricalTables, BuiltInTablesAreEmptyAndChangeNothingOnTheSide) {
    EXPECT_TRUE(core::HistoricalUniformNumbers().empty());
    EXPECT_TRUE(core::HistoricalNicknames().empty());
    EXPECT_TRUE(core::SportsmanshipExceptions().empty());

    pelvane::test::SideFixture fx(1, 2, 7);  // team 1 on side 2
    PlayerRecord& p = fx.player(3);
    // Assigning through the reference replaces the player in slot 3 of the side itself, so the
    // slot routines below see this name.
    p = named("Alder", "Kalomer");
    p.UniformNumber = "";
    p.Nickname = "";
    core::ApplyHistoricalUniformNumber(fx.load, 3);
    core::ApplyHistoricalNickname(fx.load, 3);
    EXPECT_EQ(p.UniformNumber, "");
    EXPECT_EQ(p.Nickname, "");

    // The slot routines use the side the load works on.
    core::ApplyHistoricalUniformNumber(fx.load, 3, {{"Alder Kalomer", "44"}});
    EXPECT_EQ(p.UniformNumber, "44");
}

// ---- sportsmanship ----

struct SportsmanshipCase {
    const char* what;
    // Compared with the era average when no minors or majors are recorded. Rows that set it to
    // 13.0 beside a breakdown show that it is then ignored.
    double ratePer60;
    // Ice time is in seconds: 60000 of them make the 1000 minutes named in the rows.
    int minors, majors, iceSeconds, penaltyMinutes;
    bool goalie;
    int games;
    bool excepted;
    int expected;
};
// GoogleTest finds this by its name and prints the row's description instead of the raw bytes of
// the struct.
void PrintTo(const SportsmanshipCase& c, std::ostream* os) { *os << c.what; }

class SportsmanshipTable : public ::testing::TestWithParam<SportsmanshipCase> {};

TEST_P(SportsmanshipTable, Rating) {
    const SportsmanshipCase& c = GetParam();
    auto era = std::make_unique<core::EraTable>();
    // The average is a tenth of the per-game figure: 20.0 gives 2.0. A rate of 4.0 is then ratio
    // 2.0 and rates 4.
    era->forYear(2013).ProPimPerGame = 20.0;  // era average 2.0 per skater
    era->forYear(2000).ProPimPerGame = 0.0;   // none given: 9 is used
    PlayerRecord p = named("Alder", "Kalomer");
    p.BaseYear = 1915;  // outside 1920..2050: read as 2013
    p.RealMinors = static_cast<std::uint8_t>(c.minors);
    p.RealMajors = static_cast<std::uint8_t>(c.majors);
    p.stats(1).IceSeconds = c.iceSeconds;
    p.stats(1).PenaltyMinutes = static_cast<std::int16_t>(c.penaltyMinutes);
    p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.games);
    p.PlaysGoal = c.goalie ? 1 : 0;
    const core::PlayerNameSet exceptions =
        c.excepted ? core::PlayerNameSet{"Alder Kalomer"} : core::PlayerNameSet{};
    EXPECT_EQ(core::SportsmanshipRatingOf(p, c.ratePer60, *era, exceptions), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    HistoricalTables, SportsmanshipTable,
    ::testing::Values(
        // Penalty rate against the era average 2.0 (first row reached).
        SportsmanshipCase{"ratio 2.0", 4.0, 0, 0, 0, 0, false, 0, false, 4},
        SportsmanshipCase{"ratio 1.99", 3.98, 0, 0, 0, 0, false, 0, false, 5},
        SportsmanshipCase{"ratio 6.5", 13.0, 0, 0, 0, 0, false, 0, false, 0},
        SportsmanshipCase{"ratio 6.49", 12.98, 0, 0, 0, 0, false, 0, false, 1},
        SportsmanshipCase{"ratio 0.3", 0.6, 0, 0, 0, 0, false, 0, false, 9},
        SportsmanshipCase{"ratio 0.29", 0.58, 0, 0, 0, 0, false, 0, false, 10},
        // A breakdown on record: majors per 1000 minutes decide, strictly greater.
        SportsmanshipCase{"3 majors in 1000 minutes", 13.0, 2, 3, 60000, 0, false, 0, false, 7},
        SportsmanshipCase{"minors but no majors", 13.0, 4, 0, 60000, 0, false, 0, false, 10},
        SportsmanshipCase{"21 majors in 1000 minutes", 0.0, 0, 21, 60000, 0, false, 0, false, 0},
        SportsmanshipCase{"a major and no ice time", 0.0, 0, 1, 0, 0, false, 0, false, 0},
        // Exception list, only above 100 penalty minutes.
        SportsmanshipCase{"excepted, 150 minutes, computed 9", 0.6, 0, 0, 0, 150, false, 0, true, 2},
        SportsmanshipCase{"excepted, 150 minutes, computed 0", 13.0, 0, 0, 0, 150, false, 0, true, 0},
        SportsmanshipCase{"excepted, 100 minutes", 0.6, 0, 0, 0, 100, false, 0, true, 9},
        SportsmanshipCase{"not excepted, 150 minutes", 0.6, 0, 0, 0, 150, false, 0, false, 9},
        // Goalies: penalty minutes per game alone.
        SportsmanshipCase{"goalie 12 minutes in 59 games", 13.0, 0, 5, 100, 12, true, 59, true, 4},
        SportsmanshipCase{"goalie without penalties", 13.0, 0, 0, 0, 0, true, 40, false, 10},
        SportsmanshipCase{"goalie just above 0", 0.0, 0, 0, 0, 1, true, 199, false, 9},
        SportsmanshipCase{"goalie with no games", 0.0, 0, 0, 0, 1, true, 0, false, 0}));

TEST(HistoricalTables, SportsmanshipYearsOutsideTheRangeUseTheEraOf2013) {
    auto era = std::make_unique<core::EraTable>();
    era->forYear(2013).ProPimPerGame = 20.0;
    era->forYear(2000).ProPimPerGame = 0.0;
    PlayerRecord p;
    const core::PlayerNameSet none;
    // The years just outside both ends of the range. Neither has an era figure set here, so the 4
    // can come only from 2013: 4.0 against 2.0.
    for (int year : {1919, 2051}) {
        p.BaseYear = static_cast<std::int16_t>(year);
        EXPECT_EQ(core::SportsmanshipRatingOf(p, 4.0, *era, none), 4) << year;
    }
    // A year inside the range whose era gives no penalty minutes uses an average of 9.
    p.BaseYear = 2000;
    // 4.5 against 9 is ratio 0.5, which rates 8.
    EXPECT_EQ(core::SportsmanshipRatingOf(p, 4.5, *era, none), 8);
    EXPECT_EQ(core::SportsmanshipRatingOf(p, 18.0, *era, none), 4);   // ratio 2.0
    EXPECT_EQ(core::SportsmanshipRatingOf(p, 17.99, *era, none), 5);  // just under it
}

TEST(HistoricalTables, SportsmanshipOnTheSideReadsTheRealRateAndAlwaysWrites) {
    pelvane::test::SideFixture fx(1, 2, 7);  // team 1 on side 2
    fx.era.forYear(2013).ProPimPerGame = 20.0;
    PlayerRecord& p = fx.player(5);
    p.BaseYear = 2013;
    // No rating reaches 99, so finding 4 afterwards proves the field was written.
    p.SportsmanshipRating = 99;
    // The indexes are kind, side and slot. Had the 20.0 of the next line been read instead, ratio
    // 10 would have given 0.
    fx.sides->PenaltyMinutesPer60[1][2][5] = 4.0;   // ratio 2.0
    fx.sides->PenaltyMinutesPer60[2][2][5] = 20.0;  // replay kind: not read
    core::ComputeSportsmanshipRating(fx.load, 5);
    EXPECT_EQ(p.SportsmanshipRating, 4);

    // Out-of-range slot or side: nothing happens.
    core::ComputeSportsmanshipRating(fx.load, 51);
    // Slot 5 is valid again here, so the side alone must stop the call.
    fx.load.CurrentSide = 3;
    core::ComputeSportsmanshipRating(fx.load, 5);
    EXPECT_EQ(p.SportsmanshipRating, 4);
}

}  // namespace
