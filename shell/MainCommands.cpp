/*
 * Maps command, routine and window ids to handlers and runs them under one set of rules. The
 * constructor fills the tables with placeholders, then lets each command group install its own
 * actions; later calls to Set and SetWindow replace single entries. A click goes through
 * RunCaption or Run, which refuses changes to a read-only league and then calls the handler inside
 * guarded, where file errors become messages. Handlers that open a window go on to OpenWindow,
 * which applies the same checks to the window. The file also holds the layout arithmetic for the
 * command bar and the two panels below it.
 */
#include "shell/MainCommands.h"

#include <algorithm>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "shell/ReadOnlyLeague.h"
#include "shell/commands/MainMenuTable.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/StockMedia.h"

namespace shell {

// The match is exact, including case. The seventeen bar captions add up to 16.9, just under the 17
// that LayoutCommandBar divides by, so raising a factor can push the last button past the window's
// edge.
double CommandWidthFactor(std::string_view c) {
    if (c == "Play" || c == "Rosters" || c == "Compare" || c == "Setup" || c == "Season" || c == "Legacy" ||
        c == "Rules")
        return 0.9;
    if (c == "Encyclopedia" || c == "League Tools" || c == "Reset Tools" || c == "Team Stats") return 1.2;
    if (c == "Coach/GM" || c == "Coach/GM Tools") return 1.25;
    if (c == "Exit") return 0.75;
    return 1.0;
}

// The 8.5 u taken off the width is the left margin of u plus fifteen gaps of 0.5 u between sixteen
// visible buttons. For W = 1700 and H = 1000, u is 7 and one width unit is 1640.5 / 17 = 96.5.
// "Play" gets 0.9 x 96.5 = 86.85 plus a share of 5.43, so 92.28, and the next button starts at 7 +
// 92.28 + 3.5 = 102.78.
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
        // The hidden entry leaves previousRight alone, so button 14 is placed 0.5 u after button
        // 12 and no hole shows between them.
        if (i == kLegacyCommand) {
            bar[i].left = bar[i - 1].left;
            continue;
        }
        bar[i].left = previousRight + 0.5 * u;
        previousRight = bar[i].right();
    }
    return bar;
}

// Both panels keep a margin of u at the window's side, which leaves a gap of exactly u between
// them. The height is held at 0 when `bottom` lies above the panels' top.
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

std::optional<int> PlayerReportLayoutCode(std::string_view caption) {
    // The codes run parallel to kPlayerReportCaptions, so a caption that is moved or added needs
    // the same change here. "Scoring", the third caption, gives 11. Codes must stay within 0..255,
    // since playerReport stores them in one byte.
    static constexpr int kCodes[kPlayerReportCount] = {1, 2, 11, 6, 4, 5, 3, 14, 16, 17, 18};
    for (int i = 0; i < kPlayerReportCount; ++i)
        if (caption == kPlayerReportCaptions[i]) return kCodes[i];
    return std::nullopt;
}

const std::array<const char*, 5> kLockedMenus = {"PLAYGAME", "REPORTSMENU", "ORGANIZEMENU", "UTILITIESMENU",
                                                 "SETUPMENU"};

// The list is built on the first call and kept for the life of the program, so later changes to
// the groups would not show. A group with an empty control name is not a menu of the bar and is
// left out, here and in MainMenuEntries.
const std::vector<TopMenu>& MainMenus() {
    static const std::vector<TopMenu> menus = [] {
        std::vector<TopMenu> m;
        for (const CommandGroup* group : MainCommandGroups())
            if (*group->control) m.push_back({group->control, group->caption});
        return m;
    }();
    return menus;
}

const std::vector<MenuEntry>& MainMenuEntries() {
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> e;
        for (const CommandGroup* group : MainCommandGroups()) {
            if (!*group->control) continue;
            for (const CommandPlace& p : group->places)
                e.push_back({p.path, p.control, p.caption, p.index, p.visible, p.enabled, p.command});
        }
        return e;
    }();
    return entries;
}

// A doubled ampersand stands for one real ampersand: "A && B" becomes "A & B". A single one is
// dropped, also at the very end of the caption.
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
    // Team numbers start at 1, so the last valid one is size() - 1. The empty table is tested
    // first because that subtraction would wrap around.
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

namespace {

// The ids serve directly as array positions. The tables are read through at(), so an id outside
// its table throws std::out_of_range, which guarded does not catch.
std::size_t slot(MainCommandId command) { return static_cast<std::size_t>(command); }
std::size_t slot(MainRoutine routine) { return static_cast<std::size_t>(routine); }
std::size_t slot(MainWindowId window) { return static_cast<std::size_t>(window); }

}  // namespace

// Default handlers capture `this`, so the object has to stay where it was built for as long as
// they can run. The hooks are in place before installDefaults is called.
MainCommands::MainCommands(core::Session& session, MainMenuState& state, MainWindowHooks hooks)
    : session_(session), state_(state), hooks_(std::move(hooks)) {
    installDefaults();
}

