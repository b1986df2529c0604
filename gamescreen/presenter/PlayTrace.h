#pragma once
// The play trace: a diagnostic text of one play step (the teams and the strength as it began,
// the clock, the situation before and after, two faceoff flags, the last play's summary, the
// play's lines, the passers and the shooter, the strength after it), for a Yes/No box. "Yes"
// goes on tracing the plays asked for, "No" stops tracing; neither touches the game.
#include <string>
#include <utility>

#include "core/league/League.h"
#include "engine/game/Game.h"

namespace gamescreen {

// Lines parted by '\r'. Read before the play's bookkeeping rebuilds the trace summary.
std::string PlayTraceText(const engine::Game& game, const core::League& league);

// The trace switch: on for the next play, or for every play until the box's "No" turns it off.
struct PlayTraceSwitch {
    bool nextPlay = false;
    bool everyPlay = false;
    // True when this play is to be traced; a one-play trace is spent by it.
    bool Take() { return std::exchange(nextPlay, false) || everyPlay; }
    void Stop() { nextPlay = everyPlay = false; }
};

}  // namespace gamescreen
