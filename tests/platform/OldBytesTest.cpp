// The old bytes a store keeps as each byte of a file is first changed: the ranges found from them
// are those a walk over the whole old and new files finds, the journal's pieces hold each range's
// new and old bytes, and writing them back gives the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ChangedRanges.h"
#include "platform/OldBytes.h"

namespace old_bytes_test {

using platform::Bytes;
using platform::OldBytes;

namespace {

// What the pieces of `ranges` should be: each range's new bytes, then its old ones, then the old
// bytes past a cut file's end.
Bytes expectedPieces(const Bytes& before, const Bytes& after,
                     const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
    Bytes out;
    for (const auto& [begin, end] : ranges) {
        out.insert(out.end(), after.begin() + static_cast<std::ptrdiff_t>(begin),
                   after.begin() + static_cast<std::ptrdiff_t>(end));
        if (begin < before.size())
            out.insert(
                out.end(), before.begin() + static_cast<std::ptrdiff_t>(begin),
                before.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(end, before.size())));
    }
    if (before.size() > after.size())
        out.insert(out.end(), before.begin() + static_cast<std::ptrdiff_t>(after.size()), before.end());
    return out;
}

}  // namespace

// Changes made one after another, in any order, over each other, past the end and cutting the
// file, to a file held whole or from a word near its end on.
TEST(OldBytes, KeptAtEachFirstChangeTheyGiveTheWholeFilesRangesPiecesAndOldFile) {
    std::uint32_t seed = 4242;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 400; ++round) {
        Bytes before(100 + next() % 900);
        for (auto& b : before) b = static_cast<std::uint8_t>(next() >> 24);
        // Every other round the file is held from a word near its end on.
        const std::uint64_t viewAt =
            round % 2 == 0 ? 0 : (before.size() - next() % 100) / OldBytes::kWord * OldBytes::kWord;
        Bytes after = before;  // the whole file now; the store holds it from viewAt on
        OldBytes old;
        const auto keep = [&](std::uint64_t begin, std::uint64_t end, std::uint64_t diskLength) {
            old.keep(begin, end, after.data() + viewAt, viewAt, after.size(), diskLength);
        };
        const int changes = 1 + static_cast<int>(next() % 12);
        for (int c = 0; c < changes; ++c) {
            const std::uint64_t room = after.size() - viewAt;
            const std::uint64_t at = viewAt + (room == 0 ? 0 : next() % (room + 20));
            const std::uint64_t run = 1 + next() % 60;
            if (next() % 8 == 0 && at < after.size()) {  // the file cut at `at`
                keep(at, after.size(), before.size());
                after.resize(at);
                continue;
            }
            keep(at, at + run, before.size());
            if (after.size() < at + run) after.resize(at + run, 0);
            for (std::uint64_t k = at; k < at + run; ++k)
                if (next() % 3 != 0) after[k] = static_cast<std::uint8_t>(next() >> 24);
        }
        const std::string what = "round " + std::to_string(round);
        const auto ranges = old.changedRanges(after.data() + viewAt, viewAt, after.size(), before.size());
        ASSERT_EQ(ranges, platform::ChangedRanges(before, after)) << what;
        EXPECT_EQ(old.pieces(ranges, after.data() + viewAt, viewAt, after.size(), before.size()),
                  expectedPieces(before, after, ranges))
            << what;
        Bytes back(after.begin() + static_cast<std::ptrdiff_t>(viewAt), after.end());
        back.resize(before.size() - viewAt, 0);
        old.restore(back.data(), viewAt);
        EXPECT_TRUE(
            std::equal(back.begin(), back.end(), before.begin() + static_cast<std::ptrdiff_t>(viewAt)))
            << what;
        // Forgotten at a commit: the next changes are kept against the file as it now is.
        old.clear();
        EXPECT_TRUE(old.empty()) << what;
        if (after.size() > viewAt) {
            const Bytes committed = after;
            keep(viewAt, viewAt + 1, committed.size());
            after[viewAt] ^= 0x5A;
            const auto again =
                old.changedRanges(after.data() + viewAt, viewAt, after.size(), committed.size());
            EXPECT_EQ(again, platform::ChangedRanges(committed, after)) << what;
        }
    }
}

}  // namespace old_bytes_test
