#include "season/PostingClockService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/game/GameContext.h"
#include "season/GameTextReports.h"

namespace season {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

BoxScoreLayout BoxLayoutOf(const core::SetupRecord& setup) {
    BoxScoreLayout layout;
    layout.Expanded = setup.BoxScoreFormat[0] == 1;
    layout.SortByIceTime = setup.BoxScoreFormat[1] == 1;
    layout.ShowGoalieRating = setup.ShowGoalieRating == 1;
    return layout;
}

int CalendarMonthOf(int seasonMonth) { return (seasonMonth + 7) % 12 + 1; }

void PostingClockService::PickThreeStars(engine::GameContext& ctx) {
    engine::Game& game = ctx.game;
    stars_ = ThreeStars{};
    starsPicked_ = true;
    game.control.StarSides = {};
    game.control.StarSlots = {};
    // The host's stars stand for a network client's game.
    if (game.start.NetClient) return;
    try {
        // Only the ice times and the scores of the game's state: not a whole finished game,
        // with its lists, for two tables.
        stars_ =
            season::PickThreeStars(game.Sides, TimeOnIceOf(game), game.score.SideScores, ctx.league.Teams);
    } catch (const std::exception&) {
        // Nothing thrown into the game loop: a game whose stars cannot be picked has none.
        stars_ = ThreeStars{};
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        game.control.StarSides[k] = stars_.StarSides[k];
        game.control.StarSlots[k] = stars_.StarSlots[k];
    }
}

void PostingClockService::PostHeldGame(engine::GameContext& ctx) {
    if (!postPending_) return;
    postPending_ = false;
    const bool hold = std::exchange(hold_, false);
    PostGame(ctx);
    hold_ = hold;
}

void PostingClockService::PostGame(engine::GameContext& ctx) {
    if (hold_) {
        if (!starsPicked_) PickThreeStars(ctx);
        // The game's own state, film and play-by-play are taken here, on the thread that played
        // it, so the postings one after another do not wait for them; the previous game's film
        // is freed here too.
        takeGame(ctx);
        postPending_ = true;
        return;
    }
    if (!taken_) takeGame(ctx);
    taken_ = false;
    if (!takeFailure_.empty()) {
        facts_ = GameFacts{};
        outcome_ = PostingOutcome{};
        outcome_.message = std::exchange(takeFailure_, std::string());
        return;
    }
    engine::Game& game = ctx.game;
    GameFacts facts = std::exchange(facts_, GameFacts{});
    if (game.start.NetClient) {
        stars_ = ThreeStars{};
        outcome_ = PostingOutcome{};
        outcome_.message = "A network client does not post the game; the host does.";
        return;
    }
    outcome_ = PostingOutcome{};
    try {
        finished_.CalendarMonth = CalendarMonthOf(finished_.GameMonth);
        finished_.GameYear = facts.GameYear != 0 ? facts.GameYear : ctx.league.CalendarYear;
        finished_.EntryDate = facts.EntryDate.empty() ? TodayText() : facts.EntryDate;
        finished_.CurrentGameIndex = facts.CurrentGameIndex;
        finished_.AutoplayGame = facts.AutoplayGame;
        finished_.ResumedFile = std::move(facts.ResumedFile);
        finished_.InProgressFiles = std::move(facts.InProgressFiles);
        finished_.VersionText = std::move(facts.VersionText);
        PostingContext posting{ctx.league, game.Sides,  finished_, ctx.era,
                               ctx.dice,   facts.Words, {},        allTimeRecordsFolder_};
        if (ctx.setup) posting.boxLayout = BoxLayoutOf(*ctx.setup);
        posting.beforeReadAgain = beforeReadAgain_;
        outcome_ = PostFinishedGame(posting);
        if (outcome_.posted) {
            ++gamesPosted_;
            if (runTally_) *runTally_ += finished_.Events;
        }
    } catch (const std::exception& e) {
        // A league file that could not be written ends the posting, not the program.
        outcome_.posted = false;
        outcome_.message = std::string("The game could not be posted: ") + e.what();
    }
}

void PostingClockService::takeGame(engine::GameContext& ctx) {
    taken_ = true;
    takeFailure_.clear();
    engine::Game& game = ctx.game;
    // Blanked from one blank game, built once: no large temporary per posting, and the
    // lists keep their room for the next game.
    static const FinishedGame kBlank{};
    finished_ = kBlank;
    // The host's stars and posting stand for a network client's game.
    if (game.start.NetClient) {
        starsPicked_ = false;
        return;
    }
    // A caller that posts without the end of the game has its stars picked here.
    if (!starsPicked_) PickThreeStars(ctx);
    starsPicked_ = false;
    try {
        TakeEngineState(game, finished_);
        for (std::size_t k = 1; k <= 3; ++k) {
            finished_.StarLines[k - 1] = stars_.StarLines[k];
            finished_.StarSides[k - 1] = stars_.StarSides[k];
            finished_.StarSlots[k - 1] = stars_.StarSlots[k];
        }
        // The presenter's film and play-by-play of this game, unless the caller handed its own.
        finished_.PbpLines =
            facts_.PbpLines.empty() ? GamePbpLinesOf(game) : std::exchange(facts_.PbpLines, {});
        const bool filmHanded = !facts_.FilmFrames.empty();
        finished_.FilmFrames = std::exchange(facts_.FilmFrames, {});
        finished_.FilmBytes = std::exchange(facts_.FilmBytes, {});
        // The film file's bytes, when the league keeps films: the presenter's film is packed
        // straight from its frames (only the file reads it), a caller's frames where the game
        // was played when its posting waits.
        if (finished_.FilmBytes.empty() && ctx.rules().SaveGameFilms == 1) {
            if (!filmHanded)
                finished_.FilmBytes = PackRecordedFilm(game.control);
            else if (hold_)
                finished_.FilmBytes = PackGameFilm(finished_.FilmFrames);
        }
    } catch (const std::exception& e) {
        takeFailure_ = std::string("The game could not be posted: ") + e.what();
    }
}

}  // namespace season
