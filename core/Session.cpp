#include "core/Session.h"

#include "platform/Paths.h"

namespace core {

void ReloadSetup(Session& session, std::vector<std::string>& messages) {
    Program& program = session.program;
    SetupContext context;
    context.ProgramFolder = program.Folders.ProgramFolder;
    context.InstallFolder = program.InstallFolder;
    context.EditionYear = EditionYear;
    context.dice = &session.dice;
    context.SettleDataFolders = [&](SetupContext& c) {
        LoadDataDrive(program.Folders, &messages);
        CreateDataFolders(program.Folders, program.NewsPainted, &messages);
        LoadRecentLeagues(program.Folders, program.NewsPainted, &messages);
        c.SoundsFolder = program.Folders.SoundsFolder;
        c.LeagueFolder = program.Folders.LeagueFolder;
    };
    context.LoadLeagueRules = [&] {
        League& league = session.league;
        LeagueRulesHooks hooks;
        hooks.loadTeamsAndGamePlans = [&] {
            LoadTeamsAndGamePlans(program.Folders.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                  EraShotsFrom(program.Era));
            return league.LeagueYear();
        };
        LeagueRulesLoadReport r =
            LoadLeagueRules(program.Folders.LeagueFolder, league.Rules, league.LeagueYear(), hooks);
        messages.insert(messages.end(), r.messages.begin(), r.messages.end());
    };
    context.StoreEncyclopediaSlotInRules = [&](std::uint8_t slot) {
        context.LoadLeagueRules();
        session.league.Rules.LeagueRules.EncyclopediaSlot = slot;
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
    WriteStatusFile(paths.DataRoot, "Open");
    session.dice.SeedFromClock();

    // The era table comes first: the team files' one-time upgrades read it.
    LoadEraTable(program.Era, program.Folders.ProgramFolder, installFolder, EditionYear);
    ReloadSetup(session, messages);
    LeagueLoadReport report = LoadLeague(session.league, program.Folders.LeagueFolder, program.Era);
    messages.insert(messages.end(), report.messages.begin(), report.messages.end());
    ReloadSetup(session, messages);
    std::string phraseFile = program.Settings.SetupData.PbpPhraseFile;
    LoadPlayByPlayPhrases(program.Phrases, program.DefaultPhrases, program.SeasonMonthNames, phraseFile,
                          program.Folders.ProgramFolder);
}

void CloseSession(Session& session) { WriteStatusFile(session.program.Paths.DataRoot, "Closed"); }

}  // namespace core
