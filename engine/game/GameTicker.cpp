/*
 * Copies the running game into one ticker record and hands it to the writer of the league's ticker
 * file. Side 1 goes in as the visitor and side 2 as the home team, each filled by the same helper.
 * The game's ticker text and sequence counter travel with the record.
 */
#include "engine/game/GameTicker.h"

#include <cstdint>

#include "core/records/NewsTicker.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/RecordFile.h"

namespace engine {

namespace game_ticker {

core::TickerSide tickerSide(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    core::TickerSide t;
    t.Team = static_cast<std::int16_t>(g.Sides.SideTeam[side]);
    t.Goals = static_cast<std::int16_t>(g.score.SideScores[side]);
    const core::TeamRecord& team = play::SideTeamRecord(ctx, side);
    t.Abbreviation = team.Abbreviation;
    t.Streak = team.SeasonCounter1179;
    // Slot 0 means no goalie is on the ice. A nonzero slot that is not valid still counts as one,
    // but his name and saves keep their defaults.
    const int goalie = g.ice.OnIceSlots[side][kOnIcePositions];
    t.GoalieOnIce = goalie != 0;
    if (play::ValidSlot(goalie)) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][goalie];
        t.GoalieLastName = p.LastName;
        t.GoalieSaves = p.stats(3).Saves;
    }
    return t;
}

}  // namespace game_ticker

void AppendGameTickerRecord(GameContext& ctx) {
    Game& g = ctx.game;
    core::TickerGame t;
    t.GameMonth = g.start.GameMonth;
    t.GameDay = g.start.GameDay;
    t.CurrentPeriod = g.clock.CurrentPeriod;
    t.PeriodSecondsLeft = g.clock.PeriodSecondsLeft;
    t.GameOver = g.flow.GameOver;
    t.Visitor = game_ticker::tickerSide(ctx, 1);
    t.Home = game_ticker::tickerSide(ctx, 2);
    // The counter is stored back only after the append returns, so a file error leaves it
    // unchanged.
    std::int16_t sequence = static_cast<std::int16_t>(g.flow.TickerSequence);
    try {
        core::AppendTickerRecord(t, g.endStage.TickerText, sequence, ctx.league.LeagueFolder);
        g.flow.TickerSequence = sequence;
    } catch (const platform::FileError&) {
        // The ticker is a view of the league's games; a game is never stopped for it.
    }
}

}  // namespace engine
