#pragma once
// The even-strength possession figures of one player: goals and shot attempts for and against
// while he is on the ice, and his shares set against his team's. The roster's metrics view and
// the player card show the same nine figures.
#include <array>
#include <optional>
#include <string>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"

namespace core {

// The team's own attempt shares for the relative figures; absent when the team has no attempts.
struct TeamAttemptShares {
    std::optional<double> Corsi;    // shots + missed + blocked, for / (for + against) x 100
    std::optional<double> Fenwick;  // shots + missed
};
TeamAttemptShares TeamShares(const TeamRecord& team);

// GF, GA, team shooting%, team save%, PDO, Corsi, Corsi Rel, Fenwick, Fenwick Rel as shown; all
// empty for a goalie or a player without replayed games. Without `team` (a free-agent or totals
// card) the five attempt figures stay empty.
std::array<std::string, 9> OnIceMetricCells(const PlayerRecord& p, const TeamAttemptShares* team);

}  // namespace core
