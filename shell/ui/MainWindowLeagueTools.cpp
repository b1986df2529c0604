// The main window's league and tool windows: the active league, the league folders (install,
// zip, backup, delete, blank, model and all-star leagues), the mod and developer tools and the
// league tools.
#include <QPointer>
#include <exception>
#include <memory>
#include <utility>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/EraTable.h"
#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/qt/QtSpeechVoices.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ReportFile.h"
#include "reports/ui/GameRecapsWindow.h"
#include "reports/ui/LeadersByDateWindow.h"
#include "reports/ui/LeadersWindow.h"
#include "reports/ui/LeagueReportsWindow.h"
#include "reports/ui/PlayerDatabaseWindow.h"
#include "reports/ui/PlayerGameLogSearchWindow.h"
#include "reports/ui/PlayerSearchWindow.h"
#include "reports/ui/StandingsByDateWindow.h"
#include "reports/ui/TeamGameLogSearchWindow.h"
#include "reports/ui/TeamReportsWindow.h"
#include "reports/ui/TeamVsTeamWindow.h"
#include "reports/ui/WebsiteExportWindow.h"
#include "settings/ui/CustomSoundsWindow.h"
#include "settings/ui/DefaultRatingsWindow.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/SeasonWindows.h"
#include "team/ui/DraftEligibilityDialog.h"
#include "team/ui/DraftManagersDialog.h"
#include "team/ui/DraftOrderDialog.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/ManagerDashboardWindow.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/StrategyOpener.h"
#include "team/ui/TeamEditorWindow.h"
#include "team/ui/TransactionsWindow.h"
#include "team/ui/TransactionsWindowCommands.h"
#include "tools/dev/CalibrationReport.h"
#include "tools/folders/AllStarLeague.h"
#include "tools/ui/AddressBookWindow.h"
#include "tools/ui/BlankLeagueDialog.h"
#include "tools/ui/CopyLeagueDialog.h"
#include "tools/ui/DeleteLeagueDialog.h"
#include "tools/ui/DeveloperToolsWindow.h"
#include "tools/ui/ExportGamesWindow.h"
#include "tools/ui/ImportGamesWindow.h"
#include "tools/ui/ImportTeamLooksDialog.h"
#include "tools/ui/LeagueOrganiserWindow.h"
#include "tools/ui/LeagueToolsWindow.h"
#include "tools/ui/MediaPackageDialogs.h"
#include "tools/ui/ModelLeagueDialog.h"
#include "tools/ui/NewDraftLeagueDialog.h"
#include "tools/ui/SeasonInstallDialog.h"
#include "tools/ui/TeamModsWindow.h"
#include "tools/ui/ZipLeagueDialog.h"

