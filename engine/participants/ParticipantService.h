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

    virtual void PickShooter(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    // The passers ahead of the next decision (the puck-handler and the shot-passer picks; one routine).
    virtual void PickPassers(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    virtual void PickCoveringDefender(GameContext&) {
    }                                              // stand-in: no picker yet: leaves the players as they are
    virtual void PickShotBlocker(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    virtual void PickTakeawayPlayer(GameContext&) {
    }                                         // stand-in: no picker yet: leaves the players as they are
    virtual void PickHitter(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    virtual void PickPenalizedPlayer(GameContext&) {
    }  // stand-in: no picker yet: leaves the players as they are
    virtual void PickShootoutShooter(GameContext&) {
    }                                               // stand-in: no picker yet: leaves the players as they are
    virtual void AssignZoneSpots(GameContext&) {}   // stand-in: no picker yet: leaves the players as they are
    virtual void SetSpotPhrases(GameContext&) {}    // stand-in: no picker yet: leaves the players as they are
    virtual void FillPlayCallList(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    virtual void ComputeOnIceRatings(GameContext&) {
    }                                             // stand-in: no picker yet: leaves the players as they are
    virtual void ResolveFaceoff(GameContext&) {}  // stand-in: no picker yet: leaves the players as they are
    virtual void SetComputerTactics(GameContext&, int) {
    }  // stand-in: no picker yet: leaves the players as they are
    virtual void ComputerCoachStep(GameContext&) {
    }  // stand-in: no picker yet: leaves the players as they are
};

}  // namespace engine
