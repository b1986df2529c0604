// The labels around the roster grid, the end of each redraw (stored sort, team ratings) and
// the grid's selection and header sort.
#include <string>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/LineUsage.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/roster/RosterScreen.h"

namespace team {

namespace {

// A number's signed text: a blank where a plus sign would stand.
std::string signedText(long long v) { return platform::NumText(v); }

// The team's rank among the active teams when sorted by points and then by a goals figure,
// the way the opening screen's team table is sorted.
int goalsRank(const core::League& league, int team, bool against, bool overtimePoint) {
    // Row 0 is the fixed header, so the first team lands on row 1 and, after sorting, the row
    // number is the rank.
    platform::Grid g(1, 5, 1, 0);
    // Team numbers start at 1; the loop also stops at the end of a shorter team table.
    for (int t = 1; t <= 288 && t < static_cast<int>(league.Teams.size()); ++t) {
        const core::TeamRecord& r = league.Teams[static_cast<std::size_t>(t)];
        if (r.Active != 1) continue;
        const int gp = r.ReplayWins + r.ReplayLosses + r.ReplayTies + r.ReplayOvertimeLosses;
        const int points = 2 * r.ReplayWins + r.ReplayTies + (overtimePoint ? r.ReplayOvertimeLosses : 0);
        const int row = g.rows();
        g.setRows(row + 1);
        // The team number travels with its row through both sorts, which is how the team is found
        // again below.
        g.setText(row, 0, std::to_string(t));
        g.setText(row, 2, std::to_string(points));
        // Four decimals keep close averages apart: 250 goals in 82 games give 3.0488 and 253 in 83
        // give 3.0482, though both would read 3.05.
        g.setText(
            row, 3,
            platform::FormatNumber(gp > 0 ? static_cast<double>(r.ReplayGoalsFor()) / gp : 0, "0.0000"));
        g.setText(
            row, 4,
            platform::FormatNumber(gp > 0 ? static_cast<double>(r.ReplayGoalsAgainst()) / gp : 0, "0.0000"));
    }
    const platform::SortMode mode =
        against ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending;
    g.setCol(2);
    g.sort(against ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
    // The goals column is sorted last and so decides the rank; the points sort before it can
    // matter only between equal averages.
    g.setCol(against ? 4 : 3);
    g.sort(mode);
    // Stays 0 for a team that is not active, and OrdinalText turns that into an empty text.
    int rank = 0;
    for (int row = 1; row < g.rows(); ++row)
        if (g.text(row, 0) == std::to_string(team)) rank = row;
    return rank;
}

}  // namespace

// Refreshes the figures the labels depend on, then fills the per-slot texts of the shown side and
// the header labels. The order matters: the availability flags are read by the status codes and
// the goalie box, so their refresh comes first.
void RosterScreen::fillHeader() {
    core::GameSides& sides = load.sides;
    core::League& league = load.league;
    const core::TeamRecord& tr = league.Teams[static_cast<std::size_t>(team())];
    const core::GamePlanRecord& plan = league.Plans[static_cast<std::size_t>(team())];
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    const bool inGame = sides.GameInProgress;
    const int t = tab();

    // Skipped during a game, so a redraw does not recompute availability while one is being
    // played.
    if (!inGame)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) core::SetPlayerAvailability(load, slot);
    // The comparison relies on the order of the tab enum: it takes in every tab up to Metrics and
    // leaves out History and Games.
    if (t <= kMetricsTab) {
        core::ComputeLineUsageShares(load);
        core::EstimateTimeOnIce(load);
    }
    // Counts the team's games in the schedule, home and away. Without a schedule the count comes
    // from the era table for the team's season, and a year outside 1920 to 2100 is replaced by
    // 2018 before that lookup.
    if (t == kUsageTab) {
        TeamScheduleGames = 0;
        for (const core::GameRecord& g : league.ScheduleGames)
            if (g.VisitorTeam == team() || g.HomeTeam == team()) ++TeamScheduleGames;
        if (TeamScheduleGames == 0) {
            int year = tr.SeasonYear;
            if (year < 1920 || year > 2100) year = 2018;
            TeamScheduleGames = load.era.forYear(year).ProGames;
        }
    }

