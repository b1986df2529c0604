#pragma once
// One player: record n of "HKPLAYER" is player n, a 1500-byte slot stored whole. Bytes no
// field names stay in `raw` and survive a save unchanged.
//
// Statistics come in 58-byte blocks grouped in threes by kind: [0] kind 1 real season,
// [1] kind 2 replayed season, [2] kind 3 current game. Counters kept "by kind 2..3" are
// pairs with kind 2 at [0]. Arrays are 0-based; the index helpers below turn the 1-based
// kinds, zones, units and plans into element numbers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Bytes.h"
#include "platform/RecordCodec.h"

namespace core {

// One statistics block. Every one of its 58 bytes is a named field, so it needs no image of
// its own: it is always read and written as part of its player record.
struct StatBlockRecord {
    static constexpr std::size_t kLength = 58;

    std::uint8_t GamesPlayed = 0;
    std::uint8_t GamesStarted = 0;
    std::uint8_t Goals = 0;
    std::int16_t Assists = 0;
    std::int16_t PlusMinus = 0;
    std::int16_t PenaltyMinutes = 0;
    std::int32_t IceSeconds = 0;
    std::int32_t PowerPlaySeconds = 0;
    std::int32_t ShortHandedSeconds = 0;
    std::int16_t Shifts = 0;
    std::int16_t ShotsOnGoal = 0;
    std::uint8_t PowerPlayGoals = 0;
    std::uint8_t PowerPlayAssists = 0;
    std::uint8_t ShortHandedGoals = 0;
    std::uint8_t ShortHandedAssists = 0;
    std::int16_t FaceoffsWon = 0;
    std::int16_t FaceoffsLost = 0;
    std::uint8_t GameWinningGoals = 0;
    std::int16_t MissedShots = 0;
    std::uint8_t PenaltyShotAttempts = 0;
    std::uint8_t PenaltyShotGoals = 0;
    std::int16_t Giveaways = 0;
    std::uint8_t EmptyNetGoals = 0;  // a goalie's: allowed
    std::int16_t Hits = 0;
    std::int16_t BlockedShots = 0;
    std::int16_t Takeaways = 0;
    std::int16_t GoalsAgainst = 0;
    std::uint8_t PenaltyShotsFaced = 0;
    std::uint8_t PenaltyShotGoalsAgainst = 0;
    std::uint8_t Wins = 0;
    std::uint8_t Losses = 0;
    std::uint8_t Ties = 0;
    std::int16_t Saves = 0;
    std::uint8_t Shutouts = 0;
    std::uint8_t OvertimeLosses = 0;

    // Offsets are relative to the block; `base` is where the block starts in its record.
    template <class Io, class Self>
    static void mapFields(Io& io, Self& r, std::size_t base) {
        io.field(base + 0, r.GamesPlayed);
        io.field(base + 1, r.GamesStarted);
        io.field(base + 2, r.Goals);
        io.field(base + 3, r.Assists);
        io.field(base + 5, r.PlusMinus);
        io.field(base + 7, r.PenaltyMinutes);
        io.field(base + 9, r.IceSeconds);
        io.field(base + 13, r.PowerPlaySeconds);
        io.field(base + 17, r.ShortHandedSeconds);
        io.field(base + 21, r.Shifts);
        io.field(base + 23, r.ShotsOnGoal);
        io.field(base + 25, r.PowerPlayGoals);
        io.field(base + 26, r.PowerPlayAssists);
        io.field(base + 27, r.ShortHandedGoals);
        io.field(base + 28, r.ShortHandedAssists);
        io.field(base + 29, r.FaceoffsWon);
        io.field(base + 31, r.FaceoffsLost);
        io.field(base + 33, r.GameWinningGoals);
        io.field(base + 34, r.MissedShots);
        io.field(base + 36, r.PenaltyShotAttempts);
        io.field(base + 37, r.PenaltyShotGoals);
        io.field(base + 38, r.Giveaways);
        io.field(base + 40, r.EmptyNetGoals);
        io.field(base + 41, r.Hits);
        io.field(base + 43, r.BlockedShots);
        io.field(base + 45, r.Takeaways);
        io.field(base + 47, r.GoalsAgainst);
        io.field(base + 49, r.PenaltyShotsFaced);
        io.field(base + 50, r.PenaltyShotGoalsAgainst);
        io.field(base + 51, r.Wins);
        io.field(base + 52, r.Losses);
        io.field(base + 53, r.Ties);
        io.field(base + 54, r.Saves);
        io.field(base + 56, r.Shutouts);
        io.field(base + 57, r.OvertimeLosses);
    }
};

// Three blocks, one per statistics kind 1..3.
using StatBlocksByKind = std::array<StatBlockRecord, 3>;

struct PlayerRecord {
    static constexpr std::size_t kLength = 1500;
    static constexpr std::size_t kWritten = 1500;

