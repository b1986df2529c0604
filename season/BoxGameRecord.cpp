#include <algorithm>
#include <utility>

#include "platform/Bytes.h"
#include "platform/Text.h"
#include "season/BoxRecordBytes.h"
#include "season/BoxScoreFile.h"

namespace season {

using namespace boxrecord;

namespace {

// Record 1 offsets.
constexpr std::size_t kSideTeam = 0;
constexpr std::size_t kSideScores = 2;
constexpr std::size_t kGoalsByPeriod = 4;
constexpr std::size_t kCurrentPeriod = 24;
constexpr std::size_t kPeriodSecondsLeft = 25;
constexpr std::size_t kBoxGameKind = core::kBoxFileGameKind;
constexpr std::size_t kCurrentGameIndex = core::kBoxFileScheduleIndex;
constexpr std::size_t kAutoplayGame = core::kBoxFileScheduleGame;
constexpr std::size_t kTimeOnIce = 97;
constexpr std::size_t kPowerPlaySeconds = 497;
constexpr std::size_t kShortHandedSeconds = 897;
constexpr std::size_t kDecisionSides = 1809;
constexpr std::size_t kGameDay = 1811;
constexpr std::size_t kGameMonth = 1812;
constexpr std::size_t kGameYear = 1813;
constexpr std::size_t kSaveDate = 1816;
constexpr std::size_t kSeasonRecord = 1836;
constexpr std::size_t kPlayerNumbers = 1852;
constexpr std::size_t kGameEjections = 5852;
constexpr std::size_t kPlayoffGame = 5955;
constexpr std::size_t kPlayoffValues = 5956;
constexpr std::size_t kTeamPenaltyMinutes = 6940;
constexpr std::size_t kShotsOnGoal = 6942;
constexpr std::size_t kFaceoffsWon = 6944;
constexpr std::size_t kPowerPlayChances = 6948;
constexpr std::size_t kPowerPlayGoals = 6950;
constexpr std::size_t kTimeOfAttack = 6952;
constexpr std::size_t kShootoutRound = 6961;
// Team numbers above 255 keep their high bytes in the reserved bytes after the shootout lines,
// under a marker; a file without the marker reads its team bytes as they stand.
constexpr std::size_t kTeamExtensionMarker = 7862;
constexpr std::uint8_t kTeamExtensionPresent = 0xA7;
constexpr std::size_t kTeamHighBytes = 7863;
constexpr std::size_t kShootoutGoals = 7912;
constexpr std::size_t kShootoutLines = 7062;  // [round 1..10][side], 40 characters each
constexpr std::size_t kShootoutLineWidth = 40;
constexpr std::size_t kShootoutMarks = 7914;  // [round 1..50][side], one character each
// The players' marks (StoredPlayerMarks) in reserved bytes: the injury kind with its flag in the
// high bit, the active span's first month with the dressed flag in the high bit, under a marker;
// the runs of penalty shots saved behind the variable texts.
constexpr std::size_t kMarksInjury = 25927;
constexpr std::size_t kMarksMarker = 27229;
constexpr std::uint8_t kMarksPresent = 0x4D;
constexpr std::size_t kMarksActiveStart = 27230;
constexpr std::size_t kMarksPenaltyShotRuns = 29743;
// The players' roster status behind the runs, under a marker of its own in the last reserved
// byte before the fights.
constexpr std::size_t kInactiveMarksMarker = 27330;
constexpr std::uint8_t kInactiveMarksPresent = 0x49;
constexpr std::size_t kInactiveMarks = 29843;
constexpr std::uint8_t kMarksHighBit = 0x80;
constexpr std::size_t kWinningGoalieSlot = 8416;
constexpr std::size_t kLosingGoalieSlot = 8417;
constexpr std::size_t kTextLines = 8460;
constexpr std::size_t kTextLineWidth = 115;
constexpr std::size_t kTextLineCount = 25710;
static_assert(kTextLineCount + 2 == core::kBoxFileShortest,
              "the league check judges box files as this reader");
constexpr int kBoxTextLineRoom = 150;
constexpr std::size_t kOvertimeLossFlag = 27431;
constexpr std::size_t kGameWinningGoalSlot = 27654;
constexpr std::size_t kVariableSideControl = 27655;
// Behind the two variable texts; the offsets count on one character each.
constexpr std::size_t kGoalScorers = 27661;
constexpr std::size_t kShutoutGoalie = 27821;
constexpr std::size_t kStateMarker = 27823;
constexpr std::size_t kFormatYear = 27924;
constexpr std::size_t kGoalieOfRecord = 29695;
constexpr std::size_t kInfoMarker = 29697;
constexpr std::uint8_t kInfoPresent = 199;
constexpr std::size_t kVersionText = 29698;
constexpr std::size_t kFixedSideControl = 29723;
constexpr std::size_t kNetworkGame = 29725;
constexpr std::size_t kZoomUsed = 29726;
constexpr std::size_t kQuickPlayed = 29727;
constexpr std::size_t kInfoDate = 29728;
constexpr std::size_t kRecordEnd = 29943;  // record 1's fields end here
constexpr std::size_t kPlayerLines = 2052;
constexpr std::size_t kPlayerLineLength = 38;
constexpr int kPlusMinusBias = 20;  // a line's plus/minus byte is stored this much higher
constexpr std::size_t kInjuriesText = 6260;
constexpr std::size_t kEjectionsText = 6380;
constexpr std::size_t kGameTextWidth = 60;
constexpr std::size_t kTeamHits = 6946;
constexpr std::size_t kTeamBlocks = 6956;
constexpr std::size_t kMissedShots = 6958;
constexpr std::size_t kGameMajors = 8116;
constexpr std::size_t kGameMinors = 8216;
constexpr std::size_t kGameMisconducts = 8316;
// Each player's game misconducts of the game, under a marker in the reserved byte before the
// shots by period; a file written before has neither and holds only the ejection marks.
constexpr std::size_t kGameMisconductsMarker = 8419;
constexpr std::uint8_t kGameMisconductsPresent = 0x47;
constexpr std::size_t kGameGameMisconducts = 26529;
constexpr std::size_t kShotsByPeriod = 8420;
constexpr std::size_t kSuspensionText = 25767;
constexpr std::size_t kStarSlots = 27432;
constexpr std::size_t kStarSides = 27435;
// Behind the two variable texts too: read where their lengths moved them.
constexpr std::size_t kGameInjuryStatus = 27824;
constexpr std::size_t kScoringChances = 27929;
constexpr std::size_t kGoaliesUsed = 27931;
constexpr std::size_t kGoaliesUsedCount = 27937;
constexpr std::size_t kIncidentsThisGame = 29283;
// The players' own counters of the game, behind the variable texts as well.
constexpr std::size_t kGoalieSaveRun = 27721;
constexpr std::size_t kGameShotsByZone = 27939;  // six tables of 100, zone 1 first
constexpr std::size_t kGameGoalsByZone = 28539;
constexpr std::size_t kGamePowerPlayShots = 29139;
constexpr std::size_t kGameGreatSaves = 29383;
constexpr std::size_t kZoneTable = 100;
// Record 1: the play as it stood, for a resumed game.
constexpr std::size_t kPlaySituation = 29;
constexpr std::size_t kPlayWordWidth = 20;
constexpr std::size_t kDecisionSide = 53;
constexpr std::size_t kOffenseSide = 54;
constexpr std::size_t kDefenseSide = 55;
constexpr std::size_t kActingSlot = 56;
constexpr std::size_t kPlayResult = 57;
constexpr std::size_t kPlayOutcome = 77;
constexpr std::size_t kPlayerEnergy = 1297;
constexpr std::size_t kShiftSeconds = 1397;
constexpr std::size_t kOnIceSlots = 1797;
constexpr std::size_t kIceQuality = 5952;
constexpr int kBestIce = 10;
constexpr std::size_t kTimeoutsLeft = 5953;
constexpr std::size_t kInjuryReturnMonth = 5960;
constexpr std::size_t kInjuryReturnDay = 6060;
constexpr std::size_t kAvailableFlags = 6160;
constexpr std::size_t kDefensePairSlots = 6440;
constexpr std::size_t kForwardLineSlots = 6640;
constexpr std::size_t kShootoutSide = 6960;
constexpr std::size_t kShootoutTaken = 6962;
constexpr std::size_t kSkatersAtPlayStart = 8114;
constexpr std::size_t kPlayCallSlots = 25717;
constexpr std::size_t kSpotCodes = 25723;
constexpr std::size_t kTvTimeoutsTaken = 25729;
constexpr std::size_t kPlayPotential = 25747;
constexpr std::size_t kMomentum = 25755;
constexpr std::size_t kMomentumClock = 25763;
constexpr std::int32_t kLongestMomentumClock = 500;
constexpr std::size_t kBoxEntryMarks = 26129;
constexpr std::size_t kFightingMarks = 26229;
constexpr std::size_t kMisconductSeconds = 26329;
constexpr std::size_t kBoxPenaltyKinds = 26629;
constexpr std::size_t kPenaltyBoxSeconds = 26729;
constexpr std::size_t kBoxServerMarks = 27129;
constexpr std::size_t kGameFights = 27331;
constexpr std::size_t kConsecutiveFlag = 27438;
constexpr std::size_t kMisconductThisGame = 27538;
constexpr std::size_t kTactics = 27638;  // eight per-side bytes, system first
// Behind the two variable texts.
constexpr std::size_t kSidePlayFlags = 27719;
constexpr std::size_t kSkatersOnIce = 27926;
constexpr std::size_t kChosenSlot = 29239;
constexpr std::size_t kCoveringSlot = 29240;
// Each side's team's goals of the game at five against five, then its ten per-game counters,
// [counter 1..10][side]; a writer that finds either of the first two above what a game holds
// stores all eleven as zeros.
constexpr std::size_t kTeamGameCount = 29241;
constexpr std::size_t kTeamGameCounters = 29243;
constexpr int kMostTeamGameCount = 20;
constexpr std::size_t kShadowOffense = 29263;
constexpr std::size_t kShadowDefense = 29273;
constexpr std::size_t kGoalieInNet = 29483;
constexpr std::size_t kExtraAttacker = 29487;
constexpr std::size_t kStoppageWaitMarks = 29489;
constexpr std::size_t kAutoLines = 29691;
constexpr std::size_t kAutoSpecialLines = 29693;
// The game as it stood, written for readers; the resume keeps its own copies elsewhere.
constexpr std::size_t kOnIceAtPlayStart = 8014;
constexpr std::size_t kRushSlots = 25712;
constexpr std::size_t kEjectedThisGame = 25827;
constexpr std::size_t kRushExtraSlots = 26027;
constexpr std::size_t kDoubleMinorMarks = 26029;
constexpr std::size_t kTickerPosition = 29485;  // behind the variable texts
constexpr std::size_t kPlayBoxValue = 29590;    // behind the variable texts

void putLine(std::uint8_t* p, const core::StatBlockRecord& b) {
    const int bytes[] = {b.GamesPlayed,   b.GamesStarted, b.Goals, b.Assists, b.PlusMinus + kPlusMinusBias,
                         b.PenaltyMinutes};
    for (std::size_t k = 0; k < std::size(bytes); ++k) platform::putByte(p, k, byteOf(bytes[k]));
    platform::putI16(p, 6, integerOf(b.IceSeconds));
    platform::putI16(p, 8, integerOf(b.PowerPlaySeconds));
    platform::putI16(p, 10, integerOf(b.ShortHandedSeconds));
    const int rest[] = {b.Shifts,
                        b.ShotsOnGoal,
                        b.PowerPlayGoals,
                        b.PowerPlayAssists,
                        b.ShortHandedGoals,
                        b.ShortHandedAssists,
                        b.FaceoffsWon,
                        b.FaceoffsLost,
                        b.GameWinningGoals,
                        b.MissedShots,
                        b.PenaltyShotAttempts,
                        b.PenaltyShotGoals,
                        b.Giveaways,
                        b.EmptyNetGoals,
                        b.Hits,
                        b.BlockedShots,
                        b.Takeaways,
                        b.GoalsAgainst,
                        b.PenaltyShotsFaced,
                        b.PenaltyShotGoalsAgainst};
    for (std::size_t k = 0; k < std::size(rest); ++k) platform::putByte(p, 12 + k, byteOf(rest[k]));
    platform::putByte(p, 35, byteOf(b.Saves));
}

core::StatBlockRecord getLine(const std::uint8_t* p) {
    core::StatBlockRecord b;
    auto at = [p](std::size_t k) { return platform::getByte(p, k); };
    b.GamesPlayed = at(0);
    b.GamesStarted = at(1);
    b.Goals = at(2);
    b.Assists = at(3);
    b.PlusMinus = static_cast<std::int16_t>(at(4) - kPlusMinusBias);
    b.PenaltyMinutes = at(5);
    b.IceSeconds = platform::getI16(p, 6);
    b.PowerPlaySeconds = platform::getI16(p, 8);
    b.ShortHandedSeconds = platform::getI16(p, 10);
    b.Shifts = at(12);
    b.ShotsOnGoal = at(13);
    b.PowerPlayGoals = at(14);
    b.PowerPlayAssists = at(15);
    b.ShortHandedGoals = at(16);
    b.ShortHandedAssists = at(17);
    b.FaceoffsWon = at(18);
    b.FaceoffsLost = at(19);
    b.GameWinningGoals = at(20);
    b.MissedShots = at(21);
    b.PenaltyShotAttempts = at(22);
    b.PenaltyShotGoals = at(23);
    b.Giveaways = at(24);
    b.EmptyNetGoals = at(25);
    b.Hits = at(26);
    b.BlockedShots = at(27);
    b.Takeaways = at(28);
    b.GoalsAgainst = at(29);
    b.PenaltyShotsFaced = at(30);
    b.PenaltyShotGoalsAgainst = at(31);
    b.Saves = at(35);
    return b;
}

template <class Fn>
void forEachSlot(Fn fn) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            fn(static_cast<std::size_t>(side), static_cast<std::size_t>(slot), slotIndex(side, slot));
}

std::size_t pairIndex(std::size_t row, std::size_t side, std::size_t k) {
    return ((row - 1) * 2 + side - 1) * 2 + k - 1;
}
std::size_t lineIndex(std::size_t row, std::size_t side, std::size_t k) {
    return ((row - 1) * 2 + side - 1) * 3 + k - 1;
}

// The per-player byte tables of the play state: its field and its offset.
template <class State>
auto playByteTables(State& s) {
    return std::array{std::pair{&s.PlayerEnergy, kPlayerEnergy},
                      std::pair{&s.InjuryReturnMonth, kInjuryReturnMonth},
                      std::pair{&s.InjuryReturnDay, kInjuryReturnDay},
                      std::pair{&s.AvailableFlags, kAvailableFlags},
                      std::pair{&s.ShootoutTaken, kShootoutTaken},
                      std::pair{&s.BoxEntryMarks, kBoxEntryMarks},
                      std::pair{&s.FightingMarks, kFightingMarks},
                      std::pair{&s.BoxPenaltyKinds, kBoxPenaltyKinds},
                      std::pair{&s.BoxServerMarks, kBoxServerMarks},
                      std::pair{&s.ConsecutiveFlag, kConsecutiveFlag},
                      std::pair{&s.MisconductThisGame, kMisconductThisGame},
                      std::pair{&s.OnIceAtPlayStart, kOnIceAtPlayStart},
                      std::pair{&s.EjectedThisGame, kEjectedThisGame},
                      std::pair{&s.DoubleMinorMarks, kDoubleMinorMarks}};
}
template <class State>
auto tacticTables(State& s) {
    return std::array{&s.OffenseSystem,  &s.OffenseZone,
                      &s.Forecheck,      &s.ShortHandedForecheck,
                      &s.DefenseDepth,   &s.ShortHandedDefenseDepth,
                      &s.Aggressiveness, &s.ShortHandedAggressiveness};
}

// Fields behind the variable texts are written where one-letter texts put them.
void packPlayState(std::uint8_t* p, const StoredPlayState& s) {
    platform::putText(p, kPlaySituation, kPlayWordWidth, s.PlaySituation);
    platform::putText(p, kPlayResult, kPlayWordWidth, s.PlayResult);
    platform::putText(p, kPlayOutcome, kPlayWordWidth, s.PlayOutcome);
    platform::putByte(p, kDecisionSide, byteOf(s.DecisionSide));
    platform::putByte(p, kOffenseSide, byteOf(s.OffenseSide));
    platform::putByte(p, kDefenseSide, byteOf(s.DefenseSide));
    platform::putByte(p, kActingSlot, byteOf(s.ActingSlot));
    for (const auto& [table, at] : playByteTables(s))
        forEachSlot([&, at = at, table = table](std::size_t side, std::size_t slot, std::size_t i) {
            platform::putByte(p, at + i, byteOf((*table)[side][slot]));
        });
    forEachSlot([&](std::size_t side, std::size_t slot, std::size_t i) {
        platform::putI32(p, kShiftSeconds + 4 * i, s.ShiftSeconds[side][slot]);
        platform::putI16(p, kMisconductSeconds + 2 * i, integerOf(s.MisconductSeconds[side][slot]));
        platform::putI16(p, kPenaltyBoxSeconds + 2 * i, integerOf(s.PenaltyBoxSeconds[side][slot]));
        platform::putByte(p, kStoppageWaitMarks + i, byteOf(s.StoppageWaitMarks[side][slot]));
    });
    for (std::size_t side = 1; side <= 2; ++side) {
        for (std::size_t pos = 1; pos <= 6; ++pos)
            platform::putByte(p, kOnIceSlots + (side - 1) * 6 + pos - 1, byteOf(s.OnIceSlots[side][pos]));
        platform::putByte(p, kTimeoutsLeft + side - 1, byteOf(s.TimeoutsLeft[side]));
        platform::putByte(p, kSkatersAtPlayStart + side - 1, byteOf(s.SkatersAtPlayStart[side]));
        for (std::size_t row = 1; row <= kBoxLineRows; ++row) {
            for (std::size_t k = 1; k <= 2; ++k)
                platform::putByte(p, kDefensePairSlots + pairIndex(row, side, k),
                                  byteOf(s.DefensePairSlots[row][side][k]));
            for (std::size_t k = 1; k <= 3; ++k)
                platform::putByte(p, kForwardLineSlots + lineIndex(row, side, k),
                                  byteOf(s.ForwardLineSlots[row][side][k]));
        }
        std::size_t k = 0;
        for (const auto* tactic : tacticTables(s))
            platform::putByte(p, kTactics + 2 * k++ + side - 1, byteOf((*tactic)[side]));
        platform::putByte(p, kSidePlayFlags + side - 1, byteOf(s.SidePlayFlags[side]));
        platform::putByte(p, kSkatersOnIce + side - 1, byteOf(s.SkatersOnIce[side]));
        for (std::size_t pos = 1; pos <= 5; ++pos) {
            platform::putByte(p, kShadowOffense + (pos - 1) * 2 + side - 1,
                              byteOf(s.ShadowOffense[pos][side]));
            platform::putByte(p, kShadowDefense + (pos - 1) * 2 + side - 1,
                              byteOf(s.ShadowDefense[pos][side]));
        }
        platform::putByte(p, kGoalieInNet + side - 1, byteOf(s.GoalieInNet[side]));
        platform::putByte(p, kExtraAttacker + side - 1, byteOf(s.ExtraAttacker[side]));
        platform::putByte(p, kAutoLines + side - 1, byteOf(s.AutoLines[side]));
        platform::putByte(p, kAutoSpecialLines + side - 1, byteOf(s.AutoSpecialLines[side]));
    }
    platform::putByte(p, kIceQuality, byteOf(s.IceQuality));
    platform::putByte(p, kShootoutSide, byteOf(s.ShootoutSide));
    for (std::size_t pos = 1; pos <= 6; ++pos) {
        platform::putByte(p, kPlayCallSlots + pos - 1, byteOf(s.PlayCallSlots[pos]));
        platform::putByte(p, kSpotCodes + pos - 1, byteOf(s.SpotCodes[pos]));
    }
    for (std::size_t t = 1; t <= 2; ++t)
        for (std::size_t period = 1; period <= kBoxTvPeriods; ++period)
            platform::putByte(p, kTvTimeoutsTaken + (t - 1) * kBoxTvPeriods + period - 1,
                              byteOf(s.TvTimeoutsTaken[t][period]));
    platform::putF64(p, kPlayPotential, s.PlayPotential);
    platform::putF64(p, kMomentum, s.Momentum);
    platform::putI32(p, kMomentumClock, s.MomentumClock);
    for (std::size_t k = 1; k <= 5; ++k) platform::putByte(p, kRushSlots + k - 1, byteOf(s.RushSlots[k]));
    for (std::size_t k = 1; k <= 2; ++k)
        platform::putByte(p, kRushExtraSlots + k - 1, byteOf(s.RushExtraSlots[k]));
    platform::putI16(p, kTickerPosition, integerOf(s.TickerPosition));
    platform::putByte(p, kPlayBoxValue, byteOf(s.PlayBoxValue));
    if (s.ChosenSlot > 0) platform::putByte(p, kChosenSlot, byteOf(s.ChosenSlot));
    platform::putByte(p, kCoveringSlot, byteOf(s.CoveringSlot));
}

// `off` moves a field behind the variable texts by what their lengths moved it.
template <class Off>
StoredPlayState unpackPlayState(const std::uint8_t* p, Off off) {
    StoredPlayState s;
    s.PlaySituation = platform::getText(p, kPlaySituation, kPlayWordWidth);
    s.PlayResult = platform::getText(p, kPlayResult, kPlayWordWidth);
    s.PlayOutcome = platform::getText(p, kPlayOutcome, kPlayWordWidth);
    s.DecisionSide = sideOrNone(platform::getByte(p, kDecisionSide));
    s.OffenseSide = sideOrNone(platform::getByte(p, kOffenseSide));
    s.DefenseSide = sideOrNone(platform::getByte(p, kDefenseSide));
    s.ActingSlot = slotOrNone(platform::getByte(p, kActingSlot));
    for (const auto& [table, at] : playByteTables(s))
        forEachSlot([&, at = at, table = table](std::size_t side, std::size_t slot, std::size_t i) {
            (*table)[side][slot] = platform::getByte(p, at + i);
        });
    forEachSlot([&](std::size_t side, std::size_t slot, std::size_t i) {
        s.ShiftSeconds[side][slot] = platform::getI32(p, kShiftSeconds + 4 * i);
        s.MisconductSeconds[side][slot] = platform::getI16(p, kMisconductSeconds + 2 * i);
        s.PenaltyBoxSeconds[side][slot] = platform::getI16(p, kPenaltyBoxSeconds + 2 * i);
        const int wait = platform::getByte(p, off(kStoppageWaitMarks) + i);
        s.StoppageWaitMarks[side][slot] = wait > 1 ? 0 : wait;
    });
    for (std::size_t side = 1; side <= 2; ++side) {
        for (std::size_t pos = 1; pos <= 6; ++pos)
            s.OnIceSlots[side][pos] =
                slotOrNone(platform::getByte(p, kOnIceSlots + (side - 1) * 6 + pos - 1));
        s.TimeoutsLeft[side] = platform::getByte(p, kTimeoutsLeft + side - 1);
        s.SkatersAtPlayStart[side] = platform::getByte(p, kSkatersAtPlayStart + side - 1);
        for (std::size_t row = 1; row <= kBoxLineRows; ++row) {
            for (std::size_t k = 1; k <= 2; ++k)
                s.DefensePairSlots[row][side][k] =
                    slotOrNone(platform::getByte(p, kDefensePairSlots + pairIndex(row, side, k)));
            for (std::size_t k = 1; k <= 3; ++k)
                s.ForwardLineSlots[row][side][k] =
                    slotOrNone(platform::getByte(p, kForwardLineSlots + lineIndex(row, side, k)));
        }
        std::size_t k = 0;
        for (auto* tactic : tacticTables(s))
            (*tactic)[side] = platform::getByte(p, kTactics + 2 * k++ + side - 1);
        s.SidePlayFlags[side] = platform::getByte(p, off(kSidePlayFlags) + side - 1);
        s.SkatersOnIce[side] = platform::getByte(p, off(kSkatersOnIce) + side - 1);
        for (std::size_t pos = 1; pos <= 5; ++pos) {
            s.ShadowOffense[pos][side] =
                slotOrNone(platform::getByte(p, off(kShadowOffense) + (pos - 1) * 2 + side - 1));
            s.ShadowDefense[pos][side] =
                slotOrNone(platform::getByte(p, off(kShadowDefense) + (pos - 1) * 2 + side - 1));
        }
        s.GoalieInNet[side] = slotOrNone(platform::getByte(p, off(kGoalieInNet) + side - 1));
        const int extra = platform::getByte(p, off(kExtraAttacker) + side - 1);
        s.ExtraAttacker[side] = extra > 1 ? 0 : extra;
        s.AutoLines[side] = std::min<int>(platform::getByte(p, off(kAutoLines) + side - 1), 1);
        s.AutoSpecialLines[side] = std::min<int>(platform::getByte(p, off(kAutoSpecialLines) + side - 1), 1);
    }
    s.IceQuality = std::min<int>(platform::getByte(p, kIceQuality), kBestIce);
    s.ShootoutSide = sideOrNone(platform::getByte(p, kShootoutSide));
    for (std::size_t pos = 1; pos <= 6; ++pos) {
        s.PlayCallSlots[pos] = slotOrNone(platform::getByte(p, kPlayCallSlots + pos - 1));
        s.SpotCodes[pos] = platform::getByte(p, kSpotCodes + pos - 1);
    }
    for (std::size_t t = 1; t <= 2; ++t)
        for (std::size_t period = 1; period <= kBoxTvPeriods; ++period)
            s.TvTimeoutsTaken[t][period] =
                platform::getByte(p, kTvTimeoutsTaken + (t - 1) * kBoxTvPeriods + period - 1);
    s.PlayPotential = platform::getF64(p, kPlayPotential);
    s.Momentum = platform::getF64(p, kMomentum);
    s.MomentumClock = std::min(platform::getI32(p, kMomentumClock), kLongestMomentumClock);
    for (std::size_t k = 1; k <= 5; ++k) s.RushSlots[k] = platform::getByte(p, kRushSlots + k - 1);
    for (std::size_t k = 1; k <= 2; ++k) s.RushExtraSlots[k] = platform::getByte(p, kRushExtraSlots + k - 1);
    s.TickerPosition = platform::getI16(p, off(kTickerPosition));
    s.PlayBoxValue = platform::getByte(p, off(kPlayBoxValue));
    s.ChosenSlot = positionOrNone(platform::getByte(p, off(kChosenSlot)));
    s.CoveringSlot = slotOrNone(platform::getByte(p, off(kCoveringSlot)));
    return s;
}

}  // namespace

