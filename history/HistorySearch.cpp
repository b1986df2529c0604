/*
 * Three searches turn season records into a SearchResult: a display grid, the 1-based numbers of
 * the records behind it, a caption and, for some lists, a strip of totals. Skaters and goalies
 * share playerPass, which filters the seasons, merges them into careers on request, calls back to
 * write each row, then sorts the grid and shapes the strip. Teams run their own loop with the same
 * year, abbreviation and playoff tests. Strip cells are either summed from the text in the sorted
 * grid or, for most percentages, worked out from counters gathered while the rows were written, so
 * the strip has to be filled last.
 */
#include "history/HistorySearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/records/HistoryFiles.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace history {

using core::PlayerRecord;
using core::StatBlockRecord;
using core::TeamRecord;

namespace {

// Counters of a season or of a career, wide enough for any sum over a file.
struct PlayerCounts {
    // Ice time is kept in seconds and divided by 60 only for display or for a test. Points have no
    // field, because goals plus assists gives them wherever they are needed. The zero defaults let
    // an empty sum be used as it stands.
    long long Games = 0, Goals = 0, Assists = 0, PlusMinus = 0, PenaltyMinutes = 0, IceSeconds = 0, Shots = 0,
              PowerPlayGoals = 0, ShortHandedGoals = 0, FaceoffsWon = 0, FaceoffsLost = 0, Giveaways = 0,
              Hits = 0, Blocks = 0, Takeaways = 0, Fights = 0, GoalsAgainst = 0, Wins = 0, Losses = 0,
              Ties = 0, OvertimeLosses = 0, Shutouts = 0, Saves = 0, PenaltyShotsFaced = 0,
              PenaltyShotGoalsAgainst = 0;

