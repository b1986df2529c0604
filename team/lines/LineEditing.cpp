// Line and depth-chart grids of the roster screen and the edits made on them.
#include "team/lines/LineEditing.h"

#include <algorithm>
#include <string>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/LineUsage.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

// Fills a grid cell that takes no player. PressLineGrid recognises such a cell by its leading
// slash, so the text is part of the logic and not only decoration.
const std::string kSlashes(99, '/');

// Leaves rows 7, 12 and 17 free as separators: unit 6 is on row 6, unit 7 on row 8, unit 11 on row
// 13 and unit 15 on row 18. UnitOfLineRow is the inverse, and the two must change together.
int gridRowOfUnit(int unit) {
    if (unit <= 6) return unit;
    if (unit <= 10) return unit + 1;
    if (unit <= 14) return unit + 2;
    return unit + 3;
}

const std::string& unitName(const RosterScreen& s, int unit) {
    return s.words.UnitNames[static_cast<std::size_t>(unit)];
}

std::string cellText(const RosterScreen& s, int slot, const core::PerSlot<std::string>& rating) {
    return s.RosterStatusPrefix[s.side()][slot] + s.RosterDisplayName[s.side()][slot] + " " +
           rating[s.side()][slot];
}

// While a game is in progress, a side whose control letter is "C" cannot be edited by hand.
bool lockedSide(const RosterScreen& s) {
    return s.load.sides.GameInProgress && s.load.sides.SideControl[s.side()] == "C";
}

// Both tables hold one byte per unit, side and slot: the player's place in that unit, or 0 for
// none.
core::PerUnitSlot<std::uint8_t>& table(RosterScreen& s, bool forwards) {
    return forwards ? s.load.sides.LineMembership : s.load.sides.PairMembership;
}

// Empties one place of a unit and gives it to the held player, who leaves his place of the
// same unit in the other table.
void placeHeld(RosterScreen& s, bool forwards, int unit, int place) {
    auto& own = table(s, forwards);
    // The previous holder is removed first, so a place has one player at most. The held player's
    // old place in this table needs no clearing, because his single byte is overwritten.
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (own[unit][s.side()][slot] == place) own[unit][s.side()][slot] = 0;
    own[unit][s.side()][s.HeldSlot] = static_cast<std::uint8_t>(place);
    table(s, !forwards)[unit][s.side()][s.HeldSlot] = 0;
}

int roundedTwips(double twips) { return static_cast<int>(twips + 0.5); }

}  // namespace

// Both sizes are kept in the grids structure because DisplayLines applies them again on each
// redraw.
void SizeLineGrids(LineGrids& g, int width, int labelMinWidth) {
    g.GridWidth = width;
    g.LabelMinWidth = labelMinWidth;
    platform::Grid& fwd = g.ForwardLinesGrid;
    platform::Grid& def = g.DefenseLinesGrid;
    // The separator rows are half height so the three groups of units read apart.
    for (int row = 1; row < fwd.rows(); ++row)
        fwd.setRowHeight(row, row == 7 || row == 12 || row == 17 ? roundedTwips(fwd.rowHeight(0) / 2.0)
                                                                 : fwd.rowHeight(0));
    // The pair grid copies the forward heights so that the same unit stands level in both grids.
    for (int row = 1; row < def.rows(); ++row) def.setRowHeight(row, fwd.rowHeight(row));
    // The label column takes 21 percent of the width or the wanted minimum, whichever is larger,
    // with that minimum held to two fifths of the width. For width 6000 and minimum 2000 that is
    // max(1260, min(2000, 2400)) = 2000, leaving 4000 for the places: 1333 for each of three, 2000
    // for each of two.
    const int label = std::max(roundedTwips(0.21 * width), std::min(labelMinWidth, width * 2 / 5));
    fwd.setColWidth(0, label);
    for (int c = 1; c <= 3; ++c) fwd.setColWidth(c, roundedTwips((width - label) / 3.0));
    def.setColWidth(0, label);
    for (int c = 1; c <= 2; ++c) def.setColWidth(c, roundedTwips((width - label) / 2.0));
    platform::Grid& f3 = g.Even3ForwardGrid;
    // The small grids copy the pair grid's columns, so they have to be sized after it.
    f3.setColWidth(0, def.colWidth(0));
    f3.setColWidth(1, def.colWidth(1));
    f3.setColWidth(2, 0);  // forward places are 1 and 3; the middle column stays hidden
    f3.setColWidth(3, def.colWidth(1));
    for (int c = 0; c <= 2; ++c) g.Even3DefenseGrid.setColWidth(c, def.colWidth(c));
    for (platform::Grid* order : {&g.ExtraAttackerGrid, &g.ShootoutGrid}) {
        order->setColWidth(0, 300);
        order->setColWidth(1, width - 300);
    }
}

