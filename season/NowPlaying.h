#pragma once
// The live panel of the autoplay window follows a computer game play by play and may hold the
// game on a key play (a goal, a power play, a fight, a close finish ...) by the league's pause
// settings. What the panel shows and when the game holds are worked out here from the game's
// state after each play; the window only draws them and waits.
#include <string>

#include "core/records/RulesRecord.h"
#include "core/teamload/GameSides.h"
#include "engine/game/Game.h"

namespace season {

// The panel's clock: "12:05" above a minute, "45.3" under it (seconds and the tenths digit, no
// leading zero: "5.3").
std::string NowPlayingClock(int secondsLeft, int tenths);
// The period box: " 2 ", or "F" for a finished game (and for the fifth period, as it always was).
std::string NowPlayingPeriod(int period, bool gameOver);

// Decides after each play whether the game holds. One object per panel; StartGame at each game.
class KeyPlayWatch {
public:
    // A new game: nothing of the last one counts, and the close-game pause may come again.
    void StartGame(const engine::Game& g);
    // The game after a play: true when it holds on it. `finishRequested` is the panel's Finish.
    bool HoldAfterPlay(const engine::Game& g, const core::RulesRecord& rules, int regulationPeriods,
                       bool finishRequested);

    bool StepToNextPlay = false;  // "Next": hold after the next play
    bool LateGamePauseGiven = false;

private:
    void takeSnapshot(const engine::Game& g);

    // Each player's goals, assists, fights and injury state of this game as the last play left
    // them: a goal's scorer and assistants are the players whose counts rose.
    core::PerSlot<int> goals_{}, assists_{}, fights_{}, injured_{};
    int scoreTotal_ = 0;
};

}  // namespace season
