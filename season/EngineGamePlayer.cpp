#include "season/EngineGamePlayer.h"

#include <utility>

#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameContext.h"
#include "season/PostingClockService.h"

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
    posting_->SetAllTimeRecordsFolder(folder);
}

PlayedGameOutcome EngineGamePlayer::PlayAndPost(const GameToPlay& game) {
    PlayedGameOutcome out;
    const auto validTeam = [this](int t) {
        return t >= 1 && static_cast<std::size_t>(t) < league_.Teams.size() && t <= core::kMaxTeams;
    };
    if (!validTeam(game.visitor) || !validTeam(game.home) || game.visitor == game.home) {
        out.message = "The game's teams are not two teams of the league.";
        return out;
    }
    engine::Game& g = *game_;
    // Nothing of the previous game's sides may leak into this one.
    core::ClearGameSides(g.Sides);
    // The teams are loaded for a game under way, as the game window loads them: the load keeps
    // the game's date and gives every player his display name, which the summaries and the
    // narration print.
    g.Sides.GameInProgress = true;
    g.Sides.GameKind = "L";
    g.Sides.PlayoffGame = game.series > 0;
    g.Sides.SideControl = {"", "C", "C"};
    g.Sides.RealFightDataFlag = core::RealFightDataFlagOf(league_.Players);
    g.Sides.FullSeason2020Flag = core::FullSeason2020FlagOf(league_.Players);
    g.start = engine::GameStartState{};
    g.start.GameMonth = game.seasonMonth;
    g.start.GameDay = game.day;
    g.start.PlayoffSeries = game.series;
    g.modes = engine::GameModes{};
    g.flow.GameOver = false;

    const int teams[3] = {0, game.visitor, game.home};
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(teams[side]);
        core::TeamLoad load{league_,         era_, dice_, g.Sides, teams[side], side, g.start.GameMonth,
                            g.start.GameDay, {}};
        load.FromStoredCopy = true;
        core::LoadTeam(load);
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
    posting_->SetGameFacts(std::move(facts));

    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext ctx{g, league_, era_, dice_, *services_, view, wait, phrases_, setup_};
    engine::PrepareGame(ctx);
    g.modes.FastMode = true;
    engine::BeginGamePlay(ctx);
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
    out.visitorGoals = g.score.SideScores[1];
    out.homeGoals = g.score.SideScores[2];
    const PostingOutcome& posted = posting_->LastOutcome();
    // The score as posted: a shootout's winner has its one goal more.
    if (posted.posted && !league_.PlayedGames.empty()) {
        out.visitorGoals = league_.PlayedGames.back().VisitorScore;
        out.homeGoals = league_.PlayedGames.back().HomeScore;
    }
    out.posted = posted.posted;
    out.message = posted.message;
    out.boxFileName = posted.BoxFileName;
    return out;
}

}  // namespace season
