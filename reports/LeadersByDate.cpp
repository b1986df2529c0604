/*
 * Totals player statistics over the stored boxes of games between two season days, then turns them
 * into two sortable grids and a text printout. AccumulateLeadersByDate fills plain totals indexed
 * by player and team number. FillLeadersByDateGrids pairs those totals with the player table by
 * index, so both steps need the same table. LeadersByDateReport reads nothing but the grids and so
 * prints them in their present order. Column positions tie the steps together: headings, row
 * cells, sort columns and print widths have to agree.
 */
#include "reports/LeadersByDate.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

namespace {

constexpr int kHighestTeam = 288;
constexpr int kSlots = 50;

// Months weigh 100 and day indexes stay below that, so keys compare by month first, then by day:
// month 1, day 30 gives 130, which comes before month 2, day 0 with 200.
int key(int month, int day) { return month * 100 + day; }

std::string byDateNameCell(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName);
}

std::string abbreviationOf(const core::TeamTable& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return {};
    return teams[static_cast<std::size_t>(team)].Abbreviation;
}

// Leaves one fixed heading row and no data, so it has to run before the first addRow, which
// appends below the last row.
void layOut(platform::Grid& g, const std::vector<GameLogColumn>& columns) {
    g.clear();
    g.setCols(static_cast<int>(columns.size()));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        g.setColWidth(static_cast<int>(c), columns[c].width);
        g.setText(0, static_cast<int>(c), columns[c].heading);
    }
}

void addRow(platform::Grid& g, const std::vector<std::string>& cells) {
    const int row = g.rows();
    g.setRows(row + 1);
    for (std::size_t c = 0; c < cells.size(); ++c) g.setText(row, static_cast<int>(c), cells[c]);
}

// Row 0 holds the headings and stays out of the sort; with fewer than two data rows there is
// nothing to order.
void sortBy(platform::Grid& g, int col, platform::SortMode mode) {
    if (g.rows() > 2) g.sortRows(1, g.rows() - 1, col, mode);
}

// The last `width` characters of `width` blanks followed by the trimmed text.
std::string rightField(const std::string& text, std::size_t width) {
    // With width 4, "12" becomes two blanks and "12", while "12345" keeps its last four
    // characters, "2345".
    const std::string padded = std::string(width, ' ') + platform::TrimSpaces(text);
    return padded.substr(padded.size() - width);
}

// `position` is the 1-based column of the next character, so 27 fills the line to 26 characters. A
// longer line is left alone, and what follows moves right.
void padTo(std::string& line, std::size_t position) {
    if (line.size() < position - 1) line.resize(position - 1, ' ');
}

// `widths` must hold an entry for each column from the third on, because it is indexed without a
// check.
void printGrid(std::vector<std::string>& out, const platform::Grid& g, int maxRows,
               const std::vector<std::size_t>& widths) {
    const int dataRows = g.rows() - 1;
    // The loop below includes `last` and starts at the heading, so a maxRows of 10 gives the
    // heading and up to ten data rows.
    const int last = maxRows > 0 ? std::min(maxRows, dataRows) : dataRows;
    for (int r = 0; r <= last; ++r) {
        const bool heading = r == 0;
        auto cell = [&](int c) { return heading ? platform::TrimSpaces(g.text(r, c)) : g.text(r, c); };
        // A name cut to 25 characters leaves column 26 blank, and a three-character team code in
        // columns 27 to 29 ends right before the number fields.
        std::string line = cell(0).substr(0, 25);
        padTo(line, 27);
        line += cell(1).substr(0, 7);
        padTo(line, 30);
        for (int c = 2; c < g.cols(); ++c)
            line += rightField(cell(c), widths[static_cast<std::size_t>(c - 2)]);
        out.push_back(platform::TrimTrailingSpaces(line));
    }
}

}  // namespace

bool LeadersRangeValid(const LeadersDateRange& r) {
    return key(r.FirstMonth, r.FirstDay) <= key(r.LastMonth, r.LastDay);
}

