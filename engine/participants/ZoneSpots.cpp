// Where the attackers stand in the offensive zone (behind the net, screening, in the slot, mid
// range, at the point), the chance each has from there, and the repair that every caller runs
// so that every position has a spot and the puck holder never stands screening.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "engine/participants/ZonePassTables.h"
#include "engine/participants/ZoneSpotShapes.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

// Drawn one attempt at a time, a set-up passes the shape rules only now and then (a forward puck
// holder must stand behind the net or, rarely, at the point); the attempts had this bound, after
// which the last rejected attempt stood. The direct draw below keeps that rare outcome.
constexpr int kMaxSetUps = 100000;

int spotAt(const Game& g, int pos) {
    return pos >= 1 && pos <= kOnIcePositions ? g.ice.SpotCodes[static_cast<std::size_t>(pos)] : 0;
}

void setSpot(Game& g, int pos, int spot) {
    if (pos >= 1 && pos <= kOnIcePositions) g.ice.SpotCodes[static_cast<std::size_t>(pos)] = spot;
}

bool replaySteering(const GameContext& ctx) {
    const Game& g = ctx.game;
    const core::TeamRecord& a = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.PuckSide])];
    const core::TeamRecord& d =
        ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.DefendingSide])];
    return a.TeamKind != "D" && a.SeasonYear == d.SeasonYear && ctx.rules().AlternateReality != 1 &&
           g.driver.GoalieUsageLevel == 0 && g.driver.ShooterUsageLevel == 0;
}

// The set-up is drawn directly from the distribution that drawing whole attempts until one
// passes the shape rules would give: every position's spot chances are worked out from the
// same dice rules, every combination is weighed by its chance times the chance that the rules
// let it through, and one combination is drawn by weight. Rejection took thousands of dice per
// set-up for a forward puck holder; this takes a handful.

// P(RollDie(n) <= m) for a fair die.
double dieAtMost(int n, int m) {
    if (n < 1) return m >= 1 ? 1.0 : 0.0;
    return m <= 0 ? 0.0 : (m >= n ? 1.0 : static_cast<double>(m) / n);
}

// P(Fraction() < x).
double fractionBelow(double x) { return x <= 0 ? 0.0 : (x >= 1 ? 1.0 : x); }

SpotOdds forwardOdds(const Game& g, int pos, bool steering) {
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const int inside = p.ScoringInRating, outside = p.ScoringOutRating;
    const double in = dieAtMost(inside + outside == 0 ? 1 : inside + outside, inside);
    SpotOdds o{};
    o[kIn] = 0.7 * in;
    o[kOut] = 0.7 * (1 - in);
    o[kMid] = 0.3;
    {
        // A replayed season that scores above or below the real pace moves the player one spot.
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (steering && slot != 0 && replay.ShotsOnGoal > 10 && replay.Goals > 5) {
            const double q = 0.5 * dieAtMost(20, real.ShotsOnGoal - 11) * dieAtMost(10, real.Goals - 6);
            if (q > 0) {
                const double ratio = (static_cast<double>(replay.Goals) / replay.ShotsOnGoal) /
                                     (static_cast<double>(real.Goals) / real.ShotsOnGoal);
                const double up = fractionBelow((ratio - 1) / 0.03);
                const double down = fractionBelow((1 - ratio) / 0.03);
                const double in3 = o[kIn], mid = o[kMid], out = o[kOut];
                o[kIn] = (1 - q) * in3 + q * (in3 * (1 - up) + mid * 0.5 * down);
                o[kMid] =
                    (1 - q) * mid + q * (in3 * up + mid * (1 - 0.5 * up - 0.5 * down) + out * 0.5 * down);
                o[kOut] = (1 - q) * out + q * (mid * 0.5 * up + out * (1 - 0.5 * down));
            }
        }
    }
    const double assists = rate(g.Sides.AssistsPer60, 1, A, slot);
    const double lowAssists = fractionBelow((assists - 2) / 2);  // P(2 + 2 Rnd < assists)
    const double screenFirst = 0.3 * (1.0 / 3 + 2.0 / 3 * (1 - lowAssists)) * dieAtMost(5, p.DeflectUsage);
    const double screen = 1 - (1 - screenFirst) * 0.9;
    const double behind = 1 - (1 - 0.7 * lowAssists) * 0.98;
    for (int s = kIn; s <= kOut; ++s) o[static_cast<std::size_t>(s)] *= (1 - screen) * (1 - behind);
    o[kScreen] = screen * (1 - behind);
    o[kBehind] = behind;
    return o;
}

