// The game ratings: levels around each row's centre, the grid of words, and the player defence
// caption.
#include <gtest/gtest.h>

#include "reports/GameRatings.h"

namespace {

const std::array<std::string, 10> kWords = {"",        "Very Poor",     "Poor", "Fair",      "Below Average",
                                            "Average", "Above Average", "Good", "Very Good", "Excellent"};

TEST(GameRatings, LevelsStepFromTheCentreStopAtTheEndsAndRoundHalvesToEven) {
    struct Case {
        double value, centre, step;
        int level;
    };
    const Case cases[] = {
        {18, 18, 2, 5},         {20, 18, 2, 6},    {19, 18, 2, 6},  // 5.5 -> 6
        {21, 18, 2, 6},                                             // 6.5 -> 6
        {26, 18, 2, 9},         {40, 18, 2, 9},    {10, 18, 2, 1},
        {0, 11.25, 1.5, 1},     {14.25, 12, 1, 7},  // 7.25
        {12.5, 11.25, 1.5, 6},                      // 5.83
        {9.375, 11.25, 1.5, 4},                     // 3.75
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::GameRatingLevel(c.value, c.centre, c.step), c.level) << c.value << " " << c.centre;
}

TEST(GameRatings, GridNamesTheCitiesAndEveryRowsWordPerSide) {
    reports::GameRatingsInputs in;
    in.Cities = {"Alpha   ", "Beta"};
    in.UnitOffense = {300, 259.9};          // 30 -> 7.5 -> "Very Good"; 25 -> "Average"
    in.UnitPassing = {19, 21};              // 5.5 and 6.5 both "Above Average"
    in.TeamRatingInputs[0] = {12, 16};      // Offense-Inside: Average, Excellent
    in.TeamRatingInputs[7] = {22.5, 14.5};  // Rebounding-Def: Average, Very Poor
    const platform::Grid g = reports::GameRatingsGrid(in, kWords);
    ASSERT_EQ(g.rows(), 11);
    ASSERT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text(0, 1), "Alpha");
    EXPECT_EQ(g.text(0, 2), "Beta");
    const char* captions[] = {"Offense",        "Offense-Inside", "Offense-Outside",  "Offense-Fastbreak",
                              "Passing",        "Defense-Man",    "Defense-Force To", "Defense-Inside",
                              "Rebounding-Off", "Rebounding-Def"};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(g.text(r, 0), captions[r - 1]);
    EXPECT_EQ(g.text(1, 1), "Very Good");
    EXPECT_EQ(g.text(1, 2), "Average");
    EXPECT_EQ(g.text(2, 1), "Average");
    EXPECT_EQ(g.text(2, 2), "Excellent");
    EXPECT_EQ(g.text(5, 1), "Above Average");
    EXPECT_EQ(g.text(5, 2), "Above Average");
    EXPECT_EQ(g.text(10, 1), "Average");
    EXPECT_EQ(g.text(10, 2), "Very Poor");
    // Inputs never stored count 0: "Very Poor" on every remaining row.
    for (int r : {3, 4, 6, 7, 8, 9}) EXPECT_EQ(g.text(r, 1), "Very Poor") << r;
    EXPECT_EQ(g.colWidth(0), 1700);
}

TEST(GameRatings, PlayerDefenseCaptionTrimsTheNames) {
    EXPECT_EQ(reports::PlayerDefenseCaption("Ola    ", "Berg   "), "Ola Berg Defense");
}

// Each row read at half a step from its own centre, so that moving a centre or changing a step
// turns a word: levels 3.5 and 6.5, then 4.5 and 5.5, round to "Below Average" and "Above Average".
TEST(GameRatings, EveryRowByItsOwnCentreAndStep) {
    struct Row {
        int row;
        int input;  // index among the stored inputs, -1 for the units
        double centre, step;
    };
    const Row rows[] = {{1, -1, 25, 2}, {2, 0, 12, 1}, {3, 1, 22, 2}, {4, 2, 18, 1.5},    {5, -1, 18, 2},
                        {6, 3, 25, 2},  {7, 4, 25, 2}, {8, 5, 18, 2}, {9, 6, 11.25, 1.5}, {10, 7, 22.5, 2}};
    for (const double steps : {1.5, 0.5}) {
        reports::GameRatingsInputs in;
        for (const Row& r : rows) {
            const double below = r.centre - steps * r.step, above = r.centre + steps * r.step;
            if (r.row == 1)
                in.UnitOffense = {below * 10, above * 10};
            else if (r.row == 5)
                in.UnitPassing = {below, above};
            else
                in.TeamRatingInputs[static_cast<std::size_t>(r.input)] = {below, above};
        }
        const platform::Grid g = reports::GameRatingsGrid(in, kWords);
        for (const Row& r : rows) {
            EXPECT_EQ(g.text(r.row, 1), "Below Average") << "row " << r.row << " at " << steps << " steps";
            EXPECT_EQ(g.text(r.row, 2), "Above Average") << "row " << r.row << " at " << steps << " steps";
        }
        EXPECT_EQ(g.colWidth(1), 1600);
        EXPECT_EQ(g.colWidth(2), 1600);
    }
    // The two rows of one centre and step read their own inputs.
    reports::GameRatingsInputs in;
    in.TeamRatingInputs[3] = {33, 17};  // "Defense-Man"
    const platform::Grid g = reports::GameRatingsGrid(in, kWords);
    EXPECT_EQ(g.text(6, 1), "Excellent");
    EXPECT_EQ(g.text(6, 2), "Very Poor");
    EXPECT_EQ(g.text(7, 1), "Very Poor");
}

}  // namespace
