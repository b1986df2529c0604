#pragma once
// The league's "Photo-Assignments" file: every player's photo name with what finds him again (his
// names, real games played and a tenth of his real ice time), so photo names survive a replaced
// or renumbered player file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "tools/dev/DevPrompter.h"

namespace tools {

inline constexpr const char* kPhotoAssignmentsFileName = "Photo-Assignments";

struct PhotoAssignmentRecord {
    static constexpr std::size_t kLength = 150;
    static constexpr std::size_t kWritten = 117;
    std::string FirstName;         // 15, as stored
    std::string LastName;          // 15
    std::string TeamName;          // 20, for information only
    std::string TeamAbbreviation;  // 3
    std::int16_t IceTenths = 0;
    std::int16_t GamesPlayed = 0;
    std::string PhotoName;  // 30
};

// The longest such file: a record for every player a player file can hold. A longer one (a
// damaged file, or one a season package brought) is refused before it is read.
inline constexpr std::uintmax_t kPhotoAssignmentsMaxBytes =
    std::uintmax_t{core::kMaxLeaguePlayers} * PhotoAssignmentRecord::kLength;

// Seconds / 10 to the nearest whole number, a half going to the even neighbour (1234 -> 123,
// 1235 -> 124, 1245 -> 124).
std::int16_t IceTenthsOf(std::int32_t seconds);

PhotoAssignmentRecord PhotoAssignmentOf(const core::PlayerRecord& player, const core::TeamTable& teams);
// Writes the file anew from players 1..n.
void SavePhotoAssignments(const std::filesystem::path& leagueFolder, const core::LeaguePlayers& players,
                          const core::TeamTable& teams);
// The records of the file: the whole part of length / 150 + 0.7 (a last record of 117 bytes counts).
std::vector<PhotoAssignmentRecord> ReadPhotoAssignments(const std::filesystem::path& leagueFolder);
// Gives each player the photo name of the first record with his names, games and ice tenths;
// writes the changed players to the player file. Returns how many players were matched.
int RestorePhotoAssignments(const std::filesystem::path& leagueFolder, core::LeaguePlayers& players);

// The two menu commands with their questions and messages.
void SavePhotoAssignmentsCommand(core::League& league, DevPrompter& prompter);
// True when player photo names were restored (the opening screen is then redrawn).
bool RestorePhotoAssignmentsCommand(core::League& league, DevPrompter& prompter);

}  // namespace tools
