// The roster grid: which players are rows, the columns of each view, the cells, and the
// stored sort.
#include <algorithm>
#include <string>
#include <vector>

#include "core/league/StatFigures.h"
#include "core/teamload/LineUsage.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/roster/OnIceMetrics.h"
#include "team/roster/RosterScreen.h"

namespace team {

namespace {

using platform::FormatNumber;

constexpr double kDesignGridWidth = 12680;  // twips the base widths are made for
const std::string kNoValue(24, '-');        // shown where a figure has no base

// tableWidth trims and upper-cases a header before matching it, so the padding matters for display
// and not for the lookup. A header listed in tableWidth's table takes the width given there in
// place of the one stored here, so a width change has to look at both.
struct Column {
    const char* header;
    int width;
};

// The header and base width of each view's columns from column 5 on.
const std::vector<Column> kStatsColumns = {
    {"   G", 400}, {" Ast", 425}, {" Pts", 425}, {"+/-", 450},  {"PIM", 450},  {"PPG", 500},
    {"SHG", 450},  {"SOG", 500},  {"  S%", 450}, {" TOI", 500}, {"T/PP", 500}, {"T/PK", 500},
    {"PROD", 650}, {"TkA", 450},  {"GvA", 450},  {"Hits", 425}, {"BkS", 450}};
// An entry's position decides its column: entry 0 lands in column 5. The cells array for this view
// in fillRows follows the same order with a fixed count, 15 here, so a column added, removed or
// moved must change in both places.
const std::vector<Column> kRatingsColumns = {{"  Off", 450}, {" FO", 400},    {"Pass", 475},  {"   In", 475},
                                             {" Out", 475},  {" Pen", 475},   {"  Skt", 475}, {" Def", 450},
                                             {"  Blk", 475}, {"   Hit", 475}, {"Take", 475},  {" PK", 475},
                                             {"Sport", 600}, {"Dur", 400},    {" Enf", 475}};
const std::vector<Column> kStatsRatingsColumns = {
    {"  G", 400}, {" Ast", 425}, {" Pts", 425},   {"  +/-", 475}, {" PIM", 475},  {"PPG", 500},
    {"SOG", 500}, {"  S%", 475}, {" TOI", 500},   {" PROD", 650}, {"  Off", 450}, {" Def", 450},
    {"PK", 475},  {" FO", 400},  {"P-Shot", 650}, {"Dur", 400}};
const std::vector<Column> kGoalieColumns = {{"Rate", 475}, {" Sv%", 475}, {"GAA", 475}, {"  W", 400},
                                            {"   L", 400}, {"  T", 400},  {" OL", 400}, {"  SO", 475},
                                            {"PIM", 475},  {" Ast", 425}, {"Dur", 400}, {"Consec", 720}};
const std::vector<Column> kLinesColumns = {
    {" Off", 450}, {" Def", 450}, {"Current Lines", 1300}, {"   Real TOI", 1050}, {"Replay TOI", 1050}};
// The last entry has no header and zero width. fillRows puts the salary there as plain digits,
// next to the grouped text shown in column 9.
const std::vector<Column> kStatusColumns = {{"Uniform", 780}, {"Start", 1400},         {"End", 1400},
                                            {"Injury", 1400}, {"        Value", 1200}, {"", 0}};
// The captions Real, Pace, Real% and Pace% come twice. Columns 5 to 8 compare games, with the
// replay games in column 4; columns 10 to 13 compare ice minutes, with the replay minutes in
// column 9.
const std::vector<Column> kUsageColumns = {{"  Real", 600}, {"Pace", 600},  {"Real%", 650},
                                           {" Pace%", 750}, {"  TOI", 500}, {"  Real", 600},
                                           {"Pace", 600},   {"Real%", 650}, {" Pace%", 750}};
// These are columns 5 to 12; the goals-for figure goes in column 4, where fillRows replaces the GP
// header.
const std::vector<Column> kMetricsColumns = {{"  GA", 500},         {"T-Shoot%", 900},    {" T-Save%", 900},
                                             {"   PDO", 700},       {"      Corsi", 900}, {"Corsi Rel", 900},
                                             {"    Fenwick", 1200}, {"Fenwick Rel", 1200}};

// Base widths by upper-cased header; headers not listed keep the width they have.
int tableWidth(const std::string& header, int current) {
    static const std::vector<std::pair<std::vector<const char*>, int>> table = {
        {{"G", "FO", "W", "L", "T", "OL", "DUR"}, 400},
        {{"HITS", "PTS", "AST"}, 425},
        {{"SHG", "OFF", "DEF"}, 450},
        {{"SOG", "PPG", "AGE", "T/PP", "T/PK", "TOI"}, 500},
        {{"PEN%"}, 550},
        {{"SPORT", "REAL", "%", "PACE"}, 600},
        {{"P-SHOT", "REAL%", "PROD"}, 650},
        {{"CONSEC"}, 720},
        {{"PACE%"}, 750},
        {{"UNIFORM"}, 780},
        {{"REAL TOI", "REPLAY TOI"}, 1050},
        {{"VALUE"}, 1200},
        {{"CURRENT LINES"}, 1300},
        {{"START", "END", "INJURY"}, 1400},
    };
    // The match is on the whole trimmed text, so "   Real TOI" finds REAL TOI and gets 1050, while
    // "T-Save%" matches nothing and keeps its 900.
    const std::string key = platform::AsciiUpper(platform::TrimSpaces(header));
    for (const auto& [keys, width] : table)
        for (const char* k : keys)
            if (key == k) return width;
    return current;
}

std::string rosterNum(long long v) { return std::to_string(v); }

// A value of 10 still shows as "10"; 11 and up show as "10+".
std::string capped(int v) { return v > 10 ? "10+" : rosterNum(v); }

// Levels outside 1 to 3, zero included, show a dash, so an unset level still fills the cell.
std::string penaltyKillMarks(int level) {
    switch (level) {
        case 1:
            return "   *";
        case 2:
            return "   **";
        case 3:
            return "  ***";
        default:
            return "   -";
    }
}

// ShootingPercent can return no value, and the cell then shows the dashes, which keeps a missing
// figure apart from a true 0.0.
std::string shootingPct(const core::StatBlockRecord& b) {
    const auto pct = core::ShootingPercent(b.Goals, b.ShotsOnGoal);
    return pct ? FormatNumber(*pct, "##0.0") : kNoValue;
}

// The points are goals plus assists, the same sum as the Pts column; with no result the cell falls
// back to the dashes.
std::string timePerPoint(const core::StatBlockRecord& b) {
    const auto t = core::TimePerPoint(b.IceSeconds, b.Goals + b.Assists);
    return t ? t->text() : kNoValue;
}

// Rounds halves up for the non-negative ratios passed here: 87.5 becomes 88 after adding 0.5 and
// dropping the fraction, and shows as "88%".
std::string percentText(double v) { return FormatNumber(platform::IntPart(v + 0.5), "##0") + "%"; }

}  // namespace

RosterScreen::RosterScreen(core::TeamLoad& l, core::SetupRecord& s, const core::SeasonMonthNameList& names,
                           const core::WordTables& w)
    : load(l), setup(s), monthNames(names), words(w) {}

// The kind comes from a player record, so it is checked against the list before indexing; a
// negative or too large kind gives an empty name.
std::string RosterScreen::InjuryName(int kind) const {
    return kind >= 0 && kind < static_cast<int>(words.InjuryNames.size())
               ? words.InjuryNames[static_cast<std::size_t>(kind)]
               : std::string();
}

// Returns the index for PlayerRecord::stats: 1 for the real figures, 2 for the replay ones.
// HideRealStats wins over the user's choice, and a RosterStatKind other than 2 counts as 1.
int RosterScreen::statsKind() const {
    if (load.league.Rules.LeagueRules.HideRealStats == 1) return 2;
    return setup.RosterStatKind == 2 ? 2 : 1;
}

// fillRows indexes the team table and the side tables with no check of its own, so the range tests
// have to come before it. When a test fails, the grid keeps what it last held.
void RosterScreen::DisplayRoster() {
    if (SuppressRosterRedraw || team() < 1 || team() > 288 || !core::IsGameSide(side())) return;
    fillHeader();
    fillRows();
    finishLayout();
}

// Works in one pass from data to grid: it lists the qualifying slots, picks the view from option
// and tab, sets headers and widths, and then writes one row per listed slot. Row r of the grid
// shows ListedSlots[r], so the list must be complete before the rows are sized.
void RosterScreen::fillRows() {
    const core::GameSides& sides = load.sides;
    const int t = tab();
    const std::string caption = kRosterTabCaptions[t];
    const bool inGame = sides.GameInProgress;

    // Rows: the team's players qualifying for the tab, in slot order.
    ListedSlots.fill(0);
    ListedSlotCount = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(slot);
        // A side's slots can hold players of another team number; these are passed over.
        if (p.TeamNumber != team()) continue;
        const bool lw = p.PlaysLeftWing == 1, c = p.PlaysCenter == 1, rw = p.PlaysRightWing == 1,
                   d = p.PlaysDefense == 1, g = p.PlaysGoal == 1;
        bool qualifies = false;
        // The skater and metrics tabs also take a player with no position marked, who would
        // otherwise show up on none of the position tabs. A goalie is left out unless he is also
        // marked at another position.
        if (t == kSkatersTab || t == kMetricsTab)
            qualifies = lw || c || rw || d || !(lw || c || rw || d || g);
        else if (t == kForwardsTab)
            qualifies = lw || c || rw;
        else if (t == kDefensemenTab)
            qualifies = d;
        else if (t == kGoaliesTab)
            qualifies = g;
        else if (t == kStatusTab || t == kUsageTab)
            qualifies = true;
        if (!qualifies) continue;
        // With RosterAllPlayers at 0, a 1 in AvailableFlags counts against the player, as do an
        // InactiveMark of 99 and a set injury return month. One of these is enough to drop him.
        if (setup.RosterAllPlayers == 0 &&
            (sides.AvailableFlags[side()][slot] == 1 || p.InactiveMark == 99 || p.InjuryReturnMonth != 0))
            continue;
        // The count goes up before it is used as an index, so entry 0 stays unused and entry 1
        // lines up with grid row 1, below the header row.
        ListedSlots[static_cast<std::size_t>(++ListedSlotCount)] = slot;
    }

