#include "core/records/ScheduleEntry.h"

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

bool SaveScheduleEntry(const fs::path& leagueFolder, const std::string& scheduleFileName,
                       std::vector<GameRecord>& scheduleGames, std::size_t index, std::int16_t calendarYear,
                       std::int16_t firstTeamSeasonYear) {
    // A 1990 season marks duplicate games on every save, which may move any record.
    if (index >= scheduleGames.size() || firstTeamSeasonYear == 1990) return false;
    constexpr int kTeamLimit = 288;
    const auto validTeam = [](std::int16_t t) { return t >= 1 && t <= kTeamLimit; };
    // The games a whole save writes; one it would repair (a team number out of range) is left
    // to that save.
    const auto kept = [&](const GameRecord& g) {
        return validTeam(g.VisitorTeam) && validTeam(g.HomeTeam) && g.Status != "D";
    };
    if (!kept(scheduleGames[index])) return false;
    std::size_t before = 0, total = 0;
    for (std::size_t i = 0; i < scheduleGames.size(); ++i) {
        const GameRecord& g = scheduleGames[i];
        if (!kept(g)) {
            if (g.VisitorTeam != 0 && g.HomeTeam != 0 && g.Status != "D") return false;
            continue;
        }
        if (i != index && g.Year != calendarYear) return false;
        if (i < index) ++before;
        ++total;
    }
    // Names with stray bytes are the whole save's to judge.
    const std::string name = platform::TrimSpaces(scheduleFileName);
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    const auto path = platform::joinBareName(leagueFolder, name);
    if (!path) return false;
    const auto length = platform::existingFileLength(*path);
    if (!length || *length != (total - 1) * GameRecord::kLength + GameRecord::kWritten) return false;
    scheduleGames[index].Year = calendarYear;
    platform::writeFileAt(*path, before * GameRecord::kLength, platform::packRecord(scheduleGames[index]));
    return true;
}

}  // namespace core
