#include "season/EngineGamePlayer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

#include "core/records/PlayerFile.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameContext.h"
#include "platform/Text.h"
#include "platform/Threads.h"
#include "season/PostingClockService.h"
#include "season/WorkerPool.h"

namespace season {

EngineGamePlayer::EngineGamePlayer(core::League& league, const core::EraTable& era, core::Dice& dice,
                                   const core::PhraseTable* phrases, const core::SetupRecord* setup,
                                   const core::SeasonMonthNameList* monthNames)
    : league_(league),
      era_(era),
      dice_(dice),
      phrases_(phrases),
      setup_(setup),
      monthNames_(monthNames),
      game_(std::make_unique<engine::Game>()),
      services_(std::make_unique<engine::PlayServices>()),
      posting_(std::make_unique<PostingClockService>()) {
    // The engine's end of game posts the game, once, with its three stars.
    services_->clock = posting_.get();
}

EngineGamePlayer::~EngineGamePlayer() = default;

void EngineGamePlayer::SetAllTimeRecordsFolder(const std::filesystem::path& folder) {
    allTimeRecordsFolder_ = folder;
    posting_->SetAllTimeRecordsFolder(folder);
}

void EngineGamePlayer::SetRunTally(core::GameEventTally* tally) {
    runTally_ = tally;
    posting_->SetRunTally(tally);
}

EngineGamePlayer::LeagueFlags EngineGamePlayer::leagueFlags() const {
    return {core::RealFightDataFlagOf(league_), core::FullSeason2020FlagOf(league_.Players)};
}

bool EngineGamePlayer::setUpGame(engine::Game& g, engine::PlayServices& services,
                                 PostingClockService& posting, core::Dice& dice, const GameToPlay& game,
                                 const LeagueFlags& flags, std::string& message, bool sidesCleared,
                                 bool whole) {
    const auto validTeam = [this](int t) {
        return t >= 1 && static_cast<std::size_t>(t) < league_.Teams.size() && t <= core::kMaxTeams;
    };
    if (!validTeam(game.visitor) || !validTeam(game.home) || game.visitor == game.home) {
        message = "The game's teams are not two teams of the league.";
        return false;
    }
    // Nothing of the previous game's sides may leak into this one.
    if (!sidesCleared) core::ClearGameSides(g.Sides);
    // The teams are loaded for a game under way, as the game window loads them: the load keeps
    // the game's date and gives every player his display name, which the summaries and the
    // narration print.
    g.Sides.GameInProgress = true;
    g.Sides.GameKind = "L";
    g.Sides.PlayoffGame = game.series > 0;
    g.Sides.SideControl = {"", "C", "C"};
    g.Sides.RealFightDataFlag = flags.realFightData;
    g.Sides.FullSeason2020Flag = flags.fullSeason2020;
    g.start = engine::GameStartState{};
    g.start.GameMonth = game.seasonMonth;
    g.start.GameDay = game.day;
    g.start.PlayoffSeries = game.series;
    g.modes = engine::GameModes{};
    g.flow.GameOver = false;

    const int teams[3] = {0, game.visitor, game.home};
    std::string damaged;
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(teams[side]);
        core::TeamLoad load{league_,         era_, dice, g.Sides, teams[side], side, g.start.GameMonth,
                            g.start.GameDay, {}};
        load.FromStoredCopy = true;
        core::LoadTeam(load);
        // A damaged player record would play the game a man short and tell no one: the game is
        // not begun, and the message names the file and the record.
        if (!load.DamagedPlayerNote.empty() && damaged.empty())
            damaged = load.DamagedPlayerNote + " The game was not played.";
    }
    if (!damaged.empty()) {
        message = damaged;
        core::ClearGameSides(g.Sides);
        return false;
    }
    // A side that read no player at all (the player file gone, emptied or cut short) cannot
    // dress a lineup: the game would only stop part way, so it is not begun.
    for (int side = 1; side <= 2; ++side) {
        const auto& slots = g.Sides.SidePlayers[static_cast<std::size_t>(side)];
        const bool anyPlayer = std::any_of(slots.begin() + 1, slots.begin() + 1 + core::kSideSlots,
                                           [](const core::PlayerRecord& p) { return p.TeamNumber != 0; });
        if (anyPlayer) continue;
        const std::string& city = league_.Teams[static_cast<std::size_t>(teams[side])].City;
        message = platform::TrimTrailingSpaces(city) +
                  " has no players to dress: the league's player file \"" + core::kPlayerFileName +
                  "\" is missing or holds none of its players. Restore HKPLAYER from a copy of the league, "
                  "then play the game again.";
        core::ClearGameSides(g.Sides);
        return false;
    }
    g.start.GameMonth = game.seasonMonth;
    g.start.GameDay = game.day;

