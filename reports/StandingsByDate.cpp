/*
 * Rebuilds the standings of a chosen date or month by replaying part of the played games into a
 * copy of the team table. StandingsByDateReport drives it: the choice becomes a list of flags
 * parallel to the played games, the flagged games are posted into cleared team copies, and the
 * resulting league is printed. The same flags go both to the replay and to the printing options,
 * so they must belong to the very list of games stored in the rebuilt league. The date helpers
 * turn list rows and calendar months into the values a choice is made of.
 */
#include "reports/StandingsByDate.h"

#include <algorithm>

#include "core/teamload/TeamLoadRecords.h"
#include "season/Autoplay.h"
#include "season/GamePosting.h"

namespace reports {

namespace {

constexpr int kSeasonStartMonth = 9;  // September opens the season, August closes it
constexpr int kShootoutKind = 2;

// Team numbers start at 1, so slot 0 is refused. The lower bound is tested first because a
// negative number cast to size_t would become a huge index.
bool teamInTable(const core::TeamTable& teams, int team) {
    return team >= 1 && static_cast<std::size_t>(team) < teams.size();
}

// Everything a posted result writes, cleared so that the replay starts from no games.
void clearResults(core::TeamRecord& t) {
    t.ReplayWins = 0;
    t.ReplayLosses = 0;
    t.ReplayTies = 0;
    t.ReplayOvertimeLosses = 0;
    t.HomeWins = 0;
    t.HomeLosses = 0;
    t.HomeTies = 0;
    t.HomeOvertimeLosses = 0;
    t.StandingsMarks = {};
    t.SeasonCounter1179 = 0;
    t.ShootoutWins = 0;
    t.ReplayGoalsFor() = 0;
    t.ReplayGoalsAgainst() = 0;
    // Slots 1 to 10 are set to one blank; slot 0 keeps what the copied record held.
    for (std::size_t k = 1; k <= 10; ++k) t.LastGameResults[k] = " ";
}

// The sum is formed as an int and then held at the 16-bit limits, so 32760 + 10 stays at 32767
// instead of turning negative.
void addGoals(std::int16_t& field, int goals) {
    field = static_cast<std::int16_t>(std::clamp(field + goals, -32768, 32767));
}

// A stored shootout game's scores count the deciding goal for the winner: posting wants the
// tied scores and the shootout apart.
season::GameResult resultOf(const core::GameRecord& g) {
    season::GameResult r;
    r.VisitorTeam = g.VisitorTeam;
    r.HomeTeam = g.HomeTeam;
    r.Scores = {g.VisitorScore, g.HomeScore};
    r.Overtime = g.OvertimeKind == 1 || g.OvertimeKind == kShootoutKind;
    // A stored 4-3 shootout win for the visitor becomes scores of 3-3 with shootout goals of 1 for
    // the visitor. With equal scores there is no winner to take a goal from, so the scores stay as
    // stored.
    if (g.OvertimeKind == kShootoutKind && g.VisitorScore != g.HomeScore) {
        const std::size_t winner = g.VisitorScore > g.HomeScore ? 0 : 1;
        r.Scores[winner] -= 1;
        r.ShootoutGoals[winner] = 1;
    }
    return r;
}

}  // namespace

bool IsStandingsDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

int StandingsListMonth(int row) {
    // Row 3 gives 12, December; row 4 gives 13, which wraps to 1, January; row 11 gives 20 and so
    // 8, August.
    const int month = row + kSeasonStartMonth;
    return month > 12 ? month - 12 : month;
}

StandingsCalendarDay StandingsOpeningDate(const core::League& league) {
    StandingsCalendarDay latest;
    int latestKey = 0;
    for (const core::GameRecord& g : league.PlayedGames) {
        if (!IsStandingsDate(g.Month, g.Day)) continue;
        // Season month times 100 plus the day sorts dates in season order: day 15 of season month
        // 2 gives 215. Calendar months would put January before October. Days stay below 100, so a
        // day can't outweigh a month.
        const int key = core::SeasonMonthOf(g.Month) * 100 + g.Day;
        if (key > latestKey) {
            latestKey = key;
            latest = {g.Month, g.Day};
        }
    }
    // The key is still 0 when no played game had a usable date; the schedule then supplies the
    // opening day.
    if (latestKey > 0) return latest;
    const season::BoardDate open = season::FirstOpenDate(league.ScheduleGames);
    return {open.month, open.day};
}

std::string StandingsDateTitle(const core::SeasonMonthNameList& seasonMonthNames, int month, int day) {
    // The name list is indexed by season month: September, 9 + 4 = 13, wraps to 1, and August
    // gives 12.
    int seasonMonth = month + 4;
    if (seasonMonth > 12) seasonMonth -= 12;
    const std::string name =
        seasonMonth >= 1 && seasonMonth <= 12 ? seasonMonthNames[static_cast<std::size_t>(seasonMonth)] : "";
    return name + " " + std::to_string(day);
}

bool PlayedGameCountsByDate(const core::GameRecord& game, const StandingsDateChoice& choice) {
    const int month = game.Month;
    // Month mode ignores the day and every other month, so it shows one month's results, not a
    // running total.
    if (choice.Kind == StandingsDateChoice::Mode::Month) return month == choice.Month;
    const bool throughDay = month == choice.Month && game.Day <= choice.Day;
    // The season crosses the new year, so month numbers alone don't give the order. A choice of
    // November 10 takes September, October and November 1 to 10. A choice of February 10 takes
    // September to December, January and February 1 to 10.
    if (choice.Month >= kSeasonStartMonth)
        return (month >= kSeasonStartMonth && month < choice.Month) || throughDay;
    return month >= kSeasonStartMonth || month < choice.Month || throughDay;
}

std::vector<std::uint8_t> GamesIncludedByDate(const std::vector<core::GameRecord>& played,
                                              const StandingsDateChoice& choice) {
    std::vector<std::uint8_t> flags(played.size(), 0);
    for (std::size_t i = 0; i < played.size(); ++i)
        flags[i] = PlayedGameCountsByDate(played[i], choice) ? 1 : 0;
    return flags;
}

core::TeamTable TeamsAsOfDate(const core::TeamTable& teams, const std::vector<core::GameRecord>& played,
                              const std::vector<std::uint8_t>& included, int overtimeLossPoint) {
    core::TeamTable out = teams;
    // Clearing must come before the replay, as the copied records still hold the results of the
    // whole season, which would otherwise be counted twice.
    for (std::size_t t = 1; t < out.size(); ++t) clearResults(out[t]);
    for (std::size_t i = 0; i < played.size() && i < included.size(); ++i) {
        if (included[i] != 1) continue;
        const core::GameRecord& g = played[i];
        if (!teamInTable(out, g.VisitorTeam) || !teamInTable(out, g.HomeTeam)) continue;
        const season::GameResult r = resultOf(g);
        core::TeamRecord& visitor = out[static_cast<std::size_t>(g.VisitorTeam)];
        core::TeamRecord& home = out[static_cast<std::size_t>(g.HomeTeam)];
        // The goals come from the separated scores, so a 4-3 shootout win adds 3 for and 3 against
        // to both teams.
        addGoals(visitor.ReplayGoalsFor(), r.Scores[0]);
        addGoals(visitor.ReplayGoalsAgainst(), r.Scores[1]);
        addGoals(home.ReplayGoalsFor(), r.Scores[1]);
        addGoals(home.ReplayGoalsAgainst(), r.Scores[0]);
        // Wins after a shootout, so that regulation-and-overtime wins come from these games too.
        if (r.ShootoutGoals[0] != r.ShootoutGoals[1]) {
            core::TeamRecord& winner = r.ShootoutGoals[0] > r.ShootoutGoals[1] ? visitor : home;
            // The counter stops at 255 rather than starting again from 0.
            if (winner.ShootoutWins < 255) ++winner.ShootoutWins;
        }
        season::PostGameResult(out, r, overtimeLossPoint);
    }
    return out;
}

core::League LeagueAsOfDate(const core::League& league, const std::vector<core::GameRecord>& played,
                            const std::vector<std::uint8_t>& included) {
    core::League out;
    out.LeagueFolder = league.LeagueFolder;
    out.Rules = league.Rules;
    out.TeamTables = league.TeamTables;
    out.CalendarYear = league.CalendarYear;
    // The whole list is copied, not just the counted games, so that flag i still belongs to game
    // i.
    out.PlayedGames = played;
    out.Teams = TeamsAsOfDate(league.Teams, played, included, league.Rules.LeagueRules.OvertimeLossPoint);
    return out;
}

std::vector<std::string> StandingsByDateReport(const core::League& league,
                                               const std::vector<core::GameRecord>& played,
                                               const StandingsDateChoice& choice, const std::string& title,
                                               int teamNameChoice) {
    const std::vector<std::uint8_t> included = GamesIncludedByDate(played, choice);
    const core::League asOf = LeagueAsOfDate(league, played, included);
    StandingsOptions options;
    options.TeamNameChoice = teamNameChoice;
    options.DateTitle = title;
    // The options hold a pointer to the local flags, which therefore have to live until the
    // printing is done.
    options.DateGames = &included;
    ReportWriter out;
    PrintDivisionStandings(out, asOf, options);
    return out.takeLines();
}

}  // namespace reports
