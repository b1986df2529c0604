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
#include <optional>
#include <string>
#include <vector>

#include "engine/game/GameContext.h"
#include "engine/lines/UnitState.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetSession.h"
#include "gamescreen/video/ShotLog.h"

namespace gamescreen {

// Waits for the other machine while the program's events go on (socket reads included).
class NetWaiter {
public:
    virtual ~NetWaiter() = default;
    // Returns whether `done` came true before `bound` passed.
    virtual bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) = 0;
};

inline constexpr std::chrono::milliseconds kNetAckBound{30000};
// The client shows the play as the host does, its own shots waiting for its user's click.
inline constexpr std::chrono::milliseconds kNetViewedBound{600000};

// What the client's user reads (as a chat line) when the host refuses the plan it sent.
inline constexpr const char* kNetPlanRefusedChat = "Host refused your game plan (damaged).";

// What is wrong with the lineup of the client's side once the call's settings are taken (checked
// on a scratch copy: the check itself empties the places the strength leaves vacant). The host
// refuses such a call; the client tells its own user first.
engine::LineupProblem CallLineupProblem(const engine::GameContext& ctx, int clientSide,
                                        const PlayCallPayload& call);

class NetHostGame : public engine::NetworkService, public NetGameHandler {
public:
    NetHostGame(NetSession& session, NetWaiter& waiter);

    // The game the host plays (its PlayServices hold this object as the network service and
    // `presenter()` as the presenter). `inner` is the presenter that shows the plays.
    void bind(engine::GameContext& ctx, engine::PresenterService& inner);
    // The game has gone (its window closed): a call that comes now is refused.
    void unbind();

    // The chosen side of the client: roles set, and the four start messages sent. False (and
    // the user told) when the game cannot be described to the other machine.
    bool SendGameStart(int clientSide);

    // --- engine::NetworkService ---
    void SendGameUpdate(engine::GameContext& ctx) override;
    void SendPlayBox(engine::GameContext& ctx) override;
    void DecisionOffered(engine::GameContext& ctx) override;

    // --- NetGameHandler ---
    bool Received(NetSession& session, const NetFrame& frame, std::string& error) override;
    void ConnectionLost(NetSession& session) override;

    engine::PresenterService& presenter() { return presenter_; }

    bool gameLost() const { return lost_; }
    // Ends a lost game through the engine's abandon path; the loop calls it between plays.
    void EndLostGame();

    // The host's loop rests for the client's decision: a call that came while the host was
    // busy runs now; a call of the client's that left the decision point as it was (a timeout)
    // has its answer in the same decision point sent again, or the client would wait for ever.
    void DecisionWaiting(engine::GameContext& ctx);
    // The end of the game: GAMEDONE after the last update.
    void SendGameDone();
    // The host's window has painted the game: a decision point held for it goes now, with the
    // marker places the window shows.
    void WindowPainted();

    // How a client's play call runs once it has passed its checks: the game window runs it as
    // one of its own decisions and carries on from it, false when the loop is busy (the call
    // then waits for the loop's rest). Unset: the call runs at once.
    std::function<bool(const std::function<void()>& run)> runCall;
    // The play's shot-video log, completed, sent with its narration. Unset or null: the play
    // goes without shots.
    std::function<const ShotLog*()> playShots;
    // The game was lost (the connection went, a wait ran out): the window ends it.
    std::function<void()> lostNotice;
    // The marker places the host's window shows, written into a decision point as it goes.
    // Set: the engine's decision points wait for the window's paint (or go before any other
    // message, so nothing arrives out of its order).
    std::function<void(PlayBoxPayload&)> markerPlaces;

    std::chrono::milliseconds ackBound = kNetAckBound;
    std::chrono::milliseconds viewedBound = kNetViewedBound;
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

    void markLost();
    bool waitForAck(const bool& flag, const char* what, std::chrono::milliseconds bound);
    bool runPlayCall(const NetFrame& frame, std::string& error);
    void dispatchCall(engine::GameContext& ctx, int cs, const PlayCallPayload& call);
    void sendPlayByPlay(engine::GameContext& ctx);
    void sendPlayBoxNow(engine::GameContext& ctx);
    void sendHeldBox();

    NetSession& session_;
    NetWaiter& waiter_;
    engine::GameContext* ctx_ = nullptr;
    engine::PresenterService* inner_ = nullptr;
    Presenter presenter_{*this};
    bool lost_ = false;
    bool callAnswered_ = true;  // a decision point has gone out since the client's last call
    // A call that came while the host's loop was busy (the host may take a routine decision of
    // the client's side itself); dropped when a newer decision point goes out.
    std::optional<NetFrame> pendingCall_;
    std::optional<PlayBoxPayload> heldBox_;     // a decision point waiting for the window's paint
    std::vector<platform::Bytes> heldUpdates_;  // the updates that came after it
};

}  // namespace gamescreen
