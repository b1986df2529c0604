// Editing lines, orders, depth charts and usage values on the roster screen.
#include <gtest/gtest.h>

#include <deque>

#include "RosterTestTeam.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "support/GoldenFile.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "team/lines/LineEditing.h"

namespace {

using pelvane::test::RosterTestTeam;
using team::LineGrid;
using team::MouseButton;
using team::PressResult;

// Side 1 with six forwards, F1 to F6 in slots 1 to 6, and a defenceman in slot 7. Questions are
// answered from the front of answers, and with Yes once that queue is empty, so a test lists only
// the replies that matter to it.
struct LineTeam : RosterTestTeam {
    team::LineGrids lines;
    team::DepthGrids depth;
    std::deque<bool> answers;
    std::vector<std::string> asked;
    team::AskYesNo ask = [this](const std::string& text) {
        asked.push_back(text);
        const bool yes = answers.empty() ? true : answers.front();
        // Taking an element from an empty deque is undefined, hence the second check.
        if (!answers.empty()) answers.pop_front();
        return yes;
    };
    LineTeam() {
        for (int slot = 1; slot <= 6; ++slot) add(slot, "F" + std::to_string(slot), "11100");
        add(7, "Dman", "00010");
        screen->DisplayRoster();
    }
    // The live place of a slot in a forward unit on side 1: 1 left wing, 2 centre, 3 right wing, 0
    // not in the unit. It returns a reference, so tests both set up and read places through it.
    std::uint8_t& forward(int unit, int slot) { return ctx->sides->LineMembership[unit][1][slot]; }
    // The same for defence units, where the place is 1 or 2.
    std::uint8_t& pair(int unit, int slot) { return ctx->sides->PairMembership[unit][1][slot]; }
    // Sets the held and the selected slot together, as the state after a player has been picked up
    // on the roster.
    void hold(int slot) {
        screen->HeldSlot = slot;
        screen->SelectedSlot = slot;
    }
};

// Writes a grid as text for the golden file, one line per row with the heading row included and
// "|" between cells, so a changed cell shows up as one changed line.
std::string gridText(const char* name, const platform::Grid& g) {
    std::string out = std::string("[") + name + "]\n";
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c) out += (c == 0 ? "" : "|") + g.text(r, c);
        out += "\n";
    }
    return out;
}

