/*
 * Copies disk bytes out of the view just before they change and puts them in one growing log. A
 * span for each run says which file bytes it covers and where they stand in the log, and a bitmap
 * with one bit per 8-byte word says what is already held. keep() has to run before the view is
 * written to, since the view is its only source. changedRanges() sorts the spans and must come
 * before pieces(), which walks them in file order; restore() works in either order.
 */
#include "platform/OldBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/ChangedRanges.h"

namespace platform {

namespace {

constexpr std::uint64_t kWord = OldBytes::kWord;

// The first word at or after `w` and before `limit` whose mark is `set`; `limit` when none.
std::uint64_t nextMark(const std::vector<std::uint64_t>& marks, std::uint64_t w, std::uint64_t limit,
                       bool set) {
    while (w < limit) {
        std::uint64_t bits = marks[static_cast<std::size_t>(w >> 6)];
        if (!set) bits = ~bits;
        // Inverting before the shift matters: the zeros shifted in at the top then never look like
        // hits, even in a search for clear marks. With w = 70 and word 73 marked, block 1 shifted
        // by 6 has its lowest set bit at 3, giving 70 + 3 = 73.
        bits >>= (w & 63);
        if (bits != 0)
            return std::min<std::uint64_t>(limit, w + static_cast<std::uint64_t>(std::countr_zero(bits)));
        w = (w | 63) + 1;
    }
    return limit;
}

void setMarks(std::vector<std::uint64_t>& marks, std::uint64_t from, std::uint64_t to, bool on) {
    for (std::uint64_t w = from; w < to;) {
        const std::uint64_t blockEnd = std::min(to, (w | 63) + 1);
        const std::uint64_t n = blockEnd - w;
        // A shift by 64 would be undefined, so a full block gets its own case. Words 70 to 73 (end
        // excluded) give n = 3 and the mask 7 << 6, which is bits 6 to 8 of block 1.
        const std::uint64_t mask = (n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1) << (w & 63);
        std::uint64_t& block = marks[static_cast<std::size_t>(w >> 6)];
        block = on ? block | mask : block & ~mask;
        w = blockEnd;
    }
}

}  // namespace

void OldBytes::keep(std::uint64_t begin, std::uint64_t end, const std::uint8_t* view, std::uint64_t viewAt,
                    std::uint64_t viewEnd, std::uint64_t diskLength) {
    end = std::min(end, diskLength);
    if (begin >= end) return;
    const std::uint64_t lastWord = (end + kWord - 1) / kWord;
    if (marks_.size() * 64 < lastWord) marks_.resize(static_cast<std::size_t>((lastWord + 63) / 64), 0);
    // Each pass takes one gap of words not yet kept. A request for bytes 10 to 30 with word 2
    // already kept copies bytes 8 to 16, skips word 2, then copies 24 to 32, or less if the disk
    // file ends sooner.
    for (std::uint64_t w = begin / kWord;;) {
        const std::uint64_t first = nextMark(marks_, w, lastWord, false);
        if (first >= lastWord) break;
        const std::uint64_t last = nextMark(marks_, first, lastWord, true);
        // Whole words: the bytes of a word not kept are all as on disk still.
        const std::uint64_t from = first * kWord, to = std::min(last * kWord, diskLength);
        if (from < viewAt || to > viewEnd) throw std::logic_error("an old byte to keep is not in the view");
        // A run of records written one after another keeps one span.
        if (!spans_.empty() && spans_.back().end == from &&
            spans_.back().at + (spans_.back().end - spans_.back().begin) == log_.size()) {
            // Being next in the file is not enough to extend a span. After a sort the last span
            // need not be the last one logged, and growing it would make it claim another span's
            // bytes.
            spans_.back().end = to;
        } else {
            if (!spans_.empty() && from < spans_.back().begin) sorted_ = false;
            spans_.push_back(Span{from, to, log_.size()});
        }
        // The new span took log_.size() as its start, so its bytes go in only after it is
        // recorded.
        log_.insert(log_.end(), view + (from - viewAt), view + (to - viewAt));
        setMarks(marks_, first, last, true);
        w = last;
    }
}

void OldBytes::clear() {
    // Only the marks under spans are cleared, so the cost follows what was kept and not the file's
    // size. The end rounds up because a span may stop mid-word at the end of the disk file: an end
    // of 20 covers words up to 3, excluded.
    for (const Span& s : spans_) setMarks(marks_, s.begin / kWord, (s.end + kWord - 1) / kWord, false);
    spans_.clear();
    log_.clear();
    sorted_ = true;
}

void OldBytes::sortSpans() {
    if (sorted_) return;
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    sorted_ = true;
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> OldBytes::changedRanges(const std::uint8_t* view,
                                                                             std::uint64_t viewAt,
                                                                             std::uint64_t length,
                                                                             std::uint64_t diskLength) {
    // A byte below both lengths differs only where a change kept its old value; the bytes between
    // two spans agree, so walking the spans joins runs as one walk over the whole file would.
    sortSpans();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    const std::uint64_t common = std::min(length, diskLength);
    for (const Span& s : spans_) {
        // Stopping here relies on the sort: every later span begins further on still.
        if (s.begin >= common) break;
        const auto n = static_cast<std::size_t>(std::min(s.end, common) - s.begin);
        AddChangedRanges(log_.data() + s.at, view + (s.begin - viewAt), n, s.begin, ranges);
    }
    AddGrownRange(diskLength, length, ranges);
    return ranges;
}

Bytes OldBytes::pieces(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges,
                       const std::uint8_t* view, std::uint64_t viewAt, std::uint64_t length,
                       std::uint64_t diskLength) const {
    // The walk below only moves forward, so spans out of file order would be missed. A keep()
    // after changedRanges() can bring that about.
    if (!sorted_) throw std::logic_error("old bytes read before their changed ranges");
    // Counts the output exactly. With 100 bytes on disk and 110 now, a range 98 to 110 adds 12 new
    // bytes and 2 old ones.
    std::size_t total = diskLength > length ? static_cast<std::size_t>(diskLength - length) : 0;
    for (const auto& [begin, end] : ranges)
        total += static_cast<std::size_t>(end - begin) +
                 (begin < diskLength ? static_cast<std::size_t>(std::min(end, diskLength) - begin) : 0);
    Bytes out;
    out.reserve(total);
    // The ranges and the spans both go up the file: one walk over the spans serves them all.
    auto it = spans_.begin();
    // Alternates between log and view: for bytes 8 to 40 with one span at 16 to 24, it takes 8 to
    // 16 from the view, 16 to 24 from the log and the rest from the view.
    const auto appendOld = [&](std::uint64_t begin, std::uint64_t end) {
        while (it != spans_.end() && it->end <= begin) ++it;
        for (std::uint64_t at = begin; at < end;) {
            if (it != spans_.end() && it->begin <= at) {
                const std::uint64_t to = std::min(end, it->end);
                const std::uint8_t* from = log_.data() + it->at + (at - it->begin);
                out.insert(out.end(), from, from + (to - at));
                at = to;
                // A span used only in part stays current, as the next range may begin inside it.
                if (to == it->end) ++it;
                continue;
            }
            const std::uint64_t to = it == spans_.end() ? end : std::min(end, it->begin);
            if (at < viewAt || to > length)
                throw std::logic_error("an old byte neither kept nor in the view");
            out.insert(out.end(), view + (at - viewAt), view + (to - viewAt));
            at = to;
        }
    };
    for (const auto& [begin, end] : ranges) {
        out.insert(out.end(), view + (begin - viewAt), view + (end - viewAt));
        if (begin < diskLength) appendOld(begin, std::min(end, diskLength));
    }
    // Bytes cut off lie past the view's end, so each of them must have been kept before the cut,
    // or appendOld throws.
    if (diskLength > length) appendOld(length, diskLength);
    return out;
}

void OldBytes::restore(std::uint8_t* view, std::uint64_t viewAt) const {
    for (const Span& s : spans_)
        if (s.end > s.begin) std::memcpy(view + (s.begin - viewAt), log_.data() + s.at, s.end - s.begin);
}

}  // namespace platform
