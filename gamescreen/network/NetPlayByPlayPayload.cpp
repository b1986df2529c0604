#include <algorithm>
#include <cmath>

#include "gamescreen/network/NetPayloadFields.h"
#include "gamescreen/network/NetPayloads.h"
#include "platform/Text.h"

namespace gamescreen {

// ---------------------------------------------------------------------------------------------
// PLAYBYPLAY

namespace {

std::size_t tooltipChars(const PlayByPlayPayload& p) {
    const int lines = std::clamp(p.LineCount, 0, kNetPbpLines);
    std::size_t v = 0;
    for (int n = 1; n <= lines; ++n) v += p.PbpLineTickerTips[static_cast<std::size_t>(n)].size();
    return v;
}

constexpr std::size_t kPbpTooltipBase = 13574;

// The shots' blocker and screener roster slots and who had no stick as the play began have no
// field of the record. Every field of it means something to a receiver that follows the layout:
// the two speech texts the engine never fills (6703, 7603) are taken and spoken as speech, the
// reserved 15 characters at 7903 hold too few values, and the per-line byte at 13101 only one a
// line. So the block goes into the slot's filler behind the record, which receivers never read.
constexpr std::size_t kBlockerRosterSlots = kPbpSlotBlockAt + kPbpSlotBlockMark.size() - 1;  // + line
constexpr std::size_t kScreenerRosterSlots = kBlockerRosterSlots + 50;
constexpr std::size_t kNoStickAtPlayStart = kScreenerRosterSlots + 50;  // + 50 (side - 1) + slot
static_assert(kNoStickAtPlayStart + 100 == netfields::kPlayByPlaySlot - 1, "the block ends the slot");

// The record ends before the block: long tooltips leave no room for it.
bool slotBlockFits(std::size_t tail) { return tail + kPbpTailLength <= kPbpSlotBlockAt; }

constexpr std::size_t kTickerTextWidth = 100;
constexpr std::size_t kArenaStoppage = 7904;  // six bytes of the reserved characters 7903..7917

// The shot-video log's tables, line n of each at its base + n (+ width x n for the wider ones).
void writePbpShotLine(netfields::Writer& w, std::size_t n, const NetShotLine& s) {
    w.byte(8706 + n, s.VideoFlag);
    w.integer(8757 + 2 * n, s.ClockSeconds);
    w.text(8859 + 10 * n, 10, s.ResultText);
    w.byte(9369 + n, s.MissFlag);
    w.byte(9420 + n, s.BaseKind);
    w.byte(9471 + n, s.ShooterSlot);
    w.byte(9522 + n, s.Kind);
    w.byte(9573 + n, s.Side);
    w.text(9624 + 15 * n, 15, s.Result);
    w.text(10389 + 15 * n, 15, s.Situation);
    w.text(11154 + 15 * n, 15, s.Call);
    w.text(11919 + 15 * n, 15, s.MissKind);
    w.byte(12684 + n, s.BlockerSlot);
    w.byte(12735 + n, s.Spot);
    w.byte(12786 + n, s.EmptyNet);
    w.byte(12837 + n, s.DefenseState);
    w.byte(12888 + n, s.SecondSlot);
    w.byte(12939 + n, s.DeflectionFlag);
}

NetShotLine readPbpShotLine(const netfields::Reader& r, std::size_t n) {
    NetShotLine s;
    s.VideoFlag = r.byte(8706 + n);
    s.ClockSeconds = r.integer(8757 + 2 * n);
    s.ResultText = r.text(8859 + 10 * n, 10);
    s.MissFlag = r.byte(9369 + n);
    s.BaseKind = r.byte(9420 + n);
    s.ShooterSlot = r.byte(9471 + n);
    s.Kind = r.byte(9522 + n);
    s.Side = r.byte(9573 + n);
    s.Result = r.text(9624 + 15 * n, 15);
    s.Situation = r.text(10389 + 15 * n, 15);
    s.Call = r.text(11154 + 15 * n, 15);
    s.MissKind = r.text(11919 + 15 * n, 15);
    s.BlockerSlot = r.byte(12684 + n);
    s.Spot = r.byte(12735 + n);
    s.EmptyNet = r.byte(12786 + n);
    s.DefenseState = r.byte(12837 + n);
    s.SecondSlot = r.byte(12888 + n);
    s.DeflectionFlag = r.byte(12939 + n);
    return s;
}

// The places a shown shot indexes the rink and the roster by.
bool pbpShotLineOk(const NetShotLine& s) {
    return s.Side <= 2 && netfields::validSlot(s.ShooterSlot) && s.BlockerSlot <= 5 && s.SecondSlot <= 6 &&
           s.Spot <= 5;
}

// The five per-period tables, side s and period p (1..10) at base + 10s + p.
struct PeriodTable {
    std::size_t base;
    PlayByPlayPayload::NetPerPeriod PlayByPlayPayload::*table;
};
constexpr PeriodTable kPeriodTables[] = {
    {13147, &PlayByPlayPayload::PeriodShots},          {13167, &PlayByPlayPayload::PeriodBlockedShots},
    {13187, &PlayByPlayPayload::PeriodPowerPlays},     {13207, &PlayByPlayPayload::PeriodPowerPlayGoals},
    {13227, &PlayByPlayPayload::PeriodScoringChances},
};
constexpr int kPbpPeriods = 10;

// The values a receiver indexes or branches on, each within what the host can send.
bool pbpPlayStartOk(const PlayByPlayPayload& p) {
    return netfields::validSlot(p.PlayStartActingSlot) && p.PlayStartMarks[0] <= 2 &&
           p.PlayStartMarks[1] <= 2 && std::isfinite(p.PlayStartPotential) && p.StickBrokenInPlay <= 1 &&
           p.ScrumInPlay <= 1 && p.TakeawayPosition <= 6 && p.DelayedPenaltyPending <= 2 &&
           p.PenaltyMode <= 2;
}

}  // namespace

std::size_t PlayByPlayTailOffset(const PlayByPlayPayload& p) { return kPbpTailBase + tooltipChars(p); }

std::optional<platform::Bytes> EncodePlayByPlay(const PlayByPlayPayload& p, std::string& error) {
    const std::size_t tail = PlayByPlayTailOffset(p);
    if (tail + kPbpTailLength > netfields::kPlayByPlaySlot) {
        error = "PLAYBYPLAY: the ticker tooltips do not fit the message";
        return std::nullopt;
    }
    netfields::Writer w(netfields::kPlayByPlaySlot);
    w.text(0, 1, p.GameOver ? "Y" : "N");
    w.byte(1, p.EventSummaryCount);
    for (int k = 1; k <= kNetEventSummaryLines; ++k)
        w.text(2 + static_cast<std::size_t>(55 * (k - 1)), 55,
               p.EventSummaryLines[static_cast<std::size_t>(k)]);
    w.byte(552, p.LineCount);
    const int lines = std::clamp(p.LineCount, 0, kNetPbpLines);
    for (int n = 1; n <= lines; ++n) {
        const auto un = static_cast<std::size_t>(n);
        w.text(553 + 55 * (un - 1), 55, p.PbpLines[un]);
        w.byte(3302 + un, p.PbpLineStyles[un]);
        w.byte(3352 + un, p.PbpLineCrowdCodes[un]);
        w.single(3399 + 4 * un, p.PbpLineCrowdLevels[un]);
        w.byte(13268 + un, p.PbpLineScrumSlots[1][un]);
        w.byte(13318 + un, p.PbpLineScrumSlots[2][un]);
        w.byte(7917 + un, p.PbpLineSides[un]);
        w.byte(8080 + un, p.PbpLineKinds[un]);
        if (p.PbpLineTickerLetters[un] != 0)
            w.text(13472 + un, 1, std::string(1, p.PbpLineTickerLetters[un]));
        w.byte(13523 + un, p.PbpLineTickerSides[un]);
        w.byte(12999 + un, p.PbpLineMoveSides[un]);
        if (p.PbpLineMoveZones[un] != 0) w.text(13050 + un, 1, std::string(1, p.PbpLineMoveZones[un]));
        w.byte(13370 + un, p.PbpLineFaceoffSides[un]);
        w.byte(13421 + un, p.PbpLineFaceoffFlags[un]);
        w.text(3553 + 50 * un, 50, p.PbpLineAnnouncements[un]);
        w.byte(8604 + un, p.PbpLinePeriodEnds[un]);
        w.byte(8655 + un, p.PbpLineMinuteWarnings[un]);
        writePbpShotLine(w, un, p.Shots[un]);
    }
    w.text(6103, 300, p.GoalTimeSpeech);
    w.text(6403, 300, p.PenaltySpeech);
    w.text(6703, 300, "");
    w.text(7003, 300, p.PeriodEndSpeech);
    w.text(7303, 300, p.StoppageSpeech);
    w.text(7603, 300, "");
    if (p.SlotBlockCarried && slotBlockFits(tail)) {
        std::copy(kPbpSlotBlockMark.begin(), kPbpSlotBlockMark.end(),
                  w.bytes.begin() + static_cast<long>(kPbpSlotBlockAt));
        for (int n = 1; n <= kNetPbpLines; ++n) {
            const auto un = static_cast<std::size_t>(n);
            w.byte(kBlockerRosterSlots + un, n <= lines ? p.Shots[un].BlockerRosterSlot : 0);
            w.byte(kScreenerRosterSlots + un, n <= lines ? p.Shots[un].ScreenerRosterSlot : 0);
        }
        for (int side = 1; side <= 2; ++side)
            for (int k = 1; k <= core::kSideSlots; ++k)
                w.byte(kNoStickAtPlayStart + static_cast<std::size_t>(50 * (side - 1) + k),
                       p.NoStickAtPlayStart[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)]);
    }
    // The arena's stoppage in the reserved characters behind the speech texts (their first stays blank).
    w.byte(kArenaStoppage, p.DelayLightsOut);
    w.byte(kArenaStoppage + 1, p.DelayScoreboardOut);
    w.byte(kArenaStoppage + 2, p.DelayHornStuck);
    w.byte(kArenaStoppage + 3, p.DelayFanOnIce);
    w.byte(kArenaStoppage + 4, p.DelayLightsLine);
    w.byte(kArenaStoppage + 5, p.DelayScoreboardLine);
    w.byte(7968, p.OffenseSide);
    w.text(7969, 20, p.PlaySituation);
    w.text(7989, 30, p.PlayStartSituation);
    w.byte(8019, p.PlayStartActingSlot);
    w.byte(8020, p.PlayStartMarks[0]);
    w.byte(8021, p.PlayStartMarks[1]);
    w.text(8022, 20, p.ChosenCallText);
    w.dbl(8042, p.PlayStartPotential);
    w.byte(8050, p.PlayOffenseSide);
    w.text(8051, 30, p.StrengthSuffix);
    w.byte(8376, p.StickBrokenInPlay);
    w.text(8558, 30, p.PlayLogClockText);
    for (int s = 1; s <= 2; ++s) {
        const auto us = static_cast<std::size_t>(s);
        w.byte(8588 + us, p.SideScoringChances[us]);
        for (int period = 1; period <= kPbpPeriods; ++period)
            for (const PeriodTable& t : kPeriodTables)
                w.byte(t.base + 10 * us + static_cast<std::size_t>(period),
                       (p.*t.table)[us][static_cast<std::size_t>(period)]);
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(13251 + 6 * us + static_cast<std::size_t>(pos),
                   p.PenalizedOnIce[us][static_cast<std::size_t>(pos)]);
    }
    w.byte(13369, p.ScrumInPlay);
    for (int s = 1; s <= 2; ++s) w.byte(13152 + static_cast<std::size_t>(s), p.PlayStartSkaters[s]);
    w.integer(8131, p.PlayLogIndex);
    for (int j = 1; j <= 3; ++j) {
        if (p.PlayLogIndex - j + 1 < 1) continue;
        const NetPlayLogEntry& e = p.PlayLog[static_cast<std::size_t>(j)];
        const auto uj = static_cast<std::size_t>(j);
        w.byte(8132 + uj, e.Period);
        w.text(8131 + 5 * uj, 5, e.Clock);
        w.text(8148 + 3 * uj, 3, e.Team);
        w.text(8158 + 2 * uj, 2, e.Strength);
        w.text(8156 + 10 * uj, 10, e.Kind);
        w.text(8136 + 60 * uj, 60, e.Text);
    }
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(8584 + static_cast<std::size_t>(6 * s + pos), p.OnIceSlots[s][pos]);
    w.perPlayerBytes(8458, p.NoStick);
    w.byte(13156, p.CurrentPeriod);
    // The 51 tooltips (entry 0 and those past the line count empty), each a 2-byte length.
    std::size_t at = kPbpTooltipBase;
    for (int n = 0; n <= kNetPbpLines; ++n) {
        const std::string& tip = n >= 1 && n <= lines ? p.PbpLineTickerTips[static_cast<std::size_t>(n)] : "";
        w.integer(at, static_cast<long long>(tip.size()));
        std::copy(tip.begin(), tip.end(), w.bytes.begin() + static_cast<long>(at + 2));
        at += 2 + tip.size();
    }
    // Twelve bytes from tail + 13, side by side; the next field starts at tail + 25.
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(tail + 6 + static_cast<std::size_t>(6 * s + pos), p.PreviousOnIceSlots[s][pos]);
    w.byte(tail + 27, p.PlayDefenseSide);
    w.byte(tail + 8, p.TakeawayPosition);
    w.byte(tail + 10, p.DelayedPenaltyPending);
    w.text(tail + 10228, 10, p.TurnoverKind);
    w.byte(tail + 10238, p.PenaltyMode);
    w.byte(tail + 11, p.GoaliePenaltySide);
    w.byte(tail + 12, p.GoaliePenaltySlot);
    w.text(tail + 10241, 20, p.PlayResult);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(tail + 10262 + static_cast<std::size_t>(7 * s + pos), p.ReplayOnIceSlots[s][pos]);
    w.text(tail + 10286, 20, p.NextSituation);
    for (int n = 1; n <= lines; ++n)
        w.text(tail + 5128 + kTickerTextWidth * static_cast<std::size_t>(n), kTickerTextWidth,
               p.PbpLineTickerTexts[static_cast<std::size_t>(n)]);
    w.byte(tail + 25, p.LoosePuckOutOfPlay);
    w.byte(tail + 26, p.ReboundOutOfPlay);
    w.byte(tail + 10239, p.PenaltyCounts[1]);
    w.byte(tail + 10240, p.PenaltyCounts[2]);
    w.text(tail + 10284, 1, p.GameKind);
    w.byte(tail + 10285, p.IcingLineIndex);
    w.text(tail + 10306, 20, p.ReboundOutcome);
    return w.bytes;
}

