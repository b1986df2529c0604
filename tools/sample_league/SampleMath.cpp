/*
 * Turns dice draws into spreads, chances and ranges, and splits whole totals exactly by weight.
 * Normal feeds Jitter, and the draws move the shared dice on, so the number and order of calls
 * decide what later callers get. Apportion draws nothing: it first fills the entries whose share
 * reaches their cap, then rounds the others down and hands the leftover units to the largest
 * fractions.
 */
#include "tools/sample_league/SampleMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tools::sample {

// Twelve even draws from 0 to 1 have a mean of 6 and a variance of 12 * 1/12 = 1, so taking off 6
// is enough and no scaling is needed.
double Normal(core::Dice& dice) {
    double sum = 0;
    for (int i = 0; i < 12; ++i) sum += dice.Fraction();
    return sum - 6.0;
}

bool Chance(core::Dice& dice, double p) { return dice.Fraction() < p; }

// A range with hi at or below lo gives lo and leaves the dice untouched; 3..5 rolls a die of
// three, and 3 + 1 - 1 gives 3.
int Between(core::Dice& dice, int lo, int hi) { return hi <= lo ? lo : lo + dice.RollDie(hi - lo + 1) - 1; }

// The upper bound is applied last, so with lo above hi the result is hi.
double Clamp(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

int RoundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

double Jitter(core::Dice& dice, double spread, double floor) {
    return std::max(floor, 1.0 + spread * Normal(dice));
}

std::vector<int> Apportion(long long total, const std::vector<double>& weights,
                           const std::vector<int>& caps) {
    const std::size_t n = weights.size();
    std::vector<int> parts(n, 0);
    if (total <= 0 || n == 0) {
        if (total < 0) throw std::logic_error("cannot share out a negative total");
        if (total > 0) throw std::logic_error("no entries to share a total among");
        return parts;
    }
    auto capOf = [&](std::size_t i) -> long long {
        return i < caps.size() && caps[i] >= 0 ? caps[i] : (1LL << 40);
    };
    long long room = 0;
    for (std::size_t i = 0; i < n; ++i) room += capOf(i);
    if (room < total) throw std::logic_error("the caps cannot hold the total");

    // Entries still open for a share; those whose proportional share passes their cap are
    // filled to the cap and the rest is shared again among the others.
    std::vector<bool> open(n, true);
    long long left = total;
    for (;;) {
        double weightSum = 0;
        std::size_t openCount = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (open[i] && capOf(i) > 0) {
                weightSum += std::max(0.0, weights[i]);
                ++openCount;
            }
        if (openCount == 0) break;
        const bool even = weightSum <= 0;
        auto weightOf = [&](std::size_t i) { return even ? 1.0 : std::max(0.0, weights[i]); };
        const double sum = even ? static_cast<double>(openCount) : weightSum;
        bool capped = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!open[i] || capOf(i) <= 0) continue;
            // `left` already shrinks within this pass while the sum stays, so later shares come
            // out low; an entry missed here is caught on the next pass. Total 10, weights 1 and 1,
            // first cap 2: parts 2, then 8.
            const double share = static_cast<double>(left) * weightOf(i) / sum;
            if (share >= static_cast<double>(capOf(i))) {
                parts[i] = static_cast<int>(capOf(i));
                left -= capOf(i);
                open[i] = false;
                capped = true;
            }
        }
        if (capped) continue;

        std::vector<double> fraction(n, -1.0);
        long long given = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!open[i] || capOf(i) <= 0) continue;
            const double share = static_cast<double>(left) * weightOf(i) / sum;
            const long long whole = static_cast<long long>(std::floor(share));
            parts[i] = static_cast<int>(whole);
            given += whole;
            fraction[i] = share - static_cast<double>(whole);
        }
        long long rest = left - given;
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Stable, so equal fractions keep list order: 10 over three equal weights gives 3 each,
        // and the spare unit makes it 4, 3, 3.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return fraction[a] > fraction[b]; });
        // Rounding can leave more than one unit per entry only when shares are all but equal;
        // go round the list until everything is placed.
        while (rest > 0) {
            bool placed = false;
            for (std::size_t k = 0; k < n && rest > 0; ++k) {
                const std::size_t i = order[k];
                if (fraction[i] < 0 || parts[i] >= capOf(i)) continue;
                ++parts[i];
                --rest;
                placed = true;
            }
            if (!placed) throw std::logic_error("the caps cannot hold the total");
        }
        left = 0;
        break;
    }
    if (left > 0) throw std::logic_error("the caps cannot hold the total");
    return parts;
}

}  // namespace tools::sample
