// The record of a game in progress's details, behind the film. Its fields follow one another
// from the marker on in the order eachDetail lists them: bytes, Integers and fixed texts padded
// with blanks. A field added later goes at the end, where a record written before reads zeros.
#include <algorithm>

#include "platform/Bytes.h"
#include "season/BoxRecordBytes.h"
#include "season/BoxScoreFile.h"

namespace season {

using namespace boxrecord;

namespace {

constexpr std::size_t kDetailMarker = 0;
constexpr std::uint8_t kDetailPresent = 0x44;
constexpr std::size_t kFirstDetailField = 1;
constexpr std::size_t kDetailWordWidth = 20;
constexpr std::size_t kPlayCallWidth = 60;

// Writes the fields one after another.
struct DetailWriter {
    std::uint8_t* p;
    std::size_t at = kFirstDetailField;
    void byte(const int& v) { platform::putByte(p, at++, byteOf(v)); }
    void integer(const int& v) {
        platform::putI16(p, at, integerOf(v));
        at += 2;
    }
    void text(const std::string& v, std::size_t width) {
        platform::putText(p, at, width, v);
        at += width;
    }
    void real(const double& v) {
        platform::putF64(p, at, v);
        at += 8;
    }
};

// Reads them back in the same order.
struct DetailReader {
    const std::uint8_t* p;
    std::size_t at = kFirstDetailField;
    void byte(int& v) { v = platform::getByte(p, at++); }
    void integer(int& v) {
        v = platform::getI16(p, at);
        at += 2;
    }
    void text(std::string& v, std::size_t width) {
        // A field a file written before it was kept holds zeros: it reads as empty.
        std::size_t used = width;
        while (used > 0 && p[at + used - 1] == 0) --used;
        v = storedText(p, at, used);
        at += width;
    }
    void real(double& v) {
        v = platform::getF64(p, at);
        at += 8;
    }
};

template <class D, class Io>
void eachDetail(D& d, Io& io) {
    for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit)
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                io.byte(d.LinePlaces[unit][side][slot]);
                io.byte(d.PairPlaces[unit][side][slot]);
            }
    for (std::size_t side = 1; side <= 2; ++side) {
        io.text(d.FaceoffCalls[side], kDetailWordWidth);
        io.text(d.SidePlayCalls[side], kDetailWordWidth);
        io.byte(d.LastForwardUnit[side]);
        io.byte(d.LastDefenceUnit[side]);
    }
    io.text(d.PlayCall, kDetailWordWidth);
    io.text(d.ShownPlayCall, kDetailWordWidth);
    for (auto* v : {&d.LongShootoutWinner, &d.UnitFirst, &d.UnitLast, &d.PreviousAutoDecision,
                    &d.RebuildOwnSkaters, &d.RebuildOtherSkaters, &d.BenchFactor, &d.Blowout,
                    &d.LateCloseGame, &d.LateSpecialTeams, &d.ForwardsChanged, &d.DefenceChanged,
                    &d.PenaltyExpired, &d.ShootoutContinueShown, &d.LineChangeMade})
        io.integer(*v);
    for (std::size_t pos = 1; pos <= 5; ++pos)
        for (std::size_t unit = 1; unit <= static_cast<std::size_t>(kBoxUnits); ++unit)
            io.byte(d.UnitPositions[pos][unit]);
    for (std::size_t side = 1; side <= 2; ++side) {
        io.byte(d.BoxCount[side]);
        io.byte(d.FaceoffTakerPos[side]);
        for (std::size_t pos = 1; pos <= 6; ++pos) io.byte(d.PreviousOnIce[side][pos]);
    }
    for (auto* v :
         {&d.PowerPlaySide, &d.CurrentSide, &d.ShotZone, &d.DrawChoiceSide, &d.LastPuckSlot, &d.ShotKind,
          &d.PenaltyMinutes, &d.PenaltyClass, &d.PenalizedSlot, &d.DelayedPenaltyAnnounced,
          &d.PlayStartSides[0], &d.PlayStartSides[1], &d.PasserSlots[0], &d.PasserSlots[1]})
        io.integer(*v);
    for (auto* t : {&d.PlayTimeSituation, &d.ReboundResult, &d.DrawChoice, &d.ShotKindText})
        io.text(*t, kDetailWordWidth);
    for (std::size_t side = 1; side <= 2; ++side) {
        for (auto& rating : d.UnitRatings[side]) io.real(rating);
        for (std::size_t pos = 1; pos <= 6; ++pos) io.byte(d.PlayedOnIce[side][pos]);
    }
    for (auto* v : {&d.PlayCallChoice, &d.PlayCallLineCount, &d.PlayCallListEnabled, &d.PlayCallListSelected})
        io.integer(*v);
    for (std::size_t row = 0; row < 6; ++row) {
        io.text(d.PlayCallTexts[row], kPlayCallWidth);
        io.text(d.PlayCallLines[row], kPlayCallWidth);
    }
    for (auto& v : d.LineChangeUnderway) io.byte(v);
}

