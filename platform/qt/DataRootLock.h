#pragma once
// One program per data root. Each save rewrites a whole file read earlier, so two programs on
// the same data root would lose each other's changes (and one's exit would mark the status
// "Closed" while the other runs). The first program holds a lock file at the data root's top;
// a lock left by a program that was killed or crashed is taken over.
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

class QLockFile;

namespace platform::qt {

inline constexpr const char* kDataRootLockFileName = "Hockey-Lock";

class DataRootLock {
public:
    explicit DataRootLock(std::filesystem::path dataRoot);
    ~DataRootLock();
    DataRootLock(const DataRootLock&) = delete;
    DataRootLock& operator=(const DataRootLock&) = delete;

    enum class Outcome { Held, InUse, Unavailable };
    // Takes the lock (creating the data root when it is missing). InUse when a running program
    // holds it; Unavailable when the lock file cannot be made at all (the reason is in message()).
    Outcome acquire();
    // The text for the user after InUse or Unavailable.
    const QString& message() const { return message_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<QLockFile> lock_;
    QString message_;
};

// The start's first step: true when this program may use the data root. When another program
// holds it, says so through the dialog layer and returns false: the caller ends at once, having
// written nothing. A lock that cannot be made at all is added to `notes` and the start goes on
// (a file system without locks must not keep the user out).
bool TakeDataRoot(DataRootLock& lock, std::vector<QString>& notes);

}  // namespace platform::qt
