/*
 * Builds the card's season-by-season table: a heading row, one row for each matching past season,
 * the card's own season and a line of totals. BuildCardHistory copies headings and widths from the
 * card's grids, then reads from the encyclopedia just the records whose indexed name fits and
 * filters them by birth year, season and team. fillRow writes each season's cells and adds its
 * face-offs to a running sum. The totals are read back from the finished cells, so they must come
 * after all season rows and after the sort.
 */
#include "team/card/CardHistory.h"

#include <optional>

#include "core/records/HistoryFiles.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace team {

namespace {

using platform::FormatNumber;

std::string historyNum(long long v) { return std::to_string(v); }

// Namesakes born this many years apart or more are other people, once both are grown.
constexpr int kOtherPersonYears = 5;
// An age below this, 0 included, turns off the birth-year comparison, and the name alone decides.
constexpr int kGrownAge = 15;
constexpr int kEarliestSeason = 1900;

// A heading without up to two leading blanks, each taken only from a text longer than two.
std::string shortHeading(std::string h) {
    // "  GP" becomes "GP", but "  G" loses one blank and stays " G", since two characters are no
    // longer cut.
    for (int i = 0; i < 2; ++i)
        if (h.size() > 2 && h[0] == ' ') h.erase(0, 1);
    return h;
}

// Upper case, trimmed and joined without a separator. The index's first and last names are joined
// the same way for comparison, so the two forms must stay alike.
std::string nameKey(const core::PlayerRecord& p) {
    return platform::AsciiUpper(platform::TrimSpaces(p.FirstName)) +
           platform::AsciiUpper(platform::TrimSpaces(p.LastName));
}

// People who played under another name, as name keys: a player under the former name also gets
// the seasons stored under the present one (not the other way round).
struct HistoryFormerName {
    const char* former;
    const char* present;
};
constexpr HistoryFormerName kHistoryFormerNames[] = {{"INGRIDVALLMO", "INGRIDHARSET"}};

// An empty result means no other name, and the caller must test for it before comparing.
std::string presentNameKey(const std::string& key) {
    for (const HistoryFormerName& n : kHistoryFormerNames)
        if (key == n.former) return n.present;
    return {};
}

// Kept beside the grid because its cells show only the percentage, from which a career percentage
// cannot be worked out.
struct Faceoffs {
    long long won = 0, lost = 0;
};

// Writes one season into an existing row: columns 0 to 15 for a goalie, 0 to 19 for a skater. The
// order must follow the headings copied from the layout grids, and the totals rely on the same
// column numbers.
void fillRow(platform::Grid& g, int row, const core::PlayerRecord& r, const std::string& team, int kind,
             bool goalie, bool currentSeason, bool overtimeLossPoint, Faceoffs& faceoffs) {
    const core::StatBlockRecord& b = r.stats(kind);
    const auto set = [&](int col, std::string text) { g.setText(row, col, std::move(text)); };
    set(0, historyNum(r.BaseYear));
    set(1, team);
    set(2, historyNum(b.GamesPlayed));
    if (goalie) {
        // The card's own season takes the starts from the record. A past season prefers those of
        // its statistics block and falls back to the record when the block has none.
        const int starts =
            currentSeason ? r.GoalieStarts : (b.GamesStarted > 0 ? b.GamesStarted : r.GoalieStarts);
        set(3, historyNum(starts));
        set(4, historyNum(b.GoalsAgainst));
        set(5, GoalsAgainstAverageText(b.GoalsAgainst, b.IceSeconds, b.GamesPlayed));
        set(6, historyNum(b.Saves));
        // Held as a double so that the division below keeps its fraction: 90 saves and 10 goals
        // against give .900.
        const double shots = b.Saves + b.GoalsAgainst;
        set(7, FormatNumber(shots > 0 ? b.Saves / shots : 0, "#.000"));
        // Empty-net goals and great saves are taken from the replay slot, and their cells stay
        // blank for real statistics.
        const std::size_t replay = core::PlayerRecord::pairIndex(2);
        set(8, kind == 1 ? "" : historyNum(r.EmptyNetGoalsAgainst[replay]));
        set(9, kind == 1 ? "" : historyNum(r.GreatSaves[replay]));
        set(10, historyNum(b.Wins));
        set(11, historyNum(b.Losses));
        set(12, historyNum(b.Ties));
        set(13,
            historyNum(kind == 1 && overtimeLossPoint && b.OvertimeLosses == 0 ? b.Ties : b.OvertimeLosses));
        set(14, historyNum(b.Shutouts));
        set(15, "");
        // A goalie's row ends here and adds nothing to the face-off sums.
        return;
    }
    set(3, historyNum(b.Goals));
    set(4, historyNum(b.Assists));
    set(5, historyNum(b.Goals + b.Assists));
    set(6, historyNum(b.PenaltyMinutes));
    set(7, historyNum(b.PlusMinus));
    set(8, historyNum(b.ShotsOnGoal));
    set(9, FormatNumber(b.ShotsOnGoal > 0 ? 100.0 * b.Goals / b.ShotsOnGoal : 0, "##0.0"));
    set(10, historyNum(b.PowerPlayGoals));
    set(11, historyNum(b.ShortHandedGoals));
    set(12, historyNum(WholeMinutes(b.IceSeconds)));
    set(13, FormatNumber(b.GamesPlayed > 0 ? b.IceSeconds / 60.0 / b.GamesPlayed : 0, "#0.0"));
    set(14, FormatNumber(b.FaceoffsWon > 0 ? 100.0 * b.FaceoffsWon / (b.FaceoffsWon + b.FaceoffsLost) : 0,
                         "#0.0"));
    set(15, historyNum(b.BlockedShots));
    set(16, historyNum(b.Hits));
    set(17, historyNum(b.Takeaways));
    set(18, historyNum(b.Giveaways));
    set(19, historyNum(kind == 1 ? r.RealFights : r.ReplayFights));
    faceoffs.won += b.FaceoffsWon;
    faceoffs.lost += b.FaceoffsLost;
}

}  // namespace

