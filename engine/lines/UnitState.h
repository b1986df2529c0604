#pragma once
// The in-game units of both sides: the lines for each strength, their scores for a change, the
// pending change and the line-change marker.

namespace engine {

struct UnitState {};

}  // namespace engine
