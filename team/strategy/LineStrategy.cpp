/*
 * Shows and edits the settings that the current team's plan keeps for each forward unit. Grid rows
 * are turned into unit numbers, 1 to 4 for lines, 7 and 8 for power play, 11 and 12 for penalty
 * kill, and the plan's tables are read at unit minus one. DisplayLineStrategyGrids copies the plan
 * and the side's players into the grids, while ClickLineStrategyGrid writes only the plan, so a
 * display has to follow before a new value is seen. The columns tested for a click must match
 * those the display fills.
 */
#include "team/strategy/LineStrategy.h"

#include <array>

#include "platform/Numbers.h"
#include "team/strategy/TeamStrategy.h"

namespace team {

namespace {

// Zero and anything outside 1 to 3 read as Balanced, so an unexpected stored value still gives a
// text.
const char* offenceText(int v) {
    switch (v) {
        case 1:
            return "Point Emphasis";
        case 2:
            return "Cycle Low";
        case 3:
            return "Defensive";
        default:
            return "Balanced";
    }
}

void layout(platform::Grid& g, std::initializer_list<double> widths, double base) {
    int col = 0;
    // Each share is rounded to a whole width by itself: with a base of 9000, 0.165 gives 1485.
    for (double w : widths) g.setColWidth(col++, static_cast<int>(platform::RoundHalfEven(base * w)));
}

void fillRow(core::TeamLoad& load, const core::GamePlanRecord& plan, const core::GameUnitForwards* units,
             platform::Grid& g, LineStrategyGrid kind, int row, int unit) {
    const int side = load.CurrentSide;
    g.setText(row, 0, "  " + std::to_string(row));
    // The dashes go in first so that a forward found for place 2 replaces them.
    if (kind == LineStrategyGrid::PenaltyKill) g.setText(row, 2, std::string(44, '-'));
    // Ratings of 72, 78 and 84 add up to 234 and show as 7.8; an empty place adds nothing and so
    // lowers the figure.
    double offence = 0, defence = 0;
    for (int place = 1; place <= 3; ++place)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!core::HoldsForwardPlace(load, units, unit, place, slot)) continue;
            const core::PlayerRecord& p = load.sides.SidePlayers[side][slot];
            std::string name = p.ShortName;
            name.resize(15, ' ');
            g.setText(row, place, name);
            offence += p.OffenseRating;
            defence += p.DefenseRating;
        }
    // Divided by 30 whatever the number of forwards: three forwards' average on the card's scale.
    g.setText(row, 4, platform::FormatNumber(offence / 30, "#0.0"));
    g.setText(row, 5, platform::FormatNumber(defence / 30, "#0.0"));
    const auto u = static_cast<std::size_t>(unit - 1);
    if (kind != LineStrategyGrid::PenaltyKill) g.setText(row, 6, offenceText(plan.LineOffenceStyle[u]));
    // The penalty-kill grid has no offence column, so forecheck and aggressiveness sit at 6 and 7
    // there instead of 7 and 8.
    const int forecheckCol = kind == LineStrategyGrid::Lines ? 7 : 6;
    if (kind != LineStrategyGrid::PowerPlay) {
        g.setText(row, forecheckCol, LineForecheckText(plan.LineForecheck[u]));
        g.setText(row, forecheckCol + 1, std::to_string(plan.LineDzAggressiveness[u]));
    }
}

// Has to agree with the units the display passes to fillRow, or a click would change another
// unit's settings. Row 2 of the penalty-kill grid is unit 12 in both.
int unitOf(LineStrategyGrid grid, int row) {
    switch (grid) {
        case LineStrategyGrid::Lines:
            return row;
        case LineStrategyGrid::PowerPlay:
            return row + 6;
        default:
            return row + 10;
    }
}

}  // namespace

std::string LineForecheckText(int value) {
    static const std::array<const char*, 8> kTexts{"0", "0", "0-1", "1", "1-2", "2", "2-3", "3"};
    return value >= 0 && value <= 7 ? kTexts[static_cast<std::size_t>(value)] : std::string();
}

