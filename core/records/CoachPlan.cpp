#include "core/records/CoachPlan.h"

#include <cstdint>

#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"

namespace core {

std::optional<CoachPlan> ReadCoachPlan(const platform::Bytes& image) {
    if (image.size() < GamePlanRecord::kWritten) return std::nullopt;
    CoachPlan out;
    out.plan = platform::unpackRecord<GamePlanRecord>(image);
    out.team = static_cast<std::int16_t>(image[0] | (image[1] << 8));
    return out;
}

platform::Bytes CoachPlanImage(const GamePlanRecord& plan, int team) {
    platform::Bytes image = platform::packRecord(plan);
    image.resize(GamePlanRecord::kLength, 0);
    const auto number = static_cast<std::uint16_t>(team);
    image[0] = static_cast<std::uint8_t>(number & 0xFF);
    image[1] = static_cast<std::uint8_t>(number >> 8);
    return image;
}

CoachPlanFit CheckCoachPlanTeam(int planTeam, const GamePlans& plans, int expectedTeam) {
    if (expectedTeam > 0 && planTeam != expectedTeam) return CoachPlanFit::WrongTeam;
    if (planTeam < 1 || planTeam > kMaxTeams || static_cast<std::size_t>(planTeam) >= plans.size())
        return CoachPlanFit::NoSuchTeam;
    return CoachPlanFit::Fits;
}

}  // namespace core
