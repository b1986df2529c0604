#pragma once
// The in-game units of both sides: the lines for each strength, their scores for a change, the
// pending change and the line-change marker, and what the decision point keeps between passes.
// Reset with the rest of the game at every game start.
#include <array>
#include <cstdint>
#include <string>

#include "core/teamload/GameSides.h"

namespace engine {

inline constexpr int kUnitTableSize = 31;  // units 0..30
inline constexpr int kUnitPositions = 5;   // 1 LW, 2 C, 3 RW, 4 LD, 5 RD

// Which positions each unit fields, [position 0..5][unit 0..30]. Every unit fields all five,
// except the penalty-kill, 4-man power-play and 4-on-4 units (no centre) and the 3-man
// penalty-kill units (no wings); the 3-on-3 units follow the side's formation at the change.
using UnitPositionTable = std::array<std::array<int, kUnitTableSize>, kUnitPositions + 1>;
constexpr UnitPositionTable DefaultUnitPositions() {
    UnitPositionTable t{};
    for (int pos = 1; pos <= kUnitPositions; ++pos)
        for (int unit = 1; unit < kUnitTableSize; ++unit) t[pos][unit] = 1;
    for (int unit : {11, 12, 13, 14, 17, 18, 19, 20, 21}) t[2][unit] = 0;
    for (int unit : {15, 16}) t[1][unit] = t[3][unit] = 0;
    return t;
}

// What the lineup check found; the last problem found is the one named.
enum class LineupProblem : std::uint8_t {
    None,
    LeftWing,
    Center,
    RightWing,
    LeftDefenseman,
    RightDefenseman,
    DuplicatePlayer,
    MissingGoalie,
    MissingExtraAttacker,
};

template <class T>
using PerUnitSide = std::array<core::PerSide<T>, kUnitTableSize>;  // [unit 0..30][side]

// A side's units as the rebuild from the memberships and the plan's compaction left them, before
// any place is filled by scoring. They follow from the memberships, the available players, the
// late-game mode and the compaction flag alone, which seldom change in a game; the unit choice
// keeps them and builds them again only when one of those has changed.
struct BuiltUnits {
    bool valid = false;
    std::uint64_t available = 0;  // bit s: slot s was available
    bool lateSpecial = false;
    bool compacted = false;
    std::uint32_t memberships = 0;  // the membership generation the units were built from
    std::array<std::array<int, 4>, kUnitTableSize> lines{};
    std::array<std::array<int, 3>, kUnitTableSize> pairs{};
};

// The memberships as the last rebuild saw them, and a number that grows whenever they were found
// changed: a side's built units stand only while they were built under the current number.
struct MembershipCopy {
    std::uint32_t generation = 0;
    // While only the engine runs (EngineOnlyMemberships held), the memberships change only through
    // the engine's own line routines, and each of them clears `standing` (MembershipsWritten):
    // while it is set the copy still equals the memberships and the compare is spared.
    bool engineOnly = false;
    bool standing = false;
    core::PerUnitSlot<std::uint8_t> lines{};
    core::PerUnitSlot<std::uint8_t> pairs{};
};

// What the line routines read of one side's player records, one bit a roster slot. During a game
// only a window opened over it (the roster, a player card) edits the records: while a stretch of
// play runs with no window (EngineOnlyMemberships held) and the game's first play has run, the
// bits are made once and kept; otherwise they are made at every use.
struct SideStatics {
    bool made = false;
    int team = 0;                  // the side's team they were made for
    std::uint64_t ours = 0;        // the slot's player is of the side's team
    std::uint64_t goalies = 0;     // plays goal
    std::uint64_t defencemen = 0;  // plays defence
    std::uint64_t forwards = 0;    // plays any forward position
    std::uint64_t injured = 0;     // out with an injury of the season
    std::uint64_t pointChart = 0;  // ranked on the power-play defence chart
    std::uint64_t wishes = 0;      // any of his never-use bytes is set
    std::uint64_t neverPowerPlay = 0, neverPenaltyKill = 0, neverLateLead = 0;  // each wish that is 1
};

// The marks of the last MarkAvailablePlayers as bits, for the side in `side`.
struct AvailabilityBits {
    int side = 0;
    std::uint64_t available = 0;  // AvailableNow is 1
    std::uint64_t defence = 0;    // DefenceFlags is 1
};

struct UnitState {
    // --- the units of this decision (rebuilt by the unit choice) ---
    PerUnitSide<std::array<int, 4>> LineSlots{};  // [unit][side][forward position 1..3]: roster slot
    PerUnitSide<std::array<int, 3>> PairSlots{};  // [unit][side][defence position 1..2]
    PerUnitSide<std::int32_t> LineScores{};       // usage score of the unit's forwards
    PerUnitSide<std::int32_t> PairScores{};       // and of its pair
    PerUnitSide<int> LinePicks{};                 // times the unit's forwards were sent out this game
    PerUnitSide<int> PairPicks{};
    UnitPositionTable UnitPositions = DefaultUnitPositions();
    int UnitFirst = 1;  // the unit range of the strength being worked on
    int UnitLast = 4;

