/*
 * Turns the fight rates of the skaters on the ice into a whole-number weight, FightWeight. The
 * rates are tempered against the other side's best and summed; then a chain of factors for mood,
 * era, rules, clock and score scales the sum, and the end holds it within 0..kMaxFightLikelihood.
 * On the way it updates BadBlood and FaceoffTension, which outlast the call, and may clear
 * PenaltyBothWeight. The stages share one set of dice, so moving a roll changes what later tests
 * draw.
 */
#include "engine/incidents/FightLikelihood.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/game/OnIce.h"
#include "engine/incidents/IncidentRules.h"

namespace engine {

namespace {

using incidents::FightRate;
using incidents::TeamGamesPlayed;
using play::OtherSide;
using play::Scale;
using play::SideTeamRecord;

// Tuning of the likelihood, one stage each.
constexpr double kPullTowardOpponent = 3.0;  // a rate above the other side's best: (r + 3 max) / 4
constexpr double kGameMajorCut = 0.2;        // per fighting major already taken in this game
constexpr double kSecondLeague1973 = 0.3;
constexpr double kRealFightBoost = 1.5;
constexpr double kEraFightsNeutral = 0.6;  // fights per team game that leave the era factor at 1
constexpr double kGeneralScale = 0.6;
constexpr double kModernYearsCut = 0.8;  // from 2017 on
constexpr double kPlayoffCut = 0.3;
constexpr double kPlayoffLateCut = 0.7;  // under 720, 360 and 180 seconds of the last period
constexpr double kUnevenStrength = 0.5;
constexpr double kProjectionCut = 0.5;
constexpr double kOpeningMinutesCut = 0.7;
constexpr double kLateCloseCut = 0.1;
constexpr double kEarlySeasonCut = 0.3;

// The league folder is a season projection ("...Projection").
bool projectionFolder(const GameContext& ctx) {
    std::string_view s = ctx.league.LeagueFolder.native();
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.remove_suffix(1);
    return s.ends_with("Projection");
}

// Holds one time in ten at most: it also needs a score within one goal and both teams' penalty
// minutes per period at or above base plus a roll of their own. With base 7 and die 7, 20 minutes
// by period 2 make 10, enough for a roll up to 3. All three dice roll before any test, so each
// call uses the same number.
bool badBloodTest(GameContext& ctx, int base, int die) {
    Game& g = ctx.game;
    const int d = ctx.dice.RollDie(10);
    const int t1 = ctx.dice.RollDie(die);
    const int t2 = ctx.dice.RollDie(die);
    const int period = g.clock.CurrentPeriod > 0 ? g.clock.CurrentPeriod : 1;
    return d == 1 && std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 1 &&
           static_cast<double>(g.box.TeamPenaltyMinutes[1]) / period >= base + t1 &&
           static_cast<double>(g.box.TeamPenaltyMinutes[2]) / period >= base + t2;
}

}  // namespace

void ComputeFightLikelihood(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    int& likelihood = g.weights.FightWeight;

    // Returning here leaves the dice unrolled, and the moods and PenaltyBothWeight as they were.
    if (rules.NoFighting == 1) {
        likelihood = 0;
        return;
    }
    // Each skater's rate is read once: the top rates and the sum below both use it.
    std::array<std::array<double, 6>, 3> rates{};
    // Tops hold the raw rates: the cuts in the sum below do not lower them.
    std::array<double, 3> top{};
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            const double rate = slot > 0 ? FightRate(g, side, slot) : 0;
            rates[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = rate;
            if (slot > 0 && rate > top[static_cast<std::size_t>(side)])
                top[static_cast<std::size_t>(side)] = rate;
        }

    if (badBloodTest(ctx, 7, 7)) g.participants.BadBlood = 1;
    if (badBloodTest(ctx, 10, 10)) g.participants.BadBlood = 1;

    double eraFactor = 1.0;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    if (homeYear > 1920 && homeYear < 2050)
        eraFactor = std::clamp(ctx.era.forYear(homeYear).FightsPerGame / kEraFightsNeutral, 0.1, 10.0);

    double sum = 0;
    for (int side = 1; side <= 2; ++side) {
        const double oppTop = top[static_cast<std::size_t>(OtherSide(side))];
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            double rate = rates[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
            // A rate of 20 against a best of 8 becomes (20 + 24) / 4 = 11; against a side whose
            // top is 0 it falls to a quarter.
            if (rate > oppTop) rate = (rate + kPullTowardOpponent * oppTop) / 4;
            const core::PlayerRecord& p = play::Player(g, side, slot);
            // The cuts stack: one fight leaves 0.2 of the rate, two or more leave 0.04.
            if (p.CurrentGameFights >= 1) rate *= kGameMajorCut;
            if (p.CurrentGameFights >= 2) rate *= kGameMajorCut;
            if (g.calibration.SecondLeagueSeason == 1973) rate *= kSecondLeague1973;
            if (g.Sides.RealFightDataFlag == 1) rate = p.RealFights == 0 ? 0 : rate * kRealFightBoost;
            sum += rate;
        }
    }
    // From here on the weight is whole and each Scale rounds it, so order matters: a 2 scaled by
    // 0.2 becomes 0, and only the brawl test can raise it again.
    likelihood = play::RoundWeight(sum / 2);

    // Both fractions are drawn before the test, as && could skip the second. A fraction of 0.4
    // asks for a top above 16 here and above 22 in the next pair; passing both pairs makes nine
    // times the weight.
    const double r1 = dice.Fraction(), r2 = dice.Fraction();
    if (top[1] > r1 * 15 + 10 && top[2] > r2 * 15 + 10) likelihood *= 3;
    const double r3 = dice.Fraction(), r4 = dice.Fraction();
    if (top[1] > r3 * 30 + 10 && top[2] > r4 * 30 + 10) likelihood *= 3;

    if (dice.RollDie(5) == 1) g.participants.FaceoffTension = 0;
    // With the tenfold step below, tension comes to 70 times the weight; bad blood alone gives 7
    // times, neither a fifth.
    if (g.participants.BadBlood == 1 || g.participants.FaceoffTension == 1)
        likelihood *= 7;
    else
        Scale(likelihood, 0.2);
    if (g.participants.FaceoffTension == 1) likelihood *= 10;
    Scale(likelihood, kGeneralScale);
    if (SideTeamRecord(ctx, g.flow.DefendingSide).SeasonYear >= 2017) Scale(likelihood, kModernYearsCut);
    Scale(likelihood, eraFactor);
    // The year first: it is a number, the folder a text to look through.
    const bool projection = SideTeamRecord(ctx, g.flow.PuckSide).SeasonYear == 2013 && projectionFolder(ctx);
    if (projection) Scale(likelihood, kProjectionCut);
    // Game preparation keeps the calibration within 0.5..1.5; a zero from elsewhere leaves it out.
    if (g.calibration.FightRateFactor > 0)
        likelihood = play::RoundWeight(likelihood / g.calibration.FightRateFactor);
    // A frequency of 3 is neutral, 6 doubles the weight and 0 empties it.
    Scale(likelihood, rules.FightFrequency / 3.0);

    const int regulation = play::RegulationPeriods(ctx);
    if (g.Sides.PlayoffGame) {
        Scale(likelihood, kPlayoffCut);
        // Overtime counts too, and the cuts stack: with 150 seconds left all three apply, about
        // 0.34 on top of the playoff cut.
        if (g.clock.CurrentPeriod >= regulation) {
            if (g.clock.PeriodSecondsLeft < 720) Scale(likelihood, kPlayoffLateCut);
            if (g.clock.PeriodSecondsLeft < 360) Scale(likelihood, kPlayoffLateCut);
            if (g.clock.PeriodSecondsLeft < 180) Scale(likelihood, kPlayoffLateCut);
        }
    }
    if (play::EffectiveSkaters(g, g.flow.DefendingSide) != play::EffectiveSkaters(g, g.flow.PuckSide))
        Scale(likelihood, kUnevenStrength);
    if (projection) Scale(likelihood, kProjectionCut);

    const int d4 = dice.RollDie(4);
    if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft > (13 + d4) * 60)
        Scale(likelihood, kOpeningMinutesCut);
    if (play::EffectiveSkaters(g, 1) < 5 || play::EffectiveSkaters(g, 2) < 5) g.weights.PenaltyBothWeight = 0;

