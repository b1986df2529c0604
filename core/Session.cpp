#include "core/Session.h"

#include "core/league/SampleLeagueInstall.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/TempFiles.h"

namespace core {

namespace {
// Only other programs read the status file: one that cannot be written never stops the start
// or the exit.
void WriteStatusTolerantly(const std::filesystem::path& root, const std::string& state,
                           std::vector<std::string>* messages) {
    try {
        WriteStatusFile(root, state);
    } catch (const std::exception& e) {
        if (messages) messages->push_back(std::string("The status file could not be written: ") + e.what());
    }
}
// A save killed part way leaves its temporary file behind: each start clears those of the
// program's own folders and of the listed league folders (never anything else of them).
void removeStaleTempFiles(const Program& program) {
    std::vector<std::filesystem::path> folders = {program.Paths.DataRoot, program.Paths.ProgramFolder,
                                                  program.Folders.DataDrive,
                                                  HockeyFolder(program.Folders.DataDrive)};
    if (!program.Folders.LeagueFolder.empty()) folders.emplace_back(program.Folders.LeagueFolder);
    for (const std::string& entry : program.Folders.RecentLeagues)
        if (!entry.empty()) folders.emplace_back(entry);
    for (const std::filesystem::path& folder : folders)
        if (folder.is_absolute()) platform::RemoveStaleTempFiles(folder);
}

// The run's league folder, settled before any of its files is read: one this program holds,
// or none (the user told once why).
void settleLeagueFolder(Session& session, std::vector<std::string>& messages) {
    Program& program = session.program;
    std::string& folder = program.Folders.LeagueFolder;
    if (folder.empty()) return;
    if (program.RefusedLeagueFolder == folder) {
        folder.clear();
        return;
    }
    const auto refuse = [&](std::string why) {
        messages.push_back(std::move(why));
        program.RefusedLeagueFolder = folder;
        folder.clear();
    };
    // Nothing to read: opening it would only make empty league files.
    if (!FolderHoldsLeague(folder) && !FolderHoldsAnyData(folder)) {
        refuse("No league is open: the league folder " + folder +
               " holds no league, and the install folder " + program.InstallFolder.string() +
               " has no sample league \"" + kSampleLeagueFolderName + "\" to start one from.");
        return;
    }
    switch (session.LeagueLock.acquire(folder)) {
        case platform::FolderLock::Outcome::Held:
            break;
        case platform::FolderLock::Outcome::InUse:
            refuse(platform::FolderInUseText("league folder", folder) +
                   " This program does not open it; close the other program first.");
            break;
        case platform::FolderLock::Outcome::Unavailable:
            // A folder where no lock can be made still opens; one that takes no changes at all
            // opens for reading only, and that is what the user hears.
            if (program.UnlockedLeagueFolder != folder) {
                if (!platform::FolderAcceptsWrites(folder))
                    messages.push_back(ReadOnlyLeagueText(folder));
                else
                    messages.push_back(
                        "The league folder " + folder + " could not be locked for this program (" +
                        session.LeagueLock.reason() +
                        "). Do not open it in a second Pelvane Hockey program while this one runs.");
                program.UnlockedLeagueFolder = folder;
            }
            break;
    }
}

}  // namespace

void ReloadSetup(Session& session, std::vector<std::string>& messages) {
    Program& program = session.program;
    SetupContext context;
    context.ProgramFolder = program.Folders.ProgramFolder;
    context.InstallFolder = program.InstallFolder;
    context.EditionYear = EditionYear;
    context.dice = &session.dice;
    context.Notes = &messages;
    context.SettleDataFolders = [&](SetupContext& c) {
        LoadDataDrive(program.Folders, &messages);
        CreateDataFolders(program.Folders, program.NewsPainted, &messages);
        LoadRecentLeagues(program.Folders, program.NewsPainted, &messages);
        // A first start without a league of the user's opens on the league the program ships;
        // it is settled before anything reads the league folder, so no empty league files are
        // made in the default folder.
        if (!program.SampleLeagueChecked) {
            program.SampleLeagueChecked = true;
            InstallSampleLeague(program.Folders, program.Era, program.InstallFolder, messages);
            if (program.Folders.ListedLeagueMissing)
                program.MissingLeagueStandIn = program.Folders.LeagueFolder;
        } else if (program.Folders.ListedLeagueMissing) {
            program.Folders.LeagueFolder = program.MissingLeagueStandIn;
        }
        settleLeagueFolder(session, messages);
        c.SoundsFolder = program.Folders.SoundsFolder;
        c.LeagueFolder = program.Folders.LeagueFolder;
    };
    context.LoadLeagueRules = [&] {
        // Without a league (its folder missing, no stand-in) no league file is read or made.
        if (program.Folders.LeagueFolder.empty()) return;
        League& league = session.league;
        LeagueRulesHooks hooks;
        hooks.loadTeamsAndGamePlans = [&] {
            LoadTeamsAndGamePlans(program.Folders.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                  EraShotsFrom(program.Era));
            return league.LeagueYear();
        };
        try {
            LeagueRulesLoadReport r =
                LoadLeagueRules(program.Folders.LeagueFolder, league.Rules, league.LeagueYear(), hooks);
            messages.insert(messages.end(), r.messages.begin(), r.messages.end());
        } catch (const platform::FileError& e) {
            // A league file that cannot be read refuses the league, not the program's start.
            RefuseActiveLeague(session, e.what(), messages);
            context.LeagueFolder.clear();
        }
    };
    context.StoreEncyclopediaSlotInRules = [&](std::uint8_t slot) {
        // Without a league there are no rules to store it in (and no folder to write them to).
        if (program.Folders.LeagueFolder.empty()) return;
        context.LoadLeagueRules();
        session.league.Rules.LeagueRules.EncyclopediaSlot = slot;
        // A league open for reading only keeps the slot in memory.
        if (!program.Folders.LeagueFolder.empty() &&
            platform::FolderAcceptsWrites(program.Folders.LeagueFolder))
            SaveLeagueRules(program.Folders.LeagueFolder, session.league.Rules.LeagueRules);
    };
    LoadSetup(program.Settings, context);
}

void StartSession(Session& session, const ProgramPaths& paths, const std::filesystem::path& installFolder,
                  std::vector<std::string>& messages) {
    Program& program = session.program;
    program.Paths = paths;
    program.InstallFolder = installFolder;
    program.Folders = DataFolders(paths);
    platform::ensureFolder(paths.DataRoot);
    platform::ensureFolder(paths.ProgramFolder);
    WriteStatusTolerantly(paths.DataRoot, "Open", &messages);
    session.dice.SeedFromClock();

    // The era table comes first: the team files' one-time upgrades read it.
    LoadEraTable(program.Era, program.Folders.ProgramFolder, installFolder, EditionYear, &messages);
    ReloadSetup(session, messages);
    removeStaleTempFiles(program);
    if (!program.Folders.LeagueFolder.empty()) {
        try {
            LeagueLoadReport report = LoadLeague(session.league, program.Folders.LeagueFolder, program.Era,
                                                 HockeyFolder(program.Paths.DataRoot));
            messages.insert(messages.end(), report.messages.begin(), report.messages.end());
        } catch (const platform::FileError& e) {
            RefuseActiveLeague(session, e.what(), messages);
        }
    }
    ReloadSetup(session, messages);
    LoadNarratorTranslations(program.Translations, program.Folders.SoundsFolder,
                             program.Settings.EditionYear);
    std::string phraseFile = program.Settings.SetupData.PbpPhraseFile;
    LoadPlayByPlayPhrases(program.Phrases, program.DefaultPhrases, program.SeasonMonthNames, phraseFile,
                          program.Folders.ProgramFolder, &messages);
}

std::string ReadOnlyLeagueText(const std::string& folder) {
    return "The league folder " + folder +
           " cannot be written (read-only media, or no permission to change it), so the league is open for "
           "reading only: its reports and windows show it, and whatever would change it is refused. To play "
           "or "
           "change it, make the folder writable and open the league again (Setup > Active Season).";
}

void RefuseActiveLeague(Session& session, const std::string& why, std::vector<std::string>& messages) {
    Program& program = session.program;
    const std::string folder = program.Folders.LeagueFolder;
    // A league refused is not open for reading only either: the user hears one thing of it.
    std::erase(messages, ReadOnlyLeagueText(folder));
    messages.push_back("The league " + folder + " could not be opened: " + why +
                       "\n\nChoose another league, or put this one right and choose it again.");
    program.RefusedLeagueFolder = folder;
    program.Folders.LeagueFolder.clear();
    session.LeagueLock.release();
    session.league = League{};
}

void CloseSession(Session& session) {
    WriteStatusTolerantly(session.program.Paths.DataRoot, "Closed", nullptr);
}

}  // namespace core
