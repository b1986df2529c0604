/*
 * Judges from the game state alone, which it leaves unchanged, whether to save now.
 */
#include "gamescreen/presenter/PlayWrapUp.h"

#include "engine/game/StoredFlags.h"

namespace gamescreen {

PlayWrapUp PlanPlayWrapUp(const engine::Game& g) {
    PlayWrapUp w;
    const bool faceoff = engine::IsFaceoff(g.flow.PlaySituation);
    const engine::Word r = g.flow.PlayResult;
    // On a faceoff, 60 seconds left saves and 61 does not.
    w.autosave = g.box.PenaltyEventKind == 2 || (faceoff && g.clock.PeriodSecondsLeft <= 60) ||
                 r == engine::Word::Goal || r == engine::Word::Penalty;
    return w;
}

}  // namespace gamescreen
