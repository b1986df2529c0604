#pragma once
// The player card's league rank line: where the player stands in six categories of the
// opening screen's player ranking table.
#include <string>

#include "core/league/PlayerTable.h"
#include "core/records/PlayerRecord.h"
#include "core/settings/WordLists.h"
#include "platform/Grid.h"

namespace team {

// The opening screen's ranking table and what it was built from, handed to the card by its
// opener. Without a table (no opening screen data yet) the card shows no rank line.
struct CardRankSource {
    const platform::Grid* PlayerGrid = nullptr;  // one row per listed player after a header row
    const core::PlayerTable* Players = nullptr;  // the rows' player numbers index it
    int NewsStatsKind = 1;                       // the kind whose counts the player must have
};

// The rank line's caption ("   Points 3rd     Goals 1st   "), empty when the player ranks in
// no category. The table is read from a copy; the caller's sort order is kept.
std::string CardLeagueRankLine(const core::PlayerRecord& p, const CardRankSource& src,
                               const core::WordTables& words);

}  // namespace team
