#pragma once
// A projection league for a coming season, started from the three combined seasons before it:
// every player of the most recent season with games and a team carried one year forward and
// blended with his two seasons before, numbered in the most recent season's order, and each
// team's roster rebuilt from its projected players. The sources and the active league are only
// read.
#include <filesystem>

#include "tools/dev/TeamTools.h"

namespace tools {

// The projection league's folder: "HK<year>Projection" among the seasons.
std::filesystem::path ProjectionFolder(const DevFolders& folders, int year);

// After "Create Projection?": the projection league of `year` built from the combined seasons of
// the three years before. A missing source folder is named and nothing is written. Writes the
// projection's team, player, game-plan and team-sounds files, then passes each active team of the
// projection through the team loader and saver; "Complete!".
ToolOutcome CreateProjectionStarter(const TeamToolTarget& target, DevPrompter& prompter, int year);

}  // namespace tools
