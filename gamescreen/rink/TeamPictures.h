#pragma once
// The team pictures of the game window: each side's uniform (the holder the on-ice photos take
// it from), the league logo and each side's team logo. Every picture name from the records is a
// bare file name looked up inside its own folder; a name that would reach elsewhere is no picture.
#include <filesystem>
#include <optional>

#include "core/records/RulesRecord.h"
#include "core/records/TeamRecord.h"

namespace gamescreen {

// Side 1 takes the team's first uniform, side 2 its second. The name must be at least 6
// characters, end in .JPG, JPEG, .GIF, .BMP or .WMF (any case), and the file hold 50 bytes or more.
std::optional<std::filesystem::path> UniformPicture(const core::TeamRecord& team, int side,
                                                    const std::filesystem::path& uniformsFolder);
// The rules' league logo ("LeagueLogo.jpg" when the rules name none), when the file is there.
std::optional<std::filesystem::path> LeagueLogoPicture(const core::RulesRecord& rules,
                                                       const std::filesystem::path& logoFolder);
// The team's logo: .BMP, .JPG, JPEG or .GIF, more than 10 bytes.
std::optional<std::filesystem::path> TeamLogoPicture(const core::TeamRecord& team,
                                                     const std::filesystem::path& logoFolder);

}  // namespace gamescreen
