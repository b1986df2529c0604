#pragma once
// Signing one player to a team: the draft room's "Draft" (a human pick or a free agent signed
// onto the team on the clock) and every computer pick call PutPlayerOnTeam. It finds a place
// on the team's roster list, writes the team record and the player record, clears the settings
// the player carried from his former team and converts his hitting rating once.
#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftState.h"

namespace team::draft {

enum class PlaceOutcome {
    Placed,
    NoFreeAgents,      // nobody is a free agent any more: the draft stops
    NoPlayerSelected,  // no player chosen (or a computer with no candidate): the draft stops
    FullRoster,        // no place on the roster: the draft stops, the player stays a free agent
    Refused,           // the player cannot be named in the draft files: nothing changed
};

struct PlaceResult {
    PlaceOutcome outcome = PlaceOutcome::Placed;
    DraftNotice notice;  // empty text when placed
    int rosterSlot = 0;  // the roster entry (1..50) the player went to
};

// Places player state.SelectedSlot (of load.league.Players) on team state.DraftTeamOnClock and
// writes "HKTEAMS" and "HKPLAYER". The receiving team is loaded into game side 1 when its roster
// list has no empty entry, so a player who has left it (the fewest replayed-season games first,
// at most 80) is replaced; his entry, never one of another team, is taken. Sets
// state.PlayersLeftCt, and state.DraftStopFlag for every outcome but Placed. In a round-by-round
// draft with a current pick, the pick is recorded (in memory) only when the player was placed.
// Throws platform::FileError when a league file cannot be read or written.
PlaceResult PutPlayerOnTeam(core::TeamLoad& load, DraftState& state);

// Clears what a player carries from his former team: his lines, pairs, depth places, plan
// places and the always-active flag.
void ClearTeamSettings(core::PlayerRecord& player);

}  // namespace team::draft
