#include "engine/clock/ClockService.h"

#include <algorithm>

#include "engine/game/GameContext.h"

namespace engine {

void ClockService::ComputePlayTime(GameContext& ctx) { ctx.game.PlayTime = std::max(ctx.game.PlayTime, 3.0); }

void ClockService::RunClock(GameContext& ctx) {
    Game& g = ctx.game;
    g.PeriodSecondsLeft -= static_cast<std::int32_t>(g.PlayTime);
    if (g.PeriodSecondsLeft > 0) return;
    g.PeriodSecondsLeft = 0;
    const auto& format = ctx.rules().PeriodFormat;
    if (g.CurrentPeriod < format[0]) {
        ++g.CurrentPeriod;
        g.PeriodSecondsLeft = static_cast<std::int32_t>(format[1]) * 60;
        g.PlaySituation = "FACEOFF-CENTER-1";
        g.PuckSide = 1;
        g.DefendingSide = 2;
    } else {
        g.GameOver = "Y";
    }
}

}  // namespace engine
