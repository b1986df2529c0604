/*
 * Holds the rules for editing the player database layouts: which reports may change, which
 * categories are offered, and what text or code is to be stored. PlayerDbSetColumn and
 * PlayerDbReportName both ask PlayerDbEditRefusal first, so a built-in report is turned down in
 * either.
 */
#include "reports/PlayerDbLayoutEdit.h"

#include <algorithm>

#include "reports/PlayerDatabase.h"

namespace reports {

namespace {
std::string layoutTrimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

std::optional<std::string> PlayerDbEditRefusal(int report) {
    // Every setup load writes the built-in reports again, so an edit of one would be lost.
    if (report <= 14) return "You can't change default reports 1 thru 14";
    if (report <= kPlayerDbBuiltInReports) return "You can't change default reports 1 thru 18";
    return std::nullopt;
}

// Pads the number to three characters so the rows line up: column 7 starts with "  7-". A code
// outside the catalogue leaves the name empty.
std::string PlayerDbLayoutRow(int column, int code, const core::WordTables& words) {
    std::string number = std::to_string(column);
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    const std::string name = code >= 1 && code <= core::WordTables::kStatCategoryCount
                                 ? words.StatCategoryNames[static_cast<std::size_t>(code)]
                                 : std::string();
    return number + "-" + name;
}

std::vector<int> PlayerDbOfferedCodes(const core::WordTables& words) {
    std::vector<int> codes;
    // Codes from 300 up are left out here; PlayerDbCodesBetween can list them.
    for (int code = 1; code <= 299 && code <= core::WordTables::kStatCategoryCount; ++code) {
        const std::string name = layoutTrimmed(words.StatCategoryNames[static_cast<std::size_t>(code)]);
        if (!name.empty() && name != "Hidden Salary") codes.push_back(code);
    }
    return codes;
}

std::vector<int> PlayerDbCodesBetween(const core::WordTables& words, int first, int last) {
    std::vector<int> codes;
    // Clamping both ends to the catalogue lets a caller pass any range without indexing outside
    // the names.
    for (int code = std::max(first, 1); code <= last && code <= core::WordTables::kStatCategoryCount; ++code)
        if (!layoutTrimmed(words.StatCategoryNames[static_cast<std::size_t>(code)]).empty())
            codes.push_back(code);
    return codes;
}

bool PlayerDbSetColumn(core::SetupRecord& setup, int report, int column, const std::string& longName,
                       const core::WordTables& words) {
    if (PlayerDbEditRefusal(report) || report > 100 || column < 1 || column > kPlayerDbEditedColumns)
        return false;
    for (int code = 1; code <= core::WordTables::kStatCategoryCount; ++code) {
        // The match is exact and untrimmed, so the caller must pass the name as the catalogue
        // holds it. An empty name is refused, as it would otherwise match an unnamed category.
        if (words.StatCategoryNames[static_cast<std::size_t>(code)] != longName || longName.empty()) continue;
        setup.reportColumn(report, column) = static_cast<std::int16_t>(code);
        return true;
    }
    return false;
}

std::optional<std::string> PlayerDbReportName(int report, const std::string& typed) {
    const std::string name = layoutTrimmed(typed);
    if (name.empty() || PlayerDbEditRefusal(report)) return std::nullopt;
    // The result is exactly 20 characters: longer names are cut, and "My report" gets 11 blanks.
    std::string stored = name.substr(0, 20);
    stored.resize(20, ' ');
    return stored;
}

}  // namespace reports
