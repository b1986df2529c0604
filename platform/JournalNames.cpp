#include "platform/JournalNames.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool IsJournalBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

namespace {

// A whole path is followed only when it is plainly written: no part leads elsewhere.
bool plainWholePath(std::string_view name) {
    if (name.size() < 2 || name.front() != '/' || name.find('\0') != std::string_view::npos) return false;
    for (std::size_t at = 1; at <= name.size();) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        const std::string_view part = name.substr(at, slash - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = slash + 1;
    }
    return true;
}

// The same file: the same name in the same folder, each folder as the system resolves it.
bool sameJournalFile(const fs::path& named, const fs::path& allowed) {
    if (named.filename() != allowed.filename()) return false;
    std::error_code ec, ec2;
    const fs::path a = fs::canonical(named.parent_path(), ec);
    const fs::path b = fs::canonical(allowed.parent_path(), ec2);
    return !ec && !ec2 && a == b;
}

}  // namespace

std::optional<fs::path> JournalStepFile(const fs::path& folder, std::string_view name,
                                        const fs::path& outsideFile) {
    if (IsJournalBareName(name)) return folder / name;
    if (!outsideFile.empty() && plainWholePath(name) && sameJournalFile(fs::path(name), outsideFile))
        return fs::path(name);
    return std::nullopt;
}

}  // namespace platform