// Returns 0 for the header, the separator rows and anything outside the grid. Row 8 gives unit 7,
// row 13 gives unit 11 and row 24 gives unit 21.
int UnitOfLineRow(int row) {
    if (row >= 1 && row <= 6) return row;
    if (row >= 8 && row <= 11) return row - 1;
    if (row >= 13 && row <= 16) return row - 2;
    if (row >= 18 && row <= 24) return row - 3;
    return 0;
}

// Redraws all six line grids from the side's tables and the player records. It also writes: a
// place or order outside its valid range is set to 0 on the way, so a call can change the loaded
// data.
void DisplayLines(RosterScreen& s, LineGrids& g) {
    const int side = s.side();
    core::GameSides& sides = s.load.sides;
    const core::TeamRecord& tr = s.load.league.Teams[static_cast<std::size_t>(s.team())];
    core::GamePlanRecord& plan = s.load.league.Plans[static_cast<std::size_t>(s.team())];
    g.LinesLabel = platform::TrimTrailingSpaces(tr.City) + " Lines";

    platform::Grid& fwd = g.ForwardLinesGrid;
    platform::Grid& def = g.DefenseLinesGrid;
    fwd.clear();
    def.clear();
    // A redraw also resets this mark and LinesLabel, so a caller that wants another label must set
    // it afterwards.
    g.DisplayAllLinesChecked = true;
    SizeLineGrids(g, g.GridWidth, g.LabelMinWidth);
    for (int c = 1; c <= 3; ++c) fwd.setColAlignment(c, platform::Alignment::LeftCenter);
    for (int c = 1; c <= 2; ++c) def.setColAlignment(c, platform::Alignment::LeftCenter);
    fwd.setText(0, 1, " Left Wing");
    fwd.setText(0, 2, " Center");
    fwd.setText(0, 3, " Right Wing");
    def.setText(0, 1, " Left Defense/Point");
    def.setText(0, 2, " Right Defense/Point");
    for (int unit = 1; unit <= 21; ++unit) {
        const int row = gridRowOfUnit(unit);
        fwd.setText(row, 0, unit <= 6 ? "     " + unitName(s, unit) : unitName(s, unit));
        def.setText(row, 0, unit <= 6 ? "      Pair " + std::to_string(unit) : unitName(s, unit));
    }
    for (int unit = 1; unit <= 21; ++unit)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            // A reference, so that a place outside 1 to 3 is corrected in the table itself. A
            // valid place is also the column number.
            std::uint8_t& v = sides.LineMembership[unit][side][slot];
            if (v < 1 || v > 3) {
                v = 0;
                continue;
            }
            // Units 11 to 16 are judged by their defensive work, so their forwards show the
            // defense rating while the other units show offense.
            const bool penaltyKill = unit >= 11 && unit <= 16;
            fwd.setText(gridRowOfUnit(unit), v,
                        cellText(s, slot, penaltyKill ? s.DefenseRatingText : s.OffenseRatingText));
        }
    // Closes the places that smaller units lack: units 11 to 14 have no center, units 15 and 16
    // have only a center, and units 17 to 21 have no center. This runs after the names are drawn,
    // so a closed cell shows slashes whatever the table holds.
    for (int row = 13; row <= 16; ++row) fwd.setText(row, 2, kSlashes);
    for (int row = 18; row <= 19; ++row) {
        fwd.setText(row, 1, kSlashes);
        fwd.setText(row, 3, kSlashes);
    }
    for (int row = 20; row <= 24; ++row) fwd.setText(row, 2, kSlashes);
    for (int row : {7, 12, 17}) {
        for (int c = 1; c <= 3; ++c) fwd.setText(row, c, kSlashes);
        for (int c = 1; c <= 2; ++c) def.setText(row, c, kSlashes);
    }
    for (int unit = 1; unit <= 21; ++unit)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            std::uint8_t& v = sides.PairMembership[unit][side][slot];
            if (v < 1 || v > 2) {
                v = 0;
                continue;
            }
            // The reverse of the forward grid: defense is the usual rating here, and units 7 to 10
            // and 17 to 19 show offense.
            const bool powerPlay = (unit >= 7 && unit <= 10) || (unit >= 17 && unit <= 19);
            def.setText(gridRowOfUnit(unit), v,
                        cellText(s, slot, powerPlay ? s.OffenseRatingText : s.DefenseRatingText));
        }

    const int preference = plan.ThreeOnThreeChoice;
    // The stored choice counts from 1 and the selection from 0; any other stored value leaves
    // nothing selected.
    g.ThreeManEvenSelection = preference == 1 || preference == 2 ? preference - 1 : -1;
    platform::Grid& f3 = g.Even3ForwardGrid;
    platform::Grid& d3 = g.Even3DefenseGrid;
    f3.clear();
    d3.clear();
    f3.setText(0, 0, "Forwards");
    f3.setText(0, 1, " Forward 1");
    f3.setText(0, 3, " Forward 2");
    d3.setText(0, 0, "Defense");
    d3.setText(0, 1, " Left Defense");
    d3.setText(0, 2, " Right Defense");
    // Units 22 and 23 sit on rows 1 and 2 of the two small grids. The forwards use places 1 and 3,
    // matching the hidden middle column, so a stored 2 is reset to 0 there but is valid for the
    // defense.
    for (int unit = 22; unit <= 23; ++unit) {
        f3.setText(unit - 21, 0, unitName(s, unit));
        d3.setText(unit - 21, 0, unitName(s, unit));
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            std::uint8_t& fv = sides.LineMembership[unit][side][slot];
            if (fv == 1 || fv == 3)
                f3.setText(unit - 21, fv, cellText(s, slot, s.OffenseRatingText));
            else
                fv = 0;
            std::uint8_t& dv = sides.PairMembership[unit][side][slot];
            if (dv == 1 || dv == 2)
                d3.setText(unit - 21, dv, cellText(s, slot, s.DefenseRatingText));
            else
                dv = 0;
        }
    }
    // Choice 1 marks the right defense and choice 2 the second forward. The stars are put in front
    // of text already in the cell, so this has to follow the loop that fills the names.
    for (int row = 1; row <= 2; ++row) {
        if (preference == 1) d3.setText(row, 2, "*** " + d3.text(row, 2));
        if (preference == 2) f3.setText(row, 3, "*** " + f3.text(row, 3));
    }

    // Both orders live in the player records and not in the side's tables, so one loop serves them
    // with a different field and rating.
    for (platform::Grid* order : {&g.ExtraAttackerGrid, &g.ShootoutGrid}) {
        const bool attackers = order == &g.ExtraAttackerGrid;
        order->clear();
        order->setColAlignment(1, platform::Alignment::LeftCenter);
        order->setText(0, 1, attackers ? " Extra Attacker" : " Shootout");
        for (int row = 1; row <= 15; ++row) order->setText(row, 0, std::to_string(row));
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = s.player(slot);
            std::uint8_t& v = attackers ? p.ExtraAttackerOrder : p.ShootoutOrder;
            if (v < 1 || v > 15) {
                v = 0;
                continue;
            }
            const std::string rating =
                attackers ? s.OffenseRatingText[side][slot] : std::to_string(p.PenaltyShotRating);
            // The highest order is on top: order 15 goes to row 1 and order 1 to row 15, although
            // the row labels count upward from 1. PressLineGrid uses the same 16 minus row.
            order->setText(16 - v, 1,
                           s.RosterStatusPrefix[side][slot] + s.RosterDisplayName[side][slot] + " " + rating);
        }
    }
}

