#pragma once
// The coach tab's tactics of the side to decide: the offensive system list, the zone-entry
// slider, three defensive sliders and the shift-only box. Each defensive slider keeps two values
// per side, one for while the side is shorthanded and one for otherwise; a move stores into the
// one that fits the side's manpower now.
#include <string>

#include "engine/game/Game.h"

namespace gamescreen {

enum class StrategySlider { Aggressiveness, Forecheck, Depth, OffenseSystem, ZoneEntry };

// What the coach tab shows of `side`'s tactics.
struct StrategyView {
    bool shorthanded = false;
    int aggressiveness = 3;  // 1..5
    int forecheck = 3;       // 1..7, or 1..3 shorthanded
    int forecheckMax = 7;
    int depth = 3;               // 1 near the net .. 5 out at the point
    std::string forecheckLabel;  // "Forecheck: 1-2"
    bool shiftOnly = true;       // "Changes Apply To This Shift Only"
    int offenseSystem = 0;       // list row: 0 "Balanced" .. 3 "Defensive"; -1 none (a stray value)
    int zoneEntry = 3;           // 1 "Dump/Chase" .. 5 "Skate/Pass"
};

// The side has fewer skaters than the other.
bool SideShorthanded(const engine::Game& g, int side);
// "Forecheck: " and the forecheckers a level sends.
std::string ForecheckLabel(bool shorthanded, int level);

StrategyView StrategyViewOf(const engine::Game& g, int side);

// Stores a slider's move for `side`; returns the value the slider stands at afterwards (a
// shorthanded forecheck above 3 snaps to 3; a value out of range is clamped). The offensive
// system and the zone entry have one value each, whatever the manpower.
int StoreStrategySlider(engine::Game& g, int side, StrategySlider slider, int value);
void StoreShiftOnly(engine::Game& g, int side, bool shiftOnly);

}  // namespace gamescreen
