#pragma once
// Lines, special units, extra-attacker and shootout orders, and depth charts of the team shown
// on the roster screen: their grids as plain data, and the edits a press on them makes. The
// roster window draws the grids and passes the presses; nothing here touches a file.
#include <array>
#include <functional>
#include <string>

#include "platform/Grid.h"
#include "team/roster/RosterScreen.h"

namespace team {

struct LineGrids {
    platform::Grid ForwardLinesGrid{25, 4, 1, 1};
    platform::Grid DefenseLinesGrid{25, 3, 1, 1};
    platform::Grid ExtraAttackerGrid{16, 2, 1, 1};
    platform::Grid ShootoutGrid{16, 2, 1, 1};
    platform::Grid Even3ForwardGrid{3, 4, 1, 1};
    platform::Grid Even3DefenseGrid{3, 3, 1, 1};
    std::string LinesLabel;
    int ThreeManEvenSelection = -1;  // list item, -1 none
    bool RemoveArmed = false;        // a left press in the forward or defence grid came first
    bool DisplayAllLinesChecked = false;
    int GridWidth = 6000;   // twips, the width the window gives the line grids
    int LabelMinWidth = 0;  // twips the window's font needs for the widest unit name
};

enum class LineGrid { Forward, Defense, Even3Forward, Even3Defense, ExtraAttacker, Shootout };
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };
// What a press did: nothing, a refusal (the window beeps), or a change (the window redraws).
enum class PressResult { Nothing, Beep, Changed };
// Asks a Yes/No question; true for Yes.
using AskYesNo = std::function<bool(const std::string& text)>;

// The unit shown on a row of the forward and defence grids; 0 for separator rows.
int UnitOfLineRow(int row);

void DisplayLines(RosterScreen& s, LineGrids& g);
// Column widths and row heights of the line grids for a grid width in twips; the redraw calls it
// with the last width, the window again whenever its grids change size. The label column is 0.21
// of the width, widened (up to two fifths) when the window's font needs more for a unit name.
void SizeLineGrids(LineGrids& g, int width, int labelMinWidth = 0);
PressResult PressLineGrid(RosterScreen& s, LineGrids& g, LineGrid grid, int row, int col, MouseButton button,
                          const AskYesNo& ask);
void ChooseThreeManEven(RosterScreen& s, LineGrids& g, int item);

// --- depth charts ---
struct DepthGrids {
    platform::Grid EvenDepthGrid{11, 5, 1, 1};
    platform::Grid PowerDepthGrid{11, 5, 1, 1};
    platform::Grid PenaltyDepthGrid{11, 5, 1, 1};
    platform::Grid GoalieGrid{11, 5, 1, 1};
};
enum class DepthChart { Even, Power, Penalty, Goalie };
// The depth place byte of a chart column (nullptr where the column has none).
std::uint8_t* DepthField(core::PlayerRecord& p, DepthChart chart, int col);
void DisplayDepthCharts(RosterScreen& s, DepthGrids& g);
PressResult ClickDepthGrid(RosterScreen& s, DepthGrids& g, DepthChart chart, int row, int col);

// --- autofill and clear ---
enum class DepthPart { All, Even, Power, Penalty, Goalie };
enum class LinePart { All, Forwards, Defensemen, ExtraAttackers, Shootout };
void AutofillDepth(RosterScreen& s, DepthPart part);
void ClearDepth(RosterScreen& s, DepthPart part);
// Asks whether to clear first and whether inactive players may be used, then fills.
void AutofillLines(RosterScreen& s, LinePart part, const AskYesNo& ask);
void ClearLines(RosterScreen& s, LinePart part);

// --- line sets ---
void SaveLineSet(RosterScreen& s, int set);
void LoadLineSet(RosterScreen& s, LineGrids& g, int set);

// --- line usage box ---
struct LineUsageBoxTexts {
    std::string TeamLabel;
    platform::Colour TeamForeColor = 0, TeamBackColor = 0;   // the title is in the team's colours
    std::array<std::string, 5> LineLabel, LinePct, LineMin;  // 1..4
    std::array<std::string, 4> PairLabel, PairPct, PairMin;  // 1..3
    std::array<std::string, 5> SpecialLabel, SpecialPct;     // 1..4
    std::array<int, 5> LineValue{};
    std::array<int, 4> PairValue{};
    std::array<int, 5> SpecialValue{};
    std::string NotAvailableNote;
    bool NotAvailableVisible = false;
};
enum class UsageGroup { Line, Pair, Special };
void DisplayLineUsageBox(RosterScreen& s, LineUsageBoxTexts& box);
// A usage scroll bar moved: stores the value, refreshes the shares and the estimate column.
void SetLineUsage(RosterScreen& s, LineUsageBoxTexts& box, UsageGroup group, int index, int value);

}  // namespace team
