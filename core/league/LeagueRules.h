#pragma once
// Loading and saving the league rules ("HKRULES" in the league folder): the defaults each
// edition added behind its version marker, the range repairs, the preparation of the
// schedule file and the values the rest of the program derives from the rules.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/records/RulesRecord.h"

namespace core {

// The rules of the active league and what is derived from them at each load.
struct LeagueRulesState {
    RulesRecord LeagueRules;
    std::string LeagueFolderName;  // last component of the league folder
    std::string ScheduleFileText;  // ScheduleFileName, trimmed
    // Height-to-width ratio of player pictures. Starts at the ratio of the default proportion
    // so a league with an unknown proportion never divides by zero.
    double ImageScale = 1.5;
};

// A playoff folder (the playoff module made from a league at the end of its season): its
// schedule is the regular season's, kept with every game unplayed to date the playoffs, which
// are played in its bracket.
inline bool IsPlayoffFolder(const RulesRecord& rules) { return rules.PlayoffLeagueFlag == 1; }

// What a load needs from outside the rules.
struct LeagueRulesHooks {
    // Loads the league's teams and game plans and returns the league year afterwards
    // (SeasonYear of team record 1). Run when the rules record has never had its teams loaded.
    std::function<int()> loadTeamsAndGamePlans;
    // Settles the player photo folder once the rules are in (reads PrivateLeaguePhotoFolder).
    std::function<void()> setPlayerPhotosFolder;
};

// Problems met while loading; nothing is shown, a window may show these later.
struct LeagueRulesLoadReport {
    std::vector<std::string> messages;
    bool teamsLoaded = false;  // the teams were reloaded through the hook
};

// Reads the rules of the league in `leagueFolder` into `state`, applying every default and
// repair; it never writes "HKRULES" (a missing one is created empty). `leagueYear` is the
// league year as the team table holds it now. Throws platform::FileError naming the file
// when "HKRULES" exists but cannot be read; `state` is then left as it was.
LeagueRulesLoadReport LoadLeagueRules(const std::filesystem::path& leagueFolder, LeagueRulesState& state,
                                      int leagueYear, const LeagueRulesHooks& hooks = {});

// Writes the rules as record 1 of "HKRULES", atomically. Throws platform::FileError naming
// the file on failure; the file on disk is then unchanged.
void SaveLeagueRules(const std::filesystem::path& leagueFolder, const RulesRecord& rules);

// The warning before roster changes, asked at most once per edition and league.
struct LeagueFileChangeWarning {
    bool ask = false;  // false: go on (the answer is Yes) without a question
    std::string title;
    std::string text;
    std::string saveError;  // the edition stamp could not be saved
};

// Stamps the rules with the edition and saves them before the question is asked, so a No
// is not asked again. The caller shows the Yes/No box (error icon) when `ask` is set and
// goes on with the roster change only on Yes.
LeagueFileChangeWarning ConfirmLeagueFileChange(const std::filesystem::path& leagueFolder, RulesRecord& rules,
                                                int editionYear = 2025);

// The picture ratio of a PlayerHeightToWidth list index; `current` for an unknown index.
double ImageScaleFor(int playerHeightToWidth, double current);

}  // namespace core