namespace boxrecord {

// Record 1 at `p`, over kBoxRecordLength bytes that are zero.
void packGameRecordAt(std::uint8_t* p, const StoredGame& g) {
    bool bigTeam = false;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int team = std::clamp(g.SideTeam[s], 0, 65535);
        platform::putByte(p, kSideTeam + s - 1, static_cast<std::uint8_t>(team & 0xFF));
        platform::putByte(p, kTeamHighBytes + s - 1, static_cast<std::uint8_t>(team >> 8));
        bigTeam = bigTeam || team > 255;
        platform::putByte(p, kSideScores + s - 1, byteOf(g.SideScores[s]));
        for (int period = 1; period <= 10; ++period)
            platform::putByte(p, kGoalsByPeriod + (s - 1) * 10 + static_cast<std::size_t>(period - 1),
                              byteOf(g.GoalsByPeriod[static_cast<std::size_t>(period)][s]));
        platform::putByte(p, kTeamPenaltyMinutes + s - 1, byteOf(g.TeamPenaltyMinutes[s]));
        platform::putByte(p, kShotsOnGoal + s - 1, byteOf(g.ShotsOnGoal[s]));
        platform::putByte(p, kFaceoffsWon + s - 1, byteOf(g.FaceoffsWon[s]));
        platform::putByte(p, kPowerPlayChances + s - 1, byteOf(g.PowerPlayChances[s]));
        platform::putByte(p, kPowerPlayGoals + s - 1, byteOf(g.PowerPlayGoals[s]));
        platform::putI16(p, kTimeOfAttack + 2 * (s - 1), integerOf(g.TimeOfAttack[s]));
        platform::putByte(p, kShootoutGoals + s - 1, byteOf(g.ShootoutGoals[s]));
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutLineRounds); ++round)
            platform::putText(p, kShootoutLines + kShootoutLineWidth * ((round - 1) * 2 + s - 1),
                              kShootoutLineWidth, g.ShootoutLines[round][s]);
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutMarkRounds); ++round) {
            const char mark = g.ShootoutMarks[round][s];
            platform::putText(p, kShootoutMarks + (round - 1) * 2 + s - 1, 1,
                              mark == 0 ? std::string() : std::string(1, mark));
        }
        platform::putText(p, kSeasonRecord + 8 * (s - 1), 8, g.SeasonRecord[s]);
        platform::putByte(p, kShutoutGoalie + s - 1, byteOf(g.ShutoutGoalie[s]));
        platform::putByte(p, kGoalieOfRecord + s - 1, byteOf(g.GoalieOfRecord[s]));
        platform::putText(p, kFixedSideControl + s - 1, 1, oneLetter(g.SideControl[s], "C"));
        for (int goal = 1; goal <= kBoxGoalListSlots; ++goal)
            platform::putByte(p, kGoalScorers + static_cast<std::size_t>((goal - 1) * 2) + s - 1,
                              byteOf(g.GoalScorers[static_cast<std::size_t>(goal)][s]));
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const std::size_t i = slotIndex(side, slot);
            const auto sl = static_cast<std::size_t>(slot);
            platform::putI32(p, kTimeOnIce + 4 * i, g.TimeOnIce[s][sl]);
            platform::putI32(p, kPowerPlaySeconds + 4 * i, g.PowerPlaySeconds[s][sl]);
            platform::putI32(p, kShortHandedSeconds + 4 * i, g.ShortHandedSeconds[s][sl]);
            platform::putI16(p, kPlayerNumbers + 2 * i, integerOf(g.PlayerNumbers[s][sl]));
            platform::putByte(p, kGameEjections + i, byteOf(g.GameEjections[s][sl]));
            putLine(p + kPlayerLines + kPlayerLineLength * i, g.GameStats[s][sl]);
            platform::putByte(p, kGameInjuryStatus + i, byteOf(g.GameInjuryStatus[s][sl]));
            platform::putByte(p, kIncidentsThisGame + i, byteOf(g.IncidentsThisGame[s][sl]));
            platform::putByte(p, kGameFights + i, byteOf(g.GameFights[s][sl]));
            platform::putByte(p, kGameMajors + i, byteOf(g.GameMajors[s][sl]));
            platform::putByte(p, kGameMinors + i, byteOf(g.GameMinors[s][sl]));
            platform::putByte(p, kGameMisconducts + i, byteOf(g.GameMisconducts[s][sl]));
            if (g.HasGameMisconductCounts)
                platform::putByte(p, kGameGameMisconducts + i, byteOf(g.GameGameMisconducts[s][sl]));
            for (std::size_t zone = 1; zone <= 6; ++zone) {
                platform::putByte(p, kGameShotsByZone + kZoneTable * (zone - 1) + i,
                                  byteOf(g.GameShotsByZone[zone][s][sl]));
                platform::putByte(p, kGameGoalsByZone + kZoneTable * (zone - 1) + i,
                                  byteOf(g.GameGoalsByZone[zone][s][sl]));
            }
            platform::putByte(p, kGamePowerPlayShots + i, byteOf(g.GamePowerPlayShots[s][sl]));
            platform::putByte(p, kGameGreatSaves + i, byteOf(g.GameGreatSaves[s][sl]));
            platform::putByte(p, kGoalieSaveRun + i, byteOf(g.GoalieSaveRun[s][sl]));
            if (g.HasPlayerMarks) {
                const StoredPlayerMarks& m = g.Marks;
                platform::putByte(p, kMarksInjury + i,
                                  static_cast<std::uint8_t>(std::clamp(m.InjuryKind[s][sl], 0, 127) |
                                                            (m.InjuryFlag[s][sl] != 0 ? kMarksHighBit : 0)));
                platform::putByte(p, kMarksActiveStart + i,
                                  static_cast<std::uint8_t>(std::clamp(m.ActiveStartMonth[s][sl], 0, 127) |
                                                            (m.Dressed[s][sl] != 0 ? kMarksHighBit : 0)));
                platform::putByte(p, kMarksPenaltyShotRuns + i, byteOf(m.PenaltyShotSaveRun[s][sl]));
            }
            if (g.HasInactiveMarks)
                platform::putByte(p, kInactiveMarks + i, byteOf(g.Marks.InactiveMark[s][sl]));
            // A posted game keeps its players' injury dates, goalie-in-net marks and misconducts
            // too: the copy importing it takes them from here.
            if (!g.HasPlayState) {
                platform::putByte(p, kInjuryReturnMonth + i, byteOf(g.Play.InjuryReturnMonth[s][sl]));
                platform::putByte(p, kInjuryReturnDay + i, byteOf(g.Play.InjuryReturnDay[s][sl]));
                platform::putByte(p, kConsecutiveFlag + i, byteOf(g.Play.ConsecutiveFlag[s][sl]));
                platform::putByte(p, kMisconductThisGame + i, byteOf(g.Play.MisconductThisGame[s][sl]));
            }
        }
        for (std::size_t period = 1; period <= 20; ++period)
            platform::putByte(p, kShotsByPeriod + (s - 1) * 20 + period - 1,
                              byteOf(g.ShotsByPeriod[period][s]));
        platform::putByte(p, kTeamHits + s - 1, byteOf(g.TeamHits[s]));
        platform::putByte(p, kTeamBlocks + s - 1, byteOf(g.TeamBlocks[s]));
        platform::putByte(p, kMissedShots + s - 1, byteOf(g.MissedShots[s]));
        platform::putByte(p, kScoringChances + s - 1, byteOf(g.ScoringChances[s]));
        for (std::size_t k = 0; k < 3; ++k)
            platform::putByte(p, kGoaliesUsed + (s - 1) * 3 + k, byteOf(g.GoaliesUsed[s][k]));
        platform::putByte(p, kGoaliesUsedCount + s - 1, byteOf(g.GoaliesUsedCount[s]));
        const TeamManpowerGoals& goals = g.TeamGoalsByManpower[s];
        if (goals[0] <= kMostTeamGameCount && goals[1] <= kMostTeamGameCount) {
            platform::putByte(p, kTeamGameCount + s - 1, byteOf(goals[0]));
            for (std::size_t k = 1; k < kTeamManpowerCounts; ++k)
                platform::putByte(p, kTeamGameCounters + (k - 1) * 2 + s - 1, byteOf(goals[k]));
        }
    }
    platform::putText(p, kInjuriesText, kGameTextWidth, g.InjuriesText);
    platform::putText(p, kEjectionsText, kGameTextWidth, g.EjectionsText);
    platform::putText(p, kSuspensionText, kGameTextWidth, g.SuspensionText);
    for (std::size_t k = 0; k < 3; ++k) {
        platform::putByte(p, kStarSlots + k, byteOf(g.StarSlots[k]));
        platform::putByte(p, kStarSides + k, byteOf(g.StarSides[k]));
    }
    if (bigTeam) platform::putByte(p, kTeamExtensionMarker, kTeamExtensionPresent);
    if (g.HasPlayerMarks) platform::putByte(p, kMarksMarker, kMarksPresent);
    if (g.HasInactiveMarks) platform::putByte(p, kInactiveMarksMarker, kInactiveMarksPresent);
    if (g.HasGameMisconductCounts) platform::putByte(p, kGameMisconductsMarker, kGameMisconductsPresent);
    platform::putByte(p, kCurrentPeriod, byteOf(g.CurrentPeriod));
    platform::putI32(p, kPeriodSecondsLeft, g.PeriodSecondsLeft);
    platform::putText(p, kBoxGameKind, 1, oneLetter(g.GameKind, "E"));
    platform::putI16(p, kCurrentGameIndex, g.AutoplayGame ? integerOf(g.CurrentGameIndex) : 0);
    platform::putText(p, kAutoplayGame, 1, g.AutoplayGame ? "Y" : "N");
    platform::putByte(p, kDecisionSides, byteOf(g.DecisionSides[0]));
    platform::putByte(p, kDecisionSides + 1, byteOf(g.DecisionSides[1]));
    platform::putByte(p, kGameDay, byteOf(g.GameDay));
    platform::putByte(p, kGameMonth, byteOf(g.GameMonth));
    platform::putI16(p, kGameYear, integerOf(g.GameYear));
    platform::putText(p, kSaveDate, 20, g.SaveDate);
    platform::putText(p, kPlayoffGame, 1, g.PlayoffGame ? "Y" : "N");
    for (std::size_t k = 0; k < 4; ++k)
        platform::putByte(p, kPlayoffValues + k, g.PlayoffGame ? byteOf(g.PlayoffValues[k]) : 0);
    platform::putByte(p, kShootoutRound, byteOf(g.ShootoutRound));
    platform::putByte(p, kWinningGoalieSlot, byteOf(g.WinningGoalieSlot));
    platform::putByte(p, kLosingGoalieSlot, byteOf(g.LosingGoalieSlot));
    // Lines past the last slot go into the last slot, so the newest line survives.
    const int count = std::min(static_cast<int>(g.TextLines.size()), kBoxTextLineSlots);
    for (std::size_t n = 0; n < g.TextLines.size(); ++n) {
        const std::size_t slot = std::min<std::size_t>(n, kBoxTextLineSlots - 1);
        platform::putText(p, kTextLines + slot * kTextLineWidth, kTextLineWidth, g.TextLines[n]);
    }
    platform::putI16(p, kTextLineCount, integerOf(count));
    platform::putByte(p, kOvertimeLossFlag, g.OvertimeLossFlag ? 1 : 0);
    platform::putByte(p, kGameWinningGoalSlot, byteOf(g.GameWinningGoalSlot));
    for (int side = 1; side <= 2; ++side) {
        const std::size_t at = kVariableSideControl + 3 * static_cast<std::size_t>(side - 1);
        platform::putI16(p, at, 1);
        platform::putText(p, at + 2, 1, oneLetter(g.SideControl[static_cast<std::size_t>(side)], "C"));
    }
    platform::putByte(p, kStateMarker, 99);
    platform::putI16(p, kFormatYear, 2011);
    platform::putByte(p, kInfoMarker, kInfoPresent);
    platform::putText(p, kVersionText, 25,
                      g.VersionText.substr(0, std::min<std::size_t>(25, g.VersionText.size())));
    platform::putByte(p, kNetworkGame, byteOf(g.NetworkGame));
    platform::putByte(p, kZoomUsed, byteOf(g.ZoomUsed));
    platform::putByte(p, kQuickPlayed, byteOf(g.QuickPlayed));
    platform::putText(p, kInfoDate, 15, g.SaveDate);
    if (g.HasPlayState) {
        packPlayState(p, g.Play);
    } else {
        // A posted tie names its tie goalies where a game in progress keeps its goalies in net.
        for (std::size_t side = 1; side <= 2; ++side)
            platform::putByte(p, kGoalieInNet + side - 1, byteOf(g.Play.GoalieInNet[side]));
    }
}

}  // namespace boxrecord

