// The turnover remainder, the stages in order, the final gating and the bands of the draw.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Turnover remainder, gating and bands.

void FinishTurnoverWeight(GameContext& ctx) {
    Game& g = ctx.game;
    // When every thousandth already goes to the shot, the clear gives up its weight first, so it
    // cannot push the remainder below it under zero.
    if (g.weights.ShotWeight == 1000) g.weights.ClearWeight = 0;
    // Turnovers get what the other outcomes leave of 1000: shot 400, set-up 150, penalties 10 + 8
    // + 2, pass 200 and clear 30 leave 200. Goal, save, block and miss are not subtracted. Nothing
    // clamps the result here, so weights adding up to more than 1000 make it negative.
    g.weights.TurnoverWeight = 1000 - g.weights.ShotWeight - g.weights.SetupWeight -
                               g.weights.PenaltyDefWeight - g.weights.PenaltyOffWeight -
                               g.weights.PenaltyBothWeight - g.weights.PassWeight - g.weights.ClearWeight;
    if (g.flow.PlaySituation == Word::Rush && g.flow.RushType == Word::Rush1On0 && g.weights.ShotWeight < 950)
        g.weights.ShotWeight = 950;
}

// The order matters. The zone or rush stage fills in the base weights that the later stages
// correct and scale. SplitShot has to wait for ApplyContextModifiers, which still changes
// ShotWeight and GoalChance and writes OnTargetShare and MissShare. The turnover remainder comes
// last because it subtracts the settled weights.
void ComputeOutcomeWeights(GameContext& ctx) {
    Game& g = ctx.game;
    ComputeGoalChance(ctx);
    ComputePenaltyWeights(ctx);
    if (IsOffenseSituation(g.flow.PlaySituation))
        SetOffenseZoneWeights(ctx);
    else if (g.flow.PlaySituation == Word::Rush)
        SetRushWeights(ctx);
    else
        SetZoneWeights(ctx);
    CorrectShotWeight(ctx);
    ApplyZoneSteps(ctx);
    ApplyContextModifiers(ctx);
    SplitShot(ctx);
    FinishTurnoverWeight(ctx);
}

namespace {

constexpr int kDoubleMinorCode = 5;

bool anyDoubleMinorInBox(const Game& g) {
    for (int side = 1; side <= 2; ++side) {
        // Nobody serves a double minor most of the time: one dense pass over the row (the spare
        // slots too) answers that before the slot-by-slot test. Not the shared row look: kinds of
        // penalties served stay in the row, so it is seldom clear.
        int any = 0;
        for (const int code : g.box.PenaltyKindCode[side]) any |= code == kDoubleMinorCode ? 1 : 0;
        if (any == 0) continue;
        // The slot-by-slot test also asks that the player in the slot belongs to the side's team,
        // so a code left beside a player of another team does not count.
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.PenaltyKindCode[side][slot] == kDoubleMinorCode &&
                g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side])
                return true;
    }
    return false;
}

void zeroPenalties(Game& g, bool fightToo) {
    g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    if (fightToo) g.weights.FightWeight = 0;
}

}  // namespace

