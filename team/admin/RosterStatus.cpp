/*
 * Answers whether a player may dress on a given season date, and changes the roster flags and
 * ratings behind that. Dates are compared as a month and day, or packed into one number that the
 * missed-games list stores, with 0 marking a free entry. The team-wide functions work on the side
 * and team currently loaded, and change records only in memory.
 */
#include "team/admin/RosterStatus.h"

#include <algorithm>
#include <limits>

namespace team {

namespace {
int dateKey(int month, int day) { return month * 100 + day; }
}  // namespace

bool OutsideActiveSpan(const core::PlayerRecord& p, int month, int day) {
    // A span never set is the whole season, as the availability rules read it.
    if (p.ActiveStartMonth == 0 && p.ActiveEndMonth == 0) return false;
    // Both ends of the span count as active: with a span of 2/10 to 5/3, 2/9 and 5/4 are outside
    // while 2/10 and 5/3 are inside.
    return month < p.ActiveStartMonth || (month == p.ActiveStartMonth && day < p.ActiveStartDay) ||
           p.ActiveEndMonth < month || (month == p.ActiveEndMonth && p.ActiveEndDay < day);
}

int DailyLineupMarks(const core::PlayerRecord& p, int month, int day) {
    const int key = dateKey(month, day);
    return static_cast<int>(std::count(p.MissedGameDates.begin(), p.MissedGameDates.end(), key));
}

void RecordDailyLineupStatus(core::PlayerRecord& p, bool active, int month, int day) {
    if (month <= 0 || day <= 0) return;
    const auto key = static_cast<std::int16_t>(dateKey(month, day));
    if (active) {
        // Replaces every copy of the date, because the branch below adds one without checking for
        // an earlier entry.
        std::replace(p.MissedGameDates.begin(), p.MissedGameDates.end(), key, std::int16_t{0});
        return;
    }
    const auto empty = std::find(p.MissedGameDates.begin(), p.MissedGameDates.end(), std::int16_t{0});
    if (empty != p.MissedGameDates.end()) *empty = key;
}

void NudgeTeamRatings(core::TeamLoad& load, RatingNudge nudge) {
    const bool offence = nudge == RatingNudge::OffenseUp || nudge == RatingNudge::OffenseDown;
    const bool up = nudge == RatingNudge::OffenseUp || nudge == RatingNudge::DefenseUp;
    constexpr int top = std::numeric_limits<std::uint8_t>::max();
    auto& side = load.sides.SidePlayers[static_cast<std::size_t>(load.CurrentSide)];
    for (std::size_t slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = side[slot];
        if (p.TeamNumber != load.CurrentTeam) continue;
        std::uint8_t& rating = offence ? p.OffenseRating : p.DefenseRating;
        // A rating lowered from 25 to 24 falls under the floor, so later nudges in either
        // direction skip it.
        if (rating < kNudgeFloor) continue;
        rating = static_cast<std::uint8_t>(std::min(top, rating + (up ? 1 : -1)));
    }
}

bool ToggleComputerGmRosterChanges(core::TeamLoad& load) {
    auto& flag = load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)].ComputerGmRosterChanges;
    // Any stored value other than 1 counts as off and becomes 1.
    flag = flag == 1 ? 0 : 1;
    return flag == 1;
}

bool RosterHasDraftRoom(const core::TeamLoad& load) {
    constexpr int kEarlierTeamBase = 1000;
    constexpr int kMostReplayGames = 80;
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
        const core::PlayerRecord& p = load.sides.SidePlayers[side][slot];
        if (p.TeamNumber == load.CurrentTeam) continue;
        // For team 5, a record of team 1005 with 81 games blocks its slot; with 80 it leaves room.
        if (p.TeamNumber != load.CurrentTeam + kEarlierTeamBase || p.stats(2).GamesPlayed <= kMostReplayGames)
            return true;
    }
    return false;
}

}  // namespace team
