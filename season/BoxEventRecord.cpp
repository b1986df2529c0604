#include <algorithm>
#include <utility>

#include "platform/Bytes.h"
#include "season/BoxRecordBytes.h"
#include "season/BoxScoreFile.h"

namespace season {

using namespace boxrecord;

namespace {

// Record 2.
constexpr std::size_t kScoringCount = 0;
constexpr std::size_t kScoringLines = 1;
constexpr std::size_t kPenaltyCount = 2101;
constexpr std::size_t kPenaltyLines = 2102;
constexpr std::size_t kSummaryWidth = kBoxSummaryWidth;
constexpr std::size_t kLogCount = 5602;
constexpr std::size_t kLogPeriods = 5604;
constexpr std::size_t kLogClocks = 5904;
constexpr std::size_t kLogTeams = 7404;
constexpr std::size_t kLogStrengths = 8304;
constexpr std::size_t kLogKinds = 8904;
constexpr std::size_t kLogTexts = 11904;
constexpr std::size_t kPeriodBlockedShots = 29304;
constexpr std::size_t kPeriodPowerPlays = 29324;
constexpr std::size_t kPeriodPowerPlayGoals = 29344;
constexpr std::size_t kPeriodScoringChances = 29364;
constexpr int kEventPeriods = 10;
constexpr std::size_t kEmptyNetGoalsAgainst = 29384;  // [side][slot]
constexpr std::size_t kEventMarker = 29484;
constexpr std::size_t kTemplateIndex = 29485;
// Behind the template: each player's match penalties and games of suspension of the game, under a
// marker; a file written before has neither and reads zeros.
constexpr std::size_t kPenaltyOutcomeMarker = 29487;
constexpr std::uint8_t kPenaltyOutcomesPresent = 0x4D;
constexpr std::size_t kMatchPenalties = 29488;   // [side][slot]
constexpr std::size_t kSuspensionGames = 29588;  // [side][slot]
static_assert(kSuspensionGames + 2 * core::kSideSlots <= kBoxRecordLength, "the outcomes stay in the record");

// [period 1..10][side] tables of record 2, as [side][period] on file.
template <class Game>
auto eventPeriodTables(Game& g) {
    return std::array{std::pair{&g.PeriodBlockedShots, kPeriodBlockedShots},
                      std::pair{&g.PeriodPowerPlays, kPeriodPowerPlays},
                      std::pair{&g.PeriodPowerPlayGoals, kPeriodPowerPlayGoals},
                      std::pair{&g.PeriodScoringChances, kPeriodScoringChances}};
}

}  // namespace

namespace boxrecord {

// Record 2 at `p`, over kBoxRecordLength bytes that are zero.
void packEventRecordAt(std::uint8_t* p, const StoredGame& g) {
    const int scoring = std::min<int>(static_cast<int>(g.ScoringSummaryLines.size()), kBoxScoringLines);
    platform::putByte(p, kScoringCount, byteOf(scoring));
    for (int n = 0; n < scoring; ++n)
        platform::putText(p, kScoringLines + static_cast<std::size_t>(n) * kSummaryWidth, kSummaryWidth,
                          g.ScoringSummaryLines[static_cast<std::size_t>(n)]);
    platform::putByte(p, kPenaltyCount, byteOf(g.PenaltySummaryCount));
    const int penalties = std::min<int>(static_cast<int>(g.PenaltySummaryLines.size()), kBoxPenaltyLines);
    for (int n = 0; n < penalties; ++n)
        platform::putText(p, kPenaltyLines + static_cast<std::size_t>(n) * kSummaryWidth, kSummaryWidth,
                          g.PenaltySummaryLines[static_cast<std::size_t>(n)]);
    const int entries = std::min<int>(static_cast<int>(g.PlayLog.size()), kBoxPlayLogEntries);
    platform::putI16(p, kLogCount, integerOf(entries));
    for (int n = 0; n < entries; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const auto& e = g.PlayLog[i];
        platform::putByte(p, kLogPeriods + i, byteOf(e.Period));
        platform::putText(p, kLogClocks + 5 * i, 5, e.Clock);
        platform::putText(p, kLogTeams + 3 * i, 3, e.Team);
        platform::putText(p, kLogStrengths + 2 * i, 2, e.Strength);
        platform::putText(p, kLogKinds + 10 * i, 10, e.Kind);
        if (entries <= kBoxPlayLogTexts) platform::putText(p, kLogTexts + 60 * i, 60, e.Text);
    }
    for (const auto& [table, at] : eventPeriodTables(g))
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t period = 1; period <= kEventPeriods; ++period)
                platform::putByte(p, at + (side - 1) * kEventPeriods + period - 1,
                                  byteOf((*table)[period][side]));
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            platform::putByte(p, kEmptyNetGoalsAgainst + slotIndex(side, slot),
                              byteOf(g.GameEmptyNetGoalsAgainst[static_cast<std::size_t>(side)]
                                                               [static_cast<std::size_t>(slot)]));
    platform::putByte(p, kEventMarker, 99);
    platform::putI16(p, kTemplateIndex, integerOf(g.DisplayTemplateIndex));
    platform::putByte(p, kPenaltyOutcomeMarker, kPenaltyOutcomesPresent);
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto s = static_cast<std::size_t>(side);
            const auto k = static_cast<std::size_t>(slot);
            platform::putByte(p, kMatchPenalties + slotIndex(side, slot), byteOf(g.GameMatchPenalties[s][k]));
            platform::putByte(p, kSuspensionGames + slotIndex(side, slot), byteOf(g.GameSuspensions[s][k]));
        }
}

}  // namespace boxrecord

