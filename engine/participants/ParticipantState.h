#pragma once
// What the participant pickers, the faceoff, the zone spots, the unit ratings and the computer
// coach leave for the rest of the game: who takes part in the play, the faceoff's takers and
// calls, the attackers' spots and chances, and the ratings of the units on the ice. Reset with
// every game start. The few results the driver already kept before these routines existed stay
// in its own group under their older names (`CoveringDefenderSlot` is the covering defender's
// slot, `BlockerPosition` the blocker's position, `ZoneEntryCarrier` the carrier the zone spots
// saw, `ExcludedShooterSlot` the player who has just passed, `OffenseZoneFaceoffWin` a faceoff
// won in the opponent's zone, `UnitDiscipline` the unit's penalty rating).
#include <array>
#include <cstddef>
#include <string>

#include "core/teamload/GameSides.h"
#include "engine/game/GameWords.h"

namespace engine {

// The order in which the forwards' count groups first turn up when their combinations are drawn
// up from one set of spot lists (the zone set-up's scratch).
struct ZoneGroupOrder {
    int Lists = -1;  // the three forwards' spot lists, six bits each; -1 unused
    int Groups = 0;
    std::array<signed char, 56> Order{};
};

// What the chance stars of one attacking position read, taken when the zone set-up is made.
struct ChanceStarAttacker {
    bool Rated = false;  // false: no stars (no stick, behind the net or screening), drawn all the same
    int Spot = 0;
    double Shots = 0, Assists = 0, ReplayShots = 0;  // real and replay rates per 60 minutes
    int PowerPlayGoals = 0, BaseYear = 0, RealShotsOnGoal = 0;
    bool PlaysDefense = false;
    bool ShotSteering = false;  // the replay's shot steering may apply
    bool JustPassed = false;    // he made the last pass in the offensive zone
};

// The zone set-up the chance stars are worked out for. They are only worked out when first read
// (SettleChanceStars), with fresh dice then, from what the set-up saw when it was made.
struct ChanceStarSetUp {
    bool Pending = false;
    int Last = 5;        // the attacking positions rated, 1..Last
    int SkaterEdge = 0;  // attacking skaters less defending skaters
    int UnitPowerPlayGoals = 0;
    std::array<int, 6> DefenderRatings{};  // the defending side's positions 1..5; -1 empty
    std::array<ChanceStarAttacker, 7> Attackers{};
};

// What the zone set-up's draw of a passing combination works out before its dice, kept for the
// chances and rules it was worked out for: the same set-up comes up again within a shift, and
// its sums are then read back instead of being added up once more.
struct ZonePassingTable {
    static constexpr std::size_t kFronts = 56, kBacks = 8;
    // --- what it was worked out for ---
    bool Used = false;
    std::array<std::array<double, 6>, 7> BySpot{};
    std::array<int, 7> Listed{};
    int Last = 0, Chosen = 0, System = 0;
    bool OffenseZone = false, Shooter = false, Holder = false;
    // --- what the draws read ---
    std::array<std::array<double, 6>, 7> Chance{};  // by position and spot, the holder's rule folded in
    std::array<double, kFronts> FrontChance{};      // by forwards' group
    std::array<double, kBacks> BackChance{};        // by defence combination
    std::array<int, kBacks> BackCode{};
    std::array<std::array<int, 3>, kBacks> BackSpots{};  // positions 4, 5, 6
    std::array<int, kBacks> BackGroupCode{};
    std::array<double, kBacks> BackGroupChance{};
    int Backs = 0;
    std::array<double, kFronts * kBacks> PairWeight{};
    std::array<unsigned char, kFronts * kBacks> PairFront{}, PairBack{};
    int Pairs = 0;
    double Sum = 0;
};

struct ParticipantState {
    // --- scratch of one picker call: one weight per on-ice position 1..6, then running totals ---
    std::array<int, 7> PickWeights{};

    // --- the zone-entry carrier ---
    int ZoneEntrySlot = 0;
    std::string ZoneEntryName;
    int ZoneEntryPosition = 0;  // 1..5; unchanged when he is not at positions 1..5
    int ZoneEntryMarker = 0;    // rink marker (side - 1) * 6 + position