std::vector<std::uint8_t> PackBoxGameRecord(const StoredGame& g) {
    std::vector<std::uint8_t> r(kBoxRecordLength, 0);
    packGameRecordAt(r.data(), g);
    return r;
}

std::optional<StoredGame> UnpackBoxGameRecord(const std::vector<std::uint8_t>& stored) {
    if (stored.size() < kTextLineCount + 2) return std::nullopt;
    std::vector<std::uint8_t> record(
        stored.begin(), stored.begin() + static_cast<long>(std::min(stored.size(), kBoxRecordLength)));
    record.resize(kBoxRecordLength, 0);
    // The variable texts are read by their lengths; later fields move with them.
    const std::uint8_t* p = record.data();
    std::array<std::string, 2> control;
    std::size_t at = kVariableSideControl;
    for (int s = 0; s < 2; ++s) {
        const int length = platform::getI16(p, at);
        if (length < 0 || at + 2 + static_cast<std::size_t>(length) > record.size()) {
            at = 0;
            break;
        }
        control[static_cast<std::size_t>(s)] =
            std::string(reinterpret_cast<const char*>(p + at + 2), static_cast<std::size_t>(length));
        at += 2 + static_cast<std::size_t>(length);
    }
    const long shift = at == 0 ? 0 : static_cast<long>(at) - static_cast<long>(kVariableSideControl + 6);
    auto off = [shift](std::size_t o) { return static_cast<std::size_t>(static_cast<long>(o) + shift); };
    // Fields behind the variable texts are read only where the record holds them.
    const bool behind = at != 0 && off(kRecordEnd) <= record.size();
    record.resize(std::max(record.size(), off(kRecordEnd)), 0);
    p = record.data();

    StoredGame g;
    const bool extended = platform::getByte(p, kTeamExtensionMarker) == kTeamExtensionPresent;
    g.HasPlayerMarks = behind && platform::getByte(p, kMarksMarker) == kMarksPresent;
    g.HasInactiveMarks = behind && platform::getByte(p, kInactiveMarksMarker) == kInactiveMarksPresent;
    g.HasGameMisconductCounts = platform::getByte(p, kGameMisconductsMarker) == kGameMisconductsPresent;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        g.SideTeam[s] = platform::getByte(p, kSideTeam + s - 1) +
                        (extended ? 256 * platform::getByte(p, kTeamHighBytes + s - 1) : 0);
        g.SideScores[s] = platform::getByte(p, kSideScores + s - 1);
        for (int period = 1; period <= 10; ++period)
            g.GoalsByPeriod[static_cast<std::size_t>(period)][s] =
                platform::getByte(p, kGoalsByPeriod + (s - 1) * 10 + static_cast<std::size_t>(period - 1));
        g.TeamPenaltyMinutes[s] = platform::getByte(p, kTeamPenaltyMinutes + s - 1);
        g.ShotsOnGoal[s] = platform::getByte(p, kShotsOnGoal + s - 1);
        g.FaceoffsWon[s] = platform::getByte(p, kFaceoffsWon + s - 1);
        g.PowerPlayChances[s] = platform::getByte(p, kPowerPlayChances + s - 1);
        g.PowerPlayGoals[s] = platform::getByte(p, kPowerPlayGoals + s - 1);
        g.TimeOfAttack[s] = platform::getI16(p, kTimeOfAttack + 2 * (s - 1));
        g.ShootoutGoals[s] = platform::getByte(p, kShootoutGoals + s - 1);
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutLineRounds); ++round)
            g.ShootoutLines[round][s] = platform::TrimSpaces(platform::getText(
                p, kShootoutLines + kShootoutLineWidth * ((round - 1) * 2 + s - 1), kShootoutLineWidth));
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutMarkRounds); ++round) {
            // A blank, or the zero of a file that never held marks, is no attempt.
            const char mark =
                static_cast<char>(platform::getByte(p, kShootoutMarks + (round - 1) * 2 + s - 1));
            g.ShootoutMarks[round][s] = mark == ' ' ? 0 : mark;
        }
        g.SeasonRecord[s] =
            platform::TrimTrailingSpaces(platform::getText(p, kSeasonRecord + 8 * (s - 1), 8));
        g.ShutoutGoalie[s] = platform::getByte(p, off(kShutoutGoalie) + s - 1);
        g.GoalieOfRecord[s] = platform::getByte(p, off(kGoalieOfRecord) + s - 1);
        g.SideControl[s] = control[s - 1];
        for (int goal = 1; goal <= kBoxGoalListSlots; ++goal)
            g.GoalScorers[static_cast<std::size_t>(goal)][s] =
                platform::getByte(p, off(kGoalScorers) + static_cast<std::size_t>((goal - 1) * 2) + s - 1);
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const std::size_t i = slotIndex(side, slot);
            const auto sl = static_cast<std::size_t>(slot);
            g.TimeOnIce[s][sl] = platform::getI32(p, kTimeOnIce + 4 * i);
            g.PowerPlaySeconds[s][sl] = platform::getI32(p, kPowerPlaySeconds + 4 * i);
            g.ShortHandedSeconds[s][sl] = platform::getI32(p, kShortHandedSeconds + 4 * i);
            g.PlayerNumbers[s][sl] = platform::getI16(p, kPlayerNumbers + 2 * i);
            g.GameEjections[s][sl] = platform::getByte(p, kGameEjections + i);
            g.GameStats[s][sl] = getLine(p + kPlayerLines + kPlayerLineLength * i);
            g.GameInjuryStatus[s][sl] = platform::getByte(p, off(kGameInjuryStatus) + i);
            g.IncidentsThisGame[s][sl] = platform::getByte(p, off(kIncidentsThisGame) + i);
            const int fights = platform::getByte(p, kGameFights + i);
            g.GameFights[s][sl] = fights > kMostGameFights ? 0 : fights;
            g.GameMajors[s][sl] = platform::getByte(p, kGameMajors + i);
            g.GameMinors[s][sl] = platform::getByte(p, kGameMinors + i);
            g.GameMisconducts[s][sl] = platform::getByte(p, kGameMisconducts + i);
            g.GameGameMisconducts[s][sl] =
                g.HasGameMisconductCounts ? platform::getByte(p, kGameGameMisconducts + i) : 0;
            for (std::size_t zone = 1; zone <= 6; ++zone) {
                g.GameShotsByZone[zone][s][sl] =
                    platform::getByte(p, off(kGameShotsByZone) + kZoneTable * (zone - 1) + i);
                g.GameGoalsByZone[zone][s][sl] =
                    platform::getByte(p, off(kGameGoalsByZone) + kZoneTable * (zone - 1) + i);
            }
            g.GamePowerPlayShots[s][sl] = platform::getByte(p, off(kGamePowerPlayShots) + i);
            g.GameGreatSaves[s][sl] = platform::getByte(p, off(kGameGreatSaves) + i);
            g.GoalieSaveRun[s][sl] = platform::getByte(p, off(kGoalieSaveRun) + i);
            if (g.HasPlayerMarks) {
                StoredPlayerMarks& m = g.Marks;
                const int injury = platform::getByte(p, kMarksInjury + i);
                m.InjuryKind[s][sl] = injury & ~kMarksHighBit;
                m.InjuryFlag[s][sl] = (injury & kMarksHighBit) != 0 ? 1 : 0;
                const int start = platform::getByte(p, kMarksActiveStart + i);
                m.ActiveStartMonth[s][sl] = start & ~kMarksHighBit;
                m.Dressed[s][sl] = (start & kMarksHighBit) != 0 ? 1 : 0;
                m.PenaltyShotSaveRun[s][sl] = platform::getByte(p, off(kMarksPenaltyShotRuns) + i);
            }
            if (g.HasInactiveMarks)
                g.Marks.InactiveMark[s][sl] = platform::getByte(p, off(kInactiveMarks) + i);
        }
        for (std::size_t period = 1; period <= 20; ++period)
            g.ShotsByPeriod[period][s] = platform::getByte(p, kShotsByPeriod + (s - 1) * 20 + period - 1);
        g.TeamHits[s] = platform::getByte(p, kTeamHits + s - 1);
        g.TeamBlocks[s] = platform::getByte(p, kTeamBlocks + s - 1);
        g.MissedShots[s] = platform::getByte(p, kMissedShots + s - 1);
        g.ScoringChances[s] = platform::getByte(p, off(kScoringChances) + s - 1);
        for (std::size_t k = 0; k < 3; ++k)
            g.GoaliesUsed[s][k] = platform::getByte(p, off(kGoaliesUsed) + (s - 1) * 3 + k);
        g.GoaliesUsedCount[s] = platform::getByte(p, off(kGoaliesUsedCount) + s - 1);
        TeamManpowerGoals& goals = g.TeamGoalsByManpower[s];
        goals[0] = platform::getByte(p, off(kTeamGameCount) + s - 1);
        for (std::size_t k = 1; k < kTeamManpowerCounts; ++k)
            goals[k] = platform::getByte(p, off(kTeamGameCounters) + (k - 1) * 2 + s - 1);
    }
    g.InjuriesText = storedText(p, kInjuriesText, kGameTextWidth);
    g.EjectionsText = storedText(p, kEjectionsText, kGameTextWidth);
    g.SuspensionText = platform::TrimSpaces(storedText(p, kSuspensionText, kGameTextWidth));
    for (std::size_t k = 0; k < 3; ++k) {
        g.StarSlots[k] = platform::getByte(p, kStarSlots + k);
        g.StarSides[k] = platform::getByte(p, kStarSides + k);
    }
    g.CurrentPeriod = platform::getByte(p, kCurrentPeriod);
    g.PeriodSecondsLeft = platform::getI32(p, kPeriodSecondsLeft);
    g.GameKind = platform::getText(p, kBoxGameKind, 1);
    g.AutoplayGame = platform::getText(p, kAutoplayGame, 1) == "Y";
    g.CurrentGameIndex = platform::getI16(p, kCurrentGameIndex);
    g.DecisionSides = {platform::getByte(p, kDecisionSides), platform::getByte(p, kDecisionSides + 1)};
    g.GameDay = platform::getByte(p, kGameDay);
    g.GameMonth = platform::getByte(p, kGameMonth);
    g.GameYear = platform::getI16(p, kGameYear);
    g.SaveDate = platform::TrimTrailingSpaces(platform::getText(p, kSaveDate, 20));
    g.PlayoffGame = platform::getText(p, kPlayoffGame, 1) == "Y";
    for (std::size_t k = 0; k < 4; ++k) g.PlayoffValues[k] = platform::getByte(p, kPlayoffValues + k);
    g.ShootoutRound = platform::getByte(p, kShootoutRound);
    g.WinningGoalieSlot = platform::getByte(p, kWinningGoalieSlot);
    g.LosingGoalieSlot = platform::getByte(p, kLosingGoalieSlot);
    // Readers take up to the 150 slots the record has room for; the writer fills at most 140.
    const int count = std::clamp<int>(platform::getI16(p, kTextLineCount), 0, kBoxTextLineRoom);
    for (int n = 0; n < count; ++n)
        g.TextLines.push_back(
            storedText(p, kTextLines + static_cast<std::size_t>(n) * kTextLineWidth, kTextLineWidth));
    g.OvertimeLossFlag = platform::getByte(p, kOvertimeLossFlag) != 0;
    g.GameWinningGoalSlot = platform::getByte(p, kGameWinningGoalSlot);
    if (behind && platform::getByte(p, off(kInfoMarker)) == kInfoPresent) {
        g.HasInfo = true;
        g.VersionText = storedText(p, off(kVersionText), 25);
        g.InfoCoachFlags = {"", storedText(p, off(kFixedSideControl), 1),
                            storedText(p, off(kFixedSideControl) + 1, 1)};
        g.NetworkGame = platform::getByte(p, off(kNetworkGame));
        g.ZoomUsed = platform::getByte(p, off(kZoomUsed));
        g.QuickPlayed = platform::getByte(p, off(kQuickPlayed));
        g.SaveDate = storedText(p, off(kInfoDate), 15);
    }
    g.Play = unpackPlayState(p, off);
    return g;
}

}  // namespace season
