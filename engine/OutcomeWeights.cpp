#include "engine/OutcomeWeights.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace engine {

namespace play {

int RoundWeight(double x) {
    if (!(x == x)) return 0;  // a NaN from damaged data stores as nothing rather than garbage
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    return static_cast<int>(platform::RoundHalfEven(x));
}

const core::PlayerRecord& Player(const Game& g, int side, int slot) {
    static const core::PlayerRecord empty{};
    if (!ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1) return empty;
    return g.Sides.SidePlayers[side][slot];
}

const core::TeamRecord& SideTeamRecord(const GameContext& ctx, int side) {
    static const core::TeamRecord empty{};
    if (!ValidSide(side)) return empty;
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return empty;
    return ctx.league.Teams[static_cast<std::size_t>(team)];
}

const core::EraRecord& Era(const GameContext& ctx, int year) {
    return ctx.era.forYear(std::clamp(year, core::EraTable::kFirstYear, core::EraTable::kLastFileYear));
}

int RegulationPeriods(const GameContext& ctx) { return ctx.rules().PeriodFormat[0]; }
int MinutesPerPeriod(const GameContext& ctx) { return ctx.rules().PeriodFormat[1]; }

int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds) {
    const int real = p.Stats[0].GamesPlayed;
    const double ratio = real == 0 ? 0.0 : (p.Stats[1].GamesPlayed + 1.0) / real;
    int level = 0;
    for (int l = 1; l <= 3; ++l)
        if (ratio > (thresholds[static_cast<std::size_t>(l - 1)] + 1) / 100.0) level = l;
    return level;
}

}  // namespace play

namespace {

using namespace play;

// A slot number safe to index the per-slot tables with (0 for anything out of range).
int slotIndex(int slot) { return slot >= 0 && slot <= core::kSideSlots + 1 ? slot : 0; }
int positionIndex(int position) { return position >= 0 && position <= kOnIcePositions ? position : 0; }

double fraction(core::Dice& dice) { return static_cast<double>(dice.Fraction()); }

bool playsForward(const core::PlayerRecord& p) {
    return p.PlaysLeftWing != 0 || p.PlaysCenter != 0 || p.PlaysRightWing != 0;
}

// Which usage rules apply: the playoff module keeps its own copy.
struct UsageRules {
    bool skaters = false;
    bool goalies = false;
    const std::array<std::uint8_t, 3>* skaterThresholds = nullptr;
    const std::array<std::uint8_t, 3>* goalieThresholds = nullptr;
};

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
    int sum = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (p.TeamNumber == g.Sides.SideTeam[side]) sum += field(p.Stats[0]);
    }
    return sum;
}

bool sameTeamYears(const GameContext& ctx) {
    return SideTeamRecord(ctx, 1).SeasonYear == SideTeamRecord(ctx, 2).SeasonYear;
}

void clampShare(double& share, double lo, double hi) { share = std::clamp(share, lo, hi); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Era penalty factor.

void ComputeEraPenaltyFactor(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = ValidSide(g.PuckSide) ? g.PuckSide : 1;
    const int D = ValidSide(g.DefendingSide) ? g.DefendingSide : OtherSide(P);

    const bool homeCollege = IsCollege(SideTeamRecord(ctx, 2));
    const core::EraRecord& e2008 = Era(ctx, 2008);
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
        return scoring > 0 ? goals / scoring : 0.0;
    };

    double factor = 1.0;
    g.EraShotsPerGame = 1.0;
    int testYear = 1990;
    if (rules.GameEra == 0) {
        factor = pim(g.GoalieYears[1]) + pim(g.GoalieYears[2]);
        g.EraShotsPerGame = shots(g.GoalieYears[1]) + shots(g.GoalieYears[2]);
        // Era records without goals give no shot rate: the factor then stays neutral.
        factor = g.EraShotsPerGame > 0 ? factor / g.EraShotsPerGame : 1.0;
        testYear = SideTeamRecord(ctx, P).SeasonYear;
    } else if (rules.GameEra >= 2) {
        testYear = rules.GameEra + 1918;
        const double weight = puckCollege ? 1.0 : 2.0;
        factor = weight * pim(testYear);
        g.EraShotsPerGame = weight * shots(testYear);
        factor = g.EraShotsPerGame > 0 ? factor / g.EraShotsPerGame : 1.0;
    }
    factor = r > 0 ? std::pow(factor / r, 1.4) : 1.0;

    if (g.Sides.DressedSkaterLimit[D] <= 15 + dice.RollDie(2) && testYear <= 1960 + dice.RollDie(10))
        factor *= 0.85;
    const int visitorYear = SideTeamRecord(ctx, 1).SeasonYear;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    const bool earlyVisitor = visitorYear < 1960 + dice.RollDie(10);
    const bool earlyHome = homeYear < 1960 + dice.RollDie(10);
    if (earlyVisitor && earlyHome) factor *= 1.5;
    if (g.AnalysisMode == 0)
        for (double c : {0.8, 1.2, 1.6, 2.0})
            if (fraction(dice) * 0.5 + c <= factor) factor *= 1.2;
    g.PenaltyEraFactor = factor;
}

// ---------------------------------------------------------------------------------------------
// Goal chance.

