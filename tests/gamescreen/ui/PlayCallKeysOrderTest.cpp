// The order of a play-call key's questions at the first play of the game, as its button asks
// them: a power-play or short-handed call checks the lineup before the roster-limit offer.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/control/PlayCallPanel.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"

namespace play_call_keys_order_test {

using namespace coached_game_test;

TEST(PlayCallKeysOrder, APowerPlayOrShortHandedKeyTellsTheLineupFaultBeforeAnyRosterQuestion) {
    const struct {
        const char* what;
        std::array<int, 3> skaters;
        engine::PlayCallPanel panel;
    } cases[] = {{"power play", {0, 4, 5}, engine::PlayCallPanel::PowerPlay},
                 {"short-handed", {0, 5, 4}, engine::PlayCallPanel::ShortHand}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::qt::ScopedScriptedDialogs dialogs;
        Coached f(2025);
        engine::Game& g = *f.s.game;
        std::vector<int> rosters;
        ASSERT_TRUE(f.firstDecisionOverTheLimits(rosters));
        g.ice.SkatersOnIce = c.skaters;
        ASSERT_EQ(engine::CurrentPlayCallPanel(g), c.panel);
        g.ice.OnIceSlots[2][1] = 0;  // no left wing
        const int plays = g.flow.PlayNumber;
        dialogs.shown.clear();
        dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
        EXPECT_EQ(f.game.key('1'), CommandResult::NotAvailable);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_FALSE(dialogs.shown[0].question) << "the lineup's fault, not a roster question";
        EXPECT_TRUE(rosters.empty());
        EXPECT_EQ(g.flow.PlayNumber, plays);
    }
}

}  // namespace play_call_keys_order_test
