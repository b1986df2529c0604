#pragma once
// Correcting the game in progress by hand: one statistic of one player up or down per click, in
// his replay-season block and his current-game block together, his time on ice, the penalty box,
// and the game clock. Every change takes effect at once in the game's memory; the "Save" checks
// decide whether the window may close.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/game/GameContext.h"

namespace gamescreen {

inline constexpr int kEditStatsRows = 51;  // rows 0..50; 29 carry a label

// The label of a row, empty for a row the window leaves hidden.
const char* EditStatsRowLabel(int row);

// The slots of `side` the player list offers: his team's players with a time on ice of 0 or
// more, in the order of their last and first names (stored text, compared as bytes).
std::vector<int> EditStatsPlayerSlots(const engine::GameContext& ctx, int side);
// The list's entry for a slot: "Last,First", both trimmed.
std::string EditStatsPlayerText(const engine::Game& g, int side, int slot);

// The value a row shows for the player (0 for a row without a label).
int EditStatsValue(const engine::Game& g, int side, int slot, int row);
// "+" and "-" on a row. "-" on a row showing 0 or less changes nothing and returns false (the
// window beeps); no counter ever goes below 0 or past its field's limit (255 or 32767).
void EditStatsPlus(engine::Game& g, int side, int slot, int row);
bool EditStatsMinus(engine::Game& g, int side, int slot, int row);
// "+10" and "-10": ten minutes on ice; "-10" with less than ten minutes returns false.
void EditStatsPlus10(engine::Game& g, int side, int slot);
bool EditStatsMinus10(engine::Game& g, int side, int slot);
// The "Penalty Box" check: in the box or out, the seconds left alone.
bool EditStatsInBox(const engine::Game& g, int side, int slot);
void EditStatsSetInBox(engine::Game& g, int side, int slot, bool inBox);

// The clock lists chose period, minutes and seconds: false (nothing changed) when the time is
// longer than a regulation period.
bool EditStatsSetClock(engine::GameContext& ctx, int period, int minutes, int seconds);

// "Save"'s checks, in the order the window runs them.
// Players marked in the box without seconds left: "Team: Lastname" entries (empty: none).
std::vector<std::string> EditStatsBoxWithoutTime(const engine::GameContext& ctx);
// The first total that would make posting refuse the game, named; nothing when all agree.
std::optional<std::string> EditStatsMismatch(const engine::GameContext& ctx);
// Dressed players with game statistics and no time on ice get one second; how many did.
int EditStatsFixMissingIceTime(engine::GameContext& ctx);
// The clock stands at 0:00 of the last regulation period or later: "End Game?" is asked.
bool EditStatsAsksEndGame(const engine::GameContext& ctx);

inline constexpr const char* kEditStatsBoxQuestion =
    "Players listed in the box but without penalty time remaining: ";
inline constexpr const char* kEditStatsIceAlertTitle = "TOI set to one second for some players!";
inline constexpr const char* kEditStatsIceAlertText =
    "Alert: TOI set to one second for players with game stats but missing TOI!";

}  // namespace gamescreen
