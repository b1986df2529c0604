// The era penalty factor and the penalty and fight weights.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "engine/game/SlotRows.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Era penalty factor.

void ComputeEraPenaltyFactor(GameContext& ctx) {
    // Compares the era's penalty minutes per shot with those of 2008 and stores the result as
    // PenaltyEraFactor, which ComputePenaltyWeights reads and therefore needs first. Invalid sides
    // are replaced only in the local P and D, not in g.flow.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = ValidSide(g.flow.DefendingSide) ? g.flow.DefendingSide : OtherSide(P);

    const bool homeCollege = IsCollege(SideTeamRecord(ctx, 2));
    const core::EraRecord& e2008 = Era(ctx, 2008);
    // The divisor, about 29.8, is goals over scoring share, the same form as in shots below. That
    // makes r minutes per shot, like the factor it is compared with.
    const double r = (homeCollege ? e2008.CollegePimPerGame : e2008.ProPimPerGame) / (2.8 / 0.094);

    const bool puckCollege = IsCollege(SideTeamRecord(ctx, P));
    auto pim = [&](int y) {
        const auto& e = Era(ctx, y);
        return puckCollege ? e.CollegePimPerGame : e.ProPimPerGame;
    };
    auto shots = [&](int y) {
        const auto& e = Era(ctx, y);
        const double goals = puckCollege ? e.CollegeGoalsPerGame : e.ProGoalsPerGame;
        const double scoring = 1 - (puckCollege ? e.CollegeSavePct : e.ProSavePct) / 100;
        // Goals divided by the share of shots that score gives shots: 3 goals at 90 percent saved
        // are 30. A share of 0 or less returns 0, which the callers test before dividing.
        return scoring > 0 ? goals / scoring : 0.0;
    };

    double factor = 1.0;
    g.calibration.EraShotsPerGame = 1.0;
    int testYear = 1990;
    if (rules.GameEra == 0) {
        factor = pim(g.driver.GoalieYears[1]) + pim(g.driver.GoalieYears[2]);
        g.calibration.EraShotsPerGame = shots(g.driver.GoalieYears[1]) + shots(g.driver.GoalieYears[2]);
        // Era records without goals give no shot rate: the factor then stays neutral.
        factor = g.calibration.EraShotsPerGame > 0 ? factor / g.calibration.EraShotsPerGame : 1.0;
        testYear = SideTeamRecord(ctx, P).SeasonYear;
    } else if (rules.GameEra >= 2) {
        testYear = rules.GameEra + 1918;
        // The weight cancels out of the factor, but it stays in EraShotsPerGame.
        const double weight = puckCollege ? 1.0 : 2.0;
        factor = weight * pim(testYear);
        g.calibration.EraShotsPerGame = weight * shots(testYear);
        factor = g.calibration.EraShotsPerGame > 0 ? factor / g.calibration.EraShotsPerGame : 1.0;
    }
    if (r > 0) {
        const double base = factor / r;
        // The power is worked out again only when the base changes, so the two stored values must
        // always be written together. A base of 2 gives about 2.64.
        if (base != g.calibration.EraPenaltyBase) {
            g.calibration.EraPenaltyBase = base;
            g.calibration.EraPenaltyPower = std::pow(base, 1.4);
        }
        factor = g.calibration.EraPenaltyPower;
    } else {
        factor = 1.0;
    }

    // A limit of 17 passes on half the rolls and 18 or more never does. The second die is rolled
    // only if the first test holds, so swapping the tests would change the run of the dice.
    const int limit = g.Sides.DressedSkaterLimit[D];
    if (drawnDieTest(dice, 2, [&](int d) { return limit <= 15 + d; }) &&
        drawnDieTest(dice, 10, [&](int d) { return testYear <= 1960 + d; }))
        factor *= 0.85;
    const int visitorYear = SideTeamRecord(ctx, 1).SeasonYear;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    // Each team's season has its own die: 1960 or earlier always passes, 1970 or later never does.
    // Both must pass.
    if (drawnDieTest(dice, 10, [&](int d) { return visitorYear < 1960 + d; }) &&
        drawnDieTest(dice, 10, [&](int d) { return homeYear < 1960 + d; }))
        factor *= 1.5;
    // The factor grows inside the loop, so a raise can carry it over the next step. With 0.4 drawn
    // each time, 1.3 passes 1.0 and becomes 1.56, which passes 1.4, a step that 1.3 would have
    // missed.
    if (g.modes.AnalysisMode == 0)
        for (double c : {0.8, 1.2, 1.6, 2.0})
            if (fractionTest(dice, [&](double r) { return r * 0.5 + c <= factor; })) factor *= 1.2;
    g.calibration.PenaltyEraFactor = factor;
}

// Penalty weights.

