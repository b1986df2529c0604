#include "platform/JournalNames.h"

#include <algorithm>
#include <string>

#include "platform/Paths.h"

namespace platform {

namespace fs = std::filesystem;

bool IsJournalBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

namespace {

// A whole path is followed only when it is plainly the one file: no part leads elsewhere.
bool allowedWholePath(std::string_view name, std::string_view outsideFileName) {
    if (outsideFileName.empty() || name.size() < 2 || name.front() != '/' ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::string_view part;
    for (std::size_t at = 1; at <= name.size();) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        part = name.substr(at, slash - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = slash + 1;
    }
    return asciiLower(std::string(part)) == asciiLower(std::string(outsideFileName));
}

}  // namespace

std::optional<fs::path> JournalStepFile(const fs::path& folder, std::string_view name,
                                        std::string_view outsideFileName) {
    if (IsJournalBareName(name)) return folder / name;
    if (allowedWholePath(name, outsideFileName)) return fs::path(name);
    return std::nullopt;
}

}  // namespace platform
