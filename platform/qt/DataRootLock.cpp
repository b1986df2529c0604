/*
 * Guards a data root with a QLockFile held for as long as the DataRootLock object lives.
 * TakeDataRoot turns the outcome of acquire into a decision to start or not: a held lock passes
 * silently, an unavailable one passes with a note, and one in use shows a dialog and stops the
 * start.
 */
#include "platform/qt/DataRootLock.h"

#include <QLockFile>
#include <system_error>

#include "platform/qt/Dialogs.h"

namespace platform::qt {

namespace fs = std::filesystem;

namespace {

QString folderText(const fs::path& folder) { return QString::fromStdString(folder.string()); }

}  // namespace

DataRootLock::DataRootLock(fs::path dataRoot) : root_(std::move(dataRoot)) {}

// Defined here because QLockFile is only forward-declared in the header; destroying it releases a
// held lock.
DataRootLock::~DataRootLock() = default;

DataRootLock::Outcome DataRootLock::acquire() {
    if (lock_ && lock_->isLocked()) return Outcome::Held;
    std::error_code ec;
    // An error here is not reported by itself: without the folder the lock file cannot be created,
    // which ends in Unavailable below.
    fs::create_directories(root_, ec);
    lock_ = std::make_unique<QLockFile>(folderText(root_ / kDataRootLockFileName));
    // Never stale by age: only a lock whose program is gone is taken over.
    lock_->setStaleLockTime(0);
    // A timeout of 0 tries without waiting for another holder.
    if (lock_->tryLock(0)) return Outcome::Held;
    if (lock_->error() == QLockFile::LockFailedError) {
        message_ = "The data folder " + folderText(root_) +
                   " is in use by another Pelvane Hockey program. Close that program first; this one ends "
                   "without changing anything.";
        return Outcome::InUse;
    }
    message_ = "The data folder " + folderText(root_) +
               " could not be locked for this program (the lock file cannot be made there). Do not start a "
               "second Pelvane Hockey program on it while this one runs.";
    return Outcome::Unavailable;
}

bool TakeDataRoot(DataRootLock& lock, std::vector<QString>& notes) {
    switch (lock.acquire()) {
        case DataRootLock::Outcome::Held:
            return true;
        case DataRootLock::Outcome::Unavailable:
            notes.push_back(lock.message());
            return true;
        case DataRootLock::Outcome::InUse:
            break;
    }
    dialogs().message(nullptr, lock.message(), "Pelvane Hockey", Icon::Critical);
    return false;
}

}  // namespace platform::qt
