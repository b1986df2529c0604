#include "core/teamload/GameSides.h"

namespace core {

void ClearGameSides(GameSides& sides) {
    // One blank set, built once, copied over the sides' own tables.
    static const GameSides blank{};
    sides = blank;
}

}  // namespace core
