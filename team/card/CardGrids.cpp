/*
 * Lays out the player card's grids and fills them from his record. SetGrids writes the headings
 * and scales the widths to the window; FillCardGrids then writes the cells and relies on that
 * layout. Season figures pass through CardCounts: CountsOf takes them from one statistics block,
 * and GatherCareerTotals adds up earlier seasons, so one row writer serves season and career rows
 * alike. The career sums are gathered beforehand and reach the filling through the context.
 * Filling also changes the record: it stores the live ice time and corrects two counts.
 */
#include "team/card/CardGrids.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/records/HistoryFiles.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "team/roster/OnIceMetrics.h"
#include "team/roster/RosterScreen.h"

namespace team {

namespace {

using platform::FormatNumber;

std::string gridsNum(long long v) { return std::to_string(v); }

// A namesake counts as the same player when born this many years either way.
constexpr int kBirthYearSlack = 3;
// An empty-net count above this is left over from an old record layout.
constexpr int kEmptyNetLimit = 30;

// The first three values are also the kinds that stats() and CountsOf take, so one loop counter
// picks both the block and the grid row. The career row has no block of its own.
enum SeasonRow { kRealRow = 1, kReplayRow = 2, kGameRow = 3, kCareerRow = 4 };

struct CardColumn {
    const char* header;
    int base;  // width in twips before fitting
};

// The 18 entries stand in columns 1 to 18, after the row labels. fillStatsgridRow writes its cells
// in this same order, so a change here needs the same change there.
const std::vector<CardColumn> kStatsgridColumns = {
    {"   GP", 500},    {"     G", 500},  {"    Ast", 500}, {"    Pts", 500}, {"   PIM", 620},
    {"    +/-", 620},  {" SOG", 620},    {"    S%", 550},  {" PPG", 500},    {" SHG", 500},
    {"     TOI", 675}, {"    T/G", 550}, {"   FO%", 620},  {"   BkS", 620},  {"     Hit", 620},
    {"   TkW", 620},   {"   GvA", 620},  {"Fights", 675}};
const std::vector<CardColumn> kStatsGrid2Columns = {
    {" FO-W", 600},    {" FO-L", 600},   {"   FO%", 600},     {"   MsS", 600}, {"    BkS", 600},
    {"   Hits", 600},  {"   TkA", 600},  {"   GvA", 600},     {" GWG", 600},   {" ENG", 600},
    {"  Pen/SO", 840}, {"Pen/SO%", 840}, {"S-Chances", 1030}, {"G/SC%", 600},  {"    PROD", 840}};
const std::vector<CardColumn> kSTeamsColumns = {{"TOI/PP", 730}, {"      PPG", 820}, {"   PPA", 730},
                                                {"TOI/PK", 730}, {"  SHG", 640},     {"  SHA", 640}};
const std::vector<CardColumn> kPenaltiesColumns = {{" Minor", 690}, {" Major", 690}, {"  Misc", 690},
                                                   {"G Misc", 690}, {"Match", 0},    {"  Susp", 690},
                                                   {" Fights", 675}};
// fillGoalieRow addresses these by number, from 1 for GP to 15 for Pen%, so the order here must
// stay in step with it.
const std::vector<CardColumn> kCardGoalieColumns = {
    {"   GP", 530}, {"   GS", 530}, {"    GA", 630}, {"  GAA", 530}, {"  Svs", 630},
    {"  Sv%", 630}, {"ENG", 530},   {"  Grt", 530},  {"   W", 465},  {"   L", 465},
    {"   T", 465},  {"   OL", 465}, {"  SO", 530},   {" Pen", 530},  {"Pen%", 530}};
constexpr std::array<const char*, 5> kShotHeaders = {"              Inside", "                 Mid",
                                                     "             Outside", "              Rush",
                                                     "           Deflect"};
constexpr std::array<const char*, 11> kOtherHeaders = {"1st Star",  "2nd Star",   "3rd Star",  "    Pt Stk",
                                                       " Goal Stk", "   Ast Stk", "  Sho Stk", " G w/o Misc",
                                                       " Shut Stk", "Save Stk",   "Hat Tricks"};
constexpr int kPenaltiesMatchCol = 5;

// Rounds to the nearest whole twip, with exact halves going to the even number.
int twips(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }

// Column 0 keeps the row labels and row 0 the headings, so both lists are shifted by one.
void writeHeaders(platform::Grid& g, const std::vector<CardColumn>& cols,
                  const std::vector<const char*>& rows) {
    for (std::size_t c = 0; c < cols.size(); ++c) g.setText(0, static_cast<int>(c + 1), cols[c].header);
    for (std::size_t r = 0; r < rows.size(); ++r) g.setText(static_cast<int>(r + 1), 0, rows[r]);
}

// Base widths (column 0's given), then all scaled so they keep their proportions.
double baseTotal(platform::Grid& g, int col0, const std::vector<CardColumn>& cols) {
    // The label column counts in the total too. The base widths are set anew on each call, so
    // scaling after a window resize starts from the bases and not from widths already scaled.
    g.setColWidth(0, col0);
    double total = col0;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        g.setColWidth(static_cast<int>(c + 1), cols[c].base);
        total += cols[c].base;
    }
    return total;
}
// Each width is rounded on its own, so the sum can miss the target by a few twips. A column of
// width 0 stays at 0.
void scaleColumns(platform::Grid& g, double scale) {
    for (int c = 0; c < g.cols(); ++c) g.setColWidth(c, twips(g.colWidth(c) * scale));
}

// Starting at column 1 keeps the row's label.
void blankRow(platform::Grid& g, int row, int from = 1) {
    for (int c = from; c < g.cols(); ++c) g.setText(row, c, "");
}

// A whole of 0 or less gives a plain "0" instead of a division by zero, while 0 of 10 gives "0.0".
// 1 of 3 gives "33.3".
std::string percentOf(long long part, long long whole) {
    return whole > 0 ? FormatNumber(static_cast<double>(part) / static_cast<double>(whole) * 100, "##0.0")
                     : "0";
}

void fillStatsgridRow(platform::Grid& g, int row, const CardCounts& c) {
    // The empty first entry makes the array index equal the grid column. Rates are worked out here
    // from the counts, so a career row gets the rate of the summed figures and not an average of
    // season rates.
    const std::array<std::string, 19> cells = {"",
                                               gridsNum(c.GP),
                                               gridsNum(c.G),
                                               gridsNum(c.A),
                                               gridsNum(c.G + c.A),
                                               gridsNum(c.PIM),
                                               gridsNum(c.PlusMinus),
                                               gridsNum(c.SOG),
                                               ShotPercentText(c.G, c.SOG),
                                               gridsNum(c.PPG),
                                               gridsNum(c.SHG),
                                               gridsNum(WholeMinutes(c.TOI)),
                                               MinutesPerGameText(c.TOI, static_cast<int>(c.GP)),
                                               percentOf(c.FOW, c.FOW + c.FOL),
                                               gridsNum(c.BkS),
                                               gridsNum(c.Hit),
                                               gridsNum(c.TkW),
                                               gridsNum(c.GvA),
                                               gridsNum(c.Fights)};
    for (int col = 1; col < 19; ++col) g.setText(row, col, cells[static_cast<std::size_t>(col)]);
}

// The kind says which cells have a source. Empty-net goals and great saves stay blank in the real
// row, because CountsOf takes them for the replay and the game alone. The save rate is saves over
// saves plus goals against: 27 saves and 3 goals give 0.9, written with three decimals.
void fillGoalieRow(platform::Grid& g, int row, const CardCounts& c, int kind, bool overtimeLossPoint) {
    const auto set = [&](int col, std::string text) { g.setText(row, col, std::move(text)); };
    set(1, gridsNum(c.GP));
    // CountsOf sets the starts for the replayed season alone, and the career sums are built from
    // such seasons, so the other two rows have no starts to show.
    if (kind == kReplayRow || kind == kCareerRow) {
        if (c.GoalieStarts != 0) set(2, gridsNum(c.GoalieStarts));
    }
    set(3, gridsNum(c.GA));
    set(4, GoalsAgainstAverageText(c.GA, c.TOI, c.GP));
    set(5, gridsNum(c.Saves));
    set(6, c.Saves + c.GA > 0
               ? FormatNumber(static_cast<double>(c.Saves) / static_cast<double>(c.Saves + c.GA), "#.000")
               : "0");
    set(7, kind == kRealRow ? "" : gridsNum(c.EmptyNetAgainst));
    set(8, kind == kRealRow ? "" : gridsNum(c.GreatSaves));
    set(9, gridsNum(c.W));
    set(10, gridsNum(c.L));
    set(11, gridsNum(c.T));
    // Real records of a league with the overtime-loss point kept those losses as ties.
    set(12, gridsNum(kind == kRealRow && overtimeLossPoint && c.OL == 0 ? c.T : c.OL));
    set(13, gridsNum(c.SO));
    set(14, gridsNum(c.PenGoalsAgainst));
    set(15, percentOf(c.PenGoalsAgainst, c.PenShotsFaced));
}

}  // namespace

