#pragma once
// The fight penalties of an incident (engine/incidents/PenaltyResolution.h): fighting majors,
// fight misconducts, a bench-clearing brawl and its penalties.
#include "engine/game/GameContext.h"

namespace engine::incidents {

void addFightMajors(Game& g, int side, int slot, int kind, int count);
void fightMisconducts(GameContext& ctx, int side, int pos, int slot);
void fightIncident(GameContext& ctx);
// A bench player's later chances of joining a brawl both sides have joined already: his
// `sportsmanship` against a d9, or a d1000 of 1. One test: both dice are rolled whatever the
// first gives.
bool JoinsOnLaterChances(core::Dice& dice, int sportsmanship);
// Whether the brawl's passes over the benches go on after one that added `added` joiners, with
// `joined` a side and `lines` play-by-play lines written, and the pass's own d2.
bool BrawlPassAgain(const PerSide<int>& joined, int lines, int d2, int added);

}  // namespace engine::incidents
