#pragma once
// The computer general manager: brings the dressed roster of the side `load.CurrentSide` to
// the league's dressing limits. It protects the side's regulars, rests players whose real
// season shows missed games, then dresses or scratches one defenceman, forward or goalie at a
// time by score until the counts meet the limits. It changes the players' ScratchMark
// (InactiveMark), the side's not-dressed flags and counts, and the run values kept in
// GameSides (ProtectMarks, GmSeasonInfo, GamesRemaining, TeamGameNumber); it saves nothing.
//
// The caller sets the side's limits (SetSideRosterLimits) first and, for a run the user asked
// for, GmUserRequest to 1 around the call.
#include "core/teamload/ComputerGM.h"
#include "core/teamload/TeamLoad.h"

namespace core {

// One run for the side; nothing happens on a network client (`netClient`), nor during a game
// for a human-coached side without a user request, nor in a resumed game.
void SetRosterToLeagueLimit(TeamLoad& load, bool netClient = false);

// The six single choices: each dresses or scratches at most one player of the side, the one
// with the highest score above 0 (ties to the lower slot), and keeps the counts up to date.
void DressForward(TeamLoad& load);
void ScratchForward(TeamLoad& load);
void DressDefenceman(TeamLoad& load);
void ScratchDefenceman(TeamLoad& load);
void DressGoalie(TeamLoad& load);
void ScratchGoalie(TeamLoad& load);

}  // namespace core
