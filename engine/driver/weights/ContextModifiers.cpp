// Context modifiers of the shot weight and the goal chance, and the shot shares.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Context modifiers.

void ComputeShotShares(GameContext& ctx) {
    Game& g = ctx.game;
    int year = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot)).BaseYear;
    // An unusable year counts as 2014, which also keeps it clear of the early-era bonus below.
    if (year < 1900 || year > 2050) year = 2014;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(positionIndex(g.ice.ChosenSlot))];

    double onTarget = 0.53;
    // Up to 2003 the on-target share grows by 0.003 for each year back: 1990 adds 0.039, and from
    // 1953 on back the cap of 0.15 holds. A second-league season takes the full 0.15 at once.
    if (year <= 2003)
        onTarget += g.calibration.SecondLeagueSeason != 0 ? 0.15 : std::min((2003 - year) * 0.003, 0.15);
    double miss = spot == 3 ? 0.408 : (spot == 5 ? 0.663 : 0.51);
    // The short-handed side gets a larger on-target share and the side with more skaters a smaller
    // one. With an edge of 1 at spot 3, on target becomes 0.53 x 0.9 x 1.1 = 0.525 and the miss
    // share 0.408 x 0.8 = 0.326. An edge beyond two either way changes nothing.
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
            miss = 1;
        }
    }
    // The factors can run past a sensible share, so both results are bounded. A one-on-none rush
    // at even strength reaches 0.53 x 1.1 x 1.3 x 1.3 = 0.985 and is held at 0.95; a short-handed
    // rush at spot 5 has a miss share of 0.663 x 1.1 x 1.5 = 1.09, held at 1.
    clampShare(onTarget, 0.25, 0.95);
    g.driver.OnTargetShare = onTarget;
    g.driver.MissShare = std::min(miss, 1.0);
}

namespace {

// The era's power-play percentage x against the 17.8 the base weights were made for. The base
// shot and set-up weights already carry the era's conversion through the ratings, so an era that
// scores more often on the power play damps the extra weight ((17.8 / x)^2) and a leaner era
// raises it ((x / 17.8)^2); the band around 17.8 is neutral.
double powerPlayEraFactor(double x) {
    // A percentage of 0 counts as 16, which gives about 0.81. An x of 20 gives about 0.79, and 25
    // would give 0.51 but is held at 0.7.
    if (x == 0) x = 16;
    double f = 1;
    if (x < 17.7)
        f = (x / 17.8) * (x / 17.8);
    else if (x > 17.9)
        f = (17.8 / x) * (17.8 / x);
    return std::clamp(f, 0.7, 1.3);
}

// A spread of ± x: two fresh fractions, one added and one taken away.
double spread(core::Dice& dice, double x) {
    // The first draw is stored on its own because C++ does not fix which operand of a subtraction
    // is evaluated first; in one expression the two fractions could swap places. Small results are
    // likelier than ones near x.
    const double up = x * fraction(dice);
    return up - x * fraction(dice);
}

void spreadGoalChance(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    // The three-sided die is rolled only for a penetrate call outside analysis mode, as the
    // conditions before it short-circuit. On a 1 the chance moves by up to 0.2 either way, then
    // gains up to 0.27 one time in ten or loses 0.03, and is kept at 0.05 or more.
    if (g.flow.PlayCall == Word::Penetrate && g.modes.AnalysisMode == 0 && dice.RollDie(3) == 1) {
        g.weights.GoalChance += spread(dice, 0.2);
        if (dice.RollDie(10) == 1)
            g.weights.GoalChance += 0.27 * fraction(dice);
        else
            g.weights.GoalChance -= 0.03;
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.05);
    }
    const double before = g.weights.GoalChance;
    // A chance of 0.06 or less never gets this bonus, while one above 0.15 always reaches the
    // ten-sided die, which grants it one time in ten.
    if (fractionTest(dice, [&](double r) { return before > 0.06 + 0.09 * r; }) && dice.RollDie(10) == 1)
        g.weights.GoalChance += 0.2 * fraction(dice);
    // The value is fixed here so that all three tier tests judge the same chance, each against a
    // fresh fraction.
    const double now = g.weights.GoalChance;
    auto swing = [&](double size) {
        if (dice.RollDie(5) == 1) {
            if (dice.RollDie(2) == 1)
                g.weights.GoalChance += size * fraction(dice);
            else
                g.weights.GoalChance -= size * fraction(dice);
        }
    };
    // The better the chance, the wider the swing. At 0.14 the first test passes for r below about
    // 0.43; otherwise the second is sure to pass, as its limit never exceeds 0.12. Only this first
    // tier has a floor of its own: the others can go below zero, which the 0.005 floor in
    // ApplyContextModifiers catches.
    if (fractionTest(dice, [&](double r) { return now > 0.11 + 0.07 * r; })) {
        g.weights.GoalChance += spread(dice, 0.09);
        swing(0.1);
        g.weights.GoalChance = std::max(g.weights.GoalChance, 0.04);
    } else if (fractionTest(dice, [&](double r) { return now > 0.07 + 0.05 * r; })) {
        g.weights.GoalChance += spread(dice, 0.03);
        swing(0.05);
    } else if (fractionTest(dice, [&](double r) { return now >= 0.02 + 0.03 * r; })) {
        g.weights.GoalChance += spread(dice, 0.02);
        swing(0.04);
    } else {
        g.weights.GoalChance += spread(dice, 0.01);
    }
}

