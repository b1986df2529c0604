#pragma once
// The default arena sounds of a team: the program's default names of the arena effects
// 20..27, copied into effects 0..7 of the team's sounds record.
#include <cstdint>

#include "core/records/SoundsRecord.h"
#include "core/records/TeamSoundsRecord.h"

namespace core {

struct TeamLoad;

// Program effect 20 + e, slot s goes into the team's effect e, slot s (e 0..7, s 0..9).
inline constexpr int kFirstArenaEffect = 20;
inline constexpr int kArenaEffects = 8;

// Copies the arena entries of `program` into `team`; the mark and effects 8..30 stay.
void CopyArenaSoundNames(TeamSoundsRecord& team, const ProgramSoundsRecord& program);

// The arena names SetDefaultArenaSoundNames gives, drawn once with the dice seeded by
// kStockArenaSoundsSeed: what a team load given no program sounds table copies.
inline constexpr std::uint64_t kStockArenaSoundsSeed = 2025;
const ProgramSoundsRecord& StockArenaSoundNames();

// Gives team CurrentTeam's record in the league's sounds table the arena effects of the load's
// ArenaSoundTable (the program's table, as the custom sounds form left it), or the stock arena
// names above when the load has none. Draws no dice.
void CopyDefaultArenaSounds(TeamLoad& load);

struct League;

// Gives every team in use (active flag 1, teams 1..288, in ascending order) the arena entries of
// `program`: read from the league's "HKTeamSounds" as a team load reads them, copied, marked set
// up, and written back in one atomic rewrite of that file. No other team file is touched.
// Returns how many teams were set. Throws platform::FileError naming the file.
int SetAllTeamsToArenaSounds(League& league, const ProgramSoundsRecord& program);

}  // namespace core
