// The coached game before its first play: each user's side gets its roster once, opened on the
// coach's goalie of the day, while the loop waits.
#include <QDialog>

#include "engine/control/GameLifecycle.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

void CoachedGame::showPregameRosters() {
    engine::Game& g = ctx_.game;
    if (over_ || g.Sides.FirstPlayRun) return;
    const int working = g.flow.CurrentSide;
    for (int side = engine::NextPregameRosterSide(ctx_); side != 0;
         side = engine::NextPregameRosterSide(ctx_)) {
        refresh(false);
        window_.ClearPbpPanel();
        if (!showRoster) continue;
        pregameRosterOpen_ = true;
        showRoster(side);
        pregameRosterOpen_ = false;
        // What the user changed there is what faces off.
        ctx_.participants.ComputeOnIceRatings(ctx_);
        window_.DisplayRatingsAndPenaltyBox(g);
    }
    g.flow.CurrentSide = working;
}

void CoachedGame::runRosterWindow(QDialog& roster) {
    // The roster the game opens by itself runs as the game's other windows do; one the user asks
    // for runs at once.
    if (pregameRosterOpen_)
        showModal(roster);
    else
        roster.exec();
}

}  // namespace gamescreen::ui
