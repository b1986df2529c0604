#pragma once
// The schedule window's file commands: the league folder's schedule files, a new blank one, a
// rename, and erasing the games. Names are bare file names of the league folder, matched
// without regard to case.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace season {

inline constexpr std::size_t kScheduleNameWidth = 30;  // the rules field

// The league folder's files whose names contain ".skd" (any case), sorted by name.
std::vector<std::string> ScheduleFileNames(const std::filesystem::path& leagueFolder);

// The dialog's name: the trimmed text followed by ".skd".
std::string ScheduleNameFromText(const std::string& text);

// The name as the rules store it: cut to the field's 30 characters.
std::string RulesScheduleName(const std::string& name);

// Whether the schedule file of that name exists and holds any byte (creating a new blank
// schedule over it asks first).
bool ScheduleFileHoldsGames(const std::filesystem::path& leagueFolder, const std::string& name);

// Creates (or empties) the named schedule file. The refusal message, or nullopt when done.
std::optional<std::string> CreateBlankScheduleFile(const std::filesystem::path& leagueFolder,
                                                   const std::string& name);

// Renames the schedule file in one step. Refused (nothing changes) when the new name is not a
// bare file name, names the same file, or names a file that already exists, or when the
// rename fails. The refusal message, or nullopt when done.
std::optional<std::string> RenameScheduleFile(const std::filesystem::path& leagueFolder,
                                              const std::string& oldName, const std::string& newName);

// Empties the named schedule file and the older edition's "SKED", so the loader cannot take the
// old games back. Throws platform::FileError.
void EraseScheduleFiles(const std::filesystem::path& leagueFolder, const std::string& name);

}  // namespace season