// The layout must already have its headings and widths, as they are copied from it. The card's own
// season always gets a row, even without an index.
CardHistory BuildCardHistory(const core::PlayerRecord& p, const CardHistoryInputs& in,
                             const CardGrids& layout) {
    CardHistory h;
    platform::Grid& g = h.grid;
    const bool goalie = p.PlaysGoal == 1;
    const platform::Grid& source = goalie ? layout.GoalieGrid : layout.Statsgrid;
    // The team column at 1 pushes the source's headings one to the right. A skater's grid grows by
    // a column to hold them all; a goalie's keeps its size, so the source's last heading is left
    // out.
    g.setCols(goalie ? source.cols() : source.cols() + 1);
    g.setRows(1);
    for (int c = 2; c < g.cols(); ++c)
        g.setText(0, c, goalie ? source.text(0, c - 1) : shortHeading(source.text(0, c - 1)));
    // The season and team columns are sized from the skater grid for goalies too.
    const int statsCol0 = layout.Statsgrid.colWidth(0);
    g.setColWidth(0, static_cast<int>(platform::RoundHalfEven(0.7 * statsCol0)));
    g.setColWidth(1, static_cast<int>(platform::RoundHalfEven(0.5 * statsCol0)));
    const int dataWidth = goalie ? layout.GoalieGrid.colWidth(1) : layout.Statsgrid.colWidth(2);
    for (int c = 2; c < g.cols(); ++c)
        g.setColWidth(c, static_cast<int>(platform::RoundHalfEven(1.12 * dataWidth)));

    // Any kind but 2, the game in progress included, shows real statistics.
    const int kind = in.kind == 2 ? 2 : 1;
    // With this rule on, a goalie's real season without overtime losses repeats its ties in the
    // overtime-loss column.
    const bool otPoint = in.league.Rules.LeagueRules.OvertimeLossPoint == 1;
    Faceoffs faceoffs;
    const auto addRow = [&](const core::PlayerRecord& r, const std::string& team, bool current) {
        g.setRows(g.rows() + 1);
        fillRow(g, g.rows() - 1, r, team, kind, goalie, current, otPoint, faceoffs);
    };

    // Past seasons: the index names the records to read; other records stay unread.
    const std::string key = nameKey(p);
    const std::string presentKey = presentNameKey(key);
    if (in.index != nullptr && !in.index->Entries.empty()) {
        // A read failure ends the search, but rows already added stay, and the card's own season
        // and the totals still follow.
        try {
            for (std::size_t i = 0; i < in.index->Entries.size(); ++i) {
                const core::CareerIndexEntry& e = in.index->Entries[i];
                const std::string entryKey = e.FirstName + e.LastName;
                if (entryKey != key && (presentKey.empty() || entryKey != presentKey)) continue;
                // Record numbers start at 1, so entry 0 is record 1; the index must keep the order
                // of the file.
                const std::optional<core::PlayerRecord> r =
                    core::readPlayerSeason(in.index->PlayerFile, i + 1);
                if (!r) continue;
                // Season less age gives the birth year. 2008 at 30 and 1985 at 20 give 1978 and
                // 1965, 13 years apart, so the record is skipped; a gap of 4 would pass.
                if (p.Age >= kGrownAge && r->Age >= kGrownAge &&
                    std::abs((p.BaseYear - p.Age) - (r->BaseYear - r->Age)) >= kOtherPersonYears)
                    continue;
                if (in.previousSeasonsOnly && r->BaseYear >= p.BaseYear) continue;
                // The card's own season is added after the loop and would otherwise count twice.
                // The same year with another team stays.
                if (r->BaseYear == p.BaseYear && r->TeamNumber == p.TeamNumber) continue;
                if (r->TeamNumber < 1 || r->TeamNumber > 288 || r->BaseYear < kEarliestSeason) continue;
                ++h.found;
                addRow(*r, r->SeasonTeamAbbreviation, false);
            }
        } catch (const platform::FileError&) {
            // An encyclopedia that cannot be read shows no past seasons.
        }
    }
    // Outside this range, earlier-team numbers above 1000 included, the row reads "FA".
    const bool onTeam = p.TeamNumber >= 1 && p.TeamNumber <= 288 &&
                        static_cast<std::size_t>(p.TeamNumber) < in.league.Teams.size();
    addRow(p, onTeam ? in.league.Teams[static_cast<std::size_t>(p.TeamNumber)].Abbreviation : "FA", true);
    // Sorted by season before the total row exists, so the totals stay at the bottom; the heading
    // row is left out.
    g.sortRows(1, g.rows() - 1, 0, platform::SortMode::GenericAscending);

    // Totals: counts summed; ratios worked out again from the summed counts.
    const int total = g.rows();
    g.setRows(total + 1);
    g.setText(total, 0, " Total");
    std::vector<double> sums(static_cast<std::size_t>(g.cols()), 0.0);
    // Adds up the numbers as shown, so ice time is a sum of whole minutes. Sums of ratio columns
    // mean nothing and are replaced below.
    for (int c = 2; c < g.cols(); ++c)
        for (int r = 1; r < total; ++r)
            sums[static_cast<std::size_t>(c)] += platform::LeadingNumber(g.text(r, c));
    const auto sum = [&](int c) { return sums[static_cast<std::size_t>(c)]; };
    for (int c = 2; c < g.cols(); ++c) {
        // Ratios are found by heading, so renaming one in the layout would make its total a plain
        // sum.
        const std::string heading = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
        std::string cell = historyNum(static_cast<long long>(sum(c)));
        // Goals against per game, as the goalie columns hold no ice time: 150 in 60 games give
        // 2.50.
        if (heading == "GAA")
            cell = FormatNumber(sum(2) >= 1 ? sum(4) / sum(2) : 0, "##0.00");
        else if (heading == "SV%")
            cell = FormatNumber(sum(6) + sum(4) > 0 ? sum(6) / (sum(6) + sum(4)) : 0, "#.000");
        else if (heading == "S%")
            cell = FormatNumber(sum(8) > 0 ? sum(3) / sum(8) * 100 : 0, "##0.0");
        else if (heading == "T/G")
            cell = FormatNumber(sum(2) > 0 ? sum(12) / sum(2) : 0, "#0.0");
        else if (heading == "FO%")
            cell = FormatNumber(faceoffs.won > 0 ? 100.0 * faceoffs.won / (faceoffs.won + faceoffs.lost) : 0,
                                "#0.0");
        g.setText(total, c, cell);
    }
    // Counts the past seasons only, not the card's own row.
    h.label = "Records Found: " + historyNum(h.found);
    return h;
}

}  // namespace team
