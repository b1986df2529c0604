#pragma once
// The "Fatigue Alert!" label on the rink: while a player on the ice of the side whose lines are
// up is below the preference's energy level, it blinks, shown for half a second and hidden for
// half a second.
#include <QObject>
#include <QTimer>
#include <functional>

class QLabel;

namespace engine {
struct Game;
}

namespace gamescreen::ui {

class GameWindow;

// A tired player on the ice (positions 1 to 6, the goalie included) of the side whose lines are
// shown: his energy, rounded as the grids show it, below `level`. Never with the level 0
// ("Never"), outside a game, in fast mode, while a play is being shown or a spotlight card is up.
bool FatigueAlertDue(const engine::Game& g, int level, bool presenting, bool cardShown);

class FatigueAlert : public QObject {
public:
    // `level` reads the preference and `presenting` whether a play is being shown, at each tick.
    FatigueAlert(GameWindow& window, const engine::Game& game, std::function<int()> level,
                 std::function<bool()> presenting);
    // One tick of the half-second timer (also for tests).
    void onTimer();
    QLabel* label() const { return label_; }

private:
    GameWindow& window_;
    const engine::Game& game_;
    std::function<int()> level_;
    std::function<bool()> presenting_;
    QLabel* label_ = nullptr;
    QTimer timer_;
};

}  // namespace gamescreen::ui
