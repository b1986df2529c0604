// Corrections of the shot weight.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Shot-weight corrections.

namespace {

// The replay-against-real ladder of the special-teams step.
void specialTeamsLadder(int& weight, double q, core::Dice& dice) {
    // Each rung draws its own fraction and is reached only when the one above failed. A q of 1.4
    // or more always cuts to 0.2, 0.8 or less always raises to 1.5; at 1.1 the first rung cannot
    // hold and the second does about half the time.
    if (fractionTest(dice, [&](double r) { return q >= 1.2 + 0.2 * r; }))
        Scale(weight, 0.2);
    else if (fractionTest(dice, [&](double r) { return q >= 1.0 + 0.2 * r; }))
        Scale(weight, 0.5);
    else if (fractionTest(dice, [&](double r) { return q <= 1 - 0.2 * r; }))
        Scale(weight, 1.5);
}

// Goes through the three forward positions, and each qualifying forward changes the weight the
// previous one left, so the effects compound. The skater counts of the two sides choose between
// the even, power-play and short-handed branches.
void specialTeamsScoring(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    for (int pos = 1; pos <= 3; ++pos) {
        const int slot = OnIce(g, P, pos);
        if (slot < 1) continue;
        const core::PlayerRecord& p = Player(g, P, slot);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        // Besides dropping thin records, the minimum of 3 power-play goals keeps share above zero,
        // which the division by it further down relies on.
        if (real.GamesPlayed < 20 || real.PowerPlayGoals < 3) continue;
        const double share = static_cast<double>(real.PowerPlayGoals) / (real.Goals + 1);
        const double replayShare = static_cast<double>(replay.PowerPlayGoals) / (replay.Goals + 1);
        // Compares the player's share with a norm of about 0.217. Ten power-play goals out of 39
        // give 0.25, so s is about 1.15.
        const double s = std::clamp(share / (0.58 / 2.67), 0.1, 1.9);
        if (g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D]) {
            // The sign is turned round here: a scorer who lives off the power play is worth less
            // at even strength. An s of 1.15 costs 3 at even strength and adds 6 on the power
            // play.
            Add(g.weights.ShotWeight, -(s - 1) * 20);
        } else if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D]) {
            Add(g.weights.ShotWeight, (s - 1) * 40);
            const int teamGoals =
                rosterRealSum(g, P, [](const core::StatBlockRecord& b) { return b.PowerPlayGoals; });
            // A team with 6 or more real power-play goals always goes on to the ladder. Skipping
            // it leaves the step just added in place.
            if (drawnDieTest(dice, 6, [&](int d) { return teamGoals < d; })) continue;
            specialTeamsLadder(g.weights.ShotWeight, replayShare / share, dice);
        } else {
            Scale(g.weights.ShotWeight, 0.93);
            // Base years up to 1961 are always halved, those after 1985 never, with a sliding
            // chance between.
            if (drawnDieTest(dice, 25, [&](int d) { return p.BaseYear <= 1960 + d; }))
                Scale(g.weights.ShotWeight, 0.5);
            const int teamGoals = TeamShortHandedGoals(g);
            if (drawnDieTest(dice, 3, [&](int d) { return teamGoals < d; })) continue;
            const double h = static_cast<double>(real.ShortHandedGoals) / (real.GamesPlayed + 1);
            const double hReplay = static_cast<double>(replay.ShortHandedGoals) / (replay.GamesPlayed + 1);
            // The norm is about 0.03 goals a game: 2 in 79 games give 0.025, u about 0.83 and a
            // step of about -5.
            const double u = std::clamp(h / (0.08 / 2.67), 0.1, 1.9);
            Add(g.weights.ShotWeight, (u - 1) * 30);
            if (drawnDieTest(dice, 2, [&](int d) { return real.ShortHandedGoals < d; }))
                Scale(g.weights.ShotWeight, 0.2);
            // A forward without short-handed goals has also failed the die test above for certain,
            // so the two factors together leave about 0.002 of the weight.
            if (real.ShortHandedGoals == 0) Scale(g.weights.ShotWeight, 0.01);
            // The guard keeps the ratio from dividing by zero.
            if (h > 0) specialTeamsLadder(g.weights.ShotWeight, hReplay / h, dice);
        }
    }
}

