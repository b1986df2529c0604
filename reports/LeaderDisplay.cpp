/*
 * Builds what one tab of the leaders window shows, and prints a tab as text. DisplayLeaders sorts
 * a board on a category's column, copies the rows that pass the value and team filters into
 * display grids, and collects player numbers for the strips. Sorting reorders the shared boards in
 * place, so whatever depends on an order has to be read before the next sort of that board, and
 * rows of different boards stop matching. Players are therefore found through the number in column
 * 0. LeaderTabReport works only from the finished view and does not touch the boards.
 */
#include "reports/LeaderDisplay.h"

#include <algorithm>
#include <cstddef>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/ReportWriter.h"

namespace reports {
namespace {

using platform::Grid;

constexpr int kMainRows = 100;        // most rows of a main list
constexpr int kCategoryMinRows = 20;  // a category grid lists at least this many
constexpr int kCategoryVisibleRows = 6;
constexpr int kMvpSkaterRows = 100;  // only the best skater scores of the league are examined

// The table below fills these fields by position, so their order matters. An empty entry leaves
// the title null, and its grid then stays empty.
struct Category {
    const char* title = nullptr;  // nullptr: no category in this place
    LeaderBoardKind board = LeaderBoardKind::Stat;
    int column = 0;
    bool ascending = false;
    bool replayOnly = false;
};

using S = LeaderBoardKind;
constexpr LeaderBoardKind St = S::Stat, Go = S::Goalie, Mi = S::Misc;

// Grid 1 (main list) to 11 of each tab but the MVP race.
const Category kCategories[6][kLeaderDisplayGrids] = {
    {{"Scoring", St, kStatPoints},
     {"Goals", St, kStatGoals},
     {"Plus Minus", St, kStatPlusMinus},
     {"PIM", St, kStatPim},
     {"Fights", St, kStatFights},
     {"  GAA", Go, kGoalieAverage, true},
     {"Assists", St, kStatAssists},
     {"Hits", St, kStatHits},
     {"Blocks", St, kStatBlocks},
     {"Takeaways", St, kStatTakeaways},
     {" Save%", Go, kGoalieSavePct}},
    {{"Goals", St, kStatGoals},
     {"Assists", St, kStatAssists},
     {"PP Goals", St, kStatPowerPlayGoals},
     {"PP Assists", St, kStatPowerPlayAssists},
     {"SH Goals", St, kStatShortHandedGoals},
     {"SH Assists", St, kStatShortHandedAssists},
     {"Shooting%", St, kStatShootingPct},
     {"SOG", St, kStatShots},
     {"Faceoff%", St, kStatFaceoffPct},
     {"Missed Net", St, kStatMissed},
     {"Giveaway", St, kStatGiveaways}},
    {{"GAA", Go, kGoalieAverage, true},
     {"Save%", Go, kGoalieSavePct},
     {"Saves", Go, kGoalieSaves},
     {"Great Saves", Go, kGoalieGreatSaves},
     {"Save Streak", Go, kGoalieSaveStreak, false, true},
     {},
     {"Shutouts", Go, kGoalieShutouts},
     {"Wins", Go, kGoalieWins},
     {"Losses", Go, kGoalieLosses},
     {},
     {}},
    {{"PIM", Mi, kMiscPim},
     {"PIM/G", Mi, kMiscPimPerGame},
     {"Penalties-Total", Mi, kMiscPenalties},
     {"Penalties-Minor", Mi, kMiscMinors},
     {"Penaties-Major", Mi, kMiscMajors},
     {},
     {"Fights", Mi, kMiscFights},
     {"Penaties-Misc", Mi, kMiscMisconducts},
     {"Penaties-Game", Mi, kMiscGameMisconducts},
     {},
     {}},
    {{"TOI", Mi, kMiscMinutesPerGame},
     {"PP TOI/G", Mi, kMiscPowerPlay},
     {"SH TOI/G", Mi, kMiscShortHanded},
     {"Games Played", Mi, kMiscGames},
     {},
     {},
     {"LW TOI/G", Mi, kMiscLeftWing},
     {"C TOI/G", Mi, kMiscCentre},
     {"RW TOI/G", Mi, kMiscRightWing},
     {"Def TOI/G", Mi, kMiscDefence},
     {}},
    {{"Plus Minus", Mi, kMiscPlusMinus},
     {"Production", Mi, kMiscProd, true},
     {"Hat Tricks", Mi, kMiscHatTricks},
     {"Point Streak", Mi, kMiscPointStreak},
     {"Assists Streak", Mi, kMiscAssistStreak},
     {"Goal Streak", Mi, kMiscGoalStreak},
     {"Points/Game", Mi, kMiscPointsPerGame},
     {"Star Points", Mi, kMiscStarPoints},
     {"GWG", Mi, kMiscGameWinners},
     {"Corsi", Mi, kMiscCorsi},
     {"Fenwick", Mi, kMiscFenwick}},
};

// Extra columns of the main list per tab.
const std::vector<int> kMainExtra[6] = {{1, 2, 3}, {1}, {1, 2}, {1}, {1, 2}, {1}};

// Returns the shared board itself, not a copy, so a sort through this reference changes the order
// for later readers. The kind must already be 1 or 2.
Grid& board(LeaderBoardData& d, LeaderBoardKind kind, int k) {
    const auto kk = static_cast<std::size_t>(k);
    return kind == S::Stat ? d.StatGrid[kk] : kind == S::Goalie ? d.GoalieGrid[kk] : d.MiscGrid[kk];
}

double value(const Grid& g, int row, int col) { return platform::LeadingNumber(g.text(row, col)); }

int playerOf(const Grid& g, int row) { return static_cast<int>(value(g, row, 0)); }

// Also the guard for indexing the player table: a blank board row gives player 0 and is turned
// down here, so callers can use the number as an index once this returns true. A team counts only
// if its own entry in the list is 1.
bool included(const core::LeaguePlayers& players, const std::vector<std::uint8_t>& include, int p) {
    if (p <= 0 || static_cast<std::size_t>(p) >= players.size()) return false;
    const int team = players[static_cast<std::size_t>(p)].TeamNumber;
    return team >= 0 && team <= 999 && static_cast<std::size_t>(team) < include.size() &&
           include[static_cast<std::size_t>(team)] == 1;
}

std::string fullName(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

// Row 0 holds the headings and is kept out of the sort. With a single data row there is nothing to
// order.
void sortBoard(Grid& g, int col, bool ascending) {
    if (g.rows() > 2)
        g.sortRows(1, g.rows() - 1, col,
                   ascending ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
}

std::string abbreviation(const LeaderBoardData& d, int p) {
    return p >= 0 && static_cast<std::size_t>(p) < d.LeaderTeamAbbreviations.size()
               ? d.LeaderTeamAbbreviations[static_cast<std::size_t>(p)]
               : std::string();
}

// Copies the rows of the sorted board that hold a value between 0 and 999999 (exclusive) for an
// included team, up to maxRows.
void fillGrid(LeaderDisplayGrid& t, int gridNumber, LeaderBoardData& d, const core::LeaguePlayers& players,
              const std::vector<std::uint8_t>& include, Grid& source, const std::vector<int>& columns,
              int sortColumn, bool ascending, int maxRows, const std::string& title) {
    // The three leading columns are rank, name and team; the chosen board columns follow from
    // column 3.
    Grid& g = t.grid;
    g.setCols(3 + static_cast<int>(columns.size()));
    g.setRows(1);
    g.clear();
    g.setText(0, 1, title);
    for (std::size_t j = 0; j < columns.size(); ++j)
        g.setText(0, 3 + static_cast<int>(j), source.text(0, columns[j]));
    // The entry for the heading row makes the index in rowPlayers equal to the grid row, which
    // lets a row be traced to its player.
    t.rowPlayers.assign(1, 0);
    sortBoard(source, sortColumn, ascending);
    // The limit counts rows already copied, not rows examined, so a filter on teams still yields a
    // full list as long as enough players qualify.
    for (int r = 1; r < source.rows() && g.rows() - 1 < maxRows; ++r) {
        const int p = playerOf(source, r);
        const double v = value(source, r, sortColumn);
        // Drops both substitute values, -999 and 999999, along with zeros. Plus-minus lists
        // therefore hold positive figures only.
        if (!(v > 0 && v < kLeaderLowMissing)) continue;
        if (!included(players, include, p)) continue;
        const int n = g.rows();
        g.setRows(n + 1);
        g.setFixedRows(1);
        const core::PlayerRecord& pl = players[static_cast<std::size_t>(p)];
        // The rank is the row number, so players with equal values still get consecutive ranks.
        g.setText(n, 0, std::to_string(n));
        g.setText(n, 1, gridNumber == 1 ? fullName(pl) : platform::TrimSpaces(pl.LastName));
        g.setText(n, 2, abbreviation(d, p));
        for (std::size_t j = 0; j < columns.size(); ++j)
            g.setText(n, 3 + static_cast<int>(j), source.text(r, columns[j]));
        t.rowPlayers.push_back(p);
    }
}

// Sorting and removing repeats lets the category's own column also be one of the extras: Games
// Played, column 1, with extra column 1 gives one column, not two. Extra columns have lower
// numbers than the category's column or equal it, so the category's figure ends up last.
std::vector<int> picked(std::vector<int> extra, int column) {
    extra.push_back(column);
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());
    return extra;
}

// Fills grid 1 and its strip first, then the categories 2 to 11. Several categories may sort the
// same board as the main list, so the strip must be taken before that loop starts.
void snapshot(LeaderTabView& v, LeaderBoardData& d, const core::LeaguePlayers& players,
              const std::vector<std::uint8_t>& include, const LeaderViewChoice& c) {
    // The tab indexes the category table, which has six entries; the MVP race has its own
    // function.
    const int tab = std::clamp(c.tab, 0, 5);
    const Category& main = kCategories[tab][0];
    Grid& mainBoard = board(d, main.board, c.kind);
    fillGrid(v.grids[1], 1, d, players, include, mainBoard, picked(kMainExtra[tab], main.column), main.column,
             main.ascending, kMainRows, main.title);
    v.grids[1].visibleRows = c.mainVisibleRows;

    // The strip walks the main board in its sorted order.
    for (int r = 1; r < mainBoard.rows() && static_cast<int>(v.stripPlayers.size()) < c.stripCapacity; ++r) {
        // The strip is looser than the list: zero and negative figures are kept, and only goalies
        // without a valid average are passed over. It can therefore show players that the main
        // list lacks.
        const int p = playerOf(mainBoard, r);
        if (!included(players, include, p)) continue;
        if (main.board == S::Goalie && value(mainBoard, r, main.column) == kLeaderLowMissing) continue;
        v.stripPlayers.push_back(p);
    }

    // Each step of the choice stands for five rows, with at least 20 kept: a choice of 3 gives 20
    // rows, a choice of 6 gives 30.
    const int maxRows = std::max(kCategoryMinRows, 5 * c.secondaryChoice);
    for (int i = 2; i <= kLeaderDisplayGrids; ++i) {
        const Category& cat = kCategories[tab][i - 1];
        LeaderDisplayGrid& t = v.grids[static_cast<std::size_t>(i)];
        t.visibleRows = kCategoryVisibleRows;
        // Such a grid keeps its state from the new view, and no leader is set for it.
        if (!cat.title || (cat.replayOnly && c.kind != 2)) continue;
        std::vector<int> extra;
        // Grids 7 to 11 of the last two tabs go without the games played column.
        if (i <= 6 || tab <= 3) extra.push_back(1);
        Grid& source = board(d, cat.board, c.kind);
        fillGrid(t, i, d, players, include, source, picked(extra, cat.column), cat.column, cat.ascending,
                 maxRows, cat.title);
        // The category title already stands in column 1, so the heading over its figure, the last
        // column, is blanked.
        if (t.grid.cols() >= 3) t.grid.setText(0, t.grid.cols() - 1, "");
        if (!t.hasRows()) continue;
        // Relies on the order fillGrid has just left in the board: the first row of an included
        // team is the leader.
        for (int r = 1; r < source.rows(); ++r) {
            const int p = playerOf(source, r);
            if (included(players, include, p)) {
                v.categoryLeader[static_cast<std::size_t>(i)] = p;
                break;
            }
        }
    }
}

// Shares of the leader's score: "100" for the first row, "##.0" for the others.
void mvpShares(Grid& g, const std::vector<double>& scores) {
    // Score r belongs to grid row r + 1, since row 0 holds the headings. Example: scores of 109
    // and 98 show as 100 and 89.9.
    if (scores.empty()) return;
    g.setText(1, 12, "100");
    // A score of 0 is admitted to the race, so the leader may have one, and dividing by it has to
    // be avoided.
    if (scores[0] <= 0) return;
    for (std::size_t r = 1; r < scores.size(); ++r)
        g.setText(static_cast<int>(r) + 1, 12, platform::FormatNumber(scores[r] * 100 / scores[0], "##.0"));
}

// Runs two races over the same board, skaters into grid 1 and goalies into grid 2. The second sort
// destroys the order of the first, so the skater list and its strip must both be finished before
// it.
void mvpRace(LeaderTabView& v, LeaderBoardData& d, const core::LeaguePlayers& players,
             const std::vector<std::uint8_t>& include, const LeaderViewChoice& c) {
    Grid& misc = d.MiscGrid[static_cast<std::size_t>(c.kind)];
    // Shuts out the -999 scores and the blank rows. Unlike the category lists it lets a score of 0
    // through.
    const auto raceRow = [&](int r, int col) {
        return value(misc, r, col) >= 0 && included(players, include, playerOf(misc, r));
    };
    const auto num = [](long long x) { return std::to_string(x); };

    // Skaters.
    sortBoard(misc, kMiscSkaterMvp, false);
    LeaderDisplayGrid& sk = v.grids[1];
    // The loop below fills columns 0 to 11; column 12 waits for mvpShares, which needs the
    // leader's score first.
    sk.grid.setCols(13);
    sk.grid.setRows(1);
    sk.grid.clear();
    const char* skaterHeads[] = {"",     "Skaters", "",      "  GP",   "   G",  "  Ast", "  Pts",
                                 " PIM", "  +/-",   "  TkA", "  Hits", "  BkS", "  MVP"};
    for (int col = 0; col < 13; ++col) sk.grid.setText(0, col, skaterHeads[col]);
    sk.rowPlayers.assign(1, 0);
    sk.visibleRows = c.mainVisibleRows;
    std::vector<double> scores;
    // This limit counts board rows before the team filter. If only 15 of the league's best 100
    // belong to the included teams, the list has 15 rows.
    const int last = std::min(misc.rows() - 1, kMvpSkaterRows);
    for (int r = 1; r <= last; ++r) {
        if (!raceRow(r, kMiscSkaterMvp)) continue;
        const int p = playerOf(misc, r);
        const core::PlayerRecord& pl = players[static_cast<std::size_t>(p)];
        // The figures come from the player's record because this board has no columns for goals,
        // assists or hits.
        const core::StatBlockRecord& b = pl.stats(c.kind);
        const int n = sk.grid.rows();
        sk.grid.setRows(n + 1);
        sk.grid.setFixedRows(1);
        const std::string cells[] = {num(n),
                                     fullName(pl),
                                     abbreviation(d, p),
                                     num(b.GamesPlayed),
                                     num(b.Goals),
                                     num(b.Assists),
                                     num(b.Goals + b.Assists),
                                     num(b.PenaltyMinutes),
                                     num(b.PlusMinus),
                                     num(b.Takeaways),
                                     num(b.Hits),
                                     num(b.BlockedShots)};
        for (int col = 0; col < 12; ++col) sk.grid.setText(n, col, cells[col]);
        sk.rowPlayers.push_back(p);
        scores.push_back(value(misc, r, kMiscSkaterMvp));
    }
    mvpShares(sk.grid, scores);
    // Not held to the 100 rows of the list: the walk goes on down the board until the strip is
    // full.
    for (int r = 1; r < misc.rows() && static_cast<int>(v.stripPlayers.size()) < c.mvpStripCapacity; ++r)
        if (raceRow(r, kMiscSkaterMvp)) v.stripPlayers.push_back(playerOf(misc, r));

    // Goalies: every row of the board is examined.
    sortBoard(misc, kMiscGoalieMvp, false);
    LeaderDisplayGrid& go = v.grids[2];
    go.grid.setCols(13);
    go.grid.setRows(1);
    go.grid.clear();
    const char* goalieHeads[] = {"",     "Goalies", "",      "  GP", "  GAA", "Save%", "Great",
                                 "   W", "    L",   "    T", "  OL", "  SO",  "  MVP"};
    for (int col = 0; col < 13; ++col) go.grid.setText(0, col, goalieHeads[col]);
    go.rowPlayers.assign(1, 0);
    go.visibleRows = c.mainVisibleRows;
    // The same vector serves both races, so the skater scores must go before goalie scores are
    // added.
    scores.clear();
    for (int r = 1; r < misc.rows(); ++r) {
        if (!raceRow(r, kMiscGoalieMvp)) continue;
        const int p = playerOf(misc, r);
        const core::PlayerRecord& pl = players[static_cast<std::size_t>(p)];
        const core::StatBlockRecord& b = pl.stats(c.kind);
        // Worked out from the record, because the goaltending board has its own row order and may
        // hold a substitute in place of an average. Ice time again takes precedence over games: 50
        // goals in 66000 seconds give 2.73.
        double gaa = b.GamesPlayed == 0 ? 0.0 : static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
        if (b.GamesPlayed != 0 && b.IceSeconds > 0) gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
        const int faced = b.Saves + b.GoalsAgainst;
        const int n = go.grid.rows();
        go.grid.setRows(n + 1);
        go.grid.setFixedRows(1);
        const std::string cells[] = {
            num(n),
            fullName(pl),
            abbreviation(d, p),
            num(b.GamesPlayed),
            platform::FormatNumber(gaa, "##0.00"),
            platform::FormatNumber(faced > 0 ? double(b.Saves) / faced : 0.0, "#.000"),
            c.kind == 2 ? num(pl.GreatSaves[core::PlayerRecord::pairIndex(2)]) : "",
            num(b.Wins),
            num(b.Losses),
            num(b.Ties),
            num(b.OvertimeLosses),
            num(b.Shutouts)};
        for (int col = 0; col < 12; ++col) go.grid.setText(n, col, cells[col]);
        go.rowPlayers.push_back(p);
        scores.push_back(value(misc, r, kMiscGoalieMvp));
    }
    mvpShares(go.grid, scores);
    // Goalies have a strip of their own, so the skaters gathered above stay in place.
    for (int r = 1; r < misc.rows() && static_cast<int>(v.goalieStripPlayers.size()) < c.mvpStripCapacity;
         ++r)
        if (raceRow(r, kMiscGoalieMvp)) v.goalieStripPlayers.push_back(playerOf(misc, r));
}

// One cell of the custom report, padded to its width.
std::string reportCell(const Grid& g, int row, int col) {
    // Widths follow from the heading text, and when several tests match the last one wins. A row's
    // first two cells come to the same 24 characters either way: the heading row puts its extra
    // space before the name (4 + 1 + 19), the other rows after the rank (4 + 1 + 19).
    const std::string text = platform::TrimSpaces(g.text(row, col));
    int w = col == 0 ? 4 : col == 1 ? 19 : 5;
    const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, col)));
    if (h == "G") w = 4;
    if (h == "AVG") w = 5;
    if (h == "TOI" || h == "TOI/G" || h == "SAVE%" || h == "MVP" || h == "GREAT") w = 6;
    // A list titled GAA carries that text in column 1 too; the column test keeps its names at full
    // width.
    if (h == "GAA" && col > 2) w = 6;
    if (platform::AsciiUpper(platform::TrimSpaces(g.text(0, 1))) == "PRODUCTION") w = 8;
    if (row == 0) return col == 1 ? " " + Fixed(text, w) : RightAligned(text, w);
    if (col == 0) return RightAligned(text, w) + " ";
    if (col == 1) return Fixed(text, w);
    return RightAligned(text, w);
}

