#pragma once
// A league folder's files held in memory through a run of games, and the changes of each
// posting made together or not at all.
//
// While a FolderStore lives, the platform's file routines (readWholeFile, RecordFile,
// writeFileAtomic, writeFileAt, removeFile, findInFolder, FileSlices) serve the files directly
// inside the folders it covers from memory: a file is read from disk once, when it is first
// used (a file first used near its end, as an append uses it, from there on only), and a change
// is made in memory, keeping only the old bytes of what it changes. Changes reach the disk
// through the folder's journal (FolderJournal.h), a transaction's changes always together. A
// store may group transactions: those ended within its interval of the group's first change are
// committed together, with one journal and one flush, so a program killed or a power loss loses
// at most that interval's transactions and never part of one.
//
// A change made outside any transaction is one of its own. The store holds the folder's lock
// (FolderLock) while it lives.
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Bytes.h"
#include "platform/FolderLock.h"

namespace platform {

struct FileSlice;

class FolderStore {
public:
    // Opens the store of `folder`: takes the folder's lock, then makes whole or throws away what
    // a journal left there (see RecoverJournal for `outsideFile`, the one file of another folder
    // its journal may name). Throws FileError naming the folder when another program holds it.
    explicit FolderStore(std::filesystem::path folder, const std::filesystem::path& outsideFile = {});
    // Commits what is still pending; a failure there has no one to tell, so an owner that can
    // tell the user commits first.
    ~FolderStore();
    FolderStore(const FolderStore&) = delete;
    FolderStore& operator=(const FolderStore&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Serves the files of another folder too (the all-leagues records book's); its changes go
    // through this folder's journal.
    void cover(const std::filesystem::path& folder);
    // Transactions ended within this interval of the group's first change are committed
    // together; zero commits each at its end.
    void setGroupInterval(std::chrono::milliseconds interval) { interval_ = interval; }
    // Commits every pending change now. Throws FileError with the system's reason; every file is
    // then as the last commit left it, and the store's view goes back to the files (the pending
    // changes are dropped, those of earlier transactions of the group too).
    void commit();
    bool pending() const;
    // Commits on a thread of their own: commit() hands the group's bytes over and returns while
    // they are written, and the owner goes on changing files in memory (a run plays its next
    // games meanwhile). One commit is on its way at a time; the next commit() waits for it first.
    // A program killed meanwhile loses that group and the changes after it, never part of one.
    // A commit handed over that failed is thrown by the next commit() or waitCommitted(), and by
    // the end of the first transaction after its writer gave up (that end commits): every
    // file is then as the last commit that succeeded left it, and the store's view goes back to
    // the files (every change since that commit is dropped).
    void setBackgroundCommits(bool on) { background_ = on; }
    // A transaction that ends while no commit is on its way commits its group once the group is
    // `after` old, before the interval is out. With background commits the writer would otherwise
    // sit idle while the group grows, and the owner's last commit would wait for a whole
    // interval's bytes; a group is never held longer for it.
    void setCommitWhenIdle(std::optional<std::chrono::milliseconds> after) { idleAfter_ = after; }
    // Waits until the commit handed over last is on disk; throws as commit() does when it failed.
    void waitCommitted();

    // Transactions are counted from 1 in the order they end with commit(), so an owner can tell
    // which of its changes a failed commit took with it.
    struct LostCommit {
        std::uint64_t first = 0, last = 0;  // the transactions lost; none when first > last
        std::filesystem::path file;         // the file that could not be written
        std::string what;                   // the failure, as thrown
        // The lost transactions up to this one (from `first`) are made whole by the folder's next
        // opening: the failed commit could not be taken back, and its journal stays whole
        // (JournalLeftBehind). 0: none.
        std::uint64_t keptThrough = 0;
    };
    std::uint64_t transactionsEnded() const { return ended_; }
    // Every transaction up to this one is on disk, or was lost with a commit that failed.
    std::uint64_t transactionsSettled() const;
    // The commits that failed since the last call, oldest first.
    std::vector<LostCommit> takeLostCommits() { return std::exchange(lost_, {}); }

    // The live store whose folders hold `file`; nullptr when none.
    static FolderStore* covering(const std::filesystem::path& file);
    // The live store of exactly this folder (its own or covered); nullptr when none.
    static FolderStore* serving(const std::filesystem::path& folder);

    // The file routines for the files of the covered folders (see RecordFile.h for each one's
    // plain form): what they do, as the files will be once the pending changes are committed.
    std::optional<std::uintmax_t> length(const std::filesystem::path& file);
    Bytes readWhole(const std::filesystem::path& file, std::uintmax_t maxBytes, bool* existed);
    std::size_t readAt(const std::filesystem::path& file, std::uintmax_t offset, std::uint8_t* out,
                       std::size_t size);
    void readSlices(const std::filesystem::path& file, FileSlice* slices, std::size_t count);
    void replace(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
    // The same, taking the bytes over instead of copying them.
    void replace(const std::filesystem::path& file, Bytes&& bytes);
    void writeAt(const std::filesystem::path& file, std::uintmax_t offset, const std::uint8_t* data,
                 std::size_t size);
    void remove(const std::filesystem::path& file);
    void touch(const std::filesystem::path& file);
    std::filesystem::path find(const std::filesystem::path& folder, const std::string& name);
    // The names of the files in a covered folder.
    std::vector<std::string> names(const std::filesystem::path& folder);

    // Transactions (FolderTransaction uses these): begin() returns a mark that rollback() takes
    // the store's view back to; end() closes the innermost one, committing the group when it is
    // due and asked to.
    std::size_t begin();
    void rollback(std::size_t mark);
    void end(bool commitWhenDue);

    // A decoded form of a file (a records book, say) kept beside its bytes, so that a run of
    // games does not decode the same unchanged file again for every game: kept(file) hands it
    // back while the file's bytes are as they were when keep() was called, else nullptr.
    template <class T>
    std::shared_ptr<T> kept(const std::filesystem::path& file) {
        return std::static_pointer_cast<T>(keptValue(file, kindOf<T>()));
    }
    template <class T>
    void keep(const std::filesystem::path& file, std::shared_ptr<T> value) {
        keepValue(file, kindOf<T>(), std::move(value));
    }

private:
    struct Entry;
    struct Folder;
    struct Undo;
    struct Handed;
    template <class T>
    static const void* kindOf() {
        static const char kind = 0;
        return &kind;
    }
    static FolderStore* servingKey(const std::string& folderKey);
    std::shared_ptr<void> keptValue(const std::filesystem::path& file, const void* kind);
    void keepValue(const std::filesystem::path& file, const void* kind, std::shared_ptr<void> value);
    Folder& folderOf(const std::filesystem::path& file);
    Entry& entryOf(const std::filesystem::path& file);
    // Reads the file whole into its entry (the bytes before its view, when it holds one).
    void load(Entry& e, std::uintmax_t maxBytes);
    // Makes the entry hold the file from `offset` on at least: a file not read yet is read from
    // there (from its end, when `offset` lies past it), one held from further on is read whole.
    void holdFrom(Entry& e, std::uint64_t offset);
    bool beginReplace(Entry& e, const std::uint8_t* data, std::size_t size);
    // The file's bytes were written: it exists and is listed under its name.
    void markWritten(Entry& e);
    // Before bytes [offset, offset + size) change (the entry holds them); `exact`, when given,
    // names the ranges in it that do (a whole file written again mostly as it was).
    void change(Entry& e, std::uint64_t offset, std::uint64_t size,
                const std::vector<std::pair<std::uint64_t, std::uint64_t>>* exact = nullptr);
    void afterChange();
    void endTransaction();
    void forgetPending();
    // Waits for the commit on its way, keeping its failure for the next commit() to throw.
    void joinHanded();
    // The whole view let go: files are read from disk again when next used.
    void forgetAll();
    // A commit of the transactions up to `through` failed with `failure`: every transaction not
    // yet settled went with it.
    void noteLost(const std::exception_ptr& failure, std::uint64_t through);
    // Every entry let go (their bytes with them).
    void dropEntries();

    std::filesystem::path folder_;
    FolderLock lock_;
    std::map<std::string, std::unique_ptr<Folder>> folders_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
    std::string lastFile_;        // the path text entryOf() was last given
    Entry* lastEntry_ = nullptr;  // and its entry, while it is in entries_
    std::vector<Undo> undo_;
    int depth_ = 0;
    std::chrono::milliseconds interval_{0};
    std::chrono::steady_clock::time_point groupStart_{};
    bool anyChange_ = false;
    bool background_ = false;
    std::optional<std::chrono::milliseconds> idleAfter_;
    std::unique_ptr<Handed> handed_;  // the commit on its way, if any
    std::exception_ptr handedFailure_;
    std::uint64_t handedFailureThrough_ = 0;  // the last transaction of the commit that failed
    std::uint64_t ended_ = 0;                 // transactions ended with commit()
    std::uint64_t settled_ = 0;               // see transactionsSettled()
    std::vector<LostCommit> lost_;
};

// One transaction: every change made to the covered files while it lives joins the store's
// group together at commit(), or is undone when it ends without one.
class FolderTransaction {
public:
    // Begins a transaction on the live store of `folder`; without one, a store of its own is
    // opened (taking the folder's lock, `outsideFile` as for FolderStore) and committed at this
    // transaction's end.
    explicit FolderTransaction(const std::filesystem::path& folder,
                               const std::filesystem::path& outsideFile = {});
    ~FolderTransaction();
    FolderTransaction(const FolderTransaction&) = delete;
    FolderTransaction& operator=(const FolderTransaction&) = delete;

    FolderStore& store() { return *store_; }
    // The changes join the store's group, which is committed now when it is due. Throws
    // FileError when that commit fails (the store then holds no pending change at all).
    void commit();
    // Undoes the transaction's changes now.
    void rollback();

private:
    std::unique_ptr<FolderStore> own_;
    FolderStore* store_ = nullptr;
    std::size_t mark_ = 0;
    bool open_ = true;
};

}  // namespace platform
