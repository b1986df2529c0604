// The faceoff places every layout writes, as fractions of the ice, kept as a golden file: each
// faceoff string with the rink image scrolled and not, both dots, a wing taker on each side, on
// a vertical picture that shows part of the rink (so the zone shift is not zero).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "gamescreen/rink/MarkerPlacement.h"
#include "tests/support/GoldenFile.h"

namespace faceoff_fractions_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

std::string placed(Word situation, bool scrolled, int dot, int taker1, int taker2) {
    auto game = std::make_unique<engine::Game>();
    RinkModel m;
    m.settings.RinkOrientation = 1;
    gamescreen::SizeRinkModel(m, 4500, 10500);
    m.ImageHeight = 10500 / 0.55;
    m.ImageTop = scrolled ? 10500 - m.ImageHeight : 0;
    m.FaceoffDotSide = dot;
    game->flow.PlaySituation = situation;
    game->participants.FaceoffTakerPos[1] = taker1;
    game->participants.FaceoffTakerPos[2] = taker2;
    gamescreen::PlaceFaceoffMarkers(m, {*game, nullptr, {}});
    std::string line = std::string(engine::Text(situation)) + (scrolled ? " scrolled" : "") + " dot " +
                       std::to_string(dot) + " takers " + std::to_string(taker1) + std::to_string(taker2) +
                       ":";
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            char text[48];
            std::snprintf(text, sizeof text, " %.5f,%.5f", m.MarkerX[RinkModel::Frac(side, p)],
                          m.MarkerY[RinkModel::Frac(side, p)]);
            line += text;
        }
    return line + "\n";
}

TEST(FaceoffFractions, EveryLayoutSpotBySpot) {
    const Word faceoffs[] = {Word::FaceoffCenter, Word::FaceoffNeutral11, Word::FaceoffNeutral22,
                             Word::FaceoffDefense12, Word::FaceoffDefense21};
    std::string text;
    for (const Word situation : faceoffs)
        for (bool scrolled : {false, true})
            for (int dot : {1, 2}) text += placed(situation, scrolled, dot, 2, 2);
    text += placed(Word::FaceoffDefense11, true, 1, 1, 3);  // wings take the draw
    text += placed(Word::FaceoffNeutral21, false, 2, 3, 1);
    pelvane::test::ExpectGoldenText(text, "tests/gamescreen/rink/golden/faceoff_fractions.txt");
}

}  // namespace

}  // namespace faceoff_fractions_test
