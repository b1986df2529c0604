// Which markers a rush shows: the skaters who take part in it, whatever the strength hid.
#include <gtest/gtest.h>

#include <memory>

#include "gamescreen/rink/RinkMarkers.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace rush_markers_shown_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

// A power play of four (the strength hides the centre) turned into a rush of two by the left wing
// and the centre, against a left defenceman back and a right defenceman caught up ice.
TEST(RinkMarkers, ARushShowsItsJoinersAndTheDefenceBackWhateverTheStrength) {
    auto game = std::make_unique<engine::Game>();
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t p = 1; p <= 6; ++p) game->ice.OnIceSlots[side][p] = static_cast<int>(p);
    game->ice.SkatersOnIce = {0, 4, 5};
    game->flow.PlaySituation = Word::Rush;
    game->flow.PuckSide = 1;
    game->flow.DefendingSide = 2;
    game->marks.RushJoiners[1] = game->marks.RushJoiners[2] = 1;
    gamescreen::RinkGameExtras extras;
    extras.RushDefendersBack[4] = 1;
    extras.RushDefendersBack[5] = 0;
    RinkModel model;
    gamescreen::SetMarkerHiddenFlags(model, {*game, nullptr, extras});
    // The attackers outside the rush (their goalie too) and the defenceman not back are hidden;
    // the defending forwards and goalie stay.
    const int hidden[3][7] = {{}, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 0}};
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(model.MarkerHidden[RinkModel::Hid(side, p)], hidden[side][p])
                << "side " << side << " position " << p;
}

}  // namespace

}  // namespace rush_markers_shown_test