    // Careers and total strips are both built through this, so a new counter has to be added here
    // as well; otherwise it would read zero in those two places while single seasons still showed
    // it.
    void add(const PlayerCounts& o) {
        Games += o.Games, Goals += o.Goals, Assists += o.Assists, PlusMinus += o.PlusMinus;
        PenaltyMinutes += o.PenaltyMinutes, IceSeconds += o.IceSeconds, Shots += o.Shots;
        PowerPlayGoals += o.PowerPlayGoals, ShortHandedGoals += o.ShortHandedGoals;
        FaceoffsWon += o.FaceoffsWon, FaceoffsLost += o.FaceoffsLost, Giveaways += o.Giveaways;
        Hits += o.Hits, Blocks += o.Blocks, Takeaways += o.Takeaways, Fights += o.Fights;
        GoalsAgainst += o.GoalsAgainst, Wins += o.Wins, Losses += o.Losses, Ties += o.Ties;
        OvertimeLosses += o.OvertimeLosses, Shutouts += o.Shutouts, Saves += o.Saves;
        PenaltyShotsFaced += o.PenaltyShotsFaced, PenaltyShotGoalsAgainst += o.PenaltyShotGoalsAgainst;
    }
};

// The kind selects the stat block, 1 for real figures and 2 for replayed ones. Fights are stored
// outside the blocks, which is why they are picked by a separate test on the same kind.
PlayerCounts seasonCounts(const PlayerRecord& p, int kind) {
    const StatBlockRecord& b = p.stats(kind);
    PlayerCounts c;
    c.Games = b.GamesPlayed, c.Goals = b.Goals, c.Assists = b.Assists, c.PlusMinus = b.PlusMinus;
    c.PenaltyMinutes = b.PenaltyMinutes, c.IceSeconds = b.IceSeconds, c.Shots = b.ShotsOnGoal;
    c.PowerPlayGoals = b.PowerPlayGoals, c.ShortHandedGoals = b.ShortHandedGoals;
    c.FaceoffsWon = b.FaceoffsWon, c.FaceoffsLost = b.FaceoffsLost, c.Giveaways = b.Giveaways;
    c.Hits = b.Hits, c.Blocks = b.BlockedShots, c.Takeaways = b.Takeaways;
    c.Fights = kind == 1 ? p.RealFights : p.ReplayFights;
    c.GoalsAgainst = b.GoalsAgainst, c.Wins = b.Wins, c.Losses = b.Losses, c.Ties = b.Ties;
    c.OvertimeLosses = b.OvertimeLosses, c.Shutouts = b.Shutouts, c.Saves = b.Saves;
    c.PenaltyShotsFaced = b.PenaltyShotsFaced, c.PenaltyShotGoalsAgainst = b.PenaltyShotGoalsAgainst;
    return c;
}

std::string plain(long long v) { return std::to_string(v); }

// A sum in its shortest form: no decimal point when whole.
std::string plainSum(double v) {
    // The size check keeps the cast within what a long long can hold. 12.0 gives "12", 12.5 goes
    // on to the general format and gives "12.5", and a whole number of 1e15 or more takes that
    // second path too.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// A denominator of zero or less yields 0, so a player without shots, games or faceoffs shows a
// zero instead of an infinity or NaN.
double ratio(double num, double den) { return den > 0 ? num / den : 0.0; }

// Names and abbreviations are record text: their accented letters have capitals too.
std::string upper(std::string s) { return platform::Cp1252Upper(std::move(s)); }
std::string trimmed(const std::string& s) { return platform::TrimSpaces(s); }

// A box whose number is zero or negative sets no limit. The value is written in either case, so
// callers look at it only after a true result.
bool limit(const std::string& box, double& value) {
    value = boxNumber(box);
    return value > 0;
}

// The fourteen minimums against a season's or a career's counters; a value equal to the box's
// number passes.
bool meetsMinimums(const PlayerCounts& c, const SearchFilter& f) {
    // This is a fraction, not a percentage: 45 saves and 5 goals against give 0.9, so the box has
    // to hold .9 and not 90.
    const double savePct = ratio(static_cast<double>(c.Saves), static_cast<double>(c.Saves + c.GoalsAgainst));
    // The boxes are held by pointer to avoid copying their text, and the filter outlives the
    // array. Ice time is compared in fractional minutes, so 90 seconds count as 1.5.
    const std::pair<const std::string*, double> tests[] = {{&f.Games, double(c.Games)},
                                                           {&f.Assists, double(c.Assists)},
                                                           {&f.Goals, double(c.Goals)},
                                                           {&f.Points, double(c.Goals + c.Assists)},
                                                           {&f.PenaltyMinutes, double(c.PenaltyMinutes)},
                                                           {&f.IceMinutes, double(c.IceSeconds) / 60.0},
                                                           {&f.Shots, double(c.Shots)},
                                                           {&f.PowerPlayGoals, double(c.PowerPlayGoals)},
                                                           {&f.Fights, double(c.Fights)},
                                                           {&f.Wins, double(c.Wins)},
                                                           {&f.Losses, double(c.Losses)},
                                                           {&f.Shutouts, double(c.Shutouts)},
                                                           {&f.Saves, double(c.Saves)},
                                                           {&f.SavePercent, savePct}};
    for (const auto& [box, value] : tests) {
        double min = 0;
        if (limit(*box, min) && min > value) return false;
    }
    return true;
}

// Both ends are inclusive: with 1950 and 1960 in the boxes, those two seasons pass too. Either box
// may be left empty to leave its end open.
bool yearInBoxes(int year, const SearchFilter& f) {
    double v = 0;
    if (!trimmed(f.StartYear).empty() && limit(f.StartYear, v) && year < v) return false;
    if (!trimmed(f.LastYear).empty() && limit(f.LastYear, v) && year > v) return false;
    return true;
}

bool listedTeam(int team) { return team >= 1 && team <= core::kMaxTeams; }

// The playoff view takes just the marked records, and the other views take just the unmarked ones,
// so a playoff record never mixes into a regular season list.
bool playoffFits(std::uint8_t mark, StatsView view) {
    return view == StatsView::Playoff ? mark == core::kHistoryMark : mark != core::kHistoryMark;
}

// The record filter the skater and goalie searches share; goalies start at 1900, skaters 1920.
bool passesPlayerFilter(const PlayerRecord& p, const SearchFilter& f, StatsView view, bool goalies, int kind,
                        bool careers) {
    // This test comes first so that a record without a valid team number is dropped before its
    // other fields are looked at.
    if (!listedTeam(p.TeamNumber)) return false;
    if (goalies ? p.PlaysGoal == 0 : p.PlaysGoal == 1) return false;
    if (trimmed(p.LastName).empty() || trimmed(p.ShortName).empty()) return false;
    if (!nameBoxMatches(f.FirstName, p.FirstName) || !nameBoxMatches(f.LastName, p.LastName)) return false;
    if (!abbreviationBoxesMatch(f.Abbreviations, p.SeasonTeamAbbreviation)) return false;
    if (!yearInBoxes(p.BaseYear, f)) return false;
    if (!playoffFits(core::historyPlayoffMark(p), view)) return false;
    if (f.Draft && core::historyDraftMark(p) != core::kHistoryMark) return false;
    const int firstYear = goalies ? 1900 : 1920;
    if (p.BaseYear < firstYear || p.BaseYear > 2100) return false;
    // Games are looked up in the block of the chosen kind, so a season that was played for real
    // but never replayed appears in the real view and not in the replay view.
    if (p.stats(kind).GamesPlayed == 0) return false;
    // A career is measured later, on its summed counters. Testing its single seasons here would
    // lose a player whose 30 and 25 goals together satisfy a minimum of 50.
    if (!careers && !meetsMinimums(seasonCounts(p, kind), f)) return false;
    // Just the flags "P" and "C" depend on a filter switch; a record with any other text here
    // passes whatever the switches say.
    const std::string kindText = trimmed(p.StatsKindFlag);
    if (kindText == "P" && !f.Pro) return false;
    if (kindText == "C" && !f.College) return false;
    return true;
}

std::string rowLabel(const PlayerRecord& p) { return trimmed(p.LastName) + "," + trimmed(p.FirstName); }

// Last name then first name as stored, upper-cased: seasons with equal keys form one career.
std::string careerKey(const PlayerRecord& p) {
    // The resize cuts as well as pads. A fixed width keeps the border between the two names in
    // place, so "AB" with "C" and "A" with "BC" make different keys.
    auto pad = [](std::string s) {
        s.resize(15, ' ');
        return s;
    };
    return upper(pad(p.LastName) + pad(p.FirstName));
}

std::string foundCaption(std::size_t n) {
    if (n == 0) return kNoTeamRecordsCaption;
    return std::to_string(n) + (n == 1 ? " Record Found" : " Records Found");
}

// Rounds to the nearest unit: 540 at a factor of 1.04 is 561.6 and becomes 562. A width of 0 stays
// 0, so hidden columns remain hidden at any scale.
int scaled(int twips, double factor) { return static_cast<int>(std::lround(twips * factor)); }

// The column count is set first, since the texts and widths that follow address columns by index.
void setHeaders(platform::Grid& g, const std::vector<std::pair<std::string, int>>& cols) {
    g.setCols(static_cast<int>(cols.size()));
    for (std::size_t c = 0; c < cols.size(); ++c) {
        g.setText(0, static_cast<int>(c), cols[c].first);
        g.setColWidth(static_cast<int>(c), cols[c].second);
    }
}

// The totals strip takes the grid's columns and widths.
void shapeTotals(SearchResult& r) {
    r.Totals.setCols(r.Grid.cols());
    for (int c = 0; c < r.Grid.cols(); ++c) r.Totals.setColWidth(c, r.Grid.colWidth(c));
}

// Adds what the cells display, so figures rounded or cut for display are summed in that form. Row
// 0 holds the headings and is skipped.
double columnSum(const platform::Grid& g, int col) {
    double s = 0;
    for (int row = 1; row < g.rows(); ++row) s += platform::LeadingNumber(g.text(row, col));
    return s;
}

// One candidate row of a player search: its label, its counters and the records behind it.
struct PlayerRow {
    std::string Label;
    // Points into the caller's vector or at a static blank record, so it stays valid for the
    // length of the pass but must not be kept after the search.
    const PlayerRecord* Opening = nullptr;
    PlayerCounts Counts;
    // Record numbers count from 1. A season row holds one of them, a career row one for each
    // season it added.
    std::vector<std::size_t> Records;
};

// The pass both player searches share: filter, careers, the row limit. `fill` writes a row.
SearchResult playerPass(const std::vector<PlayerRecord>& seasons, const SearchFilter& f, StatsView view,
                        bool careers, bool goalies, platform::Grid header,
                        const std::function<void(platform::Grid&, int, const PlayerRow&)>& fill) {
    SearchResult r;
    r.Grid = std::move(header);
    // Chosen once for the whole pass, so that the games test, the minimums and the sums all read
    // the same stat block.
    const int kind = playerStatsKind(view);
    std::vector<PlayerRow> rows;
    std::vector<std::string> keys;
    // Each career scans the rest of the file for its key, so the keys are built once up front
    // instead of being padded and upper-cased again on every comparison.
    if (careers) {
        keys.reserve(seasons.size());
        for (const PlayerRecord& p : seasons) keys.push_back(careerKey(p));
    }
    // Static, because rows keep its address; it is built on the first call and shared by later
    // ones.
    static const PlayerRecord blank = [] {
        PlayerRecord b;
        core::unpackPlayerInto(b, nullptr, 0);
        return b;
    }();
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const PlayerRecord& p = seasons[i];
        if (!passesPlayerFilter(p, f, view, goalies, kind, careers)) continue;
        PlayerRow row;
        row.Label = rowLabel(p);
        // Labels are compared with the rows already kept, so the later seasons of a listed career
        // add no second row. A career refused at the minimums leaves no row, and its next passing
        // season then starts a fresh sum from that point.
        if (careers &&
            std::any_of(rows.begin(), rows.end(), [&](const PlayerRow& x) { return x.Label == row.Label; }))
            continue;
        // Only the skater list is held to its ten thousand rows; goalies are far fewer.
        if (!goalies && rows.size() >= kMaxShownRows) {
            // This is reached when another candidate turns up while the list is full. The rows
            // found so far are still shown, and setting the caption here keeps the record count
            // further down from replacing it.
            r.Caption = kRowLimitCaption;
            r.CaptionRed = true;
            break;
        }
        row.Opening = &p;
        if (!careers) {
            row.Counts = seasonCounts(p, kind);
            row.Records = {i + 1};
        } else {
            // A career runs from its first listed season to the end of the file, over the
            // seasons of a team whose playoff byte fits the view.
            row.Opening = view == StatsView::Ratings ? &blank : &p;
            // Only the opening season has to pass the whole filter. With 1960 as the last year, a
            // career that opens in 1958 still adds its 1961 season. Seasons before the opening one
            // are not looked at, since the scan starts at i.
            for (std::size_t j = i; j < seasons.size(); ++j) {
                const PlayerRecord& s = seasons[j];
                if (keys[j] != keys[i] || !listedTeam(s.TeamNumber)) continue;
                if (!playoffFits(core::historyPlayoffMark(s), view)) continue;
                row.Counts.add(seasonCounts(s, kind));
                row.Records.push_back(j + 1);
            }
            // The ratings view shows no counters, so a career there is kept without being
            // measured. Elsewhere this is the one place where a career meets the minimums.
            if (view != StatsView::Ratings && !meetsMinimums(row.Counts, f)) continue;
        }
        rows.push_back(std::move(row));
    }
    // The extra row is the heading, so entry n of the list goes to grid row n + 1. Sizing the grid
    // once, after the pass, means that refused candidates never leave an empty row.
    r.Grid.setRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        r.Grid.setText(static_cast<int>(n) + 1, 0, rows[n].Label);
        fill(r.Grid, static_cast<int>(n) + 1, rows[n]);
        r.FoundRecords.insert(r.FoundRecords.end(), rows[n].Records.begin(), rows[n].Records.end());
    }
    // Careers append their records in groups: one with records 1 and 5 followed by one with 2
    // gives 1, 5, 2, which is put back into file order here.
    std::sort(r.FoundRecords.begin(), r.FoundRecords.end());
    // The goalie list words even one row in the plural, and a list of none says nothing, so the
    // label keeps what it said before.
    if (r.Caption.empty())
        r.Caption = !goalies
                        ? foundCaption(rows.size())
                        : (rows.empty() ? std::string() : std::to_string(rows.size()) + " Records Found");
    // The sort needs at least two data rows and leaves the heading out. From here on a grid row no
    // longer corresponds to the same position in rows or in FoundRecords.
    if (r.Grid.rows() > 2) r.Grid.sortRows(1, r.Grid.rows() - 1, 0, platform::SortMode::GenericAscending);
    // The strip copies the final columns, so it has to be shaped before a caller writes totals
    // into it.
    shapeTotals(r);
    return r;
}

