#pragma once
// Whether a finished game's totals agree with its players' before anything is posted.
#include <optional>
#include <string>

#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season {

// The first total of the game that does not reconcile, named; nothing when all agree: each
// side's goals against its players' goals, shots on goal against the other side's saves,
// goals and empty-net goals, faceoff wins against losses, and at most two assists per goal.
std::optional<std::string> FindReconcileMismatch(const core::GameSides& sides, const FinishedGame& game);

}  // namespace season
