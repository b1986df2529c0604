#pragma once
// Fixed-length record files, held whole in memory and saved atomically.
//
// A file is a sequence of slots of `recordLength` bytes; record r (from 1) starts at
// (r - 1) * recordLength. A write stores its bytes at the start of the slot and leaves
// the rest of the slot as it was; writing past the end zero-fills the gap, and the file
// then ends after the last byte written (so the last record may be short). Reading a slot
// wholly or partly past the end yields zeros for the missing part.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Bytes.h"

namespace platform {

// Any failure to read or write a league or program file. The message names the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& what);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// The system's own words for an error number ("No space left on device").
std::string systemReason(int errorNumber);

// The most a file is read whole when its reader names no limit of its own: above any league
// or program file (the largest, the player file, stays under it), so a damaged or foreign
// file is refused before memory is taken for it.
inline constexpr std::uintmax_t kDefaultReadLimit = std::uintmax_t{512} << 20;

class RecordFile {
public:
    RecordFile() = default;
    RecordFile(std::filesystem::path path, std::size_t recordLength, Bytes image = {});

    // Reads the whole file. A missing file reads as empty; with createIfMissing it is
    // also created empty on disk, as opening a record file always did. Throws FileError
    // when the file exists but cannot be read (or is not a regular file), or is longer than
    // maxBytes (checked before anything is read).
    static RecordFile open(const std::filesystem::path& path, std::size_t recordLength,
                           bool createIfMissing = true, std::uintmax_t maxBytes = kDefaultReadLimit);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return recordLength_; }
    std::size_t byteLength() const { return image_.size(); }
    const Bytes& image() const { return image_; }

    // (byteLength + roundingTerm) / recordLength: each file kind states its own term.
    std::size_t recordCount(std::size_t roundingTerm = 0) const;

    // Record r (from 1), always recordLength bytes, zero-filled past the end of the file.
    Bytes read(std::size_t recordNumber) const;
    // Stores `bytes` (at most recordLength) at the start of record r's slot.
    void write(std::size_t recordNumber, const Bytes& bytes);
    // Empties the file image (the file is rewritten by the next save).
    void clear() { image_.clear(); }

    // Writes the image to disk through a temporary file renamed over the old one.
    void save() const;

private:
    std::filesystem::path path_;
    std::size_t recordLength_ = 1;
    Bytes image_;
};

// Reads a whole file; throws FileError naming it when it exists but cannot be read, or is
// longer than maxBytes (checked before anything is read; a failed allocation is reported the
// same way). A missing file gives an empty result and sets *existed to false when given.
Bytes readWholeFile(const std::filesystem::path& path, bool* existed = nullptr,
                    std::uintmax_t maxBytes = kDefaultReadLimit);

// The length of an existing regular file; nullopt when it is missing. Throws FileError naming
// it when it is not a regular file or cannot be measured.
std::optional<std::uintmax_t> existingFileLength(const std::filesystem::path& path);

// Replaces a file's contents atomically: a temporary file in the same folder, flushed,
// then renamed over the target. On failure the old file is untouched and FileError is
// thrown with the system's reason (no space, name too long, permission, read-only ...).
void writeFileAtomic(const std::filesystem::path& path, const Bytes& bytes);
void writeFileAtomic(const std::filesystem::path& path, const std::string& text);

}  // namespace platform
