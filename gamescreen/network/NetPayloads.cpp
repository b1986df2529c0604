#include "gamescreen/network/NetPayloads.h"

#include <algorithm>

namespace gamescreen {

namespace {

constexpr std::size_t kGameDataSlot = 13000;
constexpr std::size_t kPlayCallSlot = 5000;
constexpr std::size_t kPlayBoxSlot = 15300;
constexpr std::size_t kUpdateSlot = 22000;
constexpr std::size_t kPlayByPlaySlot = 26600;
constexpr int kLastTeam = 288;
constexpr int kSlots = core::kSideSlots;  // 50

// Writes at fixed offsets into a zero-filled slot.
struct Writer {
    platform::Bytes bytes;
    explicit Writer(std::size_t size) : bytes(size, 0) {}
    void byte(std::size_t off, long long v) { bytes[off] = ToByte(v); }
    void integer(std::size_t off, long long v) { platform::putI16(bytes.data(), off, ToInteger(v)); }
    void longValue(std::size_t off, std::int32_t v) { platform::putI32(bytes.data(), off, v); }
    void dbl(std::size_t off, double v) { platform::putF64(bytes.data(), off, v); }
    void text(std::size_t off, std::size_t width, const std::string& v) {
        platform::putText(bytes.data(), off, width, v);
    }
    // 2 x 50 per player: side 1 slots 1..50, then side 2.
    template <class T>
    void perPlayerBytes(std::size_t off, const PerSlot<T>& a) {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k) byte(off + ((s - 1) * kSlots + k - 1), a[s][k]);
    }
    template <class T>
    void perPlayerIntegers(std::size_t off, const PerSlot<T>& a) {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k) integer(off + 2 * ((s - 1) * kSlots + k - 1), a[s][k]);
    }
};

// Reads at fixed offsets; a slot too short reads as zeros (the decoders check the size first).
struct Reader {
    const platform::Bytes& bytes;
    int byte(std::size_t off) const { return bytes[off]; }
    int integer(std::size_t off) const { return platform::getI16(bytes.data(), off); }
    std::int32_t longValue(std::size_t off) const { return platform::getI32(bytes.data(), off); }
    double dbl(std::size_t off) const { return platform::getF64(bytes.data(), off); }
    std::string text(std::size_t off, std::size_t width) const {
        return platform::getText(bytes.data(), off, width);
    }
    // Untrimmed: leading and trailing blanks kept (list items and summaries keep their width).
    std::string raw(std::size_t off, std::size_t width) const {
        return std::string(reinterpret_cast<const char*>(bytes.data() + off), width);
    }
    template <class T>
    void perPlayerBytes(std::size_t off, PerSlot<T>& a) const {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k)
                a[s][k] = static_cast<T>(byte(off + ((s - 1) * kSlots + k - 1)));
    }
    template <class T>
    void perPlayerIntegers(std::size_t off, PerSlot<T>& a) const {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k)
                a[s][k] = static_cast<T>(integer(off + 2 * ((s - 1) * kSlots + k - 1)));
    }
};

bool validSide(int side) { return side == 1 || side == 2; }
bool validSlot(int slot) { return slot >= 0 && slot <= kSlots; }

bool sizeOk(const platform::Bytes& slot, std::size_t size, const char* kind, std::string& error) {
    if (slot.size() >= size) return true;
    error = std::string(kind) + " is shorter than its record";
    return false;
}

template <class Table>
bool slotsOk(const Table& positions, std::string& error, const char* what) {
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 6; ++p)
            if (!validSlot(positions[s][p])) {
                error =
                    std::string(what) + ": roster slot " + std::to_string(positions[s][p]) + " out of range";
                return false;
            }
    return true;
}

}  // namespace

