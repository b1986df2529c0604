// Who takes the coming shot for the side with the puck: a weighted draw over its skaters, built
// from each one's shooting, passing and scoring rates, the manpower, his usage level, his
// energy and the state of the other net, steered so that a replayed season's power-play,
// short-handed and shot rates stay near the real ones.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// Real power-play and short-handed goals per game of a typical scorer, the measures the
// special-teams steering compares a player's rate with.
constexpr double kPowerPlayGoalsPerGame = 0.58 / 2.67;
constexpr double kShortHandedGoalsPerGame = 0.08 / 2.67;
// A player without a stick is drawn again up to this try, then accepted.
constexpr int kStickPatience = 500;

struct Steering {
    int realGoals, replayGoals, realGames, replayGames, die;
    double reference, spread;
    int raise;
};

// Favours players with a high real special-teams scoring rate, then pulls the replayed
// season's rate toward the real one.
std::int64_t steerSpecialTeams(core::Dice& dice, std::int64_t w, const Steering& s) {
    const double realRate = s.realGoals / (s.realGames + 1.0);
    const double replayRate = s.replayGoals / (s.replayGames + 1.0);
    if (drawnDieTest(dice, s.die, [&](int d) { return s.realGoals < d; })) return w;
    const double q = realRate / s.reference;
    if (drawnTest(dice, [&](float r) { return 1 + s.spread * r <= q; })) {
        w = times(w, s.raise);
    } else if (drawnTest(dice, [&](float r) { return 1 - s.spread * r >= q; })) {
        w = halved(w);
    }
    if (drawnDieTest(dice, 10, [&](int d) { return s.replayGames >= d + 3; })) {
        const double q2 = replayRate / realRate;
        if (drawnTest(dice, [&](float r) { return 1 + 0.2 * r <= q2; })) {
            w = halved(w);
        } else if (drawnTest(dice, [&](float r) { return 1 - 0.2 * r >= q2; })) {
            w = times(w, s.raise);
        }
    }
    return w;
}

// What every candidate's weight shares: the manpower and the steering that applies.
struct ShooterCall {
    int unitPowerPlayGoals = 0;
    bool powerPlay = false, shortHanded = false;
    bool sameSeason = false;  // same season's teams, no draft team, no alternate reality
    bool alternate = false;
    bool emptyNet = false;  // the other side plays an extra attacker
};

ShooterCall shooterCall(const GameContext& ctx, int unitPowerPlayGoals) {
    const Game& g = ctx.game;
    const int P = g.flow.PuckSide, D = g.flow.DefendingSide;
    const core::TeamRecord& team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[P])];
    const core::TeamRecord& other = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[D])];
    ShooterCall c;
    c.unitPowerPlayGoals = unitPowerPlayGoals;
    c.powerPlay = g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D];
    c.shortHanded = g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D];
    c.alternate = ctx.rules().AlternateReality == 1;
    c.sameSeason = team.TeamKind != "D" && team.SeasonYear == other.SeasonYear && !c.alternate;
    c.emptyNet = g.ice.ExtraAttacker[D] == 1;
    return c;
}

