#pragma once
// "Choose Skater To Serve Penalty": a goalie does not go to the box himself; the program names
// a skater of his side to serve, and the coach of that side may name another who was on the ice.
#include <array>
#include <string>

#include "engine/game/Game.h"

namespace gamescreen {

// Whether the choice is offered after the play just shown: the goalie's own penalty, a human
// coaching the serving side on this machine, and the game shown play by play.
bool GoalieServerChoiceDue(const engine::Game& g);

struct GoalieServerChoiceView {
    std::string label;                // "Choose skater to serve goalie penalty. Computer selected Berg."
    std::array<std::string, 5> rows;  // positions 1..5 of the unit that played; dashes for an empty one
};
GoalieServerChoiceView GoalieServerChoiceOf(const engine::Game& g);

enum class GoalieServerOutcome {
    NoSkater,   // an empty position: "You must select a skater!"
    Unchanged,  // the program's own choice
    Exchanged,
};
inline constexpr const char* kNoSkaterMessage = "You must select a skater!";
inline constexpr const char* kNoSkaterTitle = "Invalid Choice!";

// Row 0..4 chosen: the skater there serves instead of the program's choice, with the box time
// and kind the program's choice has left (not a fresh minor); the program's choice leaves the
// box, and takes the chosen skater's place on the ice when he is on it.
GoalieServerOutcome ChooseGoalieServer(engine::Game& g, int row);
// The same by roster slot (the other machine names the skater by his slot): NoSkater for a slot
// that was not among the five skaters of the unit that played.
GoalieServerOutcome ChooseGoalieServerSlot(engine::Game& g, int slot);

}  // namespace gamescreen
