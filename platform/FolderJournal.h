#pragma once
// The journal that turns a group of changes to several files into one change. The changes are
// first written to "Hockey-Journal" in the league folder, each with a checksum and the whole
// closed by a commit mark; only then are they made in the files themselves, and the journal is
// removed. New whole files (a box file, a film) are written under temporary names first and the
// journal renames them into place. A program killed part way leaves either a journal without
// its commit mark (no file was changed yet: it is thrown away) or a whole one (every step is
// made again from the first; each can be repeated without harm).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Bytes.h"
#include "platform/ChangedRanges.h"
#include "platform/RecordFile.h"

namespace platform {

inline constexpr const char* kJournalFileName = "Hockey-Journal";

// The changes of one file.
struct JournalFile {
    enum class Change { Ranges, Create, Remove };
    std::filesystem::path path;
    Change change = Change::Ranges;
    // Ranges: the file goes from `oldImage` to `newImage` by writing the bytes [begin, end) of
    // `newImage` and setting its length; Create: the file is `newImage` whole (it did not exist).
    const Bytes* newImage = nullptr;
    const Bytes* oldImage = nullptr;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    // Ranges without whole images (both left null): the file's new and old lengths, and in
    // `pieces` each range's new bytes followed by its old bytes within the old length, range
    // after range, then the old bytes past the new length.
    std::uint64_t newLength = 0, oldLength = 0;
    const Bytes* pieces = nullptr;
};

// What CommitJournal throws when its changes could be neither finished nor all taken back (the
// folder turned read-only part way, say): its journal stays, whole, for the folder's next
// recovery, which makes the change whole when every new file it names is there whole (those
// waiting under their temporary names are kept for it), else takes it back.
class JournalLeftBehind : public FileError {
public:
    JournalLeftBehind(const std::filesystem::path& journal, const std::string& what, bool madeWholeNext)
        : FileError(journal, what), madeWholeNext_(madeWholeNext) {}
    // The next recovery makes the change whole, as the files stand now.
    bool madeWholeNext() const { return madeWholeNext_; }

private:
    bool madeWholeNext_;
};

// Makes the changes together: new files under temporary names (all written, then flushed
// together), the journal, its flush, the changes in place, their flush, the journal's removal.
// Throws FileError with the system's reason when a step fails; every file is then as it was (the
// steps already made are undone). A file that is there but not a regular file of its own (a link
// to another file, a folder) is refused by name before anything is written: nothing is written
// through a link.
void CommitJournal(const std::filesystem::path& folder, const std::vector<JournalFile>& files);

enum class JournalRecovery { None, Replayed, Discarded, RolledBack, Busy, SetAside };
// What a folder's journal left: a whole one is made again, one without its commit mark (or
// damaged) is thrown away; the temporary files a killed commit wrote go either way. A whole one
// whose new files are not all there whole (a temporary removed or damaged since) cannot be made
// whole: every change it names is taken back instead, so the folder is as it was before the
// commit (RolledBack), and `why` (when given) says which file was missing or damaged and which new
// files the commit was to add. (A journal of an earlier version holds no old bytes: its commit is
// made whole without that file, and `why` says so.) Busy: another program holds the folder, whose journal is
// its own. A journal whose changes are all in the files already needs no write: one that cannot
// be removed then stays for the next commit to remove. Throws FileError when a whole journal
// cannot be made or taken back.
// A step names a file of the folder by its bare name; a file of another folder only when its whole
// path is absolute, holds no empty, "." or ".." part, and is `outsideFile` (the all-leagues records
// book; empty: none), the folders compared canonical. A journal with any other step, or naming a
// file that is not a regular file of its own (a link, a folder), is not acted on at all
// (SetAside): it is renamed to a name saying so, given in `why` ("Hockey-Journal" when it could not
// be renamed), `refused` (when given) says which file it named and why it may not change it, and
// every file stays as it stands.
JournalRecovery RecoverJournal(const std::filesystem::path& folder, std::string* why = nullptr,
                               const std::filesystem::path& outsideFile = {}, std::string* refused = nullptr);

// For tests: called before each change the journal's commit makes on disk (a write of a
// temporary file or of the journal, a write, length change, rename or removal in place, the
// removal of an earlier journal), and before each change a recovery makes, with the file it
// changes. A non-zero result fails that change with that error number, as a full
// disk would; a test may also end the program there. Empty: no hook. A store's background commit
// calls it on its writer thread: set it only while no commit is on its way (after the store's
// waitCommitted(), or before the commit to be failed is made).
using JournalChangeHook = std::function<int(const std::filesystem::path& file)>;
void SetJournalChangeHook(JournalChangeHook hook);

// For tests: called after each flush to disk a commit or a recovery makes (a new file's bytes
// under its temporary name, the journal, a file changed in place, a folder), with what it
// flushed. Empty: no hook.
using JournalFlushHook = std::function<void(const std::filesystem::path& flushed)>;
void SetJournalFlushHook(JournalFlushHook hook);

}  // namespace platform
