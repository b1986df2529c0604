/*
 * Exercises the grid as a plain table of texts, with no window involved: sorting, number reading,
 * resizing, hit testing, cell appearance and merging. Rows and columns count from 0, and fixed
 * rows and columns are part of those counts, so data begins at fixedRows(). The sort tests build
 * their table with column(), choose the key with setCol() before sort(), and read the result back
 * through columnTexts(). The second column holds each row's starting position, which shows whether
 * rows moved whole and how ties fell.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Grid.h"

using platform::Alignment;
using platform::Grid;
using platform::SortMode;

namespace {

// A grid with a header row and one data column holding `cells`, plus a second column recording
// each row's original position so a test can see rows moved whole.
Grid column(const std::vector<std::string>& cells) {
    // One row more than there are cells, for the header; the last two arguments are the fixed rows
    // and fixed columns. Cell i therefore lands in row i + 1.
    Grid g(static_cast<int>(cells.size()) + 1, 2, 1, 0);
    g.setText(0, 0, "Key");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        g.setText(static_cast<int>(i) + 1, 0, cells[i]);
        g.setText(static_cast<int>(i) + 1, 1, std::to_string(i));
    }
    return g;
}

std::vector<std::string> columnTexts(const Grid& g, int col) {
    std::vector<std::string> out;
    // Starting at fixedRows() leaves the header out, so the result lines up with the list given to
    // column().
    for (int r = g.fixedRows(); r < g.rows(); ++r) out.push_back(g.text(r, col));
    return out;
}

}  // namespace

// Both lists run from the top data row down, without the header.
struct SortCase {
    SortMode mode;
    std::vector<std::string> in;
    std::vector<std::string> out;
};

class GridSort : public testing::TestWithParam<SortCase> {};

TEST_P(GridSort, OrdersTheDataRows) {
    const SortCase& c = GetParam();
    Grid g = column(c.in);
    // sort() takes no column of its own; it orders by the current one.
    g.setCol(0);
    g.sort(c.mode);
    EXPECT_EQ(columnTexts(g, 0), c.out);
    EXPECT_EQ(g.text(0, 0), "Key");  // the fixed row stays
}

// The plain string modes compare character codes, so "B" (66) comes before "a" (97), and the
// case-blind ones put "Alpha" before "beta". As strings "10" precedes "9". In the generic modes "
// 95.5" and "1,200" are numbers despite the blank and the comma, while "." has no digit and sorts
// among the texts.
INSTANTIATE_TEST_SUITE_P(
    Modes, GridSort,
    testing::Values(
        // Numbers compare by value, not by their first character.
        SortCase{
            SortMode::GenericAscending, {"10", "9", "100", "-2", "0.5"}, {"-2", "0.5", "9", "10", "100"}},
        SortCase{SortMode::GenericDescending,
                 {"10", "9", "100", " 95.5", "1,200"},
                 {"1,200", "100", " 95.5", "10", "9"}},
        // Empty cells, then numbers, then texts; descending is the exact reverse.
        SortCase{SortMode::GenericAscending, {"b", "", "3", "A", "."}, {"", "3", ".", "A", "b"}},
        SortCase{SortMode::GenericDescending, {"b", "", "3", "A", "12"}, {"b", "A", "12", "3", ""}},
        // Numeric reads each cell's leading number; a text without one is 0.
        SortCase{SortMode::NumericAscending, {"12-RW", "3", "x", "-1"}, {"-1", "x", "3", "12-RW"}},
        SortCase{SortMode::NumericDescending, {"2", "10", "abc"}, {"10", "2", "abc"}},
        SortCase{SortMode::StringNoCaseAscending,
                 {"beta", "Alpha", "10", "9", "\xC9mile", "eve"},
                 {"10", "9", "Alpha", "beta", "eve", "\xC9mile"}},
        SortCase{SortMode::StringNoCaseDescending, {"b", "A", "c"}, {"c", "b", "A"}},
        SortCase{SortMode::StringAscending, {"b", "B", "a", "A"}, {"A", "B", "a", "b"}},
        SortCase{SortMode::StringDescending, {"b", "B", "a"}, {"b", "a", "B"}},
        SortCase{SortMode::None, {"b", "a"}, {"b", "a"}}));

// Equal keys keep their earlier order in a descending sort too: the sevens started at positions 1
// and 3 and stay that way round, as do the fives from 0 and 2. Reversing an ascending result would
// swap them.
TEST(Grid, SortMovesWholeRowsAndKeepsTiesInOrder) {
    Grid g = column({"5", "7", "5", "7", "1"});
    g.setCellBackColor(2, 0, platform::Rgb(255, 0, 0));  // the row holding "7" first
    g.setRowHeight(2, 500);
    g.setCol(0);
    g.sort(SortMode::GenericDescending);
    EXPECT_EQ(columnTexts(g, 0), (std::vector<std::string>{"7", "7", "5", "5", "1"}));
    EXPECT_EQ(columnTexts(g, 1), (std::vector<std::string>{"1", "3", "0", "2", "4"}));
    EXPECT_EQ(g.format(1, 0).backColor, platform::Rgb(255, 0, 0));
    EXPECT_EQ(g.rowHeight(1), 500);
    // The second "7" came from row 4, which had the default height, so the 500 moved with its row
    // and did not stay behind at row 2.
    EXPECT_EQ(g.rowHeight(2), Grid::kDefaultRowHeight);
}

// The range is given in grid rows with both ends included, and the key column is an argument. Rows
// 2 to 4 hold 3, 2, 1 and become 1, 2, 3; the 4 above and the 0 below stay put.
TEST(Grid, SortRowsTouchesOnlyTheRange) {
    Grid g = column({"4", "3", "2", "1", "0"});
    g.sortRows(2, 4, 0, SortMode::GenericAscending);
    EXPECT_EQ(columnTexts(g, 0), (std::vector<std::string>{"4", "1", "2", "3", "0"}));
    g.sortRows(4, 2, 0, SortMode::GenericAscending);   // empty range
    g.sortRows(5, 50, 0, SortMode::GenericAscending);  // one row, cut at the end
    EXPECT_EQ(columnTexts(g, 0), (std::vector<std::string>{"4", "1", "2", "3", "0"}));
}

// The whole text must be a number, apart from outer blanks: "12-RW" fails here although the
// numeric sort reads it as 12. A comma needs digits on both sides. "1e999" is too large for a
// double but still counts as a number, with the value infinity.
TEST(Grid, ReadsAsNumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"12", true, 12},
                                           {" -3.5 ", true, -3.5},
                                           {"+4", true, 4},
                                           {".905", true, 0.905},
                                           {"1,234", true, 1234},
                                           {"2e3", true, 2000},
                                           {"1e999", true, std::numeric_limits<double>::infinity()},
                                           {".", false, 0},
                                           {"", false, 0},
                                           {"12-RW", false, 0},
                                           {",12", false, 0},
                                           {"1,", false, 0},
                                           {"2e", false, 0},
                                           {"-", false, 0}}) {
        double v = 0;
        EXPECT_EQ(Grid::readsAsNumber(c.text, &v), c.number) << c.text;
        // The value is compared just for texts that are numbers; what v holds after a failed read
        // is left open.
        if (c.number) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Grid, ShapeChangesKeepTextsAndCurrentCellInside) {
    Grid g(3, 3, 1, 1);
    // A new grid's current cell is the first one past the fixed row and column.
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    g.setText(2, 2, "x");
    g.setText(0, 0, "h");
    g.setRow(2);
    g.setCol(2);
    g.setCols(5);
    g.setRows(6);
    EXPECT_EQ(g.text(2, 2), "x");
    EXPECT_EQ(g.text(5, 4), "");
    // Cutting the grid to two rows and two columns leaves 1 as the last index, so the current cell
    // moves from (2, 2) to (1, 1).
    g.setRows(2);
    g.setCols(2);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.text(0, 0), "h");
    // The fixed counts can't exceed the grid's size: with no rows left the one fixed row goes too,
    // and asking for 9 fixed columns gives 2.
    g.setRows(0);
    EXPECT_EQ(g.fixedRows(), 0);
    EXPECT_THROW(g.text(0, 0), std::out_of_range);
    g.setFixedCols(9);
    EXPECT_EQ(g.fixedCols(), 2);
}

TEST(Grid, AddressesOutsideTheGridThrow) {
    Grid g(2, 2);
    EXPECT_THROW(g.text(2, 0), std::out_of_range);
    EXPECT_THROW(g.setText(0, -1, "x"), std::out_of_range);
    EXPECT_THROW(g.setRow(5), std::out_of_range);
    EXPECT_THROW(g.colWidth(2), std::out_of_range);
    // The rows 0 to 1 are valid here; it is the key column 3 that throws. A last row past the end
    // is cut instead.
    EXPECT_THROW(g.sortRows(0, 1, 3, SortMode::GenericAscending), std::out_of_range);
}

// The fixed cells' texts go as well, but width and alignment set on a column belong to the column
// and survive.
TEST(Grid, ClearEmptiesTextsAndCellFormatsButKeepsTheShape) {
    Grid g(3, 2);
    g.setText(0, 0, "head");
    g.setText(2, 1, "x");
    g.setCellFontBold(2, 1, true);
    g.setColWidth(1, 1500);
    g.setColAlignment(1, Alignment::CenterCenter);
    g.clear();
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.text(0, 0), "");
    EXPECT_EQ(g.text(2, 1), "");
    EXPECT_FALSE(g.format(2, 1).font.has_value());
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.colAlignment(1), Alignment::CenterCenter);
}

// A column covers its left edge but not its right one: with a width of 300, column 0 takes 0 to
// 299. Point 300 falls to column 2 because column 1 has no width. Points before the first column
// or at the total width give -1.
TEST(Grid, WidthsAndHitTesting) {
    Grid g(3, 3);
    g.setColWidth(0, 300);
    g.setColWidth(1, 0);  // a hidden column never covers a point
    EXPECT_EQ(g.colWidth(2), Grid::kDefaultColWidth);
    EXPECT_EQ(g.totalWidth(), 300 + Grid::kDefaultColWidth);
    EXPECT_EQ(g.colAt(0), 0);
    EXPECT_EQ(g.colAt(299), 0);
    EXPECT_EQ(g.colAt(300), 2);
    EXPECT_EQ(g.colAt(300 + Grid::kDefaultColWidth), -1);
    EXPECT_EQ(g.colAt(-1), -1);
    // A width of -1 brings back the default.
    g.setColWidth(2, -1);
    EXPECT_EQ(g.colWidth(2), Grid::kDefaultColWidth);
    g.setRowHeight(0, 100);
    EXPECT_EQ(g.rowAt(99), 0);
    EXPECT_EQ(g.rowAt(100), 1);
}

// A cell's own colour wins over the grid's, and a cell in a fixed row or column takes
// backColorFixed in place of the ordinary background.
TEST(Grid, CellsFallBackToGridColoursFontsAndAlignment) {
    Grid g(3, 3, 1, 1);
    g.backColorFixed = platform::Rgb(1, 2, 3);
    g.foreColor = platform::Rgb(9, 9, 9);
    EXPECT_EQ(g.effectiveBackColor(0, 2), platform::Rgb(1, 2, 3));  // fixed row
    EXPECT_EQ(g.effectiveBackColor(2, 0), platform::Rgb(1, 2, 3));  // fixed column
    EXPECT_EQ(g.effectiveBackColor(2, 2), platform::colours::White);
    EXPECT_EQ(g.effectiveForeColor(2, 2), platform::Rgb(9, 9, 9));
    g.setCellForeColor(2, 2, platform::Rgb(255, 0, 0));
    EXPECT_EQ(g.effectiveForeColor(2, 2), platform::Rgb(255, 0, 0));
    EXPECT_EQ(platform::RedOf(g.effectiveForeColor(2, 2)), 255);

    g.font.size = 9;
    g.setCellFontBold(1, 1, true);
    EXPECT_TRUE(g.effectiveFont(1, 1).bold);
    EXPECT_EQ(g.effectiveFont(1, 1).size, 9);  // the rest from the grid's font
    EXPECT_FALSE(g.effectiveFont(1, 2).bold);

    // With no alignment set, the text decides: one that reads as a number goes right, others go
    // left. A column's alignment overrides that, and a cell's own overrides the column's.
    g.setText(1, 1, " 12");
    g.setText(1, 2, "Smith");
    EXPECT_EQ(g.effectiveAlignment(1, 1), Alignment::RightCenter);
    EXPECT_EQ(g.effectiveAlignment(1, 2), Alignment::LeftCenter);
    g.setColAlignment(1, Alignment::LeftTop);
    EXPECT_EQ(g.effectiveAlignment(1, 1), Alignment::LeftTop);
    g.setCellAlignment(1, 1, Alignment::CenterCenter);
    EXPECT_EQ(g.effectiveAlignment(1, 1), Alignment::CenterCenter);
}

// Merging needs both the grid's mode and a flag on the row or column. A span lists its top row,
// left column, row count and column count, and asking about a cell in the middle gives the whole
// block: (0, 1) answers {0, 0, 1, 3}.
TEST(Grid, MergesEqualNeighboursWhereAllowed) {
    Grid g(4, 4, 1, 0);
    for (int c = 0; c < 4; ++c) g.setText(0, c, c < 3 ? "Scoring" : "Other");
    g.setText(1, 0, "East");
    g.setText(2, 0, "East");
    g.setText(3, 0, "East");
    g.setText(1, 1, "x");
    using platform::CellSpan;
    EXPECT_EQ(g.spanAt(0, 1), (CellSpan{0, 1, 1, 1}));  // merging off
    g.mergeCells = platform::MergeMode::Free;
    EXPECT_EQ(g.spanAt(0, 1), (CellSpan{0, 1, 1, 1}));  // row not flagged
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    EXPECT_EQ(g.spanAt(0, 1), (CellSpan{0, 0, 1, 3}));
    EXPECT_EQ(g.spanAt(0, 3), (CellSpan{0, 3, 1, 1}));
    EXPECT_EQ(g.spanAt(2, 0), (CellSpan{1, 0, 3, 1}));  // never into the fixed row
    g.setText(2, 1, "");
    EXPECT_EQ(g.spanAt(2, 1), (CellSpan{2, 1, 1, 1}));  // empty cells stay apart
}

TEST(Grid, SortsALargeRankingTableKeepingRowsTogether) {
    Grid g(3001, 2, 1, 0);
    // A fixed seed gives the same table on each run, and unsigned overflow wraps by definition.
    // With a 32-bit unsigned, row 1 gets "438.1".
    unsigned v = 12345;
    for (int r = 1; r < g.rows(); ++r) {
        v = v * 1103515245u + 12345u;
        const std::string value = std::to_string((v >> 8) % 1000) + "." + std::to_string(r % 10);
        g.setText(r, 0, value);
        g.setText(r, 1, "#" + value);
    }
    g.setCol(0);
    g.sort(SortMode::GenericDescending);
    // The second cell repeats the key behind a "#", so a row whose cells were separated shows up
    // as a mismatch.
    for (int r = 1; r < g.rows(); ++r) EXPECT_EQ(g.text(r, 1), "#" + g.text(r, 0));
    // Starts at row 2 because each row is compared with the one above; row 0 is the header, whose
    // empty text would make std::stod throw.
    for (int r = 2; r < g.rows(); ++r) EXPECT_GE(std::stod(g.text(r - 1, 0)), std::stod(g.text(r, 0))) << r;
}
