#pragma once
// The seam of the play resolution. How a play ends once its result is drawn: the resolution of the drawn
// result. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class ResolutionService {
public:
    virtual ~ResolutionService() = default;

    virtual void ResolvePlay(GameContext&) {}  // stand-in: no resolution yet: the drawn result stands
};

}  // namespace engine
