/*
 * Turns the state of one play into integer outcome weights on a scale of about 1000, together with
 * a goal chance and the turnover shares. ComputeOutcomeWeights runs the stages in a fixed order:
 * goal chance, penalties, base weights for the situation, shot corrections, zone steps, context
 * modifiers, the split of the shot and the turnover remainder. The stages pass results to each
 * other through ctx.game, mainly its weights, so a later stage adjusts or overrides what an
 * earlier one left. ApplyFinalGating and BuildBands are separate entry points, and BuildBands
 * replaces the separate weights with running sums, so it belongs last. Many steps draw from
 * ctx.dice, and adding, dropping or moving a draw changes the results that follow it.
 */
#include "engine/OutcomeWeights.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace engine {

namespace play {

// The limits are tested before the cast because converting a double outside the range of int is
// undefined in C++. Infinities are caught by the same tests, and 2000000000 still fits a 32-bit
// int.
int RoundWeight(double x) {
    if (!(x == x)) return 0;  // a NaN from damaged data stores as nothing rather than garbage
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    return static_cast<int>(platform::RoundHalfEven(x));
}

// Callers may pass a slot straight from an on-ice lookup: a bad side or slot yields a shared empty
// record instead of an out-of-range read. Slot 0 counts as valid and returns whatever the table
// holds there.
const core::PlayerRecord& Player(const Game& g, int side, int slot) {
    static const core::PlayerRecord empty{};
    if (!ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1) return empty;
    return g.Sides.SidePlayers[side][slot];
}

// Goes from side to team number to the league's table, checking each step. The reference points
// into that table, so do not keep it across a change to the table's size.
const core::TeamRecord& SideTeamRecord(const GameContext& ctx, int side) {
    static const core::TeamRecord empty{};
    if (!ValidSide(side)) return empty;
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return empty;
    return ctx.league.Teams[static_cast<std::size_t>(team)];
}

// Years outside the table use its nearest end, so a record with year 0 reads the first era row
// instead of failing.
const core::EraRecord& Era(const GameContext& ctx, int year) {
    return ctx.era.forYear(std::clamp(year, core::EraTable::kFirstYear, core::EraTable::kLastFileYear));
}

int RegulationPeriods(const GameContext& ctx) { return ctx.rules().PeriodFormat[0]; }
int MinutesPerPeriod(const GameContext& ctx) { return ctx.rules().PeriodFormat[1]; }

// Compares replay games, counting the coming one, with real games. With 50 real and 54 replay
// games the ratio is 55 / 50 = 1.10; thresholds of 105, 110 and 120 become 1.06, 1.11 and 1.21, so
// the level is 1. No real games gives a ratio of 0 and therefore level 0.
int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds) {
    const int real = p.Stats[0].GamesPlayed;
    const double ratio = real == 0 ? 0.0 : (p.Stats[1].GamesPlayed + 1.0) / real;
    int level = 0;
    // The loop does not stop at the first match, so the last threshold exceeded decides the level;
    // the thresholds are meant to be read in ascending order.
    for (int l = 1; l <= 3; ++l)
        if (ratio > (thresholds[static_cast<std::size_t>(l - 1)] + 1) / 100.0) level = l;
    return level;
}

}  // namespace play

namespace {

using namespace play;

// A slot number safe to index the per-slot tables with (0 for anything out of range).
int slotIndex(int slot) { return slot >= 0 && slot <= core::kSideSlots + 1 ? slot : 0; }
// An unknown position becomes 0, so that reading a per-position table gives its first entry rather
// than memory outside it.
int positionIndex(int position) { return position >= 0 && position <= kOnIcePositions ? position : 0; }

double fraction(core::Dice& dice) { return static_cast<double>(dice.Fraction()); }

bool playsForward(const core::PlayerRecord& p) {
    return p.PlaysLeftWing != 0 || p.PlaysCenter != 0 || p.PlaysRightWing != 0;
}

// Which usage rules apply: the playoff module keeps its own copy.
struct UsageRules {
    // The threshold pointers refer into the league's rules and own nothing, so this struct must
    // not outlive them.
    bool skaters = false;
    bool goalies = false;
    const std::array<std::uint8_t, 3>* skaterThresholds = nullptr;
    const std::array<std::uint8_t, 3>* goalieThresholds = nullptr;
};

// Both branches set both threshold pointers, whatever the flags say. CorrectShotWeight relies on
// that when it dereferences them after testing a flag.
UsageRules usageRules(const GameContext& ctx) {
    const core::RulesRecord& r = ctx.rules();
    UsageRules u;
    if (r.PlayoffLeagueFlag == 1) {
        u.skaters = r.PlayoffUsagePenalties[0] == 1;
        u.goalies = r.PlayoffUsagePenalties[1] == 1;
        u.skaterThresholds = &r.PlayoffSkaterUsageThresholds;
        u.goalieThresholds = &r.PlayoffGoalieUsageThresholds;
    } else {
        u.skaters = r.UsagePenalties[0] == 1;
        u.goalies = r.UsagePenalties[1] == 1;
        u.skaterThresholds = &r.SkaterUsageThresholds;
        u.goalieThresholds = &r.GoalieUsageThresholds;
    }
    return u;
}

// Sum of a real-statistics counter over a side's own players.
template <class Field>
int rosterRealSum(const Game& g, int side, Field field) {
    // Slots whose player carries another team number are skipped, so someone left over in a slot
    // adds nothing. The side must already be valid, since it indexes the tables directly.
    int sum = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (p.TeamNumber == g.Sides.SideTeam[side]) sum += field(p.Stats[0]);
    }
    return sum;
}

// Gates the steps that hold replay figures against real ones, so they run just when both teams
// come from the same season year.
bool sameTeamYears(const GameContext& ctx) {
    return SideTeamRecord(ctx, 1).SeasonYear == SideTeamRecord(ctx, 2).SeasonYear;
}