std::uint8_t ToByte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }
std::int16_t ToInteger(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

// ---------------------------------------------------------------------------------------------
// GAMEDATA

std::optional<platform::Bytes> EncodeGameData(const GameDataPayload& p, std::string& error) {
    for (int s = 1; s <= 2; ++s)
        if (p.SideTeam[s] < 1 || p.SideTeam[s] > 255) {
            error = "Team number " + std::to_string(p.SideTeam[s]) +
                    " cannot be sent to the other machine: a network game takes teams 1 to 255.";
            return std::nullopt;
        }
    Writer w(kGameDataSlot);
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
        for (int k = 1; k <= kSlots; ++k) {
            const std::size_t i = static_cast<std::size_t>((s - 1) * kSlots + k - 1);
            w.longValue(35 + 4 * i, p.ShiftStamina[s][k]);
            w.integer(478 + 2 * i, p.PlayerEnergy[s][k]);
            w.integer(678 + 2 * i, p.ShiftSeconds[s][k]);
            for (int u = 1; u <= kNetUnits; ++u) {
                const std::size_t at = static_cast<std::size_t>((u - 1) * 100) + i;
                w.byte(878 + at, p.LineMembership[u][s][k]);
                w.byte(3878 + at, p.AutoLineMembership[u][s][k]);
            }
        }
    w.byte(454, p.TimeoutAvailable[1]);
    w.byte(455, p.TimeoutAvailable[2]);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(456 + static_cast<std::size_t>(s * 7 + pos), p.OnIceSlots[s][pos]);
    w.byte(477, p.OffenseSide);
    return w.bytes;
}

std::optional<GameDataPayload> DecodeGameData(const platform::Bytes& slot, std::string& error) {
    if (!sizeOk(slot, 7178, "GAMEDATA", error)) return std::nullopt;
    const Reader r{slot};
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
        for (int k = 1; k <= kSlots; ++k) {
            const std::size_t i = static_cast<std::size_t>((s - 1) * kSlots + k - 1);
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

    for (int s = 1; s <= 2; ++s)
        if (p.SideTeam[s] < 1 || p.SideTeam[s] > kLastTeam) {
            error = "GAMEDATA: team " + std::to_string(p.SideTeam[s]) + " out of range";
            return std::nullopt;
        }
    if (!validSide(p.NetClientSide) || !validSide(p.NetHostSide) || p.NetClientSide == p.NetHostSide ||
        !validSide(p.OffenseSide) || !validSide(p.DecidingSide)) {
        error = "GAMEDATA: a side out of range";
        return std::nullopt;
    }
    if (!slotsOk(p.OnIceSlots, error, "GAMEDATA")) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------------------------
// PLAYCALL

platform::Bytes EncodePlayCall(const PlayCallPayload& p) {
    Writer w(kPlayCallSlot);
    w.text(0, 30, p.PlayCallWord);
    w.text(30, 30, p.PlayCall);
    w.byte(60, p.ActingSlot);
    w.byte(61, p.PlayCallListChoice);
    for (int k = 1; k <= kSlots; ++k) w.byte(62 + static_cast<std::size_t>(k - 1), p.OutOfLineupFlags[k]);
    for (int pos = 1; pos <= 6; ++pos) w.byte(112 + static_cast<std::size_t>(pos - 1), p.OnIceSlots[pos]);
    for (int u = 1; u <= kNetUnits; ++u) {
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
    return w.bytes;
}

std::optional<PlayCallPayload> DecodePlayCall(const platform::Bytes& slot, std::string& error) {
    if (!sizeOk(slot, 360, "PLAYCALL", error)) return std::nullopt;
    const Reader r{slot};
    PlayCallPayload p;
    p.PlayCallWord = r.raw(0, 30);
    while (!p.PlayCallWord.empty() && (p.PlayCallWord.back() == ' ' || p.PlayCallWord.back() == 0))
        p.PlayCallWord.pop_back();
    p.PlayCall = r.text(30, 30);
    p.ActingSlot = r.byte(60);
    p.PlayCallListChoice = r.byte(61);
    for (int k = 1; k <= kSlots; ++k) p.OutOfLineupFlags[k] = r.byte(62 + static_cast<std::size_t>(k - 1));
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

    const auto bad = [&](const char* what, int v) {
        error = std::string("PLAYCALL: ") + what + " " + std::to_string(v) + " out of range";
        return std::nullopt;
    };
    if (!validSlot(p.ActingSlot)) return bad("acting slot", p.ActingSlot);
    for (int pos = 1; pos <= 6; ++pos)
        if (!validSlot(p.OnIceSlots[pos])) return bad("on-ice slot", p.OnIceSlots[pos]);
    for (int u = 1; u <= kNetUnits; ++u) {
        for (int f = 1; f <= 3; ++f)
            if (!validSlot(p.LineForwards[u][f])) return bad("line slot", p.LineForwards[u][f]);
        for (int d = 1; d <= 2; ++d)
            if (!validSlot(p.LineDefence[u][d])) return bad("line slot", p.LineDefence[u][d]);
    }
    for (int pos = 1; pos <= 5; ++pos)
        if (!validSlot(p.ShadowOffense[pos]) || !validSlot(p.ShadowDefense[pos]))
            return bad("shadow slot", std::max(p.ShadowOffense[pos], p.ShadowDefense[pos]));
    return p;
}

// ---------------------------------------------------------------------------------------------
// PLAYBOX

platform::Bytes EncodePlayBox(const PlayBoxPayload& p) {
    Writer w(kPlayBoxSlot);
    w.text(0, 40, p.PlaySituation);
    w.text(40, 5, p.RushOddManText);
    for (int pos = 1; pos <= 5; ++pos) w.byte(45 + static_cast<std::size_t>(pos - 1), p.RushAttackers[pos]);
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
    w.byte(103, p.SkatersOnIce[1]);
    w.byte(104, p.SkatersOnIce[2]);
    for (int pos = 1; pos <= 6; ++pos) w.byte(105 + static_cast<std::size_t>(pos - 1), p.SpotCodes[pos]);
    w.text(117, 10, p.ManpowerText);
    w.byte(127, p.IceCondition);
    w.perPlayerBytes(128, p.OutOfLineupFlags);
    w.perPlayerIntegers(428, p.PenaltyBoxSeconds);
    w.perPlayerBytes(628, p.PenaltyKind);
    w.perPlayerBytes(728, p.StoppageWait);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            w.byte(1528 + i, p.OnIceSlots[s][pos]);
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
    const int count = std::clamp(p.PlayCallCount, 0, kNetPlayCallItems);
    w.byte(2430, count);
    for (int i = 1; i <= kNetPlayCallItems; ++i)
        w.text(2431 + static_cast<std::size_t>((i - 1) * 60), 60, i <= count ? p.PlayCallTexts[i] : "");
    w.perPlayerBytes(2903, p.ShootoutShotTaken);
    w.byte(3109, p.GameMonth);
    w.byte(3112, 99);
    for (std::size_t i = 0; i < 156; ++i) {
        w.byte(3113 + i, p.PenaltyReleaseFlags[i]);
        w.byte(3269 + i, p.ServingOnly[i]);
        w.byte(3425 + i, p.StaminaTable[i]);
    }
    return w.bytes;
}

std::optional<PlayBoxPayload> DecodePlayBox(const platform::Bytes& slot, std::string& error) {
    if (!sizeOk(slot, 3583, "PLAYBOX", error)) return std::nullopt;
    const Reader r{slot};
    PlayBoxPayload p;
    p.PlaySituation = r.text(0, 40);
    p.RushOddManText = r.text(40, 5);
    for (int pos = 1; pos <= 5; ++pos) p.RushAttackers[pos] = r.byte(45 + static_cast<std::size_t>(pos - 1));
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
    p.SkatersOnIce[1] = r.byte(103);
    p.SkatersOnIce[2] = r.byte(104);
    for (int pos = 1; pos <= 6; ++pos) p.SpotCodes[pos] = r.byte(105 + static_cast<std::size_t>(pos - 1));
    p.ManpowerText = r.text(117, 10);
    p.IceCondition = r.byte(127);
    r.perPlayerBytes(128, p.OutOfLineupFlags);
    r.perPlayerIntegers(428, p.PenaltyBoxSeconds);
    r.perPlayerBytes(628, p.PenaltyKind);
    r.perPlayerBytes(728, p.StoppageWait);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) {
            const auto i = static_cast<std::size_t>((s - 1) * 6 + pos - 1);
            p.OnIceSlots[s][pos] = r.byte(1528 + i);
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
    p.PlayCallCount = r.byte(2430);
    r.perPlayerBytes(2903, p.ShootoutShotTaken);
    p.GameMonth = r.byte(3109);
    p.Gate = r.byte(3112);
    for (std::size_t i = 0; i < 156; ++i) {
        p.PenaltyReleaseFlags[i] = static_cast<std::uint8_t>(r.byte(3113 + i));
        p.ServingOnly[i] = static_cast<std::uint8_t>(r.byte(3269 + i));
        p.StaminaTable[i] = static_cast<std::uint8_t>(r.byte(3425 + i));
    }

    if (!validSide(p.OffenseSide) || !validSide(p.DefenseSide) || !validSide(p.DecidingSide)) {
        error = "PLAYBOX: a side out of range";
        return std::nullopt;
    }
    if (p.PlayCallCount > kNetPlayCallItems) {
        error = "PLAYBOX: " + std::to_string(p.PlayCallCount) + " play-call items";
        return std::nullopt;
    }
    if (!validSlot(p.ActingSlot) || !validSlot(p.CoveringDefenderSlot) || p.ChosenSlot > 6) {
        error = "PLAYBOX: acting player out of range";
        return std::nullopt;
    }
    if (!slotsOk(p.OnIceSlots, error, "PLAYBOX") || !slotsOk(p.PreviousOnIceSlots, error, "PLAYBOX"))
        return std::nullopt;
    for (int i = 1; i <= p.PlayCallCount; ++i)
        p.PlayCallTexts[i] = r.raw(2431 + static_cast<std::size_t>((i - 1) * 60), 60);
    return p;
}

// ---------------------------------------------------------------------------------------------
// UPDATE

namespace {

constexpr std::size_t kStatEntry = 58;

void writeStats(Writer& w, std::size_t off, const NetStatEntry& e) {
    w.byte(off + 2, e.Goals);
    w.integer(off + 3, e.Assists);
    w.integer(off + 5, e.PlusMinus);
    w.integer(off + 7, e.PenaltyMinutes);
    w.longValue(off + 9, e.IceSeconds);
    w.longValue(off + 13, e.PowerPlaySeconds);
    w.longValue(off + 17, e.ShortHandedSeconds);
    w.integer(off + 21, e.Shifts);
    w.integer(off + 23, e.ShotsOnGoal);
    w.byte(off + 25, e.PowerPlayGoals);
    w.byte(off + 26, e.PowerPlayAssists);
    w.byte(off + 27, e.ShortHandedGoals);
    w.byte(off + 28, e.ShortHandedAssists);
    w.integer(off + 29, e.FaceoffsWon);
    w.integer(off + 31, e.FaceoffsLost);
    w.byte(off + 33, e.GameWinningGoals);
    w.integer(off + 34, e.MissedShots);
    w.byte(off + 36, e.PenaltyShotAttempts);
    w.byte(off + 37, e.PenaltyShotGoals);
    w.integer(off + 38, e.Giveaways);
    w.byte(off + 40, e.EmptyNetGoals);
    w.integer(off + 41, e.Hits);
    w.integer(off + 43, e.BlockedShots);
    w.integer(off + 45, e.Takeaways);
    w.integer(off + 47, e.GoalsAgainst);
    w.byte(off + 49, e.PenaltyShotsFaced);
    w.byte(off + 50, e.PenaltyShotGoalsAgainst);
    w.integer(off + 54, e.Saves);
}

NetStatEntry readStats(const Reader& r, std::size_t off) {
    NetStatEntry e;
    e.Goals = r.byte(off + 2);
    e.Assists = r.integer(off + 3);
    e.PlusMinus = r.integer(off + 5);
    e.PenaltyMinutes = r.integer(off + 7);
    e.IceSeconds = r.longValue(off + 9);
    e.PowerPlaySeconds = r.longValue(off + 13);
    e.ShortHandedSeconds = r.longValue(off + 17);
    e.Shifts = r.integer(off + 21);
    e.ShotsOnGoal = r.integer(off + 23);
    e.PowerPlayGoals = r.byte(off + 25);
    e.PowerPlayAssists = r.byte(off + 26);
    e.ShortHandedGoals = r.byte(off + 27);
    e.ShortHandedAssists = r.byte(off + 28);
    e.FaceoffsWon = r.integer(off + 29);
    e.FaceoffsLost = r.integer(off + 31);
    e.GameWinningGoals = r.byte(off + 33);
    e.MissedShots = r.integer(off + 34);
    e.PenaltyShotAttempts = r.byte(off + 36);
    e.PenaltyShotGoals = r.byte(off + 37);
    e.Giveaways = r.integer(off + 38);
    e.EmptyNetGoals = r.byte(off + 40);
    e.Hits = r.integer(off + 41);
    e.BlockedShots = r.integer(off + 43);
    e.Takeaways = r.integer(off + 45);
    e.GoalsAgainst = r.integer(off + 47);
    e.PenaltyShotsFaced = r.byte(off + 49);
    e.PenaltyShotGoalsAgainst = r.byte(off + 50);
    e.Saves = r.integer(off + 54);
    return e;
}

}  // namespace

platform::Bytes EncodeUpdate(const UpdatePayload& p) {
    Writer w(kUpdateSlot);
    w.text(0, 1, p.GameOver ? "Y" : "N");
    w.byte(1, p.CurrentPeriod);
    w.perPlayerIntegers(2, p.TimeOnIce);
    w.perPlayerIntegers(202, p.ShiftSeconds);
    w.perPlayerBytes(402, p.PlayerEnergy);
    w.perPlayerBytes(602, p.OutOfLineupFlags);
    w.perPlayerIntegers(702, p.PenaltyBoxSeconds);
    w.perPlayerIntegers(1402, p.MisconductSeconds);
    w.perPlayerBytes(1704, p.PenaltyKind);
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= kSlots; ++k)
            writeStats(w, 1804 + kStatEntry * static_cast<std::size_t>((s - 1) * kSlots + k - 1),
                       p.Stats[s][k]);
    w.perPlayerBytes(7604, p.Minors);
    w.perPlayerBytes(7704, p.Majors);
    w.perPlayerBytes(7804, p.Misconducts);
    for (int period = 1; period <= 20; ++period)
        for (int s = 1; s <= 2; ++s)
            w.byte(7906 + static_cast<std::size_t>((period - 1) * 2 + s - 1), p.ShotsByPeriod[period][s]);
    for (int s = 1; s <= 2; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        w.byte(7946 + i, p.SideScores[s]);
        w.byte(7952 + i, p.TimeoutAvailable[s]);
        w.byte(15030 + i, p.SidePenaltyMinutes[s]);
        w.byte(15032 + i, p.SideShotsOnGoal[s]);
        w.byte(15034 + i, p.SideFaceoffsWon[s]);
        w.byte(15036 + i, p.SideHits[s]);
        w.byte(15038 + i, p.PowerPlayChances[s]);
        w.byte(15040 + i, p.PowerPlayGoals[s]);
        w.integer(15042 + 2 * i, p.TimeOfAttack[s]);
        w.byte(15046 + i, p.SideBlocks[s]);
        w.byte(15048 + i, p.SideMissedNet[s]);
        w.byte(18232 + i, p.ShootoutGoals[s]);
    }
    w.integer(7948, p.PeriodSecondsLeft);
    w.byte(7954, p.OffenseSide);
    w.byte(7955, p.DefenseSide);
    w.integer(7956, p.ScoreboardIndex);
    w.text(7996, 7, p.ScoreboardScore);
    const int scoring = std::clamp(p.ScoringSummaryCount, 0, kNetSummaryLines);
    const int penalties = std::clamp(p.PenaltySummaryCount, 0, kNetSummaryLines);
    w.byte(8028, scoring);
    w.byte(12029, penalties);
    for (int i = 1; i <= kNetSummaryLines; ++i) {
        w.text(8029 + static_cast<std::size_t>((i - 1) * 80), 80,
               i <= scoring ? p.ScoringSummaryLines[i] : "");
        w.text(12030 + static_cast<std::size_t>((i - 1) * 60), 60,
               i <= penalties ? p.PenaltySummaryLines[i] : "");
    }
    for (int star = 1; star <= 3; ++star) {
        w.byte(15090 + static_cast<std::size_t>(star - 1), p.StarSide[star]);
        w.byte(15093 + static_cast<std::size_t>(star - 1), p.StarSlot[star]);
    }
    w.byte(15171, p.ShootoutRound);
    w.perPlayerBytes(18234, p.GameInjuries);
    return w.bytes;
}

std::optional<UpdatePayload> DecodeUpdate(const platform::Bytes& slot, std::string& error) {
    if (!sizeOk(slot, 18393, "UPDATE", error)) return std::nullopt;
    const Reader r{slot};
    UpdatePayload p;
    p.GameOver = r.raw(0, 1) == "Y";
    p.CurrentPeriod = r.byte(1);
    r.perPlayerIntegers(2, p.TimeOnIce);
    r.perPlayerIntegers(202, p.ShiftSeconds);
    r.perPlayerBytes(402, p.PlayerEnergy);
    r.perPlayerBytes(602, p.OutOfLineupFlags);
    r.perPlayerIntegers(702, p.PenaltyBoxSeconds);
    r.perPlayerIntegers(1402, p.MisconductSeconds);
    r.perPlayerBytes(1704, p.PenaltyKind);
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= kSlots; ++k)
            p.Stats[s][k] =
                readStats(r, 1804 + kStatEntry * static_cast<std::size_t>((s - 1) * kSlots + k - 1));
    r.perPlayerBytes(7604, p.Minors);
    r.perPlayerBytes(7704, p.Majors);
    r.perPlayerBytes(7804, p.Misconducts);
    for (int period = 1; period <= 20; ++period)
        for (int s = 1; s <= 2; ++s)
            p.ShotsByPeriod[period][s] = r.byte(7906 + static_cast<std::size_t>((period - 1) * 2 + s - 1));
    for (int s = 1; s <= 2; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        p.SideScores[s] = r.byte(7946 + i);
        p.TimeoutAvailable[s] = r.byte(7952 + i);
        p.SidePenaltyMinutes[s] = r.byte(15030 + i);
        p.SideShotsOnGoal[s] = r.byte(15032 + i);
        p.SideFaceoffsWon[s] = r.byte(15034 + i);
        p.SideHits[s] = r.byte(15036 + i);
        p.PowerPlayChances[s] = r.byte(15038 + i);
        p.PowerPlayGoals[s] = r.byte(15040 + i);
        p.TimeOfAttack[s] = r.integer(15042 + 2 * i);
        p.SideBlocks[s] = r.byte(15046 + i);
        p.SideMissedNet[s] = r.byte(15048 + i);
        p.ShootoutGoals[s] = r.byte(18232 + i);
    }
    p.PeriodSecondsLeft = r.integer(7948);
    p.OffenseSide = r.byte(7954);
    p.DefenseSide = r.byte(7955);
    p.ScoreboardIndex = r.integer(7956);
    p.ScoreboardScore = r.raw(7996, 7);
    p.ScoringSummaryCount = r.byte(8028);
    p.PenaltySummaryCount = r.byte(12029);
    for (int star = 1; star <= 3; ++star) {
        p.StarSide[star] = r.byte(15090 + static_cast<std::size_t>(star - 1));
        p.StarSlot[star] = r.byte(15093 + static_cast<std::size_t>(star - 1));
    }
    p.ShootoutRound = r.byte(15171);
    r.perPlayerBytes(18234, p.GameInjuries);

    if (p.ScoreboardIndex < 0 || p.ScoreboardIndex > kNetScoreboardLast) {
        error = "UPDATE: scoreboard index " + std::to_string(p.ScoreboardIndex) + " out of range";
        return std::nullopt;
    }
    if (p.ScoringSummaryCount > kNetSummaryLines || p.PenaltySummaryCount > kNetSummaryLines) {
        error = "UPDATE: a summary count out of range";
        return std::nullopt;
    }
    if (!validSide(p.OffenseSide) || !validSide(p.DefenseSide)) {
        error = "UPDATE: a side out of range";
        return std::nullopt;
    }
    for (int star = 1; star <= 3; ++star)
        if (p.StarSide[star] > 2 || !validSlot(p.StarSlot[star])) {
            error = "UPDATE: star " + std::to_string(star) + " out of range";
            return std::nullopt;
        }
    for (int i = 1; i <= p.ScoringSummaryCount; ++i) {
        std::string line = r.raw(8029 + static_cast<std::size_t>((i - 1) * 80), 80);
        p.ScoringSummaryLines[i] = line;
    }
    for (int i = 1; i <= p.PenaltySummaryCount; ++i)
        p.PenaltySummaryLines[i] = r.raw(12030 + static_cast<std::size_t>((i - 1) * 60), 60);
    return p;
}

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
constexpr std::size_t kPbpTailLength = 10330;

}  // namespace

std::size_t PlayByPlayTailOffset(const PlayByPlayPayload& p) { return kPbpTailBase + tooltipChars(p); }

std::optional<platform::Bytes> EncodePlayByPlay(const PlayByPlayPayload& p, std::string& error) {
    const std::size_t tail = PlayByPlayTailOffset(p);
    if (tail + kPbpTailLength > kPlayByPlaySlot) {
        error = "PLAYBYPLAY: the ticker tooltips do not fit the message";
        return std::nullopt;
    }
    Writer w(kPlayByPlaySlot);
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
        w.byte(7917 + un, p.PbpLineSides[un]);
        w.byte(8080 + un, p.PbpLineKinds[un]);
        if (p.PbpLineTickerLetters[un] != 0)
            w.text(13472 + un, 1, std::string(1, p.PbpLineTickerLetters[un]));
        w.byte(13523 + un, p.PbpLineTickerSides[un]);
    }
    w.text(6103, 300, p.GoalTimeSpeech);
    w.text(6403, 300, p.PenaltySpeech);
    w.text(6703, 300, "");
    w.text(7003, 300, "");
    w.text(7303, 300, p.StoppageSpeech);
    w.text(7603, 300, "");
    w.byte(7968, p.OffenseSide);
    w.text(7969, 20, p.PlaySituation);
    w.text(8022, 20, p.ChosenCallText);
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
    w.byte(tail + 11, p.GoaliePenaltySide);
    w.byte(tail + 12, p.GoaliePenaltySlot);
    w.text(tail + 10241, 20, p.PlayResult);
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos)
            w.byte(tail + 10262 + static_cast<std::size_t>(7 * s + pos), p.ReplayOnIceSlots[s][pos]);
    w.text(tail + 10286, 20, p.NextSituation);
    return w.bytes;
}