// Every line, order and depth grid of a small team, cell by cell: the places of each kind of
// unit, the rating each shows, the closed places and separators, the repairs of values out of
// range, and the status prefix of an injured player.
TEST(LinesDisplay, EveryGridOfAFixtureTeamAgainstItsGoldenFile) {
    namespace markup = pelvane::test::markup;
    LineTeam t;
    t.player(1).ShortName = markup::kLast1;
    t.player(2).ShortName = markup::kLast2;
    t.add(8, "Keeper", "00001").GoalieRating = 85;
    // Every slot gets its own pair of ratings, 61 and 41 for slot 1 up to 68 and 48 for slot 8, so
    // the printed number tells both whose rating a place shows and which of the two it is.
    for (int slot = 1; slot <= 8; ++slot) {
        t.player(slot).OffenseRating = static_cast<std::uint8_t>(60 + slot);
        t.player(slot).DefenseRating = static_cast<std::uint8_t>(40 + slot);
    }
    t.player(3).InjuryReturnMonth = 3;
    t.player(3).InjuryReturnDay = 12;
    t.ctx->league.Plans[1].ThreeOnThreeChoice = 1;
    t.screen->DisplayRoster();
    // Line 1, a power play, a penalty kill (its centre place closed), the 3-man PK, a 4-man
    // power play, a 4-man and a 3-man even unit (a 3-man value 2 is cleared).
    t.forward(1, 1) = 1, t.forward(1, 2) = 2, t.forward(1, 3) = 3;
    t.forward(7, 4) = 2;
    t.forward(11, 5) = 1, t.forward(11, 6) = 2;
    t.forward(15, 2) = 2;
    t.forward(17, 3) = 3;
    t.forward(20, 1) = 1;
    // A 3-man unit has only the places 1 and 3; column 2 of its grid has no width. That makes slot
    // 4's value 2 invalid here, although it is a centre in other units.
    t.forward(22, 1) = 1, t.forward(22, 4) = 2;
    t.forward(2, 6) = 4;  // out of range: cleared
    t.pair(1, 7) = 1, t.pair(7, 7) = 2, t.pair(12, 7) = 1, t.pair(23, 7) = 2;
    // Extra attacker orders run backwards from 15: the row is 16 less the order. So 15 stands on
    // row 1 and 1 on row 15, while 16 would land on the heading row and is cleared.
    t.player(2).ExtraAttackerOrder = 15, t.player(3).ExtraAttackerOrder = 1,
    t.player(4).ExtraAttackerOrder = 16;
    t.player(1).ShootoutOrder = 14, t.player(1).PenaltyShotRating = 7;
    // Depth values run backwards from 10 in the same way: 10 is the first place and 1 the tenth,
    // so the row is 11 less the value.
    t.player(1).LeftWingDepth = 10;
    t.player(3).CentreDepth = 1;
    t.player(7).DefenceDepth = 9, t.player(7).PowerPlayDefenceDepth = 10;
    t.player(5).PenaltyKillDepth = {8, 0, 0};
    t.player(7).PenaltyKillDepth = {0, 0, 10};
    t.player(8).GoaliePriority = 10;
    t.player(6).PowerPlayForwardDepth1 = 12;  // out of range: cleared
    team::DisplayLines(*t.screen, t.lines);
    team::DisplayDepthCharts(*t.screen, t.depth);
    // Drawing repairs the data itself: after the two display calls the bad values are 0 in the
    // unit table and in the player records, not merely left out of the grids.
    EXPECT_EQ(t.forward(22, 4), 0);
    EXPECT_EQ(t.forward(2, 6), 0);
    EXPECT_EQ(t.player(4).ExtraAttackerOrder, 0);
    EXPECT_EQ(t.player(6).PowerPlayForwardDepth1, 0);
    const std::string text =
        t.lines.LinesLabel + "\n3-on-3 item " + std::to_string(t.lines.ThreeManEvenSelection) + "\n" +
        gridText("ForwardLinesGrid", t.lines.ForwardLinesGrid) +
        gridText("DefenseLinesGrid", t.lines.DefenseLinesGrid) +
        gridText("Even3ForwardGrid", t.lines.Even3ForwardGrid) +
        gridText("Even3DefenseGrid", t.lines.Even3DefenseGrid) +
        gridText("ExtraAttackerGrid", t.lines.ExtraAttackerGrid) +
        gridText("ShootoutGrid", t.lines.ShootoutGrid) + gridText("EvenDepthGrid", t.depth.EvenDepthGrid) +
        gridText("PowerDepthGrid", t.depth.PowerDepthGrid) +
        gridText("PenaltyDepthGrid", t.depth.PenaltyDepthGrid) + gridText("GoalieGrid", t.depth.GoalieGrid);
    pelvane::test::ExpectGoldenText(text, "tests/team/golden/lines_and_depth.txt");
}

