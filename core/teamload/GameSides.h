#pragma once
// The two game sides: side 1 the visitor, side 2 the home team, each with roster slots 1..50
// filled by LoadTeam and written back by SaveTeam. Every game, editor and report that works
// on one team's players works on a side. Index 0 of each side or slot dimension is unused so
// the numbers read as they do everywhere else (side 1..2, slot 1..50, unit 1..30).
//
// Each group below belongs to the routines named in its heading; add a new per-side table to
// the group of the routine that fills it.
#include <array>
#include <cstdint>
#include <string>

#include "core/records/PlayerRecord.h"

namespace core {

inline constexpr int kSideCount = 2;
inline constexpr int kSideSlots = 50;
inline constexpr int kUnitCount = 30;

// Sides are numbered 1 (visitors) and 2 (home); index 0 of the per-side arrays is unused.
inline constexpr bool IsGameSide(int side) { return side >= 1 && side <= kSideCount; }

template <class T>
using PerSide = std::array<T, kSideCount + 1>;  // [side 1..2]
template <class T>
using PerSlot = std::array<std::array<T, kSideSlots + 2>, kSideCount + 1>;  // [side][slot 0..51]
template <class T>
using PerUnitSlot = std::array<PerSlot<T>, kUnitCount + 1>;  // [unit 1..30][side][slot]
template <class T>
using PerKindSlot = std::array<PerSlot<T>, 3>;  // [statistics kind 1..2][side][slot]

struct GameSides {
    // --- who is on each side ---
    PerSlot<PlayerRecord> SidePlayers;
    PerSide<std::int16_t> SideTeam{};
    PerSide<std::string> SideControl{"", "C", "C"};  // "H" human, "C" computer
    // The coaches the set-up window took for the game in progress; empty until it does. Manual
    // entry hands both sides to the user, and a zoom's stop gives them back to these.
    PerSide<std::string> SavedSideControl{};
    bool GameInProgress = false;

    // --- side reset, season games and game date (loader start) ---
    PerSide<std::int16_t> SideSeasonGames{};
    PerSide<std::int16_t> SideAvailabilityRefreshed{};

    // --- availability and dressed lineup (computer general manager) ---
    PerSlot<std::int16_t> AvailableFlags{};      // 1 = out of the current game's lineup
    PerSlot<std::int16_t> ActiveFlags{};         // 1 = active (with the team) on the game date
    PerSide<std::int16_t> DressedSkaterLimit{};  // 99 = no limit
    PerSide<std::int16_t> DressedGoalieLimit{};  // 99 = no limit
    // Counted by CountDressedPlayers: forwards + defencemen = skaters; centres are forwards.
    PerSide<std::int16_t> DressedSkaterCount{};
    PerSide<std::int16_t> DressedGoalieCount{};
    PerSide<std::int16_t> DressedForwardCount{};
    PerSide<std::int16_t> DressedDefenceCount{};
    PerSide<std::int16_t> DressedCentreCount{};
    // Game flags the availability rules read besides GameKind; the game start sets them.
    bool ResumePending = false;  // the game in progress was resumed from a saved game
    bool FirstPlayRun = false;   // the game's first play has run
    // The computer general manager's run (SetRosterToLeagueLimit and its dress and scratch
    // choices). GmUserRequest is 1 while a caller runs it at the user's request; the rest is
    // set by each run and read by the dress and scratch choices within it.
    std::int16_t GmUserRequest = 0;
    std::array<std::int16_t, kSideSlots + 2> ProtectMarks{};  // slot 1..50, of the side managed last
    std::array<std::int16_t, 3>
        GmSeasonInfo{};                      // [1] the side's season games (>= 10), [2] games played (>= 1)
    std::int16_t GamesRemaining = 0;         // GmSeasonInfo[1] - GmSeasonInfo[2]
    int TeamGameNumber = 0;                  // the team's next game number
    std::array<std::int16_t, 2> GamesDue{};  // absence gap and games owed of the last skater scored
    std::array<double, 2> PlayRatios{};      // target and start share of the last goalie scored
    // Line autofill switches; each is on only while it holds 1.
    std::int16_t AutofillUseInactive = 0;  // players not dressed may fill lines outside a game
    std::int16_t SpecialTeamsOnly = 0;     // leave lines and pairs 1..4 alone

