#pragma once
// Whether a league's three accounts of its season agree: the games the schedule marks played,
// the league games of "SCORES" and the results in the standings. Posting keeps them together; a
// file restored, damaged or lost on its own leaves them apart, and new games posted on top would
// only widen the gap, so the user hears of it when the league opens.
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"

namespace core {

// One message per disagreement, naming the files and what to do; none when they agree. A league
// whose "SCORES" holds playoff games (a playoff folder) is judged on the schedule and "SCORES"
// only, its standings counting other games.
std::vector<std::string> PlayedGamesDisagreements(const std::string& scheduleFileName,
                                                  const std::vector<GameRecord>& scheduleGames,
                                                  const std::vector<GameRecord>& playedGames,
                                                  const TeamTable& teams);

}  // namespace core