// Adds plain counts and no rates. A count that CountsOf fills but this leaves out would be right
// in the season rows and too low in the career row.
void CardCounts::add(const CardCounts& o) {
    GP += o.GP, G += o.G, A += o.A, PlusMinus += o.PlusMinus, PIM += o.PIM, TOI += o.TOI, SOG += o.SOG;
    PPG += o.PPG, SHG += o.SHG, FOW += o.FOW, FOL += o.FOL, GvA += o.GvA, Hit += o.Hit, BkS += o.BkS;
    TkW += o.TkW, Fights += o.Fights, GA += o.GA, PenShotsFaced += o.PenShotsFaced;
    PenGoalsAgainst += o.PenGoalsAgainst, W += o.W, L += o.L, T += o.T, Saves += o.Saves, SO += o.SO;
    OL += o.OL, GreatSaves += o.GreatSaves, EmptyNetAgainst += o.EmptyNetAgainst,
        GoalieStarts += o.GoalieStarts;
}

// Kind 1 is the real season, 2 the replayed one and 3 the current game. The result is a copy, so a
// caller can adjust it without touching the record.
CardCounts CountsOf(const core::PlayerRecord& p, int kind) {
    const core::StatBlockRecord& b = p.stats(kind);
    CardCounts c;
    c.GP = b.GamesPlayed, c.G = b.Goals, c.A = b.Assists, c.PlusMinus = b.PlusMinus, c.PIM = b.PenaltyMinutes;
    c.TOI = b.IceSeconds, c.SOG = b.ShotsOnGoal, c.PPG = b.PowerPlayGoals, c.SHG = b.ShortHandedGoals;
    c.FOW = b.FaceoffsWon, c.FOL = b.FaceoffsLost, c.GvA = b.Giveaways, c.Hit = b.Hits,
    c.BkS = b.BlockedShots;
    c.TkW = b.Takeaways, c.GA = b.GoalsAgainst, c.PenShotsFaced = b.PenaltyShotsFaced;
    c.PenGoalsAgainst = b.PenaltyShotGoalsAgainst, c.W = b.Wins, c.L = b.Losses, c.T = b.Ties;
    c.Saves = b.Saves, c.SO = b.Shutouts, c.OL = b.OvertimeLosses;
    // Fights are kept outside the statistics blocks, in a field of their own for each kind.
    c.Fights = kind == 1 ? p.RealFights : kind == 2 ? p.ReplayFights : p.CurrentGameFights;
    // These arrays are indexed by pairIndex, used here for the replay and the game; kind 1 must
    // not reach it.
    if (kind >= 2) {
        const std::size_t k = core::PlayerRecord::pairIndex(kind);
        c.GreatSaves = p.GreatSaves[k];
        // An empty-net count of 30 is still taken, while 31 counts as 0.
        c.EmptyNetAgainst = p.EmptyNetGoalsAgainst[k] > kEmptyNetLimit ? 0 : p.EmptyNetGoalsAgainst[k];
    }
    if (kind == 2) c.GoalieStarts = p.GoalieStarts;
    return c;
}

