#pragma once
// The last phase of a team load (FinishTeamLoad): the
// player and team repairs that need the whole roster, each player's expected games with the
// durability, goalie start limit, enforcer flag and value derived from them, the game plan's
// one-time upgrades with the depth chart and line autofill they call for, and the one write
// of a load: the game plan goes back to "HKgameplan" when its DepthRebuildFlag asked for a
// rebuild. Everything else stays in memory until the team is saved.
#include "core/teamload/TeamLoad.h"

namespace core {

void FinishTeamLoad(TeamLoad& load);

// The games a player of the loaded team could have played in his season, from the era's
// season length, the team's kind and the player's active period (at least 10); the
// durability rating and a goalie's start limit are measured against it.
int ExpectedGamesFor(const TeamLoad& load, const PlayerRecord& player);

// Seasons whose hitting ratings were set on another scale get hitting re-centred around the
// player's defence rating, once: the marker 99 records that it ran (or that the season needs none).
void RescaleHitting(PlayerRecord& player);
// Whether `year` is one of those seasons.
bool IsHittingRescaleYear(int year);

}  // namespace core
