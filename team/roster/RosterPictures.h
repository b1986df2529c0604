#pragma once
// Which picture file the roster screen shows for a name from the league's records. Names are
// taken only as bare file names inside their media folder; anything else is never shown.
#include <filesystem>
#include <optional>
#include <string>

#include "core/records/PlayerRecord.h"

namespace team {

// The generic picture shown for a player without a photo: 5 a goalie (a goalie who also plays
// defence too), 4 a defenceman, 1 any other skater.
int GenericPhotoOf(const core::PlayerRecord& p);

// How many photo places fit in a photo bar `barWidth` wide, each place `placeWidth` wide and
// standing `gap` from the one before it (the first from the bar's edge): at most 20.
inline constexpr int kPhotoBarPlaces = 20;
int PhotoBarCapacity(double barWidth, double placeWidth, double gap);

// Coach, uniform and arena pictures: a known picture ending, at least 6 characters, 50 bytes
// or more.
std::optional<std::filesystem::path> TeamPictureFile(const std::filesystem::path& folder,
                                                     const std::string& name);
// Logos (more than 10 bytes) and player photos (more than 50): a known ending only.
std::optional<std::filesystem::path> LogoFile(const std::filesystem::path& folder, const std::string& name);
std::optional<std::filesystem::path> PlayerPhotoFile(const std::filesystem::path& folder,
                                                     const std::string& name);

}  // namespace team
