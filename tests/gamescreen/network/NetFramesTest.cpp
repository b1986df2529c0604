// The frames of a network game: the kind table, the byte pump that cuts them, the small kinds.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/network/NetFrames.h"

namespace gamescreen {
namespace {

// Checks how frames are built and how the pump cuts them out of a byte stream. A frame is a
// blank-padded kind field of 20 characters followed by a payload whose length the kind fixes, so
// the pump needs no length in the stream. The tests encode a frame or write its field by hand,
// append the bytes to a pump made for one reader's role, and call Next until it gives a frame,
// asks for more or refuses the kind. The small payloads are checked by round trips.
std::string asText(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(NetFrames, EveryKindHasItsDocumentedLengthAndBlankPaddedField) {
    const struct {
        NetKind kind;
        const char* field;
        std::size_t total;
    } cases[] = {
        {NetKind::CallAccepted, "CALLACCEPTED        ", 20},
        {NetKind::Ready, "READY               ", 20},
        {NetKind::GameData, "GAMEDATA            ", 13020},
        {NetKind::TeamGameData, "TEAMGAMEDATA        ", 3020},
        {NetKind::PlayerGameData, "PLAYERGAMEDATA      ", 150020},
        {NetKind::TeamCoachData, "TEAMCOACHDATA       ", 32020},
        {NetKind::PlayBox, "PLAYBOX             ", 15320},
        {NetKind::Update, "UPDATE              ", 22020},
        {NetKind::PlayByPlay, "PLAYBYPLAY          ", 26620},
        {NetKind::GameDone, "GAMEDONE            ", 20},
        {NetKind::Chat, "CHAT                ", 60},
        {NetKind::PlayCall, "PLAYCALL            ", 5020},
        {NetKind::ClientCoach, "CLIENT-COA          ", 32020},
        {NetKind::ClientGoalieSub, "CLIENT-GOALIE-SUB   ", 22},
        {NetKind::ClientReceivedPbp, "CLIENT-RECEIVED-PBP ", 20},
        {NetKind::ClientViewedPbp, "CLIENT-VIEWED-PBP   ", 20},
    };
    for (const auto& c : cases) {
        // One oversized payload tests both cutting and filling. GAMEDATA keeps 13000 of the 70000
        // bytes, while PLAYERGAMEDATA needs 150000 and must be filled up to its total of 150020.
        const platform::Bytes frame = EncodeFrame(c.kind, platform::Bytes(70000, 7));
        EXPECT_EQ(frame.size(), c.total) << c.field;
        EXPECT_EQ(asText(frame).substr(0, 20), c.field);
    }
}

TEST(NetFramePump, AFrameSplitOverThreeReadsComesOutOnceWhenWhole) {
    platform::Bytes payload(13000, 0);
    payload[0] = 5;
    payload[12999] = 9;
    const platform::Bytes frame = EncodeFrame(NetKind::GameData, payload);
    NetFramePump pump(NetRole::Client);
    NetFrame out;
    int frames = 0;
    // These are end offsets, not lengths: the reads bring 7, 8993 and 4020 bytes. The first ends
    // inside the 20-character kind field and the second inside the payload, so the pump must wait
    // at both places.
    const std::size_t cuts[] = {7, 9000, frame.size()};
    std::size_t from = 0;
    for (std::size_t to : cuts) {
        pump.Append(frame.data() + from, to - from);
        from = to;
        while (pump.Next(out) == NetFramePump::Status::Frame) ++frames;
        if (to < frame.size()) {
            EXPECT_EQ(frames, 0);
        }
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(out.kind, NetKind::GameData);
    // The last call to Next found no frame, so this also needs such a call to leave out as it was.
    // The marks in the first and last payload bytes would show a shifted or shortened cut.
    EXPECT_EQ(out.payload, payload);
    EXPECT_EQ(pump.Waiting(), 0u);
}

TEST(NetFramePump, TwoFramesInOneReadComeOutInTheirOrder) {
    platform::Bytes both = EncodeFrame(NetKind::Update);
    const platform::Bytes box = EncodeFrame(NetKind::PlayBox);
    both.insert(both.end(), box.begin(), box.end());
    NetFramePump pump(NetRole::Client);
    pump.Append(both);
    NetFrame a, b, c;
    ASSERT_EQ(pump.Next(a), NetFramePump::Status::Frame);
    ASSERT_EQ(pump.Next(b), NetFramePump::Status::Frame);
    // An emptied pump asks for more; running out of bytes is not an error.
    EXPECT_EQ(pump.Next(c), NetFramePump::Status::NeedMore);
    EXPECT_EQ(a.kind, NetKind::Update);
    EXPECT_EQ(b.kind, NetKind::PlayBox);
}

TEST(NetFramePump, UnknownKindsAndKindsOfTheOtherDirectionStopThePump) {
    using Status = NetFramePump::Status;
    const struct {
        NetRole reader;
        std::string bytes;
        Status status;
    } cases[] = {
        {NetRole::Client, "NONSENSE            ", Status::UnknownKind},
        {NetRole::Host, "NONSENSE            ", Status::UnknownKind},
        // only the client reads the decision point and the game data
        {NetRole::Host, "PLAYBOX             ", Status::OtherMachinesKind},
        {NetRole::Host, "GAMEDATA            ", Status::OtherMachinesKind},
        {NetRole::Client, "PLAYCALL            ",
         Status::OtherMachinesKind},                                   // only the host runs play calls
        {NetRole::Host, "READYX              ", Status::UnknownKind},  // the host compares all 20 characters
    };
    // Only the 20 characters of the field are appended, without a payload. GAMEDATA would have
    // 13000 more bytes to come, yet the answer must be the refusal and not NeedMore, so the kind
    // is judged before its payload is awaited.
    for (const auto& c : cases) {
        NetFramePump pump(c.reader);
        pump.Append(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        NetFrame out;
        EXPECT_EQ(pump.Next(out), c.status) << c.bytes;
        EXPECT_EQ(pump.Waiting(), 20u) << "the bytes stay for the message";
    }
}

TEST(NetFramePump, TheClientIgnoresTheLastThreeCharactersOfTheKindField) {
    // Eight letters and nine blanks make the 17 characters that count for the client; XYZ fills
    // places 18 to 20.
    std::string field = "GAMEDONE         XYZ";
    NetFramePump pump(NetRole::Client);
    pump.Append(reinterpret_cast<const std::uint8_t*>(field.data()), field.size());
    NetFrame out;
    ASSERT_EQ(pump.Next(out), NetFramePump::Status::Frame);
    EXPECT_EQ(out.kind, NetKind::GameDone);
}

TEST(NetChat, TextIsCutOrPaddedToFortyAndShownTrimmed) {
    const std::string fortyFive = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHI";
    ASSERT_EQ(fortyFive.size(), 45u);
    const platform::Bytes frame = EncodeFrame(NetKind::Chat, ChatPayload(fortyFive));
    EXPECT_EQ(asText(frame), "CHAT                " + fortyFive.substr(0, 40));
    NetFramePump pump(NetRole::Host);
    pump.Append(frame);
    NetFrame out;
    ASSERT_EQ(pump.Next(out), NetFramePump::Status::Frame);
    // The cut falls after the 26 letters, the 10 digits and ABCD, so EFGHI is lost.
    EXPECT_EQ(ChatText(out.payload), fortyFive.substr(0, 40));
    // Blanks inside the text stay; those at both ends go, so a sender's own leading blanks are not
    // kept either.
    EXPECT_EQ(ChatText(ChatPayload("  hi there   ")), "hi there");
    EXPECT_EQ(asText(ChatPayload("go")), "go" + std::string(38, ' '));
}

TEST(NetSmallKinds, GoalieSubSlotAndHelloRoundTrip) {
    // Right-justified in two characters, on both sides of the step to two digits.
    const struct {
        int slot;
        const char* text;
    } slots[] = {{1, " 1"}, {9, " 9"}, {10, "10"}, {12, "12"}, {50, "50"}};
    for (const auto& c : slots) {
        EXPECT_EQ(asText(GoalieSubPayload(c.slot)), c.text) << c.slot;
        EXPECT_EQ(GoalieSubSlot(GoalieSubPayload(c.slot)), c.slot) << c.slot;
    }
    // A field that is not a number gives 0, not the 1 its second character alone would give.
    EXPECT_EQ(GoalieSubSlot({'x', '1'}), 0);
    const NetHello hello = ReadHello(HelloPayload({kNetProtocolVersion, "blue line"}));
    EXPECT_EQ(hello.version, kNetProtocolVersion);
    EXPECT_EQ(hello.passphrase, "blue line");
}

}  // namespace
}  // namespace gamescreen
