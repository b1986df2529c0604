#pragma once
// What the narration routines of one play share: the kind of the current shot and its words, the
// player last named with the puck, the save's outcome, the review of a goal, the line-change and
// period-end values, and the counts that show how often the rare events were told. The play
// resolution sets the shot and save values before it calls the narration.
#include <array>
#include <cstdint>
#include <string>

#include "core/teamload/GameSides.h"
#include "engine/game/GameWords.h"

namespace engine {

// The shot's words before any shot of the play step is told.
inline constexpr const char* kPlainShotWords = "shot";

// The kind of the current shot, as the resolution decides it; the narration tells these apart.
enum class ShotKind : std::uint8_t {
    Plain,
    Rebound,
    ReboundShot,
    Deflection,
    OneTimer,
    Long,
    Wrist,
    Slap,
    Weak,
    Breakaway,
    EmptyNet,
    Rush,
    Penetration,
    // What the goal commentary and the deflection check tell apart besides the shot itself.
    WrapAround,
    GreatPass,
    BadDefense,
};

// How a missed shot leaves the net, for the shot video.
enum class MissKind : std::uint8_t { None, Left, Right, High, Weak, Cross, Post, Out };

// How the puck changed hands in a turnover, as the resolution chose it.
enum class TurnoverKind : std::uint8_t { None, Lost, Giveaway, HitTakeaway, Takeaway };

struct NarrationState {
    ShotKind Shot = ShotKind::Plain;
    std::string ShotKindText = kPlainShotWords;  // the shot's words in save, goal, miss and block lines
    std::string PuckHolderName;                  // the holder the narration named this play step
    std::string PreviousPlayLastLine;            // the last line shown of the previous play, trimmed
    Word SaveOutcome = Word::Empty;              // Freeze, GoaliePass, ShootoutSave, or a rebound
    bool EmptyNetShot = false;                   // the defending side has pulled its goalie
    bool ClearedOverGlass = false;               // the step's clear went over the glass
    bool StickBrokeThisPlay = false;             // the shooter broke his stick on the step's shot
    Word LoosePuckOutcome = Word::Empty;         // where a missed or blocked shot's puck goes
    TurnoverKind Turnover = TurnoverKind::None;
    bool DumpInTurnover = false;  // the dump-in gave the puck to the defending side
    bool HitOnPlay = false;
    bool HitNarrated = false;
    bool StickBreakOnPlay = false;  // a stick broke in the step, the shooter's or a defender's
    int BrokenStickSlot = 0;        // the defender whose stick broke; 99 when none could be chosen
    int BrokenStickSide = 0;
    std::string BrokenStickName;
    int ReboundDefenderSlot = 0;  // the defending defenceman nearest a rebound, 0 none
    bool ShotHitPost = false;     // the missed shot hit the post: no icing on the clear after it
    bool PuckOutOfPlay = false;   // the step told the puck leaving the playing area
    MissKind ShotMissKind = MissKind::None;
    // How the video shows a penalty shot or shootout attempt: the goal, the save or the miss its
    // narration told (the attempt's own result word says only scored or not).
    Word AttemptVideoResult = Word::Empty;
    bool SaveHeld = false;
    bool GreatSaveFlag = false;
    bool GoalReviewed = false;
    bool GoalOverturned = false;  // the review took the goal away: it does not count
    core::PerSide<int> LineChanged{};
    std::string WorkText;  // a name or word a routine builds a line around
    std::string SpokenScoreSummary;
    core::PerSide<int> ShootoutBonus{};
    bool ShootoutStarted = false;
    // How often the rare events were told in this game.
    int RefusedLines = 0;  // lines and summary lines that found their buffer full
    int Deflections = 0;
    int BrokenSticks = 0;
    int VideoReviews = 0;