    // Where the three groups of statistics blocks start; block of kind k at +58*(k-1).
    static constexpr std::size_t kStatsOffset = 146;
    static constexpr std::size_t kHomeStatsOffset = 320;
    static constexpr std::size_t kGameHighsOffset = 494;

    platform::Bytes raw;

    // Identity and status.
    std::int16_t PlayerNumber = 0;  // equals the record number; 0 = empty record
    std::int16_t TeamNumber = 0;    // 1..288; 999 free agent; 1000+team traded copy; 777 totals
    std::uint8_t InactiveMark = 0;  // 0 active, 99 inactive
    std::string FirstName;          // Text(15)
    std::string LastName;           // Text(15)
    std::string ShortName;          // Text(15)
    std::int16_t BaseYear = 0;
    std::uint8_t Age = 0;
    std::int32_t Salary = 0;           // value score, recomputed at every team load
    std::int16_t CorrectionStamp = 0;  // season year (+6 for 2021) once the load's corrections ran
    std::uint8_t PhotoMarker = 0;
    std::uint8_t SeasonFightCount = 0;
    std::string OriginalTeam;  // Text(3)
    std::uint8_t OriginalTeamMarker = 0;
    std::uint8_t FormMarker = 0;
    std::int16_t RealityAdjustment = 0;
    std::string UniformNumber;  // Text(2)
    std::uint8_t UniformMarker = 0;
    std::uint8_t SportsmanshipMarker = 0;
    std::uint8_t Enforcer = 0;
    std::uint8_t EnforcerMarker = 0;
    std::uint8_t AlwaysActiveWhenAvailable = 0;
    std::string CollegeClass;  // Text(4)
    std::uint8_t ScheduleStrength = 0;
    std::uint8_t PlaysLeftWing = 0;
    std::uint8_t PlaysCenter = 0;
    std::uint8_t PlaysRightWing = 0;
    std::uint8_t PlaysDefense = 0;
    std::uint8_t PlaysGoal = 0;

    // Dates with the team (season months, 1 = September) and five inactive periods.
    std::uint8_t ActiveStartMonth = 0;
    std::uint8_t ActiveEndMonth = 0;
    std::uint8_t ActiveStartDay = 0;
    std::uint8_t ActiveEndDay = 0;
    std::array<std::uint8_t, 5> InactiveStartMonth{};
    std::array<std::uint8_t, 5> InactiveStartDay{};
    std::array<std::uint8_t, 5> InactiveStopMonth{};
    std::array<std::uint8_t, 5> InactiveStopDay{};