// Leaves the line open, so that lists can stand side by side; ending it is up to the caller.
void printRow(ReportWriter& w, const Grid& g, int row) {
    for (int col = 0; col < g.cols(); ++col) w.print(reportCell(g, row, col));
}

}  // namespace

// The result is indexed by team number and goes up to 999, the highest number the filter accepts.
// Besides the teams, one further number is let in, 999 for the real season and 777 for the
// replayed one, whatever division is chosen.
std::vector<std::uint8_t> IncludedTeams(int kind, int conferenceIndex, const core::TeamTable& teams) {
    std::vector<std::uint8_t> include(1000, 0);
    include[kind == 1 ? 999 : 777] = 1;
    for (int t = 1; t <= 288; ++t) {
        const bool active =
            static_cast<std::size_t>(t) < teams.size() && teams[static_cast<std::size_t>(t)].Active == 1;
        // Twelve team numbers form a division: 1 to 12 give 1, 13 gives 2 and 288 gives 24. Index
        // 0 takes in all teams, inactive ones too, while a division takes only its active ones.
        const int division = (t + 11) / 12;
        if (conferenceIndex == 0 || (active && conferenceIndex == division))
            include[static_cast<std::size_t>(t)] = 1;
    }
    return include;
}

// The position of an entry is the index IncludedTeams expects: 0 for all teams, n for division n.
// Missing names are therefore filled with blanks rather than left out, which would shift the
// divisions after them.
std::vector<std::string> ConferenceEntries(const std::vector<std::string>& divisionNames) {
    std::vector<std::string> entries{"All Teams"};
    for (int n = 0; n < 24; ++n)
        entries.push_back("Div:" + (static_cast<std::size_t>(n) < divisionNames.size()
                                        ? Fixed(divisionNames[static_cast<std::size_t>(n)], 15)
                                        : Fixed("", 15)));
    return entries;
}

