#pragma once
// "Release ALL Players": every player on a team becomes a free agent before a new draft, the
// rosters of the teams in use are emptied and the draft register's team table and the manual
// draft log start again from nothing. Shared by the league tools and the team-slot organiser.
#include <string>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"

namespace tools {

// Every player whose team number is 1 to 288 (also one of a team no longer in use) gets team
// number 999; each team in use is loaded, keeps no roster entry and is saved, so its game plan
// keeps no dressed or line mark of a slot it no longer holds; the draft register's 288 x 35 team
// table and record 2 of "DraftLog" become zero. The league's files change together or not at
// all: returns false with the reason in `error` when a file could not be read or written, and
// every file and the league's teams and game plans in memory are then as they were. Loading a
// team draws from `dice` as any load does.
bool ReleaseAllPlayers(core::League& league, const core::EraTable& era, core::Dice& dice, std::string& error);

}  // namespace tools
