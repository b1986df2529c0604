#include "platform/FolderJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/FolderLock.h"
#include "platform/JournalFormat.h"
#include "platform/JournalNames.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/TempFiles.h"

namespace platform {

namespace fs = std::filesystem;
using namespace journal_format;

namespace {

JournalChangeHook& changeHook() {
    static JournalChangeHook hook;
    return hook;
}

// The hook's verdict on the next change: 0 to go ahead, else the error number to fail it with.
int hookSays(const fs::path& file) {
    const JournalChangeHook& hook = changeHook();
    return hook ? hook(file) : 0;
}

[[noreturn]] void fail(const fs::path& file, int error, const std::string& what) {
    throw FileError(file, what + ": " + systemReason(error));
}

// A new file is written (and checksummed) in pieces of this many bytes.
constexpr std::size_t kWrittenPiece = 64 * 1024;

// A whole write at an offset; 0 or the error number.
int writeAllAt(int fd, const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t w = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

JournalFlushHook& flushHook() {
    static JournalFlushHook hook;
    return hook;
}

void flushed(const fs::path& path) {
    if (const JournalFlushHook& hook = flushHook()) hook(path);
}

// The file's bytes and what reading them back needs (its length), on disk; 0 or the error number.
int flushData(int fd, const fs::path& path) {
    if (::fdatasync(fd) != 0) return errno;
    flushed(path);
    return 0;
}

// Asks the system to start writing the file's bytes out without waiting for them.
void startWriteback(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

int journalFlushPath(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    int failure = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) flushed(path);
    return failure;
}

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// Flushes the files and then the folders that hold them (and their new names); a renamed file
// whose bytes are on disk already needs only its folder's.
void flushAll(const std::set<fs::path>& files, const std::set<fs::path>& renamed = {}) {
    std::set<fs::path> folders;
    for (const fs::path& f : files) {
        if (const int e = journalFlushPath(f, false); e != 0) fail(f, e, "could not be flushed to disk");
        folders.insert(folderOf(f));
    }
    for (const fs::path& f : renamed) folders.insert(folderOf(f));
    for (const fs::path& d : folders)
        if (const int e = journalFlushPath(d, true); e != 0) fail(d, e, "could not be flushed to disk");
}

// A file opened for a journal's writes, closed when it goes.
struct OpenFile {
    int fd = -1;
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// Never through a link: a link put in a file's place since it was judged fails here.
int openForWriting(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail(file, errno, "cannot be opened for writing");
    return fd;
}

// A Length or Write step made on the step's file, open as `fd`.
void writeStep(int fd, const Step& s) {
    const int e = s.kind == StepKind::Length
                      ? (::ftruncate(fd, static_cast<off_t>(s.offset)) != 0 ? errno : 0)
                      : writeAllAt(fd, s.data, s.size, s.offset);
    if (e != 0) fail(s.file, e, "could not be written");
}

// Whether a step's change is in the files already: a journal whose changes were all made needs
// no write to be read, so a folder that cannot be written still opens.
bool stepInPlace(const Step& s) {
    switch (s.kind) {
        case StepKind::Length: {
            struct stat st {};
            return ::stat(s.file.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) == s.offset;
        }
        case StepKind::Write: {
            OpenFile open;
            open.fd = ::open(s.file.c_str(), O_RDONLY | O_CLOEXEC);
            if (open.fd < 0) return false;
            Bytes there(s.size);
            std::size_t got = 0;
            while (got < s.size) {
                const ssize_t n =
                    ::pread(open.fd, there.data() + got, s.size - got, static_cast<off_t>(s.offset + got));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                got += static_cast<std::size_t>(n);
            }
            return s.size == 0 || std::memcmp(there.data(), s.data, s.size) == 0;
        }
        case StepKind::Rename:
        case StepKind::Remove: {
            // Renamed, or removed with the copy set aside: no name of the step is left to change.
            struct stat st {};
            return s.kind == StepKind::Rename
                       ? ::lstat(s.other.c_str(), &st) != 0
                       : ::lstat(s.file.c_str(), &st) != 0 && ::lstat(s.other.c_str(), &st) != 0;
        }
    }
    return false;
}

// One step made again from a whole journal.
void replayStep(const Step& s) {
    switch (s.kind) {
        case StepKind::Length:
        case StepKind::Write: {
            OpenFile open;
            open.fd = openForWriting(s.file);
            writeStep(open.fd, s);
            break;
        }
        case StepKind::Rename: {
            bool existed = false;
            const Bytes temp = readWholeFile(s.other, &existed);
            // Gone: renamed before the program stopped.
            if (!existed) break;
            if (temp.size() != s.offset || Crc32(temp.data(), temp.size()) != s.crc)
                throw FileError(s.other, "is not the whole file the journal names for " + s.file.string());
            if (std::rename(s.other.c_str(), s.file.c_str()) != 0)
                fail(s.file, errno, "could not be put in place");
            break;
        }
        case StepKind::Remove:
            for (const fs::path& f : {s.file, s.other})
                if (::unlink(f.c_str()) != 0 && errno != ENOENT) fail(f, errno, "could not be removed");
            break;
    }
}

// The name a removed file is set aside under until the journal is gone: of the temporary
// naming, so a left-over one is swept like any other.
fs::path asideName(const fs::path& file) {
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    return file.parent_path() / ("." + file.filename().string() + ".tmp" + std::to_string(gen() % 1000000));
}

}  // namespace

void SetJournalChangeHook(JournalChangeHook hook) { changeHook() = std::move(hook); }

void SetJournalFlushHook(JournalFlushHook hook) { flushHook() = std::move(hook); }

namespace {

// Where a file's changed ranges take their new and old bytes from: its whole images, or the
// pieces copied out of them.
struct RangeSource {
    std::uint64_t newLength = 0, oldLength = 0;
    std::vector<const std::uint8_t*> now, before;  // per range; `before` null past the old length
    const std::uint8_t* oldTail = nullptr;         // the old bytes past the new length
};

RangeSource rangeSourceOf(const JournalFile& f) {
    RangeSource src;
    if (f.change != JournalFile::Change::Ranges) return src;
    src.now.reserve(f.ranges.size());
    src.before.reserve(f.ranges.size());
    if (f.newImage && f.oldImage) {
        src.newLength = f.newImage->size();
        src.oldLength = f.oldImage->size();
        for (const auto& [begin, end] : f.ranges) {
            src.now.push_back(f.newImage->data() + begin);
            src.before.push_back(begin < src.oldLength ? f.oldImage->data() + begin : nullptr);
        }
        if (src.oldLength > src.newLength) src.oldTail = f.oldImage->data() + src.newLength;
        return src;
    }
    src.newLength = f.newLength;
    src.oldLength = f.oldLength;
    const std::uint8_t* at = f.pieces ? f.pieces->data() : nullptr;
    for (const auto& [begin, end] : f.ranges) {
        src.now.push_back(at);
        at += end - begin;
        src.before.push_back(begin < src.oldLength ? at : nullptr);
        if (begin < src.oldLength) at += std::min(end, src.oldLength) - begin;
    }
    if (src.oldLength > src.newLength) src.oldTail = at;
    return src;
}

// Where a new file of a whole journal stands: waiting whole under its temporary name, put in place
// already, or neither: gone, or there (under either name) but not the file the commit wrote.
enum class NewFile { Waiting, InPlace, Gone, TemporaryDamaged, PlacedDamaged };

bool holds(const fs::path& file, const Step& s, bool& existed) {
    existed = false;
    try {
        const Bytes bytes = readWholeFile(file, &existed, s.offset);
        return existed && bytes.size() == s.offset && Crc32(bytes.data(), bytes.size()) == s.crc;
    } catch (const FileError&) {
        existed = true;  // there, but longer than the file or unreadable: not it
        return false;
    }
}

NewFile newFileState(const Step& s) {
    bool existed = false;
    if (holds(s.other, s, existed)) return NewFile::Waiting;
    if (existed) return NewFile::TemporaryDamaged;
    if (holds(s.file, s, existed)) return NewFile::InPlace;
    return existed ? NewFile::PlacedDamaged : NewFile::Gone;
}

}  // namespace

void CommitJournal(const fs::path& folder, const std::vector<JournalFile>& files) {
    const fs::path journal = folder / kJournalFileName;
    // A journal still here is one whose changes were made but which could not be removed. Only
    // one that is there is removed: on a folder that cannot be written, unlinking a journal that
    // is not there fails too, and the user would read of an earlier journal that never was.
    struct stat there {};
    if (::lstat(journal.c_str(), &there) == 0) {
        int e = hookSays(journal);
        if (e == 0 && ::unlink(journal.c_str()) != 0 && errno != ENOENT) e = errno;
        if (e != 0) fail(journal, e, "an earlier journal is still here and could not be removed");
    }

    struct Made {
        TempFile temp;   // Create: the new file under its temporary name, locked until renamed
        fs::path aside;  // Remove: where the file is set aside
        bool done = false;
    };
    std::vector<Made> made(files.size());
    std::vector<Step> steps;
    std::set<fs::path> touched, renamed;
    // Whatever fails, every temporary file goes and no lock stays held.
    auto dropTemps = [&] {
        for (Made& m : made)
            if (m.temp.fd >= 0) {
                if (!m.done) ::unlink(m.temp.path.c_str());
                ::close(m.temp.fd);
                m.temp.fd = -1;
            }
    };

    // A league folder may hold a link in a file's place: nothing is written through it.
    for (const JournalFile& f : files)
        if (const std::string fault = NotAPlainFile(f.path); !fault.empty()) throw FileError(f.path, fault);

    std::vector<RangeSource> sources;
    sources.reserve(files.size());
    for (const JournalFile& f : files) sources.push_back(rangeSourceOf(f));

    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const JournalFile& f = files[i];
            switch (f.change) {
                case JournalFile::Change::Create: {
                    const Bytes& image = *f.newImage;
                    if (const int e = hookSays(f.path)) fail(f.path, e, "could not be saved");
                    made[i].temp = createTempFileFor(f.path);
                    int e = hookSays(f.path);
                    // The checksum is taken piece by piece as each piece is written, while its
                    // bytes are still at hand, not in a second pass over the whole file.
                    std::uint32_t crc = 0;
                    for (std::size_t at = 0; e == 0 && at < image.size(); at += kWrittenPiece) {
                        const std::size_t n = std::min(kWrittenPiece, image.size() - at);
                        e = writeAllAt(made[i].temp.fd, image.data() + at, n, at);
                        crc = Crc32(image.data() + at, n, crc);
                    }
                    if (e != 0) fail(f.path, e, "could not be saved");
                    // The disk starts on it now, beside the group's other new files; all of them
                    // are flushed together once written.
                    startWriteback(made[i].temp.fd);
                    Step s{StepKind::Rename, f.path, image.size(), nullptr, 0, made[i].temp.path, crc};
                    steps.push_back(s);
                    break;
                }
                case JournalFile::Change::Remove:
                    made[i].aside = asideName(f.path);
                    steps.push_back(Step{StepKind::Remove, f.path, 0, nullptr, 0, made[i].aside, 0});
                    break;
                case JournalFile::Change::Ranges: {
                    const RangeSource& src = sources[i];
                    if (src.oldLength != src.newLength) {
                        Step length{StepKind::Length, f.path, src.newLength, nullptr, 0, {}, 0};
                        length.oldLength = src.oldLength;
                        if (src.oldTail) {
                            length.oldData = src.oldTail;
                            length.oldSize = static_cast<std::size_t>(src.oldLength - src.newLength);
                        }
                        steps.push_back(length);
                    }
                    for (std::size_t k = 0; k < f.ranges.size(); ++k) {
                        const auto& [begin, end] = f.ranges[k];
                        Step write{StepKind::Write,
                                   f.path,
                                   begin,
                                   src.now[k],
                                   static_cast<std::size_t>(end - begin),
                                   {},
                                   0};
                        if (src.before[k]) {
                            write.oldData = src.before[k];
                            write.oldSize = static_cast<std::size_t>(std::min(end, src.oldLength) - begin);
                        }
                        steps.push_back(write);
                    }
                    break;
                }
            }
        }

        // Every new file is on disk before the journal that names it: writing them all first and
        // then waiting for them lets one flush of the file system's own log serve the group,
        // where a flush after each file waited for the disk once per file.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (made[i].temp.fd >= 0)
                if (const int e = flushData(made[i].temp.fd, made[i].temp.path); e != 0)
                    fail(files[i].path, e, "could not be saved");

        // The journal, whole and on disk, before any file is changed.
        const Bytes text = journalText(folder, steps);
        {
            int e = hookSays(journal);
            const int fd =
                e == 0 ? ::open(journal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644) : -1;
            if (e == 0 && fd < 0) e = errno;
            if (e == 0) e = writeAllAt(fd, text.data(), text.size(), 0);
            if (e == 0) e = flushData(fd, journal);
            if (fd >= 0) ::close(fd);
            if (e == 0) e = journalFlushPath(folder, true);
            if (e != 0) {
                ::unlink(journal.c_str());
                fail(journal, e, "could not be written");
            }
        }
    } catch (...) {
        dropTemps();
        throw;
    }