    // --- the state of the game as the latest line change saw it ---
    int BenchFactor = 0;  // energy allowance late in close or lopsided games, 0..7
    int Blowout = 0;
    int LateCloseGame = 0;
    int LateSpecialTeams = 0;
    core::PerSide<int> LastForwardUnit{};  // the units the latest change put on the ice, 0 none
    core::PerSide<int> LastDefenceUnit{};
    std::array<int, core::kSideSlots + 1> ShadowStates{};  // 0 none, 1 target dressed, 2 target on the ice

    // --- what the unit choice keeps between calls to spare rebuilding the same units ---
    core::PerSide<BuiltUnits> Built{};
    MembershipCopy BuiltMemberships{};
    core::PerSide<SideStatics> Statics{};
    AvailabilityBits Marked{};

    // --- the daily line set's rebuild for every strength ---
    int LinesRebuild = 0;  // 1 while the line tables are rebuilt for every strength
    int RebuildOwnSkaters = 0;
    int RebuildOtherSkaters = 0;

    // --- the line-change marker and the lineup check ---
    double PotentialBase = 0;  // the decision's potential before any line-change adjustment
    int ForwardsChanged = 0;
    int DefenceChanged = 0;
    int LineupValid = 1;
    LineupProblem LineupFault = LineupProblem::None;
    int LineupSide = 0;  // the side the last check looked at

    // --- the decision point ---
    core::PerSide<int> PulledGoalie{};        // the goalie the computer took off for an extra attacker
    core::PerSide<int> DelayedPenaltyPull{};  // the goalie went off for a delayed penalty
    int ShadowsLoaded = 0;
    int PenaltyExpired = 0;  // the last play released a player from the box: fill his place
    int DecisionOffenseSide = 1;
    std::array<std::array<int, 7>, core::kSideCount + 1> OnIceAtDecision{};
    std::int32_t PlayBoxPasses = 0;
    int PreviousAutoDecision = 0;
    // The dice and PreviousAutoDecision as they stood when the decision's side was last drawn.
    std::array<std::uint64_t, 4> OfferedDice{};
    int OfferedPreviousAuto = 0;
    int ZoomUsed = 0;
    bool DecisionReady = false;  // the decision point's upkeep ran since the last play
    // The decision point has been set up and no play has run from it since: a game kept now and
    // taken up again goes on at this decision as set up, not setting it up again.
    bool DecisionSetUp = false;

    // --- progress watch: a game whose clock, score and shootout stand still is stalled ---
    int StalledPasses = 0;
    std::int32_t WatchedClock = -1;
    int WatchedPeriod = 0;
    int WatchedGoals = 0;
    int WatchedShootout = 0;
    std::string StallMessage;  // why the game was stopped; empty while it runs
};

// Every engine routine that writes LineMembership or PairMembership calls this after writing,
// so that the next unit choice compares the memberships with its copy again.
inline void MembershipsWritten(UnitState& units) { units.BuiltMemberships.standing = false; }

// Held while a stretch of play runs with no code but the engine's (a game played on with no
// window): the unit choice's membership copy and the record bits (SideStatics) may then stand
// from one choice to the next. Code outside the engine may write the memberships and the player
// records before the stretch and after it, so neither stands at its start nor past its end.
class EngineOnlyMemberships {
public:
    explicit EngineOnlyMemberships(UnitState& units)
        : copy_(units.BuiltMemberships), statics_(units.Statics) {
        copy_.engineOnly = true;
        copy_.standing = false;
        forgetStatics();
    }
    ~EngineOnlyMemberships() {
        copy_.engineOnly = false;
        copy_.standing = false;
    }
    EngineOnlyMemberships(const EngineOnlyMemberships&) = delete;
    EngineOnlyMemberships& operator=(const EngineOnlyMemberships&) = delete;

private:
    // The record bits made before the stretch may be out of date by its start (past its end
    // they are made at every use again).
    void forgetStatics() {
        for (SideStatics& st : statics_) st.made = false;
    }

    MembershipCopy& copy_;
    core::PerSide<SideStatics>& statics_;
};

}  // namespace engine
