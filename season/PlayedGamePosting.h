#pragma once
// A posting's schedule stages: the schedule game a finished game is, its entry in the schedule
// and its record in the played-games file "SCORES".
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season::posting {

// The schedule game a finished game is, when its caller did not say; none in a playoff folder.
void findScheduleGame(core::League& league, const core::GameSides& sides, FinishedGame& g);
// A playoff folder takes playoff games only, and none as a schedule game: its schedule is the
// regular season's, which is never played, nor posted into, there. The refusal, or nullopt.
std::optional<std::string> playoffFolderRefusal(const core::League& league, const core::GameSides& sides,
                                                const FinishedGame& g);
std::size_t playedGamesOnFile(const std::filesystem::path& leagueFolder);
// Adds game n as record n of "SCORES" without rewriting the n - 1 before it. The bytes are those
// a whole rewrite leaves (the gap after a short last record reads as zeros).
void appendPlayedGame(const std::filesystem::path& leagueFolder, std::size_t n, const core::GameRecord& game);
std::string boxFileNameFor(std::size_t n);
// Returns whether other entries changed too (the marked games after a watched one).
bool writeScheduleEntry(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                        int overtimeLossPoint, const std::string& boxFileName);
core::GameRecord playedGameRecord(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                                  int overtimeLossPoint, int regulationPeriods,
                                  const PerSide<int>& sideAssists, const std::string& boxFileName);

}  // namespace season::posting
