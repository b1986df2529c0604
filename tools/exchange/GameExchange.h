#pragma once
// The game exchange file (".HKX"): members of one league keep copies of its folder and play
// their games on their own machines; a played game travels to the other copies as the four
// 30000-byte records of its box-score file, four records a game, newest game first when the
// export window wrote it. This module writes such a file from chosen played games.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"

namespace tools::exchange {

inline constexpr std::size_t kExchangeRecordLength = 30000;
inline constexpr int kRecordsPerGame = 4;
inline constexpr int kMaxExportRows = 5000;
inline constexpr const char* kExchangeExtension = ".HKX";
inline constexpr const char* kExportNameTooShortMessage =
    "You must specify an export file larger than 5 characters!";
inline constexpr const char* kNoGamesToExportMessage = "No games are available for export!";

// Whole games in a file of `length` bytes as the import window lists them (records rounded at
// half a record) and as the import reads them (rounded at a quarter: a last record cut short
// by up to three quarters still counts).
int GamesListedForLength(std::uintmax_t length);
int GamesImportedForLength(std::uintmax_t length);

// The file name for the typed export name: trailing blanks dropped; nothing when 5 characters or
// fewer remain; ".HKX" added unless the name ends in it in any letter case.
std::optional<std::string> ExportFileNameOf(const std::string& typed);

// The default export name: "<league folder name> <screen name> MM-DD-YYYY".
std::string DefaultExportName(const std::string& leagueFolderName, const std::string& screenName,
                              const std::string& todayMmDdYyyy);

// One row of the export window's list: a played game, newest first.
struct ExportRow {
    int ScoresRecord = 0;  // the game's record number in "SCORES"
    std::string Score;     // "Boston 3  Chicago 2 "
    std::string Date;      // "10/5/2024"
    std::string Played;    // the date it was played on the computer, blanks removed
};
// The rows, from the last played game back to the first; a game without a valid visitor gets no
// row. At most kMaxExportRows rows.
std::vector<ExportRow> ExportRowsOf(const std::vector<core::GameRecord>& played,
                                    const std::vector<core::TeamRecord>& teams);

struct ExportOutcome {
    std::filesystem::path file;        // the exchange file written (absent when nothing was)
    int written = 0;                   // games in the file
    std::vector<std::string> skipped;  // one line per game left out, with why
};

// Writes the played games `scoresRecords` (record numbers 1.. of `played`, in file order) into
// a fresh exchange file `file`, replacing any older file of that name whole. A game whose
// box-score file is missing or unnamed is skipped and reported, never written as empty records.
// No game to write: no file. Throws platform::FileError when the file cannot be written.
ExportOutcome ExportGames(const std::filesystem::path& leagueFolder,
                          const std::vector<core::GameRecord>& played, const std::vector<int>& scoresRecords,
                          const std::filesystem::path& file);

// The message the export ends with: the file and the games written, then each game skipped.
std::string ExportReport(const ExportOutcome& outcome);

}  // namespace tools::exchange
