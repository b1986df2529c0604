#pragma once
// The goalie block of one side of the graphical box score: a header row in the team's colours
// and each goalie's line of the text box score in columns.
#include "reports/BoxScreen.h"

namespace reports {

// The header line of the side's goalie block (1-based; 0 when the text has none). The blocks are
// told apart by their order, visitors first, so teams whose names begin alike, or a team renamed
// since the game, still find their own.
int BoxGoalieHeaderLine(const std::vector<std::string>& lines, int side);

// Paints the goalies of `p.currentSide` from the running top; leaves it one row below the last
// row painted.
void BoxGoalieStats(BoxPaint& p);

}  // namespace reports
