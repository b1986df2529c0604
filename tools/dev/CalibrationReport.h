#pragma once
// The calibration report: the replayed season of every active team 1..80 set beside the same
// players' real season and beside the era's averages, figure by figure, so the engine's scoring,
// shooting, penalties and usage can be tuned. It reads the league files (teams loaded one by one),
// never the engine, and writes its lines for "PVN.txt".
#include <array>
#include <string>
#include <vector>

#include "core/GameEventTally.h"
#include "core/Session.h"
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"

namespace tools {

// The run's tally of the games posted since the program started: the report prints it as it
// stands.
using ProgramGameCounters = core::GameEventTally;

// The highest team number the report reads.
inline constexpr int kCalibrationLastTeam = 80;

class CalibrationReport {
public:
    using Slots = core::PerSlot<core::PlayerRecord>::value_type;  // roster slots 1..50 of one side
    using SlotMinutes = core::PerSlot<double>::value_type;        // minutes per game by slot
    using SlotWholeMinutes = core::PerSlot<std::int16_t>::value_type;
    // What team loading works out for each slot, by statistics kind [1 real, 2 replayed].
    struct SlotUsage {
        std::array<SlotMinutes, 3> Estimated{};
        std::array<SlotWholeMinutes, 3> EvenStrength{}, PowerPlay{}, PenaltyKill{};
        // The tables of side 1 as the team load left them.
        static SlotUsage fromSide1(const core::GameSides& sides);
    };

    // `team1Year` is team 1's SeasonYear; `gameEra` the rules' era setting (0 = the league's year).
    CalibrationReport(const core::EraTable& era, int team1Year, int gameEra,
                      ProgramGameCounters counters = {});
    // The report keeps a reference to the era table, so a temporary one would dangle.
    CalibrationReport(core::EraTable&& era, int team1Year, int gameEra,
                      ProgramGameCounters counters = {}) = delete;

    // Adds one active team as loaded. A counted player without real ice time gets his estimate
    // (real games x estimated minutes) written into his slot, which later figures read.
    void addTeam(int teamNumber, const core::TeamRecord& team, Slots& slots, const SlotUsage& usage);

    // The report's lines; the zero guards change the totals, so call it once.
    std::vector<std::string> lines();

private:
    using ByPass = std::array<double, 3>;  // [pass 1 real, 2 replayed]; element 0 unused

    void gather(int pass, const core::PlayerRecord& p, const core::EraTable& era);
    void gatherPositions(int pass, const core::PlayerRecord& p, const SlotUsage& usage, std::size_t slot);
    void header(std::vector<std::string>& out) const;
    void scoringSection(std::vector<std::string>& out);
    void eventsSection(std::vector<std::string>& out);
    void positionSection(std::vector<std::string>& out);
    void gatherRates(int pass, const core::PlayerRecord& p, const SlotUsage& usage, std::size_t slot);
    void rateSection(std::vector<std::string>& out);

    const core::EraTable& era_;
    int team1Year_;
    int gameEra_;
    ProgramGameCounters counters_;