// Ratings are stored as ten times the shown figure: 85 gives "8.5" and 100 gives "10.0", while 101
// and above are shown as "10+".
std::string tenths(int rating) {
    return rating > 100 ? "10+" : platform::FormatNumber(rating / 10.0, "#0.0");
}

}  // namespace

// Playoff records use the replay block as well; the playoff mark on the record, not the kind,
// tells them from a regular season.
int playerStatsKind(StatsView view) { return view == StatsView::Real || view == StatsView::Ratings ? 1 : 2; }

double boxNumber(const std::string& box) { return platform::LeadingNumber(box); }

// Matches the start of a name without regard to case: "smi" finds "Smith". The box is trimmed just
// for the empty test, so "Smith " with a trailing space is longer than the stored name and does
// not match.
bool nameBoxMatches(const std::string& box, const std::string& storedName) {
    if (trimmed(box).empty()) return true;
    const std::string name = upper(trimmed(storedName));
    if (box.size() > name.size()) return false;
    return name.compare(0, box.size(), upper(box)) == 0;
}

// Four empty boxes let every record through. Otherwise one box has to equal the whole
// abbreviation, apart from case and outer spaces: "tor" finds "TOR", but "to" does not.
bool abbreviationBoxesMatch(const std::array<std::string, 4>& boxes, const std::string& storedAbbreviation) {
    if (std::all_of(boxes.begin(), boxes.end(), [](const std::string& b) { return trimmed(b).empty(); }))
        return true;
    const std::string abbrev = upper(trimmed(storedAbbreviation));
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const std::string& b) { return upper(trimmed(b)) == abbrev; });
}

