#pragma once
// The bytes a file held on disk where it was changed since its last commit, kept as each byte is
// first changed: what a commit compares the file with, and what its journal writes back to undo
// it. A file of megabytes changed in a few records keeps those records' old bytes only, never a
// copy of the whole file.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Bytes.h"

namespace platform {

class OldBytes {
public:
    // Bytes are kept by the word of this many, each word once: a view handed to keep() starts at
    // a multiple of it.
    static constexpr std::uint64_t kWord = 8;

    // Keeps the bytes of [begin, end) not kept already, below `diskLength` (bytes past the file's
    // length on disk held nothing), with the rest of their words. `view` holds the file's bytes
    // [viewAt, viewEnd), unchanged since the last commit wherever nothing is kept. Throws
    // std::logic_error for a byte to keep that is not in the view.
    void keep(std::uint64_t begin, std::uint64_t end, const std::uint8_t* view, std::uint64_t viewAt,
              std::uint64_t viewEnd, std::uint64_t diskLength);
    bool empty() const { return spans_.empty(); }
    // Forgets every byte kept (a commit made the view the disk's).
    void clear();
    // The bytes held for what is kept, for what the store holds.
    std::size_t size() const { return log_.size() + marks_.size() * sizeof(std::uint64_t); }

    // The changed ranges of the file, as ChangedRanges finds them between its old and new images:
    // its bytes now are `view` from `viewAt` to `length`, and were `diskLength` long on disk.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> changedRanges(const std::uint8_t* view,
                                                                       std::uint64_t viewAt,
                                                                       std::uint64_t length,
                                                                       std::uint64_t diskLength);
    // The pieces a journal writes for the changed `ranges` (from changedRanges()): each range's new
    // bytes, then its old bytes below `diskLength`, range after range, then the old bytes past
    // `length` when the file was cut. The old bytes are those kept, and the view's where none
    // are. Throws std::logic_error for an old byte neither kept nor in the view.
    Bytes pieces(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges, const std::uint8_t* view,
                 std::uint64_t viewAt, std::uint64_t length, std::uint64_t diskLength) const;
    // Writes the kept bytes back into `view` (which holds the file from `viewAt` on, at least as
    // far as the last byte kept): the file as on disk, once cut to its length there.
    void restore(std::uint8_t* view, std::uint64_t viewAt) const;

private:
    struct Span {
        std::uint64_t begin = 0, end = 0;  // the bytes of the file kept
        std::size_t at = 0;                // where they stand in log_
    };
    void sortSpans();
    std::vector<Span> spans_;  // none overlap; in the order kept until sorted
    bool sorted_ = true;
    Bytes log_;  // the kept bytes, span after span
    // A mark for each word of the file that is kept, so that no byte is kept twice (the second
    // time it would hold a changed value, not the disk's).
    std::vector<std::uint64_t> marks_;
};

}  // namespace platform
