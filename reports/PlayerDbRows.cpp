/*
 * Turns the league's player table into the grid of one player database report. BuildPlayerDbGrid
 * lays out the headers, walks the table, lets keptBySearch judge each record that is not carried
 * over, and builds the kept rows cell by cell in header order. It then picks the report's key
 * column and hands the grid to SortPlayerDbGrid, which also writes the ranks. Cells are plain
 * texts, so the sort has to read the numbers back out of them. The league is only read, and
 * nothing is kept between calls.
 */
#include "reports/PlayerDbRows.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/league/OnIceMetrics.h"
#include "core/records/PositionText.h"
#include "platform/Numbers.h"
#include "reports/PlayerDatabase.h"

namespace reports {

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for the negative
    // values a signed char takes above 0x7F.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Names are held in the records' one-byte code page: its accented small letters have capitals
// too, so "åld" finds "Åldervoss".
std::string upperName(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // In code page 1252 the letters from 0xE0 to 0xFE lie 0x20 above their capitals, but 0xF7
        // is the division sign and stays. 0x9A, 0x9C and 0x9E lie 0x10 above theirs, and 0xFF has
        // its capital at 0x9F.
        if (u < 0x80)
            c = static_cast<char>(std::toupper(u));
        else if ((u >= 0xE0 && u <= 0xFE && u != 0xF7) || u == 0x9A || u == 0x9C || u == 0x9E)
            c = static_cast<char>(u - (u >= 0xE0 ? 0x20 : 0x10));
        else if (u == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return s;
}
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A cell's text as a number when the whole text is one.
std::optional<double> numberOf(const std::string& text) {
    std::string t = trimmed(text);
    // Thousands commas go first, so a salary cell "1,250,000" reads as 1250000. strtod must then
    // use up the whole text: "12-8" stops at the hyphen and counts as text.
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return std::nullopt;
    return v;
}

// The names a box compares against: the box's whole text against as many leading characters
// of the player's trimmed name.
bool nameMatches(const std::string& box, const std::string& name) {
    if (trimmed(box).empty()) return true;
    // A box longer than the name is compared with the whole name and so fails: "Smithson" does not
    // find "Smith", while "smi" does.
    return upperName(box) == upperName(trimmed(name).substr(0, box.size()));
}

bool teamSelected(const PlayerDbSearch& s, int team) {
    // The last list entry, after the divisions and the teams, is the free agents' own. With 30
    // teams it is 36 + 30 + 1 = 67, and the teams are entries 37 to 66.
    const int entries = kPlayerDbDivisionEntries + static_cast<int>(s.teamOrder.size()) + 1;
    const int c = s.teamChoice;
    // The free agents follow their own box whatever else is chosen.
    if (team == 999) return s.freeAgents;
    if (c == 0) return (team >= 1 && team <= 288) || (team >= 1001 && team <= 1288) || team == 777;
    // A traded player's record counts for the team it was made with: code 1005 is selected
    // together with team 5.
    const int own = team > 1000 ? team - 1000 : team;
    // A division is twelve consecutive team codes, so entry 2 selects 13 to 24. Codes end at 288,
    // which leaves entries above 24 without players.
    if (c <= kPlayerDbDivisionEntries) return own >= (c - 1) * 12 + 1 && own <= std::min(c * 12, 288);
    if (c == entries) return false;
    const auto index = static_cast<std::size_t>(c - kPlayerDbDivisionEntries - 1);
    return index < s.teamOrder.size() && own == s.teamOrder[index];
}

// A player may hold several positions and passes on one match. A choice not listed here, such as
// "All Positions", lets everyone through.
bool positionPasses(const std::string& choice, const core::PlayerRecord& p) {
    if (choice == "Skater") return p.PlaysLeftWing || p.PlaysCenter || p.PlaysRightWing || p.PlaysDefense;
    if (choice == "Forward") return p.PlaysLeftWing || p.PlaysCenter || p.PlaysRightWing;
    if (choice == "Goalie") return p.PlaysGoal != 0;
    if (choice == "Defenseman") return p.PlaysDefense != 0;
    if (choice == "Left Wing") return p.PlaysLeftWing != 0;
    if (choice == "Right Wing") return p.PlaysRightWing != 0;
    if (choice == "Center") return p.PlaysCenter != 0;
    return true;
}

bool minimumsPass(const PlayerDbSearch& s, const std::string& reportName, const core::PlayerRecord& p) {
    using M = PlayerDbMinimum;
    const auto box = [&](M m) { return PlayerDbBoxValue(s.minimum(m)); };
    const core::StatBlockRecord& b = p.stats(s.kind);
    bool skaters = true, goalies = true;
    // The report's name, already in capitals, decides which boxes count. "GOALIE" uses the goalie
    // boxes alone, an ordinary report the skater boxes alone, and "GOALIE RATES" both, because the
    // next test adds the goalie boxes without dropping the skater ones.
    if (reportName == "GOALIE" || reportName == "R VS R GOALIE")
        skaters = false;
    else
        goalies = false;
    if (startsWith(reportName, "GOALIE") || endsWith(reportName, "GOALIE") || endsWith(reportName, "GOALIES"))
        goalies = true;
    if (skaters) {
        const double minutes = b.IceSeconds / 60.0;
        const double fights = s.kind == 1 ? p.RealFights : p.ReplayFights;
        // A player fails when the box is greater than his figure, so an equal figure passes and an
        // empty box, read as 0, stops nobody with a figure of 0 or more. Ratings are stored in
        // tenths: a box of 7 needs a stored 70.
        const std::pair<M, double> tests[] = {
            {M::Games, b.GamesPlayed},
            {M::Toi, minutes},
            {M::Points, b.Goals + b.Assists},
            {M::Goals, b.Goals},
            {M::Assists, b.Assists},
            {M::Pim, b.PenaltyMinutes},
            {M::Fights, fights},
            {M::Offense, p.OffenseRating / 10.0},
            {M::Defense, p.DefenseRating / 10.0},
            {M::Shots, b.ShotsOnGoal},
            {M::ShootingPct, b.ShotsOnGoal >= 1 ? 100.0 * b.Goals / b.ShotsOnGoal : 0.0},
            {M::PowerPlayGoals, b.PowerPlayGoals},
            {M::ShortHandedGoals, b.ShortHandedGoals},
        };
        for (const auto& [m, value] : tests)
            if (box(m) > value) return false;
        // Kept out of the table above because it divides by games. With 1200 minutes in 80 games
        // the figure compared is 15.
        if (b.GamesPlayed > 0 && box(M::ToiPerGame) > minutes / b.GamesPlayed) return false;
        // An empty plus/minus box lets every value through, negative ones too.
        if (!s.minimum(M::PlusMinus).empty() && box(M::PlusMinus) > b.PlusMinus) return false;
    }
    if (goalies) {
        if (box(M::GoalieGames) > b.GamesPlayed || box(M::GoalieSaves) > b.Saves ||
            box(M::GoalieWins) > b.Wins || box(M::GoalieRating) > p.GoalieRating / 10.0)
            return false;
        // This is a fraction, unlike the shooting percentage above: 900 saves and 100 goals
        // against give 0.9, so the box has to hold .900 and not 90.
        const double savePct = b.Saves > 0 ? static_cast<double>(b.Saves) / (b.Saves + b.GoalsAgainst) : 0.0;
        if (box(M::GoalieSavePct) > savePct) return false;
        double gaa = 0;
        // Goals per sixty minutes: 150 goals in 180000 seconds, or 3000 minutes, give 3.00.
        // Without recorded ice time the average falls back to goals per game.
        if (b.IceSeconds > 0)
            gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
        else if (b.GamesPlayed >= 1)
            gaa = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
        // This box is an upper limit, so an empty one has to be skipped. Read as 0 it would turn
        // away every goalie who let in a goal.
        if (!trimmed(s.minimum(M::GoalieMaxGaa)).empty() && gaa > box(M::GoalieMaxGaa)) return false;
    }
    return true;
}

// Whether a player passes the search's tests: team, kind, record, report and the boxes.
bool keptBySearch(const PlayerDbSearch& s, const std::string& t, int report, const core::PlayerRecord& p) {
    const int kind = s.kind;
    const int team = p.TeamNumber;
    if (s.teamChoice > 0 && !teamSelected(s, team)) return false;
    if (team < 1) return false;
    // Real statistics leave out the combined totals (777) but keep the traded records, 1001 to
    // 1288. Replay statistics do the opposite through the next test.
    if (kind == 1 && (team == 777 || team >= 1289)) return false;
    if (kind == 2 && team >= 1000) return false;
    if (team == 999 && !s.freeAgents) return false;
    if (p.PlayerNumber < 1) return false;
    if (p.stats(kind).GamesPlayed == 0) return false;
    if (p.BaseYear < 1800 || p.BaseYear > 2050) return false;
    if (trimmed(p.FirstName).empty() && trimmed(p.LastName).empty()) return false;
    if ((report == 6 || report == 14 || report == 17) && p.PlaysGoal != 1) return false;
    // Report 18 looks at the replay games whichever kind is being shown.
    if (report == 18 && (p.PlaysGoal == 1 || p.stats(2).GamesPlayed == 0)) return false;
    if (!minimumsPass(s, t, p)) return false;
    if (!positionPasses(s.positionChoice, p)) return false;
    if (!nameMatches(s.firstName, p.FirstName) || !nameMatches(s.lastName, p.LastName)) return false;
    const double firstYear = PlayerDbBoxValue(s.firstYear), lastYear = PlayerDbBoxValue(s.lastYear);
    // A year box counts only from 1870 to 2100, so an empty or half-typed one such as "19" filters
    // nothing. Both limits are inclusive.
    if (firstYear >= 1870 && firstYear <= 2100 && firstYear > p.BaseYear) return false;
    if (lastYear >= 1870 && lastYear <= 2100 && lastYear < p.BaseYear) return false;
    return true;
}

// "John" and "Smith" give "Smith,John". If the short name has seven characters, two more than
// "Smith", the cell is "Smith,J".
std::string nameCell(const core::PlayerRecord& p) {
    const std::string last = trimmed(p.LastName);
    std::string first = trimmed(p.FirstName);
    // A short name that is the last name plus an initial marks a player known by his initial.
    if (trimmed(p.ShortName).size() == last.size() + 2) first = first.substr(0, 1);
    return last + "," + first;
}

// A traded record shows the team behind its code, 1005 giving team 5's abbreviation. A code
// outside the team table gives an empty cell.
std::string teamCell(const core::PlayerRecord& p, const core::TeamTable& teams, int kind) {
    const int t = p.TeamNumber;
    const auto abbreviation = [&](int team) {
        return team >= 1 && static_cast<std::size_t>(team) < teams.size()
                   ? teams[static_cast<std::size_t>(team)].Abbreviation
                   : std::string();
    };
    if (t == 777) return kind == 2 ? p.CombinedTeamsTag : std::string();
    if (t == 999) return kind == 1 ? " FA" : "*";
    if (t < 1000) return abbreviation(t);
    if (t <= 1288) return abbreviation(t - 1000);
    return {};
}

// Takes the report's name in capitals and returns the header, also in capitals, of the column it
// is first ordered on.
std::string defaultKey(const std::string& t) {
    if (t == "SPECIAL TEAMS") return "PPG";
    if (t == "PENALTIES") return "PIM";
    if (t == "GOALIE" || t == "R VS R GOALIE") return "GAA";
    if (t == "HIGHS GAMES - GOALIES") return "SVS";
    if (t == "GOALIE RATES") return "RATE";
    if (t == "SALARY") return "SALARY";
    if (t == "POSSESSION METRICS") return "PDO";
    return "P";
}

}  // namespace

int PlayerDbReportFor(int stored) { return stored >= 1 && stored <= 100 ? stored : 1; }

int PlayerDbTeamChoiceFor(int stored, int entries) {
    return stored >= 0 && stored <= kPlayerDbDivisionEntries && stored < entries ? stored : 0;
}

double PlayerDbBoxValue(const std::string& text) { return platform::LeadingNumber(text); }

int PlayerDbStoredMinimum(PlayerDbMinimum box, const std::string& text) {
    // Rounding comes before the range limit and sends halves to the even number: 2.5 is stored as
    // 2, 3.5 as 4.
    const long long v = platform::RoundHalfEven(PlayerDbBoxValue(text));
    if (box == PlayerDbMinimum::Games) return platform::ClampByte(v);
    return platform::ClampInt16(v);
}

bool PlayerDbReplayOnly(int report) { return report == 12 || report == 13; }

PlayerDbGrid BuildPlayerDbGrid(const PlayerDbSources& league, const PlayerDbSearch& s) {
    PlayerDbGrid grid;
    const int report = PlayerDbReportFor(s.report);
    const std::string reportName =
        trimmed(league.setup.PlayerDbReportNames[static_cast<std::size_t>(report)]);
    const std::string t = upper(reportName);
    // Headers, widths and codes are parallel and must grow together. The row cells below have to
    // be pushed in the same order, or figures land under the wrong header.
    grid.headers = {reportName, "", ""};
    grid.widths = {500, 1500, 530};
    grid.codes = {0, 0, 0};
    if (s.position) {
        grid.headers.push_back("Pos");
        grid.widths.push_back(636);
        grid.codes.push_back(0);
    }
    if (s.age) {
        grid.headers.push_back(" Age");
        grid.widths.push_back(510);
        grid.codes.push_back(0);
    }
    grid.firstReportColumn = static_cast<int>(grid.headers.size());
    const auto layout = PlayerDbLayout(league.setup, report, league.words);
    for (const PlayerDbColumn& c : layout) {
        grid.headers.push_back(c.header);
        grid.widths.push_back(c.width);
        grid.codes.push_back(c.code);
    }
    if (s.salary) {
        // Salary takes two columns: the formatted amount, and a zero-width one with the plain
        // thousands.
        grid.headers.insert(grid.headers.end(), {"  Salary", "HIDDEN SALARY"});
        grid.widths.insert(grid.widths.end(), {1200, 0});
        grid.codes.insert(grid.codes.end(), {0, 0});
    }

    // When the rules hide real statistics, a search for them becomes a replay search. The copy
    // carries the changed kind into the filters, so they judge the same figures the cells show.
    const int kind = league.rules.HideRealStats == 1 ? 2 : s.kind;
    PlayerDbSearch search = s;
    search.kind = kind;
    // Slot 0 holds no player, so the loop starts at 1. An empty table gives 0 here, which avoids
    // subtracting from a size of zero and leaves the loop idle.
    const std::size_t last =
        std::min<std::size_t>(league.players.empty() ? 0 : league.players.size() - 1, 10000);
    for (std::size_t n = 1; n <= last; ++n) {
        const core::PlayerRecord& p = league.players[n];
        const int team = p.TeamNumber;
        // Carried players are matched by their place in the table, not by their record number, and
        // skip all the tests.
        const bool carried =
            std::find(s.carried.begin(), s.carried.end(), static_cast<int>(n)) != s.carried.end();
        if (!carried && !keptBySearch(search, t, report, p)) continue;

        PlayerDbGrid::Row row;
        row.player = p.PlayerNumber;
        row.index = static_cast<int>(n);
        // The row number goes in first: a report without its key figure is ordered on it.
        row.cells = {std::to_string(grid.rows.size() + 1), nameCell(p), teamCell(p, league.teams, kind)};
        if (s.position) row.cells.push_back(core::PositionText(p));
        if (s.age) row.cells.push_back(std::to_string(p.Age));
        PlayerDbCellContext ctx;
        ctx.kind = kind;
        ctx.overtimeLossPoint = league.rules.OvertimeLossPoint == 1;
        ctx.hideRealStats = league.rules.HideRealStats == 1;
        // Declared outside the block because the context points into it. The shares must live
        // until the row's cells are built.
        std::optional<core::TeamAttemptShares> shares;
        if (team >= 1 && team <= 288 && static_cast<std::size_t>(team) < league.teams.size()) {
            shares = core::TeamShares(league.teams[static_cast<std::size_t>(team)]);
            ctx.team = &*shares;
        }
        ctx.salaryThousands = PlayerDbSalaryEstimate(p, kind, league.era);
        for (const PlayerDbColumn& c : layout) row.cells.push_back(PlayerDbCell(c.code, p, ctx));
        if (s.salary) {
            row.cells.push_back(platform::FormatNumber(ctx.salaryThousands * 1000.0, "##,###,###"));
            row.cells.push_back(std::to_string(ctx.salaryThousands));
        }
        grid.rows.push_back(std::move(row));
    }

    // The default order: the report's leading figure, best first; goalies by the lowest average.
    std::size_t key = 0;
    if (t == "R VS R - SKATERS" || t == "R VS R - GOALIES") {
        // These two reports are ordered on the team column.
        key = 2;
    } else {
        // The last matching header wins. A report named "Salary" also matches in column 0, whose
        // header is the report's name, so stopping at the first match would order it on the row
        // number. Without a match the key stays 0.
        const std::string k = defaultKey(t);
        for (std::size_t c = 0; c < grid.headers.size(); ++c)
            if (upper(trimmed(grid.headers[c])) == k) key = c;
    }
    const bool ascending = t == "GOALIE" || t == "R VS R - SKATERS" || t == "R VS R - GOALIES";
    SortPlayerDbGrid(grid, key, ascending);
    return grid;
}

void SortPlayerDbGrid(PlayerDbGrid& grid, std::size_t column, bool ascending) {
    const auto less = [column](const PlayerDbGrid::Row& a, const PlayerDbGrid::Row& b) {
        const std::string& x = column < a.cells.size() ? a.cells[column] : std::string();
        const std::string& y = column < b.cells.size() ? b.cells[column] : std::string();
        // Two numbers compare by value, so "9" comes before "10", which as texts would be
        // reversed. A missing cell counts as an empty text.
        const auto nx = numberOf(x), ny = numberOf(y);
        if (nx && ny) return *nx < *ny;
        if (nx || ny) return nx.has_value();  // numbers before texts
        return x < y;
    };
    // Descending order swaps the arguments instead of negating the result, which would call equal
    // rows less than each other and break the sort. Equal rows thus keep their earlier order both
    // ways, and texts come before numbers when descending.
    if (ascending)
        std::stable_sort(grid.rows.begin(), grid.rows.end(), less);
    else
        std::stable_sort(grid.rows.begin(), grid.rows.end(),
                         [&](const PlayerDbGrid::Row& a, const PlayerDbGrid::Row& b) { return less(b, a); });
    // Ranks are written after sorting, because a sort on column 0 still needs the old numbers.
    for (std::size_t r = 0; r < grid.rows.size(); ++r)
        if (!grid.rows[r].cells.empty()) grid.rows[r].cells[0] = std::to_string(r + 1);
}

}  // namespace reports
