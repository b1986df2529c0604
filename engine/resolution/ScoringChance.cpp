// Whether the step's shot was a scoring chance, counted per side, period and player, and the
// even-strength on-ice counts of every skater for and against.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace branch;

namespace {

// Judges whether the shot just resolved was a scoring chance and keeps the even-strength on-ice
// counts. MarkScoringChance takes a goal as a chance from the start, tests other results against
// the rule table, and may then cancel the verdict for a bad angle. A chance that stands is added
// to the team, period and player counts and can be tagged on the play-by-play line. The on-ice
// counts follow separately, whether or not the shot was a chance. The shot's result, sides and
// goal chance must already be set.
struct ChanceRule {
    Word result;
    int dieThreshold;
    double base;
};
constexpr ChanceRule kChanceRules[] = {{Word::Save, 80, 0.08}, {Word::Miss, 55, 0.1}, {Word::Block, 30, 0.1}};
constexpr int kBadAngleKeepRoll = 10;  // a bad-angle shot keeps its chance only on this roll
constexpr std::string_view kChanceTag = "  *SC*";

// Slots of the on-ice counts: goals, shots on goal, missed and blocked shots, each for then against.
enum EvenCount : int { kGoalsFor = 0, kShotsFor = 2, kMissesFor = 4, kBlocksFor = 6 };

}  // namespace

void MarkScoringChance(GameContext& ctx) {
    Game& g = ctx.game;
    EndStageState& es = g.endStage;
    core::Dice& dice = ctx.dice;
    const Word result = g.flow.PlayResult;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    if (!play::ValidSide(P) || !play::ValidSide(D)) return;

    es.ScoringChanceNow = result == Word::Goal ? 1 : 0;
    // The goal chance must first beat a bar drawn between 0.05 and 0.10, so a shot at 0.05 or less
    // becomes a chance only by scoring.
    const double a = dice.Fraction() * 0.05 + 0.05;
    if (g.weights.GoalChance > a) {
        for (const ChanceRule& rule : kChanceRules) {
            if (rule.result != result) continue;
            const double r = dice.Fraction();
            const int roll = dice.RollDie(100);
            const double d = r * 0.04 + rule.base;
            // Either test is enough. A save at 0.10 beats its bar of 0.08 to 0.12 half the time,
            // and the 80 percent roll rescues most of the rest, about 90 percent in all.
            if (g.weights.GoalChance > d || roll <= rule.dieThreshold) es.ScoringChanceNow = 1;
        }
    }
    // This comes after the goal and rule tests, so even a goal from a bad angle loses its mark on
    // nine rolls in ten.
    if (dice.RollDie(10) < kBadAngleKeepRoll && g.driver.BadAngleShot) es.ScoringChanceNow = 0;

    if (es.ScoringChanceNow == 1) {
        const int shooter = g.ice.ActingSlot;
        ++es.TeamScoringChances[P];
        ++es.ScoringChancesByPeriod[static_cast<std::size_t>(
            P * kPeriodSlots + std::clamp(g.clock.CurrentPeriod, 0, kPeriodSlots - 1))];
        if (play::ValidSlot(shooter)) {
            ++es.PlayerScoringChances[P][shooter];
            AddTo(g.Sides.SidePlayers[P][shooter].ScoringChances, 1);
        }
        if (ctx.setup != nullptr && ctx.setup->ShowScoringChances == 1) {
            int n = g.pbp.PbpLineCount;
            // A closing ".." line is passed over so that the tag lands on the text before it.
            if (n >= 2 && g.pbp.PbpLines[static_cast<std::size_t>(n)] == "..") n -= 1;
            if (n >= 1) g.pbp.PbpLines[static_cast<std::size_t>(n)] += kChanceTag;
        }
    }

    // Equal numbers are what matters, so four against four counts as well.
    if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2]) return;
    int counter = -1;
    std::array<core::PerSlot<int>, 3>* game = nullptr;
    if (result == Word::Goal) counter = kGoalsFor, game = &es.EvenGoalsOnIce;
    if (result == Word::Save) counter = kShotsFor, game = &es.EvenShotsOnIce;
    if (result == Word::Miss) counter = kMissesFor, game = &es.EvenMissesOnIce;
    if (result == Word::Block) counter = kBlocksFor, game = &es.EvenBlocksOnIce;
    if (game == nullptr) return;
    for (int f = 1; f <= 2; ++f) {
        const int side = f == 1 ? P : D;
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = SlotOf(g, side, pos);
            if (slot <= 0) continue;
            core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            // Side f is 1 for the shooting side and 2 for the other, so a miss adds to index 4 for
            // the shooters and 5 for the defenders. Positions stop at 5, which leaves out the
            // goalie at 6.
            AddTo(p.EvenOnIceCounts[static_cast<std::size_t>(counter + f - 1)], 1);
            ++(*game)[static_cast<std::size_t>(f)][side][slot];
            if (result == Word::Goal) {  // a goal is a shot on goal as well
                AddTo(p.EvenOnIceCounts[static_cast<std::size_t>(kShotsFor + f - 1)], 1);
                ++es.EvenShotsOnIce[static_cast<std::size_t>(f)][side][slot];
            }
        }
    }
}

}  // namespace engine
