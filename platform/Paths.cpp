#include "platform/Paths.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string asciiLower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

fs::path findInFolder(const fs::path& folder, const std::string& name) {
    fs::path exact = folder / name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    const std::string want = asciiLower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (asciiLower(entry) == want) return it->path();
    }
    return exact;
}

bool existsInFolder(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    return fs::exists(findInFolder(folder, name), ec);
}

bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<fs::path> joinBareName(const fs::path& folder, const std::string& name) {
    if (!isBareFileName(name)) return std::nullopt;
    return findInFolder(folder, name);
}

std::string fromStoredPath(const std::string& stored) {
    std::string out = stored;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

}  // namespace platform
