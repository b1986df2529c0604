/*
 * Hands each PenaltyService call to the free function of the same name, with the context passed
 * through unchanged. The engine:: prefix matters: inside a member the bare name finds the member
 * itself, which would recurse without end.
 */
#include "engine/incidents/PenaltyService.h"

#include "engine/incidents/FightLikelihood.h"
#include "engine/incidents/Fights.h"
#include "engine/incidents/Injuries.h"
#include "engine/incidents/PenaltyResolution.h"

namespace engine {

void PenaltyService::ComputeFightLikelihood(GameContext& ctx) { engine::ComputeFightLikelihood(ctx); }
void PenaltyService::ResolvePenalty(GameContext& ctx) { engine::ResolvePenalty(ctx); }
void PenaltyService::PickFighters(GameContext& ctx) { engine::PickFighters(ctx); }
void PenaltyService::AnnounceDelayedPenalty(GameContext& ctx) { engine::AnnounceDelayedPenalty(ctx); }
void PenaltyService::ResolveInjury(GameContext& ctx) { engine::ResolveInjury(ctx); }

}  // namespace engine
