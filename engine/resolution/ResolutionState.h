#pragma once
// What the play resolution keeps between the stages of a play step and from one step to the
// next. The frame's values (the opening, the dispatch, the clear, turnover, rush and loose-puck
// branches) are one group; the save and goal branches' and the end stage's are another.

namespace engine {

struct ResolutionState {};

struct EndStageState {};

}  // namespace engine
