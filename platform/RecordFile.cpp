/*
 * Reads, patches and replaces files, and keeps a record file as one byte image in memory.
 * readWholeFile, readFileSlices, removeFile and the writers first ask FolderStore::covering for a
 * store that serves the path, and use the disk when there is none. RecordFile::open fills the
 * image through readWholeFile, read and write work on that image alone, and save hands it to
 * writeFileAtomic. While a DeferredSync is open on the thread, disk writers skip fsync and note
 * their path, so that the paths can be flushed later in one batch.
 */
#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>

#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/TempFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// One count for the whole process, hence atomic, while the flush state further down is kept per
// thread. It tells that something changed, not which file.
std::atomic<std::uint64_t> fileChanges{0};
}  // namespace

std::uint64_t FileChangeCount() { return fileChanges.load(std::memory_order_acquire); }
void NoteFileChange() { fileChanges.fetch_add(1, std::memory_order_acq_rel); }

FileError::FileError(const fs::path& file, const std::string& what)
    : std::runtime_error("\"" + file.string() + "\": " + what), file_(file) {}

std::string systemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

std::optional<std::uintmax_t> existingFileLength(const fs::path& path) {
    if (FolderStore* store = FolderStore::covering(path)) return store->length(path);
    return diskFileLength(path);
}

std::optional<std::uintmax_t> diskFileLength(const fs::path& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return std::nullopt;
    // Existence is settled first, so a missing file gives nullopt while a folder or a device
    // throws.
    if (!fs::is_regular_file(st)) throw FileError(path, "is not a regular file");
    const std::uintmax_t length = fs::file_size(path, ec);
    if (ec) throw FileError(path, "cannot be measured: " + ec.message());
    return length;
}

DiskStamp diskStamp(const fs::path& path) {
    struct stat st {};
    // A path that cannot be examined gives the default stamp, so two stamps of a missing file
    // compare equal.
    if (::stat(path.c_str(), &st) != 0) return {};
    // The seconds are widened to 64 bits before the multiplication: 5 s and 20 ns become
    // 5000000020.
    constexpr std::int64_t kNano = 1000000000;
    return DiskStamp{true,
                     static_cast<std::uint64_t>(st.st_dev),
                     static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNano + st.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(st.st_ctim.tv_sec) * kNano + st.st_ctim.tv_nsec};
}

Bytes readWholeFile(const fs::path& path, bool* existed, std::uintmax_t maxBytes) {
    if (FolderStore* store = FolderStore::covering(path)) return store->readWhole(path, maxBytes, existed);
    return readDiskFile(path, existed, maxBytes);
}

