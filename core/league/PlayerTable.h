#pragma once
// The league's player table as the opening screen, the player database, the reports and the
// player card read it: every record of "HKPLAYER" at its record number, followed by one
// combined-totals record (team code 777) per traded player, built afresh at every load and never
// written to the file. The load also trims the file after its last kept record, applies the
// one-time data corrections and fills the per-player lists the leader boards read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"

namespace core {

inline constexpr std::int16_t kFreeAgentCode = 999;
inline constexpr std::int16_t kCombinedTotalsCode = 777;
inline constexpr std::int16_t kEarlierTeamBase = 1000;  // an earlier team's record: team + 1000
inline constexpr std::int16_t kDroppedCode = 0;

// Codes a load keeps in the file: a team's player, a free agent, an earlier team's record.
bool IsKeptPlayerCode(std::int16_t code);
// Codes listed on leader boards and in the player grids: a team's player, combined totals, a
// free agent.
bool IsListedPlayerCode(std::int16_t code);

// Data fixes by name and by team that a season's published data needed. The program ships
// them empty (no real data); the routines that apply them work with any table.
struct PositionFix {
    std::string Name;  // first name, a blank, last name (both trimmed)
    std::uint8_t LeftWing = 0, Centre = 0, RightWing = 0;
};
struct DefenceFactor {
    std::string Abbreviation;  // upper case
    double Factor = 1;
};
struct PlayerCorrections {
    int PositionSeason = 2021;  // the season the position fixes and factors are for
    std::vector<PositionFix> Positions;
    std::vector<DefenceFactor> Factors;
};
const PlayerCorrections& ShippedPlayerCorrections();

// Kinds 0 real, 1 replay, as the leader lists keep them.
inline constexpr int kRealColumn = 0;
inline constexpr int kReplayColumn = 1;

struct PlayerTable {
    // Records 1..Count(): the file's records at their numbers (dropped ones with code 0), then
    // the combined totals. Element 0 is unused.
    LeaguePlayers Players = LeaguePlayers(1);
    // The records the file held when the merge began (the bound of the corrections).
    std::size_t FileCount = 0;
    // True when the load rewrote "HKPLAYER" (a trimmed tail or corrected records).
    bool FileWritten = false;
    // Real fights of every team player (codes 1..288), summed over the load.
    long long FightTotal = 0;
    // By record number, sized Count() + 1.
    std::vector<std::string> MergedLabels;      // team label of a combined-totals record ("B-T-M")
    std::vector<std::uint8_t> IsMergedRecord;   // 1 for a combined-totals record of this load
    std::vector<std::uint8_t> HasMergedRecord;  // 1 when the player's totals are in a 777 record
    // Leader-board lists, by record number.
    std::vector<int> LeaderRowPlayers;           // the record's own number when listed, else 0
    std::vector<std::string> LeaderRowCaptions;  // 12 characters of the short name, blank, team text
    std::vector<std::array<double, 2>> Per60Factors;
    std::vector<std::array<double, 2>> FaceoffShares;
    std::vector<std::array<std::uint8_t, 2>> LeaderQualified;

    std::size_t Count() const { return Players.empty() ? 0 : Players.size() - 1; }
};

// Reads "HKPLAYER" of the league folder (created empty when missing, inside an existing folder),
// trims it after the last kept record, builds the combined totals, drops duplicates in memory,
// applies the corrections and the sportsmanship fill and fills the leader lists. Records the
// load changed (the trimmed tail, corrected records) are written back in one atomic
// replacement, unless the folder takes no changes (read-only media); a file that needs no change
// is not touched. `teams` is the team table of the
// same league (abbreviations, records); `era` gives season lengths and penalty averages.
// Throws platform::FileError naming the file when it cannot be read or written.
PlayerTable LoadDataBase(const std::filesystem::path& leagueFolder, const TeamTable& teams,
                         const EraTable& era,
                         const PlayerCorrections& corrections = ShippedPlayerCorrections());

// The parts of the load, on a table already read (for tests and the load itself).
// Builds the combined totals of traded players and drops duplicates (in memory).
void ComboPlayerScan(PlayerTable& table, const TeamTable& teams);
// Applies the corrections and the sportsmanship fill to records 1..FileCount; returns the numbers
// of the records changed.
std::vector<std::size_t> ApplyPlayerCorrections(PlayerTable& table, const TeamTable& teams,
                                                const EraTable& era, const PlayerCorrections& corrections);
// The sportsmanship grade (0..10) the fill gives a record with none.
int SportsmanshipGrade(const PlayerRecord& p);
// Fills the leader-board lists of the table.
void FillLeaderLists(PlayerTable& table, const TeamTable& teams, const EraTable& era);

// Games played by a team in the replayed season: wins + losses + ties + overtime losses.
int ReplayGamesPlayed(const TeamRecord& team);

}  // namespace core