void MainCommands::Set(MainCommandId command, Command handler) {
    handlers_.at(slot(command)) = std::move(handler);
}

void MainCommands::Set(MainRoutine routine, Command handler) {
    routines_.at(slot(routine)) = std::move(handler);
}

bool MainCommands::Has(MainCommandId command) const { return static_cast<bool>(handlers_.at(slot(command))); }

std::string CommandFileErrorText(const std::string& reason) {
    return reason +
           "\n\nThe command stopped here. Check that the league folder is still there and that its files "
           "can be read and written, then try again.";
}

// Only file errors stop here; other exceptions pass on to the caller. Calls can nest, as when a
// command opens a window through OpenWindow: the inner call then reports the error, and the outer
// command carries on after it.
void MainCommands::guarded(const Command& command) {
    // Every command's file work ends here when it fails: the user reads which file and why, and
    // the program goes on instead of ending on an uncaught error.
    const auto tell = [this](const std::string& reason) {
        // The failed command may have stopped between turning the wait cursor on and off, so it is
        // turned off before the message appears.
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

namespace {
// The caption a command shows, for a message that names it.
std::string commandCaption(MainCommandId command) {
    // The first place with a caption wins when a command appears in several places.
    for (const CommandGroup* group : MainCommandGroups())
        for (const CommandPlace& p : group->places)
            if (p.command == command && *p.caption) return PlainCaption(p.caption);
    return "This command";
}
}  // namespace

// The refusal holds even when there is no Message hook to announce it. With no league folder set
// in the program's folders nothing is refused, whatever the ReadOnly flag says.
bool MainCommands::RefusedInReadOnlyLeague(const std::string& what) {
    const core::League& league = session_.league;
    if (!league.ReadOnly || session_.program.Folders.LeagueFolder.empty()) return false;
    if (hooks_.Message)
        hooks_.Message(ReadOnlyRefusalText(what, league.LeagueFolder.string()), kReadOnlyLeagueTitle);
    return true;
}

// True means that a handler exists, not that it did its work: a refused command and one that ended
// in a file error give true as well. The handler is looked up before the read-only test, so a
// command without one gives false and shows no refusal.
bool MainCommands::Run(MainCommandId command) {
    // A copy: a handler may replace itself while it runs.
    const Command handler = handlers_.at(slot(command));
    if (!handler) return false;
    if (!LeavesLeagueAsItIs(command) && RefusedInReadOnlyLeague(commandCaption(command))) return true;
    guarded(handler);
    return true;
}

// Routines are not tested against a read-only league here, unlike commands.
bool MainCommands::Run(MainRoutine routine) {
    const Command handler = routines_.at(slot(routine));
    if (!handler) return false;
    guarded(handler);
    return true;
}

void MainCommands::SetWindow(MainWindowId window, Command open) {
    windows_.at(slot(window)) = std::move(open);
}

bool MainCommands::HasWindow(MainWindowId window) const {
    return static_cast<bool>(windows_.at(slot(window)));
}

// False covers both a window that is not plugged in and one refused in a read-only league, and the
// user is told which through different hooks. FormActivate runs after the window even when opening
// it ended in a file error, since guarded has already dealt with that error.
bool MainCommands::OpenWindow(MainWindowId window, const std::string& caption) {
    if (!HasWindow(window)) {
        if (hooks_.Unavailable) hooks_.Unavailable(PlainCaption(caption));
        return false;
    }
    if (!LeavesLeagueAsItIs(window) && RefusedInReadOnlyLeague(PlainCaption(caption))) return false;
    const Command open = windows_.at(slot(window));
    guarded(open);
    if (hooks_.FormActivate) hooks_.FormActivate();
    return true;
}

// The caption is compared as it stands, ampersands included, and the first match ends the search.
// The splash is hidden even when nothing matches.
void MainCommands::RunCaption(const std::string& caption) {
    if (hooks_.HideSplash) hooks_.HideSplash();
    // The bar acts by the caption a button shows, as the buttons' captions are set at load.
    for (const CommandPlace& p : CommandBar().places)
        if (OnCommandBar(p.command) && caption == p.caption) {
            Run(p.command);
            return;
        }
}

void MainCommands::RunPlayerReport(int item) {
    guarded([this, item] { playerReport(item); });
}

// Items count from 1 and the caption table from 0, so item 4 reads entry 3, "Goalie Stats", and
// stores layout code 6. The layout has to be stored before the database window opens. An item
// outside 1..11 changes nothing.
void MainCommands::playerReport(int item) {
    if (item < 1 || item > kPlayerReportCount) return;
    state_.NewsRefresh = true;
    // A caption outside the table keeps the stored layout and still opens the database.
    if (auto code = PlayerReportLayoutCode(kPlayerReportCaptions[item - 1]))
        session_.program.Settings.SetupData.PlayerDbReport = static_cast<std::uint8_t>(*code);
    SaveSessionSetup(session_);
    ReloadTeams();
    if (hooks_.WaitCursor) hooks_.WaitCursor(true);
    // The report opens in the database window; while it is missing the message names the
    // report the user chose, not the window.
    DatabaseCommand(kPlayerReportCaptions[static_cast<std::size_t>(item - 1)]);
}

void MainCommands::Opens(MainCommandId command, MainWindowId window, const std::string& caption) {
    // The caption is captured by value because the handler outlives this call.
    Set(command, [this, window, caption] { OpenWindow(window, caption); });
}

void MainCommands::Unavailable(MainCommandId command, const std::string& caption) {
    Set(command, [this, caption] {
        if (hooks_.Unavailable) hooks_.Unavailable(PlainCaption(caption));
    });
}

void MainCommands::Unavailable(MainRoutine routine, const std::string& caption) {
    Set(routine, [this, caption] {
        if (hooks_.Unavailable) hooks_.Unavailable(PlainCaption(caption));
    });
}

void MainCommands::RefreshNews() {
    if (hooks_.SetNews) hooks_.SetNews();
}

void MainCommands::PaintNews() {
    if (hooks_.PaintNews) hooks_.PaintNews();
}

void MainCommands::WaitCursor(bool on) {
    if (hooks_.WaitCursor) hooks_.WaitCursor(on);
}

void MainCommands::ReloadTeams() {
    core::League& league = session_.league;
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session_.program.Era));
}

