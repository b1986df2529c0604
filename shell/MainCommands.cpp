#include "shell/MainCommands.h"

#include <algorithm>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "tools/dev/DevPrompter.h"
#include "tools/mods/LeagueCleaning.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/PhotoAssignments.h"
#include "tools/mods/StockMedia.h"
#include "tools/season/SeasonMode.h"

namespace shell {

namespace {

// The mod and clean-up tools ask and tell through the main window's boxes.
class HookPrompter : public tools::DevPrompter {
public:
    explicit HookPrompter(const MainWindowHooks& hooks) : hooks_(hooks) {}
    void message(const std::string& text) override {
        if (hooks_.Message) hooks_.Message(text, text);
    }
    bool question(const std::string& text, bool /*critical*/) override {
        return hooks_.AskCritical && hooks_.AskCritical(text, text);
    }
    void waitCursor(bool on) override {
        if (hooks_.WaitCursor) hooks_.WaitCursor(on);
    }

private:
    const MainWindowHooks& hooks_;
};

}  // namespace

const std::array<const char*, kCommandBarSize> kCommandBarCaptions = {
    "Play",        "Exhibition", "Rosters", "Coach/GM", "Draft",        "Standings",
    "Compare",     "Team Stats", "Leaders", "Database", "Encyclopedia", "Rules",
    "Reset Tools", "Legacy",     "Setup",   "Season",   "Exit"};

double CommandWidthFactor(std::string_view c) {
    if (c == "Play" || c == "Rosters" || c == "Compare" || c == "Setup" || c == "Season" || c == "Legacy" ||
        c == "Rules")
        return 0.9;
    if (c == "Encyclopedia" || c == "League Tools" || c == "Reset Tools" || c == "Team Stats") return 1.2;
    if (c == "Coach/GM" || c == "Coach/GM Tools") return 1.25;
    if (c == "Exit") return 0.75;
    return 1.0;
}

std::array<LayoutRect, kCommandBarSize> LayoutCommandBar(double W, double H, double buttonHeight) {
    const double u = 0.007 * H;
    std::array<LayoutRect, kCommandBarSize> bar{};
    for (int i = 0; i < kCommandBarSize; ++i) {
        bar[i].width = CommandWidthFactor(kCommandBarCaptions[i]) * (W - 8.5 * u) / 17;
        bar[i].height = buttonHeight;
        bar[i].top = 0.5 * u;
    }
    // The hidden button's share is spread over the sixteen visible ones.
    const double share = 0.0625 * bar[kLegacyCommand].width;
    for (int i = 0; i < kCommandBarSize; ++i)
        if (i != kLegacyCommand) bar[i].width += share;
    bar[0].left = u;
    double previousRight = bar[0].right();
    for (int i = 1; i < kCommandBarSize; ++i) {
        if (i == kLegacyCommand) {
            bar[i].left = bar[i - 1].left;
            continue;
        }
        bar[i].left = previousRight + 0.5 * u;
        previousRight = bar[i].right();
    }
    return bar;
}

PanelRects LayoutPanels(double W, double H, const LayoutRect& bar, double bottom) {
    const double u = 0.007 * H;
    PanelRects p;
    p.news.width = 0.5 * W - 1.5 * u;
    p.news.left = u;
    p.news.top = bar.top + bar.height + 0.5 * u;
    p.news.height = std::max(0.0, bottom - p.news.top);
    p.leader = p.news;
    p.leader.left = W - p.leader.width - u;
    return p;
}

const std::array<const char*, kPlayerReportCount> kPlayerReportCaptions = {"Skater Stats - Basic",
                                                                           "Skater Stats - Expanded",
                                                                           "Scoring",
                                                                           "Goalie Stats",
                                                                           "Special Teams",
                                                                           "Penalties",
                                                                           "Skater Ratings",
                                                                           "Goalie Ratings",
                                                                           "Real vs Replay - Skaters",
                                                                           "Real vs Replay - Goalies",
                                                                           "Advanced Metrics"};

std::optional<int> PlayerReportLayoutCode(std::string_view caption) {
    static constexpr int kCodes[kPlayerReportCount] = {1, 2, 11, 6, 4, 5, 3, 14, 16, 17, 18};
    for (int i = 0; i < kPlayerReportCount; ++i)
        if (caption == kPlayerReportCaptions[i]) return kCodes[i];
    return std::nullopt;
}

const std::array<const char*, 5> kLockedMenus = {"PLAYGAME", "REPORTSMENU", "ORGANIZEMENU", "UTILITIESMENU",
                                                 "SETUPMENU"};

// The home page item reads "Visit " followed by the web site's name.
static constexpr const char* kWebSiteName = "Pelvane Hockey Online";

const std::vector<TopMenu>& MainMenus() {
    static const std::vector<TopMenu> menus = {
        {"PLAYGAME", "Play"},       {"ORGANIZEMENU", "Organize"},  {"REPORTSMENU", "Reports"},
        {"DRAFTMENU", "Draft"},     {"INTERNETMENU", "Internet"},  {"SETUPMENU", "Setup"},
        {"IMPORTMENU", "Import"},   {"EXPORTMENU", "Export"},      {"UTILITIESMENU", "Utilities"},
        {"INSTALLMENU", "Install"}, {"USERMODSMENU", "User Mods"}, {"HELPMENU", "Help"}};
    return menus;
}

const std::vector<MenuEntry>& MainMenuEntries() {
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> e;
        auto add = [&](const char* path, const char* control, const char* caption, bool visible = true,
                       bool enabled = true) {
            e.push_back({path, control, caption, 0, visible, enabled});
        };
        add("Play", "EXHIBITIONGAME", "Exhibition Game");
        add("Play", "RESUMEGAMEMENU", "Resume Saved Game");
        add("Play", "ScenarioGameMenu", "Scenario Game");
        add("Play > Playoffs", "SwitchToPlayoffsMenu", "Switch To Playoffs");
        add("Play > Playoffs", "TOURNAMENTGAMEMENU", "Playoff Bracket");
        add("Play > Playoffs", "UnscheduledPlayoffGamesMenu", "Unscheduled Playoff Games");
        add("Play > Playoffs", "ScheduledPlayoffGamesMenu", "Scheduled Playoff Games");
        add("Play > Playoffs", "CreatePlayoffFolderMenu", "Create Playoff Folder");
        add("Play", "LEAGUEGAME", "Unscheduled League Game");
        add("Play", "SCHEDULEDGAME", "Scheduled League Game");

        add("Organize", "TeamInformation", "Team Information");
        add("Organize", "TeamS", "Rosters");
        add("Organize", "RULES", "Rules");
        add("Organize", "SCHEDULEMENU", "Schedule");
        add("Organize", "LEAGUETOOLSMENU", "League Tools");
        add("Organize", "ERAMENU", "Historical Era Data");
        add("Organize", "REALTEAMSTATS", "Real Team Stats", false, false);
        add("Organize", "PLAYERSEARCHMENU", "Player Search");
        add("Organize", "GENERATEDEFAULT", "Generate Default Player Data", false);
        add("Organize", "CreateAllStarFolder", "Create All-Star Folder");
        add("Organize", "MODELLEAGUEMENU", "Model League");
        add("Organize", "TransactionsAndRosterToolsMenu", "Transactions And Roster Tools");

        for (int i = 1; i <= kPlayerReportCount; ++i)
            e.push_back({"Reports > Players", "ReportsPlayerSubMenu", kPlayerReportCaptions[i - 1], i});
        add("Reports > Players", "DATABASEMENU", "Database");
        add("Reports > Players", "LeadersMenu2", "Leaders");
        add("Reports > Players", "TopMerformancesPlayerMenu", "Top Performances");
        add("Reports > Teams", "TEAMREPORTS", "Team Reports");
        add("Reports > Teams", "TEAMCOMPAREMENU", "Team Compare");
        add("Reports > Teams", "TeamVsTeamGameLogsMenu", "Team vs Team Game Logs");
        add("Reports > Games", "GameRecapsMenu", "Game Recaps");
        add("Reports > Games", "GameFilms", "Game Films");
        add("Reports > Games", "PLAYERGAMELOGSMENU", "Box Search - Players");
        add("Reports > Games", "TeamBoxSearch", "Box Search - Teams");
        add("Reports > League", "STANDINGSMENU", "Standings - Division");
        add("Reports > League", "StandingsConferenceMenu", "Standings - Conference");
        add("Reports > League", "StandingsByDateMenu", "Standings - By Date");
        add("Reports > League", "POWERRANKINGSMENU", "Power Rankings");
        add("Reports > League", "TeamVsTeamMenu", "Team vs Team");
        add("Reports > League", "SuspensionsMenu", "Suspensions");
        add("Reports > League", "TeamSalariesMenu", "Team Salaries");
        add("Reports > League", "TopPlayerSalariesMenu", "Top Player Salaries");
        add("Reports > League", "AllStarTeamsMenu", "All-Star Teams");
        add("Reports > League", "MvpAwardMenu", "MVP Award", false);
        add("Reports", "LEAGUELEADERS", "Leader Boards");
        add("Reports", "LeadersByDateMenu", "Leaders by Date");
        add("Reports", "ENCYCLOPEDIAREPORTS", "Encyclopedia");
        add("Reports > Injuries", "InjuryMenu", "Current");
        add("Reports > Injuries", "InjuryHistoryMenu", "History");
        add("Reports > Records", "LeagueRecordsMenu", "League");
        add("Reports > Records", "AllTimeRecordsMenu", "All-Time");
        add("Reports > Records", "TEAMRECORDSMENU", "Team Records", false, false);
        add("Reports", "PrintTransactions", "Print Transactions");
        add("Reports", "HighlightsMenu", "Highlights");
        add("Reports", "QuickLeagueReportMenu", "Quick League Report");

        add("Draft", "DraftPlayersMenu", "Draft Players");
        add("Draft", "DraftOrderMenu", "Draft Order");
        add("Draft", "DraftGeneralManagers", "General Managers");
        add("Draft", "DraftEligibilityRulesMenu", "Draft Eligibility Rules");

        add("Internet", "HOSTGAMESESSION", "Host Game Session");
        add("Internet", "JOINGAMESESSION", "Join Game Session");
        add("Internet", "InternetDisconnect", "Disconnect");
        add("Internet", "FINDIPADDRESS", "Find My &IP Address");
        // Nothing to open on this system: the item tells which port a network game needs.
        add("Internet", "OpenWindowsFirewallPort1450", "Network Game Port 1452");
        add("Internet", "ForwardPort1452Router", "Forward Port 1452 - Router", false);
        add("Internet", "ServiceUpdates", "Service Updates");
        add("Internet", "ShopForHockeySeasons", "Shop For Hockey Seasons");
        e.push_back({"Internet", "VisitVOSSFIELD", std::string("Visit ") + kWebSiteName});
        add("Internet", "LEAGUEADDRESSBOOK", "League Address Book");
        add("Internet", "CREATEWEBSITE", "Create &Website");

        add("Setup", "SETUP", "Active Season");
        add("Setup", "GAMEPREFERENCES", "Game Preferences");
        add("Setup", "INSTALLSEASONFORM", "Install Season");
        add("Setup", "PLAYBYPLAYMENU", "Play-By-Play");
        add("Setup", "CustomSoundsMenu", "Custom Sounds");

        add("Import", "ImportGamesMenu2019", "Import Games");
        add("Import", "ImportCoachesMenu2019", "Import Coaches");
        add("Import", "ImportColorsNicknamesLogosRinksMenu", "Import Colors, Nicknames, Logos, Rinks");
        add("Export", "ExportGamesMenu2019", "Export Games");

        add("Utilities", "ZIPLEAGUEFILES", "Zip League Files");
        add("Utilities", "COPYCURRENTDATABASE", "Backup Current Database");
        add("Utilities", "CREATEBLANKLEAGUEMENU", "Create New Blank League");
        add("Utilities", "CreateNewDraftLeague", "Create New Draft League");
        add("Utilities", "CleanLeagueFolder", "Clean League Folder");
        add("Utilities", "CleanLogoPhotoUnformFoldersMenu", "Clean Logo, Photo, Uniform Folders");
        add("Utilities", "DeleteLeagueFolder", "Delete League Folder");
        add("Utilities", "EditNarratorTranslationsMenu", "Edit Narrator Translations");
        add("Utilities", "AssignQMXRinksMenu", "Assign QMX Rinks To All Teams");
        add("Utilities", "AssignQMXLogosMenu", "Assign QMX Logos To All Teams");
        add("Utilities", "Clearlistofrecentseasons", "Clear List Of Recent Seasons");

        add("Install", "InstallSeason", "Season");
        add("Install", "ReinstallSoundsMenu", "Reinstall Sound Effects");
        add("Install", "ReinstallRinksMenu", "Reinstall Rinks");
        add("Install", "ReinstallGenericLogosMenu", "Reinstall Generic Logos");

        add("User Mods", "HKmTeamReferenceModsMenu", "HKM Team Reference Mod Tools");
        add("User Mods", "CreateUserImageZipFilesMenu", "Create User Image Zip Files");
        add("User Mods", "InstallUserImageZipFilesMenu", "Install User Image Zip Files");
        add("User Mods > Player Photo Assignments", "SavePlayerPhotoAssignmentsMenu",
            "Save Player Photo Assignments");
        add("User Mods > Player Photo Assignments", "RestorePlayerPhotoAssignmentsMenu",
            "Restore Player Photo Assignments");

        add("Help", "HockeyManualMenu", "Hockey Manual");
        add("Help", "HockeyStartegyGuideMenu", "Hockey Strategy Guide");
        add("Help", "CheckForGameUpdates", "Check For Game Updates");
        add("Help", "FreeNewsLetterMENU", "FREE Newsletter!");
        add("Help", "AboutMenu", "About");
        return e;
    }();
    return entries;
}

