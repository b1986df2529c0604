#pragma once
// The play's shot-video log between the host's log and the PLAYBYPLAY message: the host sends
// each line's entry in the message's tables, and the client rebuilds its own log from them, so
// its screen shows the same shots. The tables hold no roster slots for the blocker and the
// screen, only their places on the ice: the client finds who stood there among the skaters the
// message says played.
#include "gamescreen/network/NetPayloads.h"
#include "gamescreen/video/ShotLog.h"

namespace gamescreen {

// Lines 1 to the payload's line count (at most 50) of `log` into the payload's shot tables.
void FillShotTables(PlayByPlayPayload& p, const ShotLog& log);

// The client's log as the received play's tables give it; every other line empty.
void ApplyShotTables(ShotLog& log, const PlayByPlayPayload& p);

}  // namespace gamescreen