Bytes readDiskFile(const fs::path& path, bool* existed, std::uintmax_t maxBytes) {
    const std::optional<std::uintmax_t> length = diskFileLength(path);
    if (existed) *existed = length.has_value();
    if (!length) return {};
    // A length equal to maxBytes still passes. When this throws, *existed has already been set to
    // true.
    if (*length > maxBytes)
        throw FileError(path, "is " + std::to_string(*length) +
                                  " bytes long; a file of its kind holds at most " +
                                  std::to_string(maxBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, "cannot be opened for reading: " + systemReason(errno));
    Bytes out;
    try {
        out.resize(static_cast<std::size_t>(*length));
    } catch (const std::exception&) {  // bad_alloc, or a length the vector cannot hold
        throw FileError(path, "is too large to be read (" + std::to_string(*length) + " bytes)");
    }
    // A file that shrank since it was measured reads as the bytes it still has.
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Only bad() is tested, because a read that meets the end early sets the eof and fail bits
    // too, and that case is accepted.
    if (in.bad()) throw FileError(path, "could not be read completely");
    // A file measured at 100 bytes and cut to 60 before the read gives 60; one that grew to 140
    // gives its first 100.
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

// Builds the whole content under a temporary name and renames it over the target, so a reader of
// the path finds the old content or the new, not a mix. The first error number stays in `failure`,
// which makes the later steps skip their work and leaves one place for the clean-up.
static void writeAtomic(const fs::path& path, const void* data, std::size_t size) {
    NoteFileChange();
    if (FolderStore* store = FolderStore::covering(path)) {
        store->replace(path, static_cast<const std::uint8_t*>(data), size);
        return;
    }
    TempFile tmp = createTempFileFor(path);
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    int failure = 0;
    while (left > 0 && failure == 0) {
        // write may take less than it is given: if it stores 4096 of 10000 bytes, the loop goes on
        // with the other 5904. An interrupted call is simply repeated. A count of 0 sets no errno,
        // so it is reported as a full disk instead of looping forever.
        const ssize_t n = ::write(tmp.fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const bool deferred = DeferredSync::active();
    // This has to come before the rename; otherwise a power loss could leave the final name on
    // data that never reached the disk. A deferred save accepts that until its batch is flushed.
    if (failure == 0 && !deferred && ::fsync(tmp.fd) != 0) failure = errno;
    // Keep the old file's permissions when replacing it.
    std::error_code ec;
    // Read before the rename, after which the path names the new file. With no old file to ask,
    // the temporary file keeps its own mode, and a failed permission change does not fail the
    // save.
    const auto perms = fs::status(path, ec).permissions();
    if (failure == 0 && !ec) fs::permissions(tmp.path, perms, ec);
    if (failure == 0 && std::rename(tmp.path.c_str(), path.c_str()) != 0) failure = errno;
    // The lock on the temporary file is held until here, so no sweep takes it mid-save.
    if (failure != 0) ::unlink(tmp.path.c_str());
    if (::close(tmp.fd) != 0 && failure == 0) failure = errno;
    if (failure != 0)
        throw FileError(path, "could not be saved: " + systemReason(failure) + "; the old file is unchanged");
    // Noted under the final name, since the temporary one is gone after the rename.
    if (deferred) DeferredSync::noteWritten(path);
}

namespace {
// Top of this thread's stack of open scopes, linked downwards through outer_; null when none is
// open.
thread_local DeferredSync* innermostSync = nullptr;
// Saves whose scope ended within the interval of the last flush wait for the next one, or for
// the end of the thread (the program's normal exit) when no other flush comes.
struct PendingFiles : std::vector<fs::path> {
    ~PendingFiles();
};
thread_local PendingFiles pendingFiles;
thread_local std::chrono::steady_clock::time_point lastFlush{};
constexpr std::chrono::milliseconds kFlushInterval{1000};

// Flushes one file or folder through a new descriptor, as the one used for writing is closed by
// then. Returns 0 or the error number, taken from fsync before close can overwrite errno.
int flushPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;  // removed since: nothing left to flush
    int failure = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

}  // namespace

// This body runs while the vector base is still alive, so flushPending can swap the paths out of
// it. A FileError must stop here, because an exception leaving a destructor ends the program.
PendingFiles::~PendingFiles() {
    if (empty()) return;
    try {
        DeferredSync::flushPending();
    } catch (const FileError&) {
        // Nobody is left to tell at exit; the files themselves are whole.
    }
}

// Each scope remembers the one below it, so scopes on a thread must end in the reverse order of
// their start, as local objects do.
DeferredSync::DeferredSync() : outer_(innermostSync) { innermostSync = this; }

DeferredSync::~DeferredSync() {
    innermostSync = outer_;
    // An inner scope only hands its paths outwards: from a third level they climb twice before the
    // outermost scope flushes them.
    if (outer_ != nullptr) {
        outer_->files_.insert(outer_->files_.end(), files_.begin(), files_.end());
        return;
    }
    try {
        flush();
    } catch (const FileError&) {
        // A flush that fails here has no one to tell; the files themselves are whole.
    }
}

bool DeferredSync::active() { return innermostSync != nullptr; }

void DeferredSync::noteWritten(const fs::path& path) {
    if (innermostSync != nullptr) innermostSync->files_.push_back(path);
}

// Moves the scope's paths to the thread's pending list and flushes that list once the interval is
// over. After a flush at 0 ms, a scope ending at 400 ms leaves its paths waiting, and one ending
// at 1000 ms flushes both sets. lastFlush is set before the work, so a flush that throws starts a
// new interval too.
void DeferredSync::flush() {
    pendingFiles.insert(pendingFiles.end(), files_.begin(), files_.end());
    files_.clear();
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFlush < kFlushInterval) return;
    lastFlush = now;
    flushPending();
}

// Works on pendingFiles alone: paths still held by an open scope are not reached until that
// scope's flush() or the end of the outermost scope moves them there.
void DeferredSync::flushPending() {
    std::vector<fs::path> files;
    files.swap(pendingFiles);
    // Sorting puts repeats side by side for unique, so a file saved ten times is flushed once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    // The files' data first, then the folders that hold their new names.
    std::vector<fs::path> folders;
    int failure = 0;
    fs::path failed;
    for (const fs::path& f : files) {
        // A failure does not end the loop, so the remaining files still get their flush; the first
        // failure is the one thrown at the end.
        if (const int e = flushPath(f, false); e != 0 && failure == 0) {
            failure = e;
            failed = f;
        }
        // A bare name such as "a.dat" has an empty parent path, which cannot be opened, so the
        // current folder stands in for it.
        folders.push_back(f.parent_path().empty() ? fs::path(".") : f.parent_path());
    }
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const fs::path& d : folders)
        if (const int e = flushPath(d, true); e != 0 && failure == 0) {
            failure = e;
            failed = d;
        }
    if (failure != 0) throw FileError(failed, "could not be flushed to disk: " + systemReason(failure));
}

void writeFileAtomic(const fs::path& path, const Bytes& bytes) {
    writeAtomic(path, bytes.data(), bytes.size());
}
void writeFileAtomic(const fs::path& path, const std::string& text) {
    writeAtomic(path, text.data(), text.size());
}
void writeFileAtomic(const fs::path& path, Bytes&& bytes) {
    // The store is looked up here so that the bytes can be moved into it. writeAtomic counts its
    // own change, so the count is raised here only on the store's branch.
    if (FolderStore* store = FolderStore::covering(path)) {
        NoteFileChange();
        store->replace(path, std::move(bytes));
        return;
    }
    writeAtomic(path, bytes.data(), bytes.size());
}

// A record length of 0 becomes 1, which keeps recordCount from dividing by zero.
RecordFile::RecordFile(fs::path path, std::size_t recordLength, Bytes image)
    : path_(std::move(path)), recordLength_(recordLength ? recordLength : 1), image_(std::move(image)) {}

RecordFile RecordFile::open(const fs::path& path, std::size_t recordLength, bool createIfMissing,
                            std::uintmax_t maxBytes) {
    bool existed = false;
    Bytes image = readWholeFile(path, &existed, maxBytes);
    if (!existed && createIfMissing) {
        // Counted here because touchFile does not raise the count itself.
        NoteFileChange();
        if (FolderStore* store = FolderStore::covering(path)) {
            store->touch(path);
            RecordFile file(path, recordLength, std::move(image));
            // Under a store a newly made file starts as unchanged, so save() writes nothing until
            // a write alters the image.
            file.changed_ = false;
            return file;
        }
        // Making the empty file is a courtesy to later opens.
        touchFile(path);
    }
    RecordFile file(path, recordLength, std::move(image));
    file.changed_ = !existed;  // the image is the file on disk; a missing one is written by save()
    return file;
}

// The division rounds down: 250 bytes in records of 100 count as 2, or as 3 with a rounding term
// of 99, which takes in a short last record.
std::size_t RecordFile::recordCount(std::size_t roundingTerm) const {
    return (image_.size() + roundingTerm) / recordLength_;
}

Bytes RecordFile::read(std::size_t recordNumber) const {
    Bytes out(recordLength_, 0);
    // Record 0 has to leave before the unsigned subtraction below, which would wrap around.
    if (recordNumber == 0) return out;
    std::size_t start = (recordNumber - 1) * recordLength_;
    if (start < image_.size()) {
        // With records of 100 bytes and an image of 250, record 3 starts at 200: 50 bytes are
        // copied and the other 50 stay zero.
        std::size_t n = std::min(recordLength_, image_.size() - start);
        std::memcpy(out.data(), image_.data() + start, n);
    }
    return out;
}

void RecordFile::write(std::size_t recordNumber, const Bytes& bytes) {
    if (recordNumber == 0) throw FileError(path_, "record number 0 is not a record");
    // Bytes beyond the record length are dropped, so a write cannot run into the next slot.
    std::size_t n = std::min(bytes.size(), recordLength_);
    std::size_t start = (recordNumber - 1) * recordLength_;
    // Storing 40 bytes as record 3 of length 100 in a 100-byte image grows it to 240, with zeros
    // from 100 to 199.
    if (image_.size() < start + n) {
        image_.resize(start + n, 0);
        changed_ = true;
    }
    // Storing the same bytes again leaves the image unchanged and so spares the save. Once
    // changed_ is set the comparison has nothing left to spare. The growth step above keeps the
    // compared range inside the image.
    if (!changed_ && std::memcmp(image_.data() + start, bytes.data(), n) == 0) return;
    changed_ = true;
    std::memcpy(image_.data() + start, bytes.data(), n);
}

namespace {

// Up to `size` bytes from `offset` of an open file; the count read. A failure sets `failure`.
std::size_t preadUpTo(int fd, std::uintmax_t offset, std::uint8_t* out, std::size_t size, int& failure) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errno;
        // A count of 0 is the end of the file: the loop stops with `failure` untouched, and the
        // caller gets the shorter count.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

std::size_t readFileAt(const fs::path& path, std::uintmax_t offset, std::uint8_t* out, std::size_t size) {
    FileSlice slice{offset, out, size};
    readFileSlices(path, std::span(&slice, 1));
    return slice.got;
}

void readFileSlices(const fs::path& path, std::span<FileSlice> slices) {
    if (slices.empty()) return;
    if (FolderStore* store = FolderStore::covering(path)) {
        store->readSlices(path, slices.data(), slices.size());
        return;
    }
    // Cleared first, so a missing file, or a slice not reached after a failure, reports 0 bytes
    // and not an old count.
    for (FileSlice& s : slices) s.got = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;
        throw FileError(path, "cannot be opened for reading: " + systemReason(errno));
    }
    int failure = 0;
    for (FileSlice& s : slices) {
        s.got = preadUpTo(fd, s.offset, s.out, s.size, failure);
        if (failure != 0) break;
    }
    ::close(fd);
    if (failure != 0) throw FileError(path, "could not be read: " + systemReason(failure));
}

// Overwrites or extends the file itself, without a temporary copy. pwrite is given its position
// each time, so the lseek that measures the old length does not affect where the bytes go.
void writeFileAt(const fs::path& path, std::uintmax_t offset, const Bytes& bytes) {
    NoteFileChange();
    if (FolderStore* store = FolderStore::covering(path)) {
        store->writeAt(path, offset, bytes.data(), bytes.size());
        return;
    }
    // Written in place, so never through a link: a league folder may come from anyone.
    if (const std::string fault = NotAPlainFile(path); !fault.empty()) throw FileError(path, fault);
    // O_NOFOLLOW makes the open fail if the last part of the path has become a link since the
    // check above.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, "cannot be opened for writing: " + systemReason(errno));
    // The old length must be taken before the first write, as the cut after a failure goes back to
    // it.
    const off_t oldEnd = ::lseek(fd, 0, SEEK_END);
    int failure = oldEnd < 0 ? errno : 0;
    std::size_t done = 0;
    while (failure == 0 && done < bytes.size()) {
        const ssize_t w =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0)
            failure = w < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(w);
    }
    // A gap past the old end reads as zeros without being written.
    const bool deferred = DeferredSync::active();
    if (failure == 0 && !deferred && ::fsync(fd) != 0) failure = errno;
    if (failure == 0 && deferred) DeferredSync::noteWritten(path);
    // Cuts off what was added past the old end, also when only the fsync failed. With oldEnd below
    // 0 the length is unknown and nothing had been written.
    if (failure != 0 && oldEnd >= 0 && ::ftruncate(fd, oldEnd) != 0) {
        // The cut failed too: the reason of the first failure is the one to report.
    }
    ::close(fd);
    if (failure != 0)
        throw FileError(path,
                        "could not be saved: " + systemReason(failure) + "; the bytes before are unchanged");
}

// Finds the end of the file and leaves the writing to writeFileAt, including its flush and its cut
// after a failure. On disk one append raises the change count twice, as both functions count;
// readers compare counts and need no exact number.
void appendToFile(const fs::path& path, const Bytes& bytes) {
    NoteFileChange();
    if (FolderStore* store = FolderStore::covering(path)) {
        store->writeAt(path, store->length(path).value_or(0), bytes.data(), bytes.size());
        return;
    }
    // Opened first, so a file that cannot be written is reported with the system's reason.
    if (const std::string fault = NotAPlainFile(path); !fault.empty()) throw FileError(path, fault);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, "cannot be opened for writing: " + systemReason(errno));
    const off_t end = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    if (end < 0) throw FileError(path, "cannot be written: " + systemReason(errno));
    writeFileAt(path, static_cast<std::uintmax_t>(end), bytes);
}

void touchFile(const fs::path& path) {
    // A link to nowhere is not followed to make its target.
    if (const std::string fault = NotAPlainFile(path); !fault.empty()) throw FileError(path, fault);
    // Without O_TRUNC an existing file keeps its content.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder that takes no new files reads the file as empty all the same.
    if (fd >= 0)
        ::close(fd);
    else if (errno != EROFS && errno != EACCES && errno != EPERM)
        throw FileError(path, "cannot be created: " + systemReason(errno));
}

// The count is raised before the attempt, so it also rises when the file was missing or the
// removal fails.
void removeFile(const fs::path& path) {
    NoteFileChange();
    if (FolderStore* store = FolderStore::covering(path)) {
        store->remove(path);
        return;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError(path, "could not be deleted: " + systemReason(errno));
}

void RecordFile::save() const {
    // changed_ stays set afterwards, as this method is const, so a second save of a changed image
    // writes it again.
    if (changed_) writeFileAtomic(path_, image_);
}

}  // namespace platform
