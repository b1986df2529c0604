#include "gamescreen/presenter/PlayWrapUp.h"

#include "engine/game/StoredFlags.h"

namespace gamescreen {

PlayWrapUp PlanPlayWrapUp(const engine::Game& g, const core::SetupRecord* setup, bool windowVisible) {
    PlayWrapUp w;
    const bool faceoff = engine::IsFaceoff(g.flow.PlaySituation);
    const engine::Word r = g.flow.PlayResult;
    w.autosave = g.box.PenaltyEventKind == 2 || (faceoff && g.clock.PeriodSecondsLeft <= 60) ||
                 r == engine::Word::Goal || r == engine::Word::Penalty;
    if (setup != nullptr) {
        w.stoppageSound = setup->SoundOn == 1 && setup->StoppageVolume != 0 && faceoff && !g.flow.GameOver;
        w.periodRecap = windowVisible && setup->ShowPeriodRecaps == 1 && g.clock.PeriodRecapPending;
    }
    return w;
}

}  // namespace gamescreen
