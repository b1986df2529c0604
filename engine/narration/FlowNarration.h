#pragma once
// The seam of the narration of the game's flow. Play-by-play lines of the game around the puck: pressure, the
// score and clock, changes, whistles, hits. The routines here are the defaults; a test or a front end derives
// from this class and overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class FlowNarration {
public:
    virtual ~FlowNarration() = default;

    virtual void DescribeCarrierPressure(GameContext& ctx);
    virtual void DescribeGameSituation(GameContext&);
    virtual void DescribeDefendersBack(GameContext& ctx);
    virtual void DescribeLineChange(GameContext&);
    virtual void DescribeRunningOutClock(GameContext&);
    virtual void DescribeForecheckWin(GameContext&);
    virtual void DescribePeriodEnd(GameContext&);
    virtual void DescribePossession(GameContext& ctx);
    virtual void DescribeIcing(GameContext& ctx);
    virtual void DescribeOffside(GameContext& ctx);
    virtual void DescribeHit(GameContext& ctx);
    virtual void DescribeAfterWhistle(GameContext& ctx);
    virtual void BreakDefenderStick(GameContext&);
};

}  // namespace engine
