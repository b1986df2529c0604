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

inline constexpr int kResolutionLines = 100;  // per-line marks kept beside the play's lines
inline constexpr int kShotVideoCapacity = 400;
inline constexpr int kSoundCueCapacity = 64;

// One shot as the shot video keeps it: who shot, from where, and how it ended.
struct ShotVideoEntry {
    int Side = 0;
    int ShooterSlot = 0;
    int PbpLine = 0;  // the play-by-play line that carries the video
    Word Call = Word::Empty;
    Word Result = Word::Empty;
    Word Situation = Word::Empty;
    std::uint8_t Kind = 0;  // the narration's ShotKind
    std::array<int, 2> PasserSlots{};
    int GoalieSlot = 0;
    int Clock = 0;               // seconds left in the period when the shot's play ended
    Word Rebound = Word::Empty;  // what became of the puck after a save
};

// What the game screen plays for a line once it shows it; nothing is played here.
enum class SoundCueKind : std::uint8_t { Stoppage, CrowdReaction, GoalAnnouncement };
struct SoundCue {
    SoundCueKind Kind = SoundCueKind::Stoppage;
    int Effect = 0;  // the team sound table's effect and slot, or the crowd code
    int Slot = 0;
    int TeamSide = 0;  // whose sound table: 2 home, 0 the default table
    int PbpLine = 0;
};

// A side's five skater slots as a play ended; the next play compares its own with them to tell
// a line change. Not `known` until the game's first play has ended.
struct UnitSlots {
    bool known = false;
    std::array<int, 5> skaters{};
};

struct ResolutionState {
    // Many values the resolution works with live in older groups under their own names: the
    // passers of the play are `marks.PasserSlots` with `FirstPasserName`/`SecondPasserName` and
    // their positions `participants.PasserPositions`, the hit of the play `incident.HitThisPlay`
    // by `participants.HitterSlot`, the penalty of the play `box.PenaltyEventKind`,
    // `box.PenaltySides` and `marks.PenalizedOnIce`, the delayed penalty
    // `box.DelayedPenaltyState`/`DelayedPenaltyCategory`/`DelayedPenaltySide`, the goalie's own
    // penalty `participants.GoaliePenalty` with `incident.GoaliePenaltyKind`, the puck over the glass
    // `incident.PuckOverGlass`/`PuckOverGlassSide`, the iced side `incident.IcingLineLock`, the
    // misconduct marks `penalty.FightMisconductMark`/`FightGameMisconductMark`, the loose puck
    // `narration.LoosePuckOutcome` with `narration.ReboundDefenderSlot`, the turnover's kind
    // `narration.Turnover`, the takeaway position `participants.TakeawayPosition`, a stick broken
    // in the step `narration.StickBreakOnPlay` and the shooter's own `narration.StickBrokeThisPlay`.

    // --- the opening ---
    core::PerSide<int> AgitatedPlayers{};  // roster slot of the side's agitated skater, 0 none
    core::PerSide<int> StartingGoalies{};  // slot of the goalie who started the game
    std::string PlayStrengthText;          // visitor skaters "-" home skaters as the play began
    bool ScrumShown = false;               // an after-whistle scrum line was written in this play
    bool ScrumShownLastPlay = false;
    bool ScrumNarrated = false;
    bool InjuryOnPlay = false;
    int PlayToSlot = 0;
    bool FaceoffWinPlay = false;  // the play follows a faceoff its side won  // attacking slot of the last
                                  // pass call from the play-call list

    // --- the result adjustments ---
    int PenaltyShotCount = 0;
    bool InstigatorCalled = false;
    core::PerSide<int> GoaliesUsedCount{};
    bool GoalieAssist = false;  // the goalie's pass set up this shot
    int GoaliePassTarget = 0;   // the last skater credited with gaining the puck
    std::string GoaliePassTargetName;
    std::string PreviousGoaliePassTargetName;
    Word OpeningResult = Word::Empty;
    int OpeningActingSlot = 0;
    std::array<int, 2> OpeningAssistSlots{};
    int OpeningChosenSlot = 0;
    std::string StrengthSuffix;  // " - Power Play", " - Shorthanded" or empty
    int PresetPenaltySide = 0;
    int DelayedPenaltyAdvantageSide = 0;
    int DelayedPenaltyZoneSide = 0;

    // --- the per-play marks ---
    Word StartSituation = Word::Empty;
    int SideOfIce = 1;
    bool EmptyNetPlay = false;
    int RushPassFlagA = 0;  // on-ice position of the first and second assistant; 0 none
    int RushPassFlagB = 0;
    std::string PlayCallText;
    bool LateChanceShown = false;  // for the game
    std::string PuckGoalieName;

