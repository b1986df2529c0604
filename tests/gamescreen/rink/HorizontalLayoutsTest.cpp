// Every fixed layout of the horizontal rink, written out place by place and kept as a golden
// file: each faceoff kind at both dots and both ends, with short and name captions, a wing
// taker, an extra attacker, and the locked layout. A changed factor or a swapped marker shows
// as a changed line.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "gamescreen/rink/HorizontalRink.h"
#include "tests/support/GoldenFile.h"

namespace horizontal_layouts_test {

namespace {

using engine::Word;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Layout {
    Word situation;
    int dot, captionStyle, lock;
    std::array<int, 3> takers;
    int extraAttackerSide;
};

std::string place(double left, double top) {
    char text[40];
    std::snprintf(text, sizeof text, " %.1f,%.1f", left, top);
    return text;
}

std::string drawn(const Layout& c) {
    auto game = std::make_unique<engine::Game>();
    gamescreen::RinkModel m;
    m.settings.MarkerCaptionStyle = c.captionStyle;
    m.settings.LockMarkerPlaces = c.lock;
    gamescreen::SizeRinkModel(m, 10080, 4500);
    m.FaceoffDotSide = c.dot;
    m.FaceoffTakerPosition = c.takers;
    // A goalie left in his net by an earlier draw: the side-2 end layouts read his place.
    m.GoalieMarkerLeft = {0, 611, 7111};
    m.GoalieMarkerTop = {0, 2111, 2222};
    game->flow.PlaySituation = c.situation;
    game->flow.PuckSide = 1;
    game->flow.DefendingSide = 2;
    if (c.extraAttackerSide != 0) game->ice.ExtraAttacker[at(c.extraAttackerSide)] = 1;
    for (int k = 1; k <= 12; ++k) m.label(k).Visible = true;
    core::Dice dice(3);
    gamescreen::DisplayHorizontalRink(m, {*game, nullptr, {}}, dice);
    std::string line = std::string(engine::Text(c.situation)) + " dot " + std::to_string(c.dot) + " style " +
                       std::to_string(c.captionStyle) + (c.lock != 0 ? " locked" : "") + " takers " +
                       std::to_string(c.takers[1]) + std::to_string(c.takers[2]) + " xa " +
                       std::to_string(c.extraAttackerSide) + ":";
    for (int k = 1; k <= 12; ++k) line += place(m.label(k).Left, m.label(k).Top);
    line += " | puck" + place(m.Puck.Left, m.Puck.Top) + " lamp" + place(m.Lamp.Left, m.Lamp.Top) +
            " goalies" + place(m.GoalieMarkerLeft[1], m.GoalieMarkerTop[1]) +
            place(m.GoalieMarkerLeft[2], m.GoalieMarkerTop[2]);
    return line + "\n";
}

TEST(HorizontalLayouts, EveryFaceoffAndTheLockedLayoutPlaceByPlace) {
    std::string text;
    const Word faceoffs[] = {Word::FaceoffCenter1,   Word::FaceoffNeutral11, Word::FaceoffNeutral21,
                             Word::FaceoffDefense11, Word::FaceoffDefense21, Word::FaceoffDefense12,
                             Word::FaceoffDefense22};
    for (const Word situation : faceoffs)
        for (int dot : {1, 2})
            for (int style : {0, 4}) text += drawn({situation, dot, style, 0, {0, 2, 2}, 0});
    text += drawn({Word::FaceoffDefense22, 1, 0, 0, {0, 1, 3}, 0});  // wing takers swap with the centres
    text += drawn({Word::FaceoffDefense21, 2, 4, 0, {0, 2, 2}, 1});  // no goalie in the left net
    text += drawn({Word::FaceoffDefense22, 2, 4, 0, {0, 2, 2}, 2});  // nor in the right one
    text += drawn({Word::FaceoffNeutral12, 2, 0, 1, {0, 3, 1}, 0});  // locked: no swap either
    text += drawn({Word::FaceoffCenter2, 1, 4, 1, {0, 2, 2}, 1});
    pelvane::test::ExpectGoldenText(text, "tests/gamescreen/rink/golden/horizontal_layouts.txt");
}

}  // namespace

}  // namespace horizontal_layouts_test
