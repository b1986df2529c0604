#pragma once
// The program's own moves of players go down in the records' active spans, where the
// transactions report reads them, as a league's real-season transactions do: a player who joins
// a team (traded to it, signed, drafted) or the free-agent pool (released) is active there from
// the day of the move; the record a team keeps of a player who leaves it (an earlier-team record)
// ends the day before.
#include "core/league/League.h"
#include "core/records/PlayerRecord.h"

namespace team {

// A day of the season: season month (1 September .. 12 August) and day.
struct SeasonDay {
    int Month = 0;
    int Day = 0;
};

// The day a move made now takes effect: the league's earliest game still to be played; with all
// played, the day after the last; with no schedule, the first day of the season's games (1
// October, 1 April in a playoff folder), as a team loaded outside a game dates itself.
SeasonDay TransactionDay(const core::League& league);

// A player who joins a team or the free-agent pool on `day`: active from it, to the end of his
// span when that lies after it, else to the season's last day.
void RecordJoining(core::PlayerRecord& player, SeasonDay day);
// The record a team keeps of a player who leaves it on `day`: active until the day before
// (a move on the season's first day leaves a span that ends before the season, month 0).
void RecordLeaving(core::PlayerRecord& player, SeasonDay day);
// A move taken back (a draft pick cancelled): the player is active the whole season again, as one
// nobody moved, so the report no longer lists a move that did not stand.
void ClearJoining(core::PlayerRecord& player);

}  // namespace team
