#include "team/edit/ImportTeam.h"

#include <limits>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace team {

namespace fs = std::filesystem;

namespace {

// A record file of a folder, read only: a missing file reads as empty and is not created.
platform::RecordFile readOnly(const fs::path& folder, const char* name, std::size_t length,
                              std::uintmax_t maxBytes) {
    return platform::RecordFile::open(platform::findInFolder(folder, name), length, false, maxBytes);
}

platform::JournalFile changeOf(const fs::path& path, bool existed, const platform::Bytes& before,
                               const platform::Bytes& after) {
    return {path, existed ? platform::JournalFile::Change::Ranges : platform::JournalFile::Change::Create,
            &after, &before, platform::ChangedRanges(before, after)};
}

}  // namespace

std::vector<ImportableTeam> ImportableTeams(const fs::path& sourceFolder) {
    std::vector<ImportableTeam> out;
    const platform::RecordFile teams =
        readOnly(sourceFolder, core::kTeamFileName, core::TeamRecord::kLength, core::kTeamFileMaxBytes);
    for (int n = 1; n <= core::kMaxTeams; ++n) {
        const auto t = platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(n)));
        if (t.Active == 1) out.push_back({n, t.City, t.SeasonYear});
    }
    return out;
}

ImportTeamResult ImportTeam(core::League& league, const fs::path& sourceFolder, int sourceTeam, int target,
                            int leaguePlayerCount) {
    if (sourceTeam < 1 || sourceTeam > core::kMaxTeams) return ImportTeamResult::NoTeamSelected;
    if (target < 1 || target > core::kMaxTeams ||
        (static_cast<std::size_t>(target) < league.Teams.size() &&
         league.Teams[static_cast<std::size_t>(target)].Active == 1))
        return ImportTeamResult::SpotNotAvailable;

    const platform::RecordFile sourceTeams =
        readOnly(sourceFolder, core::kTeamFileName, core::TeamRecord::kLength, core::kTeamFileMaxBytes);
    auto team =
        platform::unpackRecord<core::TeamRecord>(sourceTeams.read(static_cast<std::size_t>(sourceTeam)));
    if (team.Active != 1) return ImportTeamResult::NoTeamSelected;
    const platform::RecordFile sourcePlans = readOnly(
        sourceFolder, core::kGamePlanFileName, core::GamePlanRecord::kLength, core::kGamePlanFileMaxBytes);
    auto plan =
        platform::unpackRecord<core::GamePlanRecord>(sourcePlans.read(static_cast<std::size_t>(sourceTeam)));
    // The plan goes as the other league holds it. One that league never set up keeps its missing
    // stamps, so the active league's own loading gives it the default coach settings and the era
    // values of the team's year, as a team load in its own league would have done: stamping it
    // unset would keep whatever bytes it holds as the team's strategy.

    // Only the team's own players go, appended one after another; a roster entry of another
    // team number (an earlier-team record, a traded player) is not the team's to give.
    std::vector<std::pair<int, core::PlayerRecord>> players;
    long long number = leaguePlayerCount;
    for (int s = 1; s <= core::kRosterSlots; ++s) {
        std::int16_t& entry = team.RosterPlayers[static_cast<std::size_t>(s - 1)];
        core::PlayerRecord p = entry > 0 ? core::readPlayer(sourceFolder, static_cast<std::size_t>(entry))
                                         : core::PlayerRecord{};
        if (entry <= 0 || p.TeamNumber != sourceTeam) {
            entry = 0;
            continue;
        }
        ++number;
        if (number > std::numeric_limits<std::int16_t>::max()) return ImportTeamResult::DatabaseFull;
        entry = static_cast<std::int16_t>(number);
        p.TeamNumber = static_cast<std::int16_t>(target);
        p.PlayerNumber = entry;
        players.emplace_back(entry, p);
    }

    const fs::path& folder = league.LeagueFolder;
    bool teamsExisted = false, plansExisted = false, playersExisted = false;
    const fs::path teamPath = platform::findInFolder(folder, core::kTeamFileName);
    const fs::path planPath = platform::findInFolder(folder, core::kGamePlanFileName);
    const fs::path playerPath = platform::findInFolder(folder, core::kPlayerFileName);
    const platform::Bytes teamsBefore = platform::readWholeFile(teamPath, &teamsExisted);
    const platform::Bytes plansBefore = platform::readWholeFile(planPath, &plansExisted);
    const platform::Bytes playersBefore = platform::readWholeFile(playerPath, &playersExisted);
    platform::RecordFile teamFile(teamPath, core::TeamRecord::kLength, teamsBefore);
    teamFile.write(static_cast<std::size_t>(target), platform::packRecord(team));
    platform::RecordFile planFile(planPath, core::GamePlanRecord::kLength, plansBefore);
    planFile.write(static_cast<std::size_t>(target), platform::packRecord(plan));
    platform::RecordFile playerFile(playerPath, core::PlayerRecord::kLength, playersBefore);
    for (const auto& [number, p] : players)
        playerFile.write(static_cast<std::size_t>(number), platform::packRecord(p));
    platform::CommitJournal(folder,
                            {changeOf(teamPath, teamsExisted, teamsBefore, teamFile.image()),
                             changeOf(planPath, plansExisted, plansBefore, planFile.image()),
                             changeOf(playerPath, playersExisted, playersBefore, playerFile.image())});

    const auto t = static_cast<std::size_t>(target);
    if (league.Teams.size() <= t) league.Teams.resize(core::kTeamTableSize);
    if (league.Plans.size() <= t) league.Plans.resize(core::kTeamTableSize);
    league.Teams[t] = team;
    league.Plans[t] = plan;
    for (const auto& [number, p] : players)
        if (static_cast<std::size_t>(number) < league.Players.size())
            league.Players[static_cast<std::size_t>(number)] = p;
    return ImportTeamResult::Imported;
}

}  // namespace team
