/*
 * Walks the league's teams in number order, loads each one marked active into a single reused,
 * heap-allocated side set and hands its side 1 roster to the callback.
 */
#include "reports/LoadedTeams.h"

#include <cstdint>
#include <memory>

#include "core/teamload/TeamLoad.h"

namespace reports {

void forEachActiveTeamLoaded(core::Session& s,
                             const std::function<void(int team, const SideSlots& slots)>& visit) {
    auto sides = std::make_unique<core::GameSides>();
    int gameMonth = 0;
    int gameDay = 0;
    core::TeamLoad load{s.league, s.program.Era, s.dice, *sides, 0, 1, gameMonth, gameDay, {}};
    for (int team = 1; team <= core::kMaxTeams; ++team) {
        if (static_cast<std::size_t>(team) >= s.league.Teams.size()) break;
        if (s.league.Teams[static_cast<std::size_t>(team)].Active != 1) continue;
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
        // The slots belong to the local side set, so a visitor that needs them after this function
        // returns must copy them.
        visit(team, sides->SidePlayers[1]);
    }
}

}  // namespace reports
