// The horizontal zone placement of every non-faceoff situation, both sides with the puck, short
// and name captions, defensive-zone turnovers and an extra attacker, kept as a golden file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/resolution/FrameSupport.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/GoldenFile.h"

namespace horizontal_zone_places_test {

namespace {

using engine::Word;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string place(double left, double top) {
    char text[40];
    std::snprintf(text, sizeof text, " %.1f,%.1f", left, top);
    return text;
}

// The zone placement of one situation: every skater's fractions turned onto the horizontal rink,
// with the dice of a fixed seed for the jitter and the turnover scatter.
struct Zone {
    Word situation;
    int puckSide, captionStyle;
    Word result = Word::Empty;
    int chosen = 0, previousChosen = 0, extraAttackerSide = 0;
};

std::string zoned(const Zone& c) {
    auto game = std::make_unique<engine::Game>();
    gamescreen::RinkModel m;
    m.settings.MarkerCaptionStyle = c.captionStyle;
    gamescreen::SizeRinkModel(m, 10080, 4500);
    game->flow.PlaySituation = c.situation;
    game->flow.PuckSide = c.puckSide;
    game->flow.DefendingSide = 3 - c.puckSide;
    game->flow.PlayResult = c.result;
    game->ice.ChosenSlot = c.chosen;
    if (c.extraAttackerSide != 0) game->ice.ExtraAttacker[at(c.extraAttackerSide)] = 1;
    gamescreen::RinkGameExtras extras;
    extras.PreviousChosenSlot = c.previousChosen;
    // Fractions across the whole ice: near both boards, the middle band and both ends.
    constexpr double kAcross[] = {0, 0.04, 0.3, 0.5, 0.62, 0.97, 0.45};
    constexpr double kAlong[] = {0, 0.02, 0.4, 0.75, 0.12, 0.95, 0.6};
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            m.MarkerX[gamescreen::RinkModel::Frac(side, p)] = kAcross[at(p)] + (side - 1) * 0.015;
            m.MarkerY[gamescreen::RinkModel::Frac(side, p)] = kAlong[at(p)] - (side - 1) * 0.01;
        }
    core::Dice dice(17);
    gamescreen::PlaceHorizontalZoneMarkers(m, {*game, nullptr, extras}, dice);
    std::string line = std::string(engine::Text(c.situation)) + " puck " + std::to_string(c.puckSide) +
                       " style " + std::to_string(c.captionStyle) + " " +
                       std::string(engine::Text(c.result)) + " chosen " + std::to_string(c.chosen) +
                       std::to_string(c.previousChosen) + " xa " + std::to_string(c.extraAttackerSide) + ":";
    for (int k = 1; k <= 12; ++k) line += place(m.label(k).Left, m.label(k).Top);
    return line + "\n";
}

TEST(HorizontalZonePlaces, ZonePlacementBySituationSideAndCaption) {
    std::string text;
    const Word situations[] = {Word::NeutralZone,    Word::DefenseZone, Word::OffenseZone,
                               Word::OffenseShooter, Word::Rush,        Word::ContinueBox};
    for (const Word situation : situations)
        for (int puckSide : {1, 2})
            for (int style : {0, 4}) text += zoned({situation, puckSide, style});
    // Turnovers in the defensive zone: a forward chose, the goalie chose, a defenceman before.
    for (int puckSide : {1, 2}) {
        text += zoned({Word::DefenseZone, puckSide, 0, Word::To, 2, 0});
        text += zoned({Word::DefenseZone, puckSide, 0, Word::To, 6, 0});
        text += zoned({Word::DefenseZone, puckSide, 1, Word::To, 5, 4});
    }
    text += zoned({Word::NeutralZone, 1, 4, Word::Empty, 0, 0, 2});  // side 2's extra attacker
    pelvane::test::ExpectGoldenText(text, "tests/gamescreen/rink/golden/horizontal_zone_places.txt");
}

// One placement of a situation with every marker's fractions given, for the rules the golden
// file shows only in passing.
struct Placed {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    gamescreen::RinkModel m;
    Placed(Word situation, int puckSide, bool names) {
        m.settings.MarkerCaptionStyle = names ? 4 : 0;
        gamescreen::SizeRinkModel(m, 10080, 4500);
        m.NameCaptionFlag = names ? 1 : 0;
        game->flow.PlaySituation = situation;
        game->flow.PuckSide = puckSide;
        game->flow.DefendingSide = 3 - puckSide;
    }
    void fractions(int side, int p, double x, double y) {
        m.MarkerX[gamescreen::RinkModel::Frac(side, p)] = x;
        m.MarkerY[gamescreen::RinkModel::Frac(side, p)] = y;
    }
    void place(std::uint64_t seed = 5) {
        core::Dice dice(seed);
        gamescreen::PlaceHorizontalZoneMarkers(m, {*game, nullptr, {}}, dice);
    }
    double top(int k) { return m.label(k).Top; }
};

// With name captions the puck side keeps to even rows of a twentieth of the ice and the other
// side to odd ones: from row 11 the centre steps in to row 10 and a wing out to row 12; near an
// end a defenceman leaves the goal's rows for row 8.
TEST(HorizontalZonePlaces, NameCaptionRowsStepByPositionAndLeaveTheGoal) {
    Placed r(Word::Rush, 2, true);
    const double h = r.m.label(1).Height, IH = r.m.ImageHeight;
    // Home with the puck: Y = (1 - x) H is row 10.9 of the image for x = 0.455.
    r.fractions(2, 2, 0.455, 0.8);     // the centre mid-ice, 0.48 of the image across
    r.fractions(2, 1, 0.455, 0.6);     // a wing
    r.fractions(2, 3, 0.455, 0.1667);  // a wing near the end
    r.fractions(2, 4, 0.455, 0.1667);  // a defenceman near the end: in to 10, then out to 8
    r.fractions(1, 2, 0.505, 0.8);     // the defending centre on row 10 keeps to odd rows: 11
    r.place();
    auto rowTop = [&](int row) { return std::nearbyint(std::nearbyint(row * 0.05 * IH) - 0.4 * h); };
    EXPECT_EQ(r.top(8), rowTop(10));
    EXPECT_EQ(r.top(7), rowTop(12));
    EXPECT_EQ(r.top(9), rowTop(12));
    EXPECT_EQ(r.top(10), rowTop(8));
    EXPECT_EQ(r.top(2), rowTop(11));
}

// A defensive-zone turnover that a forward (slots 1-3) made sends every marker a further
// marker height and more toward the attacked goal; the goalie's sends nobody.
TEST(HorizontalZonePlaces, AForwardsTurnoverScattersEveryMarkerTwice) {
    auto lefts = [](int chosen) {
        Placed r(Word::DefenseZone, 1, true);  // names on: no jitter, so only the scatter moves
        r.game->flow.PlayResult = Word::To;
        r.game->ice.ChosenSlot = chosen;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) r.fractions(side, p, 0.25 + 0.1 * p, 0.5);
        r.place();
        std::array<double, 13> left{};
        for (int k = 1; k <= 12; ++k) left[at(k)] = r.m.label(k).Left;
        return std::pair{left, r.m.label(1).Height};
    };
    const auto [still, h] = lefts(6);
    for (int chosen : {1, 3}) {
        const auto moved = lefts(chosen).first;
        for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
            EXPECT_GE(moved[at(k)] - still[at(k)], h + 2) << "chosen " << chosen << " marker " << k;
    }
}

