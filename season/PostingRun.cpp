#include "season/PostingRun.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "core/records/RecordsBook.h"
#include "platform/FolderStore.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"

namespace season {

namespace {

// The failure as the file it names and what it says of it ("could not be saved: No space left
// on device"). A failure told again by the journal names the journal first and the file that
// failed after it: the innermost file is the one.
std::pair<std::filesystem::path, std::string> fileAndReason(const RunLoss& loss) {
    std::filesystem::path file = loss.file;
    std::string reason = loss.what;
    while (reason.size() > 1 && reason[0] == '"') {
        const std::size_t close = reason.find("\": ", 1);
        if (close == std::string::npos) break;
        file = reason.substr(1, close - 1);
        reason = reason.substr(close + 3);
    }
    return {file, reason};
}

// The failure, naming the game whose own file failed, or the league file shared by them all.
std::string failureText(const RunLoss& loss, const std::vector<const RunGame*>& games) {
    const auto [file, reason] = fileAndReason(loss);
    // On disk a name made of record text is its UTF-8 spelling; the message is record text.
    const std::string onDisk = file.filename().string();
    const std::string name = platform::isUtf8(onDisk) ? platform::utf8ToCp1252(onDisk) : onDisk;
    if (name.empty()) return reason;
    std::vector<const RunGame*> named = games;
    for (const RunGame& g : loss.kept) named.push_back(&g);
    for (const RunGame* g : named) {
        const char* kind = name == g->filmFile ? "film" : name == g->boxFile ? "box score" : nullptr;
        if (kind)
            return std::string("The ") + kind + " \"" + name + "\" of " + g->name + " (" + g->date + ") " +
                   reason;
    }
    return "The league file \"" + name + "\" " + reason;
}

std::string gameText(const RunGame& g) { return g.name + " (" + g.date + ")"; }

// "A (date) and B (date)", or for five and more the dates and the first and last game.
std::string listedGames(const std::vector<const RunGame*>& games) {
    const std::size_t n = games.size();
    std::string text;
    if (n <= 4) {
        for (std::size_t i = 0; i < n; ++i)
            text += (i == 0 ? "" : i + 1 == n ? " and " : ", ") + gameText(*games[i]);
        return text;
    }
    const RunGame& first = *games.front();
    const RunGame& last = *games.back();
    return "the games of " + first.date + (first.date == last.date ? "" : " to " + last.date) + ", from " +
           gameText(first) + " to " + gameText(last);
}

}  // namespace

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
    if (!reloadProblem.empty()) return text + "\n" + reloadProblem;
    return text +
           "\nThey stand unplayed on the schedule again. Free space on the disk (or make the league "
           "folder writable), then play them again.";
}

std::string LeagueFolderGoneText(const std::filesystem::path& folder) {
    return "The league folder " + folder.string() +
           " is no longer there. Put it back, or open another league, before playing on.";
}

std::string ReadLeagueAgain(core::League& league, const core::EraTable& era) {
    const std::filesystem::path folder = league.LeagueFolder;
    std::error_code ec;
    std::string problem;
    // A folder that is gone reads as a league without files: its tables would be empty.
    if (!std::filesystem::is_directory(folder, ec)) {
        problem = LeagueFolderGoneText(folder);
    } else {
        try {
            core::LoadLeague(league, folder, era, league.AllLeaguesRecordsFolder);
            return {};
        } catch (const std::exception& e) {
            problem = std::string("The league could not be read again: ") + e.what() +
                      "\nClose the league and open it again before playing on.";
        }
    }
    league.NotReadAgain = problem;
    return problem;
}

std::string RunLossText(const RunLoss& loss, const RunGame* notKept, const std::string& readAgainProblem) {
    std::vector<const RunGame*> games;
    for (const RunGame& g : loss.games) games.push_back(&g);
    if (notKept && std::none_of(games.begin(), games.end(), [notKept](const RunGame* g) {
            return g->scheduleIndex == notKept->scheduleIndex;
        }))
        games.push_back(notKept);
    std::string text;
    const std::size_t n = games.size();
    if (n == 0) {
        text = "The last save of the played games failed, but no game was lost.\n";
    } else {
        text = n == 1 ? "1 game played was not kept: " : std::to_string(n) + " games played were not kept: ";
        text += listedGames(games) + ".\n";
    }
    if (!loss.kept.empty()) {
        // A save that could not be taken back is kept whole by the next reading of the league.
        std::vector<const RunGame*> kept;
        for (const RunGame& g : loss.kept) kept.push_back(&g);
        text += (kept.size() == 1 ? "1 game played is kept"
                                  : std::to_string(kept.size()) + " games played are kept") +
                (loss.keptNow ? ", the league read again with them: "
                              : ": its save is made whole when the league is opened next: ") +
                listedGames(kept) + ".\n";
    }
    text += failureText(loss, games) + ".";
    if (!readAgainProblem.empty()) return text + "\n" + readAgainProblem;
    if (n == 0)
        return text + "\nFree space on the disk (or make the league folder writable) before playing on.";
    return text +
           "\nThey stand unplayed on the schedule again. Free space on the disk (or make the league "
           "folder writable), then play them again.";
}

