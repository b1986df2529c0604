#pragma once
// A run of games posted one after another (an autoplay run of a day, a month or the season, a
// playoff quick play): the league's files are held in memory from the run's first game to its
// end, each posting changes only the records it changed, and the postings of each second are
// committed together (one journal, one flush), written while the run plays its next games. A
// program killed during a run loses at most the games of the last two seconds, never part of one.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/EraTable.h"

namespace platform {
class FolderStore;
}

namespace season {

// The longest a posted game waits in memory for the run's next commit.
inline constexpr std::chrono::milliseconds kRunCommitInterval{1000};
// A run's group is committed sooner when the commit before it is already on disk and the group is
// this old: the disk writes while the run plays on, and the run's end waits for little.
inline constexpr std::chrono::milliseconds kRunCommitWhenIdleAfter{250};

// What the user reads when a run's commit failed: how many games were lost (-1 when that is not
// known), the reason (naming the file that failed) and what to do.
std::string PostingLostText(long long lostGames, const std::string& reason, const std::string& reloadProblem);

// "The league folder X is no longer there. Put it back, or open another league, before playing on."
std::string LeagueFolderGoneText(const std::filesystem::path& folder);

// Reads the league in memory again from its files after a save of played games failed, so it
// holds what they hold. When that cannot be done (the folder is gone, a file cannot be read) the
// league is marked as not read again (League::NotReadAgain) and the reason returned; empty when
// it was read.
std::string ReadLeagueAgain(core::League& league, const core::EraTable& era);

// A game a run posted, as a message names it should its save fail.
struct RunGame {
    int scheduleIndex = 0;
    std::string name;               // "Hathermouth at Kelderwick"
    std::string date;               // "October 11"
    std::string boxFile, filmFile;  // its own files, bare names (empty: none)
    std::uint64_t transaction = 0;  // its posting's, among the run's
};

// What failed saves of a run took with them.
struct RunLoss {
    bool failed = false;
    std::vector<RunGame> games;  // the noted games no longer kept, in the order they were posted
    // The noted games of a failed save that could not be taken back, kept all the same: the league
    // was read again with them (`keptNow`), or its next opening makes the save whole.
    std::vector<RunGame> kept;
    bool keptNow = false;
    std::filesystem::path file;  // the file that could not be written (empty: not known)
    std::string what;            // the failure, as thrown
};

// The message of a loss: how many games of which dates were not kept, the file that failed and
// the game it belongs to, why, and what to do. `notKept` is the game whose posting met the
// failure, when it is not among the loss's games; `readAgainProblem` why the league could not
// be read again (empty: it was, and the games stand unplayed).
std::string RunLossText(const RunLoss& loss, const RunGame* notKept, const std::string& readAgainProblem);

class PostingRun {
public:
    // Holds the league's files for the run. The postings of `commitInterval` are committed
    // together when `era` is given (a commit that fails then reads the league in memory again
    // from its files, so it holds none of the lost games); without it each posting is committed
    // at its end. A folder that cannot be held (another program holds it) is left alone here;
    // each posting then says why it cannot post.
    PostingRun(core::League& league, const core::EraTable* era,
               std::chrono::milliseconds commitInterval = kRunCommitInterval);
    // Commits what is pending; a failure there is lost, so the owner calls End() first.
    ~PostingRun();
    PostingRun(const PostingRun&) = delete;
    PostingRun& operator=(const PostingRun&) = delete;

    // Commits the games posted so far; the run goes on. Returns why they could not be saved,
    // empty when they were.
    std::string Commit();
    // Commits and lets the files go. Returns as Commit().
    std::string End();

    // The run posted this game, its posting the last transaction to end: a failed save names
    // it among the games not kept. Games whose saves are on disk are let go.
    void NotePosted(RunGame game);
    // Games noted whose saves are not yet known to be on disk.
    int GamesNotYetSaved() const;
    // What the failed saves since the last call took of the noted games. When the league could
    // not be read again, those games are put back to unplayed in memory, so the board does not
    // show them played.
    RunLoss TakeLoss();
    // Noted games taken as lost so far, by TakeLoss() and by the messages of Commit().
    int GamesLost() const { return gamesLost_; }

private:
    void letSavedGo();

    core::League& league_;
    const core::EraTable* era_;
    std::unique_ptr<platform::FolderStore> store_;
    std::deque<RunGame> unsaved_;  // noted games, oldest first, not yet known to be on disk
    RunLoss loss_;                 // what failed saves took, until TakeLoss()
    bool noting_ = false;          // the run notes its games: a loss names them
    int gamesLost_ = 0;
};

}  // namespace season
