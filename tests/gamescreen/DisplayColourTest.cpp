// A stored colour as the game screen shows it: what no colour can be reads as black.
#include <gtest/gtest.h>

#include <utility>

#include "gamescreen/GameScreenModel.h"

namespace {

TEST(GameScreenColours, ColoursOutOfRangeShowAsBlack) {
    for (const auto& [stored, shown] :
         {std::pair{0x00FFFFFF, 0x00FFFFFF}, {0x01000000, 0}, {99999999, 0}, {-1, 0}, {0x0000FF, 0x0000FF}})
        EXPECT_EQ(gamescreen::DisplayColour(stored), shown) << stored;
}

}  // namespace
