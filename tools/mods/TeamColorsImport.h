#pragma once
// Team colours, nicknames, abbreviations and logo names taken over from the same-named teams of
// another league folder.
#include <filesystem>

#include "tools/dev/TeamTools.h"

namespace tools {

// The teams 1..288 of a folder's "HKTEAMS" as stored (missing slots are blank records).
core::TeamTable ReadSourceTeams(const std::filesystem::path& folder);

// For every named team slot of the active league: loads it, copies nickname, abbreviation, the
// five colours and the logo name from each source team whose trimmed name equals its own (case
// counting; a later source slot wins) and saves it. Returns how many teams took values.
int ImportTeamColorsNicknamesLogos(const TeamToolTarget& target, const std::filesystem::path& sourceFolder);

// The "Import" button: the question, then the import. True when it ran.
bool ImportTeamColorsCommand(const TeamToolTarget& target, const std::filesystem::path& sourceFolder,
                             DevPrompter& prompter);

}  // namespace tools
