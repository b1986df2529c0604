// Which report lines stand out, on screen and on paper, and the page arithmetic of the viewer.
#include <gtest/gtest.h>

#include "reports/ReportKinds.h"
#include "reports/ReportPage.h"

namespace {

using reports::RowStyle;

// The kind picks the rule set before the text matters: "Power Rankings" stands out for
// QUICKLEAGUEREPORT but stays plain for Highlights. Neighbouring rows differ in one detail to pin
// a rule's edge. "FO%   " still counts as ending in FO% while "FO%x" does not, and "  TOTAL" needs
// both leading spaces.
TEST(ReportKinds, ViewerHeaderRowsFollowTheKindRules) {
    struct Case {
        const char* kind;
        int lineNumber;
        std::string line;
        RowStyle style;
    };
    const Case cases[] = {
        {"DATA", 1, "Schedule", RowStyle::Header},
        {"DATA", 2, "Player      FO%", RowStyle::Plain},
        {"DATABASE", 1, "Injuries", RowStyle::HeaderUnderlined},
        {"DATABASE", 5, "Name   GP   FO%   ", RowStyle::HeaderUnderlined},
        {"DATABASE", 5, "Name   GP   FO%x", RowStyle::Plain},
        {"STANDINGS", 3, "Team   W  L  Last 10  ", RowStyle::HeaderUnderlined},
        {"BOX", 9, "  TOTAL       3  4", RowStyle::Header},
        {"BOX", 9, " TOTAL        3  4", RowStyle::Plain},
        {"BOXSCORE", 4, "Player      G  A  SOG %  ", RowStyle::HeaderUnderlined},
        {"BOXSCORE", 4, "Player      G  A  SOG +/-", RowStyle::Plain},
        {"BOX", 4, "   Shootout", RowStyle::HeaderUnderlined},
        {"RECORDS", 4, "Most goals (SEASON)   ", RowStyle::Plain},  // that test does not trim
        {"RECORDS", 4, "Most goals (GAME)   ", RowStyle::Header},   // that one does
        {"RECORDS", 4, "Most goals (season)", RowStyle::Header},
        {"LEADERS", 6, "   Scoring Average   x", RowStyle::Header},
        {"TEAMREPORT", 3, "Name   Inj Return", RowStyle::HeaderUnderlined},
        {"TEAMREPORT", 3, "Name     FO%", RowStyle::HeaderUnderlined},
        {"GAMEPLAN", 3, "  Depth chart", RowStyle::HeaderUnderlined},
        {"QUICKLEAGUEREPORT", 8, "Power Rankings  ", RowStyle::HeaderUnderlined},
        {"Highlights", 8, "Power Rankings", RowStyle::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::ViewerRowStyle(c.kind, c.lineNumber, c.line), c.style)
            << c.kind << " | " << c.line;
}

// Paper and screen have separate rules, so a change to one must not be copied to the other: a
// DATABASE line ending in FO% is underlined in the viewer but prints plain. In box reports both
// TOTAL lines get the first flag, and the text after TOTAL decides the second.
TEST(ReportKinds, PrintKeepsOnlyThePrintedRules) {
    using E = reports::PrintEmphasis;
    struct Case {
        const char* kind;
        int lineNumber;
        std::string line;
        E emphasis;
    };
    const Case cases[] = {
        {"STANDINGS", 1, "Division Standings", E{}},  // the viewer shows it as a header
        {"STANDINGS", 3, "Team  Last 10", E{true, true}},
        {"DATABASE", 1, "Injuries", E{true, true}},
        {"DATABASE", 4, "Name  FO%", E{}},
        {"RECORDS", 1, "Pelvane Hockey Records", E{true, false}},
        {"RECORDS", 5, "Most (GAME)", E{true, false}},
        {"LEADERS", 1, "League Leaders", E{true, false}},
        {"QUICKLEAGUEREPORT", 1, "Power Rankings", E{}},
        {"PLAYBYPLAY", 1, "Play by play", E{}},
        {"BOX", 7, "  TOTAL  Shots  SOG  ", E{true, false}},
        {"BOX", 7, "  TOTAL   EV", E{true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::PrintLineEmphasis(c.kind, c.lineNumber, c.line), c.emphasis)
            << c.kind << " | " << c.line;
}

TEST(ReportPage, ThreeLineReportFromLineZero) {
    const std::vector<std::string> lines = {"Injuries", ".hidden", "Name   GP  FO%"};
    // Report lines are numbered from 1, so starting at 0 puts an empty row on top and makes
    // rows[n] hold line n.
    const auto rows = reports::PageRows("DATABASE", lines, 0);
    // An assertion that stops the test, because the checks below index into rows. The page has 100
    // rows even for a three-line report.
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].lineNumber, 0);
    EXPECT_EQ(rows[0].style, RowStyle::Plain);
    // An empty row is built like a filled one: 1 leading space, no text and 110 spaces behind it,
    // 111 in all.
    EXPECT_EQ(rows[0].text, std::string(111, ' '));
    EXPECT_EQ(rows[1].style, RowStyle::HeaderUnderlined);
    EXPECT_EQ(rows[1].text.substr(0, 10), " Injuries ");
    EXPECT_EQ(rows[1].text.size(), 1u + 8u + 110u);
    EXPECT_TRUE(rows[2].hidden);
    EXPECT_TRUE(rows[2].text.empty());
    EXPECT_EQ(rows[3].style, RowStyle::HeaderUnderlined);
    for (std::size_t i = 4; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].style, RowStyle::Plain);
        EXPECT_EQ(rows[i].text, std::string(111, ' '));
    }
    // A long line is cut at 250 characters.
    const auto wide = reports::PageRows("DATA", {std::string(300, 'x')}, 1);
    EXPECT_EQ(wide[0].text, " " + std::string(250, 'x') + std::string(110, ' '));
}

