#pragma once
// Whether a grid shows a text: the window tests' look for a name in its panels.
#include <string>

#include "platform/Grid.h"

namespace pelvane::test {

// True when a cell of the grid, from row `firstRow` on, holds the text.
inline bool GridShows(const platform::Grid& g, const std::string& text, int firstRow = 0) {
    for (int r = firstRow; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            if (g.text(r, c).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace pelvane::test
