#pragma once
// The team pages' reports: each team that has played, loaded as the team reports window loads it,
// its "Stats" grid of the replayed season sorted by name and printed as text.
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"

namespace reports {

// By team number, for every active team that has played a replayed game.
std::map<int, std::vector<std::string>> WebTeamStats(core::Session& session);

}  // namespace reports
