/*
 * Refreshes the player table from the league's file and finds players by the beginnings of their
 * names. ReloadPlayersFromFile runs first and returns a mark for each file record; SearchPlayers
 * takes these marks to leave out records with a broken team code, and has PlayerSearchLine word
 * each hit. The table's index is the player number throughout, with slot 0 unused.
 */
#include "reports/PlayerSearch.h"

#include <string_view>

#include "platform/Text.h"
#include "platform/Text1252.h"

namespace reports {

namespace {

constexpr int kCombinedTotals = 777;
constexpr int kFreeAgent = 999;
constexpr int kTradedBase = 1000;
constexpr std::size_t kNameWidth = 25;

const core::TeamRecord* teamOf(int team, const core::TeamTable& teams) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}

// `wanted` must already be trimmed and in capitals; SearchPlayers does this once before its loop.
// A name shorter than `wanted` does not match.
bool beginsWith(const std::string& name, const std::string& wanted) {
    if (wanted.empty()) return true;
    const std::string cleaned = platform::Cp1252Upper(platform::TrimSpaces(name));
    return std::string_view(cleaned).substr(0, wanted.size()) == wanted;
}

}  // namespace

bool ValidPlayerTeamCode(int code) {
    return (code >= 1 && code <= 288) || code == kCombinedTotals || code == kFreeAgent ||
           (code >= kTradedBase + 1 && code <= kTradedBase + 288);
}

std::vector<std::uint8_t> ReloadPlayersFromFile(core::LeaguePlayers& players,
                                                const std::filesystem::path& leagueFolder) {
    core::LeaguePlayers stored = core::readLeaguePlayers(leagueFolder);
    std::vector<std::uint8_t> storedValid(stored.size(), 0);
    // Fills the unused slot 0, so that the first appended player gets number 1.
    if (players.empty()) players.emplace_back();
    for (std::size_t p = 1; p < stored.size(); ++p) {
        storedValid[p] = ValidPlayerTeamCode(stored[p].TeamNumber) ? 1 : 0;
        // Records past the end are added even with an invalid team code. Skipping one would shift
        // the numbers of all that follow; its 0 mark keeps it out of the search instead.
        if (p >= players.size())
            players.push_back(std::move(stored[p]));
        else if (storedValid[p] == 1)
            players[p] = std::move(stored[p]);
    }
    return storedValid;
}

std::string PlayerSearchLine(const core::PlayerRecord& player, const core::TeamTable& teams) {
    std::string line =
        platform::TrimTrailingSpaces(player.LastName) + "," + platform::TrimTrailingSpaces(player.FirstName);
    // "Smith,John" has 10 characters and gets 15 blanks; a longer name is cut, so the team starts
    // in the same place on each line.
    line.resize(kNameWidth, ' ');
    const int code = player.TeamNumber;
    if (code == kCombinedTotals) return line + "Combo";
    if (code == kFreeAgent) return line + "Free Agent";
    const core::TeamRecord* team = teamOf(code > kTradedBase ? code - kTradedBase : code, teams);
    return team ? line + team->Abbreviation : line;
}

PlayerSearchResult SearchPlayers(const core::LeaguePlayers& players, const core::TeamTable& teams,
                                 const std::string& first, const std::string& last,
                                 const std::vector<std::uint8_t>& storedValid) {
    const std::string wantedFirst = platform::Cp1252Upper(platform::TrimSpaces(first));
    const std::string wantedLast = platform::Cp1252Upper(platform::TrimSpaces(last));
    PlayerSearchResult result;
    for (std::size_t p = 1; p < players.size(); ++p) {
        const core::PlayerRecord& player = players[p];
        const int code = player.TeamNumber;
        if (!ValidPlayerTeamCode(code)) continue;
        // A record the file holds with a broken team code is not listed, whatever memory holds.
        if (p < storedValid.size() && storedValid[p] != 1) continue;
        if (!beginsWith(player.FirstName, wantedFirst) || !beginsWith(player.LastName, wantedLast)) continue;
        // Only a current team's code is tested for activity. Free agents, combined totals and
        // traded records pass without it.
        if (code >= 1 && code <= 288) {
            // A team the table does not hold cannot be active.
            const core::TeamRecord* team = teamOf(code, teams);
            if (!team || team->Active != 1) continue;
        }
        if (player.BaseYear < 1800 || player.BaseYear > 2050) continue;
        if (platform::TrimSpaces(player.FirstName).empty() && platform::TrimSpaces(player.LastName).empty())
            continue;
        result.FoundPlayers.push_back(p);
        result.Lines.push_back(PlayerSearchLine(player, teams));
    }
    return result;
}

}  // namespace reports
