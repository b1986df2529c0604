#pragma once
// One machine's end of a network game connection: the call (hosting, joining, accepting,
// declining), the check of the protocol version and passphrase both users entered, the role
// flags, chat, and the dispatch of every whole frame that arrives.
//
// Bytes that arrive are only queued; the frames are dispatched from `Pump`, which the program
// runs from its event loop (never inside the socket's read), so a handler may wait for the other
// machine or open a window. `Pump` may run nested inside such a wait: each frame is taken off the
// queue before it is handled, so nested runs carry on in order.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gamescreen/network/NetFrames.h"
#include "gamescreen/network/NetTransport.h"

namespace gamescreen {

class NetSession;

// The game's side of the messages (start exchange, decision points, updates, plays, calls).
class NetGameHandler {
public:
    virtual ~NetGameHandler() = default;
    // A frame of a game kind; false when it failed a check (the session reports it and goes on).
    virtual bool Received(NetSession& session, const NetFrame& frame, std::string& error) = 0;
    // The connection is gone: end the game through its abandon path.
    virtual void ConnectionLost(NetSession&) {}
};

// The texts the user reads.
inline constexpr const char* kNetWaitingText = "Waiting For Incoming Call...";
inline constexpr const char* kNetCallArrivedText = "Call has arrived, accept or decline?";
inline constexpr const char* kNetEnterAddressText = "Enter IP address of host computer and select connect.";
inline constexpr const char* kNetLocatingText = "Locating host computer...";
inline constexpr const char* kNetCallAcceptedText = "Call Accepted!";
inline constexpr const char* kNetConnectedLabelText = "Connected To Internet Opponent";
inline constexpr const char* kNetConnectionClosedText = "The connection to the other machine was closed.";

// A machine that sends this many messages that fail their checks is broken or hostile: the
// connection is closed. The user is told of the first; the others are only logged.
inline constexpr int kNetRefusedFramesToClose = 5;
// What the user was told is kept this far back (the newest kept).
inline constexpr std::size_t kNetToldKept = 50;
// A caller must say which version it runs within this time, or the host drops it: the host has
// one line for callers, and a caller that sends nothing would hold it for ever.
inline constexpr int kNetIdentifyBoundMs = 15000;

class NetSession {
public:
    enum class Status {
        Idle,       // no connection (the host listens, the client enters an address)
        Calling,    // the client's connect is under way or waits for the host's answer
        Ringing,    // the host has a caller waiting for Accept or Decline
        Connected,  // the call is accepted: a network game may be played
    };

    NetSession(NetRole role, NetTransport& transport, std::string passphrase);
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    NetRole role() const { return role_; }
    Status status() const { return status_; }
    const std::string& peerAddress() const { return peer_; }
    // The other machine has said which version it runs and its passphrase matched.
    bool peerIdentified() const { return peerHelloOk_; }
    // The window's message line ("Waiting For Incoming Call...", "Call Accepted!", ...).
    const std::string& messageText() const { return message_; }
    void setPassphrase(std::string passphrase) { passphrase_ = std::move(passphrase); }

    // Role flags of this machine, the same meaning as the game's.
    bool NetHost = false;
    bool NetClient = false;
    bool OpponentReady = false;
    int NetClientSide = 0;
    int NetHostSide = 0;
    int NetLocalSide() const { return NetHost ? NetHostSide : NetClient ? NetClientSide : 0; }

    // The client's Connect: the connect itself is the transport's; this only records it.
    void ConnectStarted();
    // The user's answers on the host.
    bool AcceptCall();
    void DeclineCall();
    // Disconnect (and the program's exit): closes the connection and resets the roles.
    void Disconnect();

    void Send(NetKind kind, const platform::Bytes& payload = {});
    void SendChat(const std::string& typed);
    void SendReady() { Send(NetKind::Ready); }

    // The game's messages changed the role flags: windows refresh.
    void RolesChanged() { notify(); }

    // Tells the user (and keeps it in `told`, the newest kNetToldKept).
    void Tell(const std::string& text);

    // The bound a caller has to identify itself has passed for the connection `serial` (the one
    // `scheduleIdentifyCheck` named): a host whose caller has not said which version it runs
    // closes that connection and listens again. A later connection is left alone.
    void IdentifyBoundPassed(int serial);

    // Dispatches every whole frame queued.
    void Pump();

    NetGameHandler* game = nullptr;
    // What the user is told (a message box in the windows); unset: kept in `told`.
    std::function<void(const std::string&)> tell;
    std::vector<std::string> told;
    // The status, flags or message changed: windows refresh.
    std::function<void()> changed;
    // How queued bytes get dispatched: the program posts `Pump` to its event loop; unset: at once.
    std::function<void()> schedulePump;
    // A chat text arrived (trimmed).
    std::function<void(const std::string&)> chatArrived;
    // The host's caller connected as connection `serial`: the program calls IdentifyBoundPassed
    // with it after kNetIdentifyBoundMs. Unset: no bound is kept.
    std::function<void(int serial)> scheduleIdentifyCheck;
    // Where refused messages are logged, one line each; unset: the standard error stream.
    std::function<void(const std::string&)> log;
    // Counts of what happened, for the windows and tests.
    int droppedBeforeAccept = 0;
    int refusedFrames = 0;  // on this connection
    int droppedSilentCallers = 0;

private:
    void connected(const std::string& address);
    void bytes(const std::uint8_t* data, std::size_t size);
    void closedByPeer();
    void failed(const std::string& reason);
    void dispatch(const NetFrame& frame);
    bool helloMatches(const NetHello& hello, std::string& why) const;
    void closeWith(const std::string& why);
    void resetRoles();
    void notify() {
        if (changed) changed();
    }

    NetRole role_;
    NetTransport& transport_;
    std::string passphrase_;
    NetFramePump pump_;
    Status status_ = Status::Idle;
    std::string peer_;
    std::string message_;
    bool peerHelloOk_ = false;
    int connection_ = 0;  // counts the connections made
};

}  // namespace gamescreen
