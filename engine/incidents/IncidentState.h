#pragma once
// The game state of penalties, fights and injuries: what ResolvePenalty, the fight routines and
// ResolveInjury keep between plays and leave for the driver, the presenter and posting. Reset
// with the rest of the game at every game start (groups of PerGameState: `game.incident`,
// `game.fightIncident`, `game.penalty`, `game.injury`).
//
// Per-fight tables are indexed [fight 1..10][side 1..2]; an incident never holds more than ten
// fights (the narration labels stop there), so a larger count is cut to ten where it is read.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/teamload/GameSides.h"

namespace engine {

using core::PerSide;
using core::PerSlot;

inline constexpr int kMaxFights = 10;
inline constexpr int kIncidentPositions = 6;

template <class T>
using PerFight = std::array<std::array<T, core::kSideCount + 1>, kMaxFights + 1>;  // [fight][side]
template <class T>
using PerIncidentPosition = std::array<std::array<T, kIncidentPositions + 1>, core::kSideCount + 1>;

// Values the resolution and the pickers set for the routines here before they call them (the
// goalie-penalty mark, the hitter, the blocker and the mood flags live with the participants).
struct IncidentInputs {
    int GoaliePenaltyKind = 0;                     // one of the GoaliePenaltyKinds below
    int TooManyMen = 0;                            // a bench minor
    int PuckOverGlass = 0;                         // delay of game for the puck over the glass
    int PuckOverGlassSide = 0;                     // the side that sent it there
    int FightInstigator = 0;                       // 1: the defending side's fighter started it
    int ChanceFoulInterference = 0;                // the penalty is that foul on a scoring chance
    int ChanceFoulSlashing = 0;                    //
    int ChanceFoulTripping = 0;                    //
    int ScrumLastPlay = 0;                         // the previous play ended in a post-whistle scrum
    int PostWhistleFightFlag = 0;                  // the incident came from the post-whistle check
    int HitThisPlay = 0;                           // the play includes a hit (by HitterSlot)
    int HitPlayerSlot = 0;                         // the player hit in this play (puck side)
    int RunOverSlot = 0;                           // a puck-side player narrated as knocked down
    int PlayStartCarrierSlot = 0;                  // the acting player when the play began
    PerSide<int> IcingLineLock{};                  // 1 for the side that iced the puck
    PerIncidentPosition<int> ManualPenaltyKind{};  // 1 Minor .. 6 Major + G, by side and position
    int ManualInjurySide = 0;                      // manual entry: the side and slot named as injured
    int ManualInjurySlot = 0;
    std::string DefendingGoalieName;  // the narration's name of the goalie in net
    int DelayedPenaltyAnnounced = 0;  // the hit narration stays silent while it is 1
};

// The goalie's own penalty kinds.
enum GoaliePenaltyKinds : int { kGoalieDelay = 1, kGoalieSlashing, kGoalieRoughing, kGoalieTripping };

// The class of the penalty in hand, and its text.
enum class PenaltyClassWord : std::uint8_t { None, Minor, DoubleMinor, Major, Misconduct, Match };
constexpr std::string_view ClassText(PenaltyClassWord w) {
    constexpr std::string_view texts[] = {"", "minor", "double minor", "major", "misconduct", "match"};
    return texts[static_cast<int>(w)];
}

// Fight mood, the incident and its fighters.
struct FightIncidentState {
    int EarlyFightNoted = 0;
    PerFight<std::string> FighterNames;
    PerFight<int> FighterSlots{};
    PerFight<int> FighterPositions{};
    PerSide<int> FirstFightSlots{};
    PerIncidentPosition<int> AggressorMarks{};  // a fighter who went after a second opponent
    int FightThisPlay = 0;
    std::array<int, 2> PlayEventFlags{};         // [0] a fight, [1] an injury in this play
    std::array<int, 301> PbpFighterPositions{};  // [side * 100 + line]: the fighters shown with a line
    std::array<int, 101> PbpCrowdCodes{};        // per line: 61 the loud cheer
    int MultiFight = 0;                          // the incident's opening called several fights
};

// The penalty box beyond what the driver keeps (PenaltyBoxState) and the penalty in hand.
struct PenaltyRecordState {
    PerSlot<int> MajorPenaltyMark{};
    PerSlot<int> CoincidentalPenalty{};
    PerSlot<int> MisconductThisGame{};
    PerSlot<int> GameMisconduct{};
    PerSlot<int> FightingPenaltyMark{};
    PerSlot<int> InstigatorMark{};
    PerSlot<int> SuspensionGames{};  // games of suspension given in this game
    PerSlot<int> GamePenaltyCount{};
    PerSlot<int> GameInstigatorCount{};
    PerSlot<int> BrawlJoined{};
    PerSide<int> BrawlJoinCount{};
    PerSide<int> SideFightMajors{};  // fighting majors of the side in this incident
    PerIncidentPosition<int> FightMisconductMark{};
    PerIncidentPosition<int> FightGameMisconductMark{};
    int ThirdFightMajor = 0;
    int BenchesClearingAnnounced = 0;
    int PenaltyMinutes = 0;
    std::string PenaltySeverity;  // the class word, then the penalty's name
    PenaltyClassWord PenaltyClass = PenaltyClassWord::None;
    int PenalizedSlot = 0;
    int MatchPenaltyCalled = 0;
    int MisconductCalled = 0;
    int GoalieServerSide = 0;
    int GoalieServerSlot = 0;
    int ServerSlot = 0;
    int PenaltyLineIndex = 0;
    std::string PenaltyAnnouncement;  // spoken by the presenter after the play
    std::string SuspensionList;
    std::string EjectionList;
};

// Injuries of the game.
struct InjuryState {
    PerSlot<int> GameInjuryStatus{};  // 0 fit; 1..3 hurt for now; 99 out for the game
    int InjuredSide = 0;
    int InjuredSlot = 0;
    int HitInjurySide = 0;
    int HitInjurySlot = 0;
    std::string OneGameInjuryList;
    PerSlot<int> OneGameInjuryListed{};
    int InjuryBudget = 0;  // the games budget last worked out for a departure
};

// The fights of this game; the posting adds them to the run's tally.
struct IncidentTotals {
    int GameFightCount = 0;
    int GamePostWhistleFightCount = 0;
};

}  // namespace engine
