#pragma once
// One side's skaters on the graphical box score: the text box score's skater block cut into
// columns, in the basic layout or one of the two expanded layouts the text was written in.
#include "reports/BoxScreen.h"

namespace reports {

// "BASIC", "OLD" or "NEW": decided by the last column header line of the whole text.
std::string BoxPlayerLayout(const std::vector<std::string>& lines);

// The team line of the side's skater block (1-based; 0 when there is none). Blocks are told
// apart by their order, visitors first, not by the team's name.
int BoxSkaterTeamLine(const std::vector<std::string>& lines, int side);

// Paints `p.currentSide`'s skaters from the running top; leaves it at the row after the block.
void BoxScorePlayerStats(BoxPaint& p);

}  // namespace reports
