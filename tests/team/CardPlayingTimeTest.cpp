// The card's playing-time frame: estimate ranges by position, the scratched and not-available
// cases, the units a player belongs to and his depth-chart places in the card's order.
#include <gtest/gtest.h>

#include <memory>

#include "team/card/CardPlayingTime.h"

namespace {

TEST(CardPlayingTime, EstimateRangesStopAtTwentyFiveOrTwentyEight) {
    struct Case {
        int estimate;
        bool defenceman;
        const char* text;
    };
    const Case cases[] = {{28, true, "28+"},    {27, true, "25-28+"}, {26, true, "24-28"},
                          {2, true, "0-4"},     {25, false, "25+"},   {24, false, "22-25+"},
                          {23, false, "21-25"}, {14, false, "12-16"}, {1, false, "0-3"},
                          {0, false, "0-2"}};
    for (const Case& c : cases)
        EXPECT_EQ(team::CardEstimatedToiRange(c.estimate, c.defenceman), c.text) << c.estimate;
}

struct Frame {
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    core::PlayerRecord player;
    std::array<std::string, 24> names;
    team::CardPlayingTimeInputs in() {
        for (int u = 1; u <= 23; ++u) names[static_cast<std::size_t>(u)] = "Unit " + std::to_string(u);
        team::CardPlayingTimeInputs i;
        i.sides = sides.get();
        i.side = 2;
        i.slot = 7;
        i.player = &player;
        i.unitNames = &names;
        i.rosterOpen = true;
        return i;
    }
};

TEST(CardPlayingTime, EstimateIsZeroForAScratchedPlayerAndNotAvailableOffTheRoster) {
    Frame f;
    f.sides->EstimatedToi[2][7] = 1;
    auto in = f.in();
    EXPECT_EQ(team::CardPlayingTimeOf(in).EstimateToi, "Estimated TOI: 0-3");
    f.sides->AvailableFlags[2][7] = 1;
    EXPECT_EQ(team::CardPlayingTimeOf(in).EstimateToi, "Estimated TOI: 0");
    in.rosterOpen = false;
    EXPECT_EQ(team::CardPlayingTimeOf(in).EstimateToi, "Estimated TOI: Not Available");
    in.rosterOpen = true;
    in.ownSide = false;  // the other machine's side of a network game
    EXPECT_EQ(team::CardPlayingTimeOf(in).EstimateToi, "Estimated TOI: Not Available");
    in.ownSide = true;
    in.slot = 51;
    EXPECT_EQ(team::CardPlayingTimeOf(in).EstimateToi, "Estimated TOI: Not Available");
}

TEST(CardPlayingTime, UnitsAndDepthChartsInTheCardsOrder) {
    Frame f;
    auto in = f.in();
    in.rosterOpen = false;  // units and charts show without the roster window
    EXPECT_EQ(team::CardPlayingTimeOf(in).Lines, "");
    f.sides->LineMembership[2][2][7] = 1;
    f.sides->PairMembership[7][2][7] = 2;
    f.sides->LineMembership[22][2][7] = 1;  // a 3-man even unit is not listed
    EXPECT_EQ(team::CardPlayingTimeOf(in).Lines, "Unit 2\rUnit 7\r");

    f.player.LeftWingDepth = 9;
    f.player.PowerPlayDefenceDepth = 10;
    f.player.PenaltyKillDepth[2] = 8;
    EXPECT_EQ(team::CardPlayingTimeOf(in).Depth, "LW #2\rPP Def #1\rPK RW #3\r");
    f.player = {};
    f.player.ExtraAttackerOrder = 10;
    EXPECT_EQ(team::CardPlayingTimeOf(in).Depth, "\rXA #1\r");
    f.player.GoaliePriority = 10;
    f.player.CentreDepth = 7;
    EXPECT_EQ(team::CardPlayingTimeOf(in).Depth, "C #4\r\rXA #1\rGoalie #1\r");

    // Every chart at once, each at its own rank, so a chart read from a neighbouring byte shows.
    f.player = {};
    f.player.LeftWingDepth = 10, f.player.CentreDepth = 9, f.player.RightWingDepth = 8;
    f.player.DefenceDepth = 7, f.player.PowerPlayForwardDepth1 = 6, f.player.PowerPlayForwardDepth2 = 5;
    f.player.PowerPlayForwardDepth3 = 4, f.player.PowerPlayDefenceDepth = 3;
    f.player.PenaltyKillDepth = {2, 1, 10};
    f.player.ExtraAttackerOrder = 9, f.player.GoaliePriority = 8, f.player.ShootoutOrder = 10;
    EXPECT_EQ(team::CardPlayingTimeOf(in).Depth,
              "LW #1\rC #2\rRW #3\rDef #4\rPP LW #5\rPP C #6\rPP RW #7\rPP Def #8\rPK LW #9\rPK C #10\r"
              "PK RW #1\r\rXA #2\rGoalie #3\r");
}

}  // namespace
