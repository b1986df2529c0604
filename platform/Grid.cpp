/*
 * Keeps a table of text cells with their formats, sizes, merging and current selection, and
 * answers what a painter or mouse handler needs to know about it. Rows own their cells, while
 * widths, alignments and merge flags of columns stand in separate vectors that setCols() resizes
 * together with every row. Single-cell, row and column accessors check their indexes first and
 * throw std::out_of_range, which the unchecked indexing after them relies on. What a cell shows is
 * worked out on request from its own format, then the column's or grid's setting. Sorting and
 * automatic alignment share readsAsNumber() as their test for a number.
 */
#include "platform/Grid.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/Numbers.h"

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Windows-1252 lower case: ASCII, the accented capitals 0xC0-0xDE (but the multiplication sign)
// and the four capitals placed elsewhere.
unsigned char lowerCp1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // These capitals lie 32 below their small letters, as in ASCII: 0xC4 becomes 0xE4. 0xD7 would
    // otherwise turn into the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

// Compares byte by byte, so accented letters sort after all ASCII ones rather than beside their
// base letter. When one text begins the other, the shorter comes first.
int compareText(const std::string& a, const std::string& b, bool noCase) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (noCase) {
            x = lowerCp1252(x);
            y = lowerCp1252(y);
        }
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A cell's sort key, read once per sort: rank orders empty cells, numbers, then other texts.
struct SortKey {
    int rank = 0;
    double number = 0;
    // Points into the grid's own cell, so a key is good only until the rows are moved or changed.
    const std::string* text = nullptr;
};

SortKey keyFor(const std::string& s, SortMode mode) {
    SortKey k{0, 0, &s};
    switch (mode) {
        case SortMode::GenericAscending:
        case SortMode::GenericDescending:
            // Ascending, "" comes before "12" and "12" before "abc". A cell holding only blanks is
            // not empty and has no digits, so it ranks with the texts.
            k.rank = s.empty() ? 0 : (Grid::readsAsNumber(s, &k.number) ? 1 : 2);
            break;
        case SortMode::NumericAscending:
        case SortMode::NumericDescending:
            // The whole text is tried first so that "1,234" counts as 1234; only a text that does
            // not read as a number throughout is left to LeadingNumber().
            if (!Grid::readsAsNumber(s, &k.number)) k.number = LeadingNumber(s);
            break;
        default:
            break;
    }
    return k;
}

int compareKeys(const SortKey& a, const SortKey& b, SortMode mode) {
    switch (mode) {
        case SortMode::GenericAscending:
        case SortMode::GenericDescending:
            if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
            if (a.rank == 1) return compareNumbers(a.number, b.number);
            // Two empty cells also get here and compare equal.
            return compareText(*a.text, *b.text, true);
        case SortMode::NumericAscending:
        case SortMode::NumericDescending:
            return compareNumbers(a.number, b.number);
        case SortMode::StringNoCaseAscending:
        case SortMode::StringNoCaseDescending:
            return compareText(*a.text, *b.text, true);
        default:
            return compareText(*a.text, *b.text, false);
    }
}

}  // namespace

// Walks the text once by hand, copying what belongs to the number into `plain`, and accepts it
// only if nothing but blanks is left over. `value` may be null when only the answer matters, and
// is left untouched when the text is refused.
bool Grid::readsAsNumber(const std::string& text, double* value) {
    std::size_t i = 0, end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    std::string plain;  // the number without its thousands commas
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int digits = 0;
    // A comma counts only between two digits of the whole part, but the size of the groups is not
    // checked: "12,345" gives 12345 and "1,2" gives 12, while ",5" and "5," are refused.
    while (i < end &&
           (isDigit(text[i]) || (text[i] == ',' && digits > 0 && i + 1 < end && isDigit(text[i + 1])))) {
        if (text[i] != ',') {
            plain += text[i];
            ++digits;
        }
        ++i;
    }
    if (i < end && text[i] == '.') {
        plain += text[i++];
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    // Digits on either side of the point will do, so ".5" and "5." pass; a lone sign or point does
    // not.
    if (digits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int expDigits = 0;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != end) return false;
    if (value) {
        // from_chars ignores the locale a window toolkit may have set; it takes no leading '+'.
        const char* b = plain.data();
        const char* e = b + plain.size();
        if (*b == '+') ++b;
        double v = 0;
        // from_chars leaves v alone when the number is out of range, so the result is set here:
        // "1e999" gives infinity, "-1e999" minus infinity and "1e-999" zero.
        if (std::from_chars(b, e, v).ec == std::errc::result_out_of_range) {
            const bool tiny = plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
            v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
            if (*b == '-') v = -v;
        }
        *value = v;
    }
    return true;
}

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols) {
    setCols(cols);
    setRows(rows);
    // The fixed counts are clamped to the rows and columns there are, so they have to be set after
    // them.
    setFixedRows(fixedRows);
    setFixedCols(fixedCols);
    // The current cell starts at the first one that is not fixed: with one fixed row of ten, row
    // 1. When every row is fixed it is the last row, and 0 in a grid without rows.
    row_ = rowSel_ = std::min(fixedRows_, std::max(0, this->rows() - 1));
    col_ = colSel_ = std::min(fixedCols_, std::max(0, cols_ - 1));
}