std::int64_t shooterWeight(GameContext& ctx, int pos, int slot, const ShooterCall& call) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int unitPowerPlayGoals = call.unitPowerPlayGoals;
    const core::PlayerRecord& pl = player(g, P, slot);
    const auto& real = pl.Stats[0];
    const auto& replay = pl.Stats[1];
    const double S = rate(g.Sides.ShotsPer60, 1, P, slot);
    const double A = rate(g.Sides.AssistsPer60, 1, P, slot);
    const double G = rate(g.Sides.GoalsPer60, 1, P, slot);
    const double S2 = rate(g.Sides.ShotsPer60, 2, P, slot);
    const bool powerPlay = call.powerPlay, shortHanded = call.shortHanded;

    double share = 0.25;
    if (real.PowerPlayGoals != 0 && real.Goals != 0 && unitPowerPlayGoals > 0)
        share = static_cast<double>(real.PowerPlayGoals) / real.Goals;
    std::int64_t w = whole(S * 10 * (1 - share));
    w = whole(static_cast<double>(w) - 5 * A);
    if (S * 0.1 > static_cast<double>(w)) w = whole(S * 0.1);
    const float shots = static_cast<float>(S), assists = static_cast<float>(A);
    // Each test of a combined condition draws its own number whatever the others give.
    const bool manyShots = drawnTest(dice, [&](float r) { return shots > 6.0f + 3.0f * r; });
    const bool fewAssists = drawnTest(dice, [&](float r) { return r + 1.5 > A; });
    if (manyShots && fewAssists) w = whole(static_cast<double>(w) * 0.6);
    const bool manyAssists = drawnTest(dice, [&](float r) { return assists > 2.0f + 2.0f * r; });
    const bool assistsOverGoals = drawnTest(dice, [&](float r) { return A > (1.8 + 0.4 * r) * G; });
    if (manyAssists && assistsOverGoals) w = times(w, 3);
    if (pos == 4 || pos == 5) w = whole(static_cast<double>(w) * 0.65);
    if (powerPlay) {
        if (pos >= 4) {
            const bool scorer = drawnDieTest(dice, 7, [&](int d) { return real.PowerPlayGoals >= d; });
            if (scorer && pl.PlaysDefense != 1) w = times(w, 5);
            w = whole(static_cast<double>(w) * 0.55);
            const bool powerPlayShare = drawnTest(dice, [&](float r) { return 0.2 + 0.2 * r < share; });
            const bool powerPlayScorer =
                drawnDieTest(dice, 7, [&](int d) { return real.PowerPlayGoals >= d; });
            if (powerPlayShare && powerPlayScorer) w = times(w, 3);
        }
        if (unitPowerPlayGoals > 0) {
            const auto below = [&](double base) {
                return drawnTest(dice, [&](float r) { return base - 0.1 * r > share; });
            };
            const auto above = [&](double base) {
                return drawnTest(dice, [&](float r) { return share > base + 0.1 * r; });
            };
            if (below(0.25)) w = whole(static_cast<double>(w) * 0.2);
            if (below(0.15)) w = whole(static_cast<double>(w) * 0.2);
            if (drawnTest(dice, [&](float r) { return 0.1 * r > share; }))
                w = whole(static_cast<double>(w) * 0.2);
            if (above(0.25)) w = times(w, 3);
            if (above(0.35)) w = times(w, 3);
            if (above(0.45)) w = times(w, 3);
        }
    }
    w = whole(static_cast<double>(w) * (1 + 0.2 * (pl.ShotAggressiveness - 3)));
    if (powerPlay) {
        w = steerSpecialTeams(dice, w,
                              {real.PowerPlayGoals, replay.PowerPlayGoals, real.GamesPlayed,
                               replay.GamesPlayed, 5, kPowerPlayGoalsPerGame, 0.2, 3});
    } else if (shortHanded) {
        w = steerSpecialTeams(dice, w,
                              {real.ShortHandedGoals, replay.ShortHandedGoals, real.GamesPlayed,
                               replay.GamesPlayed, 3, kShortHandedGoalsPerGame, 0.5, 2});
    }
    // The replayed season's shot rate is pulled toward the real one, for players at their
    // normal usage of the same season's teams outside alternate reality.
    if (pl.ShotAggressiveness == 3 && call.sameSeason) {
        const bool realShots = drawnDieTest(dice, 50, [&](int d) { return real.ShotsOnGoal > d + 50; });
        const bool replayShots = drawnDieTest(dice, 5, [&](int d) { return replay.ShotsOnGoal >= d + 5; });
        if (S > 0 && S2 > 0 && realShots && replayShots) {
            if (drawnTest(dice, [&](float r) { return S2 > (1.05 + 0.05 * r) * S; })) w = halved(w);
            if (drawnTest(dice, [&](float r) { return S2 > (1 + 0.05 * r) * S; }))
                w = whole(dice.Fraction() * static_cast<double>(w));
            if (drawnTest(dice, [&](float r) { return S2 < (1 - 0.05 * r) * S; }))
                w = whole((1 + dice.Fraction()) * static_cast<double>(w));
            if (drawnTest(dice, [&](float r) { return S2 < (1.05 - 0.05 * r) * S; }))
                w = whole(static_cast<double>(w) * 1.5);
        }
    }
    const double energy = g.energy.PlayerEnergy[P][slot];
    if (energy < 70) w = whole(static_cast<double>(w) * 0.8);
    if (energy < 50) w = whole(static_cast<double>(w) * 0.8);
    if (energy < 30) w = whole(static_cast<double>(w) * 0.8);
    if (call.alternate) w = whole(static_cast<double>(w) + 0.05 * pl.RealityAdjustment);
    if (call.emptyNet) {
        w = (pos == 4 || pos == 5) ? whole(static_cast<double>(w) * 0.3 + 1)
                                   : whole(static_cast<double>(w) * 1.2 + 10);
    }
    if (noStick(g, P, slot)) return 0;
    return w < 1 ? 1 : w;
}

