#pragma once
// The seam of the network play and the league's ticker. What a network game sends and the league's score
// ticker. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class NetworkService {
public:
    virtual ~NetworkService() = default;

    virtual void SendGameUpdate(GameContext&) {}      // stand-in: not written yet: does nothing
    virtual void AppendTickerRecord(GameContext&) {}  // stand-in: not written yet: does nothing
};

}  // namespace engine
