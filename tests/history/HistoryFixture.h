/*
 * Builds player and team seasons in memory for the history tests and can write them out as a
 * league folder. Each builder starts from a cleared record, fills in the name, club, year and
 * games or results, and returns it by value, so a test sets further figures on its own copy. The
 * team setters change a record in place, through its arrays or by byte offset. The folder writer
 * packs records as they stand, so changes must come before it is called.
 */
#pragma once
// Small player and team seasons for the encyclopedia's tests: every field a test does not set
// is zero, as in a cleared record.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/HistoryFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/PlayerRecord.h"
#include "core/records/RulesRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace history::testing {

// Both statistics blocks get the same games, 1 for the real season and 2 for the replayed one,
// because a search passes over a season without games in the chosen statistics. The count is kept
// in a byte, so it must stay within 255.
inline core::PlayerRecord skater(const std::string& first, const std::string& last, int year, int games = 80,
                                 const std::string& abbrev = "HLX") {
    core::PlayerRecord p;
    core::unpackPlayerInto(p, nullptr, 0);
    p.PlayerNumber = 1;
    p.TeamNumber = 3;
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = last.substr(0, 5);
    p.BaseYear = static_cast<std::int16_t>(year);
    p.SeasonTeamAbbreviation = abbrev;
    p.StatsKindFlag = "P";
    p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
    p.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
    return p;
}

// A skater with the goal position switched on, which moves the season from the skater list to the
// goalie list. The club is left at the default "HLX".
inline core::PlayerRecord goalie(const std::string& first, const std::string& last, int year,
                                 int games = 60) {
    core::PlayerRecord p = skater(first, last, year, games);
    p.PlaysGoal = 1;
    return p;
}

inline core::TeamRecord team(const std::string& city, const std::string& abbrev, int year, int wins = 41,
                             int losses = 41) {
    core::TeamRecord t =
        platform::unpackRecord<core::TeamRecord>(platform::Bytes(core::TeamRecord::kLength, 0));
    t.Active = 1;
    t.City = city;
    t.Abbreviation = abbrev;
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.TeamKind = "P";
    t.ReplayWins = static_cast<std::int16_t>(wins);
    t.ReplayLosses = static_cast<std::int16_t>(losses);
    return t;
}

// The club's own kind-2 goals and shots, and its opponents'.
inline void setTeamGoals(core::TeamRecord& t, int goals, int shots, int against, int shotsAgainst) {
    t.TeamStatsA[0].LeadIntegers[2] = static_cast<std::int16_t>(goals);
    t.TeamStatsA[0].TrailIntegers[1] = static_cast<std::int16_t>(shots);
    t.TeamStatsB[0].LeadIntegers[2] = static_cast<std::int16_t>(against);
    t.TeamStatsB[0].TrailIntegers[1] = static_cast<std::int16_t>(shotsAgainst);
}

// A 16-bit counter kept by byte offset in the team record's image.
inline void setTeamCounter(core::TeamRecord& t, std::size_t offset, int value) {
    // Offsets 1114 to 1169 live in their own array, the rest in the raw image. Offset 1154 with
    // 300 puts 44 in element 40 and 1 in element 41, low byte first.
    if (offset >= 1114 && offset < 1170) {
        t.GameCounters[offset - 1114] = static_cast<std::uint8_t>(value & 0xFF);
        t.GameCounters[offset - 1113] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
        return;
    }
    t.raw[offset] = static_cast<std::uint8_t>(value & 0xFF);
    t.raw[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A league folder holding just these teams (records 1..n of "HKTEAMS"), players and rules with
// the playoff-module flag, for the add-seasons tools to read.
inline void writeLeague(const std::filesystem::path& folder, const std::vector<core::TeamRecord>& teams,
                        const std::vector<core::PlayerRecord>& players, bool playoffModule) {
    std::filesystem::create_directories(folder);
    platform::Bytes teamImage;
    for (const auto& t : teams) {
        platform::Bytes r = platform::packRecord(t);
        // Records have no separators, so each must fill its full length for the next to start in
        // the right place.
        r.resize(core::TeamRecord::kLength, 0);
        teamImage.insert(teamImage.end(), r.begin(), r.end());
    }
    platform::writeFileAtomic(folder / "HKTEAMS", teamImage);
    // The blank entry at index 0 makes the first player number 1.
    core::LeaguePlayers roster(1);
    roster.insert(roster.end(), players.begin(), players.end());
    core::saveLeaguePlayers(folder, roster);
    core::RulesRecord rules =
        platform::unpackRecord<core::RulesRecord>(platform::Bytes(core::RulesRecord::kLength, 0));
    rules.PlayoffLeagueFlag = playoffModule ? 1 : 0;
    platform::writeFileAtomic(folder / "HKRULES", platform::packRecord(rules));
}

}  // namespace history::testing
