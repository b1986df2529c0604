/*
 * Repairs a player's season year in memory so that the era table can place it, and collects the
 * stored salaries by player number.
 */
#include "team/draft/FreeAgentSalaries.h"

#include <algorithm>

namespace team::draft {

namespace {

// A season the draft cannot place in an era is shown as one it can.
constexpr int kOutOfRangeYear = 2008;
constexpr int kNoEraYear = 2009;

bool eraHasNoGames(const core::EraTable& era, int year) { return era.forYear(year).ProGames == 0; }

}  // namespace

void SetSalaryForFreeAgent(core::PlayerRecord& player, const core::EraTable& era) {
    const int year = player.BaseYear;
    if (year > 1899 && year < 2100 && eraHasNoGames(era, year)) player.BaseYear = kNoEraYear;
}

void SetAgentSalary(core::PlayerRecord& player, const core::EraTable& era) {
    if (player.BaseYear < 1910 || player.BaseYear > 2050) player.BaseYear = kOutOfRangeYear;
    const int year = player.BaseYear;
    // The year 1910 passes by this test, but the call below checks it too. A year of 1850 becomes
    // 2008, and 2009 if 2008 has no games.
    if (year > 1910 && year < 2100 && eraHasNoGames(era, year)) player.BaseYear = kNoEraYear;
    SetSalaryForFreeAgent(player, era);
}

std::vector<double> AgentValues(const core::LeaguePlayers& players) {
    // Element 0 exists even for an empty table and stays 0, as player numbers start at 1.
    std::vector<double> values(std::max<std::size_t>(players.size(), 1), 0.0);
    for (std::size_t n = 1; n < players.size(); ++n) values[n] = static_cast<double>(players[n].Salary);
    return values;
}

}  // namespace team::draft