SpotOdds defenceOdds(const Game& g, int pos, bool powerPlay) {
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const double shooter = 0.1 * fractionBelow((rate(g.Sides.ShotsPer60, 1, A, slot) - 7) / 5);
    const double pointMan =
        powerPlay ? 1.0 / 3 * dieAtMost(10, player(g, A, slot).Stats[0].PowerPlayGoals) : 0.0;
    SpotOdds o{};
    o[kMid] = 0.02 + 0.98 * (1 - (1 - shooter) * (1 - pointMan));
    o[kOut] = 1 - o[kMid];
    return o;
}

// The chances of one attempt: each position drawn on its own, then the puck holder moved out of
// the slot for a shot and placed by a set draw play.
SetUpChances attemptChances(const GameContext& ctx, int chosen, bool steering, bool powerPlay, bool extra) {
    const Game& g = ctx.game;
    SetUpChances s;
    auto& odds = s.bySpot;
    for (int p = 1; p <= 3; ++p) odds[static_cast<std::size_t>(p)] = forwardOdds(g, p, steering);
    for (int p = 4; p <= 5; ++p) odds[static_cast<std::size_t>(p)] = defenceOdds(g, p, powerPlay);
    odds[6][extra ? kOut : 0] = 1;
    if (chosen >= 1 && chosen <= kOnIcePositions) {
        SpotOdds& c = odds[static_cast<std::size_t>(chosen)];
        if (g.flow.PlaySituation == Word::OffenseShooter) {
            const double moved = c[kBehind] + c[kScreen] + c[kIn];
            c[kBehind] = c[kScreen] = c[kIn] = 0;
            c[kMid] += moved / 2;
            c[kOut] += moved / 2;
        }
        if (g.marks.FaceoffDrawShot == 1) {
            c = {};
            c[g.participants.DrawChoice == Word::DrawForward ? kBehind : kOut] = 1;
        }
    }
    s.last = extra ? 6 : 5;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const auto pp = static_cast<std::size_t>(p);
        SpotOdds& o = odds[pp];
        int listed = 0;
#pragma GCC unroll 6
        for (int spot = 0; spot <= kOut; ++spot) {
            double& chance = o[static_cast<std::size_t>(spot)];
            if (chance <= 0)
                chance = 0;  // a spot it cannot take has no chance
            else
                listed |= 1 << spot;
        }
        if (listed == 63) {  // at most five spots: with all six the last goes
            o[kOut] = 0;
            listed = 31;
        }
        if (listed == 0) {  // a position whose chances vanish keeps the empty spot
            o[0] = 1;
            listed = 1;
        }
        s.listed[pp] = listed;
    }
    return s;
}

// The chance that the shape rules before the puck holder's own let an attempt through; a rule
// with a d10 lets one in ten through, a coin one in two.
double shapePasses(const Spots& s, int last) {
    int behind = 0, screen = 0, in = 0, mid = 0, out = 0, defenceMid = 0, forwardOut = 0;
    for (int p = 1; p <= last; ++p) {
        switch (s[static_cast<std::size_t>(p)]) {
            case kBehind:
                ++behind;
                break;
            case kScreen:
                ++screen;
                break;
            case kIn:
                ++in;
                break;
            case kMid:
                ++mid;
                if (p == 4 || p == 5) ++defenceMid;
                break;
            case kOut:
                ++out;
                if (p <= 3) ++forwardOut;
                break;
            default:
                break;
        }
    }
    if (behind > 2 || screen > 2 || in > 2 || mid > 3 || out > 3 || defenceMid > 1 || forwardOut > 1)
        return 0;
    double pass = behind == 2 ? 0.5 : 1.0;
    if (forwardOut > 0) pass *= 0.1;
    return pass;
}

