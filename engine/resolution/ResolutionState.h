#pragma once
// What the play resolution keeps between the stages of a play step and from one step to the
// next. The frame's values (the opening, the dispatch, the clear, turnover, rush and loose-puck
// branches) are one group; the save and goal branches' and the end stage's are another.
#include <array>
#include <cstdint>
#include <string>

#include "core/teamload/GameSides.h"
#include "engine/game/GameWords.h"

namespace engine {

struct ResolutionState {};

inline constexpr int kScoringSummaryCapacity = 60;  // goals of one game the summary keeps
inline constexpr int kGoalListCapacity = 40;        // goals per side whose scorer is kept
inline constexpr int kPeriodSlots = 21;             // periods 0..20
inline constexpr int kManpowerTexts = 11;           // "5-5" .. "3-5", "EMPTY", "PENALTY-GOAL"

struct EndStageState {
    // --- shots, saves and goals of the game (memory is wide; stored bytes saturate) ---
    core::PerSide<int> SideShots{};                                       // shots on goal
    core::PerSlot<int> GoalieSaveRun{};                                   // saves since his last goal against
    std::array<core::PerSide<int>, kPeriodSlots> GoalsByPeriod{};         // [period][side]
    std::array<core::PerSide<int>, kGoalListCapacity + 1> GoalScorers{};  // [goal][side]: scorer's slot
    core::PerSide<int> TeamPowerPlayGoals{};
    std::array<std::array<int, kPeriodSlots>, 3> TeamPowerPlayGoalsByPeriod{};  // [side][period]
    // The scoring team's goals by manpower in this game: [side][index of the manpower text].
    std::array<std::array<int, kManpowerTexts>, 3> TeamGoalsByManpower{};
    int WinningGoalie = 0;  // goalies of record (roster slots)
    int LosingGoalie = 0;
    core::PerSide<int> TiedGameGoalies{};
    std::array<std::string, kScoringSummaryCapacity + 1> ScoringSummary;
    int ScoringSummaryCount = 0;
    int ScoringSummaryOverflows = 0;  // goals the full summary could not take
    std::string TickerText;           // the latest goal's ticker note
    int GoalSummaryLine = 0;          // the summary line of this step's goal, for its time; 0 none

    // --- who acted, kept for the presenter and the next step ---
    int OpeningActingSlot = 0;  // the scorer
    std::array<int, 2> OpeningAssistSlots{};
    int RushPassFlagA = 0;  // on-ice position of the first and second assistant; 0 none
    int RushPassFlagB = 0;
    int NewCarrierSide = 0;  // the side the new puck carrier is picked from
    int PuckBattleOtherSide = 0;
    int PossessionSlot = 0;  // the player the possession line names
    int PossessionSide = 0;
    int LastPuckHolderSlot = 0;  // the skater last narrated holding the puck
    int PenaltyShotFoulerSlot = 0;
    int OpeningChosenSlot = 0;   // the acting position when the step began
    int ForcedPuckPosition = 0;  // a position the next carrier must be taken from; 0 none
    std::string GoaliePassTargetName;
    core::PerSide<int> GoalieSlotBeforePull{};  // the goalie's slot while an extra attacker is on
    int ManualBlockSide = 0;  // manual entry: 0 freeze, 1 the shooting side keeps it, 2 the defenders
    Word ReboundResult = Word::Empty;  // what became of the last save's rebound
    bool SaveOutOfPlay = false;
    bool ReboundShotStep = false;  // the dispatch runs again on a rebound shot

    // --- the end stage ---
    int MarkedPosition = 0;
    int LastPuckSide = 0;
    core::PerSide<std::string> LastUnitText;  // the on-ice slots at the end of the step
    int ScrumNarrated = 0;
    std::array<int, 2> ScrumShown{};
    int PostWhistleFight = 0;
    core::PerSide<int> AgitatedPlayers{};
    int StickBrokenInPlay = 0;
    int BrokenStickNarrated = 0;
    int StoppageWaitHold = 0;
    std::string ScratchLine;  // a line kept aside while lines are rewritten

    // --- the penalty box beyond the box group ---
    core::PerSlot<int> BoxTimeHold{};  // the box time does not run in this step
    core::PerSlot<int> InstigatorMinor{};
    core::PerSlot<int> BoxNoManpowerFlag{};
    core::PerSide<int> LineChangeHold{};
    int MisconductTimeRan = 0;

    // --- scoring chances and even-strength counts of the game ---
    int ScoringChanceNow = 0;
    core::PerSide<int> TeamScoringChances{};
    std::array<int, 3 * kPeriodSlots> ScoringChancesByPeriod{};  // [side * 21 + period]
    core::PerSlot<int> PlayerScoringChances{};
    // [for 1 / against 2][side][slot]
    std::array<core::PerSlot<int>, 3> EvenGoalsOnIce{};
    std::array<core::PerSlot<int>, 3> EvenShotsOnIce{};
    std::array<core::PerSlot<int>, 3> EvenMissesOnIce{};
    std::array<core::PerSlot<int>, 3> EvenBlocksOnIce{};
};

}  // namespace engine
