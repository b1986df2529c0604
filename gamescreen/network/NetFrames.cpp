/*
 * Turns the messages of a network game into fixed-size byte frames and back. One table gives each
 * kind its text, total length and readers, and both directions rest on it: EncodeFrame sizes what
 * is sent by it, and the pump cuts the received stream by it. Received bytes go in through Append,
 * and Next is then called until it stops returning Frame. The payload helpers for chat, goalie
 * substitute and hello build only the part after the kind field, and their widths must fit the
 * table's totals.
 */
#include "gamescreen/network/NetFrames.h"

#include <algorithm>
#include <array>

namespace gamescreen {

namespace {

// The totals include the 20-byte kind field, so CHAT's 60 leaves 40 for its text. Both machines
// need the same totals: a receiver with another length would look for the next kind field in the
// wrong place.
constexpr std::array<NetKindInfo, 19> kKinds = {{
    {NetKind::CallAccepted, "CALLACCEPTED", 20, true, false},
    {NetKind::Ready, "READY", 20, true, true},
    {NetKind::GameData, "GAMEDATA", 13020, true, false},
    {NetKind::TeamGameData, "TEAMGAMEDATA", 3020, true, false},
    {NetKind::PlayerGameData, "PLAYERGAMEDATA", 150020, true, false},
    {NetKind::TeamCoachData, "TEAMCOACHDATA", 32020, true, false},
    {NetKind::PlayBox, "PLAYBOX", 15320, true, false},
    {NetKind::Update, "UPDATE", 22020, true, false},
    {NetKind::PlayByPlay, "PLAYBYPLAY", 26620, true, false},
    {NetKind::GameDone, "GAMEDONE", 20, true, false},
    {NetKind::Chat, "CHAT", 60, true, true},
    {NetKind::PlayCall, "PLAYCALL", 5020, false, true},
    // The client has the same branch as the host for a coach record coming its way.
    {NetKind::ClientCoach, "CLIENT-COA", 32020, true, true},
    {NetKind::ClientGoalieSub, "CLIENT-GOALIE-SUB", 22, false, true},
    {NetKind::ClientReceivedPbp, "CLIENT-RECEIVED-PBP", 20, false, true},
    {NetKind::ClientViewedPbp, "CLIENT-VIEWED-PBP", 20, false, true},
    // Nothing sends these two; the client knows their length and skips them.
    {NetKind::Strategy, "STRATEGY", 520, true, false},
    {NetKind::ClientDisplay, "CLIENT-DISPLAY", 1020, true, false},
    {NetKind::Hello, "HELLO", 60, true, true},
}};

// The client tells its kinds apart by the first 17 characters of the field; the host by all 20.
constexpr std::size_t kClientKindChars = 17;

std::string paddedKind(std::string_view text) {
    std::string field(text);
    field.resize(kNetKindWidth, ' ');
    return field;
}

}  // namespace

const NetKindInfo& KindInfo(NetKind kind) {
    for (const NetKindInfo& info : kKinds)
        if (info.kind == kind) return info;
    // A value outside the table gets READY's entry, so READY has to stay second in the table.
    return kKinds[1];
}

platform::Bytes EncodeFrame(NetKind kind, const platform::Bytes& payload) {
    const NetKindInfo& info = KindInfo(kind);
    platform::Bytes frame(info.total, 0);
    const std::string field = paddedKind(info.text);
    std::copy(field.begin(), field.end(), frame.begin());
    // A payload longer than the kind's slot loses its tail without any error; a shorter one leaves
    // the zeros set above.
    const std::size_t n = std::min(payload.size(), info.total - kNetKindWidth);
    std::copy_n(payload.begin(), n, frame.begin() + kNetKindWidth);
    return frame;
}

void NetFramePump::Append(const std::uint8_t* data, std::size_t size) {
    bytes_.insert(bytes_.end(), data, data + size);
}

std::string NetFramePump::WaitingKindText() const {
    std::string field(bytes_.begin(),
                      bytes_.begin() + static_cast<long>(std::min(bytes_.size(), kNetKindWidth)));
    while (!field.empty() && (field.back() == ' ' || field.back() == 0)) field.pop_back();
    return field;
}

// Only a Frame result writes `out` or removes bytes. After either unknown status a further call
// gives the same answer until Clear.
NetFramePump::Status NetFramePump::Next(NetFrame& out) {
    if (bytes_.size() < kNetKindWidth) return Status::NeedMore;
    const std::string field(bytes_.begin(), bytes_.begin() + static_cast<long>(kNetKindWidth));
    const NetKindInfo* found = nullptr;
    for (const NetKindInfo& info : kKinds) {
        const bool reads = reader_ == NetRole::Host ? info.toHost : info.toClient;
        if (!reads) continue;
        const std::string expected = paddedKind(info.text);
        const std::size_t chars = reader_ == NetRole::Host ? kNetKindWidth : kClientKindChars;
        if (field.compare(0, chars, expected, 0, chars) == 0) {
            found = &info;
            break;
        }
    }
    // The second search ignores who reads a kind: PLAYCALL arriving at a client ends here as
    // OtherMachinesKind.
    if (found == nullptr) {
        for (const NetKindInfo& info : kKinds)
            if (field.compare(0, kNetKindWidth, paddedKind(info.text)) == 0) return Status::OtherMachinesKind;
        return Status::UnknownKind;
    }
    // A long frame such as PLAYERGAMEDATA waits here until all 150020 bytes are in.
    if (bytes_.size() < found->total) return Status::NeedMore;
    out.kind = found->kind;
    const auto payloadBegin = bytes_.begin() + static_cast<long>(kNetKindWidth);
    const auto end = bytes_.begin() + static_cast<long>(found->total);
    out.payload.assign(payloadBegin, end);
    // The payload must be copied before this, since erasing invalidates both iterators.
    bytes_.erase(bytes_.begin(), end);
    return Status::Frame;
}

platform::Bytes ChatPayload(std::string_view typed) {
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    platform::Bytes payload(kNetChatWidth, ' ');
    std::copy_n(typed.begin(), std::min(typed.size(), kNetChatWidth), payload.begin());
    return payload;
}

std::string ChatText(const platform::Bytes& payload) {
    if (payload.size() < kNetChatWidth) return {};
    return platform::getText(payload.data(), 0, kNetChatWidth);
}

platform::Bytes GoalieSubPayload(int slot) {
    // Two characters hold at most 99: slot 7 becomes " 7" and 23 becomes "23".
    slot = std::clamp(slot, 0, 99);
    platform::Bytes payload(2, ' ');
    if (slot >= 10) payload[0] = static_cast<std::uint8_t>('0' + slot / 10);
    payload[1] = static_cast<std::uint8_t>('0' + slot % 10);
    return payload;
}

int GoalieSubSlot(const platform::Bytes& payload) {
    int slot = 0;
    bool digits = false;
    for (std::size_t i = 0; i < std::min<std::size_t>(payload.size(), 2); ++i) {
        const char c = static_cast<char>(payload[i]);
        // Blanks count only before the first digit, so " 7" gives 7 but "7 " gives 0.
        if (c == ' ' && !digits) continue;
        if (c < '0' || c > '9') return 0;
        digits = true;
        slot = slot * 10 + (c - '0');
    }
    return slot;
}

platform::Bytes HelloPayload(const NetHello& hello) {
    // 4 + 36 bytes fill HELLO's 40-byte slot exactly; a wider passphrase needs a larger total in
    // the table, or the reader finds the payload too short.
    platform::Bytes payload(4 + kNetPassphraseWidth, 0);
    platform::putI32(payload.data(), 0, hello.version);
    platform::putText(payload.data(), 4, kNetPassphraseWidth, hello.passphrase);
    return payload;
}

NetHello ReadHello(const platform::Bytes& payload) {
    NetHello hello;
    // Version 0 differs from kNetProtocolVersion, so a short payload cannot pass for a matching
    // hello.
    if (payload.size() < 4 + kNetPassphraseWidth) return {0, {}};
    hello.version = platform::getI32(payload.data(), 0);
    hello.passphrase = platform::getText(payload.data(), 4, kNetPassphraseWidth);
    return hello;
}

}  // namespace gamescreen
