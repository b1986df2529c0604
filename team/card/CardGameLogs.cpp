/*
 * Turns a team's played games into a grid of one player's figures, and that grid into report text
 * or a new row order. BuildGameLogs walks the games from the newest back, loads the stored box
 * scores and keeps those that list the player, then fills the rows from the bottom up so the
 * running totals grow from oldest to newest. The report and the sort work on the finished grid
 * alone, so the report prints the rows in whatever order the grid then holds them. The column
 * numbers used while filling must match the heading tables.
 */
#include "team/card/CardGameLogs.h"

#include <array>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

std::string num(long long v) { return std::to_string(v); }

struct LogColumn {
    const char* heading;
    int base;
};
// Columns 4 to 12 hold the game's nine figures, 13 is a gap, 14 the running ice time and 15 to 23
// the running sums. The last column has base 0, so the game index takes no room.
const std::vector<LogColumn> kSkaterColumns = {
    {"", 600},      {"Opp", 580},   {"Score", 650}, {" Toi", 345}, {"   G", 345},
    {"   A", 345},  {" Pts", 345},  {"Pim", 345},   {"SOG", 345},  {"TkA", 345},
    {"GvA", 345},   {" Hit", 345},  {"BkS", 345},   {"", 250},     {"   Toi", 390},
    {"    G", 390}, {"    A", 390}, {" Pts", 390},  {"Pim", 390},  {"SOG", 390},
    {"TkA", 390},   {"GvA", 390},   {" Hit", 390},  {"BkS", 390},  {"", 0}};
// Columns 4 to 7 are the game's figures, 8 the decision, 9 a gap, 10 the running ice time, 11 to
// 14 the running sums and 15 to 18 the running W, L, T and OL.
const std::vector<LogColumn> kGoalieColumns = {
    {"", 600},       {"Opp", 580},   {"Score", 650},  {"  Toi", 400},  {"   GA", 400},
    {"   Sv", 400},  {"    A", 400}, {" PIM", 400},   {"", 400},       {"", 400},
    {"   Toi", 450}, {"   GA", 400}, {"    Sv", 400}, {"     A", 400}, {" PIM", 400},
    {"    W", 400},  {"    L", 400}, {"    T", 400},  {"  OL", 400},   {"", 0}};

// The player's side and slot in a stored game of `team`; slot 0 when he was not on its roster.
std::pair<int, int> findPlayer(const season::StoredGame& g, int team, int playerNumber) {
    const int side = g.SideTeam[2] == team ? 2 : 1;
    for (int k = 1; k <= 50; ++k)
        if (g.PlayerNumbers[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] == playerNumber)
            return {side, k};
    return {side, 0};
}

// Calendar months (the posting's style 99) and months past August count as the season's months.
int seasonMonth(const core::GameRecord& r) {
    // With style 99, September (9) becomes month 1, January (1) month 5 and August (8) month 12;
    // otherwise month 13 wraps to 1.
    int m = r.Month;
    if (r.ScoresMarker == 99)
        m = m <= 8 ? m + 4 : m - 8;
    else if (m > 12)
        m -= 12;
    return m;
}

