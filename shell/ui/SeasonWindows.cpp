/*
 * Opens the schedule, playoff and autoplay windows and supplies the callbacks they work through.
 * SeasonHooks binds those callbacks to the session by reference, so the session must outlive every
 * copy of them. Reports travel in two steps: the lines are written to the report file in the
 * league folder, then the report router is called with the kind alone. Stored box scores go to the
 * same router, but carry their game in the options.
 */
#include "shell/ui/SeasonWindows.h"

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/BoxBrowsing.h"
#include "reports/ReportFile.h"
#include "reports/ui/BoxScoreOpener.h"
#include "reports/ui/CsvExportDialog.h"
#include "season/EngineGamePlayer.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/CsvScheduleImport.h"
#include "season/ui/PlayoffsWindow.h"
#include "season/ui/ScheduleEditorWindow.h"
#include "shell/OpeningScreen.h"
#include "shell/StartUp.h"
#include "shell/ui/ReportOutput.h"

namespace shell {

void ShowStoredBoxScore(core::Session& session, QWidget* parent, const std::string& boxFileName,
                        ReportRouteOptions options) {
    const reports::LeagueStoredGames games(session.league.LeagueFolder, session.league.PlayedGames);
    // The callback captures the locals by reference and moves the game into `options`, this
    // function's own copy, so the caller's options stay unchanged.
    reports::ui::OpenStoredBoxScore(parent, games, session.league.LeagueFolder, boxFileName,
                                    [&](reports::StoredBoxGame game) {
                                        options.BoxGame = std::move(game);
                                        StatReportXXX(session, "BOX", parent, options);
                                    });
}

season::ui::SeasonWindowHooks SeasonHooks(core::Session& session) {
    season::ui::SeasonWindowHooks hooks;
    hooks.ShowReport = [&session](QWidget* parent, const std::string& kind,
                                  const std::vector<std::string>& lines) {
        // The router is not handed the lines, so the file must be written first. If that fails,
        // the message is shown and the router is not called, since it would have no new report to
        // show.
        try {
            reports::WriteReportFile(session.league.LeagueFolder, lines);
        } catch (const std::exception& e) {
            platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Report");
            return;
        }
        StatReportXXX(session, kind, parent);
    };
    hooks.ShowBoxScore = [&session](QWidget* parent, const std::string& boxFileName) {
        ShowStoredBoxScore(session, parent, boxFileName);
    };
    hooks.ExportCsv = [&session](QWidget* parent, const platform::Grid& grid) {
        reports::CsvExportDialog csv(session.league.LeagueFolder, parent);
        csv.Grid = grid;
        csv.exec();
    };
    hooks.ImportCsvSchedule = [&session](QWidget* parent) { season::ui::ImportCsvSchedule(session, parent); };
    hooks.SaveSetup = [&session] { SaveSessionSetup(session); };
    // The colour is looked up at each call, so it follows the league's present season mode.
    hooks.HeadingColour = [&session] { return SeasonModeOf(session.league).Back; };
    return hooks;
}

void OpenScheduleWindow(core::Session& session, QWidget* parent) {
    season::ui::ScheduleEditorWindow window(session, SeasonHooks(session), parent);
    window.onActivated();
    window.exec();
}

bool OpenPlayoffWindow(core::Session& session, QWidget* parent) {
    return OpenPlayoffWindow(session, parent, SeasonHooks(session));
}

bool OpenPlayoffWindow(core::Session& session, QWidget* parent, season::ui::SeasonWindowHooks hooks) {
    core::Program& program = session.program;
    // The window receives a pointer to this local player. Declaring the player before the window
    // makes it outlive the window, because locals are destroyed in reverse order.
    season::EngineGamePlayer player(session.league, program.Era, session.dice, &program.Phrases,
                                    &program.Settings.SetupData, &program.SeasonMonthNames);
    player.SetRunTally(&program.GameEvents);
    season::ui::PlayoffsWindow window(session, std::move(hooks), &player, parent);
    window.onActivated();
    window.exec();
    return true;
}

void OpenAutoplayWindow(core::Session& session, QWidget* parent) {
    OpenAutoplayWindow(session, parent, SeasonHooks(session));
}

void OpenAutoplayWindow(core::Session& session, QWidget* parent, season::ui::SeasonWindowHooks hooks) {
    // No game player is handed over here: the third argument is null where the playoff window gets
    // one.
    season::ui::AutoplayWindow window(session, std::move(hooks), nullptr, parent);
    window.exec();
}

}  // namespace shell