// The chance that the rules on the puck holder and the offensive system let it through.
double holderPasses(const Spots& s, int last, int chosen, const ShapeRules& r) {
    const int spot = chosen >= 1 && chosen <= kOnIcePositions ? s[static_cast<std::size_t>(chosen)] : 0;
    if (!holderSpotPasses(spot, chosen, r)) return 0;
    if (r.system == 0) return 1;
    int behind = 0, screen = 0, out = 0;
    for (int p = 1; p <= last; ++p) {
        const int v = s[static_cast<std::size_t>(p)];
        behind += v == kBehind;
        screen += v == kScreen;
        out += v == kOut;
    }
    double pass = 1;
    switch (r.system) {
        case 1:  // point emphasis
            if (behind > 0) pass *= 0.1;
            if (screen != 1) pass *= 0.1;
            if (out != 3) pass *= 0.1;
            break;
        case 2:  // cycle low
            if (behind == 0) pass *= 0.1;
            if (out > 2) pass *= 0.1;
            break;
        case 3:  // defensive
            if (behind > 0) pass *= 0.1;
            if (screen > 0) pass *= 0.1;
            break;
        default:
            break;
    }
    return pass;
}

// Nobody screening is let through one time in ten, and in a plain zone set-up one in twenty.
double screenPasses(const Spots& s, int last, const ShapeRules& r) {
    for (int p = 1; p <= last; ++p)
        if (s[static_cast<std::size_t>(p)] == kScreen) return 1;
    return r.offenseZone ? 0.05 : 0.1;
}

// The combination of number `index`, position 1 turning fastest, and its chance.
Spots spotsOf(const SetUpChances& c, int index, double* chance) {
    Spots s{};
    double ch = 1;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const SpotList& l = c.spots(p);
        const int k = index % l.count;
        index /= l.count;
        const int spot = l.spot[static_cast<std::size_t>(k)];
        s[static_cast<std::size_t>(p)] = spot;
        ch *= c.bySpot[static_cast<std::size_t>(p)][static_cast<std::size_t>(spot)];
    }
    if (chance != nullptr) *chance = ch;
    return s;
}

int combinationsOf(const SetUpChances& c) {
    int n = 1;
    for (int p = 1; p <= kOnIcePositions; ++p) n *= c.spots(p).count;
    return n;
}

// Forwards have five spots, defencemen two and the extra attacker at most two.
constexpr int kMaxCombinations = 5 * 5 * 5 * 2 * 2 * 2;

// A weight of 48 random bits, so that even a rare combination keeps its share.
double fineFraction(core::Dice& dice) {
    const double hi = dice.Fraction();
    return hi + static_cast<double>(dice.Fraction()) / 16777216.0;
}

int drawIndex(core::Dice& dice, const std::array<double, kMaxCombinations>& weight, int n, double total) {
    const double target = fineFraction(dice) * total;
    double sum = 0;
    int lastPositive = 0;
    for (int i = 0; i < n; ++i) {
        if (weight[static_cast<std::size_t>(i)] <= 0) continue;
        sum += weight[static_cast<std::size_t>(i)];
        lastPositive = i;
        if (target < sum) return i;
    }
    return lastPositive;
}

// Which weight each combination gets.
enum class Weigh {
    Accepted,       // it passes every rule with the puck holder known
    RejectedFinal,  // it is turned down with the puck holder known (the last of the bounded attempts)
    ShapeAccepted,  // it passes the rules before the puck holder's own
    ShapeRejected,  // it is turned down by those rules
};

double weigh(const SetUpChances& c, int i, int chosen, const ShapeRules& r, Weigh how) {
    double chance = 0;
    const Spots s = spotsOf(c, i, &chance);
    double pass = shapePasses(s, c.last);
    if (pass > 0) pass *= screenPasses(s, c.last, r);
    if (how == Weigh::ShapeAccepted) return chance * pass;
    if (how == Weigh::ShapeRejected) return chance * (1 - pass);
    if (pass > 0) pass *= holderPasses(s, c.last, chosen, r);
    return how == Weigh::Accepted ? chance * pass : chance * (1 - pass);
}

