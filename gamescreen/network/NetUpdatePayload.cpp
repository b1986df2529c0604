/*
 * Packs the state of a running game into the fixed byte slot of an UPDATE message and unpacks it
 * again. EncodeUpdate and DecodeUpdate use the same absolute offsets, one through
 * netfields::Writer and the other through netfields::Reader, so the two must change together.
 * writeStats and readStats do the same for one player's entry inside the slot, while StatEntryOf
 * and ApplyStatEntry move such an entry out of and into a game's stat block. Decoding returns a
 * payload only after the size and range checks pass; otherwise it returns nothing and fills the
 * error text.
 */
#include <algorithm>

#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetPayloadFields.h"
#include "gamescreen/network/NetPayloads.h"

namespace gamescreen {

// ---------------------------------------------------------------------------------------------
// UPDATE

namespace {

// Bytes from one player's entry to the next. The stat area runs from 1804 up to Minors at 7604,
// which is 5800 bytes or exactly 100 entries of 58; a longer entry would push the last ones into
// Minors.
constexpr std::size_t kStatEntry = 58;

// Offsets count from the start of the entry, and their steps show the widths: 1 for a byte, 2 for
// an integer, 4 for a long value (9, 13, 17, 21). Offsets 0, 1, 51 to 53, 56 and 57 are not
// written, and readStats does not read them either.
void writeStats(netfields::Writer& w, std::size_t off, const NetStatEntry& e) {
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

// Mirror of writeStats: every field keeps the same offset and width, because a mismatch raises no
// error and only yields a wrong number.
NetStatEntry readStats(const netfields::Reader& r, std::size_t off) {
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
    // The calls below name absolute offsets, so their order does not matter, but their areas must
    // not overlap. Places that no call names keep what the writer was constructed with.
    netfields::Writer w(netfields::kUpdateSlot);
    w.text(0, 1, p.GameOver ? "Y" : "N");
    w.byte(1, p.CurrentPeriod);
    w.perPlayerIntegers(2, p.TimeOnIce);
    w.perPlayerIntegers(202, p.ShiftSeconds);
    w.perPlayerBytes(402, p.PlayerEnergy);
    w.perPlayerBytes(602, p.OutOfLineupFlags);
    w.perPlayerIntegers(702, p.PenaltyBoxSeconds);
    w.perPlayerIntegers(1402, p.MisconductSeconds);
    w.perPlayerBytes(1704, p.PenaltyKind);
    // All of side 1 comes before side 2, both sides and slots counting from 1. Side 1, slot 3 is
    // entry 2 and starts at 1804 + 58 * 2 = 1920.
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= netfields::kSlots; ++k)
            writeStats(w, 1804 + kStatEntry * static_cast<std::size_t>((s - 1) * netfields::kSlots + k - 1),
                       p.Stats[s][k]);
    w.perPlayerBytes(7604, p.Minors);
    w.perPlayerBytes(7704, p.Majors);
    w.perPlayerBytes(7804, p.Misconducts);
    // Two bytes per period, side 1 first. Period 3 of side 2 lands at 7906 + 4 + 1 = 7911, and
    // period 20 ends at 7945, right before the side scores.
    for (int period = 1; period <= 20; ++period)
        for (int s = 1; s <= 2; ++s)
            w.byte(7906 + static_cast<std::size_t>((period - 1) * 2 + s - 1), p.ShotsByPeriod[period][s]);
    for (int s = 1; s <= 2; ++s) {
        // Zero-based side for the paired fields, where side 2 sits one byte after side 1.
        // TimeOfAttack holds two-byte integers and so steps by 2 * i, to 15042 and 15044.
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
    // Clamping keeps the counts within what DecodeUpdate accepts: -1 goes out as 0, and anything
    // above kNetSummaryLines goes out as kNetSummaryLines.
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
    // Comes first because the reads below use fixed offsets. The size is a literal here while
    // EncodeUpdate takes netfields::kUpdateSlot, so resizing the slot touches both places.
    if (!netfields::sizeOk(slot, 18393, "UPDATE", error)) return std::nullopt;
    const netfields::Reader r{slot};
    UpdatePayload p;
    // Only "Y" means the game is over; any other character reads as still running.
    p.GameOver = r.raw(0, 1) == "Y";
    p.CurrentPeriod = r.byte(1);
    r.perPlayerIntegers(2, p.TimeOnIce);
    r.perPlayerIntegers(202, p.ShiftSeconds);
    r.perPlayerBytes(402, p.PlayerEnergy);
    r.perPlayerBytes(602, p.OutOfLineupFlags);
    r.perPlayerIntegers(702, p.PenaltyBoxSeconds);
    r.perPlayerIntegers(1402, p.MisconductSeconds);
    r.perPlayerBytes(1704, p.PenaltyKind);
    // Uses the encoder's offset formula; if the two differed, players would receive each other's
    // numbers.
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= netfields::kSlots; ++k)
            p.Stats[s][k] = readStats(
                r, 1804 + kStatEntry * static_cast<std::size_t>((s - 1) * netfields::kSlots + k - 1));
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

    // Both ends are tested, and kNetScoreboardLast itself is still accepted.
    if (p.ScoreboardIndex < 0 || p.ScoreboardIndex > kNetScoreboardLast) {
        error = "UPDATE: scoreboard index " + std::to_string(p.ScoreboardIndex) + " out of range";
        return std::nullopt;
    }
    // Has to stay ahead of the two line loops at the end, which run up to these counts and index
    // the summary arrays with them.
    if (p.ScoringSummaryCount > kNetSummaryLines || p.PenaltySummaryCount > kNetSummaryLines) {
        error = "UPDATE: a summary count out of range";
        return std::nullopt;
    }
    if (!netfields::validSide(p.OffenseSide) || !netfields::validSide(p.DefenseSide)) {
        error = "UPDATE: a side out of range";
        return std::nullopt;
    }
    // A star side of 0 passes and 3 fails; the slot is left to validSlot. The first bad star ends
    // the decoding and is named in the error.
    for (int star = 1; star <= 3; ++star)
        if (p.StarSide[star] > 2 || !netfields::validSlot(p.StarSlot[star])) {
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

// One player's statistics entry as UPDATE carries it, from and into his game's stat block.

NetStatEntry StatEntryOf(const core::StatBlockRecord& b) {
    // A new statistic must be added here, in ApplyStatEntry, in writeStats and in readStats; with
    // one of them left out the value is lost without an error.
    NetStatEntry e;
    e.Goals = b.Goals;
    e.Assists = b.Assists;
    e.PlusMinus = b.PlusMinus;
    e.PenaltyMinutes = b.PenaltyMinutes;
    e.IceSeconds = b.IceSeconds;
    e.PowerPlaySeconds = b.PowerPlaySeconds;
    e.ShortHandedSeconds = b.ShortHandedSeconds;
    e.Shifts = b.Shifts;
    e.ShotsOnGoal = b.ShotsOnGoal;
    e.PowerPlayGoals = b.PowerPlayGoals;
    e.PowerPlayAssists = b.PowerPlayAssists;
    e.ShortHandedGoals = b.ShortHandedGoals;
    e.ShortHandedAssists = b.ShortHandedAssists;
    e.FaceoffsWon = b.FaceoffsWon;
    e.FaceoffsLost = b.FaceoffsLost;
    e.GameWinningGoals = b.GameWinningGoals;
    e.MissedShots = b.MissedShots;
    e.PenaltyShotAttempts = b.PenaltyShotAttempts;
    e.PenaltyShotGoals = b.PenaltyShotGoals;
    e.Giveaways = b.Giveaways;
    e.EmptyNetGoals = b.EmptyNetGoals;
    e.Hits = b.Hits;
    e.BlockedShots = b.BlockedShots;
    e.Takeaways = b.Takeaways;
    e.GoalsAgainst = b.GoalsAgainst;
    e.PenaltyShotsFaced = b.PenaltyShotsFaced;
    e.PenaltyShotGoalsAgainst = b.PenaltyShotGoalsAgainst;
    e.Saves = b.Saves;
    return e;
}

void ApplyStatEntry(core::StatBlockRecord& b, const NetStatEntry& e) {
    // ToByte and ToInteger are split just as writeStats splits its one-byte and two-byte fields,
    // and the three second counters are assigned directly. Values replace those in the block
    // instead of adding to them, so applying an entry twice gives the same result as once; block
    // fields not named here stay untouched.
    b.Goals = ToByte(e.Goals);
    b.Assists = ToInteger(e.Assists);
    b.PlusMinus = ToInteger(e.PlusMinus);
    b.PenaltyMinutes = ToInteger(e.PenaltyMinutes);
    b.IceSeconds = e.IceSeconds;
    b.PowerPlaySeconds = e.PowerPlaySeconds;
    b.ShortHandedSeconds = e.ShortHandedSeconds;
    b.Shifts = ToInteger(e.Shifts);
    b.ShotsOnGoal = ToInteger(e.ShotsOnGoal);
    b.PowerPlayGoals = ToByte(e.PowerPlayGoals);
    b.PowerPlayAssists = ToByte(e.PowerPlayAssists);
    b.ShortHandedGoals = ToByte(e.ShortHandedGoals);
    b.ShortHandedAssists = ToByte(e.ShortHandedAssists);
    b.FaceoffsWon = ToInteger(e.FaceoffsWon);
    b.FaceoffsLost = ToInteger(e.FaceoffsLost);
    b.GameWinningGoals = ToByte(e.GameWinningGoals);
    b.MissedShots = ToInteger(e.MissedShots);
    b.PenaltyShotAttempts = ToByte(e.PenaltyShotAttempts);
    b.PenaltyShotGoals = ToByte(e.PenaltyShotGoals);
    b.Giveaways = ToInteger(e.Giveaways);
    b.EmptyNetGoals = ToByte(e.EmptyNetGoals);
    b.Hits = ToInteger(e.Hits);
    b.BlockedShots = ToInteger(e.BlockedShots);
    b.Takeaways = ToInteger(e.Takeaways);
    b.GoalsAgainst = ToInteger(e.GoalsAgainst);
    b.PenaltyShotsFaced = ToByte(e.PenaltyShotsFaced);
    b.PenaltyShotGoalsAgainst = ToByte(e.PenaltyShotGoalsAgainst);
    b.Saves = ToInteger(e.Saves);
}

}  // namespace gamescreen
