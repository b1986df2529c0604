/*
 * Searches played games for player lines or team lines that meet the user's conditions, and prints
 * the found rows as fixed-width text. Both searches read the condition boxes first, refuse to run
 * with neither a team nor a condition, then walk the games and test the visitor's side before the
 * home side. The player search has to load each game's box file, while the team search works from
 * the game records alone. The cells of a row follow the order of the matching column table, which
 * the shared report code relies on. Each row also keeps its game number, from which the box score
 * can be loaded again later.
 */
#include "reports/GameLogs.h"

#include <algorithm>
#include <cstddef>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/TeamGameList.h"

namespace reports {

namespace {

constexpr int kHighestTeam = 288;
// Team codes below this name a team of the league (free agents 999, totals 777, earlier-team
// records 1001 and up do not).
constexpr int kFirstNonTeamCode = 433;

// Turns a code outside 0..288 into 0, which teamAt refuses, so such a side shows blank team texts
// instead of indexing past the table.
int sideTeamOf(int stored) { return stored < 0 || stored > kHighestTeam ? 0 : stored; }

// Slot 0 is not a team: team numbers index the table directly from 1. Callers must be ready for a
// null result.
const core::TeamRecord* teamAt(const core::TeamTable& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}

std::string abbreviationOf(const core::TeamTable& teams, int team) {
    const core::TeamRecord* t = teamAt(teams, team);
    return t ? t->Abbreviation : std::string();
}

std::string num(long long v) { return std::to_string(v); }

// Keeps the right end of the text. With blanks put in front this right-aligns a cell: nine blanks
// and "12" at width 4 give "  12". A negative width counts as 0 and gives an empty text.
std::string rightChars(const std::string& s, int w) {
    const auto n = static_cast<std::size_t>(std::max(w, 0));
    return s.size() <= n ? s : s.substr(s.size() - n);
}

// Positions count from 1, and the next character added lands on `position`: a 9-character date
// tabbed to 13 gets 3 blanks. A line already that long is left alone. `position` must be at least
// 1, or the unsigned subtraction wraps.
void tabTo(std::string& line, std::size_t position) {
    if (line.size() < position - 1) line.append(position - 1 - line.size(), ' ');
}

// A column the caller gave no width for gets 0 and so prints nothing.
int fieldWidth(const std::vector<int>& twips, std::size_t col) {
    return col < twips.size() ? GameLogFieldWidth(twips[col]) : 0;
}

// The lines both reports share: a date at 1, a name cut to `nameChars` at 13, then the numeric
// columns from `firstNumeric` at `numbersAt`, each the last w characters of a blank run and
// the trimmed text.
struct ReportLayout {
    std::size_t nameChars;
    std::size_t numbersAt;
    std::size_t headingBlanks;
    std::size_t cellBlanks;
    bool trimHeading;
    bool trimDate;
    // Held by reference, so the columns must outlive the layout; the static column tables do.
    const std::vector<GameLogColumn>& columns;
};

// Columns 0 and 1 go to fixed positions and ignore `twips`; the rest are set side by side by their
// widths. Every row needs at least as many cells as the layout has columns, as the cells are read
// unchecked. `homeAwayCol` is -1 when the report has no such column.
std::vector<std::string> logsReport(const std::vector<GameLogRow>& rows, std::vector<int> twips,
                                    const ReportLayout& layout, int homeAwayCol) {
    std::vector<std::string> lines;
    const std::size_t cols = layout.columns.size();
    std::vector<int> widths(cols, 0);
    for (std::size_t c = 2; c < cols; ++c) widths[c] = fieldWidth(twips, c);
    // Overrides the width from `twips`: the default 200 twips would give 2 characters.
    if (homeAwayCol >= 0) widths[static_cast<std::size_t>(homeAwayCol)] = 3;

    std::string heading;
    tabTo(heading, 13);
    heading += layout.columns[1].heading;
    tabTo(heading, layout.numbersAt);
    for (std::size_t c = 2; c < cols; ++c) {
        const std::string h = layout.trimHeading ? platform::TrimSpaces(layout.columns[c].heading)
                                                 : std::string(layout.columns[c].heading);
        // The blanks in the table's headings may be cut away here: "  Toi" at width 4 becomes "
        // Toi".
        heading += rightChars(std::string(layout.headingBlanks, ' ') + h, widths[c]);
    }
    lines.push_back(heading);

    for (const GameLogRow& row : rows) {
        std::string line = layout.trimDate ? platform::TrimSpaces(row.cells[0]) : row.cells[0];
        tabTo(line, 13);
        // The cut keeps the name clear of the numbers. A player's 19 characters from position 13
        // end at 31, and the numbers start at 33.
        line += row.cells[1].substr(0, layout.nameChars);
        tabTo(line, layout.numbersAt);
        for (std::size_t c = 2; c < cols; ++c)
            line += rightChars(std::string(layout.cellBlanks, ' ') + platform::TrimSpaces(row.cells[c]),
                               widths[c]);
        lines.push_back(line);
    }
    return lines;
}

// `box` is the place of a minimum in the filter, so this switch must cover each box of
// PlayerLogBox; one left out would be compared as 0. Points are not read but added up from goals
// and assists.
int playerBoxValue(const core::StatBlockRecord& s, int box) {
    switch (box) {
        case kLogGoals:
            return s.Goals;
        case kLogAssists:
            return s.Assists;
        case kLogPoints:
            return s.Goals + s.Assists;
        case kLogPowerPlayGoals:
            return s.PowerPlayGoals;
        case kLogShotsOnGoal:
            return s.ShotsOnGoal;
        case kLogPenaltyMinutes:
            return s.PenaltyMinutes;
        case kLogHits:
            return s.Hits;
        case kLogBlockedShots:
            return s.BlockedShots;
        case kLogTakeaways:
            return s.Takeaways;
        case kLogGiveaways:
            return s.Giveaways;
        case kLogGoalsAgainst:
            return s.GoalsAgainst;
        case kLogSaves:
            return s.Saves;
        default:
            return 0;
    }
}

std::string playerCell(const core::LeaguePlayers& players, const core::TeamTable& teams, int p) {
    if (p < 1 || static_cast<std::size_t>(p) >= players.size()) return {};
    const core::PlayerRecord& r = players[static_cast<std::size_t>(p)];
    std::string cell = platform::TrimSpaces(r.ShortName);
    // Both tests are needed: the first leaves out free agents and earlier-team records, the second
    // a code with no slot in the table. In either case the name stands without brackets.
    if (r.TeamNumber < kFirstNonTeamCode && teamAt(teams, r.TeamNumber))
        cell += " (" + platform::TrimSpaces(abbreviationOf(teams, r.TeamNumber)) + ")";
    return cell;
}

}  // namespace

std::string GameLogDate(const core::SeasonMonthNameList& names, const core::GameRecord& game) {
    const int m = PlayedGameSeasonMonth(game);
    // A month outside 0..12 gives an empty name, and the text is then a blank and the day.
    const std::string name = m >= 0 && m <= 12 ? names[static_cast<std::size_t>(m)] : std::string();
    return name + " " + num(game.Day);
}

// Since 0 sets nothing, a minimum of 0 is the same as an empty box.
std::optional<double> MinimumOf(const std::string& text) {
    const double v = platform::LeadingNumber(text);
    if (v > 0) return v;
    return std::nullopt;
}

// Unlike a minimum, "0" is a real condition here: it keeps the games in which no goal was scored
// by the team, or by both.
std::optional<double> MaximumOf(const std::string& text) {
    if (platform::TrimSpaces(text).empty()) return std::nullopt;
    return platform::LeadingNumber(text);
}

// 450 twips are 4.5 and give 4, while 550 are 5.5 and give 6.
int GameLogFieldWidth(int twips) { return static_cast<int>(platform::RoundHalfEven(twips / 100.0)); }

// The order is tied to the cells SearchPlayerGameLogs writes: a column added, removed or moved
// here needs the same change there.
const std::vector<GameLogColumn>& PlayerGameLogColumns() {
    static const std::vector<GameLogColumn> columns = {
        {1200, "Date"},  {1800, "Player"}, {450, "Opp"},  {200, ""},     {450, "  Toi"}, {450, "     G"},
        {450, "     A"}, {450, "  Pts"},   {450, " Sog"}, {450, " Pim"}, {450, "TkA"},   {450, "GvA"},
        {450, "  Hit"},  {450, "BkS"},     {450, "-"},    {450, "  GA"}, {450, "   Sv"},
    };
    return columns;
}

// After the opponent come the team's own six figures, a blank separator, and the same six for both
// teams together, as SearchTeamGameLogs fills them.
const std::vector<GameLogColumn>& TeamGameLogColumns() {
    static const std::vector<GameLogColumn> columns = {
        {1200, "Date"}, {1800, "Team"}, {450, "Opp"},  {450, "    G"}, {450, " Ast"},  {450, " Sog"},
        {450, "   PP"}, {450, "  SH"},  {450, " Pim"}, {450, ""},      {450, "    G"}, {450, " Ast"},
        {450, " Sog"},  {450, "   PP"}, {450, "  SH"}, {450, " Pim"},
    };
    return columns;
}

GameLogSearch SearchPlayerGameLogs(const StoredGames& games, const core::LeaguePlayers& players,
                                   const core::TeamTable& teams, const core::SeasonMonthNameList& names,
                                   const PlayerLogFilter& filter) {
    GameLogSearch result;
    std::array<std::optional<double>, kPlayerLogBoxCount> minimums;
    bool anySet = filter.maxGoalsAgainstEntry >= 1;
    for (std::size_t b = 0; b < minimums.size(); ++b) {
        minimums[b] = MinimumOf(filter.minimums[b]);
        anySet = anySet || minimums[b].has_value();
    }
    // A team alone is enough to search on, and so is a single condition across all teams.
    if (filter.team == 0 && !anySet) {
        result.needsMinimum = true;
        return result;
    }
    // A player choice left over in the filter has no effect once no team is chosen.
    const int player = filter.team == 0 ? 0 : filter.player;

    const std::vector<core::GameRecord>& played = games.PlayedGames();
    for (std::size_t i = 0; i < played.size(); ++i) {
        const core::GameRecord& g = played[i];
        const std::array<int, 2> sideTeams = {sideTeamOf(g.VisitorTeam), sideTeamOf(g.HomeTeam)};
        // Tested before the box is loaded, so that a chosen team does not cost a file read for
        // each game of the others.
        if (filter.team != 0 && filter.team != g.VisitorTeam && filter.team != g.HomeTeam) continue;
        const std::string boxFile = platform::TrimTrailingSpaces(g.BoxFile);
        // The test is on the first character and is case-sensitive: a name that starts with a
        // blank or "b" is passed over.
        if (boxFile.empty() || boxFile[0] != 'B') continue;
        const std::optional<StoredBoxGame> box = games.LoadBoxScoreFile(platform::TrimSpaces(boxFile));
        // A box may load and still hold no Game; there are then no player figures to test.
        if (!box || !box->Game) continue;
        const season::StoredGame& stored = *box->Game;
        const std::string date = GameLogDate(names, g);
        for (int side = 1; side <= 2; ++side) {
            const int team = sideTeams[static_cast<std::size_t>(side - 1)];
            if (filter.team != 0 && team != filter.team) continue;
            // `side` runs 1, 2 but `sideTeams` is indexed 0, 1, so 2 - side is the other team:
            // side 1 takes element 1, side 2 takes element 0.
            const std::string opponent = abbreviationOf(teams, sideTeams[static_cast<std::size_t>(2 - side)]);
            const auto s = static_cast<std::size_t>(side);
            for (std::size_t slot = 1; slot <= 50; ++slot) {
                const int number = stored.PlayerNumbers[s][slot];
                // 0 marks an empty slot. The loop goes on after it, since later slots may be
                // filled.
                if (number == 0) continue;
                if (player != 0 && number != player) continue;
                const core::StatBlockRecord& line = stored.GameStats[s][slot];
                bool passes = true;
                for (std::size_t b = 0; b < minimums.size() && passes; ++b)
                    if (minimums[b] && playerBoxValue(line, static_cast<int>(b)) < *minimums[b])
                        passes = false;
                // Entry 3 allows up to 2 goals against: a goalie with 20 saves and 2 against
                // stays, one with 3 against goes. A line without saves is dropped, which keeps
                // skaters with their 0 goals against out of the result.
                if (filter.maxGoalsAgainstEntry >= 1 &&
                    (line.Saves == 0 || line.GoalsAgainst > filter.maxGoalsAgainstEntry - 1))
                    passes = false;
                if (!passes) continue;
                // Whole minutes with halves going up: 750 is 12.5 and shows 13, while 749 shows
                // 12.
                const auto toi = platform::IntPart(stored.TimeOnIce[s][slot] / 60.0 + 0.5);
                result.rows.push_back(
                    {static_cast<int>(i + 1),
                     {date, playerCell(players, teams, number), opponent, side == 2 ? "H" : "A", num(toi),
                      num(line.Goals), num(line.Assists), num(line.Goals + line.Assists),
                      num(line.ShotsOnGoal), num(line.PenaltyMinutes), num(line.Takeaways),
                      num(line.Giveaways), num(line.Hits), num(line.BlockedShots), "", num(line.GoalsAgainst),
                      num(line.Saves)}});
            }
        }
    }
    return result;
}

// Team 0 gives an empty list. Team 5 finds the records with code 5 and those with 1005.
std::vector<LogPlayerEntry> PlayerLogChoices(const core::LeaguePlayers& players, int team) {
    std::vector<std::size_t> found;
    for (std::size_t p = 1; p < players.size(); ++p)
        if (team != 0 && (players[p].TeamNumber == team || players[p].TeamNumber == team + 1000))
            found.push_back(p);
    // Sorted by ShortName although the entries show last and first name; players with equal short
    // names stay in record order.
    std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
        return players[a].ShortName < players[b].ShortName;
    });
    std::vector<LogPlayerEntry> entries;
    for (const std::size_t p : found)
        entries.push_back({static_cast<int>(p), platform::TrimTrailingSpaces(players[p].LastName) + "," +
                                                    platform::TrimTrailingSpaces(players[p].FirstName)});
    return entries;
}