PressResult PressLineGrid(RosterScreen& s, LineGrids& g, LineGrid grid, int row, int col, MouseButton button,
                          const AskYesNo& ask) {
    // Column 0 holds labels. The remaining checks run from general to specific, and the three
    // groups of grids then each follow their own rules for the right button.
    if (col < 1) return PressResult::Nothing;
    if (lockedSide(s)) return PressResult::Beep;
    const int side = s.side();
    const bool held = s.HeldSlot >= 1 && s.HeldSlot <= core::kSideSlots;
    // A held player counts as out only during a game; before one, an unavailable player may still
    // be placed.
    const bool heldOut =
        held && s.load.sides.GameInProgress && s.load.sides.AvailableFlags[side][s.HeldSlot] == 1;

    if (grid == LineGrid::Forward || grid == LineGrid::Defense) {
        const bool forwards = grid == LineGrid::Forward;
        platform::Grid& view = forwards ? g.ForwardLinesGrid : g.DefenseLinesGrid;
        const int unit = UnitOfLineRow(row);
        if (unit == 0 || view.text(row, col).rfind("/", 0) == 0) return PressResult::Beep;
        // A right press removes only after a left press has armed it. Left on a cell places the
        // held player and arms; right then empties the pressed cell, drops the held player and
        // disarms. A right press that is not armed goes on below and places the held player like a
        // left one.
        if (button == MouseButton::Right && g.RemoveArmed) {
            view.setText(row, col, "");
            auto& own = table(s, forwards);
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (own[unit][side][slot] == col) own[unit][side][slot] = 0;
            s.HeldSlot = 0;
            s.SelectedSlot = 0;
            g.RemoveArmed = false;
            return PressResult::Changed;
        }
        // Set before the test for a held player, so a left press with nobody held still arms the
        // next removal.
        if (button == MouseButton::Left) g.RemoveArmed = true;
        if (!held) return PressResult::Nothing;
        if (heldOut) return PressResult::Beep;
        placeHeld(s, forwards, unit, col);
        DisplayLines(s, g);
        return PressResult::Changed;
    }

    if (grid == LineGrid::Even3Forward || grid == LineGrid::Even3Defense) {
        const bool forwards = grid == LineGrid::Even3Forward;
        const int unit = row + 21;
        if (unit < 22 || unit > 23) return PressResult::Nothing;
        // Remembers whether the right button already emptied the cell, so that the early returns
        // for no held player, the hidden column or a declined question still report the change.
        PressResult result = PressResult::Nothing;
        // No arming here: right empties the cell at once. If a player is still held, the code goes
        // on and puts him in the emptied place.
        if (button == MouseButton::Right) {
            (forwards ? g.Even3ForwardGrid : g.Even3DefenseGrid).setText(row, col, "");
            auto& own = table(s, forwards);
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (own[unit][side][slot] == col) own[unit][side][slot] = 0;
            result = PressResult::Changed;
        }
        if (!held) return result;
        if (heldOut) return PressResult::Beep;
        if (forwards && col == 2) return result;
        // Only the defense side asks, and only for a player not marked as a defenseman. Declining
        // leaves the tables as they are at this point.
        if (!forwards && s.player(s.HeldSlot).PlaysDefense != 1 &&
            !ask("Play " + platform::TrimSpaces(s.player(s.HeldSlot).LastName) + " out of position?"))
            return result;
        placeHeld(s, forwards, unit, col);
        DisplayLines(s, g);
        return PressResult::Changed;
    }

    // Extra-attacker and shootout orders: row 1 is order 15.
    const bool attackers = grid == LineGrid::ExtraAttacker;
    // Row 1 gives order 15 and row 15 gives order 1. The header row gives 16 and is refused by the
    // range test.
    const int order = 16 - row;
    if (order < 1 || order > 15) return PressResult::Nothing;
    // Returns a reference to the order that this grid edits, so the loops below can both compare
    // and assign through it.
    const auto field = [&](int slot) -> std::uint8_t& {
        return attackers ? s.player(slot).ExtraAttackerOrder : s.player(slot).ShootoutOrder;
    };
    if (button == MouseButton::Right) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (field(slot) == order) field(slot) = 0;
        s.HeldSlot = 0;
    } else if (held) {
        // The former holder of the order is cleared before the held player takes it, so each order
        // stays with one player. An order he had before is simply overwritten.
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (field(slot) == order) field(slot) = 0;
        field(s.HeldSlot) = static_cast<std::uint8_t>(order);
    }
    if (attackers && button != MouseButton::Right) s.SelectedSlot = s.HeldSlot;
    DisplayLines(s, g);
    return PressResult::Changed;
}

