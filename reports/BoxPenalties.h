#pragma once
// The penalty section of the graphical box score: the penalty lines of the text box score in
// columns, the penalised team in its colours.
#include "reports/BoxScreen.h"

namespace reports {

// Paints from the running top (the title's place); leaves the running top one row below the last
// penalty row, or at the caption row when there is none.
void BoxPenaltySummary(BoxPaint& p);

// Colours the last label with the side whose abbreviation it shows (visitors tried first).
void MatchBoxTeamCell(BoxPaint& p);

}  // namespace reports
