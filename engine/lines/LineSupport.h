#pragma once
// Small rules the line routines share: unit ranges by strength, the side's game plan, the depth
// ranks and position flags of a player by on-ice position, and where a player stands now.
#include <cstddef>

#include "core/records/GamePlanRecord.h"
#include "core/records/PlayerRecord.h"
#include "engine/game/GameContext.h"

namespace engine::lines {

struct UnitRange {
    int first = 1;
    int last = 4;
};

// The units a strength (own skaters against the opponent's) draws from. The unit choice builds
// lines 1..4 at even strength; the line change also considers the extra lines 5 and 6. While the
// daily line set rebuilds the tables, the 4-on-5 and 4-on-3 ranges are narrower.
constexpr UnitRange BuildRange(int own, int opp, bool rebuilding) {
    if (own == 5) return opp == 5 ? UnitRange{1, 4} : UnitRange{7, 10};
    if (own == 4) {
        if (opp == 5) return {11, rebuilding ? 12 : 14};
        if (opp == 3) return {17, rebuilding ? 18 : 19};
        return {20, 21};
    }
    if (opp == 3) return {22, 23};
    return {15, 16};
}
constexpr UnitRange ChangeRange(int own, int opp) {
    if (own == 5 && opp == 5) return {1, 6};
    return BuildRange(own, opp, false);
}

// The side's game plan; an empty plan when the league holds none for its team.
inline const core::GamePlanRecord& SidePlan(const GameContext& ctx, int side) {
    static const core::GamePlanRecord empty{};
    if (!core::IsGameSide(side)) return empty;
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 1 || static_cast<std::size_t>(team) >= ctx.league.Plans.size()) return empty;
    return ctx.league.Plans[static_cast<std::size_t>(team)];
}
// A byte of the plan that no field names (the goalie-pull wait flags); 0 when not stored.
inline int PlanRawByte(const core::GamePlanRecord& plan, std::size_t offset) {
    return offset < plan.raw.size() ? plan.raw[offset] : 0;
}

inline bool PlaysForward(const core::PlayerRecord& p) {
    return p.PlaysLeftWing == 1 || p.PlaysCenter == 1 || p.PlaysRightWing == 1;
}
// His flag for forward position 1 LW, 2 C, 3 RW.
inline bool PlaysPosition(const core::PlayerRecord& p, int pos) {
    return (pos == 1 ? p.PlaysLeftWing : pos == 2 ? p.PlaysCenter : p.PlaysRightWing) == 1;
}
inline int EvenRank(const core::PlayerRecord& p, int pos) {
    switch (pos) {
        case 1:
            return p.LeftWingDepth;
        case 2:
            return p.CentreDepth;
        case 3:
            return p.RightWingDepth;
        default:
            return p.DefenceDepth;
    }
}
// The power-play chart stores its forward columns left wing, right wing, centre.
inline int PowerPlayRank(const core::PlayerRecord& p, int pos) {
    switch (pos) {
        case 1:
            return p.PowerPlayForwardDepth1;
        case 2:
            return p.PowerPlayForwardDepth2;
        case 3:
            return p.PowerPlayForwardDepth3;
        default:
            return p.PowerPlayDefenceDepth;
    }
}
inline int PowerPlayForwardRanks(const core::PlayerRecord& p) {
    return p.PowerPlayForwardDepth1 + p.PowerPlayForwardDepth2 + p.PowerPlayForwardDepth3;
}
inline int KillWingRank(const core::PlayerRecord& p) { return p.PenaltyKillDepth[0]; }
inline int KillCentreRank(const core::PlayerRecord& p) { return p.PenaltyKillDepth[1]; }
inline int KillDefenceRank(const core::PlayerRecord& p) { return p.PenaltyKillDepth[2]; }

// The player stands in one of the side's six on-ice positions.
inline bool OnIceAnywhere(const Game& g, int side, int slot) {
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.OnIceSlots[side][pos] == slot) return true;
    return false;
}

// Whether a roster slot's player serves time in the box (a penalty or a misconduct).
inline bool InBox(const Game& g, int side, int slot) {
    return g.box.ShorthandedPenalty[side][slot] == 1 || g.box.PenaltyBoxSeconds[side][slot] > 0 ||
           g.box.MisconductSeconds[side][slot] > 0;
}

// A defenceman's shadow state: 0 none, 1 shadowing an available opponent not on the ice, 2 his
// target is on the ice now; looked at over both of the side's shadow assignments.
inline int ShadowState(const Game& g, int side, int slot) {
    const int opp = play::OtherSide(side);
    int state = 0;
    for (int shadow = 1; shadow <= 2; ++shadow) {
        const int target = g.marks.ShadowTargets[shadow][side];
        if (g.marks.ShadowPlayers[shadow][side] != slot || !play::ValidSlot(target) ||
            g.Sides.AvailableFlags[opp][target] != 0)
            continue;
        state = 1;
        for (int pos = 1; pos <= 5; ++pos)
            if (g.ice.OnIceSlots[opp][pos] == target) state = 2;
    }
    return state;
}

}  // namespace engine::lines