void ChooseThreeManEven(RosterScreen& s, LineGrids& g, int item) {
    // Item 0 is stored as 1 and item 1 as 2, the values DisplayLines turns back into a selection.
    // The redraw moves the stars to the other grid.
    if (item < 0 || item > 1) return;
    s.load.league.Plans[static_cast<std::size_t>(s.team())].ThreeOnThreeChoice =
        static_cast<std::uint8_t>(item + 1);
    DisplayLines(s, g);
}

// --- depth charts ---

std::uint8_t* DepthField(core::PlayerRecord& p, DepthChart chart, int col) {
    // Returns a pointer into the player's record, so callers read and write the rank through it. A
    // column the chart lacks gives null, and ClickDepthGrid relies on that to refuse a press.
    switch (chart) {
        case DepthChart::Even:
            switch (col) {
                case 1:
                    return &p.LeftWingDepth;
                case 2:
                    return &p.CentreDepth;
                case 3:
                    return &p.RightWingDepth;
                case 4:
                    return &p.DefenceDepth;
                default:
                    return nullptr;
            }
        case DepthChart::Power:
            switch (col) {
                case 1:
                    return &p.PowerPlayForwardDepth1;
                case 2:
                    return &p.PowerPlayForwardDepth2;
                case 3:
                    return &p.PowerPlayForwardDepth3;
                case 4:
                    return &p.PowerPlayDefenceDepth;
                default:
                    return nullptr;
            }
        case DepthChart::Penalty:
            // The three ranks are stored in an array from 0, so column 1 is element 0.
            return col >= 1 && col <= 3 ? &p.PenaltyKillDepth[static_cast<std::size_t>(col - 1)] : nullptr;
        case DepthChart::Goalie:
            return col >= 1 ? &p.GoaliePriority : nullptr;
    }
    return nullptr;
}