// Flags that equal 1 are joined in the order of the table, so a left wing who also plays centre
// gives "LW-C". With defenceAsD a defenceman returns at once as "D", whatever else he plays. With
// no flag set the text is empty.
std::string positionText(const PlayerRecord& p, bool defenceAsD) {
    if (defenceAsD && p.PlaysDefense == 1) return "D";
    const std::pair<std::uint8_t, const char*> places[] = {{p.PlaysLeftWing, "LW"},
                                                           {p.PlaysCenter, "C"},
                                                           {p.PlaysRightWing, "RW"},
                                                           {p.PlaysDefense, "LD"},
                                                           {p.PlaysGoal, "RD"}};
    std::string out;
    for (const auto& [flag, code] : places)
        if (flag == 1) out += (out.empty() ? "" : "-") + std::string(code);
    return out;
}

SearchResult searchSkaters(const std::vector<PlayerRecord>& seasons, const SearchFilter& f, StatsView view,
                           bool careers, double widthScale) {
    platform::Grid header(1, 1, 1, 0);
    if (view == StatsView::Ratings) {
        // These widths are used as they are, without widthScale. The order of the headings from
        // the fifth column on has to match the fifteen rating cells written below.
        setHeaders(header, {{"Ratings", 2000},
                            {"", 600},
                            {"", 625},
                            {"", 650},
                            {"  Off", 600},
                            {" FO", 600},
                            {"Pass", 600},
                            {"   In", 600},
                            {" Out", 600},
                            {" Pen", 600},
                            {"  Skt", 600},
                            {" Def", 600},
                            {"  Blk", 600},
                            {"   Hit", 600},
                            {"Take", 600},
                            {" PK", 600},
                            {"Sport", 600},
                            {"  Dur", 600},
                            {"  Enf", 600}});
    } else {
        // Indexed by the view's value, so Real, Replay and Playoff must keep the values 0, 1 and
        // 2. Ratings has its own branch above and never gets here.
        static const char* const kFirst[] = {"Real", "Replay", "Playoff"};
        const double factor = widthScale * 1.04;
        // The headings double as keys: the totals recognise a column by its trimmed, upper-cased
        // heading. Renaming "S%", "T/G" or "FO%" without changing the comparisons below would turn
        // that total into a plain sum of the cells.
        std::vector<std::pair<std::string, int>> cols = {{kFirst[static_cast<int>(view)], 2000},
                                                         {careers ? "" : " Year", 540},
                                                         {careers ? "" : "Team", 540},
                                                         {"", 540},
                                                         {"    GP", 540},
                                                         {"     G", 540},
                                                         {"    Ast", 540},
                                                         {"    Pts", 540},
                                                         {"   PIM", 540},
                                                         {"    +/-", 540},
                                                         {" SOG", 540},
                                                         {"    S%", 540},
                                                         {" PPG", 540},
                                                         {" SHG", 540},
                                                         {"   TOI", 540},
                                                         {"    T/G", 540},
                                                         {"  FO%", 540},
                                                         {"   BkS", 540},
                                                         {"   Hit", 540},
                                                         {"  TkW", 540},
                                                         {"   GvA", 540},
                                                         {"Fights", 540}};
        for (auto& c : cols) c.second = scaled(c.second, factor);
        setHeaders(header, cols);
    }
    // Career rows belong to no one year, team or position, so those columns are hidden by width.
    // Removing them instead would shift the fixed column numbers used for the cells and the
    // totals. This has to follow setHeaders, which sets the widths.
    if (careers)
        for (int c = 1; c <= 3; ++c) header.setColWidth(c, 0);

    auto fill = [&](platform::Grid& g, int row, const PlayerRow& x) {
        const PlayerRecord& p = *x.Opening;
        // A career row's year, team and position come from a cleared record: they name no season.
        static const PlayerRecord blank = [] {
            PlayerRecord b;
            core::unpackPlayerInto(b, nullptr, 0);
            return b;
        }();
        const PlayerRecord& season = careers ? blank : p;
        g.setText(row, 1, plain(season.BaseYear));
        std::string abbrev = careers ? std::string() : season.SeasonTeamAbbreviation;
        // Cuts or pads the abbreviation to three characters; for a career it becomes empty.
        abbrev.resize(careers ? 0 : 3, ' ');
        g.setText(row, 2, "  " + abbrev);
        g.setText(row, 3, " " + positionText(season, view != StatsView::Ratings));
        if (view == StatsView::Ratings) {
            static const char* const kStars[] = {"   -", "   *", "   **", "  ***"};
            // The caps differ by scale: passing switches to "10+" above 100, the two scoring
            // ratings above 10. A penalty kill level above 3 falls back to the first mark, which
            // keeps the index inside kStars.
            const std::string cells[] = {
                tenths(season.OffenseRating),
                plain(season.FaceoffRating),
                season.PassingRating > 100 ? "10+" : plain(season.PassingRating),
                season.ScoringInRating > 10 ? "10+" : plain(season.ScoringInRating),
                season.ScoringOutRating > 10 ? "10+" : plain(season.ScoringOutRating),
                plain(season.PenaltyShotRating),
                plain(season.SkatingRating),
                tenths(season.DefenseRating),
                plain(season.ShotBlockingRating),
                plain(season.HittingRating),
                plain(season.TakeawayRating),
                kStars[season.PenaltyKillLevel <= 3 ? season.PenaltyKillLevel : 0],
                plain(season.SportsmanshipRating),
                plain(season.DurabilityRating),
                season.Enforcer == 1 ? "  Enf" : ""};
            // The first four columns are the label, year, team and position, so the cells start at
            // column 4.
            for (int c = 0; c < 15; ++c) g.setText(row, 4 + c, cells[c]);
            return;
        }
        const PlayerCounts& c = x.Counts;
        // Fractional minutes feed T/G, while the TOI cell drops the odd seconds: 3659 seconds in 3
        // games show 60 minutes but 20.3 per game.
        const double minutes = static_cast<double>(c.IceSeconds) / 60.0;
        const std::string cells[] = {
            plain(c.Games),
            plain(c.Goals),
            plain(c.Assists),
            plain(c.Goals + c.Assists),
            plain(c.PenaltyMinutes),
            plain(c.PlusMinus),
            plain(c.Shots),
            platform::FormatNumber(100.0 * ratio(double(c.Goals), double(c.Shots)), "##0.0"),
            plain(c.PowerPlayGoals),
            plain(c.ShortHandedGoals),
            plain(c.IceSeconds / 60),
            platform::FormatNumber(ratio(minutes, double(c.Games)), "##0.0"),
            platform::FormatNumber(
                100.0 * ratio(double(c.FaceoffsWon), double(c.FaceoffsWon + c.FaceoffsLost)), "##0.0"),
            plain(c.Blocks),
            plain(c.Hits),
            plain(c.Takeaways),
            plain(c.Giveaways),
            plain(c.Fights)};
        for (int col = 0; col < 18; ++col) g.setText(row, 4 + col, cells[col]);
    };
    // The pass fills rows in file order; the totals need the counters behind them.
    PlayerCounts sum;
    // Counters are added as rows are written, so seasons and careers that were filtered out never
    // reach the sum. It is captured by reference and is complete once playerPass returns.
    auto fillAndSum = [&](platform::Grid& g, int row, const PlayerRow& x) {
        fill(g, row, x);
        sum.add(x.Counts);
    };
    SearchResult r = playerPass(seasons, f, view, careers, false, std::move(header), fillAndSum);

    const int dataRows = r.Grid.rows() - 1;
    // A strip is made for 2 to 998 rows: a single row would just be repeated, and longer lists get
    // none. The early return leaves TotalsShown untouched.
    if (view == StatsView::Ratings || dataRows < 2 || dataRows > 998) return r;
    r.Totals.setText(0, 0, "Total");
    // Starts at the position column, whose empty heading makes the loop skip it.
    for (int c = 3; c < r.Grid.cols(); ++c) {
        const std::string h = upper(trimmed(r.Grid.text(0, c)));
        if (h.empty() || h == "YEAR" || h == "TEAM") continue;
        // T/G can differ from the rows above it: two players with one game and 119 seconds each
        // show 2.0, but their TOI cells read 1 and 1, so the strip gives 2 minutes over 2 games,
        // or 1.0.
        std::string cell;
        // Percentages come from the summed counts, never from a sum of percentages.
        if (h == "S%")
            cell = platform::FormatNumber(100.0 * ratio(double(sum.Goals), double(sum.Shots)), "##0.0");
        else if (h == "T/G")
            // The strip's own figures: its minutes (each row's whole minutes) over its games.
            cell = platform::FormatNumber(ratio(columnSum(r.Grid, 14), columnSum(r.Grid, 4)), "##0.0");
        else if (h == "FO%")
            cell = platform::FormatNumber(
                100.0 * ratio(double(sum.FaceoffsWon), double(sum.FaceoffsWon + sum.FaceoffsLost)), "##0.0");
        else
            cell = plainSum(columnSum(r.Grid, c));
        r.Totals.setText(0, c, cell);
    }
    r.TotalsShown = true;
    return r;
}

