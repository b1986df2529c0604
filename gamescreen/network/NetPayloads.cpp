/*
 * Turns the GAMEDATA, PLAYCALL and PLAYBOX payloads into fixed-offset byte images and back. An
 * encoder writes the fields into a zero-filled slot through `Writer`; its decoder checks the
 * length, reads the fields through `Reader`, then checks sides, roster slots and counts, and hands
 * out a payload only when those checks pass. Offsets are plain numbers repeated in both
 * directions, so a field that moves in an encoder has to move in its decoder too. No state is
 * shared between calls: a refusal shows as an empty result with the reason in `error`.
 */
#include "gamescreen/network/NetPayloads.h"

#include <algorithm>

#include "gamescreen/network/NetPayloadFields.h"

namespace gamescreen {

namespace {
// PLAYBOX's button states follow this mark in the play box's spare bytes.
constexpr int kButtonStatesGate = 99;
constexpr int kNoFigure = 255;  // no shot chance or band to show
}  // namespace

// The clamp has to come before the cast: 300 becomes 255 and -5 becomes 0, where a bare cast would
// turn 300 into 44. A caller whose field uses -1 for "none" must replace it first, or it arrives
// as a real 0.
std::uint8_t ToByte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }
// Same rule for the signed 16-bit fields: 40000 is stored as 32767 instead of turning negative.
std::int16_t ToInteger(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

// ---------------------------------------------------------------------------------------------
// GAMEDATA

std::optional<platform::Bytes> EncodeGameData(const GameDataPayload& p, std::string& error) {
    // Checked before anything is written because `ToByte` would clamp quietly: team 288 would go
    // out as 255, which is another valid team, and the receiver could not tell.
    for (int s = 1; s <= 2; ++s)
        if (p.SideTeam[s] < 1 || p.SideTeam[s] > 255) {
            error = "Team number " + std::to_string(p.SideTeam[s]) +
                    " cannot be sent to the other machine: a network game takes teams 1 to 255.";
            return std::nullopt;
        }
    netfields::Writer w(netfields::kGameDataSlot);
    w.byte(0, p.SideTeam[1]);
    w.byte(1, p.SideTeam[2]);
    w.byte(2, p.NetClientSide);
    w.byte(3, p.NetHostSide);
    w.byte(4, p.GameMonth);
    w.byte(5, p.CalendarMonth);
    w.byte(6, p.GameDay);
    w.integer(7, p.GameYear);
    w.byte(9, p.DecidingSide);
    w.text(10, 20, p.PlaySituation);
    w.byte(30, p.CurrentPeriod);
    w.longValue(31, p.PeriodSecondsLeft);
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= netfields::kSlots; ++k) {
            // Runs 0..99 over both sides: side 1 slot 1 gives 0, side 2 slot 50 gives 99. The
            // 4-byte staminas therefore fill 35..434, and the two 2-byte tables 478..677 and
            // 678..877.
            const std::size_t i = static_cast<std::size_t>((s - 1) * netfields::kSlots + k - 1);
            w.longValue(35 + 4 * i, p.ShiftStamina[s][k]);
            w.integer(478 + 2 * i, p.PlayerEnergy[s][k]);
            w.integer(678 + 2 * i, p.ShiftSeconds[s][k]);
            for (int u = 1; u <= kNetUnits; ++u) {
                // Each unit takes 100 bytes, one per player of both sides. Unit 30, side 2, slot
                // 50 gives 2900 + 99 = 2999, so the first table ends at 3877, right before the
                // second one starts at 3878.
                const std::size_t at = static_cast<std::size_t>((u - 1) * 100) + i;
                w.byte(878 + at, p.LineMembership[u][s][k]);
                w.byte(3878 + at, p.AutoLineMembership[u][s][k]);
            }
        }
    w.byte(454, p.TimeoutAvailable[1]);
    w.byte(455, p.TimeoutAvailable[2]);
    // The index keeps an unused place for position 0, unlike the tighter tables of the other
    // messages. Side 1 position 1 lands at 456 + 8 = 464 and side 2 position 6 at 456 + 20 = 476,
    // just before the puck side at 477.
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(456 + static_cast<std::size_t>(s * 7 + pos), p.OnIceSlots[s][pos]);
    w.byte(477, p.OffenseSide);
    return w.bytes;
}

