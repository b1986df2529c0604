#pragma once
// The end of a game on the engine's clock seam: when the engine finishes a game it picks the
// three stars, takes the game's state over into a FinishedGame and posts it to the league.
//
// Whoever plays games (autoplay, the game screen, a test) puts one of these in
// `engine::PlayServices::clock` before the game starts, tells it what the engine does not know
// (SetGameFacts: the schedule game, the year, the posting date) and reads the result afterwards
// (LastOutcome, LastGame, LastStars). A failure of any kind, a refused game or a league file
// that could not be written, comes back as LastOutcome().message; nothing is thrown into the
// game loop.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEventTally.h"
#include "core/records/SetupRecord.h"
#include "engine/clock/ClockService.h"
#include "season/GamePosting.h"
#include "season/ThreeStars.h"

namespace season {

// What the engine's game state does not hold and the posting needs.
struct GameFacts {
    int CurrentGameIndex = 0;  // the schedule game (1-based), 0 to let the posting find it
    bool AutoplayGame = false;
    int GameYear = 0;           // the year the played-games record stores; 0: the league's year
    std::string EntryDate{};    // "MM-DD-YYYY"; empty: today's date
    std::string ResumedFile{};  // the ".HAL" the game was resumed from, deleted once posted
    std::vector<std::string> InProgressFiles{};  // the ".HAL"s it was kept as, deleted once posted
    std::string VersionText{};
    InjuryWords Words{};
    std::vector<FilmFrame> FilmFrames{};
    std::vector<std::uint8_t> FilmBytes{};  // FilmFrames packed as the film file keeps them
    std::vector<std::string> PbpLines{};    // the play-by-play the presenter kept, stored with the game
};

// The calendar month (1 January .. 12 December) of a season month (1 September .. 12 August).
int CalendarMonthOf(int seasonMonth);

// Today's date on the computer's calendar as the league's records stamp it: "MM-DD-YYYY".
std::string TodayText();

// The text box score's layout the preferences choose.
BoxScoreLayout BoxLayoutOf(const core::SetupRecord& setup);

class PostingClockService : public engine::ClockService {
public:
    // allTimeRecordsFolder: the all-leagues records book's folder (the data tree of the data
    // root); empty keeps only each league's own book.
    explicit PostingClockService(std::filesystem::path allTimeRecordsFolder = {})
        : allTimeRecordsFolder_(std::move(allTimeRecordsFolder)) {}
    void SetAllTimeRecordsFolder(std::filesystem::path folder) { allTimeRecordsFolder_ = std::move(folder); }
    // The run's tally each posted game's rare events are added to; null keeps none.
    void SetRunTally(core::GameEventTally* tally) { runTally_ = tally; }
    // Handed to each posting (PostingContext::beforeReadAgain).
    void SetBeforeReadAgain(std::function<void()> stopOthers) { beforeReadAgain_ = std::move(stopOthers); }

    // The facts of the next game to finish; they are used once and then cleared. The last
    // outcome is cleared too, so a game that ends without reaching the posting never reports
    // the previous game's.
    void SetGameFacts(GameFacts facts) {
        facts_ = std::move(facts);
        starsPicked_ = false;
        postPending_ = false;
        taken_ = false;
        takeFailure_.clear();
        outcome_ = PostingOutcome{};
        outcome_.message = "The game was not posted.";
    }

    // The game now being played was kept as the stored game `fileName` (a bare name): once the
    // game is posted the file goes, so it is never offered to resume.
    void KeepStoredGameFile(const std::string& fileName) {
        auto& files = facts_.InProgressFiles;
        if (std::find(files.begin(), files.end(), fileName) == files.end()) files.push_back(fileName);
    }

    // Picks the stars into the game (the end of the game tells them before it posts); a
    // network client picks none (its host does).
    void PickThreeStars(engine::GameContext& ctx) override;
    // Posts the game with its stars (picked now when they were not yet); a network client posts
    // nothing (its host does).
    void PostGame(engine::GameContext& ctx) override;

    // Games played side by side are posted later, one after another in schedule order: while
    // held, the end of a game picks its stars, takes its film and play-by-play and notes that
    // the game waits to be posted; PostHeldGame posts it then, with the game's state as it ended.
    void HoldPostings(bool hold) { hold_ = hold; }
    void PostHeldGame(engine::GameContext& ctx);

    const PostingOutcome& LastOutcome() const { return outcome_; }
    const FinishedGame& LastGame() const { return finished_; }
    const ThreeStars& LastStars() const { return stars_; }
    int GamesPosted() const { return gamesPosted_; }

private:
    // Takes the finished game's state, stars, film and play-by-play over into finished_: what
    // the posting reads of the game alone, not of the league.
    void takeGame(engine::GameContext& ctx);

    std::filesystem::path allTimeRecordsFolder_;
    core::GameEventTally* runTally_ = nullptr;
    std::function<void()> beforeReadAgain_;
    GameFacts facts_;
    FinishedGame finished_;
    ThreeStars stars_;
    bool starsPicked_ = false;  // for the game now ending: a star is counted once
    PostingOutcome outcome_;
    int gamesPosted_ = 0;
    bool hold_ = false;
    bool postPending_ = false;  // a held game ended and waits for PostHeldGame
    bool taken_ = false;        // finished_ holds the game now ending (takeGame ran)
    std::string takeFailure_;   // why takeGame could not take it
};

}  // namespace season
