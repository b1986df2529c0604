#include "engine/clock/PlayTime.h"

#include <algorithm>
#include <cmath>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"

namespace engine {

namespace {

constexpr double kBaseSeconds = 13.8;
constexpr double kEraPace = 34.0;  // the era sum at which the pace is neutral
constexpr double kFightPenaltyMinutes = 5 * 1.3;
constexpr double kStoredPimScale = 2.52;  // penalty minutes per game as stored, to the pace term
constexpr int kFallbackEraYear = 2014;
constexpr int kSmallestEraLeague = 10;  // an era league this size or larger is compared with

}  // namespace

double EraPaceFactor(double penaltyTerm, double goalTerm, double fightTerm, int year) {
    double v = penaltyTerm + goalTerm + fightTerm;
    if (year <= 2003) v -= goalTerm * std::min(0.2, 0.005 * (2003 - year));
    if (!(v > 0) || !std::isfinite(v)) return 1.0;
    const double w = (kEraPace / v) * (kEraPace / v);
    return std::clamp(w, 0.7, 1.3);
}

void ComputePlayTime(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    auto r = [&dice] { return static_cast<double>(dice.Fraction()); };
    // The clock's and the score's tests against a die: x < base + RollDie(n), and
    // x > base + RollDie(n).
    auto below = [&dice](int x, int base, int n) {
        return drawnDieTest(dice, n, [&](int roll) { return x < base + roll; });
    };
    auto above = [&dice](int x, int base, int n) {
        return drawnDieTest(dice, n, [&](int roll) { return x > base + roll; });
    };
    double& P = g.clock.PlayTime;

    // An injury entered by hand takes no time, whether as the result or as a picked player.
    const bool pickedInjury = g.incident.ManualInjurySide > 0 && g.incident.ManualInjurySlot > 0;
    if (g.modes.ManualEntry && (g.flow.PlayResult == Word::Injury || pickedInjury)) {
        P = 0;
        return;
    }
    // A typed time counts in whole seconds, at most the seconds left.
    if (g.modes.ManualEntry && g.marks.ManualPlaySeconds > 0) {
        P = std::min(static_cast<double>(platform::IntPart(g.marks.ManualPlaySeconds)),
                     static_cast<double>(g.clock.PeriodSecondsLeft));
        return;
    }

    const int L = g.clock.PeriodSecondsLeft;
    const int N = play::RegulationPeriods(ctx);
    const int period = g.clock.CurrentPeriod;
    const int off = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int def = play::OtherSide(off);
    g.Sides.FirstPlayRun = true;
    g.flow.DefendingSide = def;
    const int lead = g.score.SideScores[off] - g.score.SideScores[def];
    const Word start = g.flow.PlayTimeSituation;
    const core::TeamRecord& offTeam = play::SideTeamRecord(ctx, off);
    const bool collegeHome = IsCollege(play::SideTeamRecord(ctx, 2));
    const auto& rules = ctx.rules();

    const double up = r();
    P = kBaseSeconds + 4 * up - 4 * r();
    if (period >= N && L < 120 && lead < 0) P *= 0.5;
    if (g.calibration.SecondLeagueSeason != 0) P *= 0.95;
    // The die of a combined test is rolled whatever its other terms give.
    const bool lastMinutes = below(L, 90, 90);
    if (P > 10 && period == N && lastMinutes && lead == 0 && g.weights.ShotWeight > 10 &&
        g.weights.ShotWeight < 900)
        P *= 0.7;
    if (P < 5) P = 3 + dice.RollDie(2);
    if (start == Word::OffenseShooter) {
        const double up = r();
        P = 0.35 * P + 3 * up - 3 * r();
    } else if (start == Word::OffenseZone || start == Word::Rush) {
        const double up = r();
        P = 0.45 * P + 3 * up - 3 * r();
    }
    P *= 1.1;
    if (drawnDieTest(dice, 20, [&](int roll) { return offTeam.SeasonYear <= 1960 + roll; })) P *= 0.9;
    if (offTeam.SeasonYear > 2019) P *= 0.9;
    const bool longPlay = drawnDieTest(dice, 10, [&](int roll) { return P >= 12 + roll; });
    if (g.flow.PreviousResult != Word::Clear &&
        g.marks.PlayStartSkaters[off] > g.marks.PlayStartSkaters[def] && longPlay)
        P *= 0.8;
    if (g.ice.SkatersOnIce[off] - g.ice.SkatersOnIce[def] == 2) P *= 0.8;
    if (g.flow.PlayResult == Word::MoveUp) P = 3 + 3 * r() + 3 * r();

    const int eraSide = dice.RollDie(2);
    const int eraPos = 3 + dice.RollDie(3);
    int year = play::Player(g, eraSide, play::OnIce(g, eraSide, eraPos)).BaseYear;
    if (year < 1900 || year > 2050) year = kFallbackEraYear;
    const core::EraRecord& era = play::Era(ctx, year);
    double T, G, U;
    if (!collegeHome) {
        T = (era.ProPimPerGame - era.FightsPerGame * kFightPenaltyMinutes) / 2 / kStoredPimScale;
        G = era.ProSavePct < 100 ? era.ProGoalsPerGame / (100 - era.ProSavePct) * 100 : 0;
        U = era.FightsPerGame;
    } else {
        T = era.CollegePimPerGame / 2 / kStoredPimScale;
        G = era.CollegeSavePct < 100 ? era.CollegeGoalsPerGame / (100 - era.CollegeSavePct) * 100 : 0;
        U = 0;
    }
    P *= EraPaceFactor(T, G, U, year);
    if (drawnTest(dice, [&](float u) { return T > 5.5 + 2 * static_cast<double>(u); })) P = (P + 1) * 1.2;
    const double M = era.ProPimPerGame / 2;
    if (drawnTest(dice, [&](float u) { return 7 + 5 * static_cast<double>(u) > M; })) P *= 0.93;
    if (drawnTest(dice, [&](float u) { return 12 + 7 * static_cast<double>(u) < M; })) P *= 1.1;
    if (rules.OvertimeLength > 0) P *= 1 + 0.07 * rules.OvertimeLength;
    if (rules.OvertimeType == 1) P *= 1.05;
    if (collegeHome) P *= 0.9;
    const bool lastHalfMinute = below(L, 30, 30);
    if (P > 40 && lastHalfMinute) P = 30 + dice.RollDie(10);
    if (P <= 3 && g.flow.PreviousResult == Word::Clear) P = 3 + dice.RollDie(2);
    if (P >= 15 && g.flow.PlayResult == Word::Penalty) P = 13 + dice.RollDie(5);
    const double floor = start == Word::DefenseZone ? 5 : (start == Word::NeutralZone ? 4 : 3);
    P = std::max(P, floor);
    if (IsDraftTeam(offTeam)) P *= 1.1;
    // A draft league smaller than the league of its era plays a little quicker.
    const int activeTeams = ctx.league.ActiveTeamCount();
    const int eraTeams = ctx.league.TeamTables.EraTeamCount;
    const bool notShort = drawnDieTest(dice, 5, [&](int roll) { return P > 8 + roll; });
    if (IsDraftTeam(offTeam) && activeTeams > 0 && eraTeams >= kSmallestEraLeague && notShort) {
        const double share = static_cast<double>(activeTeams) / eraTeams;
        if (drawnTest(dice, [&](float u) { return share < 0.5 + 0.3 * static_cast<double>(u); }))
            P *= 0.9;
        else if (drawnTest(dice, [&](float u) { return share < 0.8 + 0.15 * static_cast<double>(u); }))
            P *= 0.9;
    }

    // The faceoff marks a quick play off the draw in its own state.
    if ((period < N || L >= 91) && (g.clock.QuickFaceoffPlay || g.participants.QuickPlayOffDraw == 1)) {
        g.clock.QuickFaceoffPlay = false;
        g.participants.QuickPlayOffDraw = 0;
        P = dice.RollDie(5);
        if (P >= L) P = L - 1;
        if (P < 0) P = 0;
        return;
    }
    const bool lastMinute = below(L, 60, 60);
    if (lead < 0 && lastMinute) P *= 0.8;
    if (lead > 0 && period >= 2) {
        P *= 1.05;
        if (above(lead, 0, 3)) P *= 1.1;
        if (above(lead, 2, 3)) P *= 1.1;
        if (period == 3) {
            P *= 1.05;
            if (above(lead, 0, 2)) P *= 1.1;
            if (above(lead, 2, 2)) P *= 1.2;
            const bool clearLead = above(lead, 0, 3);
            const bool lastThreeMinutes = below(L, 180, 180);
            if (clearLead && lastThreeMinutes) P *= 1.1;
            if (below(L, 120, 120)) P *= 1.1;
            if (below(L, 60, 60)) P *= 1.1;
        }
    }
    if (rules.OffensiveZonePlayCalls == 0) P *= StartsWith(start, WordHead::Offense) ? 0.65 : 0.95;
    // A season that shoots more than its era plays longer: the calibration's shot-rate factor.
    if (!IsExhibition(g.Sides) && P >= 3) P *= g.calibration.ShotRateFactor;
    if (P < 3 && L >= 3) P = 3;
    if (drawnDieTest(dice, 2, [&](int roll) { return P < 2 + roll; })) P = 2 + dice.RollDie(2);

    const double X = g.driver.ShortestBoxSecondsCopy;
    if (P > 7 && X < 30 && X - P <= 5) P = X - 5;
    if (P >= X) P = X;
    if (X - P >= 0 && drawnDieTest(dice, 3, [&](int roll) { return X - P <= 3 + roll; })) P = X;
    const bool expiresNow = drawnDieTest(dice, 3, [&](int roll) { return X <= 4 + roll; });
    if (expiresNow && L >= X) P = X;

    if (P <= 3 && g.flow.PlayResult == Word::Clear) P = 3 + dice.RollDie(2);
    const int lines = g.pbp.PbpLineCount;
    if ((start == Word::Offense || start == Word::OffenseShooter) && lines >= 5) {
        if (g.flow.PlayResult == Word::Goal) {
            if (lines >= 10 && P < 2 * (lines - 4)) P = 2 * (lines - 4);
        } else if (P < 2 * lines) {
            P = 2 * lines;
        }
    }
    if (P < 1) P = 1;
    if (P > L) P = L;
    if (g.clock.PeriodEndMarks[0] == 1) {
        P = L;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.LineChangeMade = false;
    } else if (P >= L) {
        P = L - dice.RollDie(3);
        // Stopping short by more than the seconds left would leave the clock standing or put
        // time back on it: such a play runs out the period instead.
        if (P <= 0) P = L;
    }
    if (P < 0) P = 0;

    // Attack time counts from the situation this play started in, a play after a faceoff too.
    const Word called = g.resolution.StartSituation;
    if (called == Word::OffenseZone || called == Word::OffenseShooter) {
        const int side = g.marks.PlayStartSides[0];
        if (play::ValidSide(side))
            g.clock.TimeOfAttack[side] =
                static_cast<int>(platform::RoundHalfEven(g.clock.TimeOfAttack[side] + P));
    }
}

}  // namespace engine