void ComputeGoalChance(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();

    g.GoalWeight = g.MissWeight = g.SaveWeight = g.TurnoverWeight = g.ClearWeight = 0;
    g.OffsidesWeight = g.SetupWeight = g.PassWeight = g.BlockWeight = 0;
    g.PenaltyDefWeight = g.PenaltyOffWeight = g.PenaltyBothWeight = 0;
    g.FightWeight = 0;
    g.FightCount = 1;

    if (!ValidSide(g.PuckSide)) g.PuckSide = 1;
    if (!ValidSide(g.DefendingSide) || g.DefendingSide == g.PuckSide) g.DefendingSide = OtherSide(g.PuckSide);
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const int slot = slotIndex(g.ActingSlot);
    const int chosen = positionIndex(g.ChosenSlot);
    const core::PlayerRecord& shooter = Player(g, P, slot);
    const core::GameSides& sides = g.Sides;
    const bool college = IsCollege(SideTeamRecord(ctx, P));
    auto savePct = [&](int year) {
        const auto& e = Era(ctx, year);
        return college ? e.CollegeSavePct : e.ProSavePct;
    };
    const bool rush = g.PlaySituation == "RUSH";
    const int regulation = RegulationPeriods(ctx);

    g.GoalChance = 0.094;
    // The era's share of shots that score, and the shooter against it.
    int eraYear = rules.GameEra + 1918;
    if (eraYear < 1900 || eraYear > 2050) eraYear = 2014;
    g.ShootPct = 1 - savePct(eraYear) / 100;
    double ratio = 0;
    if (g.ActingSlot >= 1) {
        const double d = g.ShootPct * (playsForward(shooter) ? 1.15 : 0.57);
        ratio = d > 0 ? sides.ShootingPct[P][slot] / d : 0.0;
    }

    double base = 0.094;
    if (rules.GameEra == 0) {
        base = ((1 - savePct(g.GoalieYears[1]) / 100) + (1 - savePct(g.GoalieYears[2]) / 100)) / 2;
    } else if (rules.GameEra >= 2) {
        int y = rules.GameEra + 1918;
        if (y < 1900 || y > 2050) y = 2014;
        base = 1 - savePct(y) / 100;
    }
    g.BaseGoalChance = base;
    g.GoalChance = base * ratio;

    if (IsCollege(SideTeamRecord(ctx, 2))) g.GoalChance *= 1.2;

    if (g.PlaySituation == "OFFENSE-ZONE") {
        const int d4 = Player(g, D, OnIce(g, D, 4)).DefenseRating;
        const int d5 = Player(g, D, OnIce(g, D, 5)).DefenseRating;
        double f = 0;
        bool apply = true;
        switch (g.ChosenSlot) {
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
        if (apply) g.GoalChance -= f / 2000;
    }

    if (g.ShootPct > 0.05) {
        const double q = g.GoalChance / g.ShootPct;
        if (q >= 1.4)
            g.GoalChance *= 1.3;
        else if (q >= 1.2)
            g.GoalChance *= 1.2;
        else if (q < 0.65)
            g.GoalChance *= 0.7;
        else if (q <= 0.85)
            g.GoalChance *= 0.8;
    }

    if (g.ShootingFactor > 0) g.GoalChance /= g.ShootingFactor;
    g.GoalChance *= 1.25;
    if (g.AnalysisMode != 1 && g.SideOffenseFactor[P] > 0)
        g.GoalChance *= g.SideOffenseFactor[P] * g.SideDefenseFactor[D];
    g.GoalChance *= sides.ShotPctFactor[P][slot];
    g.GoalChance *= 1.05;

    if (g.SideScores[P] < g.SideScores[D] && g.CurrentPeriod >= regulation &&
        g.PeriodSecondsLeft < 360 + dice.RollDie(360)) {
        for (int k = 120; k >= 40; k -= 10)
            if (g.PeriodSecondsLeft <= k) g.GoalChance *= 0.98;
    }

    if (!DefendingNetEmpty(g)) {
        const int gs = slotIndex(OnIce(g, D, 6));
        const core::PlayerRecord& goalie = Player(g, D, gs);
        const double m = goalie.BaseYear <= 1979 ? 1.1 : 1.0;
        double a = (65 - goalie.GoalieRating - g.GoalieForm[D][gs]) * 0.001 * m;
        if (goalie.GoalieRating >= 91) a -= 0.007 * (std::min<int>(goalie.GoalieRating, 99) - 90);
        if (goalie.PlaysGoal == 0) a = 0.15;
        const auto& real = goalie.Stats[0];
        if (real.Saves >= 100) {
            const double s = static_cast<double>(real.Saves) / (real.GoalsAgainst + real.Saves);
            if (s > 0.85 && s < 0.88)
                a += 0.012;
            else if (s > 0.92 && s < 0.97)
                a -= 0.012;
        }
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
        g.GoalChance += a;
    }

    if (!rush) g.GoalChance = std::min(g.GoalChance, g.ShootPct * 1.9);
    if (rush) {
        g.GoalChance += 0.1;
        if (g.RushType == "1-0") g.GoalChance += 0.1;
        if (g.SkatersOnIce[P] < g.SkatersOnIce[D]) {
            g.GoalChance -= 0.02;
            if (g.TeamShortHandedGoals >= dice.RollDie(5)) {
                const int h = shooter.Stats[0].ShortHandedGoals;
                if (h >= 2 + dice.RollDie(3)) g.GoalChance *= 1.5;
                if (h <= dice.RollDie(2)) g.GoalChance *= 0.2;
                if (h == 0) g.GoalChance *= 0.1;
            }
        }
    }
    g.GoalChance = std::min(g.GoalChance, 0.5);

    const double pct = sides.ShootingPct[P][slot];
    const double playmaking = pct < 0.09 ? 0.1 : (pct < 0.13 ? 0.4 : (pct < 0.19 ? 0.7 : 1.0));
    g.GoalChance += sides.AssistsPer60[1][P][slot] / 100 * playmaking;
    g.GoalChance *= 1.12;

    if (shooter.BaseYear <= 1973 && g.ChosenSlot >= 4) g.GoalChance *= 1.05;
    if (shooter.BaseYear <= 1973) g.GoalChance *= 1.08;
    if (shooter.BaseYear >= 2012) g.GoalChance *= 1.05;

    int goalieYear = Player(g, P, OnIce(g, P, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = Player(g, D, OnIce(g, D, 6)).BaseYear;
    if (goalieYear == 0) goalieYear = 2010;
    if (!college) {
        const double s = (100 - Era(ctx, goalieYear).ProSavePct) / 100;
        if (s > 0.11) g.GoalChance *= 1.07;
        if (s > 0.12) g.GoalChance *= 1.05;
    } else if ((100 - Era(ctx, goalieYear).CollegeSavePct) / 100 > 0.11) {
        g.GoalChance *= 1.07;
    }

    double inChance = g.GoalChance;
    double midChance = g.GoalChance;
    double outChance = g.GoalChance;
    g.EraShootPct = 0.09;
    if (shooter.StatsKindFlag != "C" && shooter.BaseYear > 1920 && shooter.BaseYear < 2100) {
        g.EraShootPct = (100 - Era(ctx, shooter.BaseYear).ProSavePct) / 100;
        const auto& real = shooter.Stats[0];
        const double p = static_cast<double>(real.Goals) / (real.ShotsOnGoal + 1);
        if (p > 0.02 && g.EraShootPct > 0.06 && real.ShotsOnGoal >= 51 && p / g.EraShootPct > 1.1)
            g.GoalChance = (p + 2) / (g.EraShootPct + 2) * g.GoalChance;
    }

    const double chance = g.GoalChance;
    switch (g.ChosenSlot) {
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
            if (shooter.PlaysDefense == 0) g.GoalChance *= 1.2;
            break;
        default:
            break;
    }

    const int style = shooter.ScoringOutRating - shooter.ScoringInRating;
    inChance -= 0.002 * (style + 2);
    midChance -= 0.001 * (style + 1);
    outChance += 0.002 * (style - 2);
    if (outChance + 0.03 > midChance) midChance = outChance + 0.03;
    if (midChance + 0.03 > inChance) inChance = midChance + 0.03;

    if (rules.AlternateReality == 1) g.GoalChance *= 1 + shooter.RealityAdjustment * 0.005;

    g.ShotZone = 0;
    const int spot = g.SpotCodes[static_cast<std::size_t>(chosen)];
    if (!rush) {
        if (spot >= 3 && spot <= 5) g.ShotZone = spot - 2;
    } else {
        g.ShotZone = 4;
    }
    if (g.ShotZone == 0) {
        if ((g.ChosenSlot >= 1 && g.ChosenSlot <= 3) || g.ChosenSlot == 6) {
            g.ShotZone = 2;
            if (dice.RollDie(10) <= 7) g.ShotZone = 3;
        } else if (g.ChosenSlot == 4 || g.ChosenSlot == 5) {
            g.ShotZone = 3;
        }
    }
    if (StartsWith(g.PlaySituation, "OFFENSE") && spot == 1 && g.WraparoundChance == 1) g.ShotZone = 1;

    if (!rush) {
        if (g.ShotZone == 1)
            g.GoalChance = inChance;
        else if (g.ShotZone == 2)
            g.GoalChance = midChance;
        else if (g.ShotZone == 3)
            g.GoalChance = outChance;
    }

    const double e = g.EraShootPct;
    if (g.ShotZone == 1) {
        g.GoalChance = std::max(g.GoalChance, 1.2 * e);
        if (g.GoalChance > 3.5 * e) g.GoalChance = 3.8 * e;
    } else if (g.ShotZone == 2) {
        g.GoalChance = std::max(g.GoalChance, 0.8 * e);
        if (g.GoalChance > 2.3 * e) g.GoalChance = 2.3 * e;
    } else if (g.ShotZone == 3) {
        g.GoalChance = std::max(g.GoalChance, 0.1 * e);
        if (g.GoalChance > 0.95 * e) g.GoalChance = 0.95 * e;
    }

    if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) {
        const double w = (g.ShotZone == 1 || g.ShotZone == 2) ? 1.5 : 0.5;
        g.GoalChance += w * 0.006;
        if (g.AnalysisMode != 1) {
            g.GoalChance *= g.PowerPlayFactor;
            if (shooter.BaseYear <= 1965 + dice.RollDie(10)) g.GoalChance += 0.008;
        }
        if (g.SkatersOnIce[P] == g.SkatersOnIce[D] + 2) g.GoalChance = w * 0.004 + g.GoalChance + 0.1;
        if (spot == 5) g.GoalChance = g.GoalChance * 1.1 + 0.01;
    }

    if (DefendingNetEmpty(g)) g.GoalChance = (g.GoalChance + 0.15) * 1.15;
    g.GoalChance = std::min(g.GoalChance, 0.45);
    if (g.PlaySituation == "OFFENSE-ZONE" && g.ActingSlot == g.ZoneEntryCarrier) g.GoalChance *= 0.5;

    g.PassWeight = 0;
    switch (ManpowerEdge(g)) {
        case -2:
            g.ClearWeight = 100;
            break;
        case -1:
            g.ClearWeight = 50;
            break;
        case 0:
            g.ClearWeight = 20;
            break;
        default:
            g.ClearWeight = 0;
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Penalty weights.

void ComputePenaltyWeights(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.PlaySituation == "OFFENSE-ZONE" || g.PlaySituation == "OFFENSE-SHOOTER" ||
        g.PlaySituation == "RUSH")
        return;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const double pef = g.PenaltyEraFactor;
    const int regulation = RegulationPeriods(ctx);
    int& pdw = g.PenaltyDefWeight;

    pdw = RoundWeight(((pef * 1.3 + 1) / 2.3) * 43);
    if (g.PenaltyRateFactor > 0) pdw = RoundWeight(pdw / g.PenaltyRateFactor);
    Scale(pdw, g.SkatersOnIce[D] < g.SkatersOnIce[P] ? 0.4 : 1.2);
    if (rules.FightFrequency != 3) Scale(pdw, 1 + (rules.FightFrequency - 3) * 0.1);
    if (IsCollege(SideTeamRecord(ctx, 2))) Scale(pdw, 0.7);

    // Replay tracking of one defender's penalty rate against his real season.
    if (g.AnalysisMode != 1 && rules.GameEra < 2 && ctx.league.TeamTables.MixedSeasonYears != 1 &&
        !g.Sides.PlayoffGame && g.CurrentPeriod >= dice.RollDie(2) && rules.FightFrequency == 3 &&
        sameTeamYears(ctx) && g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 &&
        rules.AlternateReality != 1) {
        const int s = slotIndex(OnIce(g, D, dice.RollDie(5)));
        const core::PlayerRecord& p = Player(g, D, s);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        const auto& sides = g.Sides;
        if (s >= 1 && real.GamesPlayed * sides.IceMinutesPerGame[1][D][s] > 200 &&
            real.PenaltyMinutes >= 26 && replay.PenaltyMinutes >= 5 &&
            replay.GamesPlayed * sides.IceMinutesPerGame[2][D][s] > 25 && real.GamesPlayed >= 6 &&
            replay.GamesPlayed >= 3 && sides.PenaltyMinutesPer60[1][D][s] > 0) {
            const double q = sides.PenaltyMinutesPer60[2][D][s] / sides.PenaltyMinutesPer60[1][D][s];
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

    if (g.AnalysisMode != 1) {
        for (int k : {0, 3, 5, 7})
            if (g.TeamPenaltyMinutes[D] > g.TeamPenaltyMinutes[P] + k + dice.RollDie(3)) Scale(pdw, 0.5);
        const float r = dice.Fraction();
        float threshold = 0;
        if (g.CurrentPeriod == 1)
            threshold = r * 3.0f + 3.0f;
        else if (g.CurrentPeriod == 2)
            threshold = r * 5.0f + 8.0f;
        else
            threshold = r * 5.0f + 10.0f;
        if (threshold <= static_cast<float>(g.PenaltySummaryCount)) Scale(pdw, 0.3);
    }
    if (g.CurrentPeriod >= 4) Scale(pdw, 0.25);
    if (EffectiveSkaters(g, P) != EffectiveSkaters(g, D)) {
        Scale(pdw, 0.25);
        if (pdw < 1) pdw = 1;
    }
    if (g.NeutralIce != "Y") Scale(pdw, D == 1 ? 1.03 : 0.97);
    if (g.CurrentPeriod == regulation) {
        if (g.PeriodSecondsLeft < 420) Scale(pdw, 0.5);
        if (g.PeriodSecondsLeft < 150) Scale(pdw, 0.3);
    }
    if (g.Sides.PlayoffGame) {
        if (g.CurrentPeriod == 1) {
            Scale(pdw, 0.99);
        } else if (g.CurrentPeriod == 2) {
            Scale(pdw, 0.96);
        } else {
            Scale(pdw, 0.99);
            if (g.PeriodSecondsLeft < 720) Scale(pdw, 0.9);
            if (g.PeriodSecondsLeft < 360) Scale(pdw, 0.9);
            if (g.PeriodSecondsLeft < 180) Scale(pdw, 0.9);
        }
    }
    pdw = RoundWeight((g.SideDzAggressiveness[D] + 1) * 0.25 * pdw);
    pdw = RoundWeight((g.SideForecheckers[D] + 1) / 2.2 + pdw);
    g.PenaltyOffWeight = RoundWeight(pef);

    if (pef < 1.5) {
        int boxed = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.Sides.SidePlayers[D][slot].TeamNumber == g.Sides.SideTeam[D] &&
                g.PenaltyBoxSeconds[D][slot] >= 1)
                ++boxed;
        if (boxed >= 4)
            Scale(pdw, 0.1);
        else if (boxed >= 3)
            Scale(pdw, 0.3);
    }

    double f = 6.75 / (g.UnitDiscipline[D] + 1);
    if (!(f <= 1.1)) f = 1.1;  // also catches a discipline of -1
    if (f < 0.9) f = 0.9;
    if (g.SkatersOnIce[1] < 5 || g.SkatersOnIce[2] < 5) f = 1;
    Scale(pdw, f);

    if (g.PenaltyOffWeight > 25) g.PenaltyOffWeight = 25;
    g.PenaltyBothWeight = RoundWeight(pdw * 0.07);
    if (pef >= 1.3) {
        g.PenaltyBothWeight = RoundWeight(pdw * 0.2 + g.PenaltyBothWeight);
        Scale(pdw, 0.8);
    }
    if (g.CurrentPeriod == 1 && g.PeriodSecondsLeft >= 841) {
        Scale(g.PenaltyBothWeight, 0.7);
        if (g.PeriodSecondsLeft >= 1021) Scale(g.PenaltyBothWeight, 0.7);
    }

    ctx.penalties.ComputeFightLikelihood(ctx);

    if (g.CurrentPeriod > regulation) {
        Scale(pdw, 0.2);
        Scale(g.PenaltyOffWeight, 0.2);
        Scale(g.PenaltyBothWeight, 0.2);
        Scale(g.FightWeight, 0.05);
    }
    if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) {
        for (int pass = 0; pass < (g.AnalysisMode == 0 ? 2 : 1); ++pass) {
            const double factor = pass == 0 ? 0.5 : 0.2;
            Scale(pdw, factor);
            Scale(g.PenaltyOffWeight, factor);
            Scale(g.PenaltyBothWeight, factor);
            Scale(g.FightWeight, factor);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Base weights in the offensive zone.

namespace {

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
    Game& g = ctx.game;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const std::string& call = g.PlayCall;
    const int carrierPassing = Player(g, P, slotIndex(g.ActingSlot)).PassingRating;
    g.ClearWeight = 0;

    if (g.PlaySituation == "OFFENSE-ZONE") {
        if (call == "SHOOT" || call == "PLAY-SHOOT") {
            g.ShotWeight = 1000;
        } else if (call == "PLAY-TO") {
            g.ShotWeight = 0;
        } else if (call == "CLEAR") {
            g.PassWeight = 0;
            g.ShotWeight = 0;
            g.ClearWeight = 950;
        } else if (call == "RETREAT") {
            const int plain = g.SkatersOnIce[P] - g.SkatersOnIce[D];
            int w = 700;
            if (plain == 1)
                w += 100;
            else if (plain == 2)
                w += 200;
            g.PassWeight = std::clamp(w, 350, 950);
            g.ShotWeight = 0;
        } else {
            g.ShotWeight = g.ClearWeight = g.SetupWeight = 0;
            g.PassWeight = passWeight(carrierPassing, SkaterDifference(g), 200, 300);
        }
        return;
    }
    if (g.PlaySituation != "OFFENSE-SHOOTER") return;
    if (call == "SHOOT") {
        g.ShotWeight = 1000;
        g.PassWeight = 0;
    } else if (call == "PENETRATE") {
        g.PassWeight = 0;
        g.ShotWeight = 600;
        const int defense = Player(g, D, slotIndex(g.CoveringDefenderSlot)).DefenseRating;
        g.GoalChance = (100 - defense) * 0.0005 + g.GoalChance * 1.05;
        if (g.AnalysisMode != 1) {
            const int roll = ctx.dice.RollDie(4);
            if (roll == 1)
                g.GoalChance *= 1.4;
            else if (roll == 2)
                g.GoalChance *= 0.6;
        }
    } else if (call == "CLEAR") {
        g.PassWeight = 0;
        g.ShotWeight = 0;
        g.ClearWeight = 950;
    } else if (call == "PASS") {
        g.ShotWeight = g.SetupWeight = g.ClearWeight = 0;
        g.PassWeight = passWeight(carrierPassing, ManpowerEdge(g), 300, 400);
    }
}

// ---------------------------------------------------------------------------------------------
// Rush.

namespace {

// Picks the rushing skater who shoots. Ends for any ice that holds a player: after 100 tries
// players without a stick count, after 1000 forwards join the rush.
void pickRushShooter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    bool anyPlayer = false;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) anyPlayer = anyPlayer || OnIce(g, P, pos) >= 1;
    if (!anyPlayer) return;  // nobody to shoot: the acting player stands

    for (long tries = 1;; ++tries) {
        const int pos = dice.RollDie(6);
        const int slot = slotIndex(OnIce(g, P, pos));
        if (tries > 1000 && slot >= 1 && (pos <= 3 || dice.RollDie(10) == 1))
            g.RushJoiners[static_cast<std::size_t>(pos)] = 1;
        if (g.RushJoiners[static_cast<std::size_t>(pos)] != 1 || slot < 1) continue;
        if (g.NoStick[P][slot] != 0 && tries <= 100) continue;

        const double goals = g.Sides.GoalsPer60[1][P][slot];
        const double ratio = g.Sides.AssistsPer60[1][P][slot] / (goals + 0.01);
        bool chosen = false;
        if (dice.RollDie(2) == 1) {
            const double a = 2 * fraction(dice);
            const double b = 2 * fraction(dice);
            if (a + 1.71 - b > ratio) chosen = true;
        }
        if (3 * fraction(dice) + 1.5 < ratio) chosen = false;
        if (dice.RollDie(20) == 1) chosen = true;
        if (fraction(dice) + 0.5 < goals && pos >= 4) chosen = true;
        if (g.SkatersOnIce[P] == 3 && dice.RollDie(5) == 1) chosen = true;
        if (dice.RollDie(100) == 1) chosen = true;
        if (chosen || tries > 100000) {  // the last guard only bounds a damaged rate table
            g.ActingSlot = slot;
            g.ChosenSlot = pos;
            const std::string& name = Player(g, P, slot).ShortName;
            const auto last = name.find_last_not_of(' ');
            g.ActingPlayerName.assign(name, 0, last == std::string::npos ? 0 : last + 1);
            return;
        }
    }
}

}  // namespace

void SetRushWeights(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const bool breakaway = g.RushType == "1-0";

    g.ClearWeight = 0;
    g.ShotWeight = breakaway ? 995 : 800;
    if (g.PlayCall == "PASS") {
        g.ShotWeight = 0;
        g.SetupWeight = 700;
    } else if (g.PlayCall == "CLEAR") {
        g.ShotWeight = 0;
        g.SetupWeight = 0;
        g.ClearWeight = 1000;
    }

    if (g.ManualEntry != 1) pickRushShooter(ctx);

    g.GoalChance = 0.094;
    double a = 0;
    if (!DefendingNetEmpty(g)) {
        const core::PlayerRecord& goalie = Player(g, D, OnIce(g, D, 6));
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
    g.GoalChance += a;
    if (Player(g, P, slotIndex(g.ActingSlot)).PlaysDefense == 1) g.GoalChance *= 1.5;
    g.GoalChance += breakaway ? 0.2 : 0.1;
    g.GoalChance = std::max({g.GoalChance, 0.05, 2 * g.BaseGoalChance});
    if (breakaway) g.GoalChance = std::max(g.GoalChance, 2.5 * g.BaseGoalChance);
    g.GoalChance = std::min(g.GoalChance, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Neutral and defensive zones.

void SetZoneWeights(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const int diff = SkaterDifference(g);
    const bool ahead = diff > 0;
    const bool behind = diff < 0;
    const bool analysis = g.AnalysisMode == 1;

    g.SetupWeight = g.PotentialApplies == 1 ? RoundWeight(g.PlayPotential * 30) : 30;
    if (behind) g.SetupWeight = 0;
    if (ahead) {
        g.SetupWeight += 180;
        if (diff >= 2) g.SetupWeight += 100;
    }
    g.SetupWeight = std::min(g.SetupWeight, 500);

    g.ShotWeight = 350;
    if (ahead && g.ActingSlot >= 1) {
        const core::PlayerRecord& carrier = Player(g, P, slotIndex(g.ActingSlot));
        g.ShotWeight += 180;
        if (!analysis && carrier.BaseYear <= 1965 + dice.RollDie(10)) Scale(g.ShotWeight, 1.1);
        if (g.SkatersOnIce[D] == g.SkatersOnIce[P] - 2) g.ShotWeight += 250;
        const double x = Era(ctx, carrier.BaseYear).ProPowerPlayPct;
        if (x > 5) Scale(g.ShotWeight, x / 17.8);
        if (!analysis) Scale(g.ShotWeight, g.PowerPlayFactor);
    }
    const int system = g.SideOffensiveSystem[P];
    if (system == 1 || system == 2)
        g.ShotWeight += 25;
    else if (system == 3)
        g.ShotWeight -= 25;
    if (g.ExtraAttacker[P] * g.ExtraAttackerOnIce[P] == 1) g.ShotWeight = 800;
    if (DefendingNetEmpty(g)) {
        g.ShotWeight = 700;
        g.SetupWeight = 50;
        if (!analysis) g.GoalChance = std::clamp(g.GoalChance, 0.1, 0.3);
    }
    if (behind) g.SetupWeight = 0;
    g.ClearWeight = 150;
    if (g.Sides.SideControl[P] == "C" && g.SideScores[P] < g.SideScores[D] &&
        g.CurrentPeriod >= RegulationPeriods(ctx) && g.PeriodSecondsLeft < 61)
        g.ClearWeight = 0;

    const std::string& call = g.PlayCall;
    const int d = ManpowerEdge(g);
    if (call == "SHOOT") {
        g.ShotWeight = 1000;
        g.ClearWeight = 0;
        g.SetupWeight = 0;
    } else if (call == "SAFE") {
        Scale(g.SetupWeight, 0.45);
        Scale(g.ShotWeight, 0.45);
        Scale(g.ClearWeight, 1.5);
        g.PenaltyOffWeight = 0;
    } else if (call == "DUMP/CHASE") {
        Scale(g.SetupWeight, 0.2);
        Scale(g.ShotWeight, 0.2);
        Scale(g.ClearWeight, 2);
        g.PenaltyOffWeight = 0;
        if (d == -2) {
            g.ClearWeight = 300;
            g.ShotWeight = 10;
            g.SetupWeight = 0;
        } else if (d == -1) {
            g.ClearWeight = 400;
            g.ShotWeight = 30;
            g.SetupWeight = 0;
        }
    } else if (call == "AGGRESSIVE" || call == "SKATE/PASS") {
        if (call == "AGGRESSIVE") {
            Scale(g.SetupWeight, 1.1);
            Scale(g.ShotWeight, 1.1);
        } else {
            Scale(g.SetupWeight, 1.03);
            Scale(g.ShotWeight, 1.03);
            if (!analysis) {
                for (int pos = 1; pos <= 5; ++pos) {
                    const int slot = OnIce(g, P, pos);
                    if (slot < 1) continue;
                    const core::PlayerRecord& p = Player(g, P, slot);
                    const bool skates = p.SkatingRating >= dice.RollDie(4) + 6;
                    const bool passes = p.PassingRating >= dice.RollDie(4) + 6;
                    if (skates || passes) {
                        Scale(g.ShotWeight, 1.01);
                        Scale(g.SetupWeight, 1.01);
                    }
                }
            }
        }
        g.ClearWeight = 0;
        Scale(g.PenaltyOffWeight, 2.5);
        if (d == -2)
            g.ShotWeight = 150;
        else if (d == -1)
            g.ShotWeight = 250;
    } else if (call == "CLEAR") {
        if (d == -2)
            g.ClearWeight = 500;
        else if (d == -1)
            g.ClearWeight = 700;
        else if (d == 0)
            g.ClearWeight = 990;
        g.ShotWeight = 0;
        g.SetupWeight = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Shot-weight corrections.

namespace {

// The replay-against-real ladder of the special-teams step.
void specialTeamsLadder(int& weight, double q, core::Dice& dice) {
    if (q >= 1.2 + 0.2 * fraction(dice))
        Scale(weight, 0.2);
    else if (q >= 1.0 + 0.2 * fraction(dice))
        Scale(weight, 0.5);
    else if (q <= 1 - 0.2 * fraction(dice))
        Scale(weight, 1.5);
}

void specialTeamsScoring(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    for (int pos = 1; pos <= 3; ++pos) {
        const int slot = OnIce(g, P, pos);
        if (slot < 1) continue;
        const core::PlayerRecord& p = Player(g, P, slot);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (real.GamesPlayed < 20 || real.PowerPlayGoals < 3) continue;
        const double share = static_cast<double>(real.PowerPlayGoals) / (real.Goals + 1);
        const double replayShare = static_cast<double>(replay.PowerPlayGoals) / (replay.Goals + 1);
        const double s = std::clamp(share / (0.58 / 2.67), 0.1, 1.9);
        if (g.SkatersOnIce[P] == g.SkatersOnIce[D]) {
            Add(g.ShotWeight, -(s - 1) * 20);
        } else if (g.SkatersOnIce[P] > g.SkatersOnIce[D]) {
            Add(g.ShotWeight, (s - 1) * 40);
            const int teamGoals =
                rosterRealSum(g, P, [](const core::StatBlockRecord& b) { return b.PowerPlayGoals; });
            if (teamGoals < dice.RollDie(6)) continue;
            specialTeamsLadder(g.ShotWeight, replayShare / share, dice);
        } else {
            Scale(g.ShotWeight, 0.93);
            if (p.BaseYear <= 1960 + dice.RollDie(25)) Scale(g.ShotWeight, 0.5);
            if (g.TeamShortHandedGoals < dice.RollDie(3)) continue;
            const double h = static_cast<double>(real.ShortHandedGoals) / (real.GamesPlayed + 1);
            const double hReplay = static_cast<double>(replay.ShortHandedGoals) / (replay.GamesPlayed + 1);
            const double u = std::clamp(h / (0.08 / 2.67), 0.1, 1.9);
            Add(g.ShotWeight, (u - 1) * 30);
            if (real.ShortHandedGoals < dice.RollDie(2)) Scale(g.ShotWeight, 0.2);
            if (real.ShortHandedGoals == 0) Scale(g.ShotWeight, 0.01);
            if (h > 0) specialTeamsLadder(g.ShotWeight, hReplay / h, dice);
        }
    }
}

int replayGames(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

}  // namespace

void CorrectShotWeight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const bool analysis = g.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);
    const core::TeamRecord& puckTeam = SideTeamRecord(ctx, P);

    if (g.ShotWeight >= 101 && g.ShotWeight < 900 && !analysis && g.SideOffenseFactor[P] > 0) {
        Scale(g.ShotWeight, g.SideOffenseFactor[P]);
        Scale(g.ShotWeight, g.SideDefenseFactor[D]);
    }
    if ((rules.GameEra == 0 || rules.GameEra == 1) && g.ShotWeight >= 101 && g.ShotWeight < 900 && !analysis)
        specialTeamsScoring(ctx);

    if (DefendingNetEmpty(g)) g.GoalChance = std::max(g.GoalChance, 0.35);

    const UsageRules usage = usageRules(ctx);
    if (g.ExtraAttacker[D] == 0 && usage.goalies) {
        g.GoalieUsageLevel = UsageLevel(Player(g, D, OnIce(g, D, 6)), *usage.goalieThresholds);
        if (g.GoalieUsageLevel == 1)
            g.GoalChance = g.GoalChance * 1.15 + 0.005;
        else if (g.GoalieUsageLevel == 2)
            g.GoalChance = g.GoalChance * 1.25 + 0.01;
        else if (g.GoalieUsageLevel == 3)
            g.GoalChance = g.GoalChance * 1.35 + 0.015;
    }
    if (usage.skaters && g.ActingSlot >= 1) {
        g.ShooterUsageLevel = UsageLevel(Player(g, P, slotIndex(g.ActingSlot)), *usage.skaterThresholds);
        if (g.ShooterUsageLevel >= 1) {
            const double f = 1.0 - 0.1 * g.ShooterUsageLevel;
            g.GoalChance *= f;
            Scale(g.ShotWeight, f);
        }
    }
    g.DefenderUsageLevel = 0;
    if (usage.skaters) {
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = OnIce(g, D, pos);
            if (slot < 1) continue;
            const int level = UsageLevel(Player(g, D, slot), *usage.skaterThresholds);
            if (level >= 1) g.DefenderUsageLevel = level * (pos <= 3 ? 1 : 3);
        }
        if (g.DefenderUsageLevel > 0) {
            const double f = 1 + 0.02 * g.DefenderUsageLevel;
            g.GoalChance *= f;
            Scale(g.ShotWeight, f);
        }
    }

    // Replay tracking of the skaters' shot rates, additive.
    if (g.ShotWeight >= 51 && g.ShotWeight < 900 && !analysis && !g.Sides.PlayoffGame &&
        g.Sides.GameKind != "E" && puckTeam.TeamKind != "D" && sameTeamYears(ctx) &&
        rules.AlternateReality != 1 && g.GoalieUsageLevel == 0 && g.ShooterUsageLevel == 0 &&
        replayGames(puckTeam) >= dice.RollDie(5)) {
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
            g.ShotWeight += step;
            g.SetupWeight += step;
        }
        g.ShotWeight = std::min(g.ShotWeight, 950);
    }

    // Ratings of the units and the defending side's zone strategy.
    if (g.ShotWeight >= 51 && g.ShotWeight <= 950) {
        const double unitOffense = g.UnitOffenseRating[P];
        const double unitDefense = g.UnitDefenseRating[D];
        if (EffectiveSkaters(g, P) > EffectiveSkaters(g, D)) Scale(g.ShotWeight, 1.3);
        const double era = SideTeamRecord(ctx, D).SeasonYear < 1971 ? 1.1 : 1.0;
        Scale(g.ShotWeight, 1 + (25 - 5 * unitDefense) * 0.04 * era);
        if (Player(g, P, OnIce(g, P, 4)).PlaysDefense == 0 || Player(g, P, OnIce(g, P, 5)).PlaysDefense == 0)
            Scale(g.ShotWeight, 0.95);
        Scale(g.ShotWeight, 1 + (5 * unitOffense - 25) * 0.04);
        if (unitOffense >= 6) Add(g.ShotWeight, (unitOffense - 6) * 10);
        if (unitOffense < 4 && g.ShotWeight >= 51) Add(g.ShotWeight, -(4 - unitOffense) * 10);
        if (g.PotentialApplies == 1) Add(g.ShotWeight, (g.PlayPotential - 5.8) * 20);
        if (IsOffenseSituation(g.PlaySituation)) {
            const int a = EffectiveSkaters(g, P) > EffectiveSkaters(g, D) ? g.SidePkDzAggressiveness[D]
                                                                          : g.SideDzAggressiveness[D];
            g.ShotWeight = g.ShotWeight - 50 * a + 150;
            g.GoalChance -= (3 - a) * 0.005;
        }
        Scale(g.ShotWeight, 0.995);
        if (g.CurrentPeriod >= regulation && g.PeriodSecondsLeft < dice.RollDie(360) + 360 &&
            g.SideScores[P] < g.SideScores[D]) {
            for (int k = 120; k >= 40; k -= 20)
                if (g.PeriodSecondsLeft <= k) Scale(g.ShotWeight, 1.01);
        }
        g.ShotWeight = std::min(g.ShotWeight, 950);
    }

    g.ShotWeight = std::clamp(g.ShotWeight, 0, 1000);
    if (g.CurrentPeriod > regulation && !analysis) Scale(g.ShotWeight, 0.8);

    // Replay tracking of one random skater's shot rate, multiplicative.
    if (!g.Sides.PlayoffGame && g.Sides.GameKind != "E" && !analysis && g.ShotWeight >= 51 &&
        g.ShotWeight < 800 && puckTeam.TeamKind != "D" && sameTeamYears(ctx) && g.SkatersOnIce[P] >= 4 &&
        g.ShooterUsageLevel == 0) {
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
                Scale(g.ShotWeight, f);
                Scale(g.SetupWeight, f);
            }
        }
    }

    if (g.PeriodSecondsLeft <= dice.RollDie(3) + 3 && g.ShotWeight >= 51 && !analysis) {
        g.ShotWeight = 1000;
        g.GoalChance *= 0.5;
    }
}

// ---------------------------------------------------------------------------------------------
// Zone steps and turnover shares.

void ApplyZoneSteps(GameContext& ctx) {
    Game& g = ctx.game;
    const std::string& situation = g.PlaySituation;
    const std::string& call = g.PlayCall;
    const int spot = g.SpotCodes[static_cast<std::size_t>(positionIndex(g.ChosenSlot))];
    const int F = g.SideForecheckers[g.DefendingSide];
    const bool offense = IsOffenseSituation(situation);
    const bool defenseZone = situation == "DEFENSE-ZONE";

    if (offense) {
        if ((spot == 1 || spot == 2) && g.ShotWeight >= 1) g.ShotWeight = 0;
        g.ClearWeight = 0;
    }
    if (defenseZone) g.OffsidesWeight = ctx.rules().NoTwoLinePass == 0 ? 68 : 45;
    if (call == "CLEAR") g.OffsidesWeight = 0;
    if (defenseZone) {
        Add(g.ShotWeight, -(F - 1.5) * 50);
        Add(g.SetupWeight, -(F - 1.5) * 50);
        g.GoalChance += (F - 1.5) * 0.003;
    }
    const int diff = SkaterDifference(g);
    if (diff < 0) g.SetupWeight = 0;
    g.SetupWeight = std::clamp(g.SetupWeight, 0, 700);
    if (g.SetupWeight >= 1)
        Scale(
            g.ShotWeight,
            (1000.0 - g.SetupWeight - g.PenaltyOffWeight - g.PenaltyDefWeight - g.PenaltyBothWeight) / 1000);

    double& toDefense = g.ToDefenseShare;
    double& toNeutral = g.ToNeutralShare;
    double& toRush = g.ToRushShare;
    toDefense = 0.12;
    toNeutral = 0.55;
    if (situation == "NEUTRAL-ZONE") toNeutral *= 0.35;
    toRush = 30 + 2 * fraction(ctx.dice) < g.EraShotsPerGame ? 0.05 : 0.04;
    if (g.PotentialApplies == 1) {
        const double k = g.PlayPotential > 2.5 ? 5 / g.PlayPotential : 2.0;
        toDefense *= k;
        toNeutral *= k;
        toRush *= k;
    }
    if (diff > 0) {
        toDefense *= 0.4;
        toNeutral *= 0.4;
    }
    if (defenseZone) {
        toDefense = toDefense * 0.8 * F / 1.5 + toDefense * 0.2;
        toNeutral = toNeutral * 0.8 * F / 1.5 + toNeutral * 0.2;
    }

    const int d = ManpowerEdge(g);
    if (call == "PENETRATE") {
        toDefense = 0;
        toNeutral = 0;
        toRush = 0.2;
    } else if (call == "CLEAR") {
        toDefense = 1;
        toNeutral = 0;
        toRush = 0;
    } else if (call == "PASS" || call == "PLAY-TO" || call == "PLAY-SHOOT" || call == "SHOOT" ||
               call == "RUSH") {
        toDefense = 0;
        toNeutral = 0;
    } else if (call == "PASS-SAFE") {
        toDefense = 0;
        toNeutral = 0;
        toRush *= 0.2;
    } else if (call == "SAFE" || call == "DUMP/CHASE") {
        const double edge = d == -2 ? 2.0 : (d == -1 ? 1.5 : 1.0);
        toDefense *= 0.2 * edge;
        toNeutral *= 0.2 * edge;
        toRush *= 0.2;
    } else if (call == "SKATE/PASS") {
        toDefense = d == -2 ? 0.95 : 0.0;
        if (d == -1) toNeutral = 0.15;
    } else if (call == "AGGRESSIVE") {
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

    if (offense) {
        toDefense = 0;
        toNeutral = 0;
    }
    if (diff > 0) toRush = 0;
    if (situation == "NEUTRAL-ZONE") toDefense = 0;
    if (situation == "RUSH" && g.RushType == "1-0") {
        g.ClearWeight = 0;
        g.OffsidesWeight = 0;
    }
    if (call == "CLEAR") toRush = 0;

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

    const int system = g.SideOffensiveSystem[g.PuckSide];
    const double systemFactor = (system == 1 || system == 2) ? 1.2 : (system == 3 ? 0.8 : 1.0);
    toDefense *= systemFactor;
    toNeutral *= systemFactor;
    toRush *= systemFactor;
    const double sum = toDefense + toNeutral + toRush;
    if (sum > 1) {
        toDefense /= sum;
        toNeutral /= sum;
        toRush /= sum;
    }

    if (g.NeutralIce != "Y" && g.ShotWeight >= 51 && g.ShotWeight < 950) {
        if (g.PuckSide == 1) {
            Scale(g.ShotWeight, 0.95);
            g.GoalChance *= 0.95;
        } else {
            Scale(g.ShotWeight, 1 / 0.95);
            g.GoalChance /= 0.95;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Context modifiers.

void ComputeShotShares(GameContext& ctx) {
    Game& g = ctx.game;
    int year = Player(g, g.PuckSide, slotIndex(g.ActingSlot)).BaseYear;
    if (year < 1900 || year > 2050) year = 2014;
    const int spot = g.SpotCodes[static_cast<std::size_t>(positionIndex(g.ChosenSlot))];

    double onTarget = 0.53;
    if (year <= 2003) onTarget += g.SecondLeagueSeason != 0 ? 0.15 : std::min((2003 - year) * 0.003, 0.15);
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
    if (g.PlaySituation == "RUSH") {
        onTarget *= 1.3;
        miss *= 1.5;
        if (g.RushType == "1-0") {
            onTarget *= 1.3;
            miss = 1;
        }
    }
    clampShare(onTarget, 0.25, 0.95);
    g.OnTargetShare = onTarget;
    g.MissShare = std::min(miss, 1.0);
}

namespace {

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

void spreadGoalChance(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.PlayCall == "PENETRATE" && dice.RollDie(3) == 1 && g.AnalysisMode == 0) {
        g.GoalChance += spread(dice, 0.2);
        if (dice.RollDie(10) == 1)
            g.GoalChance += 0.27 * fraction(dice);
        else
            g.GoalChance -= 0.03;
        g.GoalChance = std::max(g.GoalChance, 0.05);
    }
    if (g.GoalChance > 0.06 + 0.09 * fraction(dice) && dice.RollDie(10) == 1)
        g.GoalChance += 0.2 * fraction(dice);
    const double now = g.GoalChance;
    auto swing = [&](double size) {
        if (dice.RollDie(5) == 1) {
            if (dice.RollDie(2) == 1)
                g.GoalChance += size * fraction(dice);
            else
                g.GoalChance -= size * fraction(dice);
        }
    };
    if (now > 0.11 + 0.07 * fraction(dice)) {
        g.GoalChance += spread(dice, 0.09);
        swing(0.1);
        g.GoalChance = std::max(g.GoalChance, 0.04);
    } else if (now > 0.07 + 0.05 * fraction(dice)) {
        g.GoalChance += spread(dice, 0.03);
        swing(0.05);
    } else if (now >= 0.02 + 0.03 * fraction(dice)) {
        g.GoalChance += spread(dice, 0.02);
        swing(0.04);
    } else {
        g.GoalChance += spread(dice, 0.01);
    }
}

bool onIceAt(const Game& g, int side, int slot, int lastPosition) {
    if (slot < 1) return false;
    for (int pos = 1; pos <= lastPosition; ++pos)
        if (OnIce(g, side, pos) == slot) return true;
    return false;
}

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
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const bool analysis = g.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);

    const int lastP = g.ExtraAttacker[P] * g.ExtraAttackerOnIce[P] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastP; ++pos) {
        const int slot = OnIce(g, P, pos);
        if (slot < 1) continue;
        const double e = g.PlayerEnergy[P][slotIndex(slot)];
        if (e < 80) {
            Scale(g.ShotWeight, 0.9);
            Scale(g.ShotWeight, 1 - (79 - e) * 0.007);
        }
    }
    const int lastD = g.ExtraAttacker[D] * g.ExtraAttackerOnIce[D] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastD; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.PlayerEnergy[D][slotIndex(slot)];
        if (e < 80) {
            Scale(g.ShotWeight, 1.1);
            Scale(g.ShotWeight, 1 + (75 - e) * 0.007);
        }
    }
    if (g.PlayCall == "SHOOT" || g.PlayCall == "PLAY-SHOOT") g.ShotWeight = 1000;
    if (g.Sides.PlayoffGame) Scale(g.ShotWeight, 1.05);
    if (g.CurrentPeriod == regulation && !analysis && g.PeriodSecondsLeft < dice.RollDie(60) + 60 &&
        g.SideScores[1] == g.SideScores[2] && g.ShotWeight >= 11 && g.ShotWeight < 900)
        Scale(g.ShotWeight, 1.1);

    ComputeShotShares(ctx);

    if (g.OffenseZoneFaceoffWin == 1) {
        Scale(g.ShotWeight, 1.1);
        if (g.SkatersOnIce[D] < g.SkatersOnIce[P]) Scale(g.ShotWeight, 1.2);
        Scale(g.PenaltyDefWeight, 0.2);
        Scale(g.PenaltyOffWeight, 0.2);
        Scale(g.PenaltyBothWeight, 0.2);
        g.ToDefenseShare = g.ToNeutralShare = 0;
        g.ShotWeight += g.ClearWeight + g.OffsidesWeight;
        g.ClearWeight = g.OffsidesWeight = 0;
    }

    const double pef = g.PenaltyEraFactor;
    const double m =
        pef >= 2.1 ? 1.44 : (pef >= 1.8 ? 1.38 : (pef >= 1.5 ? 1.32 : (pef >= 1.2 ? 1.26 : 1.2)));
    if (!analysis) {
        Scale(g.ShotWeight, m);
        Scale(g.PenaltyDefWeight, m);
        Scale(g.PenaltyOffWeight, m);
        Scale(g.PenaltyBothWeight, m);
    }

    if (g.ShootingFactor > 0) g.GoalChance /= g.ShootingFactor;
    if (!DefendingNetEmpty(g) && g.Sides.ShootingPct[P][slotIndex(g.ActingSlot)] < 0.01 &&
        g.GoalChance > 0.02)
        g.GoalChance = 0.015;

    if (dice.RollDie(4) == 1 || g.PlayCall == "PENETRATE") spreadGoalChance(ctx);

    if (g.Sides.SideControl[P] == "C") {
        Scale(g.ShotWeight, 1.03);
        g.GoalChance *= 1.01;
    }
    if (g.Sides.SideControl[D] == "C") {
        Scale(g.ShotWeight, 1 / 1.03);
        g.GoalChance /= 1.01;
    }

    if (g.SkatersOnIce[P] >= g.SkatersOnIce[D]) {
        for (int k = 1; k <= 2; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            if (onIceAt(g, P, g.ShadowTargets[kk][D], 5) && onIceAt(g, D, g.ShadowPlayers[kk][D], 5)) {
                g.GoalChance *= 1.03;
                Scale(g.ShotWeight, 1.03);
            }
        }
    }

    if (g.NoStick[D][slotIndex(OnIce(g, D, 6))] == 1 && OnIce(g, D, 6) >= 1) g.GoalChance += 0.03;
    if (g.ActingSlot >= 1) {
        const double e = g.PlayerEnergy[P][slotIndex(g.ActingSlot)];
        if (e < 80) g.GoalChance *= 1 - (79 - e) * 0.007;
    }
    for (int pos = 4; pos <= 5; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.PlayerEnergy[D][slotIndex(slot)];
        if (e < 80) g.GoalChance *= 1 + (79 - e) * 0.007;
    }

    if (g.SkatersOnIce[P] > g.SkatersOnIce[D] && g.ShotWeight < 850 && g.SetupWeight < 850 &&
        g.PlaySituation != "RUSH") {
        const int goalieSlot = OnIce(g, P, 6);
        const core::PlayerRecord& goalie = Player(g, P, goalieSlot);
        if (goalieSlot >= 1 && goalie.BaseYear > 1930 && goalie.BaseYear < 2100 &&
            goalie.StatsKindFlag != "C") {
            const double f = powerPlayEraFactor(Era(ctx, goalie.BaseYear).ProPowerPlayPct);
            Scale(g.ShotWeight, f);
            Scale(g.SetupWeight, f);
            g.GoalChance *= (f + 1) / 2;
            Scale(g.ShotWeight, g.PowerPlayFactor);
            Scale(g.SetupWeight, g.PowerPlayFactor);
        }
    }

    if (g.Sides.SideControl[P] == "H" && !analysis && g.ZoomTarget == "NONE") {
        const int period = std::clamp(g.CurrentPeriod, 0, 20);
        const int shots = g.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        double f = shots >= dice.RollDie(10) + 10 ? 0.9025 : 0.95;
        if (shots >= dice.RollDie(8) + 8 && g.PeriodSecondsLeft > dice.RollDie(600) + 600) f *= 0.97;
        g.GoalChance *= f;
        Scale(g.ShotWeight, f);
        Scale(g.SetupWeight, f);
    }

    if (g.SkatersOnIce[1] == 4 && g.SkatersOnIce[2] == 4) {
        Scale(g.SetupWeight, 1.2);
        if (g.ShotWeight >= 1) Scale(g.ShotWeight, 1.4);
    } else if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) {
        Scale(g.SetupWeight, 1.4);
        if (g.ShotWeight >= 1) Scale(g.ShotWeight, 1.7);
    }

    const double c = 1 + (g.ShotCalibration[0] - 5) * 0.1;
    g.OnTargetShare *= c;
    g.GoalChance *= c;

    // Replay tracking of the shooter's scoring against his real season.
    const core::TeamRecord& puckTeam = SideTeamRecord(ctx, P);
    if (sameTeamYears(ctx) && rules.AlternateReality != 1 && puckTeam.TeamKind != "D" &&
        !g.Sides.PlayoffGame && g.Sides.GameKind != "E" && !analysis && g.GoalieUsageLevel == 0 &&
        g.ShooterUsageLevel == 0 && g.ActingSlot >= 1 && g.GoalChance > 0.02) {
        const int slot = slotIndex(g.ActingSlot);
        const core::PlayerRecord& p = Player(g, P, slot);
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (real.ShotsOnGoal > dice.RollDie(20) + 10 && replay.ShotsOnGoal >= 4 &&
            real.Goals >= dice.RollDie(3) + 5 && replay.Goals >= 3) {
            const double realRate =
                static_cast<double>(real.Goals) / real.ShotsOnGoal * g.Sides.ShotPctFactor[P][slot];
            const double replayRate = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
            if (realRate > 0) {
                const double q = replayRate / realRate;
                if (q >= 1 + 0.03 * fraction(dice))
                    g.GoalChance = g.GoalChance * 0.8 - 0.01;
                else if (q <= 1 - 0.03 * fraction(dice))
                    g.GoalChance = g.GoalChance * 1.2 + 0.01;
                if (g.Sides.SideControl[1] == "C" && g.Sides.SideControl[2] == "C") {
                    if (q >= 1 + 0.03 * fraction(dice))
                        g.GoalChance = g.GoalChance * 0.9 - 0.01;
                    else if (q <= 1 - 0.03 * fraction(dice))
                        g.GoalChance = g.GoalChance * 1.1 + 0.01;
                    if (q > 1.01 + 0.2 * fraction(dice))
                        g.GoalChance *= 0.8;
                    else if (q < 0.99 - 0.2 * fraction(dice))
                        g.GoalChance *= 1.2;
                }
            }
        }
    }
    g.GoalChance = std::max(g.GoalChance, 0.005);

    // Replay tracking of both teams' records.
    if (!analysis && g.ShotWeight >= 101 && g.ShotWeight < 900 && sameTeamYears(ctx)) {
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
            Scale(g.ShotWeight, f);
            g.GoalChance *= f;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shot split.

void SplitShot(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool emptyNet = DefendingNetEmpty(g);
    const double shot = g.ShotWeight;

    g.GoalWeight = RoundWeight(shot * g.OnTargetShare * g.GoalChance);
    g.SaveWeight = RoundWeight((g.OnTargetShare - g.GoalChance) * shot);
    g.MissWeight = RoundWeight((shot - g.GoalWeight - g.SaveWeight) * g.MissShare);
    if (emptyNet) {
        g.MissWeight += g.SaveWeight;
        g.SaveWeight = 0;
    }
    g.BlockWeight = g.ShotWeight - g.SaveWeight - g.GoalWeight - g.MissWeight;
    if (g.PlayCall == "PENETRATE" || g.ShotZone == 1) {
        g.MissWeight = g.BlockWeight + g.MissWeight;
        Add(g.SaveWeight, 0.75 * g.MissWeight);
        Scale(g.MissWeight, 0.25);
        g.BlockWeight = 0;
    }

    if (g.AnalysisMode == 0) {
        const core::PlayerRecord& p = Player(g, g.PuckSide, slotIndex(g.ActingSlot));
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (real.GamesPlayed >= dice.RollDie(10) && replay.GamesPlayed >= dice.RollDie(5) &&
            replay.GamesPlayed > (0.1 + 0.2 * fraction(dice)) * real.GamesPlayed) {
            const double realRate = real.Goals / (real.GamesPlayed + 0.1);
            const double replayRate = replay.Goals / (replay.GamesPlayed + 0.1);
            if (replayRate > (1.1 + 0.2 * fraction(dice)) * realRate) Scale(g.GoalWeight, 0.7);
        }
    }

    if (emptyNet) {
        g.MissWeight = 0;
        g.SaveWeight = 0;
    }
    if (SkaterDifference(g) > 0) Scale(g.ClearWeight, 0.05);
    if (g.ShotWeight >= 1000) {
        g.ShotWeight = 1000;
        g.PassWeight = g.PenaltyDefWeight = g.PenaltyOffWeight = g.PenaltyBothWeight = 0;
        g.ClearWeight = g.OffsidesWeight = 0;
    }
    const bool clearCall = g.PlayCall == "CLEAR";
    if ((clearCall && g.PlaySituation == "RUSH") || (clearCall && g.ClearWeight < 950)) {
        g.ClearWeight = g.PlaySituation == "RUSH" ? 1000 : 950;
        g.ShotWeight = g.SetupWeight = g.PassWeight = 0;
        g.PenaltyDefWeight = g.PenaltyOffWeight = g.PenaltyBothWeight = 0;
    }
    if (emptyNet) {
        g.ShotWeight += g.SetupWeight;
        g.SetupWeight = 0;
    }
    Scale(g.BlockWeight, 1.3);
    int year = Player(g, g.PuckSide, slotIndex(g.ActingSlot)).BaseYear;
    if (year < 1900 || year > 2050) year = 2014;
    if (year <= 2003) Scale(g.BlockWeight, std::max(0.8 - (2003 - year) * 0.003, 0.6));
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = OnIce(g, g.DefendingSide, pos);
        if (slot >= 1 && g.NoStick[g.DefendingSide][slotIndex(slot)] == 1) Scale(g.BlockWeight, 0.8);
    }
}

// ---------------------------------------------------------------------------------------------
// Turnover remainder, gating and bands.

void FinishTurnoverWeight(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.ShotWeight == 1000) g.ClearWeight = 0;
    g.TurnoverWeight = 1000 - g.ShotWeight - g.SetupWeight - g.PenaltyDefWeight - g.PenaltyOffWeight -
                       g.PenaltyBothWeight - g.PassWeight - g.ClearWeight;
    if (g.PlaySituation == "RUSH" && g.RushType == "1-0" && g.ShotWeight < 950) g.ShotWeight = 950;
}

void ComputeOutcomeWeights(GameContext& ctx) {
    Game& g = ctx.game;
    ComputeGoalChance(ctx);
    ComputePenaltyWeights(ctx);
    if (IsOffenseSituation(g.PlaySituation))
        SetOffenseZoneWeights(ctx);
    else if (g.PlaySituation == "RUSH")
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

bool anyDoubleMinorInBox(const Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.PenaltyKindCode[side][slot] == 5 &&
                g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side])
                return true;
    return false;
}

void zeroPenalties(Game& g, bool fightToo) {
    g.PenaltyDefWeight = g.PenaltyOffWeight = g.PenaltyBothWeight = 0;
    if (fightToo) g.FightWeight = 0;
}

}  // namespace

void ApplyFinalGating(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int P = g.PuckSide;
    const int D = g.DefendingSide;
    const int regulation = RegulationPeriods(ctx);

    if (g.SkatersOnIce[D] == 3) g.PenaltyDefWeight = 0;
    if (g.SkatersOnIce[P] == 3) g.PenaltyOffWeight = 0;
    if ((g.SkatersOnIce[1] < 5 || g.SkatersOnIce[2] < 5) && anyDoubleMinorInBox(g)) zeroPenalties(g, false);
    if (g.PreviousResult == "PENALTY") zeroPenalties(g, false);
    if (std::abs(g.SideScores[1] - g.SideScores[2]) <= 2 && g.CurrentPeriod >= regulation &&
        g.PeriodSecondsLeft < 121)
        Scale(g.PassWeight, 1.5);
    if (g.ExtraAttacker[D] == 1) Scale(g.BlockWeight, 0.5);
    if (DefendingNetEmpty(g) && (g.PlaySituation == "DEFENSE-ZONE" || g.PlaySituation == "NEUTRAL-ZONE")) {
        if (g.PlayCall == "SHOOT") {
            g.ShotWeight = g.PlaySituation == "NEUTRAL-ZONE" ? 900 : 800;
            double goal = g.ShotWeight * g.GoalChance;
            if (g.PlaySituation == "DEFENSE-ZONE") goal *= 0.4;
            g.GoalWeight = RoundWeight(goal);
            g.BlockWeight = RoundWeight((g.ShotWeight - g.GoalWeight) * 0.2);
            g.MissWeight = g.ShotWeight - g.BlockWeight - g.GoalWeight;
            g.SetupWeight = g.PassWeight = g.ClearWeight = 0;
            zeroPenalties(g, false);
        } else if (g.PlayCall == "CLEAR") {
            g.ShotWeight = 0;
            g.ClearWeight = 1000;
            g.PassWeight = g.GoalWeight = g.MissWeight = g.BlockWeight = g.SaveWeight = 0;
            zeroPenalties(g, false);
        }
    }
    if (g.PlayCall == "SKATE/PASS") g.ClearWeight = 0;
    for (int* w :
         {&g.ShotWeight, &g.SetupWeight, &g.GoalWeight, &g.MissWeight, &g.SaveWeight, &g.BlockWeight})
        *w = std::max(*w, 0);

    if (g.Sides.SideControl[P] == "H" && rules.NoComputerPlayCalls == 1 && g.Sides.SideControl[D] == "C" &&
        g.SkatersOnIce[P] == g.SkatersOnIce[D]) {
        const int period = std::clamp(g.CurrentPeriod, 0, 20);
        const int shots = g.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        const double f = shots > dice.RollDie(4) + 11 ? 0.7 : 1.0;
        g.GoalChance *= f;
        Scale(g.ShotWeight, f);
        Scale(g.SetupWeight, f);
    }
    if (g.SkatersOnIce[1] != g.SkatersOnIce[2] && g.CurrentPeriod > regulation) zeroPenalties(g, true);
    if (g.CurrentPeriod == 1 && g.PeriodSecondsLeft > dice.RollDie(120) + 900) {
        Scale(g.PenaltyDefWeight, 0.3);
        Scale(g.PenaltyOffWeight, 0.3);
        Scale(g.PenaltyBothWeight, 0.3);
    }
    if (g.PeriodSecondsLeft < 20 || g.DelayedPenaltyState != 0 || g.LineChangeUnderway[0] == 1)
        zeroPenalties(g, true);

    const int d = g.PenaltyDefWeight;
    const int o = g.PenaltyOffWeight;
    const bool minors = rules.MinorPenalties != 0;
    const bool majors = rules.MajorPenalties != 0;
    if (!minors && !majors) {
        g.PenaltyDefWeight = 0;
        g.PenaltyOffWeight = 0;
    } else if (!minors) {
        Add(g.PenaltyDefWeight, -0.9 * d);
        Add(g.PenaltyOffWeight, -0.9 * o);
    } else if (!majors) {
        Add(g.PenaltyDefWeight, -0.1 * d);
        Add(g.PenaltyOffWeight, -0.1 * o);
    }
    if (!(minors && majors)) g.PenaltyBothWeight = 0;
    g.PenaltyDefWeight = std::max(g.PenaltyDefWeight, 0);
    g.PenaltyOffWeight = std::max(g.PenaltyOffWeight, 0);

    const int league = g.SecondLeagueSeason;
    if (league >= 1973 && league <= 1976) {
        Scale(g.SetupWeight, 1.3);
        g.GoalChance *= 1.3;
        Scale(g.PenaltyDefWeight, 1.3);
    } else if (league == 1978) {
        Scale(g.SetupWeight, 1.1);
        g.GoalChance *= 1.3;
        Scale(g.PenaltyDefWeight, 1.1);
    }
    if (g.ManualEntry == 1 && g.ManualShotLocation > 0) g.ShotZone = g.ManualShotLocation;
}

void BuildBands(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.SkatersOnIce[1] != g.SkatersOnIce[2] && anyDoubleMinorInBox(g)) zeroPenalties(g, true);
    const bool showVideo = ctx.setup != nullptr && ctx.setup->ShowShotVideo == 1;
    if (showVideo && g.FastMode == 0 && (g.ExtraAttacker[1] == 1 || g.ExtraAttacker[2] == 1))
        zeroPenalties(g, true);

    const bool clearBlocked = g.ExtraAttacker[g.PuckSide] == 1;
    if (g.PlayCall == "SHOOT" && g.ExtraAttacker[g.DefendingSide] == 1) g.OffsidesWeight = 0;

    const int b1 = g.SetupWeight;
    const int b2 = b1 + g.PenaltyDefWeight;
    const int b3 = b2 + g.PenaltyOffWeight;
    const int b4 = b3 + g.PenaltyBothWeight;
    const int b5 = b4 + g.FightWeight;
    const int b6 = b4 + g.PassWeight;
    const int b7 = b6 + g.GoalWeight;
    const int b8 = b7 + g.SaveWeight;
    const int b9 = b8 + g.BlockWeight;
    const int b10 = b9 + g.MissWeight;
    const int b11 = b10 + (clearBlocked ? 0 : g.ClearWeight);
    const int b12 = b11 + g.OffsidesWeight;
    g.SetupWeight = g.FaceoffDrawShot == 1 ? 1000 : b1;
    g.PenaltyDefWeight = b2;
    g.PenaltyOffWeight = b3;
    g.PenaltyBothWeight = b4;
    g.FightWeight = b5;
    g.PassWeight = b6;
    g.GoalWeight = b7;
    g.SaveWeight = b8;
    g.BlockWeight = b9;
    g.MissWeight = b10;
    g.ClearWeight = b11;
    g.OffsidesWeight = b12;
}

}  // namespace engine
