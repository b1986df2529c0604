#pragma once
// The sample league's season schedule: 82 games a club, 41 at home and 41 away, from early
// October to the middle of April.
#include <cstdint>
#include <vector>

#include "core/Dice.h"
#include "core/records/GameRecord.h"

namespace tools::sample {

struct ScheduledGame {
    int visitor = 0;  // team numbers
    int home = 0;
    int month = 0;  // calendar month 1..12
    int day = 0;
};

// Who meets whom and where, before dates: division rivals four times (two of them three
// times), the other division of the conference three times, the other conference twice.
// `divisions[d]` lists the team numbers of division d; divisions 0-1 and 2-3 form the two
// conferences. Every team gets 41 home and 41 away games; 1312 games for 32 teams.
std::vector<ScheduledGame> SampleMatchups(const std::vector<std::vector<int>>& divisions);

// Puts the games on dates of the season starting in `seasonYear`: from the second Tuesday of
// October to mid-April, with breaks at Christmas and in early February, more games on
// weekends, a club never playing twice on a day nor three days running. Games are listed in
// date order.
std::vector<ScheduledGame> DateSampleSchedule(std::vector<ScheduledGame> games, int seasonYear,
                                              core::Dice& dice);

// The schedule as records of the schedule file: unplayed ("U"), computer-coached sides.
std::vector<core::GameRecord> ScheduleRecords(const std::vector<ScheduledGame>& games, int seasonYear);

}  // namespace tools::sample
