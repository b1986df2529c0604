#include "season/ui/CsvScheduleImport.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "core/records/ScheduleFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/Autoplay.h"
#include "season/ScheduleEditing.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

namespace {

constexpr const char* kTitle = "Import CSV Schedule";
// Messages the import shows without a title of their own carry the program's name.
constexpr const char* kProgramTitle = "Pelvane Hockey";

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
    std::string folder = league.LeagueFolder.string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();  // the folder as a folder list shows it
    const std::string question = "Import " + name + " from " + folder + "?";
    if (dialogs().question(parent, q(question), {}, platform::qt::Icon::None) != platform::qt::Answer::Yes)
        return false;
    std::ifstream in(platform::findInFolder(league.LeagueFolder, name), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        dialogs().message(parent, q(name + " could not be read."), kTitle);
        return false;
    }
    const CsvScheduleImport read = ReadCsvSchedule(content, league.Teams);
    if (!read.problem.empty()) {
        // Every game is checked before anything is written: the schedule stays as it was.
        dialogs().message(parent, q(read.problem), kProgramTitle);
        return false;
    }
    std::vector<core::GameRecord> before = std::move(league.ScheduleGames);
    league.ScheduleGames = read.games;
    std::size_t written = 0;
    try {
        // One atomic replacement of the file: the old schedule is whole until the new one is.
        SaveLeagueSchedule(league);
        const auto file = platform::findInFolder(league.LeagueFolder, league.Rules.ScheduleFileText);
        std::error_code ec;
        const auto length = std::filesystem::file_size(file, ec);
        written = ec ? 0 : core::ScheduleGameCountForLength(static_cast<std::size_t>(length));
    } catch (const std::exception& e) {
        // The schedule on file is whole as it was; the one in memory goes back to it.
        league.ScheduleGames = std::move(before);
        dialogs().message(parent, platform::qt::fromProgramText(e.what()), kTitle,
                          platform::qt::Icon::Warning);
        return false;
    }
    dialogs().message(parent, q("Imported" + platform::NumText(static_cast<long long>(written)) + " games!"),
                      kProgramTitle);
    return true;
}

}  // namespace season::ui
