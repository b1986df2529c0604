#pragma once
// How a value goes between the engine's game and the stored game: every list of kept values
// copies through these, so a value saved is a value restored.
#include <cmath>
#include <type_traits>

namespace season::kept {

inline int rounded(double v) { return static_cast<int>(std::lround(v)); }

// Engine value into the stored one.
struct Save {
    template <class From, class To>
    void operator()(const From& from, To& to) const {
        if constexpr (std::is_floating_point_v<From> && !std::is_floating_point_v<To>)
            to = static_cast<To>(rounded(from));
        else
            to = static_cast<To>(from);
    }
};
// Stored value back into the engine.
struct Restore {
    template <class To, class From>
    void operator()(To& to, const From& from) const {
        to = static_cast<To>(from);
    }
};

}  // namespace season::kept
