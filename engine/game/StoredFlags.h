#pragma once
// The one-letter kinds that the loaded sides and the records keep as they are stored (the team
// loader's `GameSides`, `TeamRecord`, `PlayerRecord`), read in one place so the engine's
// routines test them by name.
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/teamload/GameSides.h"

namespace engine {

// GameKind "E": an exhibition, outside any season.
inline bool IsExhibition(const core::GameSides& sides) { return sides.GameKind == "E"; }
// SideControl "C": the computer coaches the side; "H": the user does.
inline bool IsComputerSide(const core::GameSides& sides, int side) { return sides.SideControl[side] == "C"; }
inline bool IsHumanSide(const core::GameSides& sides, int side) { return sides.SideControl[side] == "H"; }
// TeamKind "C": a college team; "D": the draft pool's team.
inline bool IsCollege(const core::TeamRecord& t) { return t.TeamKind == "C"; }
inline bool IsDraftTeam(const core::TeamRecord& t) { return t.TeamKind == "D"; }
// StatsKindFlag "C": the player's statistics are college statistics.
inline bool HasCollegeStats(const core::PlayerRecord& p) { return p.StatsKindFlag == "C"; }

}  // namespace engine
