// The penalty box grid's word for a penalty's kind code.
#pragma once

#include <string>

namespace gamescreen {

// "Minor", "Major", "Misconduct" ("Game Misc" for a game misconduct), "Minor+Misc",
// "Dbl-Minor", "Dbl-Major"; "" for any other code.
std::string PenaltyKindText(int kind, bool gameMisconduct);

}  // namespace gamescreen