int replayGames(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

}  // namespace

// Applies a chain of corrections to ShotWeight and GoalChance. Many steps act only inside a window
// of the weight, which is tested afresh on the value the previous step left, so reordering them
// changes which ones run. The windows also leave a weight of 0 or 1000 as it is.
void CorrectShotWeight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const bool analysis = g.modes.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);
    const core::TeamRecord& puckTeam = SideTeamRecord(ctx, P);

    // A puck-side factor of zero or less skips both scalings, the defending side's included.
    if (g.weights.ShotWeight >= 101 && g.weights.ShotWeight < 900 && !analysis &&
        g.calibration.SideOffenseFactor[P] > 0) {
        Scale(g.weights.ShotWeight, g.calibration.SideOffenseFactor[P]);
        Scale(g.weights.ShotWeight, g.calibration.SideDefenseFactor[D]);
    }
    if ((rules.GameEra == 0 || rules.GameEra == 1) && g.weights.ShotWeight >= 101 &&
        g.weights.ShotWeight < 900 && !analysis)
        specialTeamsScoring(ctx);

    if (DefendingNetEmpty(g)) g.weights.GoalChance = std::max(g.weights.GoalChance, 0.35);

    const UsageRules usage = usageRules(ctx);
    // GoalieUsageLevel is written only in this branch and ShooterUsageLevel only in the next;
    // otherwise they keep what they held. The replay tracking further down reads both.
    if (g.ice.ExtraAttacker[D] == 0 && usage.goalies) {
        g.driver.GoalieUsageLevel = UsageLevel(Player(g, D, OnIce(g, D, 6)), *usage.goalieThresholds);
        // An overused goalie concedes more: at level 2 a chance of 0.10 becomes 0.135.
        if (g.driver.GoalieUsageLevel == 1)
            g.weights.GoalChance = g.weights.GoalChance * 1.15 + 0.005;
        else if (g.driver.GoalieUsageLevel == 2)
            g.weights.GoalChance = g.weights.GoalChance * 1.25 + 0.01;
        else if (g.driver.GoalieUsageLevel == 3)
            g.weights.GoalChance = g.weights.GoalChance * 1.35 + 0.015;
    }
    if (usage.skaters && g.ice.ActingSlot >= 1) {
        g.driver.ShooterUsageLevel =
            UsageLevel(Player(g, P, slotIndex(g.ice.ActingSlot)), *usage.skaterThresholds);
        if (g.driver.ShooterUsageLevel >= 1) {
            // Level 3 leaves 0.7 of both the chance and the weight, so the expected goals fall to
            // about half.
            const double f = 1.0 - 0.1 * g.driver.ShooterUsageLevel;
            g.weights.GoalChance *= f;
            Scale(g.weights.ShotWeight, f);
        }
    }
    g.driver.DefenderUsageLevel = 0;
    if (usage.skaters) {
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, D, pos);
            if (slot < 1) continue;
            const int level = UsageLevel(Player(g, D, slot), *usage.skaterThresholds);
            if (level >= 1) g.driver.DefenderUsageLevel = level * (pos <= 3 ? 1 : 3);
        }
        if (g.driver.DefenderUsageLevel > 0) {
            // Overused defenders help the shooting side, and the level of positions 4 and 5 counts
            // triple: level 2 there gives 6 and a factor of 1.12.
            const double f = 1 + 0.02 * g.driver.DefenderUsageLevel;
            g.weights.GoalChance *= f;
            Scale(g.weights.ShotWeight, f);
        }
    }

    // Replay tracking of the skaters' shot rates, additive.
    if (g.weights.ShotWeight >= 51 && g.weights.ShotWeight < 900 && !analysis && !g.Sides.PlayoffGame &&
        !IsExhibition(g.Sides) && !IsDraftTeam(puckTeam) && sameTeamYears(ctx) &&
        rules.AlternateReality != 1 && g.driver.GoalieUsageLevel == 0 && g.driver.ShooterUsageLevel == 0 &&
        drawnDieTest(dice, 5, [&](int d) { return replayGames(puckTeam) >= d; })) {
        // Each qualifying skater nudges the weight by up to 40, so five of them can move it by
        // 200.
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, P, pos);
            if (slot < 1) continue;
            const core::PlayerRecord& p = Player(g, P, slot);
            const double realRate = g.Sides.ShotsPer60[1][P][slot];
            // More than 150 real shots always pass, 101 or fewer never. The last test also keeps
            // realRate at 2 or more, so it can safely divide below.
            if (!(drawnDieTest(dice, 50, [&](int d) { return p.Stats[0].ShotsOnGoal > d + 100; }) &&
                  drawnDieTest(dice, 3, [&](int d) { return p.Stats[1].ShotsOnGoal > d + 3; }) &&
                  fractionTest(dice, [&](double r) { return realRate >= 2 + 2 * r; })))
                continue;
            const double q = g.Sides.ShotsPer60[2][P][slot] / realRate;
            int step = 0;
            // The strong rung is tried first because the weak one's range overlaps it. A q of 1.2
            // always gives -40; at 1.03 the first rung fails and the second gives -20 about two
            // times in five.
            if (fractionTest(dice, [&](double r) { return q >= 1.05 + 0.05 * r; }))
                step = -40;
            else if (fractionTest(dice, [&](double r) { return q >= 1.01 + 0.05 * r; }))
                step = -20;
            else if (fractionTest(dice, [&](double r) { return q <= 0.95 - 0.05 * r; }))
                step = 40;
            else if (fractionTest(dice, [&](double r) { return q <= 0.99 - 0.05 * r; }))
                step = 20;
            g.weights.ShotWeight += step;
            // The set-up weight moves along, so a skater who shoots too much also loses set-up
            // chances.
            g.weights.SetupWeight += step;
        }
        // Holds the weight inside the next block's window, which ends at 950.
        g.weights.ShotWeight = std::min(g.weights.ShotWeight, 950);
    }

    // Ratings of the units and the defending side's zone strategy.
    if (g.weights.ShotWeight >= 51 && g.weights.ShotWeight <= 950) {
        const double unitOffense = g.marks.UnitOffenseRating[P];
        const double unitDefense = g.marks.UnitDefenseRating[D];
        if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) Scale(g.weights.ShotWeight, 1.3);
        const double era = SideTeamRecord(ctx, D).SeasonYear < 1971 ? 1.1 : 1.0;
        // A unit rating of 5 is neutral: 6 gives a factor of 0.8 and 4 gives 1.2. For a defending
        // team from before 1971 the swing is a tenth wider.
        Scale(g.weights.ShotWeight, 1 + (25 - 5 * unitDefense) * 0.04 * era);
        // One player out of position on defense is enough for the cut, and two do not double it.
        if (Player(g, P, OnIce(g, P, 4)).PlaysDefense == 0 || Player(g, P, OnIce(g, P, 5)).PlaysDefense == 0)
            Scale(g.weights.ShotWeight, 0.95);
        // Offense mirrors this around 5, and the two lines below add a flat 10 per point above 6
        // or below 4.
        Scale(g.weights.ShotWeight, 1 + (5 * unitOffense - 25) * 0.04);
        if (unitOffense >= 6) Add(g.weights.ShotWeight, (unitOffense - 6) * 10);
        if (unitOffense < 4 && g.weights.ShotWeight >= 51) Add(g.weights.ShotWeight, -(4 - unitOffense) * 10);
        if (g.driver.PotentialApplies == 1) Add(g.weights.ShotWeight, (g.flow.PlayPotential - 5.8) * 20);
        if (IsOffenseSituation(g.flow.PlaySituation)) {
            const int a = EffectiveSkaters(g, P) > EffectiveSkaters(g, D)
                              ? g.tactics.SidePkDzAggressiveness[D]
                              : g.tactics.SideDzAggressiveness[D];
            // An aggressiveness of 3 is neutral. At 5 the side allows 100 less shot weight but
            // gives up 0.01 more goal chance, so pressure trades shots for better ones.
            g.weights.ShotWeight = g.weights.ShotWeight - 50 * a + 150;
            g.weights.GoalChance -= (3 - a) * 0.005;
        }
        Scale(g.weights.ShotWeight, 0.995);
        // The clock's die (under 360 plus a die of 360) is rolled whatever the period and the
        // score; the steps act only from 120 seconds on, where it always holds.
        const bool lateClock =
            drawnDieTest(dice, 360, [&](int d) { return g.clock.PeriodSecondsLeft < d + 360; });
        if (g.clock.CurrentPeriod >= regulation && lateClock && g.clock.PeriodSecondsLeft <= 120 &&
            g.score.SideScores[P] < g.score.SideScores[D]) {
            // The steps compound as time runs out: with 50 seconds left the marks 120, 100, 80 and
            // 60 have passed, which adds about 4 percent.
            for (int k = 120; k >= 40; k -= 20)
                if (g.clock.PeriodSecondsLeft <= k) Scale(g.weights.ShotWeight, 1.01);
        }
        g.weights.ShotWeight = std::min(g.weights.ShotWeight, 950);
    }

    g.weights.ShotWeight = std::clamp(g.weights.ShotWeight, 0, 1000);
    if (g.clock.CurrentPeriod > regulation && !analysis) Scale(g.weights.ShotWeight, 0.8);

    // Replay tracking of one random skater's shot rate, multiplicative.
    if (!g.Sides.PlayoffGame && !IsExhibition(g.Sides) && !analysis && g.weights.ShotWeight >= 51 &&
        g.weights.ShotWeight < 800 && !IsDraftTeam(puckTeam) && sameTeamYears(ctx) &&
        g.ice.SkatersOnIce[P] >= 4 && g.driver.ShooterUsageLevel == 0) {
        // The search below rolls until it hits an occupied position and would never end on empty
        // ice.
        bool anyone = false;
        for (int s = 1; s <= 2 && !anyone; ++s)
            for (int pos = 1; pos <= 5 && !anyone; ++pos) anyone = OnIce(g, s, pos) >= 1;
        if (anyone) {
            int slot = 0;
            int side = 1;
            while (slot < 1) {
                const int pos = dice.RollDie(5);
                side = dice.RollDie(2);
                slot = OnIce(g, side, pos);
            }
            const core::PlayerRecord& p = Player(g, side, slot);
            const auto& real = p.Stats[0];
            const auto& replay = p.Stats[1];
            // The minimums keep thin samples out and both divisions defined.
            if (real.GamesPlayed >= 4 && real.ShotsOnGoal >= 11 && replay.ShotsOnGoal >= 11 &&
                replay.GamesPlayed >= 4) {
                // Shots per game, replay against real: 33 in 10 games against 200 in 80 is 3.3 /
                // 2.5 = 1.32, which always hits the first rung and scales by 0.7.
                const double q = (static_cast<double>(replay.ShotsOnGoal) / replay.GamesPlayed) /
                                 (static_cast<double>(real.ShotsOnGoal) / real.GamesPlayed);
                double f = 1;
                if (fractionTest(dice, [&](double r) { return q >= 1.05 + 0.15 * r; }))
                    f = 0.7;
                else if (fractionTest(dice, [&](double r) { return q >= 1.01 + 0.07 * r; }))
                    f = 0.9;
                else if (fractionTest(dice, [&](double r) { return q <= 0.95 - 0.15 * r; }))
                    f = 1.3;
                else if (fractionTest(dice, [&](double r) { return q <= 0.99 - 0.07 * r; }))
                    f = 1.1;
                Scale(g.weights.ShotWeight, f);
                Scale(g.weights.SetupWeight, f);
            }
        }
    }

    // Holds for certain with 4 seconds or fewer left and never above 6.
    if (g.weights.ShotWeight >= 51 && !analysis &&
        drawnDieTest(dice, 3, [&](int d) { return g.clock.PeriodSecondsLeft <= d + 3; })) {
        // SplitShot takes 1000 as a sure shot and empties the pass, penalty, clear and offsides
        // weights; the halved chance makes it a hurried one.
        g.weights.ShotWeight = 1000;
        g.weights.GoalChance *= 0.5;
    }
}

}  // namespace engine
