#pragma once
// The main window's commands: the command bar's buttons, every menu item and the extra
// buttons, and what each one does before and after it hands over to another window or
// routine. Plain C++: the window supplies what needs drawing (cursor, questions, the opening
// screen) through MainWindowHooks; windows and routines of other modules are plugged in by
// their ids (SetWindow, Set). A window not plugged in yet answers through the Unavailable hook.
// Each menu's commands (place, caption, action) are in their own file under shell/commands/.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Session.h"
#include "shell/StartUp.h"
#include "shell/commands/MainCommandId.h"

namespace shell {

// --- command bar ---

inline constexpr int kCommandBarSize = 17;  // MainCommand(0..16)
inline constexpr int kLegacyCommand = 13;   // hidden at load, never shown
// Captions of MainCommand(0..16), set at load.
inline constexpr std::array<const char*, kCommandBarSize> kCommandBarCaptions = {
    "Play",        "Exhibition", "Rosters", "Coach/GM", "Draft",        "Standings",
    "Compare",     "Team Stats", "Leaders", "Database", "Encyclopedia", "Rules",
    "Reset Tools", "Legacy",     "Setup",   "Season",   "Exit"};
// Width factor of a command-bar caption.
double CommandWidthFactor(std::string_view caption);

struct LayoutRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The command bar laid out for a window of that size (any unit): u = 0.007 x height; each
// button is factor x (W - 8.5 u) / 17 wide plus a sixteenth of the hidden button's width; the
// first at (u, 0.5 u), each visible one 0.5 u right of the one before. Entry 13 (hidden) keeps
// its own width and the place of the button before it.
std::array<LayoutRect, kCommandBarSize> LayoutCommandBar(double windowWidth, double windowHeight,
                                                         double buttonHeight);

// The news panel (left) and the leader panel (right) below the bar, each 0.5 W - 1.5 u wide,
// reaching down to `bottom`.
struct PanelRects {
    LayoutRect news;
    LayoutRect leader;
};
PanelRects LayoutPanels(double windowWidth, double windowHeight, const LayoutRect& bar, double bottom);

// --- Players report menu ---

inline constexpr int kPlayerReportCount = 11;  // ReportsPlayerSubMenu(1..11)
// [item - 1]
inline constexpr std::array<const char*, kPlayerReportCount> kPlayerReportCaptions = {
    "Skater Stats - Basic",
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
// The player database layout code of a Players report caption; nullopt for any other caption.
std::optional<int> PlayerReportLayoutCode(std::string_view caption);

// --- menus ---

struct MenuEntry {
    std::string path;     // the menus it lies in, top first: "Reports > Players"
    std::string control;  // the item's objectName: "DATABASEMENU"
    std::string caption;  // as shown; an ampersand marks the access key
    int index = 0;        // the control array index (ReportsPlayerSubMenu 1..11), else 0
    bool visible = true;  // hidden items are there but never shown and do nothing
    bool enabled = true;
    MainCommandId command = MainCommandId::Count;  // what the item runs
};
// Every menu item of the window in menu order; a submenu stands where its first item does.
const std::vector<MenuEntry>& MainMenuEntries();

struct TopMenu {
    std::string control;  // PLAYGAME, ORGANIZEMENU, ...
    std::string caption;
};
// The menu bar's menus in order. "Exit" is an item of the bar itself (EXITMENU).
const std::vector<TopMenu>& MainMenus();
// The five menus a network client has locked: Play, Reports, Organize, Utilities, Setup.
extern const std::array<const char*, 5> kLockedMenus;

// The name of a caption without its access-key ampersand ("Create &Website" -> "Create Website").
std::string PlainCaption(std::string_view caption);

// --- handlers ---

// What the commands need from the main window.
struct MainWindowHooks {
    std::function<void()> SetNews;    // gather the opening screen's data
    std::function<void()> PaintNews;  // repaint the opening screen
    std::function<void()> SetOpeningSeasonList;
    std::function<void()> FormActivate;  // run after each modal window closes
    std::function<void()> HideSplash;
    std::function<void()> ExitProgram;
    std::function<void(bool wait)> WaitCursor;
    std::function<void()> Beep;
    std::function<void(const std::string& text, const std::string& title)> Message;
    // A Yes/No question with the critical icon; true for Yes.
    std::function<bool(const std::string& text, const std::string& title)> AskCritical;
    // "<name> is not available in this version."
    std::function<void(const std::string& name)> Unavailable;
    // The season-mode label's caption on a red ground, painted at once (the playoff module's
    // progress while it is made).
    std::function<void(const std::string& caption)> SeasonModeCaption;
    // Problems reported by reloads (shown once each by the window).
    std::function<void(const std::vector<std::string>& notes)> Notes;
};

// What a command shows when its file work fails: the file, the reason and what to do.
inline constexpr const char* kCommandFileErrorTitle = "File Error";
std::string CommandFileErrorText(const std::string& reason);

class MainCommands {
public:
    using Command = std::function<void()>;

    MainCommands(core::Session& session, MainMenuState& state, MainWindowHooks hooks);

    // Replaces the handler of a command or a named routine.
    void Set(MainCommandId command, Command handler);
    void Set(MainRoutine routine, Command handler);
    bool Has(MainCommandId command) const;
    // Runs the handler; a command without one (hidden items) does nothing and gives false.
    bool Run(MainCommandId command);
    bool Run(MainRoutine routine);
    // A Players report item (1..11): its caption decides the layout.
    void RunPlayerReport(int item);
    // A command-bar click: hides the splash, then runs the bar command of that caption; a
    // caption the bar does not hold does nothing.
    void RunCaption(const std::string& caption);

    // Plugs in a window that opens modally.
    void SetWindow(MainWindowId window, Command open);
    bool HasWindow(MainWindowId window) const;
    // Opens the window and then runs the main window's activation; without it, says that
    // `caption` is not available. True when the window was opened.
    bool OpenWindow(MainWindowId window, const std::string& caption);

    // In a league open for reading only (core::League::ReadOnly) says that `what` would change
    // it and gives true: the caller does nothing. False otherwise. Run and OpenWindow ask it for
    // every command and window that would change the league.
    bool RefusedInReadOnlyLeague(const std::string& what);

    // --- what the menus' commands share ---
    // The command opens the window; `caption` names it while the window is missing.
    void Opens(MainCommandId command, MainWindowId window, const std::string& caption);
    // The command (or routine) says `caption` is not available until it is plugged in.
    void Unavailable(MainCommandId command, const std::string& caption);
    void Unavailable(MainRoutine routine, const std::string& caption);
    void ReloadTeams();
    void ReloadRules();
    void ReloadAllPlayers();
    // The player database on a freshly loaded table; `caption` names the command in the
    // message while the database window is missing.
    void DatabaseCommand(const std::string& caption);
    // The opening screen's news gathered again, and painted.
    void RefreshNews();
    void PaintNews();
    void WaitCursor(bool on);

    core::Session& session() { return session_; }
    MainMenuState& state() { return state_; }
    const MainWindowHooks& hooks() const { return hooks_; }

private:
    // Runs a command; a file error it ends on is shown through the Message hook.
    void guarded(const Command& command);
    void playerReport(int item);
    void installDefaults();

    core::Session& session_;
    MainMenuState& state_;
    MainWindowHooks hooks_;
    std::array<Command, kMainCommandCount> handlers_;
    std::array<Command, kMainRoutineCount> routines_;
    std::array<Command, kMainWindowCount> windows_;
};

// True when an active team (1..288) has a win, loss, tie or overtime loss: games were played.
bool GamesHaveBeenPlayed(const core::TeamTable& teams);
// Active teams (active flag 1) among team numbers 1..288.
int CountActiveTeams(const core::TeamTable& teams);

}  // namespace shell
