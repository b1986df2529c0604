#include "engine/clock/GameClock.h"

#include <algorithm>

#include "engine/clock/ClockService.h"
#include "engine/clock/Fatigue.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/resolution/EndStage.h"

namespace engine {

namespace {

constexpr int kOvertimeTypeSuddenDeath = 0;
constexpr int kOvertimeTypeContinuous = 1;  // "Continuous SD"
constexpr int kHurtForNow = 3;              // injury states 1..3 last the period; 99 the game

// Whether a sim-to stop point has been reached with the clock as it stands.
bool ZoomTargetReached(Word target, int period, int left) {
    switch (target) {
        case Word::ZoomEnd1:
            return period == 1 && left <= 0;
        case Word::Zoom1At10:
            return period == 1 && left < 600;
        case Word::Zoom1At5:
            return period == 1 && left < 300;
        case Word::Zoom1At2:
            return period == 1 && left < 120;
        case Word::ZoomEnd2:
            return period == 2 && left <= 0;
        case Word::Zoom2At10:
            return period == 2 && left < 600;
        case Word::Zoom2At5:
            return period == 2 && left < 300;
        case Word::Zoom2At2:
            return period == 2 && left < 120;
        case Word::ZoomEnd3:
            return period == 3 && left <= 0;
        case Word::Zoom3At10:
            return period == 3 && left < 600;
        case Word::Zoom3At5:
            return period == 3 && left < 300;
        case Word::Zoom3At2:
            return period == 3 && left < 120;
        case Word::Zoom3At1:
            return period == 3 && left < 60;
        default:
            return false;
    }
}

void StartFaceoffPeriod(Game& g) {
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.clock.DecidingSide = 1;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
}

void StartShootout(Game& g) {
    g.flow.PlaySituation = Word::Shootout;
    g.flow.PuckSide = 1;
    --g.clock.CurrentPeriod;
}

void EndAsTie(Game& g) {
    g.flow.GameOver = true;
    --g.clock.CurrentPeriod;
}

void RestAll(GameContext& ctx, bool zeroEnergy) {
    Game& g = ctx.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!zeroEnergy && g.Sides.SidePlayers[side][slot].TeamNumber != g.Sides.SideTeam[side]) continue;
            g.energy.PlayerEnergy[side][slot] = zeroEnergy ? 0 : g.Sides.RestedEnergy[side][slot];
            g.energy.ShiftFatigue[side][slot] = 0;
        }
}

// Level goals after a period: the league's overtime rules decide. Returns true when a shootout
// began (the clock call then ends at once).
bool ApplyOvertimeRules(GameContext& ctx) {
    Game& g = ctx.game;
    const auto& rules = ctx.rules();
    const bool playoff = g.Sides.PlayoffGame;
    const int length = playoff ? rules.PlayoffOvertimeLength : rules.OvertimeLength;
    const int type = playoff ? rules.PlayoffOvertimeType : rules.OvertimeType;
    const int shootout = playoff ? rules.PlayoffShootout : rules.Shootout;
    const bool hasShootout = shootout >= 1 && shootout <= 4;
    const bool firstOvertime = g.clock.CurrentPeriod == play::RegulationPeriods(ctx) + 1;

    if (length == 0) {
        // No overtime minutes: a shootout, or a tie in the regular season. A playoff game
        // with neither would play overtime periods of no time forever, so it is decided by a
        // shootout.
        if (hasShootout || playoff) {
            StartShootout(g);
            return true;
        }
        EndAsTie(g);
        return false;
    }
    g.clock.PeriodSecondsLeft = length * 300;
    if (type == kOvertimeTypeContinuous || firstOvertime) {
        StartFaceoffPeriod(g);
        return false;
    }
    if (playoff && shootout == 0) {
        StartFaceoffPeriod(g);
        return false;
    }
    if (hasShootout) {
        StartShootout(g);
        return true;
    }
    StartFaceoffPeriod(g);
    EndAsTie(g);
    return false;
}

