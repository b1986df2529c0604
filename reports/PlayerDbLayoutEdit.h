#pragma once
// The report layout editor's rules: which reports it refuses, what a column row shows, which
// catalogue columns it offers and how a choice is stored.
#include <optional>
#include <string>
#include <vector>

#include "core/records/SetupRecord.h"
#include "core/settings/WordLists.h"

namespace reports {

// Layout columns 1..20 are edited.
inline constexpr int kPlayerDbEditedColumns = 20;

// The message refusing a change to a built-in report; none for a user's report (19..100).
std::optional<std::string> PlayerDbEditRefusal(int report);
// "  5-Goals": the column number in three places, a hyphen and the column's long name.
std::string PlayerDbLayoutRow(int column, int code, const core::WordTables& words);
// The catalogue columns offered, in code order: every named code below 300 but the hidden salary.
std::vector<int> PlayerDbOfferedCodes(const core::WordTables& words);
// The named catalogue columns from `first` to `last`, in code order.
std::vector<int> PlayerDbCodesBetween(const core::WordTables& words, int first, int last);
// Stores the code of `longName` in a column of a report; false (nothing stored) for a refused
// report, a column outside 1..20 or a name the catalogue does not hold.
bool PlayerDbSetColumn(core::SetupRecord& setup, int report, int column, const std::string& longName,
                       const core::WordTables& words);
// The stored 20-character name of a typed one; none for an empty name or a built-in report.
std::optional<std::string> PlayerDbReportName(int report, const std::string& typed);

}  // namespace reports
