#pragma once
// Test doubles for the two subsystems whose routines are still do-nothing defaults on this
// branch: the play resolution and the placing of units on the ice. With them a whole game can
// be played through the real driver, clock, coach and decision loop. They are plain and
// deterministic (all draws through the game's dice); they stand in only until the real
// routines exist, and a test that wants the engine's own services simply does not use them.
#include <vector>

#include "engine/game/GameContext.h"
#include "engine/lines/LineService.h"
#include "engine/resolution/ResolutionService.h"

namespace pelvane::test {

// Every game run with the stand-ins below until the real resolution and lines are merged; set
// to false then, so the headless tests and the game benchmark use the engine's own services.
inline constexpr bool kUseEngineStandIns = false;

// The lines: the goalie through the real line change, then the side's dressed skaters in
// turns of three forwards and two defencemen.
class StandInLines : public engine::LineService {
public:
    void ApplyGamePlanLines(engine::GameContext& ctx, int side) override;
    void ChangeLines(engine::GameContext& ctx, int side) override;

private:
    core::PerSide<int> turns_{};
};

// The resolution: the play time from the clock's rule, then the drawn result carried out in
// the simplest way that keeps the box score whole (shots, saves, goals, blocks, hits,
// faceoffs after whistles, turnovers), with one play-by-play and one summary line.
class StandInResolution : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override;
};

}  // namespace pelvane::test
