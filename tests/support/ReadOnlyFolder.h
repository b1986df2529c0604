#pragma once
// Runs checks in a child process that sees one folder as read-only media would show it: a
// read-only bind mount in a user and mount namespace of the child's own. Writes there then fail
// for the administrator too, which file permissions would not do for a test run as root.
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace pelvane::test {

// `body` runs in the child and returns what failed, one line each ("" when every check held);
// the answer is that text. nullopt when the system gives no such namespace (the caller skips).
// The child's temporary folder is one this process removes once the child is done: what the
// program writes there for a league it may not write to would otherwise outlive the test.
inline std::optional<std::string> RunWithFolderReadOnly(const std::filesystem::path& folder,
                                                        const std::function<std::string()>& body) {
    const TempFolder childTemp;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::string("no pipe for the child");
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    if (child < 0) return std::string("the child could not be started");
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::setenv("TMPDIR", childTemp.path().c_str(), 1);
        const auto answer = [&](char kind, const std::string& text) {
            const std::string message = kind + text;
            (void)!::write(pipeEnds[1], message.data(), message.size());
            ::_exit(0);
        };
        const auto put = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY);
            const bool ok =
                fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) answer('U', "");
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            answer('U', "");
        const char* path = folder.c_str();
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path, path, nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            answer('U', "");
        std::string failed;
        try {
            failed = body();
        } catch (const std::exception& e) {
            failed = std::string("threw: ") + e.what();
        }
        answer('R', failed);
    }
    ::close(pipeEnds[1]);
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got.empty()) return "the child ended without an answer (status " + std::to_string(status) + ")";
    if (got[0] == 'U') return std::nullopt;
    return got.substr(1);
}

// Makes a folder take no new names (no file made, renamed or removed in it, its files still
// written in place), as a folder turned read-only under a running program does, or takes that
// back. The administrator is held by the folder's immutable flag, anyone else by its permissions.
// False when that cannot be done here (the caller skips).
inline bool SetFolderTakesNoNames(const std::filesystem::path& folder, bool on) {
    if (::geteuid() != 0) return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace pelvane::test
