#pragma once
// The imports that fill fields of the existing players from one statistics file each: time on
// ice, the penalty breakdown and fights, uniform numbers, height and weight, time-on-ice totals
// and transactions. Each reads the league's "HKPLAYER" first, reads and checks every row, and
// only then replaces the file (atomically); a refused or declined import writes nothing.
#include <array>
#include <filesystem>
#include <string>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "tools/dev/DevPrompter.h"
#include "tools/dev/StatsCsv.h"

namespace tools {

// What every player import works on.
struct ImportTarget {
    std::filesystem::path LeagueFolder;
    DevFolders Folders;
    const core::TeamTable& Teams;                // loaded; team 1's SeasonYear names the files
    core::LeaguePlayers* Players = nullptr;      // replaced in memory when the file was written
    std::array<std::string, 13> SeasonMonths{};  // 1 = September .. 12 = August (transactions)
};

// "minutes:seconds" as whole seconds: 1234:56 gives 74096.
std::int32_t MinutesColonSeconds(const std::string& text);

// Skater and goalie time on ice from the statistics folder's skater file, each player found by
// his profile; nothing is written unless every rostered player is found.
ToolOutcome CorrectSkaterAndGoalieTimeOnIce(const ImportTarget& target, DevPrompter& prompter);
// Time on ice from the league folder's skater file, by name and team (no control runs it).
ToolOutcome ImportSkaterTimeOnIce(const ImportTarget& target, DevPrompter& prompter);

// From the league folder's skater text file: each rostered skater's name spelling, positions and
// statistics (no control runs it); lists the skaters it cannot find under "Bad Names".
ToolOutcome CorrectSkaterAndGoalieStats(const ImportTarget& target, DevPrompter& prompter);
// Goalie statistics from the goalie text file, each row finding the player whose name begins it.
ToolOutcome CorrectGoalieStatsFromText(const ImportTarget& target, DevPrompter& prompter);
// Every player's age from both text files.
ToolOutcome ImportPlayerAgesFromText(const ImportTarget& target, DevPrompter& prompter);

// The penalty breakdown in five passes, each looser than the one before; goalies without a row
// get half their penalty minutes as minors. Lists skaters with minutes but no breakdown.
ToolOutcome ImportPenaltyStats(const ImportTarget& target, DevPrompter& prompter);
// Fights in three passes; a fighting goalie's minors are his estimate less 2.5 per fight, never
// below 0, so a rerun gives the same figure. Lists the rows no player took.
ToolOutcome ImportFightStats(const ImportTarget& target, DevPrompter& prompter);

// Missed shots, power-play and penalty-kill time on ice, and the advanced counts (hits, blocked
// shots, giveaways, takeaways, faceoffs): each skater of a team placed by a cascade of looser
// name tests; one nobody can place is asked about, and a No ends the tool with nothing written.
// The advanced import leaves missed shots as they are.
ToolOutcome ImportMissedShots(const ImportTarget& target, DevPrompter& prompter);
ToolOutcome ImportSpecialTimeOnIce(const ImportTarget& target, DevPrompter& prompter);
ToolOutcome ImportAdvancedStats(const ImportTarget& target, DevPrompter& prompter);

// Uniform numbers by name and team (free agents by name alone), two characters, marked settled.
ToolOutcome ImportSweaterNumbers(const ImportTarget& target, DevPrompter& prompter);
// Height and weight by exact name, any team.
ToolOutcome ImportHeightWeight(const ImportTarget& target, DevPrompter& prompter);
// Time on ice and penalty-kill time totals of rostered skaters (no control runs it).
ToolOutcome ImportTimeOnIceTotals(const ImportTarget& target, DevPrompter& prompter);
// Start and end dates of traded players' records.
ToolOutcome ImportTransactions(const ImportTarget& target, DevPrompter& prompter);

// The college season's file and the year its players get.
inline constexpr int kCollegeYear = 2009;
// A college league's players and rosters rebuilt from "HK2009College.csv" in the league folder
// (no control runs it). Row i is player i; a bench or empty row leaves its number empty.
ToolOutcome ImportCollegeSeason(const ImportTarget& target, DevPrompter& prompter);

// The last day of season month `month` (1 = September): 31, 30 or 28; 30 outside 1..12.
int SeasonMonthLastDay(int month);

}  // namespace tools
