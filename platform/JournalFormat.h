#pragma once
// The journal's own bytes: its steps, how they are written out and read back. Shared by the
// commit and the recovery of a folder journal; nothing outside them uses it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RecordFile.h"

namespace platform::journal_format {

namespace fs = std::filesystem;

// A journal of the first kind holds the new bytes only; the second also the old bytes each step
// replaces, so that a commit that cannot be made whole (a new file it names has gone) is undone.
inline constexpr char kMagic[4] = {'P', 'H', 'J', '2'};
inline constexpr char kMagicWithoutUndo[4] = {'P', 'H', 'J', '1'};
inline constexpr char kDone[4] = {'D', 'O', 'N', 'E'};
inline constexpr std::uint8_t kCommitMark = 0xEE;

enum class StepKind : std::uint8_t { Length = 1, Write = 2, Rename = 3, Remove = 4 };

struct Step {
    StepKind kind = StepKind::Write;
    fs::path file;
    std::uint64_t offset = 0;  // Write: where; Length: the new length; Rename: the temporary's length
    const std::uint8_t* data = nullptr;  // Write: the bytes (in an image or in the journal's text)
    std::size_t size = 0;
    fs::path other;         // Rename: the temporary file; Remove: the name the file is set aside under
    std::uint32_t crc = 0;  // Rename: the temporary file's checksum
    // What undoes the step. Write: the bytes it replaces within the old length; Length: the old
    // length, and the old bytes past the new length.
    std::uint64_t oldLength = 0;
    const std::uint8_t* oldData = nullptr;
    std::size_t oldSize = 0;
};

// The folder's key: its normal form without a trailing slash.
std::string folderKey(const fs::path& folder);
// The name a step's file is written under in a journal of the folder keyed `ownKey`.
std::string storedName(const std::string& ownKey, const fs::path& file);
// The journal's whole text for its steps.
Bytes journalText(const fs::path& folder, const std::vector<Step>& steps);
// The journal's steps, pointing into `text`; `whole` tells whether its commit mark is there and
// every checksum agrees, `undoable` whether its steps carry the bytes that undo them. `refused`
// says which file a step names that the journal may not change, and why (empty: none): a name
// outside the folder (other than `outsideFile`), or a file that is not a regular file of its own.
std::vector<Step> parseJournal(const fs::path& folder, const Bytes& text, const fs::path& outsideFile,
                               bool& whole, bool& undoable, std::string& refused);

}  // namespace platform::journal_format
