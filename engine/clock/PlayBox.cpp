#include "engine/clock/PlayBox.h"

#include <cstdlib>
#include <string>

#include "engine/clock/ShotCalibration.h"
#include "engine/control/OffenseZoneChoices.h"
#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/ExtraAttacker.h"
#include "engine/lines/LineChange.h"
#include "engine/lines/LineSupport.h"
#include "engine/lines/LineupCheck.h"

namespace engine {

namespace {

constexpr int kGoalieBackSeconds = 180;  // a computer side never keeps an extra attacker longer
constexpr int kLatePullSeconds = 120;
constexpr double kTiredEnergy = 60;
constexpr int kPullMargin = 7;     // energy above the pull level that still calls a change
constexpr int kForwardShift = 60;  // shift fatigue that calls a change
constexpr int kDefenceShift = 70;
constexpr int kEarlyEraShift = 15;        // added per earlier era: longer shifts
constexpr double kAutoCallFresh = 85;     // a human side's routine call is made for him only when fresh
constexpr std::size_t kPullWaitTwo = 21;  // plan bytes: wait for possession before pulling
constexpr std::size_t kPullWaitOne = 24;

// The setup's "View Computer vs Computer Plays"; without settings computer games run unseen.
int ViewsComputerGames(const GameContext& ctx) { return ctx.setup ? ctx.setup->ViewComputerPlays : 0; }
bool IsComputer(const Game& g, int side) { return IsComputerSide(g.Sides, side); }
// The side whose step of a faceoff it is: 1 or 2, 0 when the situation is no faceoff.
int FaceoffStep(Word s) {
    switch (s) {
        case Word::FaceoffCenter1:
        case Word::FaceoffDefense11:
        case Word::FaceoffDefense21:
        case Word::FaceoffNeutral11:
        case Word::FaceoffNeutral21:
            return 1;
        case Word::FaceoffCenter2:
        case Word::FaceoffDefense12:
        case Word::FaceoffDefense22:
        case Word::FaceoffNeutral12:
        case Word::FaceoffNeutral22:
            return 2;
        default:
            return 0;
    }
}
bool HoldsGoalie(const Game& g, int side) {
    const int slot = g.ice.OnIceSlots[side][kOnIcePositions];
    return slot > 0 && g.Sides.SidePlayers[side][slot].PlaysGoal == 1;
}
bool AtPeriodBoundary(const GameContext& ctx) {
    const int t = ctx.game.clock.PeriodSecondsLeft;
    return t == play::MinutesPerPeriod(ctx) * 60 || t == 0;
}
bool OwnZoneFaceoff(Word s, int side) {
    return side == 1 ? (s == Word::FaceoffDefense11 || s == Word::FaceoffDefense12)
                     : (s == Word::FaceoffDefense21 || s == Word::FaceoffDefense22);
}
void ClearNoSticks(Game& g) {
    for (auto& marks : g.marks.NoStick) marks.fill(0);
}
void ReturnGoalie(Game& g, int side, int goalie) {
    g.ice.ExtraAttacker[side] = 0;
    g.ice.ExtraAttackerOnIce[side] = 0;
    g.units.DelayedPenaltyPull[side] = 0;
    g.ice.OnIceSlots[side][kOnIcePositions] = goalie;
}

void LoadShadows(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.units.ShadowsLoaded != 0) return;
    g.units.ShadowsLoaded = 1;
    for (int side = 1; side <= 2; ++side) {
        const core::GamePlanRecord& plan = lines::SidePlan(ctx, side);
        const int opp = play::OtherSide(side);
        for (int k = 1; k <= 5; ++k) {
            if (plan.ShadowOpponents[static_cast<std::size_t>(k - 1)] != g.Sides.SideTeam[opp]) continue;
            for (int shadow = 1; shadow <= 2; ++shadow) {
                const std::size_t i = static_cast<std::size_t>((shadow - 1) * 5 + (k - 1));
                if (plan.ShadowOffence[i] != 0 && plan.ShadowDefence[i] != 0) {
                    g.marks.ShadowTargets[shadow][side] = plan.ShadowOffence[i];
                    g.marks.ShadowPlayers[shadow][side] = plan.ShadowDefence[i];
                }
            }
        }
    }
}

// A goal logged before its play's clock was known takes the clock of the entry after it.
void FixLoggedGoalClock(Game& g) {
    const int index = g.log.PlayLogIndex;
    if (index < 2 || index > kPlayLogCapacity) return;
    PlayLogEntry& before = g.log.PlayLog[static_cast<std::size_t>(index - 1)];
    if (IsGoalKind(before.Type) && before.Clock == "-----")
        before.Clock = g.log.PlayLog[static_cast<std::size_t>(index)].Clock.view();
}

void LateGoaliePull(GameContext& ctx) {
    Game& g = ctx.game;
    const int regulation = play::RegulationPeriods(ctx);
    const int t = g.clock.PeriodSecondsLeft;
    if (!((g.clock.CurrentPeriod == regulation && t <= kLatePullSeconds) ||
          g.clock.CurrentPeriod > regulation))
        return;
    const Word s = g.flow.PlaySituation;
    for (int side = 1; side <= 2; ++side) {
        if (!IsComputer(g, side)) continue;
        const int opp = play::OtherSide(side);
        const bool attacked = s == Word::OffenseShooter || s == Word::OffenseZone || s == Word::Rush;
        if (side != g.flow.PuckSide && attacked) continue;
        const int margin = g.score.SideScores[side] - g.score.SideScores[opp];
        if (g.ice.ExtraAttacker[side] == 1) {
            if (margin < -2 || margin >= 0 || OwnZoneFaceoff(s, side))
                ReturnGoalie(g, side, g.units.PulledGoalie[side]);
        }
        if (g.ice.ExtraAttacker[side] != 0 || OwnZoneFaceoff(s, side)) continue;
        if ((s == Word::OffenseZone || s == Word::OffenseShooter) && opp == g.flow.PuckSide) continue;
        const core::GamePlanRecord& plan = lines::SidePlan(ctx, side);
        int seconds = 0, wait = 0;
        if (margin == -2) {
            seconds = plan.PullTrailingByTwo;
            wait = lines::PlanRawByte(plan, kPullWaitTwo);
        } else if (margin == -1) {
            seconds = plan.PullTrailingByOne;
            wait = lines::PlanRawByte(plan, kPullWaitOne);
        } else {
            continue;
        }
        if (t >= seconds || (wait == 1 && side != g.flow.PuckSide)) continue;
        g.ice.ExtraAttacker[side] = 1;
        g.units.PulledGoalie[side] = g.ice.OnIceSlots[side][kOnIcePositions];
        g.ice.OnIceSlots[side][kOnIcePositions] = 0;
        ctx.lines.PickExtraAttacker(ctx, side);
    }
}

// Whether the bench should change now: tired or long-shift players of a side that changes by
// itself, a close game late, or always at a faceoff.
bool LineChangeCalledFor(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const Word s = g.flow.PlaySituation;
    const int diff = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const int t = g.clock.PeriodSecondsLeft;
    bool w = false;
    if (s == Word::DefenseZone || s == Word::NeutralZone)
        for (int side = 1; side <= 2; ++side) {
            if (!IsComputer(g, side) && g.tactics.AutoLinesAlways[side] != 1) continue;
            // The late-clock die is rolled for every side examined, whatever the score.
            const bool late = drawnDieTest(dice, 10, [&](int roll) { return t <= 30 + roll; });
            if (diff >= 2 && late) break;
            if (diff <= 1 && g.clock.CurrentPeriod >= 3 && t <= 180) w = true;
            for (int pos = 1; pos <= kOnIcePositions; ++pos) {
                const int slot = g.ice.OnIceSlots[side][pos];
                if (slot <= 0) continue;
                const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
                const double e = g.energy.PlayerEnergy[side][slot];
                if (e <= kTiredEnergy || e <= p.PullWhenFatigueBelow + kPullMargin) w = true;
                if (!w && pos <= 5) {
                    int shift = pos <= 3 ? kForwardShift : kDefenceShift;
                    for (int year : {1969, 1964, 1959})
                        if (p.BaseYear <= year) shift += kEarlyEraShift;
                    if (g.energy.ShiftFatigue[side][slot] >= shift) w = true;
                }
            }
        }
    const int puck = g.flow.PuckSide, defending = g.flow.DefendingSide;
    // The coin is tossed at even strength too.
    const bool coin = dice.RollDie(2) == 1;
    if (play::EffectiveSkaters(g, 1) != play::EffectiveSkaters(g, 2) && coin) w = false;
    if (g.flow.PreviousResult != Word::Clear && play::ValidSide(puck) && play::ValidSide(defending) &&
        play::EffectiveSkaters(g, puck) < play::EffectiveSkaters(g, defending))
        w = false;
    if (IsFaceoff(s) || g.resolution.InjuryOnPlay) w = true;
    if (s == Word::Shootout) {
        w = false;
        ClearNoSticks(g);
    }
    if (s == Word::ContinueBox) w = false;
    return w;
}

// Steps of the upkeep that run on every machine: the goalie memory, the penalty box and the
// places a released player left.
void BoxUpkeep(GameContext& ctx) {
    Game& g = ctx.game;
    for (int side = 1; side <= 2; ++side)
        if (HoldsGoalie(g, side) && g.ice.ExtraAttacker[side] == 0) g.ice.CurrentGoalies[side] = 0;
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= kOnIcePositions; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            if (slot <= 0 || !lines::InBox(g, side, slot)) continue;
            if (pos == kOnIcePositions && g.Sides.SidePlayers[side][slot].PlaysGoal == 1) continue;
            g.ice.OnIceSlots[side][pos] = 0;  // someone else serves a goalie's penalty
        }
    if (g.units.PenaltyExpired == 1) {
        g.units.PenaltyExpired = 0;
        FillVacantPositions(ctx);
    }
}

