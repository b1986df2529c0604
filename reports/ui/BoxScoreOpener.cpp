/*
 * Opens a stored box score in a fixed order: load the game, write its text to the report file,
 * then hand the game to the caller's display function. A failure in the first two steps goes
 * through one local reporter and returns false before anything is shown.
 */
#include "reports/ui/BoxScoreOpener.h"

#include <exception>
#include <utility>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportFile.h"

namespace reports::ui {

bool OpenStoredBoxScore(QWidget* parent, const StoredGames& games, const std::filesystem::path& leagueFolder,
                        const std::string& boxFileName, const ShowBoxScore& show,
                        const BoxScoreRefused& refused) {
    const auto say = [&](const QString& why) {
        if (refused)
            refused(why);
        else
            platform::qt::dialogs().message(parent, why, QStringLiteral("Box Score"));
    };
    const std::string name = platform::TrimSpaces(boxFileName);
    std::optional<StoredBoxGame> game = games.LoadBoxScoreFile(name);
    if (!game) {
        say(QStringLiteral("The box score file ") + platform::qt::fromRecordText(name) +
            QStringLiteral(" could not be read."));
        return false;
    }
    // The report text must be written before the game is shown, since a failed write has to end
    // here with nothing displayed.
    try {
        WriteReportFile(leagueFolder, game->TextLines);
    } catch (const std::exception& e) {
        say(platform::qt::fromProgramText(e.what()));
        return false;
    }
    // The game is moved out, so this has to stay its last use.
    if (show) show(std::move(*game));
    return true;
}

}  // namespace reports::ui
