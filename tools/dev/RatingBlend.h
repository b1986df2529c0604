#pragma once
// The new season's ratings blended with the season before: every player of the new season's
// player file who reached the games threshold takes part of his earlier ratings, with a limit
// on how far the main ratings may move; those above the threshold without an earlier season are
// listed in "Player Not Changed.txt".
#include "core/records/PlayerRecord.h"
#include "tools/dev/TeamTools.h"

namespace tools {

// Blends `current` with one earlier record of the same player: positions added, ratings blended
// by their rules, the enforcer mark carried over.
void BlendWithEarlierSeason(core::PlayerRecord& current, const core::PlayerRecord& earlier);

// The season whose threshold is scaled to its shorter schedule (70 of 82 games).
inline constexpr int kShortScheduleSeason = 2019;

// Works on the season folders "HK<year>" and "HK<year - 1>" of the developer's seasons, year
// being the league's season; the active league is left as it is.
ToolOutcome BlendNewSeasonRatings(const TeamToolTarget& target, DevPrompter& prompter,
                                  int shortScheduleSeason = kShortScheduleSeason);

}  // namespace tools