void BenchUpkeep(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    if (ctx.rules().LineChangesOnIcing == 1) g.incident.IcingLineLock = {};
    FixLoggedGoalClock(g);
    for (int side = 1; side <= 2; ++side)
        if (HoldsGoalie(g, side) && g.ice.ExtraAttacker[side] == 0)
            g.ice.CurrentGoalies[side] = g.ice.OnIceSlots[side][kOnIcePositions];
    const bool boundary = AtPeriodBoundary(ctx);
    if (g.clock.CurrentPeriod > play::RegulationPeriods(ctx) && boundary) {
        g.ice.ExtraAttacker = {};
        g.ice.ExtraAttackerOnIce = {};
    }
    for (int side = 1; side <= 2; ++side) {
        const int goalie = g.ice.CurrentGoalies[side];
        if (IsComputer(g, side) && g.ice.ExtraAttacker[side] == 1 && goalie > 0 &&
            g.clock.PeriodSecondsLeft > kGoalieBackSeconds)
            ReturnGoalie(g, side, goalie);
        const int net = g.ice.OnIceSlots[side][kOnIcePositions];
        if (boundary && goalie > 0 && net > 0 && g.Sides.SidePlayers[side][net].PlaysGoal != 1)
            g.ice.OnIceSlots[side][kOnIcePositions] = goalie;
    }
    LateGoaliePull(ctx);
    for (int side = 1; side <= 2; ++side) {
        int& net = g.ice.OnIceSlots[side][kOnIcePositions];
        if (net != 0 && (HoldsGoalie(g, side) || g.ice.ExtraAttacker[side] != 0)) continue;
        net = 0;
        const int goalie = g.ice.CurrentGoalies[side];
        if (goalie > 0 && g.Sides.AvailableFlags[side][goalie] == 0) net = goalie;
        if (net == 0) ctx.lines.ChangeLines(ctx, side);
    }
    const bool faceoff = IsFaceoff(g.flow.PlaySituation);
    if (faceoff) ctx.participants.PickFaceoffTakers(ctx);
    if (IsComputer(g, 1) && IsComputer(g, 2) && ViewsComputerGames(ctx) == 0) g.modes.FastMode = true;

    if (g.flow.PreviousResult == Word::Penalty) g.incident.IcingLineLock = {};
    if (LineChangeCalledFor(ctx)) {
        if (!faceoff) {
            const int puck = g.flow.PuckSide;
            ctx.lines.ChangeLines(ctx, puck);
            CheckLineChangeMade(ctx);
            if (g.flow.LineChangeMade) {
                ctx.participants.SetComputerTactics(ctx, puck);
                g.narration.StickBreakOnPlay = false;
                ctx.lines.ChangeLines(ctx, g.flow.DefendingSide);
                ClearNoSticks(g);
            }
        } else {
            ClearNoSticks(g);
            g.narration.StickBreakOnPlay = false;
            for (int side = 1; side <= 2; ++side) {
                ctx.lines.ChangeLines(ctx, side);
                ctx.participants.SetComputerTactics(ctx, side);
            }
        }
    }
    units.DecisionOffenseSide = g.flow.PuckSide;
    if (g.flow.PlaySituation == Word::ContinueBox) {
        // The side that did not send the play to the continue box decides now.
        g.flow.PuckSide = g.control.ContinueBoxSide == 1 ? 2 : 1;
        g.flow.DefendingSide = play::OtherSide(g.flow.PuckSide);
        units.PotentialBase = g.flow.PlayPotential;
        ctx.lines.ChangeLines(ctx, g.flow.PuckSide);
        CheckLineChangeMade(ctx);
        if (g.flow.LineChangeMade) ctx.participants.SetComputerTactics(ctx, g.flow.PuckSide);
    }
    ctx.lines.SetManpower(ctx);
}

}  // namespace

