#pragma once
// Releasing players over the league's roster maximum: while the team loaded in
// `load.CurrentSide` holds more players than the maximum, the one with the least real time on
// ice goes to the free-agent pool (team 999), enough goalies being kept. Each release is
// written to the league's player file at once; the team is saved right after its releases so
// its roster list never names a player the file already shows as a free agent.
#include "core/teamload/TeamLoad.h"

namespace team {

struct ReleaseResult {
    int released = 0;
    bool ok = true;  // false when a write failed; the reason is in load.messages
};

ReleaseResult ReleaseExcessPlayers(core::TeamLoad& load);

}  // namespace team
