#include "season/PostingRun.h"

#include <exception>

#include "platform/FolderStore.h"
#include "platform/RecordFile.h"

namespace season {

PostingRun::PostingRun(core::League& league, const core::EraTable* era,
                       std::chrono::milliseconds commitInterval)
    : league_(league), era_(era) {
    try {
        store_ = std::make_unique<platform::FolderStore>(league.LeagueFolder);
        store_->setGroupInterval(era ? commitInterval : std::chrono::milliseconds{0});
    } catch (const std::exception&) {
        store_.reset();
    }
}

PostingRun::~PostingRun() = default;

std::string PostingRun::Commit() {
    if (!store_) return {};
    try {
        store_->commit();
    } catch (const std::exception& e) {
        // The games of the lost commit are gone from the files: memory follows them.
        std::string problem = std::string("The last games played could not be saved: ") + e.what();
        try {
            const std::filesystem::path folder = league_.LeagueFolder;
            if (era_) core::LoadLeague(league_, folder, *era_);
        } catch (const std::exception& reload) {
            problem += std::string("\n") + reload.what();
        }
        return problem;
    }
    return {};
}

std::string PostingRun::End() {
    std::string problem = Commit();
    store_.reset();
    return problem;
}

}  // namespace season
