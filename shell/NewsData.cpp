/*
 * Gathers the data behind the opening screen into state.News. SetNews reloads teams, players,
 * scores and schedule from the league folder and derives grids, captions and game lists from them.
 * The steps build on each other: teams come first, because the grids, the power ratings and the
 * city names are all taken from them, and each game list is made after its file is loaded. The
 * date and row functions depend only on their arguments.
 */
#include "shell/NewsData.h"

#include <algorithm>
#include <filesystem>

#include "core/league/League.h"
#include "core/league/PositionFix.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SideRatings.h"
#include "platform/Text.h"
#include "reports/PowerRankings.h"
#include "shell/StartUp.h"

namespace shell {

namespace {

// The position correction runs once per league, for these seasons' data; its rules byte then
// says it ran.
constexpr int kPositionFixDone = 188;

// A number outside the table gives an empty name instead of reading past its end.
std::string city(const core::League& league, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City);
}

// Blanks inside the name go as well, not only those at its ends.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Both sides are upper-cased, so "Projection/" and "PROJECTION/" match alike. The length test
// keeps the substr start from wrapping when the text is shorter than the tail.
bool endsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    return platform::AsciiUpper(text.substr(text.size() - tail.size())) == platform::AsciiUpper(tail);
}

// The folder's name as the projection checks read it: trimmed, with the trailing separator the
// stored folder names carry.
std::string folderText(const std::filesystem::path& folder) {
    std::string text = platform::TrimSpaces(folder.string());
    if (!text.empty() && text.back() != '/') text += '/';
    return text;
}

}  // namespace

// The season's year starts in September: 9 gives 13 - 12 = 1, October gives 2, January gives 5 and
// August gives 12. Callers check for 1..12 first, which keeps the result within 1..12 too.
int SeasonMonthOf(int calendarMonth) {
    const int m = calendarMonth + 4;
    return m > 12 ? m - 12 : m;
}

std::string FullGameDate(const core::SeasonMonthNameList& names, int calendarMonth, int day) {
    if (calendarMonth < 1 || calendarMonth > 12) return {};
    return platform::TrimSpaces(names[static_cast<std::size_t>(SeasonMonthOf(calendarMonth))]) + " " +
           std::to_string(day);
}

std::string ShortGameDate(const core::SeasonMonthNameList& names, int calendarMonth, int day) {
    if (calendarMonth < 1 || calendarMonth > 12) return {};
    return platform::TrimSpaces(names[static_cast<std::size_t>(SeasonMonthOf(calendarMonth))]).substr(0, 3) +
           " " + std::to_string(day);
}

std::vector<RecentGameRow> RecentGameRows(const core::League& league,
                                          const core::SeasonMonthNameList& names) {
    std::vector<RecentGameRow> rows;
    // The list is walked from its end, so the last record of the scores file becomes the first
    // row. Games skipped for a team number above the limit do not count towards the maximum.
    for (auto it = league.PlayedGames.rbegin(); it != league.PlayedGames.rend(); ++it) {
        const core::GameRecord& g = *it;
        if (g.VisitorTeam > core::kMaxTeams || g.HomeTeam > core::kMaxTeams) continue;
        std::string result = city(league, g.VisitorTeam) + " " + std::to_string(g.VisitorScore) + " " +
                             city(league, g.HomeTeam) + " " + std::to_string(g.HomeScore);
        if (g.OvertimeKind == 1) result += " (OT)";
        if (g.OvertimeKind == 2) result += " (SO)";
        rows.push_back({withoutBlanks(g.BoxFile), ShortGameDate(names, g.Month, g.Day), result});
        if (static_cast<int>(rows.size()) >= kMostRecentGames) break;
    }
    return rows;
}

std::vector<UpcomingGameRow> UpcomingGameRows(const core::League& league,
                                              const core::SeasonMonthNameList& names) {
    std::vector<UpcomingGameRow> rows;
    if (league.Rules.LeagueRules.PlayoffLeagueFlag == 1) return rows;
    // The unplayed games by (season month, day), schedule order kept within a day.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < league.ScheduleGames.size(); ++i) {
        const core::GameRecord& g = league.ScheduleGames[i];
        // Besides picking unplayed games, this keeps bad dates away from the month conversion and
        // the sort.
        if (g.Status == "U" && g.Month >= 1 && g.Month <= 12 && g.Day >= 1 && g.Day <= 31) order.push_back(i);
    }
    // Sorting by season month puts October 30 (month 2) before January 2 (month 5), which calendar
    // months would reverse. Positions are sorted instead of records, so the schedule keeps its
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const core::GameRecord& x = league.ScheduleGames[a];
        const core::GameRecord& y = league.ScheduleGames[b];
        const int mx = SeasonMonthOf(x.Month), my = SeasonMonthOf(y.Month);
        return mx != my ? mx < my : x.Day < y.Day;
    });
    for (std::size_t i : order) {
        if (static_cast<int>(rows.size()) >= kMostUpcomingGames) break;
        const core::GameRecord& g = league.ScheduleGames[i];
        // The row carries the game's position in ScheduleGames, which holds only until the
        // schedule is loaded again.
        rows.push_back({static_cast<int>(i), ShortGameDate(names, g.Month, g.Day),
                        city(league, g.VisitorTeam) + " @ " + city(league, g.HomeTeam),
                        FullGameDate(names, g.Month, g.Day)});
    }
    return rows;
}

