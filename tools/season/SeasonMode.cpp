/*
 * Moves the session between a league and its playoff module, creating the module when the user
 * agrees. SeasonSwitch and CreatePlayoffFolderMenu read the two playoff marks in the loaded rules
 * to decide what is allowed, check for unplayed games, and hand creation to CreatePlayoffModule.
 * Both routes end in enter, which makes the target folder the active league. Questions and
 * messages pass through the hooks, and a false result means the session did not move to the wanted
 * folder.
 */
#include "tools/season/SeasonMode.h"

#include <exception>

#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "tools/season/PlayoffModule.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Without an AskStop hook the answer is no, so nothing that needs consent goes ahead unasked.
bool ask(const SeasonModeHooks& hooks, const std::string& text) {
    return hooks.AskStop && hooks.AskStop(text);
}

void tell(const SeasonModeHooks& hooks, const std::string& text) {
    if (hooks.Message) hooks.Message(text);
}

void waitCursor(const SeasonModeHooks& hooks, bool on) {
    if (hooks.WaitCursor) hooks.WaitCursor(on);
}

// Makes `folder` the active league; says why when it could not be.
bool enter(core::Session& session, const SeasonModeHooks& hooks, const fs::path& folder) {
    const core::LeagueSwitchResult result = core::SwitchActiveLeague(session, folder.string());
    if (!result.NotAvailable.empty()) tell(hooks, result.NotAvailable);
    for (const std::string& note : result.messages) tell(hooks, note);
    return result.FolderFound;
}

bool holdsFiles(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && !platform::folderEntryNames(folder).empty();
}

}  // namespace

// Reloads the schedule from disk into the session, so the check sees the stored games and the
// session's schedule and calendar year are refreshed too. A schedule that cannot be read counts as
// a refusal.
bool ConfirmUnplayedGames(core::Session& session, const SeasonModeHooks& hooks) {
    core::League& league = session.league;
    try {
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        tell(hooks, e.what());
        return false;
    }
    if (!HasUnplayedGames(league.ScheduleGames)) return true;
    return ask(hooks, kUnplayedGamesQuestion);
}

bool CreatePlayoffModule(core::Session& session, const SeasonModeHooks& hooks) {
    const fs::path league = session.league.LeagueFolder;
    const fs::path module = PlayoffModuleFolder(league);
    if (holdsFiles(module)) {
        // Two leagues must never mix in one folder: an old module is emptied, and only when asked.
        if (!ask(hooks, "The folder " + module.string() +
                            " already holds files. Replace them with a new playoff "
                            "module?"))
            return false;
        if (!ask(hooks, "Every file in " + module.string() + " will be deleted. Continue?")) return false;
    }
    waitCursor(hooks, true);
    const ModuleOutcome made =
        CreatePlayoffModuleFiles(league, session.league.Rules.LeagueRules, hooks.Progress);
    waitCursor(hooks, false);
    if (!made.Created) {
        tell(hooks, made.Error);
        return false;
    }
    // The file already has this mark; the loaded rules must match it before the switch, because if
    // the switch fails this league may still be the active one.
    session.league.Rules.LeagueRules.PlayoffModuleExists = 1;
    return enter(session, hooks, module);
}

bool CreatePlayoffFolderMenu(core::Session& session, const SeasonModeHooks& hooks) {
    const core::RulesRecord& rules = session.league.Rules.LeagueRules;
    if (rules.PlayoffLeagueFlag == 1) {
        tell(hooks, kThisIsAPlayoffModule);
        return false;
    }
    if (rules.PlayoffModuleExists == 1) {
        tell(hooks, kModuleAlreadyExists);
        return false;
    }
    if (!ConfirmUnplayedGames(session, hooks)) return false;
    return CreatePlayoffModule(session, hooks);
}

bool SeasonSwitch(core::Session& session, const SeasonModeHooks& hooks) {
    const core::RulesRecord& rules = session.league.Rules.LeagueRules;
    fs::path target;
    if (rules.PlayoffLeagueFlag == 0) {
        if (!ConfirmUnplayedGames(session, hooks)) return false;
        // Reached only from a regular league, after the unplayed games question, which is asked
        // whether or not a module exists.
        if (session.league.Rules.LeagueRules.PlayoffModuleExists != 1) {
            if (!ask(hooks, kCreateModuleQuestion)) return false;
            return CreatePlayoffModule(session, hooks);
        }
        target = PlayoffModuleFolder(session.league.LeagueFolder);
    } else if (rules.PlayoffLeagueFlag == 1) {
        // The parent comes from the module's folder name, not from the ParentLeagueFolder stored
        // in its rules.
        target = PlayoffParentFolder(session.league.LeagueFolder);
    } else {
        // A flag other than 0 or 1 gives no direction to move in, so the session stays where it
        // is.
        return false;
    }
    return enter(session, hooks, target);
}

}  // namespace tools
