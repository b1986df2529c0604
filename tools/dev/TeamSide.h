#pragma once
// Side 1 of the target's game sides (or, without them, of a table of the tool's own, on the heap
// for its size), for loading one team after another as the team-by-team tools do.
#include <cstdint>
#include <memory>

#include "core/teamload/GameSides.h"
#include "core/teamload/TeamLoad.h"
#include "tools/dev/TeamTools.h"

namespace tools::detail {

struct TeamSide {
    std::unique_ptr<core::GameSides> own;
    core::GameSides& sides;
    int month = 0;
    int day = 0;
    core::TeamLoad load;

    explicit TeamSide(const TeamToolTarget& t)
        : own(t.Sides ? nullptr : std::make_unique<core::GameSides>()),
          sides(t.Sides ? *t.Sides : *own),
          load{t.League, t.Era, t.Dice, sides, 0, 1, month, day, {}} {}
    TeamSide(const TeamSide&) = delete;
    TeamSide& operator=(const TeamSide&) = delete;

    void loadTeam(int team) {
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        sides.SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
    }
    core::PlayerRecord& player(int slot) { return sides.SidePlayers[1][static_cast<std::size_t>(slot)]; }
};

}  // namespace tools::detail