void MainCommands::ReloadRules() {
    core::League& league = session_.league;
    core::LeagueRulesHooks rulesHooks;
    // The rules loader calls back for the teams, and the year is read again after that reload, so
    // the loader gets the value that goes with the new teams.
    rulesHooks.loadTeamsAndGamePlans = [this] {
        ReloadTeams();
        return session_.league.LeagueYear();
    };
    core::LeagueRulesLoadReport report =
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear(), rulesHooks);
    if (hooks_.Notes && !report.messages.empty()) hooks_.Notes(report.messages);
}

void MainCommands::ReloadAllPlayers() {
    // The whole table from the file: posted games write the file, not this table, so the file
    // holds the current statistics.
    session_.league.Players = core::readLeaguePlayers(session_.league.LeagueFolder);
}

// The player table is loaded before the window opens, so the window starts from current records.
// The wait cursor goes off first, because OpenWindow comes back only after a modal window closes.
void MainCommands::DatabaseCommand(const std::string& caption) {
    state_.NewsRefresh = true;
    ReloadTeams();
    if (hooks_.WaitCursor) hooks_.WaitCursor(true);
    LoadPlayerTable(session_, state_);
    if (hooks_.WaitCursor) hooks_.WaitCursor(false);
    OpenWindow(MainWindowId::PlayerDatabase, caption);
}

// The order matters: Set replaces what is there, so the general placeholders come first and the
// groups' own handlers last.
void MainCommands::installDefaults() {
    // Routines of other modules, until they are plugged in.
    Unavailable(MainRoutine::RecordsReport, "Records");
    Unavailable(MainRoutine::StandingsDivision, "Standings - Division");
    Unavailable(MainRoutine::StandingsConference, "Standings - Conference");
    Unavailable(MainRoutine::PowerRankings, "Power Rankings");
    Unavailable(MainRoutine::AllStarTeams, "All-Star Teams");
    Unavailable(MainRoutine::FreeNewsletter, "FREE Newsletter!");
    Unavailable(MainRoutine::CalibrationReport, "L Test");
    // Nothing plays and nothing is networked until those modules are plugged in.
    Set(MainRoutine::FillLeaderBoards, [] {});
    Set(MainRoutine::StopAllSounds, [] {});
    Set(MainRoutine::CloseNetwork, [] {});
    // The stock media at first start: only what is missing from the media folders is written.
    Set(MainRoutine::UnpackStockMedia, [this] {
        const tools::StockUnpackResult r =
            tools::UnpackAllStock(session_.program.InstallFolder, tools::ModMediaOf(session_), false);
        if (!r.ok() && hooks_.Message) hooks_.Message(tools::StockReinstallText(r), "Stock media");
    });
    Set(MainRoutine::SetNews, [] {});
    Set(MainRoutine::PaintNews, [] {});
    Set(MainRoutine::SetOpeningSeasonList, [] {});

    // Every menu item that only waits for its module says so by its caption.
    for (const MenuEntry& e : MainMenuEntries())
        if (e.visible && e.index == 0) Unavailable(e.command, e.caption);

    // Moving this above the loop would let the placeholders overwrite the actions the groups
    // install.
    for (const CommandGroup* group : MainCommandGroups()) group->install(*this);
}

}  // namespace shell