    // The changes in place. Any failure undoes those made, file by file, from the old images.
    std::size_t applied = 0;
    try {
        for (std::size_t i = 0, stepIndex = 0; i < files.size(); ++i) {
            const JournalFile& f = files[i];
            std::size_t count = 0;
            switch (f.change) {
                case JournalFile::Change::Create:
                case JournalFile::Change::Remove:
                    count = 1;
                    break;
                case JournalFile::Change::Ranges:
                    count = f.ranges.size() + (sources[i].oldLength != sources[i].newLength ? 1 : 0);
                    break;
            }
            // A file's writes and length go through one opening of it: a posting changes a few
            // hundred ranges of the players' file.
            OpenFile open;
            for (std::size_t k = 0; k < count; ++k, ++stepIndex) {
                const Step& s = steps[stepIndex];
                if (const int e = hookSays(s.file)) fail(s.file, e, "could not be saved");
                if (s.kind == StepKind::Remove) {
                    if (std::rename(s.file.c_str(), s.other.c_str()) != 0 && errno != ENOENT)
                        fail(s.file, errno, "could not be removed");
                } else if (s.kind == StepKind::Rename) {
                    if (std::rename(made[i].temp.path.c_str(), s.file.c_str()) != 0)
                        fail(s.file, errno, "could not be put in place");
                } else {
                    if (open.fd < 0) open.fd = openForWriting(s.file);
                    writeStep(open.fd, s);
                }
                // A new file's bytes were flushed before the journal: its name is its folder's.
                if (k == 0) (s.kind == StepKind::Rename ? renamed : touched).insert(s.file);
            }
            made[i].done = true;
            applied = i + 1;
        }
        flushAll(touched, renamed);
    } catch (const FileError& e) {
        // Back to the old files: the written ranges get their old bytes, the new files go and
        // the set-aside ones come back. The undo is never failed on purpose.
        bool undone = true;
        for (std::size_t i = std::min(applied + 1, files.size()); i-- > 0;) {
            const JournalFile& f = files[i];
            switch (f.change) {
                case JournalFile::Change::Create:
                    if (i < applied || made[i].done) undone = ::unlink(f.path.c_str()) == 0 && undone;
                    break;
                case JournalFile::Change::Remove:
                    if (::access(made[i].aside.c_str(), F_OK) == 0)
                        undone = std::rename(made[i].aside.c_str(), f.path.c_str()) == 0 && undone;
                    break;
                case JournalFile::Change::Ranges: {
                    const RangeSource& src = sources[i];
                    const int fd = ::open(f.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
                    if (fd < 0) {
                        undone = false;
                        break;
                    }
                    // A cut tail is written back too.
                    if (src.oldTail)
                        undone =
                            writeAllAt(fd, src.oldTail, src.oldLength - src.newLength, src.newLength) == 0 &&
                            undone;
                    for (std::size_t k = 0; k < f.ranges.size(); ++k) {
                        const auto& [begin, end] = f.ranges[k];
                        if (src.before[k])
                            undone =
                                writeAllAt(fd, src.before[k],
                                           static_cast<std::size_t>(std::min(end, src.oldLength) - begin),
                                           begin) == 0 &&
                                undone;
                    }
                    undone = ::ftruncate(fd, static_cast<off_t>(src.oldLength)) == 0 && undone;
                    ::close(fd);
                    break;
                }
            }
        }
        if (undone) {
            dropTemps();
            // Taken back. A journal that cannot go (the folder turned read-only) stays, whole, and
            // the folder's next opening acts on it: the user must hear what that will do.
            if (::unlink(journal.c_str()) == 0 || errno == ENOENT) throw;
        } else {
            // The journal stays, whole, for the folder's next opening: its new files waiting under
            // their temporary names are kept for it, so that it can make the change whole.
            for (Made& m : made)
                if (m.temp.fd >= 0) {
                    ::close(m.temp.fd);
                    m.temp.fd = -1;
                }
        }
        bool whole = true;
        for (const Step& s : steps)
            if (s.kind == StepKind::Rename && newFileState(s) != NewFile::Waiting &&
                newFileState(s) != NewFile::InPlace)
                whole = false;
        throw JournalLeftBehind(
            journal,
            std::string(e.what()) +
                (undone ? "; the files were put back, but the journal could not be removed"
                        : "; the files could not all be put back") +
                ", and the change is " + (whole ? "made whole" : "taken back") +
                " when the league is opened next",
            whole);
    }

    dropTemps();
    // Committed: a journal that cannot be removed now is removed by the next commit, and made
    // again meanwhile (to the same bytes) should the program stop. The removed files set aside go
    // only after it: while it is there, the commit can still be taken back.
    if (hookSays(journal) == 0) ::unlink(journal.c_str());
    for (const Made& m : made)
        if (!m.aside.empty()) ::unlink(m.aside.c_str());
}

namespace {

// Opens a file the journal changed for its undo; -1 when it is not there (nothing to undo).
int openExisting(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) fail(file, errno, "cannot be opened for writing");
    return fd;
}

// One step of a whole journal taken back, whether or not the killed commit had made it: the old
// bytes written again, the old length set, a new file removed, a removed one brought back.
void undoStep(const Step& s, std::set<fs::path>& touched) {
    switch (s.kind) {
        case StepKind::Length:
        case StepKind::Write: {
            OpenFile open;
            open.fd = openExisting(s.file);
            if (open.fd < 0) break;
            const std::uint64_t at = s.offset;  // Write: where; Length: the new length the tail follows
            if (s.oldSize > 0)
                if (const int e = writeAllAt(open.fd, s.oldData, s.oldSize, at); e != 0)
                    fail(s.file, e, "could not be written back");
            if (s.kind == StepKind::Length && ::ftruncate(open.fd, static_cast<off_t>(s.oldLength)) != 0)
                fail(s.file, errno, "could not be written back");
            touched.insert(s.file);
            break;
        }
        case StepKind::Rename:
            // Never put in place: the temporary is all there is of it.
            if (::unlink(s.other.c_str()) == 0) break;
            if (errno != ENOENT) fail(s.other, errno, "could not be removed");
            // The file did not exist before the commit: with its temporary gone, what stands under
            // its name was put there by the commit (and may have been changed since).
            if (::unlink(s.file.c_str()) != 0 && errno != ENOENT) fail(s.file, errno, "could not be removed");
            break;
        case StepKind::Remove:
            if (::access(s.other.c_str(), F_OK) == 0 && std::rename(s.other.c_str(), s.file.c_str()) != 0)
                fail(s.file, errno, "could not be put back");
            break;
    }
}

std::string quotedName(const fs::path& file) { return "\"" + file.filename().string() + "\""; }

// Keeps a journal that named a file it may not change beside the league's files, under a name
// that says so (it is evidence of what was tried, and no file of ours is named so): the name it
// was kept under, or empty when it could not be moved.
std::string setAside(const fs::path& journal) {
    const std::string base = std::string(kJournalFileName) + " (names files outside the folder, not applied)";
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + " " + std::to_string(n);
        const fs::path aside = journal.parent_path() / name;
        // Never over an earlier one kept so; the folder's lock keeps others away meanwhile.
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (hookSays(aside) != 0 || std::rename(journal.c_str(), aside.c_str()) != 0) return {};
        return name;
    }
    return {};
}

}  // namespace

