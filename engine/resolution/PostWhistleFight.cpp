// A fight after the whistle, between plays: weighed by the width of the play's fight band, the
// toughest men on the ice, bad blood after a penalty-heavy close period, and a scrum after a
// boarding or charging penalty.
#include <algorithm>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace branch;

namespace {

constexpr int kGoalFightRoll = 100;  // after a goal only this d100 lets a fight start
constexpr int kBadBloodPimPerPeriod = 6;

// Whether the situation lets a fight start: play stopped or set up in a zone, never a rush.
bool FightPossibleIn(const Game& g) {
    const Word w = g.flow.PlaySituation;
    if (IsFaceoff(w) || StartsWith(w, WordHead::Offense) || w == Word::DefenseZone ||
        w == Word::DefenseZoneRetreat || w == Word::NeutralZone || w == Word::NeutralZoneRetreat)
        return true;
    return w != Word::Rush && g.clock.PeriodEndMarks[0] == 1;
}

double Toughest(const Game& g, int side) {
    double t = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = SlotOf(g, side, pos);
        if (slot > 0) t = std::max(t, g.Sides.FightTendency[1][side][slot]);
    }
    return t;
}

}  // namespace

void CheckPostWhistleFight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const double W = static_cast<double>(g.weights.FightWeight) - g.weights.PenaltyBothWeight;
    if (!FightPossibleIn(g)) return;
    if (dice.Fraction() * 10 > W || g.penalty.MatchPenaltyCalled == 1 || g.flow.PlayResult == Word::Penalty ||
        g.flow.PlaySituation == Word::PenaltyShot || g.box.DelayedPenaltyState >= 1 ||
        g.participants.GoaliePenalty == 1 || g.box.PenaltyEventKind >= 1 || g.incident.TooManyMen == 1)
        return;
    if (g.flow.PlayResult == Word::Goal && dice.RollDie(100) != kGoalFightRoll) return;

    // Both d8 are rolled whatever the score and the clock.
    const int bar1 = g.clock.CurrentPeriod * kBadBloodPimPerPeriod + dice.RollDie(8);
    const int bar2 = g.clock.CurrentPeriod * kBadBloodPimPerPeriod + dice.RollDie(8);
    const bool badBlood = std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 1 &&
                          g.clock.PeriodEndMarks[0] == 1 && g.clock.CurrentPeriod < 3 &&
                          g.box.TeamPenaltyMinutes[1] > bar1 && g.box.TeamPenaltyMinutes[2] > bar2;
    const double t1 = Toughest(g, 1);
    const double t2 = Toughest(g, 2);
    const double r1 = dice.Fraction();
    const double r2 = dice.Fraction();
    const bool toughMen = t1 > r1 * 20 + 3 && t2 > r2 * 20 + 3;
    if (!toughMen && !badBlood && !g.marks.BoardsFight && g.resolution.ScrumShown != 1) return;

    bool fight = false;
    {
        const double a = dice.Fraction(), b = dice.Fraction();
        if (a * 3 + 1 + b * 15 < W) fight = true;
        const double c = dice.Fraction(), d = dice.Fraction();
        if (c * 5 + d * 10 < W && g.clock.PeriodEndMarks[0] == 1) fight = true;
        const double e = dice.Fraction();
        const int hitter = g.participants.HitterSlot;
        const int other = g.driver.OpeningOtherSide;
        if (hitter > 0 && play::ValidSide(other) && play::ValidSlot(hitter) && g.marks.BoardsFight &&
            e * 2 + 1 < g.Sides.FightTendency[1][other][hitter])
            fight = true;
        if (toughMen) fight = true;
    }
    if (!fight) return;

    g.marks.BoardsFight = false;
    g.marks.PenalizedOnIce = {};
    if (IsFaceoff(g.flow.PlaySituation)) g.resolution.ScrumShown = 1;
    if (g.resolution.ScrumShown != 1) ctx.flowNarration.DescribeAfterWhistle(ctx);
    g.penalty.PenaltyLineIndex = g.pbp.PbpLineCount;
    g.incident.PostWhistleFightFlag = 1;
    g.participants.BadBlood = 0;  // the fight settles it
    int count = 1;
    const int wide = static_cast<int>(W);
    if (dice.RollDie(10) == 1 && wide > dice.RollDie(500)) ++count;
    if (dice.RollDie(10) == 1 && wide > 50 + dice.RollDie(500)) ++count;
    const bool over3 = g.ice.SkatersOnIce[1] > 3 && g.ice.SkatersOnIce[2] > 3;
    if (over3 && dice.RollDie(10) == 1 && wide > 50 + dice.RollDie(500)) ++count;
    const bool over4 = g.ice.SkatersOnIce[1] > 4 && g.ice.SkatersOnIce[2] > 4;
    if (over4 && dice.RollDie(10) == 1 && wide > 100 + dice.RollDie(500)) ++count;
    g.fight.FightCount = count;
    g.box.PenaltyEventKind = 2;
    g.box.PenaltySides[1] = count;
    g.box.PenaltySides[2] = count;
    ctx.penalties.PickFighters(ctx);
    ctx.penalties.ResolvePenalty(ctx);
    g.marks.BoardsFight = false;
    g.resolution.ScrumShown = 0;
}

}  // namespace engine
