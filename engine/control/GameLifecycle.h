#pragma once
// The start and the end of a game on the game screen, as far as they change the game: the
// pre-game steps before the first play (rosters of human sides, the starting lineups, the
// anthems, the spoken lineups), and abandoning a game in progress. The screen shows what these
// routines cue; they decide and keep count so that each happens once per game.
#include "engine/game/GameContext.h"

namespace engine {

// The side whose roster the screen is to show before the first play, marked as shown and with
// its goalie of the day (the game plan's starter for the date, when he dresses) in net; 0 when
// every human side has had its roster (or in a network game, where no roster is shown).
int NextPregameRosterSide(GameContext& ctx);

// What the screen is to do at a press before the call: show the starting lineups, play one
// side's anthem (the press then makes no call), speak the starting lineups.
struct PregameCues {
    bool showStartingLineups = false;
    int anthemSide = 0;  // 1 or 2: this side's anthem plays and the press ends there
    bool announceLineups = false;
};

// The pre-game steps of a pressed call button (not of a key or the computer's own decision):
// the screen runs them once the command guard lets the press through and before it issues
// the command, which it skips when an anthem plays. `rosterShown`: the roster window is open.
PregameCues RunPregameSteps(GameContext& ctx, bool rosterShown);

// A close request on a game still running must be confirmed; a finished game just closes.
bool CloseNeedsConfirmation(const Game& g);

// The user leaves a game in progress: the network roles end and the game state is cleared
// through the game preparation, leaving no game in progress.
void AbandonGame(GameContext& ctx);

}  // namespace engine