PostingRun::PostingRun(core::League& league, const core::EraTable* era,
                       std::chrono::milliseconds commitInterval)
    : league_(league), era_(era) {
    try {
        store_ = std::make_unique<platform::FolderStore>(
            league.LeagueFolder,
            core::AllLeaguesRecordsBook(league.AllLeaguesRecordsFolder, league.LeagueFolder));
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
        const std::string readAgain = era_ ? ReadLeagueAgain(league_, *era_) : std::string();
        if (noting_) return RunLossText(TakeLoss(), nullptr, readAgain);
        const std::size_t playedAfter = league_.PlayedGames.size();
        return PostingLostText(era_ && readAgain.empty() && playedBefore >= playedAfter
                                   ? static_cast<long long>(playedBefore - playedAfter)
                                   : -1,
                               e.what(), readAgain);
    }
    letSavedGo();
    return {};
}

std::string PostingRun::End() {
    std::string problem = Commit();
    store_.reset();
    return problem;
}

void PostingRun::NotePosted(RunGame game) {
    noting_ = true;
    if (!store_) return;
    letSavedGo();
    game.transaction = store_->transactionsEnded();
    unsaved_.push_back(std::move(game));
}

int PostingRun::GamesNotYetSaved() const {
    if (!store_) return 0;
    const std::uint64_t settled = store_->transactionsSettled();
    const auto firstUnsaved =
        std::upper_bound(unsaved_.begin(), unsaved_.end(), settled,
                         [](std::uint64_t t, const RunGame& g) { return t < g.transaction; });
    return static_cast<int>(unsaved_.end() - firstUnsaved);
}

void PostingRun::letSavedGo() {
    if (!store_) return;
    // Lost games are taken out first: a lost commit settles its transactions too.
    for (const platform::FolderStore::LostCommit& lost : store_->takeLostCommits()) {
        if (!loss_.failed) {
            loss_.failed = true;
            loss_.file = lost.file;
            loss_.what = lost.what;
        }
        const auto isLost = [&lost](const RunGame& g) {
            return g.transaction >= lost.first && g.transaction <= lost.last;
        };
        for (const RunGame& g : unsaved_)
            if (isLost(g)) (g.transaction <= lost.keptThrough ? loss_.kept : loss_.games).push_back(g);
        unsaved_.erase(std::remove_if(unsaved_.begin(), unsaved_.end(), isLost), unsaved_.end());
    }
    const std::uint64_t settled = store_->transactionsSettled();
    while (!unsaved_.empty() && unsaved_.front().transaction <= settled) unsaved_.pop_front();
}

RunLoss PostingRun::TakeLoss() {
    letSavedGo();
    RunLoss loss = std::exchange(loss_, RunLoss{});
    const auto entryOf = [this](const RunGame& g) -> core::GameRecord* {
        if (g.scheduleIndex < 1 || static_cast<std::size_t>(g.scheduleIndex) > league_.ScheduleGames.size())
            return nullptr;
        return &league_.ScheduleGames[static_cast<std::size_t>(g.scheduleIndex - 1)];
    };
    if (loss.failed && league_.NotReadAgain.empty() && !loss.kept.empty()) {
        // Read again, the league shows which games the save that could not be taken back kept: the
        // reading made it whole, or (its new files not all there) took it back.
        loss.keptNow = true;
        std::vector<RunGame> kept;
        for (RunGame& g : loss.kept) {
            const core::GameRecord* s = entryOf(g);
            (s && s->Status == "P" ? kept : loss.games).push_back(std::move(g));
        }
        loss.kept = std::move(kept);
        std::stable_sort(loss.games.begin(), loss.games.end(),
                         [](const RunGame& a, const RunGame& b) { return a.transaction < b.transaction; });
    }
    gamesLost_ += static_cast<int>(loss.games.size());
    // Memory that could not follow the files shows the games as they are on disk: unplayed (those
    // the next opening keeps stay played, as it will show them).
    if (loss.failed && !league_.NotReadAgain.empty())
        for (const RunGame& g : loss.games)
            if (core::GameRecord* s = entryOf(g); s && s->Status == "P") s->Status = "U";
    return loss;
}

}  // namespace season
