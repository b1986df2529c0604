#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <memory>
#include <utility>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/sound/NarratorVoice.h"
#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/NarratorTranslationWindow.h"
#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtMediaPlayer.h"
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
#include "settings/ui/DefaultRatingsWindow.h"
#include "settings/ui/EraAveragesWindow.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/OpeningLists.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/DraftRoomOpener.h"
#include "shell/ui/EncyclopediaOpener.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/PlayerCards.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/RosterCards.h"
#include "shell/ui/RosterReports.h"
#include "shell/ui/SeasonWindows.h"
#include "shell/ui/Splash.h"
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

namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

QRect toRect(const LayoutRect& r) {
    return QRect(qRound(r.left), qRound(r.top), qRound(r.right()) - qRound(r.left),
                 qRound(r.bottom()) - qRound(r.top));
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = path.find(" > ", start);
        parts.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 3;
    }
    return parts;
}

}  // namespace

int CommandButtonHeight(double fontPointSize) {
    // 15 twips to the pixel at the usual 96 dots per inch.
    return std::max(1, static_cast<int>(std::lround(32.0 * fontPointSize / 15.0)));
}

MainWindow::MainWindow(core::Session& session, MainMenuState& state, QWidget* parent,
                       platform::SpeechVoices* voices)
    : QMainWindow(parent), session_(session), state_(state), voices_(voices) {
    if (!voices_) {
        ownVoices_ = std::make_unique<platform::qt::QtSpeechVoices>();
        voices_ = ownVoices_.get();
    }
    setObjectName("HKMAINMENU");
    setWindowTitle("Pelvane Hockey");

    MainWindowHooks hooks;
    hooks.SetNews = [this] { SetNews(); };
    hooks.PaintNews = [this] { PaintNews(); };
    hooks.SetOpeningSeasonList = [this] { Commands().Run(kSetOpeningSeasonList); };
    hooks.FormActivate = [this] { onActivated(); };
    hooks.HideSplash = [this] {
        if (SplashPicture) SplashPicture->hide();
    };
    hooks.ExitProgram = [this] { ExitProgram(); };
    hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
    hooks.Beep = [] { platform::qt::dialogs().beep(); };
    hooks.Message = [this](const std::string& text, const std::string& title) {
        platform::qt::dialogs().message(this, fromUtf8(text), fromUtf8(title));
    };
    hooks.AskCritical = [this](const std::string& text, const std::string& title) {
        const auto answer = platform::qt::dialogs().question(this, fromUtf8(text), fromUtf8(title),
                                                             platform::qt::Icon::Critical);
        state_.MessageAnswer = static_cast<int>(answer);
        return answer == platform::qt::Answer::Yes;
    };
    hooks.Unavailable = [this](const std::string& name) { Unavailable(name, this); };
    hooks.Notes = [this](const std::vector<std::string>& notes) { ShowNotes(notes); };
    commands_ = std::make_unique<MainCommands>(session_, state_, std::move(hooks));
    commands_->SetWindow("HKabout", [this] {
        AboutDialog about(this);
        about.exec();
    });
    plugInModules();

    onOpened();
}

MainWindow::~MainWindow() {
    setAfterReportHook(nullptr);
    while (waitDepth_ > 0) setWaitCursor(false);
}

void MainWindow::OpenPlayerCardFor(const core::PlayerRecord& player) {
    // A game in progress keeps its window in front; the card is not opened over it. The card
    // shows its own copy of the record, so no game side changes.
    if (state_.game->Sides.GameInProgress) return;
    OpenPlayerRecordCard(session_, state_, this, player);
}

