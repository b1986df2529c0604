// The main window's team windows: the strategy, the draft and its rules, the dashboard,
// transactions, coaches, the league organiser, rosters, the team editor, the player database
// and the player card.
#include <memory>
#include <utility>

#include "core/league/LeagueSwitch.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtSpeechVoices.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/LeaderBoards.h"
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
#include "shell/OpeningLists.h"
#include "shell/OpeningScreen.h"
#include "shell/ui/DraftRoomOpener.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/PlayerCards.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/RosterCards.h"
#include "shell/ui/RosterReports.h"
#include "shell/ui/Unavailable.h"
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

namespace {

// Connects the team, draft, roster and player windows to the command table, with a callback per
// window id that builds its window when the command runs. The callbacks work on the shared
// session_ and state_, and windows that lead to other windows do so through hooks, either by
// calling an opener directly or by going back through Commands(). The organiser names its targets
// with its own enumeration, which the function below turns into main window ids. Several callbacks
// return at once while a game is in progress, because they would work on the same game sides.
// Changes that affect the opening screen are announced by setting state_.NewsRefresh.
MainWindowId organiserWindow(tools::ui::OrganiserWindow window) {
    using W = tools::ui::OrganiserWindow;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added one that has no case here.
    switch (window) {
        case W::LeagueTools:
            return MainWindowId::LeagueTools;
        case W::LeagueRules:
            return MainWindowId::LeagueRules;
        case W::Roster:
            return MainWindowId::Roster;
        case W::TeamEditor:
            return MainWindowId::TeamEditor;
        case W::BlankLeague:
            return MainWindowId::BlankLeague;
        case W::NewDraftLeague:
            return MainWindowId::NewDraftLeague;
        case W::PlayerDatabase:
            return MainWindowId::PlayerDatabase;
        case W::Leaders:
            return MainWindowId::Leaders;
        case W::DraftRoom:
            return MainWindowId::DraftRoom;
        case W::ScheduleEditor:
            return MainWindowId::ScheduleEditor;
    }
    // Reached just for a value outside the cases above; the league tools window then stands in for
    // it.
    return MainWindowId::LeagueTools;
}

}  // namespace

