// The post-play glide's puck: who carries it after a turnover, where it ends and how fast it
// gets there, the pauses, and the passer who keeps it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/rink/RinkMarkers.h"

namespace post_play_glide_test {

namespace {

using engine::Word;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Every marker moves 4,000 twips to the right (twenty steps) from a start well inside the ice.
struct Glide {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    gamescreen::RinkModel model;
    gamescreen::RinkGameExtras extras;

    Glide(Word result, int puckSide, int chosen) {
        gamescreen::SizeRinkModel(model, 10080, 4500);
        model.settings.SkaterMoveSpeed = 15;
        game->flow.PlaySituation = Word::NeutralZone;
        game->flow.PlayResult = result;
        game->flow.PuckSide = puckSide;
        game->ice.ChosenSlot = chosen;
        for (int k = 1; k <= 12; ++k) {
            model.MarkerWasVisible[at(k)] = true;
            model.MarkerFromLeft[at(k)] = 2000 + 100 * k;
            model.MarkerFromTop[at(k)] = 1500;
            model.label(k).Left = 6000 + 100 * k;
            model.label(k).Top = 1500;
        }
        model.Puck.Left = 2500;
        model.Puck.Top = 1400;
    }
    void plan(core::Dice& dice) { gamescreen::MoveSkatersAfterPlay(model, {*game, nullptr, extras}, dice); }
};

TEST(PostPlayGlide, CarrierPuckEndAndPuckSteps) {
    struct Case {
        Word result;
        int puckSide, chosen;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {Word::To, 1, 3, 4},     {Word::ToDefense, 2, 2, 9}, {Word::Offside, 1, 5, 12},
        {Word::Icing, 2, 1, 21}, {Word::Clear, 1, 4, 33},
    };
    for (const Case& c : cases) {
        Glide g(c.result, c.puckSide, c.chosen);
        core::Dice dice(c.seed), copy(c.seed);
        g.plan(dice);
        const auto& plan = g.model.Glide;
        const std::string what = std::string(engine::Text(c.result)) + " side " + std::to_string(c.puckSide);
        ASSERT_TRUE(plan.Active) << what;
        EXPECT_EQ(plan.Steps, 20) << what;
        double r = copy.Fraction();
        int puckSteps = static_cast<int>(std::floor((0.7 + 0.2 * r) * 20 + 0.5));
        if (c.result == Word::Icing || c.result == Word::Clear) {
            r = copy.Fraction();
            puckSteps = static_cast<int>(std::floor((0.6 + 0.15 * r) * 20 + 0.5));
        }
        EXPECT_EQ(plan.PuckSteps, puckSteps) << what;
        const int carrier = c.chosen + (c.puckSide == 2 ? 6 : 0);
        EXPECT_EQ(g.model.PuckCarrierMarker, carrier) << what;
        EXPECT_DOUBLE_EQ(plan.PuckEndLeft,
                         g.model.MarkerToLeft[at(carrier)] +
                             (c.puckSide == 1 ? g.model.shape(4).Width : -g.model.Puck.Width))
            << what;
        EXPECT_DOUBLE_EQ(plan.PuckEndTop, 1500) << what;
        EXPECT_EQ(plan.PauseMs, 30) << what;
        EXPECT_EQ(plan.EndPauseMs, 300) << what;
        // Half-way the puck has come k / K of its way.
        gamescreen::GlideStep(g.model, 2);
        const double f = std::min(1.0, 2.0 / puckSteps);
        EXPECT_DOUBLE_EQ(g.model.Puck.Left, 2500 * (1 - f) + plan.PuckEndLeft * f) << what;
    }
}

TEST(PostPlayGlide, TurnoverCarrierIsAForwardOrDefenceman) {
    std::set<int> carriers;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Glide g(Word::To, 1, 0);
        core::Dice dice(seed);
        g.plan(dice);
        EXPECT_GE(g.model.ChosenSlot, 1) << seed;
        EXPECT_LE(g.model.ChosenSlot, 5) << seed;
        carriers.insert(g.model.ChosenSlot);
    }
    EXPECT_EQ(carriers.size(), 5u);
}

TEST(PostPlayGlide, PuckStaysOffTheBoardsAndWithThePasser) {
    // A carrier at the left boards: the puck's end is held 2 pucks in, each step 3 pucks in.
    Glide g(Word::To, 2, 1);
    g.model.label(7).Left = 10;
    g.model.MarkerFromLeft[7] = 1500;
    g.model.Puck.Left = 0;
    core::Dice dice(2);
    g.plan(dice);
    const double P = g.model.Puck.Width;
    EXPECT_DOUBLE_EQ(g.model.Glide.PuckEndLeft, 2 * P);
    gamescreen::GlideStep(g.model, 1);
    EXPECT_DOUBLE_EQ(g.model.Puck.Left, 3 * P);

    // With a passer the puck does not glide to the carrier; off the ice, the passer leaves it.
    Glide passer(Word::To, 1, 2);
    passer.extras.PasserMarker = 9;
    passer.model.MarkerWasVisible[9] = false;
    core::Dice dice2(2);
    passer.plan(dice2);
    gamescreen::GlideStep(passer.model, 3);
    EXPECT_DOUBLE_EQ(passer.model.Puck.Left, 2500);
}

}  // namespace

}  // namespace post_play_glide_test
