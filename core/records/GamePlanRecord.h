/*
 * Ties the byte image of a plan to named members. mapFields is the one list of offsets: it hands
 * each member with its position to an Io object, which decides what is done with the bytes. The
 * accessors turn file offsets, dates and roster slots, which count from 1, into array indexes
 * through the private index functions, which throw std::out_of_range rather than touch a wrong
 * cell.
 */
#pragma once
// A team's game plan: one 32000-byte slot of "HKgameplan" (record number = team number), of
// which 31967 bytes are stored. The same image is a ".coa" plan file and the network plan
// message. Bytes no field names (and the large lineup and usage blocks, which the lines, depth
// chart and strategy code lay out) are kept byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace core {

// The arrays sit inside the object and take more than 20,000 bytes, so pass a plan by reference
// where no copy is wanted. Numbers and arrays start at zero and texts start empty.
struct GamePlanRecord {
    static constexpr std::size_t kLength = 32000;
    // The end of the last mapped field: PlanText starts at 31517 and takes 450 bytes, and 31517 +
    // 450 = 31967. A field added after it would have to raise this.
    static constexpr std::size_t kWritten = 31967;

    // The lineup block runs from 569 to 19949, the usage block from 29989 to 30743. The bytes
    // 19950..29949 between them have no field of their own and are kept in `raw`.
    static constexpr std::size_t kLineupTablesOffset = 569;
    // Counts both ends of the block: 19949 - 569 + 1 = 19381.
    static constexpr std::size_t kLineupTablesSize = 19381;
    static constexpr std::size_t kUsageTablesOffset = 29989;
    // 29989 + 755 = 30744, which is where UsageSharesMarker begins, so the block cannot grow
    // without overlapping it.
    static constexpr std::size_t kUsageTablesSize = 755;

    // mapFields leaves gaps, for example bytes 0, 1, 18 and 21; their contents have no other home
    // in this struct.
    platform::Bytes raw;

