// The main window's report commands and windows: the reports written and routed, the league,
// team, web site, encyclopedia, search, box search, leaders and recap windows.
#include <memory>
#include <utility>

#include "core/league/League.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtSpeechEngine.h"
#include "platform/qt/QtSpeechVoices.h"
#include "platform/qt/ScreenFit.h"
#include "reports/LeaderBoards.h"
#include "reports/LeagueReports.h"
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
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/OpeningScreen.h"
#include "shell/ui/EncyclopediaOpener.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/Unavailable.h"
#include "team/ui/DraftOrderDialog.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/ManagerDashboardWindow.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/StrategyOpener.h"
#include "team/ui/TeamEditorWindow.h"
#include "team/ui/TransactionsWindow.h"
#include "team/ui/TransactionsWindowCommands.h"
#include "tools/folders/AllStarLeague.h"
#include "tools/ui/DeveloperToolsWindow.h"
#include "tools/ui/ExportGamesWindow.h"
#include "tools/ui/ImportGamesWindow.h"
#include "tools/ui/LeagueOrganiserWindow.h"
#include "tools/ui/LeagueToolsWindow.h"
#include "tools/ui/NewDraftLeagueDialog.h"
#include "tools/ui/SeasonInstallDialog.h"

namespace shell {

// Connects the report and search commands to the code that builds, writes and routes their
// reports. A plain report is a builder run through RunReport, which writes the report file and
// names the kind to route. A report window instead gets hooks that reach back into the session,
// the game state and the routing. Most windows are found among this window's children by object
// name, created on first use and shown again later, so their hooks must capture nothing that
// differs between openings. The leader boards are filled by a routine of their own, which has to
// run before the leaders window is shown.
void MainWindow::plugInReports() {
    MainCommands& c = *commands_;

    // Reports: each writes "PVN.txt" and routes it. After each the game's sim-to stop point is
    // dropped (a report looked at during a game ends the run to it) and the opening screen is
    // repainted.
    setAfterReportHook([this] {
        // Set once for all reports. The hook keeps the address of this window, so it must not be
        // called after the window is gone.
        state_.game->modes.ZoomTarget = engine::Word::None;
        PaintNews();
    });
    c.Set(MainRoutine::RecordsReport, [this] { RecordsReport(session_, this); });
    // Only functions taking just the session and a parent fit this table. The quick league report
    // needs a third argument and is registered on its own below.
    const std::pair<MainCommandId, void (*)(core::Session&, QWidget*)> reports[] = {
        {MainCommandId::CurrentInjuries, onInjuryChosen},
        {MainCommandId::InjuryHistory, onInjuryHistoryChosen},
        {MainCommandId::Suspensions, onSuspensionsChosen},
        {MainCommandId::Highlights, onHighlightsChosen},
        {MainCommandId::TeamSalaries, onTeamSalariesChosen},
        {MainCommandId::TopPlayerSalaries, onTopPlayerSalariesChosen},
        {MainCommandId::PrintTransactions, onPrintTransactionsClicked},
        {MainCommandId::TeamVsTeam, onTeamVsTeamChosen},
        {MainCommandId::TopPerformances, onTopMerformancesPlayerChosen}};
    // The capture copies the function pointer out of the table. The table is local, so a reference
    // into it would dangle once this method returns, and before C++20 a structured binding cannot
    // be captured by its plain name.
    for (const auto& [command, report] : reports)
        c.Set(command, [this, report = report] { report(session_, this); });
    // The sources are gathered when the command runs, not here, so they describe the league as it
    // is then.
    c.Set(MainCommandId::QuickLeagueReport,
          [this] { onQuickLeagueReportChosen(session_, this, LeagueReportSources(session_)); });
    // The league reports compute from the league in memory; the commands reload what they reload.
    using LeagueReport = reports::ReportText (*)(const core::Session&);
    // Two steps: calling routed() now only stores the builder, and the lambda it returns does the
    // work later. For example, routed(reports::PowerRankingsReport) computes nothing here; when
    // the PowerRankings routine runs, RunReport calls the inner lambda, which builds the text from
    // the session, writes it to the league folder and returns what WriteReport gives for routing.
    const auto routed = [this](LeagueReport build) {
        return [this, build] {
            RunReport(session_, this,
                      [this, build] { return WriteReport(session_.league.LeagueFolder, build(session_)); });
        };
    };
    const std::pair<MainRoutine, LeagueReport> leagueReports[] = {
        {MainRoutine::StandingsDivision, reports::DivisionStandingsReport},
        {MainRoutine::StandingsConference, reports::ConferenceStandingsReport},
        {MainRoutine::PowerRankings, reports::PowerRankingsReport},
        {MainRoutine::AllStarTeams, reports::AllStarTeamsReport}};
    for (const auto& [routine, build] : leagueReports) c.Set(routine, routed(build));
    // Built like the four above, but keyed by a menu command instead of a routine, so it cannot
    // stand in their table.
    c.Set(MainCommandId::MvpAward, routed(reports::MvpAwardReport));
    // The league reports window is loaded on first use and afterwards only hidden.
    c.SetWindow(MainWindowId::LeagueReports, [this] {
        // The name must equal the objectName the window carries. If the two differed, the search
        // would find nothing and each opening would add another window. The main window owns the
        // result as its parent, so it is not deleted here.
        auto* window =
            findChild<reports::ui::LeagueReportsWindow*>("HKLEAGUEREPORTS", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::LeagueReportsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.LoadSetup = [this] {
                // The reload needs a list to put its notes in; they are not shown from here.
                std::vector<std::string> notes;
                core::ReloadSetup(session_, notes);
            };
            hooks.ReloadTeams = [this] {
                core::League& league = session_.league;
                core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans,
                                            league.TeamTables, core::EraShotsFrom(session_.program.Era));
            };
            hooks.LabelColours = [this] {
                // Worked out at each call, so the labels follow a switch between season modes. The
                // first colour is the mode's background, the second is white.
                const platform::Colour back = SeasonModeOf(session_.league).Back;
                return std::pair{
                    QColor(platform::RedOf(back), platform::GreenOf(back), platform::BlueOf(back)),
                    QColor(Qt::white)};
            };
            hooks.Route = [this](const reports::ReportText& report) {
                // Looked up again because the hooks are made before the window exists, so there is
                // no pointer to capture yet. Output opens over the report window, or over the main
                // window if that is not found.
                QWidget* over = findChild<reports::ui::LeagueReportsWindow*>("HKLEAGUEREPORTS",
                                                                             Qt::FindDirectChildrenOnly);
                // The builder holds the report by reference, so it has to run before Route
                // returns. It must not be stored for later use.
                RunReport(session_, over ? over : this,
                          [this, &report] { return WriteReport(session_.league.LeagueFolder, report); });
            };
            window = new reports::ui::LeagueReportsWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The web site window is loaded on first use and afterwards only hidden.
    c.SetWindow(MainWindowId::WebsiteExport, [this] {
        auto* window =
            findChild<reports::ui::WebsiteExportWindow*>("HKCREATEWEBSITE", Qt::FindDirectChildrenOnly);
        if (!window) {
            // These hooks give the web site export its own way to save the setup and to read setup
            // and league again, always through the session that is current when they are called.
            reports::ui::CreateWebsiteHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.LoadSetup = [this] {
                std::vector<std::string> notes;
                core::ReloadSetup(session_, notes);
            };
            hooks.ReloadLeague = [this] {
                core::League& league = session_.league;
                league.PlayedGames = core::LoadScores(league.LeagueFolder);
                core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans,
                                            league.TeamTables, core::EraShotsFrom(session_.program.Era));
                // Last of the three, because the schedule is read against a view of the teams.
                // Loading it before the teams would match it to the previous table.
                core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                                   core::ScheduleViewOf(league.Teams), league.ScheduleGames,
                                   league.CalendarYear);
            };
            hooks.RecordsReport = [this] {
                // The records pass through the report file: they are written there first and then
                // read back as text. A report written between the two steps would be returned in
                // their place.
                IndividualRecords(session_);
                return reports::ReadReportFile(session_.league.LeagueFolder);
            };
            window = new reports::ui::WebsiteExportWindow(session_, state_.Players, std::move(hooks), this);
        }
        window->exec();
    });

    // The encyclopedia window is loaded on first use and afterwards only hidden.
    c.SetWindow(MainWindowId::Encyclopedia, [this] { OpenEncyclopediaWindow(session_, state_, this); });

    // The team reports window is loaded on first use and afterwards only hidden.
    c.SetWindow(MainWindowId::TeamReports, [this] {
        auto* window =
            findChild<reports::ui::TeamReportsWindow*>("HKTEAMREPORTS", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::TeamReportsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.Route = [this](const std::string& kind, const reports::ui::TeamReportRoute& route) {
                // Carries the window's own route description over to the router's options field by
                // field. A field added to the route has no effect on the output until it is copied
                // here as well.
                ReportRouteOptions options;
                options.OneTeamCity = route.OneTeamCity;
                options.BoxGame = route.BoxGame;
                options.TeamReportsBoxList = route.boxList;
                options.NoBoxArrows = route.NoBoxArrows;
                QWidget* over =
                    findChild<reports::ui::TeamReportsWindow*>("HKTEAMREPORTS", Qt::FindDirectChildrenOnly);
                StatReportXXX(session_, kind, over ? over : this, options);
            };
            hooks.OpenPlayerCard = [this](const core::PlayerRecord& player) { OpenPlayerCardFor(player); };
            hooks.GameInProgress = [this] { return state_.game->Sides.GameInProgress; };
            // Gives the address of element 1, passing over element 0. It is taken anew at each
            // call, so it follows state_.game if that comes to point to another game.
            hooks.Energy = [this] { return &state_.game->energy.PlayerEnergy[1]; };
            window = new reports::ui::TeamReportsWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The player search window is loaded on first use and afterwards only hidden.
    c.SetWindow(MainWindowId::PlayerSearch, [this] {
        auto* window =
            findChild<reports::ui::PlayerSearchWindow*>("HKPLAYERSEARCH", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::PlayerSearchHooks hooks;
            // The chosen player goes through OpenPlayerCardFor, the same path the team reports and
            // the leaders use, so the card is opened alike from each of them.
            hooks.OpenPlayerCard = [this](const core::PlayerRecord& player) { OpenPlayerCardFor(player); };
            window = new reports::ui::PlayerSearchWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The box search windows are loaded on first use and afterwards only hidden.
    const auto gameLogsHooks = [this](const char* windowName) {
        // Builds the routing hooks for four windows: both game log searches, the leaders by date
        // and team against team. The name is kept as a bare pointer, not copied, so callers must
        // pass a string literal or something else that lives as long as the window.
        reports::ui::GameLogsHooks hooks;
        hooks.Route = [this, windowName](const std::string& kind,
                                         const std::optional<reports::StoredBoxGame>& box) {
            ReportRouteOptions options;
            // An empty optional is passed on as it is and means that the report belongs to no
            // single box game.
            options.BoxGame = box;
            // The windows sharing this hook have different types, so the search is for any QDialog
            // and the name alone tells them apart.
            QWidget* over = findChild<QDialog*>(windowName, Qt::FindDirectChildrenOnly);
            StatReportXXX(session_, kind, over ? over : this, options);
        };
        return hooks;
    };
    // gameLogsHooks is a local of this method, so it is captured by value; a reference would be
    // dead by the time the command runs.
    c.SetWindow(MainWindowId::PlayerGameLogSearch, [this, gameLogsHooks] {
        auto* window = findChild<reports::ui::PlayerGameLogSearchWindow*>("HKPLAYERGAMELOGS",
                                                                          Qt::FindDirectChildrenOnly);
        if (!window)
            window =
                new reports::ui::PlayerGameLogSearchWindow(session_, gameLogsHooks("HKPLAYERGAMELOGS"), this);
        window->exec();
    });
    c.SetWindow(MainWindowId::TeamGameLogSearch, [this, gameLogsHooks] {
        // The name used for this search and the one given to gameLogsHooks must be the same
        // string. If they differed, the reports would open over the main window instead of over
        // the search window.
        auto* window =
            findChild<reports::ui::TeamGameLogSearchWindow*>("HKTeamGameLogs", Qt::FindDirectChildrenOnly);
        if (!window)
            window =
                new reports::ui::TeamGameLogSearchWindow(session_, gameLogsHooks("HKTeamGameLogs"), this);
        window->exec();
    });
    c.SetWindow(MainWindowId::LeadersByDate, [this, gameLogsHooks] {
        auto* window =
            findChild<reports::ui::LeadersByDateWindow*>("HkLeadersByDate", Qt::FindDirectChildrenOnly);
        if (!window)
            window = new reports::ui::LeadersByDateWindow(session_, gameLogsHooks("HkLeadersByDate"), this);
        window->exec();
    });
    c.SetWindow(MainWindowId::StandingsByDate, [this] {
        auto* window =
            findChild<reports::ui::StandingsByDateWindow*>("HkStandingsByDate", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::StandingsByDateHooks hooks;
            // The text is kept in the shell's state, not in the window, so other parts of the
            // shell can read it.
            hooks.SetDateText = [this](const std::string& text) { state_.StandingsDateText = text; };
            hooks.Route = [this](const std::string& kind) {
                QWidget* over = findChild<QDialog*>("HkStandingsByDate", Qt::FindDirectChildrenOnly);
                StatReportXXX(session_, kind, over ? over : this, {});
            };
            // The opening screen shows the standings of the choice until it is next painted;
            // the league keeps its own results.
            hooks.PaintNews = [this](const core::TeamTable& teams) {
                // PaintNews takes no table, so the chosen standings have to stand in
                // session_.league.Teams while it paints. The exchange moves the league's own table
                // out to stored and copies the chosen one in; the last step moves the league's
                // table back and drops the copy. Nothing that saves the teams may run in between,
                // or the chosen standings would be written as the league's results.
                core::TeamTable stored = std::exchange(session_.league.Teams, teams);
                PaintNews();
                session_.league.Teams = std::move(stored);
            };
            window = new reports::ui::StandingsByDateWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });
    c.SetWindow(MainWindowId::TeamVsTeam, [this, gameLogsHooks] {
        auto* window = findChild<reports::ui::TeamVsTeamWindow*>("HkTeamVsTeam", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::TeamVsTeamHooks hooks;
            // Route here takes the whole hook set the helper returns, not a single function as in
            // the windows above.
            hooks.Route = gameLogsHooks("HkTeamVsTeam");
            // Asked for at each call, so the window works on the sides of the current game and not
            // on a copy made when it was built.
            hooks.Sides = [this] { return &state_.game->Sides; };
            window = new reports::ui::TeamVsTeamWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });
    c.SetWindow(MainWindowId::GameRecaps, [this] {
        auto* window = findChild<reports::ui::GameRecapsWindow*>("HkGameRecaps", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::GameRecapsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            window = new reports::ui::GameRecapsWindow(session_, std::move(hooks), this);
        }
        // Done before every showing, the first included, because the window is reused and a skip
        // left over from the last showing would otherwise still apply.
        window->ClearSkipActivate();
        window->exec();
    });

    // The leader boards: filled before the leaders window opens, once per opening.
    leaderBoards_ = std::make_shared<reports::LeaderBoardData>();
    c.Set(MainRoutine::FillLeaderBoards, [this] {
        // The board object is made once, just above, and refilled in place from then on.
        reports::LeaderBoardData& boards = *leaderBoards_;
        // The boards are refilled when they are marked stale, when the league folder differs or
        // when the number of played games differs. With 40 games at the last fill, an opening at
        // 40 in the same folder keeps the boards and one at 41 refills them. A change that leaves
        // the count alone, such as edited statistics, is noticed only through LeaderBoardsStale.
        if (state_.LeaderBoardsStale || leaderBoardsFolder_ != session_.league.LeagueFolder ||
            leaderBoardsGames_ != session_.league.PlayedGames.size())
            boards.LeaderBoardsFilled = false;
        // The mark is used up here, after the test; clearing it earlier would lose the request.
        // From now on LeaderBoardsFilled carries the decision.
        state_.LeaderBoardsStale = false;
        // Returns before the wait cursor is set, so that switching it on and off stays paired.
        if (boards.LeaderBoardsFilled) return;
        setWaitCursor(true);
        reports::FillLeaderBoards(boards, state_.Players.Players, session_.league.Teams,
                                  session_.program.Era);
        // Folder and count are noted after the fill, so they describe the boards just made and
        // serve as the comparison at the next opening.
        leaderBoardsFolder_ = session_.league.LeagueFolder;
        leaderBoardsGames_ = session_.league.PlayedGames.size();
        setWaitCursor(false);
    });
    // Does not fill the boards itself, so the routine above has to have run. The window is given
    // the board object itself; as long as the window lives, leaderBoards_ should keep pointing to
    // that same object.
    c.SetWindow(MainWindowId::Leaders, [this] {
        auto* window = findChild<reports::ui::LeadersWindow*>("HkLeaders2023", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::LeadersHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.Route = [this](const std::string& kind) {
                QWidget* over =
                    findChild<reports::ui::LeadersWindow*>("HkLeaders2023", Qt::FindDirectChildrenOnly);
                StatReportXXX(session_, kind, over ? over : this);
            };
            hooks.OpenPlayerCard = [this](const core::PlayerRecord& player) { OpenPlayerCardFor(player); };
            window = new reports::ui::LeadersWindow(session_, state_.Players.Players, *leaderBoards_,
                                                    std::move(hooks), this);
        }
        window->exec();
    });
}

}  // namespace shell