// The line grids share their width in fixed proportions (label column 0.21, the places equal
// shares, rounded), the 3-on-3 grids take the defence grid's columns, the separators are half
// rows, and every redraw ticks "Display All Lines" again.
TEST(LinesDisplay, GridLayoutFollowsTheWidthTheWindowGives) {
    LineTeam t;
    // The expected widths follow from this figure. The label column is 0.21 x 9990 = 2097.9, so
    // 2098, which leaves 7892: a third is 2631 and a half 3946. The order grids give 300 to the
    // number and the remaining 9690 to the name.
    t.lines.GridWidth = 9990;
    // Switched off first, so that the tick seen after the redraw must come from DisplayLines.
    t.lines.DisplayAllLinesChecked = false;
    team::DisplayLines(*t.screen, t.lines);
    team::DisplayDepthCharts(*t.screen, t.depth);
    EXPECT_TRUE(t.lines.DisplayAllLinesChecked);
    const team::LineGrids& g = t.lines;
    const struct {
        const char* grid;
        const platform::Grid& view;
        int col, twips;
    } widths[] = {
        {"forward", g.ForwardLinesGrid, 0, 2098},        {"forward", g.ForwardLinesGrid, 1, 2631},
        {"forward", g.ForwardLinesGrid, 3, 2631},        {"defence", g.DefenseLinesGrid, 0, 2098},
        {"defence", g.DefenseLinesGrid, 2, 3946},        {"3-on-3 forward", g.Even3ForwardGrid, 0, 2098},
        {"3-on-3 forward", g.Even3ForwardGrid, 1, 3946}, {"3-on-3 forward", g.Even3ForwardGrid, 2, 0},
        {"3-on-3 forward", g.Even3ForwardGrid, 3, 3946}, {"3-on-3 defence", g.Even3DefenseGrid, 2, 3946},
        {"extra attacker", g.ExtraAttackerGrid, 0, 300}, {"shootout", g.ShootoutGrid, 1, 9690},
    };
    for (const auto& w : widths) EXPECT_EQ(w.view.colWidth(w.col), w.twips) << w.grid << " column " << w.col;
    const int full = g.ForwardLinesGrid.rowHeight(0);
    for (int row = 1; row <= 24; ++row) {
        // Separators stand between the groups of units. The defence grid has the same row heights,
        // which keeps the two grids level.
        const bool separator = row == 7 || row == 12 || row == 17;
        EXPECT_EQ(g.ForwardLinesGrid.rowHeight(row), separator ? full / 2 : full) << "row " << row;
        EXPECT_EQ(g.DefenseLinesGrid.rowHeight(row), g.ForwardLinesGrid.rowHeight(row)) << "row " << row;
    }
    // A font that needs more for the unit names widens the label column, up to two fifths.
    for (const auto& [needed, label] : {std::pair{3000, 3000}, std::pair{5000, 3996}}) {
        // Two fifths of 9990 is 3996, so a need of 3000 is granted in full and one of 5000 is cut
        // to 3996.
        team::SizeLineGrids(t.lines, 9990, needed);
        EXPECT_EQ(g.ForwardLinesGrid.colWidth(0), label);
        // Adding 1 before the whole-number division by 3 rounds to the nearest twip: 6991 / 3 =
        // 2330 for the 3000 label.
        EXPECT_EQ(g.ForwardLinesGrid.colWidth(2), (9990 - label + 1) / 3);
        EXPECT_EQ(g.Even3DefenseGrid.colWidth(0), label);
    }
    // Only the goal chart aligns its number column with the places.
    EXPECT_NE(t.depth.EvenDepthGrid.colAlignment(0), platform::Alignment::LeftTop);
    EXPECT_EQ(t.depth.EvenDepthGrid.colAlignment(4), platform::Alignment::LeftTop);
    EXPECT_EQ(t.depth.GoalieGrid.colAlignment(0), platform::Alignment::LeftTop);
}

TEST(LineEditing, PressOnAPenaltyKillRowFillsThatUnit) {
    LineTeam t;
    team::DisplayLines(*t.screen, t.lines);
    // A row's unit is the row less the separators above it (rows 7, 12 and 17): row 8 is unit 7,
    // row 13 is 13 - 2 = 11 and row 24 is 24 - 3 = 21. Using the row number as the unit would
    // change a different unit from the one pressed.
    const struct {
        int row, col, unit;
    } cases[] = {{13, 1, 11}, {16, 3, 14}, {8, 2, 7}, {11, 3, 10}, {18, 2, 15}, {24, 1, 21}, {6, 1, 6}};
    for (const auto& c : cases) {
        t.hold(2);
        EXPECT_EQ(team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, c.row, c.col, MouseButton::Left,
                                      t.ask),
                  PressResult::Changed)
            << "row " << c.row;
        // The column pressed is the place stored, because column 0 holds the unit names.
        EXPECT_EQ(t.forward(c.unit, 2), c.col) << "row " << c.row;
    }
}

