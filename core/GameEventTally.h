#pragma once
// The rare game events counted over every game posted in this run of the program, whatever
// league it belonged to: the calibration report prints them. Kept in memory only, never saved.
namespace core {

struct GameEventTally {
    long long Fights = 0;
    long long PostWhistleFights = 0;  // of them, fights the post-whistle check started
    long long TooManyMen = 0;         // bench minors for too many men on the ice
    long long PenaltyShots = 0;       // plays that ended in a penalty shot
    long long Deflections = 0;        // deflected shots told
    long long DeflectionGoals = 0;    // of them, those that went in

    GameEventTally& operator+=(const GameEventTally& game) {
        Fights += game.Fights;
        PostWhistleFights += game.PostWhistleFights;
        TooManyMen += game.TooManyMen;
        PenaltyShots += game.PenaltyShots;
        Deflections += game.Deflections;
        DeflectionGoals += game.DeflectionGoals;
        return *this;
    }
};

}  // namespace core
