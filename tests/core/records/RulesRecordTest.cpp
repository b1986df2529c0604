/*
 * Checks the byte layout of the rules record by unpacking images, changing fields or markers in
 * memory, and packing again to compare bytes at absolute offsets. The packed form has its own
 * length, kWritten, so comparisons against a kLength image cover just its leading bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/records/RulesRecord.h"
#include "platform/RecordCodec.h"

namespace {

using core::RulesRecord;

platform::Bytes noiseImage(unsigned seed) {
    std::mt19937 gen(seed);
    platform::Bytes b(RulesRecord::kLength);
    // The cast keeps the low eight bits of each draw; a fixed seed gives the same image on every
    // run, so a failure can be repeated.
    for (auto& x : b) x = static_cast<std::uint8_t>(gen());
    return b;
}

TEST(RulesRecordTest, RoundTripKeepsEveryByteIncludingUnnamedOnes) {
    for (unsigned seed : {1u, 2u, 3u}) {
        auto image = noiseImage(seed);
        auto r = platform::unpackRecord<RulesRecord>(image);
        auto packed = platform::packRecord(r);
        // Must stop the test on a mismatch, because the comparison below takes its length from
        // packed alone and would read past a shorter image.
        ASSERT_EQ(packed.size(), RulesRecord::kWritten);
        EXPECT_TRUE(std::equal(packed.begin(), packed.end(), image.begin())) << "seed " << seed;
    }
    // A zero image (a record never written) stays zeros, text fields included.
    platform::Bytes zeros(RulesRecord::kLength, 0);
    EXPECT_EQ(platform::packRecord(platform::unpackRecord<RulesRecord>(zeros)),
              platform::Bytes(RulesRecord::kWritten, 0));
}

TEST(RulesRecordTest, FieldsSitAtTheirOffsets) {
    auto r = platform::unpackRecord<RulesRecord>(platform::Bytes(RulesRecord::kLength, 0));
    r.DivisionNames[35] = "Last";
    r.LeagueName = "Pelvane League";
    r.GameEra = 7;
    r.PlayoffShootout = 3;
    r.StandingsLayout = 1;
    r.FavouriteTeams[288] = 9;
    r.ConferenceNames[9] = "Tenth";
    r.PauseTeams[288] = 255;
    r.DraftEligibility[7] = 9999;
    r.ScheduleFileName = "My.skd";
    r.EditionStamp = 2025;
    r.LeagueWebsite = "w";
    r.InjuryExemptions = 1;
    r.DefaultClockChange[1] = 4;
    auto b = platform::packRecord(r);

    // Names are 15 bytes wide from offset 0, so entry 35 starts at 35 * 15 = 525; assigned text is
    // padded with spaces, not zeros.
    EXPECT_EQ(std::string(b.begin() + 525, b.begin() + 540), "Last           ");
    EXPECT_EQ(std::string(b.begin() + 540, b.begin() + 554), "Pelvane League");
    EXPECT_EQ(b[569], ' ');  // league name padded to 30
    EXPECT_EQ(b[570], 7);
    EXPECT_EQ(b[589], 3);
    EXPECT_EQ(b[647], 1);
    EXPECT_EQ(b[977], 9);
    EXPECT_EQ(std::string(b.begin() + 1244, b.begin() + 1249), "Tenth");
    EXPECT_EQ(b[1559], 255);
    // Low byte first: 9999 is 0x270F, giving 0x0F then 0x27.
    EXPECT_EQ(b[1595], 9999 & 0xff);
    EXPECT_EQ(b[1596], 9999 >> 8);
    EXPECT_EQ(std::string(b.begin() + 1658, b.begin() + 1664), "My.skd");
    EXPECT_EQ(b[1738], 2025 & 0xff);
    EXPECT_EQ(b[1739], 2025 >> 8);
    EXPECT_EQ(b[1747], 'w');
    EXPECT_EQ(b[1946], ' ');  // web address padded to 200
    EXPECT_EQ(b[1964], 1);
    EXPECT_EQ(b[1969], 4);
}

TEST(RulesRecordTest, MarkersAreRawBytesByOffset) {
    RulesRecord r;  // built in memory, no image yet
    EXPECT_EQ(r.marker(1949), 0);
    r.setMarker(1949, 123);
    EXPECT_EQ(r.marker(1949), 123);
    // Packing must carry the marker through at the same offset setMarker was given.
    auto b = platform::packRecord(r);
    EXPECT_EQ(b[1949], 123);
}

}  // namespace
