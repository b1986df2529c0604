// The coached game on the hosting machine of a network game: each play goes on to the other
// machine, its calls come back through the loop, and a lost connection ends the game.
#include <QTimer>

#include "engine/control/Decisions.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

void CoachedGame::attachNetHost(NetHostGame& host) {
    netHost_ = &host;
    // The wrapper sends each play on and holds until the other machine has shown it; the
    // window's presenter below it shows the play here.
    host.bind(ctx_, presenter_);
    // The play's shots go with its narration, completed as the window's presenter completes them.
    host.playShots = [this] { return presenter_.CompletedShotLog(ctx_.game); };
    // The other machine's rink shows the markers where this window shows them.
    host.markerPlaces = [this](PlayBoxPayload& box) {
        const RinkPlaces places = window_.rink().ShownPlaces(ctx_.game);
        box.MarkerX = places.X;
        box.MarkerY = places.Y;
    };
    host.runCall = [this](const std::function<void()>& run) {
        // The loop rests at the other machine's decision; anything else owns the game.
        if (stepping_ || over_ || timer_.isActive()) return false;
        stepping_ = true;
        {
            engine::DecisionScope scope(ctx_.game);
            run();
        }
        stepping_ = false;
        if (!endIfLost()) afterCommand();
        return true;
    };
    // Noticed inside a wait of a decision: the game ends once that decision has unwound.
    host.lostNotice = [this] {
        QTimer::singleShot(0, this, [this] {
            if (!stepping_) endIfLost();
        });
    };
}

bool CoachedGame::endIfLost() {
    if (netHost_ == nullptr || over_ || !netHost_->gameLost()) return false;
    timer_.stop();
    netHost_->EndLostGame();
    over_ = true;
    refresh(false);
    emit finished();
    // Nothing can be played on a game whose other machine has gone: the window closes, as the
    // close request would once the game is over.
    QTimer::singleShot(0, &window_, [this] { window_.close(); });
    return true;
}

}  // namespace gamescreen::ui