constexpr std::size_t kLastPlayCount = 8000;
constexpr std::size_t kLastPlayLines = kLastPlayCount + 2;  // each line's side, then its text
constexpr std::size_t kNarrationAt = kLastPlayLines + kBoxLastPlayLines * (1 + kBoxLastPlayWidth);
constexpr std::size_t kNarrationTextWidth = 120;
static_assert(kNarrationAt + kKeptNarrationValues * 2 + kKeptNarrationWords * kDetailWordWidth +
                      (kKeptNarrationTexts + 1) * kNarrationTextWidth + kKeptPlayValues * 2 + 1 +
                      2 * core::kSideSlots * 3 * 8 + kKeptPlayTexts * kNarrationTextWidth +
                      2 * core::kSideSlots * 2 + 2 <=
                  kBoxRecordLength,
              "the narration stays in the record");

// What the narration carries into the next play, the acting player's name, what the play reads
// of the last one and what the players' loads drew, behind the last play's lines.
template <class D, class Io>
void eachNarration(D& d, Io& io) {
    for (auto& v : d.NarrationValues) io.integer(v);
    for (auto& w : d.NarrationWords) io.text(w, kDetailWordWidth);
    for (auto& t : d.NarrationTexts) io.text(t, kNarrationTextWidth);
    io.text(d.ActingPlayerName, kNarrationTextWidth);
    for (auto& v : d.PlayValues) io.integer(v);
    io.byte(d.LoadDrawsKept);
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            io.real(d.ShootingPct[side][slot]);
            for (std::size_t kind = 1; kind <= 2; ++kind) io.real(d.FightTendency[kind][side][slot]);
        }
    for (auto& t : d.PlayTexts) io.text(t, kNarrationTextWidth);
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            io.byte(d.GameMisconducts[side][slot]);
            io.byte(d.MatchPenalties[side][slot]);
        }
    io.integer(d.PenaltyShotCount);
}

// The fields before the last play's lines end before them.
constexpr std::size_t fieldsEnd() {
    return kFirstDetailField + kBoxUnits * 2 * core::kSideSlots * 2 + 2 * (2 * kDetailWordWidth + 2) +
           2 * kDetailWordWidth + 15 * 2 + 5 * kBoxUnits + 2 * 8 + 14 * 2 + 4 * kDetailWordWidth +
           2 * (3 * 8 + 6) + 4 * 2 + 12 * kPlayCallWidth + 2;
}
static_assert(fieldsEnd() <= kLastPlayCount, "the fields end before the last play");

}  // namespace

std::vector<std::uint8_t> PackBoxDetailRecord(const StoredGame& g) {
    std::vector<std::uint8_t> record(kBoxRecordLength, 0);
    std::uint8_t* p = record.data();
    platform::putByte(p, kDetailMarker, kDetailPresent);
    const StoredPlayDetails& d = g.Details;
    DetailWriter w{p};
    eachDetail(d, w);
    const std::size_t lines = std::min<std::size_t>(d.LastPlayLines.size(), kBoxLastPlayLines);
    platform::putI16(p, kLastPlayCount, integerOf(static_cast<int>(lines)));
    for (std::size_t n = 0; n < lines; ++n) {
        const std::size_t at = kLastPlayLines + n * (1 + kBoxLastPlayWidth);
        platform::putByte(p, at, byteOf(n < d.LastPlayLineSides.size() ? d.LastPlayLineSides[n] : 0));
        platform::putText(p, at + 1, kBoxLastPlayWidth, d.LastPlayLines[n]);
    }
    DetailWriter narration{p, kNarrationAt};
    eachNarration(d, narration);
    return record;
}

