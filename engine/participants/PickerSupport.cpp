#include "engine/participants/PickerSupport.h"

namespace engine::participants {

namespace {

// The drawn position, or 0 when every weight is 0.
int drawn(core::Dice& dice, std::array<std::int64_t, 7>& weights, std::array<int, 7>& pickWeights,
          Scaling scaling) {
    // The running totals, kept as they are unless the last is above the cap.
    std::int64_t running = 0;
    pickWeights[0] = 0;
    // Six positions: the loops are laid out in full, this runs with every pick of every play.
#pragma GCC unroll 6
    for (std::size_t p = 1; p <= kOnIcePositions; ++p) {
        const std::int64_t w = weights[p];
        running += w > 0 ? w : 0;
        weights[p] = running;
        pickWeights[p] = static_cast<int>(running);
    }
    const std::int64_t total = running;
    if (total > kDrawCap) {
        const double factor = static_cast<double>(kDrawCap) / static_cast<double>(total);
        for (std::size_t p = 1; p <= kOnIcePositions; ++p) {
            const double t = static_cast<double>(weights[p]);
            weights[p] =
                whole(scaling == Scaling::ByFactor ? t * factor : t * kDrawCap / static_cast<double>(total));
            pickWeights[p] = static_cast<int>(weights[p]);
        }
    }
    const int roll = dice.RollDie(pickWeights[kOnIcePositions]);
#pragma GCC unroll 6
    for (int p = 1; p <= kOnIcePositions; ++p)
        if (pickWeights[static_cast<std::size_t>(p)] >= roll) return p;
    return 0;
}

}  // namespace

int drawPosition(core::Dice& dice, std::array<std::int64_t, 7>& weights, std::array<int, 7>& pickWeights,
                 int fallback, Scaling scaling) {
    const int p = drawn(dice, weights, pickWeights, scaling);
    return p != 0 ? p : fallback;
}

int drawPosition(core::Dice& dice, std::array<std::int64_t, 7>& weights, std::array<int, 7>& pickWeights,
                 int low, int faces, Scaling scaling) {
    const int fallback = low + dice.RollDie(faces);
    const int p = drawn(dice, weights, pickWeights, scaling);
    return p != 0 ? p : fallback;
}

}  // namespace engine::participants