    const int d300 = dice.RollDie(300);
    const bool close = std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 1;
    // Overtime is cut whatever the score; in the last regulation period a roll of 120 starts the
    // cut under 300 seconds, if the score is close.
    if (g.clock.CurrentPeriod > regulation ||
        (g.clock.CurrentPeriod == regulation && g.clock.PeriodSecondsLeft < 180 + d300 && close))
        Scale(likelihood, kLateCloseCut);

    const int period = g.clock.CurrentPeriod > 0 ? g.clock.CurrentPeriod : 1;
    if (TeamGamesPlayed(ctx, 1) <= 2 + dice.RollDie(7)) {
        const int d7 = dice.RollDie(7);
        if (static_cast<double>(g.box.TeamPenaltyMinutes[2]) / period >= 7 + d7)
            Scale(likelihood, kEarlySeasonCut);
    }

    // Brawl night: two fighting teams early in a game can fill the band whatever came before.
    const int d200 = dice.RollDie(200);
    if (g.fightIncident.EarlyFightNoted == 0 && g.clock.CurrentPeriod == 1 &&
        g.clock.PeriodSecondsLeft > 1000 + d200) {
        const int games1 = TeamGamesPlayed(ctx, 1), games2 = TeamGamesPlayed(ctx, 2);
        // The games tests stay ahead of the divisions: they ask for ten games or more, so neither
        // division can meet a zero.
        if (games1 >= 10 + dice.RollDie(10) && games2 >= 10 + dice.RollDie(10) &&
            static_cast<double>(incidents::TeamFights(SideTeamRecord(ctx, 1))) / games1 >
                dice.Fraction() * 0.8 + 0.5 &&
            static_cast<double>(incidents::TeamFights(SideTeamRecord(ctx, 2))) / games2 >
                dice.Fraction() * 0.8 + 0.5 &&
            dice.RollDie(30) == 1)
            likelihood = kMaxFightLikelihood;
    }
    if (likelihood > kMaxFightLikelihood) likelihood = kMaxFightLikelihood;
    if (likelihood < 0) likelihood = 0;
}

}  // namespace engine