void ComputePenaltyWeights(GameContext& ctx) {
    Game& g = ctx.game;
    // In these situations the penalty and fight weights stay exactly as they were.
    if (g.flow.PlaySituation == Word::OffenseZone || g.flow.PlaySituation == Word::OffenseShooter ||
        g.flow.PlaySituation == Word::Rush)
        return;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const double pef = g.calibration.PenaltyEraFactor;
    const int regulation = RegulationPeriods(ctx);
    // A reference, so every change below lands in the game state at once.
    int& pdw = g.weights.PenaltyDefWeight;

    // An era factor of 1 gives 43, and a factor of 2 gives about 67.
    pdw = RoundWeight(((pef * 1.3 + 1) / 2.3) * 43);
    if (g.calibration.PenaltyRateFactor > 0) pdw = RoundWeight(pdw / g.calibration.PenaltyRateFactor);
    // A side already short of skaters is called far less often.
    Scale(pdw, g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P] ? 0.4 : 1.2);
    // Frequency 3 is neutral and each step moves the weight by a tenth, so 5 gives 1.2.
    if (rules.FightFrequency != 3) Scale(pdw, 1 + (rules.FightFrequency - 3) * 0.1);
    if (IsCollege(SideTeamRecord(ctx, 2))) Scale(pdw, 0.7);

    // Replay tracking of one defender's penalty rate against his real season.
    if (g.modes.AnalysisMode != 1 && rules.GameEra < 2 && ctx.league.TeamTables.MixedSeasonYears != 1 &&
        !g.Sides.PlayoffGame && rules.FightFrequency == 3 && sameTeamYears(ctx) &&
        g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 && rules.AlternateReality != 1 &&
        drawnDieTest(dice, 2, [&](int d) { return g.clock.CurrentPeriod >= d; })) {
        // Draws from positions 1 to 5, so the goalie in position 6 is never picked.
        const int s = slotIndex(OnIce(g, D, dice.RollDie(5)));
        const core::PlayerRecord& p = Player(g, D, s);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        const auto& sides = g.Sides;
        // Both seasons need enough games and minutes for a fair rate, and the real rate must be
        // above 0 because it is the divisor below.
        if (s >= 1 && real.GamesPlayed * sides.IceMinutesPerGame[1][D][s] > 200 &&
            real.PenaltyMinutes >= 26 && replay.PenaltyMinutes >= 5 &&
            replay.GamesPlayed * sides.IceMinutesPerGame[2][D][s] > 25 && real.GamesPlayed >= 6 &&
            replay.GamesPlayed >= 3 && sides.PenaltyMinutesPer60[1][D][s] > 0) {
            // Above 1 the player is penalized more than in his real season, so the weight is cut;
            // below 1 it is raised. The wider margin comes first in each direction, so only one
            // correction applies.
            const double q = sides.PenaltyMinutesPer60[2][D][s] / sides.PenaltyMinutesPer60[1][D][s];
            if (fractionTest(dice, [&](double r) { return 1 + 0.11 * r <= q; }))
                Scale(pdw, 0.7);
            else if (fractionTest(dice, [&](double r) { return 1 + 0.03 * r <= q; }))
                Scale(pdw, 0.9);
            else if (fractionTest(dice, [&](double r) { return 1 - 0.11 * r >= q; }))
                Scale(pdw, 1.3);
            else if (fractionTest(dice, [&](double r) { return 1 - 0.03 * r >= q; }))
                Scale(pdw, 1.1);
        }
    }

    pdw += 3 * rules.DoubleMinors;

    if (g.modes.AnalysisMode != 1) {
        const int minutesD = g.box.TeamPenaltyMinutes[D];
        const int minutesP = g.box.TeamPenaltyMinutes[P];
        // Each step halves the weight again when the defending side leads in penalty minutes. A
        // lead of 4 passes only the first step; a lead of 12 passes all four and leaves a
        // sixteenth.
        for (int k : {0, 3, 5, 7})
            if (drawnDieTest(dice, 3, [&](int d) { return minutesD > minutesP + k + d; })) Scale(pdw, 0.5);
        const int period = g.clock.CurrentPeriod;
        const auto penalties = static_cast<float>(g.specialTeams.PenaltySummaryCount);
        // The more penalties already listed, the likelier the cut. With r at 0.5 the count needed
        // is 4.5 in the first period, 10.5 in the second and 12.5 later.
        if (drawnTest(dice, [&](float r) {
                float threshold = 0;
                if (period == 1)
                    threshold = r * 3.0f + 3.0f;
                else if (period == 2)
                    threshold = r * 5.0f + 8.0f;
                else
                    threshold = r * 5.0f + 10.0f;
                return threshold <= penalties;
            }))
            Scale(pdw, 0.3);
    }
    if (g.clock.CurrentPeriod >= 4) Scale(pdw, 0.25);
    if (EffectiveSkaters(g, P) != EffectiveSkaters(g, D)) {
        Scale(pdw, 0.25);
        // Keeps a penalty possible with uneven sides at this point; the scales below can still
        // lower it.
        if (pdw < 1) pdw = 1;
    }
    if (!g.flow.NeutralIce) Scale(pdw, D == 1 ? 1.03 : 0.97);
    if (g.clock.CurrentPeriod == regulation) {
        // The cuts multiply: inside the last 150 seconds the weight falls to 0.15.
        if (g.clock.PeriodSecondsLeft < 420) Scale(pdw, 0.5);
        if (g.clock.PeriodSecondsLeft < 150) Scale(pdw, 0.3);
    }
    if (g.Sides.PlayoffGame) {
        if (g.clock.CurrentPeriod == 1) {
            Scale(pdw, 0.99);
        } else if (g.clock.CurrentPeriod == 2) {
            Scale(pdw, 0.96);
        } else {
            Scale(pdw, 0.99);
            if (g.clock.PeriodSecondsLeft < 720) Scale(pdw, 0.9);
            if (g.clock.PeriodSecondsLeft < 360) Scale(pdw, 0.9);
            if (g.clock.PeriodSecondsLeft < 180) Scale(pdw, 0.9);
        }
    }
    // An aggressiveness of 3 is neutral and 1 halves the weight. Forecheckers are then added as a
    // flat amount, about 1.4 for 2 of them.
    pdw = RoundWeight((g.tactics.SideDzAggressiveness[D] + 1) * 0.25 * pdw);
    pdw = RoundWeight((g.tactics.SideForecheckers[D] + 1) / 2.2 + pdw);
    g.weights.PenaltyOffWeight = RoundWeight(pef);

    if (pef < 1.5) {
        int boxed = 0;
        // Most plays find nobody in the box: a seconds table all zero (the spare slots too)
        // tells, before any team test reads a whole player record.
        const auto& seconds = g.box.PenaltyBoxSeconds[D];
        if (!RowIsClear(seconds))
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (seconds[slot] >= 1 && g.Sides.SidePlayers[D][slot].TeamNumber == g.Sides.SideTeam[D])
                    ++boxed;
        // With several men already in the box another penalty becomes rare. The larger count is
        // tested first, since 4 also satisfies the second test.
        if (boxed >= 4)
            Scale(pdw, 0.1);
        else if (boxed >= 3)
            Scale(pdw, 0.3);
    }

    // Better discipline means fewer penalties: 6 gives about 0.96, 7 or more is held at 0.9, and 5
    // or less at 1.1. With fewer than five skaters on either side it does not count.
    double f = 6.75 / (g.marks.UnitDiscipline[D] + 1);
    if (!(f <= 1.1)) f = 1.1;  // also catches a discipline of -1
    if (f < 0.9) f = 0.9;
    if (g.ice.SkatersOnIce[1] < 5 || g.ice.SkatersOnIce[2] < 5) f = 1;
    Scale(pdw, f);

    if (g.weights.PenaltyOffWeight > 25) g.weights.PenaltyOffWeight = 25;
    g.weights.PenaltyBothWeight = RoundWeight(pdw * 0.07);
    if (pef >= 1.3) {
        // Must read the weight before it is cut below: 100 gives 7 + 20 = 27 for penalties on both
        // sides, and only then drops to 80.
        g.weights.PenaltyBothWeight = RoundWeight(pdw * 0.2 + g.weights.PenaltyBothWeight);
        Scale(pdw, 0.8);
    }
    // Early in the first period the weight for both sides is lowered, and from 1021 seconds left
    // twice, to 0.49.
    if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft >= 841) {
        Scale(g.weights.PenaltyBothWeight, 0.7);
        if (g.clock.PeriodSecondsLeft >= 1021) Scale(g.weights.PenaltyBothWeight, 0.7);
    }

    // Comes before the overtime and three-on-three cuts, because those also scale FightWeight.
    ctx.penalties.ComputeFightLikelihood(ctx);

    // This comes on top of the 0.25 that every period from the fourth on has already applied.
    if (g.clock.CurrentPeriod > regulation) {
        Scale(pdw, 0.2);
        Scale(g.weights.PenaltyOffWeight, 0.2);
        Scale(g.weights.PenaltyBothWeight, 0.2);
        Scale(g.weights.FightWeight, 0.05);
    }
    if (g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3) {
        // Analysis mode 0 runs both passes, 0.5 * 0.2 = 0.1 in all; the other modes stop at 0.5.
        for (int pass = 0; pass < (g.modes.AnalysisMode == 0 ? 2 : 1); ++pass) {
            const double factor = pass == 0 ? 0.5 : 0.2;
            Scale(pdw, factor);
            Scale(g.weights.PenaltyOffWeight, factor);
            Scale(g.weights.PenaltyBothWeight, factor);
            Scale(g.weights.FightWeight, factor);
        }
    }
}

}  // namespace engine
