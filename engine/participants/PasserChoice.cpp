// Who handled the puck before the acting player: the last pass to him and the pass before it,
// the first and second assists when the play ends in a goal. Drawn by assists per 60 minutes,
// steered so that a replayed season's assists follow the real ones; the second passer is
// dropped about as often as the era's assists per goal imply.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// A stored real assist rate is capped here, so one extreme passer cannot own every draw.
constexpr double kAssistRateCap = 7;
// The era's assists per goal below which the second assist is dropped, and how strongly.
constexpr double kFullAssistsPerGoal = 1.72;
constexpr double kSecondAssistDropScale = 2500 * 1.35;

// A rate to the fifth power by multiplication: the maths library's general power costs more than
// the rest of the weight, and its last-bit differences never move the rounded weight.
double fifthPower(double a) {
    const double a2 = a * a;
    return a2 * a2 * a;
}

// The replacement for a passer without a stick: the defenceman at position 4, or at 5 when
// that one has no stick either.
int stickReplacement(const Game& g, int side) { return noStick(g, side, slotAt(g, side, 4)) ? 5 : 4; }

}  // namespace

void PickPassers(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.driver.ManualPicksGiven == 1) return;
    const int P = g.flow.PuckSide;
    if (!validSide(P)) return;
    const int D = otherSide(P);
    auto& assistRates = g.Sides.AssistsPer60[1][P];

    // The side's best passer on the ice, the acting player included.
    int best = 0;
    double bestRate = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = slotAt(g, P, pos);
        if (slot != 0 && assistRates[slot] > bestRate) {
            best = slot;
            bestRate = assistRates[slot];
        }
    }
    if (g.modes.AnalysisMode == 1 || g.flow.PlaySituation == Word::Rush) return;

    const int n = candidatePositions(g, P);
    const bool more = g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D];
    const bool alternate = ctx.rules().AlternateReality == 1;
    const core::TeamRecord& team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[P])];
    const double assistsPerGoal = ctx.era.forYear(team.SeasonYear).ProAssistsPerGoal;
    // Whether the best passer is a strong one: a test of its own for every candidate.
    const auto strongBest = [&] { return bestRate > 2.5 + 1.5 * dice.Fraction(); };

    // The candidates, the same in every draw but for the first passer: on the ice, neither the
    // acting player nor the one who has just passed, and allowed to play. A real assist rate
    // above the cap is stored back capped.
    struct Candidate {
        int pos, slot;
        double A, G, S, Q;
        std::int64_t base;  // the base weight, the same in both draws
        const core::PlayerRecord* pl;
        bool noStick;
    };
    // The base weight: the assist rate to the fifth power, squared when nobody acts.
    const auto base = [&](double A) {
        return g.ice.ActingSlot == 0 ? whole(A * A + 1) : whole(fifthPower(A) + 1);
    };
    std::array<Candidate, kOnIcePositions> candidates;
    int count = 0;
    for (int pos = 1; pos <= n; ++pos) {
        const int slot = slotAt(g, P, pos);
        if (slot == 0 || slot == g.ice.ActingSlot || slot == g.driver.ExcludedShooterSlot ||
            g.Sides.AvailableFlags[P][slot] != 0)
            continue;
        if (assistRates[slot] > kAssistRateCap) assistRates[slot] = kAssistRateCap;
        const auto s = static_cast<std::size_t>(slot);
        candidates[static_cast<std::size_t>(count++)] = {
            pos,
            slot,
            assistRates[s],
            g.Sides.GoalsPer60[1][P][s],
            g.Sides.ShotsPer60[1][P][s],
            g.Sides.AssistsPer60[2][P][s],
            base(assistRates[s]),
            &g.Sides.SidePlayers[P][s],
            g.marks.NoStick[P][s] == 1,
        };
    }
    for (int round = 1; round <= kMaxTries; ++round) {
        g.marks.PasserSlots = {0, 0};
        g.marks.FirstPasserName.clear();
        g.marks.SecondPasserName.clear();
        const bool lastRound = round == kMaxTries;

        // --- the last pass ---
        std::array<std::int64_t, 7> weights{};
        for (int c = 0; c < count; ++c) {
            const Candidate& k = candidates[static_cast<std::size_t>(c)];
            const int pos = k.pos, slot = k.slot;
            const double A = k.A, G = k.G, S = k.S, Q = k.Q;
            const core::PlayerRecord& pl = *k.pl;
            std::int64_t w = k.base;
            // Every candidate is asked every test, a lesser passer too, whose rate fails those
            // against 2.5, 2 and 3 whatever the fraction.
            if (drawnTest(dice, [&](float r) { return A > 2.5 + 1.5 * r; })) w = times(w, 5);
            if (drawnTest(dice, [&](float r) { return A > (1.6 + 0.6 * r) * G; })) w = times(w, 5);
            // The two-part tests draw both their fractions, the second also when the first fails.
            const bool passer = drawnTest(dice, [&](float r) { return A > 2.5 + r; });
            const bool passerOverScorer = drawnTest(dice, [&](float r) { return A > (1.6 + 0.6 * r) * G; });
            if (passer && passerOverScorer) w = times(w, 5);
            const bool goodPasser = drawnTest(dice, [&](float r) { return A > 2 + 1.5 * r; });
            const bool shooter = drawnTest(dice, [&](float r) { return S > 7 + 4 * r; });
            if (goodPasser && shooter) w = times(w, 5);
            const bool greatPasser = drawnTest(dice, [&](float r) { return A > 3 + r; });
            const bool greatShooter = drawnTest(dice, [&](float r) { return S > 8 + 4 * r; });
            if (greatPasser && greatShooter) w = times(w, 5);
            if (best > 0 && best != slot && strongBest()) w = halved(w);
            if (pl.Stats[1].GamesPlayed >= 2) {
                if (drawnTest(dice, [&](float r) { return Q > (1.05 + 0.05 * r) * A; })) w = halved(w);
                if (drawnTest(dice, [&](float r) { return Q > (1 + 0.05 * r) * A; }))
                    w = whole(dice.Fraction() * static_cast<double>(w));
                if (drawnTest(dice, [&](float r) { return Q < (1 - 0.05 * r) * A; }))
                    w = whole((1 + dice.Fraction()) * static_cast<double>(w));
                if (drawnTest(dice, [&](float r) { return Q < (1.05 - 0.05 * r) * A; })) w = times(w, 3);
            }
            // At even strength or short-handed always, on a power play one time in 25; the die is
            // rolled at every strength.
            const bool oneIn25 = dice.RollDie(100) <= 4;
            if (!more || oneIn25) {
                w = halved(w);
                if (drawnDieTest(dice, 10, [&](int d) { return pl.BaseYear <= 1965 + d; })) w = halved(w);
                if (drawnTest(dice, [&](float r) { return 0.5 * r > A; })) w = halved(w);
            }
            if (more && (pos == 4 || pos == 5)) {
                const bool strong = strongBest();  // drawn also when nobody on the ice passes
                w = whole(static_cast<double>(w) * (best > 0 && strong ? 1.5 : 2.5));
            }
            if (alternate) w = whole(static_cast<double>(w) + 0.05 * pl.RealityAdjustment);
            weights[static_cast<std::size_t>(pos)] = k.noStick ? 0 : (w < 1 ? 1 : w);
        }
        int pos = drawPosition(dice, weights, g.participants.PickWeights, 3, 2);
        g.participants.PasserPositions[0] = pos;
        if (slotAt(g, P, pos) == 0 && !lastRound) continue;
        g.marks.PasserSlots[0] = slotAt(g, P, pos) == g.ice.ActingSlot ? 0 : slotAt(g, P, pos);
        if (g.participants.PickWeights[5] >= 1 && g.marks.PasserSlots[0] == 0 && !lastRound) continue;
        if (g.Sides.AvailableFlags[P][g.marks.PasserSlots[0]] == 1 && !lastRound) continue;
        if (noStick(g, P, g.marks.PasserSlots[0])) {
            pos = stickReplacement(g, P);
            g.participants.PasserPositions[0] = pos;
            g.marks.PasserSlots[0] = slotAt(g, P, pos) == g.ice.ActingSlot ? 0 : slotAt(g, P, pos);
        }

        // --- the pass before it, drawn again while it comes up empty (nine times in ten) ---
        bool restart = false;
        for (int second = 1; second <= kMaxTries; ++second) {
            g.participants.PasserPositions[1] = 0;
            g.marks.PasserSlots[1] = 0;
            g.marks.SecondPasserName.clear();
            weights = {};
            for (int c = 0; c < count; ++c) {
                const Candidate& k = candidates[static_cast<std::size_t>(c)];
                if (k.slot == g.marks.PasserSlots[0]) continue;
                const int p = k.pos;
                const double A = k.A, Q = k.Q;
                const core::PlayerRecord& pl = *k.pl;
                std::int64_t w = k.base;
                if (drawnDieTest(dice, 2, [&](int d) { return pl.Stats[2].Assists >= 2 + d; })) w = halved(w);
                if (p >= 4) w = whole(static_cast<double>(w) * 0.2);
                if (pl.Stats[1].GamesPlayed >= 2) {
                    if (drawnTest(dice, [&](float r) { return Q > (1 + 0.2 * r) * A; }))
                        w = whole(dice.Fraction() * static_cast<double>(w));
                    if (drawnTest(dice, [&](float r) { return Q < (1 - 0.2 * r) * A; }))
                        w = whole((1 + dice.Fraction()) * static_cast<double>(w));
                }
                // A power-play forward four times in ten, everyone else always; the die is rolled
                // for everyone.
                const bool fourIn10 = dice.RollDie(100) <= 40;
                if (!more || pl.PlaysDefense == 1 || fourIn10) {
                    w = halved(w);
                    if (drawnDieTest(dice, 10, [&](int d) { return pl.BaseYear <= 1965 + d; })) w = halved(w);
                }
                if (alternate) w = whole(static_cast<double>(w) + 0.05 * pl.RealityAdjustment);
                weights[static_cast<std::size_t>(p)] = k.noStick ? 0 : (w < 1 ? 1 : w);
            }
            const int p2 = drawPosition(dice, weights, g.participants.PickWeights, 3, 2);
            if (slotAt(g, P, p2) == 0 && !lastRound) {
                restart = true;
                break;
            }
            g.participants.PasserPositions[1] = p2;
            g.marks.PasserSlots[1] = slotAt(g, P, p2);
            if (g.marks.PasserSlots[1] != 0 && g.marks.PasserSlots[1] == g.ice.ActingSlot)
                g.marks.PasserSlots[0] = 0;
            if (noStick(g, P, g.marks.PasserSlots[1])) {
                const int r = stickReplacement(g, P);
                g.participants.PasserPositions[1] = r;
                g.marks.PasserSlots[1] = slotAt(g, P, r);
                if (g.marks.PasserSlots[1] != 0 && g.marks.PasserSlots[1] == g.ice.ActingSlot)
                    g.marks.PasserSlots[0] = 0;
            }
            if (g.marks.PasserSlots[1] == g.ice.ActingSlot ||
                g.marks.PasserSlots[1] == g.marks.PasserSlots[0])
                g.marks.PasserSlots[1] = 0;
            const bool again = dice.RollDie(10) <= 9;  // rolled also when a pass was found
            if (!(g.participants.PickWeights[5] >= 1 && g.marks.PasserSlots[1] == 0 && again)) break;
        }
        if (restart) continue;

        if (g.Sides.AvailableFlags[P][g.marks.PasserSlots[1]] == 1 && !lastRound) continue;
        g.marks.FirstPasserName = slotName(g, P, g.marks.PasserSlots[0]);
        g.marks.SecondPasserName = slotName(g, P, g.marks.PasserSlots[1]);
        const bool redraw = dice.RollDie(1000) <= 999;  // rolled also when there is a first passer
        if (g.marks.PasserSlots[0] == 0 && !lastRound && redraw) continue;
        if (drawnDieTest(dice, 10, [&](int d) { return team.ReplayWins + team.ReplayLosses >= 5 + d; })) {
            double chance = (kFullAssistsPerGoal - assistsPerGoal) * kSecondAssistDropScale;
            chance = chance < 1 ? 1 : (chance > 999 ? 999 : chance);
            if (dice.RollDie(1000) <= chance) {
                g.marks.PasserSlots[1] = 0;
                g.marks.SecondPasserName.clear();
            }
        }
        if (g.Sides.AvailableFlags[P][g.marks.PasserSlots[0]] == 1 && !lastRound) continue;
        const bool nineIn10 = dice.RollDie(10) <= 9;
        const bool fewAssists = drawnTest(dice, [&](float r) { return 1 + 0.5 * r > assistsPerGoal; });
        if (nineIn10 && fewAssists) {
            g.marks.PasserSlots[1] = 0;
            g.marks.SecondPasserName.clear();
        }
        return;
    }
}

}  // namespace engine