    // View kind: the option on skater tabs, forced by the other tabs.
    int view = kStatsRatingsView;
    // Options other than 1, 2 and 4 keep the combined stats and ratings view set above.
    if (setup.RosterDisplayOption == 1) view = kStatsView;
    if (setup.RosterDisplayOption == 2) view = kRatingsView;
    if (setup.RosterDisplayOption == 4) view = kLinesView;
    // The tab tests come after the option tests so that they override them: the goalies tab shows
    // the goalie view even when the option is 4 for lines.
    if (t == kGoaliesTab) view = kGoalieView;
    if (t == kStatusTab) view = kStatusView;
    if (t == kUsageTab) view = kUsageView;
    if (t == kMetricsTab) view = kMetricsView;

    platform::Grid& g = RosterGrid;
    g.clear();
    g.setFixedCols(0);
    g.setRows(ListedSlotCount + 1);
    // A provisional count that lets head fill columns 0 to 4; the count for the chosen view is set
    // once its column list is known.
    g.setCols(17);
    const auto head = [&](int col, const std::string& text, int width) {
        g.setText(0, col, text);
        g.setColWidth(col, width);
    };
    // Column 0 carries the slot number of its row out of sight. Its empty header is not in
    // tableWidth's table, so the zero width survives the scaling below.
    head(0, "", 0);
    head(1, "", 530);
    head(2, "Pos", 790);
    head(3, "Player", 1800);
    head(4, "GP", 380);
    const std::vector<Column>* columns = nullptr;
    switch (view) {
        case kStatsView:
            columns = &kStatsColumns;
            break;
        case kRatingsView:
            columns = &kRatingsColumns;
            break;
        case kStatsRatingsView:
            columns = &kStatsRatingsColumns;
            break;
        case kGoalieView:
            columns = &kGoalieColumns;
            break;
        case kLinesView:
            columns = &kLinesColumns;
            break;
        case kStatusView:
            columns = &kStatusColumns;
            break;
        case kUsageView:
            columns = &kUsageColumns;
            break;
        default:
            columns = &kMetricsColumns;
            break;
    }
    // The five common columns come first, so the stats view with 17 entries gets 22 columns,
    // numbered 0 to 21.
    g.setCols(5 + static_cast<int>(columns->size()));
    for (std::size_t k = 0; k < columns->size(); ++k)
        head(5 + static_cast<int>(k), (*columns)[k].header, (*columns)[k].width);
    // These two views reuse column 4, so the new header has to be written after "GP" and before
    // the widths are scaled.
    if (view == kStatusView) head(4, "Age", 500);
    if (view == kMetricsView) head(4, "  GF", 500);
    const bool skaterTab = t == kSkatersTab || t == kForwardsTab || t == kDefensemenTab;
    // The estimate is appended after the view's own columns, whatever the view. The row loop finds
    // it as the last column under the same skaterTab condition, so the two tests must stay alike.
    if (skaterTab) {
        g.setCols(g.cols() + 1);
        head(g.cols() - 1, "Est TOI", 750);
    }

