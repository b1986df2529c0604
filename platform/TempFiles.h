#pragma once
// The temporary files of our atomic saves: ".NAME.tmpDIGITS" beside the file being saved. The
// writer holds an exclusive lock on its temporary file until the rename, so a left-over one
// (the save was killed) can be told from one that a running program is still writing.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// True for a name of our temporary naming: '.', a name, ".tmp" and digits only.
bool isTempFileName(const std::string& name);

// A temporary file created for a save of `target`, open for writing and locked.
struct TempFile {
    int fd = -1;
    std::filesystem::path path;
};

// Creates a new temporary file for a save of `target` in its folder. Throws FileError naming
// `target` with the system's reason when it cannot be created.
TempFile createTempFileFor(const std::filesystem::path& target);

// Removes the temporary files of our naming directly inside `folder` that no running program
// holds (a save killed part way leaves them). Other files, subfolders and links are never
// touched. Never throws; returns how many were removed.
std::size_t RemoveStaleTempFiles(const std::filesystem::path& folder);

}  // namespace platform