TEST(LineEditing, PressOnLineTwoCentreMovesTheHeldPlayerThere) {
    LineTeam t;
    t.forward(2, 3) = 2;  // slot 3 is line 2's centre
    t.forward(1, 1) = 1;  // slot 1 plays left wing on line 1
    t.hold(1);
    // The test never calls DisplayLines, so the cell text checked below shows that the press
    // redraws the grid by itself.
    EXPECT_EQ(team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 2, 2, MouseButton::Left, t.ask),
              PressResult::Changed);
    EXPECT_EQ(t.forward(2, 1), 2);
    // The former centre is taken out of the unit and does not get the newcomer's place in
    // exchange.
    EXPECT_EQ(t.forward(2, 3), 0);
    EXPECT_EQ(t.forward(1, 1), 1);  // his other places stay
    EXPECT_EQ(t.screen->HeldSlot, 1);
    EXPECT_EQ(t.lines.ForwardLinesGrid.text(2, 2), "F1 0.0");
    // Within one unit he moves; a defenceman taken into a forward place leaves his pair.
    t.pair(3, 7) = 1;
    t.hold(7);
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 3, 1, MouseButton::Left, t.ask);
    EXPECT_EQ(t.forward(3, 7), 1);
    EXPECT_EQ(t.pair(3, 7), 0);
}

TEST(LineEditing, RefusalsAndRemovals) {
    LineTeam t;
    team::DisplayLines(*t.screen, t.lines);
    t.hold(1);
    // Separator rows and closed places beep.
    EXPECT_EQ(team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 7, 1, MouseButton::Left, t.ask),
              PressResult::Beep);
    // Row 13 is unit 11, a penalty kill without a centre, so column 2 is closed while columns 1
    // and 3 of such rows can be filled.
    EXPECT_EQ(team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 13, 2, MouseButton::Left, t.ask),
              PressResult::Beep);
    // A left press then a right press puts him there and takes him out again, releasing him.
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 2, 1, MouseButton::Left, t.ask);
    EXPECT_EQ(t.forward(2, 1), 1);
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Forward, 2, 1, MouseButton::Right, t.ask);
    EXPECT_EQ(t.forward(2, 1), 0);
    EXPECT_EQ(t.screen->HeldSlot, 0);
    // A computer-coached side cannot be edited during a game.
    t.ctx->sides->GameInProgress = true;
    t.ctx->sides->SideControl[1] = "C";
    // The right press above released the player. Holding one again means that an empty hand cannot
    // account for the beep.
    t.hold(2);
    EXPECT_EQ(team::PressLineGrid(*t.screen, t.lines, LineGrid::Shootout, 1, 1, MouseButton::Left, t.ask),
              PressResult::Beep);
}

TEST(LineEditing, ExtraAttackerDropOnRowOneGivesOrderFifteen) {
    LineTeam t;
    t.player(4).ExtraAttackerOrder = 12;
    t.player(5).ExtraAttackerOrder = 15;
    t.hold(4);
    // Row 1 stands for order 16 - 1 = 15. Slot 4 leaves order 12, which was row 4, and slot 5
    // loses its order altogether instead of moving down.
    team::PressLineGrid(*t.screen, t.lines, LineGrid::ExtraAttacker, 1, 1, MouseButton::Left, t.ask);
    EXPECT_EQ(t.player(4).ExtraAttackerOrder, 15);
    EXPECT_EQ(t.player(5).ExtraAttackerOrder, 0);
    EXPECT_EQ(t.lines.ExtraAttackerGrid.text(1, 1), "F4 0.0");
    EXPECT_EQ(t.lines.ExtraAttackerGrid.text(4, 1), "");
    // A right press on the shootout grid removes the shooter there and releases the held player.
    t.player(6).ShootoutOrder = 13;
    // Order 13 is row 16 - 13 = 3.
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Shootout, 3, 1, MouseButton::Right, t.ask);
    EXPECT_EQ(t.player(6).ShootoutOrder, 0);
    EXPECT_EQ(t.screen->HeldSlot, 0);
}

