#pragma once
// The play commands of the main window: exhibition, scenario, unscheduled league and playoff
// games, scheduled games, the playoff brackets and the resume of a saved game. None of them
// plays a game: each sets the kind of game and the shared game flags and hands over to the
// window that picks the teams or the games, or (a saved game) rebuilds the game and opens the
// game screen. Plain C++: the windows handed over to come in through GameStartWindows.
//
// A start path that ends without a game being played (the chooser cancelled, no saved game
// picked, no opponent team picked, the game screen not shown) puts back every flag it set,
// so nothing of it reaches the next game: a scenario abandoned in the team chooser does not
// turn the next league game into a scenario.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/GameSides.h"
#include "engine/game/GameContext.h"
#include "season/BoxScoreFile.h"
#include "season/GameInProgress.h"
#include "season/GamePlayer.h"
#include "shell/GameScenario.h"
#include "shell/StartUp.h"

namespace shell {

// The flags of the start paths that the game itself does not hold; the main window keeps them
// for the run beside MainMenuState (whose `game` holds GameKind, PlayoffGame, ScenarioGame,
// SideControl, GameInProgress, ResumePending, ZoomTarget ...).
struct GameStartFlags {
    std::string ScheduledGame = "N";        // "Y" when the game comes from the schedule
    int CurrentGameIndex = 0;               // its schedule index then
    int GameYear = 0;                       // the year a playoff game is posted with; 0 the league's
    int AutoplayFromMenu = 0;               // 1 while the autoplay board is open from a play command
    int KeyPlayHoldActive = 0;              // 1 while the autoplay's key-play countdown runs
    int AutoplayHold = 0;                   // non-zero while autoplay is held
    int RinkPictureLoaded = 0;              // 0 makes the game screen load the rink picture again
    int StartingLineupsShown = 0;           // this game's starting lineups were shown
    core::PerSide<int> SideStartChecked{};  // the game screen's start check of the side is done
    int GameScreenOpened = 0;               // a start path opened the game screen
    int RemoteSide = 0;                     // side coached by the network opponent; 0 none
    // Per-game flags of the play driver and the play resolution; the game preparation clears
    // them, the resume sets them.
    int DriverGameFlag = 0;
    int ResolveGameFlag = 0;
    int PresenterLineOffset = 0;  // the presenter's running offset into the play-by-play lines
    std::array<std::string, 3> GameNoteLines;
    std::array<int, 4> PlayoffSeriesValues{};
    std::string BoxFileName;            // the saved game to resume; "" none
    std::array<int, 3> CalendarDate{};  // [0] calendar month 1..12 of the game
    int CurrentTeam = 0;                // the team a load works on
    GameScenario Scenario;              // where a scenario game starts
    // 1 while the game teams form's Play shows the set-up window: a game started there offers
    // no zoom before its first faceoff.
    int PreferencesForGameStart = 0;
    // The folders the game's two teams were loaded from ([1] visitor, [2] home); empty: the
    // league's own. Set while an exhibition of another league's team is played.
    core::PerSide<std::filesystem::path> TeamFolders{};
};

// The game block items of a saved game that the resume reads itself. The units' slots (the
// lines each side had) come back with the game itself, into its LineSlots and PairSlots.
struct SavedGameBlock {
    int VisitorTeam = 0;
    int HomeTeam = 0;
    std::string PlayoffFlag;  // "Y" for a playoff game
    std::array<int, 4> PlayoffSeriesValues{};
    season::KeptPlay Play;  // who is on the ice, the spots, the running values and the dice
    // Whose game blocks the saved game holds, by roster slot: the rosters loaded for the resume
    // must be the same, or the saved statistics would land on other players.
    core::PerSlot<int> PlayerNumbers{};
    // The game of the schedule it is (1-based; 0: none named), its kind and its date (season
    // month and day): a game posted already is not resumed.
    int ScheduleGame = 0;
    std::string GameKind;
    int GameMonth = 0;
    int GameDay = 0;
};

// How a window a start path handed over to ended.
enum class WindowOutcome {
    NotShown,    // the window is not there (not available in this version)
    Closed,      // shown and closed without a game being played
    GamePlayed,  // a game was played from it
};

// The windows and routines of other modules the start paths hand over to. Each default is
// what this version has: no window, nothing read, nothing sent.
class GameStartWindows {
public:
    virtual ~GameStartWindows() = default;
    // The team chooser of an unscheduled game (its Play loads both teams and opens the game).
    virtual WindowOutcome ShowTeamChooser() { return WindowOutcome::NotShown; }
    // The season calendar board of the scheduled games.
    virtual WindowOutcome ShowAutoplay() { return WindowOutcome::NotShown; }
    // The playoff brackets, shown after the playoff file was loaded.
    virtual WindowOutcome ShowPlayoffBrackets() { return WindowOutcome::NotShown; }
    // The saved-game chooser: sets BoxFileName to the chosen game, or leaves it empty.
    virtual void ShowResumeChoices() {}
    // Reads the saved game BoxFileName into the game and `block`; false when it cannot (the
    // reason is for the reader to report).
    virtual bool LoadBoxScoreFile(SavedGameBlock& /*block*/) { return false; }
    // The network host picks the team the opponent coaches: sets RemoteSide.
    virtual void ShowNetChooseTeam() {}
    // The host sends the game set-up, both team records, the loaded players and the
    // opponent's coach record.
    virtual void SendNetGameData() {}
    // The game set-up window, modally, once the chooser's teams are loaded: who coaches each
    // side, neutral ice and the zoom; its "&Ok" prepares the game and arms the game screen.
    virtual void ShowGameSetup() {}
    // The game screen, shown modally; when it closes it sets up the play box and redraws.
    virtual WindowOutcome ShowGameScreen() { return WindowOutcome::NotShown; }
    // The play services the game preparation and the computer tactics run on.
    virtual engine::PlayServices& Services() { return services_; }

