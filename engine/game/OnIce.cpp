#include "engine/game/OnIce.h"

#include <cmath>

#include "engine/game/GameContext.h"
#include "platform/Numbers.h"

namespace engine {

namespace play {

int RoundWeight(double x) {
    if (!(x == x)) return 0;  // a NaN from damaged data stores as nothing rather than garbage
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    return static_cast<int>(platform::RoundHalfEven(x));
}

const core::PlayerRecord& Player(const Game& g, int side, int slot) {
    static const core::PlayerRecord empty{};
    if (!ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1) return empty;
    return g.Sides.SidePlayers[side][slot];
}

const core::TeamRecord& SideTeamRecord(const GameContext& ctx, int side) {
    static const core::TeamRecord empty{};
    if (!ValidSide(side)) return empty;
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return empty;
    return ctx.league.Teams[static_cast<std::size_t>(team)];
}

const core::EraRecord& Era(const GameContext& ctx, int year) {
    return ctx.era.forYear(std::clamp(year, core::EraTable::kFirstYear, core::EraTable::kLastFileYear));
}

int RegulationPeriods(const GameContext& ctx) { return ctx.rules().PeriodFormat[0]; }
int MinutesPerPeriod(const GameContext& ctx) { return ctx.rules().PeriodFormat[1]; }

int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds) {
    const int real = p.Stats[0].GamesPlayed;
    const double ratio = real == 0 ? 0.0 : (p.Stats[1].GamesPlayed + 1.0) / real;
    int level = 0;
    for (int l = 1; l <= 3; ++l)
        if (ratio > (thresholds[static_cast<std::size_t>(l - 1)] + 1) / 100.0) level = l;
    return level;
}

}  // namespace play

}  // namespace engine
