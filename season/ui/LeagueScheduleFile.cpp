/*
 * Wraps the core load and save of the schedule so that a standard exception does not reach the
 * schedule windows: it becomes a warning box and a false return. Both calls work on the games held
 * in the league itself.
 */
#include "season/ui/LeagueScheduleFile.h"

#include <cstdint>
#include <exception>

#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace season::ui {

namespace {

void warn(QWidget* parent, const std::exception& e) {
    platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Schedule",
                                    platform::qt::Icon::Warning);
}

}  // namespace

bool loadLeagueSchedule(QWidget* parent, core::League& league) {
    try {
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        return true;
    } catch (const std::exception& e) {
        warn(parent, e);
        return false;
    }
}

bool saveLeagueSchedule(QWidget* parent, core::League& league) {
    try {
        // The folder and the text-file rule come from the league, as in the load, so both
        // directions use the same settings.
        core::SaveSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, league.ScheduleGames,
                           league.CalendarYear, static_cast<std::int16_t>(league.LeagueYear()));
        return true;
    } catch (const std::exception& e) {
        warn(parent, e);
        return false;
    }
}

}  // namespace season::ui