void clampShare(double& share, double lo, double hi) { share = std::clamp(share, lo, hi); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Era penalty factor.

void ComputeEraPenaltyFactor(GameContext& ctx) {
    // Produces PenaltyEraFactor, penalty minutes per shot in the era being played relative to a
    // 2008 reference, and EraShotsPerGame, which ApplyZoneSteps reads later. The sides are
    // repaired in local variables here; the flow fields stay as they are.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = ValidSide(g.flow.DefendingSide) ? g.flow.DefendingSide : OtherSide(P);

    const bool homeCollege = IsCollege(SideTeamRecord(ctx, 2));
    const core::EraRecord& e2008 = Era(ctx, 2008);
    // The reference is also per shot: 2.8 goals at a 0.094 scoring share is about 29.8 shots. With
    // 12 penalty minutes in the 2008 row, r is about 0.40.
    const double r = (homeCollege ? e2008.CollegePimPerGame : e2008.ProPimPerGame) / (2.8 / 0.094);

    const bool puckCollege = IsCollege(SideTeamRecord(ctx, P));
    auto pim = [&](int y) {
        const auto& e = Era(ctx, y);
        return puckCollege ? e.CollegePimPerGame : e.ProPimPerGame;
    };
    // Derives shots from goals and save percentage: 3 goals at 90 percent is 3 / 0.10 = 30 shots.
    // A save percentage of 100 would divide by zero and returns 0 instead, which the callers treat
    // as having no rate.
    auto shots = [&](int y) {
        const auto& e = Era(ctx, y);
        const double goals = puckCollege ? e.CollegeGoalsPerGame : e.ProGoalsPerGame;
        const double scoring = 1 - (puckCollege ? e.CollegeSavePct : e.ProSavePct) / 100;
        return scoring > 0 ? goals / scoring : 0.0;
    };

    double factor = 1.0;
    g.calibration.EraShotsPerGame = 1.0;
    int testYear = 1990;
    if (rules.GameEra == 0) {
        // Sums over the years of both goalies, so each contributes to the minutes and to the shots
        // before the division. EraShotsPerGame is therefore a total for two teams.
        factor = pim(g.driver.GoalieYears[1]) + pim(g.driver.GoalieYears[2]);
        g.calibration.EraShotsPerGame = shots(g.driver.GoalieYears[1]) + shots(g.driver.GoalieYears[2]);
        // Era records without goals give no shot rate: the factor then stays neutral.
        factor = g.calibration.EraShotsPerGame > 0 ? factor / g.calibration.EraShotsPerGame : 1.0;
        testYear = SideTeamRecord(ctx, P).SeasonYear;
    } else if (rules.GameEra >= 2) {
        testYear = rules.GameEra + 1918;
        // The weight cancels out of the factor but stays in EraShotsPerGame, where it makes a
        // professional figure cover two teams.
        const double weight = puckCollege ? 1.0 : 2.0;
        factor = weight * pim(testYear);
        g.calibration.EraShotsPerGame = weight * shots(testYear);
        factor = g.calibration.EraShotsPerGame > 0 ? factor / g.calibration.EraShotsPerGame : 1.0;
    }
    // The exponent stretches differences from the reference: a ratio of 1.2 becomes about 1.29 and
    // a ratio of 0.8 about 0.73. Without a usable reference the factor is neutral.
    factor = r > 0 ? std::pow(factor / r, 1.4) : 1.0;

    // The second die is rolled only if the roster test passes, so the number of draws here depends
    // on the dressed limit.
    if (g.Sides.DressedSkaterLimit[D] <= 15 + dice.RollDie(2) && testYear <= 1960 + dice.RollDie(10))
        factor *= 0.85;
    const int visitorYear = SideTeamRecord(ctx, 1).SeasonYear;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    // Each team gets its own random cut-off between 1961 and 1970: a 1960 team is early on any
    // roll and a 1970 team on none. Both must be early for the increase.
    const bool earlyVisitor = visitorYear < 1960 + dice.RollDie(10);
    const bool earlyHome = homeYear < 1960 + dice.RollDie(10);
    if (earlyVisitor && earlyHome) factor *= 1.5;
    // Each rung compares the factor as already raised by the rungs below, so clearing one makes
    // the next easier. A factor of 2.6 clears all four and ends at 2.6 * 1.2^4, about 5.39.
    if (g.modes.AnalysisMode == 0)
        for (double c : {0.8, 1.2, 1.6, 2.0})
            if (fraction(dice) * 0.5 + c <= factor) factor *= 1.2;
    g.calibration.PenaltyEraFactor = factor;
}

// ---------------------------------------------------------------------------------------------
// Goal chance.

void ComputeGoalChance(GameContext& ctx) {
    // Builds GoalChance as a running probability: the era's scoring share, scaled by the shooter,
    // corrected for goalie, manpower and years, then narrowed to the shot zone. It also leaves
    // BaseGoalChance, ShootPct, EraShootPct and ShotZone for later stages.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();

    // ComputePenaltyWeights returns early in some situations and counts on these zeros. ShotWeight
    // is not in the list, so it holds its former value until a base-weight stage assigns it.
    g.weights.GoalWeight = g.weights.MissWeight = g.weights.SaveWeight = g.weights.TurnoverWeight =
        g.weights.ClearWeight = 0;
    g.weights.OffsidesWeight = g.weights.SetupWeight = g.weights.PassWeight = g.weights.BlockWeight = 0;
    g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    g.weights.FightWeight = 0;
    g.fight.FightCount = 1;

    // The repaired sides are written back to the flow, because the later stages index their tables
    // with PuckSide and DefendingSide without checking. The two must differ, or a team would be
    // defending against itself.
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
    auto savePct = [&](int year) {
        const auto& e = Era(ctx, year);
        return college ? e.CollegeSavePct : e.ProSavePct;
    };
    const bool rush = g.flow.PlaySituation == Word::Rush;
    const int regulation = RegulationPeriods(ctx);

    g.weights.GoalChance = 0.094;
    // The era's share of shots that score, and the shooter against it.
    int eraYear = rules.GameEra + 1918;
    if (eraYear < 1900 || eraYear > 2050) eraYear = 2014;
    // Save percentages are stored as percent, hence the division. GameEra 90 reads 2008, and a
    // save percentage of 91 there gives a ShootPct of 0.09.
    g.driver.ShootPct = 1 - savePct(eraYear) / 100;
    double ratio = 0;
    // Measures the shooter against what his position is expected to score. At a ShootPct of 0.10 a
    // forward is expected to hit 0.115, so a forward at 0.138 has a ratio of 1.2; a player with no
    // forward position is held to 0.057. Without an acting player the ratio stays 0, and so does
    // the product below.
    if (g.ice.ActingSlot >= 1) {
        const double d = g.driver.ShootPct * (playsForward(shooter) ? 1.15 : 0.57);
        ratio = d > 0 ? sides.ShootingPct[P][slot] / d : 0.0;
    }

    double base = 0.094;
    // Era 0 averages the scoring shares of both goalies' seasons, eras from 2 up use one chosen
    // year, and era 1 keeps the fixed 0.094.
    if (rules.GameEra == 0) {
        base =
            ((1 - savePct(g.driver.GoalieYears[1]) / 100) + (1 - savePct(g.driver.GoalieYears[2]) / 100)) / 2;
    } else if (rules.GameEra >= 2) {
        int y = rules.GameEra + 1918;
        if (y < 1900 || y > 2050) y = 2014;
        base = 1 - savePct(y) / 100;
    }
    // Kept apart from GoalChance because SetRushWeights derives its minimum chances from the base
    // without the shooter's ratio.
    g.driver.BaseGoalChance = base;
    g.weights.GoalChance = base * ratio;

    if (IsCollege(SideTeamRecord(ctx, 2))) g.weights.GoalChance *= 1.2;

    // The defender opposite the shooter counts: position 1 meets defender 5, position 3 meets
    // defender 4, and the centre position meets the average of both. A rating of 85 takes 20 /
    // 2000 = 0.01 off the chance, and one below 65 adds to it.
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

    // Pushes good and poor shooters further from the era's average. With a ShootPct of 0.10, a
    // chance of 0.12 gives q = 1.2 and becomes 0.144. A very small ShootPct skips the step, since
    // the quotient would mean little.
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

    if (g.calibration.ShootingFactor > 0) g.weights.GoalChance /= g.calibration.ShootingFactor;
    g.weights.GoalChance *= 1.25;
    if (g.modes.AnalysisMode != 1 && g.calibration.SideOffenseFactor[P] > 0)
        g.weights.GoalChance *= g.calibration.SideOffenseFactor[P] * g.calibration.SideDefenseFactor[D];
    g.weights.GoalChance *= sides.ShotPctFactor[P][slot];
    g.weights.GoalChance *= 1.05;

    // A trailing team loses accuracy late in the game. One step applies at 120 seconds and all
    // nine at 40 or fewer, where 0.98^9 leaves about 0.83 of the chance.
    if (g.score.SideScores[P] < g.score.SideScores[D] && g.clock.CurrentPeriod >= regulation &&
        g.clock.PeriodSecondsLeft < 360 + dice.RollDie(360)) {
        for (int k = 120; k >= 40; k -= 10)
            if (g.clock.PeriodSecondsLeft <= k) g.weights.GoalChance *= 0.98;
    }

    // With the net empty the whole goalie correction is skipped, including the penalty for a tired
    // one.
    if (!DefendingNetEmpty(g)) {
        const int gs = slotIndex(OnIce(g, D, 6));
        const core::PlayerRecord& goalie = Player(g, D, gs);
        const double m = goalie.BaseYear <= 1979 ? 1.1 : 1.0;
        // A rating of 65 is neutral before form. A goalie rated 85 with no form adjustment takes
        // 0.02 off, or 0.022 if his base year is 1979 or earlier.
        double a = (65 - goalie.GoalieRating - g.calibration.GoalieForm[D][gs]) * 0.001 * m;
        // Top ratings count extra: 95 removes a further 0.007 * 5 = 0.035, and anything above 99
        // counts as 99.
        if (goalie.GoalieRating >= 91) a -= 0.007 * (std::min<int>(goalie.GoalieRating, 99) - 90);
        // Replaces the rating result rather than adding to it, so a skater in goal costs 0.15
        // whatever his goalie rating. The corrections below still apply on top.
        if (goalie.PlaysGoal == 0) a = 0.15;
        const auto& real = goalie.Stats[0];
        // A hundred saves are required, which keeps small samples out and the divisor above zero.
        // Shares at 0.85 or below, or at 0.97 and above, fall outside both bands and change
        // nothing.
        if (real.Saves >= 100) {
            const double s = static_cast<double>(real.Saves) / (real.GoalsAgainst + real.Saves);
            if (s > 0.85 && s < 0.88)
                a += 0.012;
            else if (s > 0.92 && s < 0.97)
                a -= 0.012;
        }
        // Counts how far the goalie is past his limit of games in a row. With a limit of 20, his
        // 24th straight game gives e = 4 and adds 0.03.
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

    if (!rush) g.weights.GoalChance = std::min(g.weights.GoalChance, g.driver.ShootPct * 1.9);
    if (rush) {
        g.weights.GoalChance += 0.1;
        if (g.flow.RushType == Word::Rush1On0) g.weights.GoalChance += 0.1;
        if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D]) {
            g.weights.GoalChance -= 0.02;
            // The tests compound for a player with no shorthanded goals: 0 is at or below any
            // roll, so 0.2 applies, then 0.1, leaving 2 percent of the chance.
            if (g.driver.TeamShortHandedGoals >= dice.RollDie(5)) {
                const int h = shooter.Stats[0].ShortHandedGoals;
                if (h >= 2 + dice.RollDie(3)) g.weights.GoalChance *= 1.5;
                if (h <= dice.RollDie(2)) g.weights.GoalChance *= 0.2;
                if (h == 0) g.weights.GoalChance *= 0.1;
            }
        }
    }
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.5);

    // Adds a share of the real assist rate, larger for better shooters. At 2.0 assists per 60 and
    // a shooting percentage of 0.15, the addition is 0.02 * 0.7 = 0.014.
    const double pct = sides.ShootingPct[P][slot];
    const double playmaking = pct < 0.09 ? 0.1 : (pct < 0.13 ? 0.4 : (pct < 0.19 ? 0.7 : 1.0));
    g.weights.GoalChance += sides.AssistsPer60[1][P][slot] / 100 * playmaking;
    g.weights.GoalChance *= 1.12;

    if (shooter.BaseYear <= 1973 && g.ice.ChosenSlot >= 4) g.weights.GoalChance *= 1.05;
    if (shooter.BaseYear <= 1973) g.weights.GoalChance *= 1.08;
    if (shooter.BaseYear >= 2012) g.weights.GoalChance *= 1.05;

    // The season's scoring level is read from the puck side's own goalie, then from the opposing
    // goalie, and from 2010 if neither has a year.
    int goalieYear = Player(g, P, OnIce(g, P, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = Player(g, D, OnIce(g, D, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = 2010;
    if (!college) {
        const double s = (100 - Era(ctx, goalieYear).ProSavePct) / 100;
        if (s > 0.11) g.weights.GoalChance *= 1.07;
        if (s > 0.12) g.weights.GoalChance *= 1.05;
    } else if ((100 - Era(ctx, goalieYear).CollegeSavePct) / 100 > 0.11) {
        g.weights.GoalChance *= 1.07;
    }

    double inChance = g.weights.GoalChance;
    double midChance = g.weights.GoalChance;
    double outChance = g.weights.GoalChance;
    // This default stands for shooters with college statistics or an implausible base year. The
    // zone limits further down are multiples of it, so it must not be zero.
    g.driver.EraShootPct = 0.09;
    if (!HasCollegeStats(shooter) && shooter.BaseYear > 1920 && shooter.BaseYear < 2100) {
        g.driver.EraShootPct = (100 - Era(ctx, shooter.BaseYear).ProSavePct) / 100;
        const auto& real = shooter.Stats[0];
        const double p = static_cast<double>(real.Goals) / (real.ShotsOnGoal + 1);
        // Rewards a shooter well above his era. The 2 added to both terms keeps the effect small:
        // 0.18 against 0.10 gives 2.18 / 2.10, a gain of about 4 percent.
        if (p > 0.02 && g.driver.EraShootPct > 0.06 && real.ShotsOnGoal >= 51 &&
            p / g.driver.EraShootPct > 1.1)
            g.weights.GoalChance = (p + 2) / (g.driver.EraShootPct + 2) * g.weights.GoalChance;
    }

    const double chance = g.weights.GoalChance;
    // Splits the chance into close, middle and long range. At 0.10 a shooter from positions 1 to 3
    // gets 0.16, 0.07 and 0.045; from positions 4 and 5 the figures are 0.27, 0.075 and 0.03, a
    // much steeper drop with distance.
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

    // A positive style favours shooting from outside. A style of 4 takes 0.012 from the close
    // chance and 0.005 from the middle one, and adds 0.004 to the long one.
    const int style = shooter.ScoringOutRating - shooter.ScoringInRating;
    inChance -= 0.002 * (style + 2);
    midChance -= 0.001 * (style + 1);
    outChance += 0.002 * (style - 2);
    // Keeps closer shots better by at least 0.03 per step. The middle value is settled first
    // because the close one is compared with it: 0.08 outside and 0.09 in the middle raise the
    // middle to 0.11, which then requires 0.14 close in.
    if (outChance + 0.03 > midChance) midChance = outChance + 0.03;
    if (midChance + 0.03 > inChance) inChance = midChance + 0.03;

    if (rules.AlternateReality == 1) g.weights.GoalChance *= 1 + shooter.RealityAdjustment * 0.005;

    // Zones 1 to 3 run from close to long range and 4 marks a rush. Spot codes 3 to 5 map straight
    // onto 1 to 3.
    g.marks.ShotZone = 0;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(chosen)];
    if (!rush) {
        if (spot >= 3 && spot <= 5) g.marks.ShotZone = spot - 2;
    } else {
        g.marks.ShotZone = 4;
    }
    // No zone came from the spot, so the position decides: 1 to 3 and 6 shoot from long range
    // seven times in ten and otherwise from the middle. An unknown position keeps zone 0, which
    // also skips the zone chances and limits below.
    if (g.marks.ShotZone == 0) {
        if ((g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 3) || g.ice.ChosenSlot == 6) {
            g.marks.ShotZone = 2;
            if (dice.RollDie(10) <= 7) g.marks.ShotZone = 3;
        } else if (g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5) {
            g.marks.ShotZone = 3;
        }
    }
    if (StartsWith(g.flow.PlaySituation, WordHead::Offense) && spot == 1 && g.marks.WraparoundChance == 1)
        g.marks.ShotZone = 1;

    // Replaces GoalChance instead of scaling it, so adjustments made to GoalChance after the three
    // range values were formed do not reach a shot from zones 1 to 3.
    if (!rush) {
        if (g.marks.ShotZone == 1)
            g.weights.GoalChance = inChance;
        else if (g.marks.ShotZone == 2)
            g.weights.GoalChance = midChance;
        else if (g.marks.ShotZone == 3)
            g.weights.GoalChance = outChance;
    }

    // Holds the result within a range tied to the era. With e = 0.09 a middle shot stays between
    // 0.072 and 0.207, and a long one between 0.009 and 0.0855.
    const double e = g.driver.EraShootPct;
    if (g.marks.ShotZone == 1) {
        g.weights.GoalChance = std::max(g.weights.GoalChance, 1.2 * e);
        if (g.weights.GoalChance > 3.5 * e) g.weights.GoalChance = 3.8 * e;
    } else if (g.marks.ShotZone == 2) {
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.8 * e);
        if (g.weights.GoalChance > 2.3 * e) g.weights.GoalChance = 2.3 * e;
    } else if (g.marks.ShotZone == 3) {
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.1 * e);
        if (g.weights.GoalChance > 0.95 * e) g.weights.GoalChance = 0.95 * e;
    }

    if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) {
        // The man advantage helps more near the net: 1.5 * 0.006 adds 0.009 in zones 1 and 2,
        // against 0.003 elsewhere.
        const double w = (g.marks.ShotZone == 1 || g.marks.ShotZone == 2) ? 1.5 : 0.5;
        g.weights.GoalChance += w * 0.006;
        if (g.modes.AnalysisMode != 1) {
            g.weights.GoalChance *= g.calibration.PowerPlayFactor;
            if (shooter.BaseYear <= 1965 + dice.RollDie(10)) g.weights.GoalChance += 0.008;
        }
        if (g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D] + 2)
            g.weights.GoalChance = w * 0.004 + g.weights.GoalChance + 0.1;
        if (spot == 5) g.weights.GoalChance = g.weights.GoalChance * 1.1 + 0.01;
    }

    // Applied before the general cap: 0.20 becomes 0.35 * 1.15 = 0.4025, and anything beyond 0.45
    // is then cut back.
    if (DefendingNetEmpty(g)) g.weights.GoalChance = (g.weights.GoalChance + 0.15) * 1.15;
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.45);
    if (g.flow.PlaySituation == Word::OffenseZone && g.ice.ActingSlot == g.marks.ZoneEntryCarrier)
        g.weights.GoalChance *= 0.5;

    g.weights.PassWeight = 0;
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

// ---------------------------------------------------------------------------------------------
// Penalty weights.

