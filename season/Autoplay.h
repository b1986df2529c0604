#pragma once
// The season's autoplay: which schedule games are marked to play, in which order they are
// played, and the loop body "play the next marked game and post it". The autoplay window only
// calls these routines (from its buttons and its timer) and draws what they leave.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/league/League.h"
#include "core/records/GameRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "season/GamePlayer.h"
#include "season/PostingRun.h"

namespace season {

// Season order of a calendar month: September 1 .. August 12; a month outside 1..12 counts as
// January to August do (m + 4).
int AutoplaySeasonMonth(int calendarMonth);
// SeasonMonth x 100 + day: September 1 is 101, August 31 is 1231.
int DateKey(const core::GameRecord& game);
inline constexpr int kNoGameKey = 1232;

// The four Play buttons of the window (PlayDayCommand 1..4).
enum class PlayRange { Day = 1, Through = 2, Month = 3, All = 4 };

// Marks ("U" to "N") the unplayed games the button names, for the board's date (calendar month
// and day). Returns how many were marked.
int MarkGamesForPlay(std::vector<core::GameRecord>& games, PlayRange range, int month, int day);
// Every marked game back to unplayed; returns how many.
int UnmarkAll(std::vector<core::GameRecord>& games);
bool AnyGameMarked(const std::vector<core::GameRecord>& games);
// Whether a game has a human coach on either side.
bool HasHumanCoach(const core::GameRecord& game);
// The marked game to play next (1-based schedule index), 0 when none: the earliest date wins;
// on that date a computer-against-computer game goes before one with a human coach; otherwise
// the lower schedule index goes first.
int NextMarkedGame(const std::vector<core::GameRecord>& games);

// The board's date as a calendar month and day.
struct BoardDate {
    int month = 0;
    int day = 0;
};
// The earliest date that still has a game to play ("U" or "N"), its day capped at the month's
// length (February 28); September 30 when every game is played.
BoardDate FirstOpenDate(const std::vector<core::GameRecord>& games);
// True when no game is "U" or "N".
bool SeasonComplete(const std::vector<core::GameRecord>& games);

// Captions of Play buttons 1..3 for the board's date: "Play Oct 30", "Play Through Oct 30",
// "Play October". `monthNames` is in season order (1 September).
std::array<std::string, 3> PlayCaptions(int month, int day, const core::SeasonMonthNameList& monthNames);
// The date label: month name, a blank and the day; "Today" when that is shorter than 5.
std::string DateLabelText(int month, int day, const core::SeasonMonthNameList& monthNames);

// Writes the schedule in memory to the league's schedule file (atomically).
void SaveLeagueSchedule(core::League& league);

// What one step of the loop did.
enum class AutoplayStep {
    NothingMarked,  // nothing marked on a direct request: "No games are marked to play"
    AllPlayed,      // the run ended: "All requested games have been played." unless single
    Played,         // a game was played and posted
    Failed,         // the game could not be played or posted; it was put back to "U"
    HumanGame,      // a game with a human coach: played on the game window, or not there
    Busy,           // a game is being played: nothing started
    Idle,           // the timer may not start a game now
};

struct AutoplayResult {
    AutoplayStep step = AutoplayStep::Idle;
    int gameIndex = 0;          // the schedule game it concerns (1-based), 0 none
    std::string message;        // the message for the user, empty when none is due
    PlayedGameOutcome outcome;  // of the step's last game
    int gamesPosted = 0;        // games the step posted
    // Games posted by earlier steps that a failed save took back: they stand unplayed again.
    int gamesLost = 0;
};

inline constexpr const char* kNothingMarkedMessage = "No games are marked to play";
inline constexpr const char* kAllPlayedMessage = "All requested games have been played.";
// Nothing to mark because the schedule holds no game at all: which file, and what to do.
std::string NoScheduleText(const std::string& scheduleFileName);

// The loop and its flags. One object per autoplay window; the league and the player outlive it.
class Autoplay {
public:
    // With the session's era table the run's postings are committed a second's games at a time
    // (see PostingRun); without it each posting is committed at its end.
    Autoplay(core::League& league, GamePlayer& player, const core::EraTable* era = nullptr);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // State of the loop.
    bool AutoplayOn = false;      // the timer may start the next game
    bool AutoplayPaused = false;  // after Pause: the timer does nothing
    bool TimerStarted = false;    // the timer has started a game since the last activation
    bool SingleGameAuto = false;  // the run was started by a tile's Auto button
    bool AutoplayHold = false;    // held on a key play or at the end of a game
    bool FinishRequested = false;
    bool NowPlayingExitRequested = false;  // the now-playing panel's Exit: no further game
    bool AutoplayHalted = false;           // same, as the live panel names it
    int ComputerGameSpeed = 0;             // 0 "Instant", 1 "Regular - View Plays"
    // A day's computer games are played side by side and posted together (see
    // GamePlayer::PlayAndPostDay); off, one game at a time. Only "Instant" games of a run play
    // so, never a tile's single game.
    bool SideBySide = false;
    int CurrentGameIndex = 0;
    std::string EntryDate;  // handed to the player's posting
    // Plays the schedule game (1-based) on the game window, which posts it: a game with a human
    // coach, and at "Regular - View Plays" a computer game too; returns once the window closed.
    // Not set: the game window is not there, and a watched computer game is played unseen. A
    // game with a human coach ends the run; the computer games asked for are watched in turn.
    std::function<void(int scheduleIndex)> PlayHumanGame;
    // Called as the chosen schedule game (1-based) is about to start, on the game window or not:
    // the board goes to its day and marks it as being played.
    std::function<void(int scheduleIndex)> GameStarting;
    // The month names the messages date games by; not set: "10/11".
    const core::SeasonMonthNameList* MonthNames = nullptr;

