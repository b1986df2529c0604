/*
 * Records the shots and sounds of a play in the game's resolution state, tied to play-by-play
 * lines. Both lists have a fixed capacity and count what does not fit: a further sound is dropped,
 * while a further shot replaces the last one. Sound cues belong to the current line, but a shot
 * belongs to the line after it.
 */
#include "engine/game/MediaService.h"

#include "engine/game/GameContext.h"
#include "engine/game/GoalAnnouncement.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

// Crowd codes of the short cheer and the "ohh"; the home team's own cheer and groan effects.
constexpr int kShortCheer = 60;
constexpr int kCrowdOhh = 70;
constexpr int kHomeCheerEffect = 5;
constexpr int kHomeOhhEffect = 6;

void addCue(Game& g, SoundCue cue) {
    ResolutionState& rs = g.resolution;
    if (rs.SoundCueCount >= kSoundCueCapacity) {
        ++rs.SoundCueOverflows;
        return;
    }
    // Overwrites whatever line the caller put in the cue.
    cue.PbpLine = g.pbp.PbpLineCount;
    rs.SoundCues[static_cast<std::size_t>(rs.SoundCueCount++)] = cue;
}

}  // namespace

void MediaService::LogShotForVideo(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    if (rs.ShotLogIndex < kShotVideoCapacity) {
        // The index is raised before the write, so it can equal kShotVideoCapacity and the log
        // needs an element there.
        ++rs.ShotLogIndex;
    } else {
        ++rs.ShotVideoOverflows;  // the last entry is rewritten rather than written past the end
    }
    const int P = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = play::OtherSide(P);
    ShotVideoEntry& e = rs.ShotVideoLog[static_cast<std::size_t>(rs.ShotLogIndex)];
    e.Side = P;
    e.ShooterSlot = g.ice.ActingSlot;
    e.Call = g.flow.PlayCall;
    e.Result = g.flow.PlayResult;
    e.Situation = g.flow.PlaySituation;
    e.Kind = static_cast<std::uint8_t>(g.narration.Shot);
    e.PasserSlots = g.marks.PasserSlots;
    e.GoalieSlot = g.ice.OnIceSlots[D][6];
    const int next = g.pbp.PbpLineCount + 1;
    // Shots past the last line the table holds share that line, and the latest one wins.
    e.PbpLine = next <= kResolutionLines ? next : kResolutionLines;
    rs.PbpLineShotVideo[static_cast<std::size_t>(e.PbpLine)] = rs.ShotLogIndex;
}

void MediaService::BuildGoalAnnouncement(GameContext& ctx) { engine::BuildGoalAnnouncement(ctx); }

void MediaService::PlayStoppageSound(GameContext& ctx) {
    // Subtracting 1 makes the roll a zero-based index. The effect is rolled before the slot;
    // swapping them changes what a given random sequence produces.
    const int effect = ctx.dice.RollDie(5) - 1;
    const int slot = ctx.dice.RollDie(10) - 1;
    addCue(ctx.game, {SoundCueKind::Stoppage, effect, slot, 2, 0});
}

void MediaService::PlayCrowdReaction(GameContext& ctx) {
    Game& g = ctx.game;
    const int line = g.pbp.PbpLineCount;
    const int code =
        line >= 0 && line <= 100 ? g.fightIncident.PbpCrowdCodes[static_cast<std::size_t>(line)] : 0;
    // Other codes, including the 0 of a line out of range, are recorded as they are and use no
    // roll.
    if (code != kShortCheer && code != kCrowdOhh) {
        addCue(g, {SoundCueKind::CrowdReaction, code, 0, 0, 0});
        return;
    }
    const int slot = ctx.dice.RollDie(10) - 1;
    // After a hit that takes the puck away, code 60 becomes effect 5 and code 70 becomes effect 6.
    if (g.flow.PlayResult == Word::To && g.narration.Turnover == TurnoverKind::HitTakeaway) {
        addCue(g, {SoundCueKind::CrowdReaction, code == kShortCheer ? kHomeCheerEffect : kHomeOhhEffect, slot,
                   2, 0});
        return;
    }
    addCue(g, {SoundCueKind::CrowdReaction, code, slot, 0, 0});
}

}  // namespace engine
