/*
 * Chooses pictures for the roster screen: a numbered generic photo by the player's position, or a
 * file looked up through FindPhotoFile, to which each of the three finders passes its own limits.
 */
#include "team/roster/RosterPictures.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/PictureFiles.h"

namespace team {

int GenericPhotoOf(const core::PlayerRecord& p) { return p.PlaysGoal == 1 ? 5 : p.PlaysDefense == 1 ? 4 : 1; }

// Adding a half before cutting rounds to the nearest count. Places of 900 with a gap of 100 take
// 1050 each, so a bar of 5000 gives 4.76 + 0.5, cut to 5.
int PhotoBarCapacity(double barWidth, double placeWidth, double gap) {
    const double per = placeWidth + 1.5 * gap;
    if (per <= 0 || barWidth <= 0) return 0;
    return static_cast<int>(std::min<long long>(kPhotoBarPlaces, platform::IntPart(barWidth / per + 0.5)));
}

std::optional<std::filesystem::path> TeamPictureFile(const std::filesystem::path& folder,
                                                     const std::string& stored) {
    return platform::FindPhotoFile(folder, stored, {50, 6, platform::kAllPictures});
}

std::optional<std::filesystem::path> LogoFile(const std::filesystem::path& folder, const std::string& name) {
    return platform::FindPhotoFile(folder, name, {11, 0, platform::kRecordPictures});
}

std::optional<std::filesystem::path> PlayerPhotoFile(const std::filesystem::path& folder,
                                                     const std::string& name) {
    return platform::FindPhotoFile(folder, name, {51, 0, platform::kRecordPictures});
}

}  // namespace team
