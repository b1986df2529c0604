#pragma once
// Ratings of the sample players, worked out from their real season the way the program's
// default-ratings screen rates a team from its statistics, plus the values a team load keeps
// up to date (durability, the goalie start limit, the enforcer mark, the salary value), so
// that loading a sample team finds them already as it would set them.
#include "tools/sample_league/SampleSeason.h"

namespace tools::sample {

// League averages the ratings are measured against (as the era row of the season gives them).
struct RatingInputs {
    double LeagueShots = 32.6;  // shots per team game, as goals / (1 - save share)
    double GoalsPerGame = 3.1;  // per team
    double AssistsPerGoal = 1.7;
    double PimPerGame = 16.0;  // both teams together
    double SavePct = 90.5;     // in per cent
    int SeasonLength = 82;
};

void RateSampleClub(SampleClub& club, const RatingInputs& in);

}  // namespace tools::sample