// Starts from the replayed season in the given record and adds the matching seasons of the career
// file. When nothing can be read the result is an empty CardCareer, which FillCardGrids takes as
// no career to show.
CardCareer GatherCareerTotals(const core::PlayerRecord& p, const core::CareerIndex& index,
                              bool previousSeasonsOnly) {
    CardCareer career;
    if (index.Entries.empty()) return career;
    // With an error code the file test reports failure by its result instead of throwing, which
    // matters because it stands outside the try block.
    std::error_code gone;
    if (!std::filesystem::is_regular_file(index.PlayerFile, gone)) return career;
    // The season in hand counts as the first one even when he has not played in it yet.
    career.Seasons = 1;
    career.Sums = CountsOf(p, 2);
    // The birth year is derived from the season: base year 1990 at age 25 gives 1965, and index
    // entries from 1962 to 1968 are then taken as the same man.
    const int birthYear = p.BaseYear - p.Age;
    const std::string first = platform::AsciiUpper(platform::TrimSpaces(p.FirstName));
    const std::string last = platform::AsciiUpper(platform::TrimSpaces(p.LastName));
    try {
        for (std::size_t i = 0; i < index.Entries.size(); ++i) {
            const core::CareerIndexEntry& e = index.Entries[i];
            // The index names are compared as they stand, so an entry has to be in capitals and
            // without outer spaces to match.
            if (e.FirstName != first || e.LastName != last) continue;
            if (e.BirthYear < birthYear - kBirthYearSlack || e.BirthYear > birthYear + kBirthYearSlack)
                continue;
            // Index entry i belongs to record i + 1, since the records count from 1. The file is
            // read after the name and birth year fit, which spares a read for the other entries.
            const std::optional<core::PlayerRecord> season = core::readPlayerSeason(index.PlayerFile, i + 1);
            // A season without games adds nothing and would raise the season count. One with this
            // record's base year is already in the sums, so taking it again would count it twice.
            if (!season || season->stats(2).GamesPlayed == 0 || season->BaseYear == p.BaseYear) continue;
            // Seasons after this record's own can be in the file when an older season is being
            // viewed; the flag keeps them out.
            if (previousSeasonsOnly && season->BaseYear > p.BaseYear) continue;
            ++career.Seasons;
            career.Sums.add(CountsOf(*season, 2));
        }
    } catch (const platform::FileError&) {
        // A read error part of the way through drops what was added so far, so no partial sum is
        // shown as a career.
        return {};
    }
    return career;
}

