#include "team/roster/RosterPictures.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace team {

namespace {

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The file of a bare name in the folder with its length, or nothing.
std::optional<std::filesystem::path> sized(const std::filesystem::path& folder, const std::string& name,
                                           std::uintmax_t minimum) {
    if (!platform::isBareFileName(name)) return std::nullopt;
    const std::filesystem::path file = platform::findInFolder(folder, name);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const std::uintmax_t length = std::filesystem::file_size(file, ec);
    if (ec || length < minimum) return std::nullopt;
    return file;
}

std::optional<std::filesystem::path> formB(const std::filesystem::path& folder, const std::string& stored,
                                           std::uintmax_t moreThan) {
    const std::string name = trimRight(stored);
    const std::string upper = platform::AsciiUpper(name);
    if (!(endsWith(upper, ".BMP") || endsWith(upper, ".JPG") || endsWith(upper, "JPEG") ||
          endsWith(upper, ".GIF")))
        return std::nullopt;
    return sized(folder, name, moreThan + 1);
}

}  // namespace

std::optional<std::filesystem::path> TeamPictureFile(const std::filesystem::path& folder,
                                                     const std::string& stored) {
    const std::string name = platform::TrimSpaces(stored);
    const std::string upper = platform::AsciiUpper(name);
    const bool picture = endsWith(upper, ".JPG") || endsWith(upper, ".GIF") || endsWith(upper, ".BMP") ||
                         endsWith(upper, ".WMF") || endsWith(upper, ".JPEG");
    if (!picture || name.size() < 6) return std::nullopt;
    return sized(folder, name, 50);
}

std::optional<std::filesystem::path> LogoFile(const std::filesystem::path& folder, const std::string& name) {
    return formB(folder, name, 10);
}

std::optional<std::filesystem::path> PlayerPhotoFile(const std::filesystem::path& folder,
                                                     const std::string& name) {
    return formB(folder, platform::TrimSpaces(name), 50);
}

}  // namespace team
