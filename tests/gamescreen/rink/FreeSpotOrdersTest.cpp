// The free-spot lattice's fixed orders near the goals, its end pushes and its widening search.
#include <gtest/gtest.h>

#include <cmath>

#include "gamescreen/rink/HorizontalRink.h"
#include "tests/support/DicePlace.h"

namespace free_spot_orders_test {

namespace {

using gamescreen::RinkModel;

struct Lattice {
    RinkModel model;
    core::Dice dice;
    explicit Lattice(std::uint64_t seed = 5) : dice(seed) { gamescreen::SizeRinkModel(model, 10080, 4500); }
    // The place handed out for a wanted point at (row, column) of the lattice.
    std::pair<long long, long long> ask(int row, int column) {
        long long top = static_cast<long long>(4500.0 * row / 8),
                  left = static_cast<long long>(10080.0 * column / 14);
        gamescreen::FindFreeIceSpot(model, dice, top, left);
        return {top, left};
    }
    void take(int row, int column) {
        model.IceSpotTaken[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 1;
    }
    static std::pair<long long, long long> at(int row, int column, double push = 0) {
        return {
            static_cast<long long>(gamescreen::Nearest(4500.0 * row / 8)),
            static_cast<long long>(gamescreen::Nearest(gamescreen::Nearest(10080.0 * column / 14) + push))};
    }
};

TEST(FreeSpotOrders, GoalPointsTryTheirRowsThenTheInnerColumn) {
    // The short label's width rounded: Int(10080 x 1430 / 7364) x 0.15 = 293.55, so 294.
    const double w = 294;
    Lattice a;
    a.take(3, 0);
    a.take(5, 0);
    EXPECT_EQ(a.ask(4, 0), Lattice::at(2, 0));  // rows 3, 5, then 2
    Lattice b;
    for (int row : {3, 5, 2, 6, 1, 7, 0, 8}) b.take(row, 13);
    EXPECT_EQ(b.ask(4, 13), Lattice::at(4, 12, -w / 2));  // on to column 12 from row 4
    Lattice c;
    EXPECT_EQ(c.ask(0, 2), Lattice::at(0, 2, w / 2));
    EXPECT_EQ(c.ask(8, 13), Lattice::at(8, 13, -w));
}

TEST(FreeSpotOrders, SearchWidensByItsTries) {
    // A full column: the first 20 tries stay in it (two draws each), then every try rolls a
    // row pair, a row pair and a column pair until a neighbouring column is hit.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Lattice l(seed);
        for (int row = 0; row <= 8; ++row) l.take(row, 7);
        const core::Dice before = l.dice;
        const auto [top, left] = l.ask(4, 7);
        const int draws = pelvane::test::DrawsBetween(before, l.dice);
        EXPECT_GT(draws, 40) << seed;
        EXPECT_EQ((draws - 40) % 6, 0) << seed << " draws " << draws;
        EXPECT_TRUE(left == Lattice::at(0, 6).second || left == Lattice::at(0, 8).second) << seed;
        EXPECT_LE(std::abs(top - Lattice::at(4, 7).first), static_cast<long long>(4500.0 / 8) + 1) << seed;
    }
    // Only four rows away is a point free: no die but the widest (from try 301) reaches it.
    Lattice far(11);
    for (auto& row : far.model.IceSpotTaken) row.fill(1);
    far.model.IceSpotTaken[4][7] = 0;
    EXPECT_EQ(far.ask(0, 7), Lattice::at(4, 7));
}

TEST(FreeSpotOrders, AnOffsetIsTheFirstDieLessTheSecond) {
    // Only the point below the wanted one is free: a first try whose first die beats its second
    // steps down onto it at once; one whose second die beats the first steps up and tries again.
    int down = 0, up = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Lattice l(seed);
        for (int row = 0; row <= 8; ++row)
            if (row != 5) l.take(row, 7);
        core::Dice peek = l.dice;
        const int first = peek.RollDie(2), second = peek.RollDie(2);
        const core::Dice before = l.dice;
        const auto place = l.ask(4, 7);
        const int draws = pelvane::test::DrawsBetween(before, l.dice);
        if (first - second == 1) {
            ++down;
            EXPECT_EQ(place, Lattice::at(5, 7)) << seed;
            EXPECT_EQ(draws, 2) << seed;
        }
        if (first - second == -1) {
            ++up;
            EXPECT_GT(draws, 2) << seed;
        }
    }
    EXPECT_GT(down, 0);
    EXPECT_GT(up, 0);
}

}  // namespace

}  // namespace free_spot_orders_test
