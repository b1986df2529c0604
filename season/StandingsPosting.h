#pragma once
// A game's result posted into the standings, and the standing text a team shows after it.
#include <array>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season {

// One game's result as the standings take it: sides' goals without the shootout, the shootout's
// goals when one was held (equal goals: none), and whether an overtime period was played.
struct GameResult {
    int VisitorTeam = 0;
    int HomeTeam = 0;
    std::array<int, 2> Scores{};
    std::array<int, 2> ShootoutGoals{};
    bool Overtime = false;
    bool NeutralIce = false;
};

// Posts one result into the teams' standings: wins, losses, ties and overtime losses, home
// results, streaks, last ten, division results and the shootout's deciding goal. Posting calls
// it for every finished game; anything that replays results must go through it too.
void PostGameResult(std::vector<core::TeamRecord>& teams, const GameResult& result, int overtimeLossPoint);

// The standing text of a team after the game: wins-losses-(overtime losses or ties) with no
// blanks, by the overtime-loss-point rule.
std::string StandingTextOf(const core::TeamRecord& team, int overtimeLossPoint);

namespace posting {
// The finished game's result into the standings of both its teams.
void postStandings(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                   int overtimeLossPoint);
}  // namespace posting

}  // namespace season
