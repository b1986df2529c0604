#pragma once
// The home team's arena picture under every section of the graphical box score.
#include <filesystem>
#include <optional>
#include <string>

namespace reports {

// The arena picture's path when it is shown: a bare name of at least 6 characters ending in a
// picture kind, a file of at least 50 bytes in the arena folder. Looking never creates a file.
std::optional<std::filesystem::path> StatReportDisplayArena(const std::filesystem::path& arenaFolder,
                                                            const std::string& arenaPhoto);

}  // namespace reports
