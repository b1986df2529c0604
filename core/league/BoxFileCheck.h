#pragma once
// The box score files of the played games, looked at when a league opens: the box score window
// and the league's web site show a played game from its "BOX<n>.BOX", so one that is missing,
// empty or not a box score file at all is named to the user then, not when he looks for the game.
// Only lengths are read (a season's worth of files opens in a moment), and for a game "SCORES"
// holds that the schedule does not, the few bytes that say whether it was a game of the schedule.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"

namespace core {

// One message naming each played game whose box score cannot be shown (its teams, its date and
// its file, and what is wrong with the file), at most a few of them by name; nothing when every
// box file is whole.
std::optional<std::string> UnreadableBoxFilesNote(const std::filesystem::path& leagueFolder,
                                                  const std::vector<GameRecord>& playedGames,
                                                  const TeamTable& teams);

// The place in the schedule (from 1) that a played game's box file gives it: nullopt when the
// box file says the game was played outside the schedule, or cannot say (missing, too short).
std::optional<int> ScheduleIndexInBoxFile(const std::filesystem::path& leagueFolder,
                                          const GameRecord& played);

// "<visitor city> at <home city> on <month>/<day>", the cities as UTF-8.
std::string GameNamed(const GameRecord& game, const TeamTable& teams);

}  // namespace core