// In a 20-line report the selection is the line itself, held between 1 and the last line. In the
// long ones it counts fiftieths: 15000 * 49 / 50 = 14700, where the product 735000 no longer fits
// 16 bits.
TEST(ReportPage, WheelEntriesSpreadOverTheReport) {
    struct Case {
        int maximum, selection, target;
    };
    const Case cases[] = {{20, 7, 7},      {20, 21, 20},     {20, 50, 20}, {20, 0, 1}, {1000, 1, 20},
                          {1000, 25, 500}, {1000, 50, 1000}, {1, 0, 1},    {1, 50, 1}, {15000, 49, 14700}};
    for (const Case& c : cases)
        EXPECT_EQ(reports::WheelTarget(c.maximum, c.selection), c.target) << c.maximum << "/" << c.selection;
}

TEST(ReportPage, BoxPictureScrollsInSteps) {
    // 1000 twips taller than its area: 0, 300, 600, 900, then held at 1000.
    const int expected[] = {0, -300, -600, -900, -1000, -1000};
    // Positions count from 1 and the top moves up 300 a step: p = 4 gives -900, and p = 5 would
    // give -1200 but stops at 4000 - 5000 = -1000.
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(reports::BoxPictureTop(p, 5000, 4000), expected[p - 1]) << p;
    // A picture shorter than its area stays at the top for every position.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(reports::BoxPictureTop(p, 3000, 4000), 0);
}

TEST(ReportPage, TypeSizes) {
    EXPECT_EQ(reports::ViewerFontPoints(6), 8);
    EXPECT_EQ(reports::ViewerFontPoints(14), 16);
    EXPECT_EQ(reports::PrintFontPoints({std::string(70, 'x'), "a"}), 9);
    // The longest line decides wherever it stands, and 71 characters is the first length to need
    // the smaller type.
    EXPECT_EQ(reports::PrintFontPoints({"a", std::string(71, 'x')}), 8);
    EXPECT_EQ(reports::PrintFontPoints({}), 9);
    // Rows never overlap between 8 and 16 points.
    for (int pt = 8; pt <= 16; ++pt) EXPECT_GT(reports::RowHeightTwips(pt), pt * 20);
    // A point is 20 twips, so 10-point type takes 200 of the 262 and leaves 62 between rows.
    EXPECT_EQ(reports::RowHeightTwips(10), 262);  // 26 twips a point and 2
}

}  // namespace
