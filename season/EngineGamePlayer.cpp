#include "season/EngineGamePlayer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>

#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameContext.h"
#include "season/GamePosting.h"

namespace season {

namespace {

std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

const core::StatBlockRecord& gameBlock(const core::GameSides& sides, int side, int slot) {
    return sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].Stats[2];
}

// The goalie a side's decision goes to: the one who faced the most shots, else the one in net.
int goalieOfRecord(const engine::Game& g, int side) {
    int best = 0, bestFaced = -1;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const auto& b = gameBlock(g.Sides, side, slot);
        const int faced = b.Saves + b.GoalsAgainst;
        if ((b.Saves > 0 || b.GoalsAgainst > 0) && faced > bestFaced) {
            best = slot;
            bestFaced = faced;
        }
    }
    return best != 0 ? best : g.ice.CurrentGoalies[static_cast<std::size_t>(side)];
}

// What the posting needs of the finished game beyond the engine state it takes itself: the
// totals come from the players' game statistics, so they reconcile by construction.
void fillFromSides(const engine::Game& g, FinishedGame& f) {
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int other = 3 - side;
        int saves = 0, ppGoals = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            saves += gameBlock(g.Sides, other, slot).Saves;
            ppGoals += gameBlock(g.Sides, side, slot).PowerPlayGoals;
        }
        f.ShotsOnGoal[s] = saves + f.SideScores[s] - f.ShootoutGoals[s];
        f.PowerPlayGoals[s] = ppGoals;
        f.TeamPenaltyMinutes[s] = g.box.TeamPenaltyMinutes[s];
        f.GoalieOfRecord[s] = goalieOfRecord(g, side);
    }
    f.TimeOnIce = g.energy.GameIceSeconds;
    f.PowerPlaySeconds = g.energy.GamePowerPlaySeconds;
    f.ShortHandedSeconds = g.energy.GameShortHandSeconds;
}

// Posts the game just played. The posting clock seam will do this from the game's end once it
// is in place; until then the player calls the posting itself, here and only here.
PostingOutcome postPlayedGame(core::League& league, const core::EraTable& era, core::Dice& dice,
                              engine::Game& g, const GameToPlay& game, const std::string& entryDate,
                              const core::SeasonMonthNameList* monthNames) {
    FinishedGame finished;
    TakeEngineState(g, finished);
    fillFromSides(g, finished);
    finished.CalendarMonth = game.calendarMonth;
    finished.GameYear = game.gameYear;
    finished.EntryDate = entryDate;
    finished.CurrentGameIndex = game.scheduleIndex;
    finished.AutoplayGame = game.scheduleIndex > 0;
    finished.PlayoffSeriesIndex = game.series;
    PostingContext pc{league, g.Sides, finished, era, dice};
    pc.words.SeasonMonthNames = monthNames;
    return PostFinishedGame(pc);
}

}  // namespace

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
      services_(std::make_unique<engine::PlayServices>()) {}

EngineGamePlayer::~EngineGamePlayer() = default;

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
    g.Sides = core::GameSides{};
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
        core::LoadTeam(load);
    }
    g.start.GameMonth = game.seasonMonth;
    g.start.GameDay = game.day;

    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext ctx{g, league_, era_, dice_, *services_, view, wait, phrases_, setup_};
    engine::PrepareGame(ctx);
    g.modes.FastMode = true;
    engine::BeginGamePlay(ctx);
    const engine::HeadlessResult result = engine::PlayGameHeadless(ctx);
    if (result != engine::HeadlessResult::GameOver || !g.flow.GameOver) {
        out.message = "The game stopped before its end.";
        return out;
    }
    out.visitorGoals = g.score.SideScores[1];
    out.homeGoals = g.score.SideScores[2];
    try {
        const PostingOutcome posted = postPlayedGame(
            league_, era_, dice_, g, game, EntryDate.empty() ? todayText() : EntryDate, monthNames_);
        out.posted = posted.posted;
        out.message = posted.message;
        out.boxFileName = posted.BoxFileName;
    } catch (const std::exception& e) {
        out.posted = false;
        out.message = e.what();
    }
    return out;
}

}  // namespace season
