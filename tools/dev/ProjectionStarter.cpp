#include "tools/dev/ProjectionStarter.h"

#include <array>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/Projection.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// The 288 teams of a folder's team file, read without touching the folder.
core::TeamTable readTeams(const std::filesystem::path& folder) {
    const platform::Bytes bytes =
        platform::readWholeFile(platform::findInFolder(folder, core::kTeamFileName));
    core::TeamTable teams(core::kMaxTeams + 1);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const std::size_t start = static_cast<std::size_t>(t - 1) * core::TeamRecord::kLength;
        platform::Bytes slice;
        if (bytes.size() > start)
            slice.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                         bytes.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(bytes.size(), start + core::TeamRecord::kLength)));
        teams[static_cast<std::size_t>(t)] = platform::unpackRecord<core::TeamRecord>(slice);
    }
    return teams;
}

}  // namespace

std::filesystem::path ProjectionFolder(const DevFolders& folders, int year) {
    return folders.Seasons / ("HK" + std::to_string(year) + "Projection");
}

ToolOutcome CreateProjectionStarter(const TeamToolTarget& target, DevPrompter& prompter, int year) {
    ToolOutcome out;
    if (!prompter.question("Create Projection?")) return out;
    WaitCursor wait(prompter);
    std::array<std::filesystem::path, 3> sources;
    for (int k = 1; k <= 3; ++k) {
        sources[static_cast<std::size_t>(k - 1)] = CombinedSeasonFolder(target.Folders, year - k);
        if (!std::filesystem::is_directory(sources[static_cast<std::size_t>(k - 1)])) {
            prompter.message("Season folder not found: " + sources[static_cast<std::size_t>(k - 1)].string());
            return out;
        }
    }
    // Each source read once: the same as rereading them for every candidate.
    core::LeaguePlayers recent = core::readLeaguePlayers(sources[0]);
    const core::LeaguePlayers second = core::readLeaguePlayers(sources[1]);
    const core::LeaguePlayers third = core::readLeaguePlayers(sources[2]);
    core::TeamTable teams = readTeams(sources[0]);

    // The projected players at their projection numbers; a number spent on a player off the
    // teams stays an empty record.
    core::LeaguePlayers projected(1);
    int number = 0;
    for (std::size_t i = 1; i < recent.size(); ++i) {
        core::PlayerRecord& p = recent[i];
        if (detail::real(p).GamesPlayed < 1 || p.TeamNumber < 1) continue;
        ++number;
        p.PlayerNumber = static_cast<std::int16_t>(std::min(number, 32767));
        detail::real(p).PlusMinus = 0;  // the projection's thin-sample flag starts clear
        ProjectPlayer(p, second, third);
        p.BaseYear = static_cast<std::int16_t>(year);  // the player's season year
        if (!detail::onATeam(p)) continue;
        projected.resize(static_cast<std::size_t>(number) + 1);
        projected[static_cast<std::size_t>(number)] = p;
    }

    // Rosters in record order, at most 50 a team; the rest stay on their team off the roster.
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        team.SeasonYear = static_cast<std::int16_t>(year);
        team.RealWins = team.RealLosses = team.RealTies = team.RealOvertimeLosses = 0;
        int slot = 0;
        for (int s = 1; s <= core::kSideSlots; ++s) team.RosterPlayer(s) = 0;
        for (std::size_t j = 1; j < projected.size() && slot < core::kSideSlots; ++j)
            if (projected[j].TeamNumber == t) team.RosterPlayer(++slot) = static_cast<std::int16_t>(j);
    }

    const std::filesystem::path folder = ProjectionFolder(target.Folders, year);
    std::filesystem::create_directories(folder);
    core::SaveTeams(folder, teams);
    core::saveLeaguePlayers(folder, projected);
    // The teams' plans and sounds come with them from the most recent season.
    for (const char* name : {core::kGamePlanFileName, core::kTeamSoundsFileName}) {
        const std::filesystem::path from = platform::findInFolder(sources[0], name);
        if (std::filesystem::exists(from))
            std::filesystem::copy_file(from, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Each team through the team loader and saver, so its rostered players are stored as a side
    // prepared for play leaves them; a player off a full roster keeps his projected record.
    core::League built;
    built.LeagueFolder = folder;
    built.Rules = target.League.Rules;
    core::LoadTeamsAndGamePlans(folder, built.Teams, built.Plans, built.TeamTables,
                                core::EraShotsFrom(target.Era));
    built.Players = core::readLeaguePlayers(folder);
    TeamToolTarget projection{built, target.Era, target.Dice, target.Folders, target.ProgramFolder};
    detail::TeamSide side(projection);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (built.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        core::SaveTeam(side.load);
    }
    prompter.message("Complete!");
    return out;
}

}  // namespace tools