void ComputePenaltyWeights(GameContext& ctx) {
    // Works out how likely a penalty on the defending side, the puck side or both is for this
    // play. In the three situations tested first it returns with the weights ComputeGoalChance
    // zeroed, so it has to run after that function. pdw is a reference, so each step changes
    // PenaltyDefWeight at once.
    Game& g = ctx.game;
    if (g.flow.PlaySituation == Word::OffenseZone || g.flow.PlaySituation == Word::OffenseShooter ||
        g.flow.PlaySituation == Word::Rush)
        return;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const double pef = g.calibration.PenaltyEraFactor;
    const int regulation = RegulationPeriods(ctx);
    int& pdw = g.weights.PenaltyDefWeight;

    // Softens the era factor before applying it: a factor of 1 gives 43, and a factor of 2 gives
    // 3.6 / 2.3 * 43, rounded to 67 rather than doubled.
    pdw = RoundWeight(((pef * 1.3 + 1) / 2.3) * 43);
    if (g.calibration.PenaltyRateFactor > 0) pdw = RoundWeight(pdw / g.calibration.PenaltyRateFactor);
    // A defending side already short of skaters is called much less often, so disadvantages do not
    // pile up.
    Scale(pdw, g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P] ? 0.4 : 1.2);
    // A frequency of 3 is neutral, and each step away from it is worth 10 percent: 5 gives 1.2.
    if (rules.FightFrequency != 3) Scale(pdw, 1 + (rules.FightFrequency - 3) * 0.1);
    if (IsCollege(SideTeamRecord(ctx, 2))) Scale(pdw, 0.7);

    // Replay tracking of one defender's penalty rate against his real season.
    if (g.modes.AnalysisMode != 1 && rules.GameEra < 2 && ctx.league.TeamTables.MixedSeasonYears != 1 &&
        !g.Sides.PlayoffGame && g.clock.CurrentPeriod >= dice.RollDie(2) && rules.FightFrequency == 3 &&
        sameTeamYears(ctx) && g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 &&
        rules.AlternateReality != 1) {
        // Samples one of the five defending skater positions per play, so over many plays each
        // man's record steers the weight in turn. An empty position gives slot 0, which the next
        // test rejects.
        const int s = slotIndex(OnIce(g, D, dice.RollDie(5)));
        const core::PlayerRecord& p = Player(g, D, s);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        const auto& sides = g.Sides;
        // Demands a fair amount of ice time, games and penalty minutes in both seasons, because
        // rates from a few shifts would swing wildly. The last condition keeps the division below
        // from dividing by zero.
        if (s >= 1 && real.GamesPlayed * sides.IceMinutesPerGame[1][D][s] > 200 &&
            real.PenaltyMinutes >= 26 && replay.PenaltyMinutes >= 5 &&
            replay.GamesPlayed * sides.IceMinutesPerGame[2][D][s] > 25 && real.GamesPlayed >= 6 &&
            replay.GamesPlayed >= 3 && sides.PenaltyMinutesPer60[1][D][s] > 0) {
            const double q = sides.PenaltyMinutesPer60[2][D][s] / sides.PenaltyMinutesPer60[1][D][s];
            // Each test draws a fresh fraction, which blurs the edges between the bands. A replay
            // rate 1.2 times the real one passes the first test on any draw and gets 0.7; one at
            // 0.8 gets 1.3.
            if (1 + 0.11 * fraction(dice) <= q)
                Scale(pdw, 0.7);
            else if (1 + 0.03 * fraction(dice) <= q)
                Scale(pdw, 0.9);
            else if (1 - 0.11 * fraction(dice) >= q)
                Scale(pdw, 1.3);
            else if (1 - 0.03 * fraction(dice) >= q)
                Scale(pdw, 1.1);
        }
    }

    pdw += 3 * rules.DoubleMinors;

    if (g.modes.AnalysisMode != 1) {
        // Each margin rolls its own die and the halvings compound. With 20 penalty minutes against
        // 5, the gap of 15 exceeds even 7 + 3, so all four apply and a sixteenth remains.
        for (int k : {0, 3, 5, 7})
            if (g.box.TeamPenaltyMinutes[D] > g.box.TeamPenaltyMinutes[P] + k + dice.RollDie(3))
                Scale(pdw, 0.5);
        // One draw serves whichever period applies. The limit on the number of penalties lies
        // between 3 and 6 in the first period, 8 and 13 in the second and 10 and 15 afterwards.
        const float r = dice.Fraction();
        float threshold = 0;
        if (g.clock.CurrentPeriod == 1)
            threshold = r * 3.0f + 3.0f;
        else if (g.clock.CurrentPeriod == 2)
            threshold = r * 5.0f + 8.0f;
        else
            threshold = r * 5.0f + 10.0f;
        if (threshold <= static_cast<float>(g.specialTeams.PenaltySummaryCount)) Scale(pdw, 0.3);
    }
    if (g.clock.CurrentPeriod >= 4) Scale(pdw, 0.25);
    // At uneven strength the weight is quartered but held at 1 or more, so rounding cannot rule
    // the penalty out at this point.
    if (EffectiveSkaters(g, P) != EffectiveSkaters(g, D)) {
        Scale(pdw, 0.25);
        if (pdw < 1) pdw = 1;
    }
    // Side 1 is the visiting team, so away from neutral ice a visiting defence is called slightly
    // more often than a home one.
    if (!g.flow.NeutralIce) Scale(pdw, D == 1 ? 1.03 : 0.97);
    // The two cuts compound: inside the last 150 seconds 0.5 * 0.3 leaves 15 percent.
    if (g.clock.CurrentPeriod == regulation) {
        if (g.clock.PeriodSecondsLeft < 420) Scale(pdw, 0.5);
        if (g.clock.PeriodSecondsLeft < 150) Scale(pdw, 0.3);
    }
    if (g.Sides.PlayoffGame) {
        if (g.clock.CurrentPeriod == 1) {
            Scale(pdw, 0.99);
        } else if (g.clock.CurrentPeriod == 2) {
            Scale(pdw, 0.96);
        } else {
            // The later reductions stack, and in the last three minutes about 0.72 of the weight
            // is left.
            Scale(pdw, 0.99);
            if (g.clock.PeriodSecondsLeft < 720) Scale(pdw, 0.9);
            if (g.clock.PeriodSecondsLeft < 360) Scale(pdw, 0.9);
            if (g.clock.PeriodSecondsLeft < 180) Scale(pdw, 0.9);
        }
    }
    // An aggressiveness of 3 is neutral and each step is worth a quarter: 4 gives 1.25. The
    // forecheckers then add a small fixed amount, about 1.4 for two of them.
    pdw = RoundWeight((g.tactics.SideDzAggressiveness[D] + 1) * 0.25 * pdw);
    pdw = RoundWeight((g.tactics.SideForecheckers[D] + 1) / 2.2 + pdw);
    g.weights.PenaltyOffWeight = RoundWeight(pef);

    if (pef < 1.5) {
        // Counts the defending side's own players still serving time. Three or more in the box
        // make a further penalty rare, but the limit is dropped when the era factor is 1.5 or
        // higher.
        int boxed = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.Sides.SidePlayers[D][slot].TeamNumber == g.Sides.SideTeam[D] &&
                g.box.PenaltyBoxSeconds[D][slot] >= 1)
                ++boxed;
        if (boxed >= 4)
            Scale(pdw, 0.1);
        else if (boxed >= 3)
            Scale(pdw, 0.3);
    }

    // Turns discipline into a factor held between 0.9 and 1.1. A discipline of 6 gives 6.75 / 7,
    // about 0.96, while 8 gives 0.75 and is raised to 0.9.
    double f = 6.75 / (g.marks.UnitDiscipline[D] + 1);
    if (!(f <= 1.1)) f = 1.1;  // also catches a discipline of -1
    if (f < 0.9) f = 0.9;
    if (g.ice.SkatersOnIce[1] < 5 || g.ice.SkatersOnIce[2] < 5) f = 1;
    Scale(pdw, f);

    if (g.weights.PenaltyOffWeight > 25) g.weights.PenaltyOffWeight = 25;
    // In stricter eras part of the defensive weight moves to penalties on both sides. From 100,
    // the first line gives 7, the next raises it to 27, and PenaltyDefWeight then drops to 80; the
    // scaling comes last so that both shares are taken from the full 100.
    g.weights.PenaltyBothWeight = RoundWeight(pdw * 0.07);
    if (pef >= 1.3) {
        g.weights.PenaltyBothWeight = RoundWeight(pdw * 0.2 + g.weights.PenaltyBothWeight);
        Scale(pdw, 0.8);
    }
    // With 20-minute periods this covers about the first six minutes of the game, and the inner
    // test, which compounds to 0.49, about the first three.
    if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft >= 841) {
        Scale(g.weights.PenaltyBothWeight, 0.7);
        if (g.clock.PeriodSecondsLeft >= 1021) Scale(g.weights.PenaltyBothWeight, 0.7);
    }

    // Called ahead of the overtime and three-on-three cuts because those also scale FightWeight.
    ctx.penalties.ComputeFightLikelihood(ctx);

    if (g.clock.CurrentPeriod > regulation) {
        Scale(pdw, 0.2);
        Scale(g.weights.PenaltyOffWeight, 0.2);
        Scale(g.weights.PenaltyBothWeight, 0.2);
        Scale(g.weights.FightWeight, 0.05);
    }
    if (g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3) {
        // Outside analysis mode both passes run and leave 0.5 * 0.2 = 0.1 of each weight; in
        // analysis mode a single pass halves them.
        for (int pass = 0; pass < (g.modes.AnalysisMode == 0 ? 2 : 1); ++pass) {
            const double factor = pass == 0 ? 0.5 : 0.2;
            Scale(pdw, factor);
            Scale(g.weights.PenaltyOffWeight, factor);
            Scale(g.weights.PenaltyBothWeight, factor);
            Scale(g.weights.FightWeight, factor);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Base weights in the offensive zone.

namespace {

// The passer's rating sets the base and a man advantage adds to it. A rating of 5 gives 800; with
// one extra skater worth 200 it reaches 1000 and is held at 950, which leaves some room for other
// outcomes.
int passWeight(int passingRating, int edge, int plusOne, int plusTwo) {
    int w = 550 + 50 * passingRating;
    if (edge == 1)
        w += plusOne;
    else if (edge == 2)
        w += plusTwo;
    return std::clamp(w, 300, 950);
}

}  // namespace

void SetOffenseZoneWeights(GameContext& ctx) {
    // Sets the base weights from the play call, first for the zone situation and then for the one
    // where a shooter has been chosen. Calls mostly assign fixed values, with 1000 forcing a shot
    // and 950 nearly forcing a clear.
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const Word call = g.flow.PlayCall;
    const int carrierPassing = Player(g, P, slotIndex(g.ice.ActingSlot)).PassingRating;
    g.weights.ClearWeight = 0;

    if (g.flow.PlaySituation == Word::OffenseZone) {
        if (call == Word::Shoot || call == Word::PlayShoot) {
            g.weights.ShotWeight = 1000;
        } else if (call == Word::PlayTo) {
            g.weights.ShotWeight = 0;
        } else if (call == Word::Clear) {
            g.weights.PassWeight = 0;
            g.weights.ShotWeight = 0;
            g.weights.ClearWeight = 950;
        } else if (call == Word::Retreat) {
            const int plain = g.ice.SkatersOnIce[P] - g.ice.SkatersOnIce[D];
            int w = 700;
            if (plain == 1)
                w += 100;
            else if (plain == 2)
                w += 200;
            g.weights.PassWeight = std::clamp(w, 350, 950);
            g.weights.ShotWeight = 0;
        } else {
            // With no specific call the carrier looks for a pass, and a shot is not considered
            // until a shooter is chosen.
            g.weights.ShotWeight = g.weights.ClearWeight = g.weights.SetupWeight = 0;
            g.weights.PassWeight = passWeight(carrierPassing, SkaterDifference(g), 200, 300);
        }
        return;
    }
    // In the shooter situation a call other than the four handled below leaves the shot, pass and
    // setup weights as they stand.
    if (g.flow.PlaySituation != Word::OffenseShooter) return;
    if (call == Word::Shoot) {
        g.weights.ShotWeight = 1000;
        g.weights.PassWeight = 0;
    } else if (call == Word::Penetrate) {
        g.weights.PassWeight = 0;
        g.weights.ShotWeight = 600;
        const int defense = Player(g, D, slotIndex(g.marks.CoveringDefenderSlot)).DefenseRating;
        // Driving at the net gains from a weak covering defender: against a defence rating of 80,
        // a chance of 0.10 becomes 0.105 + 0.010 = 0.115.
        g.weights.GoalChance = (100 - defense) * 0.0005 + g.weights.GoalChance * 1.05;
        if (g.modes.AnalysisMode != 1) {
            // A quarter of such drives turn out much better and a quarter much worse; the other
            // half keep the chance just set.
            const int roll = ctx.dice.RollDie(4);
            if (roll == 1)
                g.weights.GoalChance *= 1.4;
            else if (roll == 2)
                g.weights.GoalChance *= 0.6;
        }
    } else if (call == Word::Clear) {
        g.weights.PassWeight = 0;
        g.weights.ShotWeight = 0;
        g.weights.ClearWeight = 950;
    } else if (call == Word::Pass) {
        g.weights.ShotWeight = g.weights.SetupWeight = g.weights.ClearWeight = 0;
        g.weights.PassWeight = passWeight(carrierPassing, ManpowerEdge(g), 300, 400);
    }
}

// ---------------------------------------------------------------------------------------------
// Rush.

namespace {

// Picks the rushing skater who shoots. Ends for any ice that holds a player: after 100 tries
// players without a stick count, after 1000 forwards join the rush.
void pickRushShooter(GameContext& ctx) {
    // Draws positions at random until one is accepted, writing the result to ActingSlot,
    // ChosenSlot and ActingPlayerName. The early exit matters because the loop could find nobody
    // on empty ice.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    bool anyPlayer = false;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) anyPlayer = anyPlayer || OnIce(g, P, pos) >= 1;
    if (!anyPlayer) return;  // nobody to shoot: the acting player stands

    for (long tries = 1;; ++tries) {
        const int pos = dice.RollDie(6);
        const int slot = slotIndex(OnIce(g, P, pos));
        // After 1000 tries the joiner marks themselves are widened: a forward position joins at
        // once and any other on one draw in ten. Without this, marks that name only empty
        // positions would keep the loop going.
        if (tries > 1000 && slot >= 1 && (pos <= 3 || dice.RollDie(10) == 1))
            g.marks.RushJoiners[static_cast<std::size_t>(pos)] = 1;
        if (g.marks.RushJoiners[static_cast<std::size_t>(pos)] != 1 || slot < 1) continue;
        if (g.marks.NoStick[P][slot] != 0 && tries <= 100) continue;

        const double goals = g.Sides.GoalsPer60[1][P][slot];
        // Assists per goal separates passers from finishers; the added 0.01 avoids dividing by
        // zero for a player without goals.
        const double ratio = g.Sides.AssistsPer60[1][P][slot] / (goals + 0.01);
        bool chosen = false;
        if (dice.RollDie(2) == 1) {
            const double a = 2 * fraction(dice);
            const double b = 2 * fraction(dice);
            if (a + 1.71 - b > ratio) chosen = true;
        }
        // Vetoes strong passers, yet only cancels the acceptance just above. The tests that follow
        // can still choose the same man, for example on the one-in-twenty roll, so their order
        // matters.
        if (3 * fraction(dice) + 1.5 < ratio) chosen = false;
        if (dice.RollDie(20) == 1) chosen = true;
        if (fraction(dice) + 0.5 < goals && pos >= 4) chosen = true;
        if (g.ice.SkatersOnIce[P] == 3 && dice.RollDie(5) == 1) chosen = true;
        if (dice.RollDie(100) == 1) chosen = true;
        if (chosen || tries > 100000) {  // the last guard only bounds a damaged rate table
            g.ice.ActingSlot = slot;
            g.ice.ChosenSlot = pos;
            // The stored name may be padded, so trailing blanks are cut; a name made up of blanks
            // becomes empty.
            const std::string& name = Player(g, P, slot).ShortName;
            const auto last = name.find_last_not_of(' ');
            g.ice.ActingPlayerName.assign(name, 0, last == std::string::npos ? 0 : last + 1);
            return;
        }
    }
}

}  // namespace

void SetRushWeights(GameContext& ctx) {
    // Sets the shot, setup and clear weights for a rush and computes its goal chance. A breakaway
    // is nearly sure to end in a shot, with 995 against 800 for other rushes.
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const bool breakaway = g.flow.RushType == Word::Rush1On0;

    g.weights.ClearWeight = 0;
    g.weights.ShotWeight = breakaway ? 995 : 800;
    if (g.flow.PlayCall == Word::Pass) {
        g.weights.ShotWeight = 0;
        g.weights.SetupWeight = 700;
    } else if (g.flow.PlayCall == Word::Clear) {
        g.weights.ShotWeight = 0;
        g.weights.SetupWeight = 0;
        g.weights.ClearWeight = 1000;
    }

    // Comes before the goal chance because the acting player's position is read below. With manual
    // entry the player already entered is kept.
    if (g.modes.ManualEntry != 1) pickRushShooter(ctx);

    // Starts afresh rather than from the figure ComputeGoalChance left; of that stage's chances,
    // BaseGoalChance alone comes back in, through the minimums below.
    g.weights.GoalChance = 0.094;
    double a = 0;
    if (!DefendingNetEmpty(g)) {
        const core::PlayerRecord& goalie = Player(g, D, OnIce(g, D, 6));
        // The rating counts 0.002 per point here, twice the basic step in ComputeGoalChance: a
        // goalie rated 85 takes 0.04 off.
        a = (65 - goalie.GoalieRating) * 0.002;
        if (goalie.PlaysGoal == 0) a = 0.15;
        if (!g.Sides.PlayoffGame && ctx.rules().NoGoalieConsecutivePenalty == 0) {
            const int f = goalie.ConsecutiveGoalieGames - goalie.ConsecutiveGoalieLimit;
            if (f >= 10)
                a += 0.04;
            else if (f >= 7)
                a += 0.03;
            else if (f >= 4)
                a += 0.02;
            else if (f >= 1)
                a += 0.01;
        }
    }
    g.weights.GoalChance += a;
    if (Player(g, P, slotIndex(g.ice.ActingSlot)).PlaysDefense == 1) g.weights.GoalChance *= 1.5;
    g.weights.GoalChance += breakaway ? 0.2 : 0.1;
    // With a base of 0.10 a rush is worth at least 0.20 and a breakaway at least 0.25. The cap
    // comes last, so it wins over either minimum.
    g.weights.GoalChance = std::max({g.weights.GoalChance, 0.05, 2 * g.driver.BaseGoalChance});
    if (breakaway) g.weights.GoalChance = std::max(g.weights.GoalChance, 2.5 * g.driver.BaseGoalChance);
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Neutral and defensive zones.

void SetZoneWeights(GameContext& ctx) {
    // Sets the base weights for the neutral and defensive zones in layers: manpower and tactics,
    // then an extra attacker or an empty net, and the play call at the end. Later layers assign
    // over earlier ones, so the order decides who wins.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int diff = SkaterDifference(g);
    const bool ahead = diff > 0;
    const bool behind = diff < 0;
    const bool analysis = g.modes.AnalysisMode == 1;

    // When play potential applies, a value of 5 gives 150; otherwise setups start at a flat 30. A
    // man advantage adds 180, or 280 from two skaters up, and the total is capped at 500.
    g.weights.SetupWeight = g.driver.PotentialApplies == 1 ? RoundWeight(g.flow.PlayPotential * 30) : 30;
    if (behind) g.weights.SetupWeight = 0;
    if (ahead) {
        g.weights.SetupWeight += 180;
        if (diff >= 2) g.weights.SetupWeight += 100;
    }
    g.weights.SetupWeight = std::min(g.weights.SetupWeight, 500);

    g.weights.ShotWeight = 350;
    if (ahead && g.ice.ActingSlot >= 1) {
        const core::PlayerRecord& carrier = Player(g, P, slotIndex(g.ice.ActingSlot));
        g.weights.ShotWeight += 180;
        if (!analysis && carrier.BaseYear <= 1965 + dice.RollDie(10)) Scale(g.weights.ShotWeight, 1.1);
        if (g.ice.SkatersOnIce[D] == g.ice.SkatersOnIce[P] - 2) g.weights.ShotWeight += 250;
        // Scales by the era's power-play percentage relative to 17.8, so 20 raises the shot weight
        // by about 12 percent. Percentages of 5 or less are not applied.
        const double x = Era(ctx, carrier.BaseYear).ProPowerPlayPct;
        if (x > 5) Scale(g.weights.ShotWeight, x / 17.8);
        if (!analysis) Scale(g.weights.ShotWeight, g.calibration.PowerPlayFactor);
    }
    const int system = g.tactics.SideOffensiveSystem[P];
    if (system == 1 || system == 2)
        g.weights.ShotWeight += 25;
    else if (system == 3)
        g.weights.ShotWeight -= 25;
    // The product is 1 when the extra attacker is both called for and on the ice. The empty-net
    // test comes after it and overrides the 800 with 700.
    if (g.ice.ExtraAttacker[P] * g.ice.ExtraAttackerOnIce[P] == 1) g.weights.ShotWeight = 800;
    if (DefendingNetEmpty(g)) {
        g.weights.ShotWeight = 700;
        g.weights.SetupWeight = 50;
        if (!analysis) g.weights.GoalChance = std::clamp(g.weights.GoalChance, 0.1, 0.3);
    }
    // Repeated because the empty-net branch may have set a setup weight again, and a side with
    // fewer skaters gets none.
    if (behind) g.weights.SetupWeight = 0;
    g.weights.ClearWeight = 150;
    // A computer side that is behind in the final minute does not give the puck away by clearing
    // it.
    if (IsComputerSide(g.Sides, P) && g.score.SideScores[P] < g.score.SideScores[D] &&
        g.clock.CurrentPeriod >= RegulationPeriods(ctx) && g.clock.PeriodSecondsLeft < 61)
        g.weights.ClearWeight = 0;

    const Word call = g.flow.PlayCall;
    const int d = ManpowerEdge(g);
    if (call == Word::Shoot) {
        g.weights.ShotWeight = 1000;
        g.weights.ClearWeight = 0;
        g.weights.SetupWeight = 0;
    } else if (call == Word::Safe) {
        Scale(g.weights.SetupWeight, 0.45);
        Scale(g.weights.ShotWeight, 0.45);
        Scale(g.weights.ClearWeight, 1.5);
        g.weights.PenaltyOffWeight = 0;
    } else if (call == Word::DumpChase) {
        Scale(g.weights.SetupWeight, 0.2);
        Scale(g.weights.ShotWeight, 0.2);
        Scale(g.weights.ClearWeight, 2);
        g.weights.PenaltyOffWeight = 0;
        // Short-handed values replace the scaled ones: a side two skaters down almost gives up
        // shooting, with 10 against a clear weight of 300.
        if (d == -2) {
            g.weights.ClearWeight = 300;
            g.weights.ShotWeight = 10;
            g.weights.SetupWeight = 0;
        } else if (d == -1) {
            g.weights.ClearWeight = 400;
            g.weights.ShotWeight = 30;
            g.weights.SetupWeight = 0;
        }
    } else if (call == Word::Aggressive || call == Word::SkatePass) {
        if (call == Word::Aggressive) {
            Scale(g.weights.SetupWeight, 1.1);
            Scale(g.weights.ShotWeight, 1.1);
        } else {
            Scale(g.weights.SetupWeight, 1.03);
            Scale(g.weights.ShotWeight, 1.03);
            if (!analysis) {
                // Each skater who passes either rating test adds 1 percent to shots and setups.
                // Both dice are rolled before the test, so each man on the ice uses the same
                // number of draws whatever his ratings.
                for (int pos = 1; pos <= 5; ++pos) {
                    const int slot = OnIce(g, P, pos);
                    if (slot < 1) continue;
                    const core::PlayerRecord& p = Player(g, P, slot);
                    const bool skates = p.SkatingRating >= dice.RollDie(4) + 6;
                    const bool passes = p.PassingRating >= dice.RollDie(4) + 6;
                    if (skates || passes) {
                        Scale(g.weights.ShotWeight, 1.01);
                        Scale(g.weights.SetupWeight, 1.01);
                    }
                }
            }
        }
        // Attacking calls do not clear the puck, and they pay for it with a higher weight for
        // penalties on the puck side.
        g.weights.ClearWeight = 0;
        Scale(g.weights.PenaltyOffWeight, 2.5);
        if (d == -2)
            g.weights.ShotWeight = 150;
        else if (d == -1)
            g.weights.ShotWeight = 250;
    } else if (call == Word::Clear) {
        // With more skaters than the opponent no branch matches and the clear weight stays at 150;
        // SplitShot later lifts a called clear to at least 950.
        if (d == -2)
            g.weights.ClearWeight = 500;
        else if (d == -1)
            g.weights.ClearWeight = 700;
        else if (d == 0)
            g.weights.ClearWeight = 990;
        g.weights.ShotWeight = 0;
        g.weights.SetupWeight = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Shot-weight corrections.

namespace {

// The replay-against-real ladder of the special-teams step.
void specialTeamsLadder(int& weight, double q, core::Dice& dice) {
    // q is the replay rate over the real one. At 1.1 the first test cannot pass, while the second
    // passes when its fraction is 0.5 or less, so the correction sets in gradually rather than at
    // a fixed edge.
    if (q >= 1.2 + 0.2 * fraction(dice))
        Scale(weight, 0.2);
    else if (q >= 1.0 + 0.2 * fraction(dice))
        Scale(weight, 0.5);
    else if (q <= 1 - 0.2 * fraction(dice))
        Scale(weight, 1.5);
}

void specialTeamsScoring(GameContext& ctx) {
    // Adjusts the shot weight by how much the three forwards depend on special teams in their real
    // season. The effects add up from one forward to the next.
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
        // Requiring three real power-play goals also keeps the share above zero, which the
        // division in the power-play branch needs.
        if (real.GamesPlayed < 20 || real.PowerPlayGoals < 3) continue;
        const double share = static_cast<double>(real.PowerPlayGoals) / (real.Goals + 1);
        const double replayShare = static_cast<double>(replay.PowerPlayGoals) / (replay.Goals + 1);
        // Compares the forward's share of power-play goals with a norm of about 0.217. With 10 of
        // 29 goals the share is 10 / 30 and s is about 1.53, which takes about 11 from the shot
        // weight at even strength and adds about 21 on the power play.
        const double s = std::clamp(share / (0.58 / 2.67), 0.1, 1.9);
        if (g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D]) {
            Add(g.weights.ShotWeight, -(s - 1) * 20);
        } else if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D]) {
            Add(g.weights.ShotWeight, (s - 1) * 40);
            const int teamGoals =
                rosterRealSum(g, P, [](const core::StatBlockRecord& b) { return b.PowerPlayGoals; });
            if (teamGoals < dice.RollDie(6)) continue;
            specialTeamsLadder(g.weights.ShotWeight, replayShare / share, dice);
        } else {
            Scale(g.weights.ShotWeight, 0.93);
            if (p.BaseYear <= 1960 + dice.RollDie(25)) Scale(g.weights.ShotWeight, 0.5);
            if (g.driver.TeamShortHandedGoals < dice.RollDie(3)) continue;
            const double h = static_cast<double>(real.ShortHandedGoals) / (real.GamesPlayed + 1);
            const double hReplay = static_cast<double>(replay.ShortHandedGoals) / (replay.GamesPlayed + 1);
            const double u = std::clamp(h / (0.08 / 2.67), 0.1, 1.9);
            Add(g.weights.ShotWeight, (u - 1) * 30);
            // These compound for a player with no shorthanded goals: 0 is below any roll, so 0.2
            // and then 0.01 almost remove the shot. The ladder after them is skipped, because the
            // rate h would be a zero divisor.
            if (real.ShortHandedGoals < dice.RollDie(2)) Scale(g.weights.ShotWeight, 0.2);
            if (real.ShortHandedGoals == 0) Scale(g.weights.ShotWeight, 0.01);
            if (h > 0) specialTeamsLadder(g.weights.ShotWeight, hReplay / h, dice);
        }
    }
}

int replayGames(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

}  // namespace

void CorrectShotWeight(GameContext& ctx) {
    // Refines the base shot weight with team factors, usage limits, replay tracking and unit
    // ratings. Most blocks test a range of ShotWeight first, so that a shot already ruled out or
    // forced by a play call is not pulled back toward the middle.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const bool analysis = g.modes.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);
    const core::TeamRecord& puckTeam = SideTeamRecord(ctx, P);

    if (g.weights.ShotWeight >= 101 && g.weights.ShotWeight < 900 && !analysis &&
        g.calibration.SideOffenseFactor[P] > 0) {
        Scale(g.weights.ShotWeight, g.calibration.SideOffenseFactor[P]);
        Scale(g.weights.ShotWeight, g.calibration.SideDefenseFactor[D]);
    }
    if ((rules.GameEra == 0 || rules.GameEra == 1) && g.weights.ShotWeight >= 101 &&
        g.weights.ShotWeight < 900 && !analysis)
        specialTeamsScoring(ctx);

    if (DefendingNetEmpty(g)) g.weights.GoalChance = std::max(g.weights.GoalChance, 0.35);

    // Overused players are penalised here. A goalie past his limits concedes more: at level 2 a
    // chance of 0.10 becomes 0.125 + 0.01 = 0.135.
    const UsageRules usage = usageRules(ctx);
    if (g.ice.ExtraAttacker[D] == 0 && usage.goalies) {
        g.driver.GoalieUsageLevel = UsageLevel(Player(g, D, OnIce(g, D, 6)), *usage.goalieThresholds);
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
            // Each level costs the shooter 10 percent of both the chance and the shot weight, so
            // level 3 leaves 0.7.
            const double f = 1.0 - 0.1 * g.driver.ShooterUsageLevel;
            g.weights.GoalChance *= f;
            Scale(g.weights.ShotWeight, f);
        }
    }
    g.driver.DefenderUsageLevel = 0;
    if (usage.skaters) {
        // The last overused man in position order sets the figure; the levels are not summed.
        // Positions 4 and 5 count three times, so level 2 there gives 6 and raises chance and shot
        // weight by 12 percent.
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, D, pos);
            if (slot < 1) continue;
            const int level = UsageLevel(Player(g, D, slot), *usage.skaterThresholds);
            if (level >= 1) g.driver.DefenderUsageLevel = level * (pos <= 3 ? 1 : 3);
        }
        if (g.driver.DefenderUsageLevel > 0) {
            const double f = 1 + 0.02 * g.driver.DefenderUsageLevel;
            g.weights.GoalChance *= f;
            Scale(g.weights.ShotWeight, f);
        }
    }

    // Replay tracking of the skaters' shot rates, additive.
    if (g.weights.ShotWeight >= 51 && g.weights.ShotWeight < 900 && !analysis && !g.Sides.PlayoffGame &&
        !IsExhibition(g.Sides) && !IsDraftTeam(puckTeam) && sameTeamYears(ctx) &&
        rules.AlternateReality != 1 && g.driver.GoalieUsageLevel == 0 && g.driver.ShooterUsageLevel == 0 &&
        replayGames(puckTeam) >= dice.RollDie(5)) {
        // Each skater with enough shots in both seasons moves the weights by 20 or 40 points. A
        // replay rate of 12 against a real 10 gives q = 1.2 and takes 40 off shots and setups
        // alike.
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, P, pos);
            if (slot < 1) continue;
            const core::PlayerRecord& p = Player(g, P, slot);
            const double realRate = g.Sides.ShotsPer60[1][P][slot];
            if (!(p.Stats[0].ShotsOnGoal > dice.RollDie(50) + 100 &&
                  p.Stats[1].ShotsOnGoal > dice.RollDie(3) + 3 && realRate >= 2 + 2 * fraction(dice)))
                continue;
            const double q = g.Sides.ShotsPer60[2][P][slot] / realRate;
            int step = 0;
            if (q >= 1.05 + 0.05 * fraction(dice))
                step = -40;
            else if (q >= 1.01 + 0.05 * fraction(dice))
                step = -20;
            else if (q <= 0.95 - 0.05 * fraction(dice))
                step = 40;
            else if (q <= 0.99 - 0.05 * fraction(dice))
                step = 20;
            g.weights.ShotWeight += step;
            g.weights.SetupWeight += step;
        }
        // Held below 1000 because that value means a forced shot to the later stages.
        g.weights.ShotWeight = std::min(g.weights.ShotWeight, 950);
    }

    // Ratings of the units and the defending side's zone strategy.
    if (g.weights.ShotWeight >= 51 && g.weights.ShotWeight <= 950) {
        const double unitOffense = g.marks.UnitOffenseRating[P];
        const double unitDefense = g.marks.UnitDefenseRating[D];
        if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) Scale(g.weights.ShotWeight, 1.3);
        const double era = SideTeamRecord(ctx, D).SeasonYear < 1971 ? 1.1 : 1.0;
        // A unit defence of 5 is neutral: 6 gives a factor of 0.8, and 4 gives 1.2. For a
        // defending team from before 1971 the effect is a tenth stronger.
        Scale(g.weights.ShotWeight, 1 + (25 - 5 * unitDefense) * 0.04 * era);
        if (Player(g, P, OnIce(g, P, 4)).PlaysDefense == 0 || Player(g, P, OnIce(g, P, 5)).PlaysDefense == 0)
            Scale(g.weights.ShotWeight, 0.95);
        // The offence works the other way round, so 6 gives 1.2. Beyond 6, or below 4, each
        // further point also moves the weight by a flat 10.
        Scale(g.weights.ShotWeight, 1 + (5 * unitOffense - 25) * 0.04);
        if (unitOffense >= 6) Add(g.weights.ShotWeight, (unitOffense - 6) * 10);
        if (unitOffense < 4 && g.weights.ShotWeight >= 51) Add(g.weights.ShotWeight, -(4 - unitOffense) * 10);
        if (g.driver.PotentialApplies == 1) Add(g.weights.ShotWeight, (g.flow.PlayPotential - 5.8) * 20);
        if (IsOffenseSituation(g.flow.PlaySituation)) {
            const int a = EffectiveSkaters(g, P) > EffectiveSkaters(g, D)
                              ? g.tactics.SidePkDzAggressiveness[D]
                              : g.tactics.SideDzAggressiveness[D];
            // Aggressiveness 3 is neutral. At 1 the defence concedes 100 more in shot weight, but
            // the chance of each shot falls by 0.01: more shots, of poorer quality.
            g.weights.ShotWeight = g.weights.ShotWeight - 50 * a + 150;
            g.weights.GoalChance -= (3 - a) * 0.005;
        }
        Scale(g.weights.ShotWeight, 0.995);
        if (g.clock.CurrentPeriod >= regulation && g.clock.PeriodSecondsLeft < dice.RollDie(360) + 360 &&
            g.score.SideScores[P] < g.score.SideScores[D]) {
            for (int k = 120; k >= 40; k -= 20)
                if (g.clock.PeriodSecondsLeft <= k) Scale(g.weights.ShotWeight, 1.01);
        }
        g.weights.ShotWeight = std::min(g.weights.ShotWeight, 950);
    }

    g.weights.ShotWeight = std::clamp(g.weights.ShotWeight, 0, 1000);
    // Overtime trims the shot weight by a fifth; this follows the clamp, so it starts from 1000 at
    // most.
    if (g.clock.CurrentPeriod > regulation && !analysis) Scale(g.weights.ShotWeight, 0.8);

    // Replay tracking of one random skater's shot rate, multiplicative.
    if (!g.Sides.PlayoffGame && !IsExhibition(g.Sides) && !analysis && g.weights.ShotWeight >= 51 &&
        g.weights.ShotWeight < 800 && !IsDraftTeam(puckTeam) && sameTeamYears(ctx) &&
        g.ice.SkatersOnIce[P] >= 4 && g.driver.ShooterUsageLevel == 0) {
        // The search below repeats until it draws an occupied position, so it must not start
        // unless a skater stands at one of positions 1 to 5.
        bool anyone = false;
        for (int s = 1; s <= 2; ++s)
            for (int pos = 1; pos <= 5; ++pos) anyone = anyone || OnIce(g, s, pos) >= 1;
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
            if (real.GamesPlayed >= 4 && real.ShotsOnGoal >= 11 && replay.ShotsOnGoal >= 11 &&
                replay.GamesPlayed >= 4) {
                // Compares shots per game in the replay with the real season. The gate above
                // ensures that no divisor is zero. A q of 1.3 passes the first test on any draw
                // and cuts shots and setups to 0.7.
                const double q = (static_cast<double>(replay.ShotsOnGoal) / replay.GamesPlayed) /
                                 (static_cast<double>(real.ShotsOnGoal) / real.GamesPlayed);
                double f = 1;
                if (q >= 1.05 + 0.15 * fraction(dice))
                    f = 0.7;
                else if (q >= 1.01 + 0.07 * fraction(dice))
                    f = 0.9;
                else if (q <= 0.95 - 0.15 * fraction(dice))
                    f = 1.3;
                else if (q <= 0.99 - 0.07 * fraction(dice))
                    f = 1.1;
                Scale(g.weights.ShotWeight, f);
                Scale(g.weights.SetupWeight, f);
            }
        }
    }

    // With no more than four to six seconds left, a play that could end in a shot is forced to, at
    // half the chance of scoring.
    if (g.clock.PeriodSecondsLeft <= dice.RollDie(3) + 3 && g.weights.ShotWeight >= 51 && !analysis) {
        g.weights.ShotWeight = 1000;
        g.weights.GoalChance *= 0.5;
    }
}

