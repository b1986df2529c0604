#include "gamescreen/panels/PenaltyClocks.h"

#include <algorithm>

#include "core/teamload/GameSides.h"
#include "gamescreen/GameScreenModel.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {
// Box seconds an instigator's fighting major holds behind his extra minor.
constexpr int kInstigatorFightSeconds = 300;
}  // namespace

std::vector<std::string> PenaltyClockCaptions(const engine::Game& g, int side) {
    std::vector<std::string> captions;
    if (g.modes.FastMode || side < 1 || side > 2) return captions;
    const auto s = static_cast<std::size_t>(side);
    for (int slot = 1; slot <= core::kSideSlots && captions.size() < kPenaltyClocksPerSide; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const core::PlayerRecord& player = g.Sides.SidePlayers[s][at];
        const int seconds = g.box.PenaltyBoxSeconds[s][at];
        // A traded or stray record in the roster is not this side's player, whatever it holds;
        // time not served in the box (the edit window took him out) shows no clock.
        if (player.TeamNumber != g.Sides.SideTeam[s] || g.box.ShorthandedPenalty[s][at] != 1 || seconds < 1)
            continue;
        // An instigator's clock counts down his minor; the fight time behind it is not shown.
        const int shown =
            g.penalty.InstigatorMark[s][at] == 1 ? std::max(0, seconds - kInstigatorFightSeconds) : seconds;
        captions.push_back(
            " " +
            platform::TrimSpaces(platform::TrimSpaces(player.ShortName) + " " + PenaltyTimeText(shown)) +
            " ");
    }
    return captions;
}

}  // namespace gamescreen
