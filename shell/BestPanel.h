#pragma once
// "The Best" panel: the season's single-game highs of players (from the top-40 file) and of
// teams (from the played games), the first three all-star teams and the ten leading candidates
// for most valuable player. Before any game is played it says only "No Games Played".
#include <cstdint>
#include <vector>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "core/records/GameRecord.h"
#include "reports/AwardLists.h"
#include "season/Top40File.h"
#include "shell/PanelCanvas.h"

namespace shell {

struct BestInputs {
    const core::League* league = nullptr;
    const core::PlayerTable* players = nullptr;  // names and positions of the MVP candidates
    const season::Top40Table* top40 = nullptr;
    const std::vector<core::GameRecord>* played = nullptr;
    std::uintmax_t scoresLength = 0;  // the played-games file's length; 0 when missing
    const reports::AllStarTables* allStars = nullptr;
    const reports::AwardRanking* mvp = nullptr;
};

PanelPaint DisplayOpeningBest(const PanelGeometry& geometry, const BestInputs& in);

// The played-games list of one kind of team high, as "The Best" shows it.
enum class TeamHigh { Goals, Shots, PenaltyMinutes };
struct TeamHighRow {
    int value = 0;
    std::size_t game = 0;  // index into the played games
    bool home = false;     // a one-team row: the home side's value (else the visitor's)
};
// The highest values of the range top..1 in the played games, file order among equals, at most
// `rows`; `bothTeams` adds the two sides (without a byte's limit).
std::vector<TeamHighRow> TeamHighRows(const std::vector<core::GameRecord>& played, TeamHigh high,
                                      bool bothTeams, int top, int rows);

}  // namespace shell
