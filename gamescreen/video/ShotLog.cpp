/*
 * Captures a shot as the engine narrates it and keeps it in a log indexed by play-by-play line.
 * ShotFactsOf reads the game into a plain record, and LogShotForVideo turns that record into an
 * entry at the next line and moves the cursor there. The mark and completion functions take no
 * line of their own: they write to the entry under the cursor, so they have to run after their
 * shot is logged and before the next one is. The dice are shared with the caller, so moving a draw
 * shifts what later draws return.
 */
#include "gamescreen/video/ShotLog.h"

#include "engine/game/OnIce.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

namespace {

using engine::Word;

constexpr int kSpotBehind = 1;
constexpr int kCloseRange = 1;
constexpr int kBlockerPickOdds = 3;  // one shot in three shows a blocker stepping in
constexpr int kBlockerPickTries = 20;

std::size_t shotLogAt(int line) { return static_cast<std::size_t>(line); }

bool blockerSituation(Word w) {
    return w == Word::OffenseZone || w == Word::OffenseShooter || w == Word::DefenseZone ||
           w == Word::NeutralZone;
}

}  // namespace

ShotFacts ShotFactsOf(const engine::Game& g) {
    ShotFacts f;
    f.pbpLineCount = g.pbp.PbpLineCount;
    f.actingSlot = g.ice.ActingSlot;
    // The side indexes the per-side arrays below, so an invalid PuckSide falls back to 1 before it
    // is used.
    f.offenseSide = engine::play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int def = engine::play::OtherSide(f.offenseSide);
    f.kind = g.narration.Shot;
    f.reboundShot = f.kind == engine::ShotKind::ReboundShot || f.kind == engine::ShotKind::Rebound;
    // The zone of the shot: 1 in close (a deflection too), 2 middle, 3 outside, 4 a rush; every
    // rebound shot counts as close.
    const int zone = g.marks.ShotZone;
    f.shotRange = zone >= 1 && zone <= 4 ? zone : 1;
    if (f.reboundShot) f.shotRange = 1;
    f.playCall = g.flow.PlayCall;
    f.playResult = g.flow.PlayResult;
    f.playSituation = g.flow.PlaySituation;
    const int chosen = g.ice.ChosenSlot;
    f.spotCode = chosen >= 1 && chosen <= engine::kOnIcePositions
                     ? g.ice.SpotCodes[static_cast<std::size_t>(chosen)]
                     : 0;
    f.emptyNet = g.narration.EmptyNetShot;
    f.defenseSkatersOnIce = g.ice.SkatersOnIce[def];
    for (int p = 1; p <= 5; ++p) f.defenseOnIce[static_cast<std::size_t>(p)] = engine::play::OnIce(g, def, p);
    f.defenderExtraAttacker = g.ice.ExtraAttacker[def];
    f.defenderExtraOnIce = g.ice.ExtraAttackerOnIce[def];
    // Screener holds the roster slot at [0] and the position at [1]. Both facts depend on [0]
    // being set, so a position without a player counts as no screen.
    f.screenSlot = g.driver.Screener[0] > 0 ? g.driver.Screener[1] : 0;
    f.screenerSlot = f.screenSlot > 0 ? g.driver.Screener[0] : 0;
    // The driver's position counts only under a Block result; under another result whatever it
    // holds is ignored.
    f.engineBlocker = g.flow.PlayResult == Word::Block ? g.driver.BlockerPosition : 0;
    return f;
}

