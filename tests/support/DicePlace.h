#pragma once
// Where a dice sequence stands, for tests of the rule that every die of a combined test is
// rolled whatever its other terms give: two runs that differ only in such a term must leave
// their dice at the same place, and a routine's extra dice can be counted.
#include "core/Dice.h"

namespace pelvane::test {

// Whether two dice give the same next draws (and so stand at the same place of one sequence).
inline bool SameDicePlace(core::Dice a, core::Dice b) {
    for (int i = 0; i < 8; ++i)
        if (a.Fraction() != b.Fraction()) return false;
    return true;
}

// How many draws lead from `before` to `after`; -1 when `after` lies more than `limit` draws on.
inline int DrawsBetween(core::Dice before, const core::Dice& after, int limit = 10000) {
    for (int n = 0; n <= limit; ++n) {
        if (SameDicePlace(before, after)) return n;
        before.Fraction();
    }
    return -1;
}

}  // namespace pelvane::test