// ---------------------------------------------------------------------------------------------
// Zone steps and turnover shares.

void ApplyZoneSteps(GameContext& ctx) {
    // Adjusts the weights for the zone and the forecheck, then computes the shares of turnovers
    // that go to the defensive zone, to the neutral zone or into a rush.
    Game& g = ctx.game;
    const Word situation = g.flow.PlaySituation;
    const Word call = g.flow.PlayCall;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(positionIndex(g.ice.ChosenSlot))];
    const int F = g.tactics.SideForecheckers[g.flow.DefendingSide];
    const bool offense = IsOffenseSituation(situation);
    const bool defenseZone = situation == Word::DefenseZone;

    if (offense) {
        if ((spot == 1 || spot == 2) && g.weights.ShotWeight >= 1) g.weights.ShotWeight = 0;
        g.weights.ClearWeight = 0;
    }
    if (defenseZone) g.weights.OffsidesWeight = ctx.rules().NoTwoLinePass == 0 ? 68 : 45;
    if (call == Word::Clear) g.weights.OffsidesWeight = 0;
    if (defenseZone) {
        // One and a half forecheckers is the neutral point: two take 25 off both shots and setups
        // and add 0.0015 to the chance.
        Add(g.weights.ShotWeight, -(F - 1.5) * 50);
        Add(g.weights.SetupWeight, -(F - 1.5) * 50);
        g.weights.GoalChance += (F - 1.5) * 0.003;
    }
    const int diff = SkaterDifference(g);
    if (diff < 0) g.weights.SetupWeight = 0;
    g.weights.SetupWeight = std::clamp(g.weights.SetupWeight, 0, 700);
    // Shrinks the shot weight to the room the setup and penalty weights leave. With 200 for setups
    // and 50 for penalties the factor is 0.75.
    if (g.weights.SetupWeight >= 1)
        Scale(g.weights.ShotWeight, (1000.0 - g.weights.SetupWeight - g.weights.PenaltyOffWeight -
                                     g.weights.PenaltyDefWeight - g.weights.PenaltyBothWeight) /
                                        1000);

    double& toDefense = g.weights.ToDefenseShare;
    double& toNeutral = g.weights.ToNeutralShare;
    double& toRush = g.weights.ToRushShare;
    toDefense = 0.12;
    toNeutral = 0.55;
    if (situation == Word::NeutralZone) toNeutral *= 0.35;
    toRush = 30 + 2 * fraction(ctx.dice) < g.calibration.EraShotsPerGame ? 0.05 : 0.04;
    if (g.driver.PotentialApplies == 1) {
        // A potential of 5 is neutral and better plays lose the puck less dangerously: 10 halves
        // the shares. At 2.5 or lower the factor is fixed at 2, which also avoids dividing by
        // zero.
        const double k = g.flow.PlayPotential > 2.5 ? 5 / g.flow.PlayPotential : 2.0;
        toDefense *= k;
        toNeutral *= k;
        toRush *= k;
    }
    if (diff > 0) {
        toDefense *= 0.4;
        toNeutral *= 0.4;
    }
    if (defenseZone) {
        // Four fifths of each share follow the number of forecheckers. Two give 0.8 * 2 / 1.5 +
        // 0.2, about 1.27 times the share, and none leaves a fifth of it.
        toDefense = toDefense * 0.8 * F / 1.5 + toDefense * 0.2;
        toNeutral = toNeutral * 0.8 * F / 1.5 + toNeutral * 0.2;
    }

    const int d = ManpowerEdge(g);
    if (call == Word::Penetrate) {
        toDefense = 0;
        toNeutral = 0;
        toRush = 0.2;
    } else if (call == Word::Clear) {
        toDefense = 1;
        toNeutral = 0;
        toRush = 0;
    } else if (call == Word::Pass || call == Word::PlayTo || call == Word::PlayShoot || call == Word::Shoot ||
               call == Word::Rush) {
        toDefense = 0;
        toNeutral = 0;
    } else if (call == Word::PassSafe) {
        toDefense = 0;
        toNeutral = 0;
        toRush *= 0.2;
    } else if (call == Word::Safe || call == Word::DumpChase) {
        // Careful calls cut the shares to a fifth, but short-handed sides benefit less: two
        // skaters down, the cut is to 0.4.
        const double edge = d == -2 ? 2.0 : (d == -1 ? 1.5 : 1.0);
        toDefense *= 0.2 * edge;
        toNeutral *= 0.2 * edge;
        toRush *= 0.2;
    } else if (call == Word::SkatePass) {
        toDefense = d == -2 ? 0.95 : 0.0;
        if (d == -1) toNeutral = 0.15;
    } else if (call == Word::Aggressive) {
        toDefense *= 2;
        if (d == -2) {
            toDefense = 0.95;
            toNeutral = 0.05;
        } else if (d == -1) {
            toDefense = 0.85;
            toNeutral = 0.15;
        }
        toRush *= 4;
    }

    // Comes after the play calls on purpose, since the situation outranks them: a turnover in the
    // offensive zone is not sent to the other zones whatever the call set.
    if (offense) {
        toDefense = 0;
        toNeutral = 0;
    }
    if (diff > 0) toRush = 0;
    if (situation == Word::NeutralZone) toDefense = 0;
    if (situation == Word::Rush && g.flow.RushType == Word::Rush1On0) {
        g.weights.ClearWeight = 0;
        g.weights.OffsidesWeight = 0;
    }
    if (call == Word::Clear) toRush = 0;

    if (F == 0) {
        toRush *= 0.05;
        toNeutral *= 0.5;
    } else if (F == 1) {
        toRush *= 0.8;
        toNeutral *= 0.9;
    } else if (F >= 2) {
        toRush *= 1.05;
        toNeutral *= 1.03;
    }
    toRush *= 0.8;

    const int system = g.tactics.SideOffensiveSystem[g.flow.PuckSide];
    const double systemFactor = (system == 1 || system == 2) ? 1.2 : (system == 3 ? 0.8 : 1.0);
    toDefense *= systemFactor;
    toNeutral *= systemFactor;
    toRush *= systemFactor;
    const double sum = toDefense + toNeutral + toRush;
    // The three shares must not add up to more than 1. For 0.95, 0.05 and 0.20 the sum is 1.2, and
    // they become about 0.79, 0.04 and 0.17.
    if (sum > 1) {
        toDefense /= sum;
        toNeutral /= sum;
        toRush /= sum;
    }

    // Home advantage: side 1, the visitor, loses 5 percent in shot weight and chance and side 2
    // gains about as much. Forced shots and very small weights are left alone.
    if (!g.flow.NeutralIce && g.weights.ShotWeight >= 51 && g.weights.ShotWeight < 950) {
        if (g.flow.PuckSide == 1) {
            Scale(g.weights.ShotWeight, 0.95);
            g.weights.GoalChance *= 0.95;
        } else {
            Scale(g.weights.ShotWeight, 1 / 0.95);
            g.weights.GoalChance /= 0.95;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Context modifiers.

void ComputeShotShares(GameContext& ctx) {
    // Sets how many shots are on target and how many of the rest miss rather than being blocked;
    // SplitShot uses both.
    Game& g = ctx.game;
    int year = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot)).BaseYear;
    if (year < 1900 || year > 2050) year = 2014;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(positionIndex(g.ice.ChosenSlot))];

    double onTarget = 0.53;
    // Older seasons get more shots on target. For 1983 the addition is 20 * 0.003 = 0.06, giving
    // 0.59, and from 1953 back it stays at 0.15.
    if (year <= 2003)
        onTarget += g.calibration.SecondLeagueSeason != 0 ? 0.15 : std::min((2003 - year) * 0.003, 0.15);
    double miss = spot == 3 ? 0.408 : (spot == 5 ? 0.663 : 0.51);
    switch (ManpowerEdge(g)) {
        case -2:
        case -1:
            onTarget *= 1.2;
            miss *= 1.1;
            break;
        case 0:
            onTarget *= 1.1;
            break;
        case 1:
            onTarget *= 0.9;
            miss *= 0.8;
            break;
        case 2:
            onTarget *= 0.8;
            miss *= 0.7;
            break;
        default:
            break;
    }
    if (spot == 3)
        onTarget *= 1.1;
    else if (spot == 5)
        onTarget *= 0.9;
    if (g.flow.PlaySituation == Word::Rush) {
        onTarget *= 1.3;
        miss *= 1.5;
        if (g.flow.RushType == Word::Rush1On0) {
            onTarget *= 1.3;
            // A miss share of 1 leaves nothing for blocks, which suits a breakaway with no skater
            // in the way.
            miss = 1;
        }
    }
    clampShare(onTarget, 0.25, 0.95);
    g.driver.OnTargetShare = onTarget;
    g.driver.MissShare = std::min(miss, 1.0);
}

