/*
 * Fills the team report grid and the roster list beside it, sorts the grid and turns it into text
 * lines. DisplayTeamGrid gathers the candidate slots, refills the roster, lets the header step
 * size the columns for the tab, and then writes one row per kept player through that tab's row
 * step. Column 0 holds the hidden slot number, column 1 the name and column 2 the position, so a
 * tab's own figures start at column 3 and must follow the order of its headings. The sort
 * functions work on the filled grid and record column and direction in the setup; the text output
 * reads the headings back from row 0 to choose its widths.
 */
#include "reports/TeamReportGrid.h"

#include <algorithm>
#include <cstddef>

#include "core/league/StatFigures.h"
#include "core/records/PositionText.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/ReportWriter.h"

namespace reports {
namespace {

using platform::FormatNumber;
using platform::Grid;

// Design widths in twips, before the window scales the grid to its own width.
constexpr int kNameWidth = 1100;
constexpr int kPositionWidth = 750;

std::string gridNum(long long v) { return std::to_string(v); }

// Whole minutes of a number of seconds, halves to the even minute (90 s and 150 s both show 2).
std::string minutesText(long long seconds) {
    return gridNum(platform::RoundHalfEven(static_cast<double>(seconds) / 60.0));
}

// A stored tenths rating shown as a rating ("12.5"); the capped form says "10+" from 100 up.
std::string tenths(int v, const char* pattern = "0.0") { return FormatNumber(v / 10.0, pattern); }
// A stored 99 shows as "9.9" and 100 as "10+", which keeps the cell short in the crowded combined
// tab.
std::string cappedTenths(int v) { return v >= 100 ? "10+" : tenths(v); }

// A day after a month name, with the sign place of a whole number ("October 5").
std::string monthDay(const core::SeasonMonthNameList* names, int month, int day) {
    // Without a name list, or with a month outside 0 to 12, the name stays empty and the day still
    // follows its blank.
    const std::string name =
        names && month >= 0 && month <= 12 ? (*names)[static_cast<std::size_t>(month)] : "";
    return name + " " + gridNum(day);
}

void headers(Grid& g, std::initializer_list<const char*> texts, int width) {
    // Headings start at column 2, so a caller must first set the column count to the number of
    // texts plus 2: the 21 texts of the statistics tab need 23 columns.
    int c = 2;
    for (const char* t : texts) {
        g.setText(0, c, t);
        g.setColWidth(c, width);
        ++c;
    }
}

// --- header steps -----------------------------------------------------------------------------

void statsHeader(Grid& g) {
    g.setCols(23);
    headers(g, {" Pos", " GP", "  G",   "   A", "   P", "+/-", " PIM",  "  TOI", "T/GP", "SOG", " S%",
                "PPG",  "SHG", " PROD", "Shft", "MsS",  "GvA", " Hits", " BkS",  " TkA", " FO%"},
            480);
    for (int c = 2; c < 23; ++c) {
        // Columns are found by their trimmed heading rather than by number, so the blanks that
        // place a heading don't matter, but renaming one loses its special width.
        const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
        if (h == "GP" || h == "G" || h == "A" || h == "P") g.setColWidth(c, 390);
        if (h == "TOI") g.setColWidth(c, 625);
        if (h == "FO%") g.setColWidth(c, 580);
        if (h == "PROD") g.setColWidth(c, 740);
    }
}

void header(Grid& g, int tab, bool gameInProgress) {
    switch (tab) {
        case kTeamStatsTab:
            statsHeader(g);
            break;
        case kTeamPer60Tab:
            g.setCols(13);
            headers(g,
                    {" Pos", "    GP", "      G", "      A", "      P", "  PIM", "  SOG", "   GvA", "   BkS",
                     "   Hits", "  TkA"},
                    575);
            break;
        case kTeamGameAveTab:
            g.setCols(15);
            headers(g,
                    {" Pos", "    GP", "      G", "      A", "      P", "  PIM", "  TOI", "  Shft", "  SOG",
                     "   GvA", "   BkS", "   Hits", "    TkA"},
                    575);
            break;
        case kTeamPenaltiesTab:
            g.setCols(12);
            headers(
                g,
                {" Pos", "     GP", "    PIM", "Minor", "Major", "Misc", "GMisc", "Match", "Susp", "Fights"},
                600);
            break;
        case kTeamGoaliesTab:
            g.setCols(18);
            headers(g,
                    {" Pos", "    GP", "   TOI", "     W", "     L", "       T", "    OT", "    SO", "    SA",
                     "   Svs", "  Sv%", "    GA", " GAA", "  PAtt", " PSvs", "PSv%"},
                    550);
            break;
        case kTeamRatingsTab:
            g.setCols(20);
            headers(g,
                    {" Pos", "  Off", "Pass", "     In", "  Out", "  Skt", " Pen", "   FO", "", "  Def",
                     "   TkA", "  BkS", "   Hit", "", " Ship", "  Dur", "", "Goal"},
                    520);
            break;
        case kTeamStatsRateTab:
            g.setCols(19);
            headers(g,
                    {" Pos", "    GP", "     G", "      A", "      P", "   +/-", "  PIM", "", "   Off",
                     "Pass", "    In", "   Out", "   Skt", "   Def", "Goal", " Ship", "  Dur"},
                    530);
            break;
        case kTeamStatusTab:
            // The in-game columns keep whatever width the grid had (none is given to them).
            g.setCols(gameInProgress ? 9 : 6);
            headers(g, {"Pos", "Start", "End", "Inj Return"}, 1200);
            g.setColWidth(2, 400);
            if (gameInProgress) {
                g.setText(0, 6, "Play");
                g.setText(0, 7, "Rest");
                g.setText(0, 8, "Now");
            }
            break;
        // Every tab without a case of its own is shown as the roster with position and age; the
        // row switch in DisplayTeamGrid has to fall back the same way.
        default:  // "Roster"
            g.setCols(4);
            g.setText(0, 2, "  Pos");
            g.setColWidth(2, 900);
            g.setText(0, 3, " Age");
            g.setColWidth(3, 450);
            break;
    }
}

// --- row steps --------------------------------------------------------------------------------

void statsRow(Grid& g, int d, const core::StatBlockRecord& b) {
    // Replaces the goals width of 390 given by the header step as soon as a row is written.
    g.setColWidth(4, 350);
    const int points = b.Goals + b.Assists;
    const auto set = [&](int c, std::string t) { g.setText(d, c, std::move(t)); };
    set(3, gridNum(b.GamesPlayed));
    set(4, gridNum(b.Goals));
    set(5, gridNum(b.Assists));
    set(6, gridNum(points));
    set(7, gridNum(b.PlusMinus));
    set(8, gridNum(b.PenaltyMinutes));
    set(9, minutesText(b.IceSeconds));
    set(10, b.GamesPlayed != 0 ? FormatNumber(b.IceSeconds / 60.0 / b.GamesPlayed, "0.0") : "-");
    set(11, gridNum(b.ShotsOnGoal));
    // The shooting, time-per-point and faceoff figures may come back without a value; such a cell
    // shows a dash instead of a number.
    const auto shooting = core::ShootingPercent(b.Goals, b.ShotsOnGoal);
    set(12, shooting ? FormatNumber(*shooting, "0.0") : "-");
    set(13, gridNum(b.PowerPlayGoals));
    set(14, gridNum(b.ShortHandedGoals));
    const auto prod = core::TimePerPoint(b.IceSeconds, points);
    set(15, prod ? prod->text() : "-");
    set(16, gridNum(b.Shifts));
    set(17, gridNum(b.MissedShots));
    set(18, gridNum(b.Giveaways));
    set(19, gridNum(b.Hits));
    set(20, gridNum(b.BlockedShots));
    set(21, gridNum(b.Takeaways));
    const auto faceoffs = core::FaceoffPercent(b.FaceoffsWon, b.FaceoffsLost);
    set(22, faceoffs ? FormatNumber(*faceoffs, "0.0") : "-");
}

void per60Row(Grid& g, int d, const core::StatBlockRecord& b) {
    g.setText(d, 3, gridNum(b.GamesPlayed));
    // Without ice time there is no rate to divide by, so the row keeps its games played and the
    // other cells stay empty.
    if (b.IceSeconds <= 0) return;
    // Ice time is in seconds: 36000 seconds are 10 hours, so 10 goals show as 1.00.
    const double hours = b.IceSeconds / 60.0 / 60.0;
    // The order must match the headings from goals in column 4 to takeaways in column 12.
    const double values[] = {double(b.Goals),          double(b.Assists),     double(b.Goals + b.Assists),
                             double(b.PenaltyMinutes), double(b.ShotsOnGoal), double(b.Giveaways),
                             double(b.BlockedShots),   double(b.Hits),        double(b.Takeaways)};
    for (int k = 0; k < 9; ++k) g.setText(d, 4 + k, FormatNumber(values[k] / hours, "0.00"));
}

void gameAveRow(Grid& g, int d, const core::StatBlockRecord& b) {
    // Guards the division below; DisplayTeamGrid already drops players without games, so this
    // matters for other callers.
    if (b.GamesPlayed == 0) return;
    const double gp = b.GamesPlayed;
    g.setText(d, 3, gridNum(b.GamesPlayed));
    // Ice time is turned into minutes before the division: 72000 seconds over 60 games are 1200
    // minutes, shown as 20.00. The order follows the headings from column 4 to column 14.
    const double values[] = {double(b.Goals),          double(b.Assists),   double(b.Goals + b.Assists),
                             double(b.PenaltyMinutes), b.IceSeconds / 60.0, double(b.Shifts),
                             double(b.ShotsOnGoal),    double(b.Giveaways), double(b.BlockedShots),
                             double(b.Hits),           double(b.Takeaways)};
    for (int k = 0; k < 11; ++k) g.setText(d, 4 + k, FormatNumber(values[k] / gp, "0.00"));
}

void penaltiesRow(Grid& g, int d, const core::PlayerRecord& p, const core::StatBlockRecord& b, int kind) {
    g.setText(d, 3, gridNum(b.GamesPlayed));
    g.setText(d, 4, gridNum(b.PenaltyMinutes));
    // The match column is kept in the grid but never shown.
    g.setColWidth(9, 0);
    // Kind 1 reads the Real counters, any other kind the Replay counters. The games and penalty
    // minutes above come from the statistics block the caller chose, so block and kind must agree.
    if (kind == 1) {
        for (int c = 5; c <= 8; ++c) g.setText(d, c, "");
        // The breakdown appears when there is at least one minor or major; otherwise its cells
        // stay blank instead of showing zeros. Fights are written in both cases.
        if (p.RealMinors > 0 || p.RealMajors > 0) {
            g.setText(d, 5, gridNum(p.RealMinors));
            g.setText(d, 6, gridNum(p.RealMajors));
            g.setText(d, 7, gridNum(p.RealMisconducts));
            g.setText(d, 8, gridNum(p.RealGameMisconducts));
            g.setText(d, 9, gridNum(p.RealMatchPenalties));
        }
        g.setText(d, 10, "");
        g.setText(d, 11, gridNum(p.RealFights));
        return;
    }
    g.setText(d, 5, gridNum(p.ReplayMinors));
    g.setText(d, 6, gridNum(p.ReplayMajors));
    g.setText(d, 7, gridNum(p.ReplayMisconducts));
    g.setText(d, 8, gridNum(p.ReplayGameMisconducts));
    // Suspension games are shown for the replay figures; the kind 1 branch blanks this column.
    g.setText(d, 10, gridNum(p.SuspensionGames));
    g.setText(d, 11, gridNum(p.ReplayFights));
}

void goaliesRow(Grid& g, int d, const core::StatBlockRecord& b) {
    // Shots against are saves plus goals against, so 900 saves and 100 goals give 1000 shots and a
    // save percentage of .900. Without saves the percentage is a dash, even if goals were allowed,
    // and without penalty shots faced their percentage is a dash too.
    const auto set = [&](int c, std::string t) { g.setText(d, c, std::move(t)); };
    set(3, gridNum(b.GamesPlayed));
    set(4, minutesText(b.IceSeconds));
    set(5, gridNum(b.Wins));
    set(6, gridNum(b.Losses));
    set(7, gridNum(b.Ties));
    set(8, gridNum(b.OvertimeLosses));
    set(9, gridNum(b.Shutouts));
    set(10, gridNum(b.Saves + b.GoalsAgainst));
    set(11, gridNum(b.Saves));
    set(12, b.Saves == 0 ? "-" : FormatNumber(double(b.Saves) / (b.Saves + b.GoalsAgainst), "###.000"));
    set(13, gridNum(b.GoalsAgainst));
    std::string gaa = "-";
    // No goals against shows a dash, not 0.00. Otherwise the average is goals per 60 minutes: 150
    // goals in 216000 seconds, or 3600 minutes, give 2.50. Goals without recorded ice time fall
    // back to goals per game, and without games either the dash remains.
    if (b.GoalsAgainst != 0) {
        if (b.IceSeconds > 0)
            gaa = FormatNumber(b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0, "0.00");
        else if (b.GamesPlayed != 0)
            gaa = FormatNumber(double(b.GoalsAgainst) / b.GamesPlayed, "0.00");
    }
    set(14, gaa);
    set(15, gridNum(b.PenaltyShotsFaced));
    set(16, gridNum(b.PenaltyShotsFaced - b.PenaltyShotGoalsAgainst));
    set(17, b.PenaltyShotsFaced == 0 ? "-"
                                     : FormatNumber((b.PenaltyShotsFaced - b.PenaltyShotGoalsAgainst) *
                                                        100.0 / b.PenaltyShotsFaced,
                                                    "0.0"));
}

void ratingsRow(Grid& g, int d, const core::PlayerRecord& p) {
    // The empty cells stand under the empty headings that separate the groups of ratings. Removing
    // one would shift every later rating under the wrong heading. The tenths ratings are shown in
    // full here, without the "10+" cap.
    const std::string cells[] = {tenths(p.OffenseRating),
                                 gridNum(p.PassingRating),
                                 gridNum(p.ScoringInRating),
                                 gridNum(p.ScoringOutRating),
                                 gridNum(p.SkatingRating),
                                 gridNum(p.PenaltyShotRating),
                                 gridNum(p.FaceoffRating),
                                 "",
                                 tenths(p.DefenseRating),
                                 gridNum(p.TakeawayRating),
                                 gridNum(p.ShotBlockingRating),
                                 gridNum(p.HittingRating),
                                 "",
                                 gridNum(p.SportsmanshipRating),
                                 gridNum(p.DurabilityRating),
                                 "",
                                 tenths(p.GoalieRating, "#0.0")};
    for (int k = 0; k < 17; ++k) g.setText(d, 3 + k, cells[k]);
}

void statsRateRow(Grid& g, int d, const core::PlayerRecord& p, const core::StatBlockRecord& b) {
    // Sixteen cells fill columns 3 to 18, with the empty one in column 9 parting statistics from
    // ratings. The loop count below has to change together with this list.
    const std::string cells[] = {gridNum(b.GamesPlayed),
                                 gridNum(b.Goals),
                                 gridNum(b.Assists),
                                 gridNum(b.Goals + b.Assists),
                                 gridNum(b.PlusMinus),
                                 gridNum(b.PenaltyMinutes),
                                 "",
                                 cappedTenths(p.OffenseRating),
                                 gridNum(p.PassingRating),
                                 gridNum(p.ScoringInRating),
                                 gridNum(p.ScoringOutRating),
                                 gridNum(p.SkatingRating),
                                 cappedTenths(p.DefenseRating),
                                 cappedTenths(p.GoalieRating),
                                 gridNum(p.SportsmanshipRating),
                                 gridNum(p.DurabilityRating)};
    for (int k = 0; k < 16; ++k) g.setText(d, 3 + k, cells[k]);
}

void statusRow(Grid& g, int d, int slot, const core::PlayerRecord& p, const TeamReportSource& s) {
    g.setText(d, 3, monthDay(s.monthNames, p.ActiveStartMonth, p.ActiveStartDay));
    g.setText(d, 4, monthDay(s.monthNames, p.ActiveEndMonth, p.ActiveEndDay));
    // A return month of 0 means there is no return date, and the cell stays empty.
    if (p.InjuryReturnMonth != 0)
        g.setText(d, 5, monthDay(s.monthNames, p.InjuryReturnMonth, p.InjuryReturnDay));
    if (!s.gameInProgress) return;
    // The figure lists are optional: a missing one reads as 0.0, which shows stamina 0.0 and the
    // state "Ok". The figures are indexed by roster slot, not by grid row.
    const auto at = [&](const SlotFigures* f) { return f ? (*f)[static_cast<std::size_t>(slot)] : 0.0; };
    // The stored value is divided by 60 for display, so 90 shows as 1.5.
    g.setText(d, 6, FormatNumber(at(s.stamina) / 60.0, "#0.0"));
    const double energy = at(s.energy);
    g.setText(d, 8, energy == 1 || energy == 2 ? "Tired" : "Ok");
}

// Which tabs list a goalie only when he scored or assisted.
bool skaterTab(int tab) {
    return tab == kTeamStatsTab || tab == kTeamPenaltiesTab || tab == kTeamGameAveTab || tab == kTeamPer60Tab;
}

std::string upper(const char* caption) { return platform::AsciiUpper(caption); }

// The roster list: every player of the team (traded-away records are not), most points first.
void fillRosterList(Grid& roster, const TeamReportSource& s, int kind) {
    const auto& slots = *s.sideSlots;
    Grid& r = roster;
    r.setCols(4);
    r.setRows(1);
    r.clear();
    r.setText(0, 0, "Pos");
    r.setText(0, 1, reports::Fixed(s.record->Nickname, 20));
    r.setText(0, 2, "Pts");
    r.setText(0, 3, "");
    int n = 0;
    for (int slot = 1; slot <= 50; ++slot) {
        const core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
        // Players traded away carry the team number plus 1000 and so fail this test, though they
        // can still appear in the grid.
        if (p.TeamNumber != s.team) continue;
        ++n;
        r.setRows(n + 1);
        r.setFixedRows(1);
        r.setText(n, 0, core::PositionText(p));
        r.setText(n, 1,
                  platform::TrimTrailingSpaces(p.LastName) + "," + platform::TrimTrailingSpaces(p.FirstName));
        // The points come from the same kind of statistics as the grid, so both lists change
        // together.
        r.setText(n, 2, gridNum(p.stats(kind).Goals + p.stats(kind).Assists));
        // The slot travels with the row through the sort, so a row can still be traced to its
        // player when its position no longer tells.
        r.setText(n, 3, gridNum(slot));
    }
    // Sorts from row 1 to keep the heading on top, and is skipped for an empty roster, which has
    // no such row.
    if (n > 0) r.sortRows(1, n, 2, platform::SortMode::GenericDescending);
}

}  // namespace

std::string GridPositionText(const core::PlayerRecord& p) {
    std::string t;
    if (p.PlaysLeftWing == 1) t += " LW";
    if (p.PlaysCenter == 1) t += " C";
    if (p.PlaysRightWing == 1) t += " RW";
    if (p.PlaysDefense == 1) t += " D";
    if (p.PlaysGoal == 1) t += " G";
    // A player with all three forward positions shows " F" in place of the collected text, or "
    // SK" if he also plays defense. Left wing and center alone stay " LW C". The shortening
    // replaces the whole text, so it must come after the single positions have been added.
    const bool forward = p.PlaysLeftWing == 1 && p.PlaysCenter == 1 && p.PlaysRightWing == 1;
    if (forward) t = " F";
    if (forward && p.PlaysDefense == 1) t = " SK";
    return t;
}

void DisplayTeamGrid(TeamReport& report, const TeamReportSource& s, int tab) {
    Grid& g = report.grid;
    // The old rows are dropped before the source is checked, so a missing team leaves an empty
    // grid rather than the figures of the team shown before.
    report.rowSlots.clear();
    report.hasCandidates = false;
    g.setCols(std::max(g.cols(), 2));
    g.setRows(1);
    g.clear();
    if (s.team < 1 || !s.sideSlots || !s.record) return;
    // Any kind other than 1 is treated as 2, so the tests below need to know just these two.
    const int kind = s.kind == 1 ? 1 : 2;
    const auto& slots = *s.sideSlots;
    // A player's record from before a trade is kept under the team number plus 1000: team 5 finds
    // it as 1005.
    const int traded = s.team + 1000;

    for (int slot = 1; slot <= 50; ++slot) {
        const core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
        // Kind 1 takes the team's current players whether or not they have played. Kind 2 also
        // takes the traded-away records, but requires at least one game from both groups.
        const bool candidate =
            kind == 1 ? p.TeamNumber == s.team
                      : (p.TeamNumber == s.team || p.TeamNumber == traded) && p.stats(2).GamesPlayed != 0;
        if (candidate) report.rowSlots.push_back(slot);
    }
    // The roster list is the team's whether or not anyone has played: left as it was, it would
    // show the team shown before, and a click on it would open the card of another player.
    fillRosterList(report.roster, s, kind);
    if (report.rowSlots.empty()) return;
    report.hasCandidates = true;

    // Room is made for all candidates plus the heading; the tab filters below may keep fewer, and
    // the end of the function cuts the rest.
    g.setRows(static_cast<int>(report.rowSlots.size()) + 1);
    g.setFixedRows(1);
    g.clear();
    // The slot number goes into a column of width 0, so sorting carries it along with the row
    // while the user doesn't see it.
    g.setColWidth(0, 0);
    g.setColWidth(1, kNameWidth);
    g.setText(0, 1, reports::Fixed(s.record->City, 20));
    // Must run before the rows are written, as it sets the column count the row steps rely on.
    header(g, tab, s.gameInProgress);

    int d = 0;
    for (const int slot : report.rowSlots) {
        const core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
        const core::StatBlockRecord& b = p.stats(kind);
        if (p.TeamNumber != s.team && (kind == 1 || p.TeamNumber != traded)) continue;
        // Needed for kind 1, whose candidates were taken without looking at games played.
        if (b.GamesPlayed == 0) continue;
        // The goalie tab needs the goal position flag; the next test does the reverse for the
        // skater tabs, where a goalie with an assist stays and one without points is left out.
        if (tab == kTeamGoaliesTab && p.PlaysGoal != 1) continue;
        if (skaterTab(tab) && p.PlaysGoal == 1 && b.Goals == 0 && b.Assists == 0) continue;
        // Counts kept players, not candidates, so a skipped player leaves no gap between rows.
        ++d;
        // Rows beyond the candidates never occur; the row count only grows with kept rows when
        // the header step left fewer.
        if (g.rows() < d + 1) g.setRows(d + 1);
        g.setText(d, 0, gridNum(slot));
        g.setText(d, 1, platform::TrimTrailingSpaces(p.ShortName));
        // The tab's caption goes into the hidden corner cell. The tab number is used as an index
        // here, so it must be one that has a caption.
        g.setText(0, 0, upper(kTeamReportTabCaptions[static_cast<std::size_t>(tab)]));
        switch (tab) {
            case kTeamStatsTab:
                statsRow(g, d, b);
                break;
            case kTeamPer60Tab:
                per60Row(g, d, b);
                break;
            case kTeamGameAveTab:
                gameAveRow(g, d, b);
                break;
            case kTeamPenaltiesTab:
                penaltiesRow(g, d, p, b, kind);
                break;
            case kTeamGoaliesTab:
                goaliesRow(g, d, b);
                break;
            case kTeamRatingsTab:
                ratingsRow(g, d, p);
                break;
            case kTeamStatsRateTab:
                statsRateRow(g, d, p, b);
                break;
            case kTeamStatusTab:
                statusRow(g, d, slot, p, s);
                break;
            default:
                g.setText(d, 3, gridNum(p.Age));
                break;
        }
        // Set after the header step, so this width replaces the tab's own for the position column,
        // such as the 400 of the status tab, once a player is kept.
        g.setColWidth(2, kPositionWidth);
        g.setText(0, 2, "  Pos");
        g.setText(d, 2, GridPositionText(p));
    }
    // Rows of candidates that were not kept stay in the grid only when nothing was kept.
    if (d > 0) g.setRows(d + 1);
}

namespace {

void keepSort(platform::Grid& grid, core::SetupRecord& setup, int tab, int col, int direction) {
    // Row 0 is the heading and stays out of the sort; with that row alone there is nothing to
    // order. Direction 1 is ascending and any other value descending.
    if (grid.rows() > 1)
        grid.sortRows(
            1, grid.rows() - 1, col,
            direction == 1 ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
    // Column and direction are remembered even when there were no rows to sort, so the choice
    // holds for the next team shown. A tab outside the stored list is sorted but not remembered.
    if (tab >= 0 && tab < static_cast<int>(setup.TeamReportSortColumn.size())) {
        setup.TeamReportSortColumn[static_cast<std::size_t>(tab)] = static_cast<std::uint8_t>(col);
        setup.TeamReportSortOrder[static_cast<std::size_t>(tab)] = static_cast<std::uint8_t>(direction);
    }
}

}  // namespace

int SortTeamReport(platform::Grid& grid, core::SetupRecord& setup, int tab, int lastSortDirection) {
    int col = tab >= 0 && tab < 21 ? setup.TeamReportSortColumn[static_cast<std::size_t>(tab)] : 0;
    // Tabs differ in width, so a remembered column may not exist in this grid: column 20 in a grid
    // of 12 columns falls back to 0, the slot number. The fallback is then stored as the tab's
    // column.
    if (col > grid.cols() - 1) col = 0;
    // The direction comes from the caller's last sort, not from the stored order; anything but 1
    // or 2 means descending.
    const int direction = lastSortDirection == 1 || lastSortDirection == 2 ? lastSortDirection : 2;
    keepSort(grid, setup, tab, col, direction);
    return direction;
}

int TeamReportHeaderSort(platform::Grid& grid, core::SetupRecord& setup, int tab, int col,
                         int lastSortDirection) {
    // A click outside the columns changes neither the grid nor the setup, and the caller keeps its
    // direction.
    if (col < 0 || col >= grid.cols()) return lastSortDirection;
    // Each click reverses the last direction, whichever column it was used on: after 1 comes 2,
    // after anything else 1. The caller must pass the returned value back on the next click for
    // this to alternate.
    const int direction = lastSortDirection == 1 ? 2 : 1;
    keepSort(grid, setup, tab, col, direction);
    return direction;
}

int TeamDiskColumnWidth(const std::string& header, int tab) {
    // These tabs use one width for all columns, so they are settled before the heading is looked
    // at.
    if (tab == kTeamPer60Tab || tab == kTeamGameAveTab) return 6;
    if (tab == kTeamStatusTab) return 15;
    const std::string h = platform::AsciiUpper(platform::TrimSpaces(header));
    // The empty headings are the spacers between groups and shrink to a single blank.
    if (h.empty()) return 1;
    for (const char* k :
         {"P", "PIM", "MSS", "TKW", "BKS", "GVA", "HITS", "SOG", "SHFT", "PASS", "OFF", "GOAL", "SHIP"})
        if (h == k) return 5;
    for (const char* k : {"+/-", "TOI", "T/GP", "FO%", "S%", "SVS", "SV%", "SA", "GAA"})
        if (h == k) return 6;
    if (h == "PROD" || h == "POS") return 8;
    // Headings not listed above get their length plus one blank, but at least 4: GP takes 4 and
    // FIGHTS takes 7.
    return std::max(4, static_cast<int>(h.size()) + 1);
}

std::vector<std::string> TeamDiskStats(const platform::Grid& g, int tab) {
    std::vector<std::string> lines;
    if (g.cols() < 2) return lines;
    // The list is as long as the grid has columns so that it can share their index; the first two
    // entries stay 0 and aren't read.
    std::vector<int> widths(static_cast<std::size_t>(g.cols()), 0);
    for (int c = 2; c < g.cols(); ++c)
        widths[static_cast<std::size_t>(c)] = TeamDiskColumnWidth(g.text(0, c), tab);
    for (int r = 0; r < g.rows(); ++r) {
        // Names are cut to 11 characters and padded to 12, which leaves a blank before the next
        // column. The hidden slot number in column 0 is not written; in the heading row this cell
        // is the city.
        std::string line = Fixed(Left(g.text(r, 1), 11), 12);
        for (int c = 2; c < g.cols(); ++c) {
            // Headings keep their own leading blanks while values are trimmed, and both are then
            // right-aligned to the same width so the columns line up.
            const std::string t = r == 0 ? g.text(0, c) : platform::TrimSpaces(g.text(r, c));
            line += RightAligned(t, widths[static_cast<std::size_t>(c)]);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace reports