    // --- the passers: [0] the last pass to the acting player, [1] the pass before ---
    std::array<int, 2> PasserPositions{};

    // --- the defending side's participants (the covering defender's slot is CoveringDefenderSlot) ---
    int CoverPosition = 0;
    std::string CoverName;
    int RandomDefenderSlot = 0;
    int RandomDefenderPosition = 0;
    std::string RandomDefenderName;
    int TakeawaySlot = 0;
    int TakeawayPosition = 0;
    std::string TakeawayName;
    int BlockerSlot = 0;
    std::string BlockerName;
    int HitterSlot = 0;
    std::string HitterName;

    // --- the faceoff ---
    core::PerSide<int> FaceoffTakerPos{0, 2, 2};  // forward position 1..3 of each side's taker
    core::PerSide<int> FaceoffTakerSlot{};
    // The winger (forward position 1 or 3) who takes the draw for his side's centre, thrown out
    // of the circle; 0 otherwise. The rink shows him at the dot while the faceoff is on the board.
    core::PerSide<int> FaceoffStandIn{};
    core::PerSide<Word> FaceoffCalls{};  // each side's faceoff call
    Word DrawChoice = Word::Computer;    // or the human attacking side's call
    int DrawChoiceSide = 0;
    int QuickPlayOffDraw = 0;
    int PlayStartedWithFaceoff = 0;
    Word FaceoffSituation = Word::Empty;
    core::PerSide<int> SideFaceoffsWon{};
    int ManualFaceoffWinner = 0;               // manual entry: the side the user made win the draw
    std::array<int, 2> AutoDecision{};         // [0] 1: the computer makes the coming decision
    std::array<int, 101> PbpLineDrawMark{};    // the line the draw animation plays on
    std::array<int, 101> PbpLineDrawWinner{};  // the side that wins that draw
    std::array<char, 101> PbpLineZones{};      // zone letter of a line for the rink; 0 = none
    int FaceoffDrawSteps = 0;                  // lines before the result, 1..3
    int BadBlood = 0;
    int FaceoffTension = 0;
    int LastPuckSlot = 0;
    int SetupNarrated = 0;
    std::string KeyEventSpeech;

    // --- the attacking zone: chances, the play-call list ---
    std::array<int, 7> ChanceStars{};          // 0..3 per attacking position; read after SettleChanceStars
    ChanceStarSetUp StarSetUp;                 // the set-up whose stars are still to be worked out
    int ChosenTemplate = 0;                    // the rink template the markers use; 0 = choose again
    int PlayCallChoice = 0;                    // attacking position 1..6, or -99 to keep passing
    std::array<std::string, 6> PlayCallTexts;  // each row's text without its number
    std::array<std::string, 6> PlayCallLines;  // the rows as the list shows them
    int PlayCallLineCount = 0;
    int PlayCallListEnabled = 1;       // the list is on until a change of lines in the zone locks it
    int PlayCallListSelected = -1;     // line selected in the list, -1 none
    Word ShownPlayCall = Word::Empty;  // the strategy before the neutral-zone renaming
    // The group orders of the last few spot lists: each entry is right for its lists whenever
    // it is read, so nothing has to clear them.
    std::array<ZoneGroupOrder, 4> ZoneGroupOrders{};
    int ZoneGroupOrderNext = 0;
    // The passing draws of the last few set-ups; like the group orders, each is right for what it
    // was worked out for whenever it is read.
    std::array<ZonePassingTable, 4> ZonePassingTables{};
    int ZonePassingTableNext = 0;

    // --- the units on the ice (the offence and defence ratings stay with the driver) ---
    core::PerSide<double> UnitPassingRating{};
    core::PerSide<double> UnitScoreInRating{};
    core::PerSide<double> UnitScoreOutRating{};

    // --- written by the resolution and the shootout command, read by the pickers ---
    std::array<std::array<int, 7>, 3> PlayedOnIceSlots{};  // [side][pos]: the unit that played the last play
    int BreakoutSlot = 0;                                  // who carried the puck out on the breakout
    core::PerSlot<int> ShootoutShotTaken{};  // 1 once the player has shot in this game's shootout
    int GoaliePenalty = 0;                   // 1: the defending goalie's own penalty, served by a skater
};

}  // namespace engine
