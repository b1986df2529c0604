/*
 * Imports a schedule in steps that leave the league alone until the last one: the file name is
 * asked for and checked, the file is read whole and parsed, and the user confirms. Then the
 * league's games are swapped and saved, the old ones being kept until the save has succeeded.
 * Cancelling, or a problem reported on the way, returns false.
 */
#include "season/ui/HkImportCsvSchedule.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "season/Autoplay.h"
#include "season/ScheduleEditing.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

namespace {

constexpr const char* kTitle = "Import CSV Schedule";
// Caps the lines listed in one message: 23 problems show 20 lines and then "... and 3 more."
constexpr std::size_t kProblemsShown = 20;

}  // namespace

bool ImportCsvSchedule(core::Session& session, QWidget* parent) {
    using platform::qt::dialogs;
    core::League& league = session.league;
    const auto typed =
        dialogs().input(parent, "CSV file of the league folder to import:", kTitle, "Schedule.csv");
    if (!typed) return false;
    const std::string name = fromQ(typed->trimmed());
    if (name.empty()) return false;
    if (!platform::isBareFileName(name) || !platform::existsInFolder(league.LeagueFolder, name)) {
        const std::string text = name + " was not found in the league folder.";
        dialogs().message(parent, q(text), kTitle);
        return false;
    }
    std::ifstream in(platform::findInFolder(league.LeagueFolder, name), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open has its fail bit set without the end-of-file bit, which is the
    // state this test catches.
    if (!in.good() && !in.eof()) {
        dialogs().message(parent, q(name + " could not be read."), kTitle);
        return false;
    }
    // The games get the year of the present schedule's first game; with no schedule yet, the
    // league's calendar year stands in.
    const std::int16_t year = league.ScheduleGames.empty() ? static_cast<std::int16_t>(league.CalendarYear)
                                                           : league.ScheduleGames.front().Year;
    const CsvScheduleImport read =
        ReadCsvSchedule(content, league.Teams, session.program.SeasonMonthNames, year);
    // One problem is enough to refuse the whole file, so a partly read schedule never replaces the
    // old one.
    if (!read.problems.empty()) {
        std::string text = name + " was not imported:";
        for (std::size_t i = 0; i < read.problems.size() && i < kProblemsShown; ++i)
            text += "\n" + read.problems[i];
        if (read.problems.size() > kProblemsShown)
            text += "\n... and " + std::to_string(read.problems.size() - kProblemsShown) + " more.";
        dialogs().message(parent, q(text), kTitle);
        return false;
    }
    if (read.games.empty()) {
        dialogs().message(parent, q(name + " holds no games."), kTitle);
        return false;
    }
    const std::string question =
        "Replace the schedule with the " + std::to_string(read.games.size()) + " games of " + name + "?";
    if (dialogs().question(parent, q(question), kTitle, platform::qt::Icon::Critical) !=
        platform::qt::Answer::Yes)
        return false;
    // Moved out rather than copied; the catch block below moves the old games back if the save
    // throws.
    std::vector<core::GameRecord> before = std::move(league.ScheduleGames);
    league.ScheduleGames = read.games;
    try {
        SaveLeagueSchedule(league);
    } catch (const std::exception& e) {
        // The schedule on file is whole as it was; the one in memory goes back to it.
        league.ScheduleGames = std::move(before);
        dialogs().message(parent, QString::fromStdString(e.what()), kTitle, platform::qt::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace season::ui
