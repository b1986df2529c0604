// Before an attacking-zone decision the play-by-play ends on the player with the puck: a
// possession line after a separator, now and then a short passing build-up, and a closing
// possession line when the last line does not name him.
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

}  // namespace

void NarrateRushPass(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int start = g.pbp.PbpLineCount;
    std::string& saved = g.endStage.ScratchLine;  // kept storage: no allocation per play
    saved = LineAt(g, start);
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
    NewLine(ctx, P) = saved;
    // A skater's return that makes his side whole is shown from the line that tells of it: the
    // note goes where the line went, or the lineup would fill up before the line is read.
    const auto from = static_cast<std::size_t>(start);
    const auto to = static_cast<std::size_t>(g.pbp.PbpLineCount);
    if (to != from && g.pbp.StrengthReturnSide[from] != 0) {
        g.pbp.StrengthReturnSide[to] = std::exchange(g.pbp.StrengthReturnSide[from], 0);
        g.pbp.StrengthReturnSlots[to] = std::exchange(g.pbp.StrengthReturnSlots[from], {});
    }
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