void DisplayDepthCharts(RosterScreen& s, DepthGrids& g) {
    const int side = s.side();
    // The team playing on this side goes first; the screen's own team is used when the side has
    // none.
    const int team = s.load.sides.SideTeam[side] != 0 ? s.load.sides.SideTeam[side] : s.team();
    struct Chart {
        DepthChart chart;
        platform::Grid* grid;
        int columns;
        std::vector<const char*> headers;
    };
    // The column counts must stay within what DepthField accepts for each chart, because the loop
    // below uses the returned pointer without testing it.
    const Chart charts[] = {
        {DepthChart::Even, &g.EvenDepthGrid, 4, {" Left Wing", " Center", " Right Wing", " Defense"}},
        {DepthChart::Power, &g.PowerDepthGrid, 4, {" Left Wing", " Center", " Right Wing", " Defense"}},
        {DepthChart::Penalty, &g.PenaltyDepthGrid, 3, {" Wing", " Center", " Defense"}},
        {DepthChart::Goalie, &g.GoalieGrid, 1, {" Goalie Depth"}},
    };
    for (const Chart& c : charts) {
        platform::Grid& grid = *c.grid;
        grid.clear();
        grid.setColWidth(0, 350);
        // The skater charts keep their number column as designed; the goal chart aligns it too.
        for (int col = c.chart == DepthChart::Goalie ? 0 : 1; col <= c.columns; ++col)
            grid.setColAlignment(col, platform::Alignment::LeftTop);
        for (int col = 1; col <= c.columns; ++col)
            grid.setText(0, col, c.headers[static_cast<std::size_t>(col - 1)]);
        for (int row = 1; row <= 10; ++row) grid.setText(row, 0, std::to_string(row));
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = s.player(slot);
            if (p.TeamNumber != team) continue;
            for (int col = 1; col <= c.columns; ++col) {
                std::uint8_t* v = DepthField(p, c.chart, col);
                // As with the lines, a rank outside 1 to 10 is reset to 0 in the player's record
                // and not merely left undrawn.
                if (*v < 1 || *v > 10) {
                    *v = 0;
                    continue;
                }
                // Goalies show their goalie rating, the whole penalty chart and the defense column
                // of the even chart show defense, and all other cells show offense.
                const auto& rating =
                    c.chart == DepthChart::Goalie ? s.GoalieRatingText
                    : (c.chart == DepthChart::Penalty || (c.chart == DepthChart::Even && col == 4))
                        ? s.DefenseRatingText
                        : s.OffenseRatingText;
                // Rank 10 is the top row and rank 1 the bottom one, so a larger stored number
                // stands higher in the chart. ClickDepthGrid turns the row back with the same 11
                // minus row.
                grid.setText(11 - *v, col, cellText(s, slot, rating));
            }
        }
    }
}