// After a faceoff won with a set draw play the play's own shooter replaces the draw: a forward
// behind the net for "DRAW FORWARD", a defenceman at the point for "DRAW BACK". An empty spot
// is never taken: the other defence position stands in, and failing that the weighted pick.
void drawPlayShooter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    if (g.participants.DrawChoice == Word::DrawForward) {
        for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
            const int pos = dice.RollDie(3);
            if (slotAt(g, P, pos) >= 1) {
                g.ice.ChosenSlot = pos;
                g.ice.SpotCodes[static_cast<std::size_t>(pos)] = 1;
                break;
            }
        }
    } else {
        int pos = dice.RollDie(2) + 3;
        if (slotAt(g, P, pos) == 0) pos = pos == 4 ? 5 : 4;
        if (slotAt(g, P, pos) >= 1) {
            g.ice.ChosenSlot = pos;
            g.ice.SpotCodes[static_cast<std::size_t>(pos)] = 5;
        }
    }
    g.ice.ActingSlot = slotAt(g, P, g.ice.ChosenSlot);
}

}  // namespace

void PickShooter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if ((g.ice.ActingSlot > 0 && g.driver.ManualPicksGiven == 1) || g.modes.AnalysisMode == 1) return;
    const int P = g.flow.PuckSide;
    if (!validSide(P)) return;
    int unitPowerPlayGoals = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = slotAt(g, P, pos);
        if (slot != 0) unitPowerPlayGoals += player(g, P, slot).Stats[0].PowerPlayGoals;
    }
    const int n = candidatePositions(g, P);
    const ShooterCall call = shooterCall(ctx, unitPowerPlayGoals);
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        g.ice.ActingSlot = 0;
        g.flow.CurrentSide = P;
        std::array<std::int64_t, 7> weights{};
        for (int pos = 1; pos <= n; ++pos) {
            const int slot = slotAt(g, P, pos);
            if (slot == 0 || slot == g.driver.ExcludedShooterSlot || unavailable(g, P, slot)) continue;
            weights[static_cast<std::size_t>(pos)] = shooterWeight(ctx, pos, slot, call);
        }
        const int pos = drawPosition(dice, weights, g.participants.PickWeights, 3, 2, Scaling::ByFactor);
        const int slot = slotAt(g, P, pos);
        if (noStick(g, P, slot) && tryNo < kStickPatience) continue;
        // The last try takes whoever the draw gave if he is on the ice at all.
        if (slot == 0) continue;
        g.ice.ChosenSlot = pos;
        g.ice.ActingSlot = slot;
        auto& spot = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        if (g.flow.PlaySituation == Word::OffenseShooter) {
            spot = dice.RollDie(10) <= 3 ? 5 : 4;
        } else if (g.flow.PlaySituation == Word::OffenseZone) {
            spot = g.ice.ChosenSlot <= 3 ? 1 : 5;
        } else {
            spot = 5;
        }
        if (g.marks.FaceoffDrawShot == 1) drawPlayShooter(ctx);
        g.ice.ActingPlayerName = slotName(g, P, g.ice.ActingSlot);
        if (!unavailable(g, P, g.ice.ActingSlot) || tryNo == kMaxTries) return;
    }
    // Every try found only empty positions: nobody shoots.
    g.ice.ActingSlot = 0;
    g.ice.ActingPlayerName = slotName(g, P, 0);
}

}  // namespace engine
