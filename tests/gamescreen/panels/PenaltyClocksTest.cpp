#include <gtest/gtest.h>

#include "gamescreen/panels/PenaltyClocks.h"
#include "tests/support/GameFixture.h"

namespace {

struct Boxed {
    int slot, team, seconds;
    const char* name;
    int inBox = 1;       // the engine's "in penalty box" flag
    int instigator = 0;  // his box time holds an instigator's minor before 300 s of fight time
};

TEST(PenaltyClocksTest, CaptionsListTheSidesBoxedPlayersInRosterOrder) {
    pelvane::test::GameFixture env(5);
    engine::Game& g = *env.game;
    g.Sides.SideTeam = {0, 4, 9};
    const Boxed boxed[] = {
        {3, 4, 125, "Name"},     // 2:05
        {1, 4, 45, "Orr"},       // 0:45, and listed first: roster order
        {7, 4, 60, "  Lind "},   // the name's blanks go
        {8, 4, 0, "Served"},     // no time left
        {9, 5, 120, "Stray"},    // another team's record
        {12, 4, 5, ""},          // a blank name still shows its clock
        {14, 4, 300, "Out", 0},  // time left but not in the box: no clock
    };
    for (const Boxed& b : boxed) {
        auto& player = g.Sides.SidePlayers[1][static_cast<std::size_t>(b.slot)];
        player.TeamNumber = static_cast<std::int16_t>(b.team);
        player.ShortName = b.name;
        g.box.PenaltyBoxSeconds[1][static_cast<std::size_t>(b.slot)] = b.seconds;
        g.box.ShorthandedPenalty[1][static_cast<std::size_t>(b.slot)] = b.inBox;
        g.penalty.InstigatorMark[1][static_cast<std::size_t>(b.slot)] = b.instigator;
    }
    const std::vector<std::string> expected = {" Orr 0:45 ", " Name 2:05 ", " Lind 1:00 ", " 0:05 "};
    EXPECT_EQ(gamescreen::PenaltyClockCaptions(g, 1), expected);
    EXPECT_TRUE(gamescreen::PenaltyClockCaptions(g, 2).empty());
    g.modes.FastMode = true;
    EXPECT_TRUE(gamescreen::PenaltyClockCaptions(g, 1).empty());
}

// An instigator's box time holds his minor before 300 seconds of fight time: his clock counts
// the minor down alone.
TEST(PenaltyClocksTest, AnInstigatorsClockShowsHisMinorAlone) {
    pelvane::test::GameFixture env(5);
    engine::Game& g = *env.game;
    g.Sides.SideTeam = {0, 4, 9};
    const Boxed boxed[] = {
        {2, 9, 420, "Inst", 1, 1},   // 2:00
        {3, 9, 301, "Edge", 1, 1},   // 0:01
        {4, 9, 290, "Late", 1, 1},   // the flag outlived his minor: 0:00
        {5, 9, 420, "Fight", 1, 0},  // no instigator: the whole 7:00
    };
    for (const Boxed& b : boxed) {
        const auto at = static_cast<std::size_t>(b.slot);
        g.Sides.SidePlayers[2][at].TeamNumber = static_cast<std::int16_t>(b.team);
        g.Sides.SidePlayers[2][at].ShortName = b.name;
        g.box.PenaltyBoxSeconds[2][at] = b.seconds;
        g.box.ShorthandedPenalty[2][at] = b.inBox;
        g.penalty.InstigatorMark[2][at] = b.instigator;
    }
    const std::vector<std::string> expected = {" Inst 2:00 ", " Edge 0:01 ", " Late 0:00 ", " Fight 7:00 "};
    EXPECT_EQ(gamescreen::PenaltyClockCaptions(g, 2), expected);
}

TEST(PenaltyClocksTest, AtMostSixASide) {
    pelvane::test::GameFixture env(6);
    engine::Game& g = *env.game;
    g.Sides.SideTeam = {0, 4, 9};
    for (int slot = 1; slot <= 8; ++slot) {
        auto& player = g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)];
        player.TeamNumber = 9;
        player.ShortName = "P" + std::to_string(slot);
        g.box.PenaltyBoxSeconds[2][static_cast<std::size_t>(slot)] = 600;
        g.box.ShorthandedPenalty[2][static_cast<std::size_t>(slot)] = 1;
    }
    const auto captions = gamescreen::PenaltyClockCaptions(g, 2);
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions.back(), " P6 10:00 ");
}

}  // namespace