GameLogSearch SearchTeamGameLogs(const std::vector<core::GameRecord>& played, const core::TeamTable& teams,
                                 const core::SeasonMonthNameList& names, const TeamLogFilter& filter) {
    GameLogSearch result;
    std::array<std::optional<double>, kTeamLogBoxCount> one, both;
    bool anySet = false;
    for (std::size_t b = 0; b < one.size(); ++b) {
        // The last box is the one maximum and needs the other reading, because there 0 counts as
        // set.
        const bool maximum = b == kTeamMaxGoals;
        one[b] = maximum ? MaximumOf(filter.oneTeam[b]) : MinimumOf(filter.oneTeam[b]);
        both[b] = maximum ? MaximumOf(filter.bothTeams[b]) : MinimumOf(filter.bothTeams[b]);
        anySet = anySet || one[b] || both[b];
    }
    if (filter.team == 0 && !anySet) {
        result.needsMinimum = true;
        return result;
    }

    for (std::size_t i = 0; i < played.size(); ++i) {
        const core::GameRecord& g = played[i];
        if (filter.team != 0 && filter.team != g.VisitorTeam && filter.team != g.HomeTeam) continue;
        const std::string boxFile = platform::TrimTrailingSpaces(g.BoxFile);
        if (boxFile.empty() || boxFile[0] != 'B') continue;
        const std::array<int, 2> sideTeams = {sideTeamOf(g.VisitorTeam), sideTeamOf(g.HomeTeam)};
        // Records written before the per-side figures existed hold no short-handed goals.
        const bool figures = g.TeamMarker == 99;
        // [side][box] for the six counted figures; goals also serve the maximum.
        std::array<std::array<int, kTeamMaxGoals>, 2> v{};
        // The figures must stand in the order of TeamLogBox, as box b is compared with v[s][b]
        // below. kTeamMaxGoals serves as the count of figures because it follows them in the enum.
        for (std::size_t s = 0; s < 2; ++s)
            v[s] = {s == 0 ? g.VisitorScore : g.HomeScore,
                    g.AssistTotal[s],
                    g.ShotTotal[s],
                    g.GamePowerPlayGoals[s],
                    figures ? g.SideStatA[s] : 0,
                    g.PimTotal[s]};
        std::array<int, kTeamMaxGoals> total{};
        for (std::size_t b = 0; b < total.size(); ++b) total[b] = v[0][b] + v[1][b];
        const std::string date = GameLogDate(names, g);
        for (std::size_t s = 0; s < 2; ++s) {
            const int team = sideTeams[s];
            if (filter.team != 0 && team != filter.team) continue;
            bool passes = true;
            for (std::size_t b = 0; b < kTeamMaxGoals; ++b) {
                if (one[b] && v[s][b] < *one[b]) passes = false;
                // The totals are the same for both sides, so a game found by totals alone, with no
                // team chosen, gives two rows.
                if (both[b] && total[b] < *both[b]) passes = false;
            }
            // The maximum has no figure of its own and is held against goals. A value equal to the
            // limit still passes.
            if (one[kTeamMaxGoals] && v[s][kTeamGoals] > *one[kTeamMaxGoals]) passes = false;
            if (both[kTeamMaxGoals] && total[kTeamGoals] > *both[kTeamMaxGoals]) passes = false;
            if (!passes) continue;
            const core::TeamRecord* t = teamAt(teams, team);
            GameLogRow row{static_cast<int>(i + 1),
                           {date, t ? t->City : std::string(), abbreviationOf(teams, sideTeams[1 - s])}};
            for (const int x : v[s]) row.cells.push_back(num(x));
            row.cells.emplace_back();
            for (const int x : total) row.cells.push_back(num(x));
            result.rows.push_back(std::move(row));
        }
    }
    return result;
}