LeaderTabView DisplayLeaders(LeaderBoardData& d, const core::LeaguePlayers& players,
                             const std::vector<std::uint8_t>& include, const LeaderViewChoice& c) {
    LeaderTabView v;
    // Any kind but 1 is taken as 2, so the board arrays are never indexed outside the two filled
    // elements.
    const int kind = c.kind == 1 ? 1 : 2;
    // Before the first fill the boards lack their 40 columns. The view then comes back empty,
    // without the mark for no games.
    if (d.StatGrid[1].cols() < 10) return v;
    if (d.LeaderNoGames[static_cast<std::size_t>(kind)] == 1) {
        v.noGames = true;
        return v;
    }
    // Works on a copy carrying the corrected kind, because the functions below index the boards
    // with it directly.
    LeaderViewChoice k = c;
    k.kind = kind;
    if (c.tab == 6)
        mvpRace(v, d, players, include, k);
    else
        snapshot(v, d, players, include, k);
    return v;
}

std::string LeaderReportTitle(const std::string& leagueName) {
    return "     Pelvane Hockey Leader Boards: " + Fixed(leagueName, 30);
}

std::vector<std::string> LeaderTabReport(const std::string& caption, const LeaderTabView& v,
                                         int primaryChoice, int secondaryChoice) {
    ReportWriter w;
    // Finds the highest grid with at least two players; a grid with one player does not count. If
    // that is grid 1, firstSub becomes 0 and the secondary lists are left out.
    int last = 0;
    for (int i = 1; i <= kLeaderDisplayGrids; ++i)
        if (v.grids[static_cast<std::size_t>(i)].grid.rows() > 2) last = i;
    const int firstSub = last == 1 ? 0 : 2;
    w.line("     " + caption);
    w.line();
    const Grid& main = v.grids[1].grid;
    if (main.rows() > 2) {
        // The heading is one of these rows: a choice of 2 allows 16 rows, which are the heading
        // and 15 players.
        const int rows = std::min(main.rows(), primaryChoice * 5 + 6);
        for (int r = 0; r < rows; ++r) {
            w.tab(1);
            printRow(w, main, r);
            w.endLine();
        }
    }
    if (secondaryChoice != 0 && firstSub != 0) {
        static const LeaderDisplayGrid kEmpty;
        // The last band may reach past grid 11. The empty grid stands in there, so the loops below
        // need no check of their own.
        const auto gridAt = [&](int g) -> const Grid& {
            return g >= 1 && g <= kLeaderDisplayGrids ? v.grids[static_cast<std::size_t>(g)].grid
                                                      : kEmpty.grid;
        };
        // Rounds up to whole bands of three: grids 2 to 11 are ten, and 10 / 3 + 0.99 = 4.32 gives
        // 4, while nine grids give 3.99 and so 3. With no filled grid at all the result is 0.
        const int bands = static_cast<int>(platform::IntPart((last - firstSub + 1) / 3.0 + 0.99));
        for (int b = 1; b <= bands; ++b) {
            w.line();
            const int g0 = firstSub + 3 * (b - 1);
            int rows = 0;
            // The longest of the three lists sets the height of the band, and shorter ones leave
            // their place blank in the remaining rows. The choice then caps it at five players a
            // step plus the heading.
            for (int j = 0; j < 3; ++j) rows = std::max(rows, gridAt(g0 + j).rows());
            rows = std::min(rows, secondaryChoice * 5 + 1);
            for (int r = 0; r < rows; ++r) {
                const int columns[] = {1, 48, 95};
                for (int j = 0; j < 3; ++j) {
                    const Grid& g = gridAt(g0 + j);
                    w.tab(columns[j]);
                    if (r < g.rows()) printRow(w, g, r);
                }
            }
            w.endLine();
        }
        w.line();
    }
    w.line();
    return w.takeLines();
}

}  // namespace reports