    // Per-slot texts of the line and depth grids.
    for (int s = 1; s <= 2; ++s)
        for (int slot = 0; slot <= core::kSideSlots + 1; ++slot) {
            // Both sides are cleared, with the border slots 0 and kSideSlots + 1, but only the
            // shown side is filled again below. Slots without a player of this team therefore keep
            // empty texts.
            RosterStatusPrefix[s][slot].clear();
            OffenseRatingText[s][slot].clear();
            DefenseRatingText[s][slot].clear();
            GoalieRatingText[s][slot].clear();
        }
    // Runs over all slots, on the team or not, so the display names need no clearing first. A
    // two-letter short name is passed over for the last name.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const std::string shortName = platform::TrimSpaces(player(slot).ShortName);
        RosterDisplayName[side()][slot] =
            shortName.size() < 3 ? platform::TrimSpaces(player(slot).LastName) : shortName;
    }
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!onTeam(slot)) continue;
        const core::PlayerRecord& p = player(slot);
        std::string code;
        if (sides.AvailableFlags[side()][slot] == 1) {
            // Follows the same priority as RowStatusText, later matches winning, but an injury
            // gives "Inj" and not a return date. Here the IA test applies outside a game too. A
            // status added to one of the two places usually has to be weighed for the other.
            code = "NA";
            const int today = load.GameMonth * 100 + load.GameDay;
            if (sides.ActiveFlags[side()][slot] == 1 && p.InjuryReturnMonth == 0 && p.SuspensionGames == 0 &&
                game.GameInjuryStatus[side()][slot] == 0)
                for (std::int16_t d : p.MissedGameDates)
                    if (d == today) code = "IA";
        }
        if (p.InactiveMark == 99) code = "IA";
        if (game.EjectedFlags[side()][slot] == 1) code = "EJ";
        if (p.InjuryReturnMonth != 0) code = "Inj";
        if (p.SuspensionGames != 0) code = "Su-" + std::to_string(p.SuspensionGames);
        if (inGame && game.GameInjuryStatus[side()][slot] > 0) code = "Inj";
        if (inGame && game.GameInjuryStatus[side()][slot] == 99) code = "Out";
        // The dash parts the code from the name that follows: NA ends up as "na-" and a three-game
        // suspension as "su-3-".
        if (!code.empty()) code += "-";
        for (char& c : code)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        RosterStatusPrefix[side()][slot] = code;
        // Ratings are stored in tenths, so 85 shows as 8.5.
        OffenseRatingText[side()][slot] = platform::FormatNumber(p.OffenseRating / 10.0, "##0.0");
        DefenseRatingText[side()][slot] = platform::FormatNumber(p.DefenseRating / 10.0, "##0.0");
        GoalieRatingText[side()][slot] = platform::FormatNumber(p.GoalieRating / 10.0, "##0.0");
    }

    if (StartingGoalieFrameVisible) fillStartingGoalieBox();

    // Date of the next (or current) game.
    const std::string month = load.GameMonth >= 0 && load.GameMonth <= 12
                                  ? monthNames[static_cast<std::size_t>(load.GameMonth)].substr(0, 3)
                                  : "";
    // The month name is cut to three letters and is left out when the month is outside 0 to 12. No
    // separator is added before the day because its signed text brings its own blank.
    header.DateLabel = (inGame ? "" : " Next Game ") + month + signedText(load.GameDay) + " ";
    header.DateToolTip = inGame ? " Today's Game " : " Next Game ";

    // Team label: season, names, record.
    const std::string name = platform::TrimTrailingSpaces(tr.City);
    const std::string yearText = std::to_string(tr.SeasonYear);
    // The season's second year has two digits and wraps at the century: 1999 gives 99 + 1 = 100,
    // then 0, so the label reads "1999-00".
    const int next = (static_cast<int>(platform::LeadingNumber(
                          yearText.size() >= 2 ? yearText.substr(yearText.size() - 2) : yearText)) +
                      1) %
                     100;
    std::string label =
        " " + yearText + "-" + (next < 10 ? "0" : "") + std::to_string(next) + " " + name + " ";
    // A name that starts with a number replaces the whole label, so a team called "1972 Rovers"
    // gets no season in front of it.
    if (name.rfind("00", 0) == 0 || platform::LeadingNumber(name) > 0) label = platform::TrimSpaces(name);
    // The nickname is added only when it differs from the city text, which keeps a team stored
    // with the same text in both from showing it twice.
    if (platform::TrimTrailingSpaces(tr.Nickname) != name)
        label += platform::TrimTrailingSpaces(tr.Nickname) + "  ";
    // When overtime losses earn a point, they take the third place of the record; otherwise ties
    // stand there. The same flag decides the points used for the ranks below.
    const bool otPoint = rules.OvertimeLossPoint == 1;
    // The replay record wins as soon as one game is decided. Before that the real record is shown
    // if it has a win or a loss, and with neither the label ends after the names.
    if (tr.ReplayWins + tr.ReplayLosses + tr.ReplayTies + tr.ReplayOvertimeLosses >= 1)
        label += std::to_string(tr.ReplayWins) + "-" + std::to_string(tr.ReplayLosses) + "-" +
                 std::to_string(otPoint ? tr.ReplayOvertimeLosses : tr.ReplayTies);
    else if (tr.RealWins != 0 || tr.RealLosses != 0)
        label += std::to_string(tr.RealWins) + "-" + std::to_string(tr.RealLosses) + "-" +
                 std::to_string(otPoint ? tr.RealOvertimeLosses : tr.RealTies);
    header.TeamLabel = label;
    header.ForeColor = tr.HomeForeColor;
    header.BackColor = tr.HomeBackColor;

    header.Caption = name + " Roster";
    header.LinesLabel = tr.City + " Lines";
    header.DepthChartLabel = tr.City + " Depth Charts";
    header.ArenaLabel = platform::TrimSpaces(tr.Arena);

    // Goals for and against per game, with the league ranks.
    header.GfGaLabel.clear();
    const int gp = tr.ReplayWins + tr.ReplayLosses + tr.ReplayTies + tr.ReplayOvertimeLosses;
    // Guards the divisions below; without games the label stays empty, which hides it.
    if (gp >= 1) {
        // Each call builds and sorts its own table of the active teams, so the ranks are worked
        // out afresh on every redraw.
        const int forRank = goalsRank(league, team(), false, otPoint);
        const int againstRank = goalsRank(league, team(), true, otPoint);
        header.GfGaLabel =
            "GF " + platform::FormatNumber(static_cast<double>(tr.ReplayGoalsFor()) / gp, "##0.00") + "(" +
            OrdinalText(forRank) + ")" + "\r" + "GA " +
            platform::FormatNumber(static_cast<double>(tr.ReplayGoalsAgainst()) / gp, "##0.00") + "(" +
            OrdinalText(againstRank) + ")";
    }

    // Players and dressed counts against the league's limits.
    core::CountDressedPlayers(load);
    // Counts everyone on the team, dressed or not, unlike the dressed counts read next.
    int players = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (onTeam(slot)) ++players;
    const int skaters = sides.DressedSkaterCount[side()], goalies = sides.DressedGoalieCount[side()];
    const int skaterLimit = sides.DressedSkaterLimit[side()], goalieLimit = sides.DressedGoalieLimit[side()];
    header.CountsLabel = std::to_string(players) + " Players, " + signedText(skaters) + " Active Skaters, " +
                         signedText(goalies) + " Goalies";
    // Too few turns the label red just as too many does.
    header.CountsRed = skaters != skaterLimit || goalies != goalieLimit;
    if (header.CountsRed) {
        // Replaces the player count text. With 19 skaters against a limit of 18 and the right 2
        // goalies it reads "Skaters 19 (Max-18), Goalies 2"; only the count that is off names its
        // limit.
        header.CountsLabel = "Skaters" + signedText(skaters);
        if (skaters != skaterLimit) header.CountsLabel += " (Max-" + std::to_string(skaterLimit) + ")";
        header.CountsLabel += ", Goalies" + signedText(goalies);
        if (goalies != goalieLimit) header.CountsLabel += " (Max-" + std::to_string(goalieLimit) + ")";
    }
    // Appended to either form of the label, and only when all three settings agree.
    if (rules.RosterRuleFlag == 1 && plan.ComputerGmRosterChanges == 1 && plan.UseDailyDressed != 1)
        header.CountsLabel += " (Subject to computer GM)";
}