    std::int16_t PlanVersion = 0;           // 44 = plan of the current form
    std::int16_t Forecheck = 0;             // 1..7
    std::int16_t PenaltyKillForecheck = 0;  // 1..3
    std::int16_t DzDepth = 0;
    std::int16_t PKDzDepth = 0;
    std::int16_t DzAggressiveness = 0;
    std::int16_t PKDzAggressiveness = 0;
    std::uint8_t OffensiveSystem = 0;  // 0 balanced, 1 point emphasis, 2 cycle low, 3 defensive
    std::uint8_t ZoneEntry = 0;
    std::int16_t PullTrailingByTwo = 0;
    std::int16_t PullTrailingByOne = 0;
    std::uint8_t StartingLine = 0;  // forward line 1..4 that starts every period
    std::uint8_t StartingPair = 0;  // defence pair 1..3
    std::uint8_t RotateLines = 0;
    std::uint8_t FillFromDepth = 0;
    std::uint8_t BreakoutBase = 0;
    std::uint8_t BreakoutAdjHighPotential = 0;
    std::uint8_t BreakoutAdjLowPotential = 0;
    std::uint8_t BreakoutAdjLeading = 0;
    std::uint8_t BreakoutAdjTrailing = 0;
    std::uint8_t BreakoutAdjOvermatched = 0;
    std::uint8_t BreakoutAdjUndermatched = 0;
    std::uint8_t KeepHumanTactics = 0;
    std::uint8_t NeverMoreThanTwoForecheckers = 0;
    std::uint8_t NeverLessThanOneForechecker = 0;
    std::uint8_t NeverChangeByMoreThanOne = 0;
    std::array<std::uint8_t, 3> IncreaseTrailingByOne{};  // last 5, 10, 15 minutes
    std::array<std::uint8_t, 3> IncreaseTrailingByTwo{};
    std::array<std::uint8_t, 3> DecreaseLeadingByOne{};
    std::array<std::uint8_t, 3> DecreaseLeadingByTwo{};
    std::array<std::uint8_t, 3> YankGoalieSettings{};
    std::uint8_t YankGoalieMarker = 0;
    // 372 is 12 months times 31 days, so each month has 31 cells, whether or not the calendar has
    // that day.
    std::array<std::uint8_t, 372> DateFlags{};  // see DateFlag(month, day)
    std::uint8_t IgnoreLineSpecific = 0;
    std::uint8_t LineOffenceMarker = 0;
    std::array<std::uint8_t, 30> LineOffenceStyle{};  // per unit 1..30
    std::array<std::uint8_t, 30> LineForecheck{};
    std::array<std::int16_t, 30> LineDzAggressiveness{};
    // Element 0 is file byte 569, so a file offset must not be used as an index here; LineupByte
    // does the conversion.
    std::array<std::uint8_t, kLineupTablesSize> LineupTables{};
    std::uint8_t ComputerGmRosterChanges = 0;
    std::uint8_t RosterChangesMarker = 0;
    std::uint8_t DefenceDressCode = 0;  // defencemen dressed minus 4
    std::uint8_t PlanMarker123 = 0;
    std::uint8_t FaceoffOption = 0;
    std::uint8_t FaceoffOptionMarker = 0;
    std::uint8_t UseDailyDressed = 0;
    std::uint8_t DailyDressedMarker = 0;
    std::uint8_t ShadowMarker = 0;
    std::array<std::int16_t, 5> ShadowOpponents{};
    // Two lists of five strategies: list 2, strategy 5 is 5 * 1 + 4 = 9, the last element.
    std::array<std::uint8_t, 10> ShadowOffence{};  // list l, strategy s at 5(l-1)+(s-1)
    std::array<std::uint8_t, 10> ShadowDefence{};
    // Element 0 is file byte 29989; UsageByte converts and checks a file offset.
    std::array<std::uint8_t, kUsageTablesSize> UsageTables{};
    std::uint8_t UsageSharesMarker = 0;
    std::uint8_t DateTableMarker = 0;
    std::array<std::uint8_t, 372> SpareDateTable{};  // see SpareDate(month, day)
    std::uint8_t ThreeOnThreeMarker = 0;
    std::uint8_t ThreeOnThreeChoice = 0;
    std::uint8_t ExtraUsageMarker = 0;
    std::array<std::uint8_t, 4> ExtraUsageBytes{};
    // Forward lines 1..4, defence pairs 1..3, power-play lines 1..2, penalty-kill lines 1..2.
    std::array<std::uint8_t, 11> LineUsageShares{};
    std::uint8_t PlanMarker55 = 0;
    std::uint8_t FontMarker = 0;
    std::string TeamFont;
    std::uint8_t ShotRateMarker = 0;
    std::array<double, 2> ShotRateTargets{};
    std::int16_t RealGoalsFor = 0;
    std::int16_t RealGoalsAgainst = 0;
    std::uint8_t NewTeamMarker = 0;
    // Five bytes for each of 50 roster slots, the five of one slot lying side by side.
    std::array<std::uint8_t, 250> SlotUnitBytes{};  // see SlotUnitByte(k, slot)
    std::array<std::uint8_t, 50> SlotBytes{};       // see SlotByte(slot)
    std::uint8_t NewTeamByte = 0;
    std::uint8_t AlternateNicknameMarker = 0;
    std::string AlternateNickname;
    std::uint8_t UnitRebuildMarker = 0;
    std::uint8_t PlanFlagsMarker = 0;
    std::array<std::uint8_t, 2> PlanFlags{};
    std::uint8_t DepthRebuildFlag = 0;
    // Has 450 bytes in the image, the largest of the three text fields and the last one.
    std::string PlanText;

    // A byte of the lineup or usage block by its file offset; an offset outside the block is a
    // caller's error.
    std::uint8_t& LineupByte(std::size_t fileOffset) {
        // Returns a reference into the table, so an assignment through it changes the plan itself.
        // LineupByte(569) is element 0 and LineupByte(19949) the last, 19380.
        return LineupTables[blockIndex(fileOffset, kLineupTablesOffset, kLineupTablesSize)];
    }
    std::uint8_t LineupByte(std::size_t fileOffset) const {
        return LineupTables[blockIndex(fileOffset, kLineupTablesOffset, kLineupTablesSize)];
    }
    std::uint8_t& UsageByte(std::size_t fileOffset) {
        return UsageTables[blockIndex(fileOffset, kUsageTablesOffset, kUsageTablesSize)];
    }
    std::uint8_t UsageByte(std::size_t fileOffset) const {
        return UsageTables[blockIndex(fileOffset, kUsageTablesOffset, kUsageTablesSize)];
    }

