#pragma once
// The opening screen's two hidden ranking tables, rebuilt with its data: a row of figures per
// listed player and per active team, written so that a plain numeric sort of a column gives the
// wanted order, ties included. The panels, the snapshot and the playoff and all-star folder
// commands set a sort column and read the top rows by column index.
#include <array>
#include <cstdint>
#include <vector>

#include "core/league/PlayerTable.h"
#include "core/records/GameRecord.h"
#include "core/records/RulesRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "platform/Grid.h"

namespace core {

inline constexpr int kLeaderGridColumns = 25;

// PlayerGrid columns.
enum PlayerGridColumn : int {
    kPlayerGridId = 0,
    kPlayerGridName = 1,
    kPlayerGridTeam = 2,
    kPlayerGridTeamGames = 3,
    kPlayerGridGames = 4,
    kPlayerGridGoalsKey = 5,
    kPlayerGridAssistsKey = 6,
    kPlayerGridPimKey = 7,
    kPlayerGridPointsKey = 8,
    kPlayerGridSavePct = 9,
    kPlayerGridGaa = 10,
    kPlayerGridPoints = 11,
    kPlayerGridFights = 12,
    kPlayerGridPimPerGame = 13,
    kPlayerGridTotalPenalties = 14,
    kPlayerGridPlusMinus = 15,
    kPlayerGridBlocks = 16,
    kPlayerGridHits = 17,
    kPlayerGridTakeaways = 18,
    kPlayerGridGiveaways = 19,
    kPlayerGridShutouts = 21,
    kPlayerGridWins = 22,
    kPlayerGridLosses = 23,
};

// TeamGrid columns.
enum TeamGridColumn : int {
    kTeamGridId = 0,
    kTeamGridName = 1,
    kTeamGridPointsKey = 2,
    kTeamGridGoalsPerGame = 3,
    kTeamGridAgainstPerGame = 4,
    kTeamGridPowerRating = 5,
};

// A leader key: the count, scaled past every player number, plus the player number, so a numeric
// sort orders by the count and breaks ties by number (higher number higher). The scale exceeds
// the largest player number, so no number ever outranks a higher count.
inline constexpr long long kLeaderKeyScale = 1000000;
long long LeaderKey(long long count, int playerNumber);
// The count a leader key holds.
long long LeaderKeyCount(long long key);
// A team's points key: points x 10000 + (10000 - team number), the lower number first at
// equal points.
inline constexpr double kTeamKeyScale = 10000;

// The standings groups the standings panel and the team grid share: a team's group (its
// division, or its conference when conferences are collapsed), which groups hold an active team
// and how many.
struct StandingsGroups {
    std::array<std::int16_t, kTeamTableSize> TeamDivisions{};  // [team 0..288]
    std::array<std::int16_t, 37> DivisionActive{};             // [group 0..36]
    std::array<std::int16_t, 37> DivisionHasGames{};           // never cleared once set
    std::array<std::int16_t, 37> DivisionTeamCounts{};
    int ActiveDivisionCount = 0;
};
// The group of every team by division (teams 1-12 division 1, ...), the active flags and counts.
void ComputeDivisionGroups(StandingsGroups& groups, const TeamTable& teams);
// The first group at which the running count of active groups exceeds half of them (0: none).
int ConferenceSplit(const StandingsGroups& groups);

// A team's real-life record as the standings read it: all zero unless its tag says it is valid
// and each count is at most 120.
struct TeamResults {
    int Wins = 0, Losses = 0, Ties = 0, OvertimeLosses = 0;
    int Games() const { return Wins + Losses + Ties + OvertimeLosses; }
};
TeamResults RealRecordOf(const TeamRecord& team);
TeamResults ReplayRecordOf(const TeamRecord& team);
// Played games the team won in overtime or a shootout.
int OvertimeWins(const std::vector<GameRecord>& played, int team);

// Standings points of a record: "Standard 2-1-0" (2 W + T) or "3-2-1-0" (3 W - the wins after
// regulation), the overtime losses added under 3-2-1-0 or the overtime-loss point.
int StandingsPoints(const TeamResults& r, int overtimeWins, int standingsScoring, bool overtimeLossPoint);

struct PowerRating {
    int Team = 0;
    double Rating = 0;
};

// Builds the player grid with statistics kind k (1 real, 2 replayed season) and sorts it by
// points key ascending. Nothing in the table changes.
platform::Grid BuildPlayerGrid(int kind, const PlayerTable& table, const TeamTable& teams,
                               const EraTable& era);

struct TeamGridInputs {
    int kind = 1;
    bool showRealStandings = false;
    const TeamTable* teams = nullptr;
    const std::vector<GameRecord>* played = nullptr;
    const RulesRecord* rules = nullptr;
    std::vector<PowerRating> powerRatings;
};
// Builds the team grid and sorts it by points key descending. Rebuilds the groups' active
// flags and, with three regulation periods and conference grouping, collapses the teams'
// groups into conferences 1 and 2. The team table is not changed.
platform::Grid BuildTeamGrid(const TeamGridInputs& in, StandingsGroups& groups);

}  // namespace core