namespace {
std::string goalieItemText(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " " +
           platform::FormatNumber(p.GoalieRating / 10.0, "#0.0");
}
}  // namespace

// Builds two lists that run in parallel: item i of the texts belongs to slot i of the slot list,
// which is how ChooseStartingGoalie gets from an item back to a player. Both must be filled and
// cleared together.
void RosterScreen::fillStartingGoalieBox() {
    StartingGoalieSlots.clear();
    StartingGoalieItems.clear();
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (onTeam(slot) && load.sides.AvailableFlags[side()][slot] == 0 && player(slot).PlaysGoal == 1) {
            StartingGoalieSlots.push_back(slot);
            StartingGoalieItems.push_back(" " + goalieItemText(player(slot)));
        }
    // Position 6 holds the goalie. The range test comes before the player lookup, so an unset slot
    // gives an empty text and picture slot 0. The goalie shown need not be among the available
    // ones listed.
    const int goalie = game.OnIceSlots[side()][6];
    const bool known = goalie >= 1 && goalie <= core::kSideSlots;
    StartingGoalieText = known ? "  " + goalieItemText(player(goalie)) : std::string();
    StartingGoalieImageSlot = known ? goalie : 0;
}

void RosterScreen::ChooseStartingGoalie(int item) {
    // The index refers to the list as last filled; a value outside it, such as -1 for no choice,
    // changes nothing.
    if (item < 0 || item >= static_cast<int>(StartingGoalieSlots.size())) return;
    const int slot = StartingGoalieSlots[static_cast<std::size_t>(item)];
    game.OnIceSlots[side()][6] = slot;
    StartingGoalieText = goalieItemText(player(slot));
    StartingGoalieImageSlot = slot;
    // Lets go of any player held for dragging.
    HeldSlot = 0;
}

