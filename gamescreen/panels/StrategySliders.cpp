/*
 * Reads and writes one side's coaching settings in the game's tactics, whose arrays are indexed by
 * side, 1 or 2. SideShorthanded picks between the two sets of defensive values, and StrategyViewOf
 * and StoreStrategySlider both ask it afresh, so a slider can show another value as soon as the
 * skater counts change. Out-of-range values are caught on reading as well as on storing.
 */
#include "gamescreen/panels/StrategySliders.h"

#include <algorithm>
#include <array>

namespace gamescreen {

namespace {

std::size_t slidersAt(int side) { return static_cast<std::size_t>(side); }

bool validSide(int side) { return side == 1 || side == 2; }

}  // namespace

bool SideShorthanded(const engine::Game& g, int side) {
    if (!validSide(side)) return false;
    // 3 - side is the other side. Only the skater counts matter: 4 against 5 is shorthanded, 4
    // against 4 is not.
    return g.ice.SkatersOnIce[slidersAt(side)] < g.ice.SkatersOnIce[slidersAt(3 - side)];
}

std::string ForecheckLabel(bool shorthanded, int level) {
    // Entry 0 is a filler, since levels start at 1. A level reads differently by manpower: 3 is
    // "1" here but "2" when shorthanded.
    static constexpr std::array<const char*, 8> kEven = {"", "0", "0-1", "1", "1-2", "2", "2-3", "3"};
    static constexpr std::array<const char*, 4> kShort = {"", "0", "1", "2"};
    const char* text =
        shorthanded ? kShort[slidersAt(std::clamp(level, 1, 3))] : kEven[slidersAt(std::clamp(level, 1, 7))];
    return std::string("Forecheck: ") + text;
}

StrategyView StrategyViewOf(const engine::Game& g, int side) {
    StrategyView v;
    if (!validSide(side)) return v;
    const auto& t = g.tactics;
    const auto s = slidersAt(side);
    // Has to come first, as it selects the array for the three defensive values and the upper
    // limit of the forecheck.
    v.shorthanded = SideShorthanded(g, side);
    v.forecheckMax = v.shorthanded ? 3 : 7;
    v.aggressiveness =
        std::clamp(v.shorthanded ? t.SidePkDzAggressiveness[s] : t.SideDzAggressiveness[s], 1, 5);
    v.forecheck = std::clamp(v.shorthanded ? t.SidePkForecheck[s] : t.SideForecheck[s], 1, v.forecheckMax);
    v.depth = std::clamp(v.shorthanded ? t.SidePkDefensiveDepth[s] : t.SideDefensiveDepth[s], 1, 5);
    v.forecheckLabel = ForecheckLabel(v.shorthanded, v.forecheck);
    v.shiftOnly = t.ChangesApplyThisShiftOnly[s] != 0;
    // A stray system is not clamped, because the list would then show a setting the side does not
    // have.
    v.offenseSystem =
        t.SideOffensiveSystem[s] >= 0 && t.SideOffensiveSystem[s] <= 3 ? t.SideOffensiveSystem[s] : -1;
    v.zoneEntry = std::clamp(t.SideOffenseZoneSetting[s], 1, 5);
    return v;
}

int StoreStrategySlider(engine::Game& g, int side, StrategySlider slider, int value) {
    // Without a valid side nothing is stored and the value comes back unclamped.
    if (!validSide(side)) return value;
    auto& t = g.tactics;
    const auto s = slidersAt(side);
    const bool shorthanded = SideShorthanded(g, side);
    switch (slider) {
        case StrategySlider::Aggressiveness:
            // The conditional below yields the array itself, not a copy, so one set changes and
            // the other keeps its value. In the same way a forecheck of 6 set while shorthanded is
            // stored as 3 in SidePkForecheck, with SideForecheck untouched.
            value = std::clamp(value, 1, 5);
            (shorthanded ? t.SidePkDzAggressiveness : t.SideDzAggressiveness)[s] = value;
            return value;
        case StrategySlider::Forecheck:
            // A shorthanded side sends at most two forecheckers.
            value = std::clamp(value, 1, shorthanded ? 3 : 7);
            (shorthanded ? t.SidePkForecheck : t.SideForecheck)[s] = value;
            return value;
        case StrategySlider::Depth:
            value = std::clamp(value, 1, 5);
            (shorthanded ? t.SidePkDefensiveDepth : t.SideDefensiveDepth)[s] = value;
            return value;
        case StrategySlider::OffenseSystem:
            value = std::clamp(value, 0, 3);
            t.SideOffensiveSystem[s] = value;
            return value;
        case StrategySlider::ZoneEntry:
            value = std::clamp(value, 1, 5);
            t.SideOffenseZoneSetting[s] = value;
            return value;
    }
    return value;
}

void StoreShiftOnly(engine::Game& g, int side, bool shiftOnly) {
    if (validSide(side)) g.tactics.ChangesApplyThisShiftOnly[slidersAt(side)] = shiftOnly ? 1 : 0;
}

}  // namespace gamescreen
