#pragma once
// A league game decided in a shootout, posted into a league as posting posts every game: level at
// two goals after overtime, the home side scoring the shootout's one goal. Posting keeps it in
// "SCORES" with the home side 3-2 up and names its film (when the league keeps films) with the
// level score. Header only: the test programs that include it link the season library.
#include <memory>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/TeamLoad.h"
#include "season/GamePosting.h"

namespace pelvane::test {

// Posts the game of `visitor` at `home` on `calendarMonth`/`day` (a schedule game of that date and
// teams is posted as that game) and returns the posting's outcome: its box and film names.
inline season::PostingOutcome PostShootoutGame(core::League& league, const core::EraTable& era,
                                               core::Dice& dice, const core::SeasonMonthNameList& months,
                                               int visitor, int home, int calendarMonth, int day) {
    auto sides = std::make_unique<core::GameSides>();
    sides->GameKind = "L";
    const int seasonMonth = calendarMonth >= 9 ? calendarMonth - 8 : calendarMonth + 4;
    season::FinishedGame g;
    for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? visitor : home;
        sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
        int month = seasonMonth, gameDay = day;
        core::TeamLoad load{league, era, dice, *sides, team, side, month, gameDay, {}};
        core::LoadTeam(load);
    }
    // Each side: two skaters score once each; its goalie plays the whole game and saves 20.
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        int goalie = 0;
        std::vector<int> skaters;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = sides->SidePlayers[s][static_cast<std::size_t>(slot)];
            if (p.PlayerNumber == 0 || p.TeamNumber != sides->SideTeam[s]) continue;
            if (p.PlaysGoal == 1 && goalie == 0)
                goalie = slot;
            else if (p.PlaysGoal != 1 && skaters.size() < 2)
                skaters.push_back(slot);
        }
        g.GoalieOfRecord[s] = goalie;
        g.TimeOnIce[s][static_cast<std::size_t>(goalie)] = 3900;
        sides->SidePlayers[s][static_cast<std::size_t>(goalie)].stats(3).GamesPlayed = 1;
        sides->SidePlayers[s][static_cast<std::size_t>(goalie)].stats(3).Saves = 20;
        sides->SidePlayers[s][static_cast<std::size_t>(goalie)].stats(3).GoalsAgainst = 2;
        int goal = 0;
        for (int slot : skaters) {
            core::StatBlockRecord& b = sides->SidePlayers[s][static_cast<std::size_t>(slot)].stats(3);
            b.GamesPlayed = 1;
            b.Goals = 1;
            b.ShotsOnGoal = 1;
            g.TimeOnIce[s][static_cast<std::size_t>(slot)] = 1000;
            g.GoalScorers[s][static_cast<std::size_t>(++goal)] = slot;
        }
        g.SideScores[s] = goal;
        g.ShotsOnGoal[s] = 20 + goal;
    }
    g.OvertimeLossFlag = true;
    g.CurrentPeriod = 4;
    g.ShootoutRound = 2;
    g.ShootoutGoals = {0, 0, 1};
    g.CalendarMonth = calendarMonth;
    g.GameDay = day;
    g.GameMonth = seasonMonth;
    g.GameYear = league.CalendarYear + (calendarMonth <= 8 ? 1 : 0);
    g.EntryDate = "12-30-2026";
    g.FilmFrames.resize(3);
    season::PostingContext posting{league, *sides, g, era, dice};
    posting.words.SeasonMonthNames = &months;
    return season::PostFinishedGame(posting);
}

}  // namespace pelvane::test
