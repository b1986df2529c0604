#include "season/PostingClockService.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/game/GameContext.h"

namespace season {

namespace {

std::string todayText() {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd{days};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return text;
}

}  // namespace

int CalendarMonthOf(int seasonMonth) { return (seasonMonth + 7) % 12 + 1; }

void PostingClockService::PostGame(engine::GameContext& ctx) {
    engine::Game& game = ctx.game;
    GameFacts facts = std::exchange(facts_, GameFacts{});
    outcome_ = PostingOutcome{};
    finished_ = FinishedGame{};
    stars_ = ThreeStars{};
    // The host's stars and posting stand for a network client's game.
    if (game.start.NetClient) {
        outcome_.message = "A network client does not post the game; the host does.";
        return;
    }
    try {
        TakeEngineState(game, finished_);
        stars_ = PickThreeStars(game.Sides, finished_.TimeOnIce, finished_.SideScores, ctx.league.Teams);
        for (std::size_t k = 1; k <= 3; ++k) {
            finished_.StarLines[k - 1] = stars_.StarLines[k];
            finished_.StarSides[k - 1] = stars_.StarSides[k];
            finished_.StarSlots[k - 1] = stars_.StarSlots[k];
        }
        finished_.PbpLines = std::move(facts.PbpLines);
        finished_.CalendarMonth = CalendarMonthOf(finished_.GameMonth);
        finished_.GameYear = facts.GameYear != 0 ? facts.GameYear : ctx.league.CalendarYear;
        finished_.EntryDate = facts.EntryDate.empty() ? todayText() : facts.EntryDate;
        finished_.CurrentGameIndex = facts.CurrentGameIndex;
        finished_.AutoplayGame = facts.AutoplayGame;
        finished_.HumanWatching = facts.HumanWatching || game.modes.WatchingComputerGame;
        finished_.ResumedFile = std::move(facts.ResumedFile);
        finished_.VersionText = std::move(facts.VersionText);
        finished_.FilmFrames = std::move(facts.FilmFrames);
        PostingContext posting{ctx.league, game.Sides,  finished_, ctx.era,
                               ctx.dice,   facts.Words, {},        allTimeRecordsFolder_};
        if (ctx.setup) {
            posting.boxLayout.Expanded = ctx.setup->BoxScoreFormat[0] == 1;
            posting.boxLayout.SortByIceTime = ctx.setup->BoxScoreFormat[1] == 1;
            posting.boxLayout.ShowGoalieRating = ctx.setup->ShowGoalieRating == 1;
        }
        outcome_ = PostFinishedGame(posting);
        if (outcome_.posted) ++gamesPosted_;
    } catch (const std::exception& e) {
        // A league file that could not be written ends the posting, not the program.
        outcome_.posted = false;
        outcome_.message = std::string("The game could not be posted: ") + e.what();
    }
}

}  // namespace season
