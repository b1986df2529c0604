#pragma once
// Small helpers for drawing the sample league: spreads around a mean and exact integer splits.
// Only the league's own dice and plain arithmetic are used, so a seed gives the same league
// on every machine.
#include <cstddef>
#include <vector>

#include "core/Dice.h"

namespace tools::sample {

// About normal with mean 0 and spread 1 (the sum of twelve fractions less 6), in -6..6.
double Normal(core::Dice& dice);

// True with probability p.
bool Chance(core::Dice& dice, double p);

// A whole number from lo to hi, both included.
int Between(core::Dice& dice, int lo, int hi);

// x held to lo..hi.
double Clamp(double x, double lo, double hi);

// x to the nearest whole number, halves up.
int RoundHalfUp(double x);

// A factor around 1 that never falls below `floor`: 1 + spread * Normal.
double Jitter(core::Dice& dice, double spread, double floor = 0.2);

// Splits `total` into whole numbers, one per weight, in proportion to the weights, none above
// its cap (a negative cap means no cap). The parts add up to `total` exactly: remainders go to
// the largest fractions, ties to the earlier entry. When every weight that can still take a
// part is 0 the rest is shared evenly among the entries with room. Throws std::logic_error
// when the caps cannot hold the total.
std::vector<int> Apportion(long long total, const std::vector<double>& weights,
                           const std::vector<int>& caps = {});

// Fisher-Yates shuffle of `items` with the dice.
template <class T>
void Shuffle(std::vector<T>& items, core::Dice& dice) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(dice.RollDie(static_cast<int>(i)) - 1);
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace tools::sample
