#pragma once
// The draft room's player panel: the chosen player's name and positions as the frame's caption
// and his age and ratings in a two-column grid.
#include <string>

#include "core/records/PlayerFile.h"
#include "platform/Grid.h"

namespace team::draft {

inline constexpr int kPanelRows = 18;

// First and last name joined by a blank, a blank, the position text ("Ann Lee LW RW").
std::string PlayerPanelCaption(const core::PlayerRecord& p);

// Penalty kill 0..3 as its right-aligned marks; empty for any other value.
std::string PenaltyKillMarks(int level);

// Fills the grid (width and height in twips) for the player as he stands.
void FillPlayerPanel(platform::Grid& grid, const core::PlayerRecord& p, int gridWidth, int gridHeight);

// Shows player `number`: applies his one-time hitting conversion in memory, then fills the grid.
// Returns the frame's caption. For 0 or a number past the table: the captions without figures,
// and the frame's own name "Player".
std::string DisplayPlayer(platform::Grid& grid, core::LeaguePlayers& players, int number, int gridWidth,
                          int gridHeight);

}  // namespace team::draft
