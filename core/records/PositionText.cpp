/*
 * Appends each code with a leading blank and trims the ends once, so a player with none of the
 * flags equal to 1 yields an empty text.
 */
#include "core/records/PositionText.h"

#include "platform/Text.h"

namespace core {

std::string PositionText(const PlayerRecord& p) {
    std::string text;
    if (p.PlaysLeftWing == 1 && p.PlaysCenter == 1 && p.PlaysRightWing == 1) {
        text = "F";
    } else {
        if (p.PlaysLeftWing == 1) text += " LW";
        if (p.PlaysCenter == 1) text += " C";
        if (p.PlaysRightWing == 1) text += " RW";
    }
    if (p.PlaysDefense == 1) text += " D";
    if (p.PlaysGoal == 1) text += " G";
    return platform::TrimSpaces(text);
}

}  // namespace core