namespace {

// Squares the ratio to 17.8, with a neutral band around it, and treats 0 as 16. A percentage of 16
// gives about 0.81; 20 gives 1.26 - 0.05, about 1.21; and 22 exceeds the limit and returns 1.3.
double powerPlayEraFactor(double x) {
    if (x == 0) x = 16;
    double f = 1;
    if (x < 17.7) {
        f = (x / 17.8) * (x / 17.8);
    } else if (x > 17.9) {
        f = (x / 17.8) * (x / 17.8);
        if (x >= 22)
            f -= 0.15;
        else if (x >= 21)
            f -= 0.1;
        else if (x >= 20)
            f -= 0.05;
    }
    return std::clamp(f, 0.7, 1.3);
}

// A spread of ± x: two fresh fractions, one added and one taken away.
double spread(core::Dice& dice, double x) {
    const double up = x * fraction(dice);
    return up - x * fraction(dice);
}

// Adds luck to the goal chance, in amounts that grow with the chance itself, so a poor shot does
// not suddenly become a great one.
void spreadGoalChance(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.flow.PlayCall == Word::Penetrate && dice.RollDie(3) == 1 && g.modes.AnalysisMode == 0) {
        g.weights.GoalChance += spread(dice, 0.2);
        if (dice.RollDie(10) == 1)
            g.weights.GoalChance += 0.27 * fraction(dice);
        else
            g.weights.GoalChance -= 0.03;
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.05);
    }
    if (g.weights.GoalChance > 0.06 + 0.09 * fraction(dice) && dice.RollDie(10) == 1)
        g.weights.GoalChance += 0.2 * fraction(dice);
    const double now = g.weights.GoalChance;
    // One time in five the chance moves once more, up or down with equal odds, by as much as the
    // given size.
    auto swing = [&](double size) {
        if (dice.RollDie(5) == 1) {
            if (dice.RollDie(2) == 1)
                g.weights.GoalChance += size * fraction(dice);
            else
                g.weights.GoalChance -= size * fraction(dice);
        }
    };
    // A chance of 0.20 falls in this top band on any draw. The spread and swing can together take
    // off nearly 0.19, hence the minimum afterwards.
    if (now > 0.11 + 0.07 * fraction(dice)) {
        g.weights.GoalChance += spread(dice, 0.09);
        swing(0.1);
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.04);
    } else if (now > 0.07 + 0.05 * fraction(dice)) {
        g.weights.GoalChance += spread(dice, 0.03);
        swing(0.05);
    } else if (now >= 0.02 + 0.03 * fraction(dice)) {
        g.weights.GoalChance += spread(dice, 0.02);
        swing(0.04);
    } else {
        g.weights.GoalChance += spread(dice, 0.01);
    }
}

