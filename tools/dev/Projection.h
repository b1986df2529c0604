#pragma once
// The projection of a coming season from earlier real seasons: one player's record carried
// forward with his two seasons before blended in, and the goalie report that projects games and
// goalie ratings from the three seasons before the league's.
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "tools/dev/TeamTools.h"

namespace tools {

// Projects `r` (the most recent season, with its real plus-minus already cleared) with the
// player files of the second and third most recent seasons: age one year on, ratings and main
// statistics blended 65/35 with each counting record of the season before and 90/10 with the
// one before that, everything else of the season cleared, a partial season scaled to 50 games,
// and the real plus-minus set to 1 for a thin sample (at most 15 games, or no counting season).
void ProjectPlayer(core::PlayerRecord& r, const core::LeaguePlayers& second,
                   const core::LeaguePlayers& third);

// The folder of an earlier season's combined league: "HK<year>-Combined" among the seasons.
std::filesystem::path CombinedSeasonFolder(const DevFolders& folders, int year);

// Report lines for every goalie of the season before the league's: projected games and goalie
// rating from the three seasons before, weighted 0.6, 0.3 and 0.1. Each source is read once;
// the league's own tables are left as they are. A missing source folder is named and stops the
// tool.
ToolOutcome GoalieProjections(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
