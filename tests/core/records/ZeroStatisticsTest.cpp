/*
 * Checks which bytes of a player or team record are reset by ZeroPlayer and ZeroTeam, and that
 * every other byte is kept. Each test unpacks a patterned image, clears the record, packs it again
 * and compares it byte by byte with the packed record before clearing. The expected result is
 * given as byte ranges, so a field that is forgotten and a field cleared by mistake both fail with
 * their offset.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "core/records/ZeroStatistics.h"
#include "platform/RecordCodec.h"

namespace {

using platform::Bytes;

// Every byte neither zero nor a space, so a cleared byte and a blanked text both show.
Bytes filledImage(std::size_t n) {
    Bytes b(n);
    // The values run from 33 to 232, above both 0 and the space (32). Byte 0 is 33, byte 1 is 70
    // and byte 6 is 33 + 222 % 200 = 55.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(33 + (i * 37) % 200);
    return b;
}

// Inclusive byte ranges of the record image.
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

std::set<std::size_t> bytesOf(const Ranges& ranges) {
    std::set<std::size_t> out;
    for (const auto& [first, last] : ranges)
        for (std::size_t i = first; i <= last; ++i) out.insert(i);
    return out;
}

// Compares the image after the clearing with the one before: bytes in `zeroed` must be 0, bytes in
// `blanked` a space, every other byte as it was.
void expectOnlyCleared(const Bytes& before, const Bytes& after, const Ranges& zeroed, const Ranges& blanked) {
    // Both images are indexed by the same counter below, so a difference in size has to stop the
    // check here.
    ASSERT_EQ(before.size(), after.size());
    const auto zero = bytesOf(zeroed);
    const auto blank = bytesOf(blanked);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A byte listed in both sets would count as zeroed, so the two lists should stay apart.
        if (zero.count(i))
            EXPECT_EQ(after[i], 0) << "byte " << i << " should be cleared";
        else if (blank.count(i))
            EXPECT_EQ(after[i], ' ') << "byte " << i << " should be a space";
        else
            EXPECT_EQ(after[i], before[i]) << "byte " << i << " should be kept";
    }
}

// One call of ZeroPlayer: the kind passed in, the ranges that must become 0 and the ranges that
// must become spaces.
struct PlayerCase {
    int kind;
    Ranges zeroed;
    Ranges blanked;
};

// The byte ranges each kind owns in the 1500-byte player image.
const std::vector<PlayerCase>& playerCases() {
    // Byte 668 is in the ranges of kinds 1, 2 and 3, so clearing for any of them resets it. Kinds
    // 0 and 4 have empty lists: a kind outside 1 to 3 must leave the record alone.
    static const std::vector<PlayerCase> cases{
        {1, {{146, 203}, {320, 376}, {668, 668}, {691, 691}, {781, 781}, {1449, 1451}, {1453, 1453}}, {}},
        {2,
         {{61, 61},     {134, 134},   {204, 261},   {378, 434},   {552, 608},   {668, 678},   {679, 680},
          {683, 683},   {685, 685},   {687, 687},   {689, 690},   {692, 692},   {696, 697},   {782, 782},
          {804, 819},   {820, 821},   {825, 826},   {1154, 1154}, {1358, 1369}, {1382, 1387}, {1396, 1397},
          {1427, 1432}, {1455, 1456}, {1476, 1476}, {1486, 1487}, {1488, 1488}, {1494, 1494}},
         {{1433, 1447}}},
        {3,
         {{262, 319},
          {610, 666},
          {668, 668},
          {681, 682},
          {684, 684},
          {686, 686},
          {688, 688},
          {783, 783},
          {822, 823},
          {827, 828},
          {1370, 1381},
          {1388, 1393},
          {1398, 1399},
          {1457, 1458},
          {1477, 1477}},
         {}},
        {0, {}, {}},
        {4, {}, {}},
    };
    return cases;
}

TEST(ZeroPlayer, EachKindClearsExactlyItsBytes) {
    const Bytes image = filledImage(core::PlayerRecord::kLength);
    for (const auto& c : playerCases()) {
        SCOPED_TRACE(c.kind);
        auto p = platform::unpackRecord<core::PlayerRecord>(image);
        core::ZeroPlayer(p, c.kind);
        // The reference is the image unpacked and packed again, not the image itself, so that both
        // sides have the packed length.
        const Bytes before = platform::packRecord(platform::unpackRecord<core::PlayerRecord>(image));
        expectOnlyCleared(before, platform::packRecord(p), c.zeroed, c.blanked);
    }
}

// Clearing twice (a slot cleared before each game) must reach the same bytes as once.
TEST(ZeroPlayer, ClearingAgainChangesNothing) {
    const Bytes image = filledImage(core::PlayerRecord::kLength);
    for (int kind = 1; kind <= 3; ++kind) {
        auto p = platform::unpackRecord<core::PlayerRecord>(image);
        core::ZeroPlayer(p, kind);
        const Bytes once = platform::packRecord(p);
        // The second call starts from fields that are already zero or blank, so a clearing that
        // depended on the old values would show here.
        core::ZeroPlayer(p, kind);
        EXPECT_EQ(platform::packRecord(p), once) << kind;
    }
}

TEST(ZeroTeam, ClearsReplayAndGameResultsKeepingNamesRosterAndRealSeason) {
    const Bytes image = filledImage(core::TeamRecord::kLength);
    auto t = platform::unpackRecord<core::TeamRecord>(image);
    core::ZeroTeam(t);
    const Bytes before = platform::packRecord(platform::unpackRecord<core::TeamRecord>(image));
    // The gaps between these ranges matter as much as the ranges: 504 and 505, for example, lie
    // between two cleared blocks and must stay. Bytes 1172 to 1175 are cleared although the team
    // record's field map names no field there.
    const Ranges zeroed{{272, 495},   {496, 503},   {506, 509},   {510, 510},   {512, 512},
                        {533, 534},   {691, 730},   {737, 740},   {742, 853},   {1077, 1080},
                        {1114, 1169}, {1170, 1171}, {1172, 1175}, {1177, 1178}, {1179, 1180}};
    // The results are one character each, with entry 10 at byte 1191. Entries 1 to 10 turn into
    // spaces, and entry 0 at 1181 is kept.
    expectOnlyCleared(before, platform::packRecord(t), zeroed, {{1182, 1191}});
    EXPECT_EQ(platform::packRecord(t)[504], image[504]);
    EXPECT_EQ(platform::packRecord(t)[1181], image[1181]);
}

}  // namespace
