#pragma once
// The scoring section of the graphical box score: the scoring lines of the text box score in
// columns, the scoring team in its colours, and the shootout with its attempts.
#include "reports/BoxScreen.h"

namespace reports {

// Paints from the running top (the title's place); leaves the running top one row below the last
// row painted.
void BoxScoreScoring(BoxPaint& p);

}  // namespace reports
