// What another machine sends in a network game: the one input of the program that comes over the
// wire. The first byte chooses (byte % 9): 0 and 1 the frame pump as the host's and as the
// client's reader, each whole frame's payload then decoded as its kind's payload; 2 the client's
// session with its game handler fed the bytes as the host would send them; 3 to 8 one payload
// decoder (game data, play call, decision point, update, play-by-play, and the small payloads:
// chat, goalie substitute, hello) on the rest. A decoder either decodes or says why not; a crash,
// undefined behaviour, a leak or an exception is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetFrames.h"
#include "gamescreen/network/NetPayloads.h"
#include "gamescreen/network/NetSession.h"

namespace fs = std::filesystem;
using namespace gamescreen;

namespace {

// A connection that goes nowhere: what the session sends back is dropped.
class NullTransport : public NetTransport {
public:
    void Send(const platform::Bytes&) override {}
    void Close() override {}
};

void decodeAs(NetKind kind, const platform::Bytes& payload) {
    std::string error;
    switch (kind) {
        case NetKind::GameData:
            DecodeGameData(payload, error);
            break;
        case NetKind::PlayCall:
            DecodePlayCall(payload, error);
            break;
        case NetKind::PlayBox:
            DecodePlayBox(payload, error);
            break;
        case NetKind::Update:
            DecodeUpdate(payload, error);
            break;
        case NetKind::PlayByPlay:
            DecodePlayByPlay(payload, error);
            break;
        case NetKind::Chat:
            ChatText(payload);
            break;
        case NetKind::ClientGoalieSub:
            GoalieSubSlot(payload);
            break;
        case NetKind::Hello:
            ReadHello(payload);
            break;
        default:
            break;
    }
}

void pump(NetRole role, const std::uint8_t* data, std::size_t size) {
    NetFramePump p(role);
    // In two parts, as a stream arrives: a frame split across reads must come out whole.
    const std::size_t half = size / 2;
    p.Append(data, half);
    NetFrame frame;
    for (int part = 0; part < 2; ++part) {
        for (;;) {
            const NetFramePump::Status got = p.Next(frame);
            if (got == NetFramePump::Status::NeedMore) break;
            if (got == NetFramePump::Status::UnknownKind || got == NetFramePump::Status::OtherMachinesKind) {
                p.WaitingKindText();
                return;  // the session closes the connection here; the frame stays unread
            }
            decodeAs(frame.kind, frame.payload);
        }
        if (part == 0) p.Append(data + half, size - half);
    }
}

const core::EraTable& era() {
    static const core::EraTable* table = [] {
        char name[] = "/tmp/pelvane-fuzz-net-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made) std::abort();
        auto* t = new core::EraTable;
        core::LoadEraTable(*t, made, made, 2025);
        return t;
    }();
    return *table;
}

// The client's end of an accepted call, its game handler listening: the host's frames after it.
void clientSession(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        char name[] = "/tmp/pelvane-fuzz-netleague-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made) std::abort();
        return fs::path(made);
    }();
    core::League own;
    own.LeagueFolder = folder;
    NullTransport link;
    NetSession session(NetRole::Client, link, "pw");
    session.log = [](const std::string&) {};
    NetClientGame game(session, own, era());
    session.game = &game;
    session.ConnectStarted();
    link.onConnected("10.0.0.1");
    const platform::Bytes hello = EncodeFrame(NetKind::Hello, HelloPayload({kNetProtocolVersion, "pw"}));
    link.onBytes(hello.data(), hello.size());
    const platform::Bytes accepted = EncodeFrame(NetKind::CallAccepted);
    link.onBytes(accepted.data(), accepted.size());
    link.onBytes(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int choice = data[0] % 9;
    const std::uint8_t* rest = data + 1;
    const std::size_t n = size - 1;
    const platform::Bytes payload(rest, rest + n);
    try {
        switch (choice) {
            case 0:
                pump(NetRole::Host, rest, n);
                break;
            case 1:
                pump(NetRole::Client, rest, n);
                break;
            case 2:
                clientSession(rest, n);
                break;
            case 3:
                decodeAs(NetKind::GameData, payload);
                break;
            case 4:
                decodeAs(NetKind::PlayCall, payload);
                break;
            case 5:
                decodeAs(NetKind::PlayBox, payload);
                break;
            case 6:
                decodeAs(NetKind::Update, payload);
                break;
            case 7:
                decodeAs(NetKind::PlayByPlay, payload);
                break;
            default:
                decodeAs(NetKind::Chat, payload);
                decodeAs(NetKind::ClientGoalieSub, payload);
                decodeAs(NetKind::Hello, payload);
                break;
        }
    } catch (const platform::FileError&) {
        // The client writes the host's box score into its own folder; a refusal there is fine.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "choice %d: %s\n", choice, e.what());
        std::abort();
    }
    return 0;
}