void DisplayLineStrategyGrids(core::TeamLoad& load, LineStrategyGrids& g) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    // Tested before the grids are cleared, so without a plan or a game side they keep their former
    // contents.
    if (!plan || !core::IsGameSide(load.CurrentSide)) return;
    for (platform::Grid* grid : {&g.LinesGrid, &g.PPLinesGrid, &g.PKLinesGrid}) grid->clear();
    const double base = g.GridWidth;
    // The nine shares add up to 1.00, so widening one column means narrowing another.
    layout(g.LinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.04, 0.15, 0.10, 0.12}, base);
    layout(g.PPLinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.04, 0.165}, base);
    layout(g.PKLinesGrid, {0.04, 0.17, 0.17, 0.17, 0.04, 0.05}, base);
    // Behind the cells the grids wear the team's background colour, as its title line does.
    if (load.CurrentTeam >= 1 && load.CurrentTeam < static_cast<int>(load.league.Teams.size())) {
        const auto back = static_cast<platform::Colour>(
            load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)].HomeBackColor);
        for (platform::Grid* grid : {&g.LinesGrid, &g.PPLinesGrid, &g.PKLinesGrid}) grid->backColorBkg = back;
    }
    const std::array<const char*, 9> lineTitles{"",    "LW",      "C",         "RW",        " Off",
                                                "Def", "Offense", "Forecheck", "    DZ Agg"};
    for (int c = 1; c <= 8; ++c) g.LinesGrid.setText(0, c, lineTitles[static_cast<std::size_t>(c)]);
    for (int c = 1; c <= 6; ++c) g.PPLinesGrid.setText(0, c, lineTitles[static_cast<std::size_t>(c)]);
    for (int c = 1; c <= 5; ++c) g.PKLinesGrid.setText(0, c, lineTitles[static_cast<std::size_t>(c)]);
    g.PKLinesGrid.setText(0, 6, "Forecheck");
    g.PKLinesGrid.setText(0, 7, "    DZ Agg");
    for (int r = 1; r <= 4; ++r)
        fillRow(load, *plan, g.GameUnits, g.LinesGrid, LineStrategyGrid::Lines, r, r);
    for (int r = 1; r <= 2; ++r)
        fillRow(load, *plan, g.GameUnits, g.PPLinesGrid, LineStrategyGrid::PowerPlay, r, r + 6);
    for (int r = 1; r <= 2; ++r)
        fillRow(load, *plan, g.GameUnits, g.PKLinesGrid, LineStrategyGrid::PenaltyKill, r, r + 10);
}

bool ClickLineStrategyGrid(core::TeamLoad& load, LineStrategyGrid grid, int row, int col) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    if (!plan || row < 1) return false;
    const auto u = static_cast<std::size_t>(unitOf(grid, row) - 1);
    auto stepOffence = [&] {
        const int v = plan->LineOffenceStyle[u] + 1;
        plan->LineOffenceStyle[u] = static_cast<std::uint8_t>(v > 3 ? 0 : v);
        return true;
    };
    // Wraps to 1 rather than 0, because 0 and 1 show the same text. With a top of 3, a stored 3
    // becomes 4 and returns to 1.
    auto stepForecheck = [&](int top) {
        const int v = plan->LineForecheck[u] + 1;
        plan->LineForecheck[u] = static_cast<std::uint8_t>(v > top ? 1 : v);
        return true;
    };
    auto stepAggressiveness = [&] {
        const int v = plan->LineDzAggressiveness[u] + 1;
        // Runs from -2 to 2: a stored 2 becomes 3 and wraps to -2, so the field must stay signed.
        plan->LineDzAggressiveness[u] = static_cast<std::int16_t>(v > 2 ? -2 : v);
        return true;
    };
    switch (grid) {
        case LineStrategyGrid::Lines:
            if (col == 6) return stepOffence();
            if (col == 7) return stepForecheck(7);
            if (col == 8) return stepAggressiveness();
            return false;
        case LineStrategyGrid::PowerPlay:
            return col == 6 && stepOffence();
        case LineStrategyGrid::PenaltyKill:
            // Stopping at 3 limits penalty-kill units to the texts "0", "0-1" and "1".
            if (col == 6) return stepForecheck(3);
            if (col == 7) return stepAggressiveness();
            return false;
    }
    return false;
}

}  // namespace team
