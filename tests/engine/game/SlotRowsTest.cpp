#include <gtest/gtest.h>

#include <array>

#include "engine/game/SlotRows.h"

namespace {

// A row is clear only when no entry at all is set: the first slot, the last one, the spare
// slot 0 and a negative mark each count.
TEST(SlotRows, RowIsClearOnlyWithEveryEntryZero) {
    struct Case {
        const char* what;
        int at;
        int value;
        bool clear;
    };
    constexpr int kLast = 51;
    const Case cases[] = {
        {"all zero", 1, 0, true},           {"the first slot", 1, 1, false},
        {"the spare slot 0", 0, 1, false},  {"a slot in the middle", 26, 1, false},
        {"the last slot", kLast, 1, false}, {"a negative mark", 40, -99, false},
    };
    for (const Case& c : cases) {
        std::array<int, kLast + 1> row{};
        row[static_cast<std::size_t>(c.at)] = c.value;
        EXPECT_EQ(engine::RowIsClear(row), c.clear) << c.what;
    }
}

}  // namespace
