#pragma once
// A new league folder made ready for a draft: its teams taken from another league (with empty
// rosters), made as numbered placeholder teams, or none; its players taken from another league,
// every one a free agent without replayed statistics, or none. The other leagues are only read;
// the new folder becomes the active league.
#include <filesystem>
#include <string>

#include "core/Session.h"
#include "core/records/PlayerFile.h"

namespace tools {

enum class DraftTeams { None, Import, Create };

struct DraftLeagueOptions {
    std::string folderName;  // a plain folder name inside the seasons folder
    int year = 0;            // every team's year
    DraftTeams teams = DraftTeams::None;
    std::filesystem::path teamFolder;  // Import: where the teams come from
    int divisions = 2;                 // Create: 1..4
    int teamsPerDivision = 8;          // Create: 1..10
    bool importPlayers = false;
    std::filesystem::path playerFolder;
};

struct DraftLeagueOutcome {
    bool created = false;
    std::string message;  // "New Folder Created!" or why nothing was made
    std::string title;
    bool critical = false;  // shown with the critical-stop icon: the folder exists or could not be made
    std::filesystem::path folder;
};

inline constexpr const char* kNewFolderCreated = "New Folder Created!";

// Of the players who share a first and last name and a birth year (`seasonYear` − age), only
// those with the greatest playing total (real shots, seconds on ice and penalty minutes) keep
// their team number; the others get team 0. Element 0 is not a player.
void DELETEPARTIALPLAYERS(core::LeaguePlayers& players, int seasonYear);

// Makes the draft league in `seasonsFolder` and makes it the active league of `session`.
// Refusals (no folder chosen, no name, a name that is not one plain folder name, a folder that
// exists, a source without its file) write nothing anywhere; a failure on the way is reported
// with what went wrong, never as created.
DraftLeagueOutcome CreateDraftLeague(core::Session& session, const std::filesystem::path& seasonsFolder,
                                     const DraftLeagueOptions& options);

}  // namespace tools
