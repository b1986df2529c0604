#pragma once
// A posting's statistics stages: the goalie decisions and the game-winning goal, milestones,
// the teams' per-game counters and every player's game added into his season.
#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season::posting {

void setGoalieDecisions(FinishedGame& g);
void setGameWinningGoal(FinishedGame& g);
void postMilestones(core::GameSides& sides, const FinishedGame& g);
void postTeamCounters(core::League& league, const core::GameSides& sides, const FinishedGame& g, int s);
// Also counts each side's assists into sideAssists, which the played-games record keeps.
void postPlayers(core::League& league, core::GameSides& sides, FinishedGame& g, int s, int overtimeLossPoint,
                 PerSide<int>& sideAssists);

}  // namespace season::posting