void RosterScreen::GetTeamRatings() {
    // Values are in thousands; the sum is kept wide so a league of large figures cannot wrap.
    long long total = 0;
    // The league's rule picks which of the two salary fields is summed. A stored 1250 adds
    // 1,250,000.
    const bool salaries = load.league.Rules.LeagueRules.SalaryValue == 1;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (onTeam(slot)) total += 1000LL * (salaries ? player(slot).HiddenSalary : player(slot).Salary);
    header.TeamSalaryLabel =
        "Team Value: " + platform::FormatNumber(static_cast<double>(total), "###,###,##0");
    // This text stays in place when no skater carries any weight.
    header.TeamRatingsLabel = "Off 0.0 Def 0.0 Goalie 0.0";

    double offence = 0, defence = 0, skaterFactors = 0, goalie = 0, goalieFactors = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(slot);
        // Only available players of this team with games in statistics block 1 count.
        if (p.stats(1).GamesPlayed == 0 || load.sides.AvailableFlags[side()][slot] != 0 || !onTeam(slot))
            continue;
        // Each rating is weighted by games times minutes per game. A skater at 8.0 with 60 games
        // of 20 minutes weighs 1200 and one at 6.0 with 30 games of 10 minutes weighs 300, so the
        // average is (9600 + 1800) / 1500 = 7.6.
        const double factor = p.stats(1).GamesPlayed * load.sides.IceMinutesPerGame[1][side()][slot];
        if (p.PlaysGoal != 1) {
            offence += factor * p.OffenseRating / 10.0;
            defence += factor * p.DefenseRating / 10.0;
            skaterFactors += factor;
        } else {
            goalie += factor * p.GoalieRating / 10.0;
            goalieFactors += factor;
        }
    }
    // Avoids dividing by zero, and leaves the goalie average out as well when there are no
    // weighted skaters.
    if (skaterFactors == 0) return;
    header.TeamRatingsLabel = "Off " + platform::FormatNumber(offence / skaterFactors, "0.0") + ", Def " +
                              platform::FormatNumber(defence / skaterFactors, "0.0");
    if (goalieFactors != 0)
        header.TeamRatingsLabel += ", Goalie " + platform::FormatNumber(goalie / goalieFactors, "0.0");
}