PressResult ClickDepthGrid(RosterScreen& s, DepthGrids& g, DepthChart chart, int row, int col) {
    if (s.SelectedSlot == 0 || col < 1) return PressResult::Nothing;
    if (chart == DepthChart::Even && lockedSide(s)) return PressResult::Beep;
    const int place = 11 - row;
    // The last condition proves that the chart has this column. The loop below can then use
    // DepthField for the other slots without a test, since null depends only on chart and column.
    if (place >= 1 && place <= 10 && s.HeldSlot >= 1 && s.HeldSlot <= core::kSideSlots &&
        DepthField(s.player(s.HeldSlot), chart, col)) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            // Whoever holds this rank in the column loses it first, so the held player becomes its
            // only holder. His earlier rank in the same column is overwritten.
            std::uint8_t* v = DepthField(s.player(slot), chart, col);
            if (*v == place) *v = 0;
        }
        *DepthField(s.player(s.HeldSlot), chart, col) = static_cast<std::uint8_t>(place);
    }
    // Reached even when nothing was placed: the charts are redrawn, the selection follows the held
    // slot and the press counts as a change.
    DisplayDepthCharts(s, g);
    s.SelectedSlot = s.HeldSlot;
    return PressResult::Changed;
}

// --- autofill and clear ---

void AutofillDepth(RosterScreen& s, DepthPart part) {
    core::TeamLoad& l = s.load;
    // Even also ranks the goalies here, whereas ClearDepth with the same part leaves their ranks
    // alone.
    if (part == DepthPart::All || part == DepthPart::Even || part == DepthPart::Goalie)
        core::RankGoalieDepth(l);
    if (part == DepthPart::All || part == DepthPart::Even) {
        core::RankForwardDepth(l);
        core::RankDefenceDepth(l);
    }
    if (part == DepthPart::All || part == DepthPart::Power) core::RankPowerPlayDepth(l);
    if (part == DepthPart::All || part == DepthPart::Penalty) core::RankPenaltyKillDepth(l);
}

void ClearDepth(RosterScreen& s, DepthPart part) {
    // Goes over all slots of the side without asking whether the player is still on the team, so
    // no old rank stays behind.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = s.player(slot);
        const auto clear = [&](DepthChart chart, int columns) {
            for (int col = 1; col <= columns; ++col) *DepthField(p, chart, col) = 0;
        };
        if (part == DepthPart::All || part == DepthPart::Even) clear(DepthChart::Even, 4);
        if (part == DepthPart::All || part == DepthPart::Power) clear(DepthChart::Power, 4);
        if (part == DepthPart::All || part == DepthPart::Penalty) clear(DepthChart::Penalty, 3);
        if (part == DepthPart::All || part == DepthPart::Goalie) clear(DepthChart::Goalie, 1);
    }
}

void ClearLines(RosterScreen& s, LinePart part) {
    const int side = s.side();
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        // Runs to kUnitCount so that the units shown in the small grids are cleared along with the
        // 21 of the large ones.
        for (int unit = 1; unit <= core::kUnitCount; ++unit) {
            if (part == LinePart::All || part == LinePart::Forwards)
                s.load.sides.LineMembership[unit][side][slot] = 0;
            if (part == LinePart::All || part == LinePart::Defensemen)
                s.load.sides.PairMembership[unit][side][slot] = 0;
        }
        if (part == LinePart::All || part == LinePart::ExtraAttackers) s.player(slot).ExtraAttackerOrder = 0;
        if (part == LinePart::All || part == LinePart::Shootout) s.player(slot).ShootoutOrder = 0;
    }
}

void AutofillLines(RosterScreen& s, LinePart part, const AskYesNo& ask) {
    // Clears only the part about to be filled, and has to come before the builders run.
    if (ask("Clear existing lines before autofilling?")) ClearLines(s, part);
    // Set to 0 before the question so that an earlier Yes does not carry over. The answer stays on
    // the side after the fill.
    s.load.sides.AutofillUseInactive = 0;
    if (ask("Allow autofill to use inactive players?")) s.load.sides.AutofillUseInactive = 1;
    switch (part) {
        case LinePart::All:
            core::BuildAllLines(s.load);
            break;
        case LinePart::Forwards:
            core::BuildForwardLines(s.load);
            break;
        case LinePart::Defensemen:
            core::BuildDefencePairs(s.load);
            break;
        case LinePart::ExtraAttackers:
            core::RankExtraAttackers(s.load);
            break;
        case LinePart::Shootout:
            core::RankShootoutShooters(s.load);
            break;
    }
}

// --- line sets ---

