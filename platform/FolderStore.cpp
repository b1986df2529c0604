#include "platform/FolderStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/FolderJournal.h"
#include "platform/OldBytes.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/TempFiles.h"

namespace platform {

namespace fs = std::filesystem;

struct FolderStore::Folder {
    fs::path path;
    bool listed = false;
    std::map<std::string, std::string> names;  // lower-case name -> name as on disk (or as made)
};

struct FolderStore::Entry {
    fs::path path;        // the file, spelled as on disk (or as it is made)
    bool loaded = false;  // image holds the file (or its absence), whole or from `base` on
    bool exists = false;  // the file is there in the store's view
    bool onDisk = false;  // the file is there on disk
    // The file's bytes from `base` to its end. A file first written at or near its end (the
    // played games, the ticker, the highlights, each appended to after every game) is held from
    // there on: the bytes before `base` stand on disk as the store found them, unchanged, and are
    // read only should anything read them.
    std::uint64_t base = 0;
    Bytes image;
    bool changed = false;  // changed since the last commit
    // The file's length on disk as the last commit left it (0 when it is not there), and the old
    // bytes of every byte changed since: what the commit compares with and what undoes it.
    std::uint64_t diskLength = 0;
    OldBytes old;
    std::uint64_t length() const { return base + image.size(); }
    std::uint64_t stamp = 0;     // new whenever the image is read or changes
    std::shared_ptr<void> kept;  // a decoded form of the image as it was at keptStamp
    const void* keptKind = nullptr;
    std::uint64_t keptStamp = 0;
};

// A commit on its way on a thread of its own, with the bytes it writes: the store's images go on
// changing meanwhile.
struct FolderStore::Handed {
    std::deque<Bytes> images;  // the journal's new and old images (a deque keeps them in place)
    std::vector<JournalFile> files;
    std::set<std::string> keys;  // the entries' keys of the files it changes
    std::exception_ptr failure;
    std::uint64_t through = 0;         // the last transaction it holds
    std::atomic<bool> written{false};  // the thread has done its work (failed or not)
    std::thread thread;
    ~Handed() {
        if (thread.joinable()) thread.join();
    }
};

// What a change overwrote, so a transaction can be undone.
struct FolderStore::Undo {
    Entry* entry = nullptr;
    bool existed = false;
    std::uint64_t length = 0;
    std::uint64_t offset = 0;
    Bytes bytes;  // the old bytes from `offset`
};

namespace {

std::mutex liveMutex;
std::vector<FolderStore*> live;
std::atomic<int> liveCount{0};

std::atomic<std::uint64_t> nextStamp{1};

// The run of two images of `size` bytes from their first to one past their last differing byte;
// {size, size} when they agree. Each end is walked only as far as its first difference, so a
// record written back with a change near each end costs about nothing.
std::pair<std::size_t, std::size_t> differingRun(const std::uint8_t* a, const std::uint8_t* b,
                                                 std::size_t size) {
    const auto word = [](const std::uint8_t* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    std::size_t first = 0;
    while (first + 8 <= size && word(a + first) == word(b + first)) first += 8;
    while (first < size && a[first] == b[first]) ++first;
    if (first == size) return {size, size};
    std::size_t end = size;
    while (end - first >= 8 && word(a + end - 8) == word(b + end - 8)) end -= 8;
    while (a[end - 1] == b[end - 1]) --end;  // stops past `first` at the latest, which differs
    return {first, end};
}

// Bytes [offset, offset + size) of a file on disk, never through a store; throws FileError naming
// the file when they cannot all be read.
void readDiskBytes(const fs::path& file, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    if (size == 0) return;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(file, "cannot be opened for reading: " + systemReason(errno));
    std::size_t done = 0;
    int failure = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errno;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failure != 0) throw FileError(file, "could not be read: " + systemReason(failure));
    if (done < size) throw FileError(file, "could not be read completely");
}

// A file first used no further than this from its end is held from there on, not read whole.
constexpr std::uint64_t kMostHeldTail = 64 * 1024;

// Past this many bytes of files held, a commit lets them all go.
constexpr std::size_t kMostHeldBytes = std::size_t{64} << 20;

// A path text that normalising leaves as it is: no empty, "." or ".." component and no
// separator at its end. The files of a run are named so, and are keyed without the cost of
// taking the path apart.
bool plainPathText(std::string_view s) {
    if (s.empty() || s.back() == '/' || s.find("//") != std::string_view::npos) return false;
    for (std::size_t start = s.front() == '/' ? 1 : 0;;) {
        const std::size_t slash = s.find('/', start);
        const std::string_view part =
            s.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string folderKeyOf(const fs::path& folder) {
    if (plainPathText(folder.native())) return folder.native();
    std::string key = folder.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

std::string folderKeyOfFile(const fs::path& file) {
    const std::string& text = file.native();
    if (plainPathText(text)) {
        const std::size_t slash = text.rfind('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? std::string("/") : text.substr(0, slash);
    }
    const fs::path parent = file.parent_path();
    return folderKeyOf(parent.empty() ? fs::path(".") : parent);
}

// The file's name, the part after its folder.
std::string fileNameOf(const fs::path& file) {
    const std::string& text = file.native();
    if (plainPathText(text)) return text.substr(text.rfind('/') + 1);  // npos + 1 is the whole text
    return file.filename().string();
}

}  // namespace

FolderStore::FolderStore(fs::path folder, const fs::path& outsideFile) : folder_(std::move(folder)) {
    switch (lock_.acquire(folder_)) {
        case FolderLock::Outcome::InUse:
            throw FileError(folder_, "is in use by another Pelvane Hockey program; nothing was changed");
        case FolderLock::Outcome::Unavailable:
            // A folder where no lock file can be made (read-only, say) is still read; a change
            // that cannot be written is refused at its commit.
        case FolderLock::Outcome::Held:
            break;
    }
    RecoverJournal(folder_, nullptr, outsideFile);
    // The folder's files are served from here on: a view of its own, whatever the journal left.
    NoteFileChange();
    folders_[folderKeyOf(folder_)] = std::make_unique<Folder>(Folder{folder_, false, {}});
    const std::lock_guard guard(liveMutex);
    live.push_back(this);
    ++liveCount;
}

FolderStore::~FolderStore() {
    {
        const std::lock_guard guard(liveMutex);
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
        --liveCount;
    }
    try {
        commit();
        waitCommitted();
    } catch (const std::exception&) {
        // Nobody is left to tell: the files are as the last commit left them.
    }
    joinHanded();
    // Readers go back to the disk, which may hold less than this store's view did.
    NoteFileChange();
}

void FolderStore::cover(const fs::path& folder) {
    const std::string key = folderKeyOf(folder);
    if (!folders_.count(key)) folders_[key] = std::make_unique<Folder>(Folder{folder, false, {}});
}

FolderStore* FolderStore::covering(const fs::path& file) {
    if (liveCount.load(std::memory_order_relaxed) == 0) return nullptr;
    return servingKey(folderKeyOfFile(file));
}

FolderStore* FolderStore::serving(const fs::path& folder) {
    if (liveCount.load(std::memory_order_relaxed) == 0) return nullptr;
    return servingKey(folderKeyOf(folder));
}

FolderStore* FolderStore::servingKey(const std::string& key) {
    const std::lock_guard guard(liveMutex);
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if ((*it)->folders_.count(key)) return *it;
    return nullptr;
}

FolderStore::Folder& FolderStore::folderOf(const fs::path& file) {
    auto it = folders_.find(folderKeyOfFile(file));
    if (it == folders_.end()) throw FileError(file, "is not a file of the folders this store serves");
    Folder& f = *it->second;
    if (!f.listed) {
        // The commit on its way renames its new files into place: the folder is listed after it.
        joinHanded();
        std::error_code ec;
        for (fs::directory_iterator d(f.path, ec), end; !ec && d != end; d.increment(ec)) {
            const std::string name = d->path().filename().string();
            f.names.emplace(asciiLower(name), name);
        }
        f.listed = true;
    }
    return f;
}

fs::path FolderStore::find(const fs::path& folder, const std::string& name) {
    Folder& f = folderOf(folder / name);
    const auto it = f.names.find(asciiLower(name));
    return it != f.names.end() ? f.path / it->second : f.path / name;
}

std::vector<std::string> FolderStore::names(const fs::path& folder) {
    Folder& f = folderOf(folder / "x");
    std::vector<std::string> out;
    for (const auto& [lower, name] : f.names) out.push_back(name);
    return out;
}

FolderStore::Entry& FolderStore::entryOf(const fs::path& file) {
    // A posting writes many records of one file in a row (a team's players): the same spelling
    // of the path is the same entry, without building its key again.
    if (lastEntry_ != nullptr && file.native() == lastFile_) return *lastEntry_;
    const std::string key = folderKeyOfFile(file) + "/" + asciiLower(fileNameOf(file));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A file the commit on its way writes is read from disk once that commit is done.
        if (handed_ && handed_->keys.count(key)) joinHanded();
        auto e = std::make_unique<Entry>();
        e->path =
            find(file.parent_path().empty() ? fs::path(".") : file.parent_path(), file.filename().string());
        it = entries_.emplace(key, std::move(e)).first;
    }
    lastFile_ = file.native();
    lastEntry_ = it->second.get();
    return *lastEntry_;
}

void FolderStore::load(Entry& e, std::uintmax_t maxBytes) {
    if (!e.loaded) {
        bool existed = false;
        e.image = readDiskFile(e.path, &existed, maxBytes);
        e.exists = e.onDisk = existed;
        e.base = 0;
        e.diskLength = e.image.size();
        e.loaded = true;
        e.stamp = nextStamp++;
    }
    if (e.exists && e.length() > maxBytes)
        throw FileError(e.path, "is " + std::to_string(e.length()) +
                                    " bytes long; a file of its kind holds at most " +
                                    std::to_string(maxBytes) + " bytes");
    if (e.base > 0) {
        // The bytes before the view are as the store found them on disk; what the store shows
        // is the same file, so a decoded form kept of it stands.
        Bytes whole;
        whole.reserve(static_cast<std::size_t>(e.length()));
        whole.resize(static_cast<std::size_t>(e.base));
        readDiskBytes(e.path, 0, whole.data(), whole.size());
        whole.insert(whole.end(), e.image.begin(), e.image.end());
        e.image = std::move(whole);
        e.base = 0;
    }
}

void FolderStore::holdFrom(Entry& e, std::uint64_t offset) {
    if (e.loaded) {
        if (offset < e.base) load(e, kDefaultReadLimit);
        return;
    }
    const std::optional<std::uintmax_t> length = diskFileLength(e.path);
    // Only a file used near its end is held from there: one written in its middle is mostly
    // used whole (a team's records), and would be read again for the bytes before.
    if (!length || *length - std::min<std::uint64_t>(offset, *length) > kMostHeldTail) {
        load(e, kDefaultReadLimit);
        return;
    }
    e.exists = e.onDisk = true;
    e.diskLength = *length;
    // From a whole word: the old bytes are kept by the word.
    e.base = std::min<std::uint64_t>(offset, e.diskLength) / OldBytes::kWord * OldBytes::kWord;
    e.image.assign(static_cast<std::size_t>(e.diskLength - e.base), 0);
    readDiskBytes(e.path, e.base, e.image.data(), e.image.size());
    e.loaded = true;
    e.stamp = nextStamp++;
}

std::optional<std::uintmax_t> FolderStore::length(const fs::path& file) {
    Entry& e = entryOf(file);
    if (e.loaded) return e.exists ? std::optional<std::uintmax_t>(e.length()) : std::nullopt;
    return diskFileLength(e.path);
}

Bytes FolderStore::readWhole(const fs::path& file, std::uintmax_t maxBytes, bool* existed) {
    Entry& e = entryOf(file);
    load(e, maxBytes);
    if (existed) *existed = e.exists;
    return e.exists ? e.image : Bytes{};
}

std::size_t FolderStore::readAt(const fs::path& file, std::uintmax_t offset, std::uint8_t* out,
                                std::size_t size) {
    FileSlice slice{offset, out, size};
    readSlices(file, &slice, 1);
    return slice.got;
}

void FolderStore::readSlices(const fs::path& file, FileSlice* slices, std::size_t count) {
    Entry& e = entryOf(file);
    std::uint64_t lowest = UINT64_MAX;
    for (std::size_t i = 0; i < count; ++i) lowest = std::min<std::uint64_t>(lowest, slices[i].offset);
    holdFrom(e, lowest);
    const std::uint64_t length = e.length();
    for (std::size_t i = 0; i < count; ++i) {
        FileSlice& s = slices[i];
        s.got = 0;
        if (!e.exists || s.offset >= length) continue;
        s.got = static_cast<std::size_t>(std::min<std::uintmax_t>(s.size, length - s.offset));
        std::memcpy(s.out, e.image.data() + (s.offset - e.base), s.got);
    }
}

// Keeps what bytes [offset, offset + size) and the length held before a change (the entry holds
// them): for the transaction's undo, and the bytes the disk holds there for the commit.
void FolderStore::change(Entry& e, std::uint64_t offset, std::uint64_t size,
                         const std::vector<std::pair<std::uint64_t, std::uint64_t>>* exact) {
    e.stamp = nextStamp++;
    e.changed = true;
    const std::uint64_t length = e.length();
    if (exact != nullptr)
        for (const auto& [begin, end] : *exact)
            e.old.keep(begin, end, e.image.data(), e.base, length, e.diskLength);
    else
        e.old.keep(offset, offset + size, e.image.data(), e.base, length, e.diskLength);
    if (!anyChange_) {
        anyChange_ = true;
        groupStart_ = std::chrono::steady_clock::now();
    }
    if (depth_ == 0) return;
    Undo u;
    u.entry = &e;
    u.existed = e.exists;
    u.length = length;
    u.offset = std::min<std::uint64_t>(offset, length);
    const std::uint64_t end = std::min<std::uint64_t>(offset + size, length);
    if (end > u.offset)
        u.bytes.assign(e.image.begin() + static_cast<std::ptrdiff_t>(u.offset - e.base),
                       e.image.begin() + static_cast<std::ptrdiff_t>(end - e.base));
    undo_.push_back(std::move(u));
}

void FolderStore::afterChange() {
    // Without a group, a change outside a transaction is committed as one of its own at once.
    // In a group it waits for the next transaction's end (or the owner's commit), whose failure
    // the owner is there to handle.
    if (depth_ == 0 && interval_.count() == 0) commit();
}

void FolderStore::endTransaction() {
    const auto age = std::chrono::steady_clock::now() - groupStart_;
    if (age >= interval_) {
        commit();
        return;
    }
    const bool writerIdle = !handed_ || handed_->written.load(std::memory_order_acquire);
    // A commit on its way that failed is thrown now, not at the end of the interval: every
    // transaction ended meanwhile goes with it.
    if (handed_ && writerIdle && handed_->failure) {
        commit();
        return;
    }
    if (idleAfter_ && age >= *idleAfter_ && writerIdle) commit();
}

bool FolderStore::beginReplace(Entry& e, const std::uint8_t* data, std::size_t size) {
    if (!e.loaded && !folderOf(e.path).names.count(asciiLower(e.path.filename().string()))) {
        // A name the folder's listing lacks is a new file (a game's box file or film): it is
        // not looked for on a disk the commit on its way is busy writing.
        e.loaded = true;
        e.exists = e.onDisk = false;
        e.base = e.diskLength = 0;
        e.image.clear();
        e.stamp = nextStamp++;
    }
    load(e, kDefaultReadLimit);
    // Only the bytes that differ (and a cut tail) need keeping for an undo.
    std::uint64_t first = 0, last = 0;
    const auto ranges = ChangedRanges(e.image.data(), e.image.size(), data, size);
    if (e.exists && ranges.empty() && e.image.size() == size) return false;
    if (!ranges.empty()) {
        first = ranges.front().first;
        last = ranges.back().second;
    }
    if (e.image.size() > size) last = e.image.size();
    if (first > last) first = last;
    // A length kept: the bytes that differ are all in the ranges found.
    change(e, first, last - first, e.image.size() == size ? &ranges : nullptr);
    return true;
}

void FolderStore::markWritten(Entry& e) {
    // A file already there is already listed under its name.
    if (!e.exists)
        folderOf(e.path).names[asciiLower(e.path.filename().string())] = e.path.filename().string();
    e.exists = true;
    afterChange();
}

void FolderStore::replace(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    Entry& e = entryOf(file);
    if (!beginReplace(e, data, size)) return;
    if (size > 0 && data >= e.image.data() && data < e.image.data() + e.image.size())
        e.image = Bytes(data, data + size);  // bytes of the image itself: copied before it changes
    else
        e.image.assign(data, data + size);
    markWritten(e);
}

void FolderStore::replace(const fs::path& file, Bytes&& bytes) {
    Entry& e = entryOf(file);
    if (!beginReplace(e, bytes.data(), bytes.size())) return;
    e.image = std::move(bytes);
    markWritten(e);
}

void FolderStore::writeAt(const fs::path& file, std::uintmax_t offset, const std::uint8_t* data,
                          std::size_t size) {
    Entry& e = entryOf(file);
    // A record added at the end does not read the records before it.
    holdFrom(e, offset);
    // Bytes written as they already stand change nothing: the file is not taken as changed, so
    // a commit neither keeps its old bytes nor looks through it for changes. After a game the
    // teams' plans and sounds are written back mostly as they were.
    if (e.exists && offset + size <= e.length()) {
        std::uint8_t* at = e.image.data() + (offset - e.base);
        if (size == 0 || std::memcmp(at, data, size) == 0) return;
        // Of a record written back with a few bytes changed (a plan of 32 KB, a player's record)
        // only the run from its first to its last changed byte is taken as changed: the undo
        // and the commit keep those bytes alone, and the commit looks through them alone.
        const auto [first, end] = differingRun(at, data, size);
        change(e, offset + first, end - first);
        std::memcpy(at + first, data + first, end - first);
        markWritten(e);
        return;
    }
    change(e, offset, size);
    if (e.length() < offset + size) e.image.resize(static_cast<std::size_t>(offset + size - e.base), 0);
    if (size > 0) std::memcpy(e.image.data() + (offset - e.base), data, size);
    markWritten(e);
}

void FolderStore::remove(const fs::path& file) {
    Entry& e = entryOf(file);
    load(e, kDefaultReadLimit);
    if (!e.exists) return;
    change(e, 0, e.image.size());
    e.image.clear();
    e.exists = false;
    folderOf(e.path).names.erase(asciiLower(e.path.filename().string()));
    afterChange();
}

void FolderStore::touch(const fs::path& file) {
    Entry& e = entryOf(file);
    holdFrom(e, UINT64_MAX);
    if (e.exists) return;
    change(e, 0, 0);
    markWritten(e);
}

std::shared_ptr<void> FolderStore::keptValue(const fs::path& file, const void* kind) {
    Entry& e = entryOf(file);
    if (!e.loaded || e.keptKind != kind || e.keptStamp != e.stamp) return nullptr;
    return e.kept;
}

void FolderStore::keepValue(const fs::path& file, const void* kind, std::shared_ptr<void> value) {
    Entry& e = entryOf(file);
    // Its stamp is what counts, not its bytes: none is read for it.
    holdFrom(e, UINT64_MAX);
    e.kept = std::move(value);
    e.keptKind = kind;
    e.keptStamp = e.stamp;
}

bool FolderStore::pending() const {
    for (const auto& [key, e] : entries_)
        if (e->changed) return true;
    return false;
}

std::size_t FolderStore::begin() {
    ++depth_;
    return undo_.size();
}

void FolderStore::rollback(std::size_t mark) {
    if (undo_.size() > mark) NoteFileChange();
    while (undo_.size() > mark) {
        Undo u = std::move(undo_.back());
        undo_.pop_back();
        Entry& e = *u.entry;
        e.stamp = nextStamp++;
        // The view starts where it did at the change, or before.
        e.image.resize(static_cast<std::size_t>(u.length - e.base), 0);
        std::copy(u.bytes.begin(), u.bytes.end(),
                  e.image.begin() + static_cast<std::ptrdiff_t>(u.offset - e.base));
        if (e.exists != u.existed) {
            auto& names = folderOf(e.path).names;
            const std::string lower = asciiLower(e.path.filename().string());
            if (u.existed)
                names[lower] = e.path.filename().string();
            else
                names.erase(lower);
        }
        e.exists = u.existed;
    }
}

void FolderStore::end(bool commitWhenDue) {
    if (depth_ > 0) --depth_;
    if (depth_ == 0) {
        undo_.clear();
        if (commitWhenDue) ++ended_;
        if (commitWhenDue && pending()) endTransaction();
    }
}

std::uint64_t FolderStore::transactionsSettled() const {
    // A commit on its way that is done and did not fail has settled its transactions already.
    if (handed_ && handed_->written.load(std::memory_order_acquire) && !handed_->failure)
        return std::max(settled_, handed_->through);
    return settled_;
}

void FolderStore::noteLost(const std::exception_ptr& failure, std::uint64_t through) {
    LostCommit lost{settled_ + 1, ended_, {}, {}};
    try {
        std::rethrow_exception(failure);
    } catch (const JournalLeftBehind& e) {
        lost.file = e.file();
        lost.what = e.what();
        if (e.madeWholeNext()) lost.keptThrough = through;
    } catch (const FileError& e) {
        lost.file = e.file();
        lost.what = e.what();
    } catch (const std::exception& e) {
        lost.what = e.what();
    }
    lost_.push_back(std::move(lost));
    settled_ = ended_;
}

void FolderStore::forgetPending() {
    NoteFileChange();
    for (auto& [key, e] : entries_) {
        if (!e->changed) continue;
        e->stamp = nextStamp++;
        if (e->onDisk) {
            e->image.resize(static_cast<std::size_t>(e->diskLength - e->base), 0);
            e->old.restore(e->image.data(), e->base);
        } else {
            e->image.clear();
        }
        e->old.clear();
        e->exists = e->onDisk;
        e->changed = false;
    }
    // The names are read again from the folder when next needed.
    for (auto& [key, f] : folders_) {
        f->names.clear();
        f->listed = false;
    }
    undo_.clear();
    anyChange_ = false;
}

void FolderStore::commit() {
    // An open transaction's changes go with its own end, never half of them before it.
    if (depth_ > 0) return;
    // One commit on its way at a time, in order; a failed one drops what came after it too.
    waitCommitted();
    if (!pending()) {
        anyChange_ = false;
        settled_ = ended_;
        return;
    }
    // The journal's pieces: each changed range's new bytes, then its old ones, range after range,
    // then the old bytes past a cut file's new end. Only what the commit writes or may have to
    // undo is copied: a posting changes a few thousand bytes of files of megabytes. A commit on
    // its way takes them with it, for the images change again while it runs.
    std::unique_ptr<Handed> handed = background_ ? std::make_unique<Handed>() : nullptr;
    std::deque<Bytes> ownImages;
    std::deque<Bytes>& images = handed ? handed->images : ownImages;
    const Bytes& none = images.emplace_back();
    std::vector<JournalFile> files;
    for (auto& [key, ep] : entries_) {
        Entry& e = *ep;
        if (!e.changed) continue;
        JournalFile f;
        f.path = e.path;
        f.newImage = f.oldImage = &none;
        if (e.exists && !e.onDisk) {
            f.change = JournalFile::Change::Create;
            // A new whole file is not kept by the store after its commit: a commit on its way
            // takes its image over.
            f.newImage = handed ? &images.emplace_back(std::move(e.image)) : &e.image;
        } else if (!e.exists && e.onDisk) {
            f.change = JournalFile::Change::Remove;
        } else if (e.exists && e.onDisk) {
            const std::uint64_t length = e.length();
            f.ranges = e.old.changedRanges(e.image.data(), e.base, length, e.diskLength);
            if (f.ranges.empty() && e.diskLength == length) continue;
            const Bytes& pieces =
                images.emplace_back(e.old.pieces(f.ranges, e.image.data(), e.base, length, e.diskLength));
            f.newLength = length;
            f.oldLength = e.diskLength;
            f.pieces = &pieces;
            f.newImage = f.oldImage = nullptr;
        } else {
            continue;
        }
        if (handed) handed->keys.insert(key);
        files.push_back(std::move(f));
    }
    if (files.empty()) {
        handed.reset();
    } else if (!handed) {
        try {
            CommitJournal(folder_, files);
        } catch (const FileError&) {
            forgetPending();
            noteLost(std::current_exception(), ended_);
            throw;
        }
    }
    if (handed)
        handed->through = ended_;
    else
        settled_ = ended_;
    // The disk holds the files as the store shows them now (or will, once the commit on its way
    // is done): the next changes keep their old bytes from here.
    std::size_t held = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = *it->second;
        const bool created = e.changed && e.exists && !e.onDisk;
        if (e.changed) {
            e.onDisk = e.exists;
            if (!e.exists) e.image.clear();  // removed
            e.diskLength = e.exists ? e.length() : 0;
            e.old.clear();
            e.changed = false;
        }
        // A new whole file (a box file, a film) is not read again by the postings: it is read
        // from the disk should anything want it.
        if (created) {
            if (lastEntry_ == &e) lastEntry_ = nullptr;
            it = entries_.erase(it);
            continue;
        }
        held += e.image.size() + e.old.size();
        ++it;
    }
    // Files read and kept beyond what a league holds (every box file of a season browsed during
    // the run, say) are let go; the league's own files are read again when next used.
    if (held > kMostHeldBytes) dropEntries();
    anyChange_ = false;
    if (handed) {
        Handed* h = handed.get();
        h->files = std::move(files);
        h->thread = std::thread([h, folder = folder_] {
            try {
                CommitJournal(folder, h->files);
            } catch (...) {
                h->failure = std::current_exception();
            }
            h->written.store(true, std::memory_order_release);
        });
        handed_ = std::move(handed);
    }
}

void FolderStore::joinHanded() {
    if (!handed_) return;
    if (handed_->thread.joinable()) handed_->thread.join();
    if (handed_->failure) {
        handedFailure_ = handed_->failure;
        handedFailureThrough_ = handed_->through;
    } else
        settled_ = std::max(settled_, handed_->through);
    handed_.reset();
}

void FolderStore::waitCommitted() {
    joinHanded();
    if (!handedFailure_) return;
    const std::exception_ptr failure = std::exchange(handedFailure_, nullptr);
    // The store's view took that commit as made, and every change since built on it.
    forgetAll();
    noteLost(failure, handedFailureThrough_);
    std::rethrow_exception(failure);
}

void FolderStore::dropEntries() {
    entries_.clear();
    lastEntry_ = nullptr;
}

void FolderStore::forgetAll() {
    NoteFileChange();
    dropEntries();
    for (auto& [key, f] : folders_) {
        f->names.clear();
        f->listed = false;
    }
    undo_.clear();
    anyChange_ = false;
}

FolderTransaction::FolderTransaction(const fs::path& folder, const fs::path& outsideFile) {
    store_ = FolderStore::serving(folder);
    if (store_ == nullptr) {
        own_ = std::make_unique<FolderStore>(folder, outsideFile);
        store_ = own_.get();
    }
    mark_ = store_->begin();
}

FolderTransaction::~FolderTransaction() { rollback(); }

void FolderTransaction::rollback() {
    if (!open_) return;
    open_ = false;
    store_->rollback(mark_);
    store_->end(false);
}

void FolderTransaction::commit() {
    if (!open_) return;
    open_ = false;
    store_->end(true);
    if (own_) own_->commit();
}

}  // namespace platform
