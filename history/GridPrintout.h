#pragma once
// The result grid of a player or team search as fixed-width report lines: hidden columns left
// out, the name column first, each other column sized by its header. Under a player grid follows
// a block of totals, summed from the cells shown, in two staggered lines of 7-character fields
// (the columns are narrower than a field) that stand under the columns they add up.
#include <string>
#include <vector>

#include "platform/Grid.h"

namespace history {

enum class PrintedGrid { Skaters, Goalies, Teams };

std::vector<std::string> gridPrintout(const platform::Grid& grid, PrintedGrid kind);

}  // namespace history
