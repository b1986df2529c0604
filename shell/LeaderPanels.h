#pragma once
// The opening screen's league panel as its chooser names it: gathers what the chosen panel
// reads (the ranking tables, the award lists, the top-40 and played-games files) and paints it
// into plain cells. The main window draws the result.
#include <string>

#include "core/Session.h"
#include "shell/PanelCanvas.h"
#include "shell/StartUp.h"

namespace shell {

struct NewsPanelInputs {
    PanelGeometry geometry;
    std::string choice;       // the chooser's text
    double standingsTop = 0;  // the first standings cell's top, twips
};

// True when the chooser's text names one of the league panels (not a team's snapshot).
bool IsLeaguePanel(const std::string& choice);

// Paints the league panel `in.choice` names. The files it measures are never created. A leader
// whose stored photo name is unusable gets the default name in `state.Players` (memory only).
PanelPaint PaintNewsPanel(core::Session& session, MainMenuState& state, const NewsPanelInputs& in);

}  // namespace shell
