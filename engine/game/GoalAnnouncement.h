#pragma once
// The narrator's goal call: the scoring team, the kind of goal, the scorer with his number and
// his goal count, the assistants, and the words before the time of the goal (which the clock
// step appends). Plain English with commas where the voice should pause.
#include <string>

#include "core/records/PlayerRecord.h"

namespace engine {

struct GameContext;

// Whether a player's number is said: a number field that reads as a number above 0, or "0" or
// "00"; an empty field or one of letters is not.
bool NumberIsSaid(const std::string& uniformNumber);

// Fills GoalSpeechText for the goal just counted: the scorer is ActingSlot of PuckSide and the
// assistants are its PasserSlots (0 none).
void BuildGoalAnnouncement(GameContext& ctx);

}  // namespace engine