std::optional<GameDataPayload> DecodeGameData(const platform::Bytes& slot, std::string& error) {
    // The length check comes first because the reads below index the buffer directly. It asks for
    // the record's 7178 bytes, not the whole slot, and the last byte read here is 3878 + 2999 =
    // 6877.
    if (!netfields::sizeOk(slot, 7178, "GAMEDATA", error)) return std::nullopt;
    const netfields::Reader r{slot};
    GameDataPayload p;
    p.SideTeam[1] = r.byte(0);
    p.SideTeam[2] = r.byte(1);
    p.NetClientSide = r.byte(2);
    p.NetHostSide = r.byte(3);
    p.GameMonth = r.byte(4);
    p.CalendarMonth = r.byte(5);
    p.GameDay = r.byte(6);
    p.GameYear = r.integer(7);
    p.DecidingSide = r.byte(9);
    p.PlaySituation = r.text(10, 20);
    p.CurrentPeriod = r.byte(30);
    p.PeriodSecondsLeft = r.longValue(31);
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= netfields::kSlots; ++k) {
            const std::size_t i = static_cast<std::size_t>((s - 1) * netfields::kSlots + k - 1);
            p.ShiftStamina[s][k] = r.longValue(35 + 4 * i);
            p.PlayerEnergy[s][k] = r.integer(478 + 2 * i);
            p.ShiftSeconds[s][k] = r.integer(678 + 2 * i);
            for (int u = 1; u <= kNetUnits; ++u) {
                const std::size_t at = static_cast<std::size_t>((u - 1) * 100) + i;
                p.LineMembership[u][s][k] = static_cast<std::uint8_t>(r.byte(878 + at));
                p.AutoLineMembership[u][s][k] = static_cast<std::uint8_t>(r.byte(3878 + at));
            }
        }
    p.TimeoutAvailable[1] = r.byte(454);
    p.TimeoutAvailable[2] = r.byte(455);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            p.OnIceSlots[s][pos] = r.byte(456 + static_cast<std::size_t>(s * 7 + pos));
    p.OffenseSide = r.byte(477);

    // The checks run on the filled local payload, which is dropped on failure, so the caller gets
    // either a complete set-up or none. A slot left at zeros reads as team 0 and stops here.
    for (int s = 1; s <= 2; ++s)
        if (p.SideTeam[s] < 1 || p.SideTeam[s] > netfields::kLastTeam) {
            error = "GAMEDATA: team " + std::to_string(p.SideTeam[s]) + " out of range";
            return std::nullopt;
        }
    // Client and host must be different sides, so a payload that passes has one of them on side 1
    // and the other on side 2.
    if (!netfields::validSide(p.NetClientSide) || !netfields::validSide(p.NetHostSide) ||
        p.NetClientSide == p.NetHostSide || !netfields::validSide(p.OffenseSide) ||
        !netfields::validSide(p.DecidingSide)) {
        error = "GAMEDATA: a side out of range";
        return std::nullopt;
    }
    // `slotsOk` writes the error text itself. Slot 0 passes, as the accepted range is 0..50.
    if (!netfields::slotsOk(p.OnIceSlots, error, "GAMEDATA")) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------------------------
// PLAYCALL

