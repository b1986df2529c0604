// A goal counted into the players' blocks for the replayed season and this game, the scoring
// team's goals by manpower and the power-play tallies, with plus-minus at even strength and
// shorthanded.
#include "engine/resolution/GoalStatistics.h"

#include <algorithm>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/resolution/BranchSupport.h"

namespace engine {

using namespace branch;

namespace {

constexpr int kMajorKind = 2;
constexpr int kDoubleMinorKind = 5;
constexpr int kSecondMinorSeconds = 120;  // a double minor with more left goes on after a goal

// The goalie the side pulled: its last goalie used in this game, else its goalie of the game.
int PulledGoalie(const Game& g, int D) {
    // The entries of side 2 lie at 201 to 299; walking down from the top meets the highest valid
    // one first.
    for (int n = 99; n >= 1; --n) {
        const int slot = g.marks.GoaliesUsed[static_cast<std::size_t>(D * 100 + n)];
        if (play::ValidSlot(slot)) return slot;
    }
    return g.ice.CurrentGoalies[D];
}

// A penalty of the defending side that the goal does not end keeps the power play going.
bool PowerPlayGoesOn(const Game& g, int D) {
    // Only penalties with time left that put the side a man short count. A double minor with 121
    // seconds left goes on, one with exactly 120 does not.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!OwnPlayer(g, D, slot) || g.box.PenaltyBoxSeconds[D][slot] <= 0) continue;
        const int kind = g.box.PenaltyKindCode[D][slot];
        const bool counts = g.box.PenaltySubstituted[D][slot] == 0;
        if (kind == kMajorKind && counts) return true;
        if (kind == kDoubleMinorKind && counts && g.box.PenaltyBoxSeconds[D][slot] > kSecondMinorSeconds)
            return true;
    }
    return false;
}

// Each side owns 21 entries, so period 3 of side 2 is entry 45; the clamp keeps a long game out of
// the next side's entries.
void CountOpportunity(Game& g, int side) {
    ++g.specialTeams.PowerPlayOpportunities[side];
    ++g.specialTeams.PowerPlayOpportunitiesByPeriod[static_cast<std::size_t>(
        side * 21 + std::clamp(g.clock.CurrentPeriod, 0, 20))];
}

}  // namespace

int ManpowerTextIndex(const Game& g, int P, int D) {
    // Tested before the empty net, so a penalty shot is counted as one whatever the net looks
    // like.
    if (g.flow.PlaySituation == Word::PenaltyShot) return kPenaltyGoalIndex;
    if (g.ice.ExtraAttackerOnIce[D] * g.ice.ExtraAttacker[D] == 1) return kEmptyNetIndex;
    // "5-5", "5-4", "5-3", "4-4", "4-3", "3-3", "3-4", "3-5", "4-5"
    constexpr int pairs[9][2] = {{5, 5}, {5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}, {3, 4}, {3, 5}, {4, 5}};
    // The place in the table is the index: 5 against 4 gives 1, 4 against 5 gives 8. A pair not
    // listed, such as 6 against 5, gives -1 and CountGoal skips the counter.
    for (int i = 0; i < 9; ++i)
        if (g.ice.SkatersOnIce[P] == pairs[i][0] && g.ice.SkatersOnIce[D] == pairs[i][1]) return i;
    return -1;
}

