#pragma once
// Side 1 of game sides of the league tools' own (on the heap for their size), for loading and
// saving one team after another while a whole league folder is being built.
#include <cstdint>
#include <memory>

#include "core/Session.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"

namespace tools::folders {

struct FolderSide {
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int month = 0;
    int day = 0;
    core::TeamLoad load;

    FolderSide(core::League& league, const core::EraTable& era, core::Dice& dice)
        : load{league, era, dice, *sides, 0, 1, month, day, {}} {}
    FolderSide(const FolderSide&) = delete;
    FolderSide& operator=(const FolderSide&) = delete;

    void loadTeam(int team) {
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        sides->SideTeam[1] = static_cast<std::int16_t>(team);
        sides->GameInProgress = false;
        core::LoadTeam(load);
    }
    void saveTeam() { core::SaveTeam(load); }
    core::TeamRecord& team() { return load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)]; }
};

}  // namespace tools::folders
