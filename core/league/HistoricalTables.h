#pragma once
// Player values the league's data may lack, filled in when a team is loaded: a uniform
// number and a nickname looked up by the player's full name, and a sportsmanship rating
// from his penalty record against the league average of his season.
//
// The built-in name tables ship empty: the program carries no real people's data. Every
// routine works with any table, an empty one included; the overloads that take a table
// are the same routines with the table given.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/records/PlayerRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/TeamLoad.h"

namespace core {

// Full name -> value (a uniform number text, a nickname).
using PlayerNameTable = std::map<std::string, std::string, std::less<>>;
// Full names alone.
using PlayerNameSet = std::set<std::string, std::less<>>;

// The look-up key: first name and last name, each trimmed of spaces, joined by one space.
// Keys compare exactly, letter case included.
std::string PlayerNameKey(const PlayerRecord& player);

// The built-in tables (empty).
const PlayerNameTable& HistoricalUniformNumbers();
const PlayerNameTable& HistoricalNicknames();
// Players whose rating is lowered for a heavy penalty record.
const PlayerNameSet& SportsmanshipExceptions();

// On a hit the field gets the table's text (cut to the field's width; the record pads it
// with spaces) and the result is true; on a miss the field is left as it is.
bool ApplyHistoricalUniformNumber(PlayerRecord& player, const PlayerNameTable& table);
bool ApplyHistoricalNickname(PlayerRecord& player, const PlayerNameTable& table);

// The sportsmanship rating 0..10 of a player whose real-season penalty minutes per 60
// minutes on ice are `penaltyMinutesPer60`.
int SportsmanshipRatingOf(const PlayerRecord& player, double penaltyMinutesPer60, const EraTable& era,
                          const PlayerNameSet& exceptions);

// The same routines on roster slot `slot` (1..50) of side load.CurrentSide; a side or slot
// out of range changes nothing. The rating reads PenaltyMinutesPer60 of statistics kind 1
// at that side and slot and always writes SportsmanshipRating.
void ComputeSportsmanshipRating(TeamLoad& load, int slot, const PlayerNameSet& exceptions);
void ApplyHistoricalUniformNumber(TeamLoad& load, int slot, const PlayerNameTable& table);
void ApplyHistoricalNickname(TeamLoad& load, int slot, const PlayerNameTable& table);
// The load's steps: the same with the built-in tables.
void ComputeSportsmanshipRating(TeamLoad& load, int slot);
void ApplyHistoricalUniformNumber(TeamLoad& load, int slot);
void ApplyHistoricalNickname(TeamLoad& load, int slot);

}  // namespace core