// Draws one combination that passes by its weight: a pair of groups, then a combination inside
// each by its chance. Returns false when nothing passes.
bool drawPassing(core::Dice& dice, ParticipantState& ps, const SetUpChances& c, int chosen,
                 const ShapeRules& r, bool holder, Spots& out, double* total) {
    const ZonePassingTable& t = passingTable(ps, c, chosen, r, holder);
    const auto& chance = t.Chance;
    const double sum = t.Sum;
    const auto pairs = static_cast<std::size_t>(t.Pairs);
    if (total != nullptr) *total = sum;
    if (sum <= 0 || pairs == 0) return false;

    // The first whose running total passes the drawn target, or the last one with a chance when
    // rounding leaves it short.
    std::size_t pair = 0;
    {
        const double target = fineFraction(dice) * sum;
        double run = 0;
        for (std::size_t i = 0; i < pairs; ++i) {
            if (!(t.PairWeight[i] > 0)) continue;  // a weight lost to underflow
            run += t.PairWeight[i];
            pair = i;
            if (target < run) break;
        }
    }
    const std::size_t fg = t.PairFront[pair], bg = t.PairBack[pair];
    out = Spots{};
    for (int p = 1; p <= 3; ++p) out[static_cast<std::size_t>(p)] = c.spots(p).spot[0];
    {
        const double target = fineFraction(dice) * t.FrontChance[fg];
        double run = 0;
        for (int m = 0; m < kFrontMultisetTable.memberCount[fg]; ++m) {
            const auto& f = kFrontMultisetTable.members[fg][static_cast<std::size_t>(m)];
            const double w = chance[1][static_cast<std::size_t>(f[0])] *
                             chance[2][static_cast<std::size_t>(f[1])] *
                             chance[3][static_cast<std::size_t>(f[2])];
            if (!(w > 0)) continue;
            run += w;
            out[1] = f[0];
            out[2] = f[1];
            out[3] = f[2];
            if (target < run) break;
        }
    }
    std::size_t bi = 0;
    {
        const int bCode = t.BackGroupCode[bg];
        const double target = fineFraction(dice) * t.BackGroupChance[bg];
        double run = 0;
        const auto back = static_cast<std::size_t>(t.Backs);
        for (std::size_t i = 0; i < back; ++i) {
            if (t.BackCode[i] != bCode || t.BackChance[i] <= 0) continue;
            run += t.BackChance[i];
            bi = i;
            if (target < run) break;
        }
    }
    for (int p = 4; p <= 6; ++p)
        out[static_cast<std::size_t>(p)] = t.BackSpots[bi][static_cast<std::size_t>(p - 4)];
    return true;
}

// Draws a combination by the chosen weights; false when every weight is 0.
bool drawWeighted(core::Dice& dice, ParticipantState& ps, const SetUpChances& c, int chosen,
                  const ShapeRules& r, Weigh how, Spots& out, double* total) {
    if (how == Weigh::Accepted || how == Weigh::ShapeAccepted)
        return drawPassing(dice, ps, c, chosen, r, how == Weigh::Accepted, out, total);
    std::array<double, kMaxCombinations> weight;
    const int combinations = combinationsOf(c);
    const int n = combinations < kMaxCombinations ? combinations : kMaxCombinations;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += weight[static_cast<std::size_t>(i)] = weigh(c, i, chosen, r, how);
    if (total != nullptr) *total = sum;
    if (sum <= 0) return false;
    out = spotsOf(c, drawIndex(dice, weight, n, sum), nullptr);
    return true;
}

// Whether every one of the bounded attempts would have been turned down, given the chance that
// one passes: only drawn when that chance is small enough to matter.
bool allAttemptsFail(core::Dice& dice, double passChance) {
    if (passChance >= 1e-3) return false;
    const double fail = std::exp(kMaxSetUps * std::log1p(-passChance));
    return fineFraction(dice) < fail;
}

