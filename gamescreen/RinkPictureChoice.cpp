#include "gamescreen/RinkPictureChoice.h"

#include <string>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace gamescreen {

std::optional<std::filesystem::path> HomeRinkPicture(const core::TeamRecord& home, int orientation,
                                                     const std::filesystem::path& rinksFolder) {
    const std::string name =
        platform::TrimSpaces(orientation == 0 ? home.HorizontalIceFile : home.VerticalIceFile);
    if (name.size() < 4) return std::nullopt;
    const std::string tail = platform::AsciiUpper(name.substr(name.size() - 4));
    if (tail != ".JPG" && tail != "JPEG" && tail != ".BMP") return std::nullopt;
    // A picture name is a file inside the rinks folder, never a path out of it.
    if (name.size() <= 6 || !platform::isBareFileName(name)) return std::nullopt;
    return platform::findInFolder(rinksFolder, name);
}

}  // namespace gamescreen