// Works on plain per-mille weights, so it has to run before BuildBands turns them into running
// bounds. Later steps override earlier ones: a weight scaled near the top can still be zeroed
// further down.
void ApplyFinalGating(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int regulation = RegulationPeriods(ctx);

    // A side already down to three skaters cannot lose another, so its penalty weight goes; the
    // other side keeps its own.
    if (g.ice.SkatersOnIce[D] == 3) g.weights.PenaltyDefWeight = 0;
    if (g.ice.SkatersOnIce[P] == 3) g.weights.PenaltyOffWeight = 0;
    if ((g.ice.SkatersOnIce[1] < 5 || g.ice.SkatersOnIce[2] < 5) && anyDoubleMinorInBox(g))
        zeroPenalties(g, false);
    if (g.flow.PreviousResult == Word::Penalty) zeroPenalties(g, false);
    // Passing gains half again in the last 120 seconds of the final regulation period or of any
    // later one, while the score is within two goals.
    if (std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 2 && g.clock.CurrentPeriod >= regulation &&
        g.clock.PeriodSecondsLeft < 121)
        Scale(g.weights.PassWeight, 1.5);
    if (g.ice.ExtraAttacker[D] == 1) Scale(g.weights.BlockWeight, 0.5);
    if (DefendingNetEmpty(g) &&
        (g.flow.PlaySituation == Word::DefenseZone || g.flow.PlaySituation == Word::NeutralZone)) {
        if (g.flow.PlayCall == Word::Shoot) {
            // Traced for the defensive zone with a goal chance of 0.5: shot 800, goal 400 and then
            // 160 after the 0.4, block 0.2 x 640 = 128, miss 512. The miss takes the remainder, so
            // goal, block and miss add up to the shot weight whatever the rounding did.
            g.weights.ShotWeight = g.flow.PlaySituation == Word::NeutralZone ? 900 : 800;
            // Each product is stored, and so rounded, before the next factor.
            g.weights.GoalWeight = RoundWeight(g.weights.ShotWeight * g.weights.GoalChance);
            if (g.flow.PlaySituation == Word::DefenseZone) Scale(g.weights.GoalWeight, 0.4);
            g.weights.BlockWeight = RoundWeight((g.weights.ShotWeight - g.weights.GoalWeight) * 0.2);
            g.weights.MissWeight = g.weights.ShotWeight - g.weights.BlockWeight - g.weights.GoalWeight;
            g.weights.SetupWeight = g.weights.PassWeight = g.weights.ClearWeight = 0;
            zeroPenalties(g, false);
        } else if (g.flow.PlayCall == Word::Clear) {
            g.weights.ShotWeight = 0;
            g.weights.ClearWeight = 1000;
            g.weights.PassWeight = g.weights.GoalWeight = g.weights.MissWeight = g.weights.BlockWeight =
                g.weights.SaveWeight = 0;
            zeroPenalties(g, false);
        }
    }
    if (g.flow.PlayCall == Word::SkatePass) g.weights.ClearWeight = 0;
    PlayWeights& w = g.weights;
    // A negative weight would put the end of its band below its start once BuildBands sums them.
    w.ShotWeight = std::max(w.ShotWeight, 0);
    w.SetupWeight = std::max(w.SetupWeight, 0);
    w.GoalWeight = std::max(w.GoalWeight, 0);
    w.MissWeight = std::max(w.MissWeight, 0);
    w.SaveWeight = std::max(w.SaveWeight, 0);
    w.BlockWeight = std::max(w.BlockWeight, 0);

    if (IsHumanSide(g.Sides, P) && rules.NoComputerPlayCalls == 1 && IsComputerSide(g.Sides, D) &&
        g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D]) {
        // ShotsByPeriod is indexed by period, so any overtime past the 20th uses the last entry.
        const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
        const int shots =
            g.marks.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        // With a die of four, 12 shots or fewer in the period never bring the 0.7, 14 do so half
        // the time, and 16 or more always do.
        const double f = drawnDieTest(dice, 4, [&](int d) { return shots > d + 11; }) ? 0.7 : 1.0;
        g.weights.GoalChance *= f;
        Scale(g.weights.ShotWeight, f);
        Scale(g.weights.SetupWeight, f);
    }
    if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2] && g.clock.CurrentPeriod > regulation)
        zeroPenalties(g, true);
    // Early in the first period penalties drop to 0.3 of their weight: always with 1021 seconds or
    // more left, never with 901 or fewer, and by chance in between.
    if (g.clock.CurrentPeriod == 1 &&
        drawnDieTest(dice, 120, [&](int d) { return g.clock.PeriodSecondsLeft > d + 900; })) {
        Scale(g.weights.PenaltyDefWeight, 0.3);
        Scale(g.weights.PenaltyOffWeight, 0.3);
        Scale(g.weights.PenaltyBothWeight, 0.3);
    }
    if (g.clock.PeriodSecondsLeft < 20 || g.box.DelayedPenaltyState != 0 ||
        g.marks.LineChangeUnderway[0] == 1)
        zeroPenalties(g, true);

    // The values are copied first so that the cut is a share of the weight as it stands here.
    // Minors count for nine tenths of it and majors for one tenth: a weight of 40 keeps 4 with
    // minors off, 36 with majors off and nothing with both off.
    const int d = g.weights.PenaltyDefWeight;
    const int o = g.weights.PenaltyOffWeight;
    const bool minors = rules.MinorPenalties != 0;
    const bool majors = rules.MajorPenalties != 0;
    if (!minors && !majors) {
        g.weights.PenaltyDefWeight = 0;
        g.weights.PenaltyOffWeight = 0;
    } else if (!minors) {
        Add(g.weights.PenaltyDefWeight, -0.9 * d);
        Add(g.weights.PenaltyOffWeight, -0.9 * o);
    } else if (!majors) {
        Add(g.weights.PenaltyDefWeight, -0.1 * d);
        Add(g.weights.PenaltyOffWeight, -0.1 * o);
    }
    if (!(minors && majors)) g.weights.PenaltyBothWeight = 0;
    g.weights.PenaltyDefWeight = std::max(g.weights.PenaltyDefWeight, 0);
    g.weights.PenaltyOffWeight = std::max(g.weights.PenaltyOffWeight, 0);

    // Any other value, 0 and 1977 included, leaves the weights and the goal chance alone.
    const int league = g.calibration.SecondLeagueSeason;
    if (league >= 1973 && league <= 1976) {
        Scale(g.weights.SetupWeight, 1.3);
        g.weights.GoalChance *= 1.3;
        Scale(g.weights.PenaltyDefWeight, 1.3);
    } else if (league == 1978) {
        Scale(g.weights.SetupWeight, 1.1);
        g.weights.GoalChance *= 1.3;
        Scale(g.weights.PenaltyDefWeight, 1.1);
    }
    if (g.modes.ManualEntry == 1 && g.marks.ManualShotLocation > 0)
        g.marks.ShotZone = g.marks.ManualShotLocation;
}