TEST(LineEditing, ThreeOnThreeDefenceAsksAboutAForward) {
    LineTeam t;
    t.hold(2);
    // Only one reply is queued. The first press gets the No and leaves the pair alone; the second
    // finds the queue empty, gets Yes and places him.
    t.answers = {false};
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Even3Defense, 1, 1, MouseButton::Left, t.ask);
    ASSERT_EQ(t.asked.size(), 1u);
    EXPECT_EQ(t.asked[0], "Play F2 out of position?");
    EXPECT_EQ(t.pair(22, 2), 0);
    team::PressLineGrid(*t.screen, t.lines, LineGrid::Even3Defense, 1, 1, MouseButton::Left, t.ask);
    // Row 1 of this grid is unit 22 of the pair table.
    EXPECT_EQ(t.pair(22, 2), 1);
}

TEST(DepthEditing, ClickPlacesTheHeldPlayerAndEmptiesThatPlace) {
    LineTeam t;
    t.player(2).LeftWingDepth = 8;
    t.player(3).LeftWingDepth = 7;
    t.player(1).LeftWingDepth = 5;
    t.hold(1);
    // Row 3 stands for the value 11 - 3 = 8, which slot 2 holds. Slot 2 drops to 0 while slot 3
    // keeps 7: the chart neither swaps players nor pushes them down.
    team::ClickDepthGrid(*t.screen, t.depth, team::DepthChart::Even, 3, 1);
    EXPECT_EQ(t.player(1).LeftWingDepth, 8);
    EXPECT_EQ(t.player(2).LeftWingDepth, 0);
    EXPECT_EQ(t.player(3).LeftWingDepth, 7);
    EXPECT_EQ(t.depth.EvenDepthGrid.text(3, 1), "F1 0.0");
    EXPECT_EQ(t.depth.EvenDepthGrid.text(6, 1), "");  // his old place 5 is empty
    EXPECT_EQ(t.screen->HeldSlot, 1);                 // still held for the next chart
    // A goalie may be put on the power-play defence: nothing refuses it.
    t.hold(7);
    // Column 4 of this chart is the defence, and row 1 is stored as 10.
    team::ClickDepthGrid(*t.screen, t.depth, team::DepthChart::Power, 1, 4);
    EXPECT_EQ(t.player(7).PowerPlayDefenceDepth, 10);
    // Places beyond 10 read 0 once drawn.
    t.player(4).CentreDepth = 11;
    team::DisplayDepthCharts(*t.screen, t.depth);
    EXPECT_EQ(t.player(4).CentreDepth, 0);
}

// The percentage is the unit's part of its group's total, rounded, and the minutes are that whole
// percentage of 60, rounded again. For 10 of 34 this gives 29% and 17.4, so 17 minutes; working
// from the exact share would give 17.6 and so 18. A group whose total is 0 shows 0% and 0 minutes
// for every unit.
TEST(LineUsageBox, SharesAndMinutesOfTheUsageValues) {
    LineTeam t;
    const struct {
        std::array<int, 4> values;
        std::array<const char*, 4> pct, min;
    } cases[] = {
        {{15, 10, 6, 3}, {"44%", "29%", "18%", "9%"}, {"26 Min", "17 Min", "11 Min", "5 Min"}},
        {{6, 5, 4, 3}, {"33%", "28%", "22%", "17%"}, {"20 Min", "17 Min", "13 Min", "10 Min"}},
        {{0, 0, 0, 0}, {"0%", "0%", "0%", "0%"}, {"0 Min", "0 Min", "0 Min", "0 Min"}},
        {{25, 0, 0, 0}, {"100%", "0%", "0%", "0%"}, {"60 Min", "0 Min", "0 Min", "0 Min"}},
    };
    team::LineUsageBoxTexts box;
    for (const auto& c : cases) {
        for (int n = 1; n <= 4; ++n)
            team::SetLineUsage(*t.screen, box, team::UsageGroup::Line, n, c.values[n - 1]);
        // Checked only after all four values are set, since each change alters the total and with
        // it the texts of the other units.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(box.LinePct[n], c.pct[n - 1]);
            EXPECT_EQ(box.LineMin[n], c.min[n - 1]);
        }
    }
    team::SetLineUsage(*t.screen, box, team::UsageGroup::Special, 1, 15);
    team::SetLineUsage(*t.screen, box, team::UsageGroup::Special, 2, 10);
    // Special units 1 and 2 share a total of their own: 15 of 25 is 60%.
    EXPECT_EQ(box.SpecialPct[1], "60%");
    EXPECT_EQ(box.SpecialPct[2], "40%");
}

