#pragma once
// The exchange sort the league's rankings and team lists are defined by: each position is compared
// with every later one and the two swap when swapWhen(earlier, later) holds. Equal keys end in the
// order these exchanges leave them (for keys 5, 5, 7 in the order a, b, c: c, b, a), which no
// library sort reproduces, so every ranking or list that promises its tie order sorts with this.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace core {

// Only the first `passes` positions are settled (a list of which only the top is printed).
template <class T, class SwapWhen>
void exchangeSort(std::vector<T>& v, SwapWhen swapWhen, std::size_t passes = SIZE_MAX) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n && i < passes; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (swapWhen(v[i], v[j])) std::swap(v[i], v[j]);
}

}  // namespace core
