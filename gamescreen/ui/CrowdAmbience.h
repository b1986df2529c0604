#pragma once
// The game window's crowd ambience timer: every 20 seconds the quiet crowd and the stadium loop
// go on, and a user coaching either side has the keys back. No crowd changes while the user
// chooses from one of the window's coaching lists; closing the window silences every player.
// The game coached on one machine and a network client's window keep one each.
#include <QObject>
#include <QTimer>
#include <functional>

#include "gamescreen/sound/GameMedia.h"

namespace engine {
struct Game;
}

namespace gamescreen::ui {

class GameWindow;

class CrowdAmbience : public QObject {
public:
    // `presenting` says whether a play is being shown, at each tick.
    CrowdAmbience(GameWindow& window, const engine::Game& game, std::function<bool()> presenting);

    // The sounds the ambience plays (null: silent, the timer never runs).
    void setMedia(GameMedia* media) { media_ = media; }
    // The window comes up: the crowd starts when sounds and the crowd are on.
    void screenActivated();
    // A list chosen from: the crowd comes back if its loop ended meanwhile, and the timer runs
    // again with the sounds and the crowd on.
    void resume();
    // The Options menu's "Sound Effects" saved as `on`: the crowd starts and the timer runs, or
    // every player stops and the timer is left as it is (its ticks keep them silent).
    void soundSwitched(bool on);
    // The set-up window's OK: the crowd starts afresh, or falls silent with the crowd or the
    // sounds turned off there.
    void setUpTaken();
    // One tick of the 20-second timer (also for tests).
    void tick();
    bool running() const { return timer_.isActive(); }
    void stop() { timer_.stop(); }
    // Whether the game's end has been processed where the game itself no longer says it is over
    // (a network client's): the crowd then stays silent. Unset: the game's own end counts alone.
    std::function<bool()> ended;

private:
    GameWindow& window_;
    const engine::Game& game_;
    std::function<bool()> presenting_;
    GameMedia* media_ = nullptr;
    QTimer timer_;
};

}  // namespace gamescreen::ui
