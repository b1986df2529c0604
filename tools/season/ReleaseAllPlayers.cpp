#include "tools/season/ReleaseAllPlayers.h"

#include <exception>

#include "core/records/DraftFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace tools {

namespace {

bool releaseOnATeam(int teamNumber) { return teamNumber >= 1 && teamNumber <= core::kMaxTeams; }

}  // namespace

bool ReleaseAllPlayers(const std::filesystem::path& leagueFolder, std::string& error) {
    try {
        // Everything is read before anything is written, so a file that cannot be read stops
        // the release with no change at all.
        core::LeaguePlayers players = core::readLeaguePlayers(leagueFolder);
        platform::RecordFile teams = platform::RecordFile::open(
            leagueFolder / core::kTeamFileName, core::TeamRecord::kLength, false, core::kTeamFileMaxBytes);
        core::DraftFiles draft = core::LoadDraftFiles(leagueFolder);

        std::vector<core::PlayerToWrite> released;
        for (std::size_t n = 1; n < players.size(); ++n) {
            if (!releaseOnATeam(players[n].TeamNumber)) continue;
            players[n].TeamNumber = 999;
            released.push_back({n, &players[n]});
        }
        for (int t = 1; t <= core::kMaxTeams; ++t) {
            auto team = platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(t)));
            if (team.Active != 1) continue;
            team.RosterPlayers.fill(0);
            teams.write(static_cast<std::size_t>(t), platform::packRecord(team));
        }
        draft.DraftRegister.RegisterTeamTable.fill(0);
        draft.DraftLogPicks.ManualPickTeam.fill(0);
        draft.DraftLogPicks.ManualPickPlayer.fill(0);

        if (!released.empty()) core::writePlayers(leagueFolder, released);
        if (teams.changed()) teams.save();
        core::SaveDraftFiles(leagueFolder, draft);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace tools
