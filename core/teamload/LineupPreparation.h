#pragma once
// The team-wide repairs after the roster read and the side's lineup preparation, one phase of
// the team load. The
// built-in correction tables and the routines that apply them are here so they can be tried
// on their own.
#include <string>
#include <vector>

#include "core/teamload/TeamLoad.h"

namespace core {

// The phase itself: team-level repairs after the roster, interleaved with lineup preparation.
void RepairTeamAndPrepareLineup(TeamLoad& load);

// A correction of one player's dates with his team: applies to each slot of the side whose
// trimmed last name is LastName, when the loaded team's trimmed city is City.
struct ActivePeriodRule {
    enum class Guard { Always, StartMonthIsNot, StartMonthIs };

    std::string City;
    std::string LastName;
    Guard When = Guard::Always;
    int GuardMonth = 0;  // season month the guard compares ActiveStartMonth with
    // The new dates (season months, 1 = September); 0 leaves that field as it is.
    int StartMonth = 0;
    int StartDay = 0;
    int EndMonth = 0;
    int EndDay = 0;
};

// The built-in corrections for teams of 1970 and the players of 2010 who also play left wing.
// They name real people, so the program ships none of its own: both tables are empty.
const std::vector<ActivePeriodRule>& BuiltInSeason1970Rules();
const std::vector<std::string>& BuiltInSeason2010LeftWingNames();

// During a game in progress with the league's real-life absences on (Injuries 2), takes
// randomly drawn players who missed real games out of the side's lineup and appends their
// display names to the game's injury list. Otherwise changes nothing and rolls no dice.
void DrawRealLifeAbsences(TeamLoad& load);

// Applies `rules` to the side's slots when the loaded team's year is 1970.
void ApplySeason1970Corrections(TeamLoad& load, const std::vector<ActivePeriodRule>& rules);
// Lets each slot of base year 2010 whose trimmed last name is in `lastNames` play left wing.
void ApplySeason2010Corrections(TeamLoad& load, const std::vector<std::string>& lastNames);

}  // namespace core