bool onIceAt(const Game& g, int side, int slot, int lastPosition) {
    // An empty position also reads as a slot below 1, so without this test a missing player would
    // be found there.
    if (slot < 1) return false;
    for (int pos = 1; pos <= lastPosition; ++pos)
        if (OnIce(g, side, pos) == slot) return true;
    return false;
}

// Ignores surrounding blanks and the case of ASCII letters, so " bos" matches "BOS ". Two blank
// names count as equal. The views point into the arguments and are used only inside this call.
bool sameAbbreviation(const std::string& a, const std::string& b) {
    auto trimmed = [](const std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return std::string_view{};
        const auto last = s.find_last_not_of(' ');
        return std::string_view(s).substr(first, last - first + 1);
    };
    const std::string_view x = trimmed(a);
    const std::string_view y = trimmed(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
        if (up(x[i]) != up(y[i])) return false;
    }
    return true;
}

}  // namespace

void ApplyContextModifiers(GameContext& ctx) {
    // Applies fatigue, home and computer adjustments, manpower and replay tracking to the base
    // weights. ComputeShotShares is called partway through, ahead of the calibration that scales
    // OnTargetShare.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const bool analysis = g.modes.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);

    // Position 6 is normally the goalie, so his energy counts only while an extra attacker stands
    // there.
    const int lastP = g.ice.ExtraAttacker[P] * g.ice.ExtraAttackerOnIce[P] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastP; ++pos) {
        const int slot = OnIce(g, P, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[P][slotIndex(slot)];
        if (e < 80) {
            // Fatigue has a jump and a slope: a skater at energy 59 leaves 0.9 * 0.86, about 0.77
            // of the shot weight, and tired teammates compound.
            Scale(g.weights.ShotWeight, 0.9);
            Scale(g.weights.ShotWeight, 1 - (79 - e) * 0.007);
        }
    }
    const int lastD = g.ice.ExtraAttacker[D] * g.ice.ExtraAttackerOnIce[D] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastD; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[D][slotIndex(slot)];
        if (e < 80) {
            Scale(g.weights.ShotWeight, 1.1);
            Scale(g.weights.ShotWeight, 1 + (75 - e) * 0.007);
        }
    }
    // Restores a called shot to 1000 after the fatigue steps have scaled it; several steps below
    // can still change it.
    if (g.flow.PlayCall == Word::Shoot || g.flow.PlayCall == Word::PlayShoot) g.weights.ShotWeight = 1000;
    if (g.Sides.PlayoffGame) Scale(g.weights.ShotWeight, 1.05);
    if (g.clock.CurrentPeriod == regulation && !analysis &&
        g.clock.PeriodSecondsLeft < dice.RollDie(60) + 60 && g.score.SideScores[1] == g.score.SideScores[2] &&
        g.weights.ShotWeight >= 11 && g.weights.ShotWeight < 900)
        Scale(g.weights.ShotWeight, 1.1);

    ComputeShotShares(ctx);

    // A won faceoff in the offensive zone suppresses penalties and turnovers out of the zone. The
    // clear and offside weights move into the shot, so that room becomes shooting instead of
    // turnovers.
    if (g.marks.OffenseZoneFaceoffWin == 1) {
        Scale(g.weights.ShotWeight, 1.1);
        if (g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P]) Scale(g.weights.ShotWeight, 1.2);
        Scale(g.weights.PenaltyDefWeight, 0.2);
        Scale(g.weights.PenaltyOffWeight, 0.2);
        Scale(g.weights.PenaltyBothWeight, 0.2);
        g.weights.ToDefenseShare = g.weights.ToNeutralShare = 0;
        g.weights.ShotWeight += g.weights.ClearWeight + g.weights.OffsidesWeight;
        g.weights.ClearWeight = g.weights.OffsidesWeight = 0;
    }

    const double pef = g.calibration.PenaltyEraFactor;
    // Raises the shot and penalty weights together, by more in eras with more penalties. As the
    // turnover weight is what remains of 1000, it shrinks accordingly.
    const double m =
        pef >= 2.1 ? 1.44 : (pef >= 1.8 ? 1.38 : (pef >= 1.5 ? 1.32 : (pef >= 1.2 ? 1.26 : 1.2)));
    if (!analysis) {
        Scale(g.weights.ShotWeight, m);
        Scale(g.weights.PenaltyDefWeight, m);
        Scale(g.weights.PenaltyOffWeight, m);
        Scale(g.weights.PenaltyBothWeight, m);
    }

    if (g.calibration.ShootingFactor > 0) g.weights.GoalChance /= g.calibration.ShootingFactor;
    if (!DefendingNetEmpty(g) && g.Sides.ShootingPct[P][slotIndex(g.ice.ActingSlot)] < 0.01 &&
        g.weights.GoalChance > 0.02)
        g.weights.GoalChance = 0.015;

    // The die is rolled first even for a drive at the net, so both cases use that draw. Other
    // plays get the spread one time in four.
    if (dice.RollDie(4) == 1 || g.flow.PlayCall == Word::Penetrate) spreadGoalChance(ctx);

    // When both sides are run by the computer, this gain and the loss below roughly cancel.
    if (IsComputerSide(g.Sides, P)) {
        Scale(g.weights.ShotWeight, 1.03);
        g.weights.GoalChance *= 1.01;
    }
    if (IsComputerSide(g.Sides, D)) {
        Scale(g.weights.ShotWeight, 1 / 1.03);
        g.weights.GoalChance /= 1.01;
    }

    if (g.ice.SkatersOnIce[P] >= g.ice.SkatersOnIce[D]) {
        for (int k = 1; k <= 2; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (onIceAt(g, P, g.marks.ShadowTargets[kk][D], 5) &&
                onIceAt(g, D, g.marks.ShadowPlayers[kk][D], 5)) {
                g.weights.GoalChance *= 1.03;
                Scale(g.weights.ShotWeight, 1.03);
            }
        }
    }

    if (g.marks.NoStick[D][slotIndex(OnIce(g, D, 6))] == 1 && OnIce(g, D, 6) >= 1)
        g.weights.GoalChance += 0.03;
    if (g.ice.ActingSlot >= 1) {
        const double e = g.energy.PlayerEnergy[P][slotIndex(g.ice.ActingSlot)];
        if (e < 80) g.weights.GoalChance *= 1 - (79 - e) * 0.007;
    }
    // The defence pair's fatigue raises the chance itself: one of them at energy 59 makes it 1.14
    // times as large.
    for (int pos = 4; pos <= 5; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[D][slotIndex(slot)];
        if (e < 80) g.weights.GoalChance *= 1 + (79 - e) * 0.007;
    }

    if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D] && g.weights.ShotWeight < 850 &&
        g.weights.SetupWeight < 850 && g.flow.PlaySituation != Word::Rush) {
        // The puck side's goalie supplies the season for the power-play level. Without a goalie on
        // the ice, or with one who has college statistics, the correction is skipped.
        const int goalieSlot = OnIce(g, P, 6);
        const core::PlayerRecord& goalie = Player(g, P, goalieSlot);
        if (goalieSlot >= 1 && goalie.BaseYear > 1930 && goalie.BaseYear < 2100 && !HasCollegeStats(goalie)) {
            const double f = powerPlayEraFactor(Era(ctx, goalie.BaseYear).ProPowerPlayPct);
            Scale(g.weights.ShotWeight, f);
            Scale(g.weights.SetupWeight, f);
            // The goal chance takes half the effect that shots and setups get: a factor of 1.2
            // counts as 1.1.
            g.weights.GoalChance *= (f + 1) / 2;
            Scale(g.weights.ShotWeight, g.calibration.PowerPlayFactor);
            Scale(g.weights.SetupWeight, g.calibration.PowerPlayFactor);
        }
    }

    if (IsHumanSide(g.Sides, P) && !analysis && g.modes.ZoomTarget == Word::None) {
        // Limits the period to the 0..20 entries read here, so a very long overtime keeps using
        // entry 20.
        const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
        const int shots =
            g.marks.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        // A human side that has already shot a lot this period is held back more: 0.9025 instead
        // of 0.95, once past a random mark between 11 and 20 shots.
        double f = shots >= dice.RollDie(10) + 10 ? 0.9025 : 0.95;
        if (shots >= dice.RollDie(8) + 8 && g.clock.PeriodSecondsLeft > dice.RollDie(600) + 600) f *= 0.97;
        g.weights.GoalChance *= f;
        Scale(g.weights.ShotWeight, f);
        Scale(g.weights.SetupWeight, f);
    }

    if (g.ice.SkatersOnIce[1] == 4 && g.ice.SkatersOnIce[2] == 4) {
        Scale(g.weights.SetupWeight, 1.2);
        if (g.weights.ShotWeight >= 1) Scale(g.weights.ShotWeight, 1.4);
    } else if (g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3) {
        Scale(g.weights.SetupWeight, 1.4);
        if (g.weights.ShotWeight >= 1) Scale(g.weights.ShotWeight, 1.7);
    }

    // A setting of 5 is neutral, and each step changes shots on target and the goal chance by 10
    // percent.
    const double c = 1 + (g.marks.ShotCalibration[0] - 5) * 0.1;
    g.driver.OnTargetShare *= c;
    g.weights.GoalChance *= c;

    // Replay tracking of the shooter's scoring against his real season.
    const core::TeamRecord& puckTeam = SideTeamRecord(ctx, P);
    if (sameTeamYears(ctx) && rules.AlternateReality != 1 && !IsDraftTeam(puckTeam) && !g.Sides.PlayoffGame &&
        !IsExhibition(g.Sides) && !analysis && g.driver.GoalieUsageLevel == 0 &&
        g.driver.ShooterUsageLevel == 0 && g.ice.ActingSlot >= 1 && g.weights.GoalChance > 0.02) {
        const int slot = slotIndex(g.ice.ActingSlot);
        const core::PlayerRecord& p = Player(g, P, slot);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (real.ShotsOnGoal > dice.RollDie(20) + 10 && replay.ShotsOnGoal >= 4 &&
            real.Goals >= dice.RollDie(3) + 5 && replay.Goals >= 3) {
            // The real rate is multiplied by the same shot factor that ComputeGoalChance applied,
            // so the two rates are compared on equal terms.
            const double realRate =
                static_cast<double>(real.Goals) / real.ShotsOnGoal * g.Sides.ShotPctFactor[P][slot];
            const double replayRate = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
            if (realRate > 0) {
                const double q = replayRate / realRate;
                // A shooter ahead of his real rate is pulled down and one behind it is pushed up:
                // 0.10 becomes 0.07 or 0.13. When the computer runs both sides, further
                // corrections stack on top.
                if (q >= 1 + 0.03 * fraction(dice))
                    g.weights.GoalChance = g.weights.GoalChance * 0.8 - 0.01;
                else if (q <= 1 - 0.03 * fraction(dice))
                    g.weights.GoalChance = g.weights.GoalChance * 1.2 + 0.01;
                if (IsComputerSide(g.Sides, 1) && IsComputerSide(g.Sides, 2)) {
                    if (q >= 1 + 0.03 * fraction(dice))
                        g.weights.GoalChance = g.weights.GoalChance * 0.9 - 0.01;
                    else if (q <= 1 - 0.03 * fraction(dice))
                        g.weights.GoalChance = g.weights.GoalChance * 1.1 + 0.01;
                    if (q > 1.01 + 0.2 * fraction(dice))
                        g.weights.GoalChance *= 0.8;
                    else if (q < 0.99 - 0.2 * fraction(dice))
                        g.weights.GoalChance *= 1.2;
                }
            }
        }
    }
    // The subtractions above can bring a small chance below zero, which would give a negative goal
    // weight.
    g.weights.GoalChance = std::max(g.weights.GoalChance, 0.005);

    // Replay tracking of both teams' records.
    if (!analysis && g.weights.ShotWeight >= 101 && g.weights.ShotWeight < 900 && sameTeamYears(ctx)) {
        const core::TeamRecord& t1 = SideTeamRecord(ctx, 1);
        const core::TeamRecord& t2 = SideTeamRecord(ctx, 2);
        bool eligible = t1.RealWins + t1.RealLosses >= 31 && t2.RealWins + t2.RealLosses >= 31 &&
                        t1.ReplayWins + t1.ReplayLosses >= 6 && t2.ReplayWins + t2.ReplayLosses >= 6;
        for (int pos : {6, 4}) {
            if (!eligible) break;
            const int k = slotIndex(OnIce(g, 1, pos));
            eligible = sameAbbreviation(Player(g, 1, k).OriginalTeam, t1.Abbreviation) &&
                       sameAbbreviation(Player(g, 2, k).OriginalTeam, t2.Abbreviation);
        }
        if (eligible) {
            // Safe to divide because eligibility requires at least 31 real and 6 replay decisions
            // for both teams.
            auto realShare = [](const core::TeamRecord& t) {
                return static_cast<double>(t.RealWins) / (t.RealWins + t.RealLosses);
            };
            auto replayShare = [](const core::TeamRecord& t) {
                return static_cast<double>(t.ReplayWins) / (t.ReplayWins + t.ReplayLosses);
            };
            const core::TeamRecord& tp = P == 1 ? t1 : t2;
            const core::TeamRecord& td = P == 1 ? t2 : t1;
            const double aP = realShare(tp), bP = replayShare(tp), aD = realShare(td), bD = replayShare(td);
            double f = 1;
            // A puck side winning less than in its real season is helped, and one winning more is
            // held back. If both tests pass the gain is 1.05 * 1.1, about 1.155; the defending
            // side's record then works in the opposite direction.
            if (aP + 0.01 * fraction(dice) > bP) {
                f *= 1.05;
                if (aP + 0.05 * fraction(dice) > bP) f *= 1.1;
            }
            if (aP + 0.01 * fraction(dice) < bP) {
                f *= 0.95;
                if (aP + 0.05 * fraction(dice) < bP) f *= 0.9;
            }
            if (aD + 0.01 * fraction(dice) > bD) {
                f *= 0.95;
                if (aD + 0.05 * fraction(dice) > bD) f *= 0.9;
            }
            if (aD + 0.01 * fraction(dice) < bD) {
                f *= 1.05;
                if (aD + 0.05 * fraction(dice) < bD) f *= 1.1;
            }
            Scale(g.weights.ShotWeight, f);
            g.weights.GoalChance *= f;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shot split.

void SplitShot(GameContext& ctx) {
    // Divides the shot weight into goal, save, miss and block, then settles the plays where a call
    // or an empty net forces the outcome.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool emptyNet = DefendingNetEmpty(g);
    const double shot = g.weights.ShotWeight;

    // With a shot weight of 400, an on-target share of 0.6, a chance of 0.1 and a miss share of
    // 0.5, the goal weight is 24, saves 200, misses 88 and blocks the remaining 88.
    g.weights.GoalWeight = RoundWeight(shot * g.driver.OnTargetShare * g.weights.GoalChance);
    g.weights.SaveWeight = RoundWeight((g.driver.OnTargetShare - g.weights.GoalChance) * shot);
    g.weights.MissWeight =
        RoundWeight((shot - g.weights.GoalWeight - g.weights.SaveWeight) * g.driver.MissShare);
    if (emptyNet) {
        g.weights.MissWeight += g.weights.SaveWeight;
        g.weights.SaveWeight = 0;
    }
    // Taken as the remainder, so that at this point the four parts add up to the shot weight
    // exactly despite rounding.
    g.weights.BlockWeight =
        g.weights.ShotWeight - g.weights.SaveWeight - g.weights.GoalWeight - g.weights.MissWeight;
    if (g.flow.PlayCall == Word::Penetrate || g.marks.ShotZone == 1) {
        // A shot from close in is not blocked. Blocks and misses are pooled, then three quarters
        // go to saves and a quarter stays as misses: a pool of 100 becomes 75 and 25.
        g.weights.MissWeight = g.weights.BlockWeight + g.weights.MissWeight;
        Add(g.weights.SaveWeight, 0.75 * g.weights.MissWeight);
        Scale(g.weights.MissWeight, 0.25);
        g.weights.BlockWeight = 0;
    }

    if (g.modes.AnalysisMode == 0) {
        const core::PlayerRecord& p = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot));
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (real.GamesPlayed >= dice.RollDie(10) && replay.GamesPlayed >= dice.RollDie(5) &&
            replay.GamesPlayed > (0.1 + 0.2 * fraction(dice)) * real.GamesPlayed) {
            // The added 0.1 keeps both divisions defined when no games were played.
            const double realRate = real.Goals / (real.GamesPlayed + 0.1);
            const double replayRate = replay.Goals / (replay.GamesPlayed + 0.1);
            if (replayRate > (1.1 + 0.2 * fraction(dice)) * realRate) Scale(g.weights.GoalWeight, 0.7);
        }
    }

    if (emptyNet) {
        g.weights.MissWeight = 0;
        g.weights.SaveWeight = 0;
    }
    if (SkaterDifference(g) > 0) Scale(g.weights.ClearWeight, 0.05);
    // A weight of 1000 or more means the shot is certain, so the competing outcomes are removed
    // and any excess is cut.
    if (g.weights.ShotWeight >= 1000) {
        g.weights.ShotWeight = 1000;
        g.weights.PassWeight = g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight =
            g.weights.PenaltyBothWeight = 0;
        g.weights.ClearWeight = g.weights.OffsidesWeight = 0;
    }
    const bool clearCall = g.flow.PlayCall == Word::Clear;
    // Makes a called clear stick even when earlier stages left its weight low, and removes the
    // outcomes that would compete with it.
    if ((clearCall && g.flow.PlaySituation == Word::Rush) || (clearCall && g.weights.ClearWeight < 950)) {
        g.weights.ClearWeight = g.flow.PlaySituation == Word::Rush ? 1000 : 950;
        g.weights.ShotWeight = g.weights.SetupWeight = g.weights.PassWeight = 0;
        g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    }
    if (emptyNet) {
        g.weights.ShotWeight += g.weights.SetupWeight;
        g.weights.SetupWeight = 0;
    }
    Scale(g.weights.BlockWeight, 1.3);
    int year = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot)).BaseYear;
    if (year < 1900 || year > 2050) year = 2014;
    // Fewer shots were blocked in older seasons: 1983 gives 0.8 - 0.06 = 0.74, and the factor does
    // not go below 0.6.
    if (year <= 2003) Scale(g.weights.BlockWeight, std::max(0.8 - (2003 - year) * 0.003, 0.6));
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = OnIce(g, g.flow.DefendingSide, pos);
        if (slot >= 1 && g.marks.NoStick[g.flow.DefendingSide][slotIndex(slot)] == 1)
            Scale(g.weights.BlockWeight, 0.8);
    }
}