    // Frame.
    ByPass TeamGames{}, TotalShots{0, 1, 1}, TotalGoals{}, TotalAssists{};
    double TeamPowerPlayOpportunities = 0, TeamPowerPlayGoals = 0, OvertimeGames = 0, OvertimeLossTotal = 0,
           ShootoutTotal = 0;
    double ForwardShifts = 0, ForwardMinutes = 0, DefenceShifts = 0, DefenceMinutes = 0;
    // Scoring, shooting and power play.
    ByPass TotalPenaltyMinutes{}, TotalPowerPlayGoals{}, TotalShortHandedGoals{}, TotalMissedShots{},
        TotalBlockedShots{}, TotalPlays{}, TotalFights{}, DefencePowerPlayGoals{}, ForwardPowerPlayGoals{};
    double ReplayPowerPlayShots = 0, ReplayPlayerPowerPlayGoals = 0;
    // Position totals: [position 1 LW, 2 C, 3 RW, 4 D][pass].
    std::array<ByPass, 5> PositionShots{}, PositionGames{}, PositionGoals{}, PositionAssists{},
        PositionPenaltyMinutes{}, PositionEvenStrengthMinutes{}, PositionPowerPlayMinutes{},
        PositionPenaltyKillMinutes{};
    // Usage bands by real average [0 = 20+, 1 = 15+, 2 = 10+][position][pass].
    std::array<std::array<ByPass, 5>, 3> UsageBandMinutes{}, UsageBandGames{};
    // The ice-time table by real average minutes [band 0..30][pass].
    std::array<ByPass, 31> ForwardIceTimeMinutes{}, ForwardIceTimeGames{}, DefenceIceTimeMinutes{},
        DefenceIceTimeGames{};
    // Forwards and defencemen, real [1] and replayed [2], gathered in the replay pass.
    ByPass ForwardShots{}, ForwardGoals{}, ForwardAssists{}, DefenceShots{}, DefenceGoals{}, DefenceAssists{};
    // Events, overtime, penalties, ratings and games-played bands.
    ByPass TotalTakeaways{}, TotalGiveaways{}, TotalHits{}, TotalSaves{}, TotalFaceoffsWon{},
        TotalPlayerGames{}, TotalPenaltyShotAttempts{}, TotalPenaltyShotGoals{}, ForwardTakeaways{},
        DefenceTakeaways{}, ForwardHits{}, DefenceHits{}, ForwardBlockedShots{}, DefenceBlockedShots{},
        GoaliePenaltyMinutes{}, GoalieAssists{};
    double ReplaySkaterGames = 0, FightInstigationTotal = 0, ForwardEmptyNetGoals = 0,
           DefenceEmptyNetGoals = 0;
    double ReplayMinors = 0, ReplayMajors = 0, ReplayMisconducts = 0, ReplayGameMisconducts = 0,
           ReplayMatchPenalties = 0, ReplayPenaltyTotal = 0, ReplayGamesSuspended = 0;
    double RealMinors = 0, RealMajors = 0, RealMisconducts = 0, RealGameMisconducts = 0;
    double GoalieRatingGames = 0, GoalieRatingPoints = 0, DefenceRatingGames = 0, DefenceRatingPoints = 0,
           ForwardRatingGames = 0, ForwardRatingPoints = 0;
    double ForwardOffensePoints = 0, ForwardRealTime = 0, DefenceOffensePoints = 0, DefenceRealTime = 0,
           ForwardAdjustedPoints = 0, DefenceAdjustedPoints = 0;
    // Bands by real games: skaters 0 = 70+, 1 = 50-69, 2 = 30-49; goalies also 3 = 10-29, 4 = 1-9.
    std::array<double, 5> SkaterBandCount{}, GoalieBandCount{};
    std::array<ByPass, 5> SkaterBandGames{}, GoalieBandGames{};
    double TeamReplayPowerPlays = 0;
    // Rate tables by real-season rate band [0..30][pass]; save bands by save percentage [80..95].
    std::array<ByPass, 31> ShotRateShots{}, ShotRateMinutes{}, PenaltyRatePenaltyMinutes{},
        PenaltyRateMinutes{}, ShootingRateGoals{}, ShootingRateShots{};
    std::array<ByPass, 96> SaveRateSaves{}, SaveRateGoalsAgainst{};
    // Replayed shot kinds 1..5 (inside, mid, outside, rush, deflection).
    std::array<double, 6> ShotKindAttempts{}, ShotKindGoals{}, ForwardShotKindAttempts{},
        ForwardShotKindGoals{}, DefenceShotKindAttempts{}, DefenceShotKindGoals{};
    // Replayed fights and seconds by sportsmanship rating 0..10.
    std::array<double, 11> SportsmanshipFights{}, SportsmanshipTime{};
    // Shooting by estimated minutes per game [0 = 20+, 1 = 15+, 2 = 10+, 3 = 5+, 4 = below][pass].
    std::array<ByPass, 5> PlayingTimeShots{}, PlayingTimeGoals{};
};

// The band of a number of real games: 0 for 70+, 1 for 50-69, 2 for 30-49, 3 for 10-29, 4 for
// 1-9, -1 for none.
int RealGamesBand(int games);

// Runs the report on the session's league (active teams 1..80, each loaded into a side set of the
// report's own) and returns its lines, with the run's tally of the games posted so far.
std::vector<std::string> BuildCalibrationReport(core::Session& session);

}  // namespace tools
