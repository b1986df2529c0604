#pragma once
// Which picture the rink is drawn from: the stock rink of the orientation, or the home team's
// own rink picture for that orientation when the team names one.
#include <filesystem>
#include <optional>

#include "core/records/TeamRecord.h"

namespace gamescreen {

// The home team's rink picture for `orientation` (0 horizontal, 1 vertical) inside
// `rinksFolder`; nothing when the stock rink is drawn (no name, a name that is no picture of a
// known kind, or one of six characters or fewer). Whether the file loads is the window's to find.
std::optional<std::filesystem::path> HomeRinkPicture(const core::TeamRecord& home, int orientation,
                                                     const std::filesystem::path& rinksFolder);

}  // namespace gamescreen
