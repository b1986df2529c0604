#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/Bytes.h"
#include "season/BoxRecordBytes.h"
#include "season/BoxScoreFile.h"

namespace season {

using namespace boxrecord;

namespace {

// Records 3 and 4.
constexpr std::size_t kPbpCount = 0;
constexpr std::size_t kPbpLineSlots = 2;  // slot 0 is reserved
constexpr std::size_t kPbpWidth = 80;
constexpr int kPbpPerRecord = 350;
constexpr std::size_t kTextMarker = 28082;
constexpr std::size_t kEvenOnIce = 28083;  // eight tables of 50: goals, shots, missed, blocked
constexpr std::size_t kSideChances = 28483;
// The resume's extras, in the reserved bytes behind the side's tables: a marker, one byte per
// player for each per-player value, the side's values, then (visitor's record) the game's.
constexpr std::size_t kExtrasMarker = 28533;
constexpr std::uint8_t kExtrasPresent = 0x52;
constexpr std::size_t kExtrasPlayers = 28534;
constexpr std::size_t kExtrasPlayerArrays = 12;
constexpr std::size_t kExtrasSide = kExtrasPlayers + kExtrasPlayerArrays * core::kSideSlots;
constexpr std::size_t kExtrasSideValues = 7;
constexpr std::size_t kExtrasGame = kExtrasSide + kExtrasSideValues;

template <class Extras>
auto extraPlayerTables(Extras& e) {
    return std::array{&e.ServingOnly,         &e.PenaltySubstituted,  &e.CoincidentalPenalty,
                      &e.BoxTimeHold,         &e.BoxNoManpowerFlag,   &e.InstigatorMinor,
                      &e.StoppageWaitPending, &e.OneGameInjuryListed, &e.SuspensionGames,
                      &e.MajorPenaltyMark,    &e.InstigatorMark,      &e.NoStick};
}
template <class Extras>
auto extraSideTables(Extras& e) {
    return std::array{&e.TiedGameGoalies,    &e.ExtraAttackerOnIce,   &e.GoaliePullState,    &e.PulledGoalie,
                      &e.DelayedPenaltyPull, &e.GoalieSlotBeforePull, &e.OvertimeExtraSkater};
}
static_assert(std::tuple_size_v<decltype(extraPlayerTables(std::declval<StoredResumeExtras&>()))> ==
              kExtrasPlayerArrays);
static_assert(std::tuple_size_v<decltype(extraSideTables(std::declval<StoredResumeExtras&>()))> ==
              kExtrasSideValues);

void packExtras(std::uint8_t* p, const StoredResumeExtras& e, std::size_t side) {
    platform::putByte(p, kExtrasMarker, kExtrasPresent);
    std::size_t k = 0;
    for (const auto* table : extraPlayerTables(e)) {
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            platform::putByte(p, kExtrasPlayers + k * core::kSideSlots + slot - 1,
                              byteOf((*table)[side][slot]));
        ++k;
    }
    k = 0;
    for (const auto* table : extraSideTables(e))
        platform::putByte(p, kExtrasSide + k++, byteOf((*table)[side]));
    if (side != 1) return;
    for (std::size_t pos = 1; pos <= 6; ++pos)
        platform::putByte(p, kExtrasGame + pos - 1, byteOf(e.ChanceStars[pos]));
    const int game[] = {e.DelayedPenaltyState, e.DelayedPenaltySide, e.DelayedPenaltyCategory, e.BaseSkaters,
                        e.FaceoffMarker};
    for (std::size_t n = 0; n < std::size(game); ++n)
        platform::putByte(p, kExtrasGame + 6 + n, byteOf(game[n]));
}

bool unpackExtras(const std::uint8_t* p, StoredResumeExtras& e, std::size_t side) {
    if (platform::getByte(p, kExtrasMarker) != kExtrasPresent) return false;
    std::size_t k = 0;
    for (auto* table : extraPlayerTables(e)) {
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            (*table)[side][slot] = platform::getByte(p, kExtrasPlayers + k * core::kSideSlots + slot - 1);
        ++k;
    }
    k = 0;
    for (auto* table : extraSideTables(e)) (*table)[side] = platform::getByte(p, kExtrasSide + k++);
    for (auto* goalie : {&e.TiedGameGoalies, &e.PulledGoalie, &e.GoalieSlotBeforePull})
        (*goalie)[side] = slotOrNone((*goalie)[side]);
    if (side != 1) return true;
    for (std::size_t pos = 1; pos <= 6; ++pos)
        e.ChanceStars[pos] = platform::getByte(p, kExtrasGame + pos - 1);
    int* game[] = {&e.DelayedPenaltyState, &e.DelayedPenaltySide, &e.DelayedPenaltyCategory, &e.BaseSkaters,
                   &e.FaceoffMarker};
    for (std::size_t n = 0; n < std::size(game); ++n) *game[n] = platform::getByte(p, kExtrasGame + 6 + n);
    e.DelayedPenaltySide = sideOrNone(e.DelayedPenaltySide);
    return true;
}

}  // namespace

namespace boxrecord {

// Record 3 (side 1) or 4 (side 2) at `p`, over kBoxRecordLength bytes that are zero.
void packTextRecordAt(std::uint8_t* p, const StoredGame& g, int side) {
    const int total = std::min<int>(static_cast<int>(g.PbpLines.size()), kBoxPbpLines);
    // The count of all lines stands in the visitor's record only.
    platform::putI16(p, kPbpCount, side == 1 ? integerOf(total) : 0);
    const int first = (side - 1) * kPbpPerRecord;
    for (int n = 1; n <= kPbpPerRecord && first + n <= total; ++n)
        platform::putText(p, kPbpLineSlots + static_cast<std::size_t>(n) * kPbpWidth, kPbpWidth,
                          g.PbpLines[static_cast<std::size_t>(first + n - 1)]);
    platform::putByte(p, kTextMarker, 99);
    const auto s = static_cast<std::size_t>(side);
    for (std::size_t t = 1; t <= 8; ++t)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            platform::putByte(p, kEvenOnIce + core::kSideSlots * (t - 1) + slot - 1,
                              byteOf(g.EvenOnIce[t][s][slot]));
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        platform::putByte(
            p, kSideChances + static_cast<std::size_t>(slot - 1),
            byteOf(g.PlayerScoringChances[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]));
    if (g.HasResumeExtras) packExtras(p, g.Extras, static_cast<std::size_t>(side));
}

}  // namespace boxrecord

std::vector<std::uint8_t> PackBoxTextRecord(const StoredGame& g, int side) {
    std::vector<std::uint8_t> r(kBoxRecordLength, 0);
    packTextRecordAt(r.data(), g, side);
    return r;
}

void UnpackBoxTextRecord(const std::vector<std::uint8_t>& stored, int side, StoredGame& g) {
    std::vector<std::uint8_t> record(stored);
    record.resize(kBoxRecordLength, 0);
    const std::uint8_t* p = record.data();
    if (side == 1) {
        const int total = std::clamp<int>(platform::getI16(p, kPbpCount), 0, kBoxPbpLines);
        g.PbpLines.assign(static_cast<std::size_t>(total), std::string());
    }
    const int first = (side - 1) * kPbpPerRecord;
    for (int n = 1; n <= kPbpPerRecord && first + n <= static_cast<int>(g.PbpLines.size()); ++n)
        g.PbpLines[static_cast<std::size_t>(first + n - 1)] =
            storedText(p, kPbpLineSlots + static_cast<std::size_t>(n) * kPbpWidth, kPbpWidth);
    if (platform::getByte(p, kTextMarker) == 99) {
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t t = 1; t <= 8; ++t)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
                g.EvenOnIce[t][s][slot] =
                    platform::getByte(p, kEvenOnIce + core::kSideSlots * (t - 1) + slot - 1);
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            g.PlayerScoringChances[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] =
                platform::getByte(p, kSideChances + static_cast<std::size_t>(slot - 1));
    }
    const bool extras = unpackExtras(p, g.Extras, static_cast<std::size_t>(side));
    if (side == 1) g.HasResumeExtras = extras;
}

}  // namespace season
