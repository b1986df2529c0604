#pragma once
// The statistics tables and the career line of a player card, as fixed-width text. Every form
// of the card (the game screen's mouse-over card, the all-players view) prints these lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/CareerIndex.h"
#include "core/records/PlayerRecord.h"

namespace gamescreen {

// The value's text right-aligned in a column of `width`: a longer text keeps its last
// characters, as the tables always printed it.
std::string CardColumn(const std::string& text, int width);

// What the tables need beyond the player record.
struct CardTableInputs {
    std::int32_t gameIceSeconds = 0;  // seconds on the ice in the game being played
    bool gameInProgress = false;
    // The all-players view prints the game rows as the bare kind word outside a game; the
    // mouse-over card only ever shows during one.
    bool blankGameRowsOutsideGame = false;
};

// The lines of one table: a header line then one row per statistics kind.
struct CardTable {
    std::string header;
    std::vector<std::string> rows;
};

// Skater: scoring (GP G Ast Pts PIM) then play (TOI S% Hit BkS +/-), rows Real, Rep, Game.
CardTable SkaterScoringTable(const core::PlayerRecord& p, const CardTableInputs& in);
CardTable SkaterIceTimeTable(const core::PlayerRecord& p, const CardTableInputs& in);
// Goalie: goals against (GA GAA Svs SV%) with rows Real, Rep, Game, then the record (GP W L T
// OL SO) with rows Real and Rep.
CardTable GoalieAgainstTable(const core::PlayerRecord& p, const CardTableInputs& in);
CardTable GoalieRecordTable(const core::PlayerRecord& p);

// The encyclopedia's name index lives with the league's player table; the cards read it.
using core::CareerIndex;
using core::CareerIndexEntry;
using core::LoadCareerIndex;

// The career totals' text (lines parted by a carriage return), or empty when no line shows:
// the rule is off, the index is empty, the file is gone, or the player has no games.
std::string CareerLine(const core::PlayerRecord& p, const CareerIndex& index, bool showCareerStats);

}  // namespace gamescreen