// False means nothing was gathered. While a game is in progress the old news stays as it is;
// without a usable league folder it is cleared. The fields are filled one by one in state.News and
// Built is set last, so a load that throws can leave new and old values side by side.
bool SetNews(core::Session& session, MainMenuState& state) {
    if (state.GameInProgress()) return false;
    core::League& league = session.league;
    // With no league open there is nothing to gather, and no folder to read its files from (an
    // empty folder would be the current one, where the reads would create league files). A
    // folder gone since the league was opened (taken away while a window was open) has been
    // reported by the activation that found it missing; reading it would only try to make its
    // files again and say so once more.
    std::error_code gone;
    if (league.LeagueFolder.empty() || !std::filesystem::is_directory(league.LeagueFolder, gone)) {
        state.News = NewsData();
        return false;
    }
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    NewsData& news = state.News;
    const core::SeasonMonthNameList& names = session.program.SeasonMonthNames;

    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session.program.Era));

    news.LeaderPictureList.assign(kLeaderPanelNames.begin(), kLeaderPanelNames.end());
    // Entry 0 is a filler, so the first active team sits at index 1. Its name is the first one
    // after the fixed panel names in LeaderPictureList, and both lists must grow together.
    news.LeaderPictureTeams.assign(1, 0);
    bool replayBegun = false;
    bool replayStandings = false;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < league.Teams.size(); ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        news.LeaderPictureTeams.push_back(t);
        std::string name = team.City;
        // Names are padded or cut to exactly 20 characters.
        name.resize(20, ' ');
        news.LeaderPictureList.push_back(name);
        if (core::ReplayGamesPlayed(team) > 0) replayBegun = true;
        if (team.ReplayWins + team.ReplayLosses > 0) replayStandings = true;
    }

    // Kind 2 starts once an active team has a replay game. Hiding real statistics forces
    // NewsStatsKind to 2 even before that, while the grids stay at kind 1.
    news.GridStatsKind = replayBegun ? 2 : 1;
    news.NewsStatsKind = rules.HideRealStats == 1 ? 2 : news.GridStatsKind;
    news.HideRealStatsShown = rules.HideRealStats == 1;

    LoadPlayerTable(session, state);
    news.LeagueFightTotal = state.Players.FightTotal;
    const bool projection = endsWithNoCase(folderText(league.LeagueFolder), "PROJECTION/");
    // A projection folder gets 0 however high the fight total is.
    news.LeagueFightFlag = !projection && news.LeagueFightTotal >= kFightDataThreshold ? 1 : 0;
    news.Season2020FullLength = core::FullSeason2020FlagOf(state.Players.Players);

    news.PlayerGrid =
        core::BuildPlayerGrid(news.GridStatsKind, state.Players, league.Teams, session.program.Era);

    // The inputs point at the league's own tables, so the scores and the division groups must be
    // filled before BuildTeamGrid runs.
    core::TeamGridInputs in;
    in.kind = news.GridStatsKind;
    in.showRealStandings = state.ShowRealStandings;
    in.teams = &league.Teams;
    for (const reports::PowerRank& r : reports::ComputePowerRankings(league.Teams))
        in.powerRatings.push_back({r.Team, r.Rating});
    league.PlayedGames = core::LoadScores(league.LeagueFolder);
    in.played = &league.PlayedGames;
    in.rules = &rules;
    core::ComputeDivisionGroups(news.Groups, league.Teams);
    news.TeamGrid = core::BuildTeamGrid(in, news.Groups);

    news.ReplayStandingsShown = replayStandings && !state.ShowRealStandings;
    news.StandingsCaption = news.ReplayStandingsShown ? " Replay Standings " : " Real Standings ";
    news.RecentGames = RecentGameRows(league, names);

    core::LoadSchedule(league.LeagueFolder, rules.ScheduleFileName, core::ScheduleViewOf(league.Teams),
                       league.ScheduleGames, league.CalendarYear);
    news.UpcomingGames = UpcomingGameRows(league, names);

    LoadCareerSnapshots(session, state);

    // 2024 data (and a 2025 projection) get their position eligibility settled once.
    const int year = state.Players.Count() >= 1 ? state.Players.Players[1].BaseYear : 0;
    const bool projectionFolder = folderText(league.LeagueFolder).ends_with("Projection/");
    if ((year == 2024 || (year == 2025 && projectionFolder)) && rules.PositionFixMarker != kPositionFixDone)
        core::CorrectPositionEligibility(league);
    news.Built = true;
    return true;
}

}  // namespace shell
