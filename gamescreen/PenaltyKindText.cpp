/*
 * Stateless lookup for the last column of BuildPenaltyBox, which overwrites the word for
 * serving-only and waiting players.
 */
#include "gamescreen/PenaltyKindText.h"

namespace gamescreen {

std::string PenaltyKindText(int kind, bool gameMisconduct) {
    switch (kind) {
        case 1:
            return "Minor";
        case 2:
            return "Major";
        case 3:
            // The flag matters for this code alone; kind 4 stays "Minor+Misc" either way.
            return gameMisconduct ? "Game Misc" : "Misconduct";
        case 4:
            return "Minor+Misc";
        case 5:
            return "Dbl-Minor";
        case 6:
            return "Dbl-Major";
        default:
            return "";
    }
}

}  // namespace gamescreen
