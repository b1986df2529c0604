#pragma once
// The seam of the play presenter. Showing a finished play.
// The routines here are the defaults; a test or a front end derives from this class and
// overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class PresenterService {
public:
    virtual ~PresenterService() = default;

    // Counts the play (PlayNumber) and empties PlayLogHeader, as the presenter does after
    // showing a play.
    virtual void ShowPlayResult(GameContext& ctx);
};

}  // namespace engine