// The set-up as the rejection of whole attempts would leave it, with the puck holder a defence
// position picked at the first attempt that gets as far as his own rules when none was chosen.
void drawSetUp(GameContext& ctx, bool steering, bool powerPlay, bool extra) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    ShapeRules rules;
    rules.offenseZone = g.flow.PlaySituation == Word::OffenseZone;
    rules.shooter = g.flow.PlaySituation == Word::OffenseShooter;
    if (g.flow.PlayCall != Word::Pass && rules.offenseZone)
        rules.system = g.tactics.SideOffensiveSystem[g.flow.PuckSide];
    Spots spots{};
    if (g.ice.ChosenSlot < 0) {
        // Until the holder is known only the first rules apply, and his spot is not moved.
        const SetUpChances first = attemptChances(ctx, g.ice.ChosenSlot, steering, powerPlay, extra);
        Spots shape{};
        double passChance = 0;
        const bool any =
            drawWeighted(dice, g.participants, first, 0, rules, Weigh::ShapeAccepted, shape, &passChance);
        if (!any || allAttemptsFail(dice, passChance)) {
            drawWeighted(dice, g.participants, first, 0, rules, Weigh::ShapeRejected, spots, nullptr);
            g.ice.SpotCodes = spots;
            return;
        }
        g.ice.ChosenSlot = 3 + dice.RollDie(2);
        if (dice.Fraction() < holderPasses(shape, first.last, g.ice.ChosenSlot, rules)) {
            g.ice.SpotCodes = shape;
            return;
        }
    }
    const SetUpChances c = attemptChances(ctx, g.ice.ChosenSlot, steering, powerPlay, extra);
    double passChance = 0;
    const bool any =
        drawWeighted(dice, g.participants, c, g.ice.ChosenSlot, rules, Weigh::Accepted, spots, &passChance);
    if (!any || allAttemptsFail(dice, passChance))
        drawWeighted(dice, g.participants, c, g.ice.ChosenSlot, rules, Weigh::RejectedFinal, spots, nullptr);
    g.ice.SpotCodes = spots;
}

void buildManpowerText(Game& g) {
    // to_chars rather than a formatted print: this runs at every set-up of every game.
    char buf[32];
    char* end = std::to_chars(buf, buf + 15, g.ice.SkatersOnIce[1] + g.ice.ExtraAttacker[1]).ptr;
    *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, g.ice.SkatersOnIce[2] + g.ice.ExtraAttacker[2]).ptr;
    g.flow.StrengthText.assign(buf, static_cast<std::size_t>(end - buf));
}

int leadingDigit(std::string_view text) {
    text = platform::TrimSpacesView(text);
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    const int d = text[0] - '0';
    return d == 6 ? 5 : d;
}

// The same count for a template's manpower, read when the templates were loaded.
int templateSkaters(const core::Manpower& m) {
    const int d = m.Attackers() == core::Manpower::kNone ? 0 : m.Attackers();
    return d == 6 ? 5 : d;
}

// A rink template drawn until one shows this unit as assigned; the spots then follow it.
// When none fits within the bounded draws the spots stay as assigned.
void alignWithTemplate(GameContext& ctx) {
    Game& g = ctx.game;
    if (ctx.templates == nullptr || ctx.templates->DisplayTemplateCount < 1) return;
    const int n = leadingDigit(g.flow.StrengthText);
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        const core::DisplayTemplateRecord& t =
            ctx.templates->at(ctx.dice.RollDie(ctx.templates->DisplayTemplateCount));
        const bool six = g.ice.ChosenSlot == 6;
        const bool fits = t.PlayBox == core::TemplateBox::Offense &&
                          (g.ice.ChosenSlot == t.PuckCarrier || six) && templateSkaters(t.Manpower) >= n &&
                          (six || (g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 5 &&
                                   spotAt(g, g.ice.ChosenSlot) ==
                                       t.PlaceAreas[static_cast<std::size_t>(g.ice.ChosenSlot - 1)]));
        if (!fits) continue;
        for (int p = 1; p <= 5; ++p) setSpot(g, p, t.PlaceAreas[static_cast<std::size_t>(p - 1)]);
        return;
    }
}