SearchResult searchGoalies(const std::vector<PlayerRecord>& seasons, const SearchFilter& f, StatsView view,
                           bool careers, double widthScale) {
    platform::Grid header(1, 1, 1, 0);
    if (view == StatsView::Ratings) {
        setHeaders(header, {{"Ratings", 2000}, {" Year", 500}, {"Team", 520}, {"  Rate", 600}});
    } else {
        static const char* const kFirst[] = {"Real", "Replay", "Playoff"};
        // The last three columns have width 0, yet their cells are filled like the rest. They must
        // stay in the list, because the thirteen cells are written to columns 3 to 15 by position.
        std::vector<std::pair<std::string, int>> cols = {{kFirst[static_cast<int>(view)], 2000},
                                                         {careers ? "" : " Year", careers ? 0 : 500},
                                                         {careers ? "" : "Team", careers ? 0 : 520},
                                                         {"     GP", 600},
                                                         {"    GA", 600},
                                                         {"  GAA", 600},
                                                         {"   Svs", 600},
                                                         {"   Sv%", 600},
                                                         {"      W", 600},
                                                         {"       L", 600},
                                                         {"      T", 600},
                                                         {"     OL", 600},
                                                         {"    SO", 600},
                                                         {"   Pen", 0},
                                                         {" Pen%", 0},
                                                         {" Toi storage location only", 0}};
        for (auto& c : cols) c.second = scaled(c.second, widthScale * 1.05);
        setHeaders(header, cols);
    }
    // Goals against per 60 minutes: 150 goals in 180000 seconds, which is 3000 minutes, give 3.00.
    // A row without ice time falls back to goals per game, and to 0 when there are no games
    // either.
    auto gaa = [](const PlayerCounts& c) {
        if (c.IceSeconds > 0) return double(c.GoalsAgainst) / (double(c.IceSeconds) / 60.0) * 60.0;
        return ratio(double(c.GoalsAgainst), double(c.Games));
    };
    // Declared before fill, which holds a reference to it and adds to it while playerPass runs.
    // The ratings view returns from fill before the addition, so the sum stays at zero there.
    PlayerCounts sum;
    auto fill = [&](platform::Grid& g, int row, const PlayerRow& x) {
        static const PlayerRecord blank = [] {
            PlayerRecord b;
            core::unpackPlayerInto(b, nullptr, 0);
            return b;
        }();
        // As with skaters, a career takes its year, team and rating from the blank record and just
        // its counters from the summed row.
        const PlayerRecord& season = careers ? blank : *x.Opening;
        g.setText(row, 1, plain(season.BaseYear));
        g.setText(row, 2, season.SeasonTeamAbbreviation);
        if (view == StatsView::Ratings) {
            g.setText(row, 3, tenths(season.GoalieRating));
            return;
        }
        const PlayerCounts& c = x.Counts;
        sum.add(c);
        const std::string cells[] = {
            plain(c.Games),
            plain(c.GoalsAgainst),
            platform::FormatNumber(gaa(c), "#0.00"),
            plain(c.Saves),
            platform::FormatNumber(ratio(double(c.Saves), double(c.Saves + c.GoalsAgainst)), "#.000"),
            plain(c.Wins),
            plain(c.Losses),
            plain(c.Ties),
            plain(c.OvertimeLosses),
            plain(c.Shutouts),
            plain(c.PenaltyShotGoalsAgainst),
            platform::FormatNumber(
                ratio(double(c.PenaltyShotsFaced - c.PenaltyShotGoalsAgainst), double(c.PenaltyShotsFaced)),
                "#.000"),
            plain(c.IceSeconds)};
        for (int col = 0; col < 13; ++col) g.setText(row, 3 + col, cells[col]);
    };
    SearchResult r = playerPass(seasons, f, view, careers, true, std::move(header), fill);

    const int dataRows = r.Grid.rows() - 1;
    // Unlike the skater list, a single goalie row already gets a strip.
    if (view == StatsView::Ratings || dataRows < 1 || dataRows > 998) return r;
    r.Totals.setText(0, 0, "Total");
    for (int c = 3; c < r.Grid.cols(); ++c) {
        const std::string h = upper(trimmed(r.Grid.text(0, c)));
        if (h.empty() || h == "TOI STORAGE LOCATION ONLY" || h == "YEAR" || h == "TEAM" || h == "T/GP")
            continue;
        // Save and penalty shot shares and the average are worked out from the summed counters, so
        // a goalie with few games weighs little. Without ice time the average here is 0, not the
        // per-game figure a row falls back to.
        std::string cell;
        if (h == "SV%")
            cell = platform::FormatNumber(ratio(double(sum.Saves), double(sum.Saves + sum.GoalsAgainst)),
                                          "#.000");
        else if (h == "GAA")
            cell = platform::FormatNumber(sum.IceSeconds > 0 ? gaa(PlayerCounts{sum}) : 0.0, "####0.00");
        else if (h == "PEN%")
            cell = platform::FormatNumber(ratio(double(sum.PenaltyShotsFaced - sum.PenaltyShotGoalsAgainst),
                                                double(sum.PenaltyShotsFaced)),
                                          "#.000");
        else
            cell = plainSum(columnSum(r.Grid, c));
        r.Totals.setText(0, c, cell);
    }
    r.TotalsShown = true;
    return r;
}

