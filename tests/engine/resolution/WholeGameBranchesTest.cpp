// Seeded games through the real driver with a small resolution that hands the drawn result to
// the save and goal branches and always runs the end stage: a game's totals must reconcile and
// no minor may outlive its time plus the next stoppage, whatever the dice.
#include <gtest/gtest.h>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;
using pelvane::test::DriverFixture;

// The line change's stand-in: a side short of its skaters on the ice sends on the first
// skaters who are neither on the ice nor in the box.
void RefillLines(Game& g) {
    for (int side = 1; side <= 2; ++side) {
        auto& onIce = g.ice.OnIceSlots[side];
        int occupied = 0;
        for (int pos = 1; pos <= 5; ++pos) occupied += onIce[static_cast<std::size_t>(pos)] != 0;
        for (int pos = 1; pos <= 5 && occupied < g.ice.SkatersOnIce[side]; ++pos) {
            if (onIce[static_cast<std::size_t>(pos)] != 0) continue;
            for (int slot = 1; slot <= 18; ++slot) {
                bool busy =
                    g.box.ShorthandedPenalty[side][slot] == 1 || g.box.PenaltyBoxSeconds[side][slot] > 0;
                for (int p = 1; p <= 6; ++p) busy = busy || onIce[static_cast<std::size_t>(p)] == slot;
                if (busy) continue;
                onIce[static_cast<std::size_t>(pos)] = slot;
                ++occupied;
                break;
            }
        }
    }
}

// Stands in for the frame: the play's snapshots, the dispatch of shots and penalties, the end
// stage. Other results only move the puck.
class BranchResolution : public engine::ResolutionService {
public:
    void ResolvePlay(GameContext& ctx) override {
        Game& g = ctx.game;
        g.pbp.ClearPlayLines();
        RefillLines(g);
        g.marks.PlayStartSides = {g.flow.PuckSide, g.flow.DefendingSide};
        g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.driver.OpeningPuckSide = g.flow.PuckSide;
        g.driver.OpeningOtherSide = g.flow.DefendingSide;
        g.marks.PenalizedOnIce = {};
        g.resolution.ReboundShotStep = 0;
        // The shooter is one of the puck side's skaters (the frame names him before the dispatch).
        const auto& attackers = g.ice.OnIceSlots[g.flow.PuckSide];
        bool onIce = false;
        for (int pos = 1; pos <= 6; ++pos)
            onIce = onIce || (g.ice.ActingSlot != 0 && attackers[pos] == g.ice.ActingSlot);
        for (int pos = 1; pos <= 5 && !onIce; ++pos)
            if (attackers[pos] != 0) {
                g.ice.ActingSlot = attackers[pos];
                onIce = true;
            }
        g.marks.ShotZone = 2;
        for (bool again = true; again;) {
            again = false;
            const Word r = g.flow.PlayResult;
            if (r == Word::Save || r == Word::ClearSave) {
                again = engine::ResolveSaveBranch(ctx);
            } else if (r == Word::Goal || r == Word::ClearGoal) {
                engine::ResolveGoalBranch(ctx);
            } else if (r == Word::Miss || r == Word::Block) {
                g.flow.PlaySituation =
                    g.flow.DefendingSide == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
                g.flow.PuckSide = 1;
            } else if (r == Word::Penalty && g.box.PenaltyEventKind == 0) {
                const int side =
                    g.box.PenaltySides[g.flow.DefendingSide] > 0 ? g.flow.DefendingSide : g.flow.PuckSide;
                g.box.PenaltySides = {};
                g.box.PenaltySides[side] = 1;
                g.marks.PenalizedOnIce[side][ctx.dice.RollDie(3)] = 1;
                ctx.penalties.ResolvePenalty(ctx);
                g.flow.PlaySituation = Word::FaceoffNeutral11;
                g.flow.PuckSide = 1;
            } else if (engine::StartsWith(r, engine::WordHead::To)) {
                g.flow.PuckSide = engine::play::OtherSide(g.flow.PuckSide);
                g.flow.PlaySituation = Word::NeutralZone;
            } else if (r == Word::Icing || r == Word::Offsides || r == Word::PuckFrozen ||
                       r == Word::Penalty) {
                g.flow.PlayResult = Word::PuckFrozen;
                g.flow.PlaySituation = Word::FaceoffNeutral11;
                g.flow.PuckSide = 1;
            } else {
                g.flow.PlaySituation = Word::OffenseZone;
            }
        }
        engine::RunEndStage(ctx);
    }
};

