#include "gamescreen/panels/PenaltyClocks.h"

#include "core/teamload/GameSides.h"
#include "gamescreen/GameScreenModel.h"
#include "platform/Text.h"

namespace gamescreen {

std::vector<std::string> PenaltyClockCaptions(const engine::Game& g, int side) {
    std::vector<std::string> captions;
    if (g.modes.FastMode || side < 1 || side > 2) return captions;
    const auto s = static_cast<std::size_t>(side);
    for (int slot = 1; slot <= core::kSideSlots && captions.size() < kPenaltyClocksPerSide; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const core::PlayerRecord& player = g.Sides.SidePlayers[s][at];
        const int seconds = g.box.PenaltyBoxSeconds[s][at];
        // A traded or stray record in the roster is not this side's player, whatever it holds.
        if (player.TeamNumber != g.Sides.SideTeam[s] || seconds < 1) continue;
        captions.push_back(
            " " +
            platform::TrimSpaces(platform::TrimSpaces(player.ShortName) + " " + PenaltyTimeText(seconds)) +
            " ");
    }
    return captions;
}

}  // namespace gamescreen
