#pragma once
// Passes over every active team, each loading the team into side 1, changing it and saving it:
// penalty-kill grades from penalty-kill ice time, the special units re-ranked and refilled, and
// the nickname set to the city.
#include "tools/dev/TeamTools.h"

namespace tools {

// After "Set PK Ratings?": every player's penalty-kill grade by the ratings generator's rule.
ToolOutcome SetPenaltyKillGrades(const TeamToolTarget& target, DevPrompter& prompter);
// Power-play and penalty-kill depth charts ranked anew and the special units' empty places
// filled from them; the even-strength lines and pairs stay as they are.
ToolOutcome ResetSpecialTeams(const TeamToolTarget& target, DevPrompter& prompter);
// Every team's nickname becomes its city.
ToolOutcome SetNicknameToCity(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
