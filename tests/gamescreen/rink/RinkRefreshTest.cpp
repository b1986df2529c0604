// The rink's full refresh by the orientation setting: only the two known views are drawn.
#include <gtest/gtest.h>

#include "core/Dice.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "tests/support/RinkMarkersFixture.h"

namespace rink_refresh_test {
namespace {

using engine::Word;
using gamescreen::RinkModel;

TEST(RinkRefresh, AnOrientationOtherThanTheTwoViewsDrawsNoView) {
    // A faceoff at centre ice is placed by no routine, so what moves is the view's alone.
    const Word situations[] = {Word::Faceoff, Word::DefenseZone, Word::NeutralZone};
    for (const Word situation : situations) {
        SCOPED_TRACE(std::string(engine::Text(situation)));
        std::array<double, 2> goalieX{};
        for (int orientation : {1, 2}) {
            pelvane::test::Markers r(orientation);
            pelvane::test::PutMarkupPlayersOnIce(*r.game);
            r.game->flow.PlaySituation = situation;
            r.game->Sides.GameInProgress = true;
            r.model.ChosenDisplayTemplate = 1;  // the zone's layout was chosen: only the view moves
            r.model.LastPlayNumber = r.game->flow.PlayNumber;
            constexpr double kUntouched = 0.123;
            for (int side = 1; side <= 2; ++side) r.model.MarkerX[RinkModel::Frac(side, 6)] = kUntouched;
            core::Dice dice(5);
            gamescreen::RefreshRink(r.model, r.in(), core::DisplayTemplateSet{}, dice);
            goalieX[static_cast<std::size_t>(orientation - 1)] = r.model.MarkerX[RinkModel::Frac(1, 6)];
            if (orientation == 2) {
                // No view: both goalies' places are as they were.
                EXPECT_DOUBLE_EQ(r.model.MarkerX[RinkModel::Frac(1, 6)], kUntouched);
                EXPECT_DOUBLE_EQ(r.model.MarkerX[RinkModel::Frac(2, 6)], kUntouched);
            }
        }
        // The vertical view does place the goalies, so the check above can tell the two apart.
        EXPECT_NE(goalieX[0], goalieX[1]);
    }
}

}  // namespace
}  // namespace rink_refresh_test
