/*
 * Copies a play's shot log into the message's line tables and back, turning words and miss kinds
 * into text on the way out and into enum values on the way in. FillShotTables and ApplyShotTables
 * are mirror images: a field paired one way in the first must be paired the same way in the
 * second. Lines count from 1, so entry 0 of the tables is not used. Text that cannot be recognised
 * becomes an empty value instead of an error.
 */
#include "gamescreen/network/NetShotLog.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace gamescreen {

namespace {

using engine::MissKind;
using engine::Word;

// The miss kinds by the words the message carries them in.
struct NetMissWord {
    MissKind kind;
    std::string_view text;
};
// Both lookups below read this one table, so the two directions cannot disagree. A kind without a
// row is sent as empty text and comes back as None.
constexpr NetMissWord kNetMissWords[] = {
    {MissKind::Left, "LEFT"}, {MissKind::Right, "RIGHT"}, {MissKind::High, "HIGH"},
    {MissKind::Weak, "WEAK"}, {MissKind::Cross, "CROSS"}, {MissKind::Post, "POST"},
    {MissKind::Out, "OUT"},
};

std::string netMissText(MissKind k) {
    for (const NetMissWord& m : kNetMissWords)
        if (m.kind == k) return std::string(m.text);
    return {};
}

MissKind netMissKindOf(std::string_view text) {
    for (const NetMissWord& m : kNetMissWords)
        if (m.text == text) return m.kind;
    return MissKind::None;
}

// The save's rebound outcomes too long for their 15 characters arrive cut: each is known by
// what is left of it.
constexpr Word kNetLongShotWords[] = {Word::ReboundOffenseZone, Word::ReboundNeutralZone,
                                      Word::ReboundOutOfPlay};

Word netShotWordOf(const std::string& text) {
    // Must come before the prefix search: every text starts with the empty one, so an empty field
    // could otherwise turn into a rebound word.
    if (text.empty()) return Word::Empty;
    if (const std::optional<Word> w = engine::WordFromText(text)) return *w;
    // Tried only after the whole-text lookup has failed. If the cut text fits more than one of
    // these words, the one listed first wins.
    for (Word w : kNetLongShotWords)
        if (engine::Text(w).starts_with(text)) return w;
    return Word::Empty;
}

std::string netShotText(Word w) { return w == Word::Empty ? std::string() : std::string(engine::Text(w)); }

// The roster slot that stood at `position` of `side` during the play: the unit that played,
// else the skaters on the ice when it began.
int netPlayedSlot(const PlayByPlayPayload& p, int side, int position) {
    // Sides run from 1 to 2 and positions from 1 to 6. Anything else gives 0, meaning nobody, and
    // never reaches the arrays.
    if (side < 1 || side > 2 || position < 1 || position > 6) return 0;
    const auto s = static_cast<std::size_t>(side), q = static_cast<std::size_t>(position);
    return p.ReplayOnIceSlots[s][q] > 0 ? p.ReplayOnIceSlots[s][q] : p.PreviousOnIceSlots[s][q];
}

}  // namespace

