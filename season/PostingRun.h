#pragma once
// A run of games posted one after another (an autoplay run of a day, a month or the season, a
// playoff quick play): the league's files are held in memory from the run's first game to its
// end, each posting changes only the records it changed, and the postings of each second are
// committed together (one journal, one flush), written while the run plays its next games. A
// program killed during a run loses at most the games of the last two seconds, never part of one.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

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

private:
    core::League& league_;
    const core::EraTable* era_;
    std::unique_ptr<platform::FolderStore> store_;
};

}  // namespace season