void Grid::setRows(int n) {
    n = std::max(0, n);
    // Added rows get a full set of empty cells, the default height (-1) and no merging; rows that
    // stay keep theirs.
    rows_.resize(static_cast<std::size_t>(n),
                 Row{std::vector<Cell>(static_cast<std::size_t>(cols_)), -1, false});
    fixedRows_ = std::min(fixedRows_, n);
    keepCurrentInside();
}

void Grid::setCols(int n) {
    n = std::max(0, n);
    cols_ = n;
    // Each row and the three column vectors must always hold cols_ elements, since the accessors
    // check an index against cols_ alone.
    for (Row& r : rows_) r.cells.resize(static_cast<std::size_t>(n));
    colWidths_.resize(static_cast<std::size_t>(n), -1);
    colAlignments_.resize(static_cast<std::size_t>(n), Alignment::General);
    mergeCols_.resize(static_cast<std::size_t>(n), false);
    fixedCols_ = std::min(fixedCols_, n);
    keepCurrentInside();
}

void Grid::setFixedRows(int n) { fixedRows_ = std::clamp(n, 0, rows()); }
void Grid::setFixedCols(int n) { fixedCols_ = std::clamp(n, 0, cols_); }

void Grid::keepCurrentInside() {
    // Shrinking from ten rows to four moves a current row 8 to row 3. An empty grid keeps 0,
    // although no such row exists and checkRow(0) throws.
    auto inside = [](int v, int count) { return std::clamp(v, 0, std::max(0, count - 1)); };
    row_ = inside(row_, rows());
    rowSel_ = inside(rowSel_, rows());
    col_ = inside(col_, cols_);
    colSel_ = inside(colSel_, cols_);
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows())
        throw std::out_of_range("grid row " + std::to_string(row) + " outside 0.." +
                                std::to_string(rows() - 1));
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols_)
        throw std::out_of_range("grid column " + std::to_string(col) + " outside 0.." +
                                std::to_string(cols_ - 1));
}

void Grid::checkCell(int row, int col) const {
    checkRow(row);
    checkCol(col);
}

const std::string& Grid::text(int row, int col) const {
    checkCell(row, col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].text;
}

void Grid::setText(int row, int col, std::string text) {
    checkCell(row, col);
    rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].text = std::move(text);
}

void Grid::clear() {
    // Drops texts and cell formats; the grid's size, widths, heights, column alignments and merge
    // flags stay.
    for (Row& r : rows_)
        for (Cell& c : r.cells) c = Cell{};
}

void Grid::setRow(int row) {
    checkRow(row);
    // Moves both ends of the selection, so a range is made by calling setRow() first and
    // setRowSel() after it; the other order loses the range. The far end may lie above the current
    // row.
    row_ = rowSel_ = row;
}

void Grid::setCol(int col) {
    checkCol(col);
    col_ = colSel_ = col;
}

void Grid::setRowSel(int row) {
    checkRow(row);
    rowSel_ = row;
}

void Grid::setColSel(int col) {
    checkCol(col);
    colSel_ = col;
}

int Grid::colWidth(int col) const {
    checkCol(col);
    const int w = colWidths_[static_cast<std::size_t>(col)];
    // A negative width stands for the default, while 0 is a real width and leaves the column
    // without any room.
    return w < 0 ? kDefaultColWidth : w;
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    colWidths_[static_cast<std::size_t>(col)] = std::max(-1, twips);
}

int Grid::rowHeight(int row) const {
    checkRow(row);
    const int h = rows_[static_cast<std::size_t>(row)].height;
    return h < 0 ? kDefaultRowHeight : h;
}

void Grid::setRowHeight(int row, int twips) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].height = std::max(-1, twips);
}

int Grid::totalWidth() const {
    int sum = 0;
    for (int c = 0; c < cols_; ++c) sum += colWidth(c);
    return sum;
}

// x is measured from the left edge of column 0 in the unit of the widths, with no scrolling taken
// into account. Each column covers its left edge but not its right one, so a column of width 0 is
// never hit: with widths 100, 0 and 50, x = 100 gives column 2.
int Grid::colAt(int x) const {
    int left = 0;
    for (int c = 0; c < cols_; ++c) {
        const int w = colWidth(c);
        if (x >= left && x < left + w) return c;
        left += w;
    }
    return -1;
}

int Grid::rowAt(int y) const {
    int top = 0;
    for (int r = 0; r < rows(); ++r) {
        const int h = rowHeight(r);
        if (y >= top && y < top + h) return r;
        top += h;
    }
    return -1;
}

