#pragma once
// A scenario game: an exhibition that starts from a chosen period, time left, score and
// possession instead of the opening faceoff.
#include <string>
#include <vector>

namespace engine {
struct GameContext;
}

namespace shell {

// Who has the puck when the scenario starts.
enum class ScenarioStart { Faceoff = 0, VisitorPossession = 1, HomePossession = 2 };

struct GameScenario {
    int Period = 1;  // 1-based; the period after the regulation ones is the overtime
    int Minutes = 20;
    int Seconds = 0;
    int VisitorGoals = 0;
    int HomeGoals = 0;
    ScenarioStart Start = ScenarioStart::Faceoff;
};

// The periods a scenario may start in: "Period: 1" up to the overtime period after the league's
// `regulationPeriods`.
std::vector<std::string> ScenarioPeriodRows(int regulationPeriods);

// Starts the prepared game (both teams loaded) from the scenario in place of the opening
// faceoff: the sides' lines, the period, the clock and the score as chosen, then a faceoff at
// centre ice or the chosen side in possession in the attacking zone, up to the first decision.
void ApplyScenario(engine::GameContext& ctx, const GameScenario& scenario);

}  // namespace shell
