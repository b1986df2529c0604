#pragma once
// The league logo: the rules' logo name as a bare file of the logo folder.
#include <filesystem>
#include <optional>
#include <string>

namespace core {

// The rules' logo name, trimmed, as a bare file of the logo folder (letters in any case); any
// ending and any length. Nothing when the name is blank, is not a bare name or names no file.
std::optional<std::filesystem::path> LeagueLogoFile(const std::filesystem::path& logoFolder,
                                                    const std::string& name);

}  // namespace core
