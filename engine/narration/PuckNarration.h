#pragma once
// The seam of the narration of the puck moving. Play-by-play lines of the puck moving up and down the ice:
// passes, clears, rushes, entries. The routines here are the defaults; a test or a front end derives from
// this class and overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class PuckNarration {
public:
    virtual ~PuckNarration() = default;

    virtual void DescribePass(GameContext&) {}           // stand-in: no narration yet: adds no line
    virtual void DescribeCenteringPass(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void DescribePassToPoint(GameContext&) {}    // stand-in: no narration yet: adds no line
    virtual void DescribeFeedPass(GameContext&) {}       // stand-in: no narration yet: adds no line
    virtual void DescribePassAhead(GameContext&) {}      // stand-in: no narration yet: adds no line
    virtual void DescribeClearOrDump(GameContext&) {}    // stand-in: no narration yet: adds no line
    virtual void DescribeDumpIn(GameContext&) {}         // stand-in: no narration yet: adds no line
    virtual void DescribeForcedClear(GameContext&) {}    // stand-in: no narration yet: adds no line
    virtual void DescribeTurnover(GameContext&);
    virtual void DescribeRush(GameContext&) {}           // stand-in: no narration yet: adds no line
    virtual void DescribeBreakout(GameContext&) {}       // stand-in: no narration yet: adds no line
    virtual void DescribeZoneAdvance(GameContext&) {}    // stand-in: no narration yet: adds no line
    virtual void DescribeSkateToCenter(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void DescribeCarryUpIce(GameContext&) {}     // stand-in: no narration yet: adds no line
    virtual void DescribeRegroup(GameContext&) {}        // stand-in: no narration yet: adds no line
    virtual void DescribeBlueLineEntry(GameContext&) {}  // stand-in: no narration yet: adds no line
    virtual void DescribePassBack(GameContext&) {}       // stand-in: no narration yet: adds no line
    virtual void DescribeDeke(GameContext&) {}           // stand-in: no narration yet: adds no line
};

}  // namespace engine
