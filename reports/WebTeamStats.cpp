/*
 * Builds the text of each team's "Stats" grid, keyed by team number, by loading the active teams
 * one after another through a callback. For a team with games played, the callback fills a grid
 * from the team's record and side slots, sorts it and prints it into the map.
 */
#include "reports/WebTeamStats.h"

#include "reports/LoadedTeams.h"
#include "reports/TeamReportGrid.h"
#include "reports/WebSite.h"

namespace reports {

std::map<int, std::vector<std::string>> WebTeamStats(core::Session& session) {
    std::map<int, std::vector<std::string>> out;
    forEachActiveTeamLoaded(session, [&](int team, const SideSlots& slots) {
        const core::TeamRecord& record = session.league.Teams[static_cast<std::size_t>(team)];
        // A record of 0-0-0-0 sums to 0, so that team gets no entry in the map.
        if (record.ReplayWins + record.ReplayLosses + record.ReplayTies + record.ReplayOvertimeLosses == 0)
            return;
        TeamReportSource source;
        source.team = team;
        source.record = &record;
        source.sideSlots = &slots;
        source.kind = 2;  // the replayed season
        source.monthNames = &session.program.SeasonMonthNames;
        TeamReport report;
        DisplayTeamGrid(report, source, kTeamStatsTab);
        platform::Grid& g = report.grid;
        // Row 0 stays on top: with 5 rows, only rows 1 to 4 are sorted.
        if (g.rows() > 2) g.sortRows(1, g.rows() - 1, 1, platform::SortMode::GenericAscending);
        out[team] = PrintTeamGrid(g);
    });
    return out;
}

}  // namespace reports