TEST(LineUsageBox, MembersWithEmptyPlacesAndPlayersOut) {
    LineTeam t;
    t.forward(1, 1) = 1;
    t.forward(1, 3) = 3;
    // A nonzero flag means the player is out. He stays in the line with a star before his name,
    // and the note on unavailable players is shown; an empty place is written X.
    t.ctx->sides->AvailableFlags[1][3] = 1;
    team::LineUsageBoxTexts box;
    team::DisplayLineUsageBox(*t.screen, box);
    EXPECT_EQ(box.LineLabel[1], "Line 1:  F1 / X / *F3 ");  // the blank before the cut slash stays
    EXPECT_TRUE(box.NotAvailableVisible);
    EXPECT_EQ(box.LineLabel[2], "Line 2:  X / X / X ");
}

TEST(LineSets, LoadGivesADoubledPlaceToTheLowerSlot) {
    LineTeam t;
    t.forward(3, 2) = 2;
    team::SaveLineSet(*t.screen, 3);
    t.player(5).PlanForwardPlaces[core::PlayerRecord::planIndex(3, 3)] = 2;  // a second centre in the set
    // The live place is emptied first, so the 2 expected after loading can come only from the
    // saved set.
    t.forward(3, 2) = 0;
    team::LoadLineSet(*t.screen, t.lines, 3);
    EXPECT_EQ(t.forward(3, 2), 2);
    EXPECT_EQ(t.forward(3, 5), 0);
    // The losing claim is removed from the saved set as well, not only from the live lines.
    EXPECT_EQ(t.player(5).PlanForwardPlaces[core::PlayerRecord::planIndex(3, 3)], 0);
    EXPECT_EQ(t.lines.LinesLabel, "Harbor - Line Set 3");
}

TEST(AutofillLines, AsksBothQuestionsAndKeepsTheInactiveChoice) {
    LineTeam t;
    t.forward(9, 1) = 1;  // a unit the builder never fills
    // The replies in the order of the questions: No to clearing, Yes to inactive players.
    t.answers = {false, true};
    team::AutofillLines(*t.screen, team::LinePart::Forwards, t.ask);
    EXPECT_EQ(t.asked, (std::vector<std::string>{"Clear existing lines before autofilling?",
                                                 "Allow autofill to use inactive players?"}));
    EXPECT_EQ(t.ctx->sides->AutofillUseInactive, 1);
    EXPECT_EQ(t.forward(9, 1), 1);
    t.answers = {true, false};
    team::AutofillLines(*t.screen, team::LinePart::Forwards, t.ask);
    // Clearing empties every forward unit, including those the builder does not fill again, so
    // after a Yes this place stays empty.
    EXPECT_EQ(t.forward(9, 1), 0);
    EXPECT_EQ(t.ctx->sides->AutofillUseInactive, 0);
}