void SaveLineSet(RosterScreen& s, int set) {
    // Sets are numbered 1 to 5; any other number is ignored, because planIndex is computed from
    // it.
    if (set < 1 || set > 5) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        for (int unit = 1; unit <= core::kUnitCount; ++unit) {
            core::PlayerRecord& p = s.player(slot);
            // A set is stored with the players and not with the team: each record keeps its own
            // place for every combination of set and unit.
            p.PlanForwardPlaces[core::PlayerRecord::planIndex(set, unit)] =
                s.load.sides.LineMembership[unit][s.side()][slot];
            p.PlanDefencePlaces[core::PlayerRecord::planIndex(set, unit)] =
                s.load.sides.PairMembership[unit][s.side()][slot];
        }
}

void LoadLineSet(RosterScreen& s, LineGrids& g, int set) {
    if (set < 1 || set > 5) return;
    const int side = s.side();
    core::GameSides& sides = s.load.sides;
    // Each unit is emptied for all slots before any place is restored. A player who has left or
    // cannot play therefore leaves a gap, and the duplicate test below sees only places restored
    // in this pass.
    for (int unit = 1; unit <= core::kUnitCount; ++unit) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            sides.LineMembership[unit][side][slot] = 0;
            sides.PairMembership[unit][side][slot] = 0;
        }
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = s.player(slot);
            if (!s.onTeam(slot)) continue;
            // During a game only players who can take part now are restored: available, dressed,
            // active, and neither injured nor suspended. Their saved places are kept, so the same
            // set can bring them back later.
            if (sides.GameInProgress &&
                (sides.AvailableFlags[side][slot] == 1 || p.InactiveMark != 0 ||
                 sides.ActiveFlags[side][slot] != 1 || p.InjuryReturnMonth != 0 || p.SuspensionGames != 0))
                continue;
            // Gives a place to the first slot that claims it. If slots 4 and 9 both saved place 2,
            // slot 4 gets it, and slot 9 stays without a place and has the 2 erased from his
            // record as well, since `saved` is a reference.
            const auto restore = [&](core::PerUnitSlot<std::uint8_t>& t, std::uint8_t& saved) {
                for (int other = 1; other <= core::kSideSlots; ++other)
                    if (saved != 0 && t[unit][side][other] == saved) {
                        saved = 0;  // an earlier slot already holds the place
                        return;
                    }
                t[unit][side][slot] = saved;
            };
            restore(sides.LineMembership, p.PlanForwardPlaces[core::PlayerRecord::planIndex(set, unit)]);
            restore(sides.PairMembership, p.PlanDefencePlaces[core::PlayerRecord::planIndex(set, unit)]);
        }
    }
    DisplayLines(s, g);
    const core::TeamRecord& tr = s.load.league.Teams[static_cast<std::size_t>(s.team())];
    // Set after DisplayLines, which would replace it with the plain team label.
    g.LinesLabel = platform::TrimTrailingSpaces(tr.City) + " - Line Set " + std::to_string(set);
}

// --- line usage box ---

