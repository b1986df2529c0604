#include "history/GridPrintout.h"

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

std::string printRow(const platform::Grid& grid, const platform::Grid& source, int row, bool teams) {
    std::string line;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colWidth(c) == 0) continue;
        std::string cell = platform::TrimSpaces(source.text(row, c));
        if (c == 0) {
            cell.resize(teams ? 5 : 18, ' ');
            line += cell;
            line.resize(teams ? 5 : 19, ' ');
            continue;
        }
        bool left = false;
        const std::size_t width = columnWidth(grid.text(0, c), left);
        if (left) {
            cell.resize(width, ' ');
        } else if (cell.size() > width) {
            cell = cell.substr(cell.size() - width);
        } else {
            cell = std::string(width - cell.size(), ' ') + cell;
        }
        line += cell;
    }
    return line;
}

}  // namespace

std::vector<std::string> gridPrintout(const SearchResult& result, bool teams) {
    std::vector<std::string> lines;
    for (int r = 0; r < result.Grid.rows(); ++r)
        lines.push_back(printRow(result.Grid, result.Grid, r, teams));
    if (result.TotalsShown) lines.push_back(printRow(result.Grid, result.Totals, 0, teams));
    return lines;
}

}  // namespace history
