#pragma once
// Finding league players by the beginnings of their names. The search first brings the in-memory
// player table up to the player file: posted games write the file, not the table, so every record
// of a valid team code is read again and players the file holds beyond the table are added. A
// found player's line names him and his team.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"

namespace reports {

// Team codes a player record may carry: a team (1..288), combined totals (777), a free agent (999)
// or a traded player's record for his earlier team (1001..1288).
bool ValidPlayerTeamCode(int code);

// Brings `players` up to the league's player file: a record of the file whose team code is valid
// replaces the one in memory, one with another code leaves it as it is, and those past the table's
// end are appended. Returns, by player number, 1 where the file's record has a valid team code.
std::vector<std::uint8_t> ReloadPlayersFromFile(core::LeaguePlayers& players,
                                                const std::filesystem::path& leagueFolder);

// Last name, first name cut or padded to 25 characters, then "Combo", "Free Agent" or the
// abbreviation of the team the record belongs to.
std::string PlayerSearchLine(const core::PlayerRecord& player, const core::TeamTable& teams);

struct PlayerSearchResult {
    std::vector<std::size_t> FoundPlayers;  // player numbers, one per line, in player-number order
    std::vector<std::string> Lines;
};

// Players whose trimmed first and last names begin with `first` and `last` (either may be empty;
// case and surrounding blanks are ignored). Listed are named players of a valid team code with a
// statistics year from 1800 to 2050 whose team, when it is one of the league's, is active. A player
// whose file record `storedValid` marks 0 is not listed (players past its end are judged in memory).
PlayerSearchResult SearchPlayers(const core::LeaguePlayers& players, const core::TeamTable& teams,
                                 const std::string& first, const std::string& last,
                                 const std::vector<std::uint8_t>& storedValid = {});

}  // namespace reports