    // Ratings.
    std::uint8_t FaceoffRating = 0;
    std::uint8_t PassingRating = 0;
    std::uint8_t ScoringInRating = 0;
    std::uint8_t ScoringOutRating = 0;
    std::uint8_t SkatingRating = 0;
    std::uint8_t PenaltyShotRating = 0;
    std::uint8_t SportsmanshipRating = 0;
    std::uint8_t ShotBlockingRating = 0;
    std::uint8_t HittingRating = 0;
    std::uint8_t TakeawayRating = 0;
    std::uint8_t PenaltyKillLevel = 0;  // 0, 1 or 2
    std::uint8_t GoalieRating = 0;      // tenths
    std::uint8_t OffenseRating = 0;     // tenths
    std::uint8_t DefenseRating = 0;     // tenths
    std::uint8_t UsageMarker = 0;       // 222 once the usage settings were initialised
    std::uint8_t MergeExclusion = 0;    // 1: this record's statistics stay out of combined totals
    std::string CombinedTeamsTag;       // Text(5), on a combined-totals (777) record
    std::uint8_t DurabilityRating = 0;

    // Statistics by kind.
    StatBlocksByKind Stats{};
    StatBlocksByKind HomeStats{};  // home games only; road = Stats - HomeStats
    StatBlocksByKind GameHighs{};  // single-game highs

    // Streaks and penalty counters.
    std::array<std::uint8_t, 3> StarCounts{};  // first, second, third star
    std::uint8_t PointStreak = 0;
    std::uint8_t GoalStreak = 0;
    std::uint8_t AssistStreak = 0;
    std::uint8_t PenaltyShotSaveStreak = 0;  // a goalie's penalty shots saved in a row this season
    std::uint8_t GamesWithoutMisconduct = 0;
    std::uint8_t ShutoutStreak = 0;
    std::uint8_t SavesInARow = 0;
    std::int16_t ReplayMajors = 0;
    std::int16_t GameMajors = 0;
    std::uint8_t ReplayMisconducts = 0;
    std::uint8_t GameMisconducts = 0;
    std::uint8_t ReplayGameMisconducts = 0;
    std::uint8_t GameGameMisconducts = 0;
    std::uint8_t ReplayMatchPenalties = 0;
    std::uint8_t GameMatchPenalties = 0;
    std::int16_t ReplaySuspensions = 0;
    std::uint8_t HighPoints = 0;
    std::uint8_t InjuryReturnMonth = 0;  // season month of the return; 0 = not injured
    std::uint8_t InjuryReturnDay = 0;
    std::uint8_t AbsenceGameCount = 0;
    std::string SeasonTeamAbbreviation;  // Text(3)
    std::string StatsKindFlag;           // Text(1): "C" college statistics

    // Lines, depth charts and usage.
    std::array<std::uint8_t, 30> SavedForwardPlaces{};  // unit u at [u-1]
    std::array<std::uint8_t, 30> SavedDefencePlaces{};  // unit u at [u-1]
    std::uint8_t ExtraAttackerOrder = 0;
    std::uint8_t ShootoutOrder = 0;
    std::uint8_t LeftWingDepth = 0;
    std::uint8_t RightWingDepth = 0;
    std::uint8_t CentreDepth = 0;
    std::uint8_t DefenceDepth = 0;
    std::uint8_t GoaliePriority = 0;
    std::uint8_t PowerPlayForwardDepth1 = 0;  // stored order is 1, 3, 2
    std::uint8_t PowerPlayForwardDepth3 = 0;
    std::uint8_t PowerPlayForwardDepth2 = 0;
    std::uint8_t PowerPlayDefenceDepth = 0;
    std::array<std::uint8_t, 3> PenaltyKillDepth{};
    std::uint8_t HeightFeet = 0;
    std::uint8_t HeightInches = 0;
    std::int16_t BodyWeight = 0;
    std::uint8_t RealFights = 0;
    std::uint8_t ReplayFights = 0;
    std::uint8_t CurrentGameFights = 0;
    std::uint8_t UsageMark = 0;  // 99 once the usage bytes hold their defaults
    std::uint8_t ShotAggressiveness = 0;
    std::uint8_t DepthMarker = 0;
    std::uint8_t PenetrateUsage = 0;
    std::uint8_t DeflectUsage = 0;
    std::uint8_t RushUsage = 0;
    std::uint8_t UsageSpare1 = 0;
    std::uint8_t UsageSpare2 = 0;
    std::uint8_t UsageSpare3 = 0;
    std::uint8_t UsageSpare4 = 0;
    std::uint8_t UnitStorageMarker = 0;
    std::uint8_t SavedForwardPlace22 = 0;
    std::uint8_t SavedForwardPlace23 = 0;
    std::uint8_t SavedDefencePlace22 = 0;
    std::uint8_t SavedDefencePlace23 = 0;
    std::uint8_t SeasonCountersMarker = 0;
    // Goals, shots, missed and blocked shots, each for then against, at even strength.
    std::array<std::int16_t, 8> EvenOnIceCounts{};
    std::int16_t ConsecutiveGoalieGames = 0;
    std::int16_t GoalieInNetMark = 0;
    std::uint8_t ConsecutiveGoalieLimit = 0;
    std::int16_t ReplayMinors = 0;
    std::int16_t GameMinors = 0;
    std::string PhotoName;                              // Text(25)
    std::array<std::uint8_t, 150> PlanForwardPlaces{};  // see planIndex
    std::array<std::uint8_t, 150> PlanDefencePlaces{};  // see planIndex
    std::uint8_t SuspensionGames = 0;
    std::uint8_t OnlyActiveInEmergencies = 0;
    std::uint8_t HittingFixMarker = 0;
    std::array<std::int16_t, 100> MissedGameDates{};  // month * 100 + day

