/*
 * Turns a playoff series into a ready-to-play game setup and picks which round's series a quick
 * play covers. Both read the bracket record, and preparing a game also writes its date back there,
 * so the caller's record changes even though the setup is returned separately.
 */
#include "season/PlayoffPlay.h"

#include "core/teamload/TeamLoadRecords.h"

namespace season {

PreparedPlayoffGame PrepareSeriesGame(core::PlayoffRecord& p, int s, const core::TeamTable& teams,
                                      const std::vector<core::GameRecord>& scheduleGames,
                                      const std::vector<core::GameRecord>& playedGames) {
    PreparedPlayoffGame out;
    const auto i = static_cast<std::size_t>(s);
    out.refusal = SeriesGameRefusal(p, s);
    if (out.refusal) return out;
    PlayoffGameSetup& g = out.setup;
    g.series = s;
    g.round = PlayoffRoundOf(s);
    // Each game played adds one win to either side, so 2 and 1 wins make this game 4.
    g.gameNumber = p.SeriesVisitorWins[i] + p.SeriesHomeWins[i] + 1;
    g.visitor = p.SeriesVisitor[i];
    g.home = p.SeriesHome[i];
    // Swaps only the setup's sides; the record's series slots and win counts stay as they are.
    if (RoadTeamHostsGame(p.WinsNeeded[static_cast<std::size_t>(g.round)], g.gameNumber))
        std::swap(g.visitor, g.home);

    if (p.SeriesStartMonth[i] != 0) {
        g.calendarMonth = p.SeriesStartMonth[i];
        g.seasonMonth = core::SeasonMonthOf(g.calendarMonth);
        g.day = p.SeriesStartDay[i];
    }
    // A stored month outside the calendar is searched again like a missing date.
    if (p.SeriesStartMonth[i] == 0 || g.day == 0 || g.calendarMonth > 12) {
        const StartDate found = FindStartDate(p, s, scheduleGames, playedGames);
        // The search has already stored the default date in the record, so a later call finds it
        // and goes on.
        if (found.defaulted) {
            out.defaulted = true;
            return out;
        }
        g.seasonMonth = found.date.month;
        g.day = found.date.day;
        // The search result holds a season month, so the calendar month is read back from the
        // record it updated.
        g.calendarMonth = p.SeriesStartMonth[i];
    }
    // Taken after the swap; a team number outside the table gives year 1.
    const int side1 = g.visitor;
    g.gameYear = (side1 >= 1 && side1 < static_cast<int>(teams.size())
                      ? teams[static_cast<std::size_t>(side1)].SeasonYear
                      : 0) +
                 1;
    p.SeriesStartMonth[i] = static_cast<std::uint8_t>(g.calendarMonth);
    p.SeriesStartDay[i] = static_cast<std::uint8_t>(g.day);
    return out;
}

// The lowest open series decides: if 1 to 9 are closed and 10 is open, round is 2 and the range 9
// to 12.
std::pair<int, int> QuickPlayRange(const core::PlayoffRecord& p, int& round) {
    int lowest = 4;  // none open: counts as 4, which gives round 1
    for (int s = 1; s <= 15; ++s)
        if (SeriesOpen(p, s)) {
            lowest = s;
            break;
        }
    if (lowest <= 8) {
        round = 1;
        return {1, 8};
    }
    if (lowest <= 12) {
        round = 2;
        return {9, 12};
    }
    if (lowest <= 14) {
        round = 3;
        return {13, 14};
    }
    round = 4;
    return {15, 15};
}

}  // namespace season
