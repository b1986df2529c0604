// Byte layout of the team record and the game plan record.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/records/GamePlanRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"

using core::GamePlanRecord;
using core::TeamRecord;

namespace {

// Collects the byte spans that a record's field map names.
class SpanRecorder {
public:
    // Stands in for the codec's visitor: mapFields hands it each field, and only the offset and
    // the size of the type are used, never the value.
    template <class T>
    void field(std::size_t off, const T&) {
        add(off, sizeof(T));
    }
    // A text has no size of its own type to go by, so the mapped width is what counts, not the
    // string's length.
    void text(std::size_t off, std::size_t width, const std::string&) { add(off, width); }
    template <class T, std::size_t N>
    void array(std::size_t off, const std::array<T, N>&) {
        add(off, N * sizeof(T));
    }
    // A table of equally wide texts counts as one block: its number of entries times the width of
    // one.
    template <class Texts>
    void texts(std::size_t off, std::size_t width, const Texts& a) {
        add(off, a.size() * width);
    }

    // Half-open spans, first byte and one past the last, in the order mapFields names them.
    std::vector<std::pair<std::size_t, std::size_t>> spans;

private:
    void add(std::size_t off, std::size_t n) { spans.emplace_back(off, off + n); }
};

// Bytes below `written` that no field covers; fails on overlapping fields or fields past `written`.
template <class R>
std::set<std::size_t> unnamedBytes() {
    SpanRecorder rec;
    // Values play no part here; the record exists only because mapFields wants an object to walk.
    const R r{};
    R::mapFields(rec, r);
    std::vector<int> cover(R::kWritten, 0);
    for (auto [from, to] : rec.spans) {
        // A field past the end is reported but does not stop the walk, so the loop below also
        // stops at kWritten to keep `cover` in bounds.
        EXPECT_LE(to, R::kWritten) << "field at " << from << " runs past the written bytes";
        for (std::size_t i = from; i < to && i < R::kWritten; ++i) {
            EXPECT_EQ(cover[i], 0) << "two fields share byte " << i;
            ++cover[i];
        }
    }
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < R::kWritten; ++i)
        if (cover[i] == 0) out.insert(i);
    return out;
}

// Both ends are inclusive here, unlike the recorder's spans: {504, 505} gives two bytes and {690,
// 690} gives one.
std::set<std::size_t> ranges(std::initializer_list<std::pair<std::size_t, std::size_t>> list) {
    std::set<std::size_t> out;
    for (auto [from, to] : list)
        for (std::size_t i = from; i <= to; ++i) out.insert(i);
    return out;
}

// The same seed gives the same bytes on every run, so a failure can be repeated.
platform::Bytes randomImage(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    platform::Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(gen());
    return b;
}

// Sets one field on a zero record and checks its first bytes; nothing outside the field's
// `width` bytes (default: the bytes checked) may change.
template <class R, class Set>
void expectBytes(Set set, std::size_t off, std::initializer_list<std::uint8_t> expected,
                 std::size_t width = 0) {
    // A padded text changes more bytes than a test cares to list. UniformFiles[1] = "h" checks two
    // bytes but passes 50, because the rest of that name is filled in as well.
    if (width == 0) width = expected.size();
    // Starting from an image of zeros makes every byte of the packed result 0 until `set` runs,
    // which is what the stray byte check relies on.
    R r = platform::unpackRecord<R>(platform::Bytes(R::kLength, 0));
    set(r);
    const platform::Bytes out = platform::packRecord(r);
    std::size_t i = 0;
    // `i` has already moved on when the message is built, hence the minus one.
    for (std::uint8_t e : expected) EXPECT_EQ(out[off + i++], e) << "byte " << off + i - 1;
    // Nothing else moved.
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (k < off || k >= off + width) {
            // The assertion leaves the function at the first stray byte, so one shifted field does
            // not report every byte after it.
            ASSERT_EQ(out[k], 0) << "stray byte " << k;
        }
    }
}

}  // namespace