// Replaces each weight by the upper bound of its band, in place: set-up 150, then penalties 20, 10
// and 5, become 150, 170, 180 and 185. Run it once per set of weights, since a second pass would
// sum the sums. TurnoverWeight gets no bound.
void BuildBands(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2] && anyDoubleMinorInBox(g)) zeroPenalties(g, true);
    const bool showVideo = ctx.setup != nullptr && ctx.setup->ShowShotVideo == 1;
    if (showVideo && g.modes.FastMode == 0 && (g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1))
        zeroPenalties(g, true);

    // A side with its own extra attacker on gets a clear band of zero width: b11 equals b10, and
    // the offsides band follows directly.
    const bool clearBlocked = g.ice.ExtraAttacker[g.flow.PuckSide] == 1;
    if (g.flow.PlayCall == Word::Shoot && g.ice.ExtraAttacker[g.flow.DefendingSide] == 1)
        g.weights.OffsidesWeight = 0;

    const int b1 = g.weights.SetupWeight;
    const int b2 = b1 + g.weights.PenaltyDefWeight;
    const int b3 = b2 + g.weights.PenaltyOffWeight;
    const int b4 = b3 + g.weights.PenaltyBothWeight;
    const int b5 = b4 + g.weights.FightWeight;
    // The pass band starts from b4, not b5, so the fight weight does not shift any later bound.
    const int b6 = b4 + g.weights.PassWeight;
    const int b7 = b6 + g.weights.GoalWeight;
    const int b8 = b7 + g.weights.SaveWeight;
    const int b9 = b8 + g.weights.BlockWeight;
    const int b10 = b9 + g.weights.MissWeight;
    const int b11 = b10 + (clearBlocked ? 0 : g.weights.ClearWeight);
    const int b12 = b11 + g.weights.OffsidesWeight;
    // Only the stored set-up bound is raised to 1000; b2 to b12 were already built from the plain
    // b1.
    g.weights.SetupWeight = g.marks.FaceoffDrawShot == 1 ? 1000 : b1;
    g.weights.PenaltyDefWeight = b2;
    g.weights.PenaltyOffWeight = b3;
    g.weights.PenaltyBothWeight = b4;
    g.weights.FightWeight = b5;
    g.weights.PassWeight = b6;
    g.weights.GoalWeight = b7;
    g.weights.SaveWeight = b8;
    g.weights.BlockWeight = b9;
    g.weights.MissWeight = b10;
    g.weights.ClearWeight = b11;
    g.weights.OffsidesWeight = b12;
}

}  // namespace engine
