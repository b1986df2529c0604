/*
 * Trims the stored logo name, joins it to the folder as a bare name and returns the path only when
 * a regular file is there.
 */
#include "core/league/LeagueLogo.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace core {

std::optional<std::filesystem::path> LeagueLogoFile(const std::filesystem::path& logoFolder,
                                                    const std::string& name) {
    const auto file = platform::joinBareName(logoFolder, platform::TrimSpaces(name));
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

}  // namespace core
