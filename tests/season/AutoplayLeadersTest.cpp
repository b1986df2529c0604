/*
 * Fills a leaders table by hand and checks the text grids built from it, once with results shown
 * and once with them hidden.
 */
#include <gtest/gtest.h>

#include "season/AutoplayLeaders.h"

namespace {

// Pads the name with spaces to 25 characters, which the grid keeps: "Ann Able" has 8 letters, so
// its cell is expected with 17 spaces after it.
void put(season::LeadersTable& t, int rank, int category, const std::string& name, int value) {
    season::LeaderEntry& e = t.at(rank, category);
    e.Name = name;
    e.Name.resize(25, ' ');
    e.Abbreviation = "ABC";
    e.Value = static_cast<std::int16_t>(value);
    e.PlayerNumber = static_cast<std::int16_t>(rank);
}

TEST(AutoplayLeaders, FirstFiveOfEachCategoryPositiveValuesOnly) {
    season::LeadersTable t;
    put(t, 1, 1, "Ann Able", 40);
    put(t, 2, 1, "Bo Baker", 38);
    put(t, 3, 1, "Cy Cole", 1);
    put(t, 6, 1, "Sixth Man", 30);  // past the fifth rank
    put(t, 1, 4, "Di Dunn", 12);
    put(t, 2, 4, "Ed Eve", 0);
    put(t, 3, 4, "Flo Fay", -99);
    put(t, 4, 4, "Gus Gray", 3);  // still shown after the empty ranks
    put(t, 1, 5, "Hal Hart", 9123);
    put(t, 1, 9, "Ira Ives", 50);  // only eight categories are shown
    const auto grids = season::BuildLeaderGrids(t, false);
    const char* titles[] = {"Points", "Goals", "Assists", " +/-", "Save%", "Shutouts", "PIM", "Fights"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(grids[static_cast<std::size_t>(k)].title, titles[k]);
    using Row = std::array<std::string, 3>;
    const Row empty{};
    // Ranks and categories count from 1 in the table but from 0 in the grids, so rank 2 of
    // category 4 is read at grids[3].rows[1].
    EXPECT_EQ(grids[0].rows[0], (Row{"Ann Able" + std::string(17, ' '), "ABC", "40"}));
    EXPECT_EQ(grids[0].rows[2][2], "1");
    EXPECT_EQ(grids[0].rows[3], empty);
    EXPECT_EQ(grids[3].rows[1], empty);
    EXPECT_EQ(grids[3].rows[2], empty);
    EXPECT_EQ(grids[3].rows[3][2], "3");
    // The stored 9123 reads as ten-thousandths, cut to three places with no leading zero.
    EXPECT_EQ(grids[4].rows[0][2], ".912");
    EXPECT_EQ(grids[1].rows[0], empty);

    // A day that hides its results: every filled rank shows 19 asterisks in all three columns.
    const auto hidden = season::BuildLeaderGrids(t, true);
    const std::string stars(19, '*');
    EXPECT_EQ(hidden[0].rows[2], (Row{stars, stars, stars}));
    // The value here is 0, so hiding results must leave the row blank, not starred.
    EXPECT_EQ(hidden[3].rows[1], empty);
    EXPECT_EQ(hidden[3].rows[3], (Row{stars, stars, stars}));
}

}  // namespace