    // Widths scaled to the grid, then squeezed into it (never widened).
    const double ratio = GridWidth / kDesignGridWidth;
    // With a grid of 6340 the ratio is 0.5, so the 1800 of Player becomes 900 and the 425 of Ast
    // becomes 212, as 212.5 rounds to the even number.
    for (int c = 0; c < g.cols(); ++c)
        g.setColWidth(
            c, static_cast<int>(platform::RoundHalfEven(tableWidth(g.text(0, c), g.colWidth(c)) * ratio)));
    // A margin of 400 design units, scaled like the columns, is kept free. At a width of 12680 the
    // room is 12280, and the stats view with Est TOI adds up to 12225, so it is not squeezed. A
    // sum of 14000 would shrink an 1800 column to 1579.
    const double room = GridWidth - 400 * ratio;
    const double sum = g.totalWidth();
    if (sum > room)
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, static_cast<int>(platform::RoundHalfEven(g.colWidth(c) * room / sum)));

    // Team figures the Usage and Metrics views compare with.
    const core::TeamRecord& tr = load.league.Teams[static_cast<std::size_t>(team())];
    // The games the team has played in the replay. This is 0 before the first one, and the pace
    // figures below divide by it, so they test for that.
    const int teamGames = tr.ReplayWins + tr.ReplayLosses + tr.ReplayTies + tr.ReplayOvertimeLosses;
    const TeamAttemptShares teamShares = TeamShares(tr);
    const core::RulesRecord& rules = load.league.Rules.LeagueRules;
    const int universal = rules.UniversalDurability;
    // A universal durability of 0 means that each player's own rating counts. Otherwise the shared
    // figure is shown, followed by the own rating when withOwn is set: universal 5 and own 3 give
    // "5(3)", or "5" in the ratings view.
    const auto durability = [&](const core::PlayerRecord& p, bool withOwn) {
        if (universal == 0) return rosterNum(p.DurabilityRating);
        return withOwn ? rosterNum(universal) + "(" + rosterNum(p.DurabilityRating) + ")"
                       : rosterNum(universal);
    };
    // One choice serves the whole grid. The lines and usage views read kinds 1 and 2 side by side
    // for their own columns instead of following it.
    const int kind = statsKind();

    for (int r = 1; r <= ListedSlotCount; ++r) {
        const int slot = ListedSlots[static_cast<std::size_t>(r)];
        const core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& b = p.stats(kind);
        const auto set = [&](int col, std::string text) { g.setText(r, col, std::move(text)); };
        set(0, rosterNum(slot));
        set(1, RowStatusText(*this, slot, inGame));
        set(2, PositionText(p));
        set(3, platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName));
        set(4, rosterNum(b.GamesPlayed));
        switch (view) {
            case kStatsView: {
                const std::string cells[] = {rosterNum(b.Goals),
                                             rosterNum(b.Assists),
                                             rosterNum(b.Goals + b.Assists),
                                             rosterNum(b.PlusMinus),
                                             rosterNum(b.PenaltyMinutes),
                                             rosterNum(b.PowerPlayGoals),
                                             rosterNum(b.ShortHandedGoals),
                                             rosterNum(b.ShotsOnGoal),
                                             shootingPct(b),
                                             MinutesPerGameText(b.IceSeconds, b.GamesPlayed),
                                             MinutesPerGameText(b.PowerPlaySeconds, b.GamesPlayed),
                                             MinutesPerGameText(b.ShortHandedSeconds, b.GamesPlayed),
                                             timePerPoint(b),
                                             rosterNum(b.Takeaways),
                                             rosterNum(b.Giveaways),
                                             rosterNum(b.Hits),
                                             rosterNum(b.BlockedShots)};
                // The 17 must equal the number of cells above and of entries in kStatsColumns; a
                // larger number would read past the array.
                for (int k = 0; k < 17; ++k) set(5 + k, cells[k]);
                break;
            }
            case kRatingsView: {
                const std::string cells[] = {
                    TenthsText(p.OffenseRating),      rosterNum(p.FaceoffRating),
                    capped(p.PassingRating),          capped(p.ScoringInRating),
                    capped(p.ScoringOutRating),       rosterNum(p.PenaltyShotRating),
                    rosterNum(p.SkatingRating),       TenthsText(p.DefenseRating),
                    rosterNum(p.ShotBlockingRating),  rosterNum(p.HittingRating),
                    rosterNum(p.TakeawayRating),      penaltyKillMarks(p.PenaltyKillLevel),
                    rosterNum(p.SportsmanshipRating), durability(p, false),
                    p.Enforcer == 1 ? " Enf" : ""};
                for (int k = 0; k < 15; ++k) set(5 + k, cells[k]);
                break;
            }
            case kStatsRatingsView: {
                const std::string cells[] = {rosterNum(b.Goals),
                                             rosterNum(b.Assists),
                                             rosterNum(b.Goals + b.Assists),
                                             rosterNum(b.PlusMinus),
                                             rosterNum(b.PenaltyMinutes),
                                             rosterNum(b.PowerPlayGoals),
                                             rosterNum(b.ShotsOnGoal),
                                             shootingPct(b),
                                             MinutesPerGameText(b.IceSeconds, b.GamesPlayed),
                                             timePerPoint(b),
                                             TenthsText(p.OffenseRating),
                                             TenthsText(p.DefenseRating),
                                             penaltyKillMarks(p.PenaltyKillLevel),
                                             rosterNum(p.FaceoffRating),
                                             rosterNum(p.PenaltyShotRating),
                                             durability(p, true)};
                for (int k = 0; k < 16; ++k) set(5 + k, cells[k]);
                break;
            }
            case kGoalieView: {
                // Shots faced are taken as goals against plus saves. With 23 saves and 2 goals
                // that is 25 and .920; a goalie who has faced none gets 0 instead of a division by
                // zero.
                const int faced = b.GoalsAgainst + b.Saves;
                const double savePct = faced > 0 ? static_cast<double>(b.Saves) / faced : 0.0;
                double gaa = 0;
                // Goals per game is a fallback that the next line replaces once there is ice time.
                // With 10 goals in 4 games it gives 2.50, but 12000 seconds on the ice are 200
                // minutes, so the figure shown is 3.00.
                if (b.GamesPlayed >= 1) gaa = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
                if (b.IceSeconds > 0) gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
                std::string ties = rosterNum(b.Ties), overtime = rosterNum(b.OvertimeLosses);
                // For real figures in a league with the overtime loss point, the tie column is
                // forced to 0 and a tie count moves to the OL column if no overtime losses are
                // stored: 6 ties and 0 overtime losses show as 0 and 6. Replay figures stay as
                // recorded.
                if (rules.OvertimeLossPoint == 1 && kind == 1) {
                    ties = "0";
                    overtime = rosterNum(b.OvertimeLosses != 0 ? b.OvertimeLosses : b.Ties);
                }
                std::string consecutive = rosterNum(p.ConsecutiveGoalieGames);
                if (p.PlaysGoal == 1) consecutive += "(" + rosterNum(p.ConsecutiveGoalieLimit) + ")";
                const std::string cells[] = {TenthsText(p.GoalieRating),
                                             FormatNumber(savePct, "#.000"),
                                             FormatNumber(gaa, "#0.00"),
                                             rosterNum(b.Wins),
                                             rosterNum(b.Losses),
                                             ties,
                                             overtime,
                                             rosterNum(b.Shutouts),
                                             rosterNum(b.PenaltyMinutes),
                                             rosterNum(b.Assists),
                                             durability(p, true),
                                             consecutive};
                for (int k = 0; k < 12; ++k) set(5 + k, cells[k]);
                break;
            }
            case kLinesView: {
                std::string lines;
                const auto add = [&](const core::PerUnitSlot<std::uint8_t>& table, int from, int to,
                                     const char* prefix, int less) {
                    for (int u = from; u <= to; ++u)
                        if (table[u][side()][slot] != 0) lines += prefix + rosterNum(u - less) + " ";
                };
                add(load.sides.LineMembership, 1, 4, "L", 0);
                add(load.sides.LineMembership, 7, 10, "PP", 6);
                add(load.sides.LineMembership, 11, 12, "PK", 10);
                // The pair table uses the same unit numbers, so a player's power play and penalty
                // kill labels can come from either table.
                add(load.sides.PairMembership, 1, 4, "D", 0);
                add(load.sides.PairMembership, 7, 10, "PP", 6);
                add(load.sides.PairMembership, 11, 12, "PK", 10);
                set(5, TenthsText(p.OffenseRating));
                set(6, TenthsText(p.DefenseRating));
                set(7, lines);
                set(8, MinutesPerGameText(p.stats(1).IceSeconds, p.stats(1).GamesPlayed));
                set(9, MinutesPerGameText(p.stats(2).IceSeconds, p.stats(2).GamesPlayed));
                break;
            }
            case kStatusView: {
                set(4, p.Age != 0 ? rosterNum(p.Age) : "");
                set(5, platform::TrimSpaces(p.UniformNumber).empty()
                           ? ""
                           : rosterNum(static_cast<long long>(platform::LeadingNumber(p.UniformNumber))));
                // Month 0 is a valid index and takes the list's entry 0; a number outside 0 to 12
                // gives empty text instead of reading beyond the list.
                const auto monthName = [&](int m) {
                    return m >= 0 && m <= 12 ? monthNames[static_cast<std::size_t>(m)] : std::string();
                };
                set(6, monthName(p.ActiveStartMonth) + platform::NumText(p.ActiveStartDay));
                set(7, monthName(p.ActiveEndMonth) + platform::NumText(p.ActiveEndDay));
                std::string injury;
                if (p.InjuryReturnMonth > 0) injury = "-" + InjuryName(p.InjuryKind);
                // Joins the first three letters of the month, the day and, when a return month is
                // set, a dash and the injury's name. A result under three characters, such as a
                // bare day number, is replaced by "No" below.
                injury = monthName(p.InjuryReturnMonth).substr(0, 3) + platform::NumText(p.InjuryReturnDay) +
                         injury;
                if (platform::TrimSpaces(injury).size() < 3) injury = "No";
                set(8, injury);
                // An unknown source shows the player's own value rather than another row's figure.
                const long long figure = rules.SalaryValue == 1 ? p.HiddenSalary : p.Salary;
                set(9, FormatNumber(static_cast<double>(figure * 1000), "###,###,##0"));
                set(10, rosterNum(figure * 1000));
                break;
            }
            case kUsageView: {
                // Clears the GP figure written for the common columns as well, so that a
                // comparison whose base is missing stays blank.
                for (int c = 4; c <= 13; ++c) set(c, "");
                const int realGp = p.stats(1).GamesPlayed, replayGp = p.stats(2).GamesPlayed;
                const double realToi = p.stats(1).IceSeconds, replayToi = p.stats(2).IceSeconds;
                if (realGp > 0) set(4, rosterNum(replayGp));
                if (replayGp > 0) set(5, rosterNum(realGp));
                // Both the real games and the team's replay games are divisors here, so one zero
                // leaves columns 6 to 8 empty.
                if (realGp > 0 && replayGp > 0 && TeamScheduleGames > 0 && teamGames > 0) {
                    // Projects the replay games onto the full schedule. For 30 games out of the
                    // team's 40 and a schedule of 82, 61.5 rounds up to 62; against 60 real games
                    // the row shows "62 !", "50%" and "103% !".
                    const long long pace = platform::IntPart(
                        static_cast<double>(replayGp) / teamGames * TeamScheduleGames + 0.5);
                    const std::string warn = pace > realGp ? " !" : "";
                    set(6, rosterNum(pace) + warn);
                    set(7, percentText(static_cast<double>(replayGp) / realGp * 100));
                    set(8, percentText(static_cast<double>(pace) / realGp * 100) + warn);
                }
                set(9, rosterNum(platform::IntPart(replayToi / 60 + 0.5)));
                set(10, rosterNum(platform::IntPart(realToi / 60 + 0.5)));
                // The same projection in minutes: 600 replay minutes over 40 team games become
                // 1230 over 82. Against 1000 real minutes that gives "1230 !", "60%" and "123% !".
                if (realToi > 0 && replayToi > 0 && TeamScheduleGames > 0 && teamGames > 0) {
                    const long long pace =
                        platform::IntPart(replayToi / 60 / teamGames * TeamScheduleGames + 0.5);
                    const std::string warn = static_cast<double>(pace) > realToi / 60 ? " !" : "";
                    set(11, rosterNum(pace) + warn);
                    set(12, percentText(replayToi / realToi * 100));
                    set(13, percentText(static_cast<double>(pace) / (realToi / 60) * 100) + warn);
                }
                break;
            }
            default: {  // metrics
                // The nine cells start at column 4, so the goals-for figure replaces the GP value
                // set above. The team shares are worked out once before the loop because they are
                // the same for all rows.
                const auto cells = OnIceMetricCells(p, &teamShares);
                for (int c = 4; c <= 12; ++c) set(c, cells[static_cast<std::size_t>(c - 4)]);
                break;
            }
        }
        if (skaterTab) {
            // The estimate is shown for the user's own side; for another side the cell is masked
            // with stars, though the column stays.
            const bool shown = net.ownSide(side());
            // A player marked for defence gets 28 even when he is also marked as a forward.
            const int top = p.PlaysDefense == 1 ? 28 : 25;
            set(g.cols() - 1, shown ? EstimatedToiText(load.sides.EstimatedToi[side()][slot], top,
                                                       load.sides.AvailableFlags[side()][slot] == 1)
                                    : "****");
        }
    }
}

}  // namespace team
