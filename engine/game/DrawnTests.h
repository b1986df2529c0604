#pragma once
// Tests on the dice: a fraction or a face drawn and compared. Each is drawn whenever its test is
// made, whatever the bound gives (a bound of 0 or of the whole range still takes its draw), so
// the dice of a game run in the same order whatever its numbers, as the routines give them.
#include "core/Dice.h"

namespace engine {

// A test on a fraction u of the dice.
template <class Test>
bool drawnTest(core::Dice& dice, Test test) {
    return test(dice.Fraction());
}
// The same for a die of n faces.
template <class Test>
bool drawnDieTest(core::Dice& dice, int n, Test test) {
    return test(dice.RollDie(n));
}

}  // namespace engine
