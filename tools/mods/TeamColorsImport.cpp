/*
 * Copies team identity and look from another league folder into the same-named teams of the active
 * league. The command asks first, then the import reads the source table into memory once and goes
 * through the active league slot by slot: load, match by trimmed city, copy, save. Teams are saved
 * one at a time, so an exception midway leaves the earlier ones already changed.
 */
#include "tools/mods/TeamColorsImport.h"

#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/dev/TeamSide.h"

namespace tools {

// Slot t starts at byte (t - 1) * kLength, so team 3 begins two record lengths in; index 0 of the
// table has no record in the file.
core::TeamTable ReadSourceTeams(const std::filesystem::path& folder) {
    core::TeamTable teams(core::kTeamTableSize, platform::unpackRecord<core::TeamRecord>({}));
    bool existed = false;
    const platform::Bytes bytes =
        platform::readWholeFile(platform::findInFolder(folder, core::kTeamFileName), &existed);
    // A missing file gives the blank table, not an error.
    if (!existed) return teams;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const std::size_t start = static_cast<std::size_t>(t - 1) * core::TeamRecord::kLength;
        if (start >= bytes.size()) break;
        // A file may end inside a record; the bytes that are there still go to unpackRecord.
        const std::size_t end = std::min(bytes.size(), start + core::TeamRecord::kLength);
        teams[static_cast<std::size_t>(t)] = platform::unpackRecord<core::TeamRecord>(
            platform::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return teams;
}

int ImportTeamColorsNicknamesLogos(const TeamToolTarget& target, const std::filesystem::path& sourceFolder) {
    const core::TeamTable source = ReadSourceTeams(sourceFolder);
    detail::TeamSide side(target);
    int changed = 0;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (platform::TrimSpaces(target.League.Teams[static_cast<std::size_t>(t)].City).empty()) continue;
        side.loadTeam(t);
        core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
        const std::string name = platform::TrimSpaces(team.City);
        bool matched = false;
        // The loop runs on after a match, which lets a later slot overwrite an earlier one;
        // `matched` keeps the team counted once.
        for (int u = 1; u <= core::kMaxTeams; ++u) {
            const core::TeamRecord& from = source[static_cast<std::size_t>(u)];
            if (platform::TrimSpaces(from.City) != name) continue;
            team.Nickname = from.Nickname;
            team.Abbreviation = from.Abbreviation;
            team.HomeForeColor = from.HomeForeColor;
            team.HomeBackColor = from.HomeBackColor;
            team.RoadForeColor = from.RoadForeColor;
            team.RoadBackColor = from.RoadBackColor;
            team.ThirdColor = from.ThirdColor;
            team.LogoFile = from.LogoFile;
            matched = true;
        }
        if (matched) ++changed;
        core::SaveTeam(side.load);
    }
    return changed;
}

// False means only that the question was declined: a failed import shows its message and still
// returns true.
bool ImportTeamColorsCommand(const TeamToolTarget& target, const std::filesystem::path& sourceFolder,
                             DevPrompter& prompter) {
    if (!prompter.question("Import from " + sourceFolder.string())) return false;
    WaitCursor wait(prompter);
    try {
        ImportTeamColorsNicknamesLogos(target, sourceFolder);
    } catch (const std::exception& e) {
        prompter.message(std::string("Import failed: ") + e.what());
    }
    return true;
}

}  // namespace tools
