/*
 * Forwards each virtual picker, faceoff and coaching call to the free function of the same name in
 * the engine namespace. The class holds no state: results go into the game inside the context, and
 * an override takes effect only for calls made through the service object.
 */
#include "engine/participants/ParticipantService.h"

#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"

namespace engine {

// The engine:: qualifier matters here and below: an unqualified name would find the member itself
// and recurse without end.
void ParticipantService::PickShooter(GameContext& ctx) { engine::PickShooter(ctx); }
void ParticipantService::PickZoneEntryCarrier(GameContext& ctx) { engine::PickZoneEntryCarrier(ctx); }
void ParticipantService::PickShootoutShooter(GameContext& ctx) { engine::PickShootoutShooter(ctx); }
// The default returns early, leaving earlier passers in place, on manual picks, an invalid puck
// side, analysis mode or a rush.
void ParticipantService::PickPassers(GameContext& ctx) { engine::PickPassers(ctx); }
void ParticipantService::PickCoveringDefender(GameContext& ctx) { engine::PickCoveringDefender(ctx); }
void ParticipantService::PickRandomDefender(GameContext& ctx) { engine::PickRandomDefender(ctx); }
void ParticipantService::PickShotBlocker(GameContext& ctx) { engine::PickShotBlocker(ctx); }
void ParticipantService::PickTakeawayPlayer(GameContext& ctx) { engine::PickTakeawayPlayer(ctx); }
void ParticipantService::PickHitter(GameContext& ctx) { engine::PickHitter(ctx); }
void ParticipantService::PickPenalizedPlayer(GameContext& ctx) { engine::PickPenalizedPlayer(ctx); }
void ParticipantService::AssignZoneSpots(GameContext& ctx) { engine::AssignZoneSpots(ctx); }
void ParticipantService::SettleChanceStars(GameContext& ctx) { engine::SettleChanceStars(ctx); }
void ParticipantService::SetSpotPhrases(GameContext& ctx) { engine::SetSpotPhrases(ctx); }
void ParticipantService::FillPlayCallList(GameContext& ctx) { engine::FillPlayCallList(ctx); }
// Besides the ratings, the default turns a skater count of 0 into 5; in analysis mode it changes
// nothing.
void ParticipantService::ComputeOnIceRatings(GameContext& ctx) { engine::ComputeOnIceRatings(ctx); }
void ParticipantService::ResolveFaceoff(GameContext& ctx) { engine::ResolveFaceoff(ctx); }
void ParticipantService::PickFaceoffTakers(GameContext& ctx) { engine::PickFaceoffTakers(ctx); }
void ParticipantService::ChooseShootOrPenetrate(GameContext& ctx) { engine::ChooseShootOrPenetrate(ctx); }
void ParticipantService::ChooseZoneStrategy(GameContext& ctx) { engine::ChooseZoneStrategy(ctx); }
void ParticipantService::ChooseZoneShooter(GameContext& ctx) { engine::ChooseZoneShooter(ctx); }
void ParticipantService::SetComputerTactics(GameContext& ctx, int side) {
    // Must come before the call, which receives no side of its own; the change is not undone here
    // afterwards.
    ctx.game.flow.CurrentSide = side;
    engine::SetComputerTactics(ctx);
}

}  // namespace engine