// What the chance stars read, taken now so that working them out later gives what it would
// have given now: a pass may cap an assist rate, a stick may break, the spots are repaired.
void takeStarSetUp(Game& g, int unitPowerPlayGoals, bool steering, int last) {
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    ChanceStarSetUp& s = g.participants.StarSetUp;
    s.Pending = true;
    s.Last = last;
    s.SkaterEdge = g.ice.SkatersOnIce[A] - g.ice.SkatersOnIce[D];
    s.UnitPowerPlayGoals = unitPowerPlayGoals;
    for (int dp = 1; dp <= 5; ++dp) {
        const int defender = slotAt(g, D, dp);
        s.DefenderRatings[static_cast<std::size_t>(dp)] =
            defender == 0 ? -1 : player(g, D, defender).DefenseRating;
    }
    const bool offense = StartsWith(g.flow.PlaySituation, WordHead::Offense);
    for (int pos = 1; pos <= last; ++pos) {
        ChanceStarAttacker& a = s.Attackers[static_cast<std::size_t>(pos)];
        const int slot = slotAt(g, A, pos);
        a.Spot = spotAt(g, pos);
        // Without a stick, or behind the net or screening, a player has no chance to rate; his
        // stars are still worked out, for the dice, and then set to none.
        a.Rated = !noStick(g, A, slot) && a.Spot != kBehind && a.Spot != kScreen;
        const core::PlayerRecord& p = player(g, A, slot);
        a.Shots = rate(g.Sides.ShotsPer60, 1, A, slot);
        a.ReplayShots = rate(g.Sides.ShotsPer60, 2, A, slot);
        a.Assists = rate(g.Sides.AssistsPer60, 1, A, slot);
        a.PowerPlayGoals = p.Stats[0].PowerPlayGoals;
        a.BaseYear = p.BaseYear;
        a.RealShotsOnGoal = p.Stats[0].ShotsOnGoal;
        a.PlaysDefense = p.PlaysDefense == 1;
        a.ShotSteering = p.ShotAggressiveness == 3 && steering && slot != 0 &&
                         p.Stats[0].GamesPlayed * rate(g.Sides.IceMinutesPerGame, 1, A, slot) > 0 &&
                         a.Shots > 0 && a.ReplayShots > 0;
        a.JustPassed = offense && slot != 0 && slot == g.marks.PasserSlots[0];
    }
}

}  // namespace

void AssignZoneSpots(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.modes.AnalysisMode == 1 || g.start.NetClient) return;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    if (!validSide(A) || !validSide(D)) return;
    int unitPowerPlayGoals = 0;
    for (int p = 1; p <= 5; ++p) unitPowerPlayGoals += player(g, A, slotAt(g, A, p)).Stats[0].PowerPlayGoals;
    g.participants.ChosenTemplate = 0;
    const bool steering = replaySteering(ctx);
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];
    const bool extra = g.ice.ExtraAttackerOnIce[A] * g.ice.ExtraAttacker[A] == 1;

    drawSetUp(ctx, steering, powerPlay, extra);
    buildManpowerText(g);
    alignWithTemplate(ctx);
    setSpot(g, 6, kOut);
    takeStarSetUp(g, unitPowerPlayGoals, steering, extra ? 6 : 5);
    g.marks.ZoneEntryCarrier = g.flow.PlaySituation == Word::OffenseZone ? g.ice.ActingSlot : 0;
    ctx.participants.SetSpotPhrases(ctx);
    if (noZoomTarget(g) && g.modes.FastMode == 0) ctx.participants.FillPlayCallList(ctx);
    ctx.participants.PickCoveringDefender(ctx);
}

void SetSpotPhrases(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    const int chosen = g.ice.ChosenSlot;
    auto& spots = g.ice.SpotCodes;
    // The extra attacker's position stands at the point before any other is read; standing
    // there, it is never drawn again.
    spots[6] = kOut;
    for (int p = 1; p <= 5; ++p) {
        int& spot = spots[static_cast<std::size_t>(p)];
        if (spot == 0 || spot > 6 || (p == chosen && spot == kScreen)) spot = 3 + dice.RollDie(2);
        if (shooter && (spot == 0 || spot > 6 || (p == chosen && (spot == kBehind || spot == kScreen))))
            spot = 3 + dice.RollDie(2);
    }
}

}  // namespace engine
