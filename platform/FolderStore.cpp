#include "platform/FolderStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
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
    bool loaded = false;  // image holds the file (or its absence)
    bool exists = false;  // the file is there in the store's view
    bool onDisk = false;  // the file is there on disk
    Bytes image;
    bool changed = false;  // changed since the last commit
    // The file as on disk, kept from the first change on and brought up to date at each commit,
    // so that a file changed after every game is not copied whole for every commit.
    Bytes disk;
    bool diskKept = false;
    // While changed: every span [begin, end) a change since the last commit may have touched,
    // so the commit looks for changed bytes there only. Too many, and the whole file is looked
    // through (`spansWhole`).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    bool spansWhole = false;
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

// Past this many changes of a file since the last commit, the commit looks through it whole.
constexpr std::size_t kMostSpans = 4096;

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

std::string keyOf(const fs::path& folder) {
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
    return keyOf(parent.empty() ? fs::path(".") : parent);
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
    folders_[keyOf(folder_)] = std::make_unique<Folder>(Folder{folder_, false, {}});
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
    const std::string key = keyOf(folder);
    if (!folders_.count(key)) folders_[key] = std::make_unique<Folder>(Folder{folder, false, {}});
}

FolderStore* FolderStore::covering(const fs::path& file) {
    if (liveCount.load(std::memory_order_relaxed) == 0) return nullptr;
    return servingKey(folderKeyOfFile(file));
}

FolderStore* FolderStore::serving(const fs::path& folder) {
    if (liveCount.load(std::memory_order_relaxed) == 0) return nullptr;
    return servingKey(keyOf(folder));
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
        e.loaded = true;
        e.stamp = nextStamp++;
    }
    if (e.exists && e.image.size() > maxBytes)
        throw FileError(e.path, "is " + std::to_string(e.image.size()) +
                                    " bytes long; a file of its kind holds at most " +
                                    std::to_string(maxBytes) + " bytes");
}

std::optional<std::uintmax_t> FolderStore::length(const fs::path& file) {
    Entry& e = entryOf(file);
    if (e.loaded) return e.exists ? std::optional<std::uintmax_t>(e.image.size()) : std::nullopt;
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
    load(e, kDefaultReadLimit);
    for (std::size_t i = 0; i < count; ++i) {
        FileSlice& s = slices[i];
        s.got = 0;
        if (!e.exists || s.offset >= e.image.size()) continue;
        s.got = static_cast<std::size_t>(std::min<std::uintmax_t>(s.size, e.image.size() - s.offset));
        std::memcpy(s.out, e.image.data() + s.offset, s.got);
    }
}