bool onIceAt(const Game& g, int side, int slot, int lastPosition) {
    // Slots below 1 mean nobody, so an unset mark cannot match an empty position.
    if (slot < 1) return false;
    for (int pos = 1; pos <= lastPosition; ++pos)
        if (OnIce(g, side, pos) == slot) return true;
    return false;
}

// Compares without regard to outer spaces or ASCII letter case. The views point into the
// arguments, so nothing is copied. Two blank strings count as equal.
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
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const bool analysis = g.modes.AnalysisMode != 0;
    const int regulation = RegulationPeriods(ctx);

    // Position 6 counts as a skater only when both extra-attacker flags are 1; otherwise it is the
    // goalie's place and his energy is left out.
    const int lastP = g.ice.ExtraAttacker[P] * g.ice.ExtraAttackerOnIce[P] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastP; ++pos) {
        const int slot = OnIce(g, P, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[P][slotIndex(slot)];
        // Each tired skater compounds the cut: with energy 60 a weight of 500 goes to 450 and
        // then, times 0.867, to about 390.
        if (e < 80) {
            Scale(g.weights.ShotWeight, 0.9);
            Scale(g.weights.ShotWeight, 1 - (79 - e) * 0.007);
        }
    }
    const int lastD = g.ice.ExtraAttacker[D] * g.ice.ExtraAttackerOnIce[D] == 1 ? 6 : 5;
    for (int pos = 1; pos <= lastD; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[D][slotIndex(slot)];
        // Tired defenders work the other way: one with energy 60 lifts 500 to 550 and then, times
        // 1.105, to about 608.
        if (e < 80) {
            Scale(g.weights.ShotWeight, 1.1);
            Scale(g.weights.ShotWeight, 1 + (75 - e) * 0.007);
        }
    }
    // Replaces the weight outright and so discards the energy steps above, but the factors below
    // still apply to the 1000.
    if (g.flow.PlayCall == Word::Shoot || g.flow.PlayCall == Word::PlayShoot) g.weights.ShotWeight = 1000;
    if (g.Sides.PlayoffGame) Scale(g.weights.ShotWeight, 1.05);
    // In a tied last regulation period the lift always comes with 60 seconds or fewer left and
    // never with 120 or more. The weight limits keep it off near-empty and forced shots.
    if (g.clock.CurrentPeriod == regulation && !analysis && g.score.SideScores[1] == g.score.SideScores[2] &&
        g.weights.ShotWeight >= 11 && g.weights.ShotWeight < 900 &&
        drawnDieTest(dice, 60, [&](int d) { return g.clock.PeriodSecondsLeft < d + 60; }))
        Scale(g.weights.ShotWeight, 1.1);

    // Has to run before the calibration step further down, which multiplies the OnTargetShare
    // stored here.
    ComputeShotShares(ctx);

    if (g.marks.OffenseZoneFaceoffWin == 1) {
        Scale(g.weights.ShotWeight, 1.1);
        if (g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P]) Scale(g.weights.ShotWeight, 1.2);
        Scale(g.weights.PenaltyDefWeight, 0.2);
        Scale(g.weights.PenaltyOffWeight, 0.2);
        Scale(g.weights.PenaltyBothWeight, 0.2);
        g.weights.ToDefenseShare = g.weights.ToNeutralShare = 0;
        // The shot takes over the clear and offsides weights, so they must be added before they
        // are zeroed. Shot 300, clear 40 and offsides 10 give 330 + 50 = 380 at even strength.
        g.weights.ShotWeight += g.weights.ClearWeight + g.weights.OffsidesWeight;
        g.weights.ClearWeight = g.weights.OffsidesWeight = 0;
    }

    const double pef = g.calibration.PenaltyEraFactor;
    const double m =
        pef >= 2.1 ? 1.44 : (pef >= 1.8 ? 1.38 : (pef >= 1.5 ? 1.32 : (pef >= 1.2 ? 1.26 : 1.2)));
    // These gains come out of the turnover remainder, since FinishTurnoverWeight subtracts the
    // scaled weights later: at 1.2, a shot weight of 400 grows by 80. Analysis mode keeps the
    // unscaled values.
    if (!analysis) {
        Scale(g.weights.ShotWeight, m);
        Scale(g.weights.PenaltyDefWeight, m);
        Scale(g.weights.PenaltyOffWeight, m);
        Scale(g.weights.PenaltyBothWeight, m);
    }

    if (g.calibration.ShootingFactor > 0) g.weights.GoalChance /= g.calibration.ShootingFactor;
    // Holds down a shooter who practically never scores, unless the net is empty. The spread below
    // can still move the 0.015.
    if (!DefendingNetEmpty(g) && g.Sides.ShootingPct[P][slotIndex(g.ice.ActingSlot)] < 0.01 &&
        g.weights.GoalChance > 0.02)
        g.weights.GoalChance = 0.015;

    // A penetrate call always goes through the spread, and the die is then not rolled; other calls
    // get it one time in four.
    if (g.flow.PlayCall == Word::Penetrate || dice.RollDie(4) == 1) spreadGoalChance(ctx);

    // With a computer on both sides the two adjustments cancel out, apart from the rounding of the
    // weight.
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
    // A tired shooter lowers the chance and tired defenders at positions 4 and 5 raise it. A
    // shooter with energy 60 takes 0.1 to 0.0867, and one such defender brings it back to about
    // 0.098.
    if (g.ice.ActingSlot >= 1) {
        const double e = g.energy.PlayerEnergy[P][slotIndex(g.ice.ActingSlot)];
        if (e < 80) g.weights.GoalChance *= 1 - (79 - e) * 0.007;
    }
    for (int pos = 4; pos <= 5; ++pos) {
        const int slot = OnIce(g, D, pos);
        if (slot < 1) continue;
        const double e = g.energy.PlayerEnergy[D][slotIndex(slot)];
        if (e < 80) g.weights.GoalChance *= 1 + (79 - e) * 0.007;
    }

    // Covers the side with more skaters, but not rushes or weights of 850 and up. The era is read
    // from the base year of that side's own goalie, so with position 6 empty, a year out of range
    // or college stats the whole step is skipped. The goal chance feels only half of the era
    // factor: 0.8 acts on it as 0.9.
    if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D] && g.weights.ShotWeight < 850 &&
        g.weights.SetupWeight < 850 && g.flow.PlaySituation != Word::Rush) {
        const int goalieSlot = OnIce(g, P, 6);
        const core::PlayerRecord& goalie = Player(g, P, goalieSlot);
        if (goalieSlot >= 1 && goalie.BaseYear > 1930 && goalie.BaseYear < 2100 && !HasCollegeStats(goalie)) {
            const double f = powerPlayEraFactor(Era(ctx, goalie.BaseYear).ProPowerPlayPct);
            Scale(g.weights.ShotWeight, f);
            Scale(g.weights.SetupWeight, f);
            g.weights.GoalChance *= (f + 1) / 2;
            Scale(g.weights.ShotWeight, g.calibration.PowerPlayFactor);
            Scale(g.weights.SetupWeight, g.calibration.PowerPlayFactor);
        }
    }

    if (IsHumanSide(g.Sides, P) && !analysis && g.modes.ZoomTarget == Word::None) {
        const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
        const int shots =
            g.marks.ShotsByPeriod[static_cast<std::size_t>(P)][static_cast<std::size_t>(period)];
        // A human side always pays 0.95, and pays it twice (0.9025) once its shots in the period
        // pass a drawn limit: never at 10 or fewer, always at 20 or more. The further 0.97 needs
        // many shots while over 600 seconds remain, so the worst case is about 0.875.
        double f = drawnDieTest(dice, 10, [&](int d) { return shots >= d + 10; }) ? 0.9025 : 0.95;
        if (drawnDieTest(dice, 8, [&](int d) { return shots >= d + 8; }) &&
            drawnDieTest(dice, 600, [&](int d) { return g.clock.PeriodSecondsLeft > d + 600; }))
            f *= 0.97;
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

    // A setting of 5 is neutral, and each step is worth a tenth: 7 gives 1.2 and 3 gives 0.8.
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
        // The limits also protect the divisions below: the replay shots are at least 4, and the
        // real shots have to exceed a die plus 10.
        if (replay.ShotsOnGoal >= 4 && replay.Goals >= 3 &&
            drawnDieTest(dice, 20, [&](int d) { return real.ShotsOnGoal > d + 10; }) &&
            drawnDieTest(dice, 3, [&](int d) { return real.Goals >= d + 5; })) {
            const double realRate =
                static_cast<double>(real.Goals) / real.ShotsOnGoal * g.Sides.ShotPctFactor[P][slot];
            const double replayRate = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
            // ShotPctFactor can bring the rate to zero, and q divides by it.
            if (realRate > 0) {
                // q above 1 means he scores more often in the replay than he really did, which
                // lowers the chance. At q = 2 a chance of 0.1 becomes 0.07; in a game between two
                // computer sides it goes on to 0.053 and then about 0.042. Each test draws its own
                // fraction, so close to 1 the correction comes only some of the time.
                const double q = replayRate / realRate;
                auto above = [&](double base, double width) {
                    return fractionTest(dice, [&](double r) { return q >= base + width * r; });
                };
                auto below = [&](double base, double width) {
                    return fractionTest(dice, [&](double r) { return q <= base - width * r; });
                };
                if (above(1, 0.03))
                    g.weights.GoalChance = g.weights.GoalChance * 0.8 - 0.01;
                else if (below(1, 0.03))
                    g.weights.GoalChance = g.weights.GoalChance * 1.2 + 0.01;
                if (IsComputerSide(g.Sides, 1) && IsComputerSide(g.Sides, 2)) {
                    if (above(1, 0.03))
                        g.weights.GoalChance = g.weights.GoalChance * 0.9 - 0.01;
                    else if (below(1, 0.03))
                        g.weights.GoalChance = g.weights.GoalChance * 1.1 + 0.01;
                    if (fractionTest(dice, [&](double r) { return q > 1.01 + 0.2 * r; }))
                        g.weights.GoalChance *= 0.8;
                    else if (fractionTest(dice, [&](double r) { return q < 0.99 - 0.2 * r; }))
                        g.weights.GoalChance *= 1.2;
                }
            }
        }
    }
    // Catches what the subtractions and spreads above pushed too low. The record factor below can
    // still take the value under this floor.
    g.weights.GoalChance = std::max(g.weights.GoalChance, 0.005);

    // Replay tracking of both teams' records.
    if (!analysis && g.weights.ShotWeight >= 101 && g.weights.ShotWeight < 900 && sameTeamYears(ctx)) {
        const core::TeamRecord& t1 = SideTeamRecord(ctx, 1);
        const core::TeamRecord& t2 = SideTeamRecord(ctx, 2);
        // The minimum numbers of games keep small samples out and make sure that neither share
        // divides by zero.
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
            // a + w x Rnd against b, each test with its own fraction.
            auto over = [&](double a, double w, double b) {
                return fractionTest(dice, [&](double r) { return a + w * r > b; });
            };
            auto under = [&](double a, double w, double b) {
                return fractionTest(dice, [&](double r) { return a + w * r < b; });
            };
            // Pulls both teams towards their real records. If the shooting side really won 0.6 but
            // stands at 0.5 in the replay, it gets 1.05 x 1.1 = 1.155; a defender well ahead of
            // its real record doubles the effect to about 1.33. The reverse case ends near 0.73.
            double f = 1;
            if (over(aP, 0.01, bP)) {
                f *= 1.05;
                if (over(aP, 0.05, bP)) f *= 1.1;
            }
            // Not an else of the test above: each draws its own fraction, so with shares of 0.500
            // and 0.505 both can pass and nearly cancel out.
            if (under(aP, 0.01, bP)) {
                f *= 0.95;
                if (under(aP, 0.05, bP)) f *= 0.9;
            }
            if (over(aD, 0.01, bD)) {
                f *= 0.95;
                if (over(aD, 0.05, bD)) f *= 0.9;
            }
            if (under(aD, 0.01, bD)) {
                f *= 1.05;
                if (under(aD, 0.05, bD)) f *= 1.1;
            }
            Scale(g.weights.ShotWeight, f);
            g.weights.GoalChance *= f;
        }
    }
}

}  // namespace engine
