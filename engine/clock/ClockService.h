#pragma once
// The seam of the play box and game clock. The play box (the next decision point) and the game clock.
// The routines here are the defaults; a test or a front end derives from this class and
// overrides the routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class ClockService {
public:
    virtual ~ClockService() = default;

    // The decision point after a play (clock/PlayBox.h).
    virtual void SetPlayBox(GameContext& ctx);
    // How promising the next play is, 1..10 (clock/PlayPotential.h).
    virtual void ComputePlayPotential(GameContext& ctx);
    // The seconds the resolved play takes (clock/PlayTime.h).
    virtual void ComputePlayTime(GameContext& ctx);
    // Charges the play to the players, runs the period clock, ends periods, overtime and the
    // game (clock/GameClock.h).
    virtual void RunClock(GameContext& ctx);
    // Finishes a game that is over, once (clock/GameClock.h).
    virtual void EndGame(GameContext& ctx);
    // Picks the finished game's three stars into the game's StarSides and StarSlots before the
    // end of the game tells them. The stars belong to the posting (season): without it a game
    // has none.
    virtual void PickThreeStars(GameContext&) {}
    // Posts the finished game to the league. Without the posting (season): nothing.
    virtual void PostGame(GameContext&) {}
    // A zoom target has been reached: the game goes back to its user (clock/GameClock.h).
    virtual void StopAtSimPoint(GameContext& ctx);
    virtual void FillShootoutList(GameContext&) {}  // stand-in: the shootout list comes with the game screen
};

}  // namespace engine