// A defenceman's turnover in the defensive zone after a play that began with a defenceman on
// the puck scatters the markers a second time on half the draws (and on one in ten otherwise):
// the rink learns where the puck began from the game, as the play's opening left it.
TEST(HorizontalZonePlaces, ATurnoverAfterADefencemansPossessionScattersTwiceOnHalfTheDraws) {
    auto scatteredTwice = [](int chosenAtStart) {
        pelvane::test::DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlaySituation = Word::NeutralZone;
        g.ice.ChosenSlot = chosenAtStart;
        engine::RunPlayOpening(fx.ctx);
        // The play ends in a turnover in the own end, the puck lost by the right defenceman.
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::To;
        g.ice.ChosenSlot = 5;
        const gamescreen::RinkGameExtras extras = gamescreen::RinkExtrasOf(g);
        int twice = 0;
        constexpr int kDraws = 400;
        for (int seed = 1; seed <= kDraws; ++seed) {
            gamescreen::RinkModel m;
            m.settings.MarkerCaptionStyle = 4;
            gamescreen::SizeRinkModel(m, 10080, 4500);
            m.NameCaptionFlag = 1;  // no jitter: only the scatter moves a marker
            m.MarkerX[gamescreen::RinkModel::Frac(1, 1)] = 0.35;
            m.MarkerY[gamescreen::RinkModel::Frac(1, 1)] = 0.5;
            core::Dice dice(static_cast<std::uint64_t>(seed));
            gamescreen::RinkModel still = m;
            g.flow.PlayResult = Word::Empty;
            core::Dice stillDice(static_cast<std::uint64_t>(seed));
            gamescreen::PlaceHorizontalZoneMarkers(still, {g, nullptr, extras}, stillDice);
            g.flow.PlayResult = Word::To;
            gamescreen::PlaceHorizontalZoneMarkers(m, {g, nullptr, extras}, dice);
            twice += m.label(1).Left - still.label(1).Left >= m.label(1).Height + 2;
        }
        return static_cast<double>(twice) / kDraws;
    };
    // 1/2 + 1/2 x 1/10 after a defenceman's possession, 1/10 after a forward's; 400 draws: +-0.08.
    EXPECT_NEAR(scatteredTwice(4), 0.55, 0.08);
    EXPECT_NEAR(scatteredTwice(2), 0.10, 0.06);
}

}  // namespace

}  // namespace horizontal_zone_places_test
