/*
 * Turns a grid into comma-separated text and settles the path and the overwrite question of a
 * save. CsvText first picks the visible columns, then takes each of their cells through the
 * whole-number rewrite, the trim, the conversion to UTF-8 and the quoting, in that order. The two
 * path functions share no state with it, and nothing here writes to disk.
 */
#include "reports/CsvExport.h"

#include <system_error>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace reports {

namespace {

// Reads the title from row 0, so the grid must carry its headings there. Case and outer blanks do
// not matter: " Salary" and "VALUE" both match.
bool isMoneyColumn(const platform::Grid& grid, int col) {
    const std::string title = platform::AsciiUpper(platform::TrimSpaces(grid.text(0, col)));
    return title.rfind("VAL", 0) == 0 || title.rfind("SAL", 0) == 0;
}

// "########0": text that reads as a number, with a currency sign and thousands separators
// allowed, as a rounded whole number; other text as it is.
std::string wholeNumberText(const std::string& value) {
    std::string plain;
    for (char c : platform::TrimSpaces(value))
        if (c != '$' && c != ',') plain += c;
    double number = 0;
    // "$1,250,000" comes out as 1250000, while "N/A" or a blank cell goes back exactly as it came,
    // signs included.
    if (plain.empty() || !platform::Grid::readsAsNumber(plain, &number)) return value;
    return platform::FormatNumber(number, "########0");
}

std::string field(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name) {
    std::string file = platform::TrimSpaces(name);
    const bool hasExtension =
        file.size() >= 4 && platform::AsciiUpper(file.substr(file.size() - 4)) == ".CSV";
    if (!hasExtension) file += ".csv";
    // The extension is already on by now, so four characters or fewer means nothing stands before
    // ".csv".
    if (file.size() <= 4 || !platform::isBareFileName(file)) return {};
    return folder / file;
}

bool CsvAsksBeforeOverwrite(const std::filesystem::path& file) {
    // With an error code a missing file is reported rather than thrown, and counts as nothing to
    // overwrite.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size > 0;
}

std::string CsvText(const platform::Grid& grid) {
    std::vector<int> columns;
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colWidth(c) > 0) columns.push_back(c);
    std::string out;
    for (int r = 0; r < grid.rows(); ++r) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const int c = columns[k];
            std::string value = grid.text(r, c);
            // Row 0 is left out so that a title is not itself rewritten as a number.
            if (r > 0 && isMoneyColumn(grid, c)) value = wholeNumberText(value);
            value = platform::TrimSpaces(value);
            // A spreadsheet's column needs a title to be found by: an untitled one is named by its place.
            if (r == 0 && value.empty()) value = "Column " + std::to_string(k + 1);
            if (k > 0) out += ',';
            out += field(platform::cp1252ToUtf8(value));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace reports
