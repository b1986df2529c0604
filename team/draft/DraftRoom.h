#pragma once
// The draft room's own bookkeeping outside its windows: reading the players for the room without
// writing anything back, deleting a player and the partial-season records.
#include <filesystem>
#include <functional>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"

namespace team::draft {

// Reads every player of the league's "HKPLAYER" into `players`. `repair` (may be empty) runs on
// each player number and record in memory: opening the room rewrites no file.
void LoadAgents(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder,
                const std::function<void(int number, core::PlayerRecord& player)>& repair);

// Takes player `number` out of the league (team number 0) in memory and in "HKPLAYER".
void DeleteAgent(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder, int number);

// The partial-season records of players who played for several teams: for each pair with equal
// stored first and last names and equal age, the one with fewer games (of the real statistics).
// Every record with the highest games count of its player stays, ties included.
std::vector<int> PartialPlayerRecords(const core::LeaguePlayers& players);

// Clears the team number of each record listed and writes them to "HKPLAYER" in one replacement.
void DeletePartialPlayers(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder,
                          const std::vector<int>& numbers);

// The start-up window choice after the "Opening Screen" box became `ticked`.
inline constexpr int kDraftRoomStartup = 5;
int StartupChoiceAfter(int current, bool ticked);

}  // namespace team::draft