JournalRecovery RecoverJournal(const fs::path& folder, std::string* why, const fs::path& outsideFile,
                               std::string* refusedFile) {
    const fs::path journal = folder / kJournalFileName;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(journal, ec))) {
        // A commit killed before its journal was written leaves its new files under their
        // temporary names only.
        RemoveStaleTempFiles(folder);
        return JournalRecovery::None;
    }
    FolderLock lock;
    if (lock.acquire(folder) == FolderLock::Outcome::InUse) return JournalRecovery::Busy;
    const Bytes text = readWholeFile(journal);
    bool whole = false, undoable = false;
    std::string refused;
    const std::vector<Step> steps = parseJournal(folder, text, outsideFile, whole, undoable, refused);
    if (!refused.empty()) {
        const std::string kept = setAside(journal);
        if (why) *why = kept.empty() ? std::string(kJournalFileName) : kept;
        if (refusedFile) *refusedFile = refused;
        if (!kept.empty()) journalFlushPath(folder, true);
        return JournalRecovery::SetAside;
    }
    JournalRecovery outcome = whole ? JournalRecovery::Replayed : JournalRecovery::Discarded;
    bool changed = false;
    if (whole) {
        // Every new file the journal names must still be there, whole, to make the commit whole:
        // a commit finished without one would leave a posted game without its box score or film.
        std::string lost, made;
        std::set<const Step*> left;
        for (const Step& s : steps) {
            if (s.kind != StepKind::Rename) continue;
            made += (made.empty() ? "" : ", ") + quotedName(s.file);
            std::string fault;
            switch (newFileState(s)) {
                case NewFile::Waiting:
                case NewFile::InPlace:
                    continue;
                case NewFile::Gone:
                    fault = " is missing (neither it nor its temporary copy " + quotedName(s.other) +
                            " is there)";
                    break;
                case NewFile::TemporaryDamaged:
                    fault = " is damaged (its temporary copy " + quotedName(s.other) +
                            " is not the file the save wrote)";
                    break;
                case NewFile::PlacedDamaged:
                    fault = " is damaged (it is not the file the save wrote)";
                    break;
            }
            lost += (lost.empty() ? "" : "; ") + quotedName(s.file) + fault;
            left.insert(&s);
        }
        std::set<fs::path> touched;
        const bool rollBack = !left.empty() && undoable;
        // A folder that takes no changes is left as it stands, never half made whole: a rename
        // refused after the writes before it would leave the files agreeing with neither side.
        if (!FolderAcceptsWrites(folder) &&
            (rollBack || std::any_of(steps.begin(), steps.end(),
                                     [&](const Step& s) { return !left.count(&s) && !stepInPlace(s); })))
            throw FileError(journal,
                            std::string("is a save of the games last played that was not finished, and the "
                                        "folder cannot be written (read-only media, or no permission to "
                                        "change it), so nothing was changed. Make the folder writable, "
                                        "then open the league again: the save is then ") +
                                (rollBack ? "taken back" : "made whole"));
        if (rollBack) {
            for (auto it = steps.rbegin(); it != steps.rend(); ++it) undoStep(*it, touched);
            changed = true;
            outcome = JournalRecovery::RolledBack;
            if (why) *why = lost + "; the save was to add " + made;
        } else {
            // A journal of an earlier version holds no old bytes: what it can make is made, and what
            // it cannot is said.
            for (const Step& s : steps) {
                if (left.count(&s) || stepInPlace(s)) continue;
                if (const int e = hookSays(s.file)) fail(s.file, e, "could not be made whole");
                replayStep(s);
                changed = true;
                if (s.kind != StepKind::Remove) touched.insert(s.file);
            }
            if (why && !left.empty()) *why = lost + "; the save was made whole without it";
        }
        flushAll(touched);
    } else {
        for (const Step& s : steps)
            if (s.kind == StepKind::Rename) ::unlink(s.other.c_str());
    }
    int removal = hookSays(journal);
    if (removal == 0 && ::unlink(journal.c_str()) != 0 && errno != ENOENT) removal = errno;
    // The files are whole without this journal's removal when the replay had nothing to change:
    // a folder that cannot be written is read as it is, and the next commit removes the journal.
    if (removal != 0 && changed) fail(journal, removal, "could not be removed");
    if (removal != 0) return outcome;
    if (const int e = journalFlushPath(folder, true); e != 0) fail(folder, e, "could not be flushed to disk");
    RemoveStaleTempFiles(folder);
    return outcome;
}

}  // namespace platform
