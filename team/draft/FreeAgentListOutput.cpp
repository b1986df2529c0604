/*
 * Turns the list grid into fixed-width report lines, or into a copy of the grid with the name
 * split over two columns. A report line is the cut name, blanks up to the start of column 2, then
 * one padded and cut piece per further column. Both functions leave the list itself unchanged.
 */
#include "team/draft/FreeAgentListOutput.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team::draft {

namespace {

// Headings and cells are padded on the left by this many blanks and cut to their width from
// the left, so a long text loses its first characters.
constexpr int kHeadingPad = 10;
constexpr int kCellPad = 13;
constexpr int kHeadingNameWidth = 13;
constexpr int kCellNameWidth = 17;
constexpr int kHeadingStart = 17;  // print position of column 2 in the heading line
constexpr int kCellStart = 21;     // and in the player lines
constexpr int kHeadingPosWidth = 17;
constexpr int kCellPosWidth = 8;
constexpr int kLastColumnsWidth = 11;

// With width 11 and pad 10, "Salary" makes 16 characters and keeps the last 11: five blanks and
// the word.
std::string field(const std::string& text, int width, int pad) {
    const std::string padded = std::string(static_cast<std::size_t>(pad), ' ') + text;
    if (static_cast<int>(padded.size()) <= width) return padded;
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

// Positions count from 1, so position 17 fills the line to 16 characters; a longer line is not
// cut.
void moveTo(std::string& line, int position) {
    if (static_cast<int>(line.size()) < position - 1)
        line.resize(static_cast<std::size_t>(position - 1), ' ');
}

// A column of width 0 prints nothing, except column 3 and the last two, whose widths are fixed.
// Halves round to even: 250 gives 2, 350 gives 4.
int columnWidth(const platform::Grid& list, int c, int posWidth) {
    if (c == 3) return posWidth;
    if (c >= list.cols() - 2) return kLastColumnsWidth;
    return static_cast<int>(platform::RoundHalfEven(list.colWidth(c) / 100.0));
}

}  // namespace

std::vector<std::string> FreeAgentReportLines(const platform::Grid& list) {
    std::vector<std::string> lines;
    if (list.rows() < 1 || list.cols() < 2) return lines;
    const std::string nameHeading = list.text(0, 1);
    std::string heading = nameHeading.substr(0, kHeadingNameWidth);
    moveTo(heading, kHeadingStart);
    for (int c = 2; c < list.cols(); ++c)
        heading += field(list.text(0, c), columnWidth(list, c, kHeadingPosWidth), kHeadingPad);
    lines.push_back(heading);
    for (int r = 0; r < list.rows(); ++r) {
        // This also drops row 0, where the loop starts, as its name cell is the heading itself.
        if (list.text(r, 1) == nameHeading) continue;
        std::string line = list.text(r, 1).substr(0, kCellNameWidth);
        moveTo(line, kCellStart);
        for (int c = 2; c < list.cols(); ++c)
            line +=
                field(platform::TrimSpaces(list.text(r, c)), columnWidth(list, c, kCellPosWidth), kCellPad);
        lines.push_back(line);
    }
    return lines;
}

platform::Grid FreeAgentCsvGrid(const platform::Grid& list) {
    if (list.cols() < 2) return list;
    platform::Grid out(list.rows(), list.cols() + 1, list.fixedRows(), 0);
    // Frees column 2 for the first name: column 2 moves to 3, column 3 to 4.
    const auto target = [](int c) { return c <= 1 ? c : c + 1; };
    for (int c = 0; c < list.cols(); ++c) out.setColWidth(target(c), list.colWidth(c));
    out.setColWidth(2, list.colWidth(1));
    for (int r = 0; r < list.rows(); ++r) {
        for (int c = 0; c < list.cols(); ++c) out.setText(r, target(c), list.text(r, c));
        if (r == 0) continue;
        const std::string& name = list.text(r, 1);
        const std::size_t comma = name.find(',');
        // Replaces the full name copied above; without a comma the whole text stays here and
        // column 2 is empty.
        out.setText(r, 1, name.substr(0, comma));
        out.setText(r, 2, comma == std::string::npos ? std::string() : name.substr(comma + 1));
    }
    return out;
}

}  // namespace team::draft