// Ends a redraw by putting the rows in the tab's stored order, then the team figures and the
// row-to-slot list. It needs the filled grid, since both the column check and the sort work on it.
void RosterScreen::finishLayout() {
    const int t = tab();
    platform::Grid& g = RosterGrid;
    if (t <= kStatusTab) {
        std::uint8_t& stored = setup.RosterSortColumns[static_cast<std::size_t>(t)];
        // A stored column this grid does not have falls back to 0, which means slot order.
        if (stored > g.cols() - 1) stored = 0;
        // Column 3 goes through HeaderClick, which leaves it ascending. That also sets
        // LastSortColumn to 3, so the descending sort below is passed over and cannot undo it.
        if (stored == 3 && g.cols() >= 4) HeaderClick(3);
        if (stored > 20) stored = 0;
    }
    if (t <= kMetricsTab && LastSortColumn == 0) {
        // 0 means no column was chosen: the rows stay in slot order.
        const int col = setup.RosterSortColumns[static_cast<std::size_t>(t)];
        if (col > 0 && col < g.cols()) {
            g.setCol(col);
            g.sort(platform::SortMode::GenericDescending);
        }
        rebuildListedSlots();
    }
    GetTeamRatings();
    // The rows may have moved, so the old selection no longer names a row.
    SelectedSlot = 0;
    rebuildListedSlots();
}

// Column 0 of each row holds its slot number, read back here after a sort so that a click finds
// the right player. Entries past the last row stay 0, and row 100 is the last the array can hold.
void RosterScreen::rebuildListedSlots() {
    ListedSlots.fill(0);
    for (int r = 1; r < RosterGrid.rows() && r <= 100; ++r)
        ListedSlots[static_cast<std::size_t>(r)] =
            static_cast<int>(platform::LeadingNumber(RosterGrid.text(r, 0)));
}

// Repeated clicks on one column switch between ascending and descending, while a newly chosen
// column starts descending. The column is remembered for the tab, and the row list is rebuilt last
// because each sort moves rows.
void RosterScreen::HeaderClick(int col) {
    HeldSlot = 0;
    SelectedSlot = 0;
    // A column outside the grid still clears the selection, but leaves the order and the stored
    // column alone.
    if (col < 0 || col >= RosterGrid.cols()) return;
    // The Value header sorts by the hidden column holding the same figure as plain digits.
    if (tab() == kStatusTab && col == 9) col = 10;
    platform::Grid& g = RosterGrid;
    g.setCol(col);
    int order = LastSortOrder == 1 ? 2 : 1;
    LastSortOrder = order;
    g.sort(static_cast<platform::SortMode>(order));
    // For a new column this sort overrides the one just made. Setting the order to 2 makes the
    // next click on it ascending.
    if (col != LastSortColumn) {
        LastSortOrder = 2;
        g.sort(platform::SortMode::GenericDescending);
        LastSortColumn = col;
    }
    setup.RosterSortColumns[static_cast<std::size_t>(tab())] = static_cast<std::uint8_t>(col);
    // Column 3 ends ascending whatever the switch above chose.
    if (col == 3) g.sort(platform::SortMode::GenericAscending);
    rebuildListedSlots();
}

void RosterScreen::SelectRow(int row) {
    // Row 0 is the header. A click outside the listed rows keeps the current selection.
    if (RosterGrid.rows() < 2 || row < 1 || row > ListedSlotCount) return;
    RosterGrid.setRow(row);
    SelectedSlot = ListedSlots[static_cast<std::size_t>(row)];
    HeldSlot = SelectedSlot;
}

// Empty while no player is held, since the slot is checked before the lookup.
std::string RosterScreen::DragText() const {
    if (HeldSlot < 1 || HeldSlot > core::kSideSlots) return {};
    const core::PlayerRecord& p = player(HeldSlot);
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " " +
           PositionText(p) + " ";
}

// Recomputes the estimates and rewrites one column in place, without sorting again. Rows are
// matched to players through ListedSlots, so that list must agree with the grid's present order.
void RosterScreen::DisplayRosterEstimatedToi() {
    core::EstimateTimeOnIce(load);
    platform::Grid& g = RosterGrid;
    // Only the skater tabs end in the estimates; elsewhere the last column is the view's own (the
    // status view's plain figure is what its Value header sorts by).
    if (g.cols() < 1 || g.text(0, g.cols() - 1) != "Est TOI") return;
    for (int r = 1; r < g.rows(); ++r) {
        const int slot = ListedSlots[static_cast<std::size_t>(r)];
        // A row with no listed slot holds 0 here and is passed over.
        if (slot < 1 || slot > core::kSideSlots) continue;
        g.setText(r, g.cols() - 1,
                  EstimatedToiText(load.sides.EstimatedToi[side()][slot], 30,
                                   load.sides.AvailableFlags[side()][slot] == 1));
    }
}

}  // namespace team