// Runs once to register the callbacks, and needs commands_ to be set beforehand. Its locals
// organiserPage and openRoster are captured by copy, since they go out of scope long before a
// command uses them.
void MainWindow::plugInTeams() {
    MainCommands& c = *commands_;

    // The team strategy window, on a team the user chooses.
    c.SetWindow(MainWindowId::TeamStrategy, [this] {
        team::ui::OpenStrategyWindow(
            session_, *state_.game, [this] { SaveSessionSetup(session_); }, this, 0,
            [this](QWidget* parent, int side, int slot, const std::vector<int>& rowSlots) {
                // The card opens over the parent the strategy window passes in, not over the main
                // window, and for the side it names; the transactions callback below fixes the
                // side at 1 instead.
                OpenSidePlayerCard(session_, state_, *state_.game, parent, side, slot, rowSlots);
            });
    });
    c.SetWindow(MainWindowId::DraftEligibility,
                [this] { team::ui::ShowDraftEligibility(session_.league, this); });
    // The draft order and the general managers of the draft, on the league's draft files.
    c.SetWindow(MainWindowId::DraftOrder, [this] {
        // Tested when the command runs, before the load below is built on the live game sides, so
        // a game being played keeps its teams.
        if (state_.game->Sides.GameInProgress) return;
        // Filled by position, so the order has to follow the fields of TeamLoad. The month and day
        // come from the start of the current game object, not from today's date.
        core::TeamLoad load{session_.league,
                            session_.program.Era,
                            session_.dice,
                            state_.game->Sides,
                            0,
                            1,
                            state_.game->start.GameMonth,
                            state_.game->start.GameDay,
                            {}};
        team::ui::ShowDraftOrder(load, this);
    });
    c.SetWindow(MainWindowId::DraftManagers,
                [this] { team::ui::ShowDraftGeneralManagers(session_.league, this); });
    // The draft room: the bar's "Draft" and Draft > "Draft Players", with no team on the clock.
    c.SetWindow(MainWindowId::DraftRoom, [this] { OpenDraftRoom(session_, state_, this); });
    // The coach and general-manager dashboard; the bar's "Coach/GM" opens it.
    c.SetWindow(MainWindowId::ManagerDashboard, [this] {
        // Nothing is built while a game is on: the dashboard gets the same Sides object that the
        // game uses.
        if (state_.game->Sides.GameInProgress) return;
        team::ui::DashboardHooks hooks;
        // The lambda inside runs with the roster window as its argument, to connect the two kinds
        // of player card. The roster is opened directly because the Roster command takes no team
        // and would use the one on side 1.
        hooks.OpenRoster = [this](int team) {
            team::ui::OpenRosterWindow(
                session_, *state_.game, [this] { SaveSessionSetup(session_); }, this, team,
                [this](team::ui::RosterWindow& roster) {
                    ConnectRosterCards(roster, session_, *state_.game, &state_.Career.Index);
                    ConnectPlayerCards(roster, session_, state_);
                });
        };
        // These two hooks use the command table, so they behave exactly like the main window's own
        // commands with the same ids. The string is the caption passed along with the id.
        hooks.OpenTeamRosters = [this] { Commands().OpenWindow(MainWindowId::LeagueOrganiser, "Rosters"); };
        hooks.OpenDraft = [this] { Commands().OpenWindow(MainWindowId::DraftRoom, "Draft"); };
        hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
        // Clears NewsHold as well as raising the refresh flag, which the other windows' hooks here
        // do not do. Keep the two together when changing this hook.
        hooks.NewsRefresh = [this] {
            state_.NewsHold = 0;
            state_.NewsRefresh = true;
        };
        // The hooks are moved into the window, so they must be complete by this line; the local is
        // not to be used afterwards.
        team::ui::ManagerDashboardWindow window(session_.league, session_.program.Era, session_.dice,
                                                state_.game->Sides, std::move(hooks), this);
        window.onActivated();
        window.exec();
    });
    // Transactions and roster tools, on game side 1; not during a game.
    c.SetWindow(MainWindowId::Transactions, [this] {
        if (state_.game->Sides.GameInProgress) return;
        team::ui::TransactionsHooks hooks;
        // The load passed in is ignored: the card is found from the row slots and the slot on side
        // 1 of the current game, the side this window works on.
        hooks.OpenPlayerCard = [this](core::TeamLoad&, const std::vector<int>& rows, int slot) {
            OpenSidePlayerCard(session_, state_, *state_.game, this, 1, slot, rows);
        };
        hooks.NewsRefresh = [this] { state_.NewsRefresh = true; };
        // The two hooks set above go in by move and the returned set replaces them, so the window
        // gets whatever this call hands back. Set OpenPlayerCard and NewsRefresh before it, so
        // that the call has them to work with. The salary rule is read now, once per opening.
        hooks = team::ui::TransactionPlayerCommands(std::move(hooks),
                                                    {session_.league.Rules.LeagueRules.SalaryValue, {}});
        team::ui::TransactionsWindow window(session_.league, session_.program.Era, session_.dice,
                                            state_.game->Sides, session_.program.Settings,
                                            session_.program.SeasonMonthNames, std::move(hooks), this);
        window.onActivated();
        window.exec();
    });
    // Coach files of any team, from a folder the user picks.
    c.SetWindow(MainWindowId::GamePlanImport,
                [this] { team::ui::OpenImportCoaches(session_, *state_.game, this); });
    // A new league folder ready for a draft; once made it is the active league.
    c.SetWindow(MainWindowId::NewDraftLeague, [this] {
        // findChild searches the main window's children at all depths by object name and gives
        // null when there is none. If that window is open the dialog is placed over it, otherwise
        // over the main window.
        auto* over = findChild<QWidget*>("HkRosters2021");
        tools::ui::NewDraftLeagueDialog window(session_, over ? over : this);
        // Set before exec(), because the dialog can call it while it runs. It raises the flag just
        // when a league is really reported as created, so a cancelled dialog leaves the news
        // alone.
        window.LeagueCreated = [this] { state_.NewsRefresh = true; };
        window.onActivated();
        window.exec();
    });
    // The league organiser's board; a left click on a team opens its roster screen. The page
    // shown is kept from one opening to the next.
    auto organiserPage = std::make_shared<int>(1);
    // Shared by the Roster command and the organiser's team clicks, so both get the same cards,
    // reports and folder. The parent is looked up at each call, as the window named here may or
    // may not be open.
    auto openRoster = [this](int team) {
        auto* over = findChild<QWidget*>("HkRosters2021");
        team::ui::OpenRosterWindow(
            session_, *state_.game, [this] { SaveSessionSetup(session_); }, over ? over : this, team,
            [this](team::ui::RosterWindow& roster) {
                ConnectRosterCards(roster, session_, *state_.game, &state_.Career.Index);
                ConnectPlayerCards(roster, session_, state_);
                // Set inside the callback because it needs the roster window that OpenRosterWindow
                // has created. The dashboard's own roster callback above connects the cards alone.
                roster.ReportHooks = RosterReportHooksFor(session_, state_);
                roster.EncyclopediaFolder = state_.EncyclopediaRoot;
            });
    };
    // One team's roster screen, on the team of game side 1 (a team the opening screen names).
    c.SetWindow(MainWindowId::Roster, [this, openRoster] {
        if (state_.game->Sides.GameInProgress) return;
        // The team is read when the command runs, not when it is registered, so the caller has to
        // put the wanted team in SideTeam[1] before opening this window.
        openRoster(state_.game->Sides.SideTeam[1]);
    });
    // The shared pointer is captured by copy, so the page number lives on with the callback after
    // plugInTeams has returned. A plain local captured by reference would be gone by then.
    c.SetWindow(MainWindowId::LeagueOrganiser, [this, organiserPage, openRoster] {
        tools::ui::OrganiserHooks hooks;
        hooks.OpenRoster = openRoster;
        hooks.OpenWindow = [this](tools::ui::OrganiserWindow window, const std::string& caption) {
            // Translates the organiser's own id and passes the result of OpenWindow back, so the
            // organiser can tell how the request went.
            return Commands().OpenWindow(organiserWindow(window), caption);
        };
        // Each case returns the result of its command. A command without a case falls through to
        // the false below, so a new enumerator needs a case here to have any effect.
        hooks.Run = [this](tools::ui::OrganiserCommand command) {
            switch (command) {
                case tools::ui::OrganiserCommand::Database:
                    return Commands().Run(MainCommandId::Database);
                case tools::ui::OrganiserCommand::ExhibitionGame:
                    return Commands().Run(MainCommandId::ExhibitionGame);
                case tools::ui::OrganiserCommand::ScheduledLeagueGame:
                    return Commands().Run(MainCommandId::ScheduledLeagueGame);
            }
            return false;
        };
        // This is a MainRoutine, not a MainCommandId; its result is not passed on.
        hooks.FillLeaderBoards = [this] { Commands().Run(MainRoutine::FillLeaderBoards); };
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        hooks.LeagueChanged = [this] { state_.NewsRefresh = true; };
        tools::ui::LeagueOrganiserWindow window(session_, std::move(hooks), this);
        // Must be set before onActivated() so the window starts on the kept page. The first
        // opening gets 1; if the user leaves on page 3, the line after exec() stores 3 and the
        // next opening starts there. The number is held in memory alone, so a new run of the
        // program begins at 1 again.
        window.DivisionPage = *organiserPage;
        window.onActivated();
        window.exec();
        *organiserPage = window.DivisionPage;
    });
    // The team editor over the whole league; its directory report goes to the report viewer.
    c.SetWindow(MainWindowId::TeamEditor, [this] {
        // The last argument runs when the directory report is asked for, so the lookup inside it
        // finds the editor if it is open and puts the report over it.
        team::ui::OpenTeamEditor(session_, *state_.game, this, [this] {
            auto* over = findChild<QWidget*>("HKMODIFYTEAM");
            ViewLeagueDirectory(session_, over ? over : this);
        });
        // The editor saves as it goes (a team switch saves the team left): the activation that
        // follows gathers the opening screen's news again before it paints.
        state_.NewsRefresh = true;
    });
    // The player database on the player table the command has just loaded.
    c.SetWindow(MainWindowId::PlayerDatabase, [this] {
        reports::ui::PlayerDatabaseSources sources;
        // The sources from here to the words are addresses of the session's and state's own
        // objects, not copies. The window therefore sees changes made to them while it is open,
        // and they must stay in place until exec() returns.
        sources.players = &state_.Players.Players;
        sources.teams = &session_.league.Teams;
        sources.setup = &session_.program.Settings.SetupData;
        sources.rules = &session_.league.Rules.LeagueRules;
        sources.era = &session_.program.Era;
        sources.words = &session_.program.Settings.Words;
        // Unlike the tables above, the folder is not passed by address. After a switch of league
        // the new one reaches the window as the result of SwitchLeague.
        sources.leagueFolder = session_.league.LeagueFolder;
        sources.logoFolder = session_.program.Folders.LogoFolder;
        sources.headerBack = SeasonModeOf(session_.league).Back;
        reports::ui::PlayerDatabaseHooks hooks;
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        hooks.OpenPlayerCard = [this](int player) {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            OpenLeaguePlayerCard(session_, state_, over ? over : this, player);
        };
        // The inner lambda holds the report by reference, so it may be used just while this hook
        // is running. If RunReport were changed to write later, the report would have to be
        // captured by copy.
        hooks.Route = [this](const reports::ReportText& report) {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            RunReport(session_, over ? over : this,
                      [this, &report] { return WriteReport(session_.league.LeagueFolder, report); });
        };
        hooks.RecentLeagues = [this] {
            std::vector<std::pair<std::string, std::string>> entries;
            // Keeps the order of RecentListEntries. The first of each pair is the text to show,
            // the second the folder, which is what SwitchLeague takes.
            for (const RecentListEntry& e : RecentListEntries(session_.program.Folders))
                entries.emplace_back(e.text, e.folder);
            return entries;
        };
        // Switches the whole session, not just this window, to another league. Messages are shown
        // first, whatever the outcome; then the result is either no value, when the folder was not
        // found, or the new league's folder once its players are loaded.
        hooks.SwitchLeague = [this](const std::string& folder) -> std::optional<std::filesystem::path> {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            const core::LeagueSwitchResult result = core::SwitchActiveLeague(session_, folder);
            // The same text is given for both string arguments. Showing it does not end the hook:
            // FolderFound alone decides whether the switch goes on.
            if (!result.NotAvailable.empty())
                platform::qt::dialogs().message(over, platform::qt::fromProgramText(result.NotAvailable),
                                                platform::qt::fromProgramText(result.NotAvailable),
                                                platform::qt::Icon::Critical);
            if (!result.messages.empty()) {
                std::string text;
                // Joins the messages into one box with a line break between them and none at the
                // start or end: "A" and "B" become "A", a break, then "B".
                for (const std::string& m : result.messages) text += (text.empty() ? "" : "\n") + m;
                platform::qt::dialogs().message(over, platform::qt::fromProgramText(text));
            }
            // Leaves before the refresh flag and the player table are touched, so the table
            // already loaded stays as it was.
            if (!result.FolderFound) return std::nullopt;
            state_.NewsRefresh = true;
            // Has to come after the switch, as it reads from the session, and before the return,
            // so that the table the window points to is loaded by the time the window gets the
            // folder.
            LoadPlayerTable(session_, state_);
            // Taken from the session after the switch and not from the argument, so the window
            // gets the folder the session really uses.
            return std::filesystem::path(session_.league.LeagueFolder);
        };
        // Both structures are moved in, so all sources and hooks must be set above this line.
        reports::ui::PlayerDatabaseWindow window(std::move(sources), std::move(hooks), this);
        window.exec();
    });
    // The player card of a league player the opening screen links to.
    c.SetWindow(MainWindowId::PlayerCard,
                [this] { OpenLeaguePlayerCard(session_, state_, this, state_.CardPlayerId); });
}

}  // namespace shell
