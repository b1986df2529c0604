/*
 * Turns a game plan into a byte image that carries its team number and back, and judges whether a
 * plan from elsewhere can be taken. Reading checks only the length, so content and team are judged
 * separately by the fault and team checks. Nothing is kept between calls.
 */
#include "core/records/CoachPlan.h"

#include <cmath>
#include <cstdint>

#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"

namespace core {

std::optional<CoachPlan> ReadCoachPlan(const platform::Bytes& image) {
    // Tested against the stored part, not the full record length, so an image without its tail is
    // still read.
    if (image.size() < GamePlanRecord::kWritten) return std::nullopt;
    CoachPlan out;
    out.plan = platform::unpackRecord<GamePlanRecord>(image);
    // Low byte first: 0x2C, 0x01 gives 44 + 256 = 300. The signed cast turns 0xFF, 0xFF into -1,
    // which the team check refuses.
    out.team = static_cast<std::int16_t>(image[0] | (image[1] << 8));
    return out;
}

platform::Bytes CoachPlanImage(const GamePlanRecord& plan, int team) {
    platform::Bytes image = platform::packRecord(plan);
    image.resize(GamePlanRecord::kLength, 0);
    const auto number = static_cast<std::uint16_t>(team);
    // Written after packing, so the number replaces whatever the plan held in these two bytes.
    image[0] = static_cast<std::uint8_t>(number & 0xFF);
    image[1] = static_cast<std::uint8_t>(number >> 8);
    return image;
}

std::optional<std::string> CoachPlanFault(const GamePlanRecord& plan) {
    // The markers the league load (UpgradeGamePlan) and the team load (RepairGamePlanFirstGroup
    // and RepairGamePlanSecondGroup) set on every plan they read, so a plan loaded here holds them.
    const struct {
        const char* field;
        int value, marker;
    } markers[] = {
        {"ShotRateMarker", plan.ShotRateMarker, 133},
        {"PlanFlagsMarker", plan.PlanFlagsMarker, 199},
        {"AlternateNicknameMarker", plan.AlternateNicknameMarker, 199},
        {"NewTeamMarker", plan.NewTeamMarker, 99},
        {"FontMarker", plan.FontMarker, 123},
        {"ExtraUsageMarker", plan.ExtraUsageMarker, 99},
        {"ThreeOnThreeMarker", plan.ThreeOnThreeMarker, 44},
        {"UsageSharesMarker", plan.UsageSharesMarker, 77},
        {"DateTableMarker", plan.DateTableMarker, 99},
        {"ShadowMarker", plan.ShadowMarker, 99},
        {"DailyDressedMarker", plan.DailyDressedMarker, 33},
        {"RosterChangesMarker", plan.RosterChangesMarker, 99},
        {"PullTrailingMarker", plan.PullTrailingMarker(), 22},
    };
    // The first mismatch in table order is returned, so a plan with several faults reports just
    // one.
    for (const auto& m : markers)
        if (m.value != m.marker)
            return std::string(m.field) + " is " + std::to_string(m.value) + ", not " +
                   std::to_string(m.marker);
    // The ranges the team load holds the tactics to.
    const struct {
        const char* field;
        int value, low, high;
    } ranges[] = {
        {"Forecheck", plan.Forecheck, 1, 7},
        {"PenaltyKillForecheck", plan.PenaltyKillForecheck, 1, 3},
        {"RotateLines", plan.RotateLines, 0, 1},
    };
    for (const auto& r : ranges)
        if (r.value < r.low || r.value > r.high)
            return std::string(r.field) + " is " + std::to_string(r.value) + ", outside " +
                   std::to_string(r.low) + " to " + std::to_string(r.high);
    // NaN compares false with 0, so the sign test alone would let it through; a target of 0
    // passes.
    for (const double target : plan.ShotRateTargets)
        if (!std::isfinite(target) || target < 0) return std::string("ShotRateTargets holds no shot rate");
    return std::nullopt;
}

void HoldLineRotation(GamePlanRecord& plan) {
    // 0 and 1 return with FillFromDepth untouched, while 255 becomes 1 and clears it.
    // CoachPlanFault rejects a RotateLines of 255, so this has to run before that check.
    if (plan.RotateLines < 2) return;
    plan.RotateLines = 1;
    plan.FillFromDepth = 0;
}

CoachPlanFit CheckCoachPlanTeam(int planTeam, const GamePlans& plans, int expectedTeam) {
    if (expectedTeam > 0 && planTeam != expectedTeam) return CoachPlanFit::WrongTeam;
    // The lower bound comes first, so a negative number never reaches the unsigned cast. Plans are
    // indexed by team number: a size of 31 admits teams up to 30 at most.
    if (planTeam < 1 || planTeam > kMaxTeams || static_cast<std::size_t>(planTeam) >= plans.size())
        return CoachPlanFit::NoSuchTeam;
    return CoachPlanFit::Fits;
}

}  // namespace core
