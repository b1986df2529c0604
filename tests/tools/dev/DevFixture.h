#pragma once
// A small league for the developer tools' tests: a few active teams with the abbreviations a
// statistics file maps to, the developer's folders under the same temporary root, and helpers
// to write a CSV file and to read a league file's bytes.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"
#include "tools/dev/StatsCsv.h"

namespace pelvane::test {

struct DevLeague {
    TempFolder root;
    std::filesystem::path league = root.path() / "League";
    tools::DevFolders folders = tools::DevFolders::under(root.path());
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);

    // Teams 1.. get the abbreviations given, in order, all active.
    explicit DevLeague(const std::vector<std::string>& abbreviations, int year = 2024) {
        std::filesystem::create_directories(league);
        std::filesystem::create_directories(folders.Statistics);
        for (std::size_t i = 0; i < abbreviations.size(); ++i) {
            core::TeamRecord& t = teams[i + 1];
            t.Active = 1;
            t.Abbreviation = abbreviations[i];
            t.City = "City" + std::to_string(i + 1);
            t.SeasonYear = static_cast<std::int16_t>(year);
        }
        core::SaveTeams(league, teams);
    }

    void writeStats(const std::string& name, const std::string& text) const {
        std::ofstream(folders.Statistics / name, std::ios::binary) << text;
    }
    void writeLeagueFile(const std::string& name, const std::string& text) const {
        std::ofstream(league / name, std::ios::binary) << text;
    }
    platform::Bytes bytesOf(const std::string& name) const { return platform::readWholeFile(league / name); }
};

// A player of `team` with a name, stored in `players` at the next number.
inline core::PlayerRecord& AddPlayer(core::LeaguePlayers& players, int team, const std::string& first,
                                     const std::string& last) {
    if (players.empty()) players.resize(1);
    core::PlayerRecord p;
    p.PlayerNumber = static_cast<std::int16_t>(players.size());
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    players.push_back(p);
    return players.back();
}

}  // namespace pelvane::test
