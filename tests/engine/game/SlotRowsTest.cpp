#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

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

// Rows whose length is no whole number of words: the bytes past the last word count as well,
// and a mark in the top bit of an entry as much as one in its low bit.
TEST(SlotRows, RowIsClearReadsEveryByteOfRowsOfAnyWidth) {
    for (std::size_t at = 0; at < 52; ++at) {
        std::array<std::uint8_t, 52> bytes{};
        EXPECT_TRUE(engine::RowIsClear(bytes));
        bytes[at] = 0x80;
        EXPECT_FALSE(engine::RowIsClear(bytes)) << "byte " << at;
    }
    for (std::size_t at = 0; at < 3; ++at) {
        std::array<int, 3> three{};
        three[at] = static_cast<int>(0x80000000u);
        EXPECT_FALSE(engine::RowIsClear(three)) << "entry " << at;
    }
    std::array<std::int16_t, 5> shorts{};
    EXPECT_TRUE(engine::RowIsClear(shorts));
    shorts[4] = 1;
    EXPECT_FALSE(engine::RowIsClear(shorts));
}

}  // namespace
