/*
 * Turns played games into a log of meetings between chosen teams plus a summary per pairing, and
 * lays both out as fixed-width text. BuildTeamVsTeam walks the games once in their given order,
 * adding each to running tables and then writing its row from them, so the input order decides
 * what each row shows. The pairings are read from the same tables once the walk is over. Rows copy
 * the stars during that walk, so CopyScheduleStars has to run beforehand for its stars to appear.
 */
#include "reports/TeamVsTeam.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/ExchangeSort.h"

namespace reports {

namespace {

constexpr int kHighestTeam = 288;
// The series tables reach a little past the last team slot; games of teams beyond are never
// counted, since only teams 1..288 can be chosen.
constexpr int kSeriesTeams = 293;
constexpr std::array<std::size_t, 8> kGameWidths = {13, 1, 18, 18, 30, 30, 30, 18};
constexpr std::array<std::size_t, 7> kPairingWidths = {18, 18, 6, 24, 24, 18, 18};

// Directed counters: (a, b) and (b, a) are separate cells. Wins are filed under the winner first,
// goals under the scoring team first, ties under the visitor first. Indexes are not checked here,
// so callers test the team numbers beforehand; team 2 against 5 is cell 2 * 293 + 5 = 591.
class SeriesTable {
public:
    SeriesTable() : cells_(static_cast<std::size_t>(kSeriesTeams * kSeriesTeams), 0) {}
    int& operator()(int team, int opponent) {
        return cells_[static_cast<std::size_t>(team * kSeriesTeams + opponent)];
    }

private:
    std::vector<int> cells_;
};

bool inSeries(int team) { return team >= 0 && team < kSeriesTeams; }

const core::TeamRecord* versusTeamAt(const core::TeamTable& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}
std::string versusCityOf(const core::TeamTable& teams, int team) {
    const core::TeamRecord* t = versusTeamAt(teams, team);
    return t ? platform::TrimSpaces(t->City) : std::string();
}
std::string abbreviationOf(const core::TeamTable& teams, int team) {
    const core::TeamRecord* t = versusTeamAt(teams, team);
    return t ? platform::TrimSpaces(t->Abbreviation) : std::string();
}

std::string tiesText(int ties) { return ties > 0 ? "  T-" + std::to_string(ties) : std::string(); }

// An all-blank cell becomes a full column of blanks, and the heading "  Goals" loses its two
// leading blanks in print.
std::string fitted(const std::string& cell, std::size_t width) {
    const std::size_t first = cell.find_first_not_of(' ');
    std::string s = first == std::string::npos ? std::string() : cell.substr(first);
    s.resize(width, ' ');
    return s;
}

// The widths decide the number of columns: missing cells print as blanks and surplus cells are
// ignored.
template <std::size_t N>
std::string reportLine(const std::vector<std::string>& cells, const std::array<std::size_t, N>& widths) {
    std::string line;
    for (std::size_t c = 0; c < N; ++c)
        line += fitted(c < cells.size() ? cells[c] : std::string(), widths[c]);
    return line;
}

}  // namespace

// January (1) becomes 5 and August 12, while September (9) becomes 1 and December 4.
int CalendarSeasonMonth(int month) {
    if (month >= 1 && month <= 8) return month + 4;
    if (month >= 9 && month <= 12) return month - 8;
    return 0;
}

std::vector<int> TeamVsTeamListedTeams(const core::TeamTable& teams) {
    std::vector<int> listed;
    for (int t = 1; t <= kHighestTeam && static_cast<std::size_t>(t) < teams.size(); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) listed.push_back(t);
    // Padding gives short names the same length as long ones; cities that differ only after
    // character 20 compare as equal.
    const auto city20 = [&](int t) {
        std::string c = teams[static_cast<std::size_t>(t)].City;
        c.resize(20, ' ');
        return c;
    };
    exchangeSort(listed, [&](int a, int b) {
        // As read, whatever the locale: upper case before lower case, an accent with its letter.
        return platform::CompareAsRead(city20(a), city20(b)) > 0;
    });
    return listed;
}

void CopyScheduleStars(std::vector<core::GameRecord>& played, const std::vector<core::GameRecord>& schedule) {
    for (core::GameRecord& g : played) {
        // The year is not compared, and two meetings on one day with the same score both take the
        // first entry's stars.
        const auto same = [&](const core::GameRecord& s) {
            return s.Month == g.Month && s.Day == g.Day && s.HomeTeam == g.HomeTeam &&
                   s.VisitorTeam == g.VisitorTeam && s.VisitorScore == g.VisitorScore &&
                   s.HomeScore == g.HomeScore;
        };
        const auto found = std::find_if(schedule.begin(), schedule.end(), same);
        if (found != schedule.end()) g.GameStars = found->GameStars;
    }
}

const std::vector<std::string>& TeamVsTeamGameHeadings() {
    static const std::vector<std::string> h = {"Date",   "",       "Road",   "Home",
                                               "Star 1", "Star 2", "Star 3", "Season Series"};
    return h;
}

const std::vector<std::string>& TeamVsTeamPairingHeadings() {
    static const std::vector<std::string> h = {"Team Wins", "Opponent Wins", "Ties", "Road",
                                               "Home",      "  Goals",       ""};
    return h;
}

TeamVsTeamLogs BuildTeamVsTeam(const std::vector<core::GameRecord>& played, const core::TeamTable& teams,
                               const core::SeasonMonthNameList& monthNames, const TeamVsTeamQuery& query) {
    TeamVsTeamLogs logs;
    std::vector<bool> selected(kHighestTeam + 1, false);
    int selectedCount = 0;
    for (const int t : query.selectedTeams) {
        // A repeated number counts once, so a selection of {5, 5} is still one team and ends as
        // TooFewTeams.
        if (t < 0 || t > kHighestTeam || selected[static_cast<std::size_t>(t)]) continue;
        selected[static_cast<std::size_t>(t)] = true;
        ++selectedCount;
    }
    if (selectedCount < 2) {
        logs.outcome = TeamVsTeamOutcome::TooFewTeams;
        return logs;
    }
    const auto isSelected = [&](int t) {
        return t >= 0 && t <= kHighestTeam && selected[static_cast<std::size_t>(t)];
    };

    // Home wins are also counted in wins, so road wins are the difference of the two.
    SeriesTable wins, homeWins, ties, goals;
    for (const core::GameRecord& g : played) {
        const int v = g.VisitorTeam, h = g.HomeTeam;
        if (!isSelected(v) || !isSelected(h)) continue;
        if (query.mustIncludeTeam != 0 && v != query.mustIncludeTeam && h != query.mustIncludeTeam) continue;
        // The tables are updated before the row is built, because the series cell has to include
        // this game.
        if (g.VisitorScore == g.HomeScore)
            ++ties(v, h);
        else if (g.VisitorScore > g.HomeScore)
            ++wins(v, h);
        else {
            ++wins(h, v);
            ++homeWins(h, v);
        }
        goals(v, h) += g.VisitorScore;
        goals(h, v) += g.HomeScore;

        const int month = CalendarSeasonMonth(g.Month);
        std::vector<std::string> row(8);
        row[0] = (month > 0 ? monthNames[static_cast<std::size_t>(month)] : std::string()) + " " +
                 std::to_string(g.Day);
        row[2] = versusCityOf(teams, v) + platform::NumText(g.VisitorScore);
        row[3] = versusCityOf(teams, h) + platform::NumText(g.HomeScore);
        for (std::size_t s = 0; s < 3; ++s) row[4 + s] = g.GameStars[s];
        // Ties are kept per visitor, so both directions are added for the whole series.
        row[7] = abbreviationOf(teams, v) + platform::NumText(wins(v, h)) + " " + abbreviationOf(teams, h) +
                 platform::NumText(wins(h, v)) + tiesText(ties(v, h) + ties(h, v));
        logs.games.push_back(std::move(row));
        // Pushed together with the game row, so the same index finds a row and its box file.
        logs.rowBoxFiles.push_back(platform::TrimSpaces(g.BoxFile));
    }
    if (logs.games.empty()) {
        logs.outcome = TeamVsTeamOutcome::NoMatches;
        return logs;
    }

    // With no required team, a pairing appears twice, once from each side; otherwise only the
    // required team leads a row. Listed teams that were not selected have zero counters and drop
    // out below.
    for (const int a : query.listedTeams) {
        if (!inSeries(a)) continue;
        if (query.mustIncludeTeam != 0 && a != query.mustIncludeTeam) continue;
        for (const int b : query.listedTeams) {
            // A summary row needs at least one decided game between the two.
            if (!inSeries(b) || wins(a, b) + wins(b, a) < 1) continue;
            const std::string abbrA = abbreviationOf(teams, a), abbrB = abbreviationOf(teams, b);
            std::vector<std::string> row(7);
            row[0] = versusCityOf(teams, a) + platform::NumText(wins(a, b));
            row[1] = versusCityOf(teams, b) + platform::NumText(wins(b, a));
            row[2] = platform::NumText(ties(a, b) + ties(b, a));
            // Games on b's ice: a's road wins, b's home wins, and ties with a visiting. If a won 5
            // and 3 of those at home, its figure here is 2.
            row[3] = abbrA + platform::NumText(wins(a, b) - homeWins(a, b)) + "  " + abbrB +
                     platform::NumText(homeWins(b, a)) + tiesText(ties(a, b));
            // The mirror case on a's ice, so ties are read with b as the visitor.
            row[4] = abbrA + platform::NumText(homeWins(a, b)) + "  " + abbrB +
                     platform::NumText(wins(b, a) - homeWins(b, a)) + tiesText(ties(b, a));
            row[5] = std::to_string(goals(a, b)) + "-" + std::to_string(goals(b, a));
            logs.pairings.push_back(std::move(row));
        }
    }
    return logs;
}

std::vector<std::string> TeamVsTeamReport(const TeamVsTeamLogs& logs) {
    std::vector<std::string> lines;
    lines.push_back(reportLine(TeamVsTeamPairingHeadings(), kPairingWidths));
    for (const auto& row : logs.pairings) lines.push_back(reportLine(row, kPairingWidths));
    lines.emplace_back();
    lines.push_back(reportLine(TeamVsTeamGameHeadings(), kGameWidths));
    for (const auto& row : logs.games) lines.push_back(reportLine(row, kGameWidths));
    return lines;
}

}  // namespace reports
