#pragma once
// Positions and depth from the season's " Hockey Positions and Depth.csv": every listed skater's
// positions, his depth settings and stored lines wiped, default ratings for every team, then
// team by team the lines, pairs and special units the file names. Every row must find its
// player (by name and real games) before anything is written.
#include <string>

#include "tools/dev/TeamTools.h"

namespace tools {

// The four forward and defence flags of a position text ("D", "LW", "C/RW", "F", "C/W" ...);
// false for a text the table does not know.
struct PositionFlags {
    std::uint8_t LeftWing = 0, Centre = 0, RightWing = 0, Defence = 0;
};
bool PositionFlagsOf(const std::string& text, PositionFlags& flags);

// A place text ("1-LW", "2-D", "12-RW"): its unit number (0 when below 1) and its last two
// characters.
struct PlaceText {
    int Unit = 0;
    std::string Suffix;
};
PlaceText ParsePlaceText(const std::string& text);

ToolOutcome ImportPositionsAndDepth(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
