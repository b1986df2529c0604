#pragma once
// One combined free-agent record for each player traded during the real season: his team
// records' real statistics summed and his ratings averaged by games, appended as team 999 with
// former team "FA". The player file is rebuilt in memory first (combined records of an earlier
// run dropped) and replaced once.
#include "core/records/PlayerFile.h"
#include "core/settings/EraTable.h"
#include "tools/dev/TeamTools.h"

namespace tools {

// The rebuilt player table (index = record number) and the number of combined records begun.
struct CombinedPlayers {
    core::LeaguePlayers Players;
    int Begun = 0;
};
CombinedPlayers CombineTradedPlayers(const core::LeaguePlayers& players, const core::EraTable& era);

ToolOutcome CreateCombinedFreeAgents(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