std::string PlainCaption(std::string_view caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') plain += caption[++i];
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

bool GamesHaveBeenPlayed(const core::TeamTable& teams) {
    const std::size_t last = std::min<std::size_t>(core::kMaxTeams, teams.empty() ? 0 : teams.size() - 1);
    for (std::size_t t = 1; t <= last; ++t) {
        const core::TeamRecord& team = teams[t];
        if (team.Active != 1) continue;
        if (team.ReplayWins != 0 || team.ReplayLosses != 0 || team.ReplayTies != 0 ||
            team.ReplayOvertimeLosses != 0)
            return true;
    }
    return false;
}

int CountActiveTeams(const core::TeamTable& teams) {
    const std::size_t last = std::min<std::size_t>(core::kMaxTeams, teams.empty() ? 0 : teams.size() - 1);
    int count = 0;
    for (std::size_t t = 1; t <= last; ++t)
        if (teams[t].Active == 1) ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------

MainCommands::MainCommands(core::Session& session, MainMenuState& state, MainWindowHooks hooks)
    : session_(session), state_(state), hooks_(std::move(hooks)) {
    installDefaults();
}

void MainCommands::Set(const std::string& control, Command command) {
    handlers_[control] = std::move(command);
}

bool MainCommands::Has(const std::string& control) const { return handlers_.count(control) != 0; }

std::string CommandFileErrorText(const std::string& reason) {
    return reason +
           "\n\nThe command stopped here. Check that the league folder is still there and that its files "
           "can be read and written, then try again.";
}

void MainCommands::guarded(const Command& command) {
    // Every command's file work ends here when it fails: the user reads which file and why, and
    // the program goes on instead of ending on an uncaught error.
    const auto tell = [this](const std::string& reason) {
        if (hooks_.WaitCursor) hooks_.WaitCursor(false);
        if (hooks_.Message) hooks_.Message(CommandFileErrorText(reason), kCommandFileErrorTitle);
    };
    try {
        command();
    } catch (const platform::FileError& e) {
        tell(e.what());
    } catch (const std::filesystem::filesystem_error& e) {
        tell(e.path1().empty() ? e.code().message()
                               : "\"" + e.path1().string() + "\": " + e.code().message());
    }
}

bool MainCommands::Run(const std::string& control) {
    auto it = handlers_.find(control);
    if (it == handlers_.end() || !it->second) return false;
    // A copy: a handler may replace itself while it runs.
    Command command = it->second;
    guarded(command);
    return true;
}

void MainCommands::SetWindow(const std::string& window, Command open) { windows_[window] = std::move(open); }

bool MainCommands::HasWindow(const std::string& window) const {
    auto it = windows_.find(window);
    return it != windows_.end() && it->second;
}

bool MainCommands::OpenWindow(const std::string& window, const std::string& caption) {
    if (!HasWindow(window)) {
        if (hooks_.Unavailable) hooks_.Unavailable(PlainCaption(caption));
        return false;
    }
    Command open = windows_.at(window);
    guarded(open);
    if (hooks_.FormActivate) hooks_.FormActivate();
    return true;
}

std::string MainCommands::BarCommand(const std::string& caption) { return "MainCommand:" + caption; }

void MainCommands::RunCaption(const std::string& caption) {
    if (hooks_.HideSplash) hooks_.HideSplash();
    Run(BarCommand(caption));
}

void MainCommands::RunPlayerReport(int item) {
    guarded([this, item] { playerReport(item); });
}

void MainCommands::playerReport(int item) {
    if (item < 1 || item > kPlayerReportCount) return;
    state_.NewsRefresh = true;
    // A caption outside the table keeps the stored layout and still opens the database.
    if (auto code = PlayerReportLayoutCode(kPlayerReportCaptions[item - 1]))
        session_.program.Settings.SetupData.PlayerDbReport = static_cast<std::uint8_t>(*code);
    SaveSessionSetup(session_);
    reloadTeams();
    if (hooks_.WaitCursor) hooks_.WaitCursor(true);
    // The report opens in the database window; while it is missing the message names the
    // report the user chose, not the window.
    databaseCommand(kPlayerReportCaptions[static_cast<std::size_t>(item - 1)]);
}

void MainCommands::call(const char* hook) { Run(hook); }

void MainCommands::opens(const std::string& control, const std::string& window, const std::string& caption) {
    Set(control, [this, window, caption] { OpenWindow(window, caption); });
}

void MainCommands::routine(const std::string& name, const std::string& caption) {
    Set(name, [this, caption] {
        if (hooks_.Unavailable) hooks_.Unavailable(PlainCaption(caption));
    });
}

void MainCommands::reloadTeams() {
    core::League& league = session_.league;
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session_.program.Era));
}

