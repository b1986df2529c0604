#pragma once
// The award lists: the all-star teams (the hundred best of each position group) and the
// most-valuable-player standings (the hundred best of the league), scored from the replayed
// season's statistics and the team's winning share. Computed from the player records given and
// the team table; nothing is changed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "reports/ReportWriter.h"

namespace reports {

inline constexpr int kAwardRanks = 100;

struct AwardEntry {
    std::int32_t Value = 0;   // the score, rounded halves to even
    std::string Name;         // the line text after the rank or position
    std::int32_t Player = 0;  // record number in "HKPLAYER"
    std::int32_t Team = 0;
};
// Ranks 1..100 at [1..100]; an unfilled rank is an empty entry.
using AwardRanking = std::array<AwardEntry, kAwardRanks + 1>;

// Position groups: 1 left wing, 2 centre, 3 right wing, 4 defence, 6 goalie.
struct AllStarTables {
    std::array<AwardRanking, 7> Groups{};
    const AwardEntry& at(int group, int rank) const {
        return Groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(rank)];
    }
};

// `players` are the records of the player file (element n = record n); `inMemory` is the league's
// player table, whose team number decides the goalie test and the MVP's team.
AllStarTables ComputeAllStarTeams(const core::LeaguePlayers& players, const core::LeaguePlayers& inMemory,
                                  const core::TeamTable& teams);
AwardRanking ComputeLeagueMvp(const core::LeaguePlayers& players, const core::LeaguePlayers& inMemory,
                              const core::TeamTable& teams);

// The title "    All-Star Teams", then `teamCount` teams (5, or 3 in the quick league report).
void PrintAllStarTeams(ReportWriter& out, const AllStarTables& tables, int teamCount);
// The title "    MVP Award Standings", then `lineCount` ranks (100, or 10 in the quick report).
void PrintLeagueMvp(ReportWriter& out, const AwardRanking& ranking, int lineCount);

}  // namespace reports