std::optional<PlayByPlayPayload> DecodePlayByPlay(const platform::Bytes& slot, std::string& error) {
    if (!sizeOk(slot, kPlayByPlaySlot, "PLAYBYPLAY", error)) return std::nullopt;
    const Reader r{slot};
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
        p.PbpLineSides[un] = r.byte(7917 + un);
        p.PbpLineKinds[un] = r.byte(8080 + un);
        const int letter = r.byte(13472 + un);
        p.PbpLineTickerLetters[un] = letter == ' ' ? 0 : static_cast<char>(letter);
        p.PbpLineTickerSides[un] = r.byte(13523 + un);
    }
    p.GoalTimeSpeech = r.text(6103, 300);
    p.PenaltySpeech = r.text(6403, 300);
    p.StoppageSpeech = r.text(7303, 300);
    p.OffenseSide = r.byte(7968);
    p.PlaySituation = r.text(7969, 20);
    p.ChosenCallText = r.text(8022, 20);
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
    if (!slotsOk(p.OnIceSlots, error, "PLAYBYPLAY")) return std::nullopt;
    if (!validSide(p.OffenseSide)) {
        error = "PLAYBYPLAY: a side out of range";
        return std::nullopt;
    }
    r.perPlayerBytes(8458, p.NoStick);
    p.CurrentPeriod = r.byte(13156);
    std::size_t at = kPbpTooltipBase;
    for (int n = 0; n <= kNetPbpLines; ++n) {
        const int length = r.integer(at);
        if (length < 0 || at + 2 + static_cast<std::size_t>(length) + kPbpTailLength > kPlayByPlaySlot) {
            error = "PLAYBYPLAY: a ticker tooltip runs past the message";
            return std::nullopt;
        }
        if (n >= 1 && n <= lines)
            p.PbpLineTickerTips[static_cast<std::size_t>(n)] =
                r.text(at + 2, static_cast<std::size_t>(length));
        at += 2 + static_cast<std::size_t>(length);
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
    if (!slotsOk(p.ReplayOnIceSlots, error, "PLAYBYPLAY")) return std::nullopt;
    p.NextSituation = r.text(at + 10286, 20);
    return p;
}

}  // namespace gamescreen