void MainCommands::reloadRules() {
    core::League& league = session_.league;
    core::LeagueRulesHooks rulesHooks;
    rulesHooks.loadTeamsAndGamePlans = [this] {
        reloadTeams();
        return session_.league.LeagueYear();
    };
    core::LeagueRulesLoadReport report =
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear(), rulesHooks);
    if (hooks_.Notes && !report.messages.empty()) hooks_.Notes(report.messages);
}

void MainCommands::reloadAllPlayers() {
    // The whole table from the file: posted games write the file, not this table, so the file
    // holds the current statistics.
    session_.league.Players = core::readLeaguePlayers(session_.league.LeagueFolder);
}

void MainCommands::databaseCommand(const std::string& caption) {
    state_.NewsRefresh = true;
    reloadTeams();
    if (hooks_.WaitCursor) hooks_.WaitCursor(true);
    LoadPlayerTable(session_, state_);
    if (hooks_.WaitCursor) hooks_.WaitCursor(false);
    OpenWindow("HKVIEWDATAPLAYER", caption);
}

void MainCommands::installDefaults() {
    auto news = [this] {
        if (hooks_.SetNews) hooks_.SetNews();
    };
    auto paint = [this] {
        if (hooks_.PaintNews) hooks_.PaintNews();
    };
    auto wait = [this](bool on) {
        if (hooks_.WaitCursor) hooks_.WaitCursor(on);
    };

    // Routines of other modules, until they are plugged in.
    routine(kRecordsReport, "Records");
    routine(kStandingsDivision, "Standings - Division");
    routine(kStandingsConference, "Standings - Conference");
    routine(kPowerRankings, "Power Rankings");
    routine(kAllStarTeams, "All-Star Teams");
    routine(kFreeNewsletter, "FREE Newsletter!");
    routine(kCalibrationReport, "L Test");
    // Nothing plays and nothing is networked until those modules are plugged in.
    Set(kFillLeaderBoards, [] {});
    Set(kStopAllSounds, [] {});
    Set(kCloseNetwork, [] {});
    // The stock media at first start: only what is missing from the media folders is written.
    Set(kUnpackStockMedia, [this] {
        const tools::StockUnpackResult r =
            tools::UnpackAllStock(session_.program.InstallFolder, tools::ModMediaOf(session_), false);
        if (!r.ok() && hooks_.Message) hooks_.Message(tools::StockReinstallText(r), "Stock media");
    });
    Set(kSetNews, [] {});
    Set(kPaintNews, [] {});
    Set(kSetOpeningSeasonList, [] {});

    // Every menu item that only waits for its module says so by its caption.
    for (const MenuEntry& e : MainMenuEntries())
        if (e.visible && e.index == 0) routine(e.control, e.caption);

    // --- command bar, by caption ---
    Set(BarCommand("Play"), [this] { Run("SCHEDULEDGAME"); });
    Set(BarCommand("Exhibition"), [this] { Run("EXHIBITIONGAME"); });
    Set(BarCommand("Rosters"), [this, news, paint] {
        state_.SetGameInProgress(false);
        OpenWindow("HkRosters2021", "Rosters");
        session_.program.NewsPainted = 0;
        news();
        paint();
    });
    // Until the general manager's dashboard is there, the command opens a chosen team's strategy.
    Set(BarCommand("Coach/GM"), [this] {
        OpenWindow(HasWindow("HkGeneralManagerDashboard") ? "HkGeneralManagerDashboard" : "HKTEAMSTRATEGY",
                   "Coach/GM");
    });
    Set(BarCommand("Draft"), [this] { OpenWindow("HKDRAFTFORM", "Draft"); });
    Set(BarCommand("Standings"), [this, wait] {
        state_.StandingsDateText.clear();
        state_.SetGameInProgress(false);
        wait(true);
        reloadTeams();
        if (session_.league.Rules.LeagueRules.StandingsLayout == 1)
            Run(kStandingsConference);
        else
            Run(kStandingsDivision);
        wait(false);
    });
    Set(BarCommand("Compare"), [this] { OpenWindow("HKLEAGUEREPORTS", "Compare"); });
    Set(BarCommand("Team Stats"), [this] { OpenWindow("HKTEAMREPORTS", "Team Stats"); });
    Set(BarCommand("Leaders"), [this] {
        Run(kFillLeaderBoards);
        OpenWindow("HkLeaders2023", "Leaders");
    });
    Set(BarCommand("Database"), [this] { Run("DATABASEMENU"); });
    Set(BarCommand("Encyclopedia"), [this, wait] {
        wait(true);
        OpenWindow("HKENCYCLOPEDIA", "Encyclopedia");
        wait(false);
        reloadRules();
    });
    Set(BarCommand("Rules"), [this] { Run("RULES"); });
    Set(BarCommand("Reset Tools"), [this] { OpenWindow("HKLEAGUETOOLS", "Reset Tools"); });
    Set(BarCommand("Setup"), [this] {
        if (state_.GameInProgress()) return;
        OpenWindow("HKGAMEsetup", "Setup");
        state_.SetGameInProgress(false);
        state_.NewsRefresh = true;
    });
    Set(BarCommand("Season"), [this, news, paint] {
        state_.NewsRefresh = true;
        state_.SetGameInProgress(false);
        OpenWindow("HKSETUPFORM", "Season");
        reloadTeams();
        state_.NewsRefresh = true;
        state_.SetGameInProgress(false);
        news();
        paint();
    });
    Set(BarCommand("Exit"), [this] {
        WriteStatus(session_, "Closed", nullptr);
        if (hooks_.ExitProgram) hooks_.ExitProgram();
    });

    // --- Organize ---
    Set("TeamInformation", [this, news] {
        state_.NewsHold = 0;
        state_.SetGameInProgress(false);
        OpenWindow("HKMODIFYTEAM", "Team Information");
        state_.NewsHold = 0;
        state_.SetGameInProgress(false);
        news();
    });
    Set("TeamS", [this] {
        state_.SetGameInProgress(false);
        OpenWindow("HkRosters2021", "Rosters");
    });
    opens("RULES", "HKRULESFORM", "Rules");
    Set("SCHEDULEMENU", [this, news] {
        session_.program.NewsPainted = 0;
        core::League& league = session_.league;
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        if (GamesHaveBeenPlayed(league.Teams)) {
            const std::string text = "Warning: Games have already been played! Continue?";
            if (!hooks_.AskCritical || !hooks_.AskCritical(text, text)) return;
        }
        OpenWindow("HKSCHEDULE", "Schedule");
        news();
    });
    opens("LEAGUETOOLSMENU", "HKLEAGUETOOLS", "League Tools");
    Set("ERAMENU", [this] {
        if (hooks_.Beep) hooks_.Beep();
        if (hooks_.AskCritical &&
            hooks_.AskCritical("Warning: Changing era data affects all aspects of the game! Continue?",
                               "Warning!"))
            OpenWindow("HKERAFORM", "Historical Era Data");
    });
    Set("PLAYERSEARCHMENU", [this, wait] {
        OpenWindow("HKPLAYERSEARCH", "Player Search");
        wait(false);
    });
    opens("MODELLEAGUEMENU", "HkModelLeague", "Model League");
    opens("TransactionsAndRosterToolsMenu", "HkTransactions", "Transactions And Roster Tools");

    // --- Reports ---
    Set("DATABASEMENU", [this] { databaseCommand("Database"); });
    Set("LeadersMenu2", [this] {
        Run(kFillLeaderBoards);
        OpenWindow("HkLeaders2023", "Leaders");
    });
    opens("TEAMREPORTS", "HKTEAMREPORTS", "Team Reports");
    opens("TEAMCOMPAREMENU", "HKLEAGUEREPORTS", "Team Compare");
    opens("TeamVsTeamGameLogsMenu", "HkTeamVsTeam", "Team vs Team Game Logs");
    opens("GameRecapsMenu", "HkGameRecaps", "Game Recaps");
    opens("GameFilms", "HKGameFilmsList", "Game Films");
    Set("PLAYERGAMELOGSMENU", [this] {
        reloadAllPlayers();
        OpenWindow("HKPLAYERGAMELOGS", "Box Search - Players");
    });
    Set("TeamBoxSearch", [this] {
        reloadTeams();
        OpenWindow("HKTeamGameLogs", "Box Search - Teams");
    });
    Set("STANDINGSMENU", [this] {
        state_.StandingsDateText.clear();
        reloadTeams();
        Run(kStandingsDivision);
    });
    Set("StandingsConferenceMenu", [this] {
        state_.StandingsDateText.clear();
        Run(kStandingsConference);
    });
    opens("StandingsByDateMenu", "HkStandingsByDate", "Standings - By Date");
    Set("POWERRANKINGSMENU", [this] { Run(kPowerRankings); });
    Set("AllStarTeamsMenu", [this] { Run(kAllStarTeams); });
    Set("LEAGUELEADERS", [this] {
        Run(kFillLeaderBoards);
        OpenWindow("HkLeaders2023", "Leader Boards");
    });
    opens("LeadersByDateMenu", "HkLeadersByDate", "Leaders by Date");
    opens("ENCYCLOPEDIAREPORTS", "HKENCYCLOPEDIA", "Encyclopedia");
    Set("LeagueRecordsMenu", [this] {
        session_.league.RecordsFolder = session_.league.LeagueFolder;
        Run(kRecordsReport);
    });
    Set("AllTimeRecordsMenu", [this] {
        // The all-time book lies in the data tree of the program's own data root.
        session_.league.RecordsFolder = core::HockeyFolder(session_.program.Paths.DataRoot);
        Run(kRecordsReport);
    });

    // --- Draft ---
    opens("DraftPlayersMenu", "HKDRAFTFORM", "Draft Players");
    opens("DraftOrderMenu", "HKDRAFTORDER", "Draft Order");
    opens("DraftGeneralManagers", "HKDRAFTGENERALMANAGERS", "General Managers");
    opens("DraftEligibilityRulesMenu", "HkDraftEligibility", "Draft Eligibility Rules");

    // --- Internet ---
    opens("LEAGUEADDRESSBOOK", "HKADDRESSBOOK", "League Address Book");
    Set("CREATEWEBSITE", [this, wait] {
        std::vector<std::string> notes;
        core::ReloadSetup(session_, notes);
        if (hooks_.Notes && !notes.empty()) hooks_.Notes(notes);
        wait(true);
        reloadAllPlayers();
        wait(false);
        OpenWindow("HKCREATEWEBSITE", "Create Website");
    });

    // --- Setup ---
    Set("SETUP", [this, news] {
        state_.NewsRefresh = true;
        OpenWindow("HKSETUPFORM", "Active Season");
        state_.SetGameInProgress(false);
        state_.NewsRefresh = true;
        news();
    });
    Set("GAMEPREFERENCES", [this] {
        state_.SetGameInProgress(false);
        OpenWindow("HKGAMEsetup", "Game Preferences");
    });
    opens("INSTALLSEASONFORM", "HKINSTALLFORM", "Install Season");
    opens("PLAYBYPLAYMENU", "HKDESCRIPS", "Play-By-Play");
    opens("CustomSoundsMenu", "HkSoundCustom", "Custom Sounds");

    // --- Import, Export ---
    opens("ImportGamesMenu2019", "HKIMPORTGAMES", "Import Games");
    opens("ImportCoachesMenu2019", "HKIMPORTCOACHES", "Import Coaches");
    Set("ImportColorsNicknamesLogosRinksMenu", [this] {
        if (CountActiveTeams(session_.league.Teams) == 0) {
            if (hooks_.Message)
                hooks_.Message("Your League Must Have Teams In Order To Import Colors, Logos, and Nicknames!",
                               "Invalid Choice!");
            return;
        }
        OpenWindow("HkImportTeamColorsNicknamesLogos", "Import Colors, Nicknames, Logos, Rinks");
    });
    Set("ExportGamesMenu2019", [this] {
        state_.SetGameInProgress(false);
        core::League& league = session_.league;
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        OpenWindow("HKEXPORTGAMES", "Export Games");
    });

    // --- Utilities, Install, User Mods ---
    opens("ZIPLEAGUEFILES", "HKZIPLEAGUEFILES", "Zip League Files");
    Set("COPYCURRENTDATABASE", [this, news, paint] {
        OpenWindow("HKCOPYDATABASE", "Backup Current Database");
        if (hooks_.SetOpeningSeasonList) hooks_.SetOpeningSeasonList();
        session_.program.NewsPainted = 0;
        news();
        paint();
    });
    Set("CREATEBLANKLEAGUEMENU", [this] {
        OpenWindow("HKCREATEBLANKLEAGUE", "Create New Blank League");
        if (hooks_.SetOpeningSeasonList) hooks_.SetOpeningSeasonList();
    });
    opens("CreateNewDraftLeague", "HkCreateNewDraftLeagueForm", "Create New Draft League");
    opens("DeleteLeagueFolder", "HkDeleteLeagueFolders", "Delete League Folder");
    opens("EditNarratorTranslationsMenu", "HkTranslationEditor", "Edit Narrator Translations");
    opens("InstallSeason", "HKINSTALLFORM", "Season");
    opens("HKmTeamReferenceModsMenu", "HkModTools", "HKM Team Reference Mod Tools");
    opens("CreateUserImageZipFilesMenu", "HKModToolCreateZips", "Create User Image Zip Files");
    opens("InstallUserImageZipFilesMenu", "HKModToolInstallZips", "Install User Image Zip Files");
    Set("CleanLeagueFolder", [this] {
        HookPrompter prompter(hooks_);
        tools::CleanLeagueFolderCommand(tools::ModTargetOf(session_), prompter);
        state_.NewsRefresh = true;
    });
    Set("CleanLogoPhotoUnformFoldersMenu", [this] {
        HookPrompter prompter(hooks_);
        const core::DataFolders& f = session_.program.Folders;
        tools::CleanPictureFoldersCommand({f.LogoFolder, f.UniformsFolder, f.PhotoFolder}, prompter);
    });
    auto reinstall = [this](tools::StockKind kind) {
        tools::StockUnpackResult r;
        {
            HookPrompter prompter(hooks_);
            tools::WaitCursor wait(prompter);
            r = tools::UnpackStock(session_.program.InstallFolder, kind, tools::ModMediaOf(session_), true);
        }
        if (hooks_.Message) hooks_.Message(tools::StockReinstallText(r), "Reinstall Complete!");
    };
    Set("ReinstallSoundsMenu", [reinstall] { reinstall(tools::StockKind::Sounds); });
    Set("ReinstallRinksMenu", [reinstall] { reinstall(tools::StockKind::Rinks); });
    Set("ReinstallGenericLogosMenu", [reinstall] { reinstall(tools::StockKind::Logos); });
    Set("AssignQMXRinksMenu", [this] {
        HookPrompter prompter(hooks_);
        tools::AssignStockRinksCommand(tools::ModTargetOf(session_), prompter);
        state_.NewsRefresh = true;
    });
    Set("AssignQMXLogosMenu", [this] {
        HookPrompter prompter(hooks_);
        tools::AssignStockLogosCommand(tools::ModTargetOf(session_), session_.program.Folders.LogoFolder,
                                       prompter);
        state_.NewsRefresh = true;
    });
    Set("SavePlayerPhotoAssignmentsMenu", [this] {
        HookPrompter prompter(hooks_);
        tools::SavePhotoAssignmentsCommand(session_.league, prompter);
    });
    Set("RestorePlayerPhotoAssignmentsMenu", [this, news, paint] {
        HookPrompter prompter(hooks_);
        if (!tools::RestorePhotoAssignmentsCommand(session_.league, prompter)) return;
        news();
        paint();
    });

    // --- Help, Exit ---
    Set("FreeNewsLetterMENU", [this] { Run(kFreeNewsletter); });
    opens("AboutMenu", "HKabout", "About");
    Set("EXITMENU", [this] {
        if (hooks_.ExitProgram) hooks_.ExitProgram();
    });

    // --- other buttons ---
    Set("PlayoffBracketsCommand", [this, news, paint] {
        Run("TOURNAMENTGAMEMENU");
        state_.NewsHold = 0;
        news();
        paint();
    });
    Set("ZorinsToolsCommand", [this] {
        // A developer switch: without its folder the key does nothing at all.
        if (!DeveloperFolderExists(session_)) return;
        if (HasWindow("HkZorinsToolForm")) OpenWindow("HkZorinsToolForm", "Zorins Tools");
    });
    Set("Command1", [this] {
        // The calibration report shares the developer tools' switch, and is as silent without it.
        if (!DeveloperFolderExists(session_)) return;
        Run(kCalibrationReport);
    });

    // --- playoff module and season mode ---
    auto seasonHooks = [this, wait] {
        tools::SeasonModeHooks h;
        h.AskStop = [this](const std::string& text) {
            return hooks_.AskCritical && hooks_.AskCritical(text, text);
        };
        h.Message = [this](const std::string& text) {
            if (hooks_.Message) hooks_.Message(text, text);
        };
        h.WaitCursor = wait;
        return h;
    };
    auto rebuilt = [this, news, paint] {
        state_.NewsRefresh = true;
        session_.program.NewsPainted = 0;
        news();
        paint();
    };
    Set("CreatePlayoffFolderMenu", [this, seasonHooks, rebuilt] {
        if (tools::CreatePlayoffFolderMenu(session_, seasonHooks())) rebuilt();
    });
    // The button shows only when nothing is left to play: no question first.
    Set("CreatePlayoffFolderCommand", [this, seasonHooks, rebuilt] {
        if (tools::CreatePlayoffModule(session_, seasonHooks())) rebuilt();
    });
    Set("SwitchToPlayoffsMenu", [this, seasonHooks, rebuilt] {
        if (tools::SeasonSwitch(session_, seasonHooks())) rebuilt();
    });
    Set("SwitchToRegularSeasonCommand", [this, seasonHooks, rebuilt] {
        if (tools::SeasonSwitch(session_, seasonHooks())) rebuilt();
    });
    Set("EndCommand", [this] {
        if (hooks_.ExitProgram) hooks_.ExitProgram();
    });
}

}  // namespace shell
