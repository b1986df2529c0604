#pragma once
// Saving a game side back to the league files, with the in-game ice time that tells who took
// part in a game in progress.
#include <cstdint>
#include <span>

#include "core/teamload/TeamLoad.h"

namespace core {

// Seconds each player of each side has been on the ice in the game in progress.
using GameIceSecondsTable = PerSlot<std::int32_t>;

// Writes side CurrentSide of team CurrentTeam: its team record, game plan and team sounds at
// record CurrentTeam, then its roster players at their player numbers, each file replaced in
// one atomic rewrite. During a game the plan records who was dressed: the active players and,
// from `gameIceSeconds` when given, everyone who has been on the ice. The record a released or
// traded player leaves with his team (team + 1000) goes over his old record for that team, or
// over itself, never over a record of another team.
// Team numbers outside 1..288 write nothing. Throws platform::FileError naming the file that
// could not be written (files written before it stay written), and std::runtime_error when the
// league's teams are not in memory.
void SaveTeam(TeamLoad& load, const GameIceSecondsTable* gameIceSeconds);
// The same with no ice time known (outside a game it is never read).
void SaveTeam(TeamLoad& load);

// Writes record `team` (1..288) of "HKTEAMS", "HKgameplan" and "HKTeamSounds" from the league's
// tables, each file atomically, without touching players (the team editor's Ok).
void WriteTeamFiles(const League& league, int team);
// Saves several sides (both sides of a finished game) as SaveTeam saves each, writing each
// file once for all of them, and none whose bytes did not change.
void SaveTeams(std::span<TeamLoad* const> loads, const GameIceSecondsTable* gameIceSeconds);

}  // namespace core
