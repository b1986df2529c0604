#pragma once
// The team totals of the graphical box score: shots by period, the teams' statistics side by
// side, the three stars, the notables, the game-winning goal and the injuries.
#include "reports/BoxScreen.h"

namespace reports {

// A time of attack in seconds as minutes and two-digit seconds: 754 gives "12:34", 45 "0:45".
std::string AttackTimeText(int seconds);

// The statistics table's values of one side (1 or 2), in its row order.
std::vector<std::string> BoxTeamStatValues(const season::StoredGame& game, int side);

// Paints from the running top; leaves it 1.5 rows below the injuries row.
void BoxTeamTotals(BoxPaint& p);

}  // namespace reports
