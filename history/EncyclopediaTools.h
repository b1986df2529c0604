#pragma once
// Keeping a slot in order: its season list, marking found seasons deleted, cleaning repeated
// player seasons, erasing and renaming a slot, renaming an abbreviation or a player in every
// season, and adding the seasons of league folders. Each routine opens the slot's files, does
// its work and closes them; every file written is replaced whole, so a failure leaves it as it was.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/HistoryFiles.h"

namespace history {

// The system's words, shown as they stand.
namespace messages {
inline constexpr const char* kNotForRecords = "Not available for league records.";
inline constexpr const char* kInvalidChoice = "Invalid Choice";
inline constexpr const char* kNothingToDelete = "No records found to delete!";
inline constexpr const char* kDeleteFound = "Delete all found records?";
inline constexpr const char* kConfirmDeleteFound = "Confirm..Delete all found records?";
inline constexpr const char* kCleanQuestion = "Clean encyclopedia and remove duplicate entries?";
inline constexpr const char* kCleaning = "Cleaning encyclopedia..";
inline constexpr const char* kCleanDone = "Cleanup Complete!";
inline constexpr const char* kSelectFolder = "You must select at least one season folder.";
inline constexpr const char* kSelectKinds = "You must select player data, team data, or both!";
inline constexpr const char* kInvalidChoiceBang = "Invalid Choice!";
inline constexpr const char* kConfirmAddTitle = "Confirm Data Addition.";
inline constexpr const char* kDeleteCurrentQuestion = "Delete Current Encyclopedia?";
inline constexpr const char* kPleaseConfirm = "Please Confirm!";
inline constexpr const char* kUpdateDone = "Encyclopedia Update Complete!";
inline constexpr const char* kNeedAbbreviation = "You Must Specify A New Abbreviation!";
inline constexpr const char* kNeedFirst = "You Must Specify A First Name!";
inline constexpr const char* kNeedLast = "You Must Specify A Last Name!";
inline constexpr const char* kNeedNewFirst = "You Must Specify A New First Name!";
inline constexpr const char* kNeedNewLast = "You Must Specify A New Last Name!";
inline constexpr const char* kModified = "Modification Complete!";
inline constexpr const char* kNone = "None";
// "Delete the current encyclopedia: <name>?" and its confirmation.
std::string eraseQuestion(const std::string& slotName);
std::string eraseConfirmation(const std::string& slotName);
// "Add PLAYER and TEAM data to the encyclopedia <name>?"
std::string addQuestion(bool players, bool teams, const std::string& slotName);
std::string abbreviationQuestion(const std::string& oldAbbreviation, const std::string& newAbbreviation);
std::string playerNameQuestion(const std::string& oldFirst, const std::string& oldLast,
                               const std::string& newFirst, const std::string& newLast);
}  // namespace messages

// The season list of a slot: one entry per year that holds seasons ("1995 (Players-3, Teams-2)",
// "1996 (Players-4)", "1997 (Team-1)"), then "Seasons: All <n>"; a slot without seasons lists
// "None". Missing files are created empty.
struct SeasonList {
    std::vector<std::string> Entries;
    std::string Text;  // what the box shows: "Seasons:<n>" or "None"
};
SeasonList buildSeasonList(const core::HistorySlotFiles& files);
// The year range a picked entry sets: its year in both boxes, or both empty for "Seasons: All".
// nullopt for "None", which does nothing.
std::optional<std::pair<std::string, std::string>> pickedYears(const std::string& entry);

// Marks the given seasons deleted (player team number 0, or team in-use flag 0), each written
// back at its own number. Numbers past the end of the file are passed over. Returns how many
// were marked.
std::size_t deletePlayerSeasons(const std::filesystem::path& playerFile,
                                const std::vector<std::size_t>& records);
std::size_t deleteTeamSeasons(const std::filesystem::path& teamFile, const std::vector<std::size_t>& records);

// Removes repeated player seasons (equal upper-cased names, year, and the real and replayed
// time on ice, goals and penalty minutes), keeping the first of each in file order. A file
// under 1000 bytes is left alone. Returns the number of seasons removed.
std::size_t cleanPlayerHistory(const std::filesystem::path& playerFile);

// Deletes both files of a slot.
void eraseSlot(const core::HistorySlotFiles& files);
// Empties both files of a slot and keeps them, as adding seasons to an emptied slot expects.
void emptySlot(const core::HistorySlotFiles& files);

// A slot's new name. Refused names come back with the reason, and nothing changes.
struct RenameOutcome {
    bool Renamed = false;  // the name was taken (a change of letter case alone copies nothing)
    std::string Refusal;   // empty when the name was taken
};
// Renames slot `slot` (1..10) of `names`: the name must be one bare file name, begin with a
// letter or a digit from 3 to 9, and differ from every other slot's name (letter case ignored).
// The slot's two files, when longer than 100 bytes, are copied to the new name in upper case
// (the team file with "-TEAM"); both copies are made or neither. The old files stay. On success
// `names` holds the new name.
RenameOutcome renameSlot(const std::filesystem::path& folder,
                         std::array<std::string, core::kHistorySlotCount>& names, int slot,
                         const std::string& newName);

// Replaces a season team abbreviation (matched exactly after trimming) in every player season;
// returns the number of seasons changed.
std::size_t renameAbbreviation(const std::filesystem::path& playerFile, const std::string& oldAbbreviation,
                               const std::string& newAbbreviation);
// Renames a player (first and last names matched trimmed, letter case ignored) in every season.
std::size_t renamePlayer(const std::filesystem::path& playerFile, const std::string& oldFirst,
                         const std::string& oldLast, const std::string& newFirst, const std::string& newLast);

// What adding the seasons of league folders wrote.
struct AddedSeasons {
    std::size_t Players = 0;
    std::size_t Teams = 0;
};
// Appends the player seasons (years 1920..2100, team number not 0) of every folder in order,
// then its team seasons (teams in use). Each season gets its team's abbreviation (" FA" for a
// player of no team), draft byte 99 for a player of a draft-pool team and playoff byte 99 when
// the folder is a playoff module. The folders are only read.
AddedSeasons addSeasons(const std::vector<std::filesystem::path>& leagueFolders,
                        const core::HistorySlotFiles& slot, bool players, bool teams);

}  // namespace history
