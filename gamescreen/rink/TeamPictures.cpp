/*
 * Turns the picture names held in team and rules records into paths of files that exist in a given
 * folder. Uniforms and team logos go through the shared photo search with their own size and name
 * limits, while the league logo uses the local check. An empty result means there is no picture to
 * show.
 */
#include "gamescreen/rink/TeamPictures.h"

#include <string>
#include <system_error>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// The file inside the folder when its length reaches `minBytes`; a length that cannot be
// measured counts as too short.
std::optional<std::filesystem::path> checked(const std::filesystem::path& folder, const std::string& name,
                                             std::uintmax_t minBytes) {
    const auto path = platform::joinBareName(folder, name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    // The error_code forms report failure without throwing. A failed file_size returns the largest
    // possible value, which would pass the length test, so ec has to be tested as well.
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec || size < minBytes) return std::nullopt;
    return *path;
}

}  // namespace

std::optional<std::filesystem::path> UniformPicture(const core::TeamRecord& team, int side,
                                                    const std::filesystem::path& uniformsFolder) {
    // The range test must precede the subtraction below: side 0 would turn into a huge index.
    if (side < 1 || side > 2) return std::nullopt;
    // Any kind the loader reads; "JPEG" is tried on the last four characters as well.
    constexpr platform::PictureKinds kUniforms{
        {platform::PictureKind::Jpeg, platform::PictureKind::Gif, platform::PictureKind::Bitmap,
         platform::PictureKind::Metafile},
        platform::JpegEndings::LastFour};
    return platform::FindPhotoFile(uniformsFolder, team.UniformFiles[static_cast<std::size_t>(side - 1)],
                                   {50, 6, kUniforms});
}

std::optional<std::filesystem::path> LeagueLogoPicture(const core::RulesRecord& rules,
                                                       const std::filesystem::path& logoFolder) {
    std::string name = platform::TrimSpaces(rules.LeagueLogoFile);
    // Trimming comes first, so a name made only of spaces also takes the default.
    if (name.empty()) name = "LeagueLogo.jpg";
    // With a minimum of 0 even an empty file passes; only a failed measurement rejects it.
    return checked(logoFolder, name, 0);
}

std::optional<std::filesystem::path> TeamLogoPicture(const core::TeamRecord& team,
                                                     const std::filesystem::path& logoFolder) {
    return platform::FindPhotoFile(logoFolder, team.LogoFile, {11, 0, platform::kRecordPictures});
}

}  // namespace gamescreen
