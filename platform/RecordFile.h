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
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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
    // also created empty on disk, as opening a record file always did, unless the folder takes
    // no new files (read-only media, no write permission). Throws FileError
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
    void clear() {
        changed_ = changed_ || !image_.empty();
        image_.clear();
    }

    // Writes the image to disk through a temporary file renamed over the old one. An image read
    // by open() from an existing file that no write changed is that file already: nothing is
    // written.
    void save() const;
    // True when save() would write: the image differs from the file it was read from, or it
    // was not read from disk at all.
    bool changed() const { return changed_; }

private:
    std::filesystem::path path_;
    std::size_t recordLength_ = 1;
    Bytes image_;
    bool changed_ = true;
};

// Reads a whole file; throws FileError naming it when it exists but cannot be read, or is
// longer than maxBytes (checked before anything is read; a failed allocation is reported the
// same way). A missing file gives an empty result and sets *existed to false when given.
//
// This and every routine below serve a file of a folder that a live FolderStore covers from the
// store: as the file will be once the store's pending changes are committed.
Bytes readWholeFile(const std::filesystem::path& path, bool* existed = nullptr,
                    std::uintmax_t maxBytes = kDefaultReadLimit);

// The length of an existing regular file; nullopt when it is missing. Throws FileError naming
// it when it is not a regular file or cannot be measured.
std::optional<std::uintmax_t> existingFileLength(const std::filesystem::path& path);

// The same two on the disk itself, never through a store.
Bytes readDiskFile(const std::filesystem::path& path, bool* existed = nullptr,
                   std::uintmax_t maxBytes = kDefaultReadLimit);
std::optional<std::uintmax_t> diskFileLength(const std::filesystem::path& path);

// Up to `size` bytes of a file from `offset` (fewer at its end, none when it is missing); the
// count read. Throws FileError naming a file that cannot be read.
std::size_t readFileAt(const std::filesystem::path& path, std::uintmax_t offset, std::uint8_t* out,
                       std::size_t size);

// A range of a file to read: up to `size` bytes from `offset` into `out`; `got` is the count read.
struct FileSlice {
    std::uintmax_t offset = 0;
    std::uint8_t* out = nullptr;
    std::size_t size = 0;
    std::size_t got = 0;
};
// readFileAt for each slice, the file found (and opened) once for them all.
void readFileSlices(const std::filesystem::path& path, std::span<FileSlice> slices);

// Writes bytes into a file at an offset, in place, creating the file and zero-filling any gap
// past its end: a file that only grows at its end is not rewritten whole. A failed write cuts
// the file back to its old length, so the bytes before it are never touched, and throws
// FileError with the system's reason.
void writeFileAt(const std::filesystem::path& path, std::uintmax_t offset, const Bytes& bytes);

// Writes bytes at a file's end (writeFileAt at its length).
void appendToFile(const std::filesystem::path& path, const Bytes& bytes);

// Makes an empty file where none is, as opening a record file for appending always did: never
// through a link (a link in its place is refused by name), and a folder that takes no new files
// (read-only media, no write permission) is no error. Throws FileError with the system's reason
// for any other failure.
void touchFile(const std::filesystem::path& path);

// Removes a file; a missing one is no error. Throws FileError with the system's reason.
void removeFile(const std::filesystem::path& path);

// How many times this program has changed a file, or a store's view of one: every write,
// append, removal and creation through the routines here, and a FolderStore's undo, dropped
// changes, start and end. A decoded copy of a file that saw the same count has seen every change
// this program made to it since.
std::uint64_t FileChangeCount();
// Counts one more change (the routines here and FolderStore call it).
void NoteFileChange();

// What the disk says of a file or folder without reading it: whether it is there, which file it
// is, its length and its times. Two equal stamps of a path mean no other program replaced or
// changed it in between (short of a change within the clock's last tick that keeps its length).
struct DiskStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, length = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const DiskStamp&) const = default;
};
// Always the disk's, never a store's.
DiskStamp diskStamp(const std::filesystem::path& path);

// Replaces a file's contents atomically: a temporary file in the same folder, flushed,
// then renamed over the target. On failure the old file is untouched and FileError is
// thrown with the system's reason (no space, name too long, permission, read-only ...).
void writeFileAtomic(const std::filesystem::path& path, const Bytes& bytes);
void writeFileAtomic(const std::filesystem::path& path, const std::string& text);
// The same, taking the bytes over: a store keeps them without a copy (a film, a box file).
void writeFileAtomic(const std::filesystem::path& path, Bytes&& bytes);

// Puts off the flush to disk of the atomic saves made on this thread while it lives. Each save
// is still a complete temporary file renamed over the old one, so a program killed at any
// moment leaves every file whole, old or new; the flush only guards against a power loss. At
// the end of the outermost scope the saves are flushed together, at most once a second: a
// season of games posted one after another pays one flush a second, not one per file or per
// game, and a power loss can lose the last second's games at most. Scopes nest.
class DeferredSync {
public:
    DeferredSync();
    ~DeferredSync();
    DeferredSync(const DeferredSync&) = delete;
    DeferredSync& operator=(const DeferredSync&) = delete;

    // Ends the scope's saves: flushes them with any still pending when the last flush is a
    // second old or more, else leaves them for the next. Throws FileError naming a file that
    // could not be flushed.
    void flush();
    // Flushes every save still pending on this thread now (the end of a run of games).
    static void flushPending();
    // A file written in place (not through writeFileAtomic) to flush with the others.
    static void noteWritten(const std::filesystem::path& path);
    // True while a scope is open on this thread.
    static bool active();

private:
    DeferredSync* outer_;
    std::vector<std::filesystem::path> files_;
};

}  // namespace platform