void SetPlayBox(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    if (g.modes.ZoomReached || g.flow.GameOver || g.start.GameEnded) return;
    if (!play::ValidSide(g.flow.PuckSide)) g.flow.PuckSide = 1;
    // A faceoff's first step is the visitor's and its second the home side's, whoever had the
    // puck before it (a penalty shot or a puck frozen along the boards leaves the shooting side).
    if (const int step = FaceoffStep(g.flow.PlaySituation); step != 0) {
        g.flow.PuckSide = step;
        g.flow.DefendingSide = play::OtherSide(step);
    }
    if (g.modes.ZoomTarget != Word::None) units.ZoomUsed = 1;
    SetShotCalibration(ctx);
    g.marks.ShotCalibration[1] = 1;
    ++units.PlayBoxPasses;  // counted only: a long game never stops on it

    const bool bothComputer = IsComputer(g, 1) && IsComputer(g, 2);
    const int view = ViewsComputerGames(ctx);
    g.modes.FastMode = bothComputer && view == 0;
    if (g.modes.FastMode) g.modes.ManualEntry = false;
    g.modes.WatchingComputerGame = bothComputer && view == 1 && g.modes.ZoomTarget == Word::None;
    if (g.modes.WatchingComputerGame) g.modes.ManualEntry = false;

    LoadShadows(ctx);
    if (bothComputer && view == 0) g.modes.FastMode = true;
    g.participants.AutoDecision[0] = 0;
    BoxUpkeep(ctx);
    units.DecisionReady = true;
    // The line grids, and the fatigue alert with them, show the deciding side's lines.
    g.control.LinesPanelSide = g.flow.PuckSide;
    if (g.start.NetClient) return;  // the host's decision point is shown there

    BenchUpkeep(ctx);
    g.control.PromptLineChange = g.flow.LineChangeMade;
    // What "Cancel" puts back: the lines as the decision point found them, before a change the
    // computer makes for a user's panel.
    for (int side = 1; side <= 2; ++side) units.OnIceAtDecision[side] = g.ice.OnIceSlots[side];
    // A user answering the continue box has his panel set up with its own change of lines. The
    // decision there is the computer's only for a computer side, a zoom or fast mode (no dice).
    const bool computerDecides =
        IsComputer(g, g.flow.PuckSide) || g.modes.ZoomTarget != Word::None || g.modes.FastMode;
    if (g.flow.PlaySituation == Word::ContinueBox && (g.modes.ManualEntry || !computerDecides)) {
        g.flow.CurrentSide = g.flow.PuckSide;
        ctx.lines.ChangeLines(ctx, g.flow.PuckSide);
    }
    units.DecisionSetUp = true;
    g.clock.DecidingSide = g.flow.PuckSide;
    // The routines the decision's commands run work on the deciding side (a timeout's line is its).
    g.flow.CurrentSide = g.flow.PuckSide;
    for (int side = 1; side <= 2; ++side)
        if (HoldsGoalie(g, side)) g.ice.ExtraAttacker[side] = 0;
    if (g.start.NetHost && !g.flow.GameOver) ctx.network.SendPlayBox(ctx);
}

