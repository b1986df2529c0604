#pragma once
// The playoff module: a copy of a league folder taken when its regular season is over, named
// after it with "-Playoffs", in which the playoffs are played with statistics of their own. The
// rules of both folders record the pair; the season switch moves between them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/RulesRecord.h"

namespace tools {

inline constexpr const char* kUnplayedGamesQuestion = "There are unplayed games on the schedule. Continue?";
inline constexpr const char* kThisIsAPlayoffModule = "This is a playoff module!";
inline constexpr const char* kModuleAlreadyExists = "A playoff module already exists for this league!";
inline constexpr const char* kCreateModuleQuestion =
    "A playoff module does not exist for this league. Create it now?";
inline constexpr const char* kCreatingPlayoffs = "Creating Playoffs..";

// "<league folder without its final separator>-Playoffs/" (one trailing separator or none
// gives the same folder).
std::filesystem::path PlayoffModuleFolder(const std::filesystem::path& leagueFolder);
// The league a module was made from: the module path less "-Playoffs" (and its separator).
std::filesystem::path PlayoffParentFolder(const std::filesystem::path& moduleFolder);

// True when a game of the schedule is still "U" (games marked "N" for autoplay do not count).
bool HasUnplayedGames(const std::vector<core::GameRecord>& schedule);

// A file the module leaves behind: its last four characters, in upper case, are ".BOX", ".HAL"
// or ".FLM" (box scores, saved games, game films).
bool LeftOutOfModule(const std::string& fileName);

// Record 1 of the folder's "HKRULES" as stored (no defaults applied): an empty record for a
// missing file. Throws platform::FileError when it cannot be read.
core::RulesRecord ReadRulesRecord(const std::filesystem::path& leagueFolder);

struct ModuleOutcome {
    bool Created = false;
    std::string Error;  // what failed and what was done, when not created
};

// Makes the module of `leagueFolder` on disk: every league file but those left out copied into
// the module folder (an existing module folder is emptied first, so two leagues never mix), the
// players' daily-lineup dates cleared, the statistics reset, "SKED" emptied and the module's
// rules marked as a module of this league. Only once all that worked does the league's own
// rules record that it has a module. `rules` are the league's rules as loaded (defaults applied);
// the module's are the same with the module marks. `progress` shows the growing "Creating
// Playoffs.." text. The caller makes the module the active league.
ModuleOutcome CreatePlayoffModuleFiles(const std::filesystem::path& leagueFolder,
                                       const core::RulesRecord& rules,
                                       const std::function<void(const std::string&)>& progress = {});

}  // namespace tools