namespace shell {

// Registers the handlers for league folders, mod packages, developer tools and league tools, and
// reads the league again after a tool has changed its files. plugInLeagueTools opens no window
// itself: the lambdas it stores read session_ and state_ when their command runs, so they follow a
// change of league. Dialogs built on the stack last for one showing, while those held through a
// shared pointer keep their state between showings. The handlers report back mainly by raising
// NewsRefresh and passing messages to ShowNotes. reloadLeagueAfterTool serves two tool windows as
// a hook and turns a failed load into a note, so that exception does not unwind through the open
// window.
void MainWindow::reloadLeagueAfterTool() {
    try {
        const core::LeagueLoadReport loaded =
            core::LoadLeague(session_.league, session_.league.LeagueFolder, session_.program.Era,
                             session_.league.AllLeaguesRecordsFolder);
        ShowNotes(loaded.messages);
    } catch (const std::exception& e) {
        // The tool's window goes on; the user hears why the league as the tool left it was not read.
        ShowNotes({e.what()});
    }
}

void MainWindow::plugInLeagueTools() {
    MainCommands& c = *commands_;

    // The active league's selection.
    c.SetWindow(MainWindowId::LeagueChooser, [this] {
        // Stays an empty function when nothing is registered for season installation. The test is
        // made each time the chooser opens, so it does not matter that SeasonInstall is registered
        // further down.
        std::function<void()> install;
        if (Commands().HasWindow(MainWindowId::SeasonInstall))
            install = [this] { Commands().OpenWindow(MainWindowId::SeasonInstall, "Install New Season"); };
        LeagueChooserDialog form(session_, state_, this, install);
        form.Open();
    });
    // League folders: season installation, the backup copy and the deletion of a season folder.
    c.SetWindow(MainWindowId::SeasonInstall, [this] {
        tools::ui::SeasonInstallDialog form(
            session_,
            [this] {
                // The dialog receives this as its callback to reset the shell's state: the news is
                // due again, its hold goes back to 0 and the game in progress is dropped.
                state_.NewsRefresh = true;
                state_.NewsHold = 0;
                state_.SetGameInProgress(false);
            },
            this);
        form.exec();
    });
    c.SetWindow(MainWindowId::ZipLeague, [this] {
        // A new dialog object for each use, so the object itself carries nothing over. exec()
        // blocks until the dialog closes, which keeps the local alive for as long as it is shown.
        tools::ui::ZipLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow(MainWindowId::CopyLeague, [this] {
        tools::ui::CopyLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow(MainWindowId::DeleteLeague, [this] {
        tools::ui::DeleteLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow(MainWindowId::ScheduleEditor, [this] { OpenScheduleWindow(session_, this); });
    c.SetWindow(MainWindowId::GameFilmList, [this] {
        // The folder is read when the command runs, so the list is that of the league active at
        // that moment.
        gamescreen::ui::GameFilmListWindow films(session_.league.LeagueFolder, this);
        films.exec();
    });
    // The developer's tools and calibration report: MainCommands lets them run only where the
    // developer folder exists.
    // The team mod and media package windows are kept for the run once opened: their folder and
    // current mod stay.
    {
        // One state shared by the mods window and the two media package dialogs, so a choice kept
        // there by one is there for the others. Each lambda holds a shared pointer to it, which
        // keeps it alive after this method returns.
        auto modState = std::make_shared<tools::ui::ModWindowState>();
        tools::ui::ModWindowHooks modHooks;
        modHooks.RouteReport = [this] { StatReportXXX(session_, "DATABASE", this); };
        modHooks.TeamsChanged = [this] { state_.NewsRefresh = true; };
        // The outer shared pointer makes the lambda copyable and gives all its copies the same
        // slot; a unique_ptr captured directly would do neither. The first opening fills the slot
        // and later ones reuse the window. As commands_ is a member, it is destroyed before the
        // QWidget base deletes its children, so the window goes with its pointer and has already
        // left the parent by then.
        auto modTools = std::make_shared<std::unique_ptr<tools::ui::TeamModsWindow>>();
        c.SetWindow(MainWindowId::TeamMods, [this, modState, modHooks, modTools] {
            if (!*modTools)
                *modTools = std::make_unique<tools::ui::TeamModsWindow>(session_, modHooks, *modState, this);
            (*modTools)->exec();
        });
        auto createZips = std::make_shared<std::unique_ptr<tools::ui::MediaPackageCreateDialog>>();
        c.SetWindow(MainWindowId::MediaPackageCreate, [this, modState, createZips] {
            if (!*createZips)
                *createZips =
                    std::make_unique<tools::ui::MediaPackageCreateDialog>(session_, *modState, this);
            (*createZips)->exec();
        });
        auto installZips = std::make_shared<std::unique_ptr<tools::ui::MediaPackageInstallDialog>>();
        c.SetWindow(MainWindowId::MediaPackageInstall, [this, modState, installZips] {
            if (!*installZips)
                *installZips =
                    std::make_unique<tools::ui::MediaPackageInstallDialog>(session_, *modState, this);
            (*installZips)->exec();
        });
        // This dialog is rebuilt for each use and does not take part in the shared mod state; it
        // only gets a copy of the same hooks.
        c.SetWindow(MainWindowId::ImportTeamLooks, [this, modHooks] {
            tools::ui::ImportTeamLooksDialog window(session_, modHooks, this);
            window.exec();
        });
    }
    // The display test area is one window for the run: its markers stay where they were dragged
    // until they are moved again or a saved display is shown.
    auto displayArea = std::make_shared<std::unique_ptr<gamescreen::ui::DisplayTemplateEditorWindow>>();
    // The tools window is new at each showing, but the display area it can open is held by the
    // lambda and outlives it.
    c.SetWindow(MainWindowId::DeveloperTools, [this, displayArea] {
        tools::ui::ToolFormHooks hooks;
        hooks.RouteReport = [this] { StatReportXXX(session_, "TEXT", this); };
        // Paints at once, so the opening screen behind the tools window shows the league as just
        // read. The league tools below only mark the news for refresh.
        hooks.ReloadLeague = [this] {
            reloadLeagueAfterTool();
            PaintNews();
        };
        hooks.ShowDisplayTestArea = [this, displayArea] {
            core::Program& program = session_.program;
            // Runs at every showing, also when the editor already exists, so the session's
            // templates are loaded anew before the window appears.
            core::LoadDisplayTemplates(program.Settings.Templates, program.Folders.ProgramFolder,
                                       program.InstallFolder);
            if (!*displayArea)
                *displayArea = std::make_unique<gamescreen::ui::DisplayTemplateEditorWindow>(
                    program.Settings.Templates, program.Folders.ProgramFolder, program.InstallFolder, this);
            (*displayArea)->exec();
        };
        tools::ui::DeveloperToolsWindow form(session_, std::move(hooks), this);
        form.exec();
    });
    // The league tools keep their boxes between showings: one window, hidden after each command.
    auto leagueTools = std::make_shared<std::unique_ptr<tools::ui::LeagueToolsWindow>>();
    c.SetWindow(MainWindowId::LeagueTools, [this, leagueTools] {
        // The hooks are moved into the window when it is first built. They capture only this, so
        // they remain right for later showings, whichever league is active then.
        if (!*leagueTools) {
            tools::ui::LeagueToolsHooks hooks;
            hooks.ReloadLeague = [this] {
                reloadLeagueAfterTool();
                state_.NewsRefresh = true;
            };
            *leagueTools = std::make_unique<tools::ui::LeagueToolsWindow>(session_, std::move(hooks), this);
        }
        (*leagueTools)->onActivated();
        (*leagueTools)->exec();
    });
    c.Set(MainRoutine::CalibrationReport, [this] {
        // The work sits in a builder that RunReport calls. The builder writes the report file and
        // returns the kind of report, here "DATABASE", by which it is routed.
        RunReport(session_, this, [this] {
            // The era figures come from the table as saved, not from unsaved edits in memory.
            core::LoadEraTable(session_.program.Era, session_.program.Folders.ProgramFolder,
                               session_.program.InstallFolder, core::EditionYear);
            // Has to follow the loading of the era table, because the report is built from the
            // session and would otherwise use the figures in memory.
            reports::WriteReportFile(session_.league.LeagueFolder, tools::BuildCalibrationReport(session_));
            return std::string("DATABASE");
        });
    });

    // League folders. The blank-league window lives on between uses so its choices stay.
    // (The command is copied each time it runs, so the window is held through a shared pointer.)
    auto blankWindow = std::make_shared<QPointer<tools::ui::BlankLeagueDialog>>();
    c.SetWindow(MainWindowId::BlankLeague, [this, blankWindow] {
        // The QPointer does not own the dialog; the main window does, as its parent. Should the
        // dialog be destroyed, the pointer turns null by itself and the next use builds another.
        QPointer<tools::ui::BlankLeagueDialog>& blank = *blankWindow;
        if (!blank) blank = new tools::ui::BlankLeagueDialog(session_, this);
        blank->exec();
        // Nothing is refreshed or told unless a league was created, so a cancelled dialog leaves
        // the opening screen as it was.
        if (blank->outcome().Created) {
            state_.NewsRefresh = true;
            if (!blank->outcome().messages.empty()) ShowNotes(blank->outcome().messages);
        }
    });
    c.SetWindow(MainWindowId::ModelLeague, [this] {
        tools::ui::ModelLeagueDialog model(session_, this);
        model.exec();
        // Unlike the blank league, messages are shown whether or not a league was built, so the
        // user also hears why a build did not go through. Only a built league refreshes the news.
        if (model.outcome().Built) state_.NewsRefresh = true;
        if (!model.outcome().messages.empty()) ShowNotes(model.outcome().messages);
    });
    c.Set(MainCommandId::CreateAllStarFolder, [this] {
        // The folder routine talks to the user through these hooks alone, in plain strings; the
        // conversion to Qt text and the choice of parent window stay here.
        tools::folders::AllStarHooks hooks;
        hooks.Message = [this](const std::string& text, const std::string& title) {
            platform::qt::dialogs().message(this, platform::qt::fromProgramText(text),
                                            platform::qt::fromProgramText(title));
        };
        hooks.AskYesNo = [this](const std::string& text, const std::string& title) {
            // Any answer other than Yes counts as no.
            return platform::qt::dialogs().question(this, platform::qt::fromProgramText(text),
                                                    platform::qt::fromProgramText(title)) ==
                   platform::qt::Answer::Yes;
        };
        hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
        hooks.RefreshNews = [this] {
            // The news is set before it is painted; the other way round, the screen would show the
            // earlier news until the next paint.
            state_.NewsRefresh = true;
            SetNews();
            PaintNews();
        };
        // The hooks capture this and are used while the call runs. Its messages are shown
        // afterwards, whatever the outcome.
        const tools::folders::AllStarOutcome out = tools::folders::CreateAllStarFolder(session_, hooks);
        if (!out.messages.empty()) ShowNotes(out.messages);
    });
    c.Set(MainCommandId::GenerateDefaultPlayerData, [this] {
        core::League& league = session_.league;
        // Team tables and game plans are read from the league folder into the session before the
        // ratings window opens, so the window starts from the saved teams.
        core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                    core::EraShotsFrom(session_.program.Era));
        // state_.game must point to a game here, also when none is being played: the sides and the
        // month and day handed to the window come from it.
        engine::Game& game = *state_.game;
        settings::ui::OpenDefaultRatings(session_, game.Sides, game.start.GameMonth, game.start.GameDay,
                                         this);
    });
}

}  // namespace shell
