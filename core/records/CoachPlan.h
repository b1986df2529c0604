#pragma once
// A team's game plan as it travels between leagues and machines (record 1 of a ".coa" file, the
// network plan message): the plan's file image with the number of the team it belongs to in its
// first two bytes (a little-endian Integer), so a plan is never taken for another team's.
#include <optional>
#include <string>

#include "core/records/GamePlanRecord.h"
#include "platform/Bytes.h"

namespace core {

struct CoachPlan {
    GamePlanRecord plan;
    int team = 0;  // the team the image names
};

// The plan and team of an image; nullopt when it is shorter than the stored part of a plan.
std::optional<CoachPlan> ReadCoachPlan(const platform::Bytes& image);

// The 32000-byte image of `plan` naming `team`.
platform::Bytes CoachPlanImage(const GamePlanRecord& plan, int team);

enum class CoachPlanFit {
    Fits,
    WrongTeam,   // it names another team than the one it is taken for
    NoSuchTeam,  // it names no team of the league's plans
};

// Why a plan that came from elsewhere (a network game's client) is not one this program's loads
// leave as they read it: the first of the markers the league and team loads give every plan they
// read, or of the ranges they hold its tactics to, that it does not hold ("Forecheck is 9, outside
// 1 to 7"). nullopt for a plan they take as it is.
std::optional<std::string> CoachPlanFault(const GamePlanRecord& plan);

// The plan's line rotation as every team load leaves it: a rotation kept as any other non-zero
// byte (the strategy window keeps a selected option as 255) is 1, with no filling from depth.
void HoldLineRotation(GamePlanRecord& plan);

// Whether a plan naming `planTeam` may replace a plan of `plans`: for `expectedTeam` (above 0),
// only that team's plan; for 0, the plan of whichever team of the league it names.
CoachPlanFit CheckCoachPlanTeam(int planTeam, const GamePlans& plans, int expectedTeam);

}  // namespace core
