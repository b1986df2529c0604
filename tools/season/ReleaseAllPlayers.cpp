#include "tools/season/ReleaseAllPlayers.h"

#include <exception>
#include <vector>

#include "core/league/PlayerTable.h"
#include "core/records/DraftFiles.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/TeamLoad.h"
#include "platform/FolderStore.h"
#include "tools/season/LeagueTools.h"

namespace tools {

namespace {

bool releaseOnATeam(int teamNumber) { return teamNumber >= 1 && teamNumber <= core::kMaxTeams; }

}  // namespace

bool ReleaseAllPlayers(core::League& league, const core::EraTable& era, core::Dice& dice,
                       std::string& error) {
    // The teams' loads and saves change the tables in memory as they go: a release that fails
    // puts them back with the files.
    const auto teamsBefore = league.Teams;
    const auto plansBefore = league.Plans;
    try {
        // Left without its commit, the transaction undoes every change made under it.
        platform::FolderTransaction transaction(league.LeagueFolder);
        core::LeaguePlayers players = core::readLeaguePlayers(league.LeagueFolder);
        std::vector<core::PlayerToWrite> released;
        for (std::size_t n = 1; n < players.size(); ++n) {
            if (!releaseOnATeam(players[n].TeamNumber)) continue;
            players[n].TeamNumber = core::kFreeAgentCode;
            released.push_back({n, &players[n]});
        }
        if (!released.empty()) core::writePlayers(league.LeagueFolder, released);
        ForEachTeamInUse(league, era, dice, [&league](core::TeamLoad& load) {
            league.Teams[static_cast<std::size_t>(load.CurrentTeam)].RosterPlayers.fill(0);
        });
        core::DraftFiles draft = core::LoadDraftFiles(league.LeagueFolder);
        draft.DraftRegister.RegisterTeamTable.fill(0);
        draft.DraftLogPicks.ManualPickTeam.fill(0);
        draft.DraftLogPicks.ManualPickPlayer.fill(0);
        core::SaveDraftFiles(league.LeagueFolder, draft);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        league.Teams = teamsBefore;
        league.Plans = plansBefore;
        error = e.what();
        return false;
    }
}

}  // namespace tools
