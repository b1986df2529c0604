/*
 * Does the window-free work of a run: loading at the start, first-run steps, label and menu
 * decisions, and the release at exit. StartProgramSession repairs the phrase file, starts the
 * session and hands over to FinishLoad, which reads the player table only when a league folder is
 * open. The one-time steps compare a mark in the setup record, set it and save it through
 * SaveSessionSetup. File errors the run can survive are turned into messages.
 */
#include "shell/StartUp.h"

#include <system_error>

#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "core/settings/Setup.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/StockMedia.h"

namespace fs = std::filesystem;

namespace shell {

void LoadPlayerTable(core::Session& session, MainMenuState& state) {
    core::League& league = session.league;
    state.Players = core::LoadDataBase(league.LeagueFolder, league.Teams, session.program.Era);
    if (state.Players.FileWritten) league.Players = core::readLeaguePlayers(league.LeagueFolder);
}

fs::path CareerPlayerFileOf(const core::Session& session, const MainMenuState& state) {
    const core::SetupRecord& setup = session.program.Settings.SetupData;
    return core::CareerPlayerFile(state.EncyclopediaRoot, setup.EncyclopediaSlot, setup.EncyclopediaNames);
}

void LoadCareerSnapshots(const core::Session& session, MainMenuState& state) {
    core::LoadCareerSnapshots(state.Career, CareerPlayerFileOf(session, state));
}

// With messages null a failure shows only in the return value.
bool WriteStatus(const core::Session& session, const std::string& state, std::vector<std::string>* messages) {
    try {
        core::WriteStatusFile(session.program.Paths.DataRoot, state);
        return true;
    } catch (const std::exception& e) {
        // Only other programs read the status file; the run goes on without it.
        if (messages) messages->push_back(std::string("The status file could not be written: ") + e.what());
        return false;
    }
}

bool RepairPhraseFile(const fs::path& programFolder) {
    std::error_code ec;
    const fs::path user = platform::findInFolder(programFolder, "HKpbp.HKp");
    const fs::path factory = platform::findInFolder(programFolder, "HCKYpbp");
    // A missing file counts as an empty one: a missing user file takes the default as a short one does.
    if (!fs::is_regular_file(factory, ec)) return false;
    // A user file of 999 bytes is replaced and one of 1000 is kept, as is anything of that name
    // that is not a regular file. If the size cannot be read the file is kept too.
    if (fs::exists(user, ec) && (!fs::is_regular_file(user, ec) || fs::file_size(user, ec) >= 1000 || ec))
        return false;
    // On failure file_size returns the largest possible value, which would pass the size test, so
    // ec has to be checked as well.
    if (fs::file_size(factory, ec) <= 50000 || ec) return false;
    platform::writeFileAtomic(user, platform::readWholeFile(factory));
    return true;
}

void StartProgramSession(core::Session& session, MainMenuState& state, const core::ProgramPaths& paths,
                         const fs::path& installFolder, std::vector<std::string>& messages) {
    // The folder must exist before the repair, which may write into it. A failure here is passed
    // on to the caller, whereas a failed repair only adds a message.
    platform::ensureFolder(paths.ProgramFolder);
    try {
        RepairPhraseFile(paths.ProgramFolder);
    } catch (const platform::FileError& e) {
        messages.push_back(e.what());  // the phrase loader falls back on the built-in phrases
    }
    core::StartSession(session, paths, installFolder, messages);
    FinishLoad(session, state, messages);
}

void ListSpeechVoices(MainMenuState& state, platform::SpeechVoices& voices) {
    // Cleared before asking, so the list is empty rather than out of date until the answer comes.
    state.VoiceList.clear();
    try {
        // The answer may come after this function has returned; the catch covers only the request
        // itself.
        voices.ListVoices([&state](platform::VoiceDescriptions list) { state.VoiceList = std::move(list); });
    } catch (...) {
        // A voice list is a nicety: a speech service that cannot even be asked leaves it empty.
        state.VoiceList.clear();
    }
}

void FinishLoad(core::Session& session, MainMenuState& state, std::vector<std::string>& messages) {
    state.NewsRefresh = true;
    state.game->Sides.FirstPlayRun = false;
    if (!session.program.Folders.LeagueFolder.empty()) {
        try {
            LoadPlayerTable(session, state);
        } catch (const platform::FileError& e) {
            // A player file that cannot be read refuses its league as any other league file does.
            core::RefuseActiveLeague(session, e.what(), messages);
            // LoadPlayerTable can fail before or after it has replaced the table, so it is emptied
            // here in either case and no rows of a refused league stay behind.
            state.Players = core::PlayerTable{};
        }
    }
    // Runs even without a league or after one was refused.
    core::ReloadSetup(session, messages);
}

void SaveSessionSetup(core::Session& session) {
    core::Program& program = session.program;
    core::SetupContext context;
    context.ProgramFolder = program.Folders.ProgramFolder;
    context.InstallFolder = program.InstallFolder;
    context.SoundsFolder = program.Folders.SoundsFolder;
    context.LeagueFolder = program.Folders.LeagueFolder;
    context.EditionYear = core::EditionYear;
    // The context only borrows the session's dice, so it is built anew for each save and not kept.
    context.dice = &session.dice;
    core::SaveSetup(program.Settings, context);
}

std::string EditionLabelText(int editionYear) { return std::to_string(editionYear) + " Edition"; }

std::string LeagueLabelText(const std::string& leagueFolder) { return " " + leagueFolder + " "; }

std::string NetworkLabelText(bool netHost, bool netClient) {
    if (netHost) return "Hosting Internet Game Session";
    if (netClient) return "Connected To Internet Game Session";
    return "";
}

// The client test comes first: a network client gets false even when no game is in progress.
std::optional<bool> LockedMenusEnabled(bool gameInProgress, bool netClient) {
    if (netClient) return false;
    if (!gameInProgress) return true;
    return std::nullopt;
}

bool PlayoffButtonsVisible(const core::Session& session) {
    return session.league.Rules.LeagueRules.PlayoffLeagueFlag != 0;
}

std::array<MenuItemState, 6> PlayoffFolderMenuStates(const core::Session& session) {
    const core::RulesRecord& rules = session.league.Rules.LeagueRules;
    const bool playoffFolder = rules.PlayoffLeagueFlag != 0;
    // Exactly one of the two groups is enabled at a time. For the last item, any
    // PlayoffModuleExists value other than 1 counts as no playoff folder yet.
    return {{{MainCommandId::ScheduledPlayoffGames, playoffFolder},
             {MainCommandId::UnscheduledPlayoffGames, playoffFolder},
             {MainCommandId::PlayoffBracket, playoffFolder},
             {MainCommandId::UnscheduledLeagueGame, !playoffFolder},
             {MainCommandId::ScheduledLeagueGame, !playoffFolder},
             {MainCommandId::CreatePlayoffFolder, !playoffFolder && rules.PlayoffModuleExists != 1}}};
}

bool InstallStockMediaIfDue(core::Session& session, const std::function<void()>& unpack) {
    core::SetupRecord& setup = session.program.Settings.SetupData;
    const std::filesystem::path& install = session.program.InstallFolder;
    const tools::ModMediaFolders media = tools::ModMediaOf(session);
    // A program folder marked before the stock media could be unpacked has none of it: it is
    // unpacked once more, keeping whatever the folders hold.
    if (setup.MediaInstalledMarker == kMediaInstalledMark && !tools::NoStockMediaInstalled(install, media))
        return false;
    // Must be read before the next line sets the mark. It is true here only when the mark was
    // found but none of the stock files was.
    const bool marked = setup.MediaInstalledMarker == kMediaInstalledMark;
    // Set in memory before unpacking but saved afterwards, so if unpack throws, this function has
    // not written the mark to disk.
    setup.MediaInstalledMarker = kMediaInstalledMark;
    if (unpack) unpack();
    if (!marked) SaveSessionSetup(session);
    // The folders are looked at again instead of relying on unpack, which may be empty or may have
    // placed nothing.
    return !tools::NoStockMediaInstalled(install, media);
}

bool SeasonInstallDue(const core::Session& session) {
    return session.program.Settings.SetupData.InstallShownMarker != kInstallShownMark;
}

void MarkSeasonInstallShown(core::Session& session) {
    session.program.Settings.SetupData.InstallShownMarker = kInstallShownMark;
    SaveSessionSetup(session);
}

void ReloadScheduleIfIdle(core::Session& session, const MainMenuState& state) {
    // No league open (refused, in use by another program): there is no schedule to read, and the
    // empty rules would only add a second, baffling message to the one that said why.
    if (state.GameInProgress() || session.program.Folders.LeagueFolder.empty()) return;
    core::League& league = session.league;
    // The schedule is read against the teams in memory, so the team table has to be loaded by now.
    core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, core::ScheduleViewOf(league.Teams),
                       league.ScheduleGames, league.CalendarYear);
}