std::string ShotPercentText(long long goals, long long shots) { return percentOf(goals, shots); }

// Rounds half a minute up: 89 seconds give 1 and 90 give 2.
long long WholeMinutes(long long seconds) {
    return platform::IntPart(static_cast<double>(seconds) / 60 + 0.5);
}

// Ice time per point as minutes and seconds, with fractions of a second cut off. 2 points in 2410
// seconds are 1205 seconds each: 20 whole minutes and 5 left, shown as "20:05". Without a point or
// ice time there is nothing to divide, hence "n/a".
std::string ProdText(long long points, long long seconds) {
    if (points < 1 || seconds <= 0) return "      n/a";
    const double perPoint = static_cast<double>(seconds) / static_cast<double>(points);
    const long long minutes = platform::IntPart(perPoint / 60);
    const long long rest = platform::IntPart(perPoint) - 60 * minutes;
    return gridsNum(minutes) + ":" + (rest <= 9 ? "0" : "") + gridsNum(rest);
}

DefensiveSplit DefensiveSplitOf(const core::PlayerRecord& p) {
    // A rating of 0 skips the split, because the formula could otherwise turn it into figures
    // above or below 0.
    if (p.DefenseRating == 0) return {};
    // Held as doubles so that the divisions below keep their fractions. The defence rating is
    // stored in tenths, so 75 means 7.5.
    const double sb = p.ShotBlockingRating, tk = p.TakeawayRating, ht = p.HittingRating, sk = p.SkatingRating;
    const double pk = p.PenaltyKillLevel, d = p.DefenseRating / 10.0;
    // How much the player's game leans to his own zone or to the forecheck.
    const double zone = 0.5 * sb + 0.3 * tk + 0.1 * ht + 0.1 * sk + pk / 8;
    const double forecheck = 0.2 * sb + 0.5 * tk + 0.2 * ht + 0.1 * sk + (pk - 2) / 6;
    // The stronger side rises a fifth of the gap above the defence rating, the weaker falls half of it.
    constexpr double kRise = 0.2, kFall = 0.5;
    // With shot blocking 8, takeaway 6, hitting 5, skating 7 and penalty kill 2, zone is 7.25 and
    // forecheck 6.3. The gap of 0.95 lifts a defence of 7.5 to 7.69 in the zone and lowers the
    // forecheck to 7.025. Equal leanings fall through to the last line and leave both at the
    // rating.
    if (forecheck > zone) return {d - kFall * (forecheck - zone), d + kRise * (forecheck - zone)};
    return {d + kRise * (zone - forecheck), d - kFall * (zone - forecheck)};
}

// Goals per 60 minutes of ice time: 5 goals in 7200 seconds give 2.50. Without ice time it falls
// back to goals per game, and with neither it stays at 0.
std::string GoalsAgainstAverageText(long long goalsAgainst, long long seconds, long long games) {
    double gaa = 0;
    if (seconds > 0)
        gaa = static_cast<double>(goalsAgainst) / (static_cast<double>(seconds) / 60) * 60;
    else if (games > 0)
        gaa = static_cast<double>(goalsAgainst) / static_cast<double>(games);
    return FormatNumber(gaa, "##0.00");
}

