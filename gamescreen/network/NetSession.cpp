/*
 * Runs one end of a two-machine connection as a state machine: transport events move the status,
 * and received bytes queue in the pump until Pump hands each whole frame to dispatch. dispatch
 * lets a frame through in stages: first a matching Hello, then on the host an accepted call, and
 * only then the session's own kinds or the `game` handler. Every way a connection ends here passes
 * through resetRoles, which puts the session back to Idle and empties the pump. Texts meant to
 * outlast that reset must be set after it.
 */
#include "gamescreen/network/NetSession.h"

#include <iostream>

namespace gamescreen {

NetSession::NetSession(NetRole role, NetTransport& transport, std::string passphrase)
    : role_(role), transport_(transport), passphrase_(std::move(passphrase)), pump_(role) {
    message_ = role == NetRole::Host ? kNetWaitingText : kNetEnterAddressText;
    // The handlers capture `this`, so the session must outlive any event the transport can still
    // raise.
    transport_.onConnected = [this](const std::string& address) { connected(address); };
    transport_.onBytes = [this](const std::uint8_t* data, std::size_t size) { bytes(data, size); };
    transport_.onClosed = [this] { closedByPeer(); };
    transport_.onFailed = [this](const std::string& reason) { failed(reason); };
}

void NetSession::Tell(const std::string& text) {
    // Makes room before adding: at 50 kept texts, 50 - 50 + 1 = 1 is erased, and the push brings
    // the count back to 50.
    if (told.size() >= kNetToldKept)
        told.erase(told.begin(), told.begin() + (told.size() - kNetToldKept + 1));
    told.push_back(text);
    if (tell) tell(text);
}

void NetSession::IdentifyBoundPassed(int serial) {
    // A late timer must not hit a newer caller: if connection 3 was declined and 4 is ringing, the
    // check for 3 finds a different serial and does nothing.
    if (role_ != NetRole::Host || serial != connection_ || status_ == Status::Idle || peerHelloOk_) return;
    // Nobody was told of the caller yet beyond the ringing line: it goes quietly.
    transport_.Close();
    resetRoles();
    ++droppedSilentCallers;
    notify();
}

// Leaves `connection_` and `refusedFrames` alone: the serial has to stay unique across
// connections, and the refusal count restarts in connected. It does not notify, so callers can
// finish their changes and refresh the windows once.
void NetSession::resetRoles() {
    NetHost = NetClient = OpponentReady = false;
    NetClientSide = NetHostSide = 0;
    peerHelloOk_ = false;
    pump_.Clear();
    status_ = Status::Idle;
    peer_.clear();
    message_ = role_ == NetRole::Host ? kNetWaitingText : kNetEnterAddressText;
}

void NetSession::ConnectStarted() {
    status_ = Status::Calling;
    message_ = kNetLocatingText;
    notify();
}

void NetSession::connected(const std::string& address) {
    peer_ = address;
    refusedFrames = 0;
    ++connection_;
    if (role_ == NetRole::Host) {
        status_ = Status::Ringing;
        message_ = kNetCallArrivedText + std::string(" (") + address + ")";
    } else {
        status_ = Status::Calling;
    }
    // Both sides say who they are first; the other side checks it before anything else is taken.
    Send(NetKind::Hello, HelloPayload({kNetProtocolVersion, passphrase_}));
    if (role_ == NetRole::Host && scheduleIdentifyCheck) scheduleIdentifyCheck(connection_);
    notify();
}

void NetSession::bytes(const std::uint8_t* data, std::size_t size) {
    pump_.Append(data, size);
    if (schedulePump)
        schedulePump();
    else
        Pump();
}

void NetSession::Pump() {
    NetFrame frame;
    for (;;) {
        const NetFramePump::Status got = pump_.Next(frame);
        if (got == NetFramePump::Status::NeedMore) return;
        // The kind's text is read from the pump while building the argument, before closeWith
        // clears the pump.
        if (got == NetFramePump::Status::OtherMachinesKind) {
            closeWith("The other machine sent \"" + pump_.WaitingKindText() + "\", a message the " +
                      (role_ == NetRole::Host ? "host" : "client") +
                      " does not take; the connection is closed.");
            return;
        }
        if (got == NetFramePump::Status::UnknownKind) {
            closeWith("An unknown message (\"" + pump_.WaitingKindText() +
                      "\") came from the other machine; the connection is closed.");
            return;
        }
        dispatch(frame);
        if (status_ == Status::Idle) return;  // the frame closed the connection
    }
}

bool NetSession::helloMatches(const NetHello& hello, std::string& why) const {
    // The version is compared first, so when both differ the user reads about the version. `why`
    // is written only when the result is false.
    if (hello.version != kNetProtocolVersion) {
        why = "The other machine runs network version " + std::to_string(hello.version) +
              ", this one version " + std::to_string(kNetProtocolVersion) + "; the connection is closed.";
        return false;
    }
    if (hello.passphrase != passphrase_) {
        why = "The passphrases of the two machines do not match; the connection is closed.";
        return false;
    }
    return true;
}

void NetSession::dispatch(const NetFrame& frame) {
    if (frame.kind == NetKind::Hello) {
        std::string why;
        if (!helloMatches(ReadHello(frame.payload), why)) {
            closeWith(why);
            return;
        }
        // On the host this is what lets AcceptCall succeed and makes IdentifyBoundPassed leave the
        // caller alone.
        peerHelloOk_ = true;
        notify();
        return;
    }
    if (!peerHelloOk_) {
        closeWith("The other machine did not say which version it runs; the connection is closed.");
        return;
    }
    // A caller not yet accepted is heard but not answered: whatever it sends is dropped.
    if (role_ == NetRole::Host && !NetHost) {
        // Counted over the whole session; a new connection does not restart it.
        ++droppedBeforeAccept;
        return;
    }
    switch (frame.kind) {
        case NetKind::CallAccepted:
            message_ = kNetCallAcceptedText;
            NetClient = true;
            status_ = Status::Connected;
            notify();
            return;
        case NetKind::Ready:
            OpponentReady = true;
            notify();
            return;
        case NetKind::Chat:
            if (chatArrived) chatArrived(ChatText(frame.payload));
            return;
        case NetKind::Strategy:
        case NetKind::ClientDisplay:
            return;  // nothing sends these; skipped whole
        default:
            break;
    }
    // With no game handler set, a game frame is dropped without counting as refused.
    if (game == nullptr) return;
    std::string error;
    if (game->Received(*this, frame, error)) return;
    // Refusals add up over the connection; a good frame in between does not restart the count. The
    // first is logged and told, the second to fourth are only logged, and the fifth closes the
    // connection.
    ++refusedFrames;
    const std::string line =
        "A message from the other machine was refused (" + error + "); nothing of it was applied.";
    if (log)
        log(line);
    else
        std::cerr << line << '\n';
    if (refusedFrames >= kNetRefusedFramesToClose) {
        // The user has had the notice of the first refusal; the close shows on the window's line.
        const std::string why = "The other machine sent " + std::to_string(refusedFrames) +
                                " messages that were refused; the connection is closed.";
        if (log)
            log(why);
        else
            std::cerr << why << '\n';
        // Follows closeWith's steps but shows the reason on the message line instead of calling
        // Tell. The line is set after resetRoles, which would otherwise replace it with the idle
        // text.
        transport_.Close();
        resetRoles();
        message_ = why;
        if (game != nullptr) game->ConnectionLost(*this);
        notify();
        return;
    }
    // One notice a connection: a box for every refused message would bury the user.
    if (refusedFrames == 1) Tell(line);
}

bool NetSession::AcceptCall() {
    if (role_ != NetRole::Host || status_ != Status::Ringing) return false;
    if (!peerHelloOk_) {
        Tell("The caller has not said which version it runs yet; accept again in a moment.");
        return false;
    }
    // Setting NetHost opens the gate in dispatch that drops a caller's frames. The flags are set
    // before the send, so an answer that arrives during it is already let through.
    NetHost = true;
    NetClient = false;
    OpponentReady = true;
    status_ = Status::Connected;
    Send(NetKind::CallAccepted);
    notify();
    return true;
}

// The game handler is not called, because none of a ringing caller's frames have reached it.
void NetSession::DeclineCall() {
    transport_.Close();
    resetRoles();
    notify();
}

void NetSession::Disconnect() {
    // Read before resetRoles sets Idle. It is also true while calling or ringing, so the handler
    // hears of those endings too. The transport raises no closed event for a close made here, so
    // the handler must be called directly.
    const bool wasConnected = status_ != Status::Idle;
    transport_.Close();
    resetRoles();
    if (wasConnected && game != nullptr) game->ConnectionLost(*this);
    notify();
}

void NetSession::closedByPeer() {
    const bool wasConnected = status_ != Status::Idle;
    resetRoles();
    if (game != nullptr) game->ConnectionLost(*this);
    // The windows show the closed connection before the user is told.
    notify();
    if (wasConnected) Tell(kNetConnectionClosedText);
}

// The reason replaces the idle text that resetRoles has just written, so it stays on the message
// line as well as being told.
void NetSession::failed(const std::string& reason) {
    resetRoles();
    message_ = reason;
    notify();
    Tell(reason);
}

// `why` is a reference used after the reset, so it must not refer to `message_` or `peer_`, which
// resetRoles overwrites.
void NetSession::closeWith(const std::string& why) {
    transport_.Close();
    resetRoles();
    if (game != nullptr) game->ConnectionLost(*this);
    notify();
    Tell(why);
}

// Does not check the status: Hello has to go out before the call is accepted, and the receiving
// side decides what it takes.
void NetSession::Send(NetKind kind, const platform::Bytes& payload) {
    transport_.Send(EncodeFrame(kind, payload));
}

void NetSession::SendChat(const std::string& typed) { Send(NetKind::Chat, ChatPayload(typed)); }

}  // namespace gamescreen