platform::Bytes EncodePlayCall(const PlayCallPayload& p) {
    // Has no way to fail: numbers outside a field's range are clamped, and it is the decoder that
    // refuses a roster slot above 50.
    netfields::Writer w(netfields::kPlayCallSlot);
    w.text(0, 30, NetCallText(p.Call));
    w.text(30, 30, p.PlayCall);
    w.byte(60, p.ActingSlot);
    w.byte(61, p.PlayCallListChoice);
    for (int k = 1; k <= netfields::kSlots; ++k)
        w.byte(62 + static_cast<std::size_t>(k - 1), p.OutOfLineupFlags[k]);
    for (int pos = 1; pos <= 6; ++pos) w.byte(112 + static_cast<std::size_t>(pos - 1), p.OnIceSlots[pos]);
    for (int u = 1; u <= kNetUnits; ++u) {
        // Three forwards a unit fill 118..207 (unit 30, forward 3: 118 + 87 + 2) and two defenders
        // a unit fill 208..267. Raising `kNetUnits` would run each table into the field after it.
        for (int f = 1; f <= 3; ++f)
            w.byte(118 + static_cast<std::size_t>((u - 1) * 3 + f - 1), p.LineForwards[u][f]);
        for (int d = 1; d <= 2; ++d)
            w.byte(208 + static_cast<std::size_t>((u - 1) * 2 + d - 1), p.LineDefence[u][d]);
    }
    w.byte(268, p.ExtraAttacker);
    w.dbl(269, p.PlayPotential);
    w.byte(277, p.AutoLines);
    for (std::size_t i = 0; i < 8; ++i) w.byte(278 + i, p.SideTactics[i]);
    w.byte(286, p.ChangesThisShiftOnly);
    w.text(287, 40, p.LineChangeMarker);
    w.text(327, 20, p.ChosenCallText);
    for (int pos = 1; pos <= 5; ++pos) {
        w.byte(347 + static_cast<std::size_t>(pos - 1), p.ShadowOffense[pos]);
        w.byte(352 + static_cast<std::size_t>(pos - 1), p.ShadowDefense[pos]);
    }
    w.byte(357, p.CommandChoice);
    w.byte(358, p.AutoLinesSecond);
    w.byte(359, p.ThreeOnThreeUnit);
    // The last field sits at 359, which makes the record the 360 bytes that `DecodePlayCall` asks
    // for.
    return w.bytes;
}

namespace {

constexpr std::string_view kCpuCallText = "CPU";
// Part of the wire format: both machines must use the same text. Its 29 characters just fit the
// 30-byte field that carries the call.
constexpr std::string_view kTeammatePickCallText = "PlayCallListDoubleClickCalled";

}  // namespace

// The two special commands are matched before the game words, and the match is exact, so the
// caller must have removed the field's padding. A text that is no known word is not an error here:
// it becomes a Word call holding `Empty`, and whoever runs the call has to deal with that.
NetCall NetCallOf(std::string_view text) {
    if (text == kCpuCallText) return kNetCpuCall;
    if (text == kTeammatePickCallText) return kNetTeammatePickCall;
    return NetWordCall(engine::WordFromText(text).value_or(engine::Word::Empty));
}

// The reverse of `NetCallOf`. A call that came from an unknown text does not get that text back,
// since only `Empty` was kept of it.
std::string NetCallText(const NetCall& call) {
    switch (call.kind) {
        case NetCall::Kind::Cpu:
            return std::string(kCpuCallText);
        case NetCall::Kind::TeammatePick:
            return std::string(kTeammatePickCallText);
        case NetCall::Kind::Word:
            break;
    }
    return std::string(engine::Text(call.word));
}