    GameFacts facts;
    facts.CurrentGameIndex = game.scheduleIndex;
    facts.AutoplayGame = game.scheduleIndex > 0;
    facts.GameYear = game.gameYear;
    facts.EntryDate = EntryDate.empty() ? TodayText() : EntryDate;
    facts.Words.SeasonMonthNames = monthNames_;
    // Set here even when a caller put its own clock on the seam: the posting then reports that
    // the game was not posted instead of the previous game's outcome.
    posting.SetGameFacts(std::move(facts));

    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext ctx{g, league_, era_, dice, services, view, wait, phrases_, setup_};
    engine::PrepareGameFromLeague(ctx);
    g.modes.FastMode = true;
    if (whole) {
        engine::PrepareGameSides(ctx);
        engine::BeginGamePlay(ctx);
    }
    return true;
}

PlayedGameOutcome EngineGamePlayer::outcomeOf(const engine::Game& g,
                                              const PostingClockService& posting) const {
    PlayedGameOutcome out;
    out.visitorGoals = g.score.SideScores[1];
    out.homeGoals = g.score.SideScores[2];
    const PostingOutcome& posted = posting.LastOutcome();
    // The score as posted: a shootout's winner has its one goal more.
    if (posted.posted && !league_.PlayedGames.empty()) {
        out.visitorGoals = league_.PlayedGames.back().VisitorScore;
        out.homeGoals = league_.PlayedGames.back().HomeScore;
    }
    out.posted = posted.posted;
    out.message = posted.message;
    out.boxFileName = posted.BoxFileName;
    out.filmFileName = posted.FilmFileName;
    return out;
}

PlayedGameOutcome EngineGamePlayer::PlayAndPost(const GameToPlay& game) {
    PlayedGameOutcome out;
    engine::Game& g = *game_;
    if (!setUpGame(g, *services_, *posting_, dice_, game, leagueFlags(), out.message, false, true))
        return out;
    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext ctx{g, league_, era_, dice_, *services_, view, wait, phrases_, setup_};
    engine::HeadlessResult result = engine::PlayGameHeadless(ctx);
    bool takenOver = false;
    // The user took the game over: the game window plays the rest; its end posts the game
    // through the same clock seam, once.
    if (result == engine::HeadlessResult::HumanDecision && TakeOver) {
        // The decision point is the one the loop just set up: the game window takes it as it
        // stands instead of setting it up a second time.
        g.units.DecisionReady = true;
        TakeOver(g, *services_);
        takenOver = true;
        if (g.flow.GameOver) result = engine::HeadlessResult::GameOver;
    }
    if (result != engine::HeadlessResult::GameOver || !g.flow.GameOver) {
        out.message = takenOver ? "The game was left before its end." : "The game stopped before its end.";
        return out;
    }
    return outcomeOf(g, *posting_);
}

// One game of a day played side by side: its own state, seams, posting clock and dice.
struct EngineGamePlayer::DayGameSlot {
    engine::Game game;
    engine::PlayServices services;
    PostingClockService posting;
    core::Dice dice{0};
    bool ready = false;  // set up and waiting to be played
    // The sides were cleared after the slot's last posting, on a worker; read once the pool is
    // idle.
    bool sidesCleared = false;
    std::string message;  // why it was not played
    DayGameSlot() { services.clock = &posting; }
};