void FillShotTables(PlayByPlayPayload& p, const ShotLog& log) {
    // The smallest of the three bounds keeps the index inside both the payload's and the log's
    // arrays. A line count of 0 or less copies nothing.
    const int lines = std::min({p.LineCount, kNetPbpLines, kShotLogLines});
    for (int n = 1; n <= lines; ++n) {
        const auto i = static_cast<std::size_t>(n);
        NetShotLine& s = p.Shots[i];
        s.VideoFlag = log.VideoLines[i];
        s.ClockSeconds = log.ClockSeconds[i];
        // Several payload fields are named differently from what they carry: ResultText holds the
        // deflection result, MissFlag the bad-angle flag, BaseKind the rebound flag and Kind the
        // range.
        s.ResultText = netShotText(log.DeflectionResults[i]);
        s.MissFlag = log.BadAngleFlags[i];
        s.BaseKind = log.ReboundFlags[i];
        s.ShooterSlot = log.ShooterSlots[i];
        s.Kind = log.Ranges[i];
        s.Side = log.Sides[i];
        s.Result = netShotText(log.Results[i]);
        s.Situation = netShotText(log.Situations[i]);
        s.Call = netShotText(log.Calls[i]);
        // One text field serves two log columns. A set miss kind goes first, so Left is sent as
        // "LEFT"; otherwise the result detail is sent. The receiver tells them apart by whether
        // the result is Miss.
        s.MissKind = log.MissKinds[i] != MissKind::None ? netMissText(log.MissKinds[i])
                                                        : netShotText(log.ResultDetails[i]);
        // Carries the blocker's position on the ice; the roster slot travels separately in
        // BlockerRosterSlot.
        s.BlockerSlot = log.BlockerPositions[i];
        s.Spot = log.Spots[i];
        s.EmptyNet = log.DefenderExtraAttacker[i];
        s.DefenseState = log.DefenderExtraOnIce[i];
        s.SecondSlot = log.ScreenSlots[i];
        s.DeflectionFlag = log.DeflectionFlags[i];
        s.BlockerRosterSlot = log.BlockerSlots[i];
        s.ScreenerRosterSlot = log.ScreenerSlots[i];
    }
}

void ApplyShotTables(ShotLog& log, const PlayByPlayPayload& p) {
    // The cursor survives the wipe, so a play with no line flagged for video leaves it where it
    // was.
    const int cursor = log.ShotLogLine;
    log = ShotLog{};
    log.ShotLogLine = cursor;
    // The count comes from the message, so it is clamped again here before it is used as an index.
    const int lines = std::min({p.LineCount, kNetPbpLines, kShotLogLines});
    for (int n = 1; n <= lines; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const NetShotLine& s = p.Shots[i];
        log.VideoLines[i] = s.VideoFlag;
        log.ClockSeconds[i] = s.ClockSeconds;
        log.DeflectionResults[i] = netShotWordOf(s.ResultText);
        log.BadAngleFlags[i] = s.MissFlag;
        log.ReboundFlags[i] = s.BaseKind;
        log.ShooterSlots[i] = s.ShooterSlot;
        log.Ranges[i] = s.Kind;
        log.Sides[i] = s.Side;
        // Has to be decoded before the miss test below, which reads it.
        log.Results[i] = netShotWordOf(s.Result);
        log.Situations[i] = netShotWordOf(s.Situation);
        log.Calls[i] = netShotWordOf(s.Call);
        // A missed shot's detail is its miss kind, any other's the save's rebound.
        if (log.Results[i] == Word::Miss)
            log.MissKinds[i] = netMissKindOf(s.MissKind);
        else
            log.ResultDetails[i] = netShotWordOf(s.MissKind);
        log.BlockerPositions[i] = s.BlockerSlot;
        log.Spots[i] = s.Spot;
        log.DefenderExtraAttacker[i] = s.EmptyNet;
        log.DefenderExtraOnIce[i] = s.DefenseState;
        log.ScreenSlots[i] = s.SecondSlot;
        log.DeflectionFlags[i] = s.DeflectionFlag;
        if (p.SlotBlockCarried) {
            log.BlockerSlots[i] = s.BlockerRosterSlot;
            log.ScreenerSlots[i] = s.ScreenerRosterSlot;
        } else {
            // A host that sends no roster slots: who stood at the places as the play was played.
            const int defending = s.Side == 1 ? 2 : s.Side == 2 ? 1 : 0;
            log.BlockerSlots[i] = s.BlockerSlot > 0 ? netPlayedSlot(p, defending, s.BlockerSlot) : 0;
            log.ScreenerSlots[i] = s.SecondSlot > 0 ? netPlayedSlot(p, s.Side, s.SecondSlot) : 0;
        }
        if (s.VideoFlag == 1) log.ShotLogLine = n;
    }
}

}  // namespace gamescreen