// Pads on the left, or keeps the last characters when the text is too long: at width 4, "7" gets
// three spaces before it and "12345" becomes "2345".
std::string fitRight(const std::string& text, std::size_t width) {
    if (text.size() >= width) return text.substr(text.size() - width);
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

platform::Grid BuildGameLogs(const core::PlayerRecord& p, const GameLogInputs& in, double gridWidth) {
    platform::Grid log(1, 25, 1, 0);
    if (in.GameInProgress) {
        log.setText(0, 0, kNotAvailableDuringGame);
        log.setColWidth(0, 99999);
        return log;
    }
    const bool goalie = p.PlaysGoal == 1;
    const std::vector<LogColumn>& columns = goalie ? kGoalieColumns : kSkaterColumns;

    // Newest first: every game of the team whose stored roster holds the player, played or not.
    struct Listed {
        std::size_t index;  // into playedGames
        season::StoredGame game;
    };
    std::vector<Listed> listed;
    for (std::size_t i = in.playedGames.size(); i-- > 0;) {
        const core::GameRecord& r = in.playedGames[i];
        if (r.VisitorTeam != in.CurrentTeam && r.HomeTeam != in.CurrentTeam) continue;
        if (!in.loadGame) break;
        std::optional<season::StoredGame> g = in.loadGame(platform::TrimSpaces(r.BoxFile));
        if (!g || findPlayer(*g, in.CurrentTeam, p.PlayerNumber).second == 0) continue;
        listed.push_back({i, std::move(*g)});
        // At the cap the older games are left out, and the running totals then start at the oldest
        // game still listed.
        if (listed.size() == 999) break;
    }

    const int n = static_cast<int>(listed.size());
    log.setRows(n + 1);
    log.setCols(static_cast<int>(columns.size()));
    // The extra 400 belongs to no column and stays free at the right. The skater bases add up to
    // 9430, so at a grid width of 9830 they are used unscaled.
    double total = 400;
    for (const LogColumn& c : columns) total += c.base;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        log.setText(0, static_cast<int>(c), columns[c].heading);
        log.setColWidth(static_cast<int>(c),
                        static_cast<int>(platform::RoundHalfEven(columns[c].base * gridWidth / total)));
    }
    const int indexCol = log.cols() - 1;
    const core::RulesRecord& rules = in.league.Rules.LeagueRules;

    // Oldest to newest, so each row's running totals include it and every older game.
    long long runSeconds = 0;
    std::array<long long, 10> run{};       // skater: G A Pts Pim SOG TkA GvA Hit BkS; goalie: GA Sv A PIM
    std::array<long long, 4> decisions{};  // W L T OL
    for (int row = n; row >= 1; --row) {
        const Listed& l = listed[static_cast<std::size_t>(row - 1)];
        const core::GameRecord& r = in.playedGames[l.index];
        const season::StoredGame& g = l.game;
        const auto [side, slot] = findPlayer(g, in.CurrentTeam, p.PlayerNumber);
        const auto set = [&](int col, std::string text) { log.setText(row, col, std::move(text)); };
        set(indexCol, num(static_cast<long long>(l.index) + 1));
        const int month = seasonMonth(r);
        const std::string monthName =
            month >= 1 && month <= 12 ? in.monthNames[static_cast<std::size_t>(month)].substr(0, 3) : "";
        set(0, monthName + " " + num(r.Day));
        // Side 1 is the visitor, so the opponent is then the home team and its abbreviation gets
        // the "@".
        const int opponentTeam = side == 1 ? r.HomeTeam : r.VisitorTeam;
        const std::string abbreviation =
            opponentTeam >= 0 && static_cast<std::size_t>(opponentTeam) < in.league.Teams.size()
                ? in.league.Teams[static_cast<std::size_t>(opponentTeam)].Abbreviation
                : "";
        set(1, (side == 1 ? "@" : "   ") + abbreviation);
        const int own = side == 1 ? r.VisitorScore : r.HomeScore;
        const int theirs = side == 1 ? r.HomeScore : r.VisitorScore;
        set(2, std::string(own > theirs   ? "W"
                           : own < theirs ? "L"
                                          : "T") +
                   " " + num(own) + "-" + num(theirs));

        const auto sideIndex = static_cast<std::size_t>(side);
        const auto slotIndex = static_cast<std::size_t>(slot);
        const long long seconds = g.TimeOnIce[sideIndex][slotIndex];
        const core::StatBlockRecord& b = g.GameStats[sideIndex][slotIndex];
        // Minutes round half up: 1110 seconds are 18.5 minutes and show as 19.
        runSeconds += seconds;
        set(3, seconds == 0 ? "DNP" : num(platform::IntPart(static_cast<double>(seconds) / 60 + 0.5)));
        std::vector<long long> figures;
        if (goalie)
            figures = {b.GoalsAgainst, b.Saves, b.Assists, b.PenaltyMinutes};
        else
            figures = {b.Goals,          b.Assists,     b.Goals + b.Assists,
                       b.PenaltyMinutes, b.ShotsOnGoal, b.Takeaways,
                       b.Giveaways,      b.Hits,        b.BlockedShots};
        // Figures join the running sums even without ice time, while the game's own cells then
        // stay blank beside "DNP".
        for (std::size_t f = 0; f < figures.size(); ++f) {
            run[f] += figures[f];
            if (seconds != 0) set(4 + static_cast<int>(f), num(figures[f]));
        }
        const int runStart = goalie ? 10 : 14;
        set(runStart, num(platform::IntPart(static_cast<double>(runSeconds) / 60 + 0.5)));
        for (std::size_t f = 0; f < figures.size(); ++f) set(runStart + 1 + static_cast<int>(f), num(run[f]));
        if (!goalie) continue;

        // The checks run in order and a later match replaces an earlier one, so scores that are
        // level with shootout goals included end as T for the goalie of record. The side is
        // compared too, because both teams use the same slot numbers.
        std::string decision;
        if (g.WinningGoalieSlot == slot && g.DecisionSides[0] == side) decision = "  W";
        if (g.LosingGoalieSlot == slot && g.DecisionSides[1] == side)
            decision = rules.OvertimeLossPoint == 1 && g.OvertimeLossFlag ? " OL" : "  L";
        if (g.SideScores[1] + g.ShootoutGoals[1] == g.SideScores[2] + g.ShootoutGoals[2] &&
            g.GoalieOfRecord[sideIndex] == slot)
            decision = "  T";
        set(8, decision);
        set(9, "");
        const std::string d = platform::TrimSpaces(decision);
        if (d == "W") ++decisions[0];
        if (d == "L") ++decisions[1];
        if (d == "T") ++decisions[2];
        if (d == "OL") ++decisions[3];
        for (std::size_t k = 0; k < 4; ++k) set(15 + static_cast<int>(k), num(decisions[k]));
    }
    return log;
}

std::vector<std::string> GameLogReportLines(const platform::Grid& log, const std::string& playerLabel) {
    // A grid of one row holds just the headings or the notice shown during a game, so there is
    // nothing to report.
    if (log.rows() <= 1) return {};
    std::vector<std::string> lines = {std::string(14, ' ') + playerLabel};
    for (int row = 0; row < log.rows(); ++row) {
        std::string line;
        for (int col = 0; col + 1 < log.cols(); ++col) {
            const std::string cell = platform::TrimSpaces(log.text(row, col));
            if (col == 0) {
                // The cut to 12 must come before the padding, because 12 minus a longer size would
                // wrap around to a huge unsigned count.
                std::string date = row == 0 ? "" : cell.substr(0, 12);
                line += date + std::string(12 - date.size(), ' ');
            } else {
                line += fitRight(cell, col == 2 ? 8 : 4);
            }
            line += " ";
        }
        lines.push_back(line);
    }
    return lines;
}

void SortGameLogs(platform::Grid& log, int col, bool leftButton) {
    if (col <= 1 || col >= log.cols()) return;
    // The sort call names no column, so the clicked one has to be made current first.
    log.setCol(col);
    log.sort(leftButton ? platform::SortMode::GenericDescending : platform::SortMode::GenericAscending);
}

}  // namespace team
