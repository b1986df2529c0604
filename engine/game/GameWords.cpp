/*
 * Finds a word by scanning the table in order; the match is exact, so case and spaces count.
 */
#include "engine/game/GameWords.h"

#include <ostream>

namespace engine {

std::optional<Word> WordFromText(std::string_view text) {
    for (std::size_t w = 0; w < kWordCount; ++w)
        if (kWordTexts[w] == text) return static_cast<Word>(w);
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, Word w) { return out << Text(w); }

}  // namespace engine
