#pragma once
// Single-field corrections of rostered players from small files in the statistics folder: their
// positions, their power-play and short-handed assists, and their uniform numbers. Each row finds
// its player on his team's roster by exact name; every row is placed and checked before any team
// is saved, so a row that fails leaves the league as it was.
#include <string>

#include "tools/dev/PositionsImport.h"
#include "tools/dev/TeamTools.h"

namespace tools {

// The forward and defence flags of a position-changes text ("LW", "C-RW", "D-RW-LW-C" ...); false
// for a text the table does not know. No text makes a player a goalie.
bool PositionChangeFlagsOf(const std::string& text, PositionFlags& flags);

// The uniform number a correction writes: the value's digits, left-justified in two characters and
// cut after two ("7" and "07" give "7 ", "123" gives "12").
std::string CorrectedUniformNumber(const std::string& text);

// " Position Changes.csv": team, name, not used, position text (rows without a text are skipped).
ToolOutcome ImportPositionChanges(const TeamToolTarget& target, DevPrompter& prompter);
// " PP and SH Assists.csv": team, name, power-play assists, short-handed assists (rows with
// neither above 0 are skipped); each value rounded and kept within 0 to 255.
ToolOutcome ImportPowerPlayAndShortHandedAssists(const TeamToolTarget& target, DevPrompter& prompter);
// " Uniform Numbers.csv": team, name, uniform number (rows without a number are skipped).
ToolOutcome ImportUniformNumberCorrections(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
