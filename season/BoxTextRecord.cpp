/*
 * Turns the play-by-play lines and per-player tables of a StoredGame into one fixed-length byte
 * record per side, and reads them back. Each value has a fixed offset, and the offsets are chained
 * constants, so the pack and unpack functions must be changed in pairs. Two optional blocks follow
 * the tables, the resume's extras and the running values, each behind a marker byte that tells the
 * reader whether it was written. Values that belong to the whole game stand in side 1's record
 * only. Side 1 has to be unpacked before side 2, because its record holds the line count that
 * sizes the list both sides fill.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/Bytes.h"
#include "season/BoxRecordBytes.h"
#include "season/BoxScoreFile.h"
#include "season/GameFilm.h"

namespace season {

using namespace boxrecord;

namespace {

// Records 3 and 4.
constexpr std::size_t kPbpCount = 0;
constexpr std::size_t kPbpLineSlots = 2;  // slot 0 is reserved
constexpr std::size_t kPbpWidth = kBoxPbpLineWidth;
// Lines are split by number: 1 to 350 go to the visitor's record, 351 onward to the home side's.
constexpr int kPbpPerRecord = 350;
// Slots 0 to 350 of the line area end exactly here when a line is 80 bytes wide: 2 + 351 * 80 =
// 28082. A wider line or more lines per record would overwrite the marker and the tables behind
// it.
constexpr std::size_t kTextMarker = 28082;
constexpr std::size_t kEvenOnIce = 28083;  // eight tables of 50: goals, shots, missed, blocked
// Follows the eight tables directly: 28083 + 8 * 50 = 28483. Its own 50 bytes end just before the
// extras' marker at 28533.
constexpr std::size_t kSideChances = 28483;
// The resume's extras, in the reserved bytes behind the side's tables: a marker, one byte per
// player for each per-player value, the side's values, then (visitor's record) the game's.
constexpr std::size_t kExtrasMarker = 28533;
// Any other byte at the marker, such as the zero of a record packed without extras, means the
// block is absent.
constexpr std::uint8_t kExtrasPresent = 0x52;
constexpr std::size_t kExtrasPlayers = 28534;
constexpr std::size_t kExtrasPlayerArrays = 12;
constexpr std::size_t kExtrasSide = kExtrasPlayers + kExtrasPlayerArrays * core::kSideSlots;
constexpr std::size_t kExtrasSideValues = 7;
// With 50 slots a side the side's values start at 28534 + 12 * 50 = 29134 and the game's at 29141.
// The game's eleven bytes end at 29151, short of the running marker at 29160, so only eight more
// bytes fit between the blocks.
constexpr std::size_t kExtrasGame = kExtrasSide + kExtrasSideValues;

// The running values, behind the extras: a marker, one byte per player for each per-player
// value, each side's unit counts, then (visitor's record) the game's.
constexpr std::size_t kRunningMarker = 29160;
constexpr std::uint8_t kRunningPresent = 0x56;
constexpr std::size_t kRunningPlayers = 29161;
constexpr std::size_t kRunningPlayerArrays = 5;
constexpr std::size_t kRunningUnits = kRunningPlayers + kRunningPlayerArrays * core::kSideSlots;
constexpr std::size_t kRunningLastSkaters = kRunningUnits + 2 * 2 * kBoxUnits;  // two tables of Integers
// Six bytes: the known flag, then five skater slots.
constexpr std::size_t kRunningGame = kRunningLastSkaters + 6;
constexpr std::size_t kRunningStamps = kRunningGame + 3;
constexpr std::size_t kRunningFilm = kRunningStamps + kBoxPenaltyStamps;
constexpr std::size_t kRunningLineSides = kRunningFilm + 4;
constexpr std::size_t kRunningPlays = kRunningLineSides + kBoxFilmedLines;  // two Integers, then the call
constexpr std::size_t kLastCallWidth = 20;
// Behind the call: the dice (four 8-byte words, low byte first), the continue box's situation and
// call, its side, and the rush's kind.
constexpr std::size_t kRunningDice = kRunningPlays + 4 + kLastCallWidth;
constexpr std::size_t kRunningBox = kRunningDice + 4 * 8;
constexpr std::size_t kWordWidth = 20;
// Two words of 20 bytes and one byte for the side come before the rush's kind.
constexpr std::size_t kRunningRush = kRunningBox + 2 * kWordWidth + 1;
// Then each side's own: its players' form (Integers), its forecheckers and who was on the ice when
// the decision was set up; then (visitor's record) the decision point's.
constexpr std::size_t kRunningForm = kRunningRush + kWordWidth;
constexpr std::size_t kRunningSideDecision = kRunningForm + 2 * core::kSideSlots;
// One byte for the forecheckers, six for the positions on the ice, one for the faceoff taker.
constexpr std::size_t kRunningDecision = kRunningSideDecision + 1 + 6 + 1;
// Thirteen bytes: the set-up flag, two calibration bytes, an 8-byte real, the offense side and the
// shadows flag.
constexpr std::size_t kRunningNarration = kRunningDecision + 1 + 2 + 8 + 1 + 1;
constexpr std::size_t kNameWidth = 30;
// The seven single bytes are three narrated parts, the reviewed flag, two pass flags and the
// passer's slot; the passer's name follows them.
constexpr std::size_t kRunningMemberships = kRunningNarration + 7 + kNameWidth;  // a count, then entries
constexpr std::size_t kRunningRatings = kRunningMemberships + 1 + 3 * kKeptMemberships;  // three reals
constexpr std::size_t kRunningEnd = kRunningRatings + 3 * 8;
static_assert(kRunningEnd <= kBoxRecordLength, "the running values stay in the record");
// The goalie's form may be negative: stored with this added.
constexpr int kFormBias = 128;

// The order of this list is the file layout: the table at index k takes the bytes from
// kExtrasPlayers + k * kSideSlots. BoxTimeHold has index 3, so its slot 1 stands at 28534 + 150 =
// 28684. Moving an entry would make records already stored read into the wrong tables. As a
// template it serves both the const extras being packed and the writable ones being unpacked.
template <class Extras>
auto extraPlayerTables(Extras& e) {
    return std::array{&e.ServingOnly,         &e.PenaltySubstituted,  &e.CoincidentalPenalty,
                      &e.BoxTimeHold,         &e.BoxNoManpowerFlag,   &e.SpareInstigatorTable,
                      &e.StoppageWaitPending, &e.OneGameInjuryListed, &e.SuspensionGames,
                      &e.MajorPenaltyMark,    &e.InstigatorMark,      &e.NoStick};
}
// Ordered like the player tables, but with one byte per table, since each holds a single value per
// side. GoalieSlotBeforePull has index 5 and so stands at 29134 + 5 = 29139.
template <class Extras>
auto extraSideTables(Extras& e) {
    return std::array{&e.TiedGameGoalies,    &e.ExtraAttackerOnIce,   &e.GoaliePullState,    &e.PulledGoalie,
                      &e.DelayedPenaltyPull, &e.GoalieSlotBeforePull, &e.OvertimeExtraSkater};
}
// The offsets behind the tables are computed from these counts, so a table added to a list without
// raising its count stops the build instead of spilling into the next values.
static_assert(std::tuple_size_v<decltype(extraPlayerTables(std::declval<StoredResumeExtras&>()))> ==
              kExtrasPlayerArrays);
static_assert(std::tuple_size_v<decltype(extraSideTables(std::declval<StoredResumeExtras&>()))> ==
              kExtrasSideValues);

// Writes one side's extras; the caller decides whether the game has any. The marker goes in with
// the values, so a reader that finds it can count on the whole block.
void packExtras(std::uint8_t* p, const StoredResumeExtras& e, std::size_t side) {
    platform::putByte(p, kExtrasMarker, kExtrasPresent);
    std::size_t k = 0;
    for (const auto* table : extraPlayerTables(e)) {
        // Slots count from 1 in memory and from byte 0 in the file, hence the -1; slot 0 is not
        // stored.
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            platform::putByte(p, kExtrasPlayers + k * core::kSideSlots + slot - 1,
                              byteOf((*table)[side][slot]));
        ++k;
    }
    k = 0;
    for (const auto* table : extraSideTables(e))
        platform::putByte(p, kExtrasSide + k++, byteOf((*table)[side]));
    // What follows belongs to the game and not to a side, so the home record leaves these bytes
    // untouched.
    if (side != 1) return;
    for (std::size_t pos = 1; pos <= 6; ++pos)
        platform::putByte(p, kExtrasGame + pos - 1, byteOf(e.ChanceStars[pos]));
    // The order here must match the pointer list in unpackExtras, because the position alone tells
    // which value a byte is. The five bytes come right behind the six chance stars.
    const int game[] = {e.DelayedPenaltyState, e.DelayedPenaltySide, e.DelayedPenaltyCategory, e.BaseSkaters,
                        e.FaceoffMarker};
    for (std::size_t n = 0; n < std::size(game); ++n)
        platform::putByte(p, kExtrasGame + 6 + n, byteOf(game[n]));
}

// Returns whether the block was there. Without the marker it returns before any write, so the
// extras keep what they held.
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
    // These three side values are slot numbers, so the raw bytes just read go through slotOrNone
    // before anything uses them as an index.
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

// Writes one side's running values, then the game's for side 1. Each write names its own offset,
// so the order of the statements is free and does not follow the order in the record.
void packRunning(std::uint8_t* p, const StoredRunningValues& r, std::size_t side) {
    platform::putByte(p, kRunningMarker, kRunningPresent);
    for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
        const std::size_t at = kRunningPlayers + slot - 1;
        // A byte cannot hold a sign: a form of -5 is stored as 123 and comes back as 123 - 128 =
        // -5. The bias covers -128 to 127.
        platform::putByte(p, at, byteOf(r.GoalieForm[side][slot] + kFormBias));
        platform::putByte(p, at + core::kSideSlots, byteOf(r.OnIceLastPlay[side][slot]));
        platform::putByte(p, at + 2 * core::kSideSlots, byteOf(r.SavesInARow[side][slot]));
        platform::putByte(p, at + 3 * core::kSideSlots, byteOf(r.InjuryKind[side][slot]));
        platform::putByte(p, at + 4 * core::kSideSlots, byteOf(r.InjuryFlag[side][slot]));
    }
    for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit) {
        // The line picks of all units come first, two bytes each, then the pair picks, which start
        // 2 * kBoxUnits bytes later. These tables are indexed by unit first and side second,
        // unlike the player tables.
        platform::putI16(p, kRunningUnits + 2 * (unit - 1), integerOf(r.LinePicks[unit][side]));
        platform::putI16(p, kRunningUnits + 2 * (kBoxUnits + unit - 1), integerOf(r.PairPicks[unit][side]));
    }
    platform::putByte(p, kRunningLastSkaters, byteOf(r.LastSkatersKnown[side]));
    for (std::size_t k = 0; k < 5; ++k)
        platform::putByte(p, kRunningLastSkaters + 1 + k, byteOf(r.LastSkaters[side][k]));
    // The players' form takes two bytes each, so unlike the goalie's form it is stored without a
    // bias.
    for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
        platform::putI16(p, kRunningForm + 2 * (slot - 1), integerOf(r.Form[side][slot]));
    platform::putByte(p, kRunningSideDecision, byteOf(r.Forecheckers[side]));
    for (std::size_t pos = 1; pos <= 6; ++pos)
        platform::putByte(p, kRunningSideDecision + pos, byteOf(r.OnIceAtDecision[side][pos]));
    platform::putByte(p, kRunningSideDecision + 7, byteOf(r.FaceoffTakers[side]));
    const auto& entries = r.Memberships[side];
    // Entries past kKeptMemberships are dropped, since the record reserves three bytes for just
    // that many and the ratings follow directly. The stored count is that of the entries kept.
    const std::size_t count = std::min<std::size_t>(entries.size(), kKeptMemberships);
    platform::putByte(p, kRunningMemberships, static_cast<std::uint8_t>(count));
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t at = kRunningMemberships + 1 + 3 * n;
        platform::putByte(p, at, byteOf(entries[n].unit));
        platform::putByte(p, at + 1, byteOf(entries[n].slot));
        platform::putByte(p, at + 2, byteOf(entries[n].place));
    }
    for (std::size_t k = 0; k < 3; ++k) platform::putF64(p, kRunningRatings + 8 * k, r.OnIceRatings[side][k]);
    // The rest is the game's own, kept once in the visitor's record.
    if (side != 1) return;
    platform::putByte(p, kRunningDecision, byteOf(r.DecisionSetUp));
    platform::putByte(p, kRunningDecision + 1, byteOf(r.ShotCalibration[0]));
    platform::putByte(p, kRunningDecision + 2, byteOf(r.ShotCalibration[1]));
    platform::putF64(p, kRunningDecision + 3, r.PotentialBase);
    platform::putByte(p, kRunningDecision + 11, byteOf(r.DecisionOffenseSide));
    platform::putByte(p, kRunningDecision + 12, byteOf(r.ShadowsLoaded));
    for (std::size_t k = 0; k < 3; ++k)
        platform::putByte(p, kRunningNarration + k, byteOf(r.NarratedParts[k]));
    platform::putByte(p, kRunningNarration + 3, byteOf(r.GoalReviewed));
    platform::putByte(p, kRunningNarration + 4, byteOf(r.SetupPassFlags[0]));
    platform::putByte(p, kRunningNarration + 5, byteOf(r.SetupPassFlags[1]));
    platform::putByte(p, kRunningNarration + 6, byteOf(r.ShotPasserSlot));
    platform::putText(p, kRunningNarration + 7, kNameWidth, r.ShotPasserName);
    platform::putByte(p, kRunningGame, byteOf(r.PlayEventFlags[0]));
    platform::putByte(p, kRunningGame + 1, byteOf(r.PlayEventFlags[1]));
    platform::putByte(p, kRunningGame + 2, byteOf(r.CoincidentalSides));
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxPenaltyStamps); ++n)
        platform::putByte(p, kRunningStamps + n - 1, byteOf(r.PenaltyLineStamped[n]));
    platform::putI16(p, kRunningFilm, integerOf(r.FilmFrameCount));
    platform::putI16(p, kRunningFilm + 2, integerOf(r.FilmOverflows));
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxFilmedLines); ++n)
        platform::putByte(p, kRunningLineSides + n - 1, byteOf(r.PbpLineSides[n]));
    platform::putI16(p, kRunningPlays, integerOf(r.PlayNumber));
    platform::putI16(p, kRunningPlays + 2, integerOf(r.LineChangeNotePlay));
    platform::putText(p, kRunningPlays + 4, kLastCallWidth, r.LastPlayCall);
    // Each 64-bit word is split by hand so that the full state survives: byte b takes bits 8b to
    // 8b + 7, and a word of 0x0102 begins with the bytes 02 and 01. A change to this order needs
    // the same change in unpackRunning.
    for (std::size_t k = 0; k < r.DiceState.size(); ++k)
        for (std::size_t b = 0; b < 8; ++b)
            platform::putByte(p, kRunningDice + 8 * k + b,
                              static_cast<std::uint8_t>(r.DiceState[k] >> (8 * b)));
    platform::putText(p, kRunningBox, kWordWidth, r.ContinueBoxSituation);
    platform::putText(p, kRunningBox + kWordWidth, kWordWidth, r.ContinueBoxCall);
    platform::putByte(p, kRunningBox + 2 * kWordWidth, byteOf(r.ContinueBoxSide));
    platform::putText(p, kRunningRush, kWordWidth, r.RushType);
}

// Reads back what packRunning wrote and returns whether the block was present; without the marker
// nothing in r changes. Many values are forced into range on the way, so a damaged byte does not
// become a bad index or count.
bool unpackRunning(const std::uint8_t* p, StoredRunningValues& r, std::size_t side) {
    if (platform::getByte(p, kRunningMarker) != kRunningPresent) return false;
    for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
        const std::size_t at = kRunningPlayers + slot - 1;
        r.GoalieForm[side][slot] = platform::getByte(p, at) - kFormBias;
        r.OnIceLastPlay[side][slot] = platform::getByte(p, at + core::kSideSlots);
        r.SavesInARow[side][slot] = platform::getByte(p, at + 2 * core::kSideSlots);
        r.InjuryKind[side][slot] = platform::getByte(p, at + 3 * core::kSideSlots);
        r.InjuryFlag[side][slot] = platform::getByte(p, at + 4 * core::kSideSlots);
    }
    for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit) {
        r.LinePicks[unit][side] = platform::getI16(p, kRunningUnits + 2 * (unit - 1));
        r.PairPicks[unit][side] = platform::getI16(p, kRunningUnits + 2 * (kBoxUnits + unit - 1));
    }
    r.LastSkatersKnown[side] = platform::getByte(p, kRunningLastSkaters);
    for (std::size_t k = 0; k < 5; ++k)
        r.LastSkaters[side][k] = slotOrNone(platform::getByte(p, kRunningLastSkaters + 1 + k));
    for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
        r.Form[side][slot] = platform::getI16(p, kRunningForm + 2 * (slot - 1));
    r.Forecheckers[side] = platform::getByte(p, kRunningSideDecision);
    for (std::size_t pos = 1; pos <= 6; ++pos)
        r.OnIceAtDecision[side][pos] = slotOrNone(platform::getByte(p, kRunningSideDecision + pos));
    r.FaceoffTakers[side] = slotOrNone(platform::getByte(p, kRunningSideDecision + 7));
    // Entries are appended below, so those of an earlier read must go first or they would be kept
    // beside the new ones.
    r.Memberships[side].clear();
    // The count byte can say up to 255; the limit keeps the loop from reading the ratings behind
    // the list as entries.
    const int count = std::min<int>(platform::getByte(p, kRunningMemberships), kKeptMemberships);
    for (int n = 0; n < count; ++n) {
        const std::size_t at = kRunningMemberships + 1 + 3 * static_cast<std::size_t>(n);
        r.Memberships[side].push_back(
            {platform::getByte(p, at), platform::getByte(p, at + 1), platform::getByte(p, at + 2)});
    }
    for (std::size_t k = 0; k < 3; ++k)
        r.OnIceRatings[side][k] = platform::getF64(p, kRunningRatings + 8 * k);
    if (side != 1) return true;
    // Flags read this way are 1 only for a stored 1; any other byte gives 0.
    r.DecisionSetUp = platform::getByte(p, kRunningDecision) == 1 ? 1 : 0;
    r.ShotCalibration = {platform::getByte(p, kRunningDecision + 1),
                         platform::getByte(p, kRunningDecision + 2)};
    r.PotentialBase = platform::getF64(p, kRunningDecision + 3);
    r.DecisionOffenseSide = sideOrNone(platform::getByte(p, kRunningDecision + 11));
    r.ShadowsLoaded = platform::getByte(p, kRunningDecision + 12) == 1 ? 1 : 0;
    for (std::size_t k = 0; k < 3; ++k)
        r.NarratedParts[k] = platform::getByte(p, kRunningNarration + k) == 1 ? 1 : 0;
    r.GoalReviewed = platform::getByte(p, kRunningNarration + 3) == 1 ? 1 : 0;
    r.SetupPassFlags = {platform::getByte(p, kRunningNarration + 4),
                        platform::getByte(p, kRunningNarration + 5)};
    r.ShotPasserSlot = slotOrNone(platform::getByte(p, kRunningNarration + 6));
    r.ShotPasserName = storedText(p, kRunningNarration + 7, kNameWidth);
    r.PlayEventFlags = {platform::getByte(p, kRunningGame), platform::getByte(p, kRunningGame + 1)};
    r.CoincidentalSides = platform::getByte(p, kRunningGame + 2);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxPenaltyStamps); ++n)
        r.PenaltyLineStamped[n] = platform::getByte(p, kRunningStamps + n - 1);
    // A negative count becomes 0 and one beyond the film's capacity becomes the capacity. The
    // overflow count below has a lower limit only.
    r.FilmFrameCount = std::clamp<int>(platform::getI16(p, kRunningFilm), 0, kFilmFrameCapacity);
    r.FilmOverflows = std::max<int>(platform::getI16(p, kRunningFilm + 2), 0);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(kBoxFilmedLines); ++n)
        r.PbpLineSides[n] = platform::getByte(p, kRunningLineSides + n - 1);
    r.PlayNumber = std::max<int>(platform::getI16(p, kRunningPlays), 0);
    r.LineChangeNotePlay = std::max<int>(platform::getI16(p, kRunningPlays + 2), 0);
    r.LastPlayCall = storedText(p, kRunningPlays + 4, kLastCallWidth);
    for (std::size_t k = 0; k < r.DiceState.size(); ++k) {
        // The bytes are OR-ed in, so bits left from an earlier state would mix into the new one.
        // Each byte is widened to 64 bits before its shift, because shifts of up to 56 do not fit
        // an int.
        r.DiceState[k] = 0;
        for (std::size_t b = 0; b < 8; ++b)
            r.DiceState[k] |= static_cast<std::uint64_t>(platform::getByte(p, kRunningDice + 8 * k + b))
                              << (8 * b);
    }
    r.ContinueBoxSituation = storedText(p, kRunningBox, kWordWidth);
    r.ContinueBoxCall = storedText(p, kRunningBox + kWordWidth, kWordWidth);
    r.ContinueBoxSide = sideOrNone(platform::getByte(p, kRunningBox + 2 * kWordWidth));
    r.RushType = storedText(p, kRunningRush, kWordWidth);
    return true;
}

}  // namespace

namespace boxrecord {

// Record 3 (side 1) or 4 (side 2) at `p`, over kBoxRecordLength bytes that are zero.
void packTextRecordAt(std::uint8_t* p, const StoredGame& g, int side) {
    // Lines past kBoxPbpLines are not stored, and the count written is the capped one.
    const int total = std::min<int>(static_cast<int>(g.PbpLines.size()), kBoxPbpLines);
    // The count of all lines stands in the visitor's record only.
    platform::putI16(p, kPbpCount, side == 1 ? integerOf(total) : 0);
    const int first = (side - 1) * kPbpPerRecord;
    for (int n = 1; n <= kPbpPerRecord && first + n <= total; ++n)
        platform::putText(p, kPbpLineSlots + static_cast<std::size_t>(n) * kPbpWidth, kPbpWidth,
                          g.PbpLines[static_cast<std::size_t>(first + n - 1)]);
    // Tells the reader that the tables behind it were written; it is set in both records, even
    // when every table value is zero.
    platform::putByte(p, kTextMarker, 99);
    const auto s = static_cast<std::size_t>(side);
    // Table 3, slot 10 lands at 28083 + 50 * 2 + 9 = 28192.
    for (std::size_t t = 1; t <= 8; ++t)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            platform::putByte(p, kEvenOnIce + core::kSideSlots * (t - 1) + slot - 1,
                              byteOf(g.EvenOnIce[t][s][slot]));
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        platform::putByte(
            p, kSideChances + static_cast<std::size_t>(slot - 1),
            byteOf(g.PlayerScoringChances[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]));
    // When a flag is off its block is skipped and the marker stays zero, which is why the bytes at
    // p have to be zero beforehand.
    if (g.HasResumeExtras) packExtras(p, g.Extras, static_cast<std::size_t>(side));
    if (g.HasRunningValues) packRunning(p, g.Running, static_cast<std::size_t>(side));
}

}  // namespace boxrecord

// Returns a record of the full length, zeroed first because packTextRecordAt leaves unused lines
// and skipped blocks untouched.
std::vector<std::uint8_t> PackBoxTextRecord(const StoredGame& g, int side) {
    std::vector<std::uint8_t> r(kBoxRecordLength, 0);
    packTextRecordAt(r.data(), g, side);
    return r;
}

// Fills the side's part of g from a stored record. Call it for side 1 first: side 2 fills only
// lines that the list already has, so with an empty list it would read none.
void UnpackBoxTextRecord(const std::vector<std::uint8_t>& stored, int side, StoredGame& g) {
    std::vector<std::uint8_t> record(stored);
    // A short record is filled up with zeros and a long one cut, so the fixed offsets below stay
    // inside the buffer. Zeros at the markers read as blocks that are not there.
    record.resize(kBoxRecordLength, 0);
    const std::uint8_t* p = record.data();
    if (side == 1) {
        const int total = std::clamp<int>(platform::getI16(p, kPbpCount), 0, kBoxPbpLines);
        // Makes room for the lines of both records; those from 351 on stay empty until side 2 is
        // read.
        g.PbpLines.assign(static_cast<std::size_t>(total), std::string());
    }
    const int first = (side - 1) * kPbpPerRecord;
    for (int n = 1; n <= kPbpPerRecord && first + n <= static_cast<int>(g.PbpLines.size()); ++n)
        g.PbpLines[static_cast<std::size_t>(first + n - 1)] =
            storedText(p, kPbpLineSlots + static_cast<std::size_t>(n) * kPbpWidth, kPbpWidth);
    // Without the marker the tables in g keep their earlier values.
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
    // The visitor's record alone decides whether the game has extras, as it also holds the game's
    // values; the home record's result does not change the flag. The running values below follow
    // the same rule.
    if (side == 1) g.HasResumeExtras = extras;
    const bool running = unpackRunning(p, g.Running, static_cast<std::size_t>(side));
    if (side == 1) g.HasRunningValues = running;
}

}  // namespace season
