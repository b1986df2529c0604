// LoadTeam: the fixed order of the load phases. Each phase runs completely before the next.
#include "core/teamload/TeamLoad.h"

#include <stdexcept>
#include <string>

#include "core/teamload/LineupPreparation.h"
#include "core/teamload/RosterRead.h"
#include "core/teamload/TeamLoadFinish.h"
#include "core/teamload/TeamLoadRecords.h"

namespace core {

void LoadTeam(TeamLoad& load) {
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams) return;
    if (!IsGameSide(load.CurrentSide))
        throw std::invalid_argument("LoadTeam: side " + std::to_string(load.CurrentSide) + " is not 1 or 2");
    EnsureTeamTables(load.league);

    ResetSideAndGameDate(load);

    ReadTeamSoundsAndRecord(load);
    RepairTeamRecordOnLoad(load);

    // The plan's first upgrades use the team's repaired nickname and year; the picture names
    // sit between the two plan groups as they always have.
    ReadGamePlan(load);
    RepairGamePlanFirstGroup(load);
    RepairTeamPictureNames(load);
    RepairGamePlanSecondGroup(load);
    RepairTeamLogoAndIceNames(load);

    ReadRosterIntoSide(load);

    RepairTeamAndPrepareLineup(load);
    // Whole-roster repairs, expected games, usage ratings, plan upgrades, autofill and, when
    // the plan asks for a rebuild, the plan's write-back.
    FinishTeamLoad(load);
}

}  // namespace core
