#pragma once
// The draft room's value of a player and the season-year repairs made before it is listed.
//
// The draft room calls SetAgentSalary for every player it reads (and AgentValues for the whole
// table) when it opens, and SetSalaryForFreeAgent before it shows a player's salary or card.
// The repairs change the player in memory only: a record reaches "HKPLAYER" again only when a
// pick or a delete writes it.
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/settings/EraTable.h"

namespace team::draft {

// A season year the era table has no games for reads as 2009.
void SetSalaryForFreeAgent(core::PlayerRecord& player, const core::EraTable& era);

// A season year outside 1910..2050 reads as 2008; then SetSalaryForFreeAgent's repair.
void SetAgentSalary(core::PlayerRecord& player, const core::EraTable& era);

// The value of every player number: his stored salary (thousands), element n = player n.
std::vector<double> AgentValues(const core::LeaguePlayers& players);

}  // namespace team::draft
