#pragma once
// What the two box search windows share: the result grid laid out from a column table and
// filled with the found rows, the column widths the printout measures, the route of a report or
// a row's box score, and the played games read afresh from "SCORES" on every showing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/BoxBrowsing.h"
#include "reports/GameLogs.h"

class QWidget;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

struct GameLogsHooks {
    // "PVN.txt" is written; shows it as `reportKind` ("GAMELOGS", or "BOX" with the game drawn).
    std::function<void(const std::string& reportKind, const std::optional<StoredBoxGame>& box)> Route;
};

void LayOutGameLogGrid(platform::qt::GridView& view, const std::vector<GameLogColumn>& columns,
                       const std::vector<GameLogRow>& rows);
// The widths the printout measures: the column table's, whatever the grid shows.
std::vector<int> GameLogColumnTwips(const std::vector<GameLogColumn>& columns);

// The league's played games as "SCORES" holds them now; the games in memory when it cannot be read.
std::vector<core::GameRecord> ReadPlayedGamesForLogs(const core::League& league);

// Writes the printout and routes it as `reportKind`; a failed write is shown and nothing is routed.
void RouteGameLogsReport(QWidget* parent, const core::League& league, const std::vector<std::string>& lines,
                         const GameLogsHooks& hooks, const std::string& reportKind = "GAMELOGS");
// The stored box score of a row's played game (1-based); nothing, and false, when it has no box.
bool RouteGameLogBox(QWidget* parent, const core::League& league, const std::vector<core::GameRecord>& played,
                     int game, const GameLogsHooks& hooks);

// "All Teams", then the active teams' cities in ordinal order; the team behind each entry.
struct GameLogTeamList {
    std::vector<std::string> texts;
    std::vector<int> teams;
};
GameLogTeamList GameLogTeams(const core::TeamTable& teams);

}  // namespace reports::ui
