/*
 * Puts a prepared game into the middle of play and later starts its first decision. ApplyScenario
 * writes the lines, clock, score and possession into ctx.game; StartScenarioPlay runs afterwards
 * and hands over to the clock service. Both return at once when the game is over.
 */
#include "shell/GameScenario.h"

#include <algorithm>

#include "engine/game/GameContext.h"

namespace shell {

std::vector<std::string> ScenarioPeriodRows(int regulationPeriods) {
    std::vector<std::string> rows;
    // Three regulation periods give rows 1 to 4; a count below 1 is taken as 1 and gives two rows.
    for (int p = 1; p <= std::max(1, regulationPeriods) + 1; ++p)
        rows.push_back("Period: " + std::to_string(p));
    return rows;
}

void ApplyScenario(engine::GameContext& ctx, const GameScenario& s) {
    engine::Game& g = ctx.game;
    if (g.flow.GameOver) return;
    g.Sides.GameInProgress = true;
    g.start.GameEnded = false;
    for (int side = 1; side <= core::kSideCount; ++side) ctx.lines.ApplyGamePlanLines(ctx, side);
    g.ice.SkatersOnIce[1] = 5;
    g.ice.SkatersOnIce[2] = 5;
    for (int side = 1; side <= core::kSideCount; ++side) ctx.lines.ChangeLines(ctx, side);
    g.clock.CurrentPeriod = std::max(1, s.Period);
    // 2 minutes and 30 seconds become 150; a negative total becomes 0.
    g.clock.PeriodSecondsLeft = std::max(0, s.Minutes * 60 + s.Seconds);
    g.score.SideScores[1] = std::max(0, s.VisitorGoals);
    g.score.SideScores[2] = std::max(0, s.HomeGoals);
    // The goals scored before the scenario count in the period it starts in: the box score's
    // periods then add up to its final score.
    const auto period = static_cast<std::size_t>(std::min(g.clock.CurrentPeriod, engine::kPeriodSlots - 1));
    // A period beyond the table's last slot is counted in that slot.
    for (int side = 1; side <= core::kSideCount; ++side)
        g.endStage.GoalsByPeriod[period][side] = g.score.SideScores[side];
    if (s.Start == ScenarioStart::Faceoff) {
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    } else {
        // Side 1 is the visitor and 2 the home team, so 3 - side is the opponent.
        const int side = s.Start == ScenarioStart::VisitorPossession ? 1 : 2;
        g.flow.PuckSide = side;
        g.flow.DefendingSide = 3 - side;
        g.flow.PlaySituation = engine::Word::OffenseZone;
        ctx.participants.PickShooter(ctx);
        ctx.participants.PickPassers(ctx);
        ctx.participants.AssignZoneSpots(ctx);
    }
    g.Sides.FirstPlayRun = true;
}

void StartScenarioPlay(engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    if (g.flow.GameOver) return;
    if (g.modes.FastMode == 0) ctx.view.DisplayScoreboard(g);
    ctx.clock.SetPlayBox(ctx);
}

}  // namespace shell
