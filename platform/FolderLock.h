#pragma once
// One program per folder: a lock file inside the folder, held with an exclusive lock of the
// operating system for as long as the program uses the folder. The system lets the lock go when
// the program ends, however it ends, so a program that was killed or crashed never keeps others
// out. Within one program, taking a folder it already holds only counts one more holder.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The lock file's name, the same at the data root's top and in each league folder.
inline constexpr const char* kFolderLockFileName = "Hockey-Lock";

class FolderLock {
public:
    enum class Outcome { Held, InUse, Unavailable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder` (which must exist), letting go of any other folder held before
    // (asking again for the one held changes nothing). InUse
    // when another program holds it; Unavailable when no lock file can be made there (read-only
    // folder, a file system without locks): reason() says why.
    Outcome acquire(const std::filesystem::path& folder);
    // Lets the lock go (the last holder in this program removes the lock file).
    void release();
    bool held() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    // The system's reason after Unavailable.
    const std::string& reason() const { return reason_; }

    // True when this program holds `folder`'s lock through any FolderLock.
    static bool heldHere(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    std::string reason_;
};

// "The league folder X is in use by another Pelvane Hockey program.": the text for a folder
// that another program holds; `what` names the kind of folder ("league folder", "data folder").
std::string FolderInUseText(const std::string& what, const std::filesystem::path& folder);

}  // namespace platform
