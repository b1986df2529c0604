/*
 * Builds the playoff copy of a league folder and works out the folder names that lead from one to
 * the other. CreatePlayoffModuleFiles empties or creates the module folder, copies the league's
 * files into it, and then makes its edits on the copy, using zeroSTATS for the statistics. The
 * league's own rules are written last, so a failure before that leaves the league without a module
 * mark. Failures it catches come back as text in the outcome, not as exceptions.
 */
#include "tools/season/PlayoffModule.h"

#include <algorithm>
#include <exception>

#include "core/league/League.h"
#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/TempFiles.h"
#include "platform/Text.h"
#include "tools/season/NewSeasonReset.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Removes every trailing slash or backslash but never the last remaining character, so
// "Leagues/North//" gives "Leagues/North" and "/" stays "/".
std::string withoutTrailingSeparators(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

void playoffShow(const std::function<void(const std::string&)>& progress, const std::string& text) {
    if (progress) progress(text);
}

}  // namespace

fs::path PlayoffModuleFolder(const fs::path& leagueFolder) {
    return fs::path(withoutTrailingSeparators(leagueFolder.string()) + "-Playoffs/");
}

// Cuts nine characters, the length of "-Playoffs", without comparing them, so it must be given a
// module path. "Leagues/North-Playoffs/" loses its separator, then goes from 22 characters to 13
// and returns as "Leagues/North/".
fs::path PlayoffParentFolder(const fs::path& moduleFolder) {
    std::string s = withoutTrailingSeparators(moduleFolder.string());
    s = s.size() > 9 ? s.substr(0, s.size() - 9) : std::string();
    return fs::path(s + "/");
}

bool HasUnplayedGames(const std::vector<core::GameRecord>& schedule) {
    return std::any_of(schedule.begin(), schedule.end(),
                       [](const core::GameRecord& g) { return g.Status == "U"; });
}

bool LeftOutOfModule(const std::string& fileName) {
    if (fileName.size() < 4) return false;
    const std::string tail = platform::AsciiUpper(fileName.substr(fileName.size() - 4));
    return tail == ".BOX" || tail == ".HAL" || tail == ".FLM";
}

core::RulesRecord ReadRulesRecord(const fs::path& leagueFolder) {
    const auto file = platform::RecordFile::open(platform::findInFolder(leagueFolder, "HKRULES"),
                                                 core::RulesRecord::kLength, false);
    return platform::unpackRecord<core::RulesRecord>(file.read(1));
}

ModuleOutcome CreatePlayoffModuleFiles(const fs::path& leagueFolder, const core::RulesRecord& rules,
                                       const std::function<void(const std::string&)>& progress) {
    ModuleOutcome out;
    const fs::path league = fs::path(withoutTrailingSeparators(leagueFolder.string()));
    const fs::path module = PlayoffModuleFolder(leagueFolder);
    std::error_code ec;
    playoffShow(progress, kCreatingPlayoffs);

    // An old module is emptied first: a file found only there would mix two seasons.
    if (fs::exists(module, ec)) {
        for (const auto& entry : fs::directory_iterator(module, ec))
            if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
    if (!platform::ensureFolder(module)) {
        out.Error = "The playoff folder " + module.string() + " could not be created. Nothing was changed.";
        return out;
    }
    for (const std::string& name : platform::folderEntryNames(league)) {
        const fs::path from = league / name;
        if (!fs::is_regular_file(from, ec) || LeftOutOfModule(name) || platform::isTempFileName(name))
            continue;
        // The league has only been read up to here, so stopping leaves it unchanged, though files
        // already copied stay in the module folder.
        if (!fs::copy_file(from, module / name, fs::copy_options::overwrite_existing, ec)) {
            out.Error = "The file " + name + " could not be copied into " + module.string() + " (" +
                        ec.message() + "). The league was left as it was.";
            return out;
        }
    }

    try {
        core::LeaguePlayers players = core::readLeaguePlayers(module);
        if (players.size() > 1) {
            for (std::size_t n = 1; n < players.size(); ++n) players[n].MissedGameDates.fill(0);
            core::saveLeaguePlayers(module, players);
        }
        playoffShow(progress, std::string(kCreatingPlayoffs) + ".");
        core::RulesRecord moduleRules = rules;  // the module's rules file is a copy of these
        core::TeamTable teams(core::kTeamTableSize);
        // zeroSTATS needs a team table to read the schedule and to take the first team's year. It
        // is filled from the module's own copy, with team t at index t and index 0 left unused.
        const auto teamFile = platform::RecordFile::open(
            module / core::kTeamFileName, core::TeamRecord::kLength, false, core::kTeamFileMaxBytes);
        for (int t = 1; t <= core::kMaxTeams; ++t)
            teams[static_cast<std::size_t>(t)] =
                platform::unpackRecord<core::TeamRecord>(teamFile.read(static_cast<std::size_t>(t)));
        std::string scheduleName = platform::TrimSpaces(moduleRules.ScheduleFileName);
        if (scheduleName.empty()) scheduleName = core::kDefaultScheduleFileName;
        // The scores are loaded while the arguments are evaluated, before zeroSTATS deletes that
        // file. No progress is passed, so its texts do not replace the growing "Creating
        // Playoffs.." line.
        zeroSTATS(module, scheduleName, teams, core::LoadScores(module));

        playoffShow(progress, std::string(kCreatingPlayoffs) + "..");
        moduleRules.ParentLeagueFolder = league.string() + "/";
        moduleRules.PlayoffModuleExists = 1;
        moduleRules.PlayoffLeagueFlag = 1;
        core::SaveLeagueRules(module, moduleRules);
        EmptyLeagueFile(module, core::kOldScheduleFileName);

        // Starts again from `rules`, not from moduleRules: the league must not receive the parent
        // folder or the playoff flag, or SeasonSwitch would take it for a module. It gains only
        // the mark that a module exists.
        core::RulesRecord leagueRules = rules;
        leagueRules.PlayoffModuleExists = 1;
        core::SaveLeagueRules(league, leagueRules);
    } catch (const std::exception& e) {
        out.Error = std::string("The playoff folder could not be prepared: ") + e.what() +
                    ". The league was left as it was.";
        return out;
    }
    out.Created = true;
    return out;
}

}  // namespace tools