TEST(AutofillDepth, EvenStrengthAlsoRefillsTheGoalieChartAndClearsStayInTheirChart) {
    LineTeam t;
    t.add(8, "Keeper", "00001").GoalieRating = 80;
    // A power-play value set beforehand, to show that filling the even-strength charts leaves it
    // alone.
    t.player(1).PowerPlayForwardDepth2 = 4;
    t.ctx->sides->IceMinutesPerGame[1][1][7] = 20;  // enough ice time to be ranked
    team::AutofillDepth(*t.screen, team::DepthPart::Even);
    // He is the only goalie, so he gets the first place, stored as 10.
    EXPECT_EQ(t.player(8).GoaliePriority, 10);
    EXPECT_NE(t.player(7).DefenceDepth, 0);
    EXPECT_EQ(t.player(1).PowerPlayForwardDepth2, 4);  // the power-play lists are not touched
    team::ClearDepth(*t.screen, team::DepthPart::Goalie);
    EXPECT_EQ(t.player(8).GoaliePriority, 0);
    EXPECT_NE(t.player(7).DefenceDepth, 0);
}

// Each case spoils slot 2 in just one way after the set was saved. Outside a game the set is
// loaded as saved; during a game slot 2 loses his place, while slot 1 in the same unit keeps his.
TEST(LineSets, DuringAGameOnlyDressedFitPlayersTakeTheirPlaces) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(LineTeam&);
    };
    const Case cases[] = {
        {"scratched for the game", [](LineTeam& t) { t.ctx->sides->AvailableFlags[1][2] = 1; }},
        {"inactive", [](LineTeam& t) { t.player(2).InactiveMark = 99; }},
        {"not available on the date", [](LineTeam& t) { t.ctx->sides->ActiveFlags[1][2] = 0; }},
        {"injured", [](LineTeam& t) { t.player(2).InjuryReturnMonth = 5; }},
        {"suspended", [](LineTeam& t) { t.player(2).SuspensionGames = 2; }},
    };
    for (const bool inGame : {false, true})
        for (const Case& c : cases) {
            LineTeam t;
            // Everyone starts as available on the date, so the case's own change is the only thing
            // that can keep slot 2 out.
            for (int slot = 1; slot <= 7; ++slot) t.ctx->sides->ActiveFlags[1][slot] = 1;
            t.forward(4, 2) = 3;
            t.forward(4, 1) = 1;
            // Saved before the case is applied, so the set holds slot 2's place every time and
            // only the load can drop him.
            team::SaveLineSet(*t.screen, 2);
            c.make(t);
            t.ctx->sides->GameInProgress = inGame;
            team::LoadLineSet(*t.screen, t.lines, 2);
            EXPECT_EQ(t.forward(4, 2), inGame ? 0 : 3) << c.what << (inGame ? " in a game" : "");
            EXPECT_EQ(t.forward(4, 1), 1) << c.what;
        }
}

// Edits a team on a league written to a temporary folder, saves it and loads it into a second
// context, so that the values checked at the end have been through the files.
TEST(LineEditingOnDisk, SaveAndReloadKeepTheEditedPlacesAndUsage) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 25);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    ctx->load.CurrentTeam = 1;
    ctx->load.CurrentSide = 1;
    ctx->sides->SideTeam[1] = 1;
    core::LoadTeam(ctx->load);
    core::SetupRecord setup;
    core::SeasonMonthNameList months{};
    core::WordTables words;
    core::FillUnitAndCrowdNames(words);
    team::RosterScreen screen(ctx->load, setup, months, words);
    screen.DisplayRoster();
    team::LineGrids lines;
    team::LineUsageBoxTexts box;
    screen.HeldSlot = screen.SelectedSlot = 4;
    team::PressLineGrid(screen, lines, LineGrid::Forward, 2, 2, MouseButton::Left,
                        [](const std::string&) { return true; });
    // Slot 4 is still held after the first press, so the same player also becomes the first extra
    // attacker, order 15.
    team::PressLineGrid(screen, lines, LineGrid::ExtraAttacker, 1, 1, MouseButton::Left,
                        [](const std::string&) { return true; });
    const int values[] = {15, 10, 6, 3};
    for (int n = 1; n <= 4; ++n) team::SetLineUsage(screen, box, team::UsageGroup::Line, n, values[n - 1]);
    core::SaveTeam(ctx->load);

    // A new context over the same folder; nothing edited in memory can reach it.
    auto again = pelvane::test::MakeLoadContext(&fx);
    again->load.CurrentTeam = 1;
    again->load.CurrentSide = 1;
    again->sides->SideTeam[1] = 1;
    core::LoadTeam(again->load);
    EXPECT_EQ(again->sides->LineMembership[2][1][4], 2);
    EXPECT_EQ(again->sides->SidePlayers[1][4].SavedForwardPlaces[1], 2);
    EXPECT_EQ(again->sides->SidePlayers[1][4].ExtraAttackerOrder, 15);
    const auto& usage = again->league.Plans[1].LineUsageShares;
    EXPECT_EQ((std::array{usage[0], usage[1], usage[2], usage[3]}),
              (std::array<std::uint8_t, 4>{15, 10, 6, 3}));
}

