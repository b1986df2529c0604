#pragma once
// The connection under a network game, as the session sees it: bytes out, and three events in
// (connected, bytes arrived, closed). The program's TCP sockets are one implementation; tests use
// an in-memory pair.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bytes.h"

namespace gamescreen {

class NetTransport {
public:
    virtual ~NetTransport() = default;
    virtual void Send(const platform::Bytes& bytes) = 0;
    // Closes the connection; no closed event follows for a close made here.
    virtual void Close() = 0;

    // Set by the session.
    std::function<void(const std::string& peerAddress)> onConnected;
    std::function<void(const std::uint8_t* data, std::size_t size)> onBytes;
    std::function<void()> onClosed;
    // A connect that failed or did not complete; the reason for the user.
    std::function<void(const std::string& reason)> onFailed;
};

}  // namespace gamescreen
