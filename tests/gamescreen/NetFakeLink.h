#pragma once
// Two ends of an in-memory connection for the network tests. What one end sends waits in its
// outbox until `Flush` hands it to the other end, one chunk at a time (a nested `Flush`, as a
// host's wait runs it, carries on in order). A close reaches the other end at the next `Flush`,
// as a socket's close does.
#include <chrono>
#include <deque>
#include <string>

#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/network/NetTransport.h"

namespace pelvane::test {

class FakeLinkEnd : public gamescreen::NetTransport {
public:
    void Send(const platform::Bytes& bytes) override {
        if (!open) return;
        outbox.push_back(bytes);
        ++sends;
    }
    // What was sent before the close still arrives, as over a socket.
    void Close() override {
        if (!open) return;
        open = false;
        if (peer != nullptr && peer->open) peer->closePending = true;
    }

    FakeLinkEnd* peer = nullptr;
    std::deque<platform::Bytes> outbox;
    bool open = false;
    bool closePending = false;
    int sends = 0;
};

struct FakeLink {
    FakeLinkEnd host, client;

    FakeLink() {
        host.peer = &client;
        client.peer = &host;
    }

    // The client reaches the host: both ends see the connection.
    void Connect(const std::string& callerAddress = "192.168.1.20") {
        host.open = client.open = true;
        host.onConnected(callerAddress);
        client.onConnected("192.168.1.10");
    }

    // Hands one waiting chunk (or a close) over; false when nothing waits.
    bool Step() {
        for (FakeLinkEnd* from : {&host, &client}) {
            if (from->outbox.empty()) continue;
            const platform::Bytes bytes = std::move(from->outbox.front());
            from->outbox.pop_front();
            FakeLinkEnd* to = from->peer;
            if (to->open && to->onBytes) to->onBytes(bytes.data(), bytes.size());
            return true;
        }
        for (FakeLinkEnd* end : {&host, &client}) {
            if (!end->closePending) continue;
            end->closePending = false;
            end->open = false;
            end->outbox.clear();
            if (end->onClosed) end->onClosed();
            return true;
        }
        return false;
    }

    int Flush(int limit = 100000) {
        int n = 0;
        while (n < limit && Step()) ++n;
        return n;
    }

    // Hands bytes to an end as if they came off the wire, in the given cut sizes.
    static void Arrive(FakeLinkEnd& to, const platform::Bytes& bytes,
                       std::initializer_list<std::size_t> cuts) {
        std::size_t from = 0;
        for (std::size_t cut : cuts) {
            to.onBytes(bytes.data() + from, cut - from);
            from = cut;
        }
    }
};

// A host's wait over the fake link: hands the waiting bytes over until the wait is answered.
class FakeLinkWaiter : public gamescreen::NetWaiter {
public:
    explicit FakeLinkWaiter(FakeLink& link) : link_(link) {}
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds) override {
        ++waits;
        while (!done() && link_.Step()) {
        }
        return done();
    }
    int waits = 0;

private:
    FakeLink& link_;
};

// Both sessions joined over the link with their games, the call answered: a network game may start.
inline void JoinSessions(FakeLink& link, gamescreen::NetSession& host, gamescreen::NetGameHandler& hostGame,
                         gamescreen::NetSession& client, gamescreen::NetGameHandler& clientGame) {
    host.game = &hostGame;
    client.game = &clientGame;
    client.ConnectStarted();
    link.Connect();
    link.Flush();
    host.AcceptCall();
    link.Flush();
}

}  // namespace pelvane::test
