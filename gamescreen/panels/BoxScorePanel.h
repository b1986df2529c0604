#pragma once
// The running box score shown while the mouse rests on the game clock: the box score of the
// game so far, cut short before its goalie and skater sections, built in memory. The user's
// last report in the league folder stays as it was.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "engine/game/Game.h"

namespace gamescreen {

inline constexpr std::size_t kBoxPanelMaxLines = 9999;

// The panel's lines. Past the line limit every further line takes the last place, so the
// panel still ends with the box score's last line.
std::vector<std::string> MouseOverBoxLines(const engine::Game& game, const core::League& league,
                                           const std::string& seasonMonthName);

// Caps a list of lines as the panel does: at most kBoxPanelMaxLines, the last one the list's last.
std::vector<std::string> CapPanelLines(std::vector<std::string> lines);

}  // namespace gamescreen