std::optional<PlayCallPayload> DecodePlayCall(const platform::Bytes& slot, std::string& error) {
    if (!netfields::sizeOk(slot, 360, "PLAYCALL", error)) return std::nullopt;
    const netfields::Reader r{slot};
    PlayCallPayload p;
    // The field is filled out to 30 bytes, so "CPU" would not match with its padding still on.
    // Blanks and zero bytes are cut at the end only; a leading blank stays and makes the text an
    // unknown word.
    std::string word = r.raw(0, 30);
    while (!word.empty() && (word.back() == ' ' || word.back() == 0)) word.pop_back();
    p.Call = NetCallOf(word);
    p.PlayCall = r.text(30, 30);
    p.ActingSlot = r.byte(60);
    p.PlayCallListChoice = r.byte(61);
    for (int k = 1; k <= netfields::kSlots; ++k)
        p.OutOfLineupFlags[k] = r.byte(62 + static_cast<std::size_t>(k - 1));
    for (int pos = 1; pos <= 6; ++pos) p.OnIceSlots[pos] = r.byte(112 + static_cast<std::size_t>(pos - 1));
    for (int u = 1; u <= kNetUnits; ++u) {
        for (int f = 1; f <= 3; ++f)
            p.LineForwards[u][f] = r.byte(118 + static_cast<std::size_t>((u - 1) * 3 + f - 1));
        for (int d = 1; d <= 2; ++d)
            p.LineDefence[u][d] = r.byte(208 + static_cast<std::size_t>((u - 1) * 2 + d - 1));
    }
    p.ExtraAttacker = r.byte(268);
    p.PlayPotential = r.dbl(269);
    p.AutoLines = r.byte(277);
    for (std::size_t i = 0; i < 8; ++i) p.SideTactics[i] = r.byte(278 + i);
    p.ChangesThisShiftOnly = r.byte(286);
    p.LineChangeMarker = r.text(287, 40);
    p.ChosenCallText = r.text(327, 20);
    for (int pos = 1; pos <= 5; ++pos) {
        p.ShadowOffense[pos] = r.byte(347 + static_cast<std::size_t>(pos - 1));
        p.ShadowDefense[pos] = r.byte(352 + static_cast<std::size_t>(pos - 1));
    }
    p.CommandChoice = r.byte(357);
    p.AutoLinesSecond = r.byte(358);
    p.ThreeOnThreeUnit = r.byte(359);

    // Sets the message and yields the empty result in one expression, so each check below can
    // refuse with a single `return bad(...)`.
    const auto bad = [&](const char* what, int v) {
        error = std::string("PLAYCALL: ") + what + " " + std::to_string(v) + " out of range";
        return std::nullopt;
    };
    if (!netfields::validSlot(p.ActingSlot)) return bad("acting slot", p.ActingSlot);
    for (int pos = 1; pos <= 6; ++pos)
        if (!netfields::validSlot(p.OnIceSlots[pos])) return bad("on-ice slot", p.OnIceSlots[pos]);
    for (int u = 1; u <= kNetUnits; ++u) {
        for (int f = 1; f <= 3; ++f)
            if (!netfields::validSlot(p.LineForwards[u][f])) return bad("line slot", p.LineForwards[u][f]);
        for (int d = 1; d <= 2; ++d)
            if (!netfields::validSlot(p.LineDefence[u][d])) return bad("line slot", p.LineDefence[u][d]);
    }
    // One test covers both tables, and the larger value is the one reported. Bytes cannot be
    // negative, so if either is out of range the larger one is: with 12 and 77 the message names
    // 77.
    for (int pos = 1; pos <= 5; ++pos)
        if (!netfields::validSlot(p.ShadowOffense[pos]) || !netfields::validSlot(p.ShadowDefense[pos]))
            return bad("shadow slot", std::max(p.ShadowOffense[pos], p.ShadowDefense[pos]));
    return p;
}

// ---------------------------------------------------------------------------------------------
// PLAYBOX

