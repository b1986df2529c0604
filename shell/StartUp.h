#pragma once
// What the main window's start-up, activation and exit decide without drawing anything: the
// run-long flags the main window and its commands share, the player table the opening screen
// and the player database read, the first-run steps, the newsletter question once per
// edition, the menu locks and the status file. No Qt here; the window calls these in order.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/CareerIndex.h"
#include "core/league/PlayerTable.h"
#include "core/records/PlayerFile.h"
#include "engine/game/Game.h"
#include "platform/SpeechVoices.h"
#include "shell/NewsData.h"
#include "shell/commands/MainCommandId.h"

namespace shell {

// The flags of the run that the main window and the windows it opens share. The current game
// (sides, GameInProgress, NetHost/NetClient, FirstPlayRun, ResumePending) lives in `game`.
struct MainMenuState {
    // The game being prepared or played; large, hence on the heap.
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();

    // The opening screen's data must be gathered again at the next activation.
    bool NewsRefresh = true;
    // 1 makes the opening screen's gathering return at once while no game is in progress.
    int NewsHold = 0;
    // Suffix the standings reports put after "Standings" in their title (standings by date).
    std::string StandingsDateText;
    // The folder of the encyclopedia files: "vossfield-data/Hockey" of the program's data root.
    std::filesystem::path EncyclopediaRoot;
    // The last Yes/No answer: 6 Yes, 7 No.
    int MessageAnswer = 0;
    // Byte count of the network message being received; cleared when the network is closed.
    int ReceivedLength = 0;

    // The leaders window's boards are filled again at its next opening: set whenever the
    // league-folder window or the autoplay window is activated, as games may have been played
    // or the league reloaded meanwhile.
    bool LeaderBoardsStale = false;
    // The player table of the opening screen, the player database and the leader boards:
    // every record of "HKPLAYER" at its number, then the traded players' combined totals.
    core::PlayerTable Players;
    std::size_t LeaguePlayerCount() const { return Players.Count(); }
    // The chosen encyclopedia's name index, for the player cards.
    core::CareerSnapshots Career;
    // The player-table entry whose card the "HKPLAYERCARD" window opens on.
    int CardPlayerId = 0;
    // The opening screen's gathered data, and whether its standings show real-life records.
    NewsData News;
    bool ShowRealStandings = false;
    // The window chosen to open at the start of a run has been dealt with.
    bool OpeningWindowDone = false;

    // The installed speech voices by description, for the game preferences' voice list; filled
    // when the speech service answers, after start-up.
    std::vector<std::string> VoiceList;

    // The year the era averages window was left on: it opens on it again while the program
    // runs (0 until the window has been shown).
    int EraShownYear = 0;