// Each scroll bar shows and writes its own unit's value: lines 1-4, pairs 1-3, then the power
// play and penalty kill units, in the plan's order.
TEST(LineUsageBox, EachGroupReadsAndWritesItsOwnValues) {
    LineTeam t;
    // A reference to the plan's own array, so the comparison further down sees what SetLineUsage
    // wrote.
    auto& values = t.ctx->league.Plans[1].LineUsageShares;
    // Eleven different values, so a bar that reads its neighbour's value shows a wrong number.
    // Lines take indexes 0 to 3, pairs 4 to 6 and special units 7 to 10.
    values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    team::LineUsageBoxTexts box;
    team::DisplayLineUsageBox(*t.screen, box);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(box.LineValue[n], n);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(box.PairValue[n], 4 + n);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(box.SpecialValue[n], 7 + n);
    EXPECT_EQ(box.PairPct[1], "28%");  // 5 of 18
    EXPECT_EQ(box.PairMin[3], "23 Min");
    EXPECT_EQ(box.SpecialPct[1], "47%");  // 8 of 17
    // The last two special units have a total apart from the first two: 10 + 11 = 21.
    EXPECT_EQ(box.SpecialPct[4], "52%");  // 11 of 21
    team::SetLineUsage(*t.screen, box, team::UsageGroup::Pair, 2, 20);
    team::SetLineUsage(*t.screen, box, team::UsageGroup::Special, 3, 0);
    // Pair 2 is index 4 + 1 = 5 and special unit 3 is index 7 + 2 = 9. The other nine values must
    // stay as they were.
    EXPECT_EQ(values, (std::array<std::uint8_t, 11>{1, 2, 3, 4, 5, 20, 7, 8, 9, 0, 11}));
    EXPECT_EQ(box.PairValue[2], 20);
    EXPECT_EQ(box.SpecialPct[3], "0%");
}

// A usage change rewrites the estimate column by the redraw's rule, with its "30+" top.
TEST(LineUsageBox, AUsageChangeRewritesTheEstimateColumn) {
    LineTeam t;
    t.pair(1, 7) = 1;
    team::LineUsageBoxTexts box;
    // Pair 1 ends up with 25 of 25, the whole 60 minutes, which lifts slot 7's estimate past the
    // top of the scale.
    for (int n = 1; n <= 3; ++n)
        team::SetLineUsage(*t.screen, box, team::UsageGroup::Pair, n, n == 1 ? 25 : 0);
    // Stops the test if the estimate is below 30, because the text checked at the end would then
    // prove nothing.
    ASSERT_GE(t.ctx->sides->EstimatedToi[1][7], 30);
    const platform::Grid& g = t.grid();
    // Remains in place if no grid row belongs to slot 7, so the failure message says that he was
    // not listed.
    std::string shown = "(not listed)";
    // ListedSlots gives the slot shown on each grid row, and the estimate is the last column. The
    // roster is not redrawn after the change, so the new text must have been written by
    // SetLineUsage.
    for (int r = 1; r < g.rows(); ++r)
        if (t.screen->ListedSlots[static_cast<std::size_t>(r)] == 7) shown = g.text(r, g.cols() - 1);
    EXPECT_EQ(shown, "30+");
}

}  // namespace
