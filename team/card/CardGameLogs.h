#pragma once
// The card's game logs: one row per played game of the card's team in which the player stood on
// its stored roster, newest first, with his figures in that game and his running totals.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/GameRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/settings/PhraseTable.h"
#include "platform/Grid.h"
#include "season/BoxScoreFile.h"

namespace team {

struct GameLogInputs {
    const core::League& league;
    const core::SeasonMonthNameList& monthNames;
    int CurrentTeam = 0;
    bool GameInProgress = false;
    std::vector<core::GameRecord> playedGames;  // as "SCORES" holds them, oldest first
    // Record 1 of a stored game by its trimmed box file name; nothing when it cannot be read.
    std::function<std::optional<season::StoredGame>(const std::string& boxFile)> loadGame;
};

// The log grid; row 0 the headings, the last column each row's played-game index (from 1).
// During a game only the notice "Not Available During A Game." in row 0.
platform::Grid BuildGameLogs(const core::PlayerRecord& p, const GameLogInputs& in, double gridWidth);

// The "View/Print Game Logs" report: the banner from column 15, then each row in fixed fields
// (the index column left out). Empty when there are no games.
std::vector<std::string> GameLogReportLines(const platform::Grid& log, const std::string& playerLabel);

// A click on heading column `col`: descending for the left button, ascending for the right;
// the date and opponent columns do not sort.
void SortGameLogs(platform::Grid& log, int col, bool leftButton);

inline constexpr const char* kNoGamesPlayed = "No games played!";
inline constexpr const char* kNotAvailableDuringGame = "Not Available During A Game.";

}  // namespace team
