#include "gamescreen/rink/RinkPictureChoice.h"

#include <string>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

std::optional<std::filesystem::path> HomeRinkPicture(const core::TeamRecord& home, int orientation,
                                                     const std::filesystem::path& rinksFolder) {
    const std::string name =
        platform::TrimSpaces(orientation == 0 ? home.HorizontalIceFile : home.VerticalIceFile);
    constexpr platform::PictureKinds kRinks{{platform::PictureKind::Jpeg, platform::PictureKind::Bitmap},
                                            platform::JpegEndings::LastFour};
    if (!platform::IsPictureName(name, kRinks)) return std::nullopt;
    // A picture name is a file inside the rinks folder, never a path out of it.
    if (name.size() <= 6 || !platform::isBareFileName(name)) return std::nullopt;
    return platform::findInFolder(rinksFolder, name);
}

}  // namespace gamescreen
