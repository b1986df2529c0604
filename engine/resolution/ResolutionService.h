#pragma once
// The seam of the play resolution. How a play ends once its result is drawn: the resolution of the drawn
// result. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class ResolutionService {
public:
    virtual ~ResolutionService() = default;

    // Turns the drawn result into what happened on the ice: the stages of the play step in order,
    // the dispatch of the result to its branch, and the end stage.
    virtual void ResolvePlay(GameContext& ctx);
};

}  // namespace engine