// ---------------------------------------------------------------------------------------------
// Turnover remainder, gating and bands.

void FinishTurnoverWeight(GameContext& ctx) {
    // What the other outcomes leave of 1000 becomes the turnover weight. Raising a breakaway shot
    // to 950 comes afterwards and does not change that remainder.
    Game& g = ctx.game;
    if (g.weights.ShotWeight == 1000) g.weights.ClearWeight = 0;
    g.weights.TurnoverWeight = 1000 - g.weights.ShotWeight - g.weights.SetupWeight -
                               g.weights.PenaltyDefWeight - g.weights.PenaltyOffWeight -
                               g.weights.PenaltyBothWeight - g.weights.PassWeight - g.weights.ClearWeight;
    if (g.flow.PlaySituation == Word::Rush && g.flow.RushType == Word::Rush1On0 && g.weights.ShotWeight < 950)
        g.weights.ShotWeight = 950;
}

// The order is binding: the goal chance stage clears the weights and repairs the sides, the base
// stages assign, the corrections scale those values, and the split needs the final shot weight and
// chance. The remainder can only be taken once the rest is settled.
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

// The team number is checked as well, so a code left on a slot whose player belongs to another
// team does not count.
bool anyDoubleMinorInBox(const Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.PenaltyKindCode[side][slot] == 5 &&
                g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side])
                return true;
    return false;
}

