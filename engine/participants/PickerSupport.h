#pragma once
// What every participant picker shares: safe look-ups of the on-ice slots and the players, the
// whole-number rounding of weights, the weighted draw over positions 1..6, and the one place
// where the pickers test the game's words.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Dice.h"
#include "core/records/PlayerRecord.h"
#include "engine/game/DrawnTests.h"
#include "engine/game/Game.h"
#include "engine/game/StoredFlags.h"
#include "platform/Numbers.h"

namespace engine::participants {

// A retry loop that might never end (every candidate without a stick, every position empty)
// gives up after this many tries and takes its stated fallback.
inline constexpr int kMaxTries = 1000;
// The dice take a 16-bit size; the running totals are brought down to this before the roll.
inline constexpr int kDrawCap = 30000;

inline int otherSide(int side) { return side == 1 ? 2 : 1; }
inline bool validSide(int side) { return side == 1 || side == 2; }
inline bool validSlot(int slot) { return slot >= 1 && slot <= core::kSideSlots; }

// The roster slot at an on-ice position; 0 for an empty position or one outside 1..6.
inline int slotAt(const Game& g, int side, int pos) {
    if (!validSide(side) || pos < 1 || pos > kOnIcePositions) return 0;
    const int slot = g.ice.OnIceSlots[side][pos];
    return validSlot(slot) ? slot : 0;
}
inline const core::PlayerRecord& player(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[validSide(side) ? side : 1][validSlot(slot) ? slot : 0];
}
inline core::PlayerRecord& player(Game& g, int side, int slot) {
    return g.Sides.SidePlayers[validSide(side) ? side : 1][validSlot(slot) ? slot : 0];
}
inline const std::string& slotName(const Game& g, int side, int slot) {
    return g.Sides.SlotNames[validSide(side) ? side : 1][validSlot(slot) ? slot : 0];
}
inline bool noStick(const Game& g, int side, int slot) {
    return validSlot(slot) && validSide(side) && g.marks.NoStick[side][slot] == 1;
}
inline bool unavailable(const Game& g, int side, int slot) {
    return validSlot(slot) && validSide(side) && g.Sides.AvailableFlags[side][slot] != 0;
}
// Whether the player is hurt in this game (for now or for the rest of it).
inline bool hurtInGame(const Game& g, int side, int slot) {
    return validSide(side) && validSlot(slot) && g.injury.GameInjuryStatus[side][slot] != 0;
}

// Candidate positions 1..n of a side: 6 while its extra attacker is on the ice.
inline int candidatePositions(const Game& g, int side) {
    return 5 + g.ice.ExtraAttackerOnIce[side] * g.ice.ExtraAttacker[side];
}

// A real or replay rate of the loaded players (kind 1 real, 2 replay).
inline double rate(const core::PerKindSlot<double>& table, int kind, int side, int slot) {
    return table[static_cast<std::size_t>(kind)][validSide(side) ? side : 1][validSlot(slot) ? slot : 0];
}

// whole(x): the nearest whole number, a half to the even one, held inside 32 bits so that a
// run of multiplications never wraps before the cap of the draw.
inline std::int64_t whole(double x) {
    if (x >= -2.0e9 && x <= 2.0e9) return platform::RoundHalfEven(x);
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    return 0;  // not a number
}
// whole(w * 0.5) for a weight held inside that range, in whole numbers: the half of an odd
// weight goes to the even neighbour, downwards for a negative one as for a positive.
inline std::int64_t halved(std::int64_t w) {
    const std::int64_t down = w >> 1;  // rounds towards minus infinity
    return down + (w & down & 1);
}
// Multiplying a weight by a whole factor, held inside the same range.
inline std::int64_t times(std::int64_t w, int factor) {
    const std::int64_t r = w * factor;
    return r > 2000000000 ? 2000000000 : (r < -2000000000 ? -2000000000 : r);
}

// How totals above the cap are brought down: each running total t becomes whole(t x 30000 /
// total), or whole(t x factor) with the factor 30000 / total worked out first. The two differ
// only where a total lands on a half, and each picker keeps its own.
enum class Scaling { Quotient, ByFactor };

// Turns the weights of positions 1..6 into running totals, scales them so that the last is at
// most 30000 and draws a position: the first whose total reaches the roll, or `fallback` when
// every weight is 0. The weights are 64-bit while summed so no total wraps.
int drawPosition(core::Dice& dice, std::array<std::int64_t, 7>& weights, std::array<int, 7>& pickWeights,
                 int fallback, Scaling scaling = Scaling::Quotient);
// The same with a fallback position `low` + RollDie(`faces`). Its die is rolled first, before the
// roll over the totals, whether or not the draw comes to read it.
int drawPosition(core::Dice& dice, std::array<std::int64_t, 7>& weights, std::array<int, 7>& pickWeights,
                 int low, int faces, Scaling scaling = Scaling::Quotient);

// The coaches of the sides, as the loaded sides keep them.
inline bool humanSide(const Game& g, int side) { return validSide(side) && IsHumanSide(g.Sides, side); }
inline bool computerSide(const Game& g, int side) { return validSide(side) && IsComputerSide(g.Sides, side); }
inline bool noZoomTarget(const Game& g) { return g.modes.ZoomTarget == Word::None; }

}  // namespace engine::participants