TEST(TeamRecordTest, FieldsCoverExactlyTheNamedBytes) {
    // The comparison works both ways: a field newly mapped onto one of these bytes fails it, and
    // so does a field that shrinks or disappears. Whoever names one of these bytes must take it
    // out of the list.
    EXPECT_EQ(unnamedBytes<TeamRecord>(), ranges({{76, 171},
                                                  {504, 505},
                                                  {568, 569},
                                                  {690, 690},
                                                  {731, 731},
                                                  {864, 982},
                                                  {1082, 1112},
                                                  {1172, 1175},
                                                  {1479, 1479}}));
}

TEST(TeamRecordTest, GamePlanFieldsCoverExactlyTheNamedBytes) {
    // The last range is a single run of 10000 bytes inside the record, with mapped fields on both
    // sides of it.
    EXPECT_EQ(unnamedBytes<GamePlanRecord>(), ranges({{0, 1},
                                                      {18, 18},
                                                      {21, 21},
                                                      {24, 37},
                                                      {42, 42},
                                                      {50, 51},
                                                      {68, 68},
                                                      {72, 72},
                                                      {446, 446},
                                                      {19950, 29949}}));
}

TEST(TeamRecordTest, ReadWriteIsByteIdentical) {
    // The image has the full record length, while packing returns only the first kWritten bytes,
    // so the comparison is with that prefix. Random content also puts values into the unnamed
    // bytes, which must come back unchanged.
    const platform::Bytes team = randomImage(TeamRecord::kLength, 1);
    EXPECT_EQ(platform::packRecord(platform::unpackRecord<TeamRecord>(team)),
              platform::Bytes(team.begin(), team.begin() + TeamRecord::kWritten));

    const platform::Bytes plan = randomImage(GamePlanRecord::kLength, 2);
    EXPECT_EQ(platform::packRecord(platform::unpackRecord<GamePlanRecord>(plan)),
              platform::Bytes(plan.begin(), plan.begin() + GamePlanRecord::kWritten));

    // A changed field touches its own bytes only; unnamed bytes stay.
    TeamRecord r = platform::unpackRecord<TeamRecord>(team);
    r.ReplayTies = 7;
    platform::Bytes out = platform::packRecord(r);
    // ReplayTies takes bytes 500 and 501, low byte first, so 7 is stored as 7, 0 and both are left
    // out of this comparison.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i != 500 && i != 501) {
            ASSERT_EQ(out[i], team[i]) << i;
        }
    }
    EXPECT_EQ(out[500], 7);
    EXPECT_EQ(out[501], 0);
}

TEST(TeamRecordTest, TeamFieldOffsets) {
    // Integers are stored low byte first: 0x0102 becomes 2, 1. Each value in this test is chosen
    // so that a wrong offset, width or byte order shows.
    expectBytes<TeamRecord>([](TeamRecord& r) { r.ReplayWins = 0x0102; }, 496, {2, 1});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.ReplayLosses = 0x0304; }, 498, {4, 3});
    // A negative count is stored in two's complement, so -2 is 0xFFFE and is written as FE FF.
    expectBytes<TeamRecord>([](TeamRecord& r) { r.ReplayOvertimeLosses = -2; }, 502, {0xFE, 0xFF});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.HomeWins = 9; }, 506, {9});
    // 1975 is 0x07B7. The field starts at an odd offset, so the layout has no alignment padding to
    // lean on.
    expectBytes<TeamRecord>([](TeamRecord& r) { r.SeasonYear = 1975; }, 73, {0xB7, 0x07});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.HomeForeColor = 0xFFFFFF; }, 65, {0xFF, 0xFF, 0xFF, 0});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.Abbreviation = "N7"; }, 62, {'N', '7', ' '});
    // Roster places count from 1 with two bytes each: place 50 is at 172 + 49 * 2 = 270, and 300
    // is 0x012C.
    expectBytes<TeamRecord>([](TeamRecord& r) { r.RosterPlayer(50) = 300; }, 270, {0x2C, 0x01});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.ReplayGoalsFor() = 5; }, 276, {5, 0});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.ReplayGoalsAgainst() = 6; }, 388, {6, 0});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.TeamStatsC[1].TrailIntegers[16] = 1; }, 852, {1, 0});
    // The second row starts ten two-byte values after the first: 691 + 10 * 2 = 711.
    expectBytes<TeamRecord>([](TeamRecord& r) { r.LastTenGameValues[1][0] = 3; }, 711, {3, 0});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.SeasonCounters1076[1] = 4; }, 1079, {4, 0});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.LastGameResults[10] = "W"; }, 1191, {'W'});
    expectBytes<TeamRecord>([](TeamRecord& r) { r.UniformFiles[1] = "h"; }, 1330, {'h', ' '}, 50);
    expectBytes<TeamRecord>([](TeamRecord& r) { r.AnthemIndex = 3; }, 1478, {3});
}