void zeroPenalties(Game& g, bool fightToo) {
    g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    if (fightToo) g.weights.FightWeight = 0;
}

}  // namespace

void ApplyFinalGating(GameContext& ctx) {
    // Applies the rules that can forbid or force an outcome after the weights are computed. It
    // works on separate weights, so it must come before BuildBands turns them into running sums.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int regulation = RegulationPeriods(ctx);

    // A side already at three skaters is not penalised alone, since it could not lose another.
    if (g.ice.SkatersOnIce[D] == 3) g.weights.PenaltyDefWeight = 0;
    if (g.ice.SkatersOnIce[P] == 3) g.weights.PenaltyOffWeight = 0;
    if ((g.ice.SkatersOnIce[1] < 5 || g.ice.SkatersOnIce[2] < 5) && anyDoubleMinorInBox(g))
        zeroPenalties(g, false);
    if (g.flow.PreviousResult == Word::Penalty) zeroPenalties(g, false);
    if (std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 2 && g.clock.CurrentPeriod >= regulation &&
        g.clock.PeriodSecondsLeft < 121)
        Scale(g.weights.PassWeight, 1.5);
    if (g.ice.ExtraAttacker[D] == 1) Scale(g.weights.BlockWeight, 0.5);
    if (DefendingNetEmpty(g) &&
        (g.flow.PlaySituation == Word::DefenseZone || g.flow.PlaySituation == Word::NeutralZone)) {
        if (g.flow.PlayCall == Word::Shoot) {
            g.weights.ShotWeight = g.flow.PlaySituation == Word::NeutralZone ? 900 : 800;
            // A long shot at an empty net is split again from scratch. From neutral ice with a
            // chance of 0.30, the 900 becomes 270 for a goal, 126 for a block and 504 for a miss;
            // from the defensive zone the goal part is cut to 0.4.
            double goal = g.weights.ShotWeight * g.weights.GoalChance;
            if (g.flow.PlaySituation == Word::DefenseZone) goal *= 0.4;
            g.weights.GoalWeight = RoundWeight(goal);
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
    // Negative weights would make the running sums in BuildBands go backwards and the bands
    // overlap.
    for (int* w : {&g.weights.ShotWeight, &g.weights.SetupWeight, &g.weights.GoalWeight,
                   &g.weights.MissWeight, &g.weights.SaveWeight, &g.weights.BlockWeight})
        *w = std::max(*w, 0);

    if (IsHumanSide(g.Sides, P) && rules.NoComputerPlayCalls == 1 && IsComputerSide(g.Sides, D) &&
        g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D]) {
        const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
        const int shots =
            g.marks.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        // Cools off a human side facing a computer one at equal strength, once its shots this
        // period pass a random mark between 12 and 15.
        const double f = shots > dice.RollDie(4) + 11 ? 0.7 : 1.0;
        g.weights.GoalChance *= f;
        Scale(g.weights.ShotWeight, f);
        Scale(g.weights.SetupWeight, f);
    }
    if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2] && g.clock.CurrentPeriod > regulation)
        zeroPenalties(g, true);
    if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft > dice.RollDie(120) + 900) {
        Scale(g.weights.PenaltyDefWeight, 0.3);
        Scale(g.weights.PenaltyOffWeight, 0.3);
        Scale(g.weights.PenaltyBothWeight, 0.3);
    }
    if (g.clock.PeriodSecondsLeft < 20 || g.box.DelayedPenaltyState != 0 ||
        g.marks.LineChangeUnderway[0] == 1)
        zeroPenalties(g, true);

    // The original values are saved so that each reduction is a share of the full weight. Without
    // minor penalties 50 drops to 5; without major ones it drops to 45.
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

    const int league = g.calibration.SecondLeagueSeason;
    // The adjustments cover 1973 to 1976 and 1978; other seasons, 1977 included, pass through
    // unchanged.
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

void BuildBands(GameContext& ctx) {
    // Turns the separate weights into upper bounds of consecutive bands, so that one number can
    // select the outcome. The separate values are overwritten, so a second call would add up sums
    // instead of weights.
    Game& g = ctx.game;
    if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2] && anyDoubleMinorInBox(g)) zeroPenalties(g, true);
    const bool showVideo = ctx.setup != nullptr && ctx.setup->ShowShotVideo == 1;
    if (showVideo && g.modes.FastMode == 0 && (g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1))
        zeroPenalties(g, true);

    const bool clearBlocked = g.ice.ExtraAttacker[g.flow.PuckSide] == 1;
    if (g.flow.PlayCall == Word::Shoot && g.ice.ExtraAttacker[g.flow.DefendingSide] == 1)
        g.weights.OffsidesWeight = 0;

    // Weights of 100, 40, 2 and 3 for setups and the three penalty kinds give the bounds 100, 140,
    // 142 and 145. An outcome with weight 0 repeats the bound before it and so has an empty band.
    const int b1 = g.weights.SetupWeight;
    const int b2 = b1 + g.weights.PenaltyDefWeight;
    const int b3 = b2 + g.weights.PenaltyOffWeight;
    const int b4 = b3 + g.weights.PenaltyBothWeight;
    const int b5 = b4 + g.weights.FightWeight;
    // Starts again from b4, not b5: the fight bound branches off the chain, and its width does not
    // push the later bands up.
    const int b6 = b4 + g.weights.PassWeight;
    const int b7 = b6 + g.weights.GoalWeight;
    const int b8 = b7 + g.weights.SaveWeight;
    const int b9 = b8 + g.weights.BlockWeight;
    const int b10 = b9 + g.weights.MissWeight;
    // With the puck side's extra attacker called for, the clear band gets no width, but its bound
    // is still set to keep the sequence unbroken.
    const int b11 = b10 + (clearBlocked ? 0 : g.weights.ClearWeight);
    const int b12 = b11 + g.weights.OffsidesWeight;
    // A shot straight from the draw stretches the setup bound to 1000, while the other bounds
    // still build on the ordinary b1.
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
