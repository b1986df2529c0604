#pragma once
// The seam of the network play and the league's ticker. What a network game sends and the league's score
// ticker. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // The host's game state after a play, a period's change and the game's end; the network front
    // end sends it to the other machine.
    virtual void SendGameUpdate(GameContext&) {}
    // The host's decision point, at the end of every play box; the network front end sends it.
    virtual void SendPlayBox(GameContext&) {}
    // The decision point has been offered (to a human side with the buttons it drew, or to the
    // computer): a decision point still waiting to go takes the buttons with it.
    virtual void DecisionOffered(GameContext&) {}
    // A snapshot of the game for the league's score ticker, at the play driver's random moments.
    // None is written here: games played side by side would append to the one file at once.
    virtual void AppendTickerRecord(GameContext&) {}
};

}  // namespace engine