std::vector<std::string> PlayerGameLogsReport(const std::vector<GameLogRow>& rows,
                                              const std::vector<int>& twips) {
    // The 3 is the home/away column, whose heading is blank in the table.
    return logsReport(rows, twips, {19, 33, 5, 9, false, false, PlayerGameLogColumns()}, 3);
}

std::vector<std::string> TeamGameLogsReport(const std::vector<GameLogRow>& rows,
                                            const std::vector<int>& twips) {
    return logsReport(rows, twips, {13, 28, 16, 18, true, true, TeamGameLogColumns()}, -1);
}

// Turns the row's 1-based game number back into an index, so `played` must be the same list the
// search ran on. A number outside it gives an empty name.
std::string GameLogBoxName(const std::vector<core::GameRecord>& played, int game) {
    if (game < 1 || static_cast<std::size_t>(game) > played.size()) return {};
    const std::string name = platform::TrimTrailingSpaces(played[static_cast<std::size_t>(game - 1)].BoxFile);
    // The last three letters decide, in any case. The searches ask for a leading "B" instead, so a
    // found row may have no box to show.
    if (name.size() < 3 || platform::AsciiUpper(name.substr(name.size() - 3)) != "BOX") return {};
    return platform::TrimSpaces(name);
}

// Loads the file again by its name, since a row keeps only the game number.
std::optional<StoredBoxGame> GameLogBox(const StoredGames& games, int game) {
    const std::string name = GameLogBoxName(games.PlayedGames(), game);
    if (name.empty()) return std::nullopt;
    return games.LoadBoxScoreFile(name);
}

}  // namespace reports