struct Totals {
    int games = 0, goals = 0, saves = 0, stuckMinors = 0, evenGoals = 0, unevenPlusMinus = 0;
};

int PlusMinusSum(const Game& g) {
    int sum = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) sum += g.Sides.SidePlayers[side][slot].Stats[2].PlusMinus;
    return sum;
}

void PlayOneGame(std::uint64_t seed, Totals& t) {
    BranchResolution resolution;
    engine::PlayServices services;
    services.resolution = &resolution;
    DriverFixture fx(&services);
    fx.dice.Seed(seed);
    Game& g = *fx.game;
    g.Sides.GameKind = std::string("L");
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.ice.CurrentGoalies = {0, 19, 19};
    constexpr int kPlayLimit = 2000;
    for (int i = 0; i < kPlayLimit && !g.flow.GameOver && g.clock.CurrentPeriod <= 3; ++i) {
        g.flow.PlayCall = i % 3 == 0 ? Word::Shoot : Word::Balanced;
        if (!engine::BeginPlay(fx.ctx)) continue;
        engine::ComputeOutcomeWeights(fx.ctx);
        const int plusMinusBefore = PlusMinusSum(g);
        const int goalsBefore = g.score.SideScores[1] + g.score.SideScores[2];
        const bool even = g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2];
        engine::FinishPlay(fx.ctx);
        // A goal at even strength gives as many plus as minus.
        if (even && g.score.SideScores[1] + g.score.SideScores[2] > goalsBefore) {
            ++t.evenGoals;
            if (PlusMinusSum(g) != plusMinusBefore) ++t.unevenPlusMinus;
        }
        // After a stoppage no minor whose time is up still keeps its player in the box.
        if (engine::IsFaceoff(g.flow.PlaySituation) && g.flow.PlayResult != Word::Goal)
            for (int side = 1; side <= 2; ++side)
                for (int slot = 1; slot <= 20; ++slot)
                    if (g.box.PenaltyKindCode[side][slot] == 1 && g.box.ShorthandedPenalty[side][slot] == 1 &&
                        g.box.PenaltyBoxSeconds[side][slot] < 1 && g.box.MisconductSeconds[side][slot] == 0)
                        ++t.stuckMinors;
    }
    ++t.games;
    for (int side = 1; side <= 2; ++side) {
        const int other = 3 - side;
        int goals = 0, savesAgainst = 0, goalsAgainst = 0;
        for (int slot = 1; slot <= 20; ++slot) {
            goals += g.Sides.SidePlayers[side][slot].Stats[2].Goals;
            savesAgainst += g.Sides.SidePlayers[other][slot].Stats[2].Saves;
            goalsAgainst += g.Sides.SidePlayers[other][slot].Stats[2].GoalsAgainst;
        }
        EXPECT_EQ(goals, g.score.SideScores[side]) << "seed " << seed << " side " << side;
        EXPECT_EQ(g.endStage.SideShots[side], savesAgainst + goalsAgainst)
            << "seed " << seed << " side " << side;
        t.goals += goals;
        t.saves += savesAgainst;
    }
}

TEST(WholeGameBranches, TotalsReconcileOverSeededGames) {
    Totals t;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) PlayOneGame(seed * 7919, t);
    EXPECT_EQ(t.games, 500);
    EXPECT_GT(t.goals, 0);  // the branches were reached
    EXPECT_GT(t.saves, t.goals);
    EXPECT_EQ(t.stuckMinors, 0);
    EXPECT_GT(t.evenGoals, 0);
    EXPECT_EQ(t.unevenPlusMinus, 0);
}

}  // namespace
