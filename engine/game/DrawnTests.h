#pragma once
// Tests on the dice that draw only when their answer depends on the draw. A fraction or a face
// that no answer reads changes no chance, so skipping it leaves every outcome's chance as it was
// and spares the draw.
#include "core/Dice.h"

namespace engine {

// The largest fraction the dice give: 24 random bits, all set.
inline constexpr float kTopFraction = 1.0f - 1.0f / 16777216.0f;

// A test on a fraction u of the dice, drawn only when the answer depends on it. `test` must be
// monotone in u, as a comparison with a bound linear in u is (each rounded step of the bound
// keeps its order): when it answers alike at u = 0 and at the largest u, every u answers so, and
// a fraction that would never be read is not drawn. The answer's chance is the same either way.
template <class Test>
bool drawnTest(core::Dice& dice, Test test) {
    const bool low = test(0.0f);
    if (low == test(kTopFraction)) return low;
    return test(dice.Fraction());
}
// The same for a die of n faces, `test` monotone in the face 1..n.
template <class Test>
bool drawnDieTest(core::Dice& dice, int n, Test test) {
    const bool low = test(1);
    if (low == test(n < 1 ? 1 : n)) return low;
    return test(dice.RollDie(n));
}

}  // namespace engine