namespace {

// Reads a signed 16-bit number, low byte first, from the raw record: bytes 44 and 1 give 44 + 256
// = 300. A record too short to hold both bytes counts as zero.
std::int16_t counter(const TeamRecord& t, std::size_t offset) {
    if (t.raw.size() < offset + 2) return 0;
    return static_cast<std::int16_t>(t.raw[offset] | (t.raw[offset + 1] << 8));
}

// Offsets are given on a scale where the GameCounters array begins at 1114, so 1154 reads elements
// 40 and 41. There is no length check as in counter, so an offset must be at least 1114 and leave
// room for two bytes.
std::int16_t gameCounter(const TeamRecord& t, std::size_t offset) {
    const std::size_t i = offset - 1114;
    return static_cast<std::int16_t>(t.GameCounters[i] | (t.GameCounters[i + 1] << 8));
}

struct TeamCounts {
    // All fields are doubles, so that one pointer-to-member type can address each of them in the
    // summing loop and ratio can take them without casts.
    double Games = 0, Wins = 0, Losses = 0, Ties = 0, OvertimeLosses = 0, ShootoutWins = 0, Goals = 0,
           GoalsAgainst = 0, Assists = 0, Shots = 0, ShotsAgainst = 0, FaceoffsWon = 0, FaceoffsLost = 0,
           PenaltyMinutes = 0, Shutouts = 0, Hits = 0, Blocks = 0, Takeaways = 0, PowerPlays = 0,
           PowerPlayGoals = 0, Shorthanded = 0, PowerPlayGoalsAgainst = 0;
};

// Power plays and penalty killing as shown: goals above the chances count the chances as
// equal to the goals.
double powerPlayPct(double goals, double chances) { return 100.0 * ratio(goals, std::max(chances, goals)); }
// Taking the larger count keeps the result from dropping below zero: 5 goals against in 4 chances
// count as 5 in 5, or 0.0, while 2 in 10 give 80.0. With neither goals nor chances the result is
// 0, not 100.
double penaltyKillPct(double against, double shorthanded) {
    const double times = std::max(shorthanded, against);
    return times > 0 ? 100.0 * (1.0 - against / times) : 0.0;
}

}  // namespace