platform::Bytes EncodePlayBox(const PlayBoxPayload& p) {
    netfields::Writer w(netfields::kPlayBoxSlot);
    w.text(0, 40, p.PlaySituation);
    w.text(40, 5, p.RushOddManText);
    for (int pos = 1; pos <= 5; ++pos) w.byte(45 + static_cast<std::size_t>(pos - 1), p.RushAttackers[pos]);
    w.byte(50, p.RushDefenders[0]);
    w.byte(51, p.RushDefenders[1]);
    // A 16-bit field here, while GAMEDATA carries the same clock in 32 bits; above 32767 seconds
    // it would be clamped.
    w.integer(52, p.PeriodSecondsLeft);
    w.byte(54, p.OffenseSide);
    w.byte(55, p.DefenseSide);
    w.byte(56, p.DecidingSide);
    w.byte(57, p.CurrentPeriod);
    w.text(58, 20, p.SimToTarget);
    w.byte(78, p.ActingSlot);
    w.text(79, 20, p.ActingPlayerName);
    w.byte(99, p.CoveringDefenderSlot);
    w.byte(100, p.ChosenSlot);
    w.byte(101, p.CoveringDefenderPos);
    w.byte(102, p.WraparoundChance);
    // Offsets 1028..1069 lie between the penalty codes, which end at 1027, and the ejections,
    // which start at 1228. Writing out of offset order does no harm, as each write names its
    // place; what matters is that no two fields overlap.
    w.byte(1028, p.Forecheckers[1]);
    w.byte(1029, p.Forecheckers[2]);
    for (std::size_t s = 1; s <= 2; ++s) {
        w.dbl(1030 + (s - 1) * 8, p.UnitOffenseRating[s]);
        w.dbl(1046 + (s - 1) * 8, p.UnitDefenseRating[s]);
    }
    // Written as the constant, whatever `p.ButtonStatesGate` holds, because the button bytes after
    // it are filled on each call.
    w.byte(1062, kButtonStatesGate);
    const auto state = [](int on) { return on != 0 ? 255 : 0; };
    w.byte(1063, state(p.ClearAllowed));
    w.byte(1064, state(p.PassAllowed));
    w.byte(1065, state(p.ShootAllowed));
    w.byte(1066, state(p.RetreatAllowed));
    w.byte(1067, state(p.ShooterPassAllowed));
    // The range test keeps "none" apart from zero: -1 passed straight to `ToByte` would arrive as
    // 0 and show a 0 percent chance. 255 lies outside both 0..100 and 0..4, so the decoder can
    // turn it back into -1.
    w.byte(1068, p.ShotPreviewPercent >= 0 && p.ShotPreviewPercent <= 100 ? p.ShotPreviewPercent : kNoFigure);
    w.byte(1069, p.ShotBand >= 0 && p.ShotBand <= 4 ? p.ShotBand : kNoFigure);
    w.byte(103, p.SkatersOnIce[1]);
    w.byte(104, p.SkatersOnIce[2]);
    for (int pos = 1; pos <= 6; ++pos) w.byte(105 + static_cast<std::size_t>(pos - 1), p.SpotCodes[pos]);
    w.text(117, 10, p.ManpowerText);
    w.byte(127, p.IceCondition);
    w.perPlayerBytes(128, p.OutOfLineupFlags);
    w.perPlayerBytes(228, p.AvailableTodayFlags);
    w.perPlayerBytes(328, p.GamePenaltyCounts);
    // Two bytes a player, filling 428..627: a box time of 300 seconds would be cut to 255 in a
    // byte table.
    w.perPlayerIntegers(428, p.PenaltyBoxSeconds);
    w.perPlayerBytes(628, p.PenaltyKind);
    w.perPlayerBytes(728, p.StoppageWait);
    w.perPlayerBytes(828, p.PenaltyFlags);
    w.perPlayerBytes(928, p.PenaltyCodes);
    w.perPlayerIntegers(1228, p.GameEjected);
    w.perPlayerBytes(1428, p.InPenaltyBox);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            // Runs 0..11 with no place for position 0, so each table takes 12 bytes: 1528..1539,
            // 2791..2802 and 2803..2814.
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            w.byte(1528 + i, p.OnIceSlots[s][pos]);
            w.byte(2791 + i, p.SavedOnIceSlots[s][pos]);
            w.byte(2803 + i, p.PreviousOnIceSlots[s][pos]);
        }
    for (int s = 1; s <= 2; ++s) {
        w.byte(1540 + static_cast<std::size_t>(s - 1), p.ExtraAttacker[s]);
        w.byte(1542 + static_cast<std::size_t>(s - 1), p.GoaliePulled[s]);
        w.byte(3004 + static_cast<std::size_t>(s - 1), p.ShootoutGoals[s]);
        w.byte(3581 + static_cast<std::size_t>(s - 1), p.UnitIndex[s]);
    }
    w.perPlayerIntegers(1560, p.ShiftSeconds);
    w.perPlayerIntegers(1760, p.PlayerEnergy);
    w.dbl(1960, p.PlayPotential);
    w.dbl(1968, p.Momentum);
    w.text(1977, 50, p.PlayCallLabel);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            // The 12 doubles of X end at 2247, where Y starts at 2248 and runs to 2343.
            w.dbl(2152 + 8 * i, p.MarkerX[s][pos]);
            w.dbl(2248 + 8 * i, p.MarkerY[s][pos]);
        }
    // The receiver refuses the whole message when the count is above 6, so a longer list is cut to
    // its first six items here instead of losing the decision point. Places past the count are
    // written as empty texts.
    const int count = std::clamp(p.PlayCallCount, 0, kNetPlayCallItems);
    w.byte(2430, count);
    for (int i = 1; i <= kNetPlayCallItems; ++i)
        w.text(2431 + static_cast<std::size_t>((i - 1) * 60), 60, i <= count ? p.PlayCallTexts[i] : "");
    w.dbl(2815, p.SavedPlayPotential);
    w.text(2823, 40, p.LineChangeMarker);
    w.perPlayerBytes(2903, p.ShootoutShotTaken);
    w.byte(3003, p.ShooterWaits);
    w.text(3006, kNetShootoutMarks, p.ShootoutMarks);
    w.byte(2382, p.LineChangeLocked);
    w.byte(3106, p.LineupLimits[1]);
    w.byte(3107, p.LineupLimits[2]);
    w.byte(3108, p.OffenseZonePlayCallsRule);
    w.byte(3109, p.GameMonth);
    w.byte(3110, p.CalendarMonth);
    // Marks the three tables below as present. It is a constant, not `p.Gate`, since this encoder
    // fills them on each call.
    w.byte(3112, 99);
    // Three tables of 156 bytes, indexed side * 52 + slot, stand back to back: 3113, 3269 and
    // 3425. They end at 3580, and the two unit indexes at 3581 and 3582 close the 3583-byte
    // record.
    for (std::size_t i = 0; i < 156; ++i) {
        w.byte(3113 + i, p.PenaltyReleaseFlags[i]);
        w.byte(3269 + i, p.ServingOnly[i]);
        w.byte(3425 + i, p.StaminaTable[i]);
    }
    return w.bytes;
}