// Makes one pass for the season block (k = 2) and one for the game block (k = 3). Tallies kept
// once per goal are tied to a single pass, or they would count double. The score must already
// include the goal, and the situation must still be that of the shot.
void CountGoal(GameContext& ctx) {
    Game& g = ctx.game;
    EndStageState& es = g.endStage;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int scorer = g.ice.ActingSlot;
    const auto& assists = g.marks.PasserSlots;
    const bool penaltyShot = g.flow.PlaySituation == Word::PenaltyShot;
    const bool emptyNet = g.ice.ExtraAttackerOnIce[D] * g.ice.ExtraAttacker[D] == 1 && !penaltyShot;
    // Positive is a power play for the scorer's side, negative is shorthanded, 0 is even.
    const int edge = g.ice.SkatersOnIce[P] - g.ice.SkatersOnIce[D];
    const int period = std::clamp(g.clock.CurrentPeriod, 0, kPeriodSlots - 1);
    core::PlayerRecord& shooter = PlayerAt(g, P, scorer);

    if (g.resolution.ReboundShotStep) g.marks.ShotZone = 1;
    const int zone = g.marks.ShotZone;
    for (int k = 2; k <= 3; ++k) {
        if (k == 3) {
            const int text = ManpowerTextIndex(g, P, D);
            if (text >= 0)
                ++es.TeamGoalsByManpower[static_cast<std::size_t>(P)][static_cast<std::size_t>(text)];
        }
        // A zone outside 1 to 6 only skips the zone tables; the goal and its shot on goal still
        // count below.
        if (zone >= 1 && zone <= 6) {
            AddTo(shooter.GoalsByZone[core::PlayerRecord::zoneIndex(k, zone)], 1);
            AddTo(shooter.ShotsByZone[core::PlayerRecord::zoneIndex(k, zone)], 1);
        }
        AddTo(StatsOf(shooter, k).Goals, 1);
        AddTo(StatsOf(shooter, k).ShotsOnGoal, 1);
        if (emptyNet) {
            AddTo(StatsOf(shooter, k).EmptyNetGoals, 1);
            AddTo(PlayerAt(g, D, PulledGoalie(g, D)).EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(k)],
                  1);
        }
        // The new score doubles as the goal's number, so a side's third goal goes to entry 3. Both
        // passes write the same value.
        const int goalNumber = g.score.SideScores[P];
        if (goalNumber >= 1 && goalNumber <= kGoalListCapacity)
            es.GoalScorers[static_cast<std::size_t>(goalNumber)][P] = scorer;
        // With an extra attacker on, no goalie is charged here and the save runs stay as they are.
        if (g.ice.ExtraAttacker[D] == 0) {
            const int goalie = GoalieOfRecord(g, D);
            core::PlayerRecord& keeper = PlayerAt(g, D, goalie);
            AddTo(StatsOf(keeper, k).GoalsAgainst, 1);
            keeper.SavesInARow = 0;
            if (play::ValidSlot(goalie)) es.GoalieSaveRun[D][goalie] = 0;
        }
        for (int a : assists)
            if (a > 0) AddTo(StatsOf(PlayerAt(g, P, a), k).Assists, 1);

        if (edge > 0) {
            // With a delayed penalty pending, none of the power-play figures move, though the goal
            // itself is counted.
            const bool delayed = g.box.DelayedPenaltyState != 0;
            if (k == 2 && !delayed) {
                int& guard = g.specialTeams.PowerPlayCountGuard;
                ++guard;
                // A second goal in one penalty situation was not a new opportunity.
                if (g.specialTeams.PowerPlayOpportunities[P] > 1 && guard >= 2) {
                    --g.specialTeams.PowerPlayOpportunities[P];
                }
                ++es.TeamPowerPlayGoals[P];
                ++es.TeamPowerPlayGoalsByPeriod[static_cast<std::size_t>(P)]
                                               [static_cast<std::size_t>(period)];
            }
            if (!delayed) {
                if (k == 2 && PowerPlayGoesOn(g, D)) {
                    g.flow.PowerPlaySide = P;
                    // Example with one opportunity and the guard at 0: a goal during a major
                    // raises the guard to 1 and opportunities to 2; the next goal raises the guard
                    // to 2, takes one off and adds none, leaving 1.
                    if (g.specialTeams.PowerPlayCountGuard <= 1) CountOpportunity(g, P);
                }
                AddTo(StatsOf(shooter, k).PowerPlayGoals, 1);
                AddTo(shooter.PowerPlayShots[core::PlayerRecord::pairIndex(k)], 1);
                for (int a : assists)
                    if (a > 0) AddTo(StatsOf(PlayerAt(g, P, a), k).PowerPlayAssists, 1);
            }
        } else if (edge < 0) {
            AddTo(StatsOf(shooter, k).ShortHandedGoals, 1);
            for (int a : assists)
                if (a > 0) AddTo(StatsOf(PlayerAt(g, P, a), k).ShortHandedAssists, 1);
        }

        // Power-play goals leave plus-minus alone. Otherwise the scoring side's men get +1 and the
        // others -1.
        if (edge <= 0) {
            for (int side = 1; side <= 2; ++side) {
                // Position 6 is a skater only while the side has an extra attacker; a goalie there
                // gets no plus or minus.
                const int last = g.ice.ExtraAttacker[side] == 1 ? 6 : 5;
                const int change = side == P ? 1 : -1;
                for (int pos = 1; pos <= last; ++pos) {
                    const int slot = g.ice.OnIceSlots[side][pos];
                    if (slot > 0) AddTo(StatsOf(PlayerAt(g, side, slot), k).PlusMinus, change);
                }
            }
        }
    }
    // Comes after both passes, so the announcement is built on finished counts.
    if (!g.modes.FastMode) ctx.media.BuildGoalAnnouncement(ctx);
}

}  // namespace engine
