#pragma once
// The automatic schedule generator: every active team gets `GamesPerTeam` games, division rivals
// meet `DivisionalGames` times each, laid into numbered day slots by a greedy, partly random
// pairing that is retried until home and road games balance, then dated from the start day.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"

namespace season {

struct ScheduleRequest {
    double GamesPerTeam = 82;    // read from the text box by its leading number
    double DivisionalGames = 4;  // per division rival
    int startMonth = 10;         // calendar month
    int startDay = 30;           // lowered to the month's length
};

// What the generator needs of the teams, by team number 1..288.
struct GeneratorTeams {
    std::vector<bool> active;   // [team]
    std::vector<int> division;  // [team]
};
GeneratorTeams GeneratorTeamsOf(const core::TeamTable& teams);

struct ScheduleResult {
    bool refused = false;                 // the request was refused; nothing was generated
    std::string message;                  // the refusal, or the closing report (findings joined by "\r")
    std::vector<core::GameRecord> games;  // booking order after the swaps, not date order
    int missing = 0;                      // N x G / 2 less the games placed
    int attempts = 0;
};

// Checks the request and generates. A refusal (fewer than two teams, a games count that is not
// an even whole number from 10 to 98, a divisional count that is not 0 or an even whole number
// from 2 to 20, or a schedule of more than 10000 games) leaves `games` empty.
ScheduleResult COMPUTERGENERATESCHEDULE(const ScheduleRequest& request, const GeneratorTeams& teams,
                                        core::Dice& dice);

}  // namespace season
