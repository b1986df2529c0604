#include "engine/lines/LineService.h"

#include <algorithm>

#include "engine/game/GameContext.h"

namespace engine {

void LineService::SetManpower(GameContext& ctx) {
    Game& g = ctx.game;
    for (int side = 1; side <= core::kSideCount; ++side) {
        int off = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.ShorthandedPenalty[side][slot] == 1 && g.box.ServingOnly[side][slot] != 1 &&
                g.box.ServerMark[side][slot] == 0 && g.box.PenaltySubstituted[side][slot] == 0)
                ++off;
        g.ice.SkatersOnIce[side] = std::max(3, 5 - off);
    }
    g.flow.PowerPlaySide = g.ice.SkatersOnIce[1] > g.ice.SkatersOnIce[2]
                               ? 1
                               : (g.ice.SkatersOnIce[2] > g.ice.SkatersOnIce[1] ? 2 : 0);
    g.flow.StrengthText.clear();
    g.flow.StrengthText += static_cast<char>('0' + std::clamp(g.ice.SkatersOnIce[1], 0, 9));
    g.flow.StrengthText += '-';
    g.flow.StrengthText += static_cast<char>('0' + std::clamp(g.ice.SkatersOnIce[2], 0, 9));
}

}  // namespace engine
