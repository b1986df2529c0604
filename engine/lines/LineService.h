#pragma once
// The seam of the lines on the ice. Who is on the ice: manpower, line changes, game-plan lines and the extra
// attacker. The routines here are the defaults; a test or a front end derives from this class and overrides
// the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class LineService {
public:
    virtual ~LineService() = default;

    // The skaters each side may have on the ice, the strength text and the vacant positions
    // (lines/Strength.h).
    virtual void SetManpower(GameContext& ctx);
    // The line change of one side (lines/LineChange.h).
    virtual void ChangeLines(GameContext& ctx, int side);
    // The side's lines at the start of a game (lines/DailyLines.h).
    virtual void ApplyGamePlanLines(GameContext& ctx, int side);
    // The extra attacker of a side whose goalie is pulled (lines/ExtraAttacker.h).
    virtual void PickExtraAttacker(GameContext& ctx, int side);
};

}  // namespace engine