    // Shot counters by kind 2..3.
    std::array<std::int16_t, 12> ShotsByZone{};  // see zoneIndex
    std::array<std::uint8_t, 12> GoalsByZone{};  // see zoneIndex
    std::uint8_t KindCounterMarker = 0;
    std::uint8_t KindTotalsMarker = 0;
    std::array<std::int16_t, 2> PowerPlayShots{};  // see pairIndex
    std::uint8_t NicknameMarker = 0;
    std::string Nickname;  // Text(25)

    // The last game.
    std::uint8_t LastGameMarker = 0;
    std::uint8_t LastGameGoals = 0;
    std::uint8_t LastGameAssists = 0;
    std::uint8_t LastPenaltyMinutes = 0;
    std::uint8_t LastGoalsAgainst = 0;
    std::uint8_t LastShutoutShots = 0;
    std::uint8_t LastGameShutout = 0;
    std::string LastShutoutOpponent;  // Text(15)

    // Real-life penalties, goalie counters and usage flags.
    std::uint8_t RealPenaltyMarker = 0;
    std::uint8_t RealMinors = 0;
    std::uint8_t RealMajors = 0;
    std::uint8_t RealMisconducts = 0;
    std::uint8_t RealGameMisconducts = 0;
    std::uint8_t RealMatchPenalties = 0;
    std::uint8_t GreatSavesMarker = 0;
    std::array<std::int16_t, 2> GreatSaves{};  // see pairIndex
    std::uint8_t GameFieldsMark = 0;           // 66 once the per-game fields were reset
    std::uint8_t PullWhenFatigueBelow = 0;
    std::uint8_t NeverUseOnPowerPlay = 0;
    std::uint8_t NeverUseAsExtraAttacker = 0;
    std::uint8_t HeavyMinutesForward = 0;
    std::uint8_t DoubleShiftWhenBehindLate = 0;
    std::uint8_t NeverUseOnPenaltyKill = 0;
    std::uint8_t NeverUseLateWithLead = 0;
    std::uint8_t HeavyMinutesDefense = 0;
    std::uint8_t NeverUseOnFaceoffs = 0;
    std::uint8_t PreferredSide = 0;
    std::uint8_t GoalieTargetStarts = 0;
    std::uint8_t GoaliePullAfterGoals = 0;
    std::uint8_t GoalieNeverPullInStarts = 0;
    std::uint8_t PenaltyShotCountsMarker = 0;            // guards EmptyNetGoalsAgainst
    std::array<std::uint8_t, 2> EmptyNetGoalsAgainst{};  // see pairIndex
    std::uint8_t InjuryExemptMarker = 0;
    std::uint8_t InjuryExempt = 0;
    std::uint8_t ScoringChancesMarker = 0;
    std::int16_t ScoringChances = 0;
    std::uint8_t GoalieStarts = 0;
    std::uint8_t PullSettingMarker = 0;
    std::uint8_t InjuryKindMarker = 0;
    std::uint8_t InjuryKind = 0;
    std::uint8_t InjuryFlag = 0;
    std::uint8_t HatTrickMarker = 0;
    std::uint8_t HatTricks = 0;
    std::uint8_t SalaryMarker = 0;  // guards HiddenSalary
    std::int32_t HiddenSalary = 0;

