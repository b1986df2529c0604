#include "gamescreen/panels/PeriodRecap.h"

#include <algorithm>

#include "gamescreen/panels/ScoreboardLook.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

constexpr int kLastPeriod = 20;  // the per-period tables hold periods 1..20
constexpr std::array<const char*, 10> kOrdinals = {"",    "1st", "2nd", "3rd", "4th",
                                                   "5th", "6th", "7th", "8th", "9th"};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool PeriodRecapDue(const engine::Game& g, const core::SetupRecord* setup) {
    // Plays run unseen (fast mode, a zoom) show no recap until one is shown again.
    return setup != nullptr && setup->ShowPeriodRecaps != 0 && g.clock.PeriodRecapPending &&
           !g.modes.FastMode && g.modes.ZoomTarget == engine::Word::None;
}

PeriodRecapView PeriodRecapOf(const engine::Game& g, const core::League& league,
                              const core::SetupRecord* setup) {
    PeriodRecapView v;
    const ScoreboardLook look = BuildScoreboardLook(g, league, setup);
    v.heads = {"SHOTS", "SCORING CHANCES", "BLOCKED SHOTS", "POWER PLAYS", ""};
    // The clock has already moved on to the next period, unless the game is over or a shootout
    // begins (the clock then puts the period back to the one just played).
    const bool shootout = g.flow.PlaySituation == engine::Word::Shootout;
    int p = g.flow.GameOver || shootout ? g.clock.CurrentPeriod : g.clock.CurrentPeriod - 1;
    if (p == 0) p = 1;
    v.title = (p >= 1 && p <= 9 ? std::string(kOrdinals[at(p)]) : std::string()) + " Period Stats";
    if (shootout) v.title = "Overtime Stats";
    p = std::clamp(p, 1, kLastPeriod);
    v.period = p;
    for (int side = 1; side <= 2; ++side) {
        const int team = g.Sides.SideTeam[at(side)];
        if (team >= 1 && at(team) < league.Teams.size()) {
            const core::TeamRecord& t = league.Teams[at(team)];
            const ColouredText& label = look.sides[at(side)].name;
            v.teams[at(side)] = {" " + platform::TrimSpaces(t.Nickname) + " ", label.fore, label.back};
        }
        v.scores[at(side)] = g.score.SideScores[at(side)];
        const std::size_t k = at(side - 1);
        v.stats[k] = std::to_string(g.marks.ShotsByPeriod[at(side)][at(p)]);
        v.stats[2 + k] = std::to_string(g.endStage.ScoringChancesByPeriod[at(side * 21 + p)]);
        v.stats[4 + k] = std::to_string(g.resolution.PeriodBlockedShots[at(side)][at(p)]);
        v.stats[6 + k] = std::to_string(g.endStage.TeamPowerPlayGoalsByPeriod[at(side)][at(p)]) + "-" +
                         std::to_string(g.specialTeams.PowerPlayOpportunitiesByPeriod[at(side * 21 + p)]);
    }
    return v;
}

}  // namespace gamescreen
