#pragma once
// Playing one game without the game screen and posting it: what the season's autoplay and the
// playoff bracket hand each game to. The engine's player is the one the program uses; tests put
// a scripted one in its place.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace season {

// One game to play: its sides, its date and what it is in the league.
struct GameToPlay {
    int visitor = 0, home = 0;  // team numbers 1..288 of side 1 and side 2
    int calendarMonth = 0;      // 1..12
    int seasonMonth = 0;        // 1 September .. 12 August
    int day = 0;
    int gameYear = 0;
    int scheduleIndex = 0;  // the schedule game (1-based) being played; 0 outside the schedule
    // A playoff game: its series (1..15), round and game of the series; series 0 otherwise.
    int series = 0;
    int round = 0;
    int gameNumber = 0;
};

// What became of one game.
struct PlayedGameOutcome {
    bool posted = false;
    std::string message;  // why the game was not played or not posted; empty when it was
    std::string boxFileName;
    int visitorGoals = 0, homeGoals = 0;
    std::string filmFileName;  // empty when the league keeps no films
};

class GamePlayer {
public:
    virtual ~GamePlayer() = default;
    // Plays the game with both sides coached by the computer and posts it. Not posted: nothing
    // of the league changed, and the message says why.
    virtual PlayedGameOutcome PlayAndPost(const GameToPlay& game) = 0;

    // Whether PlayAndPostDay plays a day's games side by side; autoplay hands over whole days
    // only then.
    virtual bool PlaysDaysSideBySide() const { return false; }
    // Told after each game of a day is posted (or refused); returning false posts none of the
    // day's later games.
    using DayPosted = std::function<bool(std::size_t index, const PlayedGameOutcome& outcome)>;
    // Plays the games of one day (no team in two of them) and posts them one after another in
    // the order given. A player that can plays them side by side first; this one plays and posts
    // each in turn.
    virtual void PlayAndPostDay(const std::vector<GameToPlay>& games, const DayPosted& posted) {
        for (std::size_t i = 0; i < games.size(); ++i)
            if (!posted(i, PlayAndPost(games[i]))) return;
    }
};

}  // namespace season
