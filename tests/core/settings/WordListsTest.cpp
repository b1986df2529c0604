/*
 * Fills the word tables through the core loaders and compares chosen entries, many of them at the
 * edges of a filled range. Each test gets its own tables from filled(), so no state passes between
 * tests. Entries are looked up directly by number or code, and gaps must read as empty strings.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/settings/WordLists.h"

namespace {

core::WordTables filled() {
    core::WordTables w;
    core::LoadStatCategoryLabels(w);
    core::LoadInjuryNames(w);
    core::FillUnitPositionSlots(w);
    core::FillPlayerWordTables(w);
    core::FillUnitAndCrowdNames(w);
    return w;
}

TEST(WordListsTest, OrdinalWords) {
    const core::WordTables w = filled();
    // The index is the number itself. Endings follow the last digit except for 11 to 13, which
    // take "th"; 21 to 23 show the usual endings coming back.
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},    {3, "3rd"},   {11, "11th"},
                                                    {12, "12th"}, {13, "13th"},  {21, "21st"}, {22, "22nd"},
                                                    {23, "23rd"}, {100, "100th"}};
    for (const auto& [n, text] : ordinals) EXPECT_EQ(w.OrdinalWords[static_cast<std::size_t>(n)], text) << n;

    // The exception has to repeat after 100: 101 is "101st", but 111 is "111th".
    const std::pair<int, const char*> ordinals200[] = {{1, "1st"},     {11, "11th"},   {12, "12th"},
                                                       {101, "101st"}, {111, "111th"}, {112, "112th"},
                                                       {113, "113th"}, {121, "121st"}, {200, "200th"}};
    for (const auto& [n, text] : ordinals200)
        EXPECT_EQ(w.OrdinalWords200[static_cast<std::size_t>(n)], text) << n;
}

TEST(WordListsTest, StatCategoriesUseExactlyTheListedCodes) {
    const core::WordTables w = filled();
    std::set<int> used;
    for (int c = 1; c <= 60; ++c) used.insert(c);
    for (int c = 70; c <= 94; ++c) used.insert(c);
    for (int c = 101; c <= 145; ++c) used.insert(c);
    for (int c : {147, 148, 265, 300}) used.insert(c);
    for (int c = 310; c <= 321; ++c) used.insert(c);
    for (int c = 330; c <= 337; ++c) used.insert(c);
    for (int c = 350; c <= 358; ++c) used.insert(c);
    // A set drops duplicates, so the sum 60 + 25 + 45 + 4 + 12 + 8 + 9 = 163 also proves that the
    // ranges do not overlap. ASSERT stops here, as the loop below is pointless with a wrong list.
    ASSERT_EQ(used.size(), 163u);
    for (int c = 1; c <= core::WordTables::kStatCategoryCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // Comparing two truth values tests both directions: a listed code must have text, and a
        // code in a gap, such as 61, must be blank.
        EXPECT_EQ(!w.StatCategoryNames[i].empty(), used.count(c) == 1) << c;
        EXPECT_EQ(!w.StatCategoryAbbreviations[i].empty(), used.count(c) == 1) << c;
    }

    EXPECT_EQ(w.StatCategoryNames[1], "Games Played");
    EXPECT_EQ(w.StatCategoryAbbreviations[1], "GP");
    EXPECT_EQ(w.StatCategoryAbbreviations[17], "Hits");  // no abbreviation of its own
    EXPECT_EQ(w.StatCategoryNames[46], "Goals Allowed Average");
    EXPECT_EQ(w.StatCategoryAbbreviations[115], "Rate");
    EXPECT_EQ(w.StatCategoryAbbreviations[312], "Goals(Real)");
    EXPECT_EQ(w.StatCategoryAbbreviations[352], "T-Shoot%");
    EXPECT_EQ(w.StatCategoryAbbreviations[300], "Hidden Salary");
}

TEST(WordListsTest, InjuryNames) {
    const core::WordTables w = filled();
    int used = 0;
    for (const auto& name : w.InjuryNames) used += name.empty() ? 0 : 1;
    // The count covers the whole array, so one stray name outside the expected runs fails it.
    EXPECT_EQ(used, 22 + 9 + 22);
    EXPECT_EQ(w.InjuryNames[0], "shaken");
    EXPECT_EQ(w.InjuryNames[21], "ribs");
    EXPECT_EQ(w.InjuryNames[22], "");
    EXPECT_EQ(w.InjuryNames[58], "hip pointer");
    EXPECT_EQ(w.InjuryNames[101], "bruised lung");
}

TEST(WordListsTest, PositionUnitAndCrowdNames) {
    const core::WordTables w = filled();
    EXPECT_EQ(w.SpotNames[1], "Behind");
    EXPECT_EQ(w.SpotNames[5], "Out");
    EXPECT_EQ(w.RatingWords[9], "Excellent");
    EXPECT_EQ(w.PositionCodes[13], "LW-RW");
    EXPECT_EQ(w.PositionCodes[45], "D");
    EXPECT_EQ(w.PositionCodes[7], "");
    EXPECT_EQ(w.PositionNames[4], "Defense");
    EXPECT_EQ(w.UnitNames[6], "Line 6");
    EXPECT_EQ(w.UnitNames[10], "Power Play 4");
    EXPECT_EQ(w.UnitNames[11], "Penalty Kill 1");
    // Trailing blanks are part of the stored name, and the comparison is exact.
    EXPECT_EQ(w.UnitNames[16], "3-Man PK 2    ");
    EXPECT_EQ(w.UnitNames[19], "4-Man PP 3    ");
    EXPECT_EQ(w.UnitNames[21], "4-Man Even 2 ");
    EXPECT_EQ(w.UnitNames[23], "3-Man Even 2 ");
    EXPECT_EQ(w.CrowdTrackNames[0], "PVN Crowd Quiet 1");
    EXPECT_EQ(w.CrowdTrackNames[3], "PVN Crowd Quiet 4");
}

TEST(WordListsTest, UnitPositionSlots) {
    const core::WordTables w = filled();
    for (int unit = 1; unit <= 30; ++unit) {
        // Slots 1 and 3 are the wings and slot 2 the centre; 0 marks a place the unit lacks. Unit
        // 12 gives 1, 0, 1, 1, 1 and unit 15 gives 0, 1, 0, 1, 1.
        const bool noCentre = (unit >= 11 && unit <= 14) || (unit >= 17 && unit <= 21);
        const bool noWings = unit == 15 || unit == 16;
        const auto& s = w.UnitPositionSlots[static_cast<std::size_t>(unit)];
        EXPECT_EQ(s[1], noWings ? 0 : 1) << unit;
        EXPECT_EQ(s[2], noCentre ? 0 : 1) << unit;
        EXPECT_EQ(s[3], noWings ? 0 : 1) << unit;
        EXPECT_EQ(s[4], 1) << unit;
        EXPECT_EQ(s[5], 1) << unit;
    }
}

}  // namespace
