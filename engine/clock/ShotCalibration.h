#pragma once
// The scoring-chance level of the coming play, 1..9 (5 neutral): nudged up when the acting
// player's replay shooting runs below his real shooting, down when above, with noise.

namespace engine {

struct GameContext;

void SetShotCalibration(GameContext& ctx);

}  // namespace engine
