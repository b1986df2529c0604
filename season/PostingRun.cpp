#include "season/PostingRun.h"

#include <algorithm>
#include <exception>

#include "platform/FolderStore.h"
#include "platform/RecordFile.h"

namespace season {

std::string PostingLostText(long long lostGames, const std::string& reason,
                            const std::string& reloadProblem) {
    std::string text;
    if (lostGames == 0)
        text = "The last save of the played games failed, but no game was lost: ";
    else if (lostGames > 0)
        text = std::to_string(lostGames) + (lostGames == 1 ? " game was" : " games were") +
               " played but could not be posted: ";
    else
        text = "The games played since the last save could not be posted: ";
    text += reason;
    if (!reloadProblem.empty())
        return text + "\nThe league could not be read again either: " + reloadProblem +
               "\nClose the league and open it again before playing on.";
    return text +
           "\nThey stand unplayed on the schedule again. Free space on the disk (or make the league "
           "folder writable), then play them again.";
}

PostingRun::PostingRun(core::League& league, const core::EraTable* era,
                       std::chrono::milliseconds commitInterval)
    : league_(league), era_(era) {
    try {
        store_ = std::make_unique<platform::FolderStore>(league.LeagueFolder);
        store_->setGroupInterval(era ? commitInterval : std::chrono::milliseconds{0});
        // A group's files are written while the run plays on; Commit() waits for them.
        store_->setBackgroundCommits(era != nullptr);
        if (era) store_->setCommitWhenIdle(std::min(commitInterval, kRunCommitWhenIdleAfter));
    } catch (const std::exception&) {
        store_.reset();
    }
}

PostingRun::~PostingRun() = default;

std::string PostingRun::Commit() {
    if (!store_) return {};
    const std::size_t playedBefore = league_.PlayedGames.size();
    try {
        store_->commit();
        store_->waitCommitted();
    } catch (const std::exception& e) {
        // The games of the lost commit are gone from the files: memory follows them, so the board
        // shows them unplayed and they can be played again, each once.
        std::string reload;
        try {
            const std::filesystem::path folder = league_.LeagueFolder;
            if (era_) core::LoadLeague(league_, folder, *era_);
        } catch (const std::exception& failed) {
            reload = failed.what();
        }
        const std::size_t playedAfter = league_.PlayedGames.size();
        return PostingLostText(era_ && reload.empty() && playedBefore >= playedAfter
                                   ? static_cast<long long>(playedBefore - playedAfter)
                                   : -1,
                               e.what(), reload);
    }
    return {};
}

std::string PostingRun::End() {
    std::string problem = Commit();
    store_.reset();
    return problem;
}

}  // namespace season
