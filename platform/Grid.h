#pragma once
// The grid model behind every grid window, and the hidden sort engine of ranking tables.
// Plain data: cells of text (Windows-1252, as stored), fixed rows at the top and fixed columns at
// the left, the current cell, widths and heights in twips, alignment, colours and fonts.
// A view (platform/qt/GridView) draws it; logic fills, sorts and reads it without any window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colour.h"

namespace platform {

// The alignment codes windows store (0 left and top ... 8 right and bottom, 9 general:
// text to the left, numbers to the right).
enum class Alignment {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9
};

// Sort settings by their stored numbers. "Generic" compares cells that read as numbers by value and
// other cells as text (empty cells first, then numbers, then other texts, ascending); "Numeric" reads
// every cell's leading number; "String" compares the texts, with or without regard to case.
enum class SortMode {
    None = 0,
    GenericAscending = 1,
    GenericDescending = 2,
    NumericAscending = 3,
    NumericDescending = 4,
    StringNoCaseAscending = 5,
    StringNoCaseDescending = 6,
    StringAscending = 7,
    StringDescending = 8
};

// Whether neighbouring cells with equal text run together into one when shown.
enum class MergeMode { Never = 0, Free = 1 };

struct CellFont {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const CellFont&) const = default;
};

// What one cell may set for itself; unset values come from the grid.
struct CellFormat {
    std::optional<Colour> backColor;
    std::optional<Colour> foreColor;
    std::optional<CellFont> font;
    std::optional<Alignment> alignment;
    bool operator==(const CellFormat&) const = default;
};

// A run of equal cells shown as one: the top-left cell and its extent.
struct CellSpan {
    int row = 0;
    int col = 0;
    int rows = 1;
    int cols = 1;
    bool operator==(const CellSpan&) const = default;
};

class Grid {
public:
    static constexpr int kDefaultColWidth = 960;   // twips
    static constexpr int kDefaultRowHeight = 240;  // twips

    // A new grid has the window defaults: 2 rows, 2 columns, one fixed row and one fixed column.
    explicit Grid(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 1);

    // Shape. Growing adds empty rows/columns; shrinking drops them from the end (fixed ones
    // included, so the fixed count never exceeds the count). The current cell stays inside.
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);  // clamped to 0..rows
    void setFixedCols(int n);  // clamped to 0..cols

    // Cell text. An address outside the grid throws std::out_of_range naming it.
    const std::string& text(int row, int col) const;
    void setText(int row, int col, std::string text);
    // The current cell's text.
    const std::string& text() const { return text(row_, col_); }
    void setText(std::string text) { setText(row_, col_, std::move(text)); }

    // Empties every cell's text (fixed cells included) and drops per-cell formatting; the shape,
    // widths, heights, column alignment and grid colours stay.
    void clear();

    // Current cell and selection. Setting the row or column moves the selection to that cell.
    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);

    // Sizes in twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);  // -1 restores the default
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);  // -1 restores the default
    int totalWidth() const;                 // sum of all column widths
    // The column whose span [left, left + width) holds x, counting from the grid's left edge;
    // -1 when none does.
    int colAt(int x) const;
    int rowAt(int y) const;

    // Alignment: per column (General by default), overridden per cell.
    Alignment colAlignment(int col) const;
    void setColAlignment(int col, Alignment a);
    // The alignment a cell is drawn with; General resolved by its text (numbers right, text left).
    Alignment effectiveAlignment(int row, int col) const;

    // Grid colours and font; cells may override them through their format.
    Colour backColor = colours::White;
    Colour foreColor = colours::Black;
    Colour backColorFixed = colours::ButtonFace;
    Colour foreColorFixed = colours::Black;
    Colour backColorBkg = colours::DarkGrey;  // behind the cells
    Colour gridColor = colours::LightGrey;
    CellFont font;

    const CellFormat& format(int row, int col) const;
    CellFormat& format(int row, int col);
    void setCellBackColor(int row, int col, Colour c) { format(row, col).backColor = c; }
    void setCellForeColor(int row, int col, Colour c) { format(row, col).foreColor = c; }
    void setCellFont(int row, int col, const CellFont& f) { format(row, col).font = f; }
    void setCellFontBold(int row, int col, bool bold);
    void setCellAlignment(int row, int col, Alignment a) { format(row, col).alignment = a; }
    // What a cell is drawn with: its own value, else the grid's (fixed colours for fixed cells).
    Colour effectiveBackColor(int row, int col) const;
    Colour effectiveForeColor(int row, int col) const;
    const CellFont& effectiveFont(int row, int col) const;
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // Merging of equal neighbouring cells: the mode, and which rows and columns may merge.
    MergeMode mergeCells = MergeMode::Never;
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool on);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // The run of equal, non-empty cells that (row, col) belongs to, under the merge settings; a 1x1
    // span at the cell itself when it does not merge. A run lies along one row (rows flagged with
    // mergeRow) or one column (columns flagged with mergeCol, through cells not already in a row's
    // run), and never crosses from fixed into non-fixed cells.
    CellSpan spanAt(int row, int col) const;

    // Sorts every non-fixed row by the current column.
    void sort(SortMode mode) { sortRows(fixedRows_, rows() - 1, col_, mode); }
    // Sorts rows first..last (inclusive) by column `col`; rows move whole (texts, formats,
    // heights). Equal keys keep their order. An empty range does nothing.
    void sortRows(int first, int last, int col, SortMode mode);

    // True when the text reads as a number as a whole (blanks around it, a sign, digits with
    // optional thousands commas, a decimal point, an exponent); its value in *value.
    static bool readsAsNumber(const std::string& text, double* value = nullptr);

private:
    struct Cell {
        std::string text;
        CellFormat format;
    };
    struct Row {
        std::vector<Cell> cells;
        int height = -1;
        bool merge = false;
    };

    void checkCell(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    void keepCurrentInside();
    bool cellMerges(int row, int col, bool alongRow) const;

    std::vector<Row> rows_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<int> colWidths_;
    std::vector<Alignment> colAlignments_;
    std::vector<bool> mergeCols_;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
};

}  // namespace platform
