/*
 * Builds one game-over ticker record from a finished game, with side 1 as visitor and side 2 as
 * home, and hands it to the news ticker together with the game's running text and sequence number.
 */
#include "season/TickerPosting.h"

#include "core/records/NewsTicker.h"
#include "season/PostingSupport.h"

namespace season::posting {

namespace {

core::TickerSide tickerSide(const core::League& league, const core::GameSides& sides, const FinishedGame& g,
                            int side) {
    core::TickerSide t;
    t.Team = at(sides.SideTeam, side);
    t.Goals = static_cast<std::int16_t>(at(g.SideScores, side));
    const auto& team = teamOf(league, t.Team);
    t.Abbreviation = team.Abbreviation;
    t.Streak = team.SeasonCounter1179;
    const int goalie = at(g.GoalieOnIceSlot, side);
    // Any nonzero slot counts as a goalie on the ice, but his name and saves are read only if the
    // slot lies within the side's array; otherwise they keep their defaults.
    t.GoalieOnIce = goalie != 0;
    if (goalie >= 1 && goalie <= core::kSideSlots) {
        const auto& p = sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(goalie)];
        t.GoalieLastName = p.LastName;
        t.GoalieSaves = p.Stats[idx(kGameKind)].Saves;
    }
    return t;
}

}  // namespace

void appendFinalTicker(const core::League& league, const core::GameSides& sides, FinishedGame& g) {
    core::TickerGame t;
    t.GameMonth = g.GameMonth;
    t.GameDay = g.GameDay;
    t.CurrentPeriod = g.CurrentPeriod;
    t.PeriodSecondsLeft = 0;
    t.GameOver = true;
    t.Visitor = tickerSide(league, sides, g, 1);
    t.Home = tickerSide(league, sides, g, 2);
    // The call works on a 16-bit copy of the sequence number, which is stored back afterwards so
    // that the game carries on from it.
    std::int16_t sequence = static_cast<std::int16_t>(g.TickerSequence);
    core::AppendTickerRecord(t, g.TickerText, sequence, league.LeagueFolder);
    g.TickerSequence = sequence;
}

}  // namespace season::posting