// The view matters here just for choosing playoff or regular records; the figures are the replayed
// ones in each case. The totals flag switches the cells from per-game averages to season sums and
// also enables the strip.
SearchResult searchTeams(const std::vector<TeamRecord>& seasons, const SearchFilter& f, StatsView view,
                         bool totals, double widthScale) {
    SearchResult r;
    const std::vector<std::pair<std::string, int>> cols = {
        {"Year", 450},  {"Team", 1300},   {"  GP", 400}, {"   W", 400},  {"   L", 400},
        {"   T", 400},  {"  OL", 400},    {"SoW", 460},  {"  Pts", 400}, {"      G", 460},
        {"  GA", 460},  {"      A", 460}, {" SOG", 460}, {"   SA", 460}, {"FO%", 460},
        {" S%", 460},   {"   PIM", 460},  {" Sv%", 460}, {"So", 400},    {"  Hits", 460},
        {"  BkS", 460}, {"  TkA", 460},   {" PP%", 460}, {" PK%", 460},  {"Fights", 600}};
    setHeaders(r.Grid, cols);
    for (int c = 0; c < r.Grid.cols(); ++c)
        r.Grid.setColWidth(c, scaled(r.Grid.colWidth(c), widthScale * 1.05));

    TeamCounts sum;
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const TeamRecord& t = seasons[i];
        if (t.Active == 0) continue;
        if (!playoffFits(t.EncyclopediaTeamFlag, view)) continue;
        TeamCounts c;
        c.Wins = t.ReplayWins, c.Losses = t.ReplayLosses, c.Ties = t.ReplayTies,
        c.OvertimeLosses = t.ReplayOvertimeLosses;
        // Games are derived from the four results instead of being read from the record. A team
        // with no replayed result is dropped on the next line, so the per-game divisions always
        // have games to divide by.
        c.Games = c.Wins + c.Losses + c.Ties + c.OvertimeLosses;
        if (c.Games == 0) continue;
        if (!yearInBoxes(t.SeasonYear, f)) continue;
        if (!abbreviationBoxesMatch(f.Abbreviations, t.Abbreviation)) continue;
        // Checked after the filters, so the red caption appears only if one more matching team
        // exists beyond the full list.
        if (found.size() >= kMaxShownRows) {
            r.Caption = kRowLimitCaption;
            r.CaptionRed = true;
            break;
        }
        found.push_back(i + 1);
        // The two blocks share one layout: goals against and shots against are read from the same
        // slots of the second block that hold goals and shots in the first.
        const core::TeamStatsBlock& own = t.TeamStatsA[0];
        const core::TeamStatsBlock& opp = t.TeamStatsB[0];
        c.ShootoutWins = t.ShootoutWins;
        c.Goals = own.LeadIntegers[2], c.Assists = own.LeadIntegers[3],
        c.PenaltyMinutes = own.LeadIntegers[4];
        c.Shots = own.TrailIntegers[1], c.FaceoffsWon = own.TrailIntegers[6],
        c.FaceoffsLost = own.TrailIntegers[7];
        c.Hits = own.TrailIntegers[14], c.Blocks = own.TrailIntegers[15], c.Takeaways = own.TrailIntegers[16];
        c.GoalsAgainst = opp.LeadIntegers[2], c.ShotsAgainst = opp.TrailIntegers[1];
        c.Shutouts = t.TeamShutouts;  // byte 1171: the club's shutouts
        c.PowerPlays = gameCounter(t, 1154), c.PowerPlayGoals = gameCounter(t, 1158);
        c.Shorthanded = gameCounter(t, 1162), c.PowerPlayGoalsAgainst = gameCounter(t, 1166);
        // Kept out of TeamCounts, since the strip takes fights from the grid cells. In the cell,
        // 300 fights in 82 games give 300 / 83 = 3.6 and show as 0, while 240 give 2.9 and are
        // kept.
        const double fights = counter(t, 1172);

        auto add = [&](double TeamCounts::*m) { sum.*m += c.*m; };
        // Names each counter to be summed. A new field of TeamCounts has to be listed here too, or
        // percentages built on its sum would be computed from zero.
        for (auto m : {&TeamCounts::Games,          &TeamCounts::Wins,
                       &TeamCounts::Losses,         &TeamCounts::Ties,
                       &TeamCounts::OvertimeLosses, &TeamCounts::ShootoutWins,
                       &TeamCounts::Goals,          &TeamCounts::GoalsAgainst,
                       &TeamCounts::Assists,        &TeamCounts::Shots,
                       &TeamCounts::ShotsAgainst,   &TeamCounts::FaceoffsWon,
                       &TeamCounts::FaceoffsLost,   &TeamCounts::PenaltyMinutes,
                       &TeamCounts::Shutouts,       &TeamCounts::Hits,
                       &TeamCounts::Blocks,         &TeamCounts::Takeaways,
                       &TeamCounts::PowerPlays,     &TeamCounts::PowerPlayGoals,
                       &TeamCounts::Shorthanded,    &TeamCounts::PowerPlayGoalsAgainst})
            add(m);

        // 246 goals in 82 games show as "246" with totals on and as "3.00" with them off.
        auto perGame = [&](double v, const char* mask) {
            return totals ? plainSum(v) : platform::FormatNumber(ratio(v, c.Games), mask);
        };
        // The order has to match the 25 headings. Points are two for a win and one for a tie or
        // overtime loss: 40 wins, 5 ties and 7 overtime losses make 92.
        const std::string cells[] = {
            plain(t.SeasonYear), t.City, plainSum(c.Games), plainSum(c.Wins), plainSum(c.Losses),
            plainSum(c.Ties), plainSum(c.OvertimeLosses), plainSum(c.ShootoutWins),
            plainSum(2 * c.Wins + c.Ties + c.OvertimeLosses), perGame(c.Goals, "##0.00"),
            perGame(c.GoalsAgainst, "##0.00"), perGame(c.Assists, "##0.0"), perGame(c.Shots, "##0.0"),
            perGame(c.ShotsAgainst, "##0.0"),
            platform::FormatNumber(100.0 * ratio(c.FaceoffsWon, c.FaceoffsWon + c.FaceoffsLost), "##0.0"),
            platform::FormatNumber(100.0 * ratio(c.Goals, c.Shots), "##0.0"),
            perGame(c.PenaltyMinutes, "##0.0"),
            platform::FormatNumber(ratio(c.ShotsAgainst - c.GoalsAgainst, c.ShotsAgainst), "###.000"),
            plainSum(c.Shutouts), perGame(c.Hits, "##0.0"), perGame(c.Blocks, "##0.0"),
            perGame(c.Takeaways, "##0.0"),
            platform::FormatNumber(powerPlayPct(c.PowerPlayGoals, c.PowerPlays), "##0.0"),
            platform::FormatNumber(penaltyKillPct(c.PowerPlayGoalsAgainst, c.Shorthanded), "##0.0"),
            // A count far beyond a season's games is a damaged counter: it shows as none.
            plainSum(fights > 200 && fights / (c.Games + 1) > 3 ? 0 : fights)};
        // The current row count is the index of the next free row, so each team is appended below
        // the heading and the teams already listed.
        const int row = r.Grid.rows();
        r.Grid.setRows(row + 1);
        for (int col = 0; col < 25; ++col) r.Grid.setText(row, col, cells[col]);
    }
    // Already in ascending order, because the loop walks the file from its start; the grid itself
    // is sorted by year afterwards.
    r.FoundRecords = found;
    if (r.Caption.empty()) r.Caption = foundCaption(found.size());
    if (r.Grid.rows() > 2) r.Grid.sortRows(1, r.Grid.rows() - 1, 0, platform::SortMode::GenericAscending);
    shapeTotals(r);
    // Without the totals flag many cells hold averages, and adding those up over teams would mean
    // nothing, so the strip is shaped but left unfilled.
    if (found.empty() || !totals) return r;
    r.Totals.setText(0, 0, "Total");
    // First sums each column from games on, including the percentage columns. The five percentage
    // cells are wrong at this point and are overwritten below, so this loop has to run before
    // them.
    for (int c = 2; c < 25; ++c) r.Totals.setText(0, c, plainSum(columnSum(r.Grid, c)));
    // The percentages of the strip come from the summed counts.
    r.Totals.setText(
        0, 14,
        platform::FormatNumber(100.0 * ratio(sum.FaceoffsWon, sum.FaceoffsWon + sum.FaceoffsLost), "##0.0"));
    r.Totals.setText(0, 15, platform::FormatNumber(100.0 * ratio(sum.Goals, sum.Shots), "##0.0"));
    r.Totals.setText(
        0, 17,
        platform::FormatNumber(ratio(sum.ShotsAgainst - sum.GoalsAgainst, sum.ShotsAgainst), "###.000"));
    // The clamp is applied to the summed counts, not team by team: teams with 6 goals in 5 chances
    // and 1 in 5 give 7 in 10, or 70.0.
    r.Totals.setText(0, 22,
                     platform::FormatNumber(powerPlayPct(sum.PowerPlayGoals, sum.PowerPlays), "##0.0"));
    r.Totals.setText(
        0, 23, platform::FormatNumber(penaltyKillPct(sum.PowerPlayGoalsAgainst, sum.Shorthanded), "##0.0"));
    r.TotalsShown = true;
    return r;
}

}  // namespace history
