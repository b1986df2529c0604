/*
 * Turns league and side records into sorted team numbers and fixed-width text for a list.
 * TransactionRosterOf picks one team's slots from a side, orders them by name and hands each to
 * TransactionPlayerLine, so a line and its entry in RosterRowSlots share one index. The league and
 * the sides are only read, so the results must be built again after a roster change.
 */
#include "team/gm/Transactions.h"

#include <cmath>

#include "core/ExchangeSort.h"
#include "core/records/PositionText.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace team {

namespace {

constexpr std::size_t kNameWidth = 25, kPositionWidth = 8;
constexpr int kGamesWidth = 3, kToiWidth = 6;

// Cuts text that is too long as well as padding short text, which keeps the later columns in
// place.
std::string fitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Text that is too long keeps its last characters, so 1234 in a width of 3 gives "234".
std::string rightAligned(const std::string& text, int width) {
    const auto w = static_cast<std::size_t>(width);
    return text.size() >= w ? text.substr(text.size() - w) : std::string(w - text.size(), ' ') + text;
}

}  // namespace

std::vector<int> TeamsByCity(const core::League& league) {
    std::vector<int> teams;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < league.Teams.size(); ++t)
        if (league.Teams[static_cast<std::size_t>(t)].Active == 1) teams.push_back(t);
    auto city = [&](int t) -> const std::string& { return league.Teams[static_cast<std::size_t>(t)].City; };
    core::exchangeSort(teams, [&](int a, int b) { return platform::CompareAsRead(city(a), city(b)) > 0; });
    return teams;
}

std::string TransactionPlayerLine(const core::PlayerRecord& p) {
    const core::StatBlockRecord& real = p.stats(1);
    // A player with no games gets 0 minutes, which avoids the division. Otherwise the average is
    // rounded by adding a half: 88560 seconds over 82 games is 18.0 minutes, 18.5 after the half,
    // shown as 18.
    const int games = real.GamesPlayed;
    const long long minutes =
        games == 0 ? 0 : platform::IntPart(static_cast<double>(real.IceSeconds) / 60.0 / games + 0.5);
    std::string line = p.InactiveMark == 0 ? "A " : "  ";
    line +=
        fitted(platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName), kNameWidth) + " ";
    line += fitted(PositionText(p), kPositionWidth) + " ";
    line += rightAligned(std::to_string(games), kGamesWidth);
    line += rightAligned(std::to_string(minutes), kToiWidth);
    return line;
}

TransactionRoster TransactionRosterOf(const core::GameSides& sides, int side, int team) {
    TransactionRoster out;
    if (!core::IsGameSide(side)) return out;
    std::vector<std::string> keys;
    for (int s = 1; s <= core::kSideSlots; ++s) {
        const core::PlayerRecord& p =
            sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(s)];
        if (p.TeamNumber != team) continue;
        out.RosterRowSlots.push_back(s);
        keys.push_back(platform::TrimSpaces(p.LastName) + platform::TrimSpaces(p.FirstName));
        ++out.players;
        if (p.InactiveMark == 0) ++out.active;
    }
    // Each swap is made in both vectors, so a key stays beside its slot. The lines are built only
    // after the sort and take their order from the slots.
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(out.RosterRowSlots[i], out.RosterRowSlots[j]);
            }
    for (int s : out.RosterRowSlots)
        out.lines.push_back(TransactionPlayerLine(
            sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(s)]));
    return out;
}

std::string TransactionRosterLabel(const std::string& city, int players, int active) {
    return "  " + platform::TrimSpaces(city) + "       Players: " + std::to_string(players) + " (" +
           std::to_string(active) + " Active)  ";
}

}  // namespace team
