#pragma once
// The shootout's shooter list: the skaters of the shooting side who may still shoot, best
// penalty shooters first, with the shooter the computer proposes; a row the coach picks names
// the shooter of the attempt.
#include <string>
#include <vector>

#include "engine/game/Game.h"

namespace gamescreen {

struct ShootoutListRow {
    int slot = 0;      // the roster slot the row stands for
    std::string text;  // "8 Ann Berg": penalty-shot rating, first and last name
};

struct ShootoutListView {
    std::vector<ShootoutListRow> rows;  // best first
    std::string proposedText;           // the proposed shooter (ActingSlot), listed or not
};

// The list for the side with the puck (the shooting side of the current attempt).
ShootoutListView FillShootoutList(const engine::Game& g);

// The row text of a slot of `side`.
std::string ShootoutRowText(const engine::Game& g, int side, int slot);

}  // namespace gamescreen
