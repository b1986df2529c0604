#include <gtest/gtest.h>

#include <string>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/Fights.h"

namespace {

using pelvane::test::DriverFixture;

// One fight between side 1's and side 2's left wings (slot 1 each), picked.
void oneFight(DriverFixture& f) {
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = slot == 1 ? 25 : 0;
        g.Sides.SidePlayers[side][1].SportsmanshipRating = 7;
    }
    g.flow.PlaySituation = engine::Word::NeutralZone;
    g.fight.FightCount = 1;
    g.box.PenaltySides = {0, 1, 1};
    g.box.PenaltyEventKind = 2;
    engine::PickFighters(f.ctx);
}

bool anyLine(const engine::Game& g, const std::string& text) {
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        if (g.pbp.PbpLines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return true;
    return false;
}

TEST(Fights, TheFightersAreNamedWithTheirSportsmanshipOnlyWhenTheOptionIsOn) {
    for (int option = 0; option <= 1; ++option) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            core::SetupRecord setup;
            setup.SportsmanshipInFights = static_cast<std::uint8_t>(option);
            engine::GameContext ctx = f.GameFixture::ctx(&setup);
            oneFight(f);
            engine::Game& g = *f.game;
            ASSERT_EQ(g.fightIncident.FighterSlots[1][1], 1);
            ASSERT_EQ(g.fightIncident.FighterSlots[1][2], 1);
            engine::ResolveFight(ctx);
            EXPECT_EQ(anyLine(g, "Player1-1(7)"), option == 1) << seed;
            EXPECT_EQ(g.fightIncident.PlayEventFlags[0], 1);
            EXPECT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
            const std::string& summary = g.pbp.EventSummaryLines[1];
            EXPECT_TRUE(summary.find(" wins a fight with ") != std::string::npos ||
                        summary == "Player1-1 and Player2-1 fight to a draw")
                << summary;
            // The fight sound plays with the first line after the jam line.
            const int first = g.pbp.PbpLines[1].find("boards") != std::string::npos ||
                                      g.pbp.PbpLines[1].find("corner") != std::string::npos
                                  ? 2
                                  : 1;
            EXPECT_EQ(g.pbp.PbpLineKinds[static_cast<std::size_t>(first)], 31) << g.pbp.PbpLines[1];
        }
    }
}

TEST(Fights, MomentumStaysWithinItsLimitsHoweverManyFightsOneSideWins) {
    DriverFixture f;
    engine::Game& g = *f.game;
    for (int i = 0; i < 300; ++i) {
        oneFight(f);
        g.pbp.ClearPlayLines();
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        engine::PickFighters(f.ctx);
        engine::ResolveFight(f.ctx);
        ASSERT_GE(g.flow.Momentum, -0.5);
        ASSERT_LE(g.flow.Momentum, 0.5);
    }
}

TEST(Fights, AMarkedSkaterIsNeverPickedTwiceInOneIncident) {
    DriverFixture f;
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = slot;
    g.fight.FightCount = 5;
    g.box.PenaltySides = {0, 5, 5};
    engine::PickFighters(f.ctx);
    for (int side = 1; side <= 2; ++side)
        for (int a = 1; a <= 5; ++a) {
            EXPECT_GT(g.fightIncident.FighterSlots[a][side], 0);
            EXPECT_NE(g.fightIncident.FighterPositions[a][side], 6);  // the goalie never fights here
            for (int b = a + 1; b <= 5; ++b)
                EXPECT_NE(g.fightIncident.FighterSlots[a][side], g.fightIncident.FighterSlots[b][side]);
        }
}

}  // namespace
