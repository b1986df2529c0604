#pragma once
// Reading the team's roster into its side: slot n of the side receives the player whose
// record number in "HKPLAYER" is the roster's entry n, brought up to date by the one-time
// upgrades of the player record, and then goes through the end-of-read repairs.
#include "core/teamload/TeamLoad.h"

namespace core {

// The per-player repairs that follow the read of one roster slot (the slot holds the record
// just read); they change the side's copy only.
void RepairPlayerOnRosterRead(TeamLoad& load, int slot);

// The whole roster pass for slots 1..50 of CurrentSide: each slot is emptied (TeamNumber 0),
// filled when the roster names a player, repaired, and handed to
// RepairPlayerAtEndOfRosterRead whether filled or not. A roster entry that lies beyond the
// end of the player file reads as an empty record and is reported in load.messages.
void ReadRosterIntoSide(TeamLoad& load);

}  // namespace core
