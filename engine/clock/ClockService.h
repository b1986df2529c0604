#pragma once
// The seam of the play box and game clock. The play box (the next decision point) and the game clock.
// The routines here are the defaults; a test or a front end derives from this class and
// overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class ClockService {
public:
    virtual ~ClockService() = default;

    virtual void SetPlayBox(GameContext&) {}            // stand-in: no clock routine yet: changes nothing
    virtual void ComputePlayPotential(GameContext&) {}  // stand-in: no clock routine yet: changes nothing
    // A play takes at least 3 seconds.
    virtual void ComputePlayTime(GameContext& ctx);
    // Runs PlayTime off the clock; at 0 the next regulation period begins with a centre faceoff,
    // after the last one the game is over.
    virtual void RunClock(GameContext& ctx);
    virtual void StopAtSimPoint(GameContext&) {}    // stand-in: no clock routine yet: changes nothing
    virtual void FillShootoutList(GameContext&) {}  // stand-in: no clock routine yet: changes nothing
};

}  // namespace engine