// The order matters: the shot grid copies the scaled label width of Statsgrid, and the goalie grid
// starts from that of StatsGrid2, so both sources have to be finished first.
void SetGrids(CardGrids& g, double tabWidth, double windowWidth) {
    g.RatingsGrid.setColWidth(0, twips(0.75 * windowWidth * 1995 / 14220));
    g.RatingsGrid.setColWidth(1, twips(0.22 * windowWidth * 1995 / 14220));

    // The metrics grid: three quarters for the names, the rest for the figures.
    const double metricsWidth = 2220 * tabWidth / 12300;
    g.OnIceMetricsGrid.setColWidth(0, twips(0.75 * metricsWidth));
    g.OnIceMetricsGrid.setColWidth(1, twips(0.25 * metricsWidth));

    platform::Grid& s = g.Statsgrid;
    s.setCols(19);
    s.clear();
    writeHeaders(s, kStatsgridColumns, {" Real", " Replay", " Game", " Career"});
    // baseTotal is an argument here, so it sets the base widths before scaleColumns changes them.
    // The bases add up to 11410 and the 200 leaves some room: at a tab width of 11610 the scale is
    // 1, at 5805 the columns are half as wide.
    scaleColumns(s, tabWidth / (baseTotal(s, 1000, kStatsgridColumns) + 200));

    platform::Grid& shot = g.ShotGrid;
    shot.clear();
    for (std::size_t c = 0; c < kShotHeaders.size(); ++c)
        shot.setText(0, static_cast<int>(c + 1), kShotHeaders[c]);
    shot.setText(1, 0, "Replay");
    shot.setText(2, 0, "Game");
    shot.setColWidth(0, s.colWidth(0));
    // The five kinds of shot share evenly what the label column leaves of 70 percent of the tab.
    for (int c = 1; c <= 5; ++c) shot.setColWidth(c, twips((tabWidth * 0.7 - s.colWidth(0)) / 5));

    platform::Grid& s2 = g.StatsGrid2;
    s2.setCols(16);
    scaleColumns(s2, 0.92 * tabWidth / baseTotal(s2, 850, kStatsGrid2Columns));
    s2.clear();
    writeHeaders(s2, kStatsGrid2Columns, {"Real", "Replay", "Game"});

    platform::Grid& st = g.STeamsGrid;
    const double stTotal = baseTotal(st, 850, kSTeamsColumns);
    st.clear();
    writeHeaders(st, kSTeamsColumns, {"Real", "Replay", "Game"});
    scaleColumns(st, (tabWidth * 0.427 + 100) / stTotal);

    platform::Grid& pen = g.PenaltiesGrid;
    const double penTotal = baseTotal(pen, 675, kPenaltiesColumns);
    pen.clear();
    writeHeaders(pen, kPenaltiesColumns, {"Real", "Replay", "Game"});
    scaleColumns(pen, (tabWidth * 0.397 + 100) / penTotal);

    platform::Grid& gg = g.GoalieGrid;
    gg.clear();
    gg.setCols(16);
    gg.setRows(5);
    writeHeaders(gg, kCardGoalieColumns, {" Real", " Replay", " Game", " Career"});
    scaleColumns(gg, tabWidth * 0.74 / baseTotal(gg, s2.colWidth(0), kCardGoalieColumns));

    platform::Grid& o = g.OtherGrid;
    o.setCols(11);
    // Dividing by a little more than the 11 columns keeps their sum just below the 85 percent.
    // This grid has no label column, so its headings start at column 0.
    for (int c = 0; c < 11; ++c) o.setColWidth(c, twips(tabWidth * 0.85 / 11.05));
    o.clear();
    for (std::size_t c = 0; c < kOtherHeaders.size(); ++c)
        o.setText(0, static_cast<int>(c), kOtherHeaders[c]);
}