    // --- slot texts of the developer tools' lines import; the depth autofill adds their bonuses ---
    std::array<std::string, kSideSlots + 2> ImportedDepthText;        // "C1".."C4", "L1", "F", ...
    std::array<std::string, kSideSlots + 2> ImportedPowerPlayText;    // "PP1", "PP2", "PP", "(PP)", "---"
    std::array<std::string, kSideSlots + 2> ImportedPenaltyKillText;  // "PK1", "PK2", "PK", "(PK)", "---"

    // --- real-life absences drawn when a team is loaded during a game (lineup preparation) ---
    std::string GameInjuryList;  // names of the players taken out, each followed by one blank

    // --- unit memberships (lines on the ice) ---
    PerUnitSlot<std::uint8_t> LineMembership{};  // 1 LW, 2 C, 3 RW, 0 none; units 1..4 forward lines
    PerUnitSlot<std::uint8_t> PairMembership{};  // 1 left, 2 right, 0 none

    // --- line usage shares and estimated ice time (roster and strategy screens) ---
    // Whole percentages of the game plan's usage values, element 0 unused.
    PerSide<std::array<std::int16_t, 5>> LineUsageShare{};         // forward lines 1..4
    PerSide<std::array<std::int16_t, 4>> PairUsageShare{};         // defence pairs 1..3
    PerSide<std::array<std::int16_t, 3>> PowerPlayUsageShare{};    // power-play lines 1..2
    PerSide<std::array<std::int16_t, 3>> PenaltyKillUsageShare{};  // penalty-kill lines 1..2
    PerSlot<std::int16_t> EstimatedToi{};                          // whole minutes per game

    // --- era-adjusted rates of the loaded players (kinds 1 real, 2 replay) ---
    PerKindSlot<double> IceMinutesPerGame{};
    PerKindSlot<double> HitsPer60{};
    PerKindSlot<double> PenaltyMinutesPer60{};
    PerKindSlot<double> ShotsPer60{};
    PerKindSlot<double> AssistsPer60{};
    PerKindSlot<double> GoalsPer60{};
    PerKindSlot<double> NonFightPimPer60{};
    PerKindSlot<double> FightTendency{};
    PerSlot<double> Stamina{};
    PerSlot<double> RestedEnergy{};
    PerKindSlot<std::int16_t> EvenMinutesPerGame{};
    PerKindSlot<std::int16_t> PowerPlayMinutesPerGame{};
    PerKindSlot<std::int16_t> ShortHandedMinutesPerGame{};
    PerSlot<double> ShootingPct{};    // goals per shot on goal, real statistics
    PerSlot<double> ShotPctFactor{};  // from the player's shooting usage; 1 at default usage
    // What the rates read besides the players; set before the sides are loaded (game start,
    // league load). GameKind "E" is an exhibition; the two flags come from the league's players
    // (RealFightDataFlagOf, FullSeason2020FlagOf in core/SideRatings.h).
    std::string GameKind = "E";  // "E" exhibition, "L" league, "P" playoff
    bool PlayoffGame = false;    // a playoff game
    int RealFightDataFlag = 0;
    int FullSeason2020Flag = 0;

    // --- display names ---
    PerSlot<std::string> SlotNames;
    PerSlot<std::string> SlotShortNames;
};

// Gives every table of the sides the value a new GameSides has, keeping the room their texts
// and record images took: a game start builds and frees no large object.
void ClearGameSides(GameSides& sides);

}  // namespace core