std::optional<PlayBoxPayload> DecodePlayBox(const platform::Bytes& slot, std::string& error) {
    if (!netfields::sizeOk(slot, 3583, "PLAYBOX", error)) return std::nullopt;
    const netfields::Reader r{slot};
    PlayBoxPayload p;
    p.PlaySituation = r.text(0, 40);
    p.RushOddManText = r.text(40, 5);
    for (int pos = 1; pos <= 5; ++pos) p.RushAttackers[pos] = r.byte(45 + static_cast<std::size_t>(pos - 1));
    // This array counts from 0, while the per-side ones such as `Forecheckers` below take a
    // leading 0 to fill their unused place 0.
    p.RushDefenders = {r.byte(50), r.byte(51)};
    p.PeriodSecondsLeft = r.integer(52);
    p.OffenseSide = r.byte(54);
    p.DefenseSide = r.byte(55);
    p.DecidingSide = r.byte(56);
    p.CurrentPeriod = r.byte(57);
    p.SimToTarget = r.text(58, 20);
    p.ActingSlot = r.byte(78);
    p.ActingPlayerName = r.text(79, 20);
    p.CoveringDefenderSlot = r.byte(99);
    p.ChosenSlot = r.byte(100);
    p.CoveringDefenderPos = r.byte(101);
    p.WraparoundChance = r.byte(102);
    p.Forecheckers = {0, r.byte(1028), r.byte(1029)};
    for (std::size_t s = 1; s <= 2; ++s) {
        p.UnitOffenseRating[s] = r.dbl(1030 + (s - 1) * 8);
        p.UnitDefenseRating[s] = r.dbl(1046 + (s - 1) * 8);
    }
    p.SkatersOnIce[1] = r.byte(103);
    p.SkatersOnIce[2] = r.byte(104);
    for (int pos = 1; pos <= 6; ++pos) p.SpotCodes[pos] = r.byte(105 + static_cast<std::size_t>(pos - 1));
    p.ManpowerText = r.text(117, 10);
    p.IceCondition = r.byte(127);
    r.perPlayerBytes(128, p.OutOfLineupFlags);
    r.perPlayerBytes(228, p.AvailableTodayFlags);
    r.perPlayerBytes(328, p.GamePenaltyCounts);
    r.perPlayerIntegers(428, p.PenaltyBoxSeconds);
    r.perPlayerBytes(628, p.PenaltyKind);
    r.perPlayerBytes(728, p.StoppageWait);
    r.perPlayerBytes(828, p.PenaltyFlags);
    r.perPlayerBytes(928, p.PenaltyCodes);
    r.perPlayerIntegers(1228, p.GameEjected);
    r.perPlayerBytes(1428, p.InPenaltyBox);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            p.OnIceSlots[s][pos] = r.byte(1528 + i);
            p.SavedOnIceSlots[s][pos] = r.byte(2791 + i);
            p.PreviousOnIceSlots[s][pos] = r.byte(2803 + i);
        }
    for (int s = 1; s <= 2; ++s) {
        p.ExtraAttacker[s] = r.byte(1540 + static_cast<std::size_t>(s - 1));
        p.GoaliePulled[s] = r.byte(1542 + static_cast<std::size_t>(s - 1));
        p.ShootoutGoals[s] = r.byte(3004 + static_cast<std::size_t>(s - 1));
        p.UnitIndex[s] = r.byte(3581 + static_cast<std::size_t>(s - 1));
    }
    r.perPlayerIntegers(1560, p.ShiftSeconds);
    r.perPlayerIntegers(1760, p.PlayerEnergy);
    p.PlayPotential = r.dbl(1960);
    p.Momentum = r.dbl(1968);
    p.PlayCallLabel = r.text(1977, 50);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            p.MarkerX[s][pos] = r.dbl(2152 + 8 * i);
            p.MarkerY[s][pos] = r.dbl(2248 + 8 * i);
        }
    p.ButtonStatesGate = r.byte(1062);
    // Without the mark the payload's defaults stand. Reading the bytes regardless would take zeros
    // from a sender that does not fill them and switch off each button.
    if (p.ButtonStatesGate == kButtonStatesGate) {
        p.ClearAllowed = r.byte(1063) != 0 ? 1 : 0;
        p.PassAllowed = r.byte(1064) != 0 ? 1 : 0;
        p.ShootAllowed = r.byte(1065) != 0 ? 1 : 0;
        p.RetreatAllowed = r.byte(1066) != 0 ? 1 : 0;
        p.ShooterPassAllowed = r.byte(1067) != 0 ? 1 : 0;
        // Anything above the top of its range reads as none, the 255 mark included: 100 stays 100,
        // 101 becomes -1.
        const int percent = r.byte(1068), band = r.byte(1069);
        p.ShotPreviewPercent = percent <= 100 ? percent : -1;
        p.ShotBand = band <= 4 ? band : -1;
    }
    p.PlayCallCount = r.byte(2430);
    p.SavedPlayPotential = r.dbl(2815);
    p.LineChangeMarker = r.text(2823, 40);
    r.perPlayerBytes(2903, p.ShootoutShotTaken);
    p.ShooterWaits = r.byte(3003);
    // Read untrimmed because a mark's place is its meaning. Round 2 side 1 is the third character;
    // if only that attempt were a goal, trimming "  G" would move it to round 1 side 1.
    p.ShootoutMarks = r.raw(3006, kNetShootoutMarks);
    p.LineChangeLocked = r.byte(2382);
    p.LineupLimits = {0, r.byte(3106), r.byte(3107)};
    p.OffenseZonePlayCallsRule = r.byte(3108);
    p.GameMonth = r.byte(3109);
    p.CalendarMonth = r.byte(3110);
    // Only handed on: the tables are read either way, and the receiver has to look at this value
    // before using them.
    p.Gate = r.byte(3112);
    for (std::size_t i = 0; i < 156; ++i) {
        p.PenaltyReleaseFlags[i] = static_cast<std::uint8_t>(r.byte(3113 + i));
        p.ServingOnly[i] = static_cast<std::uint8_t>(r.byte(3269 + i));
        p.StaminaTable[i] = static_cast<std::uint8_t>(r.byte(3425 + i));
    }

    if (!netfields::validSide(p.OffenseSide) || !netfields::validSide(p.DefenseSide) ||
        !netfields::validSide(p.DecidingSide)) {
        error = "PLAYBOX: a side out of range";
        return std::nullopt;
    }
    // Must stand before the loop that reads the item texts, which uses the count to index an array
    // whose last place is 6.
    if (p.PlayCallCount > kNetPlayCallItems) {
        error = "PLAYBOX: " + std::to_string(p.PlayCallCount) + " play-call items";
        return std::nullopt;
    }
    // `ChosenSlot` is held to 0..6 like a position, not to the 0..50 of a roster slot. Only upper
    // bounds need testing, as a value read from a byte is at least 0.
    if (!netfields::validSlot(p.ActingSlot) || !netfields::validSlot(p.CoveringDefenderSlot) ||
        p.ChosenSlot > 6 || p.CoveringDefenderPos > 6) {
        error = "PLAYBOX: acting player out of range";
        return std::nullopt;
    }
    // The tests stop at the first table that fails, so `error` describes that one.
    if (!netfields::slotsOk(p.OnIceSlots, error, "PLAYBOX") ||
        !netfields::slotsOk(p.PreviousOnIceSlots, error, "PLAYBOX") ||
        !netfields::slotsOk(p.SavedOnIceSlots, error, "PLAYBOX"))
        return std::nullopt;
    // Read last, once the count is known to fit. Each item keeps its full 60 characters, while
    // places past the count stay empty strings.
    for (int i = 1; i <= p.PlayCallCount; ++i)
        p.PlayCallTexts[i] = r.raw(2431 + static_cast<std::size_t>((i - 1) * 60), 60);
    return p;
}

}  // namespace gamescreen
