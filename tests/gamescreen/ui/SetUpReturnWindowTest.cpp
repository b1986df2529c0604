// The game window after its set-up window closed: the loop asks the decision point again.
#include <gtest/gtest.h>

#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "tests/gamescreen/CardsUpGame.h"

namespace {

// The user's decisions in his defensive and neutral zones, the set-up window's "Ok" pressed at
// each: every one is still his to make, where a fresh pass of the decision point would have the
// computer make the routine call for him about three times in seven.
TEST(SetUpReturnWindow, TheUsersDecisionStaysHisAfterTheSetUpWindow) {
    pelvane::test::CardsUpGame f(17, {"", "H", "C"}, 0, 0);
    engine::Game& g = f.g();
    int asked = 0;
    for (int n = 0; n < 3000 && asked < 40; ++n) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        const engine::Word s = g.flow.PlaySituation;
        if (s == engine::Word::DefenseZone || s == engine::Word::NeutralZone) {
            ++asked;
            const int plays = g.flow.PlayNumber;
            f.game.optionSwitched(8);
            ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
            EXPECT_EQ(g.flow.PlayNumber, plays) << "decision " << asked;
        }
        f.w.CPUCommand->click();
    }
    EXPECT_EQ(asked, 40);
}

}  // namespace