    // Element numbers for the 1-based indexes the record is described in. Out-of-range
    // arguments give out-of-range element numbers; use .at() where input is not trusted.
    // Stats, HomeStats, GameHighs: kind 1..3.
    static constexpr std::size_t kindIndex(int kind) { return static_cast<std::size_t>(kind - 1); }
    // PowerPlayShots, GreatSaves, EmptyNetGoalsAgainst: kind 2..3.
    static constexpr std::size_t pairIndex(int kind) { return static_cast<std::size_t>(kind - 2); }
    // ShotsByZone, GoalsByZone: kind 2..3, zone 1..6.
    static constexpr std::size_t zoneIndex(int kind, int zone) {
        return static_cast<std::size_t>((kind - 2) * 6 + zone - 1);
    }
    // SavedForwardPlaces, SavedDefencePlaces: unit 1..30.
    static constexpr std::size_t unitIndex(int unit) { return static_cast<std::size_t>(unit - 1); }
    // PlanForwardPlaces, PlanDefencePlaces: plan 1..5, unit 1..30.
    static constexpr std::size_t planIndex(int plan, int unit) {
        return static_cast<std::size_t>((unit - 1) * 5 + plan - 1);
    }

    // The block of statistics kind 1..3; throws std::out_of_range for another kind.
    StatBlockRecord& stats(int kind) { return Stats.at(kindIndex(kind)); }
    const StatBlockRecord& stats(int kind) const { return Stats.at(kindIndex(kind)); }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.PlayerNumber);
        io.field(2, r.TeamNumber);
        io.field(4, r.InactiveMark);
        io.text(5, 15, r.FirstName);
        io.text(20, 15, r.LastName);
        io.text(35, 15, r.ShortName);
        io.field(50, r.BaseYear);
        io.field(53, r.Age);
        io.field(54, r.Salary);
        io.field(58, r.CorrectionStamp);
        io.field(60, r.PhotoMarker);
        io.field(61, r.SeasonFightCount);
        io.text(62, 3, r.OriginalTeam);
        io.field(65, r.OriginalTeamMarker);
        io.field(66, r.FormMarker);
        io.field(67, r.RealityAdjustment);
        io.text(69, 2, r.UniformNumber);
        io.field(71, r.UniformMarker);
        io.field(74, r.SportsmanshipMarker);
        io.field(75, r.Enforcer);
        io.field(76, r.EnforcerMarker);
        io.field(77, r.AlwaysActiveWhenAvailable);
        io.text(78, 4, r.CollegeClass);
        io.field(82, r.ScheduleStrength);
        io.field(83, r.PlaysLeftWing);
        io.field(84, r.PlaysCenter);
        io.field(85, r.PlaysRightWing);
        io.field(86, r.PlaysDefense);
        io.field(87, r.PlaysGoal);
        io.field(89, r.ActiveStartMonth);
        io.field(90, r.ActiveEndMonth);
        io.field(91, r.ActiveStartDay);
        io.field(92, r.ActiveEndDay);
        io.array(93, r.InactiveStartMonth);
        io.array(98, r.InactiveStartDay);
        io.array(103, r.InactiveStopMonth);
        io.array(108, r.InactiveStopDay);
        io.field(113, r.FaceoffRating);
        io.field(114, r.PassingRating);
        io.field(115, r.ScoringInRating);
        io.field(116, r.ScoringOutRating);
        io.field(117, r.SkatingRating);
        io.field(118, r.PenaltyShotRating);
        io.field(119, r.SportsmanshipRating);
        io.field(120, r.ShotBlockingRating);
        io.field(121, r.HittingRating);
        io.field(122, r.TakeawayRating);
        io.field(124, r.PenaltyKillLevel);
        io.field(125, r.GoalieRating);
        io.field(126, r.OffenseRating);
        io.field(127, r.DefenseRating);
        io.field(133, r.UsageMarker);
        io.field(134, r.MergeExclusion);
        io.text(135, 5, r.CombinedTeamsTag);
        io.field(145, r.DurabilityRating);
        for (std::size_t k = 0; k < 3; ++k) {
            StatBlockRecord::mapFields(io, r.Stats[k], kStatsOffset + k * StatBlockRecord::kLength);
            StatBlockRecord::mapFields(io, r.HomeStats[k], kHomeStatsOffset + k * StatBlockRecord::kLength);
            StatBlockRecord::mapFields(io, r.GameHighs[k], kGameHighsOffset + k * StatBlockRecord::kLength);
        }
        io.array(669, r.StarCounts);
        io.field(672, r.PointStreak);
        io.field(673, r.GoalStreak);
        io.field(674, r.AssistStreak);
        io.field(675, r.PenaltyShotSaveStreak);
        io.field(676, r.GamesWithoutMisconduct);
        io.field(677, r.ShutoutStreak);
        io.field(678, r.SavesInARow);
        io.field(679, r.ReplayMajors);
        io.field(681, r.GameMajors);
        io.field(683, r.ReplayMisconducts);
        io.field(684, r.GameMisconducts);
        io.field(685, r.ReplayGameMisconducts);
        io.field(686, r.GameGameMisconducts);
        io.field(687, r.ReplayMatchPenalties);
        io.field(688, r.GameMatchPenalties);
        io.field(689, r.ReplaySuspensions);
        io.field(692, r.HighPoints);
        io.field(694, r.InjuryReturnMonth);
        io.field(695, r.InjuryReturnDay);
        io.field(696, r.AbsenceGameCount);
        io.text(698, 3, r.SeasonTeamAbbreviation);
        io.text(702, 1, r.StatsKindFlag);
        io.array(703, r.SavedForwardPlaces);
        io.array(733, r.SavedDefencePlaces);
        io.field(763, r.ExtraAttackerOrder);
        io.field(764, r.ShootoutOrder);
        io.field(765, r.LeftWingDepth);
        io.field(766, r.RightWingDepth);
        io.field(767, r.CentreDepth);
        io.field(768, r.DefenceDepth);
        io.field(769, r.GoaliePriority);
        io.field(770, r.PowerPlayForwardDepth1);
        io.field(771, r.PowerPlayForwardDepth3);
        io.field(772, r.PowerPlayForwardDepth2);
        io.field(773, r.PowerPlayDefenceDepth);
        io.array(774, r.PenaltyKillDepth);
        io.field(777, r.HeightFeet);
        io.field(778, r.HeightInches);
        io.field(779, r.BodyWeight);
        io.field(781, r.RealFights);
        io.field(782, r.ReplayFights);
        io.field(783, r.CurrentGameFights);
        io.field(784, r.UsageMark);
        io.field(785, r.ShotAggressiveness);
        io.field(786, r.DepthMarker);
        io.field(788, r.PenetrateUsage);
        io.field(789, r.DeflectUsage);
        io.field(790, r.RushUsage);
        io.field(791, r.UsageSpare1);
        io.field(792, r.UsageSpare2);
        io.field(793, r.UsageSpare3);
        io.field(794, r.UsageSpare4);
        io.field(795, r.UnitStorageMarker);
        io.field(796, r.SavedForwardPlace22);
        io.field(797, r.SavedForwardPlace23);
        io.field(798, r.SavedDefencePlace22);
        io.field(799, r.SavedDefencePlace23);
        io.field(803, r.SeasonCountersMarker);
        io.array(804, r.EvenOnIceCounts);
        io.field(820, r.ConsecutiveGoalieGames);
        io.field(822, r.GoalieInNetMark);
        io.field(824, r.ConsecutiveGoalieLimit);
        io.field(825, r.ReplayMinors);
        io.field(827, r.GameMinors);
        io.text(829, 25, r.PhotoName);
        io.array(854, r.PlanForwardPlaces);
        io.array(1004, r.PlanDefencePlaces);
        io.field(1154, r.SuspensionGames);
        io.field(1155, r.OnlyActiveInEmergencies);
        io.field(1157, r.HittingFixMarker);
        io.array(1158, r.MissedGameDates);
        io.array(1358, r.ShotsByZone);
        io.array(1382, r.GoalsByZone);
        io.field(1394, r.KindCounterMarker);
        io.field(1395, r.KindTotalsMarker);
        io.array(1396, r.PowerPlayShots);
        io.field(1400, r.NicknameMarker);
        io.text(1401, 25, r.Nickname);
        io.field(1426, r.LastGameMarker);
        io.field(1427, r.LastGameGoals);
        io.field(1428, r.LastGameAssists);
        io.field(1429, r.LastPenaltyMinutes);
        io.field(1430, r.LastGoalsAgainst);
        io.field(1431, r.LastShutoutShots);
        io.field(1432, r.LastGameShutout);
        io.text(1433, 15, r.LastShutoutOpponent);
        io.field(1448, r.RealPenaltyMarker);
        io.field(1449, r.RealMinors);
        io.field(1450, r.RealMajors);
        io.field(1451, r.RealMisconducts);
        io.field(1452, r.RealGameMisconducts);
        io.field(1453, r.RealMatchPenalties);
        io.field(1454, r.GreatSavesMarker);
        io.array(1455, r.GreatSaves);
        io.field(1459, r.GameFieldsMark);
        io.field(1461, r.PullWhenFatigueBelow);
        io.field(1463, r.NeverUseOnPowerPlay);
        io.field(1464, r.NeverUseAsExtraAttacker);
        io.field(1465, r.HeavyMinutesForward);
        io.field(1466, r.DoubleShiftWhenBehindLate);
        io.field(1467, r.NeverUseOnPenaltyKill);
        io.field(1468, r.NeverUseLateWithLead);
        io.field(1469, r.HeavyMinutesDefense);
        io.field(1470, r.NeverUseOnFaceoffs);
        io.field(1471, r.PreferredSide);
        io.field(1472, r.GoalieTargetStarts);
        io.field(1473, r.GoaliePullAfterGoals);
        io.field(1474, r.GoalieNeverPullInStarts);
        io.field(1475, r.PenaltyShotCountsMarker);
        io.array(1476, r.EmptyNetGoalsAgainst);
        io.field(1483, r.InjuryExemptMarker);
        io.field(1484, r.InjuryExempt);
        io.field(1485, r.ScoringChancesMarker);
        io.field(1486, r.ScoringChances);
        io.field(1488, r.GoalieStarts);
        io.field(1489, r.PullSettingMarker);
        io.field(1490, r.InjuryKindMarker);
        io.field(1491, r.InjuryKind);
        io.field(1492, r.InjuryFlag);
        io.field(1493, r.HatTrickMarker);
        io.field(1494, r.HatTricks);
        io.field(1495, r.SalaryMarker);
        io.field(1496, r.HiddenSalary);
    }
};

// Decodes a player from `n` stored bytes into `r` (reusing its image's storage); bytes past
// `n` read as zeros, as for a record past the end of the file.
void unpackPlayerInto(PlayerRecord& r, const std::uint8_t* bytes, std::size_t n);

// Encodes a player into a kLength-byte slot: its kept image (zero-filled when shorter) with
// every named field written over it. Same bytes as platform::packRecord, without a copy.
void packPlayerInto(const PlayerRecord& r, std::uint8_t* slot);

}  // namespace core
