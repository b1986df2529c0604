#pragma once
// The frames of a network game. Every message is a 20-byte kind field (the kind's text,
// blank-padded) followed by a payload whose size the kind alone fixes; there is no length
// field, so a receiver cuts the byte stream by the kind it reads. The pump keeps the bytes that
// arrived and hands out one whole frame at a time, so a frame split over several reads is
// handled once, and several frames in one read are handled in their order.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace gamescreen {

inline constexpr std::size_t kNetKindWidth = 20;
// Raised whenever a payload changes its layout; both machines must agree before a call is taken.
inline constexpr int kNetProtocolVersion = 1;
inline constexpr std::size_t kNetPassphraseWidth = 36;
inline constexpr std::size_t kNetChatWidth = 40;

enum class NetKind {
    CallAccepted,
    Ready,
    GameData,
    TeamGameData,
    PlayerGameData,
    TeamCoachData,
    PlayBox,
    Update,
    PlayByPlay,
    GameDone,
    Chat,
    PlayCall,
    ClientCoach,
    ClientGoalieSub,
    ClientReceivedPbp,
    ClientViewedPbp,
    Strategy,
    ClientDisplay,
    Hello,  // the first message each way: protocol version and passphrase
};

// Which machine reads a kind.
enum class NetRole { Host, Client };

struct NetKindInfo {
    NetKind kind;
    std::string_view text;
    std::size_t total;  // kind field + payload
    bool toClient;      // the client reads it
    bool toHost;        // the host reads it
};

const NetKindInfo& KindInfo(NetKind kind);
inline std::size_t PayloadSize(NetKind kind) { return KindInfo(kind).total - kNetKindWidth; }
inline std::string_view KindText(NetKind kind) { return KindInfo(kind).text; }

// The whole message: the kind field, then the payload cut or zero-filled to the kind's slot.
platform::Bytes EncodeFrame(NetKind kind, const platform::Bytes& payload = {});

struct NetFrame {
    NetKind kind = NetKind::Ready;
    platform::Bytes payload;  // exactly PayloadSize(kind) bytes
};

// Cuts whole frames from the bytes one machine receives.
class NetFramePump {
public:
    explicit NetFramePump(NetRole reader) : reader_(reader) {}

    void Append(const std::uint8_t* data, std::size_t size);
    void Append(const platform::Bytes& bytes) { Append(bytes.data(), bytes.size()); }

    enum class Status { Frame, NeedMore, UnknownKind, OtherMachinesKind };
    // One whole frame into `out` (Frame); NeedMore while the next frame is not whole yet;
    // OtherMachinesKind when the kind field names a message only the other machine takes (a host's
    // message sent to the host, say), UnknownKind when it names nothing at all: the bytes stay,
    // and the connection is to be closed.
    Status Next(NetFrame& out);

    std::size_t Waiting() const { return bytes_.size(); }
    // The kind field of the frame waiting, trailing blanks removed (for the message on an unknown kind).
    std::string WaitingKindText() const;
    void Clear() { bytes_.clear(); }

private:
    NetRole reader_;
    std::deque<std::uint8_t> bytes_;
};

// CHAT: the typed text without trailing blanks, cut or blank-padded to 40 characters.
platform::Bytes ChatPayload(std::string_view typed);
// The chat text as it is shown: trimmed on both sides.
std::string ChatText(const platform::Bytes& payload);

// CLIENT-GOALIE-SUB: the skater's roster slot right-justified in 2 characters; its slot back,
// 0 when it is not a number.
platform::Bytes GoalieSubPayload(int slot);
int GoalieSubSlot(const platform::Bytes& payload);

// HELLO: the protocol version (Long) and the passphrase, Windows-1252, blank-padded to 36.
struct NetHello {
    int version = kNetProtocolVersion;
    std::string passphrase;
};
platform::Bytes HelloPayload(const NetHello& hello);
NetHello ReadHello(const platform::Bytes& payload);

}  // namespace gamescreen
