#pragma once
// The host's part of a network game. The host runs the engine: it sends the start messages, a
// decision point at every play box, the game state at every update point (its `SendGameUpdate`
// replaces the engine's do-nothing default through PlayServices), each play's narration with a
// wait for the client's two acknowledgements, and it runs the client's play calls through the
// same routines as its own clicks.
//
// Every wait for the client is bounded and ends at once when the connection goes. A lost
// connection marks the game lost; the loop that drives the game ends it through the engine's
// abandon path at its next step (`EndLostGame`), never in the middle of a play.
#include <chrono>
#include <functional>
#include <string>

#include "engine/game/GameContext.h"
#include "gamescreen/NetGameState.h"
#include "gamescreen/NetSession.h"

namespace gamescreen {

// Waits for the other machine while the program's events go on (socket reads included).
class NetWaiter {
public:
    virtual ~NetWaiter() = default;
    // Returns whether `done` came true before `bound` passed.
    virtual bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) = 0;
};

inline constexpr std::chrono::milliseconds kNetAckBound{30000};

class NetHostGame : public engine::NetworkService, public NetGameHandler {
public:
    NetHostGame(NetSession& session, NetWaiter& waiter);

    // The game the host plays (its PlayServices hold this object as the network service and
    // `presenter()` as the presenter). `inner` is the presenter that shows the plays.
    void bind(engine::GameContext& ctx, engine::PresenterService& inner);

    // The chosen side of the client: roles set, and the four start messages sent. False (and
    // the user told) when the game cannot be described to the other machine.
    bool SendGameStart(int clientSide);

    // --- engine::NetworkService ---
    void SendGameUpdate(engine::GameContext& ctx) override;
    void SendPlayBox(engine::GameContext& ctx) override;

    // --- NetGameHandler ---
    bool Received(NetSession& session, const NetFrame& frame, std::string& error) override;
    void ConnectionLost(NetSession& session) override;

    engine::PresenterService& presenter() { return presenter_; }

    bool gameLost() const { return lost_; }
    // Ends a lost game through the engine's abandon path; the loop calls it between plays.
    void EndLostGame();

    std::chrono::milliseconds ackBound = kNetAckBound;
    bool PbpReceivedAck = false;
    bool PbpViewedAck = false;
    int updatesSent = 0;
    int playBoxesSent = 0;
    int callsRun = 0;
    std::string lastCallRun;  // the routine the last play call ran

private:
    class Presenter : public engine::PresenterService {
    public:
        explicit Presenter(NetHostGame& host) : host_(host) {}
        void ShowPlayResult(engine::GameContext& ctx) override;

    private:
        NetHostGame& host_;
    };

    bool waitForAck(const bool& flag, const char* what);
    bool runPlayCall(const NetFrame& frame, std::string& error);
    void sendPlayByPlay(engine::GameContext& ctx);

    NetSession& session_;
    NetWaiter& waiter_;
    engine::GameContext* ctx_ = nullptr;
    engine::PresenterService* inner_ = nullptr;
    Presenter presenter_{*this};
    bool lost_ = false;
};

}  // namespace gamescreen
