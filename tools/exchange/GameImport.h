#pragma once
// Importing another member's exchange file: every complete game is checked against this copy's
// schedule and played games, its players are found on this copy's rosters (a free agent is
// signed, a missing player is added as a placeholder), and the game is posted through the same
// posting a game played here goes through (standings, players, records, leaders, top 40,
// schedule entry, playoff series, "SCORES" and its box-score file).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "season/BoxScoreFile.h"

namespace tools::exchange {

inline constexpr const char* kNothingMarkedMessage = "There are no games marked for import!";
inline constexpr const char* kNoCompleteGamesMessage =
    "This import file does not contain any complete games! Retry exporting from the computer the game was "
    "played on.";
inline constexpr const char* kNoCompleteGamesTitle = "Invalid import file!";
inline constexpr const char* kInvalidFileTitle = "Invalid Import File!";
inline constexpr const char* kAlreadyPlayedTitle = "Game Will Not Be Imported!";
inline constexpr const char* kUnscheduledTitle = "Import As Unscheduled Game?";
inline constexpr const char* kImportCompleteMessage = "Import Complete!";
// An exchange file shorter than this holds no whole game as the exporting program writes them.
inline constexpr std::uintmax_t kMinimumImportLength = 100000;

// What the import asks and tells the user.
struct ImportHooks {
    // A message with the critical icon: text, title.
    std::function<void(const std::string&, const std::string&)> Critical;
    // The Yes/No question about a game that does not match its schedule entry: true for Yes.
    std::function<bool(const std::string&, const std::string&)> AskUnscheduled;
};

struct ImportContext {
    core::League& league;
    const core::EraTable& era;
    core::Dice& dice;
    const core::SeasonMonthNameList* monthNames = nullptr;
    std::filesystem::path allTimeRecordsFolder{};
};

struct FileImportOutcome {
    bool noCompleteGames = false;  // the file holds no complete game: the import stops
    int games = 0;                 // complete games in the file
    int imported = 0;
    int alreadyPlayed = 0;  // recognised as played here already (with or without a message)
    int refused = 0;        // invalid, declined or not posted
    std::vector<std::string> notes;
    // The notes no message box has shown while the file was read: players added, signed or left
    // out, games not posted. The import's closing message tells them.
    std::vector<std::string> untold;
    // Every game was imported or recognised as played: the file has served its purpose.
    bool settled() const { return !noCompleteGames && imported + alreadyPlayed == games; }
};

// Imports the games of one exchange file, last game first. Never deletes the file.
FileImportOutcome ImportExchangeFile(ImportContext& ctx, const std::filesystem::path& file,
                                     const ImportHooks& hooks);

struct ImportRunOutcome {
    bool nothingMarked = false;
    bool stopped = false;  // a file without a complete game ended the run
    std::vector<FileImportOutcome> files;
    std::vector<std::filesystem::path> deleted;
};

// Imports the marked files in order. A file with no complete game stops the run (with its
// message) and nothing is deleted; otherwise each file whose games were all imported or found
// played already is deleted, and a file with a game left out stays for another try.
ImportRunOutcome ImportExchangeFiles(ImportContext& ctx, const std::vector<std::filesystem::path>& marked,
                                     const ImportHooks& hooks);

// The import's closing message: "Import Complete!", then what the user has not been told yet:
// each file kept for another try (some of its games were not imported) and the untold notes.
std::string ImportSummary(const ImportRunOutcome& run, const std::vector<std::filesystem::path>& marked);

// "October 5, Boston @ Chicago": the game's date and teams as the messages name them.
std::string GameLabel(const core::League& league, const core::SeasonMonthNameList* monthNames,
                      int seasonMonth, int day, int visitor, int home);

}  // namespace tools::exchange
