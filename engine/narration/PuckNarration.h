#pragma once
// The seam of the narration of the puck moving. Play-by-play lines of the puck moving up and down the ice:
// passes, clears, rushes, entries. The routines here are the defaults; a test or a front end derives from
// this class and overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class PuckNarration {
public:
    virtual ~PuckNarration() = default;

    virtual void DescribePass(GameContext& ctx);
    virtual void DescribeCenteringPass(GameContext& ctx);
    virtual void DescribePassToPoint(GameContext& ctx);
    virtual void DescribeFeedPass(GameContext& ctx);
    virtual void DescribePassAhead(GameContext& ctx);
    virtual void DescribeClearOrDump(GameContext& ctx);
    virtual void DescribeDumpIn(GameContext& ctx);
    virtual void DescribeForcedClear(GameContext& ctx);
    virtual void DescribeTurnover(GameContext&);
    virtual void DescribeRush(GameContext& ctx);
    virtual void DescribeBreakout(GameContext& ctx);
    virtual void DescribeZoneAdvance(GameContext& ctx);
    virtual void DescribeSkateToCenter(GameContext& ctx);
    virtual void DescribeCarryUpIce(GameContext& ctx);
    virtual void DescribeRegroup(GameContext& ctx);
    virtual void DescribeBlueLineEntry(GameContext& ctx);
    virtual void DescribePassBack(GameContext& ctx);
    virtual void DescribeDeke(GameContext& ctx);
};

}  // namespace engine