int LeadersGameSeasonMonth(const core::GameRecord& game) {
    // Puts September first: stored month 9 becomes 1, 12 becomes 4, 1 becomes 5 and 8 becomes 12.
    return game.Month <= 8 ? game.Month + 4 : game.Month - 8;
}

bool PlayedGameInLeadersRange(const core::GameRecord& game, const LeadersDateRange& r) {
    const int m = LeadersGameSeasonMonth(game);
    // Range indexes start at 0 but the game's month and day at 1. A game of October 15 has m = 2,
    // which matches month index 1, and its day matches day index 14.
    const int first = r.FirstMonth + 1, last = r.LastMonth + 1;
    const int firstDay = r.FirstDay + 1, lastDay = r.LastDay + 1;
    if (m > last || m < first) return false;
    // Days matter only in the two boundary months; when the range lies within one month, both day
    // tests apply.
    if (m == last && game.Day > lastDay) return false;
    if (m == first && game.Day < firstDay) return false;
    return true;
}

LeadersByDateTotals AccumulateLeadersByDate(const StoredGames& games, const core::LeaguePlayers& players,
                                            const LeadersDateRange& range, int team) {
    LeadersByDateTotals totals;
    totals.Players.resize(std::max<std::size_t>(players.size(), 1));
    totals.TeamGameCounts.assign(kHighestTeam + 1, 0);
    auto included = [team](int t) { return t >= 1 && t <= kHighestTeam && (team == 0 || t == team); };

    for (const core::GameRecord& g : games.PlayedGames()) {
        if (!PlayedGameInLeadersRange(g, range)) continue;
        const int sideTeams[2] = {g.VisitorTeam, g.HomeTeam};
        const std::string boxFile = platform::TrimSpaces(g.BoxFile);
        const bool hasBox = !boxFile.empty() && boxFile[0] == 'B';
        // The stored game is read once, for its first included side.
        std::optional<StoredBoxGame> box;
        // Kept apart from `box` so that a load that yields nothing is not repeated for the second
        // side.
        bool boxRead = false;
        for (int side = 1; side <= 2; ++side) {
            const int t = sideTeams[side - 1];
            if (!included(t)) continue;
            // Counted before the box is examined, because a team whose count stays 0 has its
            // players left out of the grids.
            ++totals.TeamGameCounts[static_cast<std::size_t>(t)];
            if (!hasBox) continue;
            if (!boxRead) {
                box = games.LoadBoxScoreFile(boxFile);
                boxRead = true;
            }
            if (!box || !box->Game) continue;
            const season::StoredGame& stored = *box->Game;
            const auto s = static_cast<std::size_t>(side);
            for (std::size_t slot = 1; slot <= kSlots; ++slot) {
                // The number indexes both the player table and the totals, so empty slots and
                // numbers beyond the table are skipped.
                const int p = stored.PlayerNumbers[s][slot];
                if (p <= 0 || static_cast<std::size_t>(p) >= players.size()) continue;
                // Compares with the team stored in the box, not with `t`. For a player who moved
                // from team 5 to team 9, lines played for 5 are dropped and those for 9 count.
                if (players[static_cast<std::size_t>(p)].TeamNumber != stored.SideTeam[s]) continue;
                const core::StatBlockRecord& line = stored.GameStats[s][slot];
                LeaderDateTotals& sum = totals.Players[static_cast<std::size_t>(p)];
                sum.GamesPlayed += line.GamesPlayed;
                sum.Goals += line.Goals;
                sum.Assists += line.Assists;
                sum.PenaltyMinutes += line.PenaltyMinutes;
                sum.PlusMinus += line.PlusMinus;
                sum.ShotsOnGoal += line.ShotsOnGoal;
                sum.TimeOnIce += stored.TimeOnIce[s][slot];
                sum.GoalsAgainst += line.GoalsAgainst;
                sum.Saves += line.Saves;
            }
        }
    }
    return totals;
}

const std::vector<GameLogColumn>& LeadersSkaterColumns() {
    static const std::vector<GameLogColumn> columns = {
        {1600, "Skaters"}, {450, ""},      {500, "   GP"}, {500, "Goals"}, {500, "    Ast"},
        {500, "   Pts"},   {500, "  PIM"}, {500, "  +/-"}, {500, " SOG"},  {500, "   S%"}};
    return columns;
}