bool NewsletterQuestionDue(core::Session& session) {
    core::SetupRecord& setup = session.program.Settings.SetupData;
    if (setup.NewsletterEdition == core::EditionYear) return false;
    // Stored and saved before the question is shown, so closing the window without an answer still
    // counts as asked. The edition has to fit 16 bits, or the comparison above would not match on
    // the next run.
    setup.NewsletterEdition = static_cast<std::int16_t>(core::EditionYear);
    SaveSessionSetup(session);
    return true;
}

void ReleaseTables(core::Session& session, MainMenuState& state) {
    state.Players = core::PlayerTable{};
    // Swapping with an empty temporary frees the old storage at the end of the statement, where
    // clearing could keep it reserved. Both tables are empty afterwards, so nothing may index a
    // team or player from here on.
    core::LeaguePlayers().swap(session.league.Players);
    core::TeamTable().swap(session.league.Teams);
    for (auto& side : state.game->Sides.SidePlayers)
        for (core::PlayerRecord& slot : side) slot = core::PlayerRecord{};
}

bool DeveloperFolderExists(const core::Session& session) {
    std::error_code ec;
    // With ec passed, a folder that is missing or cannot be examined gives false instead of an
    // exception.
    return fs::is_directory(platform::findInFolder(session.program.Paths.DataRoot, "VbVantrel"), ec);
}

}  // namespace shell
