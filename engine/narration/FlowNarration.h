#pragma once
// The seam of the narration of the game's flow. Play-by-play lines of the game around the puck: pressure, the
// score and clock, changes, whistles, hits. The routines here are the defaults; a test or a front end derives
// from this class and overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class FlowNarration {
public:
    virtual ~FlowNarration() = default;

    virtual void DescribeCarrierPressure(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void DescribeGameSituation(GameContext&);
    virtual void DescribeDefendersBack(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void DescribeLineChange(GameContext&);
    virtual void DescribeRunningOutClock(GameContext&);
    virtual void DescribeForecheckWin(GameContext&);
    virtual void DescribePeriodEnd(GameContext&);
    virtual void DescribePossession(GameContext&) {}    // stand-in: no narration yet: adds no line
    virtual void DescribeIcing(GameContext&) {}         // stand-in: no narration yet: adds no line
    virtual void DescribeOffside(GameContext&) {}       // stand-in: no narration yet: adds no line
    virtual void DescribeHit(GameContext&) {}           // stand-in: no narration yet: adds no line
    virtual void DescribeAfterWhistle(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void BreakDefenderStick(GameContext&);
};

}  // namespace engine
