#pragma once
// The seam of the penalties, fights and injuries of a play. The routines here are the
// defaults; a test or a front end derives from this class and overrides the routine it
// replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class PenaltyService {
public:
    virtual ~PenaltyService() = default;

    virtual void ComputeFightLikelihood(GameContext& ctx);
    virtual void ResolvePenalty(GameContext& ctx);
    virtual void PickFighters(GameContext& ctx);
    virtual void AnnounceDelayedPenalty(GameContext& ctx);
    virtual void ResolveInjury(GameContext& ctx);
};

}  // namespace engine
