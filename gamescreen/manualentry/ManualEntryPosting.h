#pragma once
// Posting a manual entry: the panel's choices become the engine's inputs for the play (its
// result, the players named, the penalty, fight and injury tables), the entry's own short log is
// written, and the play runs through the engine's play driver as if the dice had drawn it.
#include "engine/game/GameContext.h"
#include "gamescreen/manualentry/ManualEntryPanel.h"

namespace gamescreen {

// Posts the entry on the panel and runs the play (at a faceoff: the faceoff, won by the chosen
// side, and its play). In a shootout nothing is posted. The panel is hidden; the presentation
// of the play rebuilds it.
void PostManualEntry(ManualEntryPanelState& panel, engine::GameContext& ctx);

// The inputs alone, without running the play (posting runs them, then the play).
void SetManualEntryInputs(ManualEntryPanelState& panel, engine::GameContext& ctx);

// With the league's "ME Play-By-Play" on "Play Result", the play just posted shows its entry's
// log instead of the engine's narration: the log's lines and sides become the play's lines.
// False (nothing changed) for any other play, or when the entry wrote no line.
bool UseManualEntryLog(ManualEntryPanelState& panel, engine::GameContext& ctx);

}  // namespace gamescreen
