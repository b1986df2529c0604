/*
 * Turns on-ice counts into display text: TeamShares works out a team's attempt shares, and
 * OnIceMetricCells sets a player's own shares against them. A percentage with nothing to divide by
 * leaves its cell empty instead of showing 0.0.
 */
#include "core/league/OnIceMetrics.h"

#include "platform/Numbers.h"

namespace core {

namespace {
// No value when there were no attempts at either end, which also avoids dividing by zero; 30 for
// and 20 against give 60.
std::optional<double> share(double forCount, double against) {
    if (forCount + against <= 0) return std::nullopt;
    return forCount / (forCount + against) * 100;
}
std::string percent(double v) { return platform::FormatNumber(v, "##0.0"); }
}  // namespace

TeamAttemptShares TeamShares(const TeamRecord& team) {
    // Shots, missed and blocked attempts of the played season: the team's, then its opponents'.
    const auto& tf = team.TeamStatsA[0].TrailIntegers;
    const auto& ta = team.TeamStatsB[0].TrailIntegers;
    return {share(tf[1] + tf[9] + tf[15], ta[1] + ta[9] + ta[15]), share(tf[1] + tf[9], ta[1] + ta[9])};
}

std::array<std::string, 9> OnIceMetricCells(const PlayerRecord& p, const TeamAttemptShares* team) {
    std::array<std::string, 9> cells;
    if (p.stats(2).GamesPlayed == 0 || p.PlaysGoal == 1) return cells;
    const auto& on = p.EvenOnIceCounts;  // goals, shots, missed, blocked: for, against
    const double gf = on[0], ga = on[1], sf = on[2], sa = on[3];
    cells[0] = std::to_string(on[0]);
    cells[1] = std::to_string(on[1]);
    if (sf > 0) cells[2] = percent(gf / sf * 100);
    // Shots against that did not become goals: 25 shots and 2 goals give 92.0.
    if (sa > 0) cells[3] = percent((sa - ga) / sa * 100);
    // PDO adds the two figures as shown, one decimal each.
    if (!cells[2].empty() && !cells[3].empty())
        cells[4] = percent(platform::LeadingNumber(cells[2]) + platform::LeadingNumber(cells[3]));
    if (team == nullptr) return cells;
    if (const auto corsi = share(on[2] + on[4] + on[6], on[3] + on[5] + on[7])) cells[5] = percent(*corsi);
    // The player's share is taken as shown, the team's unrounded: 55.04 against 50.06 gives 55.0 -
    // 50.06, shown as 4.9, not 5.0.
    if (team->Corsi) cells[6] = percent(platform::LeadingNumber(cells[5]) - *team->Corsi);
    if (const auto fenwick = share(on[2] + on[4], on[3] + on[5])) cells[7] = percent(*fenwick);
    if (team->Fenwick) cells[8] = percent(platform::LeadingNumber(cells[7]) - *team->Fenwick);
    return cells;
}

}  // namespace core