    // The opening screen and the window around the commands.
    virtual void SetNews() {}
    virtual void PaintNews() {}
    virtual void WaitCursor(bool /*wait*/) {}
    virtual void Beep() {}
    // Problems met on the way (files that could not be read), for the user.
    virtual void Notes(const std::vector<std::string>& /*notes*/) {}

private:
    engine::PlayServices services_;
};

// What every start path works on.
struct GameStartContext {
    core::Session& session;
    MainMenuState& state;
    GameStartFlags& flags;
    GameStartWindows& windows;
};

// --- the commands (menu items and buttons of the main window) ---

void EXHIBITIONGAME(GameStartContext& ctx);               // "Exhibition Game", the "Exhibition" button
void ScenarioGameMenu(GameStartContext& ctx);             // "Scenario Game"
void LEAGUEGAME(GameStartContext& ctx);                   // "Unscheduled League Game"
void UnscheduledPlayoffGamesMenu(GameStartContext& ctx);  // "Unscheduled Playoff Games"
void SCHEDULEDGAME(GameStartContext& ctx);                // "Scheduled League Game", the "Play" button
void ScheduledPlayoffGamesMenu(GameStartContext& ctx);    // "Scheduled Playoff Games"
void TOURNAMENTGAMEMENU(GameStartContext& ctx);           // "Playoff Bracket"
// "Playoff Brackets" of the opening screen: the brackets, then NewsHold 0 and the news.
void PlayoffBracketsCommand(GameStartContext& ctx);
void RESUMEGAMEMENU(GameStartContext& ctx);  // "Resume Saved Game"

// The block items of a stored game.
SavedGameBlock SavedGameBlockOf(const season::StoredGame& stored);

// Reads the saved game BoxFileName of the league folder into the current game (over the sides
// loaded now; with a game in progress its statistics count into the players' season) and
// `block`. False, with the reason given to the windows' Notes, when it cannot be read.
bool LoadSavedGame(GameStartContext& ctx, SavedGameBlock& block);

// --- what the team chooser does with its choice ---

// The chooser's caption for the kind of game being started.
std::string TeamChooserCaption(const engine::Game& game);

// The chooser's teams: the active teams 1..288 by their 20-character city as stored, in the
// order the exchange sort by character codes leaves them.
std::vector<int> ChooserTeamNumbers(const core::TeamTable& teams);

// The year the chooser's calendar shows for calendar month `month`: team 1's season year from
// 1920 to 2050, else 2011, and the year after it from January to August (the season's second
// year).
int ChooserCalendarYear(const core::TeamTable& teams, int month);

// An unscheduled playoff game opens on the playoffs' date, not on the regular season's last
// pick: two days after the latest game of the schedule and of the played games "SCORES", in the
// season's second year from January on. None when the league has no game at all.
struct ChooserDay {
    int year = 0, month = 0, day = 0;  // calendar month 1..12
};
std::optional<ChooserDay> PlayoffChooserDate(const core::League& league);
// With no date picked yet the chooser opens on the league's date, never the computer's: the
// first date with a game still to play (September 30 once every game is played), in the
// season's second year from January on.
ChooserDay LeagueChooserDate(const core::League& league);
// The chooser's league-game label: a playoff game says it is one.
std::string ChooserGameKindLabel(const engine::Game& game);

// The calendar's date (year, calendar month 1..12, day) as the game's date: the day, the year,
// the calendar month and the month in season numbering (September = 1).
void ReadGameDate(GameStartContext& ctx, int year, int calendarMonth, int day);

// The league folder each side's team is loaded from ([1] visitor, [2] home); empty: the
// league's own.
using SideFolders = core::PerSide<std::filesystem::path>;

// Why the chooser's Play is refused, in the order it is checked; nothing when the game may start.
// `folders` are the sides' folder lists (empty: the league's own).
std::optional<std::string> ChosenTeamsRefusal(const GameStartContext& ctx, int visitor, int home,
                                              const SideFolders& folders = {});

// The refusal of one team number picked from two folders.
inline constexpr const char* kSameNumberTwoLeaguesRefusal =
    "Teams of two leagues with the same team number cannot play each other!";

// A side's team comes from a folder other than the active league's.
bool AnySideFromAnotherFolder(const SideFolders& folders);

// Loads the visitor into side 1 and the home team into side 2 (team numbers 1..288), each
// with LoadTeam from its side's folder; the loads' notes are returned.
std::vector<std::string> LoadGameTeams(GameStartContext& ctx, int visitor, int home,
                                       const SideFolders& folders = {});

// A team picked for one side in the chooser: loaded into the side for its preview, from `folder`
// (empty: the league's). The game's date stays the calendar's, though a load outside a game
// would move it to the team's next date.
std::vector<std::string> LoadChosenTeam(GameStartContext& ctx, int side, int team,
                                        const std::filesystem::path& folder = {});

// The chooser's Play: loads both teams, each from its side's folder, shows the game set-up
// window and opens the game screen. Closed when the game screen was not shown or no game was
// played there.
WindowOutcome PlayChosenTeams(GameStartContext& ctx, int visitor, int home, const SideFolders& folders = {});

// A scheduled league game with a human coach (schedule game `scheduleIndex`, 1-based), as the
// season's board hands it over: its teams loaded with the coaches its schedule entry names, then
// the game screen. GamePlayed once the game ended there (its posting is the game screen's);
// Closed when the entry is no game still to play or the screen was left before the end.
WindowOutcome PlayScheduledGame(GameStartContext& ctx, int scheduleIndex);

// A scheduled league game started from the opening screen's upcoming games: both sides start
// with a human coach, the game set-up window decides who coaches each, then the game screen
// (or, the computer coaching both at instant speed, the game played through without it).
WindowOutcome PlayUpcomingGame(GameStartContext& ctx, int scheduleIndex);

// A playoff game as the playoff window's Play hands it over (its series, sides with home ice,
// date and year set): its teams loaded with the coaches chosen, then the game screen, whose
// posting counts it in its series. GamePlayed once the game ended there; Closed when the screen
// was left before the end.
WindowOutcome PlayPlayoffGame(GameStartContext& ctx, const season::GameToPlay& game,
                              const core::PerSide<std::string>& coaches);

// Runs the game preparation on the current game (its per-game state starts afresh) and clears
// the driver's and the resolution's per-game flags.
void PrepareGame(GameStartContext& ctx);

}  // namespace shell
