#include "platform/TempFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempMark = ".tmp";
constexpr int kCreateAttempts = 100;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool isTempFileName(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return false;
    const std::size_t mark = name.rfind(kTempMark);
    // A name of its own between the leading dot and the mark, digits after it.
    if (mark == std::string::npos || mark < 2) return false;
    const std::size_t digits = mark + std::string(kTempMark).size();
    if (digits == name.size()) return false;
    for (std::size_t i = digits; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

TempFile createTempFileFor(const fs::path& target) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    static thread_local std::mt19937_64 nameGen{std::random_device{}()};
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        // In the same folder, so the rename stays on one file system.
        const fs::path tmp =
            dir / ("." + target.filename().string() + kTempMark + std::to_string(nameGen() % 1000000));
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FileError(target, "cannot be written: " + systemReason(errno));
        }
        // A sweep that took the file between our open and our lock has removed it: start anew.
        struct stat st {};
        const bool locked = ::flock(fd, LOCK_EX) == 0;
        if (locked && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return TempFile{fd, tmp};
        if (!locked) ::unlink(tmp.c_str());  // never held: leave nothing behind
        ::close(fd);
    }
    throw FileError(target, "cannot be written: no free temporary name in its folder");
}

std::size_t RemoveStaleTempFiles(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    // A journal's new files wait under temporary names until it is made whole: its recovery
    // sweeps the folder afterwards.
    if (fs::exists(fs::symlink_status(folder / kJournalFileName, ec))) return 0;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        if (!isTempFileName(path.filename().string())) continue;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        // A writer holds its lock until its rename: a file we can lock is no one's.
        struct stat held {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
            ::lstat(path.c_str(), &named) == 0 && sameFile(named, held) && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace platform
