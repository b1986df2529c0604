// Base weights of a rush, the rush shooter and the rush goal chance.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace engine {

using namespace play;
using namespace stage;

// Rush.

namespace {

// Picks the rushing skater who shoots. Ends for any ice that holds a player: after 100 tries
// players without a stick count, after 1000 forwards join the rush.
void pickRushShooter(GameContext& ctx) {
    // Repeated draws settle the shooter: each pass rolls a position, skips it if it cannot shoot,
    // then runs a chain of chance tests that ends in chosen or not.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    bool anyPlayer = false;
    // The loop below skips empty positions, so with nobody on the ice it would never reach an
    // exit.
    for (int pos = 1; pos <= kOnIcePositions; ++pos) anyPlayer = anyPlayer || OnIce(g, P, pos) >= 1;
    if (!anyPlayer) return;  // nobody to shoot: the acting player stands

    for (long tries = 1;; ++tries) {
        const int pos = dice.RollDie(6);
        const int slot = slotIndex(OnIce(g, P, pos));
        // Covers a rush where no marked joiner can be picked. A forward rolled after try 1000 is
        // marked at once, another position one time in ten, and the mark stays in the game state
        // after the pick.
        if (tries > 1000 && slot >= 1 && (pos <= 3 || dice.RollDie(10) == 1))
            g.marks.RushJoiners[static_cast<std::size_t>(pos)] = 1;
        if (g.marks.RushJoiners[static_cast<std::size_t>(pos)] != 1 || slot < 1) continue;
        if (g.marks.NoStick[P][slot] != 0 && tries <= 100) continue;

        const double goals = g.Sides.GoalsPer60[1][P][slot];
        // Assists per goal; the 0.01 keeps the division defined for a scoreless skater. With 1.5
        // assists and 1 goal per 60 the ratio is about 1.49.
        const double ratio = g.Sides.AssistsPer60[1][P][slot] / (goals + 0.01);
        bool chosen = false;
        if (dice.RollDie(2) == 1) {
            // The two fractions spread the limit around 1.71, so a finisher with a low ratio
            // passes more often than a playmaker.
            const double a = 2 * fraction(dice);
            const double b = 2 * fraction(dice);
            if (a + 1.71 - b > ratio) chosen = true;
        }
        // This test can revoke the choice just made: a ratio of 1.5 or less is never revoked, one
        // above 4.5 always is. The tests after it can only grant, so moving it down would cancel
        // their picks.
        if (fractionTest(dice, [&](double r) { return 3 * r + 1.5 < ratio; })) chosen = false;
        if (dice.RollDie(20) == 1) chosen = true;
        if (pos >= 4 && fractionTest(dice, [&](double r) { return r + 0.5 < goals; })) chosen = true;
        if (g.ice.SkatersOnIce[P] == 3 && dice.RollDie(5) == 1) chosen = true;
        if (dice.RollDie(100) == 1) chosen = true;
        if (chosen || tries > 100000) {  // the last guard only bounds a damaged rate table
            // ActingSlot takes the roster slot and ChosenSlot the ice position; ApplyZoneSteps
            // looks up the spot code by the latter.
            g.ice.ActingSlot = slot;
            g.ice.ChosenSlot = pos;
            g.ice.ActingPlayerName.assign(platform::TrimSpacesView(Player(g, P, slot).ShortName));
            return;
        }
    }
}

}  // namespace

// Sets the weights from rush type and play call, picks the shooter, then builds the goal chance.
// The pick has to come before the chance, which reads the acting player's position flag. Without a
// Pass or Clear call SetupWeight keeps its earlier value.
void SetRushWeights(GameContext& ctx) {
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

    if (g.modes.ManualEntry != 1) pickRushShooter(ctx);

    g.weights.GoalChance = 0.094;
    double a = 0;
    if (!DefendingNetEmpty(g)) {
        const core::PlayerRecord& goalie = Player(g, D, OnIce(g, D, 6));
        // A rating of 65 is neutral: 50 adds 0.03, 80 takes 0.03 away. A player who is no goalie
        // gets a flat 0.15 in place of the rating term.
        a = (65 - goalie.GoalieRating) * 0.002;
        if (goalie.PlaysGoal == 0) a = 0.15;
        if (!g.Sides.PlayoffGame && ctx.rules().NoGoalieConsecutivePenalty == 0) {
            // Games beyond the goalie's own limit of consecutive starts; 8 over adds 0.03.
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
    // The factor covers the base and the goalie term but not the rush bonus added next: (0.094 +
    // 0.03) * 1.5 + 0.1 = 0.286.
    if (Player(g, P, slotIndex(g.ice.ActingSlot)).PlaysDefense == 1) g.weights.GoalChance *= 1.5;
    g.weights.GoalChance += breakaway ? 0.2 : 0.1;
    g.weights.GoalChance = std::max({g.weights.GoalChance, 0.05, 2 * g.driver.BaseGoalChance});
    if (breakaway) g.weights.GoalChance = std::max(g.weights.GoalChance, 2.5 * g.driver.BaseGoalChance);
    // The cap comes last so that it beats the floors: a BaseGoalChance of 0.25 lifts a breakaway
    // to 0.625, which ends at 0.5.
    g.weights.GoalChance = std::min(g.weights.GoalChance, 0.5);
}

}  // namespace engine
