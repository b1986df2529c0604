#pragma once
// The league's player file "HKPLAYER" and team sounds file "HKTeamSounds", both in the
// league folder and looked up there without regard to letter case.
//
// Reads never write. Every write replaces the file atomically; bytes outside the records
// written (other records, a short last record, the unused tail of a sounds slot) stay as
// they were, except that a save of the whole player table ends the file after it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamSoundsRecord.h"

namespace core {

// Every player of the league, element n = player n; element 0 is an empty record that
// no file position belongs to, so size() is the record count plus one.
using LeaguePlayers = std::vector<PlayerRecord>;

inline constexpr std::size_t kMaxLeaguePlayers = 300000;
inline constexpr const char* kPlayerFileName = "HKPLAYER";
inline constexpr const char* kTeamSoundsFileName = "HKTeamSounds";

// Records in a player file of that length: the whole part of length / 1500 + 0.5, so a
// short last record counts when it holds at least half a record.
std::size_t playerRecordCount(std::uintmax_t fileLength);

// Reads every record of the player file. A missing file gives no players. Throws
// platform::FileError when the file cannot be read or holds more than 300000 records.
LeaguePlayers readLeaguePlayers(const std::filesystem::path& leagueFolder);

// Writes players 1 .. size()-1 as the whole player file (element 0 is not written): the file
// is replaced atomically and ends after the last player (a tail under half a record, which is
// no player, stays), so a shorter table leaves a shorter file. An empty table writes nothing.
// Throws platform::FileError over 300000 players or when the file cannot be replaced.
void saveLeaguePlayers(const std::filesystem::path& leagueFolder, const LeaguePlayers& players);

// Player n of the file; an all-zero (empty) record past the end of the file, for a missing
// file and for number 0.
PlayerRecord readPlayer(const std::filesystem::path& leagueFolder, std::size_t playerNumber);

// Writes one player at record `playerNumber` (1..300000; the file grows as needed).
void writePlayer(const std::filesystem::path& leagueFolder, std::size_t playerNumber,
                 const PlayerRecord& player);

// Writes several players in one replacement of the file, each at its number (1..300000).
struct PlayerToWrite {
    std::size_t number;
    const PlayerRecord* player;
};
void writePlayers(const std::filesystem::path& leagueFolder, const std::vector<PlayerToWrite>& players);

// Team n's record (1..288) of the sounds file; never set up (mark 0) past the end of the
// file or when the file is missing.
TeamSoundsRecord readTeamSounds(const std::filesystem::path& leagueFolder, int teamNumber);

// Stores the record's 15501 bytes at the start of team n's slot (1..288).
void writeTeamSounds(const std::filesystem::path& leagueFolder, int teamNumber,
                     const TeamSoundsRecord& sounds);

}  // namespace core