void UnpackBoxDetailRecord(const std::vector<std::uint8_t>& stored, StoredGame& g) {
    std::vector<std::uint8_t> record(stored);
    record.resize(kBoxRecordLength, 0);
    const std::uint8_t* p = record.data();
    g.HasPlayDetails = platform::getByte(p, kDetailMarker) == kDetailPresent;
    g.Details = StoredPlayDetails{};
    if (!g.HasPlayDetails) return;
    StoredPlayDetails& d = g.Details;
    DetailReader r{p};
    eachDetail(d, r);
    for (auto& table : {&d.LinePlaces, &d.PairPlaces})
        for (auto& unit : *table)
            for (auto& side : unit)
                for (int& place : side) place = std::min(place, 3);
    for (std::size_t side = 1; side <= 2; ++side) {
        d.LastForwardUnit[side] = std::min(d.LastForwardUnit[side], kBoxUnits);
        d.LastDefenceUnit[side] = std::min(d.LastDefenceUnit[side], kBoxUnits);
    }
    const int lines = std::clamp<int>(platform::getI16(p, kLastPlayCount), 0, kBoxLastPlayLines);
    for (int n = 0; n < lines; ++n) {
        const std::size_t at = kLastPlayLines + static_cast<std::size_t>(n) * (1 + kBoxLastPlayWidth);
        d.LastPlayLineSides.push_back(sideOrNone(platform::getByte(p, at)));
        d.LastPlayLines.push_back(storedText(p, at + 1, kBoxLastPlayWidth));
    }
    DetailReader narration{p, kNarrationAt};
    eachNarration(d, narration);
}

}  // namespace season

namespace season {

namespace {

constexpr std::uint8_t kLineEndsPresent = 0x45;
constexpr std::size_t kLineEndCount = 1;
constexpr std::size_t kFirstLineEnd = 3;  // each: the line (1..700), its end's length, its end

}  // namespace

std::vector<std::uint8_t> PackBoxLineEndRecord(const StoredGame& g) {
    std::vector<std::uint8_t> record(kBoxRecordLength, 0);
    std::uint8_t* p = record.data();
    platform::putByte(p, kDetailMarker, kLineEndsPresent);
    std::size_t at = kFirstLineEnd;
    int count = 0;
    const std::size_t lines = std::min<std::size_t>(g.PbpLines.size(), kBoxPbpLines);
    for (std::size_t n = 0; n < lines; ++n) {
        const std::string& line = g.PbpLines[n];
        if (line.size() <= kBoxPbpLineWidth) continue;
        const std::size_t end = std::min<std::size_t>(line.size() - kBoxPbpLineWidth, 255);
        if (at + 3 + end > kBoxRecordLength) break;
        platform::putI16(p, at, integerOf(static_cast<int>(n) + 1));
        platform::putByte(p, at + 2, static_cast<std::uint8_t>(end));
        std::copy_n(line.begin() + static_cast<std::ptrdiff_t>(kBoxPbpLineWidth), end,
                    record.begin() + static_cast<std::ptrdiff_t>(at + 3));
        at += 3 + end;
        ++count;
    }
    platform::putI16(p, kLineEndCount, integerOf(count));
    return record;
}

void UnpackBoxLineEndRecord(const std::vector<std::uint8_t>& stored, StoredGame& g) {
    std::vector<std::uint8_t> record(stored);
    record.resize(kBoxRecordLength, 0);
    const std::uint8_t* p = record.data();
    if (platform::getByte(p, kDetailMarker) != kLineEndsPresent) return;
    const int count = platform::getI16(p, kLineEndCount);
    std::size_t at = kFirstLineEnd;
    for (int k = 0; k < count && at + 3 <= kBoxRecordLength; ++k) {
        const int line = platform::getI16(p, at);
        const std::size_t end = platform::getByte(p, at + 2);
        if (at + 3 + end > kBoxRecordLength) break;
        if (line >= 1 && static_cast<std::size_t>(line) <= g.PbpLines.size()) {
            // Records 3 and 4 kept the line's first characters less their trailing blanks.
            std::string& text = g.PbpLines[static_cast<std::size_t>(line) - 1];
            text.resize(kBoxPbpLineWidth, ' ');
            text.append(reinterpret_cast<const char*>(p + at + 3), end);
        }
        at += 3 + end;
    }
}

}  // namespace season
