#pragma once
// The steps of a play's resolution that more than one stage calls. The frame (the opening, the
// result adjustments, the per-play marks, the lead-in, the dispatch and the clear, turnover,
// rush and miss branches) calls the save and goal branches and the end stage; the save branch
// and the end stage call back into the frame's helpers.
#include <string>

#include "engine/resolution/ResolutionState.h"

namespace engine {

struct GameContext;
struct Game;

// --- The frame's helpers ----------------------------------------------------------------------
// Clears the per-play state of a play step and takes its snapshots.
void BeginPlayStep(GameContext& ctx);
// Builds the running log's head of the play (period, clock, team, situation, strength).
void BuildPlayLogHeader(GameContext& ctx);
// Opens the next play-log entry (period, "-----", team, strength) and returns its index.
int OpenPlayLogEntry(GameContext& ctx);
// After-whistle lines at the end of the resolution; the penalty scrum ends with the
// post-whistle fight check.
void AddPreFaceoffScrum(GameContext& ctx);
void AddPenaltyScrum(GameContext& ctx);
// Ends the play with the puck frozen along the boards.
void FreezePuckAlongBoards(GameContext& ctx);
// May add a puck-battle line.
void AddPuckBattleLine(GameContext& ctx);
// Picks the new puck carrier of the side that won the puck.
void PickNewPuckCarrier(GameContext& ctx);
// The possession line of the player in `slot` of `side`, who gains the puck: his name, or his
// team's when he is not on the ice, in that side's colours.
void NarratePossessionOf(GameContext& ctx, int side, int slot);
// Where the puck goes after a missed or blocked shot.
void ResolveLoosePuck(GameContext& ctx);
// The passers of an odd-man rush.
void PickRushPassers(GameContext& ctx);
// A side's five skater slots now, which tell the next play whether its line changed. The end
// stage keeps them in `game.resolution.LastUnits`.
UnitSlots CurrentUnitSlots(const Game& g, int side);

// --- The save and goal branches, the end stage ------------------------------------------------
// The save branch: the rebound draw, the save, and a rebound shot. Returns true when the play
// goes on as a new shot, so the dispatch runs again.
bool ResolveSaveBranch(GameContext& ctx);
// The goal branch: narration, assists, the goal summary and the goal statistics.
void ResolveGoalBranch(GameContext& ctx);
// A fight after the whistle, called at the end of the penalty scrum.
void CheckPostWhistleFight(GameContext& ctx);
// Everything after the dispatch: the next decision, the delayed penalty, faceoff momentum,
// random hits, clock texts, the penalty box, possession lines and the play's wrap-up.
void RunEndStage(GameContext& ctx);
// The elapsed-time text of the play's end ("19:59", "1:05", ":42").
void FormatClockTime(GameContext& ctx);
// The passing build-up of a rush before a zone decision.
void NarrateRushPass(GameContext& ctx);
// Marks a scoring chance and counts even-strength shots.
void MarkScoringChance(GameContext& ctx);

}  // namespace engine