    // --- the lead-in ---
    int PassSourceSlot = 0;
    int PassTargetSlot = 0;
    std::array<int, 2> PassSpots{};
    core::PerSide<std::string> GoalieNames;
    core::PerSide<UnitSlots> LastUnits;  // the skater slots as the previous play ended
    core::PerSide<int> LineChangeHold{};
    int TooManyMenCount = 0;
    bool ShotSetupNote = false;
    bool BreakoutNote = false;
    bool BreakoutBlock = false;
    bool ZoneAdvanceDone = false;
    bool SkateToCenterDone = false;
    int CheckedCarrierSlot = 0;
    bool ShortChangeLine = false;  // the change was told in one short line
    std::array<int, kResolutionLines + 1> ChangeLineSides{};
    std::array<char, kResolutionLines + 1> ChangeLineLetters{};
    std::array<int, 6> ChangingUnit{};
    int StoppageSideMark = 0;
    std::string CarrierName;

    // --- the dispatch and its branches ---
    int ReboundShotStep = 0;
    int NeutralClearPosition = 0;  // the position that takes a clear in the neutral zone, 0 none
    int CurrentLogEntry = 0;       // the play-log entry the branch completes, 0 none
    int NewCarrierSide = 0;
    std::array<int, 2> CarrierDisplaySlot{};  // the new carrier's slot and on-ice position
    std::string PlaySummaryText;
    int BreakawaySlot = 0;               // the lone skater of a breakaway
    int RushLeaderSlot = 0;              // the skater the rush narration told as taking the puck up
    std::array<int, 2> RushDefenders{};  // the defending side's position 4, 5 is back against the rush
    core::PerSide<int> TeamHits{};
    core::PerSide<int> TeamMissedShots{};
    core::PerSide<int> TeamBlockedShots{};
    std::array<std::array<int, 21>, core::kSideCount + 1> PeriodBlockedShots{};  // [side][period]
    int CarrierSearchFallbacks = 0;  // carrier, shooter or joiner searches that found nobody

    // --- manual entry's choices for the branches ---
    Word ManualTurnoverKind = Word::Empty;
    int ManualBlockSide = 0;

    // --- the shot video and the sound cues, recorded for the game screen ---
    std::array<ShotVideoEntry, kShotVideoCapacity + 1> ShotVideoLog{};
    int ShotLogIndex = 0;
    int ShotLogIndexAtStart = 0;  // the last entry before this play step
    int ShotVideoOverflows = 0;
    std::array<int, kResolutionLines + 1> PbpLineShotVideo{};  // the shot-video entry of a line
    std::array<SoundCue, kSoundCueCapacity> SoundCues{};
    int SoundCueCount = 0;
    int SoundCueOverflows = 0;
};

inline constexpr int kScoringSummaryCapacity = 60;  // goals of one game the summary keeps
inline constexpr int kGoalListCapacity = 40;        // goals per side whose scorer is kept
inline constexpr int kPeriodSlots = 21;             // periods 0..20
inline constexpr int kManpowerTexts = 11;           // "5-5" .. "3-5", "EMPTY", "PENALTY-GOAL"

struct EndStageState {
    // --- shots, saves and goals of the game (memory is wide; stored bytes saturate) ---
    core::PerSide<int> SideShots{};           // shots on goal
    core::PerSlot<int> GoalieSaveRun{};       // saves since his last goal against
    core::PerSlot<int> PenaltyShotSaveRun{};  // penalty shots saved since his last one let in, this game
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
    int PuckBattleOtherSide = 0;
    int LastPuckHolderSlot = 0;  // the skater last narrated holding the puck
    int PenaltyShotFoulerSlot = 0;
    core::PerSide<int> GoalieSlotBeforePull{};  // the goalie's slot while an extra attacker is on
    Word ReboundResult = Word::Empty;           // what became of the last save's rebound
    bool SaveOutOfPlay = false;

    // --- the end stage ---
    int MarkedPosition = 0;
    int LastPuckSide = 0;
    int PostWhistleFight = 0;
    int StoppageWaitHold = 0;
    std::string ScratchLine;  // a line kept aside while lines are rewritten

    // --- the penalty box beyond the box group ---
    core::PerSlot<int> BoxTimeHold{};  // the box time does not run in this step
    core::PerSlot<int> BoxNoManpowerFlag{};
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
