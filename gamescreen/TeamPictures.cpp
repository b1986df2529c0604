/*
 * Turns the picture names held in team and league rules records into paths of files on disk, or
 * into nothing when no usable file is there. Each public function trims its name, applies its own
 * test or default, then passes it to one shared helper that joins it to the folder and tests the
 * file. The result is fresh on each call, as nothing is cached.
 */
#include "gamescreen/TeamPictures.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

std::string upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold for accented letters,
    // hence the cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The name is raised to upper case but the endings are not, so callers must pass them in upper
// case.
bool endsIn(const std::string& name, std::initializer_list<std::string_view> endings) {
    const std::string u = upper(name);
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return u.ends_with(e); });
}

// The file inside the folder when its length reaches `minBytes`; a length that cannot be
// measured counts as too short.
std::optional<std::filesystem::path> checked(const std::filesystem::path& folder, const std::string& name,
                                             std::uintmax_t minBytes) {
    const auto path = platform::joinBareName(folder, name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(*path, ec);
    // The error has to be tested as well: a failed file_size returns the largest possible value,
    // which would pass any minimum.
    if (ec || size < minBytes) return std::nullopt;
    return *path;
}

}  // namespace

std::optional<std::filesystem::path> UniformPicture(const core::TeamRecord& team, int side,
                                                    const std::filesystem::path& uniformsFolder) {
    if (side < 1 || side > 2) return std::nullopt;
    const std::string name = platform::TrimSpaces(team.UniformFiles[static_cast<std::size_t>(side - 1)]);
    // Six characters means at least two before a dotted ending: "a.jpg" is refused, "ab.jpg" goes
    // on.
    if (name.size() < 6 || !endsIn(name, {".JPG", "JPEG", ".GIF", ".BMP", ".WMF"})) return std::nullopt;
    return checked(uniformsFolder, name, 50);
}

std::optional<std::filesystem::path> LeagueLogoPicture(const core::RulesRecord& rules,
                                                       const std::filesystem::path& logoFolder) {
    std::string name = platform::TrimSpaces(rules.LeagueLogoFile);
    if (name.empty()) name = "LeagueLogo.jpg";
    // A minimum of 0 accepts even an empty file, and unlike the team pictures the ending is not
    // tested.
    return checked(logoFolder, name, 0);
}

std::optional<std::filesystem::path> TeamLogoPicture(const core::TeamRecord& team,
                                                     const std::filesystem::path& logoFolder) {
    const std::string name = platform::TrimSpaces(team.LogoFile);
    // An empty name fails this test too, so it needs no check of its own.
    if (!endsIn(name, {".BMP", ".JPG", "JPEG", ".GIF"})) return std::nullopt;
    return checked(logoFolder, name, 11);
}

}  // namespace gamescreen
