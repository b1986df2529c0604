#pragma once
// Small rules of the play that the driver's files share: the sides, the skaters on the ice, the
// players at their positions, the side's team and era, the rules' periods, a player's usage
// level, and the rounding of a real number stored into a whole-number weight.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "engine/game/Game.h"
#include "engine/game/GameContext.h"
#include "engine/game/StoredFlags.h"
#include "platform/Numbers.h"

namespace engine {

namespace play {

// Store of a real number into a whole-number weight: nearest, halves to even.
inline int RoundWeight(double x) {
    if (!(x == x)) return 0;  // a NaN from damaged data stores as nothing rather than garbage
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    // The same rounding as platform::RoundHalfEven, cheaper inside these bounds: adding 1.5 x 2^52
    // puts x where doubles lie one apart, so the sum itself is rounded to the nearest whole
    // number, a half to the even one (the constant is even), and taking the constant off again
    // is exact.
    constexpr double kWholeStep = 6755399441055744.0;
    return static_cast<int>((x + kWholeStep) - kWholeStep);
}
inline void Scale(int& weight, double factor) { weight = RoundWeight(weight * factor); }
inline void Add(int& weight, double amount) { weight = RoundWeight(weight + amount); }

inline int OtherSide(int side) { return side == 1 ? 2 : 1; }
inline bool ValidSide(int side) { return core::IsGameSide(side); }

// Skaters plus the extra attacker when he is on the ice.
inline int EffectiveSkaters(const Game& g, int side) {
    return g.ice.SkatersOnIce[side] + g.ice.ExtraAttacker[side] * g.ice.ExtraAttackerOnIce[side];
}
// The puck side's effective skaters less the defending side's.
inline int SkaterDifference(const Game& g) {
    return EffectiveSkaters(g, g.flow.PuckSide) - EffectiveSkaters(g, g.flow.DefendingSide);
}
// The defending side has pulled its goalie and its extra attacker is on the ice.
inline bool DefendingNetEmpty(const Game& g) {
    return g.ice.ExtraAttacker[g.flow.DefendingSide] * g.ice.ExtraAttackerOnIce[g.flow.DefendingSide] == 1;
}
// The puck side's effective skaters against the defending side's skaters, its empty net
// counting for the puck side.
inline int ManpowerEdge(const Game& g) {
    return EffectiveSkaters(g, g.flow.PuckSide) - g.ice.SkatersOnIce[g.flow.DefendingSide] +
           (DefendingNetEmpty(g) ? 1 : 0);
}

// The roster slot at an on-ice position (0 when empty or out of range).
inline int OnIce(const Game& g, int side, int position) {
    if (!ValidSide(side) || position < 1 || position > kOnIcePositions) return 0;
    return g.ice.OnIceSlots[side][position];
}
// The player in a roster slot; slot 0 (or a stray number) reads as an empty record.
inline const core::PlayerRecord& Player(const Game& g, int side, int slot) {
    static const core::PlayerRecord empty{};
    if (!ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1) return empty;
    return g.Sides.SidePlayers[side][slot];
}
inline bool ValidSlot(int slot) { return slot >= 1 && slot <= core::kSideSlots; }

// The team record of a side's team; an empty record when the team table does not hold it.
inline const core::TeamRecord& SideTeamRecord(const GameContext& ctx, int side) {
    static const core::TeamRecord empty{};
    if (!ValidSide(side)) return empty;
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return empty;
    return ctx.league.Teams[static_cast<std::size_t>(team)];
}

// Era look-ups keep the year inside the years the table holds data for.
inline const core::EraRecord& Era(const GameContext& ctx, int year) {
    return ctx.era.forYear(std::clamp(year, core::EraTable::kFirstYear, core::EraTable::kLastFileYear));
}

// Regulation periods and minutes per period of the league rules.
inline int RegulationPeriods(const GameContext& ctx) { return ctx.rules().PeriodFormat[0]; }
inline int MinutesPerPeriod(const GameContext& ctx) { return ctx.rules().PeriodFormat[1]; }

// Usage level 0..3 of a player: the highest L whose threshold byte the ratio of his replay
// games played plus one to his real games played exceeds, as (byte + 1) / 100.
int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds);

}  // namespace play

}  // namespace engine
