#pragma once
// One schedule game written into its record of the schedule file, in place: what a posting
// writes once its run wrote the whole schedule, instead of packing every game again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"

namespace core {

// Writes schedule game `index` (0-based) into its record of the schedule file when the file is
// as a whole save (SaveSchedule) of the games leaves it: of that save's length, with no other
// game that save would repair or drop anew. Returns false, writing nothing, otherwise; the
// caller then saves the whole schedule. The file's other records are taken as they stand.
bool SaveScheduleEntry(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                       std::vector<GameRecord>& scheduleGames, std::size_t index, std::int16_t calendarYear,
                       std::int16_t firstTeamSeasonYear);

}  // namespace core
