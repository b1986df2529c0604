#pragma once
// What the narration of the puck moving up and down the ice shares between its files: the draw of
// an eligible player, the receiver of a breakout or carry pass, the check on a carrier, the tests
// of a line naming a player, and the few words every one of these routines asks about a result.
#include <array>
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine::narration {

// The chance of each on-ice position 1..6 in a draw of a player (index 0 unused). A draw that
// starts again until it finds an eligible player picks among the eligible ones in these
// proportions, so the draw takes them from the eligible list at once and never loops.
using PositionWeights = std::array<int, kOnIcePositions + 1>;
// Any skater alike.
inline constexpr PositionWeights kAnySkater{0, 1, 1, 1, 1, 1, 0};
// A forward alike.
inline constexpr PositionWeights kAnyForward{0, 1, 1, 1, 0, 0, 0};
// A skater, mostly a defenceman: position 1..5, replaced by 4 or 5 when a ten-sided die shows 9
// or less (a forward 2 in 100, a defenceman 47 in 100).
inline constexpr PositionWeights kMostlyDefenceman{0, 2, 2, 2, 47, 47, 0};
// Any of the six, as a six-sided die.
inline constexpr PositionWeights kAnyPosition{0, 1, 1, 1, 1, 1, 1};

// Draws an on-ice position that `eligible(position)` accepts, in the proportions of `weights`;
// 0 when none is eligible, and the caller then leaves out the line that would name him.
template <class Eligible>
int DrawPosition(GameContext& ctx, const PositionWeights& weights, Eligible eligible) {
    std::array<int, kOnIcePositions + 1> kept{};
    int total = 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int w = weights[static_cast<std::size_t>(pos)];
        if (w > 0 && eligible(pos)) total += w;
        kept[static_cast<std::size_t>(pos)] = total;
    }
    if (total == 0) return 0;
    const int roll = ctx.dice.RollDie(total);
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (roll <= kept[static_cast<std::size_t>(pos)]) return pos;
    return 0;
}

// The player in a roster slot has his stick.
inline bool HasStick(const Game& g, int side, int slot) {
    return play::ValidSide(side) && play::ValidSlot(slot) && g.marks.NoStick[side][slot] == 0;
}
// The on-ice position 1..6 that holds a roster slot of the side; 0 when none does.
int PositionOf(const Game& g, int side, int slot);
// The display name of a roster slot; empty for slot 0 or a stray number.
inline std::string_view SlotName(const Game& g, int side, int slot) {
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return {};
    return g.Sides.SlotNames[side][slot];
}
// A line, trimmed, begins or ends with the name (compared over the name's length). An empty name
// is never named.
bool NamedAtEdge(std::string_view line, std::string_view name);
// The line before line n of the play: blank before line 1.
std::string_view LineBefore(const GameContext& ctx, int n);
// Possession wordings: one of "has control", "has the puck", "in possession".
std::string_view PossessionPhrase(GameContext& ctx);

inline bool IsClearShot(Word result) { return result == Word::ClearSave || result == Word::ClearGoal; }

// The receiver of a breakout, carry-up-ice or two-line pass (PickedReceiverName and
// PickedReceiverPosition): never an empty position and never a player without a stick; when no
// teammate can take it, the zone-advance carrier, or nobody (an empty name) when there is none.
void PickPassReceiver(GameContext& ctx);
// The receiver as a pass line names him inside the line. A blue-line entry whose carrier had
// left the ice leaves the team's name as the carrier's, and the pick may fall back to it: a pass
// inside a line then goes to "a teammate", never to a team. Only those words change. The name
// stays the team's for the narration that follows, and the lines' ends are left as they were,
// since the later narration's choices (and its dice) go by the names at a line's ends.
std::string_view ReceiverWithinLine(const GameContext& ctx);
// A defender checks the carrier (CheckedCarrierName, CheckingDefenderName), once a step.
void DescribeCarrierChecked(GameContext& ctx);
// The carrier gets past that defender.
void DescribeDekePastDefender(GameContext& ctx);

}  // namespace engine::narration
