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

// Sets the prepared game (both teams loaded) where the scenario starts, in place of the opening
// faceoff: the sides' lines, the period, the clock and the score as chosen (the goals counted in
// the period it starts in, so the periods add up to the score), then a faceoff at centre ice or
// the chosen side in possession in the attacking zone. The game counts as under way, so the game
// set-up window that follows treats it as one whose first play has run. Its first decision
// waits for StartScenarioPlay, once the set-up window has said who coaches each side.
void ApplyScenario(engine::GameContext& ctx, const GameScenario& scenario);

// The scenario's first decision point, for the coaches as they now stand: the play-call panel of
// a human side with the puck, or the computer coach's call.
void StartScenarioPlay(engine::GameContext& ctx);

}  // namespace shell
