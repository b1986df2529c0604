/*
 * Lists the players of the puck's side who can still take a shootout shot, best first, with the
 * text of the proposed shooter. An invalid side gives an empty view.
 */
#include "gamescreen/panels/ShootoutShooterList.h"

#include <utility>

#include "engine/game/OnIce.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// The penalty-shot rating outweighs the outside shot a hundred times.
constexpr int kPenaltyShotWeight = 100;

}  // namespace

std::string ShootoutRowText(const engine::Game& g, int side, int slot) {
    if (!engine::play::ValidSide(side) || slot < 0 || slot > core::kSideSlots) return {};
    const core::PlayerRecord& p =
        g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    return std::to_string(p.PenaltyShotRating) + " " + std::string(platform::TrimSpacesView(p.FirstName)) +
           " " + std::string(platform::TrimSpacesView(p.LastName));
}

ShootoutListView FillShootoutList(const engine::Game& g) {
    ShootoutListView view;
    const int side = g.flow.PuckSide;
    if (!engine::play::ValidSide(side)) return view;
    const auto s = static_cast<std::size_t>(side);
    std::vector<int> scores;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const core::PlayerRecord& p = g.Sides.SidePlayers[s][i];
        // One failed test keeps a player off the list: another team's record, a set availability
        // flag, an injury in this game, playing goal, or a shot already taken.
        if (p.TeamNumber != g.Sides.SideTeam[s] || g.Sides.AvailableFlags[s][i] != 0 ||
            g.injury.GameInjuryStatus[s][i] != 0 || p.PlaysGoal == 1 ||
            g.participants.ShootoutShotTaken[s][i] != 0)
            continue;
        view.rows.push_back({slot, ShootoutRowText(g, side, slot)});
        // Ratings of 8 and 6 score 806 and beat 7 and 90, which score 790. The outside shot
        // decides between equal penalty-shot ratings.
        scores.push_back(p.PenaltyShotRating * kPenaltyShotWeight + p.ScoringOutRating);
    }
    // The exchange sort the list has always used: equal scores keep whatever order its swaps
    // with other entries leave them in.
    for (std::size_t i = 0; i < scores.size(); ++i)
        for (std::size_t j = i; j < scores.size(); ++j)
            if (scores[i] < scores[j]) {
                // The two lists run in parallel, so both must be swapped together or the rows
                // would lose their scores.
                std::swap(scores[i], scores[j]);
                std::swap(view.rows[i], view.rows[j]);
            }
    // The acting player's text is not filtered, so he may be proposed without being in the rows.
    view.proposedText = ShootoutRowText(g, side, g.ice.ActingSlot);
    return view;
}

}  // namespace gamescreen
