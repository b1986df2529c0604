// The goal chance of the play.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Goal chance.

void ComputeGoalChance(GameContext& ctx) {
    // Puts one play's goal chance together in g.weights.GoalChance as a fraction of 1, in a fixed
    // order of factors, additions and caps. Each step works on the result of the ones before it,
    // and several roll dice, so moving a step changes both the number and the run of the dice.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();

    // Clears what the last play left in these weights. ShotWeight is not part of this reset and
    // keeps its value.
    g.weights.GoalWeight = g.weights.MissWeight = g.weights.SaveWeight = g.weights.TurnoverWeight =
        g.weights.ClearWeight = 0;
    g.weights.OffsidesWeight = g.weights.SetupWeight = g.weights.PassWeight = g.weights.BlockWeight = 0;
    g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    g.weights.FightWeight = 0;
    g.fight.FightCount = 1;

    // The repaired sides are written back to g.flow, since SetOffenseZoneWeights and
    // ComputePenaltyWeights read the same fields as they stand. A defending side equal to the puck
    // side is also replaced, so P and D always differ from here on.
    if (!ValidSide(g.flow.PuckSide)) g.flow.PuckSide = 1;
    if (!ValidSide(g.flow.DefendingSide) || g.flow.DefendingSide == g.flow.PuckSide)
        g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int slot = slotIndex(g.ice.ActingSlot);
    const int chosen = positionIndex(g.ice.ChosenSlot);
    const core::PlayerRecord& shooter = Player(g, P, slot);
    const core::GameSides& sides = g.Sides;
    const bool college = IsCollege(SideTeamRecord(ctx, P));
    // Save figures are percentages such as 91, hence the division by 100 in the formulas below.
    // College or pro is decided by the puck side's team.
    auto savePct = [&](int year) {
        const auto& e = Era(ctx, year);
        return college ? e.CollegeSavePct : e.ProSavePct;
    };
    const bool rush = g.flow.PlaySituation == Word::Rush;
    const int regulation = RegulationPeriods(ctx);

    g.weights.GoalChance = 0.094;
    double base = 0.094;
    // Era 0 averages the two goalie years: 91 and 89 percent saved give (0.09 + 0.11) / 2 = 0.10.
    // From 2 up the rule names a year, so 96 is 2014, and a year past 2050 falls back to 2014. Era
    // 1 keeps 0.094.
    if (rules.GameEra == 0) {
        base =
            ((1 - savePct(g.driver.GoalieYears[1]) / 100) + (1 - savePct(g.driver.GoalieYears[2]) / 100)) / 2;
    } else if (rules.GameEra >= 2) {
        int y = rules.GameEra + 1918;
        if (y < 1900 || y > 2050) y = 2014;
        base = 1 - savePct(y) / 100;
    }
    g.driver.BaseGoalChance = base;

    // The era's share of shots that score, and the shooter against it. The era is the one the
    // base chance reads: the blended and the average era rules name no year, so "rule + 1918"
    // (the year 1918 or 1919) would judge today's shooters against the save figures of 1918.
    g.driver.ShootPct = base;
    // The shooter is measured against what his position is expected to score: 1.15 times the era
    // share for a forward, 0.57 for the others. At a base of 0.10, a forward who scores on 0.115
    // of his shots has a ratio of 1 and keeps 0.10. Without an acting skater the ratio stays 0,
    // and the chance is built from the later additions alone.
    double ratio = 0;
    if (g.ice.ActingSlot >= 1) {
        const double d = g.driver.ShootPct * (playsForward(shooter) ? 1.15 : 0.57);
        ratio = d > 0 ? sides.ShootingPct[P][slot] / d : 0.0;
    }
    g.weights.GoalChance = base * ratio;

    if (IsCollege(SideTeamRecord(ctx, 2))) g.weights.GoalChance *= 1.2;

    // Lanes 1 and 3 meet the defender in position 5 or 4, and the middle lane meets the average of
    // both. A rating of 65 is neutral; 85 takes off 20 / 2000 = 0.01. Other slots get no change.
    if (g.flow.PlaySituation == Word::OffenseZone) {
        const int d4 = Player(g, D, OnIce(g, D, 4)).DefenseRating;
        const int d5 = Player(g, D, OnIce(g, D, 5)).DefenseRating;
        double f = 0;
        bool apply = true;
        switch (g.ice.ChosenSlot) {
            case 1:
                f = d5 - 65;
                break;
            case 2:
                f = (d4 + d5) / 2.0 - 65;
                break;
            case 3:
                f = d4 - 65;
                break;
            default:
                apply = false;
        }
        if (apply) g.weights.GoalChance -= f / 2000;
    }

    // Spreads shooters away from the average: with a share of 0.10, a chance of 0.15 has q = 1.5
    // and becomes 0.195. The higher bound is tested first, or 1.5 would stop at the 1.2 step.
    // Between 0.85 and 1.2 nothing changes, and very low era shares skip the step.
    if (g.driver.ShootPct > 0.05) {
        const double q = g.weights.GoalChance / g.driver.ShootPct;
        if (q >= 1.4)
            g.weights.GoalChance *= 1.3;
        else if (q >= 1.2)
            g.weights.GoalChance *= 1.2;
        else if (q < 0.65)
            g.weights.GoalChance *= 0.7;
        else if (q <= 0.85)
            g.weights.GoalChance *= 0.8;
    }

    // The test keeps a zero factor from dividing the chance.
    if (g.calibration.ShootingFactor > 0) g.weights.GoalChance /= g.calibration.ShootingFactor;
    g.weights.GoalChance *= 1.25;
    // Both factors hang on the offense factor being above 0, so a zero there leaves the chance as
    // it is instead of wiping it out.
    if (g.modes.AnalysisMode != 1 && g.calibration.SideOffenseFactor[P] > 0)
        g.weights.GoalChance *= g.calibration.SideOffenseFactor[P] * g.calibration.SideDefenseFactor[D];
    g.weights.GoalChance *= sides.ShotPctFactor[P][slot];
    g.weights.GoalChance *= 1.05;

    // The clock's die (under 360 plus a die of 360) is rolled for every goal chance, whatever
    // the score and the period; the steps act only from 120 seconds on, where it always holds.
    const bool lateClock =
        drawnDieTest(dice, 360, [&](int d) { return g.clock.PeriodSecondsLeft < 360 + d; });
    if (g.score.SideScores[P] < g.score.SideScores[D] && g.clock.CurrentPeriod >= regulation && lateClock &&
        g.clock.PeriodSecondsLeft <= 120) {
        // Each mark already passed costs the trailing side 2 percent more. With 85 seconds left
        // the marks 120, 110, 100 and 90 count, about 0.92 in all; from 40 seconds down all nine
        // count, about 0.83.
        for (int k = 120; k >= 40; k -= 10)
            if (g.clock.PeriodSecondsLeft <= k) g.weights.GoalChance *= 0.98;
    }

    if (!DefendingNetEmpty(g)) {
        const int gs = slotIndex(OnIce(g, D, 6));
        const core::PlayerRecord& goalie = Player(g, D, gs);
        const double m = goalie.BaseYear <= 1979 ? 1.1 : 1.0;
        // A rating of 65 is neutral and each point above it takes off 0.001, or 0.0011 for goalies
        // up to 1979. Good form counts like extra rating.
        double a = (65 - goalie.GoalieRating - g.calibration.GoalieForm[D][gs]) * 0.001 * m;
        // Top goalies get an extra cut: a rating of 95 with no form gives -0.03 - 0.035 = -0.065.
        if (goalie.GoalieRating >= 91) a -= 0.007 * (std::min<int>(goalie.GoalieRating, 99) - 90);
        // Someone who is no goalie gets a flat 0.15 in place of the rating terms. The adjustments
        // below still add to it.
        if (goalie.PlaysGoal == 0) a = 0.15;
        const auto& real = goalie.Stats[0];
        // Only a record of 100 saves or more counts, which also keeps the divisor above zero. 930
        // saves and 70 goals give 0.93 and take off 0.012; shares outside the two bands change
        // nothing.
        if (real.Saves >= 100) {
            const double s = static_cast<double>(real.Saves) / (real.GoalsAgainst + real.Saves);
            if (s > 0.85 && s < 0.88)
                a += 0.012;
            else if (s > 0.92 && s < 0.97)
                a -= 0.012;
        }
        // A tired goalie lets in more: with a limit of 5 games in a row, the ninth gives e = 4 and
        // adds 0.03. Playoff games and the rule switch turn this off.
        if (!g.Sides.PlayoffGame && rules.NoGoalieConsecutivePenalty == 0) {
            const int e = goalie.ConsecutiveGoalieGames - goalie.ConsecutiveGoalieLimit;
            if (e >= 11)
                a += 0.07;
            else if (e >= 7)
                a += 0.05;
            else if (e >= 4)
                a += 0.03;
            else if (e >= 1)
                a += 0.01;
        }
        if (rules.AlternateReality == 1) a -= goalie.RealityAdjustment * 0.005;
        g.weights.GoalChance += a;
    }

    // Holds a set play to 1.9 times the era share, 0.19 at 0.10. A rush is exempt, and its bonuses
    // are added after this cap.
    if (!rush) g.weights.GoalChance = std::min(g.weights.GoalChance, g.driver.ShootPct * 1.9);
    if (rush) {
        g.weights.GoalChance += 0.1;
        if (g.flow.RushType == Word::Rush1On0) g.weights.GoalChance += 0.1;
        if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D]) {
            g.weights.GoalChance -= 0.02;
            const int teamGoals = TeamShortHandedGoals(g);
            // The team's short-handed goals decide whether the shooter's own record is looked at;
            // a team with none never gets there.
            if (drawnDieTest(dice, 5, [&](int d) { return teamGoals >= d; })) {
                const int h = shooter.Stats[0].ShortHandedGoals;
                if (drawnDieTest(dice, 3, [&](int d) { return h >= 2 + d; })) g.weights.GoalChance *= 1.5;
                // A shooter without a short-handed goal passes this test and the next one, so 0.2
                // and 0.1 multiply and leave him 0.02 of the chance.
                if (drawnDieTest(dice, 2, [&](int d) { return h <= d; })) g.weights.GoalChance *= 0.2;
                if (h == 0) g.weights.GoalChance *= 0.1;
            }
        }
    }
    // This cap comes before further raises, so the chance can pass 0.5 again until the 0.45 cap
    // near the end.
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.5);

    const double pct = sides.ShootingPct[P][slot];
    // Assists count in full only for real scorers. A shooter at 0.10 gets 0.4, so 2 assists per 60
    // add 0.02 * 0.4 = 0.008.
    const double playmaking = pct < 0.09 ? 0.1 : (pct < 0.13 ? 0.4 : (pct < 0.19 ? 0.7 : 1.0));
    g.weights.GoalChance += sides.AssistsPer60[1][P][slot] / 100 * playmaking;
    g.weights.GoalChance *= 1.12;

    if (shooter.BaseYear <= 1973 && g.ice.ChosenSlot >= 4) g.weights.GoalChance *= 1.05;
    if (shooter.BaseYear <= 1973) g.weights.GoalChance *= 1.08;
    if (shooter.BaseYear >= 2012) g.weights.GoalChance *= 1.05;

    // A year of 0 counts as no goalie record, so the search goes on to the other net and ends at
    // 2010.
    int goalieYear = Player(g, P, OnIce(g, P, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = Player(g, D, OnIce(g, D, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = 2010;
    if (!college) {
        // The steps add up: a pro year with 87.5 percent saved has s = 0.125 and gets 1.07 * 1.05,
        // about 1.12.
        const double s = (100 - Era(ctx, goalieYear).ProSavePct) / 100;
        if (s > 0.11) g.weights.GoalChance *= 1.07;
        if (s > 0.12) g.weights.GoalChance *= 1.05;
    } else if ((100 - Era(ctx, goalieYear).CollegeSavePct) / 100 > 0.11) {
        g.weights.GoalChance *= 1.07;
    }

    double inChance = g.weights.GoalChance;
    double midChance = g.weights.GoalChance;
    double outChance = g.weights.GoalChance;
    // EraShootPct is the yardstick for the zone limits further down. 0.09 stands when the shooter
    // has college stats or a base year outside 1921 to 2099.
    g.driver.EraShootPct = 0.09;
    if (!HasCollegeStats(shooter) && shooter.BaseYear > 1920 && shooter.BaseYear < 2100) {
        g.driver.EraShootPct = (100 - Era(ctx, shooter.BaseYear).ProSavePct) / 100;
        const auto& real = shooter.Stats[0];
        // The added shot keeps the division valid for a player without shots. The 2 on both sides
        // of the ratio below damps the gain: 0.15 against an era of 0.10 raises the chance by only
        // 2.15 / 2.10, about 2.4 percent.
        const double p = static_cast<double>(real.Goals) / (real.ShotsOnGoal + 1);
        if (p > 0.02 && g.driver.EraShootPct > 0.06 && real.ShotsOnGoal >= 51 &&
            p / g.driver.EraShootPct > 1.1)
            g.weights.GoalChance = (p + 2) / (g.driver.EraShootPct + 2) * g.weights.GoalChance;
    }

    // Splits the chance into close, middle and far values. From 0.10, slots 1 to 3 and 6 get 0.16,
    // 0.07 and 0.045, while the points get 0.27, 0.075 and 0.03.
    const double chance = g.weights.GoalChance;
    switch (g.ice.ChosenSlot) {
        case 1:
        case 2:
        case 3:
        case 6:
            inChance = chance * 1.1 + 0.05;
            midChance = chance * 0.7;
            outChance = chance * 0.45;
            break;
        case 4:
        case 5:
            inChance = chance * 1.7 + 0.1;
            midChance = chance * 0.75;
            outChance = chance * 0.3;
            if (shooter.PlaysDefense == 0) g.weights.GoalChance *= 1.2;
            break;
        default:
            break;
    }

    // Positive for a shooter who is better from outside. A style of 4 moves the three values by
    // -0.012, -0.005 and +0.004.
    const int style = shooter.ScoringOutRating - shooter.ScoringInRating;
    inChance -= 0.002 * (style + 2);
    midChance -= 0.001 * (style + 1);
    outChance += 0.002 * (style - 2);
    // Keeps close above middle above far by at least 0.03 each. The middle must be raised first,
    // because the close value is then checked against the corrected middle.
    if (outChance + 0.03 > midChance) midChance = outChance + 0.03;
    if (midChance + 0.03 > inChance) inChance = midChance + 0.03;

    if (rules.AlternateReality == 1) g.weights.GoalChance *= 1 + shooter.RealityAdjustment * 0.005;

    // Zones 1, 2 and 3 select the close, middle and far values, and 4 marks a rush. Spot codes 3
    // to 5 map straight to zones 1 to 3; 0 means still undecided.
    g.marks.ShotZone = 0;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(chosen)];
    if (!rush) {
        if (spot >= 3 && spot <= 5) g.marks.ShotZone = spot - 2;
    } else {
        g.marks.ShotZone = 4;
    }
    // Without a usable spot code the slot decides: slots 1 to 3 and 6 shoot from far on 7 of 10
    // rolls, the points always.
    if (g.marks.ShotZone == 0) {
        if ((g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 3) || g.ice.ChosenSlot == 6) {
            g.marks.ShotZone = 2;
            if (dice.RollDie(10) <= 7) g.marks.ShotZone = 3;
        } else if (g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5) {
            g.marks.ShotZone = 3;
        }
    }
    // Runs after the fallback so that a wraparound overrides the zone just picked.
    if (StartsWith(g.flow.PlaySituation, WordHead::Offense) && spot == 1 && g.marks.WraparoundChance == 1)
        g.marks.ShotZone = 1;

    // A rush keeps the running chance; otherwise the zone value replaces it. Zone 0 also leaves
    // the running chance in place.
    if (!rush) {
        if (g.marks.ShotZone == 1)
            g.weights.GoalChance = inChance;
        else if (g.marks.ShotZone == 2)
            g.weights.GoalChance = midChance;
        else if (g.marks.ShotZone == 3)
            g.weights.GoalChance = outChance;
    }

    const double e = g.driver.EraShootPct;
    if (g.marks.ShotZone == 1) {
        g.weights.GoalChance = std::max(g.weights.GoalChance, 1.2 * e);
        if (g.weights.GoalChance > 3.5 * e) g.weights.GoalChance = 3.8 * e;
    } else if (g.marks.ShotZone == 2) {
        // At an era share of 0.09 the middle zone stays between 0.072 and 0.207, and the far zone
        // below between 0.009 and 0.0855. A rush has no such limits.
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.8 * e);
        if (g.weights.GoalChance > 2.3 * e) g.weights.GoalChance = 2.3 * e;
    } else if (g.marks.ShotZone == 3) {
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.1 * e);
        if (g.weights.GoalChance > 0.95 * e) g.weights.GoalChance = 0.95 * e;
    }

    if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) {
        // Man advantage is worth more from close and middle range: 0.009 added there, 0.003
        // elsewhere.
        const double w = (g.marks.ShotZone == 1 || g.marks.ShotZone == 2) ? 1.5 : 0.5;
        g.weights.GoalChance += w * 0.006;
        if (g.modes.AnalysisMode != 1) {
            g.weights.GoalChance *= g.calibration.PowerPlayFactor;
            if (drawnDieTest(dice, 10, [&](int d) { return shooter.BaseYear <= 1965 + d; }))
                g.weights.GoalChance += 0.008;
        }
        // Counts the skaters really on the ice, unlike the test above, which uses the effective
        // numbers. From close range two extra men add 0.106.
        if (g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D] + 2)
            g.weights.GoalChance = w * 0.004 + g.weights.GoalChance + 0.1;
        if (spot == 5) g.weights.GoalChance = g.weights.GoalChance * 1.1 + 0.01;
    }

    // An empty net lifts 0.10 to 0.25 * 1.15 = 0.2875. The cap follows, so no shot passes 0.45.
    if (DefendingNetEmpty(g)) g.weights.GoalChance = (g.weights.GoalChance + 0.15) * 1.15;
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.45);
    // Halved after the cap, so the skater who carried the puck into the zone gets at most 0.225.
    if (g.flow.PlaySituation == Word::OffenseZone && g.ice.ActingSlot == g.marks.ZoneEntryCarrier)
        g.weights.GoalChance *= 0.5;

    g.weights.PassWeight = 0;
    // The further the puck side is outmanned, the more it clears. SetOffenseZoneWeights sets this
    // weight back to 0 when it runs.
    switch (ManpowerEdge(g)) {
        case -2:
            g.weights.ClearWeight = 100;
            break;
        case -1:
            g.weights.ClearWeight = 50;
            break;
        case 0:
            g.weights.ClearWeight = 20;
            break;
        default:
            g.weights.ClearWeight = 0;
            break;
    }
}

}  // namespace engine
