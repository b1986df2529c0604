#pragma once
// File names and folders: case-insensitive look-up within a folder, and joining names
// from records, imports or the user only inside their intended folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The path of `name` inside `folder`, matched without regard to letter case. When no
// entry matches, the path with the given spelling (the spelling to create it with).
std::filesystem::path findInFolder(const std::filesystem::path& folder, const std::string& name);

// The names of the entries of a folder (none when it cannot be read).
std::vector<std::string> folderEntryNames(const std::filesystem::path& folder);

// True when an entry of that name (any case) exists in the folder.
bool existsInFolder(const std::filesystem::path& folder, const std::string& name);

// A bare file name is one path component: not empty, not "." or "..", no '/' or '\\',
// no drive or root, no control characters.
bool isBareFileName(const std::string& name);

// Joins a bare file name into a folder (case-insensitively, as findInFolder); nullopt when
// the name is not a bare file name.
std::optional<std::filesystem::path> joinBareName(const std::filesystem::path& folder,
                                                  const std::string& name);

// File names made from record text (Windows-1252) are UTF-8 on disk and in archives; older
// versions wrote the record's bytes as they stood. `recordTextFileName` is the name to create,
// `recordTextOfFileName` the record text a name on disk stands for (either spelling).
std::string recordTextFileName(const std::string& recordText);
std::string recordTextOfFileName(const std::string& onDisk);

// Joins a bare file name given as record text into a folder: the existing file under its UTF-8
// spelling, else under the older raw spelling, else the UTF-8 path to create. nullopt when the
// name is not a bare file name.
std::optional<std::filesystem::path> joinRecordName(const std::filesystem::path& folder,
                                                    const std::string& recordText);

// A new file for an output that must not replace an earlier one: `stem` + `extension` (record
// text, created under the UTF-8 spelling), or with " (2)", " (3)" ... after the stem when that
// name is taken. nullopt when the name is not a bare file name.
std::optional<std::filesystem::path> unusedRecordName(const std::filesystem::path& folder,
                                                      const std::string& stem, const std::string& extension);

// A stored path that may use backslashes (written on another system) in this system's form.
std::string fromStoredPath(const std::string& stored);

// Makes a folder (and its parents) exist; false when it could not be created.
bool ensureFolder(const std::filesystem::path& folder);

// Whether this program may make and change files in an existing folder: false for a folder on
// read-only media or one the user may not write to (for the administrator too, on read-only
// media). A folder that does not exist is not judged: true.
bool FolderAcceptsWrites(const std::filesystem::path& folder);

// Where the program writes what it makes for the user to read from a folder (a report, its
// page): the folder itself when it takes changes, else a folder of this user's temporary
// folder kept for it (made when missing), so a league on read-only media still shows its
// reports.
std::filesystem::path OutputFolderFor(const std::filesystem::path& folder);

// Why a file may not be written in place: it is there and is not a regular file of its own (a
// link to another file, a folder, a device). Empty when it is missing or a regular file. A
// league folder may come from anyone: a file of it is never written through a link, so nothing
// outside the folder changes.
std::string NotAPlainFile(const std::filesystem::path& file);

// Lower-cases ASCII letters, for name comparison.
std::string asciiLower(const std::string& s);

}  // namespace platform
