// The prompt over the offensive zone's and the shooter's panels: where the chosen attacker has
// the puck, by his spot, and for a shooter the band of his chance drawn with the decision.
#include <gtest/gtest.h>

#include "tests/gamescreen/SampleGame.h"

namespace {

using engine::Word;
using pelvane::test::SampleGame;

TEST(ZonePrompt, BySpotAndTheShootersBand) {
    struct Case {
        Word situation;
        int spot;  // of the chosen attacker, position 2
        int band;  // the shooter's band, -1 none drawn
        const char* prompt;
    } cases[] = {
        {Word::OffenseZone, 1, -1, "Sorromb has the puck behind the net"},
        {Word::OffenseZone, 2, -1, "Sorromb has the puck in the offensive zone"},
        {Word::OffenseZone, 3, -1, "Sorromb has the puck inside"},
        {Word::OffenseZone, 4, -1, "Sorromb has the puck"},
        {Word::OffenseZone, 5, -1, "Sorromb has the puck outside"},
        {Word::OffenseZone, 0, 2, "Sorromb has the puck in the offensive zone"},
        {Word::OffenseShooter, 4, 0, "Sorromb has the puck MID-RANGE (0-10% SOG)"},
        {Word::OffenseShooter, 1, 1, "Sorromb has the puck MID-RANGE (10-20% SOG)"},
        {Word::OffenseShooter, 3, 2, "Sorromb has the puck INSIDE (20-30% SOG)"},
        {Word::OffenseShooter, 2, 3, "Sorromb has the puck MID-RANGE (30-40% SOG)"},
        {Word::OffenseShooter, 5, 4, "Sorromb has the puck OUTSIDE (40+% SOG)"},
        {Word::OffenseShooter, 4, -1, "Sorromb has the puck MID-RANGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->flow.PuckSide = 1;
        s.game->ice.ActingPlayerName = "Sorromb";
        s.game->Sides.SideControl[1] = "H";
        s.game->ice.ChosenSlot = 2;
        s.game->ice.SpotCodes[2] = c.spot;
        s.game->control.ShotBand = c.band;
        const auto prompt = s.model().playCallPrompt;
        ASSERT_TRUE(prompt.has_value());
        EXPECT_EQ(prompt->text, c.prompt);
    }
}

}  // namespace
