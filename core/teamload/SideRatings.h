#pragma once
// The per-player values a loaded side plays with: era-adjusted ice time and scoring rates,
// fight tendency and non-fight penalty rate, stamina and rested energy, and the salary value.
// They run for every load, so they make no file access and no allocation.
#include "core/records/PlayerFile.h"
#include "core/teamload/TeamLoad.h"

namespace core {

void ComputeEraRatings(TeamLoad& load);
void ComputeStaminaRatings(TeamLoad& load);
// The player's value score (WorkReal3) of roster slot `slot` (1..50).
double ComputePlayerValue(TeamLoad& load, int slot);

// 1 when the league's rostered players (teams 1..288) carry 50 or more real fights between
// them: only then does a player's own fight count say anything about his fighting.
int RealFightDataFlagOf(const LeaguePlayers& players);
// The same for the league a game is played in: a season projection (its folder's name ends in
// "projection", in any letter case) has no fight counts of its own season, so never.
int RealFightDataFlagOf(const League& league);

// 1 when more than 200 players of season 2020 have over 56 real games, that is, the league's
// 2020 data are a full season rather than the short 56-game one.
int FullSeason2020FlagOf(const LeaguePlayers& players);

}  // namespace core
