/*
 * Keeps the player table in memory and the player file in step when the draft room drops records.
 * Removal means setting the team number to 0 and writing the record back; the entry stays in the
 * table, so the numbers of the other players do not shift. PartialPlayerRecords only finds
 * candidates, and its result has the form DeletePartialPlayers takes.
 */
#include "team/draft/DraftRoom.h"

#include <map>
#include <string>
#include <tuple>

namespace team::draft {

void LoadAgents(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder,
                const std::function<void(int, core::PlayerRecord&)>& repair) {
    players = core::readLeaguePlayers(leagueFolder);
    if (!repair) return;
    // Players are numbered from 1, so element 0 is passed over.
    for (std::size_t n = 1; n < players.size(); ++n) repair(static_cast<int>(n), players[n]);
}

void DeleteAgent(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder, int number) {
    if (number <= 0 || static_cast<std::size_t>(number) >= players.size()) return;
    core::PlayerRecord& p = players[static_cast<std::size_t>(number)];
    // Team 0 is not the free agent number 999, so he also drops out of the free agent count.
    p.TeamNumber = 0;
    core::writePlayer(leagueFolder, static_cast<std::size_t>(number), p);
}

// The first pass finds the highest games count for each name and age, the second lists the records
// below it. Three matching records with 20, 35 and 35 games give just the one with 20. A player
// with a single record equals his own maximum and is not listed.
std::vector<int> PartialPlayerRecords(const core::LeaguePlayers& players) {
    // Most games per player key; a record below its player's most is a partial one.
    using Key = std::tuple<std::string, std::string, int>;
    std::map<Key, int> most;
    const auto keyOf = [](const core::PlayerRecord& p) { return Key{p.FirstName, p.LastName, p.Age}; };
    for (std::size_t n = 1; n < players.size(); ++n) {
        const int games = players[n].stats(1).GamesPlayed;
        auto [it, added] = most.emplace(keyOf(players[n]), games);
        if (!added && games > it->second) it->second = games;
    }
    std::vector<int> partial;
    for (std::size_t n = 1; n < players.size(); ++n)
        if (players[n].stats(1).GamesPlayed < most.at(keyOf(players[n])))
            partial.push_back(static_cast<int>(n));
    return partial;
}

void DeletePartialPlayers(core::LeaguePlayers& players, const std::filesystem::path& leagueFolder,
                          const std::vector<int>& numbers) {
    std::vector<core::PlayerToWrite> writes;
    for (int n : numbers) {
        if (n <= 0 || static_cast<std::size_t>(n) >= players.size()) continue;
        players[static_cast<std::size_t>(n)].TeamNumber = 0;
        // The write list points into `players`, so the table must not be resized before
        // writePlayers has run.
        writes.push_back({static_cast<std::size_t>(n), &players[static_cast<std::size_t>(n)]});
    }
    if (!writes.empty()) core::writePlayers(leagueFolder, writes);
}

// Ticking gives 5 whatever was chosen before. Unticking turns 5 into 0 but leaves another choice,
// such as 3, alone.
int StartupChoiceAfter(int current, bool ticked) {
    if (ticked && current != kDraftRoomStartup) return kDraftRoomStartup;
    if (!ticked && current == kDraftRoomStartup) return 0;
    return current;
}

}  // namespace team::draft