Alignment Grid::colAlignment(int col) const {
    checkCol(col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, Alignment a) {
    checkCol(col);
    colAlignments_[static_cast<std::size_t>(col)] = a;
}

Alignment Grid::effectiveAlignment(int row, int col) const {
    // The cell's own alignment goes before the column's, even when it is General; the text then
    // decides, and the column is not asked. Empty text reads as no number and goes left.
    const Alignment a = format(row, col).alignment.value_or(colAlignment(col));
    if (a != Alignment::General) return a;
    return readsAsNumber(text(row, col)) ? Alignment::RightCenter : Alignment::LeftCenter;
}

const CellFormat& Grid::format(int row, int col) const {
    checkCell(row, col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].format;
}

// The reference points into the cell's storage, so it must not be held across setRows() or
// setCols(), which may reallocate.
CellFormat& Grid::format(int row, int col) {
    checkCell(row, col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].format;
}

void Grid::setCellFontBold(int row, int col, bool bold) {
    CellFormat& f = format(row, col);
    // A cell without a font of its own starts from a copy of the grid's. From then on it no longer
    // follows changes to the grid's font, even when `bold` is false.
    CellFont cf = f.font.value_or(font);
    cf.bold = bold;
    f.font = cf;
}

Colour Grid::effectiveBackColor(int row, int col) const {
    return format(row, col).backColor.value_or(isFixed(row, col) ? backColorFixed : backColor);
}

Colour Grid::effectiveForeColor(int row, int col) const {
    return format(row, col).foreColor.value_or(isFixed(row, col) ? foreColorFixed : foreColor);
}

const CellFont& Grid::effectiveFont(int row, int col) const {
    const CellFormat& f = format(row, col);
    // Returns a reference to one of the two stored fonts; value_or() would make a temporary that
    // is gone on return.
    return f.font ? *f.font : font;
}

bool Grid::mergeRow(int row) const {
    checkRow(row);
    return rows_[static_cast<std::size_t>(row)].merge;
}

void Grid::setMergeRow(int row, bool on) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].merge = on;
}

bool Grid::mergeCol(int col) const {
    checkCol(col);
    return mergeCols_[static_cast<std::size_t>(col)];
}

void Grid::setMergeCol(int col, bool on) {
    checkCol(col);
    mergeCols_[static_cast<std::size_t>(col)] = on;
}

// Gives the same span for each cell of a merged block, so a caller can find the block's first cell
// from any of them. A run along the row goes before one down the column, and empty cells never
// merge.
CellSpan Grid::spanAt(int row, int col) const {
    checkCell(row, col);
    CellSpan span{row, col, 1, 1};
    const std::string& t = text(row, col);
    if (mergeCells == MergeMode::Never || t.empty()) return span;

    auto sameRowRun = [&](int r, int c) {
        int first = c, last = c;
        if (!mergeRow(r)) return std::pair{c, c};
        const std::string& s = text(r, c);
        // Fixed and scrolling cells are kept in separate runs even when their texts match.
        const bool fixed = c < fixedCols_;
        while (first > 0 && (first - 1 < fixedCols_) == fixed && text(r, first - 1) == s) --first;
        while (last + 1 < cols_ && (last + 1 < fixedCols_) == fixed && text(r, last + 1) == s) ++last;
        return std::pair{first, last};
    };
    if (auto [first, last] = sameRowRun(row, col); last > first)
        return CellSpan{row, first, 1, last - first + 1};

    if (!mergeCol(col)) return span;
    auto joins = [&](int r) {
        auto [f, l] = sameRowRun(r, col);
        // A row in which this cell already belongs to a run along the row is left out, otherwise
        // the two spans would overlap.
        return f == l && text(r, col) == t && (r < fixedRows_) == (row < fixedRows_);
    };
    int first = row, last = row;
    while (first > 0 && joins(first - 1)) --first;
    while (last + 1 < rows() && joins(last + 1)) ++last;
    return CellSpan{first, col, last - first + 1, 1};
}

void Grid::sortRows(int first, int last, int col, SortMode mode) {
    if (mode == SortMode::None) return;
    first = std::max(first, 0);
    last = std::min(last, rows() - 1);
    // Nothing to sort returns before the column is checked, so a wrong column throws only when at
    // least two rows are in the range.
    if (first >= last) return;
    checkCol(col);

    const auto c = static_cast<std::size_t>(col);
    const bool descending = mode == SortMode::GenericDescending || mode == SortMode::NumericDescending ||
                            mode == SortMode::StringNoCaseDescending || mode == SortMode::StringDescending;
    // Ranking tables run to thousands of rows: read each key once, sort positions, then move rows.
    const auto begin = static_cast<std::size_t>(first), count = static_cast<std::size_t>(last - first + 1);
    std::vector<SortKey> keys(count);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = keyFor(rows_[begin + i].cells[c].text, mode);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int r = compareKeys(keys[a], keys[b], mode);
        // Descending turns the comparison round instead of reversing the result, so rows with
        // equal keys keep their order either way. Equal keys must give false here, as stable_sort
        // requires a strict order.
        return descending ? r > 0 : r < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(count);
    // order[i] is the old position of the row that comes to place i: keys 30, 10, 20 ascending
    // give 1, 2, 0. The rows go through a second vector because moving them straight into place
    // would overwrite rows still to be read. Heights, formats and merge flags travel along, while
    // the current row number stays as it was.
    for (std::size_t i : order) sorted.push_back(std::move(rows_[begin + i]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace platform
