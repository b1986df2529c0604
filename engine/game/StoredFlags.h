#pragma once
// The one-letter kinds that the loaded sides and the records keep as they are stored (the team
// loader's `GameSides`, `TeamRecord`, `PlayerRecord`), read in one place so the engine's
// routines test them by name.
#include <string>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/teamload/GameSides.h"
#include "engine/game/Game.h"

namespace engine {

// A stored one-letter text is exactly `letter` (the same test as comparing the text with it,
// without a call per play).
inline bool IsLetter(const std::string& text, char letter) { return text.size() == 1 && text[0] == letter; }

// GameKind "E": an exhibition, outside any season.
inline bool IsExhibition(const core::GameSides& sides) { return IsLetter(sides.GameKind, 'E'); }
// The stored kind as the plays test it: "E" an exhibition, "P" a playoff game, else a league game.
inline GameKind GameKindOf(const core::GameSides& sides) {
    if (IsExhibition(sides)) return GameKind::Exhibition;
    return IsLetter(sides.GameKind, 'P') ? GameKind::Playoff : GameKind::League;
}
// SideControl "C": the computer coaches the side; "H": the user does.
inline bool IsComputerSide(const core::GameSides& sides, int side) {
    return IsLetter(sides.SideControl[side], 'C');
}
inline bool IsHumanSide(const core::GameSides& sides, int side) {
    return IsLetter(sides.SideControl[side], 'H');
}
// TeamKind "C": a college team; "D": the draft pool's team.
inline bool IsCollege(const core::TeamRecord& t) { return IsLetter(t.TeamKind, 'C'); }
inline bool IsDraftTeam(const core::TeamRecord& t) { return IsLetter(t.TeamKind, 'D'); }
// StatsKindFlag "C": the player's statistics are college statistics.
inline bool HasCollegeStats(const core::PlayerRecord& p) { return IsLetter(p.StatsKindFlag, 'C'); }

}  // namespace engine
