#pragma once
// The participant pickers, the faceoff, the zone spots and play-call rows, the unit ratings and
// the computer coach. Each works on the game of `ctx` and writes its results there; the
// driver, the resolution and the screen reach them through ParticipantService so that a test
// can replace one of them.

namespace engine {

struct GameContext;
struct Game;

// Who takes part: the side with the puck.
void PickShooter(GameContext& ctx);
void PickZoneEntryCarrier(GameContext& ctx);
void PickShootoutShooter(GameContext& ctx);
void PickPassers(GameContext& ctx);
// The side without the puck.
void PickCoveringDefender(GameContext& ctx);
void PickRandomDefender(GameContext& ctx);
void PickTakeawayPlayer(GameContext& ctx);
void PickShotBlocker(GameContext& ctx);
void PickHitter(GameContext& ctx);
void PickPenalizedPlayer(GameContext& ctx);

// Faceoffs and the game's opening lines.
void ResolveFaceoff(GameContext& ctx);
void PickFaceoffTakers(GameContext& ctx);
void DescribeFaceoff(GameContext& ctx);
void AnnounceGameStart(GameContext& ctx);

// The attacking zone.
void AssignZoneSpots(GameContext& ctx);
// The chance stars of the last zone set-up are worked out when first read: every reader of
// `ChanceStars` calls this first (it does nothing once they are worked out).
void SettleChanceStars(GameContext& ctx);
void SetSpotPhrases(GameContext& ctx);
void FillPlayCallList(GameContext& ctx);
// Selects the play-call row of the player with the puck (none when he is not a listed position).
void SelectPuckHolderRow(Game& g);

// The units on the ice.
void ComputeOnIceRatings(GameContext& ctx);

// The computer coach.
void ChooseShootOrPenetrate(GameContext& ctx);
void ChooseZoneStrategy(GameContext& ctx);
void ChooseZoneShooter(GameContext& ctx);
void SetComputerTactics(GameContext& ctx);

}  // namespace engine