std::vector<std::uint8_t> PackBoxEventRecord(const StoredGame& g) {
    std::vector<std::uint8_t> r(kBoxRecordLength, 0);
    packEventRecordAt(r.data(), g);
    return r;
}

void UnpackBoxEventRecord(const std::vector<std::uint8_t>& stored, StoredGame& g) {
    std::vector<std::uint8_t> record(stored);
    record.resize(kBoxRecordLength, 0);
    const std::uint8_t* p = record.data();
    g.ScoringSummaryLines.clear();
    const int scoring = std::min<int>(platform::getByte(p, kScoringCount), kBoxScoringLines);
    for (int n = 0; n < scoring; ++n)
        g.ScoringSummaryLines.push_back(
            storedText(p, kScoringLines + static_cast<std::size_t>(n) * kSummaryWidth, kSummaryWidth));
    g.PenaltySummaryCount = std::min<int>(platform::getByte(p, kPenaltyCount), kBoxPenaltyLines);
    g.PenaltySummaryLines.clear();
    for (int n = 0; n < g.PenaltySummaryCount; ++n)
        g.PenaltySummaryLines.push_back(
            storedText(p, kPenaltyLines + static_cast<std::size_t>(n) * kSummaryWidth, kSummaryWidth));
    const int entries = std::clamp<int>(platform::getI16(p, kLogCount), 0, kBoxPlayLogEntries);
    g.PlayLog.clear();
    for (int n = 0; n < entries; ++n) {
        const auto i = static_cast<std::size_t>(n);
        StoredLogEntry e;
        e.Period = platform::getByte(p, kLogPeriods + i);
        e.Clock = storedText(p, kLogClocks + 5 * i, 5);
        e.Team = storedText(p, kLogTeams + 3 * i, 3);
        e.Strength = storedText(p, kLogStrengths + 2 * i, 2);
        e.Kind = storedText(p, kLogKinds + 10 * i, 10);
        if (entries <= kBoxPlayLogTexts) e.Text = storedText(p, kLogTexts + 60 * i, 60);
        g.PlayLog.push_back(std::move(e));
    }
    for (const auto& [table, at] : eventPeriodTables(g))
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t period = 1; period <= kEventPeriods; ++period)
                (*table)[period][side] = platform::getByte(p, at + (side - 1) * kEventPeriods + period - 1);
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            g.GameEmptyNetGoalsAgainst[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] =
                platform::getByte(p, kEmptyNetGoalsAgainst + slotIndex(side, slot));
    g.HasTemplate = platform::getByte(p, kEventMarker) == 99;
    g.DisplayTemplateIndex = g.HasTemplate ? platform::getI16(p, kTemplateIndex) : 0;
    const bool outcomes = platform::getByte(p, kPenaltyOutcomeMarker) == kPenaltyOutcomesPresent;
    g.HasPenaltyOutcomes = outcomes;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto s = static_cast<std::size_t>(side);
            const auto k = static_cast<std::size_t>(slot);
            g.GameMatchPenalties[s][k] =
                outcomes ? platform::getByte(p, kMatchPenalties + slotIndex(side, slot)) : 0;
            g.GameSuspensions[s][k] =
                outcomes ? platform::getByte(p, kSuspensionGames + slotIndex(side, slot)) : 0;
        }
}

}  // namespace season