bool LogShotForVideo(ShotLog& log, const ShotFacts& f, core::Dice& dice) {
    const int L = f.pbpLineCount + 1;
    // The log holds lines 1..50: a shot told further down the play goes unlogged rather than
    // written past the arrays.
    if (L < 1 || L > kShotLogLines) {
        ++log.UnloggedShots;
        log.LastLogged = false;
        return false;
    }
    const std::size_t i = shotLogAt(L);
    log.ShotLogLine = L;
    log.Completed = false;
    log.LastLogged = true;
    log.VideoLines[i] = 1;
    log.ShooterSlots[i] = f.actingSlot;
    log.Ranges[i] = f.shotRange;
    log.Sides[i] = f.offenseSide;
    log.ReboundFlags[i] = f.reboundShot ? 1 : 0;
    // A close shot from behind is stored as Penetrate whatever the play call was, and the scene
    // later reads that to set the blocker nearer the goalie.
    log.Calls[i] = f.spotCode == kSpotBehind && f.shotRange == kCloseRange ? Word::Penetrate : f.playCall;
    log.Results[i] = f.playResult;
    log.Spots[i] = f.spotCode;
    log.ResultDetails[i] = Word::Empty;
    log.MissKinds[i] = engine::MissKind::None;
    log.Situations[i] = f.playSituation;

    if (f.engineBlocker > 0) log.BlockerPosition = f.engineBlocker;
    // The die comes second in the chain, so it is drawn for every shot that was not blocked, even
    // when a later condition fails. Reordering the tests would change the dice sequence.
    if (f.playResult != Word::Block && dice.RollDie(kBlockerPickOdds) == 1 && f.playCall != Word::Penetrate &&
        f.kind != engine::ShotKind::ReboundShot && f.defenseSkatersOnIce == 5 &&
        blockerSituation(f.playSituation) && f.spotCode != kSpotBehind) {
        // Positions are drawn until an occupied one turns up. After 20 empty draws the loop gives
        // up and BlockerPosition keeps its earlier value.
        for (int t = 0; t < kBlockerPickTries; ++t) {
            const int p = dice.RollDie(5);
            if (f.defenseOnIce[static_cast<std::size_t>(p)] > 0) {
                log.BlockerPosition = p;
                break;
            }
        }
    }
    // BlockerPosition lasts until ClearShotLog, so a second shot in the same step can take over
    // the first one's blocker.
    if (log.BlockerPosition > 0) log.BlockerPositions[i] = log.BlockerPosition;

    log.DefenderExtraAttacker[i] = f.defenderExtraAttacker;
    log.DefenderExtraOnIce[i] = f.defenderExtraOnIce;
    log.ScreenSlots[i] = f.screenSlot;
    if (f.kind == engine::ShotKind::Deflection || f.kind == engine::ShotKind::ReboundShot ||
        f.playSituation == Word::PenaltyShot || f.playSituation == Word::Shootout) {
        log.ScreenSlots[i] = 0;
        log.BlockerPositions[i] = 0;
    }
    if (f.kind == engine::ShotKind::EmptyNet || f.emptyNet) {
        log.Ranges[i] = kEmptyNetRange;
        log.ScreenSlots[i] = 0;
    }
    if (f.playSituation == Word::PenaltyShot || f.playSituation == Word::Shootout) {
        log.Calls[i] = f.playSituation;
        log.DefenderExtraAttacker[i] = 0;
        log.DefenderExtraOnIce[i] = 0;
    }
    // The slots are looked up last, after the special cases above have zeroed positions, so that a
    // cleared blocker or screen gets slot 0 too.
    const int blocker = log.BlockerPositions[i];
    log.BlockerSlots[i] =
        blocker >= 1 && blocker <= 5 ? f.defenseOnIce[static_cast<std::size_t>(blocker)] : 0;
    log.ScreenerSlots[i] = log.ScreenSlots[i] > 0 ? f.screenerSlot : 0;
    return true;
}

int ShotClockSeconds(double secondsLeftAtEnd, double playSeconds, Word result, Word reboundOutcome,
                     core::Dice& dice) {
    int seconds = static_cast<int>(Nearest(secondsLeftAtEnd));
    // A goal or a frozen save ends the play, so the clock stands as it is. Otherwise 61.6 seconds
    // left after a 3.5 second play rounds to 62 and becomes 63 or 64.
    if (result != Word::Goal && !(result == Word::Save && reboundOutcome == Word::Freeze)) {
        if (playSeconds >= 4)
            seconds += dice.RollDie(3);
        else if (playSeconds >= 3)
            seconds += dice.RollDie(2);
        else if (playSeconds >= 2)
            seconds += 1;
    }
    return seconds;
}

// A step may tell two shots (a deflection saved, then its rebound shot): each shot's own marks go
// on its own entry as it is told.
void MarkLoggedShotBadAngle(ShotLog& log) {
    if (log.LastLogged && log.Has(log.ShotLogLine)) log.BadAngleFlags[shotLogAt(log.ShotLogLine)] = 1;
}

void MarkLoggedShotDeflected(ShotLog& log, const engine::Game& g) {
    const int L = log.ShotLogLine;
    if (!log.LastLogged || !log.Has(L)) return;
    const std::size_t i = shotLogAt(L);
    log.DeflectionFlags[i] = 1;
    log.DeflectionResults[i] = g.flow.PlayResult;
    if (log.ScreenSlots[i] == 0 && g.driver.Screener[0] > 0) {
        log.ScreenSlots[i] = g.driver.Screener[1];
        log.ScreenerSlots[i] = g.driver.Screener[0];
    }
}

void CompleteLoggedShot(ShotLog& log, const engine::Game& g, core::Dice& dice) {
    if (log.Completed) return;
    // Set before the line check, so a repeated call draws no second die even when there was no
    // entry to complete.
    log.Completed = true;
    const int L = log.ShotLogLine;
    if (!log.Has(L)) return;
    const std::size_t i = shotLogAt(L);
    const engine::NarrationState& nar = g.narration;
    // An attempt's own result word says only scored or not: the video shows what was told.
    if ((log.Situations[i] == Word::PenaltyShot || log.Situations[i] == Word::Shootout) &&
        nar.AttemptVideoResult != Word::Empty)
        log.Results[i] = nar.AttemptVideoResult;
    if (log.Results[i] == Word::Miss) log.MissKinds[i] = nar.ShotMissKind;
    if (log.Results[i] == Word::Save) log.ResultDetails[i] = nar.SaveOutcome;
    const Word rebound = nar.SaveOutcome;
    log.ClockSeconds[i] =
        ShotClockSeconds(g.clock.PeriodSecondsLeft, g.clock.PlayTime, g.flow.PlayResult, rebound, dice);
}

void ClearShotLog(ShotLog& log) {
    const int cursor = log.ShotLogLine;
    const int unlogged = log.UnloggedShots;
    // This also zeroes VideoLines, so Has is false for the kept cursor and a late mark or
    // completion writes to no entry.
    log = ShotLog{};
    log.ShotLogLine = cursor;
    log.UnloggedShots = unlogged;
}

}  // namespace gamescreen
