#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/RecordFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Holding {
    int fd = -1;
    int holders = 0;
    fs::path file;
};

std::mutex registryMutex;
std::map<std::string, Holding>& registry() {
    static std::map<std::string, Holding> held;
    return held;
}

// One key per folder however it is spelled (a link, a trailing separator, "..").
std::string keyOf(const fs::path& folder) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(folder, ec);
    if (ec) canonical = fs::absolute(folder, ec).lexically_normal();
    std::string key = canonical.string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

constexpr int kOpenAttempts = 20;

}  // namespace

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), reason_(std::move(other.reason_)) {
    other.folder_.clear();
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        folder_ = std::move(other.folder_);
        reason_ = std::move(other.reason_);
        other.folder_.clear();
    }
    return *this;
}

FolderLock::Outcome FolderLock::acquire(const fs::path& folder) {
    const std::string key = keyOf(folder);
    if (held() && folder_ == key) return Outcome::Held;
    release();
    reason_.clear();
    const std::lock_guard guard(registryMutex);
    auto& held = registry();
    if (auto it = held.find(key); it != held.end()) {
        ++it->second.holders;
        folder_ = key;
        return Outcome::Held;
    }
    const fs::path file = fs::path(key) / kFolderLockFileName;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // A link in the lock file's place is never followed to make or lock another file.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            reason_ = systemReason(errno);
            return Outcome::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK) return Outcome::InUse;
            reason_ = systemReason(e);
            return Outcome::Unavailable;
        }
        // A holder that let go removed the file between our open and our lock: ours is then a
        // file nobody else will find, so start again with the one now under that name.
        struct stat mine {};
        struct stat named {};
        if (::fstat(fd, &mine) == 0 && ::stat(file.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
            mine.st_ino == named.st_ino) {
            held[key] = Holding{fd, 1, file};
            folder_ = key;
            return Outcome::Held;
        }
        ::close(fd);
    }
    reason_ = "the lock file keeps changing";
    return Outcome::Unavailable;
}

void FolderLock::release() {
    if (folder_.empty()) return;
    const std::lock_guard guard(registryMutex);
    auto& held = registry();
    if (auto it = held.find(folder_.string()); it != held.end() && --it->second.holders == 0) {
        // Removed while still held, so no other program can take a lock on the old file.
        ::unlink(it->second.file.c_str());
        ::close(it->second.fd);
        held.erase(it);
    }
    folder_.clear();
}

bool FolderLock::heldHere(const fs::path& folder) {
    const std::string key = keyOf(folder);
    const std::lock_guard guard(registryMutex);
    return registry().count(key) != 0;
}

std::string FolderInUseText(const std::string& what, const fs::path& folder) {
    return "The " + what + " " + folder.string() + " is in use by another Pelvane Hockey program.";
}

}  // namespace platform
