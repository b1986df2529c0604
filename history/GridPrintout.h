#pragma once
// The result grid of a player or team search as fixed-width report lines: hidden columns left
// out, the name column first, each other column sized by its header; the totals strip, when it
// is shown, printed under the grid through the same columns.
#include <string>
#include <vector>

#include "history/HistorySearch.h"

namespace history {

std::vector<std::string> gridPrintout(const SearchResult& result, bool teams);

}  // namespace history
