#pragma once
// The rink's share of the game window's full refresh, in its fixed order: the placement for the
// situation, the view of the orientation, then the marker drawing.
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// Nothing changes while the game is in fast mode or waits in the continue box.
void RefreshRink(RinkModel& model, const RinkInputs& in, const core::DisplayTemplateSet& templates,
                 core::Dice& dice);

}  // namespace gamescreen