namespace {

// Whether the computer coach takes this decision: always for a computer side, in fast mode
// and while running to a stop point; for a human side only a routine continuation now and then.
bool AutomaticDecision(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    const int side = play::ValidSide(g.clock.DecidingSide) ? g.clock.DecidingSide : 1;
    const bool zoom = g.modes.ZoomTarget != Word::None;
    const bool computer = IsComputer(g, side);
    const bool fast = g.modes.FastMode;
    const bool manual = g.modes.ManualEntry;
    const bool noCalls = ctx.rules().NoComputerPlayCalls == 1;
    const Word s = g.flow.PlaySituation;
    const int diff = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const int t = g.clock.PeriodSecondsLeft;
    const bool late = g.clock.CurrentPeriod >= play::RegulationPeriods(ctx);

    bool a = zoom || computer || fast;
    if (manual) a = false;
    if (s == Word::DefenseZone || s == Word::NeutralZone || s == Word::OffenseZone) {
        bool w;
        if (s != Word::OffenseZone) {
            w = true;
            const double potential = g.flow.PlayPotential;
            if (potential < 2.0 || potential > 8.0) w = false;
            if (late && t < 300) w = false;
            for (int pos = 1; pos <= kOnIcePositions; ++pos) {
                const int slot = g.ice.OnIceSlots[side][pos];
                if (slot > 0 && g.energy.PlayerEnergy[side][slot] < kAutoCallFresh) w = false;
            }
            if (ctx.dice.RollDie(100) <= 25) w = false;
            if (noCalls) w = false;
        } else {
            w = false;
            if (ctx.dice.RollDie(100) <= 35) {
                w = true;
                if (diff <= 2 || t <= 180 || (late && t <= 300)) w = false;
            }
            if (noCalls) w = false;
            // A set play off a won draw is played out for the side that called it.
            if (g.marks.FaceoffDrawShot) w = true;
        }
        if (w || zoom) a = true;
    }
    if (g.flow.PlayResult == Word::MoveUp || noCalls || g.start.NetHost || g.ice.ExtraAttacker[1] == 1 ||
        g.ice.ExtraAttacker[2] == 1 || units.PreviousAutoDecision == 1 || g.start.NetClient)
        a = false;
    units.PreviousAutoDecision = a ? 1 : 0;
    if ((!computer && noCalls) || g.flow.PreviousResult == Word::Clear || g.control.ReturningFromSetup)
        a = false;
    if (zoom || computer || fast) a = true;
    if (IsFaceoff(s) && !computer) a = false;
    if (zoom || fast) a = true;
    if (manual) a = false;
    return a;
}

// Counts decisions over which clock, score and shootout stood still.
bool Stalled(Game& g) {
    UnitState& units = g.units;
    const int goals = g.score.SideScores[1] + g.score.SideScores[2];
    const int shootout = g.flow.ShootoutRound * 1000 + g.flow.ShootoutGoals[1] * 100 +
                         g.flow.ShootoutGoals[2] * 10 + g.flow.ShootoutShooterSide;
    if (g.clock.PeriodSecondsLeft != units.WatchedClock || g.clock.CurrentPeriod != units.WatchedPeriod ||
        goals != units.WatchedGoals || shootout != units.WatchedShootout) {
        units.WatchedClock = g.clock.PeriodSecondsLeft;
        units.WatchedPeriod = g.clock.CurrentPeriod;
        units.WatchedGoals = goals;
        units.WatchedShootout = shootout;
        units.StalledPasses = 0;
        return false;
    }
    if (++units.StalledPasses < kStalledDecisions) return false;
    const int t = g.clock.PeriodSecondsLeft;
    units.StallMessage = "The game made no progress over " + std::to_string(kStalledDecisions) +
                         " decisions: the clock stood at " + std::to_string(t / 60) + ":" +
                         (t % 60 < 10 ? "0" : "") + std::to_string(t % 60) + " of period " +
                         std::to_string(g.clock.CurrentPeriod) + ".";
    return true;
}

}  // namespace