const std::vector<GameLogColumn>& LeadersGoalieColumns() {
    static const std::vector<GameLogColumn> columns = {{1600, "Goalies"}, {500, ""},      {450, " GP"},
                                                       {450, " GA"},      {650, "  GAA"}, {650, " Saves"},
                                                       {750, "  Save%"}};
    return columns;
}

void FillLeadersByDateGrids(platform::Grid& skaters, platform::Grid& goalies,
                            const LeadersByDateTotals& totals, const core::LeaguePlayers& players,
                            const core::TeamTable& teams) {
    layOut(skaters, LeadersSkaterColumns());
    layOut(goalies, LeadersGoalieColumns());
    const std::size_t count = std::min(players.size(), totals.Players.size());
    for (std::size_t p = 1; p < count; ++p) {
        const core::PlayerRecord& player = players[p];
        const int t = player.TeamNumber;
        // Team 0 passes the range test but its count is never raised, so players without a team
        // drop out here. With one team selected, the other teams' counts are 0 too.
        if (t < 0 || t > kHighestTeam || totals.TeamGameCounts[static_cast<std::size_t>(t)] == 0) continue;
        const LeaderDateTotals& s = totals.Players[p];
        // Also keeps the per-game average below from dividing by zero.
        if (s.GamesPlayed == 0) continue;
        const std::string abbreviation = abbreviationOf(teams, t);
        if (player.PlaysGoal != 1) {
            const double pct = s.ShotsOnGoal > 0 ? static_cast<double>(s.Goals) / s.ShotsOnGoal * 100 : 0.0;
            addRow(skaters,
                   {byDateNameCell(player), abbreviation, std::to_string(s.GamesPlayed),
                    std::to_string(s.Goals), std::to_string(s.Assists), std::to_string(s.Goals + s.Assists),
                    std::to_string(s.PenaltyMinutes), std::to_string(s.PlusMinus),
                    std::to_string(s.ShotsOnGoal), platform::FormatNumber(pct, "##0.0")});
        }
        // Not an else: a PlaysGoal value other than 0 or 1 puts the player in both grids.
        if (player.PlaysGoal != 0) {
            // Seconds become minutes, then goals per 60 minutes: 5 goals in 7200 seconds are 5 /
            // 120 * 60 = 2.50. Without recorded time the average is per game played.
            const double gaa = s.TimeOnIce > 0
                                   ? s.GoalsAgainst / (static_cast<double>(s.TimeOnIce) / 60.0) * 60.0
                                   : static_cast<double>(s.GoalsAgainst) / s.GamesPlayed;
            const int faced = s.Saves + s.GoalsAgainst;
            const double savePct = faced > 0 ? static_cast<double>(s.Saves) / faced : 0.0;
            addRow(goalies, {byDateNameCell(player), abbreviation, std::to_string(s.GamesPlayed),
                             std::to_string(s.GoalsAgainst), platform::FormatNumber(gaa, "##0.00"),
                             std::to_string(s.Saves), platform::FormatNumber(savePct, "#.000")});
        }
    }
    // Column 6 is penalty minutes in the skater grid and save percentage in the goalie grid; a
    // change to either column list moves these indexes.
    sortBy(skaters, 6, platform::SortMode::GenericDescending);
    sortBy(goalies, 6, platform::SortMode::GenericAscending);
}

std::vector<std::string> LeadersByDateReport(const platform::Grid& skaters, const platform::Grid& goalies,
                                             const std::string& rangeText, int maxRows) {
    std::vector<std::string> out = {"Leaders from " + rangeText, ""};
    // Eight widths for the skater columns after name and team; the goalie grid below has five such
    // columns.
    printGrid(out, skaters, maxRows, std::vector<std::size_t>(8, 6));
    out.emplace_back();
    printGrid(out, goalies, maxRows, {4, 4, 7, 7, 7});
    return out;
}

}  // namespace reports
