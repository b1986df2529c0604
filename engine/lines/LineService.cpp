#include "engine/lines/LineService.h"

#include <algorithm>

#include "engine/game/GameContext.h"

namespace engine {

void LineService::SetManpower(GameContext& ctx) {
    Game& g = ctx.game;
    for (int side = 1; side <= core::kSideCount; ++side) {
        int off = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.ShorthandedPenalty[side][slot] == 1 && g.ServingOnly[side][slot] != 1 &&
                g.ServerMark[side][slot] == 0 && g.PenaltySubstituted[side][slot] == 0)
                ++off;
        g.SkatersOnIce[side] = std::max(3, 5 - off);
    }
    g.PowerPlaySide =
        g.SkatersOnIce[1] > g.SkatersOnIce[2] ? 1 : (g.SkatersOnIce[2] > g.SkatersOnIce[1] ? 2 : 0);
    g.StrengthText.clear();
    g.StrengthText += static_cast<char>('0' + std::clamp(g.SkatersOnIce[1], 0, 9));
    g.StrengthText += '-';
    g.StrengthText += static_cast<char>('0' + std::clamp(g.SkatersOnIce[2], 0, 9));
}

}  // namespace engine
