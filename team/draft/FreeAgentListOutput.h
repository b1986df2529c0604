#pragma once
// The free-agent list put out of the program as the screen shows it: the printed "DATABASE"
// report's lines. The CSV export takes the list grid itself (the export window leaves out the
// hidden columns).
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace team::draft {

inline constexpr const char* kFreeAgentReportKind = "DATABASE";

// The heading line, then one line per player row in the list's order. The list grid holds the
// headings in row 0 and the scaled column widths.
std::vector<std::string> FreeAgentReportLines(const platform::Grid& list);

}  // namespace team::draft
