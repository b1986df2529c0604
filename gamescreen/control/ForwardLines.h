#pragma once
// The game window's line-change frame, as plain C++: what its forwards and defencemen grids, the
// grids' header rows and the lists of all forward units and defence pairs show for the side whose
// lines are up, and what a click on the grids, a double-click on a list, "Cancel" or "CPU Change"
// does to that side's lineup. The two halves are twins and share their checks.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/WordLists.h"
#include "engine/game/GameContext.h"
#include "platform/Colour.h"

namespace gamescreen {

inline constexpr const char* kClearPuckText = "You must clear the puck in order to make a line change!";
inline constexpr const char* kLinesLockedCaption = "Line Changes Locked";
inline constexpr int kForwardsGridColumns = 13;
inline constexpr int kUnitListColumn = 12;  // the header's "+ " cell
inline constexpr int kDefensemenGridColumns = 10;
inline constexpr int kDefensemenHeaderColumns = 11;
inline constexpr int kPairListColumn = 10;  // the defence header's "+ " cell

// What the grids show. Forwards: rows 1..3 are LW, C and RW; columns 0..2 the forward on the ice
// (position, name, energy), 3 hidden, 4/5, 6/7, 8/9 and 10/11 the name and energy of the
// strength's first to fourth unit, 12 hidden; row 0 holds the texts the header row shows.
// Defence: rows 0 and 1 are LD and RD, columns 0..9 as the forwards' with the first to third pair;
// its header reads "Pair 1" to "Pair 3" over columns 4, 6, 8 and "+ " in column 10.
struct LinesFrameView {
    int side = 0;  // the side whose lines are shown
    std::array<std::array<std::string, kForwardsGridColumns>, 4> cells{};
    std::array<std::string, kForwardsGridColumns> header{};
    std::array<std::array<std::string, kDefensemenGridColumns>, 2> defence{};
    std::array<std::string, kDefensemenHeaderColumns> defenceHeader{};
    // "Riverton Line Changes" as the decision is set up, "Riverton Lines" once the grids have been
    // drawn again for a change or at the continue box, or "Line Changes Locked".
    std::string caption;
    bool locked = false;
    bool takesClicks = true;                           // locked, the grids still take manual entry's changes
    platform::Colour fore = platform::colours::Black;  // the fixed cells and the header
    platform::Colour back = platform::colours::White;
};

// The side whose lines the frame works on: the side to decide (a faceoff names it in its last
// character), or the side the manual-entry panel chose (`manualSide`, 0 none).
int LinesWorkSide(const engine::Game& g, int manualSide);

// The grids for `side`; nothing while the computer coaches it (the grids keep what they showed).
// `redrawn`: the grids have been drawn again since the decision was set up (a change of lines).
std::optional<LinesFrameView> BuildLinesFrame(const engine::Game& g, const core::League& league, int side,
                                              bool redrawn);

// The list of all forward units or defence pairs 1..21 of `side`, with a separator after each
// strength's units (26 lines), in the side's team colours. Without word tables the stock
// position codes stand.
struct ExtraUnitList {
    std::vector<std::string> lines;
    platform::Colour fore = platform::colours::Black;
    platform::Colour back = platform::colours::White;
};
ExtraUnitList ExtraForwardLineLines(const engine::Game& g, const core::League& league,
                                    const core::WordTables* words, int side);
ExtraUnitList ExtraDefensePairLines(const engine::Game& g, const core::League& league, int side);
// The unit of list line `item` (0-based); 0 for a separator or no line.
int ExtraUnitOfListItem(int item);

// What a click on the grids came to.
struct LinesClick {
    enum class Outcome {
        Nothing,         // refused silently, or a cell that stands for nothing
        Beep,            // a penalty shot is being taken
        Message,         // `message` told (with `title`); nothing changed
        QuickSub,        // the quick substitution opens for `position` of `side`
        Changed,         // the lineup of `side` changed
        ToggleList,      // the list of all forward units opens or closes for `side`
        TogglePairList,  // the list of all defence pairs opens or closes for `side`
    };
    Outcome outcome = Outcome::Nothing;
    std::string message, title;
    int side = 0;
    int position = 0;
};

// What the click needs of the window: its input guard passed, and the manual-entry panel's side.
struct LinesClickInputs {
    bool guardOpen = true;
    int manualSide = 0;
};

// A click on the forwards grid at `row` 1..3 and `column` 0..12.
LinesClick ForwardsGridClick(engine::GameContext& ctx, const LinesClickInputs& in, int row, int column);
// A click on the header row at `column` 0..12.
LinesClick ForwardsGridHeaderClick(engine::GameContext& ctx, const LinesClickInputs& in, int column);
// A click on the defencemen grid at `row` 1..2 (LD, RD) and `column` 0..9.
LinesClick DefensemenGridClick(engine::GameContext& ctx, const LinesClickInputs& in, int row, int column);
// A click on the defence header row at `column` 0..10.
LinesClick DefensemenGridHeaderClick(engine::GameContext& ctx, const LinesClickInputs& in, int column);
// After the quick substitution closed on a player of `side`: the change is recorded.
void AfterLinesQuickSub(engine::GameContext& ctx, int side);

// A change of lines the game screen made for `side`: recorded as made and shown pending, the
// side's tactics derived again where the computer's or the shift's alone rule them, and the
// ratings on the ice brought in line with it.
void RecordLineChange(engine::GameContext& ctx, int side);
// A double-click on list line `item` of `side`'s forward units or defence pairs: that unit goes
// on. False (a beep) for a separator.
bool ExtraForwardLineChosen(engine::GameContext& ctx, int side, int item);
bool ExtraDefensePairChosen(engine::GameContext& ctx, int side, int item);
// "Cancel": the skaters of the side to decide go back to the lineup of the decision point, and
// the play potential to what the play left it at; the goalie's place stays as it is.
LinesClick CancelLineChanges(engine::GameContext& ctx, const LinesClickInputs& in);
// "CPU Change": tells the side to decide that icing forbids a change; otherwise nothing.
LinesClick RollLines(engine::GameContext& ctx, const LinesClickInputs& in);

}  // namespace gamescreen