int EngineGamePlayer::Threads() const {
    if (threads_ > 0) return threads_;
    return platform::UsableCores();
}

std::uint64_t EngineGamePlayer::GameSeed(std::uint64_t runSeed, int scheduleIndex) {
    // splitmix64 of the run seed and the game's number: nearby numbers give unrelated seeds.
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(scheduleIndex) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const engine::Game& EngineGamePlayer::DayGame(std::size_t index) const { return day_.at(index)->game; }

bool EngineGamePlayer::ownSeamsSet() const {
    const engine::PlayServices& s = *services_;
    // The default seams are members of the PlayServices: a seam is a caller's own when it
    // points outside the object.
    const auto own = [&s](const void* seam) {
        const std::less<const void*> before;
        const auto* begin = reinterpret_cast<const unsigned char*>(&s);
        return before(seam, begin) || !before(seam, begin + sizeof s);
    };
    return own(s.resolution) || own(s.participants) || own(s.penalties) || own(s.lines) ||
           own(s.puckNarration) || own(s.shotNarration) || own(s.flowNarration) || own(s.media) ||
           own(s.network) || own(s.roster) || (own(s.presenter) && s.presenter != WatchingPresenter) ||
           s.clock != posting_.get();
}

void EngineGamePlayer::PlayAndPostDay(const std::vector<GameToPlay>& games, const DayPosted& posted) {
    if (!PlaysSideBySide(games.size())) {
        GamePlayer::PlayAndPostDay(games, posted);
        return;
    }
    if (!RunSeed) {
        // 48 bits of the player's dice, drawn once for the run.
        const auto high = static_cast<std::uint64_t>(dice_.Fraction() * 16777216.0f);
        const auto low = static_cast<std::uint64_t>(dice_.Fraction() * 16777216.0f);
        RunSeed = (high << 24) | low;
    }
    while (day_.size() < games.size()) day_.push_back(std::make_unique<DayGameSlot>());
    core::EnsureTeamTables(league_);

    // The teams are loaded and the games' league half prepared on this thread, one after another
    // in the day's order: the loads read and write the league in memory and its files, and that
    // half reads every team's counters, so every game reads the league as the day began. The
    // rest of each game's preparation, its beginning and its play follow on a worker as soon as
    // that is done; they read only the game's own sides, its teams' records of the league and
    // what neither a load nor a posting writes, and write its own state. Once every game is set
    // up, each is posted here as soon as it and every game before it have finished, while the
    // later ones play on.
    const auto threads = static_cast<std::size_t>(Threads());
    if (threads > 1 && (!pool_ || static_cast<std::size_t>(pool_->Threads()) != threads))
        pool_ = std::make_unique<WorkerPool>(static_cast<int>(threads));
    if (threads <= 1) pool_.reset();
    // The previous day's clearing of the slots is over before any is set up again.
    if (pool_) pool_->WaitIdle();

    const std::size_t count = games.size();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};  // a refused posting: the later games are not played
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t prepared = 0;                  // games set up so far, under `mutex`
    std::vector<bool> finished(count, false);  // games played (or given up), under `mutex`
    std::size_t working = 0;                   // the day's workers not yet returned, under `mutex`
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return prepared > i; });
            }
            DayGameSlot& slot = *day_[i];
            if (slot.ready && stop) slot.ready = false;
            if (slot.ready) {
                try {
                    if (BeforeDayGamePlays) BeforeDayGamePlays(i);
                    engine::NullGameView view;
                    engine::NoWaitService wait;
                    engine::GameContext ctx{slot.game, league_, era_,     slot.dice, slot.services,
                                            view,      wait,    phrases_, setup_};
                    // The rest of the preparation and the beginning read only the game's own
                    // sides and its teams' records and plans, as its plays do.
                    engine::PrepareGameSides(ctx);
                    engine::BeginGamePlay(ctx);
                    if (engine::PlayGameHeadless(ctx) != engine::HeadlessResult::GameOver ||
                        !slot.game.flow.GameOver) {
                        slot.ready = false;
                        slot.message = "The game stopped before its end.";
                    }
                } catch (const std::exception& e) {
                    slot.ready = false;
                    slot.message = e.what();
                }
            }
            {
                const std::lock_guard lock(mutex);
                finished[i] = true;
            }
            changed.notify_all();
        }
    };
    const std::size_t workers = pool_ ? std::min(count, threads) : 0;
    // However the day ends, its workers have returned before what they share goes out of scope.
    struct DayEnd {
        std::mutex& mutex;
        std::condition_variable& changed;
        std::size_t& working;
        ~DayEnd() {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return working == 0; });
        }
    } dayEnd{mutex, changed, working};
    // With one thread the games are played here, each after all are prepared; otherwise this
    // thread only prepares and posts.
    for (std::size_t w = 0; w < workers; ++w) {
        {
            const std::lock_guard lock(mutex);
            ++working;
        }
        pool_->Run([&] {
            work();
            // Notified under the lock: the day's end may destroy the condition the moment it
            // sees the last worker return.
            const std::lock_guard lock(mutex);
            --working;
            changed.notify_all();
        });
    }
    // A posting whose save fails reads the league again, replacing the tables the games still
    // being played read: they are stopped and waited for first.
    const auto stopTheDay = [&] {
        stop = true;
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return working == 0; });
    };
    struct BeforeReadAgain {
        std::vector<std::unique_ptr<DayGameSlot>>& slots;
        std::size_t count;
        ~BeforeReadAgain() {
            for (std::size_t i = 0; i < count; ++i) slots[i]->posting.SetBeforeReadAgain({});
        }
    } beforeReadAgain{day_, count};
    for (std::size_t i = 0; i < count; ++i) day_[i]->posting.SetBeforeReadAgain(stopTheDay);
    const auto publish = [&](std::size_t upTo) {
        {
            const std::lock_guard lock(mutex);
            prepared = upTo;
        }
        changed.notify_all();
    };
    try {
        const LeagueFlags flags = leagueFlags();
        for (std::size_t i = 0; i < count; ++i) {
            DayGameSlot& slot = *day_[i];
            slot.dice.Seed(GameSeed(*RunSeed, games[i].scheduleIndex));
            slot.message.clear();
            slot.posting.SetAllTimeRecordsFolder(allTimeRecordsFolder_);
            slot.posting.SetRunTally(runTally_);
            slot.posting.HoldPostings(true);
            slot.ready = false;
            const bool cleared = std::exchange(slot.sidesCleared, false);
            try {
                // Prepared to the end and begun where it is played.
                slot.ready = setUpGame(slot.game, slot.services, slot.posting, slot.dice, games[i], flags,
                                       slot.message, cleared, false);
            } catch (const std::exception& e) {
                slot.message = e.what();
            }
            publish(i + 1);
        }
        if (!pool_) work();

        // Posted one after another in the day's order, each with the dice its game ended with.
        for (std::size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return finished[i]; });
            }
            DayGameSlot& slot = *day_[i];
            PlayedGameOutcome out;
            if (slot.ready) {
                engine::NullGameView view;
                engine::NoWaitService wait;
                engine::GameContext ctx{slot.game, league_, era_,     slot.dice, slot.services,
                                        view,      wait,    phrases_, setup_};
                slot.posting.PostHeldGame(ctx);
                out = outcomeOf(slot.game, slot.posting);
            } else {
                out.message = slot.message;
            }
            const bool goOn = posted(i, out);
            // The slot is set up again on a later day: its sides are cleared meanwhile, beside
            // the postings still to come.
            if (pool_)
                pool_->Run([&slot] {
                    core::ClearGameSides(slot.game.Sides);
                    slot.sidesCleared = true;
                });
            if (!goOn) {
                stop = true;
                return;
            }
        }
    } catch (...) {
        // The workers wait for games that will never be prepared otherwise.
        stop = true;
        publish(count);
        throw;
    }
}

}  // namespace season