std::optional<PlayByPlayPayload> DecodePlayByPlay(const platform::Bytes& slot, std::string& error) {
    if (!netfields::sizeOk(slot, netfields::kPlayByPlaySlot, "PLAYBYPLAY", error)) return std::nullopt;
    const netfields::Reader r{slot};
    PlayByPlayPayload p;
    p.GameOver = r.raw(0, 1) == "Y";
    p.EventSummaryCount = r.byte(1);
    for (int k = 1; k <= kNetEventSummaryLines; ++k)
        p.EventSummaryLines[static_cast<std::size_t>(k)] =
            r.raw(2 + static_cast<std::size_t>(55 * (k - 1)), 55);
    p.LineCount = r.byte(552);
    const int lines = std::min(p.LineCount, kNetPbpLines);
    for (int n = 1; n <= lines; ++n) {
        const auto un = static_cast<std::size_t>(n);
        std::string line = r.raw(553 + 55 * (un - 1), 55);
        while (!line.empty() && (line.back() == ' ' || line.back() == 0)) line.pop_back();
        p.PbpLines[un] = line;
        p.PbpLineStyles[un] = r.byte(3302 + un);
        p.PbpLineCrowdCodes[un] = r.byte(3352 + un);
        p.PbpLineCrowdLevels[un] = r.single(3399 + 4 * un);
        p.PbpLineScrumSlots[1][un] = r.byte(13268 + un);
        p.PbpLineScrumSlots[2][un] = r.byte(13318 + un);
        p.PbpLineSides[un] = r.byte(7917 + un);
        p.PbpLineKinds[un] = r.byte(8080 + un);
        const int letter = r.byte(13472 + un);
        p.PbpLineTickerLetters[un] = letter == ' ' ? 0 : static_cast<char>(letter);
        p.PbpLineTickerSides[un] = r.byte(13523 + un);
        p.PbpLineMoveSides[un] = r.byte(12999 + un);
        const int zone = r.byte(13050 + un);
        p.PbpLineMoveZones[un] = zone == ' ' ? 0 : static_cast<char>(zone);
        p.PbpLineFaceoffSides[un] = r.byte(13370 + un);
        p.PbpLineFaceoffFlags[un] = r.byte(13421 + un);
        p.PbpLineAnnouncements[un] = platform::TrimSpaces(r.text(3553 + 50 * un, 50));
        p.PbpLinePeriodEnds[un] = r.byte(8604 + un);
        p.PbpLineMinuteWarnings[un] = r.byte(8655 + un);
        p.Shots[un] = readPbpShotLine(r, un);
        if (!pbpShotLineOk(p.Shots[un])) {
            error =
                "PLAYBYPLAY: the shot of line " + std::to_string(n) + " names a side or skater out of range";
            return std::nullopt;
        }
    }
    p.GoalTimeSpeech = r.text(6103, 300);
    p.PenaltySpeech = r.text(6403, 300);
    p.PeriodEndSpeech = r.text(7003, 300);
    p.StoppageSpeech = r.text(7303, 300);
    p.DelayLightsOut = r.byte(kArenaStoppage);
    p.DelayScoreboardOut = r.byte(kArenaStoppage + 1);
    p.DelayHornStuck = r.byte(kArenaStoppage + 2);
    p.DelayFanOnIce = r.byte(kArenaStoppage + 3);
    p.DelayLightsLine = r.byte(kArenaStoppage + 4);
    p.DelayScoreboardLine = r.byte(kArenaStoppage + 5);
    p.OffenseSide = r.byte(7968);
    p.PlaySituation = r.text(7969, 20);
    p.PlayStartSituation = r.text(7989, 30);
    p.PlayStartActingSlot = r.byte(8019);
    p.PlayStartMarks = {r.byte(8020), r.byte(8021)};
    p.ChosenCallText = r.text(8022, 20);
    p.PlayStartPotential = r.dbl(8042);
    p.PlayOffenseSide = r.byte(8050);
    // Its leading blank is part of the headline (" - Power Play"): only the padding goes.
    p.StrengthSuffix = r.raw(8051, 30);
    while (!p.StrengthSuffix.empty() && (p.StrengthSuffix.back() == ' ' || p.StrengthSuffix.back() == 0))
        p.StrengthSuffix.pop_back();
    p.StickBrokenInPlay = r.byte(8376);
    p.PlayLogClockText = r.text(8558, 30);
    for (int s = 1; s <= 2; ++s) {
        const auto us = static_cast<std::size_t>(s);
        p.SideScoringChances[us] = r.byte(8588 + us);
        for (int period = 1; period <= kPbpPeriods; ++period)
            for (const PeriodTable& t : kPeriodTables)
                (p.*t.table)[us][static_cast<std::size_t>(period)] =
                    r.byte(t.base + 10 * us + static_cast<std::size_t>(period));
        for (int pos = 1; pos <= 6; ++pos)
            p.PenalizedOnIce[us][static_cast<std::size_t>(pos)] =
                r.byte(13251 + 6 * us + static_cast<std::size_t>(pos));
    }
    p.ScrumInPlay = r.byte(13369);
    for (int s = 1; s <= 2; ++s) p.PlayStartSkaters[s] = r.byte(13152 + static_cast<std::size_t>(s));
    p.PlayLogIndex = r.integer(8131);
    if (p.PlayLogIndex < 0 || p.PlayLogIndex > kNetPlayLogLast) {
        error = "PLAYBYPLAY: play-log index " + std::to_string(p.PlayLogIndex) + " out of range";
        return std::nullopt;
    }
    for (int j = 1; j <= 3; ++j) {
        if (p.PlayLogIndex - j + 1 < 1) continue;
        NetPlayLogEntry& e = p.PlayLog[static_cast<std::size_t>(j)];
        const auto uj = static_cast<std::size_t>(j);
        e.Period = r.byte(8132 + uj);
        e.Clock = r.raw(8131 + 5 * uj, 5);
        e.Team = r.raw(8148 + 3 * uj, 3);
        e.Strength = r.raw(8158 + 2 * uj, 2);
        e.Kind = r.raw(8156 + 10 * uj, 10);
        e.Text = r.raw(8136 + 60 * uj, 60);
    }
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            p.OnIceSlots[s][pos] = r.byte(8584 + static_cast<std::size_t>(6 * s + pos));
    if (!netfields::slotsOk(p.OnIceSlots, error, "PLAYBYPLAY")) return std::nullopt;
    if (!netfields::validSide(p.OffenseSide)) {
        error = "PLAYBYPLAY: a side out of range";
        return std::nullopt;
    }
    r.perPlayerBytes(8458, p.NoStick);
    p.CurrentPeriod = r.byte(13156);
    std::size_t at = kPbpTooltipBase;
    for (int n = 0; n <= kNetPbpLines; ++n) {
        const int length = r.integer(at);
        if (length < 0 ||
            at + 2 + static_cast<std::size_t>(length) + kPbpTailLength > netfields::kPlayByPlaySlot) {
            error = "PLAYBYPLAY: a ticker tooltip runs past the message";
            return std::nullopt;
        }
        if (n >= 1 && n <= lines)
            p.PbpLineTickerTips[static_cast<std::size_t>(n)] =
                r.text(at + 2, static_cast<std::size_t>(length));
        at += 2 + static_cast<std::size_t>(length);
    }
    // The block is the filler's only where the record leaves room for it, the mark is there and
    // every roster slot in it is one: another program's filler is whatever its temp file held, and
    // the receiver ignores the filler whatever it holds.
    bool carried = slotBlockFits(at) && std::equal(kPbpSlotBlockMark.begin(), kPbpSlotBlockMark.end(),
                                                   slot.begin() + static_cast<long>(kPbpSlotBlockAt));
    for (int n = 1; carried && n <= lines; ++n) {
        const auto un = static_cast<std::size_t>(n);
        carried = netfields::validSlot(r.byte(kBlockerRosterSlots + un)) &&
                  netfields::validSlot(r.byte(kScreenerRosterSlots + un));
    }
    p.SlotBlockCarried = carried;
    if (carried) {
        for (int n = 1; n <= lines; ++n) {
            const auto un = static_cast<std::size_t>(n);
            p.Shots[un].BlockerRosterSlot = r.byte(kBlockerRosterSlots + un);
            p.Shots[un].ScreenerRosterSlot = r.byte(kScreenerRosterSlots + un);
        }
        for (int side = 1; side <= 2; ++side)
            for (int k = 1; k <= core::kSideSlots; ++k)
                p.NoStickAtPlayStart[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] =
                    r.byte(kNoStickAtPlayStart + static_cast<std::size_t>(50 * (side - 1) + k)) == 1 ? 1 : 0;
    }
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            p.PreviousOnIceSlots[s][pos] = r.byte(at + 6 + static_cast<std::size_t>(6 * s + pos));
    if (!netfields::slotsOk(p.PreviousOnIceSlots, error, "PLAYBYPLAY")) return std::nullopt;
    p.PlayDefenseSide = r.byte(at + 27);
    if (p.PlayOffenseSide > 2 || p.PlayDefenseSide > 2 || p.PlayStartSkaters[1] > 6 ||
        p.PlayStartSkaters[2] > 6) {
        error = "PLAYBYPLAY: the play's start names a side or a count out of range";
        return std::nullopt;
    }
    p.GoaliePenaltySide = r.byte(at + 11);
    p.GoaliePenaltySlot = r.byte(at + 12);
    if (p.GoaliePenaltySide > 2 || p.GoaliePenaltySlot > core::kSideSlots) {
        error = "PLAYBYPLAY: the goalie penalty's side or skater out of range";
        return std::nullopt;
    }
    p.PlayResult = r.text(at + 10241, 20);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            p.ReplayOnIceSlots[s][pos] = r.byte(at + 10262 + static_cast<std::size_t>(7 * s + pos));
    if (!netfields::slotsOk(p.ReplayOnIceSlots, error, "PLAYBYPLAY")) return std::nullopt;
    p.NextSituation = r.text(at + 10286, 20);
    for (int n = 1; n <= lines; ++n)
        p.PbpLineTickerTexts[static_cast<std::size_t>(n)] =
            r.text(at + 5128 + kTickerTextWidth * static_cast<std::size_t>(n), kTickerTextWidth);
    p.TakeawayPosition = r.byte(at + 8);
    p.DelayedPenaltyPending = r.byte(at + 10);
    p.TurnoverKind = r.text(at + 10228, 10);
    p.PenaltyMode = r.byte(at + 10238);
    p.LoosePuckOutOfPlay = r.byte(at + 25) == 1 ? 1 : 0;
    p.ReboundOutOfPlay = r.byte(at + 26) == 1 ? 1 : 0;
    p.PenaltyCounts = {0, r.byte(at + 10239), r.byte(at + 10240)};
    p.GameKind = r.text(at + 10284, 1);
    p.IcingLineIndex = r.byte(at + 10285);
    p.ReboundOutcome = r.text(at + 10306, 20);
    if (p.IcingLineIndex > kNetPbpLines) {
        error = "PLAYBYPLAY: the icing's line out of range";
        return std::nullopt;
    }
    if (!pbpPlayStartOk(p)) {
        error = "PLAYBYPLAY: a value of the play's start or its marks out of range";
        return std::nullopt;
    }
    return p;
}

}  // namespace gamescreen
