/*
 * Moves a regular file that exceeds a caller-given length out of the way by renaming it within its
 * own folder, and reports the move through the return value and an optional note.
 */
#include "core/settings/ProgramFiles.h"

#include <system_error>

#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;

bool SetAsideOverlongProgramFile(const fs::path& file, std::uintmax_t longest,
                                 std::vector<std::string>* notes) {
    std::error_code ec;
    // The link itself is examined, not its target, so a symbolic link is left in place, and a
    // missing file ends here too.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    const std::uintmax_t length = fs::file_size(file, ec);
    if (ec || length <= longest) return false;
    const std::string base = file.filename().string() + " (too long, set aside)";
    for (int n = 1; n < 1000; ++n) {
        // The first try has no number, the next ends in 2 and the last in 999; when all are taken
        // the file stays.
        const fs::path aside = file.parent_path() / (n == 1 ? base : base + " " + std::to_string(n));
        // Never over one set aside before.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) return false;
        platform::NoteFileChange();
        if (notes)
            notes->push_back("The program file \"" + file.string() + "\" is " + std::to_string(length) +
                             " bytes long, longer than such a file can be (" + std::to_string(longest) +
                             " bytes): it is damaged, or not that file at all. It is kept as \"" +
                             aside.filename().string() +
                             "\" beside it, and the program starts on a new one made "
                             "as the program ships it.");
        return true;
    }
    return false;
}

}  // namespace core