TEST(TeamRecordTest, GamePlanFieldOffsets) {
    using P = GamePlanRecord;
    expectBytes<P>([](P& p) { p.PlanVersion = 44; }, 2, {44, 0});
    expectBytes<P>([](P& p) { p.PullTrailingByOne = 80; }, 22, {80, 0});
    expectBytes<P>([](P& p) { p.IgnoreLineSpecific = 1; }, 447, {1});
    expectBytes<P>([](P& p) { p.LineDzAggressiveness[29] = -1; }, 567, {0xFF, 0xFF});
    expectBytes<P>([](P& p) { p.DateFlag(12, 31) = 5; }, 445, {5});
    expectBytes<P>([](P& p) { p.PullTrailingMarker() = 22; }, 4949, {22});
    expectBytes<P>([](P& p) { p.BlowoutRest() = 3; }, 30743, {3});
    // The first index moves by one byte and the second by twelve, so (2, 3) lies 1 + 2 * 12 = 25
    // bytes after (1, 1).
    expectBytes<P>([](P& p) { p.SpareDate(2, 3) = 1; }, 30746 + 24 + 1, {1});
    expectBytes<P>([](P& p) { p.LineUsageShares[10] = 10; }, 31135, {10});
    expectBytes<P>([](P& p) { p.TeamFont = "Arial"; }, 31138, {'A', 'r', 'i', 'a', 'l', ' '}, 30);
    // 2.0 as an eight-byte IEEE double is 0x4000000000000000, so only the last stored byte is not
    // zero.
    expectBytes<P>([](P& p) { p.ShotRateTargets[1] = 2.0; }, 31177, {0, 0, 0, 0, 0, 0, 0, 0x40});
    // This entry lies directly before the SlotByte table, whose first entry is the next byte,
    // 31440.
    expectBytes<P>([](P& p) { p.SlotUnitByte(5, 50) = 1; }, 31439, {1});
    expectBytes<P>([](P& p) { p.SlotByte(1) = 1; }, 31440, {1});
    expectBytes<P>([](P& p) { p.PlanFlags[1] = 1; }, 31515, {1});
    expectBytes<P>([](P& p) { p.DepthRebuildFlag = 1; }, 31516, {1});
}

TEST(TeamRecordTest, IndexesOutsideTheirTablesAreErrors) {
    TeamRecord team{};
    // Places run from 1 to 50, so both 51 and 0 must throw instead of reaching a neighbouring
    // field.
    EXPECT_THROW(team.RosterPlayer(51), std::out_of_range);
    EXPECT_THROW(team.RosterPlayer(0), std::out_of_range);
    GamePlanRecord plan{};
    EXPECT_THROW(plan.SlotByte(51), std::out_of_range);
    EXPECT_THROW(plan.SlotUnitByte(6, 1), std::out_of_range);
    EXPECT_THROW(plan.DateFlag(13, 1), std::out_of_range);
    EXPECT_THROW(plan.LineupByte(19950), std::out_of_range);
}