    // Named bytes inside those blocks.
    std::uint8_t& PullTrailingMarker() { return LineupByte(4949); }  // 22 once the pulls were set
    std::uint8_t PullTrailingMarker() const { return LineupByte(4949); }
    // The last byte of the usage block, element 30743 - 29989 = 754 of UsageTables.
    std::uint8_t& BlowoutRest() { return UsageByte(30743); }
    std::uint8_t BlowoutRest() const { return UsageByte(30743); }

    // Two-dimensional tables, checked.
    std::uint8_t& DateFlag(int month, int day) { return DateFlags[dateIndex(month, day)]; }
    std::uint8_t DateFlag(int month, int day) const { return DateFlags[dateIndex(month, day)]; }
    std::uint8_t& SpareDate(int month, int day) { return SpareDateTable[dateIndex(month, day)]; }
    std::uint8_t SpareDate(int month, int day) const { return SpareDateTable[dateIndex(month, day)]; }
    std::uint8_t& SlotUnitByte(int k, int slot) { return SlotUnitBytes[slotUnitIndex(k, slot)]; }
    std::uint8_t SlotUnitByte(int k, int slot) const { return SlotUnitBytes[slotUnitIndex(k, slot)]; }
    std::uint8_t& SlotByte(int slot) { return SlotBytes[slotIndex(slot)]; }
    std::uint8_t SlotByte(int slot) const { return SlotBytes[slotIndex(slot)]; }

    // Self is a template parameter so that the same list can take a const record or one that is to
    // be filled. Offsets are absolute, and the type of a member decides how many bytes it covers;
    // changing a type without moving its neighbours makes fields overlap or leaves a gap.
    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(2, r.PlanVersion);
        io.field(4, r.Forecheck);
        io.field(6, r.PenaltyKillForecheck);
        io.field(8, r.DzDepth);
        io.field(10, r.PKDzDepth);
        io.field(12, r.DzAggressiveness);
        io.field(14, r.PKDzAggressiveness);
        io.field(16, r.OffensiveSystem);
        io.field(17, r.ZoneEntry);
        // Two bytes at 19 and 20; byte 21 belongs to no field, which is why the next offset is 22
        // and not 21.
        io.field(19, r.PullTrailingByTwo);
        io.field(22, r.PullTrailingByOne);
        io.field(38, r.StartingLine);
        io.field(39, r.StartingPair);
        io.field(40, r.RotateLines);
        io.field(41, r.FillFromDepth);
        io.field(43, r.BreakoutBase);
        io.field(44, r.BreakoutAdjHighPotential);
        io.field(45, r.BreakoutAdjLowPotential);
        io.field(46, r.BreakoutAdjLeading);
        io.field(47, r.BreakoutAdjTrailing);
        io.field(48, r.BreakoutAdjOvermatched);
        io.field(49, r.BreakoutAdjUndermatched);
        io.field(52, r.KeepHumanTactics);
        io.field(53, r.NeverMoreThanTwoForecheckers);
        io.field(54, r.NeverLessThanOneForechecker);
        io.field(55, r.NeverChangeByMoreThanOne);
        io.array(56, r.IncreaseTrailingByOne);
        io.array(59, r.IncreaseTrailingByTwo);
        io.array(62, r.DecreaseLeadingByOne);
        io.array(65, r.DecreaseLeadingByTwo);
        io.array(69, r.YankGoalieSettings);
        io.field(73, r.YankGoalieMarker);
        // Covers 74 to 445; byte 446 is unmapped.
        io.array(74, r.DateFlags);
        io.field(447, r.IgnoreLineSpecific);
        io.field(448, r.LineOffenceMarker);
        io.array(449, r.LineOffenceStyle);
        io.array(479, r.LineForecheck);
        // Thirty two-byte values fill 509 to 568, right up to the lineup block at 569.
        io.array(509, r.LineDzAggressiveness);
        io.array(kLineupTablesOffset, r.LineupTables);
        io.field(29950, r.ComputerGmRosterChanges);
        io.field(29951, r.RosterChangesMarker);
        io.field(29952, r.DefenceDressCode);
        io.field(29953, r.PlanMarker123);
        io.field(29954, r.FaceoffOption);
        io.field(29955, r.FaceoffOptionMarker);
        io.field(29956, r.UseDailyDressed);
        io.field(29957, r.DailyDressedMarker);
        io.field(29958, r.ShadowMarker);
        // Five two-byte values take 29959 to 29968, then the two shadow tables take ten bytes each
        // and end at 29988, just before the usage block.
        io.array(29959, r.ShadowOpponents);
        io.array(29969, r.ShadowOffence);
        io.array(29979, r.ShadowDefence);
        io.array(kUsageTablesOffset, r.UsageTables);
        io.field(30744, r.UsageSharesMarker);
        io.field(30745, r.DateTableMarker);
        // 30746 + 372 = 31118, the offset of the next field, so there is no spare byte between
        // them.
        io.array(30746, r.SpareDateTable);
        io.field(31118, r.ThreeOnThreeMarker);
        io.field(31119, r.ThreeOnThreeChoice);
        io.field(31120, r.ExtraUsageMarker);
        io.array(31121, r.ExtraUsageBytes);
        io.array(31125, r.LineUsageShares);
        io.field(31136, r.PlanMarker55);
        io.field(31137, r.FontMarker);
        // The second argument is the width in the image: 30 bytes from 31138 reach 31167, and the
        // next field follows at 31168.
        io.text(31138, 30, r.TeamFont);
        io.field(31168, r.ShotRateMarker);
        // Two eight-byte doubles from an odd offset, 31169 to 31184. An ordinary aligned struct
        // laid over the image would not match this.
        io.array(31169, r.ShotRateTargets);
        io.field(31185, r.RealGoalsFor);
        io.field(31187, r.RealGoalsAgainst);
        io.field(31189, r.NewTeamMarker);
        // 250 bytes from 31190 end at 31439, and the 50 slot bytes follow directly.
        io.array(31190, r.SlotUnitBytes);
        io.array(31440, r.SlotBytes);
        io.field(31490, r.NewTeamByte);
        io.field(31491, r.AlternateNicknameMarker);
        io.text(31492, 20, r.AlternateNickname);
        io.field(31512, r.UnitRebuildMarker);
        io.field(31513, r.PlanFlagsMarker);
        io.array(31514, r.PlanFlags);
        io.field(31516, r.DepthRebuildFlag);
        io.text(31517, 450, r.PlanText);
    }