// The period clock has run out. Returns true when a shootout began.
bool EndPeriod(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int regulation = play::RegulationPeriods(ctx);
    g.clock.PeriodExpired = true;
    // A change begun on the fly and the units last sent out do not carry over the break. The
    // play reads the pending change, so it is cleared whether or not the game is shown.
    g.marks.LineChangeUnderway = {};
    g.units.LastForwardUnit = {};
    g.units.LastDefenceUnit = {};
    // The play that ran out the clock has almost always told of the period's end itself, and
    // nothing else asks for the recap: it follows every period that ends while the game goes on.
    g.clock.PeriodRecapPending = !g.flow.GameOver;
    if (g.clock.PeriodEndMarks[0] == 0) {
        ctx.flowNarration.DescribePeriodEnd(ctx);
        g.clock.PeriodEndMarks[1] = 1;
        g.clock.PeriodEndMarks[0] = 1;
    }
    // The intermission is a stoppage: a player whose time ran out in the last play comes out.
    ReleaseAtStoppage(ctx);
    // Fresh ice. Every roll is made, in this order, whether or not it matters.
    g.clock.IceQuality = 10;
    const bool wornAtStart = dice.RollDie(5) == 1;
    const int wornFromPeriod = 1 + dice.RollDie(2);
    if (wornAtStart && g.clock.CurrentPeriod >= wornFromPeriod) g.clock.IceQuality = 9;
    if (dice.RollDie(50) == 1 && g.clock.CurrentPeriod >= 2) g.clock.IceQuality = 8;
    // A player shaken up in the period is back for the next one; one out for the game stays out.
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            int& hurt = g.injury.GameInjuryStatus[side][slot];
            if (hurt >= 1 && hurt <= kHurtForNow &&
                g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side])
                hurt = 0;
        }
    for (int side = 1; side <= 2; ++side) {
        g.ice.ExtraAttacker[side] = 0;
        g.ice.ExtraAttackerOnIce[side] = 0;
        if (g.ice.OnIceSlots[side][kOnIcePositions] == 0)
            g.ice.OnIceSlots[side][kOnIcePositions] = g.ice.CurrentGoalies[side];
    }
    if (g.clock.CurrentPeriod <= regulation) {
        g.clock.IceQuality = std::min(10, g.clock.IceQuality + 1);
        // Every die of the two tests is rolled whatever the others and the ice give.
        const bool softIce = dice.RollDie(3) == 1;
        const bool laterPeriod = g.clock.CurrentPeriod >= 1 + dice.RollDie(2);
        if (softIce && laterPeriod) g.clock.IceQuality = 9;
        const bool worn = dice.RollDie(10) == 1;
        if (g.clock.IceQuality == 9 && g.clock.CurrentPeriod >= 3 && worn) g.clock.IceQuality = 8;
    }
    g.incident.IcingLineLock = {};
    double& momentum = g.flow.Momentum;
    if (momentum < 0)
        momentum = std::min(0.0, momentum + 0.2);
    else if (momentum > 0)
        momentum = std::max(0.0, momentum - 0.2);
    if (g.clock.CurrentPeriod >= 1 && g.clock.CurrentPeriod <= 9) RestAll(ctx, false);

    const bool level = g.score.SideScores[1] == g.score.SideScores[2];
    if (g.clock.CurrentPeriod < regulation) {
        g.clock.PeriodSecondsLeft = play::MinutesPerPeriod(ctx) * 60;
        g.flow.StrengthText = "5-5";
        StartFaceoffPeriod(g);
        RestAll(ctx, true);
        RecoverEnergy(ctx);
        g.flow.PlayCall = Word::Empty;
        g.flow.PlayResult = Word::Empty;
        ++g.clock.CurrentPeriod;
        return false;
    }
    if (!level) {
        g.flow.GameOver = true;
        return false;
    }
    ++g.clock.CurrentPeriod;
    return ApplyOvertimeRules(ctx);
}

}  // namespace

void RunClock(GameContext& ctx, ClockService& seam) {
    Game& g = ctx.game;
    if (g.flow.PlaySituation == Word::Shootout) return;
    if (g.flow.GameOver) {
        seam.EndGame(ctx);
        return;
    }
    core::Dice& dice = ctx.dice;
    const int regulation = play::RegulationPeriods(ctx);
    const int period = g.clock.CurrentPeriod;
    if (dice.RollDie(period == 1 ? 100 : (period == 2 ? 70 : 40)) == 1)
        g.clock.IceQuality = std::max(1, g.clock.IceQuality - 1);
    g.flow.MomentumClock =
        static_cast<double>(platform::RoundHalfEven(g.flow.MomentumClock + g.clock.PlayTime));

    EnergySlots toRecover{};
    ChargePlay(ctx, &toRecover);
    // The network update below carries the score as it stands after this play.
    WriteScoreboardScore(g.announce.ScoreboardScore, g.score.SideScores[1], g.score.SideScores[2]);
    // The difference is rounded, not the play's seconds: 11 - 2.5 leaves 8, not 9.
    g.clock.PeriodSecondsLeft =
        static_cast<std::int32_t>(platform::RoundHalfEven(g.clock.PeriodSecondsLeft - g.clock.PlayTime));

    const Word zoomAtStart = g.modes.ZoomTarget;
    // A target of a period already over is never reached: the zoom menus refuse such a choice.
    if (ZoomTargetReached(zoomAtStart, g.clock.CurrentPeriod, g.clock.PeriodSecondsLeft))
        g.modes.ZoomTarget = Word::None;
    if (g.modes.ZoomTarget == Word::None && zoomAtStart != Word::None) g.modes.ZoomReached = true;
    if (g.start.NetHost) ctx.network.SendGameUpdate(ctx);

    RecoverEnergy(ctx, &toRecover);

    if (g.clock.CurrentPeriod > regulation) {
        g.clock.OvertimePlayed = true;
        if (OvertimeLeadEndsGame(ctx)) g.flow.GameOver = true;
    }
    if (!g.flow.GameOver && g.clock.PeriodSecondsLeft <= 0) {
        g.clock.PeriodSecondsLeft = 0;
        if (EndPeriod(ctx)) return;
        if (!g.flow.GameOver && g.start.NetHost) ctx.network.SendGameUpdate(ctx);
    }
    seam.EndGame(ctx);
}

bool OvertimeLeadEndsGame(const GameContext& ctx) {
    const Game& g = ctx.game;
    if (g.clock.CurrentPeriod <= play::RegulationPeriods(ctx)) return false;
    const int type = g.Sides.PlayoffGame ? ctx.rules().PlayoffOvertimeType : ctx.rules().OvertimeType;
    return (type == kOvertimeTypeSuddenDeath || type == kOvertimeTypeContinuous) &&
           g.score.SideScores[1] != g.score.SideScores[2];
}

void StopAtSimPoint(GameContext& ctx) {
    core::GameSides& sides = ctx.game.Sides;
    // The sides go back to the coaches the set-up took: manual entry, which the zoom ended, had
    // handed both to the user.
    for (int side = 1; side <= core::kSideCount; ++side) {
        const std::string& saved = sides.SavedSideControl[static_cast<std::size_t>(side)];
        if (!saved.empty()) sides.SideControl[static_cast<std::size_t>(side)] = saved;
    }
    if (IsComputerSide(sides, 1) && IsComputerSide(sides, 2))
        sides.SideControl[1] = sides.SideControl[2] = "H";
}

}  // namespace engine
