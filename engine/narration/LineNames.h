#pragma once
// Small pieces the shot, pass, loose-puck and hit lines share: whether a line already names a
// player, the possession endings, and the short phrase of a battle along the boards.
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/narration/NarrationLines.h"

namespace engine::narration {

// Line kinds shared by several kinds of line: the sound cue a play-by-play line carries.
inline constexpr int kPassSound = 3;
inline constexpr int kPostSound = 21;

// Phrase kinds of the possession endings.
inline constexpr int kHasControlKind = 100;
inline constexpr int kPassesToKind = 64;

// The line begins or ends with the name. A blank name names nobody.
inline bool NamesAtAnEnd(std::string_view line, std::string_view name) {
    if (name.empty() || line.size() < name.size()) return false;
    return line.substr(0, name.size()) == name || line.substr(line.size() - name.size()) == name;
}

// The text of line n, blank outside the play's lines (line 0 and before).
inline std::string_view PlayLineText(const GameContext& ctx, int n) {
    if (n < 1 || n > kPbpLineCapacity) return {};
    return ctx.game.pbp.PbpLines[static_cast<std::size_t>(n)];
}

// "has control", "has the puck" or "in possession", each as likely.
inline std::string_view PossessionWords(GameContext& ctx) {
    const int kind = 99 + ctx.dice.RollDie(3);
    return Phrase(ctx, kind);
}
// The same endings weighted by tens: 2 in 10, 2 in 10, 6 in 10.
inline std::string_view PossessionWordsByTens(GameContext& ctx) {
    const int r = ctx.dice.RollDie(10);
    return Phrase(ctx, r <= 2 ? kHasControlKind : r <= 4 ? kHasControlKind + 1 : kHasControlKind + 2);
}

// The side that had the puck when the step began; the side with the puck before any step has begun.
inline int PossessionSide(const Game& g) {
    const int side = g.marks.PlayStartSides[0];
    return side == 1 || side == 2 ? side : g.flow.PuckSide;
}

void TagLineSide(GameContext& ctx, int n, int side);
// Queues the crowd's reaction to the shot for the current line, when sounds are on and the game
// is watched.
void CrowdReaction(GameContext& ctx);
void TagLineKind(GameContext& ctx, int n, int kind);

// One line of players fighting for the puck in the corner or along the boards; no side.
void DescribeBoardBattle(GameContext& ctx);

}  // namespace engine::narration
