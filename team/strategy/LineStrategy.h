#pragma once
// The "Line Strategy" grids of the strategy window: the even-strength lines 1..4, power-play
// units 1..2 and penalty-kill units 1..2 with their forwards, combined ratings and their own
// offensive system, forecheck and defensive-zone aggressiveness. A click on a setting steps it
// at once in the team's plan.
#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Grid.h"

namespace team {

struct LineStrategyGrids {
    platform::Grid LinesGrid{5, 9, 1, 1};
    platform::Grid PPLinesGrid{3, 7, 1, 1};
    platform::Grid PKLinesGrid{3, 8, 1, 1};
    double GridWidth = 9000;  // twips of LinesGrid; every column is a share of it
    // During a game the rows show the game's units of the side, when the window has them.
    const core::GameUnitForwards* GameUnits = nullptr;
};
enum class LineStrategyGrid { Lines, PowerPlay, PenaltyKill };

// Fills the three grids for load.CurrentTeam's plan and load.CurrentSide's units.
void DisplayLineStrategyGrids(core::TeamLoad& load, LineStrategyGrids& g);
// A click on a grid cell; a row below 0 or a column without a setting changes nothing.
// Returns true when a value changed.
bool ClickLineStrategyGrid(core::TeamLoad& load, LineStrategyGrid grid, int row, int col);
// The forecheck text of a line setting ("0", "0-1" .. "3"); 0 reads as 1.
std::string LineForecheckText(int value);

}  // namespace team
