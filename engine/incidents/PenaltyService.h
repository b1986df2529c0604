#pragma once
// The seam of the penalties, fights and injuries. Penalties, fights and injuries of a play.
// The routines here are the defaults; a test or a front end derives from this class and
// overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class PenaltyService {
public:
    virtual ~PenaltyService() = default;

    virtual void ComputeFightLikelihood(GameContext&) {}  // stand-in: no penalty routine yet: changes nothing
    virtual void ResolvePenalty(GameContext&) {}          // stand-in: no penalty routine yet: changes nothing
    virtual void PickFighters(GameContext&) {}            // stand-in: no penalty routine yet: changes nothing
    virtual void AnnounceDelayedPenalty(GameContext&) {}  // stand-in: no penalty routine yet: changes nothing
    virtual void ResolveInjury(GameContext&) {}           // stand-in: no penalty routine yet: changes nothing
};

}  // namespace engine