namespace {

PlayBoxOutcome offerDecision(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    if (!units.DecisionReady) ctx.clock.SetPlayBox(ctx);
    units.DecisionReady = false;
    if (g.modes.ZoomReached) return PlayBoxOutcome::Stopped;
    if (g.flow.GameOver || g.start.GameEnded) return PlayBoxOutcome::GameOver;
    if (!units.StallMessage.empty() || Stalled(g)) return PlayBoxOutcome::Stalled;
    // Who decides is drawn here: a game kept while this decision waits is taken up again from
    // before the draw, so it is offered to the same side as it was.
    units.OfferedDice = ctx.dice.GetState();
    units.OfferedPreviousAuto = units.PreviousAutoDecision;
    const bool automatic = AutomaticDecision(ctx);
    g.control.ReturningFromSetup = false;
    g.participants.AutoDecision[0] = automatic ? 1 : 0;
    if (!automatic) {
        // The coach's own panel offers his shootout shooter afresh.
        if (g.flow.PlaySituation == Word::Shootout) {
            ctx.participants.PickShootoutShooter(ctx);
            ctx.clock.FillShootoutList(ctx);
        }
        // The human's buttons are drawn with the decision, so a repaint never draws again.
        SetOffenseZoneChoices(ctx);
        return PlayBoxOutcome::Human;
    }
    ValidateLineup(ctx);
    return PlayBoxOutcome::Computer;
}

}  // namespace

PlayBoxOutcome PreparePlayBox(GameContext& ctx) {
    const PlayBoxOutcome outcome = offerDecision(ctx);
    // The other machine's panel offers the buttons this decision drew.
    if (ctx.game.start.NetHost) ctx.network.DecisionOffered(ctx);
    return outcome;
}

}  // namespace engine