// Keeps what bytes [offset, offset + size) and the length held before a change: for the
// transaction's undo, and the first change since the last commit keeps the file as on disk.
void FolderStore::change(Entry& e, std::uint64_t offset, std::uint64_t size,
                         const std::vector<std::pair<std::uint64_t, std::uint64_t>>* exact) {
    load(e, kDefaultReadLimit);
    e.stamp = nextStamp++;
    if (!e.changed) {
        if (!e.diskKept) e.disk = e.image;
        e.diskKept = true;
        e.changed = true;
        e.spans.clear();
        e.spansWhole = false;
    }
    if (!e.spansWhole) {
        const std::size_t adding = exact != nullptr ? exact->size() : 1;
        if (e.spans.size() + adding > kMostSpans)
            e.spansWhole = true;
        else if (exact != nullptr)
            e.spans.insert(e.spans.end(), exact->begin(), exact->end());
        else
            e.spans.emplace_back(offset, offset + size);
    }
    if (!anyChange_) {
        anyChange_ = true;
        groupStart_ = std::chrono::steady_clock::now();
    }
    if (depth_ == 0) return;
    Undo u;
    u.entry = &e;
    u.existed = e.exists;
    u.length = e.image.size();
    u.offset = std::min<std::uint64_t>(offset, e.image.size());
    const std::uint64_t end = std::min<std::uint64_t>(offset + size, e.image.size());
    if (end > u.offset)
        u.bytes.assign(e.image.begin() + static_cast<std::ptrdiff_t>(u.offset),
                       e.image.begin() + static_cast<std::ptrdiff_t>(end));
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
    load(e, kDefaultReadLimit);
    // Bytes written as they already stand change nothing: the file is not taken as changed, so
    // a commit neither keeps a copy of it nor looks through it for changes. After a game the
    // teams' plans and sounds are written back mostly as they were.
    if (e.exists && offset + size <= e.image.size()) {
        if (size == 0 || std::memcmp(e.image.data() + offset, data, size) == 0) return;
        // Of a record written back with a few bytes changed (a plan of 32 KB, a player's record)
        // only the run from its first to its last changed byte is taken as changed: the undo
        // keeps those bytes alone and the commit looks through them alone.
        const auto [first, end] = differingRun(e.image.data() + offset, data, size);
        change(e, offset + first, end - first);
        std::memcpy(e.image.data() + offset + first, data + first, end - first);
        markWritten(e);
        return;
    }
    change(e, offset, size);
    if (e.image.size() < offset + size) e.image.resize(static_cast<std::size_t>(offset + size), 0);
    if (size > 0) std::memcpy(e.image.data() + offset, data, size);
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
    load(e, kDefaultReadLimit);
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
    load(e, kDefaultReadLimit);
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
        e.image.resize(static_cast<std::size_t>(u.length), 0);
        std::copy(u.bytes.begin(), u.bytes.end(), e.image.begin() + static_cast<std::ptrdiff_t>(u.offset));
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
        e->image = std::move(e->disk);
        e->disk.clear();
        e->diskKept = false;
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
    std::vector<JournalFile> files;
    std::vector<Entry*> entryOfFile;            // beside `files`: the entry of each
    std::vector<const std::string*> keyOfFile;  // and its key
    for (auto& [key, ep] : entries_) {
        Entry& e = *ep;
        if (!e.changed) continue;
        JournalFile f;
        f.path = e.path;
        f.newImage = &e.image;
        f.oldImage = &e.disk;
        if (e.exists && !e.onDisk) {
            f.change = JournalFile::Change::Create;
        } else if (!e.exists && e.onDisk) {
            f.change = JournalFile::Change::Remove;
        } else if (e.exists && e.onDisk) {
            // Every byte that differs lies in a span of a change; a change of the length also
            // moved bytes no span names (a grown file's gap is filled).
            f.ranges = !e.spansWhole && e.disk.size() == e.image.size()
                           ? ChangedRangesWithin(e.disk, e.image, e.spans)
                           : ChangedRanges(e.disk, e.image);
            if (f.ranges.empty() && e.disk.size() == e.image.size()) continue;
        } else {
            continue;
        }
        entryOfFile.push_back(&e);
        keyOfFile.push_back(&key);
        files.push_back(std::move(f));
    }
    std::unique_ptr<Handed> handed;
    if (background_ && !files.empty()) {
        // The commit takes its own copy of what it writes: the images change again while it
        // runs. A new whole file is not kept by the store after its commit, so its image moves.
        handed = std::make_unique<Handed>();
        const Bytes& none = handed->images.emplace_back();
        for (std::size_t i = 0; i < files.size(); ++i) {
            JournalFile& f = files[i];
            Entry& e = *entryOfFile[i];
            handed->keys.insert(*keyOfFile[i]);
            switch (f.change) {
                case JournalFile::Change::Create:
                    f.newImage = &handed->images.emplace_back(std::move(e.image));
                    f.oldImage = &none;
                    break;
                case JournalFile::Change::Remove:
                    f.newImage = f.oldImage = &none;
                    break;
                case JournalFile::Change::Ranges: {
                    // Only what the commit writes or may have to undo is copied: a posting changes
                    // a few thousand bytes of files of megabytes.
                    const Bytes& now = e.image;
                    const Bytes& before = e.disk;
                    std::size_t total = before.size() > now.size() ? before.size() - now.size() : 0;
                    for (const auto& [begin, end] : f.ranges)
                        total +=
                            static_cast<std::size_t>(end - begin) +
                            (begin < before.size() ? static_cast<std::size_t>(
                                                         std::min<std::uint64_t>(end, before.size()) - begin)
                                                   : 0);
                    Bytes& pieces = handed->images.emplace_back();
                    pieces.reserve(total);
                    for (const auto& [begin, end] : f.ranges) {
                        pieces.insert(pieces.end(), now.begin() + static_cast<std::ptrdiff_t>(begin),
                                      now.begin() + static_cast<std::ptrdiff_t>(end));
                        if (begin < before.size())
                            pieces.insert(pieces.end(), before.begin() + static_cast<std::ptrdiff_t>(begin),
                                          before.begin() + static_cast<std::ptrdiff_t>(
                                                               std::min<std::uint64_t>(end, before.size())));
                    }
                    if (before.size() > now.size())
                        pieces.insert(pieces.end(), before.begin() + static_cast<std::ptrdiff_t>(now.size()),
                                      before.end());
                    f.newLength = now.size();
                    f.oldLength = before.size();
                    f.pieces = &pieces;
                    f.newImage = f.oldImage = nullptr;
                    break;
                }
            }
        }
    } else if (!files.empty()) {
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
    // The kept copies as the disk now holds the files (or will, once the commit on its way is
    // done): the changed ranges written in.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].change != JournalFile::Change::Ranges) continue;
        Entry* e = entryOfFile[i];
        e->disk.resize(e->image.size());
        for (const auto& [begin, end] : files[i].ranges)
            std::memcpy(e->disk.data() + begin, e->image.data() + begin,
                        static_cast<std::size_t>(end - begin));
    }
    std::size_t held = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = *it->second;
        const bool created = e.changed && e.exists && !e.onDisk;
        if (e.changed) {
            e.onDisk = e.exists;
            if (!e.exists) e.disk.clear();  // removed
            e.spans.clear();
            e.changed = false;
        }
        // A new whole file (a box file, a film) is not read again by the postings: it is read
        // from the disk should anything want it.
        if (created) {
            if (lastEntry_ == &e) lastEntry_ = nullptr;
            it = entries_.erase(it);
            continue;
        }
        held += e.image.size() + e.disk.size();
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
