#include "core/league/League.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "core/league/BoxFileCheck.h"
#include "core/league/PlayedGamesCheck.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace core {

int League::LeagueYear() const { return Teams.size() > 1 ? Teams[1].SeasonYear : 0; }

EraShotLookup EraShotsFrom(const EraTable& era) {
    return [&era](int year) {
        const EraRecord& e = era.forYear(year);
        return EraShotFigures{e.ProGoalsPerGame, e.ProSavePct};
    };
}

ScheduleTeamView ScheduleViewOf(const TeamTable& teams) {
    ScheduleTeamView view;
    view.Active.assign(teams.size(), false);
    view.SeasonYear.assign(teams.size(), 0);
    view.City.assign(teams.size(), std::string());
    for (std::size_t t = 1; t < teams.size(); ++t) {
        view.Active[t] = teams[t].Active == 1;
        view.SeasonYear[t] = teams[t].SeasonYear;
        view.City[t] = teams[t].City;
    }
    return view;
}

namespace {

// A season's games for each team: the era's season of the league year (a college league's when its
// first team is a college team); without one, the most games any team has on the schedule.
int seasonGamesPerTeam(const League& league, const EraTable& era) {
    for (std::size_t t = 1; t < league.Teams.size(); ++t) {
        if (league.Teams[t].Active != 1) continue;
        const EraRecord& e = era.forYear(league.LeagueYear());
        const int games = league.Teams[t].TeamKind == "C" ? e.CollegeGames : e.ProGames;
        if (games > 0) return games;
        break;
    }
    std::vector<int> perTeam(league.Teams.size(), 0);
    for (const GameRecord& g : league.ScheduleGames)
        for (const int team : {int{g.VisitorTeam}, int{g.HomeTeam}})
            if (team >= 1 && static_cast<std::size_t>(team) < perTeam.size())
                ++perTeam[static_cast<std::size_t>(team)];
    return perTeam.empty() ? 0 : *std::max_element(perTeam.begin(), perTeam.end());
}

LeagueLoadReport loadLeagueCopy(League& league, const std::filesystem::path& leagueFolder,
                                const EraTable& era, const std::filesystem::path& allLeaguesRecordsFolder) {
    League next;
    next.LeagueFolder = leagueFolder;
    next.AllLeaguesRecordsFolder = allLeaguesRecordsFolder;
    next.ReadOnly = !platform::FolderAcceptsWrites(leagueFolder);
    LeagueLoadReport report;
    const EraShotLookup eraShots = EraShotsFrom(era);
    auto loadTeams = [&] {
        LoadTeamsAndGamePlans(leagueFolder, next.Teams, next.Plans, next.TeamTables, eraShots);
        return next.LeagueYear();
    };

    // The rules' year defaults need the league year; a league already loaded once has it in
    // its team file, so read that first.
    int year = loadTeams();
    LeagueRulesHooks hooks;
    // A rules record that never had its teams loaded asks for them: they were read from this
    // folder just now and nothing has written to it since, so they are not read a second time.
    hooks.loadTeamsAndGamePlans = [&next] { return next.LeagueYear(); };
    LeagueRulesLoadReport rules = LoadLeagueRules(leagueFolder, next.Rules, year, hooks);
    report.messages.insert(report.messages.end(), rules.messages.begin(), rules.messages.end());

    LoadSchedule(leagueFolder, next.Rules.ScheduleFileText, ScheduleViewOf(next.Teams), next.ScheduleGames,
                 next.CalendarYear);
    next.PlayedGames = LoadScores(leagueFolder);
    next.Records = LoadRecords(next.RecordsFolder, leagueFolder);
    std::vector<std::int16_t> active(next.Teams.size(), 0);
    for (std::size_t t = 1; t < next.Teams.size(); ++t) active[t] = next.Teams[t].Active;
    LoadPlayoffs(next.Playoffs, leagueFolder, next.LeagueYear(), active);
    PlayedGamesFindings found = CheckPlayedGames(leagueFolder, next.Rules.ScheduleFileText,
                                                 next.ScheduleGames, next.PlayedGames, next.Teams);
    if (!found.disagreements.empty()) throw PlayedGamesDisagree(leagueFolder, std::move(found.disagreements));
    // Cut past its played games, the schedule agrees with "SCORES" and still lost the rest.
    CheckScheduleNotCutShort(leagueFolder, next.Rules.ScheduleFileText, next.ScheduleGames.size(),
                             next.ActiveTeamCount(), seasonGamesPerTeam(next, era));
    for (std::string& m : found.notes) report.messages.push_back(std::move(m));
    next.Players = readLeaguePlayers(leagueFolder);

    league = std::move(next);
    return report;
}

// "the 22 games of 10/30 to 11/12 are kept, from A at B on 10/30 to C at D on 11/12": the games of
// "SCORES" from `from` on.
std::string KeptGamesText(const League& league, std::size_t from) {
    const std::vector<GameRecord>& played = league.PlayedGames;
    const std::size_t n = played.size() - from;
    if (n == 1) return "the game " + GameNamed(played[from], league.Teams) + " is kept";
    const GameRecord& first = played[from];
    const GameRecord& last = played.back();
    const auto date = [](const GameRecord& g) {
        return std::to_string(g.Month) + "/" + std::to_string(g.Day);
    };
    return "the " + std::to_string(n) + " games of " + date(first) +
           (date(first) == date(last) ? "" : " to " + date(last)) + " are kept, from " +
           GameNamed(first, league.Teams) + " to " + GameNamed(last, league.Teams);
}

}  // namespace

