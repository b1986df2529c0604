/*
 * Tests the name by its text first, so the folder is searched only for one that passes.
 */
#include "gamescreen/PhotoFiles.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace gamescreen {

bool IsPhotoFileType(const std::string& name) {
    if (name.size() < 4) return false;
    const std::string tail = platform::AsciiUpper(name.substr(name.size() - 4));
    // Four characters of "a.jpeg" leave out the dot, hence "JPEG" without one.
    return tail == ".BMP" || tail == ".JPG" || tail == "JPEG" || tail == ".GIF";
}

std::optional<std::filesystem::path> FindPhotoFile(const std::filesystem::path& folder,
                                                   const std::string& recordName, PhotoFileRule rule) {
    const std::string name = platform::TrimSpaces(recordName);
    if (name.size() < rule.minNameLength || !IsPhotoFileType(name) || !platform::isBareFileName(name))
        return std::nullopt;
    const std::filesystem::path path = platform::findInFolder(folder, name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // When file_size fails it returns the largest value, which would pass the length test, so ec
    // has to be checked as well.
    if (ec || size < rule.minBytes) return std::nullopt;
    return path;
}

}  // namespace gamescreen
