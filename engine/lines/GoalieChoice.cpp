#include "engine/lines/GoalieChoice.h"

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

constexpr double kPassedOver = 0.0001;  // a tired or over-used goalie keeps almost nothing
constexpr double kDailyStarter = 999999;
constexpr int kFallbackYear = 2010;

bool OnIceAnywhere(const Game& g, int side, int slot) {
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.OnIceSlots[side][pos] == slot) return true;
    return false;
}

}  // namespace

double GoalieScore(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    const bool goalie = p.PlaysGoal == 1;
    double s = goalie ? 10.0 * p.GoalieRating : 0.0;
    s += 100.0 * p.GoalieTargetStarts;
    s += 100.0 * p.GoaliePriority;
    if (goalie) s += p.Stats[0].GamesPlayed;
    const int replayGames = p.Stats[1].GamesPlayed;
    if (p.ConsecutiveGoalieGames >= dice.RollDie(2) && replayGames >= 2 && p.GoalieTargetStarts > 0) {
        int year = p.BaseYear;
        if (year < 1900 || year > 2050) year = kFallbackYear;
        const double target = p.GoalieTargetStarts / (play::Era(ctx, year).ProGames + 0.1);
        const core::TeamRecord& team = play::SideTeamRecord(ctx, side);
        const double played =
            team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses + 1.0;
        const double q = replayGames / played / target;
        if (q > 1 + 0.2 * dice.Fraction()) s *= kPassedOver;
        if (q > 1.1 + 0.2 * dice.Fraction()) s *= kPassedOver;
    }
    if (!g.Sides.PlayoffGame) {
        if (p.ConsecutiveGoalieGames >= p.ConsecutiveGoalieLimit) s *= kPassedOver;
        if (p.ConsecutiveGoalieGames >= 0.7 * p.ConsecutiveGoalieLimit) s *= kPassedOver;
    }
    s += dice.RollDie(3);
    if (goalie) s += 1000 + dice.RollDie(10);
    if (g.Sides.GameInProgress && !g.Sides.FirstPlayRun && g.start.GameMonth > 0) {
        const int team = g.Sides.SideTeam[side];
        if (team >= 0 && static_cast<std::size_t>(team) < ctx.league.Plans.size() &&
            g.start.GameMonth <= 12 && g.start.GameDay >= 1 && g.start.GameDay <= 31 &&
            ctx.league.Plans[static_cast<std::size_t>(team)].DateFlag(g.start.GameMonth, g.start.GameDay) ==
                slot)
            s = kDailyStarter;
    }
    return s;
}

int ChooseGoalie(GameContext& ctx, int side) {
    Game& g = ctx.game;
    double best = 0;
    int chosen = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (g.ice.AvailableNow[slot] != 1 || g.Sides.AvailableFlags[side][slot] == 1 ||
            g.box.ShorthandedPenalty[side][slot] == 1 || OnIceAnywhere(g, side, slot))
            continue;
        const double s = GoalieScore(ctx, side, slot);
        if (s > best) {
            best = s;
            chosen = slot;
        }
    }
    if (chosen > 0) g.ice.OnIceSlots[side][kOnIcePositions] = chosen;
    return chosen;
}

}  // namespace engine