    bool GameInProgress() const { return game->Sides.GameInProgress; }
    void SetGameInProgress(bool inProgress) { game->Sides.GameInProgress = inProgress; }
    bool NetHost() const { return game->start.NetHost; }
    bool NetClient() const { return game->start.NetClient; }
};

// Loads the player table of the active league into `state` (core::LoadDataBase with the
// league's teams and the program's era table). When the load rewrote "HKPLAYER" the league's
// own player table is read again, so nothing older is ever saved over it. Throws
// platform::FileError naming the file when it cannot be read or written.
void LoadPlayerTable(core::Session& session, MainMenuState& state);

// The encyclopedia player file the setup's chosen slot names, in the encyclopedia folder.
std::filesystem::path CareerPlayerFileOf(const core::Session& session, const MainMenuState& state);
// Rebuilds the career name index of the chosen encyclopedia (the name keys only once a run).
void LoadCareerSnapshots(const core::Session& session, MainMenuState& state);

// Rewrites the status file with "Open" or "Closed". A status file that cannot be written is
// reported in `messages` and the program goes on; false then.
bool WriteStatus(const core::Session& session, const std::string& state, std::vector<std::string>* messages);

// Before anything reads the phrase files: a user phrase file "HKpbp.HKp" under 1000 bytes is
// replaced by a copy of the default phrase file when that one holds over 50000 bytes.
// Missing files are left to the phrase loader, which creates them. True when copied.
bool RepairPhraseFile(const std::filesystem::path& programFolder);

// The program's start without a window: the phrase file repair, core::StartSession, then
// FinishLoad. Messages for the user are collected.
void StartProgramSession(core::Session& session, MainMenuState& state, const core::ProgramPaths& paths,
                         const std::filesystem::path& installFolder, std::vector<std::string>& messages);

// The rest of the load once the session is started: the opening screen is to be gathered,
// the player table is read and the setup read once more. Messages for the user are
// collected. A player file that cannot be read refuses the league (core::RefuseActiveLeague).
void FinishLoad(core::Session& session, MainMenuState& state, std::vector<std::string>& messages);

// The load's voice listing: clears the voice list and fills it once `voices` answers. Start-up
// never waits for the speech service, and a service that fails leaves the list empty. `state`
// must outlive `voices` (which answers only while it exists).
void ListSpeechVoices(MainMenuState& state, platform::SpeechVoices& voices);

// Saves the setup record (and the program sounds record) as the session holds them.
void SaveSessionSetup(core::Session& session);

// --- activation ---

inline constexpr int kMediaInstalledMark = 131;
inline constexpr int kInstallShownMark = 129;

// "2025 Edition".
std::string EditionLabelText(int editionYear);
// The league label: a blank, the league folder, a blank.
std::string LeagueLabelText(const std::string& leagueFolder);
// "" without a network game; the host's text wins when both flags are set.
std::string NetworkLabelText(bool netHost, bool netClient);
// The state of the five menus Play, Reports, Organize, Utilities and Setup after an
// activation: disabled on a network client, enabled outside a game, else left as it was
// (nullopt).
std::optional<bool> LockedMenusEnabled(bool gameInProgress, bool netClient);
// The playoff buttons are shown in a playoff league folder only.
bool PlayoffButtonsVisible(const core::Session& session);
// The Play menu items that follow the kind of league folder: the playoff items are enabled in a
// playoff folder only, the league-game items in a regular league only, so a regular league's
// standings never take a playoff game; "Create Playoff Folder" is enabled in a regular league
// whose playoff folder does not exist yet.
struct MenuItemState {
    MainCommandId command;
    bool enabled;
};
std::array<MenuItemState, 6> PlayoffFolderMenuStates(const core::Session& session);

// First run, stock media: when the setup's media mark is not yet set, or it is set but none of
// the stock files is in the media folders, sets it, runs `unpack` (the stock rinks, sounds and
// logos), saves the setup and returns true when stock files are now in place: the window then
// says "Installation complete!". False when done before or nothing could be unpacked.
bool InstallStockMediaIfDue(core::Session& session, const std::function<void()>& unpack);
// First run, seasons: the season installation is still to be offered.
bool SeasonInstallDue(const core::Session& session);
// Marks the season installation as offered and saves the setup.
void MarkSeasonInstallShown(core::Session& session);

// Outside a game the schedule is read again (other windows may have changed it).
void ReloadScheduleIfIdle(core::Session& session, const MainMenuState& state);

// --- exit ---

inline constexpr const char* kNewsletterQuestion = "Would you like to receive our FREE newsletters?";
inline constexpr const char* kNewsletterTitle = "FREE Newsletter!";

// When the newsletter question was not yet asked for this edition: stores the edition, saves
// the setup and returns true (ask now). Asked once per edition.
bool NewsletterQuestionDue(core::Session& session);

// Releases the large tables at exit: both player tables, the game sides and the team table.
void ReleaseTables(core::Session& session, MainMenuState& state);

// True when the developer switch folder "VbVantrel" lies at the top of the data root.
bool DeveloperFolderExists(const core::Session& session);

}  // namespace shell
