#include "history/GridPrintout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace history {

namespace {

// Width and alignment of a printed column, chosen by its header.
std::size_t columnWidth(const std::string& header, bool& left) {
    const std::string h = platform::AsciiUpper(platform::TrimSpaces(header));
    left = false;
    if (h == "TEAM") {
        left = true;
        return 16;
    }
    if (h == "SOG" || h == "SVS") return 6;
    for (const char* five : {"G", "AST", "PTS", "PPG", "SHG", "PIM", "PEN", "GA"})
        if (h == five) return 5;
    for (const char* four : {"GP", "W", "L", "T", "OL", "SO"})
        if (h == four) return 4;
    if (h.empty()) return 6;
    return 7;
}

// Text right-aligned in `width`; a longer text keeps its rightmost characters.
std::string rightAligned(const std::string& text, std::size_t width) {
    if (text.size() > width) return text.substr(text.size() - width);
    return std::string(width - text.size(), ' ') + text;
}

std::string printRow(const platform::Grid& grid, int row, bool teams) {
    std::string line;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colWidth(c) == 0) continue;
        std::string cell = platform::TrimSpaces(grid.text(row, c));
        if (c == 0) {
            cell.resize(teams ? 5 : 18, ' ');
            line += cell;
            line.resize(teams ? 5 : 19, ' ');
            continue;
        }
        bool left = false;
        const std::size_t width = columnWidth(grid.text(0, c), left);
        if (left)
            cell.resize(width, ' ');
        else
            cell = rightAligned(cell, width);
        line += cell;
    }
    return line;
}

// A total in the report's plain number form: a blank before a number that is not negative, no
// digit before the point of a number between -1 and 1, a fraction only when there is one.
std::string plainTotal(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return v < 0 ? s : " " + s;
}

double share(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// One field of the totals block: its start column (before the offset) and its text.
struct TotalField {
    int Column;
    std::string Text;
};

// Appends the fields, each moved to its column; one that would start left of what is written
// goes to its column on a new line.
void appendTotalsBlock(const std::vector<TotalField>& fields, int offset, std::vector<std::string>& lines) {
    std::string line;
    for (const TotalField& f : fields) {
        const std::size_t start = static_cast<std::size_t>(offset + f.Column - 1);
        if (start < line.size()) {
            lines.push_back(line);
            line.clear();
        }
        line.resize(start, ' ');
        line += rightAligned(f.Text, 7);
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> gridPrintout(const platform::Grid& grid, PrintedGrid kind) {
    const bool teams = kind == PrintedGrid::Teams;
    std::vector<std::string> lines;
    for (int r = 0; r < grid.rows(); ++r) lines.push_back(printRow(grid, r, teams));
    if (teams) return lines;

    // Every cell of columns 0 to 30 adds its leading number, the header row and hidden columns
    // included (their texts add nothing a number would not).
    std::array<double, 31> total{};
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < std::min(grid.cols(), 31); ++c)
            total[static_cast<std::size_t>(c)] += platform::LeadingNumber(grid.text(r, c));
    auto t = [&total](int c) { return plainTotal(total[static_cast<std::size_t>(c)]); };
    auto v = [&total](int c) { return total[static_cast<std::size_t>(c)]; };

    // The fields' columns are laid out for a career grid, whose year, team and position columns
    // are hidden; a season grid prints those columns, and the totals move right with its rows.
    const int firstCount = kind == PrintedGrid::Goalies ? 3 : 4;
    int offset = -14;
    for (int c = 1; c < std::min(firstCount, grid.cols()); ++c) {
        if (grid.colWidth(c) == 0) continue;
        bool left = false;
        offset += static_cast<int>(columnWidth(grid.text(0, c), left));
    }

    std::vector<TotalField> fields;
    if (kind == PrintedGrid::Goalies) {
        // Columns: 3 games, 4 goals against, 6 saves, 8 wins, 9 losses, 10 ties, 11 overtime
        // losses, 12 shutouts.
        fields = {{31, t(3)},
                  {43, platform::FormatNumber(share(v(4), v(3)), "0.00")},
                  {56, platform::FormatNumber(share(v(6), v(6) + v(4)), "#.#00")},
                  {64, t(9)},
                  {72, t(11)},
                  {36, t(4)},
                  {49, t(6)},
                  {60, t(8)},
                  {68, t(10)},
                  {76, t(12)}};
    } else {
        // Columns: 4 games, 5 goals, 6 assists, 7 points, 8 penalty minutes, 9 plus/minus,
        // 10 shots, 12 power-play goals, 13 short-handed goals, 14 minutes on the ice. The upper
        // line holds every other column from the games on, the lower one the columns between.
        fields = {{31, t(4)},  {41, t(6)},
                  {53, t(8)},  {65, t(10)},
                  {78, t(12)}, {90, t(14)},
                  {36, t(5)},  {46, t(7)},
                  {58, t(9)},  {72, platform::FormatNumber(100.0 * share(v(5), v(10)), "##0.0")},
                  {85, t(13)}, {95, platform::FormatNumber(share(v(14), v(4)), "##0.0")}};
    }
    appendTotalsBlock(fields, offset, lines);
    return lines;
}

}  // namespace history
