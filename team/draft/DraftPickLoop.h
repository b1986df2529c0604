#pragma once
// The draft room's two ways of making picks. "Continue Draft" (ContinueDraft) runs a
// round-by-round draft: it finds the next open pick of the draft order, lets computer general
// managers pick at once and stops at a human's pick, at the end, or when a pick cannot be made.
// "Draft" (DraftPlayer) is the human pick: it places the chosen player on the team on the
// clock, then records the pick and continues a round-by-round draft, or logs a manual pick.
// The draft files are saved at every pass of the loop and after a manual pick.
#include <optional>
#include <string>

#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftState.h"

namespace team::draft {

enum class DraftStop {
    NoFreeAgents,    // nobody left to draft
    DraftComplete,   // every pick of the order is made (or there are no rounds)
    HumanTurn,       // a human general manager is on the clock: enable "Draft"
    PickFailed,      // a pick could not be made (no candidate, full roster ...): it stays open
    UnknownManager,  // a general manager byte that is neither human nor computer
};

struct LoopResult {
    DraftStop stop = DraftStop::DraftComplete;
    std::optional<DraftNotice> notice;  // what to show the user, if anything
    std::string pickLabel;              // "Round:3" once round 3 holds no open pick; "" if unchanged
    int picksMade = 0;                  // computer picks made by this run
};

// The first cell of rounds 1..RoundCount and picks 1..255, round by round, with a team and no
// player: sets state.DraftRound and state.DraftPickNo to it and returns true. The rounds found
// without an open pick before it give `lastFullRound` (the last of them, 0 for none).
bool FindNextPick(DraftState& state, int* lastFullRound = nullptr);

// Continue Draft: pass after pass until one of the stops. Each computer pick writes "HKTEAMS",
// "HKPLAYER" and the team's game plan (DepthRebuildFlag 1, so its next load rebuilds its lines).
// Throws platform::FileError when a league file cannot be read or written.
LoopResult ContinueDraft(core::TeamLoad& load, DraftState& state);

struct HumanPickResult {
    bool placed = false;
    std::optional<DraftNotice> notice;  // a refusal, or the place's stop
    std::optional<LoopResult> loop;     // the Continue Draft that followed a round-by-round pick
};

// Draft: places state.SelectedSlot on state.DraftTeamOnClock. A round-by-round pick needs a
// current pick before anyone is placed; once placed it is recorded and the draft continues. A
// manual pick goes into the first free entry of the manual draft log (none when all 8000 are
// used) and the draft files are saved. state.SelectedSlot is 0 afterwards when the player was
// placed.
HumanPickResult DraftPlayer(core::TeamLoad& load, DraftState& state);

}  // namespace team::draft
