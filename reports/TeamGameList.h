#pragma once
// A team's game list in the team reports window: one line per played game of the team (date,
// opponent, result, score, record and both teams' figures), then one per unplayed scheduled game.
// The played lines come in posting order and carry the played-game index behind them, so the
// box score viewer's arrows step through exactly these games.
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"
#include "reports/BoxBrowsing.h"

namespace reports {

// The column heading shown above the list and printed as its second line.
inline constexpr const char* kTeamGameListHeading =
    " Date                    Result           Record      SOG     PIM      PP     PK      TOA       FOW";

struct TeamGameList {
    std::vector<std::string> lines;  // played games first, then unplayed ones
    BoxList games;                   // the played lines' games (row r: BoxListGames[r])
    int ListedGameCount = 0;         // played lines at the top
};

// The list for `team`. Played games need both teams in 1..288; the schedule's unplayed games
// ("U") follow.
TeamGameList DisplayScores(int team, const std::vector<core::GameRecord>& playedGames,
                           const std::vector<core::GameRecord>& schedule, const core::TeamTable& teams,
                           const core::SeasonMonthNameList& monthNames);

// "Oct 5 ": three letters of the season month's name, a blank, the day padded to 2.
std::string GameDateText(const core::SeasonMonthNameList& monthNames, int seasonMonth, int day);
// The season month of a played game's stored month.
int PlayedGameSeasonMonth(const core::GameRecord& game);
// Time of attack in the game list: "12:34", "10:05", and without minutes "59", "00" (the box
// score writes "0:59").
std::string GameListAttackText(int seconds);
// "Record: 3-2-0-1".
std::string TeamRecordLabel(const core::TeamRecord& team);

// The printed game list: "<City> Game Scores", the heading, every line of the list.
std::vector<std::string> GameScoresReport(const core::TeamRecord& team, const TeamGameList& list);

}  // namespace reports
