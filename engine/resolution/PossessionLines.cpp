// Before an attacking-zone decision the play-by-play ends on the player with the puck: a
// possession line after a separator, now and then a short passing build-up, and a closing
// possession line when the last line does not name him.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/EndStage.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace branch;
using narration::Set;
using narration::Trim;

namespace {

constexpr int kPossessionLinesPassPhrase = 64;
constexpr int kBuildUpOdds = 4;
constexpr int kBuildUpSeconds = 60;  // the build-up needs at least a d60 seconds left
constexpr int kPassCallOdds = 3;     // a PASS call shows the build-up one time in this many

std::string& LineAt(Game& g, int n) { return g.pbp.PbpLines[static_cast<std::size_t>(n)]; }

void WritePossession(GameContext& ctx, int n, int side, int slot, const std::string& name) {
    Game& g = ctx.game;
    SetPossessionLine(ctx, LineAt(g, n), name);
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = g.flow.PuckSide;
    NameOnLine(ctx, n, side, slot);
}

// Moves what the play keeps beside line `from`'s words to line `to`, leaving `from` bare: the
// speech, sound and ticker cues, the named player, the clock notes, the rink's marks and shot
// video, the full-strength note. Whatever reads a line's tags by its number then finds them with
// its words. The side is the caller's to give.
void MoveLineTags(Game& g, int from, int to) {
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    auto move = [f, t](auto& table) { table[t] = std::exchange(table[f], {}); };
    PlayBuffers& pbp = g.pbp;
    // Swapped, not copied: both strings keep their storage for the plays to come.
    std::swap(pbp.PbpSpeechLines[t], pbp.PbpSpeechLines[f]);
    pbp.PbpSpeechLines[f].clear();
    move(pbp.PbpSpeechOfShot);
    move(pbp.PbpLineKinds);
    move(pbp.PbpLineTickers);
    move(pbp.PbpLineEvents);
    move(pbp.PbpLineEventSides);
    move(pbp.PbpLineEventZones);
    move(pbp.PbpClockNoteFlags);
    move(pbp.PbpMinuteWarnings);
    move(pbp.PbpLineZoneSides);
    move(pbp.PbpLineShooters);
    move(pbp.PbpLineNamedSlots);
    move(pbp.StrengthReturnSide);
    move(pbp.StrengthReturnSlots);
    move(g.resolution.PbpLineShotVideo);
    move(g.fightIncident.PbpCrowdCodes);
    move(g.participants.PbpLineZones);
    move(g.participants.PbpLineDrawMark);
    move(g.participants.PbpLineDrawWinner);
    ResolutionState& rs = g.resolution;
    for (int i = 0; i < std::min(rs.SoundCueCount, kSoundCueCapacity); ++i)
        if (rs.SoundCues[static_cast<std::size_t>(i)].PbpLine == from)
            rs.SoundCues[static_cast<std::size_t>(i)].PbpLine = to;
}

}  // namespace

void NarrateRushPass(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int start = g.pbp.PbpLineCount;
    std::string& saved = g.endStage.ScratchLine;  // kept storage: no allocation per play
    saved = LineAt(g, start);
    // The player the last line names: the build-up names its own passer at that number.
    const int savedNamed = g.pbp.PbpLineNamedSlots[static_cast<std::size_t>(start)];
    ctx.participants.PickPassers(ctx);
    auto& a = g.marks.PasserSlots;
    if (a[1] == g.ice.ActingSlot) {
        a[1] = 0;
        g.marks.SecondPasserName.clear();
    }
    if (g.ice.ActingSlot == a[0]) {
        a[0] = 0;
        g.resolution.RushPassFlagA = 0;
        g.marks.FirstPasserName.clear();
    }
    if (a[1] > 0) WritePossession(ctx, g.pbp.PbpLineCount, P, a[1], g.marks.SecondPasserName);
    SetCurrentSide(ctx, P);
    if (a[0] > 0) {
        if (g.pbp.PbpLineCount == start) narration::OpenLine(ctx);
        const int n = g.pbp.PbpLineCount;
        std::string& line = LineAt(g, n);
        if (ctx.dice.RollDie(10) <= 2)
            Set(line, "to ", g.marks.FirstPasserName);
        else
            Set(line, Trim(narration::Phrase(ctx, kPossessionLinesPassPhrase)), " ", g.marks.FirstPasserName);
        NameOnLine(ctx, n, P, a[0]);
        if ((n >= 2 && LineAt(g, n - 1) == "..") || n == 1)
            WritePossession(ctx, n, P, a[0], g.marks.FirstPasserName);
        if (a[1] == 0) WritePossession(ctx, n, P, a[0], g.marks.FirstPasserName);
    }
    SetCurrentSide(ctx, P);
    const std::string_view wanted = Trim(saved);
    for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
        if (Trim(LineAt(g, n)) == wanted) return;
    const int to = narration::OpenLine(ctx, P);
    LineAt(g, to) = saved;
    // The line's tags go where its words went: its speech is spoken with it, its player found on
    // it, and a skater's return that makes his side whole is shown from it (else the lineup
    // would fill up before the line is read). The build-up's line keeps only its own.
    if (to == 0 || to == start) return;
    const int passerNamed =
        std::exchange(g.pbp.PbpLineNamedSlots[static_cast<std::size_t>(start)], savedNamed);
    MoveLineTags(g, start, to);
    g.pbp.PbpLineNamedSlots[static_cast<std::size_t>(start)] = passerNamed;
}

void AddPossessionLines(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const bool zoneNext = IsOffenseSituation(g.flow.PlaySituation);
    const bool penetrate = g.flow.PlayCall == Word::Penetrate;
    const std::string& name = g.ice.ActingPlayerName;

    if (zoneNext) {
        SetCurrentSide(ctx, P);
        const int count = g.pbp.PbpLineCount;
        if (LineAt(g, count) == ".." && !penetrate) {
            const int n = narration::OpenLine(ctx);
            WritePossession(ctx, n, P, g.ice.ActingSlot, name);
        } else if (!penetrate && count >= 2 && BeginsOrEndsWith(LineAt(g, count), name) &&
                   LineAt(g, count - 1) == "..") {
            WritePossession(ctx, count, P, g.ice.ActingSlot, name);
        }
    }

    const int d4 = ctx.dice.RollDie(kBuildUpOdds);
    const int d60 = ctx.dice.RollDie(kBuildUpSeconds);
    if (!g.modes.ManualEntry && g.flow.PlayResult != Word::MoveUp && d4 == 1 &&
        g.clock.PeriodSecondsLeft >= d60 && zoneNext) {
        SetCurrentSide(ctx, P);
        const int passRoll = ctx.dice.RollDie(kPassCallOdds);  // rolled on every call
        if (g.flow.PlayCall != Word::Pass || passRoll == 1) NarrateRushPass(ctx);
    }

    if (zoneNext && !penetrate && (g.flow.PlaySituation == Word::OffenseZone || g.pbp.PbpLineCount != 0)) {
        std::string& last = LineAt(g, g.pbp.PbpLineCount);
        narration::TrimInPlace(last);
        if (!BeginsOrEndsWith(last, name)) {
            const int n = narration::OpenLine(ctx);
            WritePossession(ctx, n, P, g.ice.ActingSlot, name);
        }
    }
}

}  // namespace engine