void MainWindow::plugInModules() {
    MainCommands& c = *commands_;

    // The opening screen.
    c.Set(kPaintNews, [this] {
        if (opening_) opening_->Paint();
    });
    c.Set(kSetOpeningSeasonList, [this] {
        if (opening_) opening_->SetOpeningSeasonList();
    });
    c.Set(kSetNews, [this] {
        try {
            shell::SetNews(session_, state_);
        } catch (const std::exception& e) {
            ShowNotes({e.what()});
        }
    });

    // Play
    play_ = std::make_unique<GameStartDialogs>(session_, state_, gameStartFlags_, c.hooks(), this);
    const std::pair<const char*, void (*)(GameStartContext&)> plays[] = {
        {"EXHIBITIONGAME", EXHIBITIONGAME},
        {"ScenarioGameMenu", ScenarioGameMenu},
        {"LEAGUEGAME", LEAGUEGAME},
        {"UnscheduledPlayoffGamesMenu", UnscheduledPlayoffGamesMenu},
        {"SCHEDULEDGAME", SCHEDULEDGAME},
        {"ScheduledPlayoffGamesMenu", ScheduledPlayoffGamesMenu},
        {"TOURNAMENTGAMEMENU", TOURNAMENTGAMEMENU},
        {"PlayoffBracketsCommand", shell::PlayoffBracketsCommand},
        {"RESUMEGAMEMENU", RESUMEGAMEMENU}};
    for (const auto& [control, command] : plays)
        c.Set(control, [this, command = command] { command(play_->context()); });

    // Reports: each writes "PVN.txt" and routes it; the opening screen is repainted after each.
    setAfterReportHook([this] { PaintNews(); });
    c.Set(kRecordsReport, [this] { RecordsReport(session_, this); });
    const std::pair<const char*, void (*)(core::Session&, QWidget*)> reports[] = {
        {"InjuryMenu", onInjuryChosen},
        {"InjuryHistoryMenu", onInjuryHistoryChosen},
        {"SuspensionsMenu", onSuspensionsChosen},
        {"HighlightsMenu", onHighlightsChosen},
        {"TeamSalariesMenu", onTeamSalariesChosen},
        {"TopPlayerSalariesMenu", onTopPlayerSalariesChosen},
        {"PrintTransactions", onPrintTransactionsClicked},
        {"TeamVsTeamMenu", onTeamVsTeamChosen},
        {"TopMerformancesPlayerMenu", onTopMerformancesPlayerChosen}};
    for (const auto& [control, report] : reports)
        c.Set(control, [this, report = report] { report(session_, this); });
    c.Set("QuickLeagueReportMenu",
          [this] { onQuickLeagueReportChosen(session_, this, LeagueReportSources(session_)); });
    // The league reports compute from the league in memory; the commands reload what they reload.
    const std::pair<const char*, reports::ReportText (*)(const core::Session&)> leagueReports[] = {
        {kStandingsDivision, reports::DivisionStandingsReport},
        {kStandingsConference, reports::ConferenceStandingsReport},
        {kPowerRankings, reports::PowerRankingsReport},
        {kAllStarTeams, reports::AllStarTeamsReport},
        {"MvpAwardMenu", reports::MvpAwardReport}};
    for (const auto& [control, build] : leagueReports)
        c.Set(control, [this, build = build] {
            RunReport(session_, this,
                      [this, build] { return WriteReport(session_.league.LeagueFolder, build(session_)); });
        });
    // The league reports window is loaded on first use and afterwards only hidden.
    c.SetWindow("HKLEAGUEREPORTS", [this] {
        auto* window =
            findChild<reports::ui::LeagueReportsWindow*>("HKLEAGUEREPORTS", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::LeagueReportsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.Route = [this](const reports::ReportText& report) {
                QWidget* over = findChild<reports::ui::LeagueReportsWindow*>("HKLEAGUEREPORTS",
                                                                             Qt::FindDirectChildrenOnly);
                RunReport(session_, over ? over : this,
                          [this, &report] { return WriteReport(session_.league.LeagueFolder, report); });
            };
            window = new reports::ui::LeagueReportsWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The web site window is loaded on first use and afterwards only hidden.
    c.SetWindow("HKCREATEWEBSITE", [this] {
        auto* window =
            findChild<reports::ui::WebsiteExportWindow*>("HKCREATEWEBSITE", Qt::FindDirectChildrenOnly);
        if (!window) {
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
                core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                                   core::ScheduleViewOf(league.Teams), league.ScheduleGames,
                                   league.CalendarYear);
            };
            hooks.RecordsReport = [this] {
                IndividualRecords(session_);
                return reports::ReadReportFile(session_.league.LeagueFolder);
            };
            window = new reports::ui::WebsiteExportWindow(session_, state_.Players, std::move(hooks), this);
        }
        window->exec();
    });

    // The encyclopedia window is loaded on first use and afterwards only hidden.
    c.SetWindow("HKENCYCLOPEDIA", [this] { OpenEncyclopediaWindow(session_, state_, this); });

    // The team reports window is loaded on first use and afterwards only hidden.
    c.SetWindow("HKTEAMREPORTS", [this] {
        auto* window =
            findChild<reports::ui::TeamReportsWindow*>("HKTEAMREPORTS", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::TeamReportsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            hooks.Route = [this](const std::string& kind, const reports::ui::TeamReportRoute& route) {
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
            hooks.Stamina = [this] { return &state_.game->Sides.Stamina[1]; };
            hooks.Energy = [this] { return &state_.game->energy.PlayerEnergy[1]; };
            window = new reports::ui::TeamReportsWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The player search window is loaded on first use and afterwards only hidden.
    c.SetWindow("HKPLAYERSEARCH", [this] {
        auto* window =
            findChild<reports::ui::PlayerSearchWindow*>("HKPLAYERSEARCH", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::PlayerSearchHooks hooks;
            hooks.OpenPlayerCard = [this](const core::PlayerRecord& player) { OpenPlayerCardFor(player); };
            window = new reports::ui::PlayerSearchWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });

    // The box search windows are loaded on first use and afterwards only hidden.
    const auto gameLogsHooks = [this](const char* windowName) {
        reports::ui::GameLogsHooks hooks;
        hooks.Route = [this, windowName](const std::string& kind,
                                         const std::optional<reports::StoredBoxGame>& box) {
            ReportRouteOptions options;
            options.BoxGame = box;
            QWidget* over = findChild<QDialog*>(windowName, Qt::FindDirectChildrenOnly);
            StatReportXXX(session_, kind, over ? over : this, options);
        };
        return hooks;
    };
    c.SetWindow("HKPLAYERGAMELOGS", [this, gameLogsHooks] {
        auto* window = findChild<reports::ui::PlayerGameLogSearchWindow*>("HKPLAYERGAMELOGS",
                                                                          Qt::FindDirectChildrenOnly);
        if (!window)
            window =
                new reports::ui::PlayerGameLogSearchWindow(session_, gameLogsHooks("HKPLAYERGAMELOGS"), this);
        window->exec();
    });
    c.SetWindow("HKTeamGameLogs", [this, gameLogsHooks] {
        auto* window =
            findChild<reports::ui::TeamGameLogSearchWindow*>("HKTeamGameLogs", Qt::FindDirectChildrenOnly);
        if (!window)
            window =
                new reports::ui::TeamGameLogSearchWindow(session_, gameLogsHooks("HKTeamGameLogs"), this);
        window->exec();
    });
    c.SetWindow("HkLeadersByDate", [this, gameLogsHooks] {
        auto* window =
            findChild<reports::ui::LeadersByDateWindow*>("HkLeadersByDate", Qt::FindDirectChildrenOnly);
        if (!window)
            window = new reports::ui::LeadersByDateWindow(session_, gameLogsHooks("HkLeadersByDate"), this);
        window->exec();
    });
    c.SetWindow("HkStandingsByDate", [this] {
        auto* window =
            findChild<reports::ui::StandingsByDateWindow*>("HkStandingsByDate", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::StandingsByDateHooks hooks;
            hooks.SetDateText = [this](const std::string& text) { state_.StandingsDateText = text; };
            hooks.Route = [this](const std::string& kind) {
                QWidget* over = findChild<QDialog*>("HkStandingsByDate", Qt::FindDirectChildrenOnly);
                StatReportXXX(session_, kind, over ? over : this, {});
            };
            // The opening screen shows the standings of the choice until it is next painted;
            // the league keeps its own results.
            hooks.PaintNews = [this](const core::TeamTable& teams) {
                core::TeamTable stored = std::exchange(session_.league.Teams, teams);
                PaintNews();
                session_.league.Teams = std::move(stored);
            };
            window = new reports::ui::StandingsByDateWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });
    c.SetWindow("HkTeamVsTeam", [this, gameLogsHooks] {
        auto* window = findChild<reports::ui::TeamVsTeamWindow*>("HkTeamVsTeam", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::TeamVsTeamHooks hooks;
            hooks.Route = gameLogsHooks("HkTeamVsTeam");
            hooks.Sides = [this] { return &state_.game->Sides; };
            window = new reports::ui::TeamVsTeamWindow(session_, std::move(hooks), this);
        }
        window->exec();
    });
    c.SetWindow("HkGameRecaps", [this] {
        auto* window = findChild<reports::ui::GameRecapsWindow*>("HkGameRecaps", Qt::FindDirectChildrenOnly);
        if (!window) {
            reports::ui::GameRecapsHooks hooks;
            hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
            window = new reports::ui::GameRecapsWindow(session_, std::move(hooks), this);
        }
        window->ClearSkipActivate();
        window->exec();
    });

    // The leader boards: filled before the leaders window opens, once per opening.
    leaderBoards_ = std::make_shared<reports::LeaderBoardData>();
    c.Set(kFillLeaderBoards, [this] {
        reports::LeaderBoardData& boards = *leaderBoards_;
        if (leaderBoardsFolder_ != session_.league.LeagueFolder ||
            leaderBoardsGames_ != session_.league.PlayedGames.size())
            boards.LeaderBoardsFilled = false;
        if (boards.LeaderBoardsFilled) return;
        setWaitCursor(true);
        reports::FillLeaderBoards(boards, state_.Players.Players, session_.league.Teams,
                                  session_.program.Era);
        leaderBoardsFolder_ = session_.league.LeagueFolder;
        leaderBoardsGames_ = session_.league.PlayedGames.size();
        setWaitCursor(false);
    });
    c.SetWindow("HkLeaders2023", [this] {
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

    // Internet and Help. The web addresses are settings not given yet: those items say so.
    const WebPageSettings pages;
    // Network games: the connection windows; the label follows the connection.
    net_ =
        std::make_unique<gamescreen::ui::NetPlay>(*state_.game, session_.league, session_.program.Era, this);
    net_->setup = &session_.program.Settings.SetupData;
    net_->monthNames = &session_.program.SeasonMonthNames;
    // Received chat is spoken when the preferences ask for it; the voice is made on first use.
    net_->speakChat = [this](const std::string& text) {
        const core::Program& program = session_.program;
        if (program.Settings.SetupData.InternetChat != 1) return;
        if (!chatVoice_) chatVoice_ = std::make_unique<platform::qt::QtSpeechEngine>();
        gamescreen::SpeakChatText(text, program.Settings.SetupData, program.Translations, chatVoice_.get());
    };
    play_->Net = net_.get();
    net_->changed = [this] {
        WinsockLabel->setText(fromUtf8(net_->LabelText()));
        if (auto enabled = LockedMenusEnabled(state_.GameInProgress(), state_.NetClient()))
            for (const char* menu : kLockedMenus) Menus.at(menu)->menuAction()->setEnabled(*enabled);
    };
    c.Set("HOSTGAMESESSION", [this] { net_->HostGameSession(); });
    c.Set("JOINGAMESESSION", [this] { net_->JoinGameSession(); });
    c.Set("InternetDisconnect", [this] { net_->Disconnect(); });
    c.Set(kCloseNetwork, [this] { net_->Disconnect(); });
    c.Set("OpenWindowsFirewallPort1450", [this] { OpenWindowsFirewallPort1450(this); });
    c.Set("FINDIPADDRESS", [this, pages] { FINDIPADDRESS(pages, Commands().hooks(), this); });
    c.Set("ServiceUpdates", [this, pages] { ServiceUpdates(pages, Commands().hooks(), this); });
    c.Set("CheckForGameUpdates", [this, pages] { CheckForGameUpdates(pages, Commands().hooks(), this); });
    c.Set("ShopForHockeySeasons", [this, pages] { ShopForHockeySeasons(pages, Commands().hooks(), this); });
    c.Set("VisitVOSSFIELD", [this, pages] { VisitVOSSFIELD(pages, Commands().hooks(), this); });
    c.Set("HockeyManualMenu", [this] { HockeyManualMenu(session_, this); });
    c.Set("HockeyStartegyGuideMenu", [this] { HockeyStartegyGuideMenu(session_, this); });

    // The active league's selection.
    c.SetWindow("HKSETUPFORM", [this] {
        std::function<void()> install;
        if (Commands().HasWindow("HKINSTALLFORM"))
            install = [this] { Commands().OpenWindow("HKINSTALLFORM", "Install New Season"); };
        LeagueChooserDialog form(session_, state_, this, install);
        form.Open();
    });
    // League folders: season installation, the backup copy and the deletion of a season folder.
    c.SetWindow("HKINSTALLFORM", [this] {
        tools::ui::SeasonInstallDialog form(
            session_,
            [this] {
                state_.NewsRefresh = true;
                state_.NewsHold = 0;
                state_.SetGameInProgress(false);
            },
            this);
        form.exec();
    });
    c.SetWindow("HKZIPLEAGUEFILES", [this] {
        tools::ui::ZipLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow("HKCOPYDATABASE", [this] {
        tools::ui::CopyLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow("HkDeleteLeagueFolders", [this] {
        tools::ui::DeleteLeagueDialog form(session_, this);
        form.exec();
    });
    c.SetWindow("HKSCHEDULE", [this] { OpenScheduleWindow(session_, this); });
    c.SetWindow("HKGameFilmsList", [this] {
        gamescreen::ui::GameFilmListWindow films(session_.league.LeagueFolder, this);
        films.exec();
    });
    // The developer's tools and calibration report: MainCommands lets them run only where the
    // developer folder exists.
    // The team mod and media package windows are kept for the run once opened: their folder and
    // current mod stay.
    {
        auto modState = std::make_shared<tools::ui::ModWindowState>();
        tools::ui::ModWindowHooks modHooks;
        modHooks.RouteReport = [this] { StatReportXXX(session_, "DATABASE", this); };
        modHooks.TeamsChanged = [this] { state_.NewsRefresh = true; };
        auto modTools = std::make_shared<std::unique_ptr<tools::ui::TeamModsWindow>>();
        c.SetWindow("HkModTools", [this, modState, modHooks, modTools] {
            if (!*modTools)
                *modTools = std::make_unique<tools::ui::TeamModsWindow>(session_, modHooks, *modState, this);
            (*modTools)->exec();
        });
        auto createZips = std::make_shared<std::unique_ptr<tools::ui::MediaPackageCreateDialog>>();
        c.SetWindow("HKModToolCreateZips", [this, modState, createZips] {
            if (!*createZips)
                *createZips =
                    std::make_unique<tools::ui::MediaPackageCreateDialog>(session_, *modState, this);
            (*createZips)->exec();
        });
        auto installZips = std::make_shared<std::unique_ptr<tools::ui::MediaPackageInstallDialog>>();
        c.SetWindow("HKModToolInstallZips", [this, modState, installZips] {
            if (!*installZips)
                *installZips =
                    std::make_unique<tools::ui::MediaPackageInstallDialog>(session_, *modState, this);
            (*installZips)->exec();
        });
        c.SetWindow("HkImportTeamColorsNicknamesLogos", [this, modHooks] {
            tools::ui::ImportTeamLooksDialog window(session_, modHooks, this);
            window.exec();
        });
    }
    c.SetWindow("HkZorinsToolForm", [this] {
        tools::ui::ToolFormHooks hooks;
        hooks.RouteReport = [this] { StatReportXXX(session_, "TEXT", this); };
        hooks.ReloadLeague = [this] {
            const core::LeagueLoadReport loaded =
                core::LoadLeague(session_.league, session_.league.LeagueFolder, session_.program.Era);
            if (!loaded.messages.empty()) ShowNotes(loaded.messages);
            PaintNews();
        };
        hooks.ShowDisplayTestArea = [this] {
            core::Program& program = session_.program;
            core::LoadDisplayTemplates(program.Settings.Templates, program.Folders.ProgramFolder,
                                       program.InstallFolder);
            gamescreen::ui::DisplayTemplateEditorWindow area(
                program.Settings.Templates, program.Folders.ProgramFolder, program.InstallFolder, this);
            area.exec();
        };
        tools::ui::DeveloperToolsWindow form(session_, std::move(hooks), this);
        form.exec();
    });
    // The league tools keep their boxes between showings: one window, hidden after each command.
    auto leagueTools = std::make_shared<std::unique_ptr<tools::ui::LeagueToolsWindow>>();
    c.SetWindow("HKLEAGUETOOLS", [this, leagueTools] {
        if (!*leagueTools) {
            tools::ui::LeagueToolsHooks hooks;
            hooks.ReloadLeague = [this] {
                const core::LeagueLoadReport loaded =
                    core::LoadLeague(session_.league, session_.league.LeagueFolder, session_.program.Era);
                if (!loaded.messages.empty()) ShowNotes(loaded.messages);
                state_.NewsRefresh = true;
            };
            *leagueTools = std::make_unique<tools::ui::LeagueToolsWindow>(session_, std::move(hooks), this);
        }
        (*leagueTools)->onActivated();
        (*leagueTools)->exec();
    });
    c.Set(kCalibrationReport, [this] {
        RunReport(session_, this, [this] {
            reports::WriteReportFile(session_.league.LeagueFolder, tools::BuildCalibrationReport(session_));
            return std::string("DATABASE");
        });
    });
    // The team strategy window, on a team the user chooses.
    c.SetWindow("HKTEAMSTRATEGY", [this] {
        team::ui::OpenStrategyWindow(
            session_, *state_.game, [this] { SaveSessionSetup(session_); }, this);
    });
    c.SetWindow("HkDraftEligibility", [this] { team::ui::ShowDraftEligibility(session_.league, this); });
    // The draft order and the general managers of the draft, on the league's draft files.
    c.SetWindow("HKDRAFTORDER", [this] {
        if (state_.game->Sides.GameInProgress) return;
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
    c.SetWindow("HKDRAFTGENERALMANAGERS",
                [this] { team::ui::ShowDraftGeneralManagers(session_.league, this); });
    // The draft room: the bar's "Draft" and Draft > "Draft Players", with no team on the clock.
    c.SetWindow("HKDRAFTFORM", [this] { OpenDraftRoom(session_, state_, this); });
    // The coach and general-manager dashboard; the bar's "Coach/GM" opens it.
    c.SetWindow("HkGeneralManagerDashboard", [this] {
        if (state_.game->Sides.GameInProgress) return;
        team::ui::DashboardHooks hooks;
        hooks.OpenRoster = [this](int team) {
            team::ui::OpenRosterWindow(
                session_, *state_.game, [this] { SaveSessionSetup(session_); }, this, team,
                [this](team::ui::RosterWindow& roster) {
                    ConnectRosterCards(roster, session_, *state_.game, &state_.Career.Index);
                    ConnectPlayerCards(roster, session_, state_);
                });
        };
        hooks.OpenTeamRosters = [this] { Commands().OpenWindow("HkRosters2021", "Rosters"); };
        hooks.OpenDraft = [this] { Commands().OpenWindow("HKDRAFTFORM", "Draft"); };
        hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
        team::ui::ManagerDashboardWindow window(session_.league, session_.program.Era, session_.dice,
                                                state_.game->Sides, std::move(hooks), this);
        window.onActivated();
        window.exec();
    });
    // Transactions and roster tools, on game side 1; not during a game.
    c.SetWindow("HkTransactions", [this] {
        if (state_.game->Sides.GameInProgress) return;
        team::ui::TransactionsHooks hooks;
        hooks.OpenPlayerCard = [this](core::TeamLoad&, const std::vector<int>& rows, int slot) {
            OpenSidePlayerCard(session_, state_, *state_.game, this, 1, slot, rows);
        };
        hooks.NewsRefresh = [this] { state_.NewsRefresh = true; };
        hooks = team::ui::TransactionPlayerCommands(std::move(hooks),
                                                    {session_.league.Rules.LeagueRules.SalaryValue, {}});
        team::ui::TransactionsWindow window(session_.league, session_.program.Era, session_.dice,
                                            state_.game->Sides, session_.program.Settings,
                                            session_.program.SeasonMonthNames, std::move(hooks), this);
        window.onActivated();
        window.exec();
    });
    // Coach files of any team, from a folder the user picks.
    c.SetWindow("HKIMPORTCOACHES", [this] { team::ui::OpenImportCoaches(session_, *state_.game, this); });
    // A new league folder ready for a draft; once made it is the active league.
    c.SetWindow("HkCreateNewDraftLeagueForm", [this] {
        auto* over = findChild<QWidget*>("HkRosters2021");
        tools::ui::NewDraftLeagueDialog window(session_, over ? over : this);
        window.LeagueCreated = [this] { state_.NewsRefresh = true; };
        window.onActivated();
        window.exec();
    });
    // The league organiser's board; a left click on a team opens its roster screen. The page
    // shown is kept from one opening to the next.
    auto organiserPage = std::make_shared<int>(1);
    auto openRoster = [this](int team) {
        auto* over = findChild<QWidget*>("HkRosters2021");
        team::ui::OpenRosterWindow(
            session_, *state_.game, [this] { SaveSessionSetup(session_); }, over ? over : this, team,
            [this](team::ui::RosterWindow& roster) {
                ConnectRosterCards(roster, session_, *state_.game, &state_.Career.Index);
                ConnectPlayerCards(roster, session_, state_);
                roster.ReportHooks = RosterReportHooksFor(session_, state_);
                roster.EncyclopediaFolder = state_.EncyclopediaRoot;
            });
    };
    // One team's roster screen, on the team of game side 1 (a team the opening screen names).
    c.SetWindow("HkRoster", [this, openRoster] {
        if (state_.game->Sides.GameInProgress) return;
        openRoster(state_.game->Sides.SideTeam[1]);
    });
    c.SetWindow("HkRosters2021", [this, organiserPage, openRoster] {
        tools::ui::OrganiserHooks hooks;
        hooks.OpenRoster = openRoster;
        hooks.OpenWindow = [this](const std::string& window, const std::string& caption) {
            return Commands().OpenWindow(window, caption);
        };
        hooks.Run = [this](const std::string& command) { return Commands().Run(command); };
        hooks.FillLeaderBoards = [this] { Commands().Run(kFillLeaderBoards); };
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        hooks.LeagueChanged = [this] { state_.NewsRefresh = true; };
        tools::ui::LeagueOrganiserWindow window(session_, std::move(hooks), this);
        window.DivisionPage = *organiserPage;
        window.onActivated();
        window.exec();
        *organiserPage = window.DivisionPage;
    });
    // The team editor over the whole league; its directory report goes to the report viewer.
    c.SetWindow("HKMODIFYTEAM", [this] {
        team::ui::OpenTeamEditor(session_, *state_.game, this, [this] {
            auto* over = findChild<QWidget*>("HKMODIFYTEAM");
            ViewLeagueDirectory(session_, over ? over : this);
        });
    });
    // The player database on the player table the command has just loaded.
    c.SetWindow("HKVIEWDATAPLAYER", [this] {
        reports::ui::PlayerDatabaseSources sources;
        sources.players = &state_.Players.Players;
        sources.teams = &session_.league.Teams;
        sources.setup = &session_.program.Settings.SetupData;
        sources.rules = &session_.league.Rules.LeagueRules;
        sources.era = &session_.program.Era;
        sources.words = &session_.program.Settings.Words;
        sources.leagueFolder = session_.league.LeagueFolder;
        sources.logoFolder = session_.program.Folders.LogoFolder;
        reports::ui::PlayerDatabaseHooks hooks;
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        hooks.OpenPlayerCard = [this](int player) {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            OpenLeaguePlayerCard(session_, state_, over ? over : this, player);
        };
        hooks.Route = [this](const reports::ReportText& report) {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            RunReport(session_, over ? over : this,
                      [this, &report] { return WriteReport(session_.league.LeagueFolder, report); });
        };
        hooks.RecentLeagues = [this] {
            std::vector<std::pair<std::string, std::string>> entries;
            for (const RecentListEntry& e : RecentListEntries(session_.program.Folders))
                entries.emplace_back(e.text, e.folder);
            return entries;
        };
        hooks.SwitchLeague = [this](const std::string& folder) -> std::optional<std::filesystem::path> {
            auto* over = findChild<QWidget*>("HKVIEWDATAPLAYER");
            const core::LeagueSwitchResult result = core::SwitchActiveLeague(session_, folder);
            if (!result.NotAvailable.empty())
                platform::qt::dialogs().message(over, QString::fromStdString(result.NotAvailable),
                                                QString::fromStdString(result.NotAvailable),
                                                platform::qt::Icon::Critical);
            if (!result.messages.empty()) {
                std::string text;
                for (const std::string& m : result.messages) text += (text.empty() ? "" : "\n") + m;
                platform::qt::dialogs().message(over, QString::fromStdString(text));
            }
            if (!result.FolderFound) return std::nullopt;
            state_.NewsRefresh = true;
            LoadPlayerTable(session_, state_);
            return std::filesystem::path(session_.league.LeagueFolder);
        };
        reports::ui::PlayerDatabaseWindow window(std::move(sources), std::move(hooks), this);
        window.exec();
    });
    // The player card of a league player the opening screen links to.
    c.SetWindow("HKPLAYERCARD",
                [this] { OpenLeaguePlayerCard(session_, state_, this, state_.CardPlayerId); });
    // League rules, era averages, preferences and the default ratings generator.
    c.SetWindow("HKRULESFORM", [this] {
        settings::ui::RulesFormHooks hooks;
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        hooks.newsRefresh = [this] { state_.NewsRefresh = true; };
        hooks.loadCareerSnapshots = [this] { LoadCareerSnapshots(session_, state_); };
        settings::ui::LeagueRulesWindow form(session_, hooks, this);
        form.onActivated();
        form.exec();
    });
    c.SetWindow("HKERAFORM", [this] {
        settings::ui::EraAveragesWindow form(session_, this);
        form.exec();
    });
    c.SetWindow("HKDESCRIPS", [this] {
        core::Program& program = session_.program;
        gamescreen::ui::PhraseEditorWindow form(
            {program.Phrases, program.DefaultPhrases, program.SeasonMonthNames,
             program.Settings.SetupData.PbpPhraseFile, program.Folders.ProgramFolder,
             [this] { SaveSessionSetup(session_); }},
            this);
        form.onActivated();
        form.exec();
    });
    // The preferences window, on tab `tab` (its first tab when negative).
    auto openGameSetup = [this](int tab) {
        settings::GameSetupState setupState;
        settings::ui::GameSetupHooks hooks;
        hooks.loadSetup = [this] {
            std::vector<std::string> messages;
            core::ReloadSetup(session_, messages);
        };
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        hooks.newsRefresh = [this] { state_.NewsRefresh = true; };
        hooks.openCustomSounds = [this] { Commands().OpenWindow("HkSoundCustom", "Custom Sounds"); };
        settings::ui::PreferencesWindow form(session_, state_.game->Sides, setupState, hooks, this);
        form.onActivated();
        if (tab >= 0 && form.Tabs) form.Tabs->setCurrentIndex(tab);
        form.exec();
    };
    c.SetWindow("HKGAMEsetup", [openGameSetup] { openGameSetup(-1); });
    // Games exchanged between the members' copies of the league, and the members' address book.
    c.SetWindow("HKEXPORTGAMES", [this, openGameSetup] {
        tools::ui::ExportGamesHooks hooks;
        hooks.SaveSetup = [this] { SaveSessionSetup(session_); };
        hooks.OpenScreenNamePreferences = [openGameSetup] { openGameSetup(2); };
        hooks.Today = [] { return QDate::currentDate().toString("MM-dd-yyyy").toStdString(); };
        tools::ui::ShowExportGames(session_.league, session_.program.Settings.SetupData, std::move(hooks),
                                   team::ui::LookInPlacesOf(session_), this);
    });
    c.SetWindow("HKIMPORTGAMES", [this] {
        core::Program& program = session_.program;
        tools::exchange::ImportContext ctx{session_.league, program.Era, session_.dice,
                                           &program.SeasonMonthNames,
                                           core::HockeyFolder(program.Paths.DataRoot)};
        tools::ui::ShowImportGames(
            ctx, team::ui::LookInPlacesOf(session_), [this] { state_.NewsRefresh = true; }, this);
    });
    c.SetWindow("HKADDRESSBOOK", [this] {
        tools::ui::AddressBookWindow book(session_.league.LeagueFolder, this);
        book.onActivated();
        book.exec();
    });
    // The sound-effect table and the narrator's translations.
    c.SetWindow("HkSoundCustom", [this] {
        core::Program& program = session_.program;
        platform::qt::QtMediaPlayer testPlayer;
        settings::ui::SoundCustomHooks hooks;
        hooks.saveSetup = [this] { SaveSessionSetup(session_); };
        hooks.gameInProgress = [this] { return state_.game->Sides.GameInProgress; };
        settings::ui::CustomSoundsWindow form(program.Settings.ProgramSoundSettings, session_.league,
                                              program.Folders.SoundsFolder, session_.dice, &testPlayer, hooks,
                                              this);
        form.exec();
    });
    c.SetWindow("HkTranslationEditor", [this] {
        core::Program& program = session_.program;
        platform::qt::QtSpeechEngine voice;
        gamescreen::ui::NarratorTranslationWindow form(program.Translations, program.Settings.SetupData,
                                                       program.Folders.SoundsFolder,
                                                       program.Settings.EditionYear, &voice, this);
        form.exec();
    });
    // League folders. The blank-league window lives on between uses so its choices stay.
    // (The command is copied each time it runs, so the window is held through a shared pointer.)
    auto blankWindow = std::make_shared<QPointer<tools::ui::BlankLeagueDialog>>();
    c.SetWindow("HKCREATEBLANKLEAGUE", [this, blankWindow] {
        QPointer<tools::ui::BlankLeagueDialog>& blank = *blankWindow;
        if (!blank) blank = new tools::ui::BlankLeagueDialog(session_, this);
        blank->exec();
        if (blank->outcome().Created) {
            state_.NewsRefresh = true;
            if (!blank->outcome().messages.empty()) ShowNotes(blank->outcome().messages);
        }
    });
    c.SetWindow("HkModelLeague", [this] {
        tools::ui::ModelLeagueDialog model(session_, this);
        model.exec();
        if (model.outcome().Built) state_.NewsRefresh = true;
        if (!model.outcome().messages.empty()) ShowNotes(model.outcome().messages);
    });
    c.Set("CreateAllStarFolder", [this] {
        tools::folders::AllStarHooks hooks;
        hooks.Message = [this](const std::string& text, const std::string& title) {
            platform::qt::dialogs().message(this, fromUtf8(text), fromUtf8(title));
        };
        hooks.AskYesNo = [this](const std::string& text, const std::string& title) {
            return platform::qt::dialogs().question(this, fromUtf8(text), fromUtf8(title)) ==
                   platform::qt::Answer::Yes;
        };
        hooks.WaitCursor = [this](bool wait) { setWaitCursor(wait); };
        hooks.RefreshNews = [this] {
            state_.NewsRefresh = true;
            SetNews();
            PaintNews();
        };
        const tools::folders::AllStarOutcome out = tools::folders::CreateAllStarFolder(session_, hooks);
        if (!out.messages.empty()) ShowNotes(out.messages);
    });
    c.Set("GENERATEDEFAULT", [this] {
        core::League& league = session_.league;
        core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                    core::EraShotsFrom(session_.program.Era));
        engine::Game& game = *state_.game;
        settings::ui::OpenDefaultRatings(session_, game.Sides, game.start.GameMonth, game.start.GameDay,
                                         this);
    });
}

void MainWindow::onOpened() {
    canvas_ = new QWidget(this);
    canvas_->setObjectName("HKMAINMENUCanvas");
    setCentralWidget(canvas_);
    buildMenus();
    buildControls();
    resize(platform::qt::FitToScreen(QSize(1280, 800)));
    // The controls are laid out against the window's final inner size, before it is shown.
    if (layout()) layout()->activate();

    // Out of sight: the developer button answers only to its access key, the others are
    // reached from code.
    for (QPushButton* b : {ZorinsToolsCommand, calibrationReportButton, EndCommand})
        b->setGeometry(-9999, -9999, 10, 10);
    WinsockLabel->setText("");
    CurrentLabel->setText("");

    // The background texture from the program folder; without it the panels stay plain.
    texture_ = std::make_unique<QPixmap>();
    const std::filesystem::path textureFile =
        platform::findInFolder(session_.program.Folders.ProgramFolder, "HockeyTexture.jpg");
    if (!texture_->load(QString::fromStdString(textureFile.string()))) texture_.reset();
    if (texture_) {
        for (QLabel* panel : {NewsPicture, LeaderPicture, HockeyBackgroundImage}) {
            panel->setPixmap(*texture_);
            panel->setScaledContents(true);
        }
    }

    // The voices come when the speech service answers; the load goes on meanwhile.
    ListSpeechVoices(state_, *voices_);

    layoutWindow();
    HockeyBackgroundImage->lower();
    HockeyBackgroundImage->show();

    const int screenWidth = screen() ? screen()->geometry().width() : width();
    const std::filesystem::path photos =
        platform::findInFolder(core::HockeyFolder(session_.program.Paths.DataRoot), "PlayerPhotos");
    SplashPicture->LoadSplashScreen(texture_.get(), QString::fromStdString(photos.string()),
                                    core::EditionYear, screenWidth, canvas_->size());
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    std::map<std::string, QMenu*> byPath;
    for (const TopMenu& top : MainMenus()) {
        QMenu* menu = bar->addMenu(fromUtf8(top.caption));
        menu->setObjectName(fromUtf8(top.control));
        Menus[top.control] = menu;
        byPath[top.caption] = menu;
    }
    ReportsPlayerSubMenu.assign(kPlayerReportCount + 1, nullptr);
    for (const MenuEntry& e : MainMenuEntries()) {
        const std::vector<std::string> parts = splitPath(e.path);
        QMenu* menu = byPath.at(parts[0]);
        std::string path = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) {
            path += " > " + parts[i];
            auto it = byPath.find(path);
            if (it == byPath.end()) it = byPath.emplace(path, menu->addMenu(fromUtf8(parts[i]))).first;
            menu = it->second;
        }
        QAction* action = menu->addAction(fromUtf8(e.caption));
        action->setVisible(e.visible);
        action->setEnabled(e.enabled);
        if (e.control == "ReportsPlayerSubMenu") {
            ReportsPlayerSubMenu[static_cast<std::size_t>(e.index)] = action;
            const int item = e.index;
            connect(action, &QAction::triggered, this, [this, item] { Commands().RunPlayerReport(item); });
        } else {
            action->setObjectName(fromUtf8(e.control));
            MenuItems[e.control] = action;
            const std::string control = e.control;
            connect(action, &QAction::triggered, this, [this, control] { Commands().Run(control); });
        }
    }
    // "Disconnect" is offered only while there is a network session to end.
    if (const auto it = MenuItems.find("InternetDisconnect"); it != MenuItems.end())
        if (auto* menu = qobject_cast<QMenu*>(it->second->parent()))
            connect(menu, &QMenu::aboutToShow, this,
                    [this, action = it->second] { action->setEnabled(net_ && !net_->LabelText().empty()); });
    EXITMENU = bar->addAction("Exit");
    EXITMENU->setObjectName("EXITMENU");
    connect(EXITMENU, &QAction::triggered, this, [this] { Commands().Run("EXITMENU"); });
}

void MainWindow::buildControls() {
    auto panel = [this](const char* name) {
        auto* label = new QLabel(canvas_);
        label->setObjectName(name);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        return label;
    };
    HockeyBackgroundImage = new QLabel(canvas_);
    HockeyBackgroundImage->setObjectName("HockeyBackgroundImage");
    NewsPicture = panel("NewsPicture");
    LeaderPicture = panel("LeaderPicture");

    for (int i = 0; i < kCommandBarSize; ++i) {
        auto* button = new QPushButton(fromUtf8(kCommandBarCaptions[static_cast<std::size_t>(i)]), canvas_);
        button->setObjectName(QString("MainCommand%1").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        button->setAttribute(Qt::WA_Hover);
        connect(button, &QPushButton::clicked, this, [this, i] { onMainClicked(i); });
        MainCommand.push_back(button);
    }
    MainCommand[kLegacyCommand]->hide();

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, canvas_);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        const std::string control = name;
        connect(b, &QPushButton::clicked, this, [this, control] { Commands().Run(control); });
        return b;
    };
    PlayoffBracketsCommand = button("PlayoffBracketsCommand", "Playoff Brackets");
    SwitchToRegularSeasonCommand = button("SwitchToRegularSeasonCommand", "Switch To Regular Season");
    CreatePlayoffFolderCommand = button("CreatePlayoffFolderCommand", "Create Playoff Folder");
    CreatePlayoffFolderCommand->hide();
    ZorinsToolsCommand = button("ZorinsToolsCommand", "Zorins Tools Alt-&T");
    calibrationReportButton = button("Command1", "&L Test");
    EndCommand = button("EndCommand", "");

    CurrentLabel = new QLabel(canvas_);
    CurrentLabel->setObjectName("CurrentLabel");
    WinsockLabel = new QLabel(canvas_);
    WinsockLabel->setObjectName("WinsockLabel");
    WinsockLabel->setAlignment(Qt::AlignCenter);
    YearLabel = new QLabel(canvas_);
    YearLabel->setObjectName("YearLabel");
    YearLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    OpeningPicture = new QFrame(canvas_);
    OpeningPicture->setObjectName("OpeningPicture");
    OpeningPicture->setFrameShape(QFrame::StyledPanel);
    seasonsLabel = new QLabel("Seasons", OpeningPicture);
    seasonsLabel->setObjectName("Label1");
    seasonsLabel->setAlignment(Qt::AlignCenter);
    seasonsLabel->installEventFilter(this);
    for (std::size_t i = 0; i < LeagueLogoImage.size(); ++i) {
        LeagueLogoImage[i] = new QLabel(canvas_);
        LeagueLogoImage[i]->setObjectName(QString("LeagueLogoImage%1").arg(i));
        LeagueLogoImage[i]->setScaledContents(true);
        LeagueLogoImage[i]->hide();
    }

    SplashPicture = new Splash(canvas_);
    opening_ = new OpeningScreenView(*this);
}

void MainWindow::PlayScheduledGame(int scheduleIndex) { play_->PlayUpcomingGame(scheduleIndex); }

void MainWindow::layoutWindow() {
    if (!canvas_) return;
    const double W = canvas_->width();
    const double H = canvas_->height();
    const double u = 0.007 * H;
    const int buttonHeight = CommandButtonHeight(MainCommand[0]->font().pointSizeF());
    const auto bar = LayoutCommandBar(W, H, buttonHeight);
    for (int i = 0; i < kCommandBarSize; ++i)
        MainCommand[static_cast<std::size_t>(i)]->setGeometry(toRect(bar[i]));

    // The bottom row: league label, playoff buttons, the opening picture, network and edition.
    // The league label holds two lines (the league, then the season mode) whatever it holds now.
    const int twoLines = 2 * CurrentLabel->fontMetrics().lineSpacing() + 4;
    const int rowHeight =
        std::max({CurrentLabel->sizeHint().height(), twoLines, PlayoffBracketsCommand->sizeHint().height()});
    const int rowTop = static_cast<int>(H - u) - rowHeight;
    const PanelRects panels = LayoutPanels(W, H, bar[0], rowTop - u);
    NewsPicture->setGeometry(toRect(panels.news));
    LeaderPicture->setGeometry(toRect(panels.leader));

    // Left the league label, in the middle the opening picture, then the playoff buttons, the
    // network label and the edition at the right.
    const int gap = std::max(1, qRound(u));
    const int pictureWidth = static_cast<int>(W / 5);
    const int pictureLeft = static_cast<int>(W / 2) - pictureWidth / 2;
    // The league logos stand either side of the opening picture, as high as it.
    const auto logos = LeagueLogoPlaces(pictureLeft, rowTop, pictureWidth, rowHeight);
    CurrentLabel->setGeometry(gap, rowTop, std::max(0, logos[0].left - 2 * gap), rowHeight);
    OpeningPicture->setGeometry(pictureLeft, rowTop, pictureWidth, rowHeight);
    seasonsLabel->setGeometry(OpeningPicture->rect());
    for (std::size_t i = 0; i < logos.size(); ++i)
        LeagueLogoImage[i]->setGeometry(logos[i].left, logos[i].top, logos[i].size, logos[i].size);
    int x = logos[1].left + logos[1].size + gap;
    for (QPushButton* b :
         {PlayoffBracketsCommand, SwitchToRegularSeasonCommand, CreatePlayoffFolderCommand}) {
        b->setGeometry(x, rowTop, b->sizeHint().width(), rowHeight);
        if (!b->isHidden()) x += b->width() + gap;
    }
    const int yearWidth = YearLabel->fontMetrics().horizontalAdvance("0000 Edition") + 2 * gap;
    YearLabel->setGeometry(static_cast<int>(W) - yearWidth - gap, rowTop, yearWidth, rowHeight);
    WinsockLabel->setGeometry(x, rowTop, std::max(0, YearLabel->x() - gap - x), rowHeight);
    if (SplashPicture->isVisible()) SplashPicture->PlaceIn(canvas_->size());

    HockeyBackgroundImage->setGeometry(0, 0, static_cast<int>(W), static_cast<int>(H));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutWindow();
}

void MainWindow::FirstShow(const std::vector<std::string>& startNotes, bool maximized) {
    if (maximized)
        showMaximized();
    else
        show();
    layoutWindow();
    ShowNotes(startNotes);
    onActivated();
}

void MainWindow::ShowNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes)
        if (notesShown_.insert(note).second) platform::qt::dialogs().message(this, fromUtf8(note));
}

void MainWindow::onActivated() {
    if (activating_ || exiting_) return;
    activating_ = true;
    try {
        runActivation();
    } catch (...) {
        activating_ = false;
        throw;
    }
    activating_ = false;
}

void MainWindow::runActivation() {
    std::vector<std::string> notes;
    YearLabel->setText(fromUtf8(EditionLabelText(core::EditionYear)));
    Commands().Run(kStopAllSounds);
    state_.EncyclopediaRoot = core::HockeyFolder(session_.program.Paths.DataRoot);

    QFont font = CurrentLabel->font();
    if (font.pointSizeF() > 10) {
        font.setPointSizeF(10);
        CurrentLabel->setFont(font);
    }
    const bool playoffs = PlayoffButtonsVisible(session_);
    PlayoffBracketsCommand->setVisible(playoffs);
    SwitchToRegularSeasonCommand->setVisible(playoffs);
    layoutWindow();

    LeaderPicture->setGeometry(LeaderPicture->x(), NewsPicture->y(), NewsPicture->width(),
                               NewsPicture->height());
    calibrationReportButton->setGeometry(-999, -999, 100, 100);
    try {
        core::ReloadSetup(session_, notes);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }

    WinsockLabel->setText(fromUtf8(NetworkLabelText(state_.NetHost(), state_.NetClient())));
    if (auto enabled = LockedMenusEnabled(state_.GameInProgress(), state_.NetClient()))
        for (const char* menu : kLockedMenus) Menus.at(menu)->menuAction()->setEnabled(*enabled);
    state_.game->Sides.ResumePending = false;

    if (state_.NewsRefresh) SetNews();
    PaintNews();

    try {
        if (InstallStockMediaIfDue(session_, [this] { Commands().Run(kUnpackStockMedia); }))
            platform::qt::dialogs().message(this, "Installation complete!", "Installation complete!");
        // The season installer is offered once it exists; until then the mark stays unset so
        // that a later version still offers it.
        if (SeasonInstallDue(session_) && Commands().HasWindow("HKINSTALLFORM")) {
            Commands().OpenWindow("HKINSTALLFORM", "Install Season");
            MarkSeasonInstallShown(session_);
        }
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }

    try {
        ReloadScheduleIfIdle(session_, state_);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
    }
    ShowNotes(notes);
}

void MainWindow::SetNews() { Commands().Run(kSetNews); }

void MainWindow::PaintNews() {
    Commands().Run(kPaintNews);
    // Outside a game the Play menu follows the kind of league folder: playoff games are played
    // in the playoff folder, never posted into the regular season's standings.
    if (!state_.GameInProgress()) {
        for (const MenuItemState& item : PlayoffFolderMenuStates(session_))
            MenuItems.at(item.control)->setEnabled(item.enabled);
        // Inside a playoff module the season switch leads back to the regular season.
        MenuItems.at("SwitchToPlayoffsMenu")
            ->setText(session_.league.Rules.LeagueRules.PlayoffLeagueFlag == 1 ? "Switch To Regular Season"
                                                                               : "Switch To Playoffs");
        state_.NewsRefresh = false;
    }
    setWaitCursor(false);
    // The splash stays about a second after the first paint while the window keeps answering.
    if (SplashPicture && SplashPicture->isVisible())
        QTimer::singleShot(1000, SplashPicture, [splash = SplashPicture] { splash->hide(); });
}

void MainWindow::onMainClicked(int index) {
    if (index < 0 || index >= kCommandBarSize) return;
    Commands().RunCaption(MainCommand[static_cast<std::size_t>(index)]->text().toStdString());
}

void MainWindow::onMainCommandMouseMoved(int index) {
    if (state_.GameInProgress()) return;
    unsetCursor();
    for (int i = 0; i < kCommandBarSize; ++i) {
        QPushButton* button = MainCommand[static_cast<std::size_t>(i)];
        QFont font = button->font();
        font.setBold(i == index);
        button->setFont(font);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == seasonsLabel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onSeasonsLabelClicked();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kCommandBarSize; ++i)
            if (watched == MainCommand[static_cast<std::size_t>(i)]) onMainCommandMouseMoved(i);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onSeasonsLabelClicked() {
    state_.ReceivedLength = 0;
    Commands().Run(kCloseNetwork);
    ExitProgram();
}

void MainWindow::ExitProgram() {
    if (exiting_) return;
    exiting_ = true;
    WriteStatus(session_, "Closed", nullptr);
    ReleaseTables(session_, state_);
    bool ask = false;
    try {
        ask = NewsletterQuestionDue(session_);
    } catch (const std::exception&) {
        // A setup that cannot be saved still gets the question; it comes again next time.
        ask = true;
    }
    if (ask) {
        const auto answer = platform::qt::dialogs().question(this, kNewsletterQuestion, kNewsletterTitle);
        state_.MessageAnswer = static_cast<int>(answer);
        if (answer == platform::qt::Answer::Yes) Commands().Run(kFreeNewsletter);
    }
    // Nothing else runs or is saved: the window goes and the event loop ends.
    hide();
    endEventLoop();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exiting_) {
        exiting_ = true;
        WriteStatus(session_, "Closed", nullptr);
        endEventLoop();
    }
    event->accept();
}

void MainWindow::endEventLoop() {
    // Only a running loop is ended: asked with none running, Qt would end every event loop the
    // thread starts afterwards (a modal dialog's among them) the moment it starts.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void MainWindow::setWaitCursor(bool wait) {
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitDepth_;
    } else {
        while (waitDepth_ > 0) {
            QApplication::restoreOverrideCursor();
            --waitDepth_;
        }
    }
}

}  // namespace shell
