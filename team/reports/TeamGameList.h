#pragma once
// A team's season game by game, as the roster window's "Games" tab lists it: its played games
// with result, score, record and team figures, then its games still to play.
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace team {

inline constexpr const char* kGameListHeader =
    " Date                    Result           Record      SOG     PIM      PP     PK      TOA       FOW";

struct TeamGameList {
    std::vector<std::string> lines;  // played games first, then the unplayed ones
    // Line r (from 0) of the played part shows played game BoxListGames[r] (1-based into the
    // played games). The list has no fixed limit: a long season keeps every game.
    std::vector<int> BoxListGames;
    int BoxListPlayedCount = 0;
};

// Time on attack as the list shows it: "12:05", "9:30", "45", "05", "00".
std::string AttackTimeText(int seconds);

// The season month of a played game's stored month: a calendar month when the marker is 99,
// else already a season month. Outside 1..12 the month has no name.
int PlayedGameSeasonMonth(const core::GameRecord& g);

// The list of `team`'s games.
TeamGameList BuildTeamGameList(int team, const std::vector<core::GameRecord>& playedGames,
                               const std::vector<core::GameRecord>& scheduleGames,
                               const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames);

}  // namespace team
