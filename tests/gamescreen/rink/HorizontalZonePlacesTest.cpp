// The horizontal zone placement of every non-faceoff situation, both sides with the puck, short
// and name captions, defensive-zone turnovers and an extra attacker, kept as a golden file.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "gamescreen/rink/HorizontalRink.h"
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

}  // namespace

}  // namespace horizontal_zone_places_test