// Call after SetGrids, which has cleared the old texts and written the labels. The record is taken
// by reference and changed on the way, and later sections read those changes, so the sections
// can't be reordered freely.
void FillCardGrids(CardGrids& g, core::PlayerRecord& p, const CardContext& in) {
    const core::RulesRecord& rules = in.league.Rules.LeagueRules;
    // The game row is filled during a game alone; at other times the loops stop at the replay row.
    const int seasonRows = in.GameInProgress ? 3 : 2;
    const bool careerShown = rules.DisplayCareerStats == 1 && in.career.Seasons > 0 && in.career.Sums.GP > 0;

    // Ratings.
    platform::Grid& r = g.RatingsGrid;
    r.clear();
    const DefensiveSplit split = DefensiveSplitOf(p);
    // Entry and grid row go together, and the empty pairs are spacer rows. With a universal
    // durability of 70 and an own rating of 55 the last row reads "70(55)". A penalty kill level
    // above 3 is left blank, since it would run past the four marks.
    const std::array<std::pair<const char*, std::string>, 20> ratings = {{
        {"Offense", TenthsText(p.OffenseRating)},
        {"Passing", gridsNum(p.PassingRating)},
        {"Scoring-In", gridsNum(p.ScoringInRating)},
        {"Scoring-Out", gridsNum(p.ScoringOutRating)},
        {"Shoot-Pen", gridsNum(p.PenaltyShotRating)},
        {"Skating", gridsNum(p.SkatingRating)},
        {"Faceoff", gridsNum(p.FaceoffRating)},
        {"", ""},
        {"Defense", TenthsText(p.DefenseRating)},
        {"    Def-Zone", FormatNumber(split.DefZone, "#0.0")},
        {"    Forecheck", FormatNumber(split.Forecheck, "#0.0")},
        {"Takeaway", gridsNum(p.TakeawayRating)},
        {"Shot Blocking", gridsNum(p.ShotBlockingRating)},
        {"Hitting", gridsNum(p.HittingRating)},
        {"Penalty Kill", p.PenaltyKillLevel <= 3 ? std::array<const char*, 4>{"     -", "     *", "    **",
                                                                              "   ***"}[p.PenaltyKillLevel]
                                                 : ""},
        {"", ""},
        {"Goalie", p.GoalieRating != 0 ? TenthsText(p.GoalieRating) : ""},
        {"", ""},
        {"Sportsmanship", gridsNum(p.SportsmanshipRating)},
        {"Durability", rules.UniversalDurability == 0
                           ? gridsNum(p.DurabilityRating)
                           : gridsNum(rules.UniversalDurability) + "(" + gridsNum(p.DurabilityRating) + ")"},
    }};
    for (int row = 0; row < 20; ++row) {
        r.setText(row, 0, ratings[static_cast<std::size_t>(row)].first);
        r.setText(row, 1, ratings[static_cast<std::size_t>(row)].second);
    }

    // Possession metrics; the relative figures only for a player of a club.
    platform::Grid& m = g.OnIceMetricsGrid;
    m.clear();
    constexpr std::array<const char*, 9> kMetricLabels = {"Goals For",  "Goals Against",   "Team Shooting%",
                                                          "Team Save%", "PDO (% + Save%)", "Corsi",
                                                          "Corsi Rel",  "Fenwick",         "Fenwick Rel"};
    std::optional<TeamAttemptShares> shares;
    // The team number must lie in the range of clubs and inside the loaded list; otherwise no
    // shares are passed and the metrics are built without them.
    if (in.CurrentTeam >= 1 && in.CurrentTeam <= 288 &&
        static_cast<std::size_t>(in.CurrentTeam) < in.league.Teams.size())
        shares = TeamShares(in.league.Teams[static_cast<std::size_t>(in.CurrentTeam)]);
    const auto metrics = OnIceMetricCells(p, shares ? &*shares : nullptr);
    for (int row = 0; row < 9; ++row) {
        m.setText(row, 0, kMetricLabels[static_cast<std::size_t>(row)]);
        m.setText(row, 1, metrics[static_cast<std::size_t>(row)]);
    }

    // Statsgrid: the live game reaches the replayed season only when it is posted.
    platform::Grid& s = g.Statsgrid;
    for (int k = 1; k <= seasonRows; ++k) {
        CardCounts c = CountsOf(p, k);
        // The extra game goes into the copy, not the record. With 40 games stored, a player who
        // has been on the ice in a league game shows 41 in the replay row and 1 in the game row.
        if (in.GameInProgress && in.GameIceSeconds > 0) {
            if (k == kReplayRow && in.LeagueGame) c.GP += 1;
            if (k == kGameRow) c.GP = 1;
        }
        if (c.GP == 0) {
            blankRow(s, k);
            continue;
        }
        if (k == kGameRow) {
            // Stored in the record as well, because PROD and the goalie's average further down
            // read the game's ice time from there. The copy was taken before this and needs its
            // own update.
            p.stats(3).IceSeconds = in.GameIceSeconds;
            c.TOI = in.GameIceSeconds;
        }
        fillStatsgridRow(s, k, c);
    }
    if (careerShown) {
        s.setText(kCareerRow, 0, " Career(" + gridsNum(in.career.Seasons) + ")");
        fillStatsgridRow(s, kCareerRow, in.career.Sums);
    }

    // StatsGrid2 and STeamsGrid: during a game the season rows always show.
    for (int k = 1; k <= seasonRows; ++k) {
        // Cleared first, so that a row skipped below shows no figures from an earlier fill.
        blankRow(g.StatsGrid2, k);
        blankRow(g.STeamsGrid, k);
        const core::StatBlockRecord& b = p.stats(k);
        // The game row also needs ice time, so a dressed player who has not been on the ice yet
        // keeps it blank.
        if (!(in.GameInProgress || b.GamesPlayed != 0) || (k == kGameRow && in.GameIceSeconds == 0)) continue;
        platform::Grid& s2 = g.StatsGrid2;
        const auto set2 = [&](int col, std::string text) { s2.setText(k, col, std::move(text)); };
        set2(1, gridsNum(b.FaceoffsWon));
        set2(2, gridsNum(b.FaceoffsLost));
        set2(3, percentOf(b.FaceoffsWon, b.FaceoffsWon + b.FaceoffsLost));
        set2(4, gridsNum(b.MissedShots));
        set2(5, gridsNum(b.BlockedShots));
        set2(6, gridsNum(b.Hits));
        set2(7, gridsNum(b.Takeaways));
        set2(8, gridsNum(b.Giveaways));
        set2(9, gridsNum(b.GameWinningGoals));
        set2(10, gridsNum(b.EmptyNetGoals));
        set2(11, gridsNum(b.PenaltyShotGoals));
        set2(12, percentOf(b.PenaltyShotGoals, b.PenaltyShotAttempts));
        // Scoring chances are counted for the replayed season only.
        s2.setText(kReplayRow, 13, p.ScoringChances >= 1 ? gridsNum(p.ScoringChances) : "");
        s2.setText(kReplayRow, 14,
                   p.ScoringChances >= 1 ? percentOf(p.stats(2).Goals, p.ScoringChances) : "");
        set2(15, ProdText(b.Goals + b.Assists, b.IceSeconds));

        platform::Grid& st = g.STeamsGrid;
        const auto setSt = [&](int col, std::string text) { st.setText(k, col, std::move(text)); };
        setSt(1, gridsNum(WholeMinutes(b.PowerPlaySeconds)));
        // This is the replay's shot count whatever row is being filled, so the rate below is
        // limited to the replay row. It also needs at least as many shots as goals, which keeps it
        // from passing 100 percent: 5 goals on 20 shots show as "5  25.0%".
        const int ppShots = p.PowerPlayShots[core::PlayerRecord::pairIndex(2)];
        if (k == kReplayRow && b.PowerPlayGoals != 0 && ppShots >= b.PowerPlayGoals)
            setSt(2, gridsNum(b.PowerPlayGoals) + "  " + percentOf(b.PowerPlayGoals, ppShots) + "%");
        else
            setSt(2, gridsNum(b.PowerPlayGoals));
        setSt(3, gridsNum(b.PowerPlayAssists));
        setSt(4, gridsNum(WholeMinutes(b.ShortHandedSeconds)));
        setSt(5, gridsNum(b.ShortHandedGoals));
        setSt(6, gridsNum(b.ShortHandedAssists));
    }

    // Penalties; the match column is kept but never seen.
    platform::Grid& pen = g.PenaltiesGrid;
    // Zeros are the default for the real row when no fights, minors or majors are recorded. Column
    // 6, suspensions, is left out because the real figures have none.
    for (int col : {1, 2, 3, 4, 5, 7}) pen.setText(kRealRow, col, "0");
    if (p.RealFights != 0 || p.RealMinors != 0 || p.RealMajors != 0) {
        const std::array<int, 5> real = {p.RealMinors, p.RealMajors, p.RealMisconducts, p.RealGameMisconducts,
                                         p.RealMatchPenalties};
        for (int col = 1; col <= 5; ++col)
            pen.setText(kRealRow, col, gridsNum(real[static_cast<std::size_t>(col - 1)]));
        if (p.RealFights != 0) pen.setText(kRealRow, 7, gridsNum(p.RealFights));
    }
    blankRow(pen, kReplayRow);
    if ((in.GameInProgress || p.stats(2).GamesPlayed != 0) && p.ReplayMinors + p.ReplayMajors != 0) {
        const std::array<int, 7> replay = {
            p.ReplayMinors,         p.ReplayMajors,      p.ReplayMisconducts, p.ReplayGameMisconducts,
            p.ReplayMatchPenalties, p.ReplaySuspensions, p.ReplayFights};
        for (int col = 1; col <= 7; ++col)
            pen.setText(kReplayRow, col, gridsNum(replay[static_cast<std::size_t>(col - 1)]));
    }
    blankRow(pen, kGameRow);
    if (in.GameInProgress) {
        // The 0 holds the place of suspensions, which have no count for a single game, so that the
        // fights still land in column 7.
        const std::array<int, 7> game = {p.GameMinors,          p.GameMajors,         p.GameMisconducts,
                                         p.GameGameMisconducts, p.GameMatchPenalties, 0,
                                         p.CurrentGameFights};
        for (int col = 1; col <= 7; ++col)
            pen.setText(kGameRow, col, gridsNum(game[static_cast<std::size_t>(col - 1)]));
    }
    pen.setColWidth(kPenaltiesMatchCol, 0);

    // Goalie record.
    platform::Grid& gg = g.GoalieGrid;
    gg.setRows(5);
    gg.setCols(16);
    const bool otPoint = rules.OvertimeLossPoint == 1;
    for (int k = 1; k <= seasonRows; ++k) {
        // This tests the stored games and not the raised count used in Statsgrid.
        if (p.stats(k).GamesPlayed != 0 && p.PlaysGoal == 1)
            fillGoalieRow(gg, k, CountsOf(p, k), k, otPoint);
        else
            blankRow(gg, k);
    }
    // Goes by the summed goalie figures and not by his present position, so goalie seasons in his
    // past are still shown.
    if (careerShown && (in.career.Sums.Saves > 0 || in.career.Sums.GA > 0))
        fillGoalieRow(gg, kCareerRow, in.career.Sums, kCareerRow, otPoint);
    // CountsOf has already treated such a count as 0 for display; here the record itself is put
    // right.
    if (p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(2)] > kEmptyNetLimit)
        p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(2)] = 0;

    // Stars, streaks and hat tricks.
    if (p.GamesWithoutMisconduct > p.stats(2).GamesPlayed) p.GamesWithoutMisconduct = p.stats(2).GamesPlayed;
    const int shotStreak = p.PenaltyShotSaveStreak;
    // In the order of kOtherHeaders. The games without a misconduct have just been capped at the
    // replayed games, so that streak can't be longer than the season.
    const std::array<int, 11> other = {
        p.StarCounts[0], p.StarCounts[1], p.StarCounts[2], p.PointStreak,
        p.GoalStreak,    p.AssistStreak,  shotStreak,      p.GamesWithoutMisconduct,
        p.ShutoutStreak, p.SavesInARow,   p.HatTricks};
    for (int col = 0; col < 11; ++col)
        g.OtherGrid.setText(1, col, gridsNum(other[static_cast<std::size_t>(col)]));

    // Shots by kind of shot: goals-shots and the rate.
    for (int k = 2; k <= seasonRows; ++k)
        for (int t = 1; t <= 5; ++t) {
            // Shots by kind are read from kind 2 on, so the replay lands in grid row 1 and the
            // game in row 2. 4 goals on 20 shots read "4-20    20.0".
            const int goals = p.GoalsByZone[core::PlayerRecord::zoneIndex(k, t)];
            const int shots = p.ShotsByZone[core::PlayerRecord::zoneIndex(k, t)];
            g.ShotGrid.setText(
                k - 1, t, gridsNum(goals) + "-" + gridsNum(shots) + "    " + percentOf(goals, shots) + "  ");
        }

    // A league that hides real statistics shows no real row and no rating value.
    if (rules.HideRealStats == 1) {
        // This has to come last, since it blanks what the sections above wrote. The labels stay,
        // and so do the replay, game and career rows.
        for (platform::Grid* grid :
             {&g.Statsgrid, &g.StatsGrid2, &g.STeamsGrid, &g.PenaltiesGrid, &g.GoalieGrid})
            blankRow(*grid, kRealRow);
        for (int row = 0; row < r.rows(); ++row) r.setText(row, 1, "");
    }
}

}  // namespace team
