#pragma once
// Game recaps: chosen played games written to one file for pasting into a mail or a page, each
// game the head of its text box score followed by its stars and notables, its scoring summary or
// its whole box score; as plain text or as that text in a minimal HTML page. Plain data here; the
// window writes the file and opens it.
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"
#include "reports/BoxBrowsing.h"

namespace reports {

inline constexpr const char* kRecapNameText = "Please specify a recap file name!";
inline constexpr const char* kRecapNoGameText = "You must select at least one game!";
inline constexpr const char* kRecapNoGameTitle = "Invalid Selection!";
inline constexpr const char* kRecapOverwriteText = "Overwrite existing file?";
inline constexpr const char* kRecapFailedText =
    "Invalid file name or missing box file! Path not required. Text file name only!";
inline constexpr const char* kRecapFailedTitle = "Invalid File Name!";

// One line of the game list: the played game (1-based) and its stored game's file name.
struct RecapGame {
    int game = 0;
    std::string text;     // "October  5 Harbor City 3 Northfield 2"
    std::string boxFile;  // trimmed
};

// The played games of `team` (0 = every team), newest first.
std::vector<RecapGame> RecapGameList(const std::vector<core::GameRecord>& played,
                                     const core::TeamTable& teams,
                                     const core::SeasonMonthNameList& monthNames, int team);

// "Recap-<league folder>-MM-DD-YYYY"; a folder name under 3 characters gives "Recap- MM-DD-YYYY".
std::string DefaultRecapName(const std::string& leagueFolderName, int month, int day, int year);
// The name offered after a failed build: "Recap-<league name> MM-DD-YYYY".
std::string FailedRecapName(const std::string& leagueName, int month, int day, int year);

struct RecapChoices {
    bool stars = false;  // "Game Stars"
    bool goals = false;  // "Goals"
    bool box = false;    // "Box": the whole box score, whatever the other two say
    bool html = false;
};

// Lines 1 to n of a stored text box score; lines past the stored ones are blank.
// The stars and notables of one game: the three stars of the last schedule game with the stored
// game's teams, day and scores (the month is not stored, so not compared); nothing without one.
std::vector<std::string> RecapStars(const StoredBoxGame& game, const std::vector<core::GameRecord>& schedule);
// The scoring summary: lines 6 on, ending before the line that precedes the penalty heading.
std::vector<std::string> RecapScoringPlays(const StoredBoxGame& game);
// The box score from line 7 through its "Game MVP" line.
std::vector<std::string> RecapBoxScore(const StoredBoxGame& game);

// The whole file's lines for the chosen games, oldest first; nullopt when a stored game cannot be
// loaded. The HTML page escapes every text line.
std::optional<std::vector<std::string>> RecapLines(const StoredGames& games,
                                                   const std::vector<core::GameRecord>& schedule,
                                                   const std::vector<std::string>& boxFilesOldestFirst,
                                                   const RecapChoices& choices);

}  // namespace reports
