#include "core/league/LeagueSwitch.h"

#include <exception>
#include <utility>

#include "core/settings/Setup.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace {

// The entries the shift covers move down one place (the last of them is dropped) and the
// folder becomes entry 1.
void putOnTop(DataFolders& folders, const std::string& folder, RecentShift shift) {
    const std::size_t last = shift == RecentShift::FirstNineteen ? 19 : kRecentLeagueCount - 1;
    for (std::size_t j = last; j >= 1; --j) folders.RecentLeagues[j] = folders.RecentLeagues[j - 1];
    folders.RecentLeagues[0] = folder;
    folders.LeagueFolder = folders.RecentLeagues[0];
}

void saveSetupNow(Session& session) {
    Program& program = session.program;
    SetupContext context;
    context.ProgramFolder = program.Folders.ProgramFolder;
    context.InstallFolder = program.InstallFolder;
    context.SoundsFolder = program.Folders.SoundsFolder;
    context.LeagueFolder = program.Folders.LeagueFolder;
    context.EditionYear = EditionYear;
    SaveSetup(program.Settings, context);
}

}  // namespace

LeagueSwitchResult SwitchActiveLeague(Session& session, const std::string& NewLeagueFolder,
                                      RecentShift shift) {
    session.program.NewsPainted = 0;

    if (!TestFolderExists(NewLeagueFolder)) {
        LeagueSwitchResult result;
        result.NotAvailable = NewLeagueFolder + " is not available!";
        return result;
    }
    return MakeActiveLeague(session, NewLeagueFolder, shift);
}

LeagueSwitchResult MakeActiveLeague(Session& session, const std::string& NewLeagueFolder, RecentShift shift) {
    LeagueSwitchResult result;
    Program& program = session.program;
    program.NewsPainted = 0;
    std::string folder = NewLeagueFolder;
    NormalizeLeagueFolder(folder);

    // One program per league folder: another program's league is not opened here at all.
    platform::FolderLock lock;
    if (lock.acquire(folder) == platform::FolderLock::Outcome::InUse) {
        result.messages.push_back(platform::FolderInUseText("league folder", folder) +
                                  " This program does not open it; close the other program first. The active "
                                  "league is unchanged.");
        return result;
    }
    // Read the new league first: a league whose files cannot be read must not become the
    // active league while the old league's tables stay loaded, or the next save would write
    // them into the new folder.
    League next;
    try {
        LeagueLoadReport report = LoadLeague(next, folder, program.Era, HockeyFolder(program.Paths.DataRoot));
        result.messages = std::move(report.messages);
    } catch (const std::exception& e) {
        result.messages.push_back(std::string(e.what()) + " The active league is unchanged.");
        return result;
    }
    const std::uint8_t privatePhotos = next.Rules.LeagueRules.PrivateLeaguePhotoFolder;

    const DataFolders before = program.Folders;
    putOnTop(program.Folders, NewLeagueFolder, shift);
    try {
        SaveRecentLeagues(program.Folders, privatePhotos);
    } catch (const platform::FileError& e) {
        program.Folders = before;
        result.messages.push_back(std::string(e.what()) + " The active league is unchanged.");
        return result;
    }

    // From here on the switch is made; what fails later is reported, not undone.
    result.FolderFound = true;
    session.league = std::move(next);
    // A league refused earlier in the run (at start-up, say) and chosen again once it reads.
    program.RefusedLeagueFolder.clear();
    if (lock.held()) session.LeagueLock = std::move(lock);
    try {
        saveSetupNow(session);
        ReloadSetup(session, result.messages);
    } catch (const std::exception& e) {
        result.messages.push_back(e.what());
    }

    program.NewsPainted = 0;
    try {
        SaveRecentLeagues(program.Folders, session.league.Rules.LeagueRules.PrivateLeaguePhotoFolder);
    } catch (const platform::FileError& e) {
        result.messages.push_back(e.what());
    }
    return result;
}

std::vector<std::string> RecentLeagueChoices(const DataFolders& folders) {
    constexpr std::size_t kShown = 20;
    std::vector<std::string> choices;
    for (std::size_t j = 0; j < kShown && j < folders.RecentLeagues.size(); ++j) {
        const std::string& entry = folders.RecentLeagues[j];
        const std::string trimmed = platform::TrimChars(entry, " \t");
        if (trimmed.size() > 3) choices.push_back(trimmed);
    }
    return choices;
}

bool ForgetRecentLeague(DataFolders& folders, const std::string& folder) {
    auto key = [](std::string text) {
        text = platform::TrimChars(text, " \t");
        NormalizeLeagueFolder(text);
        return platform::asciiLower(text);
    };
    const std::string gone = key(folder);
    std::vector<std::string> kept;
    bool found = false;
    for (const std::string& entry : folders.RecentLeagues) {
        const bool named = platform::TrimChars(entry, " \t").size() > 3 && key(entry) == gone;
        found = found || named;
        if (!named) kept.push_back(entry);
    }
    if (!found) return false;
    for (std::size_t j = 0; j < folders.RecentLeagues.size(); ++j)
        folders.RecentLeagues[j] = j < kept.size() ? kept[j] : std::string();
    return true;
}

bool IsSeasonsFolderItself(const std::string& folder) {
    if (folder.size() < 8) return false;
    const std::string tail = platform::asciiLower(folder.substr(folder.size() - 8));
    return tail == "/seasons" || tail == "seasons/";
}

}  // namespace core
