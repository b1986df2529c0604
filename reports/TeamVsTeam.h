#pragma once
// "Team vs Team Game Logs": every played game between two of the chosen teams, in the order
// played, with the season series between the two as it stood after that game, and a summary
// per pairing (wins each way, ties, the series on each team's ice, goals each way). Plain data
// for the window and its fixed-width printout; nothing here writes a league file.
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace reports {

inline constexpr const char* kTooFewTeamsText = "You must select 2 or more teams!";
inline constexpr const char* kTooFewTeamsTitle = "Invalid Selection!";
inline constexpr const char* kNoMatchesText = "No matches found!";
inline constexpr const char* kNoMatchesTitle = "No Matches";

// The season month (September = 1) of a stored calendar month, whatever the game's marker says;
// 0 for a month outside 1..12.
int CalendarSeasonMonth(int month);

// The active teams 1..288 in the window's list order: by the 20-character city, character codes
// compared, with the exchange sort's order among equal cities.
std::vector<int> TeamVsTeamListedTeams(const core::TeamTable& teams);

// Each played game takes the three stars of the first schedule entry with its month, day, both
// teams and both scores; a game without such an entry keeps its own. In memory only.
void CopyScheduleStars(std::vector<core::GameRecord>& played, const std::vector<core::GameRecord>& schedule);

struct TeamVsTeamQuery {
    std::vector<int> listedTeams;    // list order, as TeamVsTeamListedTeams gives it
    std::vector<int> selectedTeams;  // team numbers chosen in the list
    int mustIncludeTeam = 0;         // 0 = none
};

enum class TeamVsTeamOutcome { Listed, TooFewTeams, NoMatches };

struct TeamVsTeamLogs {
    TeamVsTeamOutcome outcome = TeamVsTeamOutcome::Listed;
    std::vector<std::vector<std::string>> games;     // 8 cells a row, as the game grid shows them
    std::vector<std::string> rowBoxFiles;            // the trimmed box file of each game row
    std::vector<std::vector<std::string>> pairings;  // 7 cells a row, the summary grid's
};

const std::vector<std::string>& TeamVsTeamGameHeadings();
const std::vector<std::string>& TeamVsTeamPairingHeadings();

TeamVsTeamLogs BuildTeamVsTeam(const std::vector<core::GameRecord>& played, const core::TeamTable& teams,
                               const core::SeasonMonthNameList& monthNames, const TeamVsTeamQuery& query);

// The printout: the summary, header first, an empty line, then the games; every cell stripped
// of leading blanks and padded or cut to its column's width, nothing between cells.
std::vector<std::string> TeamVsTeamReport(const TeamVsTeamLogs& logs);

}  // namespace reports
