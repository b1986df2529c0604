#pragma once
// The play-call analysis: for each play call open at the decision, the outcome weights the
// driver computes for it (without playing anything), shown as percentages with the calls as
// columns and the outcomes as rows. The weights are computed on a copy of the game with a copy
// of the dice, so looking at the analysis never changes the game or its draws.
#include <array>
#include <string>

#include "engine/game/GameContext.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct AnalysisOption {
    std::string header;
    engine::Word call = engine::Word::Empty;
    bool visible = true;
};

// The four options [1..4] of the decision: the calls and their headers after the neutral-zone
// and strength passes; the fourth is computed but never shown.
std::array<AnalysisOption, 5> AnalysisOptions(const engine::Game& game);

enum class AnalysisState {
    Hidden,        // another tab is shown: nothing is computed
    NotAvailable,  // "Play Analysis Not Available "
    Grid,
};

struct PlayAnalysis {
    AnalysisState state = AnalysisState::Hidden;
    GridModel grid;  // 14 rows x 5 columns; a hidden column has share 0
};

inline constexpr const char* kAnalysisNotAvailable = "Play Analysis Not Available ";

// The analysis for the window: `tabShown` whether the analysis tab is the current one, `wide`
// whether the window is wider than 1.66 times its height (the headers are then indented).
PlayAnalysis BuildPlayAnalysis(const engine::GameContext& ctx, bool tabShown, bool wide);

// "12.5  " for 125 per mille.
std::string AnalysisCell(double perMille);

// Column `column` of the analysis grid from one run's weights: the outcome rows as percentages,
// the spacer rows empty, and "Misc" whatever of the thousand the other rows leave.
void FillAnalysisColumn(GridModel& grid, std::size_t column, const engine::PlayWeights& weights);

}  // namespace gamescreen
