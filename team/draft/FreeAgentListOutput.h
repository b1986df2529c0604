#pragma once
// The free-agent list put out of the program as the screen shows it: the printed "DATABASE"
// report's lines, and the grid the CSV export window writes.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace team::draft {

inline constexpr const char* kFreeAgentReportKind = "DATABASE";

// The heading line, then one line per player row in the list's order. The list grid holds the
// headings in row 0 and the scaled column widths.
std::vector<std::string> FreeAgentReportLines(const platform::Grid& list);

// The list for the CSV export window: every row and column as the list holds them, hidden ones
// included (the window leaves out columns of width 0), except that the name ("Last,First")
// stands in two columns, last name and first name, the second with an empty heading.
platform::Grid FreeAgentCsvGrid(const platform::Grid& list);

}  // namespace team::draft
