#pragma once
// Clearing statistics in memory, shared by game preparation, new players, trades, game import, the
// new-season reset and team deletion. Neither routine touches a file: the caller writes the record
// back when the change is to be kept.
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"

namespace core {

// Clears the statistics of `kind` (1 real, 2 replayed season, 3 current game) of `p`: that kind's
// blocks and every count the record keeps for it. The goalie's overtime losses (the last byte of
// the home and game-high blocks) stay, as does everything of the other kinds. Any other kind
// leaves the record as it was.
void ZeroPlayer(PlayerRecord& p, int kind);

// Clears a team's replayed-season and current-game results and statistics: the three block
// pairs, the result counters, streak and last-ten results. Names, roster, colours and the real
// season's results stay.
void ZeroTeam(TeamRecord& t);

}  // namespace core
