// The vertical view's places: the zone factor, side 2's drop, the goalies' scaling with the rink
// shown and the crease nudge, on a bare game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamescreen/rink/VerticalRink.h"

namespace vertical_places_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

constexpr double kW = 4500, kH = 10500;
constexpr double kQ = 0.5;  // the picture shows half the rink image's height
// These come to 1.204 and 0.0204. The expected values below multiply by kR on an attack; kD is the
// small shift the goalies' fractions get in the other situations.
constexpr double kR = 0.602 / kQ, kD = (0.602 - kQ) * 0.2;

struct Vertical {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;

    Vertical(Word situation, int puckSide) {
        model.settings.RinkOrientation = 1;
        gamescreen::SizeRinkModel(model, kW, kH);
        // Makes kH / ImageHeight come to kQ when draw() runs: 10500 / 21000 = 0.5.
        model.ImageHeight = kH / kQ;
        game->flow.PlaySituation = situation;
        game->flow.PuckSide = puckSide;
        game->flow.DefendingSide = 3 - puckSide;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p)
                game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
    }
    // References into the model: a test writes a fraction before draw() and reads back through the
    // same call what draw() left there.
    double& x(int side, int p) { return model.MarkerX[RinkModel::Frac(side, p)]; }
    double& y(int side, int p) { return model.MarkerY[RinkModel::Frac(side, p)]; }
    void draw() { gamescreen::DisplayVerticalRink(model, {*game, nullptr, {}}); }
};

TEST(VerticalPlaces, SkatersByPuckSideZoneFactorAndDrop) {
    // Side 1's left wing at (0.3, 0.25) and side 2's left defenceman at (0.6, 0.35).
    struct Case {
        Word situation;
        int puckSide;
        double f1, f2;  // zone factor of the two skaters
    };
    // In the defensive zone only the side without the puck is scaled, by 0.5 / 0.602 or about
    // 0.831; on an attack both sides take 1.204.
    const Case cases[] = {
        {Word::NeutralZone, 1, 1, 1},          {Word::NeutralZone, 2, 1, 1},
        {Word::DefenseZone, 1, 1, kQ / 0.602}, {Word::DefenseZone, 2, kQ / 0.602, 1},
        {Word::OffenseZone, 2, kR, kR},        {Word::Rush, 1, kR, kR},
        {Word::FaceoffCenter1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        Vertical v(c.situation, c.puckSide);
        v.x(1, 1) = 0.3;
        v.y(1, 1) = 0.25;
        v.x(2, 4) = 0.6;
        v.y(2, 4) = 0.35;
        v.draw();
        const double lw = v.model.label(1).Width, lh = v.model.label(1).Height;
        const std::string what =
            std::string(engine::Text(c.situation)) + " puck " + std::to_string(c.puckSide);
        const bool faceoff = engine::IsFaceoff(c.situation);
        // The drop follows the puck, not the marker's own side: with side 2 on the puck both
        // markers get it, except at a faceoff.
        const double drop = !faceoff && c.puckSide == 2 ? 40 : 0;
        auto expectAt = [&](int k, double x, double y, double f) {
            double left = 0, top = 0;
            if (faceoff) {
                left = (1 - x) * kW - lw;
                // A faceoff mirrors x but not y, and takes neither factor nor rounding: y 0.25
                // gives 2625.
                top = kH * y;
            } else if (c.puckSide == 1) {
                left = (1 - x) * kW - lw;
                // Both axes are mirrored, and the factor applies before the mirroring: y 0.25 with
                // factor 1 gives 0.75 * 10500 = 7875.
                top = gamescreen::Nearest((1 - f * y) * kH);
            } else {
                left = x * kW;
                // The label's height comes off, so its bottom edge rather than its top marks the
                // fraction; the drop is added after rounding.
                top = gamescreen::Nearest(f * y * kH - lh) + drop;
            }
            EXPECT_DOUBLE_EQ(v.model.label(k).Left, left) << what << " marker " << k;
            EXPECT_DOUBLE_EQ(v.model.label(k).Top, top) << what << " marker " << k;
        };
        expectAt(1, 0.3, 0.25, c.f1);
        // Markers run six to a side, so side 2's position 4 is 6 + 4 = 10.
        expectAt(10, 0.6, 0.35, c.f2);
    }
}

TEST(VerticalPlaces, GoaliesScaleWithTheRinkShownAndCreaseNudges) {
    struct Case {
        Word situation;
        int puckSide;
        double g1, g2;
    };
    // A fraction near 9999 puts that goalie far off the picture. An attack leaves the goalie of
    // the side without the puck in view, his fraction scaled: 0.12 * 1.204 = 0.14448. Otherwise kD
    // is added for side 1 and subtracted for side 2, as in 0.9 - 0.0204 = 0.8796.
    const Case cases[] = {
        {Word::OffenseZone, 2, 0.12 * kR, 9999 * kR},      {Word::OffenseShooter, 1, 9999 * kR, 0.13 * kR},
        {Word::FaceoffNeutral21, 1, 9999 + kD, 0.88 - kD}, {Word::FaceoffDefense11, 2, 0.09 + kD, 9999 - kD},
        {Word::DefenseZone, 2, 9999 + kD, 0.9 - kD},
    };
    for (const Case& c : cases) {
        Vertical v(c.situation, c.puckSide);
        v.draw();
        EXPECT_NEAR(v.y(1, 6), c.g1, 1e-9) << engine::Text(c.situation);
        EXPECT_NEAR(v.y(2, 6), c.g2, 1e-9) << engine::Text(c.situation);
    }
    // A skater just inside the crease box moves a hundredth away from his own goal's fraction;
    // one just outside it stays.
    Vertical v(Word::FaceoffNeutral11, 1);
    // xg is the left fraction that centres a label across the rink; the box's half width lies
    // between the 0.69 and 0.71 label widths tried here.
    const double lw = v.model.label(1).Width, xg = 0.5 - lw / 2 / kW;
    v.x(1, 3) = xg + 0.69 * lw / kW;
    v.y(1, 3) = 0.09 + kD - 0.015;
    v.x(1, 2) = xg - 0.71 * lw / kW;
    // Level with the goalie, so only the sideways distance keeps him out of the box.
    v.y(1, 2) = 0.09 + kD;
    v.draw();
    EXPECT_NEAR(v.y(1, 3), 0.09 + kD - 0.005, 1e-12);
    EXPECT_NEAR(v.y(1, 2), 0.09 + kD, 1e-12);
    Vertical low(Word::FaceoffNeutral22, 2);
    low.x(2, 5) = xg;
    // The 1e-9 keeps him just within 0.02 of the goalie's fraction. Side 2 is nudged towards
    // smaller y, from 0.8796 to 0.8696, where side 1's y grows.
    low.y(2, 5) = 0.88 - kD + 0.02 - 1e-9;
    low.draw();
    EXPECT_NEAR(low.y(2, 5), 0.88 - kD + 0.01, 1e-8);
}

}  // namespace

}  // namespace vertical_places_test