std::filesystem::path AllLeaguesRecordsBook(const std::filesystem::path& allLeaguesRecordsFolder,
                                            const std::filesystem::path& leagueFolder) {
    std::error_code ec;
    if (allLeaguesRecordsFolder.empty() ||
        std::filesystem::equivalent(allLeaguesRecordsFolder, leagueFolder, ec))
        return {};
    return platform::findInFolder(allLeaguesRecordsFolder, kRecordsFileName);
}

LeagueLoadReport LoadLeague(League& league, const std::filesystem::path& leagueFolder, const EraTable& era,
                            const std::filesystem::path& allLeaguesRecordsFolder) {
    // A posting that a killed program left half made is made whole, thrown away when its journal
    // was not finished, or taken back when a new file it was to add has gone, before any file is read.
    std::string unfinished, refused;
    // The played games on disk before a journal is made whole, so the user hears which it kept.
    std::size_t playedBefore = 0;
    try {
        if (const auto length =
                platform::existingFileLength(platform::findInFolder(leagueFolder, kScoresFileName)))
            playedBefore = PlayedGameCountForLength(static_cast<std::size_t>(*length));
    } catch (const platform::FileError&) {
        // The load names a file it cannot read.
    }
    // The journal may name the program's all-leagues records book by its whole path, and no other
    // file outside the league: a league folder (and its journal) may come from anyone.
    const platform::JournalRecovery recovery = platform::RecoverJournal(
        leagueFolder, &unfinished, AllLeaguesRecordsBook(allLeaguesRecordsFolder, leagueFolder), &refused);
    try {
        LeagueLoadReport report = loadLeagueCopy(league, leagueFolder, era, allLeaguesRecordsFolder);
        if (recovery == platform::JournalRecovery::SetAside)
            report.messages.insert(
                report.messages.begin(),
                "The league's journal of an unfinished save was not applied: " + refused +
                    ". The league is opened as its files stand, and the journal is kept as \"" + unfinished +
                    "\" in the league folder.");
        else if (recovery == platform::JournalRecovery::RolledBack)
            report.messages.insert(
                report.messages.begin(),
                "When the program last stopped it was saving the games just played, and that "
                "save could not be finished: " +
                    unfinished + ". The save was undone, so those games stand unplayed; play them again.");
        else if (!unfinished.empty())
            report.messages.insert(
                report.messages.begin(),
                "When the program last stopped it was saving the games just played: " + unfinished +
                    ". Restore that file from a copy of the league to show its game.");
        if (recovery == platform::JournalRecovery::Replayed && league.PlayedGames.size() > playedBefore)
            report.messages.insert(
                report.messages.begin(),
                "A save of games played that was not finished when the program last stopped "
                "(or when the disk or folder last failed) is made whole now: " +
                    KeptGamesText(league, playedBefore) + ".");
        return report;
    } catch (const std::bad_alloc&) {
        // Every file's length is checked before it is read; should memory still run out, the
        // user hears which league could not be opened, never a bare allocation failure.
        throw platform::FileError(leagueFolder, "is too large to be opened: the memory ran out");
    }
}

GamePlanRecord* PlanOf(League& league, int team) {
    if (team < 1 || team > kMaxTeams || static_cast<std::size_t>(team) >= league.Plans.size()) return nullptr;
    return &league.Plans[static_cast<std::size_t>(team)];
}

}  // namespace core