private:
    // The lower bound is tested before the subtraction because the values are unsigned: offset 568
    // minus 569 would wrap to a huge index. The upper bound is exclusive, so 19950 is refused for
    // the lineup block.
    static std::size_t blockIndex(std::size_t fileOffset, std::size_t start, std::size_t size) {
        if (fileOffset < start || fileOffset >= start + size)
            throw std::out_of_range("game plan offset " + std::to_string(fileOffset) + " is outside " +
                                    std::to_string(start) + ".." + std::to_string(start + size - 1));
        return fileOffset - start;
    }
    // The month varies fastest: all twelve months of day 1 come first, then those of day 2. March
    // 2 is 2 + 12 * 1 = 14, thus byte 74 + 14 = 88 for DateFlags, and December 31 is 11 + 360 =
    // 371, the last cell. The day is checked against 31 whatever the month, so February 30 has a
    // cell too.
    static std::size_t dateIndex(int month, int day) {
        if (month < 1 || month > 12 || day < 1 || day > 31)
            throw std::out_of_range("game plan date " + std::to_string(month) + "/" + std::to_string(day) +
                                    " is outside months 1..12, days 1..31");
        return static_cast<std::size_t>((month - 1) + 12 * (day - 1));
    }
    // Slots count from 1, so slot 1 is element 0 and slot 50 is element 49. Slot 0 is refused.
    static std::size_t slotIndex(int slot) {
        if (slot < 1 || slot > 50)
            throw std::out_of_range("roster slot " + std::to_string(slot) + " is outside 1..50");
        return static_cast<std::size_t>(slot - 1);
    }
    static std::size_t slotUnitIndex(int k, int slot) {
        if (k < 1 || k > 5) throw std::out_of_range("dressed list " + std::to_string(k) + " is outside 1..5");
        // The list number varies fastest: k 2 of slot 3 is 1 + 5 * 2 = 11. slotIndex checks the
        // slot, so only k needs a test here.
        return static_cast<std::size_t>(k - 1) + 5 * slotIndex(slot);
    }
};

// All game plans in memory, indexed by team number: 289 entries, entry 0 unused.
using GamePlans = std::vector<GamePlanRecord>;

}  // namespace core
