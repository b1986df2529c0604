#pragma once
// Small helpers that several weight stages share. Internal to the stages' files.
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine::stage {

using namespace play;

// A slot number safe to index the per-slot tables with (0 for anything out of range).
inline int slotIndex(int slot) { return slot >= 0 && slot <= core::kSideSlots + 1 ? slot : 0; }
inline int positionIndex(int position) { return position >= 0 && position <= kOnIcePositions ? position : 0; }

inline double fraction(core::Dice& dice) { return static_cast<double>(dice.Fraction()); }

// A test on a fresh fraction, as a double as `fraction` gives it (DrawnTests.h; a die's test is
// drawnDieTest).
template <class Test>
bool fractionTest(core::Dice& dice, Test test) {
    return drawnTest(dice, [&](float r) { return test(static_cast<double>(r)); });
}

inline bool playsForward(const core::PlayerRecord& p) {
    return p.PlaysLeftWing != 0 || p.PlaysCenter != 0 || p.PlaysRightWing != 0;
}

// Which usage rules apply: the playoff module keeps its own copy.
struct UsageRules {
    bool skaters = false;
    bool goalies = false;
    const std::array<std::uint8_t, 3>* skaterThresholds = nullptr;
    const std::array<std::uint8_t, 3>* goalieThresholds = nullptr;
};

inline UsageRules usageRules(const GameContext& ctx) {
    const core::RulesRecord& r = ctx.rules();
    UsageRules u;
    if (r.PlayoffLeagueFlag == 1) {
        u.skaters = r.PlayoffUsagePenalties[0] == 1;
        u.goalies = r.PlayoffUsagePenalties[1] == 1;
        u.skaterThresholds = &r.PlayoffSkaterUsageThresholds;
        u.goalieThresholds = &r.PlayoffGoalieUsageThresholds;
    } else {
        u.skaters = r.UsagePenalties[0] == 1;
        u.goalies = r.UsagePenalties[1] == 1;
        u.skaterThresholds = &r.SkaterUsageThresholds;
        u.goalieThresholds = &r.GoalieUsageThresholds;
    }
    return u;
}

// Sum of a real-statistics counter over a side's own players.
template <class Field>
inline int rosterRealSum(const Game& g, int side, Field field) {
    int sum = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (p.TeamNumber == g.Sides.SideTeam[side]) sum += field(p.Stats[0]);
    }
    return sum;
}

inline bool sameTeamYears(const GameContext& ctx) {
    return SideTeamRecord(ctx, 1).SeasonYear == SideTeamRecord(ctx, 2).SeasonYear;
}

inline void clampShare(double& share, double lo, double hi) { share = std::clamp(share, lo, hi); }

}  // namespace engine::stage
