#pragma once
// The game player of the program: loads both teams into the game's sides, prepares and begins
// the game and plays it to its end with no window (engine::PlayGameHeadless); the engine's end of
// game posts it through the posting clock seam.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/GameEventTally.h"
#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "season/GamePlayer.h"

namespace engine {
struct Game;
class PlayServices;
class PresenterService;
}  // namespace engine

namespace season {

class PostingClockService;
class WorkerPool;

class EngineGamePlayer : public GamePlayer {
public:
    // `phrases`, `setup` and `monthNames` may be null (no narration phrases, default settings,
    // no month names in film file names). Everything named must outlive the player.
    EngineGamePlayer(core::League& league, const core::EraTable& era, core::Dice& dice,
                     const core::PhraseTable* phrases = nullptr, const core::SetupRecord* setup = nullptr,
                     const core::SeasonMonthNameList* monthNames = nullptr);
    ~EngineGamePlayer() override;

    PlayedGameOutcome PlayAndPost(const GameToPlay& game) override;
    // The day's games side by side: each game's teams are loaded and the game prepared in the
    // order given, then the games are played at once on worker threads, each with dice of its
    // own seeded from the run's seed and its schedule number, and posted in the order given.
    // The same run seed gives the same games and postings whatever the number of threads. A
    // game of the day reads the league's figures as the day began, not as an earlier posting of
    // the same day left them. A front end's own seams (Services) other than the posting clock
    // are not shared between threads: with any of them set (but WatchingPresenter) the day is
    // played one game at a time.
    void PlayAndPostDay(const std::vector<GameToPlay>& games, const DayPosted& posted) override;

    // Whether a day of this many games is played side by side (else one game at a time).
    bool PlaysSideBySide(std::size_t games) const { return games >= 2 && !ownSeamsSet(); }
    bool PlaysDaysSideBySide() const override { return !ownSeamsSet(); }
    // A presenter a front end put on the seams only to show the plays of a game being watched:
    // a day played side by side, which nobody watches, plays with the default presenter.
    const engine::PresenterService* WatchingPresenter = nullptr;
    // Worker threads for a day's games, kept from one day to the next; 0 (the default) takes the
    // cores the program may run on.
    void SetThreads(int threads) { threads_ = threads; }
    int Threads() const;
    // Called on the worker that is about to play game `index` of PlayAndPostDay's day, before
    // the game's first play: a test holds a game there to see the others posted meanwhile.
    std::function<void(std::size_t index)> BeforeDayGamePlays;
    // The seed the day's games draw their dice from; unset, it is drawn once from the player's
    // dice when the first day is played.
    std::optional<std::uint64_t> RunSeed;
    // The dice seed of one game of the run.
    static std::uint64_t GameSeed(std::uint64_t runSeed, int scheduleIndex);
    // During PlayAndPostDay's report of game `index`: that game as played.
    const engine::Game& DayGame(std::size_t index) const;

    // The date the posting stamps on its records ("MM-DD-YYYY"); today's date unless set.
    std::string EntryDate;
    // The folder of the records book kept across all leagues (the data root's hockey folder);
    // unset, only the league's own book takes the games.
    void SetAllTimeRecordsFolder(const std::filesystem::path& folder);
    // The run's tally the posted games' rare events are added to; unset, none is kept.
    void SetRunTally(core::GameEventTally* tally);

    // The seams the games run with (engine/game/GameContext.h): a front end or a test puts its
    // own object in one place and leaves the other defaults.
    engine::PlayServices& Services() { return *services_; }

    // Plays the rest of a game whose sides the user took over between two plays (the autoplay
    // window's Join): the same game state and seams, neither prepared nor begun again; returns
    // once the game is over or was left. Unset: such a game stops where it was.
    std::function<void(engine::Game& game, engine::PlayServices& services)> TakeOver;

    // The game just played (its sides, score and statistics), for a caller that shows it.
    const engine::Game& LastGame() const { return *game_; }
    // The posting that the game's end ran: the finished game as posted and its three stars.
    const PostingClockService& Posting() const { return *posting_; }

private:
    struct DayGameSlot;
    // What every game of a day takes from the league's whole player table: a scan of every
    // player, made once a day. No team load writes that table, and a day's set-ups all come
    // before its first posting, so each game reads what a scan of its own would.
    struct LeagueFlags {
        int realFightData = 0;
        int fullSeason2020 = 0;
    };
    LeagueFlags leagueFlags() const;
    // Checks the teams, loads both sides and prepares the game, then begins it; with `whole` false
    // only the preparation's league half is done (the thread that plays it does the rest). False
    // with `message` set when the teams are not two of the league. `sidesCleared`: nothing
    // touched the sides since they were last cleared.
    bool setUpGame(engine::Game& g, engine::PlayServices& services, PostingClockService& posting,
                   core::Dice& dice, const GameToPlay& game, const LeagueFlags& flags, std::string& message,
                   bool sidesCleared, bool whole);
    PlayedGameOutcome outcomeOf(const engine::Game& g, const PostingClockService& posting) const;
    bool ownSeamsSet() const;

    core::League& league_;
    const core::EraTable& era_;
    core::Dice& dice_;
    const core::PhraseTable* phrases_;
    const core::SetupRecord* setup_;
    const core::SeasonMonthNameList* monthNames_;
    std::unique_ptr<engine::Game> game_;
    std::unique_ptr<engine::PlayServices> services_;
    std::unique_ptr<PostingClockService> posting_;
    std::filesystem::path allTimeRecordsFolder_;
    core::GameEventTally* runTally_ = nullptr;
    int threads_ = 0;
    std::vector<std::unique_ptr<DayGameSlot>> day_;
    // The day's workers, kept for the next day; ended before the slots their jobs clear.
    std::unique_ptr<WorkerPool> pool_;
};

}  // namespace season
