#pragma once
// The seam of the narration of shots and goals. Play-by-play lines around the net: set-ups, shots, goals,
// saves, rebounds and loose pucks. The routines here are the defaults; a test or a front end derives from
// this class and overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class ShotNarration {
public:
    virtual ~ShotNarration() = default;

    virtual void DescribeShotSetup(GameContext& ctx);
    virtual void DescribeShot(GameContext& ctx);
    // The deflector's line of the deflection DescribeShot decided; called by DescribeShot.
    virtual void DescribeDeflection(GameContext& ctx);
    virtual void DescribeBlockedShot(GameContext&);
    virtual void DescribeGoal(GameContext&);
    virtual void DescribeGoalRemark(GameContext& ctx);
    virtual void DescribeGoalConfirmed(GameContext&);
    // A frozen save that the review tells as a goal taken away; called by DescribeSave.
    virtual void DescribeGoalOverturned(GameContext&);
    virtual void DescribeSave(GameContext&);
    virtual void DescribeGoalieFreeze(GameContext& ctx);
    virtual void DescribeGoalieOutlet(GameContext& ctx);
    virtual void DescribeMissedShot(GameContext&);
    virtual void DescribeRebound(GameContext&);
    virtual void DescribePuckBattle(GameContext& ctx);
    virtual void DescribePuckRecovered(GameContext& ctx);
};

}  // namespace engine
