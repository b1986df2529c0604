#pragma once
// The seam of the participant pickers, faceoffs and the computer coach. Who acts in a play: the pickers, the
// zone spots, the on-ice ratings, the faceoff and the computer coach. The routines here are the defaults; a
// test or a front end derives from this class and overrides the routine it replaces, and puts its object in
// PlayServices.

namespace engine {

struct GameContext;

class ParticipantService {
public:
    virtual ~ParticipantService() = default;

    virtual void PickShooter(GameContext&);
    virtual void PickZoneEntryCarrier(GameContext&);
    virtual void PickShootoutShooter(GameContext&);
    // The passers ahead of the next decision (the puck-handler and the shot-passer picks; one routine).
    virtual void PickPassers(GameContext&);
    virtual void PickCoveringDefender(GameContext&);
    virtual void PickRandomDefender(GameContext&);
    virtual void PickShotBlocker(GameContext&);
    virtual void PickTakeawayPlayer(GameContext&);
    virtual void PickHitter(GameContext&);
    virtual void PickPenalizedPlayer(GameContext&);
    virtual void AssignZoneSpots(GameContext&);
    // Works out the chance stars of the last zone set-up if they are still to be worked out:
    // every reader of `ChanceStars` calls it first.
    virtual void SettleChanceStars(GameContext&);
    virtual void SetSpotPhrases(GameContext&);
    virtual void FillPlayCallList(GameContext&);
    virtual void ComputeOnIceRatings(GameContext&);
    virtual void ResolveFaceoff(GameContext&);
    virtual void PickFaceoffTakers(GameContext&);
    virtual void ChooseShootOrPenetrate(GameContext&);
    virtual void ChooseZoneStrategy(GameContext&);
    virtual void ChooseZoneShooter(GameContext&);
    // Puts `side`'s tactics into force (it becomes the current side).
    virtual void SetComputerTactics(GameContext&, int side);
};

}  // namespace engine
