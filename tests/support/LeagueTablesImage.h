#pragma once
// What a window that borrows the active league's team tables must give back: the league folder,
// every team, plan and sounds record as it would be stored, and the tables derived from the teams,
// as one string of bytes. And a folder's files, name by name, as bytes.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "core/league/League.h"
#include "platform/RecordCodec.h"

namespace pelvane::test {

inline std::string LeagueTablesImage(const core::League& league) {
    std::string image = league.LeagueFolder.string() + '\n';
    auto add = [&image](const platform::Bytes& bytes) { image.append(bytes.begin(), bytes.end()); };
    for (const core::TeamRecord& team : league.Teams) add(platform::packRecord(team));
    for (const core::GamePlanRecord& plan : league.Plans) add(platform::packRecord(plan));
    for (const core::TeamSoundsRecord& sounds : league.TeamSounds) add(platform::packRecord(sounds));
    const core::TeamDerivedTables& derived = league.TeamTables;
    for (const auto division : derived.TeamDivision) image += std::to_string(division) + ',';
    for (const auto used : derived.DivisionUsed) image += std::to_string(used) + ',';
    image += std::to_string(derived.ActiveTeamCount) + ',' + std::to_string(derived.MixedSeasonYears) + ',' +
             std::to_string(derived.EraTeamCount);
    return image;
}

inline std::map<std::string, std::string> FolderFileBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        // Read whole: a league folder is megabytes, and a character at a time costs a tenth of a
        // second of it under the sanitizers.
        std::string bytes(static_cast<std::size_t>(e.file_size()), '\0');
        std::ifstream in(e.path(), std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        files[std::filesystem::relative(e.path(), folder).string()] = std::move(bytes);
    }
    return files;
}

}  // namespace pelvane::test
