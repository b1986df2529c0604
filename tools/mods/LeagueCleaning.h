#pragma once
// Tidying what long use leaves behind: repeated roster entries and unlisted or repeated players in
// the league's player file, and blank picture files in the shared picture folders.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"

namespace tools {

// A player's duplicate key: both names at their full 15 characters, then his real games played,
// assists and shots on goal as plain numbers.
std::string PlayerDuplicateKey(const core::PlayerRecord& player);

// Empties repeated places of every active team's roster list, then rewrites the player file with
// the listed players and the free agents (less repeated ones), renumbered from 1 with the rosters
// following; every other player is written back at his old number with team 0. The player file is
// replaced in one atomic write. Afterwards the league's tables in memory hold the new numbering.
void CleanLeaguePlayers(const TeamToolTarget& target);

// The picture files (".jpg", ".wmf", ".bmp" in the name, any case) of 10 bytes or less in each
// folder are deleted; returns the names deleted. A missing folder is passed over.
std::vector<std::string> CleanBlankPictures(const std::vector<std::filesystem::path>& folders);

// The two menu commands with their questions and closing message.
void CleanLeagueFolderCommand(const TeamToolTarget& target, DevPrompter& prompter);
void CleanPictureFoldersCommand(const std::vector<std::filesystem::path>& folders, DevPrompter& prompter);

}  // namespace tools
