#include "engine/incidents/PenaltyService.h"

#include "engine/incidents/FightLikelihood.h"

namespace engine {

void PenaltyService::ComputeFightLikelihood(GameContext& ctx) { engine::ComputeFightLikelihood(ctx); }
void PenaltyService::ResolvePenalty(GameContext&) {}
void PenaltyService::PickFighters(GameContext&) {}
void PenaltyService::AnnounceDelayedPenalty(GameContext&) {}
void PenaltyService::ResolveInjury(GameContext&) {}

}  // namespace engine
