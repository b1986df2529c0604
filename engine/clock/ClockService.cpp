#include "engine/clock/ClockService.h"

#include <algorithm>

#include "engine/game/GameContext.h"

namespace engine {

void ClockService::ComputePlayTime(GameContext& ctx) {
    ctx.game.clock.PlayTime = std::max(ctx.game.clock.PlayTime, 3.0);
}

void ClockService::RunClock(GameContext& ctx) {
    Game& g = ctx.game;
    g.clock.PeriodSecondsLeft -= static_cast<std::int32_t>(g.clock.PlayTime);
    if (g.clock.PeriodSecondsLeft > 0) return;
    g.clock.PeriodSecondsLeft = 0;
    const auto& format = ctx.rules().PeriodFormat;
    if (g.clock.CurrentPeriod < format[0]) {
        ++g.clock.CurrentPeriod;
        g.clock.PeriodSecondsLeft = static_cast<std::int32_t>(format[1]) * 60;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
    } else {
        g.flow.GameOver = true;
    }
}

}  // namespace engine