    // A play request of the user (the Play buttons, a tile's Play and Auto, the team list):
    // clears what an earlier Exit left, so the request is served.
    void PlayRequested(bool singleGame);
    // Marks by a Play button and starts the run (onPlayDayClicked); `marked` runs between the
    // marking and the first game.
    AutoplayResult PlayDay(PlayRange range, int month, int day, const std::function<void()>& marked = {});
    // Chooses the next marked game and plays it (PlayCommandChosen).
    AutoplayResult PlayCommandChosen();
    // True when the timer may start the next game now.
    bool TimerMayStart() const;
    // The timer's tick: starts the next game when it may.
    AutoplayResult TimerTick();
    // Pause: every marked game back to "U", saved; no further game starts. These three return
    // why the schedule could not be saved, empty when it was.
    std::string Pause();
    // Exit of the window (and its close): as Pause, and the loop's flags cleared.
    std::string Exit();
    // The now-playing panel's Exit: as Exit, and the timer starts no game until play is chosen.
    std::string ExitNowPlaying();
    // The window became active: the running sequence stops (the game in progress finishes).
    // Returns why the run's last games could not be saved, empty when they were.
    std::string Activated();
    // Commits the run's games posted so far (before the run waits for the user); returns why
    // they could not be saved, empty when they were. A failure ends the run.
    std::string CommitPending();
    bool GameRunning() const { return gameRunning_; }
    // Games counted as posted that failed saves outside a step (Pause, Exit, a hold) took back
    // since the last call.
    int TakeGamesLost() { return std::exchange(gamesLost_, 0); }
    // Games the run posted whose saves are not yet on disk.
    int GamesNotYetSaved() const { return run_ ? run_->GamesNotYetSaved() : 0; }
    // A league that could not be read again after a failed save is read again now; returns why
    // it still cannot be, empty when it was read (or needed no reading).
    std::string ReadLeagueAgainIfNeeded();

private:
    AutoplayResult playCommandChosen();
    // The schedule game (1-based), or nullptr when the schedule in memory does not hold it (read
    // again from files that changed meanwhile).
    core::GameRecord* scheduleGame(int index);
    // The game as a failed save's message names it.
    RunGame runGame(const GameToPlay& game, const PlayedGameOutcome& outcome) const;
    void notePosted(const GameToPlay& game, const PlayedGameOutcome& outcome);
    // What failed saves of the run took back since the last call (counted into gamesLost_).
    RunLoss takeLoss();
    // The run's games lost since the last count go into gamesLost_.
    void countLost();
    AutoplayResult playComputerGame(int index);
    // The marked computer games of the next game's date, from `index` on in play order, that
    // share no team, played side by side and posted in that order.
    AutoplayResult playComputerDay(int index);
    GameToPlay gameToPlay(int index) const;
    // A game that did not finish or was not posted goes back to unplayed and the run ends.
    AutoplayResult abandon(AutoplayResult r, const GameToPlay& game);
    // The game on the game window; `watchedInTurn`: a computer game watched play by play, after
    // which the run goes on when it was played to its end.
    AutoplayResult playHumanGame(int index, bool watchedInTurn);
    void saveSchedule(std::string& problem);
    // The run is over: its games are committed and the league's files let go. Returns why they
    // could not be saved, naming the games not kept; empty when they were.
    std::string endRun();

    core::League& league_;
    GamePlayer& player_;
    const core::EraTable* era_;
    std::unique_ptr<PostingRun> run_;
    bool gameRunning_ = false;
    int gamesLost_ = 0;    // for the next result's gamesLost
    int lostCounted_ = 0;  // of run_'s GamesLost()
};

}  // namespace season
