/*
 * Scores the roster slots of a side and puts the best one in the net. ChooseGoalie filters the
 * candidates, GoalieScore rates each of them with dice, and DailyStarter can replace that rating
 * before the first play. AvailableNow must already be marked for the same side, because nothing
 * here marks it. The dice are drawn slot by slot, so a change to the filter or to the order of the
 * tests also shifts later draws.
 */
#include "engine/lines/GoalieChoice.h"

#include <cctype>
#include <string>
#include <string_view>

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

// A projection league (its folder's name ends in "PROJECTION") plays its goalies by the depth
// chart, not by the target starts of a real season.
bool ProjectionLeague(const GameContext& ctx) {
    // Trailing separators are dropped first, so a folder path ending in a slash still matches;
    // letter case is ignored.
    std::string folder = ctx.league.LeagueFolder.generic_string();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    constexpr std::string_view kTail = "PROJECTION";
    if (folder.size() < kTail.size()) return false;
    for (std::size_t i = 0; i < kTail.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(folder[folder.size() - kTail.size() + i])) != kTail[i])
            return false;
    return true;
}

}  // namespace

int DailyStarter(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    const int team = g.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Plans.size()) return 0;
    const core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(team)];
    int column = g.start.GameMonth, row = g.start.GameDay;
    const int playoffLeague = ctx.rules().PlayoffLeagueFlag;
    if (playoffLeague == 1) {
        const int series = g.start.PlayoffSeries;
        if (series < 1 || series > 15) return 0;
        const core::PlayoffRecord& po = ctx.league.Playoffs;
        const auto s = static_cast<std::size_t>(series);
        // Games already won by either side plus one: with 2 and 1 wins the fourth game is next, so
        // row 4.
        row = po.SeriesVisitorWins[s] + po.SeriesHomeWins[s] + 1;
        column = core::PlayoffRecord::RoundOf(series);
    } else if (playoffLeague != 0) {
        return 0;
    }
    // A month or day of 0 ends here as no starter.
    if (column < 1 || column > 12 || row < 1 || row > 31) return 0;
    return plan.DateFlag(column, row);
}

double GoalieScore(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    const bool goalie = p.PlaysGoal == 1;
    double s = goalie ? 10.0 * p.GoalieRating : 0.0;
    // In a projection league the priority counts twice: priority 3 gives 300 here and 300 on the
    // next line.
    s += 100.0 * (ProjectionLeague(ctx) ? p.GoaliePriority : p.GoalieTargetStarts);
    s += 100.0 * p.GoaliePriority;
    if (goalie) s += p.Stats[0].GamesPlayed;
    const int replayGames = p.Stats[1].GamesPlayed;
    // The die stands first in the condition, so it is rolled for each player scored, whatever the
    // other tests give.
    if (p.ConsecutiveGoalieGames >= dice.RollDie(2) && replayGames >= 2 && p.GoalieTargetStarts > 0) {
        int year = p.BaseYear;
        if (year < 1900 || year > 2050) year = kFallbackYear;
        // The share of the season he should start; 41 target starts in 82 games give about 0.5.
        // The added 0.1 keeps the divisor above zero.
        const double target = p.GoalieTargetStarts / (play::Era(ctx, year).ProGames + 0.1);
        const core::TeamRecord& team = play::SideTeamRecord(ctx, side);
        const double played =
            team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses + 1.0;
        const double q = replayGames / played / target;
        // With 15 games out of 20 and a target share of 0.5, q is 1.5, half as much again as
        // planned. Passing both limits cuts the score twice.
        if (q > 1 + 0.2 * dice.Fraction()) s *= kPassedOver;
        if (q > 1.1 + 0.2 * dice.Fraction()) s *= kPassedOver;
    }
    if (!g.Sides.PlayoffGame) {
        // With a limit of 10, 8 games in a row cut the score once and 10 games cut it twice.
        if (p.ConsecutiveGoalieGames >= p.ConsecutiveGoalieLimit) s *= kPassedOver;
        if (p.ConsecutiveGoalieGames >= 0.7 * p.ConsecutiveGoalieLimit) s *= kPassedOver;
    }
    s += dice.RollDie(3);
    // Added after the cuts, so a passed-over goalie still ranks above a skater without priority or
    // target starts.
    if (goalie) s += 1000 + dice.RollDie(10);
    // The named starter replaces the whole score, but he is only scored if he passed the filter in
    // ChooseGoalie.
    if (g.Sides.GameInProgress && !g.Sides.FirstPlayRun && g.start.GameMonth > 0 &&
        DailyStarter(ctx, side) == slot)
        s = kDailyStarter;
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
    // With no candidate, position 6 is left as it was.
    if (chosen > 0) g.ice.OnIceSlots[side][kOnIcePositions] = chosen;
    return chosen;
}

}  // namespace engine