    // --- the puck moving up and down the ice: breakouts, carries, dump-ins, clears, entries, rushes ---
    // Set by the resolution before it calls these routines:
    bool ForcedBlueLineEntry = false;  // a carry out of the neutral or defensive zone: tell the entry
    // Kept by the routines (the resolution clears the once-per-step marks at each step):
    int NewCarrierSlot = 0;         // the breakout carrier; after a dump-in whoever has the puck
    bool BreakoutPassMade = false;  // the breakout told a pass: the receiver may be the carrier
    int ShotPasserSlot = 0;         // the zone-advance carrier
    std::string ShotPasserName;
    std::string PickedReceiverName;  // the receiver of a breakout, carry or two-line pass
    int PickedReceiverPosition = 0;  // his on-ice position, 0 none
    std::string CheckedCarrierName;
    std::string CheckingDefenderName;
    int PossessionNamedSlot = 0;  // the player last named with the puck by a pass-ahead line
    int PossessionNamedSide = 0;
    int PuckMarkerSlot = 0;  // who the rink shows with the puck
    int PuckMarkerPosition = 0;
    // The rink puts the puck beside the last of these the play came to (0: none this play): who
    // came up with the puck after a miss, block, save or hit (roster slot and on-ice position),
    // and the on-ice position of the pass receiver last chosen.
    int LastCarrierSlot = 0;
    int LastCarrierPos = 0;
    int PassReceiverPos = 0;
    int CarryPosition = 0;
    bool ZoneAdvanceNarrated = false;  // once per step each
    bool DumpInNarrated = false;
    bool CarrierCheckNarrated = false;
    bool CarryNarrated = false;
    bool CenterIceNarrated = false;
    bool GoalieOutletPass = false;  // the defending goalie moved a dumped puck out to a teammate
    int DefenderPuckPosition = 0;   // 6 after the goalie played the puck
    int OutletPos = 0;  // the on-ice position that took the goalie's outlet, for the rink and the network
    int OutletReceiverSlot = 0;
    int OutletReceiverSide = 0;
    int SetupLastSlot = 0;                // the last player of the narrated chain
    std::array<int, 2> SetupPassFlags{};  // [1] 1: a clear or dump was told, no set-up pass after it
    std::string PasserName;               // the pass being narrated, emptied by a dump-in
    std::string PassReceiverName;
    int IcingVideoLine = 0;          // where the presenter starts the icing animation
    bool TwoLinePassCalled = false;  // the offside was a two-line pass: the faceoff moves
    int RushCarrierSlot = 0;         // who takes the puck up on the rush, read on the next step
    std::string RushCarrierName;
    std::string DefenderNames;      // the defenders named back against the rush
    bool TakeawayNarrated = false;  // a takeaway was worded as a steal
    std::string SavedActingName;    // the acting player's name kept aside while a line names another
    // --- shots, set-up passes, goal commentary, loose pucks, possession and hits ---
    // Set by the resolution and the pickers before the shot and set-up narration.
    bool ReboundShotTaken = false;  // the goal came from a rebound shot after a first shot
    // Kept by the shot narration; the chance and the counts live across plays.
    int ShotChancePercent = 0;
    int PowerPlayShotCount = 0;
    bool OneTimerShot = false;
    std::string OriginalShooterName;
    std::string PressuredCarrierName;
    std::array<int, 2> DeflectionFlags{};  // [0] the slot whose shot was deflected, [1] he whiffed
    std::array<int, 2> PreDeflectionAssistSlots{};
    int DeflectionGoals = 0;
    bool DeflectionNarrated = false;
    // The pass being told and the chain of set-up passes.
    int PasserSlot = 0;
    int PassReceiverSlot = 0;
    std::array<int, 2> PassPositions{};
    // Who has the loose puck: the side the resolution gives it to and the player it names.
    int RecoverySide = 0;
    // Hits and the scrum after the whistle.
    std::string PreviousPuckHolderName;  // PuckHolderName as the step began
    bool PostWhistleScrum = false;
};

}  // namespace engine