void DisplayLineUsageBox(RosterScreen& s, LineUsageBoxTexts& box) {
    // Mixes two sources: the values are the shares stored in the game plan, while the percentages
    // and minutes come from the side's computed shares.
    const int side = s.side();
    const core::TeamRecord& tr = s.load.league.Teams[static_cast<std::size_t>(s.team())];
    const core::GamePlanRecord& plan = s.load.league.Plans[static_cast<std::size_t>(s.team())];
    box.TeamLabel = platform::TrimSpaces(tr.City) + " Line Usage";
    box.TeamForeColor = static_cast<platform::Colour>(tr.HomeForeColor);
    box.TeamBackColor = static_cast<platform::Colour>(tr.HomeBackColor);
    const std::string month = s.load.GameMonth >= 0 && s.load.GameMonth <= 12
                                  ? s.monthNames[static_cast<std::size_t>(s.load.GameMonth)]
                                  : std::string();
    box.NotAvailableNote = "* Not Available For " + month + " " + std::to_string(s.load.GameDay) +
                           "\rEstimated TOI may vary due to in-game skater fatigue.";
    // Reset before the labels are built, because the lambda below turns it on when it meets an
    // unavailable player.
    box.NotAvailableVisible = false;
    // Joins the short names of a unit's players in order of place, with "X" for an empty one. An
    // unavailable player is starred and in capitals, for example "Smith / X / *JONES". The last
    // separator is removed after the loop.
    const auto members = [&](const core::PerUnitSlot<std::uint8_t>& t, int unit, int places) {
        std::string text;
        for (int place = 1; place <= places; ++place) {
            std::string entry = "X";
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (t[unit][side][slot] == place && s.onTeam(slot)) {
                    entry = platform::TrimSpaces(s.player(slot).ShortName);
                    if (s.load.sides.AvailableFlags[side][slot] == 1) {
                        entry = "*" + platform::AsciiUpper(entry);
                        box.NotAvailableVisible = true;
                    }
                    break;
                }
            text += entry + " / ";
        }
        text = platform::TrimSpaces(text);
        if (!text.empty() && text.back() == '/') text.pop_back();
        return text;
    };
    for (int n = 1; n <= 4; ++n) {
        box.LineLabel[n] = "Line " + std::to_string(n) + ":  " + members(s.load.sides.LineMembership, n, 3);
        // One array holds all the shares: elements 0 to 3 are the lines, 4 to 6 the pairs and 7 to
        // 10 the special units. SetLineUsage computes the same positions.
        box.LineValue[n] = plan.LineUsageShares[static_cast<std::size_t>(n - 1)];
    }
    for (int n = 1; n <= 3; ++n) {
        box.PairLabel[n] = "Pair " + std::to_string(n) + ":  " + members(s.load.sides.PairMembership, n, 2);
        box.PairValue[n] = plan.LineUsageShares[static_cast<std::size_t>(3 + n)];
    }
    static const char* const kSpecial[] = {"", "Power Play Line 1", "Power Play Line 2",
                                           "Penalty Kill Line 1", "Penalty Kill Line 2"};
    for (int n = 1; n <= 4; ++n) {
        box.SpecialLabel[n] = kSpecial[n];
        box.SpecialValue[n] = plan.LineUsageShares[static_cast<std::size_t>(6 + n)];
    }
    // Has to run before the percentages are read below, so that they match the current game plan.
    core::ComputeLineUsageShares(s.load);
    // Converts a percentage into minutes of a 60-minute game, rounded by the added half: 25 gives
    // 15, and 33 gives 19.8, which becomes 20.
    const auto minutes = [](int share) {
        return std::to_string(platform::IntPart(share / 100.0 * 60 + 0.5)) + " Min";
    };
    for (int n = 1; n <= 4; ++n) {
        box.LinePct[n] = std::to_string(s.load.sides.LineUsageShare[side][n]) + "%";
        box.LineMin[n] = minutes(s.load.sides.LineUsageShare[side][n]);
    }
    for (int n = 1; n <= 3; ++n) {
        box.PairPct[n] = std::to_string(s.load.sides.PairUsageShare[side][n]) + "%";
        box.PairMin[n] = minutes(s.load.sides.PairUsageShare[side][n]);
    }
    // The four special boxes are two pairs: 1 and 2 take the power play lines, 3 and 4 the penalty
    // kill lines. They get a percentage but no minutes.
    for (int n = 1; n <= 2; ++n) {
        box.SpecialPct[n] = std::to_string(s.load.sides.PowerPlayUsageShare[side][n]) + "%";
        box.SpecialPct[n + 2] = std::to_string(s.load.sides.PenaltyKillUsageShare[side][n]) + "%";
    }
}

void SetLineUsage(RosterScreen& s, LineUsageBoxTexts& box, UsageGroup group, int index, int value) {
    // Finds the array element for the group, as laid out in DisplayLineUsageBox. Pair 2 is element
    // 5 and special unit 1 is element 7; an index outside its group returns without changing
    // anything.
    std::size_t at = 0;
    if (group == UsageGroup::Line && index >= 1 && index <= 4)
        at = static_cast<std::size_t>(index - 1);
    else if (group == UsageGroup::Pair && index >= 1 && index <= 3)
        at = static_cast<std::size_t>(3 + index);
    else if (group == UsageGroup::Special && index >= 1 && index <= 4)
        at = static_cast<std::size_t>(6 + index);
    else
        return;
    // Limited to 0 through 25 before the conversion, so a negative or large number cannot wrap in
    // the byte: 40 is stored as 25 and -3 as 0.
    s.load.league.Plans[static_cast<std::size_t>(s.team())].LineUsageShares[at] =
        static_cast<std::uint8_t>(value < 0    ? 0
                                  : value > 25 ? 25
                                               : value);
    // The shares are computed from the new value first, and the roster's time estimates and the
    // box are refreshed after that.
    core::ComputeLineUsageShares(s.load);
    s.DisplayRosterEstimatedToi();
    DisplayLineUsageBox(s, box);
}

}  // namespace team
